/*
 * Plays a parsed script against the live windows, one step per single-shot timer: schedule() arms
 * the timer, runNext() runs a step, report() writes its line and arms the next. When a step opens
 * a modal window, runModal() reports that step early, and the following steps run in the window's
 * nested loop while the first step's code is still on the stack. Questions take the queued answers
 * in order. An event filter on the application tracks the windows shown, from which activeWindow()
 * picks the one to work on. Ending closes the open modal windows from the innermost outwards
 * before runLoop() is released.
 */
#include "host/play/Player.h"

#include "host/play/Replies.h"
#include "host/play/Steps.h"
#include "platform/db/Session.h"
#include "platform/widgets/ControlTree.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

namespace zelta::host::play {
namespace {

using widgets::Question;
using widgets::QuestionType;
using widgets::Reply;
namespace ModalResult = widgets::ModalResult;

// How often a waiting step looks again.
constexpr int PollIntervalMs = 20;

QString windowName(const QWidget *window)
{
    return window->objectName().isEmpty() ? widgets::controlKind(window) : window->objectName();
}

// Top-level windows a user works in; menus, tool tips and the like are not.
bool isUserWindow(const QObject *object)
{
    // The event filter passes objects that are not widgets too; this test is what makes the cast
    // below valid.
    if (!object->isWidgetType())
        return false;
    auto *widget = static_cast<const QWidget *>(object);
    if (!widget->isWindow() || qobject_cast<const QMenu *>(widget))
        return false;
    const Qt::WindowType type = widget->windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet || type == Qt::Tool;
}

void makeActive(QWidget *window)
{
    if (QApplication::activeWindow() == window)
        return;
    // activateWindow() only asks the window system, which may answer late or not at all;
    // setActiveWindow() changes Qt's own state at once, so focus is in place before the step runs.
    window->activateWindow();
    QApplication::setActiveWindow(window);
}

} // namespace

// `out` is kept by reference and must outlive the player. The responder found here is kept for the
// destructor to put back, so nested players must be destroyed in reverse order.
Player::Player(Script script, QTextStream &out, Settings settings)
    : m_script(std::move(script)), m_out(out), m_settings(std::move(settings)),
      m_previous(widgets::Dialogs::installResponder(this))
{
    // Windows the command showed before the player came count as shown, most recent unknown.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (isUserWindow(window) && window->isVisible())
            m_shown.append(window);
    qApp->installEventFilter(this);
}

Player::~Player()
{
    widgets::Dialogs::installResponder(m_previous);
}

// ---- running the script ----

void Player::start()
{
    // drive(), finish() and runModal() all call this, so a later call must neither print the
    // heading again nor restart the run.
    if (m_state != State::NotStarted)
        return;
    m_state = State::Running;
    m_out << "playing " << m_script.name << " (" << m_script.steps.size() << " steps)" << Qt::endl;
    schedule();
}

QString Player::scan(const QString &barcode)
{
    if (!m_scanner)
        return QStringLiteral("no barcode reader: scan needs zelta-host orders --fake-reader");
    return m_scanner(barcode);
}

void Player::drive(db::Session *session)
{
    m_commandSession = session;
    start();
    runLoop();
    // Steps that finish() plays later no longer see the command's session; session() then opens
    // one of its own.
    m_commandSession = nullptr;
}

// When drive() has already played the script to its end, start() and runLoop() return at once and
// only the verdict is written.
int Player::finish()
{
    start();
    runLoop();
    m_out << (m_failed ? QStringLiteral("play: FAILED") : QStringLiteral("play: every step held")) << Qt::endl;
    return m_failed ? 1 : 0;
}

// The application's event loop, until the run has ended; closing the last window does not end it.
void Player::runLoop()
{
    // After the end nobody would quit a new loop, and a loop already running is enough for the
    // whole script.
    if (m_state == State::Ended || m_loop)
        return;
    const bool quitOnLastWindow = QApplication::quitOnLastWindowClosed();
    QApplication::setQuitOnLastWindowClosed(false);
    QEventLoop loop;
    m_loop = &loop;
    loop.exec();
    m_loop = nullptr;
    QApplication::setQuitOnLastWindowClosed(quitOnLastWindow);
}

void Player::schedule(int delayMs)
{
    // At most one timer is pending and the first one wins: a call with no delay made during a 20
    // ms poll still waits for that poll.
    if (m_scheduled)
        return;
    m_scheduled = true;
    QTimer::singleShot(delayMs, this, [this] {
        // Cleared before runNext(), which could not arm the next timer otherwise.
        m_scheduled = false;
        runNext();
    });
}

// Runs the next step, unless a step's code is still running (it schedules when it returns) or a modal
// window is opening or closing (its runner schedules once its loop has returned).
void Player::runNext()
{
    if (m_step || m_opening || modalClosing())
        return;
    // Each pass closes one more modal window, until closeNextModal() finds none and ends the run.
    if (m_state == State::Ending) {
        closeNextModal();
        return;
    }
    if (m_state != State::Running)
        return;
    if (m_next >= m_script.steps.size()) {
        if (!m_answers.isEmpty()) {
            const Answer &left = m_answers.first();
            stopWithFailure(QStringLiteral("line %1: answer %2: FAILED: no question asked for it")
                                .arg(left.line)
                                .arg(describeAnswer(left.reply)));
            return;
        }
        endRun(QStringLiteral("the script has ended"));
        return;
    }
    const ScriptStep &step = m_script.steps[m_next];
    // The clock starts at a step's first try and runs on through its polls, so timedOut() measures
    // the whole wait.
    if (!m_waiting)
        m_waited.start();
    // The frame lives on this stack. runModal() marks it through m_step, and several later steps
    // may have run in nested loops before runStep() returns here.
    StepFrame frame;
    m_step = &frame;
    m_stepText = step.text;
    StepOutcome outcome = runStep(step);
    m_step = nullptr;
    if (frame.reported) { // a modal window took the run over; the step's code has now returned
        schedule();
        return;
    }
    // A step that asks to wait but caused a refused question is not tried again; report() fails it
    // with the pending reason.
    if (outcome.state == StepOutcome::State::Waiting && m_pendingFailure.isEmpty()) {
        m_waiting = true;
        schedule(PollIntervalMs);
        return;
    }
    report(step, outcome);
}

StepOutcome Player::runStep(const ScriptStep &step)
{
    if (QWidget *window = activeWindow())
        makeActive(window);
    // An exception, such as the one session() throws, becomes the step's failure; it must not
    // escape into the Qt event loop, which does not support that.
    try {
        return step.kind->run(*this, step);
    } catch (const std::exception &error) {
        return StepOutcome::failed(QString::fromUtf8(error.what()));
    }
}

// Writes the step's line and what happened meanwhile, and moves on, or stops the run when it failed.
void Player::report(const ScriptStep &step, StepOutcome outcome)
{
    m_waiting = false;
    ++m_next;
    // A refused question overrides the outcome the step returned. The exchange empties the reason,
    // so it cannot fail a later step as well.
    if (!m_pendingFailure.isEmpty())
        outcome = StepOutcome::failed(std::exchange(m_pendingFailure, {}));
    const QString head = QStringLiteral("line %1: %2: ").arg(step.line).arg(m_stepText);
    if (outcome.state == StepOutcome::State::Failed) {
        stopWithFailure(head + QStringLiteral("FAILED: ") + outcome.reason);
        return;
    }
    m_out << head << "ok" << Qt::endl;
    flushNotes();
    schedule();
}

void Player::stopWithFailure(const QString &line)
{
    m_failed = true;
    m_out << line << Qt::endl;
    flushNotes();
    listControls();
    flushNotes();
    endRun(QStringLiteral("the run has stopped"));
}

void Player::listControls()
{
    QWidget *window = activeWindow();
    if (!window) {
        note(QStringLiteral("no window is active"));
        return;
    }
    note(QStringLiteral("controls of the active window:"));
    for (const QString &control : widgets::controlTree(window))
        note(QStringLiteral("  ") + control);
}

void Player::endRun(const QString &why)
{
    m_state = State::Ending;
    // Kept because each window cancelled or refused from now on quotes it in the transcript.
    m_endReason = why;
    closeNextModal();
}

// Closes the innermost modal window still open; its runner calls again once its loop has returned. With
// none left the run has ended.
void Player::closeNextModal()
{
    // A window destroyed while listed leaves a null pointer, which would hide the windows further
    // out.
    while (!m_modals.isEmpty() && !m_modals.last())
        m_modals.removeLast();
    if (!m_modals.isEmpty()) {
        QWidget *window = m_modals.last();
        if (window->isVisible()) {
            note(QStringLiteral("window %1 is still modal: %2, closing it with Cancel")
                     .arg(windowName(window), m_endReason));
            if (!widgets::closeModal(window, ModalResult::Cancel))
                window->hide();
        }
        // The run is not over yet. With window B open above window A, B closes now, and A only
        // after B's runModal() has returned and the next timer has fired.
        return;
    }
    m_state = State::Ended;
    flushNotes();
    if (m_loop)
        m_loop->quit();
}

// The innermost window is gone or hidden but still listed, so its runModal() has not returned. A
// step run now would act on the window behind it from inside the old loop.
bool Player::modalClosing() const
{
    return !m_modals.isEmpty() && (!m_modals.last() || !m_modals.last()->isVisible());
}

bool Player::timedOut() const
{
    return m_waited.isValid() && m_waited.elapsed() > m_timeout.count();
}

// ---- the responder ----

int Player::runModal(QWidget *window)
{
    // Steps played in the nested loop set m_step for themselves, so the outer frame is kept here
    // and put back before its code goes on.
    StepFrame *step = m_step;
    if (step && !step->reported && m_state == State::Running) {
        // The step opened the window: it held, and the next steps run in the window's loop.
        step->reported = true;
        report(m_script.steps[m_next], StepOutcome::held());
    }
    // This is also reached when report() above found a pending failure: the run has ended by then,
    // and the window is refused.
    if (m_state == State::Ending || m_state == State::Ended) {
        note(QStringLiteral("window %1 not shown: %2; it gets Cancel").arg(windowName(window), m_endReason));
        return ModalResult::Cancel;
    }
    // A command may open a modal window before it calls drive() or finish(); the script then
    // starts inside that window.
    start();
    m_step = nullptr;
    m_modals.append(window);
    // Holds back a timer that fires too early, such as the one report() has just armed. The
    // callback clears the flag and schedules again, so no step is lost.
    m_opening = true;
    const int result = widgets::runModalLoop(window, [this, window] {
        m_opening = false;
        makeActive(window);
        schedule();
    });
    m_opening = false;
    // A window deleted during its loop no longer matches the pointer; its entry has become null
    // and goes with the second call.
    m_modals.removeOne(window);
    m_modals.removeAll(nullptr);
    m_step = step;
    if (!m_step)
        schedule(); // nobody else will: no step's code waits for this window
    return result;
}

widgets::Reply Player::ask(const Question &question)
{
    if (question.type == QuestionType::Message)
        m_lastMessage = question.text;
    // With Ok as the only button there is nothing to choose, so the message uses up no queued
    // answer.
    if (question.type == QuestionType::Message && question.buttons == widgets::Buttons::Ok) {
        note(describe(question));
        return {ModalResult::Ok, {}};
    }
    Reply reply;
    if (m_state == State::Ending || m_state == State::Ended)
        reply = cautiousReply(question);
    else if (m_answers.isEmpty())
        return refuse(question, QStringLiteral("no answer queued for %1").arg(describe(question)));
    else
        reply = answer(question);
    note(QStringLiteral("%1 answered %2").arg(describe(question), describeReply(question, reply)));
    return reply;
}

widgets::Reply Player::answer(const Question &question)
{
    // Taken before it is tried, so an answer that does not fit is used up too.
    const Answer queued = m_answers.takeFirst();
    if (const std::optional<Reply> reply = replyTo(question, queued.reply))
        return *reply;
    return refuse(question, QStringLiteral("%1 cannot take the answer %2 of line %3")
                                .arg(describe(question), describeAnswer(queued.reply))
                                .arg(queued.line));
}

// While a step's code runs, the failure waits for its return and lands on that step's line. With
// no step, or one already reported, the run stops here. The asking code gets the cautious reply
// either way, since it has to go on.
widgets::Reply Player::refuse(const Question &question, const QString &why)
{
    const Reply reply = cautiousReply(question);
    note(QStringLiteral("%1 answered %2").arg(describe(question), describeReply(question, reply)));
    if (m_step && !m_step->reported)
        m_pendingFailure = why; // the running step fails when it returns
    else if (m_state != State::Ending && m_state != State::Ended)
        stopWithFailure(QStringLiteral("FAILED: ") + why);
    return reply;
}

void Player::beep()
{
    note(QStringLiteral("beep"));
}

bool Player::openWithDesktop(const QString &path)
{
    note(QStringLiteral("open with the desktop's program: %1").arg(path));
    return true;
}

QString Player::runProgram(const QString &program, const QStringList &arguments)
{
    note(QStringLiteral("run: %1").arg((QStringList{program} + arguments).join(QLatin1String(" | "))));
    return {};
}

// ---- what the steps work with ----

QWidget *Player::activeWindow() const
{
    // Modal windows come first even when another window was shown later. Hidden or deleted entries
    // are skipped, not removed.
    for (auto it = m_modals.rbegin(); it != m_modals.rend(); ++it)
        if (*it && (*it)->isVisible())
            return *it;
    for (auto it = m_shown.rbegin(); it != m_shown.rend(); ++it)
        if (*it && (*it)->isVisible())
            return *it;
    return nullptr;
}

bool Player::isModal(const QWidget *window) const
{
    return std::any_of(m_modals.begin(), m_modals.end(),
                       [window](const QPointer<QWidget> &modal) { return modal == window; });
}

void Player::queueAnswer(int line, const QString &reply)
{
    m_answers.append({line, reply});
    m_stepText = QStringLiteral("answer ") + describeAnswer(reply);
}

std::optional<QString> Player::takeLastMessage()
{
    // Reading empties it, so a message is handed out once.
    return std::exchange(m_lastMessage, std::nullopt);
}

db::Session &Player::session()
{
    if (m_commandSession)
        return *m_commandSession;
    if (!m_ownSession) {
        if (!m_settings.openSession)
            throw std::runtime_error("no database session to run the query on");
        m_ownSession = m_settings.openSession();
    }
    return *m_ownSession;
}

// ---- the transcript ----

void Player::note(const QString &line)
{
    m_notes << QStringLiteral("  ") + line;
    // While a step runs, what it causes follows its line.
    if (!m_step || m_step->reported)
        flushNotes();
}

void Player::flushNotes()
{
    for (const QString &line : std::as_const(m_notes))
        m_out << line << Qt::endl;
    m_notes.clear();
}

void Player::noteShown(QWidget *window)
{
    m_shown.removeAll(nullptr);
    // The list is in order of showing and activeWindow() reads it from the back, so a window shown
    // again moves to the end.
    if (m_shown.contains(window))
        m_shown.removeOne(window);
    m_shown.append(window);
    note(QStringLiteral("window %1 (%2) shown").arg(windowName(window), window->windowTitle()));
}

void Player::noteHidden(QWidget *window)
{
    if (!m_shown.removeOne(window))
        return;
    // The result can be read because runModal() takes the window off m_modals only after its loop
    // has returned. A modal window closed with Cancel gets ": Cancel" after its line; one without
    // a result gets nothing.
    const int modalResult = isModal(window) ? widgets::modalResult(window) : ModalResult::None;
    const QString result =
        modalResult == ModalResult::None ? QString() : QStringLiteral(": %1").arg(resultName(modalResult));
    note(QStringLiteral("window %1 closed%2").arg(windowName(window), result));
}

bool Player::eventFilter(QObject *watched, QEvent *event)
{
    // Spontaneous events come from the window system, as when a window is minimized or restored;
    // they do not count as opening or closing it.
    if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && !event->spontaneous() &&
        isUserWindow(watched)) {
        auto *window = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::Show)
            noteShown(window);
        else
            noteHidden(window);
    }
    // The filter only watches: the base class returns false, so the event still reaches its
    // widget.
    return QObject::eventFilter(watched, event);
}

} // namespace zelta::host::play
