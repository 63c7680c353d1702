#pragma once

#include <QString>
#include <QStringView>

// One-key layout of a manuscript for posting (一键排版): every paragraph begins with two full-width
// spaces, whatever blanks of either width it began with; blanks at a line's end go; each run of
// blank lines becomes one blank line, or none; and the half-width marks , . ? ! : ; ( ) that stand
// in Chinese text become their full-width forms ，。？！：；（）. Numbers (3.14, 1,000, 12:30),
// Latin words and sentences, web and mail addresses and ellipses (...) keep their marks. Blank lines
// before the first paragraph and after the last go; a text that ended with a line break still
// does. The line breaks stay as they were: CR LF in a text that has them, LF otherwise.
class ManuscriptLayout {
public:
    struct Options {
        bool keepOneBlankLine = true;  // false: paragraphs follow one another with no blank line
    };
    struct Result {
        QString text;
        int paragraphs = 0;         // lines with text
        int blankLinesRemoved = 0;  // blank lines taken out
        int marksMadeFullWidth = 0; // punctuation marks turned full-width
        bool changed = false;       // the text differs from the input
    };

    static inline const QString kIndent = QStringLiteral("\u3000\u3000");

    static Result layOut(QStringView text, Options options);
    static Result layOut(QStringView text) { return layOut(text, Options{}); }

    // The status bar's note: 一键排版：12 段，删去 3 个空行，改了 5 个标点.
    static QString note(const Result &result);
};
