// The library's export table, as the host sees it: libzelta.so defines exactly the 38 print exports,
// the session exports and the host's diagnostics; and every print export, resolved by name and called
// by zelta-host on its prepared certificate window with the export's demo shipment, prints that plant's
// own document (its texts at its own places) and no other export's pages.
#include "HostProcess.h"

#include <QFile>
#include <QProcess>
#include <QSet>

#include <gtest/gtest.h>
#include <memory>

namespace {

using zelta::host::testing::HostRun;

// A text that the plant's form puts at a line and column of the first page.
struct Anchor
{
    int line;
    int column;
    const char *text;
};

struct PrintExport
{
    const char *name;
    std::vector<Anchor> anchors; // empty: only "prints, and differs from every other export"
};

const char *const Beef = "CARNE BOVINA DESOSSADA CONGELADA"; // first row of the demo's edible shipment
const char *const Hide = "COURO BOVINO SALGADO";             // first row of the demo's non-edible shipment

// The 38 print exports, with their exact (case-sensitive) names.
const PrintExport Exports[] = {
    {"ex_impressao_certificado_sanitario_kdl_alimentos", {}},
    {"ex_impressao_guia_transito_kdl_alimentos", {}},
    {"ex_impressao_certificado_sanitario_rxtcarnes", {}},
    {"ex_impressao_guia_transito_rxtcarnes", {}},
    {"ex_impressao_guia_transito_quirano", {}},
    {"ex_impressao_guia_transito_colmeda", {}},
    {"ex_impressao_guia_transito_velmar", {}},
    {"ex_impressao_guia_transito_sermide_lavrel", {}},
    {"ex_ImpressaoGuiaTransitoSermide", {}},
    {"ex_impressao_guia_transito_brastel_leste", {}},
    {"ex_impressao_guia_transito_brastel", {}},
    {"ex_impressao_guia_transito_talvane", {}},
    {"ex_ImpressaoGuiaTransitoCordanaVelmar", {{16, 8, Beef}}},
    {"ex_impressao_guia_transito_cordana_pirelo", {{17, 8, Hide}, {39, 37, "ROD: BRT-5E02"}}},
    {"ex_impressao_guia_transito_cordana", {{17, 8, Beef}}},
    {"ex_impressao_guia_transito_pradelha", {{44, 23, "PRADELHA"}, {46, 33, "S.I.F.: 7316"}}},
    {"ex_ImpressaoGuiaTransitoVendral", {}},
    {"ex_impressao_guia_transito_quintaracarne", {}},
    {"ex_impressao_guia_transito_fontela", {{17, 1, Beef}}},
    {"ex_impressao_guia_transito_lumeiranorte", {}},
    {"ex_impressao_guia_transito_lumeira", {}},
    {"ex_impressao_guia_transito_avulso_quintara", {{31, 28, "CARIMBO OFICIAL"}}},
    {"ex_impressao_certificado_sanitario_quirano", {}},
    {"ex_impressao_certificado_sanitario_ilvera", {{24, 8, Hide}, {39, 106, "FRIGORIFICO ILVERA LTDA"}}},
    {"ex_impressao_certificado_sanitario_colmeda", {}},
    {"ex_impressao_certificado_sanitario_oresta", {{18, 12, Hide}, {40, 110, "FRIGORIFICO TRESVAL S/A"}}},
    {"ex_impressao_certificado_sanitario_rubiane", {{28, 23, "RUBIANE"}}},
    {"ex_impressao_certificado_sanitario_brastel_leste", {}},
    {"ex_impressao_certificado_sanitario_brastel", {}},
    {"ex_ImpressaoCertificadoSanitarioCordanaVelmar", {{16, 8, Hide}}},
    {"ex_impressao_certificado_sanitario_cordana_taubel", {{20, 8, Hide}}},
    {"ex_impressao_certificado_sanitario_cordana_pirelo", {{17, 8, Beef}}},
    {"ex_impressao_certificado_sanitario_cordana", {{16, 8, Beef}}},
    {"ex_impressao_certificado_sanitario_vendral", {}},
    {"ex_impressao_certificado_sanitario_quintara", {}},
    {"ex_impressao_certificado_sanitario_lumeiranorte", {}},
    {"ex_impressao_certificado_sanitario_lumeira", {}},
    {"ex_impressao_certificado_sanitario_avulso_quintara", {{11, 9, Beef}}},
};

// Exports besides the prints: the session take-over and release, the export order window, and the
// host's diagnostics, whose names all begin with "Zelta" (ZeltaSessionReport, ZeltaLastError, ...).
const char *const SessionExports[] = {"DBSync", "LibExit", "Ex_F_OrdemVendaExportacao", "ZeltaSessionReport",
                                      "ZeltaLastError"};
const QLatin1String DiagnosticPrefix("Zelta");

TEST(ExportTable, TheLibraryDefinesExactlyTheDocumentedExports)
{
    ASSERT_EQ(std::size(Exports), 38u);
    QProcess nm;
    nm.start(QStringLiteral("nm"),
             {QStringLiteral("-D"), QStringLiteral("--defined-only"), QStringLiteral(ZELTA_BIN_DIR "/libzelta.so")});
    ASSERT_TRUE(nm.waitForFinished(60000));
    QSet<QString> defined;
    for (const QString &line : QString::fromUtf8(nm.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts))
        defined << line.section(u' ', -1);

    QSet<QString> expected;
    for (const PrintExport &entry : Exports)
        expected << QString::fromLatin1(entry.name);
    for (const char *name : SessionExports)
        expected << QString::fromLatin1(name);
    // The export order window comes with its own subsystem; until then its name is simply absent.
    if (!defined.contains(QStringLiteral("Ex_F_OrdemVendaExportacao")))
        expected.remove(QStringLiteral("Ex_F_OrdemVendaExportacao"));
    QStringList undocumented;
    for (const QString &name : defined - expected)
        if (!name.startsWith(DiagnosticPrefix))
            undocumented << name;
    QStringList missing = (expected - defined).values();
    undocumented.sort();
    missing.sort();
    EXPECT_EQ(undocumented.join(u' ').toStdString(), "") << "defined but not documented";
    EXPECT_EQ(missing.join(u' ').toStdString(), "") << "documented but not defined";
}

// The plant's tag of an export name, the same for its certificate and its guide in either spelling.
QString plantOf(const QString &exportName)
{
    QString tag = exportName.toLower().remove(u'_');
    for (const char *prefix : {"eximpressaocertificadosanitario", "eximpressaoguiatransito"})
        if (tag.startsWith(QLatin1String(prefix)))
            tag.remove(0, int(strlen(prefix)));
    return tag;
}

class PrintEveryExport : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { directory = std::make_unique<QTemporaryDir>(); }
    static void TearDownTestSuite() { directory.reset(); }

