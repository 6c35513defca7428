/*
 * Line edits and memos run on one flag, which tells text the user typed from text loaded by code.
 * Loading a value clears the flag, typing sets it, and only flagged text is written to the field,
 * either when the focus leaves or when the link asks for a flush. Keys pass through a chain of
 * checks before Qt sees them: the mask (in a masked edit), then the dataset's readiness to edit,
 * then the length limit. A refusal at any of them beeps and leaves the text as it was.
 */
#include "platform/widgets/Edits.h"

#include "platform/data/Field.h"
#include "platform/widgets/BuiltInTexts.h"
#include "platform/widgets/Dialogs.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>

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

bool modifiesText(const QKeyEvent *event)
{
    // Paste and cut are tested first because their shortcuts hold Control, which the character
    // test at the end excludes so that Ctrl+C does not count as a change.
    if (event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut))
        return true;
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete)
        return true;
    const QChar typed = typedCharacter(event);
    return !typed.isNull() && typed.isPrint() && !(event->modifiers() & Qt::ControlModifier);
}

LineEditControl::LineEditControl(QWidget *parent)
    : QLineEdit(parent), ExitingControl(this),
      m_link(
          this, [this] { showField(m_link.field()); }, [this] { commitInput(); })
{
    // Qt emits textEdited for the user's editing but not for setText, so loading a value never
    // marks the edit as modified.
    connect(this, &QLineEdit::textEdited, this, [this] { m_userModified = true; });
}

void LineEditControl::bind(data::DataSource *source, const QString &fieldName)
{
    m_userModified = false;
    m_link.bind(source, fieldName);
}

void LineEditControl::loadText(const QString &text)
{
    if (text != this->text())
        setText(text);
    m_userModified = false;
}

// setText does not emit textEdited, so the flag and the signal are both raised by hand; listeners
// then see a picked value as typed.
void LineEditControl::typeText(const QString &text)
{
    setText(text);
    m_userModified = true;
    emit textEdited(text);
}

void LineEditControl::commitInput()
{
    if (!m_userModified)
        return;
    // A throw here skips the write and leaves the flag set, so the refused text stays pending and
    // is checked again on the next exit.
    acceptInput();
    if (m_link.isBound())
        m_link.write([this](data::Field &field) { writeField(field); });
    m_userModified = false;
    // Shows what the field now holds, which may be formatted differently from the typed text, or
    // be the old value if no edit could be started.
    if (m_link.isBound())
        showField(m_link.field());
}

void LineEditControl::focusInEvent(QFocusEvent *event)
{
    focusEntered();
    QLineEdit::focusInEvent(event);
    if (m_link.isBound() && !m_userModified)
        showField(m_link.field()); // the editing form of the value ("1234,5" for "1.234,50")
}

void LineEditControl::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    focusLeft(event->reason());
    // The exit step has run by now: a refused input is still flagged and stays on screen for
    // correction, while accepted input gives way to the field's display form.
    if (m_link.isBound() && !m_userModified)
        showField(m_link.field());
}

void LineEditControl::keyPressEvent(QKeyEvent *event)
{
    if (m_link.isBound()) {
        if (event->key() == Qt::Key_Escape && m_userModified) {
            // Esc gives back the field's value.
            m_userModified = false;
            showField(m_link.field());
            return;
        }
        // startEdit comes last because it can put the dataset into editing; keys that change
        // nothing, or a read-only edit, must not cause that.
        if (modifiesText(event) && !isReadOnly() && !m_link.startEdit()) {
            Dialogs::beep();
            return;
        }
    }
    if (!event->text().isEmpty() && event->text().at(0).isPrint() && !hasSelectedText() &&
        text().length() >= maxLength()) {
        Dialogs::beep(); // full: the character is refused
        return;
    }
    QLineEdit::keyPressEvent(event);
}

Edit::Edit(QWidget *parent) : LineEditControl(parent) {}

void Edit::setCharCase(CharCase charCase)
{
    m_charCase = charCase;
    widgets::setCharCase(this, charCase);
}

void Edit::setEditMask(const QString &mask)
{
    m_ownMask = mask;
    applyMask(mask);
}

void Edit::applyMask(const QString &mask)
{
    if (mask == m_mask.text())
        return;
    // Read through the old mask before it is replaced, then laid into the new one: "12/03/2024"
    // under a mask that does not save literals is carried over as "12032024".
    const QString current = value();
    m_mask = EditMask(mask);
    setInputMask(m_mask.inputMask());
    setText(current);
}

