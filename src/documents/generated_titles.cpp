#include "documents/generated_titles.h"

#include "core/day_stamp.h"

QString temporaryTitle(const QDateTime &now)
{
    const QDate d = now.date();
    const QTime t = now.time();
    return QStringLiteral("临时文本： 产生于%1年%2月%3日%4时%5分%6秒    by：Penmoor")
        .arg(d.year()).arg(d.month()).arg(d.day()).arg(t.hour()).arg(t.minute()).arg(t.second());
}

QString diaryTitle(QDate today)
{
    // The weekday as a writer reads it: 星期一 to 星期六, and 星期日 for Sunday.
    static const char16_t *const weekdays[] = {u"一", u"二", u"三", u"四", u"五", u"六", u"日"};
    return QStringLiteral("%1年%2月%3日星期%4     by：Penmoor日记")
        .arg(today.year()).arg(today.month()).arg(today.day())
        .arg(QString::fromUtf16(weekdays[today.dayOfWeek() - 1]));
}
