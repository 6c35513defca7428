// zelta-host --play: the demo-list walk of examples/ run by the real host, a changed expectation that
// stops it with the control tree, and a script whose errors stop it before anything runs.
#include "HostProcess.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using zelta::host::testing::HostRun;
using zelta::host::testing::runHost;

// The script is the one shipped in examples/, two folders up from the test data, so a change to
// that example changes what the tests below must expect.
const QString DemoListScript = QStringLiteral(ZELTA_TEST_DATA "/../../examples/demo-list.play");

// A file that cannot be opened fails the test but still returns, with an empty text.
QString readAll(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

// The name is fixed, so a second call with the same folder replaces the earlier script. The file
// is closed, and so fully written, when `file` goes out of scope, before the host is started on
// the returned path.
QString writeScript(const QTemporaryDir &dir, const QString &text)
{
    const QString path = dir.filePath(QStringLiteral("test.play"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    return path;
}

// The options of the host come first and the command with its own arguments last. Every call with
// the same folder uses the same demo.db, so a later run sees what an earlier one left there.
HostRun play(const QTemporaryDir &dir, const QString &script,
             const QStringList &command = {QStringLiteral("demo-list")})
{
    return runHost(
        QStringList{QStringLiteral("--db"), dir.filePath(QStringLiteral("demo.db")), QStringLiteral("--play"), script} +
        command);
}

TEST(PlayCommand, TheDemoListWalkHoldsEveryStep)
{
    QTemporaryDir dir;
    const HostRun run = play(dir, DemoListScript);
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    // Lines that start with "line N:" report the step on that line of the script; the ones
    // indented by two spaces tell what a step caused, such as a window shown or a question
    // answered.
    for (const char *line : {"line 12: type EditNome \"Frigo Demonstração\": ok", "  window F_Cliente (Cliente) shown",
                             "  message \"Deseja excluir registro?\" (Confirmação) answered Sim", "line 41: close: ok",
                             "play: every step held"})
        EXPECT_TRUE(run.out.contains(QString::fromUtf8(line))) << line << "\n" << run.out.toStdString();
    EXPECT_FALSE(run.out.contains(QLatin1String("FAILED")));
    // shot new-client: the editor's picture, in the screenshot folder beside the database.
    EXPECT_FALSE(QImage(dir.filePath(QStringLiteral("screenshots/new-client.png"))).isNull());
}

TEST(PlayCommand, AChangedExpectationStopsTheWalkWithTheControls)
{
    QTemporaryDir dir;
    QString script = readAll(DemoListScript);
    // The doubled backslash stands for a backslash and a t, which is how the script writes a tab.
    // Only the expected text changes, not the data: the walk still stores CHILE, so the query
    // cannot give CHINA. If the example no longer held this text, nothing would be replaced and
    // the exit code check below would fail.
    script.replace(QStringLiteral("CHILE\\t(67)"), QStringLiteral("CHINA\\t(67)"));
    const HostRun run = play(dir, writeScript(dir, script));
    EXPECT_EQ(run.exitCode, 1) << run.out.toStdString();
    EXPECT_TRUE(
        run.out.contains(QStringLiteral("\"FRIGO DEMONSTRAÇÃO\\tCHINA\\t(67) 3000-1234\\t1\": FAILED: the query gave "
                                        "\"FRIGO DEMONSTRAÇÃO\\tCHILE\\t(67) 3000-1234\\t1\"")))
        << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QLatin1String("line 21: expect sql"))) << run.out.toStdString();
    // The control tree indents by two spaces a level: F_Clientes stands at 4 and B_Novo at 12, so
    // the button lies four levels below its window.
    EXPECT_TRUE(run.out.contains(QLatin1String("    F_Clientes (DemoClientList) \"Clientes\" enabled")));
    EXPECT_TRUE(run.out.contains(QLatin1String("            B_Novo (QToolButton) \"Novo\" enabled")));
    EXPECT_FALSE(run.out.contains(QLatin1String("line 24:"))); // nothing after the failing step
    EXPECT_TRUE(run.out.contains(QLatin1String("play: FAILED")));
}

TEST(PlayCommand, ScriptErrorsStopTheRunBeforeAnythingRuns)
{
    QTemporaryDir dir;
    const HostRun run = play(dir, writeScript(dir, QStringLiteral("window F_Clientes\nclick\npress B_Novo\n")));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(QLatin1String(", line 2: click takes 1 argument(s): click NAME")))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QLatin1String(", line 3: unknown step \"press\""))) << run.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("demo.db")))); // nothing ran

    // A script that cannot be read ends with 2 like one with errors, whereas a step that fails
    // during the run gives 1.
    const HostRun missing = play(dir, dir.filePath(QStringLiteral("none.play")));
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(missing.err.contains(QLatin1String("cannot read"))) << missing.err.toStdString();
}

