/*
 * Wraps two OpenCC handles, one per direction, in a single process-wide converter. handle opens a
 * direction's handle on first use under a shared mutex and caches it, including a failed open. The
 * convert methods pass UTF-8 through that handle. Once a direction's open fails, every conversion
 * in that direction returns nothing for the rest of the run.
 */
#include "aids/phrase_converter.h"

#include <opencc.h>

#include <QMutex>
#include <QMutexLocker>

namespace {

// OpenCC reports a failed open as this value rather than a null handle.
const opencc_t kOpenFailed = reinterpret_cast<opencc_t>(-1);

QMutex &openingLock()
{
    static QMutex lock;
    return lock;
}

}  // namespace

PhraseConverter::PhraseConverter() = default;

PhraseConverter::~PhraseConverter()
{
    for (void *opened : {toTraditional_, toSimplified_}) {
        // Only handles that actually opened are closed; nullptr (never used) and the failure value
        // are skipped.
        if (opened && opened != kOpenFailed)
            opencc_close(opened);
    }
}

const PhraseConverter &PhraseConverter::instance()
{
    // The constructor is private, so this static is the only instance, and its handles are closed
    // when it is destroyed at program exit.
    static const PhraseConverter converter;
    return converter;
}

void *PhraseConverter::handle(ScriptDirection direction) const
{
    // The command-line tool and the benchmarks may convert from several threads.
    QMutexLocker locker(&openingLock());
    void *&opened = direction == ScriptDirection::ToTraditional ? toTraditional_ : toSimplified_;
    // A failed open stores kOpenFailed, which is not null, so the open is not retried on later
    // calls.
    if (!opened) {
        opened = opencc_open(direction == ScriptDirection::ToTraditional ? OPENCC_DEFAULT_CONFIG_SIMP_TO_TRAD
                                                                         : OPENCC_DEFAULT_CONFIG_TRAD_TO_SIMP);
    }
    return opened == kOpenFailed ? nullptr : opened;
}

std::optional<QByteArray> PhraseConverter::convertUtf8(QByteArrayView text, ScriptDirection direction) const
{
    void *converter = handle(direction);
    if (!converter)
        return std::nullopt;
    // Empty input returns an empty result without calling OpenCC, but only once the handle has
    // opened.
    if (text.isEmpty())
        return QByteArray();
    char *converted = opencc_convert_utf8(converter, text.data(), size_t(text.size()));
    if (!converted)
        return std::nullopt;
    // Copies the output up to its terminating NUL before the OpenCC buffer is freed.
    QByteArray result(converted);
    opencc_convert_utf8_free(converted);
    return result;
}

std::optional<QString> PhraseConverter::convertText(QStringView text, ScriptDirection direction) const
{
    // Goes through UTF-8 and back, because OpenCC reads and writes only UTF-8.
    const std::optional<QByteArray> converted = convertUtf8(text.toUtf8(), direction);
    if (!converted)
        return std::nullopt;
    return QString::fromUtf8(*converted);
}
