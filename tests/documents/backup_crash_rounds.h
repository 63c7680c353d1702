#pragma once

#include "core/gbk_codec.h"
#include "documents/document_key.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

// What the crash writer writes in each round, and how the crash test tells which round a file
// holds: every text names its round at its start, so a whole file is exactly one round's text and
// a cut or mixed one is none.
namespace BackupCrashRounds {

inline const QString kTitle = QStringLiteral("稿");
inline const QString kSecretTitle = QStringLiteral("密");
inline const QString kSettingKey = QStringLiteral("崩溃测试");
constexpr int kRounds = 400;

inline QByteArray secretKey()
{
    return documentKey(GbkCodec::encode(QStringLiteral("芝麻")));
}

// The editor's text of a round: a heading naming the round, then four lines per round so far.
inline QString text(int round)
{
    QString text = QStringLiteral("稿 第%1版\n").arg(round);
    for (int line = 1; line <= 4 * round; ++line)
        text += QStringLiteral("第%1行：夜雨敲窗，灯下写到第%2版，风从北边吹来。The quick brown fox 123\n").arg(line).arg(round);
    return text;
}

// The setting's value of a round.
inline QString value(int round)
{
    return QStringLiteral("值%1：").arg(round) + QString(round % 50, QChar(u'长'));
}

// The round named at the start of a text or a value, or 0.
inline int roundOf(const QString &textOrValue)
{
    static const QRegularExpression heading(QStringLiteral("^(?:稿 第(\\d+)版\\n|值(\\d+)：)"));
    const QRegularExpressionMatch match = heading.match(textOrValue);
    if (!match.hasMatch())
        return 0;
    return (match.hasCaptured(1) ? match.captured(1) : match.captured(2)).toInt();
}

}  // namespace BackupCrashRounds
