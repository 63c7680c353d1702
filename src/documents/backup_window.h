#pragma once

#include "documents/backup_window_view.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

// The window "丢稿找回": the backup folder's titles on the left, the chosen title's backups with
// their time, size and kind, the chosen backup's text read-only, a note, and the buttons. It
// shows what the backup window's controller hands it and reports what the writer chose.
class BackupWindow : public QDialog, public BackupWindowView {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("丢稿找回");
    static inline const QString kUnlock = QStringLiteral("输入密码预览");
    static inline const QString kRestore = QStringLiteral("恢复到编辑器");
    static inline const QString kOpenFolder = QStringLiteral("打开备份文件夹");

    explicit BackupWindow(QWidget *parent = nullptr);

    // BackupWindowView
    void showWindow() override;
    void closeWindow() override;
    void showFolder(const QString &path) override;
    void showTitles(const QStringList &titles, int selected) override;
    void showBackups(const QList<Row> &rows, int selected) override;
    void showPreview(const QString &text) override;
    void showNote(const QString &text) override;
    void setUnlockEnabled(bool enabled) override;
    void setRestoreEnabled(bool enabled) override;

Q_SIGNALS:
    void titleChosen(int index);
    void backupChosen(int index);
    void unlockRequested();
    void restoreRequested();
    void openFolderRequested();

private:
    QLabel *folder_;
    QListWidget *titles_;
    QTreeWidget *backups_;
    QPlainTextEdit *preview_;
    QLabel *note_;
    QPushButton *unlock_;
    QPushButton *restore_;
    QPushButton *openFolder_;
};
