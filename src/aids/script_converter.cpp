/*
 * Builds two lookup tables over the code-page-936 double-byte space and rewrites text through
 * them. The constructor fills each cell with its own code, lays the pairs from the resource file
 * over that, and then lays the fixed pairs over those, so whichever setPair comes later wins.
 * convert walks the bytes and swaps each valid two-byte unit for its cell; convertText wraps it in
 * GBK encoding and decoding.
 */
#include "aids/script_converter.h"

#include "core/gbk_codec.h"

#include <QFile>

namespace {

// Pairs the conversion always makes, whatever the generated data says: one character after the
// other, each followed by its replacement. Where several traditional characters share one
// simplified form, the way back picks the one named here.
constexpr char16_t kFixedToSimplified[] =
    u"國国語语學学書书寫写電电腦脑軟软體体門门這这龍龙後后裡里臺台雲云著着麼么為为爲为說说眾众衆众"
    u"乾干幹干髮发發发麵面鍾钟鐘钟歷历曆历復复複复沖冲衝冲"
    // Traditional quotation marks and small-form punctuation.
    u"「‘」’『“』”〔［〕］﹐，﹑、﹒。﹔；﹕：﹖？﹗！";
constexpr char16_t kFixedToTraditional[] =
    u"国國语語学學书書写寫电電脑腦软軟体體门門这這龙龍后後里裡台臺云雲着著么麼为為说說众眾干乾发發"
    u"钟鍾历歷复復冲沖"
    u"‘「’」“『”』";
// Characters that stay as they are both ways, though the data may offer a counterpart.
constexpr char16_t kFixedUnchanged[] = u"面只系松范件";

// A trail byte lies in 0x40..0x7E or 0x80..0xFE; 0x7F is left out, and cellIndex closes that gap
// in its column count.
bool isTrail(quint8 byte)
{
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFE);
}

}  // namespace

std::optional<int> ScriptConverter::cellIndex(quint8 lead, quint8 trail)
{
    if (lead < 0x81 || lead > 0xFE || !isTrail(trail))
        return std::nullopt;
    // Columns are packed without 0x7F: trail 0x40 gives 0, 0x7E gives 62, 0x80 gives 63 and 0xFE
    // gives 189, the last of the 190 columns. So lead 0x82 with trail 0x80 is cell 1 × 190 + 63 =
    // 253.
    const int column = trail <= 0x7E ? trail - 0x40 : trail - 0x41;
    return (lead - 0x81) * kColumns + column;
}

const ScriptConverter &ScriptConverter::instance()
{
    // A function-local static, so the tables are built and the resource is read on the first call
    // only.
    static const ScriptConverter converter;
    return converter;
}

ScriptConverter::ScriptConverter()
{
    // Every cell starts as its own code.
    for (QByteArray *cells : {&toSimplified_, &toTraditional_}) {
        // Two bytes per cell. The loops write each cell's own lead and trail, and a cell keeps
        // that identity mapping unless a pair overwrites it.
        cells->resize(kCells * 2);
        for (int lead = 0x81; lead <= 0xFE; ++lead) {
            for (int trail = 0x40; trail <= 0xFE; ++trail) {
                if (const std::optional<int> cell = cellIndex(quint8(lead), quint8(trail))) {
                    (*cells)[*cell * 2] = char(lead);
                    (*cells)[*cell * 2 + 1] = char(trail);
                }
            }
        }
    }
    // The order matters: the fixed pairs come after the generated ones, so they overwrite any cell
    // both of them set.
    loadGeneratedPairs();
    applyFixedPairs();
}

QByteArray &ScriptConverter::table(ScriptDirection direction)
{
    return direction == ScriptDirection::ToSimplified ? toSimplified_ : toTraditional_;
}

const QByteArray &ScriptConverter::table(ScriptDirection direction) const
{
    return direction == ScriptDirection::ToSimplified ? toSimplified_ : toTraditional_;
}

