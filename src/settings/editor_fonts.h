#pragma once

#include <QString>
#include <QStringList>

// The fonts the editor may use: the installed families that draw Chinese, the designed one first.
// The designed font is 微软雅黑 where it is installed; elsewhere the program's own font stands in.
namespace EditorFonts {

QString designedFamily();
QStringList chineseFamilies();

}  // namespace EditorFonts
