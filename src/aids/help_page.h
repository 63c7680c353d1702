#pragma once

#include <QString>

// The help page "使用帮助" opens. It is installed as share/penmoor/help.html beside the bin/ folder
// of the program, and the build puts a copy at the same place in the build folder, so a program
// run from either finds it. The same page is compiled into the program for the help window.
class HelpPage {
public:
    // The page for a program in programFolder (the folder of the executable), whether it is there
    // or not.
    static QString besideProgram(const QString &programFolder);
    // The compiled-in copy, as a Qt resource path.
    static QString resourcePath();
};
