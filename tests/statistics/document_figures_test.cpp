#include "statistics/document_figures.h"

#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextDocument>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The editor's text as the statistics read it: "\n" between paragraphs.
QString textOf(const QPlainTextEdit &editor)
{
    QString text = editor.document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

const QString kPieces[] = {
    QStringLiteral("字"), QStringLiteral("a"), QStringLiteral(" "), QStringLiteral("\n"), QStringLiteral("，"),
    QStringLiteral("😀"), QStringLiteral("9"), QStringLiteral("　"), QStringLiteral("第二段\n第三段 abc\n"),
    QStringLiteral("\r\n"), QStringLiteral("\n\n"), QString(QChar::LineSeparator),
};

void placeCaret(QPlainTextEdit &editor, QRandomGenerator &random, bool select)
{
    QTextCursor cursor = editor.textCursor();
    const int end = editor.document()->characterCount() - 1;
    cursor.setPosition(int(random.bounded(end + 1)));
    if (select)
        cursor.setPosition(int(random.bounded(end + 1)), QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
}

}  // namespace

// Typing, pasting, deleting across paragraphs, merging and splitting them, undoing and redoing
// at random in a real editor: after every step the kept figures equal counting the whole text.
TEST(DocumentFigures, EqualTheWholeCountAfterEveryEdit)
{
    QPlainTextEdit editor;
    DocumentFigures figures(*editor.document());
    editor.setPlainText(QStringLiteral("第一章\n\n　　他推开门，rain 还在下。\n"));
    ASSERT_EQ(figures.totals(), TextStatistics::countFigures(textOf(editor)));
    QRandomGenerator random(12122026);
    for (int step = 0; step < 1500; ++step) {
        const int action = int(random.bounded(10));
        switch (action) {
        case 0:
        case 1:
        case 2:  // type or paste at the caret, replacing a selection now and then
            placeCaret(editor, random, action == 2);
            editor.textCursor().insertText(kPieces[random.bounded(int(std::size(kPieces)))]);
            break;
        case 3: {  // keys: Return, Backspace at a paragraph's start, Delete at its end
            placeCaret(editor, random, false);
            const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Delete};
            QTest::keyClick(&editor, keys[random.bounded(3)]);
            break;
        }
        case 4:  // delete a selection, often across paragraphs
            placeCaret(editor, random, true);
            editor.textCursor().removeSelectedText();
            break;
        case 5:
            editor.undo();
            break;
        case 6:
            editor.redo();
            break;
        case 7:  // one edit block of several changes, as a replace-all makes
        {
            QTextCursor cursor(editor.document());
            cursor.beginEditBlock();
            for (int i = 0; i < 3; ++i) {
                cursor.setPosition(int(random.bounded(editor.document()->characterCount())));
                cursor.insertText(QStringLiteral("改\n"));
            }
            cursor.endEditBlock();
            break;
        }
        case 8:
            if (random.bounded(20) == 0)
                editor.setPlainText(random.bounded(2) ? QString() : QStringLiteral("新的\n文本"));
            break;
        default:
            if (random.bounded(20) == 0) {
                editor.selectAll();
                editor.textCursor().removeSelectedText();
            }
            break;
        }
        const QString text = textOf(editor);
        ASSERT_EQ(figures.totals(), TextStatistics::countFigures(text))
            << "step " << step << ", action " << action << ": " << text.toStdString();
    }
}

// A keystroke in a long manuscript recounts the paragraph it touched, not the text: the figures
// are already current when the editor announces its change.
TEST(DocumentFigures, AreCurrentWhenTheEditorSaysItsTextChanged)
{
    QPlainTextEdit editor;
    DocumentFigures figures(*editor.document());
    TextFigures seen;
    QObject::connect(&editor, &QPlainTextEdit::textChanged, [&] { seen = figures.totals(); });
    editor.setPlainText(QStringLiteral("一\n二\n三"));
    EXPECT_EQ(seen, TextStatistics::countFigures(u"一\n二\n三"));
    const int wholeCounts = figures.wholeCounts();
    editor.moveCursor(QTextCursor::End);
    QTest::keyClicks(&editor, QStringLiteral("ab"));
    EXPECT_EQ(seen, TextStatistics::countFigures(u"一\n二\n三ab"));
    QTest::keyClick(&editor, Qt::Key_Return);
    QTest::keyClick(&editor, Qt::Key_Backspace);
    editor.moveCursor(QTextCursor::Start);
    QTest::keyClick(&editor, Qt::Key_Delete);
    EXPECT_EQ(seen, TextStatistics::countFigures(u"\n二\n三ab"));
    editor.undo();
    EXPECT_EQ(seen, TextStatistics::countFigures(textOf(editor)));
    EXPECT_EQ(figures.wholeCounts(), wholeCounts) << "a keystroke recounted the whole text";
}
