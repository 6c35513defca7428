// The exit step of an editing control: when the focus leaves it (or the window's active control is
// cleared), it checks its input, writes pending text into its field and runs its exit handler. A step
// that throws keeps the focus on the control, so the user can correct the input.
#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <stdexcept>

class QWidget;

namespace zelta::widgets {

// Input that a control refuses to take ("'31/02/2024' não é uma data válida").
class InputError : public std::runtime_error
{
public:
    explicit InputError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

class ExitingControl
{
public:
    using ExitHandler = std::function<void(QWidget *sender)>;

    virtual ~ExitingControl() = default;

    // The exit handler; replaceable, and callable on its own (the record editor detaches it, calls it once
    // and puts it back).
    ExitHandler onExit;

    // Checks and writes pending input, then runs the exit handler. Throws to refuse leaving.
    void runExitStep();

    // The exiting control that holds `widget` (the widget itself or one of its parents), or nullptr.
    static ExitingControl *of(QWidget *widget);

protected:
    explicit ExitingControl(QWidget *self) : m_self(self) {}

    // Checks the typed input and writes it into the bound field; throws when the input is refused.
    virtual void commitInput() {}

    // For focusOutEvent / focusInEvent of the control.
    void focusLeft(Qt::FocusReason reason);
    void focusEntered() { m_exitDone = false; }

private:
    friend void clearActiveControl(QWidget *window);

    QWidget *m_self;
    bool m_exitDone = false; // the step already ran for this visit (the active control was cleared)
};

} // namespace zelta::widgets