TEST(PlayCommand, StepsLeftWhenTheCommandEndsRunOnItsDatabase)
{
    QTemporaryDir dir;
    const HostRun run =
        play(dir,
             writeScript(dir, QStringLiteral("expect sql \"SELECT COUNT(*) FROM ZELTA_VEN.ENTIDADE\" 14\n"
                                             "timeout 0.2\n"
                                             "window F_Clientes\n")),
             {QStringLiteral("session")});
    EXPECT_EQ(run.exitCode, 1) << run.out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(
        run.out.contains(QLatin1String("line 1: expect sql \"SELECT COUNT(*) FROM ZELTA_VEN.ENTIDADE\" 14: ok")))
        << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(
        QLatin1String("line 3: window F_Clientes: FAILED: no window is active\n  no window is active")))
        << run.out.toStdString();
}

TEST(PlayCommand, TheErrorWindowOfTheLibraryIsDrivenToo)
{
    QTemporaryDir dir;
    // The script ends without closing F_Erro, so the player has to close it for the host to end.
    // That counts as a held run: the exit code stays 0 and the transcript tells of the closing.
    const HostRun run = play(
        dir, writeScript(dir, QStringLiteral("window F_Erro\nexpect text Memo1 \"Divisão por zero.\"\nshot erro\n")),
        {QStringLiteral("error"), QStringLiteral("1476")});
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(
        run.out.contains(QLatin1String("window F_Erro is still modal: the script has ended, closing it with Cancel")))
        << run.out.toStdString();
}

// The order list's company box refreshes the list when its drop-down closes: choose opens and closes it as a
// user does. The database holds the hand-written demo orders only.
TEST(PlayCommand, ChoosingTheCompanyRefreshesTheOrderList)
{
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("demo.db"));
    // The database is made before the host starts, because the row counts below hold only without
    // generated orders.
    const HostRun init = zelta::host::testing::runSql(
        {QStringLiteral("init"), db, QStringLiteral("--demo"), QStringLiteral("--orders"), QStringLiteral("0")});
    ASSERT_EQ(init.exitCode, 0) << init.err.toStdString();
    // The list goes from 3 rows to 1 when company 3 is chosen; the query then confirms that order
    // 4 belongs to that company.
    const HostRun run = play(dir,
                             writeScript(dir, QStringLiteral("window F_OrdemVendaExportacao\n"
                                                             "expect rows grdOV 3\n"
                                                             "choose DBLookupComboBox1 \"( 03) CARNES DO VALE LTDA.\"\n"
                                                             "expect rows grdOV 1\n"
                                                             "expect sql \"SELECT CODIGO_EMPRESA FROM "
                                                             "ZELTA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 4\" 3\n")),
                             {QStringLiteral("orders")});
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
}

// Every command that shows windows can be driven: the movement list and its editor, the purchase order list
// and its editor, the order confirmation's preview.
TEST(PlayCommand, TheMovementPurchaseAndOrderPrintWindowsAreDriven)
{
    struct Case
    {
        QStringList command;
        const char *script;
    };
    // The first two scripts open an editor from a list, close it and wait for the list again,
    // which holds only once the editor has gone. The third turns the preview from page 1 to page 2
    // with SpeedButton5 and reads the page number back.
    const Case cases[] = {
        {{"movements", "--from", "01/03/2024", "--to", "31/05/2024"},
         "window F_MovimentoContratoCambio\nclick B_Altera\nwindow F_MovimentoContratoCambioDetalhe\nclose\n"
         "window F_MovimentoContratoCambio\n"},
        {{"purchases", "--export-order", "6"},
         "window F_OrdemCompraDireta\nclick btnAltera\nwindow F_OrdemCompraDiretaDetalhe\nclose\n"
         "window F_OrdemCompraDireta\n"},
        {{"order-print", "1"},
         "window F_Preview\nexpect text NumEdit1 1\nclick SpeedButton5\nexpect text NumEdit1 2\n"},
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        // Each pass overwrites test.play, which is fine because the host of the pass before has
        // already ended. The database is kept, so a case must not change data that a later one
        // relies on.
        const HostRun run = play(dir, writeScript(dir, QString::fromUtf8(c.script)), c.command);
        EXPECT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
        EXPECT_TRUE(run.out.contains(QLatin1String("play: every step held"))) << run.out.toStdString();
    }
}

} // namespace
