// The responder that tests install: it answers questions from a queue in the order they are expected,
// records every question asked, drives modal windows without a nested event loop, and reports an
// unexpected question (or an expected one never asked) as a failure instead of blocking.
#pragma once

#include "platform/widgets/Dialogs.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

namespace zelta::widgets {

class ScriptedResponder : public Responder
{
public:
    using WindowAction = std::function<void(QWidget *window)>;
    using FailureHandler = std::function<void(const QString &failure)>;

    // Installs itself for its lifetime; the previous responder comes back at destruction.
    ScriptedResponder();
    ~ScriptedResponder() override;
    ScriptedResponder(const ScriptedResponder &) = delete;
    ScriptedResponder &operator=(const ScriptedResponder &) = delete;

    // The next question must be a message box with exactly `text` (empty: any text); it gets `result`.
    ScriptedResponder &answer(const QString &text, int result);
    // The next question must be an input or password prompt with `prompt` (empty: any); nullopt cancels.
    ScriptedResponder &answerPrompt(const QString &prompt, std::optional<QString> value);
    // The next question must be a file dialog; nullopt cancels it.
    ScriptedResponder &answerFile(std::optional<QString> path);
    // The next modal window must carry the object name `windowName` (empty: any). It is shown (so its show
    // handlers run), `act` works on it and must close it, typically with closeModal().
    ScriptedResponder &onModal(const QString &windowName, WindowAction act);

    const QList<Question> &asked() const { return m_asked; }
    int beeps() const { return m_beeps; }
    // The files handed to the desktop's program, in order; none is opened.
    const QStringList &openedWithDesktop() const { return m_opened; }
    // The programs run, each as its program followed by its arguments; none is started. The next run
    // fails with `error` when one is set.
    const QList<QStringList> &programsRun() const { return m_programs; }
    void failNextProgram(const QString &error) { m_programError = error; }
    const QStringList &failures() const { return m_failures; }
    bool allAnswered() const { return m_expected.isEmpty(); }
    // Called for every failure as it happens (tests turn it into a test failure); failures are also kept.
    void setFailureHandler(FailureHandler handler) { m_onFailure = std::move(handler); }

    Reply ask(const Question &question) override;
    int runModal(QWidget *window) override;
    void beep() override { ++m_beeps; }
    bool openWithDesktop(const QString &path) override;
    QString runProgram(const QString &program, const QStringList &arguments) override;

private:
    struct Expectation
    {
        QuestionType type; // Input also stands for Password, OpenFile for SaveFile
        QString text;
        Reply reply;
        WindowAction act;
    };

    std::optional<Expectation> take(const Question &question);
    void fail(const QString &failure);

    Responder *m_previous = nullptr;
    QList<Expectation> m_expected;
    QList<Question> m_asked;
    QStringList m_failures;
    QStringList m_opened;
    QList<QStringList> m_programs;
    QString m_programError;
    FailureHandler m_onFailure;
    int m_beeps = 0;
};

} // namespace zelta::widgets
