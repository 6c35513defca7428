// The print commands of the real zelta-host against the real libzelta.so and the demo database.
#include "HostProcess.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <memory>

namespace {

using zelta::host::testing::HostRun;

// Waits up to 60 seconds for the program and returns its standard output, decoded as UTF-8. The
// check has to be EXPECT, as gtest's ASSERT macros need a void function; after a failed start or a
// timeout the caller still gets a string, perhaps empty. Exit code and standard error are not
// looked at, so callers judge by the output or the files left behind.
QString runTool(const QString &program, const QStringList &args)
{
    QProcess process;
    process.start(program, args);
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The tests share one temporary directory and one demo.db, and nothing is cleared between them, so
// each output file needs a name of its own, such as x.pdf, guia.txt or shots.
class PrintCommandTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Must come before the first host() call, which builds the database path through this
        // pointer.
        directory = std::make_unique<QTemporaryDir>();
        // The first run creates the demo database that the others share.
        const HostRun run = host({QStringLiteral("print-window")});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    }
    // Deletes the directory with the database and all printed files once the last test of the
    // suite has run, rather than at the end of the process.
    static void TearDownTestSuite() { directory.reset(); }

    static QString path(const QString &name) { return directory->filePath(name); }

    static HostRun host(const QStringList &args)
    {
        // The database option goes ahead of the caller's arguments, so args starts with further
        // options or with the command itself.
        return zelta::host::testing::runHost(QStringList{QStringLiteral("--db"), path(QStringLiteral("demo.db"))} +
                                             args);
    }

    // Static because gtest builds a new fixture object for each test, while the directory has to
    // outlive them all.
    static inline std::unique_ptr<QTemporaryDir> directory;
};

TEST_F(PrintCommandTest, StandAloneCertificateAsPdfHoldsThePrintedLines)
{
    const QString pdf = path(QStringLiteral("x.pdf"));
    const HostRun run =
        host({QStringLiteral("print"), QStringLiteral("ex_impressao_certificado_sanitario_avulso_quintara"),
              QStringLiteral("--out"), pdf});
    // Fatal, since the steps below read the PDF this run should have written.
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QLatin1String("1 page(s) written to"))) << run.out.toStdString();

    // The closing "-" sends the text to standard output, where runTool picks it up; -layout keeps
    // the columns of the page.
    const QString text = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // The demo's stand-alone products, closing row and footer, from the first demo order's shipment.
    for (const char *printed : {"CARNE BOVINA DESOSSADA CONGELADA", "12.510,250", "500,00", "PROTEÍNA BRUTA",
                                "*************************", "38.040,400", "1.220,00", "SHANGHAI FOOD IMPORT CO., LTD.",
                                "PLACA: MTX-2F45", "17:40:00", "LC004512 / S.I.F. 1234", "16001"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(printed))) << printed;

    // Draws page 1 alone at 50 dpi, which shows that the page can be rendered and not just
    // searched for text. pdftoppm adds the page number to the prefix "page", hence the wildcard in
    // the check that follows.
    runTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-f"),
             QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), pdf, path(QStringLiteral("page"))});
    EXPECT_FALSE(QDir(directory->path()).entryList({QStringLiteral("page*.png")}).isEmpty());
}

