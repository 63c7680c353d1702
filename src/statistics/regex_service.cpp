/*
 * Runs ICU regular expressions over two kinds of text. The byte-array path (search, matchText,
 * replaceMatches, collectMatches) decodes code-page bytes to UTF-16, keeps the decoded subject,
 * the compiled pattern and the match spans as state, and encodes each result back. The QString
 * path compiles once in preparePattern, then each text operation builds a fresh matcher over that
 * pattern, bounded by boundedMatcher and by a timer around its loop. Both paths begin with reset,
 * so a failed compile leaves no pattern behind.
 */
#include "regex_service.h"

#include "core/gbk_codec.h"

#include <QElapsedTimer>

#include <unicode/regex.h>
#include <unicode/unistr.h>

namespace {

// ICU reads the QString's UTF-16 in place; nothing is copied for the search.
icu::UnicodeString aliasOf(const QString &text)
{
    // The length is in UTF-16 units, so positions from ICU are QString indexes; the QString must
    // outlive the alias, which is why search keeps its subject in subject_.
    return icu::UnicodeString(false, reinterpret_cast<const UChar *>(text.utf16()), int32_t(text.size()));
}

QString toQString(const icu::UnicodeString &text)
{
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

}  // namespace

RegexService::RegexService() = default;
RegexService::~RegexService() = default;

void RegexService::reset()
{
    // With no pattern, replaceMatches gives the empty text and the text operations report
    // InvalidPattern until a compile succeeds.
    pattern_.reset();
    subject_.clear();
    matches_.clear();
    global_ = true;
}

bool RegexService::search(const QByteArray &pattern, const QByteArray &subject, const RegexOptions &options)
{
    reset();

    // Example: empty options give case-insensitive, multi-line and global; caseSensitive=true with
    // multiline=false gives no flags at all.
    uint32_t flags = 0;
    if (!options.caseSensitive.value_or(false))
        flags |= UREGEX_CASE_INSENSITIVE;
    if (options.multiline.value_or(true))
        flags |= UREGEX_MULTILINE;
    global_ = options.global.value_or(true);

    QString patternText = GbkCodec::decode(pattern);
    if (options.quotePlaceholder)
        patternText.replace(QStringLiteral("#引号"), QStringLiteral("\""));

    UParseError parseError{};
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexPattern> compiled(
        icu::RegexPattern::compile(aliasOf(patternText), flags, parseError, status));
    if (U_FAILURE(status) || !compiled)
        return false;

    // Kept in the member because the alias below and the stored match spans both point into it.
    subject_ = GbkCodec::decode(subject);
    const icu::UnicodeString input = aliasOf(subject_);
    std::unique_ptr<icu::RegexMatcher> matcher(compiled->matcher(input, status));
    if (U_FAILURE(status) || !matcher)
        return false;
    // Each find goes on after the previous match; a non-global search keeps only the first. Spans
    // are start and length in UTF-16 units: "ab" in "xab" is (1, 2).
    while (matcher->find(status) && U_SUCCESS(status)) {
        const int32_t start = matcher->start(status);
        const int32_t end = matcher->end(status);
        matches_.emplace_back(start, end - start);
        if (!global_)
            break;
    }
    // An engine error partway through drops the matches already found, so a failed search never
    // reports any.
    if (U_FAILURE(status)) {
        matches_.clear();
        return false;
    }
    // Stored only on success, so replaceMatches has nothing to work with after a failed search.
    pattern_ = std::move(compiled);
    return true;
}

int RegexService::matchCount() const
{
    return int(matches_.size());
}

QByteArray RegexService::matchText(int index) const
{
    if (index < 1 || index > matchCount())
        return {};
    const auto &[start, length] = matches_[size_t(index - 1)];
    return GbkCodec::encode(QStringView(subject_).mid(start, length));
}

QByteArray RegexService::replaceMatches(const QByteArray &replacement) const
{
    if (!pattern_)
        return {};
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString input = aliasOf(subject_);
    // A fresh matcher over the stored subject: the replacement runs the search again with the same
    // pattern and flags rather than using matches_.
    std::unique_ptr<icu::RegexMatcher> matcher(pattern_->matcher(input, status));
    if (U_FAILURE(status) || !matcher)
        return {};
    const QString replacementText = GbkCodec::decode(replacement);
    const icu::UnicodeString with = aliasOf(replacementText);
    const icu::UnicodeString result = global_ ? matcher->replaceAll(with, status) : matcher->replaceFirst(with, status);
    if (U_FAILURE(status))
        return {};
    return GbkCodec::encode(toQString(result));
}

RegexService::TextOutcome RegexService::preparePattern(const QString &pattern, bool caseSensitive)
{
    reset();
    uint32_t flags = UREGEX_MULTILINE;
    if (!caseSensitive)
        flags |= UREGEX_CASE_INSENSITIVE;
    UParseError parseError{};
    UErrorCode status = U_ZERO_ERROR;
    // ICU keeps its own copy of the pattern.
    std::unique_ptr<icu::RegexPattern> compiled(icu::RegexPattern::compile(aliasOf(pattern), flags, parseError, status));
    if (U_FAILURE(status) || !compiled)
        return TextOutcome::InvalidPattern;
    pattern_ = std::move(compiled);
    return TextOutcome::Done;
}

namespace {

// A matcher over subject whose every step is bounded in time, or nothing without a pattern.
std::unique_ptr<icu::RegexMatcher> boundedMatcher(const icu::RegexPattern *pattern, const icu::UnicodeString &input)
{
    // Without a pattern the callers report InvalidPattern, or in replaceWholeMatch give back the
    // plain replacement.
    if (!pattern)
        return nullptr;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(input, status));
    if (U_FAILURE(status))
        return nullptr;
    // The engine's limit bounds a single match operation; the callers' timers bound their loops of
    // many finds as a whole.
    matcher->setTimeLimit(RegexService::kWorkLimitMs, status);
    return U_FAILURE(status) ? nullptr : std::move(matcher);
}

RegexService::TextOutcome failureOf(UErrorCode status)
{
    // Running out of time or stack means too much work for this text; any other error counts as a
    // bad pattern.
    return status == U_REGEX_TIME_OUT || status == U_REGEX_STACK_OVERFLOW ? RegexService::TextOutcome::TooMuchWork
                                                                            : RegexService::TextOutcome::InvalidPattern;
}

}  // namespace

