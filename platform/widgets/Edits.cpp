#include "platform/widgets/Edits.h"

#include "platform/widgets/Dialogs.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace zelta::widgets {

void setBackgroundColor(QWidget *control, const QColor &color)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, color);
    control->setPalette(palette);
}

QColor backgroundColor(const QWidget *control)
{
    return control->palette().color(QPalette::Base);
}

LineEditControl::LineEditControl(QWidget *parent) : QLineEdit(parent), ExitingControl(this)
{
    connect(this, &QLineEdit::textEdited, this, [this] { m_userModified = true; });
}

void LineEditControl::loadText(const QString &text)
{
    setText(text);
    m_userModified = false;
}

void LineEditControl::typeText(const QString &text)
{
    setText(text);
    m_userModified = true;
    emit textEdited(text);
}

void LineEditControl::focusInEvent(QFocusEvent *event)
{
    focusEntered();
    QLineEdit::focusInEvent(event);
}

void LineEditControl::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    focusLeft(event->reason());
}

Edit::Edit(QWidget *parent) : LineEditControl(parent) {}

void Edit::setCharCase(CharCase charCase)
{
    m_charCase = charCase;
    widgets::setCharCase(this, charCase);
}

void Edit::setEditMask(const QString &mask)
{
    const QString current = value();
    m_mask = EditMask(mask);
    setInputMask(m_mask.inputMask());
    setText(current);
}

QString Edit::value() const
{
    return m_mask.isEmpty() ? text() : m_mask.valueFromText(displayText());
}

void Edit::setValue(const QString &value)
{
    loadText(value);
}

void Edit::keyPressEvent(QKeyEvent *event)
{
    const QChar typed = typedCharacter(event);
    if (!m_mask.isEmpty() && typed.isPrint() && !isReadOnly()) {
        const int position = hasSelectedText() ? selectionStart() : cursorPosition();
        if (!m_mask.takes(position, typed)) {
            Dialogs::beep();
            return;
        }
    }
    LineEditControl::keyPressEvent(event);
}

void Edit::commitInput()
{
    if (userModified() && !m_mask.accepts(displayText()))
        throw InputError(QStringLiteral("Valor de entrada inválido. Use a tecla Esc para abandonar as alterações."));
}

Memo::Memo(QWidget *parent) : QPlainTextEdit(parent), ExitingControl(this)
{
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_loading)
            m_userModified = true;
    });
}

void Memo::loadText(const QString &text)
{
    m_loading = true;
    setPlainText(text);
    m_loading = false;
    m_userModified = false;
}

void Memo::focusInEvent(QFocusEvent *event)
{
    focusEntered();
    QPlainTextEdit::focusInEvent(event);
}

void Memo::focusOutEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusOutEvent(event);
    focusLeft(event->reason());
}

} // namespace zelta::widgets