QString Edit::value() const
{
    return m_mask.isEmpty() ? text() : m_mask.valueFromText(displayText());
}

// The value counts as loaded, not typed, so leaving the edit afterwards does not write it to the
// field.
void Edit::setValue(const QString &value)
{
    link().catchUp(); // code sets it after the record it would have shown
    loadText(value);
}

void Edit::acceptInput()
{
    if (!m_mask.accepts(displayText()))
        throw InputError(
            builtInText("cxSEditValidateErrorText",
                        QStringLiteral("Valor de entrada inválido. Use a tecla Esc para abandonar as alterações.")));
}

void Edit::showField(const data::Field *field)
{
    // Runs before the null check so that a mask taken from a field goes away with it, and before
    // loading so that the text enters the right mask.
    if (m_ownMask.isEmpty())
        applyMask(field ? field->editMask() : QString());
    if (!field) {
        loadText({});
        return;
    }
    // An unmasked edit of a text field takes no more than the field's declared width.
    // (set only when it changes: setting it resets the selection)
    if (m_mask.isEmpty() && field->dataType() == data::DataType::String && field->size() > 0 &&
        maxLength() != field->size())
        setMaxLength(field->size());
    // A masked edit always shows the value through its mask; otherwise the display form unless typing.
    const bool editing = (hasFocus() && link().canModify()) || !m_mask.isEmpty();
    loadText(editing ? field->text() : field->displayText());
}

void Edit::writeField(data::Field &field)
{
    field.setText(value());
}

void Edit::keyPressEvent(QKeyEvent *event)
{
    const QChar typed = typedCharacter(event);
    if (!m_mask.isEmpty() && typed.isPrint() && !isReadOnly()) {
        // A typed character replaces the selection, so it lands at the selection's start.
        const int position = hasSelectedText() ? selectionStart() : cursorPosition();
        if (!m_mask.takes(position, typed)) {
            Dialogs::beep();
            return;
        }
    }
    LineEditControl::keyPressEvent(event);
}

Memo::Memo(QWidget *parent)
    : QPlainTextEdit(parent), ExitingControl(this), m_link(
                                                        this, [this] { showField(); }, [this] { commitInput(); })
{
    setTabChangesFocus(true);
    // textChanged also fires for setPlainText, so m_loading marks the changes made by loadText.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_loading)
            m_userModified = true;
    });
}

void Memo::setMaxLength(int length)
{
    m_maxLength = length;
}

void Memo::insertFromMimeData(const QMimeData *source)
{
    if (m_maxLength <= 0 || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    // A paste is cut to the room left.
    const int room = m_maxLength - int(toPlainText().length()) + int(textCursor().selectedText().length());
    if (room > 0)
        textCursor().insertText(source->text().left(room));
    if (room < source->text().length())
        Dialogs::beep();
}

void Memo::bind(data::DataSource *source, const QString &fieldName)
{
    // Clearing the flag first drops text still pending for the earlier field instead of writing
    // it.
    m_userModified = false;
    m_link.bind(source, fieldName);
}

void Memo::showField()
{
    const data::Field *field = m_link.field();
    loadText(field ? field->asString() : QString());
}

void Memo::loadText(const QString &text)
{
    if (text != toPlainText()) {
        m_loading = true;
        setPlainText(text);
        m_loading = false;
    }
    m_userModified = false;
}

void Memo::commitInput()
{
    if (!m_userModified || !m_link.isBound())
        return;
    m_link.write([this](data::Field &field) { field.setAsString(toPlainText()); });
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

void Memo::keyPressEvent(QKeyEvent *event)
{
    if (m_link.isBound()) {
        if (event->key() == Qt::Key_Escape && m_userModified) {
            showField();
            return;
        }
        // Enter yields a carriage return, which is not printable, so modifiesText misses it
        // although it adds a line.
        const bool newLine = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if ((modifiesText(event) || newLine) && !isReadOnly() && !m_link.startEdit()) {
            Dialogs::beep();
            return;
        }
    }
    const bool typing = !event->text().isEmpty() && (event->text().at(0).isPrint() || event->text().at(0) == u'\r');
    if (m_maxLength > 0 && typing && !textCursor().hasSelection() && toPlainText().length() >= m_maxLength) {
        Dialogs::beep(); // full: the character is refused
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

} // namespace zelta::widgets