RegexService::TextOutcome RegexService::firstMatchFrom(const QString &subject, qsizetype from, TextMatch &match) const
{
    match = {};
    const icu::UnicodeString input = aliasOf(subject);
    std::unique_ptr<icu::RegexMatcher> matcher = boundedMatcher(pattern_.get(), input);
    if (!matcher)
        return TextOutcome::InvalidPattern;
    // A start past the end finds nothing but is not an error.
    if (from > subject.size())
        return TextOutcome::Done;
    UErrorCode status = U_ZERO_ERROR;
    bool found = matcher->find(int64_t(from), status);
    QElapsedTimer spent;
    spent.start();
    // An empty match selects nothing and would be found again at once: look on.
    while (found && U_SUCCESS(status) && matcher->end(status) == matcher->start(status)) {
        if (spent.hasExpired(kWorkLimitMs))
            return TextOutcome::TooMuchWork;
        found = matcher->find(status);
    }
    if (U_FAILURE(status))
        return failureOf(status);
    // Example: pattern "a*", subject "bab", from 0: the empty match at 0 is skipped and start 1,
    // length 1 is returned.
    if (found)
        match = {matcher->start(status), matcher->end(status) - matcher->start(status)};
    return TextOutcome::Done;
}

RegexService::TextOutcome RegexService::lastMatchBefore(const QString &subject, qsizetype before, TextMatch &match) const
{
    match = {};
    const icu::UnicodeString input = aliasOf(subject);
    std::unique_ptr<icu::RegexMatcher> matcher = boundedMatcher(pattern_.get(), input);
    if (!matcher)
        return TextOutcome::InvalidPattern;
    UErrorCode status = U_ZERO_ERROR;
    QElapsedTimer spent;
    spent.start();
    // The engine only searches forward, so the scan starts at the beginning and keeps the latest
    // non-empty match seen.
    while (matcher->find(status) && U_SUCCESS(status)) {
        const int32_t start = matcher->start(status);
        const int32_t end = matcher->end(status);
        // Example: pattern "ab", subject "abab", before 3: (0, 2) ends at 2 and is kept, the next
        // ends at 4 and stops the scan, giving start 0, length 2.
        if (end > before)
            break;
        if (end > start)
            match = {start, end - start};
        if (spent.hasExpired(kWorkLimitMs))
            return TextOutcome::TooMuchWork;
    }
    return U_FAILURE(status) ? failureOf(status) : TextOutcome::Done;
}

RegexService::TextOutcome RegexService::replaceAllIn(const QString &subject, const QString &replacement,
                                                     TextReplacement &result) const
{
    result = {};
    const icu::UnicodeString input = aliasOf(subject);
    std::unique_ptr<icu::RegexMatcher> matcher = boundedMatcher(pattern_.get(), input);
    if (!matcher)
        return TextOutcome::InvalidPattern;
    const icu::UnicodeString with = aliasOf(replacement);
    icu::UnicodeString replaced;
    UErrorCode status = U_ZERO_ERROR;
    QElapsedTimer spent;
    spent.start();
    while (matcher->find(status) && U_SUCCESS(status)) {
        matcher->appendReplacement(replaced, with, status);
        if (U_FAILURE(status))
            break;
        ++result.count;
        if (spent.hasExpired(kWorkLimitMs))
            return TextOutcome::TooMuchWork;
    }
    // Nothing partial is returned: the count and the text are cleared together.
    if (U_FAILURE(status)) {
        result = {};
        // A replacement naming a group the pattern lacks is the writer's pattern to mend too.
        return failureOf(status);
    }
    // The text after the last match completes the result; e.g. "a1b2" with pattern "\d" and
    // replacement "#" gives "a#b#" and a count of 2.
    matcher->appendTail(replaced);
    result.text = toQString(replaced);
    return TextOutcome::Done;
}

QString RegexService::replaceWholeMatch(const QString &text, const QString &replacement) const
{
    const icu::UnicodeString input = aliasOf(text);
    std::unique_ptr<icu::RegexMatcher> matcher = boundedMatcher(pattern_.get(), input);
    if (!matcher)
        return replacement;
    UErrorCode status = U_ZERO_ERROR;
    if (!matcher->matches(status) || U_FAILURE(status))
        return replacement;
    // Example: pattern "(\w+)", text "abc", replacement "<$1>" gives "<abc>"; with text "abc!" the
    // whole text does not match and "<$1>" comes back as it stands.
    const icu::UnicodeString result = matcher->replaceFirst(aliasOf(replacement), status);
    return U_FAILURE(status) ? replacement : toQString(result);
}

QByteArray RegexService::collectMatches(const QByteArray &pattern, const QByteArray &subject,
                                        const RegexOptions &options)
{
    // A fresh service per call, so no state carries over; a pattern that fails to compile leaves
    // no matches and so an empty result.
    RegexService service;
    service.search(pattern, subject, options);
    QByteArray collected;
    const int count = service.matchCount();
    for (int i = 1; i <= count; ++i)
        collected += service.matchText(i);
    return collected;
}
