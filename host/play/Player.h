// The runner of play scripts. It stands in for the user: installed as the responder of the message and
// modal service, it answers questions from the answers the script queued and shows modal windows in
// the loop they expect, and it runs the script's steps one at a time from the event loop that is
// running (the host's, or a modal window's), so that modal windows, deferred deletes and focus changes
// behave as they do for a user. It writes a transcript: one line per step, each message shown and
// answered, each window shown or closed; on the first failing step it prints the active window's tree
// of named controls and stops, closing with Cancel the modal windows still open.
#pragma once

#include "host/play/Script.h"
#include "platform/widgets/Dialogs.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTextStream>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QEventLoop;

namespace zelta::db {
class Session;
}

namespace zelta::host::play {

struct StepOutcome;

class Player : public QObject, public widgets::Responder
{
    Q_OBJECT
public:
    struct Settings
    {
        QString screenshotDir; // where shot saves its pictures
        // Opens a session for expect sql when the command gives none.
        std::function<std::unique_ptr<db::Session>()> openSession;
    };

    // Installs itself as the responder for its lifetime. The script must have no errors.
    Player(Script script, QTextStream &out, Settings settings);
    ~Player() override;
    Player(const Player &) = delete;
    Player &operator=(const Player &) = delete;

    // The command hands its windows over: the script runs in the application's event loop until it ends.
    // `session` is the command's, on which expect sql runs.
    void drive(db::Session *session = nullptr);
    // Once the command has returned: the rest of the script runs, the transcript's last line says how
    // the run went, and the exit status comes back: 0 when every step held, 1 otherwise.
    int finish();

    widgets::Reply ask(const widgets::Question &question) override;
    int runModal(QWidget *window) override;
    void beep() override;
    // The transcript names the file; nothing is opened.
    bool openWithDesktop(const QString &path) override;
    // The transcript names the program and its arguments; nothing is started.
    QString runProgram(const QString &program, const QStringList &arguments) override;

    // What the steps work with.
    // The innermost modal window, or else the most recent top-level window shown; nullptr when none.
    QWidget *activeWindow() const;
    bool isModal(const QWidget *window) const;
    void queueAnswer(int line, const QString &reply);
    // The last message shown since the previous call.
    std::optional<QString> takeLastMessage();
    db::Session &session();
    void setTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }
    // The current step has waited longer than the timeout.
    bool timedOut() const;
    const QString &screenshotDir() const { return m_settings.screenshotDir; }
    // The transcript shows the current step as `text` (a step that must not show what it typed).
    void showStepAs(const QString &text) { m_stepText = text; }
    // What the step scan sends a barcode through (the command's stand-in reader): it returns why the
    // barcode was not read, or an empty text. None is set unless the command has a reader.
    using Scanner = std::function<QString(const QString &barcode)>;
    void setScanner(Scanner scanner) { m_scanner = std::move(scanner); }
    QString scan(const QString &barcode);
    // The active window's tree of named controls, one line each, written after the step's line.
    void listControls();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class State { NotStarted, Running, Ending, Ended };
    // The step whose code runs now; `reported` once a modal window it opened took the run over.
    struct StepFrame
    {
        bool reported = false;
    };
    struct Answer
    {
        int line;
        QString reply;
    };

    void start();
    void schedule(int delayMs = 0);
    void runNext();
    StepOutcome runStep(const ScriptStep &step);
    void report(const ScriptStep &step, StepOutcome outcome);
    void stopWithFailure(const QString &line);
    void endRun(const QString &why);
    void closeNextModal();
    bool modalClosing() const;
    void runLoop();

    void note(const QString &line);
    void flushNotes();
    void noteShown(QWidget *window);
    void noteHidden(QWidget *window);

    widgets::Reply answer(const widgets::Question &question);
    // A question no queued answer fits: the run fails, the question gets the reply that risks nothing.
    widgets::Reply refuse(const widgets::Question &question, const QString &why);

    Script m_script;
    QTextStream &m_out;
    Settings m_settings;
    widgets::Responder *m_previous;
    State m_state = State::NotStarted;
    qsizetype m_next = 0;        // the step to run next
    StepFrame *m_step = nullptr; // the step whose code runs now
    QString m_stepText;
    QString m_pendingFailure; // a question the running step caused went unanswered
    bool m_opening = false;   // a modal window is being shown
    bool m_scheduled = false;
    bool m_waiting = false; // the step to run next has waited already
    QElapsedTimer m_waited;
    std::chrono::milliseconds m_timeout{5000};
    QString m_endReason;
    QList<QPointer<QWidget>> m_modals;
    QList<QPointer<QWidget>> m_shown;
    QList<Answer> m_answers;
    std::optional<QString> m_lastMessage;
    QStringList m_notes; // what happened during the running step, printed after its line
    db::Session *m_commandSession = nullptr;
    std::unique_ptr<db::Session> m_ownSession;
    QEventLoop *m_loop = nullptr;
    bool m_failed = false;
    Scanner m_scanner;
};

} // namespace zelta::host::play
