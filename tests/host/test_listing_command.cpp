// zelta-host listing --out FILE.pdf: the demo client list's grid printed into a PDF, read back.
#include "HostProcess.h"

namespace zelta::host::testing {
namespace {

// Standard output of a command-line tool (pdftotext, pdfimages).
QString toolOutput(const QString &program, const QStringList &args)
{
    QProcess process;
    process.start(program, args);
    EXPECT_TRUE(process.waitForFinished(60000));
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(ListingCommand, TheDemoClientListIsPrintedIntoAPdfWithTheCompanyLogo)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("clientes.pdf"));
    const HostRun listing = runHost({QStringLiteral("--db"), dir.filePath(QStringLiteral("demo.db")),
                                     QStringLiteral("listing"), QStringLiteral("--out"), pdf});
    ASSERT_EQ(listing.exitCode, 0) << listing.err.toStdString();
    EXPECT_TRUE(listing.out.contains(QLatin1String("1 page written to"))) << listing.out.toStdString();

    const QString text = toolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    for (const char *expected : {"Listagem Clientes", "Código", "Nome", "País", "E-mail",
                                 "SHANGHAI FOOD IMPORT CO., LTD.", "Emissão:", "Página:"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    // The logo of the session's company: one image line below pdfimages' two header lines.
    const QStringList images =
        toolOutput(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(images.size(), 3) << images.join(u'\n').toStdString();
}

TEST(ListingCommand, WithoutAnOutputFileItSaysWhatItNeeds)
{
    QTemporaryDir dir;
    const HostRun listing =
        runHost({QStringLiteral("--db"), dir.filePath(QStringLiteral("demo.db")), QStringLiteral("listing")});
    EXPECT_EQ(listing.exitCode, 2);
    EXPECT_TRUE(listing.err.contains(QLatin1String("listing needs --out FILE.pdf")));
}

} // namespace
} // namespace zelta::host::testing
