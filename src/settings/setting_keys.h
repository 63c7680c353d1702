#pragma once

#include <QString>

// Names of the sections and keys of setting.ini.
namespace SettingSection {
inline const QString software = QStringLiteral("软件设置");
inline const QString text = QStringLiteral("文本设置");
inline const QString diary = QStringLiteral("日记");
inline const QString running = QStringLiteral("运行情况");
// The documents opened or saved last, newest first (see RecentDocuments).
inline const QString recent = QStringLiteral("最近文档");
}  // namespace SettingSection

namespace SettingKey {
// 软件设置
inline const QString height = QStringLiteral("高度");
inline const QString width = QStringLiteral("宽度");
inline const QString statusBar = QStringLiteral("状态栏");
inline const QString transparency = QStringLiteral("透明化");
inline const QString autoBackup = QStringLiteral("自动保存");
inline const QString alwaysOnTop = QStringLiteral("总在最前");
inline const QString pointsSystem = QStringLiteral("积分系统00");
inline const QString showStatistics = QStringLiteral("显示统计");
inline const QString tipKind = QStringLiteral("小提示类型");
inline const QString buttonStyle = QStringLiteral("按钮类型");
inline const QString topPicture = QStringLiteral("顶图类型");
inline const QString lastStart = QStringLiteral("最后一次登录");
inline const QString qmfUsed = QStringLiteral("qmf使用");
inline const QString recorded = QStringLiteral("录音");
inline const QString words1000 = QStringLiteral("1000字");
inline const QString words8000 = QStringLiteral("8000字");
inline const QString words20000 = QStringLiteral("20000字");
inline const QString words100000 = QStringLiteral("100000字");
inline const QString writingHour = QStringLiteral("60min");
inline const QString agreementShown = QStringLiteral("新手1");
inline const QString largeFontUsed = QStringLiteral("新手2");
inline const QString transferDone = QStringLiteral("新手3");
// The daily goal in characters; absent or 0: no goal.
inline const QString dailyGoal = QStringLiteral("每日目标");
// "真" when the script conversion goes by phrases (OpenCC) rather than one character at a time.
inline const QString phraseConversion = QStringLiteral("按词转换");
// "真" when one-key layout keeps one blank line between paragraphs, "假" for none.
inline const QString layoutBlankLine = QStringLiteral("排版空行");
// 文本设置
inline const QString backgroundColour = QStringLiteral("背景颜色");
inline const QString textColour = QStringLiteral("文本颜色");
// "UTF-8" or "GBK": the encoding a new text document is saved in.
inline const QString newDocumentEncoding = QStringLiteral("新文档编码");
inline const QString fontFamily = QStringLiteral("字体");
inline const QString fontSize = QStringLiteral("字号");
inline const QString lineSpacing = QStringLiteral("行距");
inline const QString columnChars = QStringLiteral("每行字数");
inline const QString firstLineIndent = QStringLiteral("首行缩进");
inline const QString zoom = QStringLiteral("缩放");
// 日记
inline const QString lastDiary = QStringLiteral("最后一次日记");
// 运行情况
inline const QString pointsStored = QStringLiteral("运行");
// "真" once a total that an earlier version kept in the working directory was taken over.
inline const QString oldPointsTakenOver = QStringLiteral("旧积分已接管");
}  // namespace SettingKey

namespace SettingValue {
inline const QString yes = QStringLiteral("真");
inline const QString no = QStringLiteral("假");
inline const QString hidden = QStringLiteral("隐藏");
inline const QString shown = QStringLiteral("显示");
inline const QString white = QStringLiteral("白色");
inline const QString utf8 = QStringLiteral("UTF-8");
inline const QString gbk = QStringLiteral("GBK");
}  // namespace SettingValue
