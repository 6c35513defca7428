// The classic family through the real zelta-host and libzelta.so on the demo database: every export
// prints its plant's demo shipment, and each document shows what only its layout prints.
#include "HostProcess.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using zelta::host::testing::HostRun;

// Prints each listed export by name on one shared demo database and looks for texts in what the
// host writes to standard output. No output file is given, so the pages arrive there as text, and
// a form feed among them shows that the shipment takes more than one page.
TEST(ClassicPrintCommand, EveryClassicExportPrintsItsPlantsShipment)
{
    // The folder outlives the loop, so the runs all name the same demo.db, and it is removed when
    // the test ends.
    QTemporaryDir directory;
    const QString database = directory.filePath(QStringLiteral("demo.db"));
    const struct
    {
        // The export's exact name, as the print command takes it. Guides and certificates of one
        // plant are separate rows, since their layouts print different texts.
        const char *name;
        std::vector<const char *> printed;
    } cases[] = {
        {"ex_impressao_certificado_sanitario_lumeira", {"18101", "AL NOOR FOODSTUFF TRADING LLC", "16.010,500"}},
        {"ex_impressao_guia_transito_lumeira", {"CARIMBO OFICIAL", "18101", "CAMINHAO FRIGORIFICO 21 PLACA: RKT-4A18"}},
        {"ex_impressao_certificado_sanitario_lumeiranorte", {"18201", "18202", "\f"}},
        {"ex_impressao_guia_transito_lumeiranorte", {"X  X  X  X X X", "LC005133 / S.I.F 1234"}},
        {"ex_impressao_certificado_sanitario_quintara", {"Obs:CARGA PALETIZADA", "18301", "18302", "\f"}},
        {"ex_impressao_guia_transito_quintaracarne", {"18401", "18402", "\f"}},
        {"ex_impressao_certificado_sanitario_rubiane", {"RUBIANE - SIF 1234", "GOLDEN HARBOUR TRADING LIMITED"}},
        {"ex_impressao_guia_transito_pradelha", {"PRADELHA", "S.I.F.: 7316", "OBS:", "26.985,100"}},
        {"ex_impressao_certificado_sanitario_brastel", {"Temp.: 0 GRAUS", "ZELTA MATRIZ - S.I.F.: 1234", "18701"}},
        {"ex_impressao_guia_transito_brastel", {"Temp.: 0 GRAUS", "OBS:", "18701"}},
        {"ex_impressao_certificado_sanitario_brastel_leste",
         {"Temp.: 0 GRAUS", "18801", "2345 - FRIGORIFICO ZELTA S.A. - FILIAL ARAGUAINA"}},
        {"ex_impressao_guia_transito_brastel_leste", {"OBS:", "18801", "2024"}},
        {"ex_impressao_guia_transito_talvane", {"TALVANE - S.I.F.: 4816", "OBS:", "18901"}},
    };
    for (const auto &c : cases) {
        // The checks below print the host's output but not the export, so the trace adds its name
        // to a failure.
        SCOPED_TRACE(c.name);
        const HostRun run = zelta::host::testing::runHost(
            {QStringLiteral("--db"), database, QStringLiteral("print"), QString::fromLatin1(c.name)});
        // A failed print ends the whole test here, while a missing text below is reported and the
        // remaining texts and exports are still checked.
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        for (const char *printed : c.printed)
            EXPECT_TRUE(run.out.contains(QString::fromUtf8(printed))) << printed << "\n" << run.out.toStdString();
    }
}

} // namespace
