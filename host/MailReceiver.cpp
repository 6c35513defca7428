/*
 * Runs a mail receiver script as a child process and learns its port from the first line it
 * prints. The constructor returns only once that line has given a port; otherwise it stops the
 * process and throws with the best reason it can find. Stopping asks first and then forces, and
 * the messages are found by listing the folder the script was given.
 */
#include "host/MailReceiver.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>

#include <csignal>
#include <sys/prctl.h>

namespace zelta::host {
namespace {

const QString ReceiverScript = QStringLiteral("scripts/mail-sink");
const QLatin1String ListeningPrefix("listening on 127.0.0.1:");
// How long the receiver may take to start listening, and to end once told to.
constexpr int StartSeconds = 20;
// Applies to each of the two waits in stop(), so stopping may take up to twice this long.
constexpr int StopMilliseconds = 5000;

// The last line a process wrote that says something: Python's own error, for a receiver that ended.
QString lastLine(const QByteArray &output)
{
    // Skipping empty parts drops the piece after the final newline: "Traceback\nOSError: x\n"
    // gives "OSError: x".
    const QStringList lines = QString::fromUtf8(output).split(u'\n', Qt::SkipEmptyParts);
    return lines.isEmpty() ? QString() : lines.last().trimmed();
}

} // namespace

MailReceiver::MailReceiver(const QString &folder) : m_folder(folder)
{
    const QString script = QDir::current().filePath(ReceiverScript);
    if (!QFileInfo(script).isFile())
        throw ReceiverUnavailable(QStringLiteral("no %1 in %2 (the tour runs it from the repository's root, as "
                                                 "scripts/demo does)")
                                      .arg(ReceiverScript, QDir::currentPath())
                                      .toStdString());
    m_process.setProgram(script);
    m_process.setArguments({QStringLiteral("--dir"), folder, QStringLiteral("--port"), QStringLiteral("0")});
    // Should the host die during the step, the system ends the receiver with it.
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // The modifier above has to be set before this. Linux ties the death signal to the thread that
    // started the child, so that thread should live as long as the receiver.
    m_process.start();
    if (!m_process.waitForStarted(StartSeconds * 1000))
        fail(m_process.errorString() + QStringLiteral(" (it runs on /usr/bin/python3 with aiosmtpd, which "
                                                      "scripts/setup installs)"));
    // One deadline covers all the waits: output may arrive without a full line, and after 12
    // seconds the next wait gets only the remaining 8. The loop also ends when the process does.
    const QDeadlineTimer deadline(StartSeconds * 1000);
    while (!m_process.canReadLine() && m_process.waitForReadyRead(int(deadline.remainingTime()))) {
    }
    const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
    if (line.startsWith(ListeningPrefix))
        m_port = line.mid(ListeningPrefix.size()).toInt();
    if (m_port > 0)
        return;
    // A process that ended explains itself on its error output, or failing that by its exit
    // status; one still running is judged by the line it printed, if any.
    if (m_process.state() == QProcess::NotRunning) {
        const QString said = lastLine(m_process.readAllStandardError());
        fail(said.isEmpty() ? QStringLiteral("it ended with status %1").arg(m_process.exitCode()) : said);
    }
    fail(line.isEmpty() ? QStringLiteral("it did not listen within %1 seconds").arg(StartSeconds)
                        : QStringLiteral("it said \"%1\"").arg(line));
}

MailReceiver::~MailReceiver()
{
    stop();
}

void MailReceiver::fail(const QString &why)
{
    // The destructor does not run when the constructor throws, so the process is stopped here
    // first.
    stop();
    throw ReceiverUnavailable(QStringLiteral("%1 could not start: %2").arg(ReceiverScript, why).toStdString());
}

void MailReceiver::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    // The second wait, after kill(), lets QProcess see the process end before it is destroyed.
    if (!m_process.waitForFinished(StopMilliseconds)) {
        m_process.kill();
        m_process.waitForFinished(StopMilliseconds);
    }
}

QStringList MailReceiver::messageFiles() const
{
    const QDir folder(m_folder);
    QStringList files;
    // Sorting by name gives the order received because the numbers are padded: 0002 comes before
    // 0010.
    for (const QString &name : folder.entryList({QStringLiteral("*.eml")}, QDir::Files, QDir::Name))
        files << folder.filePath(name);
    return files;
}

} // namespace zelta::host
