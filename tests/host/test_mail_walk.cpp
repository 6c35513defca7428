// The demo tour's e-mail step: order 1's documents e-mailed, on a copy of the database, through a receiver
// the step starts and stops; a receiver that cannot start skips the step and the tour goes on.
#include "HostProcess.h"
#include "platform/db/Session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>

namespace {

using zelta::host::testing::DemoPassword;
using zelta::host::testing::HostRun;
using zelta::host::testing::programEnvironment;
using zelta::host::testing::runHost;

const QString RepositoryRoot = QStringLiteral(ZELTA_TEST_DATA "/../..");

// The files the step's output names after `label` ("e-mail received: FILE").
QStringList namedFiles(const QString &out, const char *label)
{
    const QRegularExpression line(QStringLiteral("^%1: (.+)$").arg(QLatin1String(label)),
                                  QRegularExpression::MultilineOption);
    QStringList files;
    for (const QRegularExpressionMatch &match : line.globalMatch(out))
        files << match.captured(1);
    return files;
}

QByteArray contents(const QString &file)
{
    QFile in(file);
    EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << file.toStdString();
    return in.readAll();
}

bool processAlive(qint64 pid)
{
    return ::kill(pid_t(pid), 0) == 0 || errno != ESRCH;
}

TEST(MailWalk, TheTourEmailsOrderOnesDocumentsOnACopyAndStopsItsReceiver)
{
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("demo.db"));
    QProcess host;
    host.setProcessEnvironment(programEnvironment(DemoPassword));
    host.setWorkingDirectory(RepositoryRoot); // where scripts/demo runs the tour
    host.start(QStringLiteral(ZELTA_BIN_DIR "/zelta-host"), {QStringLiteral("--db"), db, QStringLiteral("demo")});
    // The receiver must be gone once the step says so, while the tour goes on.
    QString out;
    static const QRegularExpression started(QStringLiteral("mail receiver \\(process (\\d+)\\) listening"));
    while (!out.contains(QLatin1String("mail receiver stopped")) && host.waitForReadyRead(60000))
        out += QString::fromUtf8(host.readAllStandardOutput());
    const QRegularExpressionMatch receiver = started.match(out);
    ASSERT_TRUE(receiver.hasMatch()) << out.toStdString() << host.readAllStandardError().toStdString();
    EXPECT_FALSE(processAlive(receiver.captured(1).toLongLong())) << "the receiver outlived its step";
    ASSERT_TRUE(host.waitForFinished(120000));
    out += QString::fromUtf8(host.readAllStandardOutput());
    EXPECT_EQ(host.exitCode(), 0) << out.toStdString() << host.readAllStandardError().toStdString();
    EXPECT_TRUE(out.contains(QLatin1String("play: every step held"))) << out.toStdString();

    // The filled packing list and the two messages are kept beside the database; the .docx kept is the one
    // sent, and the commercial invoice went as "relatorio.pdf".
    const QStringList documents = namedFiles(out, "document filled");
    const QStringList messages = namedFiles(out, "e-mail received");
    ASSERT_EQ(documents, QStringList{dir.filePath(QStringLiteral("demo-mail-PackingList.docx"))}) << out.toStdString();
    ASSERT_EQ(messages.size(), 2) << out.toStdString();
    const QByteArray docx = contents(documents[0]);
    ASSERT_TRUE(docx.startsWith("PK")) << "no .docx package";
    const QByteArray all = contents(messages[0]) + contents(messages[1]);
    EXPECT_TRUE(all.contains("PackingList.docx"));
    EXPECT_TRUE(all.contains(docx.left(57).toBase64())) << "the kept document is not the one sent";
    EXPECT_TRUE(all.contains("relatorio.pdf"));
    for (const QString &file : documents + messages)
        EXPECT_EQ(QFileInfo(file).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
                  QFile::ReadOwner | QFile::WriteOwner)
            << file.toStdString();

    // The user's database neither logged the sendings nor points at the step's receiver.
    const std::unique_ptr<zelta::db::Session> session = zelta::db::Session::open(db);
    EXPECT_EQ(session
                  ->selectValue(QStringLiteral("SELECT COUNT(*) FROM ZELTA_VEN.LOG_IMPRESSAO_DOC_INVOICE "
                                               "WHERE FORMA_ENVIO = 'E'"))
                  .toText(),
              QStringLiteral("0"));
    EXPECT_EQ(
        session->selectValue(QStringLiteral("SELECT PORTA FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1")).toText(),
        QStringLiteral("2525"));
}

// A receiver that ends before it listens (here: its Python lacks aiosmtpd) skips the step with its own error,
// in one line, and the tour goes on to its other steps.
TEST(MailWalk, AReceiverThatCannotStartSkipsTheStepAndTheTourGoesOn)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("scripts")));
    QFile receiver(dir.filePath(QStringLiteral("scripts/mail-sink")));
    ASSERT_TRUE(receiver.open(QIODevice::WriteOnly));
    receiver.write("#!/bin/sh\necho \"ModuleNotFoundError: No module named 'aiosmtpd'\" >&2\nexit 1\n");
    receiver.close();
    receiver.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    const HostRun run =
        runHost({QStringLiteral("--db"), dir.filePath(QStringLiteral("demo.db")), QStringLiteral("demo")}, DemoPassword,
                QStringLiteral(ZELTA_BIN_DIR "/zelta-host"), dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QLatin1String("skipped: scripts/mail-sink could not start: ModuleNotFoundError: No "
                                               "module named 'aiosmtpd'\n")))
        << run.out.toStdString();
    EXPECT_FALSE(run.out.contains(QLatin1String("e-mail received")));
    EXPECT_GT(QFileInfo(dir.filePath(QStringLiteral("demo-listing.pdf"))).size(), 0) << "the tour stopped";
}

} // namespace
