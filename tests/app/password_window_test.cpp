/*
 * Drives the password dialog through its real widgets: each test builds a PasswordWindow from a
 * PasswordRequest, shows it, finds controls by object name, and checks texts, palette colours,
 * focus, echo mode and how the window ends. Leaving by Enter or the button must yield a confirmed
 * password and Accepted, while Escape or closing yield none and Rejected. The static ask() is
 * tested by queuing a zero-delay timer that answers the modal window. A sealed request changes the
 * title and explanatory texts but keeps the masking and the prefilled text.
 */
#include "app/app_harness.h"
#include "documents/password_window.h"
#include "platform/colour_value.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Shared request: its text prefills the edit box, the second value is asserted as the window
// background and the third as each label's text colour, so a test can tell the two colours apart.
const PasswordRequest kRequest{QStringLiteral("旧密码"), 0x0080FF, 0x123456};

template <typename T>
T *control(PasswordWindow &window, const char *name)
{
    // Looks up a child of the requested type by object name; the name is taken as UTF-8 so the
    // Chinese object names survive conversion to QString.
    T *found = window.findChild<T *>(QString::fromUtf8(name));
    // EXPECT rather than ASSERT, since gtest's ASSERT can only be used in a function returning
    // void; callers that must stop on a missing control assert again.
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Example: "a\r\nb" becomes "a\nb"; a lone \n or \r is left as it is, and the argument is not
// changed because replace works on the copy.
QString lineBreaksShown(const QString &text)
{
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

TEST(PasswordWindow, ShowsItsFiveControlsInTheMainWindowsColours)
{
    PasswordWindow window(kRequest);
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("qmf密码输入"));
    EXPECT_TRUE(window.isModal());
    struct Label {
        const char *name;
        QString text;
    } labels[] = {
        {"透明标签2", QStringLiteral("请输入Qmf文件密码")},
        {"透明标签1", QStringLiteral("请输入文件密码，适用于打开和保存文件。\n打开文件时密码错误会产生乱码")},
        {"透明标签3", QStringLiteral("qmf不支持找回密码，设置密码请谨慎。推荐不设置密码\n"
                                 "使用qmf文件之前请保证阅读了qmf文件的许可协议")},
    };
    // Each of the three labels must carry both its text and the request's third value as its
    // WindowText colour; a missing label ends the test there.
    for (const Label &l : labels) {
        QLabel *label = control<QLabel>(window, l.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), l.text) << l.name;
        EXPECT_EQ(label->palette().color(QPalette::WindowText), colourFromValue(0x123456)) << l.name;
    }
    // The explanation constant, once its CRLFs become LFs, must equal what the second label shows,
    // so the label and the constant cannot drift apart.
    EXPECT_EQ(lineBreaksShown(PasswordWindow::kExplanation), labels[1].text);
    EXPECT_EQ(control<QPushButton>(window, "信息2")->text(), QStringLiteral("确认"));
    // The background comes from the request's second value, which differs from the label colour
    // checked above.
    EXPECT_EQ(window.palette().color(QPalette::Window), colourFromValue(0x0080FF));
    QLineEdit *edit = control<QLineEdit>(window, "编辑框1");
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QStringLiteral("旧密码"));
    // Focus starts in the password box, so the writer can type or press Enter without clicking
    // first.
    EXPECT_EQ(window.focusWidget(), edit);
}

TEST(PasswordWindow, ConfirmsWithEnterOrTheButtonAndKeepsNothingWhenClosed)
{
    // Four ways out of the window; the first two must confirm what was typed, the last two must
    // leave nothing.
    enum class Leave { Enter, Button, Escape, Close };
    struct Case {
        const char *name;
        Leave leave;
        std::optional<QString> confirmed;
    } cases[] = {
        {"Enter", Leave::Enter, QStringLiteral("新密码")},
        {"button", Leave::Button, QStringLiteral("新密码")},
        {"Escape", Leave::Escape, std::nullopt},
        {"closed", Leave::Close, std::nullopt},
    };
    for (const Case &c : cases) {
        // A fresh window for each case, since every way of leaving closes it.
        PasswordWindow window(kRequest);
        window.show();
        QLineEdit *edit = control<QLineEdit>(window, "编辑框1");
        ASSERT_NE(edit, nullptr);
        // Clearing first makes the confirmed value the typed text alone rather than the prefilled
        // text with it appended.
        edit->clear();
        typeText(edit, QStringLiteral("新密码"));
        switch (c.leave) {
        case Leave::Enter: QTest::keyClick(edit, Qt::Key_Return); break;
        case Leave::Button: QTest::mouseClick(control<QPushButton>(window, "信息2"), Qt::LeftButton); break;
        case Leave::Escape: QTest::keyClick(edit, Qt::Key_Escape); break;
        case Leave::Close: window.close(); break;
        }
        EXPECT_FALSE(window.isVisible()) << c.name;
        EXPECT_EQ(window.confirmedPassword(), c.confirmed) << c.name;
        // A confirmed value must go with Accepted and nullopt with Rejected.
        EXPECT_EQ(window.result(), c.confirmed ? QDialog::Accepted : QDialog::Rejected) << c.name;
    }
}

