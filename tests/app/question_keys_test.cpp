/*
 * Checks the Qt-backed prompter against real message boxes: a zero-delay timer queued before each
 * blocking ask or choose presses a key or clicks a button once the modal box is up, and the
 * returned answer or index is compared with the expected one. It covers which answer Enter gives
 * for each button set and default, and for a named choice which words and preview the box shows
 * and which index Enter, Escape and a click return.
 */
#include "platform/qt_prompter.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Presses a key in the question box as soon as it is up, as a writer's hand would.
void pressInTheBox(Qt::Key key)
{
    // Queued before the blocking call, the lambda runs from the box's own modal loop; a failed
    // ASSERT there returns from the lambda only.
    QTimer::singleShot(0, [key] {
        QWidget *box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        QTest::keyClick(box, key);
    });
}

}  // namespace

// Enter in a question before destroying text gives the keeping answer; with no keeping answer
// named, Enter gives the first.
TEST(QuestionKeys, EnterGivesTheAnswerTheQuestionNames)
{
    const struct {
        PromptButtons buttons;
        std::optional<PromptAnswer> defaultAnswer;
        PromptAnswer expected;
    } cases[] = {
        {PromptButtons::OkCancel, PromptAnswer::Cancel, PromptAnswer::Cancel},
        {PromptButtons::OkCancel, std::nullopt, PromptAnswer::Ok},
        {PromptButtons::YesNo, PromptAnswer::No, PromptAnswer::No},
        {PromptButtons::YesNoCancel, PromptAnswer::Cancel, PromptAnswer::Cancel},
    };
    // One prompter serves every case; each pressInTheBox call schedules a fresh timer that answers
    // only the next ask.
    QtPrompter prompter;
    for (const auto &c : cases) {
        pressInTheBox(Qt::Key_Return);
        EXPECT_EQ(prompter.ask(QStringLiteral("Penmoor"), QStringLiteral("警告！该操作将会删除所有内容"), c.buttons,
                               c.defaultAnswer),
                  c.expected)
            << int(c.buttons);
    }
}

TEST(QuestionKeys, ANamedChoiceShowsItsWordsEnterPicksTheDefaultAndEscTheWayBack)
{
    ChoiceRequest request;
    request.caption = QStringLiteral("Penmoor");
    request.text = QStringLiteral("“第三章”还没有保存成文件。");
    request.preview = QStringLiteral("夜色很深。");
    request.choices = {QStringLiteral("保存…"), QStringLiteral("不保存，退出"), QStringLiteral("返回书写")};
    // Default index 0 and escape index 2 decide what Enter and Escape must return below.
    request.defaultChoice = 0;
    request.escapeChoice = 2;
    QtPrompter prompter;

    QStringList shownWords;
    QString shownPreview;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton *button : box->buttons())
            shownWords << button->text();
        // The informative text carries the preview under the question.
        shownPreview = box->informativeText();
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_EQ(prompter.choose(request), 0);
    // Both lists are sorted because QMessageBox may order buttons by role, so only the set of
    // words is compared.
    shownWords.sort();
    QStringList expectedWords = request.choices;
    expectedWords.sort();
    EXPECT_EQ(shownWords, expectedWords);
    EXPECT_EQ(shownPreview, request.preview);

    pressInTheBox(Qt::Key_Escape);
    EXPECT_EQ(prompter.choose(request), 2);

    // A click picks what it was aimed at.
    QTimer::singleShot(0, [] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == QStringLiteral("不保存，退出"))
                QTest::mouseClick(button, Qt::LeftButton);
        }
    });
    EXPECT_EQ(prompter.choose(request), 1);
}
