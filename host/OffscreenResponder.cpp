/*
 * Stands in for the user: questions, modal windows and requests to the desktop are written to one
 * stream and answered at once, so the calling code never waits. Construction swaps this responder
 * in and remembers the previous one, which destruction puts back.
 */
#include "host/OffscreenResponder.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QWidget>

namespace zelta::host {

OffscreenResponder::OffscreenResponder(QTextStream &out)
    : m_out(out), m_previous(widgets::Dialogs::installResponder(this))
{}

OffscreenResponder::~OffscreenResponder()
{
    // Nested responders must be destroyed in reverse order, or an older one would be reinstated
    // too early.
    widgets::Dialogs::installResponder(m_previous);
}

widgets::Reply OffscreenResponder::ask(const widgets::Question &question)
{
    if (question.type != widgets::QuestionType::Message)
        return {}; // prompts and file dialogs are cancelled
    m_out << "message: " << question.title << ": " << question.text << Qt::endl;
    const bool yes = question.buttons == widgets::Buttons::YesNo || question.buttons == widgets::Buttons::YesNoCancel;
    return {yes ? widgets::ModalResult::Yes : widgets::ModalResult::Ok, {}};
}

int OffscreenResponder::runModal(QWidget *window)
{
    window->show();
    QApplication::processEvents(); // lays it out, paints it, and lets the screenshots take it
    m_out << "window " << window->objectName() << " (" << window->windowTitle() << ") shown" << Qt::endl;
    // Only visible memos are printed, so one on a hidden tab is left out.
    for (const QPlainTextEdit *memo : window->findChildren<QPlainTextEdit *>())
        if (memo->isVisible())
            m_out << "  " << memo->objectName() << ": " << memo->toPlainText() << Qt::endl;
    widgets::closeModal(window, widgets::ModalResult::Cancel);
    window->hide();
    return widgets::ModalResult::Cancel;
}

bool OffscreenResponder::openWithDesktop(const QString &path)
{
    // Reports success although nothing is opened, so the caller carries on.
    m_out << "open with the desktop's program: " << path << Qt::endl;
    return true;
}

QString OffscreenResponder::runProgram(const QString &program, const QStringList &arguments)
{
    // Only logs the command, with the program and its arguments separated by bars; nothing is
    // started.
    m_out << "run: " << (QStringList{program} + arguments).join(QLatin1String(" | ")) << Qt::endl;
    return {};
}

} // namespace zelta::host
