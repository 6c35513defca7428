// zelta-host orders --fake-reader: the play step scan needs the stand-in reader, and the production walk
// reads labels through it.
#include "HostProcess.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

using zelta::host::testing::HostRun;
using zelta::host::testing::runHost;
using zelta::host::testing::runSql;

QString writtenFile(const QTemporaryDir &dir, const char *name, const QByteArray &text)
{
    const QString path = dir.filePath(QLatin1String(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
}

TEST(FakeReader, AScriptThatScansNeedsTheFakeReaderBeforeAnythingRuns)
{
    QTemporaryDir dir;
    const QString script = writtenFile(dir, "scan.play", "window F_OrdemVendaExportacao\nscan P00000000000041\n");
    const HostRun run = runHost({QStringLiteral("--db"), dir.filePath(QStringLiteral("demo.db")),
                                 QStringLiteral("--play"), script, QStringLiteral("orders")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(QLatin1String("line 2: scan needs zelta-host orders --fake-reader")))
        << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("demo.db"))));
}

// examples/production.play on a fresh database: a release untick answered No and Yes, a transfer by
// selection, the destination's refusals, boxes and a pallet read through the stand-in reader and refusals in
// the message window, the database checked after each; the reader row names its own device again afterwards.
// Each window the walk opens shows its controls whole.
TEST(FakeReader, TheProductionWalkReadsLabelsThroughTheStandInReader)
{
    QTemporaryDir dir;
    const QString root = QStringLiteral(ZELTA_TEST_DATA "/../..");
    const QString database = dir.filePath(QStringLiteral("demo.db"));
    const HostRun run = runHost({QStringLiteral("--db"), database, QStringLiteral("--check-layout"),
                                 QStringLiteral("--play"), root + QStringLiteral("/examples/production.play"),
                                 QStringLiteral("orders"), QStringLiteral("--fake-reader")},
                                zelta::host::testing::DemoPassword, QStringLiteral(ZELTA_BIN_DIR "/zelta-host"), root);
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QLatin1String("play: every step held"))) << run.out.toStdString();
    const QString query = writtenFile(
        dir, "port.sql", "SELECT PORTA_LEITOR FROM ZELTA_PCP.PARAMETRO_BALANCA WHERE ESTACAO = 'EXPEDICAO-01'\n");
    const HostRun port = zelta::host::testing::runSql({QStringLiteral("run"), database, query});
    EXPECT_TRUE(port.out.contains(QLatin1String("ttyUSB0"))) << port.out.toStdString() << port.err.toStdString();
}

// The reading window of order 10's boxes of 10101 going to order 12, on company 2.
const QByteArray ToTheReadingWindow = "window F_OrdemVendaExportacao\n"
                                      "choose DBLookupComboBox1 \"( 02) FRIGORÍFICO ZELTA S.A. - FILIAL ARAGUAÍNA\"\n"
                                      "locate grdOV ID_ORDEM_VENDA 10\n"
                                      "click B_Altera\n"
                                      "window F_OrdemVendaExportacaoDetalhe\n"
                                      "tab PageControl1 TabLinhaProducao\n"
                                      "click btnTransfEtqOV\n"
                                      "window F_OrdemVendaExportacaoTransferenciaEtq\n"
                                      "type edtOrdemVenda 12\n"
                                      "type edtProduto 10101\n"
                                      "choose rgCriterio \"Ler Etiqueta\"\n"
                                      "click B_Transferencia\n"
                                      "window F_OrdemVendaLeituraEtiquetas\n";

// A scan far longer than the terminal holds reaches the window whole, while the window reads it; the
// reader then goes on with the next label.
TEST(FakeReader, AScanLongerThanTheTerminalHoldsIsReadWithoutHangingTheHost)
{
    QTemporaryDir dir;
    const QByteArray script = ToTheReadingWindow + "scan " + QByteArray(20000, '7') +
                              "\n"
                              "window F_ImpressaoEtiquetasMensagem\n"
                              "expect text Panel1 \"Código de Barras não parametrizado!\"\n"
                              "click BtnOk\n"
                              "window F_OrdemVendaLeituraEtiquetas\n"
                              "scan 00010101071124025000241102101\n"
                              "expect text lblTotalCaixas \"Total de Caixas transferidas: 1\"\n";
    const HostRun run =
        runHost({QStringLiteral("--db"), dir.filePath(QStringLiteral("demo.db")), QStringLiteral("--play"),
                 writtenFile(dir, "long.play", script), QStringLiteral("orders"), QStringLiteral("--fake-reader")});
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QLatin1String("play: every step held"))) << run.out.toStdString();
}

// A stand-in killed while it runs leaves the workstation's row on its pseudo-terminal; the next run puts
// the row back as it was before the killed one.
TEST(FakeReader, ARunPutsBackTheReaderRowAKilledRunLeft)
{
    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("demo.db"));
    ASSERT_EQ(runSql({QStringLiteral("init"), database, QStringLiteral("--demo")}).exitCode, 0);
    const QString portQuery = writtenFile(
        dir, "port.sql", "SELECT PORTA_LEITOR FROM ZELTA_PCP.PARAMETRO_BALANCA WHERE ESTACAO = 'EXPEDICAO-01'\n");
    const auto port = [&] { return runSql({QStringLiteral("run"), database, portQuery}).out; };

    QProcess killed;
    killed.setProcessEnvironment(zelta::host::testing::programEnvironment(zelta::host::testing::DemoPassword));
    killed.start(QStringLiteral(ZELTA_BIN_DIR "/zelta-host"),
                 {QStringLiteral("--db"), database, QStringLiteral("--play"),
                  writtenFile(dir, "wait.play", "timeout 60\nwindow F_NenhumaJanela\n"), QStringLiteral("orders"),
                  QStringLiteral("--fake-reader")});
    const QDeadlineTimer deadline(30000);
    while (!port().contains(QLatin1String("pts/")) && !deadline.hasExpired())
        QThread::msleep(100);
    killed.kill();
    killed.waitForFinished();
    ASSERT_TRUE(port().contains(QLatin1String("pts/"))) << port().toStdString();

    const HostRun next = runHost({QStringLiteral("--db"), database, QStringLiteral("--play"),
                                  writtenFile(dir, "list.play", "window F_OrdemVendaExportacao\n"),
                                  QStringLiteral("orders"), QStringLiteral("--fake-reader")});
    EXPECT_EQ(next.exitCode, 0) << next.out.toStdString() << next.err.toStdString();
    EXPECT_TRUE(port().contains(QLatin1String("ttyUSB0"))) << port().toStdString();
}

} // namespace
