/*
 * Stands in for the user by answering dialogs from a first-in, first-out queue. The answer
 * functions and onModal() fill it; ask() and runModal() both go through take(), which records the
 * question, removes the front expectation and compares the two. A mismatch goes to fail() and
 * yields a default reply or a cancel, so the caller carries on without waiting. Expectations must
 * therefore be queued before the code that asks runs.
 */
#include "platform/widgets/ScriptedResponder.h"

#include "platform/widgets/CatchUp.h"

#include <QWidget>
#include <QtDebug>

#include <utility>

namespace zelta::widgets {
namespace {

// Prompts and file dialogs of either direction share one kind of expectation.
QuestionType family(QuestionType type)
{
    // Only the asked type is folded; expectations are queued with the folded type already, so a
    // password prompt matches one made by answerPrompt().
    switch (type) {
    case QuestionType::Password: return QuestionType::Input;
    case QuestionType::SaveFile: return QuestionType::OpenFile;
    default: return type;
    }
}

QString describe(QuestionType type, const QString &text)
{
    // Indexed by the enumerator's value, so the names must keep the order of QuestionType and a
    // new type needs its name here.
    static const char *const names[] = {"message",          "prompt",           "password prompt",
                                        "open-file dialog", "save-file dialog", "modal window"};
    return QStringLiteral("%1 \"%2\"").arg(QLatin1String(names[int(type)]), text);
}

} // namespace

ScriptedResponder::ScriptedResponder() : m_previous(Dialogs::installResponder(this)) {}

ScriptedResponder::~ScriptedResponder()
{
    // Leftover expectations are reported while the failure handler still exists, as members are
    // destroyed only after this body.
    for (const Expectation &expectation : std::as_const(m_expected))
        fail(QStringLiteral("expected but never asked: %1").arg(describe(expectation.type, expectation.text)));
    // Responders that overlap must be destroyed in reverse order of creation, or a destroyed one
    // would be installed again.
    Dialogs::installResponder(m_previous);
}

ScriptedResponder &ScriptedResponder::answer(const QString &text, int result)
{
    m_expected.append({QuestionType::Message, text, {result, {}}, {}});
    return *this;
}

ScriptedResponder &ScriptedResponder::answerPrompt(const QString &prompt, std::optional<QString> value)
{
    // An empty string is still an accepted prompt; only nullopt gives the default reply, which
    // stands for cancelling.
    const Reply reply = value ? Reply{ModalResult::Ok, *value} : Reply{};
    m_expected.append({QuestionType::Input, prompt, reply, {}});
    return *this;
}

ScriptedResponder &ScriptedResponder::answerFile(std::optional<QString> path)
{
    const Reply reply = path ? Reply{ModalResult::Ok, *path} : Reply{};
    m_expected.append({QuestionType::OpenFile, {}, reply, {}});
    return *this;
}

ScriptedResponder &ScriptedResponder::onModal(const QString &windowName, WindowAction act)
{
    m_expected.append({QuestionType::Modal, windowName, {}, std::move(act)});
    return *this;
}

std::optional<ScriptedResponder::Expectation> ScriptedResponder::take(const Question &question)
{
    m_asked.append(question);
    if (m_expected.isEmpty()) {
        fail(QStringLiteral("unexpected %1").arg(describe(question.type, question.text)));
        return std::nullopt;
    }
    // The expectation is used up even when it does not match. With A and B queued, asking X and
    // then B gives one failure, for X against A, and B is still answered.
    Expectation expectation = m_expected.takeFirst();
    if (expectation.type != family(question.type) ||
        (!expectation.text.isEmpty() && expectation.text != question.text)) {
        fail(QStringLiteral("asked %1 where %2 was expected")
                 .arg(describe(question.type, question.text), describe(expectation.type, expectation.text)));
        return std::nullopt;
    }
    return expectation;
}

Reply ScriptedResponder::ask(const Question &question)
{
    const std::optional<Expectation> expectation = take(question);
    return expectation ? expectation->reply : Reply{};
}

int ScriptedResponder::runModal(QWidget *window)
{
    Question question;
    question.type = QuestionType::Modal;
    question.text = window->objectName();
    question.title = window->windowTitle();
    const std::optional<Expectation> expectation = take(question);
    // An unexpected window is never shown, so its show handlers do not run.
    if (!expectation)
        return ModalResult::Cancel;
    catchUpBehindControls(window);
    window->show();
    // The action runs synchronously with no event loop after it, so the window must be closed by
    // the time it returns.
    if (expectation->act)
        expectation->act(window);
    // A window still open is a failure, and is hidden so that it does not stay up for later steps.
    if (window->isVisible()) {
        fail(QStringLiteral("modal window \"%1\" was left open").arg(question.text));
        window->hide();
    }
    return modalResult(window);
}

bool ScriptedResponder::openWithDesktop(const QString &path)
{
    m_opened.append(path);
    return true;
}

QString ScriptedResponder::runProgram(const QString &program, const QStringList &arguments)
{
    m_programs.append(QStringList{program} + arguments);
    // Taking the error also clears it, so failNextProgram() affects one run and later runs report
    // success with an empty string.
    return std::exchange(m_programError, QString());
}

void ScriptedResponder::fail(const QString &failure)
{
    // Stored before the handler is called, so the failure is kept whatever the handler does.
    m_failures.append(failure);
    qWarning().noquote() << "scripted responder:" << failure;
    if (m_onFailure)
        m_onFailure(failure);
}

} // namespace zelta::widgets
