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

// Server settings with the cheapest password hashes that they allow.
inline QString serverSettings()
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("server.ini"));
    QFile file(path);
    if (!file.exists() && file.open(QIODevice::WriteOnly))
        file.write("[server]\nrole_password=HostTestRole1\npassword_iterations=100000\n[demo]\nuser_password=" +
                   DemoPassword.toUtf8() + "\n");
    return path;
}

// A configuration folder of the test run's own, so that the programs keep their preferences there and never
// read or change the user's.
inline QString configurationFolder()
{
    static QTemporaryDir dir;
    return dir.path();
}

// The environment of the programs under test: offscreen, the cheap server settings, the role's password, a
// configuration folder of their own, and ZELTA_PASSWORD holding `password` (null: not set).
inline QProcessEnvironment programEnvironment(const QString &password)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configurationFolder());
    env.insert(QStringLiteral("ZELTA_APPDB_SETTINGS"), serverSettings());
    // The library's own connections enable the database role with the role's password, as scripts/demo sets it.
    env.insert(QStringLiteral("ZELTA_ROLE_PASSWORD"), QStringLiteral("HostTestRole1"));
    env.remove(QStringLiteral("ZELTA_PASSWORD"));
    if (!password.isNull())
        env.insert(QStringLiteral("ZELTA_PASSWORD"), password);
    env.insert(QStringLiteral("LD_LIBRARY_PATH"), QStringLiteral(ZELTA_BIN_DIR));
    return env;
}

// Runs zelta-host offscreen; `password` is what ZELTA_PASSWORD holds (null: not set). `program` is a
// copy of the host elsewhere (its own folder holds its libzelta.so and what the library reads beside
// the host); the platform library then comes from the build. `workingDirectory` (empty: the test's own)
// is where relative paths the program is given are read from.
inline HostRun runHost(const QStringList &args, const QString &password = DemoPassword,
                       const QString &program = QStringLiteral(ZELTA_BIN_DIR "/zelta-host"),
                       const QString &workingDirectory = {})
{
    QProcess process;
    process.setProcessEnvironment(programEnvironment(password));
    process.setWorkingDirectory(workingDirectory);
    process.start(program, args);
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Runs zelta-sql, the database tool, in the same environment.
inline HostRun runSql(const QStringList &args)
{
    return runHost(args, DemoPassword, QStringLiteral(ZELTA_BIN_DIR "/zelta-sql"));
}

// Copies zelta-host and libzelta.so into `dir`, so that a test controls what lies beside them; returns the
// copied host.
inline QString copyHostInto(const QString &dir)
{
    for (const char *file : {"zelta-host", "libzelta.so"}) {
        const QString target = dir + u'/' + QLatin1String(file);
        EXPECT_TRUE(QFile::copy(QStringLiteral(ZELTA_BIN_DIR "/") + QLatin1String(file), target)) << file;
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return dir + QStringLiteral("/zelta-host");
}

} // namespace zelta::host::testing
