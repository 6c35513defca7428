/*
 * Puts messages, prompts, file dialogs and modal windows to one current Responder: the installed
 * one, or the on-screen one when none is installed. The helpers in Dialogs pack their arguments
 * into a Question and turn the Reply back into a button number, a bool or an optional text. A
 * modal window carries its result as a property on itself: Dialogs::runModal() clears it,
 * closeModal() sets it, and resultOfClosed() reads it once the window is gone from the screen. The
 * clipboard and the hourglass cursor bypass the responder and go directly to Qt.
 */
#include "platform/widgets/Dialogs.h"

#include "platform/widgets/BuiltInTexts.h"
#include "platform/widgets/CatchUp.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QUrl>

namespace zelta::widgets {
namespace {

// The dynamic property that holds a window's modal result. A window that never had it set reads as
// 0, which is ModalResult::None.
const char *const ModalResultProperty = "zeltaModalResult";

QString defaultTitle(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Error: return builtInText("SMsgDlgError", QStringLiteral("Erro"));
    case MessageKind::Warning: return builtInText("SMsgDlgWarning", QStringLiteral("Aviso"));
    case MessageKind::Information: return builtInText("SMsgDlgInformation", QStringLiteral("Informação"));
    case MessageKind::Confirmation: return builtInText("SMsgDlgConfirm", QStringLiteral("Confirmação"));
    }
    return {};
}

QMessageBox::Icon iconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Error: return QMessageBox::Critical;
    case MessageKind::Warning: return QMessageBox::Warning;
    case MessageKind::Information: return QMessageBox::Information;
    case MessageKind::Confirmation: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// Quits a local event loop when the watched window hides or goes away.
class HideWatcher : public QObject
{
public:
    // Keeps a reference to the loop, so it must not outlive it; runModalLoop() declares the
    // watcher after the loop, which destroys it first.
    HideWatcher(QWidget *window, QEventLoop &loop) : m_loop(loop) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Hide)
            m_loop.quit();
        // Returning false lets the event travel on, so the window still handles its own hiding.
        return false;
    }

private:
    QEventLoop &m_loop;
};

// The modal result of a window that has closed; a dialog closed by accept() or reject() without one
// reports Ok or Cancel.
int resultOfClosed(QWidget *window)
{
    // A result set explicitly wins over the dialog's own code. A window that is not a QDialog and
    // closed without a result reports None.
    const int result = modalResult(window);
    auto *dialog = qobject_cast<QDialog *>(window);
    if (result != ModalResult::None || !dialog)
        return result;
    return dialog->result() == QDialog::Accepted ? ModalResult::Ok : ModalResult::Cancel;
}

// The real dialogs, on screen.
class ScreenResponder : public Responder
{
public:
    Reply ask(const Question &question) override
    {
        switch (question.type) {
        case QuestionType::Message: return {messageBox(question), {}};
        case QuestionType::Input:
        case QuestionType::Password: return prompt(question);
        case QuestionType::OpenFile:
        case QuestionType::SaveFile: return fileDialog(question);
        // Windows arrive through runModal(), not here; a Modal question falls out of the switch
        // and gets the default Reply, which is Cancel.
        case QuestionType::Modal: break;
        }
        return {};
    }

    int runModal(QWidget *window) override
    {
        if (auto *dialog = qobject_cast<QDialog *>(window)) {
            // A dialog runs its own modal loop in exec(), so in this responder runModalLoop()
            // serves only windows that are not dialogs.
            dialog->exec();
            return resultOfClosed(window);
        }
        return runModalLoop(window);
    }

    void beep() override { QApplication::beep(); }

    bool openWithDesktop(const QString &path) override { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }

