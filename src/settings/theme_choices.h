#pragma once

#include <QObject>

class ChoiceGate;
class Prompter;
class SettingsModel;
class ThemeView;

// What happens when the writer picks a top picture or a button style: the points gate first,
// then the offer of a background colour that suits the choice. The choice itself is stored and
// shown by the next confirm.
class ThemeChoices : public QObject {
    Q_OBJECT
public:
    ThemeChoices(SettingsModel &model, ThemeView &theme, ChoiceGate &gate, Prompter &prompter);

    void chooseTopPicture(int item);
    void chooseButtonStyle(int item);

private:
    bool offerRecommendation();

    SettingsModel &model_;
    ThemeView &theme_;
    ChoiceGate &gate_;
    Prompter &prompter_;
};
