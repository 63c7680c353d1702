/*
 * Tests the agreement window and its opener with GoogleTest and QTest. The checks cover the
 * window's title, sizes, control names and read-only text, the result each button or the frame
 * leaves, the refused signal, and the opener's modal and non-modal paths. The fixture's
 * TestContext gives each test its own setting file without the agreement record.
 * fileRecordsTheAgreement reads that file's raw bytes to see whether opening wrote the record.
 * Modal runs are driven either by a replaced modal-run function or by clickOnceShown, which queues
 * a click to run inside the dialog's own event loop.
 */
#include "aids/agreement_opener.h"
#include "aids/agreement_text.h"
#include "aids/agreement_window.h"
#include "core/gbk_codec.h"
#include "settings/setting_keys.h"
#include "settings/settings.h"
#include "support/test_context.h"

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Looks a child up by its UTF-8 object name. A missing control adds a non-fatal failure naming it
// and yields nullptr, so callers ASSERT before using the result.
template <typename T>
T *control(QWidget &window, const char *name)
{
    T *found = window.findChild<T *>(QString::fromUtf8(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

class AgreementWindowTest : public ::testing::Test {
protected:
    // Builds a new Settings object over the test's paths on every call.
    Settings settings() { return Settings(test_.context().paths); }

    // The raw setting.ini, so the check does not go through the code under test's own reader.
    QByteArray settingFile() const
    {
        QFile file(test_.programFile(QStringLiteral("setting.ini")));
        // An absent or unreadable file reads as empty, which counts as no record.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    bool fileRecordsTheAgreement() const
    {
        const QByteArray file = settingFile();
        // Both strings are searched as GBK bytes, each on its own, so this checks that the header
        // and the key line are present, not that the key sits under that header.
        return file.contains(GbkCodec::encode(u"[软件设置]"))
            && file.contains(GbkCodec::encode(u"新手1=真"));
    }

    TestContext test_;
};

// Clicks a button of the window that the modal loop is about to show, from inside that loop.
void clickOnceShown(const char *name)
{
    // A zero-delay single shot runs once an event loop turns. Queued just before showModal, that
    // loop is the modal one, so the window is visible when the click comes.
    QTimer::singleShot(0, [name] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *window = qobject_cast<AgreementWindow *>(widget);
            if (window && window->isVisible()) {
                QPushButton *button = window->findChild<QPushButton *>(QString::fromUtf8(name));
                // ASSERT inside the lambda returns only from the lambda, after recording the
                // failure.
                ASSERT_NE(button, nullptr) << name;
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        // Reached when no top-level agreement window is visible at the moment the timer fires.
        ADD_FAILURE() << "no agreement window is shown";
    });
}

}  // namespace

TEST_F(AgreementWindowTest, ShowsTheTextAndTwoButtonsAtTheirSizes)
{
    AgreementWindow window;
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("许可协议"));
    EXPECT_EQ(window.size(), QSize(588, 377));

    auto *edit = control<QPlainTextEdit>(window, "编辑框2");
    ASSERT_NE(edit, nullptr);
    // The edit takes 311 of the window's 377 pixels of height, leaving 66 for the row of buttons
    // below it.
    EXPECT_EQ(edit->size(), QSize(584, 311));
    EXPECT_LE(edit->y(), 2);
    EXPECT_EQ(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_TRUE(edit->isReadOnly());
    // The source text uses CR LF, while the edit reports line breaks as \n, so the expected text
    // is converted before comparing.
    EXPECT_EQ(edit->toPlainText(), AgreementText::text().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_TRUE(edit->toPlainText().contains(QStringLiteral("以下是许可协议内容")));

    auto *accept = control<QPushButton>(window, "保存设置");
    auto *refuse = control<QPushButton>(window, "保存设置1");
    ASSERT_NE(accept, nullptr);
    ASSERT_NE(refuse, nullptr);
    EXPECT_EQ(accept->text(), QStringLiteral("我接受"));
    EXPECT_EQ(refuse->text(), QStringLiteral("拒绝"));
    // right() is the last pixel column of the accept button, so the strict less-than also means
    // the two buttons do not overlap.
    EXPECT_LT(accept->geometry().right(), refuse->geometry().left()) << "我接受 stands left of 拒绝";
    EXPECT_GE(accept->y(), edit->geometry().bottom());
    EXPECT_TRUE(window.rect().contains(refuse->geometry()));
}

TEST_F(AgreementWindowTest, TheTextCanBeSelectedButNotChanged)
{
    AgreementWindow window;
    window.show();
    auto *edit = control<QPlainTextEdit>(window, "编辑框2");
    ASSERT_NE(edit, nullptr);
    const QString before = edit->toPlainText();
    edit->setFocus();
    // Typing, Return, Backspace and Delete must all leave the read-only text exactly as before.
    QTest::keyClicks(edit, QStringLiteral("abc"));
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(edit->toPlainText(), before);

    QTest::keyClick(edit, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_TRUE(edit->textCursor().hasSelection());
    // selectedText returns each line break as a single paragraph-separator character, so after
    // Ctrl+A its size equals the whole text's size. Ctrl+X must then leave the text in place.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(edit->textCursor().selectedText().size(), before.size());
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(edit->toPlainText(), before);
}

TEST_F(AgreementWindowTest, OpeningItRecordsTheAgreementBeforeItIsShown)
{
    ASSERT_FALSE(fileRecordsTheAgreement());
    {
        // The window alone records nothing: the opener does, as it opens one.
        AgreementWindow window;
        EXPECT_FALSE(fileRecordsTheAgreement());
    }
    // The opener, unlike the bare window above, is expected to write the record.
    QWidget owner;
    AgreementOpener opener(settings(), &owner);
    bool shownWhenRun = true;
    bool recordedWhenRun = false;
    // The replacement runs in place of the modal loop. It notes whether the window was already
    // visible and whether the record was already in the file, then reports acceptance.
    opener.setModalRun([&](AgreementWindow &window) {
        shownWhenRun = window.isVisible();
        recordedWhenRun = fileRecordsTheAgreement();
        return int(QDialog::Accepted);
    });
    // An accepted run makes showModal return false, that is, not refused.
    EXPECT_FALSE(opener.showModal());
    EXPECT_FALSE(shownWhenRun);
    EXPECT_TRUE(recordedWhenRun);
    EXPECT_TRUE(settings().readFlag(SettingSection::software, SettingKey::agreementShown));
}

TEST_F(AgreementWindowTest, AcceptingClosesTheWindowWithoutRefusing)
{
    QWidget owner;
    AgreementOpener opener(settings(), &owner);
    AgreementWindow &window = *opener.showNonModal();
    QSignalSpy refused(&window, &AgreementWindow::refused);
    QTest::mouseClick(control<QPushButton>(window, "保存设置"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    // Accepting must leave QDialog::Accepted as the result and emit no refused signal.
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(refused.count(), 0);
    EXPECT_TRUE(fileRecordsTheAgreement());
}

TEST_F(AgreementWindowTest, ClosingTheFrameIsLikeAccepting)
{
    AgreementWindow window;
    QSignalSpy refused(&window, &AgreementWindow::refused);
    window.show();
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
    // Closing by the frame must not leave kRefusedResult, which is what refusal leaves.
    EXPECT_NE(window.result(), AgreementWindow::kRefusedResult);
    EXPECT_EQ(refused.count(), 0);
}

TEST_F(AgreementWindowTest, RefusingReportsItOnceAndTheAgreementStaysRecorded)
{
    QWidget owner;
    AgreementOpener opener(settings(), &owner);
    AgreementWindow &window = *opener.showNonModal();
    QSignalSpy refused(&window, &AgreementWindow::refused);
    QTest::mouseClick(control<QPushButton>(window, "保存设置1"), Qt::LeftButton);
    EXPECT_EQ(refused.count(), 1);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), AgreementWindow::kRefusedResult);
    EXPECT_TRUE(fileRecordsTheAgreement());
}

TEST_F(AgreementWindowTest, StartUpWaitsForTheModalWindowAndLearnsOfARefusal)
{
    // One case per button: accepting expects false from showModal and no signal, and refusing
    // expects true and exactly one signal on the opener.
    struct Case {
        const char *name;
        const char *button;
        bool refused;
    } cases[] = {
        {"accepted", "保存设置", false},
        {"refused", "保存设置1", true},
    };
    for (const Case &c : cases) {
        // Each case gets a fresh context, so the refusing case also starts without a recorded
        // agreement.
        TestContext test;
        QWidget owner;
        AgreementOpener opener(Settings(test.context().paths), &owner);
        QSignalSpy refusedSpy(&opener, &AgreementOpener::refused);
        // Queued before showModal so that the click lands inside its loop.
        clickOnceShown(c.button);
        EXPECT_EQ(opener.showModal(), c.refused) << c.name;
        EXPECT_EQ(refusedSpy.count(), c.refused ? 1 : 0) << c.name;
        // After a modal run the opener holds no window, and the owner has no agreement window
        // child left.
        EXPECT_EQ(opener.openWindow(), nullptr) << c.name;
        EXPECT_TRUE(owner.findChildren<AgreementWindow *>().isEmpty()) << c.name;
        EXPECT_TRUE(Settings(test.context().paths).readFlag(SettingSection::software, SettingKey::agreementShown))
            << c.name;
    }
}

TEST_F(AgreementWindowTest, OpeningFromTheSettingsPageTwiceBringsBackTheSameWindow)
{
    QWidget owner;
    AgreementOpener opener(settings(), &owner);
    AgreementWindow *first = opener.showNonModal();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(first->isModal());
    EXPECT_TRUE(fileRecordsTheAgreement());

    // Minimised first, so that the second request is seen to restore the same window rather than
    // open another.
    first->showMinimized();
    AgreementWindow *second = opener.showNonModal();
    EXPECT_EQ(second, first);
    EXPECT_FALSE(second->isMinimized());
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(owner.findChildren<AgreementWindow *>().size(), 1);
}

TEST_F(AgreementWindowTest, ANonModalWindowGoesAwayWhenClosedAndTheNextRequestOpensAFreshOne)
{
    QWidget owner;
    AgreementOpener opener(settings(), &owner);
    QSignalSpy refused(&opener, &AgreementOpener::refused);
    QPointer<AgreementWindow> first = opener.showNonModal();
    ASSERT_NE(first, nullptr);
    QTest::mouseClick(control<QPushButton>(*first, "保存设置"), Qt::LeftButton);
    // Closing only schedules deletion. Sending the deferred-delete events now runs it, so the
    // QPointer turns null before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(opener.openWindow(), nullptr);

    AgreementWindow *second = opener.showNonModal();
    ASSERT_NE(second, nullptr);
    // The count is 1: the accept on the first window added nothing, and the refusal on the second
    // window reaches the opener's signal.
    QTest::mouseClick(control<QPushButton>(*second, "保存设置1"), Qt::LeftButton);
    EXPECT_EQ(refused.count(), 1);
}
