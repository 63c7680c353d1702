/*
 * Lists the installed families that can draw Simplified Chinese, leaving out private system
 * families, and puts the designed family first through WritingPageValues::familiesDesignedFirst.
 */
#include "settings/editor_fonts.h"

#include "settings/writing_page_values.h"

#include <QApplication>
#include <QFontDatabase>

namespace EditorFonts {

QString designedFamily()
{
    const QStringList installed = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    // Either name of the font counts, matched ignoring case, and the spelling that matched is
    // returned.
    for (const QString &designed : {QStringLiteral("微软雅黑"), QStringLiteral("Microsoft YaHei")}) {
        if (installed.contains(designed, Qt::CaseInsensitive))
            return designed;
    }
    // Without either name installed, the application's default font family serves as the designed
    // one.
    return QApplication::font().family();
}

QStringList chineseFamilies()
{
    QStringList installed;
    // Private system families (a leading dot) are not for choosing.
    for (const QString &family : QFontDatabase::families(QFontDatabase::SimplifiedChinese)) {
        if (!family.startsWith(u'.') && !QFontDatabase::isPrivateFamily(family))
            installed << family;
    }
    return WritingPageValues::familiesDesignedFirst(installed, designedFamily());
}

}  // namespace EditorFonts
