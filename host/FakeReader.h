// zelta-host orders --fake-reader: a pseudo-terminal pair stands for the barcode reader of the demo's
// shipping workstation. For the run, the workstation name is that workstation's and its reader row for
// the session's company names the pair's device; the row is put back when the run ends. What the row was
// is kept in ZELTA.LEITOR_SUBSTITUIDO meanwhile, so that a run that was killed is put right by the next.
// On screen every line typed on the host's standard input reaches the reader; under --play the step scan
// sends one. Lines are written as the terminal takes them, never waiting on the port's own thread.
#pragma once

#include "platform/serial/PseudoTerminal.h"

#include <QByteArray>
#include <QString>

#include <memory>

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
    // Queues a line for the reader; the terminal takes it as the port reads.
    void send(const QByteArray &line);
    // Writes what waits as far as the terminal takes it; watches for room while some is left.
    void flush();
    // Puts back a row that a killed run left on its device.
    void restoreLeftRow();

    db::Session &m_session;
    int m_company;
    serial::PseudoTerminal m_terminal;
    std::unique_ptr<QSocketNotifier> m_room; // the terminal takes more bytes
    QByteArray m_outgoing;                   // lines not yet taken by the terminal
    bool m_failed = false;                   // the terminal refused a write
    std::unique_ptr<QSocketNotifier> m_input;
    QByteArray m_typed; // standard input not yet sent
};

} // namespace zelta::host