void ScriptConverter::setPair(ScriptDirection direction, QByteArrayView from, QByteArrayView to)
{
    // A pair is dropped silently unless both halves are valid double-byte codes. A malformed data
    // line, or a character that does not encode to two bytes, leaves the table as it was.
    if (from.size() != 2 || to.size() != 2)
        return;
    const std::optional<int> cell = cellIndex(quint8(from[0]), quint8(from[1]));
    if (!cell || !cellIndex(quint8(to[0]), quint8(to[1])))
        return;
    QByteArray &cells = table(direction);
    cells[*cell * 2] = to[0];
    cells[*cell * 2 + 1] = to[1];
}

void ScriptConverter::loadGeneratedPairs()
{
    // The data is UTF-8 in the repository; as code page 936 each pair line is four bytes.
    QFile file(QStringLiteral(":/aids/script_tables.txt"));
    // Without the resource the tables hold only the identity cells and, after applyFixedPairs, the
    // fixed pairs.
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = GbkCodec::encode(QString::fromUtf8(file.readAll()));
    std::optional<ScriptDirection> section;
    // A line is used only after a section header and only when it is exactly four bytes, one
    // character and its replacement. Comment lines and empty lines are skipped, and so is any line
    // ending in a carriage return, whose size is then five.
    for (const QByteArray &line : bytes.split('\n')) {
        if (line.startsWith('#'))
            continue;
        if (line == "[to-simplified]")
            section = ScriptDirection::ToSimplified;
        else if (line == "[to-traditional]")
            section = ScriptDirection::ToTraditional;
        else if (section && line.size() == 4)
            setPair(*section, QByteArrayView(line).first(2), QByteArrayView(line).sliced(2));
    }
}

void ScriptConverter::applyFixedPairs()
{
    const auto apply = [this](ScriptDirection direction, QStringView pairs) {
        const QByteArray bytes = GbkCodec::encode(pairs);
        for (qsizetype i = 0; i + 4 <= bytes.size(); i += 4)
            setPair(direction, QByteArrayView(bytes).sliced(i, 2), QByteArrayView(bytes).sliced(i + 2, 2));
    };
    apply(ScriptDirection::ToSimplified, kFixedToSimplified);
    apply(ScriptDirection::ToTraditional, kFixedToTraditional);
    // Applied last, so each of these characters maps to itself in both tables, undoing any pair
    // set for it earlier.
    const QByteArray unchanged = GbkCodec::encode(QStringView(kFixedUnchanged));
    for (qsizetype i = 0; i + 2 <= unchanged.size(); i += 2) {
        const QByteArrayView character = QByteArrayView(unchanged).sliced(i, 2);
        setPair(ScriptDirection::ToSimplified, character, character);
        setPair(ScriptDirection::ToTraditional, character, character);
    }
}

QByteArray ScriptConverter::convert(QByteArrayView text, ScriptDirection direction) const
{
    const char *cells = table(direction).constData();
    QByteArray result(text.data(), text.size());
    char *bytes = result.data();
    const qsizetype size = result.size();
    for (qsizetype i = 0; i < size;) {
        const quint8 lead = quint8(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // Every lead byte of 0x80 or more moves the walk two bytes, so a unit that is no code is
        // copied whole rather than read again from its second byte.
        if (i + 1 >= size)
            break;  // a lone last byte stays as it is
        if (const std::optional<int> cell = cellIndex(lead, quint8(bytes[i + 1]))) {
            bytes[i] = cells[*cell * 2];
            bytes[i + 1] = cells[*cell * 2 + 1];
        }
        i += 2;
    }
    return result;
}

QString ScriptConverter::convertText(QStringView text, ScriptDirection direction) const
{
    return GbkCodec::decode(convert(GbkCodec::encode(text), direction));
}

QByteArray ScriptConverter::replacement(QByteArrayView code, ScriptDirection direction) const
{
    // Anything other than one valid two-byte code comes back as given, so convert only ever sees a
    // single whole unit here.
    if (code.size() != 2 || !cellIndex(quint8(code[0]), quint8(code[1])))
        return code.toByteArray();
    return convert(code, direction);
}

int ScriptConverter::changedCells(ScriptDirection direction) const
{
    const QByteArray &cells = table(direction);
    int changed = 0;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            const std::optional<int> cell = cellIndex(quint8(lead), quint8(trail));
            if (cell && (quint8(cells[*cell * 2]) != lead || quint8(cells[*cell * 2 + 1]) != trail))
                ++changed;
        }
    }
    return changed;
}
