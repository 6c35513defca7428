// The local SMTP receiver (scripts/mail-sink) run for a test: started on a port the system picks, its
// messages read back from its folder, stopped by its process id.
#pragma once

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <csignal>

namespace zelta::mail::testing {

// The decoded content of the part of a raw message whose headers contain `marker`.
inline QByteArray partContent(const QByteArray &raw, const QByteArray &marker)
{
    const qsizetype at = raw.indexOf(marker);
    if (at < 0)
        return {};
    const qsizetype start = raw.indexOf("\r\n\r\n", at) + 4;
    const qsizetype end = raw.indexOf("\r\n--", start);
    return QByteArray::fromBase64(raw.mid(start, end - start));
}

class MailSink
{
public:
    // Starts the receiver with `options`; port() is 0 when it did not start.
    explicit MailSink(const QStringList &options = {})
    {
        m_process.setProgram(QStringLiteral(ZELTA_TEST_DATA "/../../scripts/mail-sink"));
        m_process.setArguments(QStringList{QStringLiteral("--dir"), m_folder.path()} + options);
        m_process.start();
        if (!m_process.waitForStarted(10000))
            return;
        while (m_process.waitForReadyRead(20000)) {
            const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
            if (line.startsWith(QLatin1String("listening on 127.0.0.1:"))) {
                m_port = line.section(QLatin1Char(':'), -1).toInt();
                return;
            }
        }
    }
    ~MailSink()
    {
        if (m_process.state() != QProcess::NotRunning) {
            ::kill(pid_t(m_process.processId()), SIGTERM);
            m_process.waitForFinished(5000);
        }
    }
    MailSink(const MailSink &) = delete;
    MailSink &operator=(const MailSink &) = delete;

    int port() const { return m_port; }
    const QString folder() const { return m_folder.path(); }

    // The raw messages received, in order.
    QList<QByteArray> messages() const
    {
        QList<QByteArray> all;
        for (const QString &name :
             QDir(m_folder.path()).entryList({QStringLiteral("*.eml")}, QDir::Files, QDir::Name)) {
            QFile file(QDir(m_folder.path()).filePath(name));
            if (file.open(QIODevice::ReadOnly))
                all << file.readAll();
        }
        return all;
    }
    // The envelope of the n-th message: "from", "to", "user".
    QJsonObject envelope(int index) const
    {
        QFile file(QDir(m_folder.path()).filePath(QStringLiteral("%1.json").arg(index + 1, 4, 10, QLatin1Char('0'))));
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
    }

private:
    QTemporaryDir m_folder;
    QProcess m_process;
    int m_port = 0;
};

} // namespace zelta::mail::testing
