// The local SMTP receiver scripts/mail-sink, run by the tour for its e-mail step: started from the
// repository's root (where scripts/demo runs) on a port the system picks, it writes each message it accepts
// into a folder of its own. It is stopped when this object goes, however the step ends, and it dies with
// the host should the host die first: it never outlives the step.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace zelta::host {

// Why the receiver could not start, in one line.
class ReceiverUnavailable : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class MailReceiver
{
public:
    // Starts the receiver writing into `folder` and waits until it listens; throws ReceiverUnavailable.
    explicit MailReceiver(const QString &folder);
    ~MailReceiver();
    MailReceiver(const MailReceiver &) = delete;
    MailReceiver &operator=(const MailReceiver &) = delete;

    int port() const { return m_port; }
    qint64 processId() const { return m_process.processId(); }
    // The raw messages received (NNNN.eml), in the order received.
    QStringList messageFiles() const;

private:
    [[noreturn]] void fail(const QString &why);
    void stop();

    QString m_folder;
    QProcess m_process;
    int m_port = 0;
};

} // namespace zelta::host
