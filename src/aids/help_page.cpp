/*
 * Gives the help page's path beside a program folder, with the ".." folded by cleanPath, and its
 * resource path.
 */
#include "aids/help_page.h"

#include <QDir>

QString HelpPage::besideProgram(const QString &programFolder)
{
    return QDir::cleanPath(programFolder + QStringLiteral("/../share/penmoor/help.html"));
}

QString HelpPage::resourcePath()
{
    return QStringLiteral(":/help/help.html");
}
