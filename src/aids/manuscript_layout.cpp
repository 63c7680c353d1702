#include "aids/manuscript_layout.h"

#include <QList>

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\u3000' || c == u'\u00A0';
}

// A character of Chinese text: an ideograph (a surrogate stands for one outside the basic plane),
// a full-width mark or form, or the quotation marks, dash and ellipsis Chinese text uses.
bool isChinese(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x3400 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0x3001 && u <= 0x303F)
        || (u >= 0xFF01 && u <= 0xFF5E) || c.isSurrogate() || u == 0x2018 || u == 0x2019 || u == 0x201C
        || u == 0x201D || u == 0x2014 || u == 0x2026 || u == 0x00B7;
}

bool isAsciiWordCharacter(QChar c)
{
    return c.unicode() < 0x80 && (c.isLetterOrNumber() || c == u'_');
}

QChar fullWidthOf(QChar mark)
{
    switch (mark.unicode()) {
    case u',': return u'，';
    case u'.': return u'。';
    case u'?': return u'？';
    case u'!': return u'！';
    case u':': return u'：';
    case u';': return u'；';
    case u'(': return u'（';
    case u')': return u'）';
    default: return mark;
    }
}

// The stretches of a line that are web or mail addresses: from "http://", "https://", "ftp://",
// "www." or around an "@" between ASCII letters, over the printable ASCII that follows, without the
// marks that end a sentence after it.
QList<bool> addressMask(const QString &line)
{
    QList<bool> inAddress(line.size(), false);
    const auto isAddressCharacter = [](QChar c) { return c.unicode() > 0x20 && c.unicode() < 0x7F; };
    const auto mark = [&](qsizetype from, qsizetype to) {
        while (to > from && QStringView(u",.;:!?)").contains(line.at(to - 1)))
            --to;
        for (qsizetype k = from; k < to; ++k)
            inAddress[k] = true;
    };
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (inAddress[i] || !isAddressCharacter(line.at(i)))
            continue;
        const QStringView rest = QStringView(line).sliced(i);
        const bool web = rest.startsWith(u"http://", Qt::CaseInsensitive) || rest.startsWith(u"https://", Qt::CaseInsensitive)
            || rest.startsWith(u"ftp://", Qt::CaseInsensitive) || rest.startsWith(u"www.", Qt::CaseInsensitive);
        const bool mail = line.at(i) == u'@' && i > 0 && isAsciiWordCharacter(line.at(i - 1)) && i + 1 < line.size()
            && isAsciiWordCharacter(line.at(i + 1));
        if (!web && !mail)
            continue;
        qsizetype start = i;
        if (mail) {
            while (start > 0 && isAddressCharacter(line.at(start - 1)))
                --start;
        }
        qsizetype end = i;
        while (end < line.size() && isAddressCharacter(line.at(end)))
            ++end;
        mark(start, end);
        i = end;
    }
    return inAddress;
}

// The line's half-width marks in Chinese text made full-width; returns how many.
int makeMarksFullWidth(QString &line)
{
    const QList<bool> inAddress = addressMask(line);
    const auto at = [&line](qsizetype k) { return k >= 0 && k < line.size() ? line.at(k) : QChar(); };
    // Brackets go in pairs, so that one is never full-width and its partner not: a pair holding
    // Chinese text is Chinese, f(x) and (1) are not.
    QList<qsizetype> openings;
    QList<std::pair<qsizetype, qsizetype>> pairs;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (inAddress[i])
            continue;
        if (line.at(i) == u'(')
            openings.append(i);
        else if (line.at(i) == u')' && !openings.isEmpty())
            pairs.append({openings.takeLast(), i});
    }
    QList<bool> convert(line.size(), false);
    for (const auto &[open, close] : pairs) {
        bool chinese = false;
        for (qsizetype k = open + 1; k < close && !chinese; ++k)
            chinese = isChinese(line.at(k));
        convert[open] = convert[close] = chinese;
    }
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (inAddress[i] || !QStringView(u",.?!:;").contains(c))
            continue;
        const QChar before = at(i - 1);
        const QChar after = at(i + 1);
        if (c == u'.') {
            // A sentence's end after Chinese; never a dot of an ellipsis, a number or a name.
            convert[i] = isChinese(before) && after != u'.' && at(i - 1) != u'.';
        } else {
            // Between two digits or letters it belongs to them: 1,000, 12:30, a;b.
            const bool bound = isAsciiWordCharacter(before) && isAsciiWordCharacter(after);
            convert[i] = !bound && (isChinese(before) || isChinese(after));
        }
    }
    int made = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (convert[i]) {
            line[i] = fullWidthOf(line.at(i));
            ++made;
        }
    }
    return made;
}

}  // namespace

ManuscriptLayout::Result ManuscriptLayout::layOut(QStringView text, Options options)
{
    Result result;
    if (text.isEmpty())
        return result;
    const QString lineBreak = text.contains(u"\r\n") ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QList<QStringView> lines = text.split(u'\n');
    // A final line break ends the last line rather than beginning an empty one.
    const bool endsWithBreak = lines.size() > 1 && lines.last().isEmpty();
    if (endsWithBreak)
        lines.removeLast();

    QStringList laidOut;
    int pendingBlankLines = 0;
    for (QStringView line : std::as_const(lines)) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        qsizetype start = 0;
        qsizetype end = line.size();
        while (start < end && isBlank(line.at(start)))
            ++start;
        while (end > start && isBlank(line.at(end - 1)))
            --end;
        if (start == end) {
            ++pendingBlankLines;
            continue;
        }
        if (pendingBlankLines > 0) {
            // Blank lines before the first paragraph all go.
            const int kept = (!laidOut.isEmpty() && options.keepOneBlankLine) ? 1 : 0;
            for (int k = 0; k < kept; ++k)
                laidOut.append(QString());
            result.blankLinesRemoved += pendingBlankLines - kept;
            pendingBlankLines = 0;
        }
        QString paragraph = line.sliced(start, end - start).toString();
        result.marksMadeFullWidth += makeMarksFullWidth(paragraph);
        laidOut.append(kIndent + paragraph);
        ++result.paragraphs;
    }
    result.blankLinesRemoved += pendingBlankLines;
    result.text = laidOut.join(lineBreak);
    if (endsWithBreak && !laidOut.isEmpty())
        result.text += lineBreak;
    result.changed = result.text != text;
    return result;
}

QString ManuscriptLayout::note(const Result &result)
{
    return QStringLiteral("一键排版：%1 段，删去 %2 个空行，改了 %3 个标点")
        .arg(result.paragraphs)
        .arg(result.blankLinesRemoved)
        .arg(result.marksMadeFullWidth);
}