TEST(PasswordWindow, AskWaitsForTheWindowAndReturnsWhatWasConfirmed)
{
    struct Case {
        const char *name;
        bool confirm;
        std::optional<QString> expected;
    } cases[] = {
        {"confirmed as prefilled", true, QStringLiteral("旧密码")},
        {"closed", false, std::nullopt},
    };
    for (const Case &c : cases) {
        // The modal loop runs until the window closes; answer it from inside that loop.
        QTimer::singleShot(0, [confirm = c.confirm] {
            auto *window = qobject_cast<PasswordWindow *>(QApplication::activeModalWidget());
            ASSERT_NE(window, nullptr);
            // Key_Enter is the keypad key while the other test uses Key_Return, so both are shown
            // to confirm; confirming without typing gives back the prefilled text.
            if (confirm)
                QTest::keyClick(window->passwordEdit, Qt::Key_Enter);
            else
                window->reject();
        });
        EXPECT_EQ(PasswordWindow::ask(kRequest, nullptr), c.expected) << c.name;
    }
}

TEST(PasswordWindow, MasksThePasswordUntilTheWriterAsksToSeeIt)
{
    PasswordWindow window(kRequest);
    window.show();
    QLineEdit *edit = control<QLineEdit>(window, "编辑框1");
    QCheckBox *show = control<QCheckBox>(window, "显示密码");
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->text(), QStringLiteral("显示密码"));
    EXPECT_FALSE(show->isChecked());

    const struct {
        const char *name;
        bool shown;
    } steps[] = {{"masked at first", false}, {"shown", true}, {"masked again", false}};
    for (const auto &step : steps) {
        // Clicks only when the box differs from the step, so the steps go off, on, off; the click
        // lands 8 pixels from the left edge at mid-height, inside the box.
        if (step.shown != show->isChecked())
            QTest::mouseClick(show, Qt::LeftButton, {}, QPoint(8, show->height() / 2));
        EXPECT_EQ(show->isChecked(), step.shown) << step.name;
        EXPECT_EQ(edit->echoMode(), step.shown ? QLineEdit::Normal : QLineEdit::Password) << step.name;
        // What the screen shows, not just a mode: the password's characters only when shown.
        EXPECT_EQ(edit->displayText() == QStringLiteral("旧密码"), step.shown) << step.name;
        // Toggling the box must not take focus away from the password field at any step.
        EXPECT_EQ(window.focusWidget(), edit) << step.name;
        // A Chinese password is typed through the input method, masked or not.
        EXPECT_TRUE(edit->testAttribute(Qt::WA_InputMethodEnabled)) << step.name;
    }

    // Masked or not, typing and confirming give the password itself.
    edit->end(false);
    // The cursor was moved to the end without selecting, so the character is appended: the prefill
    // plus 新 gives 旧密码新.
    typeText(edit, QStringLiteral("新"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(window.confirmedPassword(), QStringLiteral("旧密码新"));
}

TEST(PasswordWindow, ASealedDocumentsWindowSaysWhatThatFormatDoes)
{
    PasswordRequest request = kRequest;
    // Only the sealed flag differs from the shared request, so every difference checked below
    // comes from it.
    request.sealed = true;
    PasswordWindow window(request);
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("强加密文档密码输入"));
    EXPECT_EQ(control<QLabel>(window, "透明标签2")->text(), QStringLiteral("请输入强加密文档的密码"));
    // No word of garbled text: a wrong password opens nothing.
    EXPECT_EQ(control<QLabel>(window, "透明标签1")->text(), lineBreaksShown(PasswordWindow::kSealedExplanation));
    EXPECT_FALSE(control<QLabel>(window, "透明标签1")->text().contains(QStringLiteral("乱码")));
    EXPECT_TRUE(control<QLabel>(window, "透明标签3")->text().contains(QStringLiteral("找回密码")));
    QLineEdit *edit = control<QLineEdit>(window, "编辑框1");
    // The sealed variant still starts masked and prefilled.
    EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
    EXPECT_EQ(edit->text(), QStringLiteral("旧密码"));
}
