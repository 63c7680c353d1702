/*
 * Builds the received-document title from the date and time parts, each written by QString::number
 * without padding, so 9:05:03 gives 9时5分3秒.
 */
#include "transfer/received_title.h"

QString receivedDocumentTitle(const QDateTime &now)
{
    const QDate date = now.date();
    const QTime time = now.time();
    return QStringLiteral("P穿越文档  产生于：") + QString::number(date.year()) + QStringLiteral("年")
        + QString::number(date.month()) + QStringLiteral("月") + QString::number(date.day()) + QStringLiteral("日")
        + QString::number(time.hour()) + QStringLiteral("时") + QString::number(time.minute()) + QStringLiteral("分")
        + QString::number(time.second()) + QStringLiteral("秒    by：Penmoor");
}
