/*
 * Checks how LinkController opens a control's link. An ordinary address goes to the test's URL
 * opener, and when opening fails one message shows the address. The help control opens the
 * installed help page, and asks for the program's own help window by signal when the page cannot
 * be opened or is not there. LinkRig sets whether the fake opener succeeds and counts
 * helpWindowWanted emissions. The TestContext records the URLs passed to the opener and any
 * prompts.
 */
#include "aids/link_addresses.h"
#include "aids/link_controller.h"
#include "support/test_context.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

struct LinkRig {
    explicit LinkRig(bool desktopOpens)
    {
        // Decides whether the fake desktop reports success; the tests below expect the attempted
        // URL recorded either way.
        test.urls().opens = desktopOpens;
        // Connected in the body, after controller and helpWindows have been built.
        QObject::connect(&controller, &LinkController::helpWindowWanted, [this] { ++helpWindows; });
    }
    // Puts a help page where the program would have installed it.
    QString installHelpPage()
    {
        const QString page = QDir(test.programDir()).filePath(QStringLiteral("help.html"));
        QFile file(page);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<html><body>帮助</body></html>");
        // The controller finds the page through the context's paths, so the path must be set as
        // well as the file written.
        test.context().paths.helpPage = page;
        return page;
    }

    TestContext test;
    // Declared after test, whose context it takes.
    LinkController controller{test.context()};
    int helpWindows = 0;
};

}  // namespace

// Every address, opened or not: with a program for it nothing else happens; without one a message
// says where the address is, in the words a writer can use elsewhere.
TEST(LinkController, AnAddressTheDesktopCannotOpenIsShownInAMessage)
{
    struct Case {
        const char16_t *control;
        const char16_t *shown;  // what the message must hold
    };
    const Case cases[] = {
        {u"世界历史按钮", u"https://zh.wikipedia.org/wiki/世界历史"},  // readable, as a writer would type it
        {u"官方博客按钮", u"https://blog.penmoor.example.org/"},
        {u"超级链接框1", u"author@penmoor.example.org"},
        {u"联系作者按钮", u"author@penmoor.example.org"},
    };
    for (const Case &c : cases) {
        const QString control = QString::fromUtf16(c.control);
        // Each control is tried once with a working desktop and once without, on a fresh rig each
        // time.
        for (const bool opens : {true, false}) {
            LinkRig rig(opens);
            rig.controller.openLink(control);
            // The address is attempted in both runs; only a failed open may add a message.
            ASSERT_EQ(rig.test.urls().opened, QList<QUrl>{LinkAddresses::addressOf(control)}) << control.toStdString();
            EXPECT_EQ(rig.helpWindows, 0);
            if (opens) {
                EXPECT_TRUE(rig.test.prompter().records().empty()) << control.toStdString();
                continue;
            }
            ASSERT_EQ(rig.test.prompter().records().size(), 1u) << control.toStdString();
            // The caption is the program's name.
            EXPECT_EQ(rig.test.prompter().last().caption, u"Penmoor");
            EXPECT_TRUE(rig.test.prompter().last().text.contains(QString::fromUtf16(c.shown)))
                << rig.test.prompter().last().text.toStdString();
        }
    }
}

TEST(LinkController, TheMessageNamesWhatIsMissing)
{
    // The message names the missing program by the address's scheme: a browser for https, mail for
    // mailto, chat for xmpp.
    EXPECT_TRUE(LinkController::noProgramMessage(QUrl(QStringLiteral("https://a.example/"))).contains(u"浏览器"));
    EXPECT_TRUE(LinkController::noProgramMessage(QUrl(QStringLiteral("mailto:a@b.example"))).contains(u"邮件"));
    EXPECT_TRUE(LinkController::noProgramMessage(QUrl(QStringLiteral("xmpp:a@b.example"))).contains(u"聊天"));
}

TEST(LinkController, HelpOpensTheInstalledPageInTheBrowser)
{
    LinkRig rig(true);
    const QString page = rig.installHelpPage();
    rig.controller.openLink(LinkAddresses::kHelpControl);
    // The installed page is opened as a local file URL.
    EXPECT_EQ(rig.test.urls().opened, QList<QUrl>{QUrl::fromLocalFile(page)});
    EXPECT_EQ(rig.helpWindows, 0);
    EXPECT_TRUE(rig.test.prompter().records().empty());
}

TEST(LinkController, WithoutABrowserHelpAsksForTheProgramsOwnWindow)
{
    LinkRig rig(false);
    const QString page = rig.installHelpPage();
    rig.controller.openLink(LinkAddresses::kHelpControl);
    // The open is attempted first; only its failure asks for the window, once, and without any
    // message.
    EXPECT_EQ(rig.test.urls().opened, QList<QUrl>{QUrl::fromLocalFile(page)});
    EXPECT_EQ(rig.helpWindows, 1);
    EXPECT_TRUE(rig.test.prompter().records().empty());
}

TEST(LinkController, WithoutAnInstalledPageHelpGoesStraightToTheWindow)
{
    // Both an unset help path and a path to a missing file skip the open and go straight to the
    // window.
    for (const bool named : {false, true}) {
        LinkRig rig(true);
        if (named)  // named, but not there
            rig.test.context().paths.helpPage = QDir(rig.test.programDir()).filePath(QStringLiteral("gone.html"));
        rig.controller.openLink(LinkAddresses::kHelpControl);
        EXPECT_TRUE(rig.test.urls().opened.isEmpty());
        EXPECT_EQ(rig.helpWindows, 1);
    }
}

TEST(LinkController, ANameThatIsNoLinkDoesNothing)
{
    LinkRig rig(false);
    // A name with no address opens nothing, shows nothing and asks for no window.
    rig.controller.openLink(QStringLiteral("许可协议按钮"));
    EXPECT_TRUE(rig.test.urls().opened.isEmpty());
    EXPECT_TRUE(rig.test.prompter().records().empty());
    EXPECT_EQ(rig.helpWindows, 0);
}
