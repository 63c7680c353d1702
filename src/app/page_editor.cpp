#include "app/page_editor.h"

#include "app/spaced_line_layout.h"
#include "app/text_column.h"
#include "documents/paragraph_indent.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QWheelEvent>

#include <algorithm>

namespace {

constexpr int kNotch = 120;  // the wheel's angle for one notch, in eighths of a degree

}  // namespace

PageEditor::PageEditor(QWidget *parent)
    : QPlainTextEdit(parent)
{
    auto *document = new QTextDocument(this);
    layout_ = new SpacedLineLayout(document);
    document->setDocumentLayout(layout_);
    setDocument(document);
    // The margins beside the column are the editor's own colour, not the window's behind it.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    measureCharacter();
    // The scroll bar coming or going changes the room beside the column.
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &PageEditor::placeColumn);
}

void PageEditor::measureCharacter()
{
    // Fallback fonts included, as the text is drawn.
    charAdvance_ = QFontMetricsF(font()).horizontalAdvance(QStringLiteral("中"));
}

void PageEditor::setLineSpacing(int percent)
{
    layout_->setLineSpacing(percent);
}

void PageEditor::setTextColumn(int chars)
{
    columnChars_ = chars;
    placeColumn();
}

void PageEditor::setFirstLineIndent(bool on)
{
    firstLineIndent_ = on;
}

void PageEditor::placeColumn()
{
    const QScrollBar *bar = verticalScrollBar();
    const int room = width() - 2 * frameWidth() - (bar->isVisible() ? bar->width() : 0);
    const TextColumn column = TextColumn::centred(room, charAdvance_, columnChars_, document()->documentMargin());
    const QMargins margins(column.left, 0, column.right, 0);
    if (viewportMargins() != margins)
        setViewportMargins(margins);
}

void PageEditor::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    placeColumn();
}

void PageEditor::changeEvent(QEvent *event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        measureCharacter();
        placeColumn();
    }
}

bool PageEditor::event(QEvent *event)
{
    // The margins beside the column belong to the editor, not to its viewport: the wheel turned
    // and the text clicked there act as on the text, at the nearest point of the column.
    switch (event->type()) {
    case QEvent::Wheel:
        wheelEvent(static_cast<QWheelEvent *>(event));
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QRect text = viewport()->geometry();
        if (text.isEmpty())
            break;
        const QPointF at = mouse->position();
        const QPointF inside(std::clamp(at.x(), qreal(text.left()), qreal(text.right())), at.y());
        QMouseEvent mapped(event->type(), inside - text.topLeft(), mouse->globalPosition(), mouse->button(),
                           mouse->buttons(), mouse->modifiers());
        if (event->type() == QEvent::MouseButtonPress)
            mousePressEvent(&mapped);
        else if (event->type() == QEvent::MouseButtonRelease)
            mouseReleaseEvent(&mapped);
        else if (event->type() == QEvent::MouseButtonDblClick)
            mouseDoubleClickEvent(&mapped);
        else
            mouseMoveEvent(&mapped);
        return true;
    }
    default:
        break;
    }
    return QPlainTextEdit::event(event);
}

void PageEditor::wheelEvent(QWheelEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        wheelAngle_ = 0;
        QPlainTextEdit::wheelEvent(event);
        return;
    }
    // A fine wheel or a touchpad turns by less than a notch at a time: the steps add up.
    wheelAngle_ += event->angleDelta().y();
    const int notches = wheelAngle_ / kNotch;
    wheelAngle_ -= notches * kNotch;
    event->accept();
    if (notches != 0)
        Q_EMIT zoomStepped(notches);
}

void PageEditor::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (firstLineIndent_ && enter && modifiers == Qt::NoModifier && !isReadOnly()) {
        insertIndentedBreak();
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void PageEditor::insertIndentedBreak()
{
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    const QTextBlock block = cursor.block();
    const QString inserted =
        ParagraphIndent::forEnter(QStringView(block.text()).sliced(cursor.position() - block.position()));
    // The indent goes in first and the break before it last, so that what the writer types next
    // is an undo step of its own, as after a plain Enter.
    const int at = cursor.position();
    cursor.insertText(inserted.sliced(1));
    cursor.setPosition(at);
    cursor.insertBlock();
    cursor.endEditBlock();
    cursor.setPosition(at + int(inserted.size()));
    setTextCursor(cursor);
    ensureCursorVisible();
}

void PageEditor::insertFromMimeData(const QMimeData *source)
{
    if (!firstLineIndent_ || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QMimeData indented;
    indented.setText(ParagraphIndent::forPaste(source->text()));
    QPlainTextEdit::insertFromMimeData(&indented);
}
