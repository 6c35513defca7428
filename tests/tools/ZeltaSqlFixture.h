// The real zelta-sql run on temporary databases and scripts, as an administrator would run it.
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zelta::sqltool::testing {

// Result of one finished process. Both streams are decoded as UTF-8, so a test can compare
// accented output directly with a QString.
struct ToolRun
{
    int exitCode;
    QString out;
    QString err;
};

class ZeltaSql : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The cheapest password hashes that the settings allow keep the logins of these tests fast.
        writeFile(QStringLiteral("server.ini"),
                  "[server]\nrole_password=test-role\npassword_iterations=100000\n[demo]\nuser_password=test-demo\n");
        // The child gets a copy of the caller's environment. ZELTA_PASSWORD is dropped because a
        // value exported in the caller's shell would otherwise reach the login tests as a password
        // source.
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.remove(QStringLiteral("ZELTA_PASSWORD"));
        m_env.insert(QStringLiteral("ZELTA_APPDB_SETTINGS"), path(QStringLiteral("server.ini")));
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }

    QString writeFile(const QString &name, const QByteArray &content)
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    }

    // Starts the tool, writes all of the input and closes the channel, so that a command reading
    // standard input to its end gets one. A run longer than two minutes fails the test, but a
    // ToolRun is still returned.
    ToolRun run(const QStringList &arguments, const QByteArray &input = {})
    {
        QProcess process;
        process.setProcessEnvironment(m_env);
        process.start(QStringLiteral(ZELTA_BIN_DIR "/zelta-sql"), arguments);
        process.write(input);
        process.closeWriteChannel();
        EXPECT_TRUE(process.waitForFinished(120000));
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    // A new database with the application schema.
    QString initDatabase(const QString &name = QStringLiteral("app.db"))
    {
        const ToolRun init = run({QStringLiteral("init"), path(name)});
        EXPECT_EQ(init.exitCode, 0) << init.err.toStdString();
        return path(name);
    }

    // The script takes up standard input here, so a login that reads its password from there needs
    // run() with a script file instead.
    ToolRun runScript(const QString &db, const QByteArray &script, QStringList options = {})
    {
        return run(QStringList{QStringLiteral("run"), db} + options, script);
    }

    // Deleted with its contents when the fixture goes, so each test starts with server.ini alone.
    QTemporaryDir m_dir;
    QProcessEnvironment m_env;
};

} // namespace zelta::sqltool::testing