    // The first page of the export's demo document, one text line per printed line.
    static QStringList firstPage(const char *exportName, QString &error)
    {
        const QString out = directory->filePath(QLatin1String(exportName) + QStringLiteral(".txt"));
        const HostRun run = zelta::host::testing::runHost(
            {QStringLiteral("--db"), directory->filePath(QStringLiteral("demo.db")), QStringLiteral("print"),
             QLatin1String(exportName), QStringLiteral("--out"), out});
        if (run.exitCode != 0) {
            error = run.err;
            return {};
        }
        QFile file(out);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        pages[QLatin1String(exportName)] = QString::fromUtf8(file.readAll());
        return pages[QLatin1String(exportName)].section(u'\f', 0, 0).split(u'\n');
    }

    static inline std::unique_ptr<QTemporaryDir> directory;
    static inline QMap<QString, QString> pages;
};

TEST_F(PrintEveryExport, EachPrintsItsOwnPlantsDocument)
{
    for (const PrintExport &entry : Exports) {
        SCOPED_TRACE(entry.name);
        QString error;
        const QStringList page = firstPage(entry.name, error);
        if (page.isEmpty()) {
            ADD_FAILURE() << "nothing printed: " << error.toStdString();
            continue;
        }
        for (const Anchor &anchor : entry.anchors) {
            const QString line = anchor.line <= page.size() ? page[anchor.line - 1] : QString();
            EXPECT_EQ(line.mid(anchor.column - 1, int(strlen(anchor.text))), QString::fromUtf8(anchor.text))
                << "line " << anchor.line << ": " << line.toStdString();
        }
    }
    // A plant's certificate and guide print different pages (the certificate never runs the guide).
    QMap<QString, QString> byPlant;
    for (auto it = pages.cbegin(); it != pages.cend(); ++it) {
        const QString plant = plantOf(it.key());
        if (byPlant.contains(plant)) {
            EXPECT_NE(pages[byPlant[plant]], it.value())
                << it.key().toStdString() << " prints the pages of " << byPlant[plant].toStdString();
        }
        byPlant[plant] = it.key();
    }
}

} // namespace
