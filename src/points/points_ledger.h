#pragma once

#include "core/app_paths.h"
#include "documents/document_key.h"
#include "settings/settings.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The points total and its stored form: section 运行情况, key 运行 of the setting.ini in the
// program directory, holding the decimal text of the total encrypted under the key prefix.
// Earlier versions kept it in the setting.ini of the working directory; such a total is taken over
// once, and that file is never written.
//
// A cipher value that an INI line cannot carry as it is gets an escaped form instead (see
// storedForm); values in the plain cipher-byte form, as every earlier version wrote them, still
// load.
class PointsLedger {
public:
    explicit PointsLedger(AppPaths paths, QByteArray keyText = QByteArray(kFixedKeyText));

    // The stored total; 0 when the file or the key is absent. A value altered by hand loads as
    // whatever its decrypted leading digits give, like C's atoi. Before the program directory has
    // a total, an earlier version's total in the working directory counts, unless it was taken
    // over already.
    qint32 loadPointsTotal() const;
    // Stores an earlier version's total from the working directory in the program directory and
    // marks it taken over, when the program directory has no total yet and none was taken over
    // before. True when it was taken over now.
    bool takeOverOldTotal() const;
    // False when the file could not be written; the stored total is then the old one.
    bool storePointsTotal(qint32 total) const;

    // "当前积分： " followed by the total: the text of the points label.
    static QString pointsLabelText(qint32 total);
    // total + reward, held at the 32-bit maximum instead of wrapping round.
    static qint32 addReward(qint32 total, int reward);

    // The INI value for a total, and the total an INI value (as read back) stands for.
    static QByteArray storedForm(qint32 total, const QByteArray &keyText);
    static qint32 totalFromStoredForm(const QByteArray &value, const QByteArray &keyText);

private:
    // The stored form of an earlier version's total not taken over yet.
    std::optional<QByteArray> oldStoredTotal() const;

    AppPaths paths_;
    Settings settings_;
    QByteArray keyText_;
};
