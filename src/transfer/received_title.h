#pragma once

#include <QDateTime>
#include <QString>

// The title a text received outside writing mode is written under:
// "P穿越文档  产生于：2015年10月7日9时5分3秒    by：Penmoor", numbers without leading zeros.
QString receivedDocumentTitle(const QDateTime &now);