    QString runProgram(const QString &program, const QStringList &arguments) override
    {
        QProcess process;
        process.setProgram(program);
        process.setArguments(arguments);
        // The program writes to this process's own output channels, so there is no pipe here to
        // read and empty.
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        QEventLoop loop;
        QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
        // A process that fails to start never emits finished, so errors must be able to end the
        // wait as well. An error that leaves the process running, such as a failed write, does not
        // end it.
        QObject::connect(&process, &QProcess::errorOccurred, &loop, [&loop, &process](QProcess::ProcessError) {
            if (process.state() == QProcess::NotRunning)
                loop.quit();
        });
        process.start();
        if (!process.waitForStarted())
            return process.errorString();
        // A short program may have ended already. A quit() that reaches the loop before exec() is
        // lost, so entering it then would wait for a signal that has already passed.
        if (process.state() != QProcess::NotRunning)
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        // An empty text means only that the program started; its exit code is not looked at.
        return {};
    }

private:
    static int messageBox(const Question &question)
    {
        QMessageBox box(iconOf(question.kind), question.title, Dialogs::withLineBreaks(question.text),
                        QMessageBox::NoButton, QApplication::activeWindow());
        struct Choice
        {
            QString caption;
            int result;
            QMessageBox::ButtonRole role;
        };
        const Choice ok{builtInText("SMsgDlgOK", QStringLiteral("OK")), ModalResult::Ok, QMessageBox::AcceptRole};
        const Choice cancel{builtInText("SMsgDlgCancel", QStringLiteral("Cancelar")), ModalResult::Cancel,
                            QMessageBox::RejectRole};
        const Choice yes{builtInText("SMsgDlgYes", QStringLiteral("&Sim")), ModalResult::Yes, QMessageBox::YesRole};
        const Choice no{builtInText("SMsgDlgNo", QStringLiteral("&Não")), ModalResult::No, QMessageBox::NoRole};
        QList<Choice> choices;
        switch (question.buttons) {
        case Buttons::Ok: choices = {ok}; break;
        case Buttons::OkCancel: choices = {ok, cancel}; break;
        case Buttons::YesNo: choices = {yes, no}; break;
        case Buttons::YesNoCancel: choices = {yes, no, cancel}; break;
        }
        // QMessageBox reports a custom button by its pointer, so this maps each button added back
        // to its modal result.
        QHash<QAbstractButton *, int> results;
        for (const Choice &choice : choices) {
            QPushButton *button = box.addButton(choice.caption, choice.role);
            results.insert(button, choice.result);
            if (results.size() == 1)
                box.setDefaultButton(button); // the first button is the default, as the windows expect
        }
        box.exec();
        // Closing the box with Esc or its frame counts as the cancelling button, else as the only one.
        return results.value(box.clickedButton(), choices.size() == 1 ? choices.first().result : ModalResult::Cancel);
    }

    static Reply prompt(const Question &question)
    {
        bool ok = false;
        const QLineEdit::EchoMode echo =
            question.type == QuestionType::Password ? QLineEdit::Password : QLineEdit::Normal;
        const QString text = QInputDialog::getText(QApplication::activeWindow(), question.title, question.text, echo,
                                                   question.initialText, &ok);
        // Cancelling leaves ok false and gives the default Reply. An empty text confirmed with OK
        // is still an Ok reply, so the two stay distinct.
        return ok ? Reply{ModalResult::Ok, text} : Reply{};
    }

    static Reply fileDialog(const Question &question)
    {
        QWidget *parent = QApplication::activeWindow();
        const QString path =
            question.type == QuestionType::OpenFile
                ? QFileDialog::getOpenFileName(parent, question.title, question.initialText, question.filter)
                : QFileDialog::getSaveFileName(parent, question.title, question.initialText, question.filter);
        // Qt's file dialogs have no separate flag for cancelling; an empty path is how they report
        // it.
        return path.isEmpty() ? Reply{} : Reply{ModalResult::Ok, path};
    }
};

ScreenResponder &screenResponder()
{
    // Created on first use and kept until the program ends, so the reference stays valid for
    // callers.
    static ScreenResponder responder;
    return responder;
}

Responder *installed = nullptr;

// Keeps a cancelled question apart from an empty answer: the first is nullopt, the second an
// optional holding an empty string.
std::optional<QString> textOf(const Reply &reply)
{
    if (reply.result != ModalResult::Ok)
        return std::nullopt;
    return reply.text;
}

std::optional<QString> askText(QuestionType type, const QString &title, const QString &prompt, const QString &initial,
                               const QString &filter = {})
{
    Question question;
    question.type = type;
    question.title = title;
    question.text = prompt;
    question.initialText = initial;
    question.filter = filter;
    return textOf(Dialogs::responder().ask(question));
}

} // namespace

bool Responder::openWithDesktop(const QString &)
{
    return false;
}

QString Responder::runProgram(const QString &program, const QStringList &)
{
    // The text must not be empty, because callers read an empty one as success.
    return QStringLiteral("no desktop to run %1").arg(program);
}

