#pragma once

class QWidget;

// Puts a window above all others, or lets it go back among them. Changing the flag hides a shown
// window, so a shown one is shown again; nothing happens when the flag is already so.
void setStaysOnTop(QWidget &window, bool onTop);
