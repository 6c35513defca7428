// The compact family through the real zelta-host and libzelta.so: every export prints its plant's
// demo shipment with no options and marks that shipment's lots.
#include "HostProcess.h"
#include "platform/db/Session.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>
#include <memory>

namespace {

using zelta::host::testing::HostRun;

// Gives the cases one folder and one demo database. Lots marked by one case stay marked for the
// next, so a case that counts them uses a document number of its own.
class CompactPrintCommandTest : public ::testing::Test
{
protected:
    // Creates just the folder. The database comes into being with the first host run that needs
    // it.
    static void SetUpTestSuite() { directory = std::make_unique<QTemporaryDir>(); }
    static void TearDownTestSuite() { directory.reset(); }

    static HostRun host(const QStringList &args)
    {
        return zelta::host::testing::runHost(
            QStringList{QStringLiteral("--db"), directory->filePath(QStringLiteral("demo.db"))} + args);
    }

    static inline std::unique_ptr<QTemporaryDir> directory;
};

// Prints each compact export without options, so the host itself has to choose the plant's
// shipment and the document number. The lots reported as marked show which shipment it took.
TEST_F(CompactPrintCommandTest, EveryExportPrintsItsPlantsDemoShipment)
{
    const struct
    {
        const char *name;
        const char *printed; // a text of the plant's shipment
        // The start of the host's report: C for a certificate or G for a guide, then the document
        // number, then the lots. A row ending in a comma fixes just the first lot and that more
        // follow, so "905," matches a list that begins with 905 whatever comes after.
        const char *lots;
    } cases[] = {
        {"ex_impressao_certificado_sanitario_vendral", "PICANHA BOVINA DESOSSADA CONGELADA",
         "lots marked C 1: 901, 902, 903, 904"},
        {"ex_ImpressaoGuiaTransitoVendral", "RODOVIARIO - MTX-3A81", "lots marked G 1: 901, 902, 903, 904"},
        {"ex_impressao_certificado_sanitario_rxtcarnes", "CONTINUA...", "lots marked C 1: 905,"},
        {"ex_impressao_guia_transito_rxtcarnes", "ARAGUAÍNA,", "lots marked G 1: 905,"},
        {"ex_impressao_certificado_sanitario_kdl_alimentos", "OBS: PRODUTOS EMBALADOS A VÁCUO.",
         "lots marked C 1: 917, 918, 919"},
        {"ex_impressao_guia_transito_kdl_alimentos", "OOO SEVERNAYA TORGOVLYA", "lots marked G 1: 917, 918, 919"},
        {"ex_impressao_certificado_sanitario_colmeda", "PRODUÇÃO: 25/03/2024 A 25/03/2024", "lots marked C 1: 920,"},
        {"ex_impressao_guia_transito_colmeda", "DISTRIBUIDORA AUSTRAL SPA", "lots marked G 1: 920,"},
        {"ex_impressao_certificado_sanitario_quirano", "FINALIZADO", "lots marked C 1: 925,"},
        {"ex_ImpressaoGuiaTransitoSermide", "OOO SEVERNAYA TORGOVLYA", "lots marked G 1: 936, 937, 938, 939"},
        {"ex_impressao_guia_transito_quirano", "GOLDEN HARBOUR TRADING LIMITED", "lots marked G 1: 925,"},
        {"ex_impressao_guia_transito_velmar", "OBS : ", "lots marked G 1: 940,"},
        {"ex_impressao_guia_transito_sermide_lavrel", "S.I.F.", "lots marked G 1: 954, 955, 956"},
    };
    for (const auto &c : cases) {
        const HostRun run = host({QStringLiteral("print"), QLatin1String(c.name)});
        ASSERT_EQ(run.exitCode, 0) << c.name << ": " << run.err.toStdString();
        // Some of the texts have accented letters, such as ARAGUAÍNA, so they are decoded as UTF-8
        // like the output. The report of the lots is plain ASCII.
        EXPECT_TRUE(run.out.contains(QString::fromUtf8(c.printed))) << c.name << "\n" << run.out.toStdString();
        EXPECT_TRUE(run.out.contains(QLatin1String(c.lots))) << c.name << "\n" << run.out.toStdString();
    }
}

// Runs the same print twice, first with an output that cannot be written and then without one. The
// order matters: once the second run has marked the lots, a count of zero could no longer be
// expected.
TEST_F(CompactPrintCommandTest, LotsAreMarkedOnlyOnceThePagesAreWritten)
{
    // A folder stands where the PDF should go, which makes the write fail without a full disk or
    // special rights.
    const QString folder = directory->filePath(QStringLiteral("not-a-file.pdf"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // Document 77 keeps the count apart from the prints of the case above, which mark their lots
    // with number 1.
    const QStringList print{QStringLiteral("print"), QStringLiteral("ex_impressao_certificado_sanitario_vendral"),
                            QStringLiteral("--doc-number"), QStringLiteral("77")};
    // Opens a new session on each call, so that each count reads the database as the host run just
    // finished left it.
    const auto markedLots = [] {
        const auto session = zelta::db::Session::open(directory->filePath(QStringLiteral("demo.db")));
        return session
            ->selectValue(QStringLiteral("SELECT COUNT(*) FROM ZELTA_PCP.LOTE_ENTRADA WHERE NUMERO_DOCUMENTO = 77"))
            .toInteger();
    };

    const HostRun failed = host(print + QStringList{QStringLiteral("--out"), folder});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_TRUE(failed.err.contains(QLatin1String("cannot write"))) << failed.err.toStdString();
    EXPECT_EQ(markedLots(), 0);

    // Without an output file the pages go to standard output and the run succeeds. The count above
    // zero also proves that the query can find marked lots, so the zero before it was no accident.
    const HostRun printed = host(print);
    ASSERT_EQ(printed.exitCode, 0) << printed.err.toStdString();
    EXPECT_GT(markedLots(), 0);
}

TEST_F(CompactPrintCommandTest, ListPrintsShowsTheFamilyAvailable)
{
    const HostRun run = host({QStringLiteral("list-prints")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Keeps the lines that start with an export's name, followed by spaces and the family's name
    // as a whole word. Splitting first makes the anchor hold for each line.
    const QStringList compact = run.out.split(u'\n').filter(QRegularExpression(QStringLiteral("^ex_\\w+ +compact ")));
    // Equals the number of rows in the table above, so an export added to the family needs a row
    // there and a new count here.
    EXPECT_EQ(compact.size(), 13);
    EXPECT_EQ(compact.filter(QStringLiteral("available")).size(), 13) << run.out.toStdString();
}

} // namespace
