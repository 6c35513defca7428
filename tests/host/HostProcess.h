// Runs the real zelta-host offscreen, with server settings whose password hashes are cheap so that
// creating a demo database takes no time, and the demo users' password in ZELTA_PASSWORD.
#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zelta::host::testing {

struct HostRun
{
    int exitCode;
    QString out;
    QString err;
};

inline const QString DemoPassword = QStringLiteral("demo-Pass-31");

// Server settings with cheap password hashes.
inline QString serverSettings()
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("server.ini"));
    QFile file(path);
    if (!file.exists() && file.open(QIODevice::WriteOnly))
        file.write("[server]\nrole_password=HostTestRole1\npassword_iterations=1000\n[demo]\nuser_password="
                   + DemoPassword.toUtf8() + "\n");
    return path;
}

// Runs zelta-host offscreen; `password` is what ZELTA_PASSWORD holds (null: not set).
inline HostRun runHost(const QStringList &args, const QString &password = DemoPassword)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("ZELTA_APPDB_SETTINGS"), serverSettings());
    env.remove(QStringLiteral("ZELTA_PASSWORD"));
    if (!password.isNull())
        env.insert(QStringLiteral("ZELTA_PASSWORD"), password);
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(ZELTA_BIN_DIR "/zelta-host"), args);
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace zelta::host::testing
