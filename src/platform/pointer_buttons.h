#pragma once

// Whether the left mouse button is down on the display at this moment. Events still waiting in
// the program's queue may say otherwise: a program busy for a moment hears of a whole drag only
// after the button has come up again. Where the display cannot be asked (no X11), what the
// program last heard.
bool leftButtonHeldNow();
