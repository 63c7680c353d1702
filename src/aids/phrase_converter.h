#pragma once

#include "aids/script_converter.h"

#include <QString>
#include <QStringView>

#include <optional>

// Conversion between the scripts by phrases, through the OpenCC library and its own dictionaries
// (its "s2t" and "t2s" configurations): a word is looked up whole before its characters, so 头发
// becomes 頭髮 and 皇后 stays 皇后 where the character tables give 頭發 and 皇後. The text comes back
// exactly as OpenCC gives it; its length may differ from the input's. Each direction's converter is
// opened once, on first use, and kept for the rest of the run.
class PhraseConverter {
public:
    // Why a conversion could not run: OpenCC or its dictionaries are missing.
    static inline const QString kUnavailable = QStringLiteral("按词转换用的词库没有找到（需要安装 OpenCC 的 opencc 包）。");

    static const PhraseConverter &instance();

    // The text converted, or nothing when OpenCC cannot be opened for the direction.
    std::optional<QString> convertText(QStringView text, ScriptDirection direction) const;
    // The same on UTF-8 bytes, which is what OpenCC reads and writes.
    std::optional<QByteArray> convertUtf8(QByteArrayView text, ScriptDirection direction) const;

    PhraseConverter(const PhraseConverter &) = delete;
    PhraseConverter &operator=(const PhraseConverter &) = delete;

private:
    PhraseConverter();
    ~PhraseConverter();
    void *handle(ScriptDirection direction) const;

    mutable void *toTraditional_ = nullptr;  // opencc_t, or nullptr until opened
    mutable void *toSimplified_ = nullptr;
};
