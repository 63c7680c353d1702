/*
 * Lays out the password dialog by hand at fixed geometry, colours it from the request and picks
 * the qmf or sealed texts; the button or Enter in the edit box stores the edit's text and accepts,
 * and the static ask runs the dialog modally and returns that stored text, empty when the window
 * closes any other way.
 */
#include "documents/password_window.h"

#include "platform/colour_value.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The texts keep the CR LF they are written with; a label breaks the line at LF alone.
QString shownText(const QString &text)
{
    return QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QRect &geometry, quint32 colour)
{
    auto *label = new QLabel(shownText(text), parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    // Translucent so the dialog's filled background shows through; the text colour comes from the
    // palette's WindowText.
    label->setAttribute(Qt::WA_TranslucentBackground);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colourFromValue(colour));
    label->setPalette(palette);
    return label;
}

}  // namespace

PasswordWindow::PasswordWindow(const PasswordRequest &request, QWidget *parent)
    : QDialog(parent)
{
    const bool sealed = request.sealed;
    setWindowTitle(sealed ? kSealedCaption : kCaption);
    setModal(true);
    setFixedSize(400, 232);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colourFromValue(request.backgroundColour));
    setPalette(palette);
    setAutoFillBackground(true);

    heading = makeLabel(this, QStringLiteral("透明标签2"), sealed ? kSealedHeading : kHeading, QRect(16, 10, 368, 24), request.labelColour);
    QFont headingFont = heading->font();
    // The heading is 1.3 times the inherited point size, e.g. 9 pt becomes 11.7 pt.
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.3);
    heading->setFont(headingFont);
    explanation = makeLabel(this, QStringLiteral("透明标签1"), sealed ? kSealedExplanation : kExplanation, QRect(16, 40, 368, 44), request.labelColour);

    // Starts with request.password; it is selected below, so the first keystroke replaces it.
    passwordEdit = new QLineEdit(request.password, this);
    passwordEdit->setObjectName(QStringLiteral("编辑框1"));
    passwordEdit->setGeometry(16, 92, 280, 28);
    // Masked, so a password is not read over the writer's shoulder; shown on request.
    passwordEdit->setEchoMode(QLineEdit::Password);
    showPassword = new QCheckBox(kShowPassword, this);
    showPassword->setObjectName(QStringLiteral("显示密码"));
    showPassword->setGeometry(16, 126, 280, 20);
    showPassword->setFocusPolicy(Qt::TabFocus);  // a click leaves the caret in the edit box
    QPalette togglePalette = showPassword->palette();
    togglePalette.setColor(QPalette::WindowText, colourFromValue(request.labelColour));
    showPassword->setPalette(togglePalette);
    // The edit box is the connection's context, and its echo mode switches between plain and
    // masked.
    connect(showPassword, &QCheckBox::toggled, passwordEdit,
            [edit = passwordEdit](bool shown) { edit->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password); });

    confirmButton = new QPushButton(kConfirm, this);
    confirmButton->setObjectName(QStringLiteral("信息2"));
    confirmButton->setGeometry(306, 92, 78, 28);
    // Enter is handled by the edit box itself; a default button would confirm a second time.
    confirmButton->setAutoDefault(false);

    warning = makeLabel(this, QStringLiteral("透明标签3"), sealed ? kSealedWarning : kWarning, QRect(16, 156, 368, 60), request.labelColour);
    // Only the warning wraps; the other labels break only at the LF that shownText leaves.
    warning->setWordWrap(true);

    connect(confirmButton, &QPushButton::clicked, this, &PasswordWindow::confirm);
    connect(passwordEdit, &QLineEdit::returnPressed, this, &PasswordWindow::confirm);

    passwordEdit->selectAll();
    passwordEdit->setFocus();
}

void PasswordWindow::confirm()
{
    // The only place confirmed_ is set, so Esc or the title bar's close leaves it empty.
    confirmed_ = passwordEdit->text();
    accept();
}

std::optional<QString> PasswordWindow::ask(const PasswordRequest &request, QWidget *parent)
{
    PasswordWindow window(request, parent);
    // exec's result is not read; whether a password comes back depends on confirmed_ alone.
    window.exec();
    return window.confirmedPassword();
}
