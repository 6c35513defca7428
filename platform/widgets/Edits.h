// Text editing controls: the one-line edit (letter case, edit mask in the windows' syntax) and the
// memo, both with the exit step, a settable background colour, and, when bound to a field of a data
// source, their data-aware behaviour: they show the field, start an edit when the user types
// in browse state, write their pending text on exit or when the dataset asks, and Esc restores the field.
#pragma once

#include "platform/widgets/EditMask.h"
#include "platform/widgets/ExitingControl.h"
#include "platform/widgets/FieldLink.h"
#include "platform/widgets/Keyboard.h"

#include <QColor>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace zelta::widgets {

// The colours the windows give their controls.
namespace Colors {
inline const QColor Window = QColor(255, 255, 255);  // an editable control
inline const QColor BtnFace = QColor(240, 240, 240); // a read-only control
inline const QColor Menu = QColor(240, 240, 240);
} // namespace Colors

void setBackgroundColor(QWidget *control, const QColor &color);
QColor backgroundColor(const QWidget *control);

// Whether a key changes the text of an edit (a character, Backspace, Delete, paste, cut).
bool modifiesText(const QKeyEvent *event);

// A one-line edit with the exit step and the data link; the base of the edits below. Typing past its
// maximum length beeps; an unmasked edit of a text field takes the field's declared width as maximum. It tracks whether
// the user typed since its text was last shown, which decides whether leaving it writes anything.
class LineEditControl : public QLineEdit, public ExitingControl
{
    Q_OBJECT
public:
    explicit LineEditControl(QWidget *parent = nullptr);

    // Binds the edit to a field of `source`'s dataset; a null source unbinds it.
    void bind(data::DataSource *source, const QString &fieldName);
    const FieldLink &link() const { return m_link; }

    // What the edit holds and shows, caught up with the current record first.
    QString text() const
    {
        m_link.catchUp();
        return QLineEdit::text();
    }
    QString displayText() const
    {
        m_link.catchUp();
        return QLineEdit::displayText();
    }

    bool userModified() const { return m_userModified; }
    void setColor(const QColor &color) { setBackgroundColor(this, color); }
    QColor color() const { return backgroundColor(this); }

protected:
    // Shows `text` as loaded (not typed by the user); the cursor stays when the text is the same.
    void loadText(const QString &text);
    // Shows `text` as if the user had typed it (a value picked from a drop-down).
    void typeText(const QString &text);
    void clearUserModified() { m_userModified = false; }

    // Checks and takes what the user typed (throws InputError to refuse it).
    virtual void acceptInput() {}
    // Shows the field's value (nullptr: the dataset is closed or the edit unbound).
    virtual void showField(const data::Field *field) = 0;
    // Writes the accepted input into the field.
    virtual void writeField(data::Field &field) = 0;

    void commitInput() override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    FieldLink m_link;
    bool m_userModified = false;
};

class Edit : public LineEditControl
{
    Q_OBJECT
public:
    explicit Edit(QWidget *parent = nullptr);

    void setCharCase(CharCase charCase);
    CharCase charCase() const { return m_charCase; }
    // A mask in the windows' syntax ("!99/99/0000;1;_"); empty removes it. A bound edit without a mask of
    // its own takes the field's.
    void setEditMask(const QString &mask);
    const EditMask &editMask() const { return m_mask; }

    // The text as a field stores it: with the mask applied (literals kept or not, blanks trimmed).
    QString value() const;
    void setValue(const QString &value);

protected:
    // Refuses a masked text that the user left incomplete.
    void acceptInput() override;
    void showField(const data::Field *field) override;
    void writeField(data::Field &field) override;
    // Refuses, with a beep, a character that the mask does not take where it is typed.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void applyMask(const QString &mask);

    CharCase m_charCase = CharCase::Normal;
    QString m_ownMask;
    EditMask m_mask;
};

class Memo : public QPlainTextEdit, public ExitingControl
{
    Q_OBJECT
public:
    explicit Memo(QWidget *parent = nullptr);

    void bind(data::DataSource *source, const QString &fieldName);
    const FieldLink &link() const { return m_link; }
    void setColor(const QColor &color) { setBackgroundColor(this, color); }
    bool userModified() const { return m_userModified; }
    // The text, caught up with the current record first.
    QString toPlainText() const
    {
        m_link.catchUp();
        return QPlainTextEdit::toPlainText();
    }
    // The most characters the memo takes (0: no limit): typing past it beeps, a paste is cut.
    void setMaxLength(int length);
    int maxLength() const { return m_maxLength; }

protected:
    void insertFromMimeData(const QMimeData *source) override;
    void loadText(const QString &text);
    void commitInput() override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showField();

    FieldLink m_link;
    bool m_userModified = false;
    bool m_loading = false;
    int m_maxLength = 0;
};

} // namespace zelta::widgets
