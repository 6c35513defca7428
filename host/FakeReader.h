// zelta-host orders --fake-reader: a pseudo-terminal pair stands for the barcode reader of the demo's
// shipping workstation. For the run, the workstation name is that workstation's and its reader row for
// the session's company names the pair's device; the row is put back when the run ends. On screen every
// line typed on the host's standard input reaches the reader; under --play the step scan sends one.
#pragma once

#include "platform/serial/PseudoTerminal.h"

#include <QString>

#include <memory>
#include <optional>

class QSocketNotifier;

namespace zelta::db {
class Session;
}

namespace zelta::host {

class FakeReader
{
public:
    // The workstation whose reader the run stands in for.
    static const QString Workstation;

    // Throws when the pair cannot be opened.
    FakeReader(db::Session &session, int company);
    ~FakeReader();
    FakeReader(const FakeReader &) = delete;
    FakeReader &operator=(const FakeReader &) = delete;

    // Sends `text` with CR LF and waits (the windows running meanwhile) until the port has read it: an
    // empty text, or why it was not read.
    QString scan(const QString &text);
    // Each line typed on standard input is sent as it is typed.
    void forwardStandardInput();

private:
    db::Session &m_session;
    int m_company;
    serial::PseudoTerminal m_terminal;
    bool m_rowExisted = false;
    std::optional<QString> m_previousPort; // nullopt: the row had no port
    std::unique_ptr<QSocketNotifier> m_input;
    QByteArray m_typed; // standard input not yet sent
};

} // namespace zelta::host
