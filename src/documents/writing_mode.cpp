/*
 * Moves the writing session between idle and writing. It begins under a typed, generated or diary
 * title, asks twice before clearing, and ends by putting the farewell text in the editor. Each
 * command updates the WritingSession's mode and title together with the WritingView's controls.
 * Saving and the settings work are left to whoever listens to writingBegun, saveRequested and
 * diaryEnded. A diary repaints the theme with fixed colours and pauses the tips, and
 * restoreAfterDiary restores the look from the stored settings. Messages and questions go through
 * the context's prompter.
 */
#include "documents/writing_mode.h"

#include "core/app_context.h"
#include "core/clock.h"
#include "core/day_stamp.h"
#include "core/program_caption.h"
#include "core/prompter.h"
#include "documents/generated_titles.h"
#include "documents/time_stamp.h"
#include "documents/writing_session.h"
#include "documents/writing_view.h"
#include "settings/setting_keys.h"
#include "settings/settings.h"
#include "settings/settings_model.h"
#include "settings/status_tips.h"
#include "settings/theme_view.h"
#include "settings/tip_view.h"

namespace {
const QString kTitleHint = QStringLiteral("标题/题目：");
const QString kDiaryHint = QStringLiteral("日记时间：");
const QString kBusyForTemporary = QStringLiteral("当前正在编辑文档呢，您可以保存或清空当前编辑来创建临时文本");
const QString kClearTitleForDiary = QStringLiteral("请清空章节名称直接点击写日记");
const QString kDiaryWelcome = QStringLiteral(
    "您已经进入了专属的写日记模式，在写日记模式中，您拥有以下功能：\r\n①靓丽的背景颜色（不能更换）\r\n"
    "②标题提示等各个地方优化\r\n③关闭可能会打扰到你的小提示和推荐");
const QString kNotWriting = QStringLiteral("还没有开始书写");
const QString kClearWarning = QStringLiteral("警告！该操作将会删除所有内容！清空当前软件编辑，但是不影响原文件");
const QString kClearConfirm = QStringLiteral("警告！您真的接受初始化软件的一切后果么？");
const QString kDiaryTip = QStringLiteral("日记模式");
const QString kTimeStampOutsideWriting = QStringLiteral("这是一键添加当前时间按钮。请开始书写之后使用本按钮");
}  // namespace

const QString &WritingMode::welcomeText()
{
    // The editor holds "\n" where the system's text has CR LF.
    static const QString text = QStringLiteral(
        "\n\n————————————————\n将文件拖入本软件中可以快速打开\n                              \n"
        "支持*.txt/*.qmf/*.wav文件\n————————————————\n\n\n\n临时文本：直接点击开始书写\n"
        "写小说：在标题中输入章节数及名称点击开始书写按钮\n播放录音：将wav文件拖入或点击打开按钮选择wav文件\n"
        "写日记：点击左上角菜单按钮选择写日记即可\n记笔记：在标题中输入课时等信息点击开始书写按钮\n"
        "录音：点击录制声音按钮开始录音\n打开文本：拖拽文件放入软件内或者点击左上角菜单按钮选择打开\n\n\n\n\n"
        "Penmoor，你的原创写作助手\n");
    return text;
}

WritingMode::WritingMode(AppContext &context, WritingSession &session, WritingView &view, Settings &settings,
                         SettingsModel &choices, ThemeView &theme, TipView &tips)
    : context_(context)
    , session_(session)
    , view_(view)
    , settings_(settings)
    , choices_(choices)
    , theme_(theme)
    , tips_(tips)
{
}

QString WritingMode::titleLine(const QString &title)
{
    return title + QLatin1Char('\n');
}

// The view shows the title first; the session's setTitle then emits titleChanged on every call.
void WritingMode::showTitle(const QString &title)
{
    view_.setTitle(title);
    session_.setTitle(title);
}

void WritingMode::startOrStopWriting(bool keepText)
{
    // An empty title field gets a temporary title from the current time before either branch runs,
    // so neither beginning nor saving ever happens under an empty title.
    if (view_.title().isEmpty())
        showTitle(temporaryTitle(context_.clock.now()));
    if (session_.isWriting()) {
        view_.setTitleHint(kTitleHint);
        // While writing, the button does not end writing itself: it restores the plain title hint
        // and leaves saving to the listener of saveRequested.
        Q_EMIT saveRequested();
    } else {
        beginWriting(keepText);
    }
    view_.focusEditor();
}

void WritingMode::beginWriting(bool keepText, SessionMode mode)
{
    // The title typed while idle is the one the text is written under.
    session_.setTitle(view_.title());
    // setMode emits modeChanged only when the mode really changes.
    session_.setMode(mode);
    view_.setWritingControls(true);
    if (!keepText) {
        // Without keepText the editor starts over with the title line and the caret after it: the
        // title "第一章" gives "第一章\n".
        view_.setEditorText(titleLine(session_.title()));
        view_.moveCaretToEnd();
    }
    view_.focusEditor();
    Q_EMIT writingBegun();
}

