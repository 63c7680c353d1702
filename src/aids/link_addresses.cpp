/*
 * Builds the fixed list of link controls and their addresses once, and looks up one control's
 * address in it. The table's order is the order all() returns. Each pair of UTF-16 literals
 * becomes a Link holding the control's objectName and its address, parsed in strict mode.
 * addressOf scans that list in order, so a name listed twice would give its first address.
 */
#include "aids/link_addresses.h"

namespace {

QList<LinkAddresses::Link> makeLinks()
{
    // Plain UTF-16 literals rather than QStrings, so the table needs no construction before
    // makeLinks turns it into Links.
    const std::pair<const char16_t *, const char16_t *> table[] = {
        // Online tools and reference pages, tab 应用中心.
        {u"手写查字按钮", u"https://www.zdic.net/"},
        {u"手写查字按钮2", u"https://quillbot.com/paraphrasing-tool"},
        {u"手写查字按钮3", u"https://www.paperpass.com/"},
        {u"世界历史按钮", u"https://zh.wikipedia.org/wiki/%E4%B8%96%E7%95%8C%E5%8E%86%E5%8F%B2"},
        {u"小说素材按钮", u"https://write.qq.com/"},
        {u"小说素材按钮2", u"https://zh.wikisource.org/"},
        // Our own pages, tab 技术支持.
        {u"官方博客按钮4", u"https://blog.penmoor.example.org/category/updates/"},
        {u"官方博客按钮5", u"https://soft.example.net/writing/penmoor.html"},
        {u"官方博客按钮1", u"https://lists.penmoor.example.org/subscribe/updates"},
        // An XMPP address opens a conversation in whatever chat client the desktop has registered.
        {u"联系作者按钮", u"xmpp:author@penmoor.example.org?message"},
        {u"官方博客按钮", u"https://blog.penmoor.example.org/"},
        {u"开源按钮", u"https://blog.penmoor.example.org/open-source-plan/"},
        {u"超级链接框1", u"mailto:author@penmoor.example.org"},
    };
    QList<LinkAddresses::Link> links;
    for (const auto &[control, address] : table)
        links.append({QString::fromUtf16(control), QUrl(QString::fromUtf16(address), QUrl::StrictMode)});
    return links;
}

}  // namespace

const QList<LinkAddresses::Link> &LinkAddresses::all()
{
    // A function-local static: it is built on the first call, its initialisation is thread-safe
    // under C++11, and every later caller shares it.
    static const QList<Link> links = makeLinks();
    return links;
}

QUrl LinkAddresses::addressOf(QStringView control)
{
    for (const Link &link : all()) {
        if (link.control == control)
            return link.address;
    }
    // A name not in the table, including the help control, gets an empty QUrl, which
    // LinkController treats as no link.
    return QUrl();
}
