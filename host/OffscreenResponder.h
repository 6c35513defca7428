// Without a display nobody can answer the library's windows. This responder prints every message and
// answers it with its first button, and shows every modal window just long enough for the screenshots
// to catch it, prints its texts, and closes it.
#pragma once

#include "platform/widgets/Dialogs.h"

#include <QTextStream>

namespace zelta::host {

class OffscreenResponder : public widgets::Responder
{
public:
    // Installs itself for its lifetime.
    explicit OffscreenResponder(QTextStream &out);
    ~OffscreenResponder() override;
    OffscreenResponder(const OffscreenResponder &) = delete;
    OffscreenResponder &operator=(const OffscreenResponder &) = delete;

    widgets::Reply ask(const widgets::Question &question) override;
    int runModal(QWidget *window) override;
    void beep() override {}
    // Without a desktop the file is only named.
    bool openWithDesktop(const QString &path) override;
    QString runProgram(const QString &program, const QStringList &arguments) override;

private:
    QTextStream &m_out;
    widgets::Responder *m_previous;
};

} // namespace zelta::host
