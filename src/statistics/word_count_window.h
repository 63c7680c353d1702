#pragma once

#include <QMargins>
#include <QWidget>

#include <optional>

class QPlainTextEdit;

// The small "字数统计" tool window beside the main window. It only displays: whenever it gets
// the focus it hands the focus back to the main window.
class WordCountWindow : public QWidget {
    Q_OBJECT
public:
    static inline const QString kInitialText = QStringLiteral("开始书写之后会显示详细的字数统计");

    explicit WordCountWindow(QWidget *mainWindow);

    QPlainTextEdit *counts;  // 高级字数统计

    // The counts to show. A hidden window keeps only the latest and shows it when it is shown:
    // typing never pays for a window nobody sees.
    void showCounts(const QString &text);

    // Right of the main window, bottom edges level, or where the main window's screen has room
    // (see WordCountDock); the size stays. The frame the window system draws counts, and the
    // window docks again once that frame is known or changes.
    void dockBeside(const QRect &mainGeometry);
    void setAlwaysOnTop(bool onTop);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;

private:
    void applyLatest();
    QMargins frameMargins() const;
    void moveToDock();

    QWidget *mainWindow_;
    QString latest_;
    bool latestApplied_ = true;
    std::optional<QRect> dockedTo_;  // the main window's geometry at the last docking
    QMargins dockedWithFrame_;       // the frame known at the last docking
};
