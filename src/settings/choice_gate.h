#pragma once

// Choices of the settings page that a points total may refuse.
enum class GatedChoice { TextColour, TopPicture, ButtonStyle };

// Answers whether a gated item may be used, showing its own refusal when not. The points owner
// implements it; the settings never need to know about points.
class ChoiceGate {
public:
    virtual ~ChoiceGate() = default;
    virtual bool allows(GatedChoice choice, int item) = 0;
};