void WritingMode::newTemporaryText()
{
    if (session_.isWriting()) {
        context_.prompter.inform(kProgramCaption, kBusyForTemporary);
        return;
    }
    // The title has to be in the view before beginWriting, which copies the view's title into the
    // session.
    showTitle(temporaryTitle(context_.clock.now()));
    beginWriting();
    view_.setTitleHint(kTitleHint);
}

void WritingMode::newDiary()
{
    // A diary needs an empty title field because its title comes from the date. A filled field
    // gets a message, while a session that is already writing silently does nothing.
    if (!view_.title().isEmpty()) {
        context_.prompter.inform(kProgramCaption, kClearTitleForDiary);
        return;
    }
    if (session_.isWriting())
        return;
    showTitle(diaryTitle(context_.clock.now().date()));
    view_.setTitleHint(kDiaryHint);
    theme_.paintDiaryColours(kDiaryBackground, kDiaryText);
    beginWriting(false, SessionMode::Diary);
    view_.focusEditor();
    // The rotating tips stop and a fixed diary tip takes their place; restoreAfterDiary starts the
    // timer again.
    tips_.stopTipTimer();
    tips_.showTip(kDiaryTip);
    context_.prompter.inform(kProgramCaption, kDiaryWelcome);
}

void WritingMode::clearEditing()
{
    if (!session_.isWriting()) {
        context_.prompter.inform(kProgramCaption, kNotWriting);
        return;
    }
    // Enter keeps the text: only an aimed click on "确定", twice, throws it away.
    for (const QString &question : {kClearWarning, kClearConfirm}) {
        // Each question defaults to Cancel, so any answer other than Ok on either prompt keeps the
        // text and the session as they are.
        if (context_.prompter.ask(kProgramCaption, question, PromptButtons::OkCancel, PromptAnswer::Cancel)
            != PromptAnswer::Ok)
            return;
    }
    endWriting();
}

void WritingMode::endWriting(WritingEnd end)
{
    // Read before the mode is reset to Idle below, which would make isDiary false.
    const bool diary = session_.isDiary();
    // The farewell line is not the writer's text: the backup keeps the last one.
    session_.setShowingFarewell(true);
    // The flag is raised only around this one replacement, so anything reacting to the text change
    // sees it set.
    view_.setEditorText(kFarewellText);
    session_.setShowingFarewell(false);
    view_.setWritingControls(false);
    showTitle(QString());
    // Wipes the password and drops the sealing key. The title was cleared just before, so
    // titleChanged has already fired with an empty title.
    session_.forgetDocument();
    session_.setMode(SessionMode::Idle);
    if (diary) {
        // The mode is already Idle here, so restoreAfterDiary's switch from Diary to Writing does
        // nothing on this path.
        restoreAfterDiary();
        Q_EMIT diaryEnded(end);
    }
}

void WritingMode::restoreAfterDiary()
{
    // When called directly while a diary is open (at shut-down), the mode drops to Writing:
    // writing goes on, but isDiary no longer holds.
    if (session_.isDiary())
        session_.setMode(SessionMode::Writing);
    SettingsChoices choices = choices_.choices();
    // Only the low 24 bits of the stored number are kept as an RGB colour, e.g. 0xFF0080FF becomes
    // 0x0080FF.
    choices.backgroundColour = quint32(settings_.readNumber(SettingSection::text, SettingKey::backgroundColour)) & 0xFFFFFF;
    choices_.setChoices(choices);
    theme_.paintBackground(choices.backgroundColour, choices.buttonStyle);
    tips_.startTipTimer(StatusTips::kPeriodMs);
    settings_.write(SettingSection::diary, SettingKey::lastDiary, dayStamp(context_.clock.now().date()));
    // The stored text colour is the combo item (0 白色, 1 黑色), absent meaning the first item;
    // the word "白色" itself counts too.
    const QString stored = settings_.readText(SettingSection::text, SettingKey::textColour).trimmed();
    const bool white = stored == SettingValue::white || stored == QLatin1String("0") || stored.isEmpty();
    theme_.paintEditorAndHintText(white ? 0xFFFFFF : 0x000000);
}

void WritingMode::insertTimeStamp(bool moveCaret)
{
    if (!session_.isWriting()) {
        context_.prompter.inform(kProgramCaption, kTimeStampOutsideWriting);
        return;
    }
    // The stamp is built from the context's clock, so tests with a fixed clock get a fixed stamp.
    view_.insertBeforeSelection(timeStampText(context_.clock.now()), moveCaret);
}
