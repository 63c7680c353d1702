#pragma once

#include <QPlainTextEdit>

class SpacedLineLayout;

// The main window's editor (编辑框1) with the writing page's look: line spacing, a centred text
// column kept by the viewport's margins (the text is laid out once for a width, never per
// keystroke), and the first-line indent that Enter and a paste put in, one undo step each. Ctrl
// with the wheel asks for a zoom step, which the editor leaves to whoever owns the size.
class PageEditor : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit PageEditor(QWidget *parent = nullptr);

    void setLineSpacing(int percent);
    // The longest line in full-width characters; 0: the whole width.
    void setTextColumn(int chars);
    void setFirstLineIndent(bool on);

Q_SIGNALS:
    // Ctrl held, the wheel turned by whole notches: up is positive.
    void zoomStepped(int notches);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void placeColumn();
    void measureCharacter();
    // Enter with the indent on: the break and the indent as one undo step.
    void insertIndentedBreak();

    SpacedLineLayout *layout_;
    int columnChars_ = 0;
    double charAdvance_ = 0;  // a full-width character in the editor's font, measured when it changes
    bool firstLineIndent_ = false;
    int wheelAngle_ = 0;  // turned with Ctrl held and not yet a whole notch
};
