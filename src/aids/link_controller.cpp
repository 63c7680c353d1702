/*
 * Turns a press of a settings-page link control into an action. The help control goes to openHelp.
 * Any other name is looked up in LinkAddresses and handed to the desktop through the context's URL
 * opener, and a failed open shows noProgramMessage. openHelp tries the installed help page first
 * and emits helpWindowWanted only when that fails.
 */
#include "aids/link_controller.h"

#include "aids/link_addresses.h"
#include "core/app_context.h"
#include "core/program_caption.h"
#include "core/prompter.h"
#include "core/url_opener.h"

#include <QFileInfo>

LinkController::LinkController(AppContext &context, QObject *parent)
    : QObject(parent)
    , context_(context)
{
}

void LinkController::openLink(const QString &control)
{
    if (control == LinkAddresses::kHelpControl) {
        openHelp();
        return;
    }
    const QUrl address = LinkAddresses::addressOf(control);
    // An unknown control name ends here silently, with no message.
    if (address.isEmpty())
        return;
    if (!context_.urls.open(address))
        context_.prompter.inform(kProgramCaption, noProgramMessage(address));
}

void LinkController::openHelp()
{
    const QString page = context_.paths.helpPage;
    // Falls back to the window in three cases: no page path is set, the path is not a regular
    // file, or the desktop cannot open it.
    if (!page.isEmpty() && QFileInfo(page).isFile() && context_.urls.open(QUrl::fromLocalFile(page)))
        return;
    Q_EMIT helpWindowWanted();
}

QString LinkController::noProgramMessage(const QUrl &address)
{
    const QString scheme = address.scheme();
    if (scheme == QLatin1String("mailto"))
        return QStringLiteral("这台电脑上没有找到写邮件的程序。\n作者的邮箱是：%1").arg(address.path());
    if (scheme == QLatin1String("xmpp"))
        return QStringLiteral("这台电脑上没有找到能打开聊天地址的程序。\n请用支持 XMPP 的聊天程序联系：%1")
            .arg(address.path());
    // Any other scheme is treated as a web page and shown whole, in its display form.
    return QStringLiteral("这台电脑上没有找到浏览器。\n请在能上网的浏览器里打开这个网址：\n%1")
        .arg(address.toDisplayString());
}
