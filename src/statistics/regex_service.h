#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class RegexPattern;
U_NAMESPACE_END

// How one search runs. An option left empty is not the same as one given as false: an empty
// caseSensitive ignores case, an empty multiline or global turns that mode on.
struct RegexOptions {
    std::optional<bool> caseSensitive;
    std::optional<bool> multiline;
    std::optional<bool> global;
    // The pattern's "#引号" stands for a double quote, so callers can write patterns that hold one.
    bool quotePlaceholder = false;
};

// One regular-expression search over a text in the system's code page. The text is decoded to
// UTF-16 for ICU's engine and every match goes back to the code page, so a match measures the same
// bytes as the text it came from. A pattern the engine rejects leaves no matches: search gives
// false, matchCount 0, matchText and replaceMatches the empty text.
class RegexService {
public:
    RegexService();
    ~RegexService();
    RegexService(const RegexService &) = delete;
    RegexService &operator=(const RegexService &) = delete;

    // True when the pattern compiled and the subject was searched, whether or not anything matched.
    bool search(const QByteArray &pattern, const QByteArray &subject, const RegexOptions &options = {});

    int matchCount() const;
    // Match number index, counted from 1, as code-page bytes; empty outside 1..matchCount().
    QByteArray matchText(int index) const;
    // The subject with its matches replaced ($1 and the like refer to groups); only the first
    // match when the search was not global.
    QByteArray replaceMatches(const QByteArray &replacement) const;

    // All match texts of one search, one after another: with a single-character class, the
    // characters of the subject that belong to it, in their order.
    static QByteArray collectMatches(const QByteArray &pattern, const QByteArray &subject,
                                     const RegexOptions &options = {});

    // Find and replace in the editor's text, with the same engine, syntax and multi-line mode as the
    // counts. Positions are indexes into the text as the editor holds it. The work is bounded: a
    // pattern that would run on and on over a long text (nested repetitions, say) is stopped after
    // about kWorkLimitMs and reported, never left to hang the program.
    enum class TextOutcome { Done, InvalidPattern, TooMuchWork };
    struct TextMatch {
        qsizetype start = -1;
        qsizetype length = 0;
        bool found() const { return start >= 0; }
    };
    struct TextReplacement {
        QString text;
        qsizetype count = 0;
    };
    static constexpr int kWorkLimitMs = 2000;

    // Compiles pattern for the text operations below; InvalidPattern when the engine rejects it.
    TextOutcome preparePattern(const QString &pattern, bool caseSensitive);
    // The first match of at least one character starting at from or later.
    TextOutcome firstMatchFrom(const QString &subject, qsizetype from, TextMatch &match) const;
    // The last match of at least one character ending at before or earlier.
    TextOutcome lastMatchBefore(const QString &subject, qsizetype before, TextMatch &match) const;
    // Every match replaced ($1 and the like refer to groups), left to right, with their count.
    TextOutcome replaceAllIn(const QString &subject, const QString &replacement, TextReplacement &result) const;
    // The text, when the pattern matches it whole, with that match replaced; otherwise the
    // replacement as it stands.
    QString replaceWholeMatch(const QString &text, const QString &replacement) const;

private:
    void reset();

    std::unique_ptr<icu::RegexPattern> pattern_;
    QString subject_;
    bool global_ = true;
    std::vector<std::pair<qsizetype, qsizetype>> matches_;  // start and length in UTF-16 units
};
