/*
 * Checks LinkAddresses, the table from a control's objectName to the address that control opens.
 * Fixed lists check the address kinds: https pages with a host, a mailto address, an xmpp chat
 * address, and empty results for names that are not links. A real SettingsPage is then clicked
 * button by button, and the controls that emit linkRequested must match the table plus the help
 * control exactly.
 */
#include "aids/link_addresses.h"
#include "settings/colour_picker.h"
#include "settings/settings_page.h"
#include "support/scripted_prompter.h"

#include <QPushButton>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// The controls expected to open a web page; each must map to a valid https address with a
// non-empty host.
const char16_t *const kWebButtons[] = {
    u"手写查字按钮", u"手写查字按钮2", u"手写查字按钮3", u"世界历史按钮", u"小说素材按钮", u"小说素材按钮2",
    u"官方博客按钮4", u"官方博客按钮5", u"官方博客按钮1", u"官方博客按钮", u"开源按钮",
};

}  // namespace

TEST(LinkAddresses, EveryWebButtonHasAnHttpsAddress)
{
    for (const char16_t *name : kWebButtons) {
        const QString control = QString::fromUtf16(name);
        const QUrl url = LinkAddresses::addressOf(control);
        EXPECT_TRUE(url.isValid()) << control.toStdString();
        EXPECT_EQ(url.scheme(), QStringLiteral("https")) << control.toStdString();
        EXPECT_FALSE(url.host().isEmpty()) << control.toStdString();
    }
}

TEST(LinkAddresses, TheMailControlWritesToTheMakersAndTheChatButtonOpensAChat)
{
    // The mail control maps to a mailto address and is also exposed as kMailControl.
    const QUrl mail = LinkAddresses::addressOf(QStringLiteral("超级链接框1"));
    ASSERT_TRUE(mail.isValid());
    EXPECT_EQ(mail.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(mail.path(), QStringLiteral("author@penmoor.example.org"));
    EXPECT_EQ(LinkAddresses::kMailControl, QStringLiteral("超级链接框1"));

    // The chat button maps to an xmpp address on the makers' domain.
    const QUrl chat = LinkAddresses::addressOf(QStringLiteral("联系作者按钮"));
    ASSERT_TRUE(chat.isValid());
    EXPECT_EQ(chat.scheme(), QStringLiteral("xmpp"));
    EXPECT_TRUE(chat.path().endsWith(QStringLiteral("@penmoor.example.org")));
}

TEST(LinkAddresses, TheMakersOwnPagesLiveUnderTheirDomain)
{
    for (const char16_t *name : {u"官方博客按钮4", u"官方博客按钮1", u"官方博客按钮", u"开源按钮"}) {
        const QUrl url = LinkAddresses::addressOf(QString::fromUtf16(name));
        EXPECT_TRUE(url.host().endsWith(QStringLiteral("penmoor.example.org"))) << url.toString().toStdString();
    }
}

TEST(LinkAddresses, ANameThatIsNoLinkHasNoAddress)
{
    // An unknown name and an empty name both give an empty URL.
    EXPECT_TRUE(LinkAddresses::addressOf(QStringLiteral("许可协议按钮")).isEmpty());
    EXPECT_TRUE(LinkAddresses::addressOf(QString()).isEmpty());
    // "使用帮助" opens the help installed with the program, not an address.
    EXPECT_TRUE(LinkAddresses::addressOf(LinkAddresses::kHelpControl).isEmpty());
}

TEST(LinkAddresses, CoverExactlyTheLinkControlsOfTheSettingsPage)
{
    ScriptedPrompter prompter;
    SettingsPage page(prompter);
    // The page's link buttons are those that ask for a link when pressed, by their objectName.
    QStringList asked;
    QObject::connect(&page, &SettingsPage::linkRequested, [&asked](const QString &name) { asked << name; });
    QSet<QString> onPage;
    // Each button is clicked once; a button whose click emits linkRequested counts as a link
    // control.
    for (QPushButton *button : page.findChildren<QPushButton *>()) {
        // The colour button opens the colour dialog: no link.
        if (qobject_cast<ColourPicker *>(button))
            continue;
        const qsizetype before = asked.size();
        button->click();
        // A button whose click asks for nothing is not a link.
        if (asked.size() == before)
            continue;
        // One click must ask exactly once, and with the button's own objectName.
        ASSERT_EQ(asked.size(), before + 1) << button->objectName().toStdString();
        EXPECT_EQ(asked.last(), button->objectName());
        onPage.insert(button->objectName());
        // The help control has no address in the table; every other link button must have one.
        if (button->objectName() != LinkAddresses::kHelpControl) {
            EXPECT_FALSE(LinkAddresses::addressOf(button->objectName()).isEmpty()) << button->objectName().toStdString();
        }
    }
    ASSERT_FALSE(onPage.isEmpty());
    QSet<QString> known{LinkAddresses::kHelpControl};
    for (const LinkAddresses::Link &link : LinkAddresses::all())
        known.insert(link.control);
    // The table plus the help control must match the page's link buttons in both directions.
    EXPECT_EQ(known, onPage);
    // A set drops repeats, so a control listed twice in all() leaves the set one short of the
    // table's size plus one.
    EXPECT_EQ(known.size(), LinkAddresses::all().size() + 1) << "a control listed twice";
}