TEST_F(PrintCommandTest, GuideToStandardOutputWithMemoAndCopies)
{
    const HostRun run = host({QStringLiteral("print"), QStringLiteral("ex_impressao_guia_transito_avulso_quintara"),
                              QStringLiteral("--memo"), QStringLiteral("CARGA LACRADA"), QStringLiteral("--copies"),
                              QStringLiteral("2"), QStringLiteral("--orders"), QStringLiteral("533")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = run.out.split(u'\n');
    // The memo is followed directly by X filler, so this checks both the text passed with --memo
    // and the filling after it.
    EXPECT_TRUE(run.out.contains(QLatin1String("OBS:CARGA LACRADAXXX")));
    EXPECT_TRUE(run.out.contains(QLatin1String("CARIMBO OFICIAL")));
    // The header comes from order 533's shipment: invoice 3401 of company 2.
    EXPECT_TRUE(run.out.contains(QLatin1String("3401")));
    EXPECT_TRUE(run.out.contains(QLatin1String("QKB-7D19")));
    // The pattern is anchored at both ends: 73 blanks, then 02 in columns 74 and 75, and nothing
    // else on the line. Exactly one such line may appear in the output for --copies 2.
    EXPECT_TRUE(lines.filter(QRegularExpression(QStringLiteral("^ {73}02$"))).size() == 1) << run.out.toStdString();
}

TEST_F(PrintCommandTest, TextFileOutput)
{
    const QString txt = path(QStringLiteral("guia.txt"));
    const HostRun run = host({QStringLiteral("print"), QStringLiteral("ex_impressao_guia_transito_avulso_quintara"),
                              QStringLiteral("--out"), txt});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QFile file(txt);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains(QLatin1String("CARIMBO OFICIAL")));
    // Pages would be parted by form feeds, so a count of 0 stands for a single page.
    EXPECT_EQ(text.count(u'\f'), 0); // one page
}

TEST_F(PrintCommandTest, ListPrintsNamesEveryExportWithItsFamily)
{
    const HostRun run = host({QStringLiteral("list-prints")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // A header line names the columns.
    EXPECT_TRUE(run.out.section(u'\n', 0, 0)
                    .contains(QRegularExpression(QStringLiteral("^EXPORT +FAMILY +WINDOW +PRINTER +IN THE LIBRARY$"))))
        << run.out.toStdString();
    // The match is case-sensitive, so the header, which starts with EXPORT, drops out and the rows
    // of the exports remain.
    const QStringList lines = run.out.split(u'\n').filter(QRegularExpression(QStringLiteral("^ex_")));
    // Adding or removing a print export means changing this number too.
    EXPECT_EQ(lines.size(), 38);
    for (const char *family : {"stand-alone", "classic", "compact", "inline"})
        EXPECT_TRUE(run.out.contains(QLatin1String(family))) << family;
    // These names mix upper and lower case, and contains() compares case by default, so a listing
    // that lowercased them would fail here.
    for (const char *mixedCase : {"ex_ImpressaoGuiaTransitoSermide", "ex_ImpressaoGuiaTransitoCordanaVelmar",
                                  "ex_ImpressaoGuiaTransitoVendral", "ex_ImpressaoCertificadoSanitarioCordanaVelmar"})
        EXPECT_TRUE(run.out.contains(QLatin1String(mixedCase))) << mixedCase;
    // Chained filters keep the rows that hold both texts; exactly two are expected.
    EXPECT_TRUE(lines.filter(QStringLiteral("avulso_quintara")).filter(QStringLiteral("available")).size() == 2);
}

// Exit code 2 goes with requests refused for their arguments or an unreadable fixture, 1 with a
// well-formed request the data cannot meet, such as order 999 without an invoice. The --memo
// conflict is expected although the test creates no x.json.
TEST_F(PrintCommandTest, BadRequestsAreClearErrors)
{
    const struct
    {
        QStringList args;
        int exitCode;
        // A part of the expected error text, which also labels the case when its exit code
        // differs.
        const char *message;
    } cases[] = {
        {{QStringLiteral("print")}, 2, "name the export"},
        {{QStringLiteral("print"), QStringLiteral("ex_nao_existe")}, 2, "is no print export"},
        {{QStringLiteral("print"), QStringLiteral("ex_impressao_guia_transito_avulso_quintara"),
          QStringLiteral("--kind"), QStringLiteral("outro")},
         2,
         "--kind is guia, certificado or adicional"},
        {{QStringLiteral("print"), QStringLiteral("ex_impressao_guia_transito_avulso_quintara"),
          QStringLiteral("--out"), QStringLiteral("x.doc")},
         2,
         "--out names a .pdf, .txt or .calls file"},
        {{QStringLiteral("print"), QStringLiteral("ex_impressao_guia_transito_avulso_quintara"),
          QStringLiteral("--orders"), QStringLiteral("1,a")},
         2,
         "--orders takes order numbers"},
        {{QStringLiteral("print"), QStringLiteral("ex_impressao_guia_transito_avulso_quintara"),
          QStringLiteral("--orders"), QStringLiteral("999")},
         1,
         "order 999 has no invoice"},
        {{QStringLiteral("print"), QStringLiteral("ex_impressao_guia_transito_avulso_quintara"),
          QStringLiteral("--calls")},
         2,
         "the call log (--calls, --out FILE.calls) needs --fixture"},
        {{QStringLiteral("print"), QStringLiteral("--fixture"), QStringLiteral("x.json"), QStringLiteral("--memo"),
          QStringLiteral("A")},
         2,
         "--memo cannot go with --fixture"},
        {{QStringLiteral("print"), QStringLiteral("--fixture"), QStringLiteral("nao-existe.json")},
         2,
         "nao-existe.json: $: cannot read"},
    };
    for (const auto &c : cases) {
        const HostRun run = host(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.message;
        EXPECT_TRUE(run.err.contains(QLatin1String(c.message))) << run.err.toStdString();
    }
}

TEST_F(PrintCommandTest, PrintWindowOffscreenSavesItsScreenshot)
{
    const QString shots = path(QStringLiteral("shots"));
    const HostRun run = host({QStringLiteral("--screenshot"), shots, QStringLiteral("print-window"),
                              QStringLiteral("--orders"), QStringLiteral("531,532")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QLatin1String("window F_CertificadoInspecao prepared")));
    // The wildcard leaves room for what the host puts before the window name. The test does not
    // create the shots folder itself, so the run has to.
    EXPECT_FALSE(QDir(shots).entryList({QStringLiteral("*F_CertificadoInspecao.png")}).isEmpty());
}

} // namespace
