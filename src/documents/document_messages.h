#pragma once

#include <QString>
#include <QStringList>

#include <optional>

struct DecodedDocument;
struct DocumentFormat;
enum class UnsealError;

// What the open and save flows say, and the kinds their file dialogs offer: worded here, in one
// place, rather than given by the design.
class DocumentMessages {
public:
    static inline const QString kOverwriteQuestion = QStringLiteral(
        "覆盖原文件保存么？\r\n是：覆盖原文件 否：选择其他位置 取消：放弃保存\r\n如果想清空正在编辑的文件可以点击F12");
    static inline const QString kBusyWriting = QStringLiteral("正在编辑文本呢，一心不能二用哦，赶紧保存再试吧");
    static inline const QString kUnsupportedDrop = QStringLiteral("目前仅支持txt/qmf文本和wav音频文件拖拽。");
    // A sealed document that did not open: the password does not fit, or a byte was changed.
    static inline const QString kWrongPasswordOrDamaged = QStringLiteral("密码错误或文件已损坏");
    static inline const QString kSealedNeedsPassword =
        QStringLiteral("强加密文档必须设置密码，空密码起不到保护作用。请输入密码。");

    // The open dialog starts on every kind it opens, so no document hides behind the first choice.
    static inline const QStringList kOpenFilters = {
        QStringLiteral("——下拉选择文件种类—— (*.txt *.qmf *.pmseal *.wav)"),
        QStringLiteral("文本文档（*.txt） (*.txt)"),
        QStringLiteral("Penmoor加密文档（*.qmf） (*.qmf)"),
        QStringLiteral("Penmoor强加密文档（*.pmseal） (*.pmseal)"),
        QStringLiteral("音乐文件（*.wav） (*.wav)"),
    };
    static inline const QStringList kSaveFilters = {
        QStringLiteral("文本文档（*.txt） (*.txt)"),
        QStringLiteral("Penmoor加密文档（*.qmf） (*.qmf)"),
        QStringLiteral("Penmoor强加密文档（*.pmseal） (*.pmseal)"),
    };

    // The answers of the question at closing with unsaved text, in the order they are offered.
    static inline const QString kSaveOverFile = QStringLiteral("保存到原文件");
    static inline const QString kSaveElsewhere = QStringLiteral("另存为…");
    static inline const QString kSaveNew = QStringLiteral("保存…");
    static inline const QString kQuitUnsaved = QStringLiteral("不保存，退出");
    static inline const QString kBackToWriting = QStringLiteral("返回书写");
    // The question itself: what is unsaved, and where the text is when the writer quits without
    // saving. fileName: the document's file, empty for a text that has none yet.
    static QString closeQuestion(const QString &title, const QString &fileName, bool backupKeepsText);

    // Shown on opening a document whose file the editor does not hold exactly.
    static QString inexactFileWarning(const QString &path, const DecodedDocument &document);
    static QString inexactOverwriteQuestion(const QString &path);
    // size: what the file told, when it told more than the limit; nothing when it only turned out
    // larger while being read.
    static QString tooLargeMessage(const QString &path, std::optional<qint64> size);
    static QString unreadableFileMessage(const QString &path, const QString &reason);
    static QString tooManyLinesMessage(const QString &path, qsizetype lines);
    static QString unsavedTextHint();
    // A document of the recent list that is no longer where it was.
    static QString recentMissingMessage(const QString &path);
    // The save dialog's line on how a text document will be written.
    static QString saveEncodingNote(const DocumentFormat &format);
    // A sealed document's key could not be made from the password, so nothing was saved.
    static QString sealingKeyFailure();
    // Why a sealed document did not open: "无法打开文件“…”：", a line break and
    // kWrongPasswordOrDamaged, or what else its header tells.
    static QString sealedOpenFailure(const QString &path, UnsealError error);
};
