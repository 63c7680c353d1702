#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

enum class ScriptDirection { ToSimplified, ToTraditional };

// The two substitution tables of the simplified/traditional conversion, one per direction, with
// one cell per code-page-936 double-byte code (lead 0x81..0xFE, trail 0x40..0x7E and 0x80..0xFE).
// A cell holds the two bytes of the replacement, so converting never changes a text's byte length;
// a character without a counterpart is its own cell. The pairs come from the generated data
// compiled into the program, with the program's fixed pairs laid over them.
class ScriptConverter {
public:
    static constexpr int kRows = 126;
    static constexpr int kColumns = 190;
    static constexpr int kCells = kRows * kColumns;

    // The tables, built once on first use.
    static const ScriptConverter &instance();

    // The text with every double-byte unit replaced by its cell in the direction's table. A byte
    // below 0x80 is copied; a byte of 0x80 or more always takes the next byte with it, and a unit
    // that is no double-byte code (a half of a four-byte GB18030 code, a stray byte) is copied.
    QByteArray convert(QByteArrayView text, ScriptDirection direction) const;
    // The same on a text: its code-page-936 form converted. Characters outside code page 936 keep
    // their four-byte codes, which the conversion passes by, so they come back unchanged.
    QString convertText(QStringView text, ScriptDirection direction) const;

    // The cell of a double-byte code, or nothing when the bytes are none.
    static std::optional<int> cellIndex(quint8 lead, quint8 trail);
    // The replacement of one double-byte code (itself when it has none, or is no code).
    QByteArray replacement(QByteArrayView code, ScriptDirection direction) const;
    // How many cells of the direction's table hold another character than their own.
    int changedCells(ScriptDirection direction) const;

private:
    ScriptConverter();
    void loadGeneratedPairs();
    void applyFixedPairs();
    void setPair(ScriptDirection direction, QByteArrayView from, QByteArrayView to);
    QByteArray &table(ScriptDirection direction);
    const QByteArray &table(ScriptDirection direction) const;

    QByteArray toSimplified_;   // kCells × 2 bytes
    QByteArray toTraditional_;  // kCells × 2 bytes
};
