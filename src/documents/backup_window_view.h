#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What the backup controller sees of the window "丢稿找回": the titles, the chosen title's backups,
// the preview of the chosen one, a note for what the writer should know, and the buttons that
// depend on the choice. Choosing in a list is reported by the window; choosing from here reports
// nothing back. The window implements it.
class BackupWindowView {
public:
    // One backup as a row of its title's list: its time, its size, its kind and which one it is.
    struct Row {
        QString time;
        QString size;
        QString kind;
        QString version;
    };

    virtual ~BackupWindowView() = default;

    // Shows the window in front, or brings it forward when open.
    virtual void showWindow() = 0;
    virtual void closeWindow() = 0;
    // Where the backups are.
    virtual void showFolder(const QString &path) = 0;
    // The titles, the one at selected chosen (-1: none).
    virtual void showTitles(const QStringList &titles, int selected) = 0;
    // The chosen title's backups, the one at selected chosen (-1: none).
    virtual void showBackups(const QList<Row> &rows, int selected) = 0;
    // The chosen backup's text, shown read-only; empty for none.
    virtual void showPreview(const QString &text) = 0;
    // A line under the preview: no backups, a locked backup, one that could not be read or shown;
    // empty for nothing to say.
    virtual void showNote(const QString &text) = 0;
    // "输入密码预览" serves a locked backup; "恢复到编辑器" any chosen one.
    virtual void setUnlockEnabled(bool enabled) = 0;
    virtual void setRestoreEnabled(bool enabled) = 0;
};
