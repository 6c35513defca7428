// Text editing controls: the one-line edit (letter case, edit mask in the original's syntax) and the
// memo, both with the exit step and a settable background colour.
#pragma once

#include "platform/widgets/EditMask.h"
#include "platform/widgets/ExitingControl.h"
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

// A one-line edit with the exit step; the base of the edits below. It tracks whether the user typed
// since its text was last loaded, which is what decides whether leaving it writes anything.
class LineEditControl : public QLineEdit, public ExitingControl
{
    Q_OBJECT
public:
    explicit LineEditControl(QWidget *parent = nullptr);

    bool userModified() const { return m_userModified; }
    void setColor(const QColor &color) { setBackgroundColor(this, color); }
    QColor color() const { return backgroundColor(this); }

protected:
    // Shows `text` as loaded (not typed by the user).
    void loadText(const QString &text);
    // Shows `text` as if the user had typed it (a value picked from a drop-down).
    void typeText(const QString &text);
    void clearUserModified() { m_userModified = false; }

    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool m_userModified = false;
};

class Edit : public LineEditControl
{
    Q_OBJECT
public:
    explicit Edit(QWidget *parent = nullptr);

    void setCharCase(CharCase charCase);
    CharCase charCase() const { return m_charCase; }
    // A mask in the original's syntax ("!99/99/0000;1;_"); empty removes it.
    void setEditMask(const QString &mask);
    const EditMask &editMask() const { return m_mask; }

    // The text as a field stores it: with the mask applied (literals kept or not, blanks trimmed).
    QString value() const;
    void setValue(const QString &value);

protected:
    // Refuses a masked text that the user left incomplete.
    void commitInput() override;
    // Refuses, with a beep, a character that the mask does not take where it is typed.
    void keyPressEvent(QKeyEvent *event) override;

private:
    CharCase m_charCase = CharCase::Normal;
    EditMask m_mask;
};

class Memo : public QPlainTextEdit, public ExitingControl
{
    Q_OBJECT
public:
    explicit Memo(QWidget *parent = nullptr);

    void setColor(const QColor &color) { setBackgroundColor(this, color); }
    bool userModified() const { return m_userModified; }

protected:
    void loadText(const QString &text);
    void clearUserModified() { m_userModified = false; }
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool m_userModified = false;
    bool m_loading = false;
};

} // namespace zelta::widgets