namespace Dialogs {

Responder *installResponder(Responder *responder)
{
    // The caller gets the previous responder so that it can put it back. As nothing is owned here,
    // a responder has to be uninstalled before it is destroyed.
    Responder *previous = installed;
    installed = responder;
    return previous;
}

Responder &responder()
{
    return installed ? *installed : screenResponder();
}

QString withLineBreaks(QString text)
{
    // The pairs go first: "a\r\nb\rc" becomes "a\nb\nc". Replacing single carriage returns first
    // would turn each pair into two line breaks.
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

int message(MessageKind kind, const QString &text, Buttons buttons, const std::optional<QString> &title)
{
    Question question;
    question.type = QuestionType::Message;
    question.kind = kind;
    question.buttons = buttons;
    question.title = title ? *title : defaultTitle(kind);
    question.text = text;
    return responder().ask(question).result;
}

void error(const QString &text, const std::optional<QString> &title)
{
    message(MessageKind::Error, text, Buttons::Ok, title);
}

void warning(const QString &text, const std::optional<QString> &title)
{
    message(MessageKind::Warning, text, Buttons::Ok, title);
}

void information(const QString &text, const std::optional<QString> &title)
{
    message(MessageKind::Information, text, Buttons::Ok, title);
}

bool confirm(const QString &text, const std::optional<QString> &title)
{
    // Whatever is not Yes counts as a refusal, including the Cancel that a default Reply carries.
    return message(MessageKind::Confirmation, text, Buttons::YesNo, title) == ModalResult::Yes;
}

std::optional<QString> inputText(const QString &title, const QString &prompt, const QString &initial)
{
    return askText(QuestionType::Input, title, prompt, initial);
}

std::optional<QString> inputPassword(const QString &title, const QString &prompt)
{
    return askText(QuestionType::Password, title, prompt, {});
}

std::optional<QString> openFileName(const QString &title, const QString &filter, const QString &initial)
{
    return askText(QuestionType::OpenFile, title, {}, initial, filter);
}

std::optional<QString> saveFileName(const QString &title, const QString &filter, const QString &initial)
{
    return askText(QuestionType::SaveFile, title, {}, initial, filter);
}

int runModal(QWidget *window)
{
    // A window shown a second time still carries its last result, which would be reported again if
    // it now closed without setting one.
    setModalResult(window, ModalResult::None);
    return responder().runModal(window);
}

bool openWithDesktop(const QString &path)
{
    return responder().openWithDesktop(path);
}

QString runProgram(const QString &program, const QStringList &arguments)
{
    return responder().runProgram(program, arguments);
}

void beep()
{
    responder().beep();
}

void setClipboardText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

QString clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

} // namespace Dialogs

int modalResult(const QWidget *window)
{
    return window->property(ModalResultProperty).toInt();
}

void setModalResult(QWidget *window, int result)
{
    window->setProperty(ModalResultProperty, result);
}

bool closeModal(QWidget *window, int result)
{
    // The result goes in before close(), because closing hides the window and ends the modal loop,
    // after which the waiting code reads it.
    setModalResult(window, result);
    if (window->close())
        return true;
    // The window stays open, so the result of the failed attempt must not linger and be reported
    // by a later close.
    setModalResult(window, ModalResult::None);
    return false;
}

int runModalLoop(QWidget *window, const std::function<void()> &whenShown)
{
    // Turns null if the window is destroyed, in whenShown or inside the loop; from then on the raw
    // pointer must not be used.
    QPointer<QWidget> guard(window);
    const Qt::WindowModality previous = window->windowModality();
    // Qt applies modality when a window is shown, so this has to come before show().
    window->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    HideWatcher watcher(window, loop);
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    catchUpBehindControls(window);
    window->show();
    if (whenShown)
        whenShown();
    // whenShown may already have closed or destroyed the window. The quit() this caused came
    // before the loop ran and is lost, so exec() would have nothing left to end it.
    if (guard && window->isVisible())
        loop.exec(QEventLoop::DialogExec);
    if (!guard)
        return ModalResult::Cancel;
    // Put back so that the window can later be shown non-modally again.
    window->setWindowModality(previous);
    return resultOfClosed(window);
}

HourglassCursor::HourglassCursor()
{
    // Qt stacks override cursors, so hourglasses may nest: each one removes its own, and the
    // normal cursor returns when the outermost ends.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

HourglassCursor::~HourglassCursor()
{
    QApplication::restoreOverrideCursor();
}

} // namespace zelta::widgets
