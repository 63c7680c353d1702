#pragma once

class QWidget;

// Shows a tool window that may be hidden or minimised, in front of the others, with the focus:
// what opening a window that is already open does instead of opening a second one.
void bringForward(QWidget &window);
