// zelta-host listing --out FILE.pdf: the demo client list's grid printed into a PDF, read back.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct ProcessRun
{
    int exitCode;
    QString out;
    QString err;
};

ProcessRun run(const QString &program, const QStringList &args)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.start(program, args);
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

const QString host = QStringLiteral(ZELTA_BIN_DIR "/zelta-host");

TEST(ListingCommand, TheDemoClientListIsPrintedIntoAPdf)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("clientes.pdf"));
    const ProcessRun listing = run(host, {QStringLiteral("--db"), dir.filePath(QStringLiteral("demo.db")), QStringLiteral("listing"),
                                   QStringLiteral("--out"), pdf});
    ASSERT_EQ(listing.exitCode, 0) << listing.err.toStdString();
    EXPECT_TRUE(listing.out.contains(QLatin1String("1 page written to"))) << listing.out.toStdString();

    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}).out;
    for (const char *expected : {"Listagem Clientes", "Código", "Nome", "País", "E-mail", "SHANGHAI FOOD IMPORT CO., LTD.",
                                 "Emissão:", "Página:"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
}

TEST(ListingCommand, WithoutAnOutputFileItSaysWhatItNeeds)
{
    QTemporaryDir dir;
    const ProcessRun listing = run(host, {QStringLiteral("--db"), dir.filePath(QStringLiteral("demo.db")), QStringLiteral("listing")});
    EXPECT_EQ(listing.exitCode, 2);
    EXPECT_TRUE(listing.err.contains(QLatin1String("listing needs --out FILE.pdf")));
}

} // namespace
