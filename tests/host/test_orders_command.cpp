// zelta-host orders: the offscreen tour of the export order windows with its screenshots, and the
// example script that walks the list and a new order.
#include "HostProcess.h"
#include "tests/platform/mail/MailSink.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using zelta::host::testing::HostRun;
using zelta::host::testing::runHost;
using zelta::host::testing::runSql;

// The share of the pixels in which two pictures of one size differ.
double differingShare(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.isNull())
        return 1;
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return double(differing) / (qint64(a.width()) * a.height());
}

// The number each picture's name starts with ("007-F_Clientes.png").
QList<int> pictureNumbers(const QStringList &files)
{
    QList<int> numbers;
    for (const QString &file : files)
        numbers << file.section(u'-', 0, 0).toInt();
    return numbers;
}

TEST(OrdersCommand, OffscreenTourSavesTheListAndTheDetailWindow)
{
    QTemporaryDir dir;
    const QString shots = dir.filePath(QStringLiteral("shots"));
    const QStringList arguments{QStringLiteral("--db"), dir.filePath(QStringLiteral("demo.db")),
                                QStringLiteral("--screenshot"), shots, QStringLiteral("orders")};
    const HostRun run = runHost(arguments);
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QLatin1String("tab: Invoices"))) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QLatin1String("tab: Financeiro"))) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QLatin1String("tab: Ordens Pagamento"))) << run.out.toStdString();
    const QStringList files = QDir(shots).entryList({QStringLiteral("*.png")});
    // The list; order 1's item window, counter-mark editor, text catalogues with their editors, generation window
    // and e-mail dialog, container windows with a line's window, its criteria and the move and copy dialogs;
    // order 10's copy window.
    for (const char *window :
         {"-F_OrdemVendaExportacao.png", "-F_OrdemVendaExportacaoDetalheProduto.png",
          "-F_OrdemVendaExportacaoDetalheContraMarca.png", "-F_OrdemVendaDetalheExigencia.png",
          "-F_OrdemVendaDetalheExigenciaDetalhe.png", "-F_OrdemVendaExportacaoObservacaoBanco.png",
          "-F_OrdemVendaExportacaoObservacaoBancoDetalhe.png", "-F_OrdemVendaExportacaoDocumentos.png",
          "-F_OrdemVendaExportacaoDocumentosEmail.png", "-F_OrdemVendaExportacaoDetalheContainer.png",
          "-F_OrdemVendaExportacaoDetalheContainerProduto.png", "-F_OrdemVendaExportacaoCriterioExpedicaoContainer.png",
          "-F_OrdemVendaExportacaoDetalheMoverContainer.png", "-F_OrdemVendaExportacaoDetalheCopiarContainer.png",
          "-F_OrdemVendaExportacaoCopia.png"})
        EXPECT_FALSE(files.filter(QLatin1String(window)).isEmpty()) << window;
    // Container 1's window shows each of its tabs.
    for (const char *tab : {"tab: Observação Expedição", "tab: Certificados", "tab: Shipping Marks",
                            "tab: Exportação Indireta (container OSLU 975310-8)"})
        EXPECT_TRUE(run.out.contains(QString::fromUtf8(tab))) << tab;
    const QStringList details = files.filter(QStringLiteral("F_OrdemVendaExportacaoDetalhe"));
    ASSERT_GE(details.size(), 2);
    // The picture taken as the detail window shows is taken once its start-up has ended (its tabs for the
    // order's category, the category locked): it shows what the tour's first tab shows, the focus aside.
    const QImage shown(QDir(shots).filePath(details[0]));
    const QImage firstTab(QDir(shots).filePath(details[1]));
    EXPECT_FALSE(shown.isNull());
    EXPECT_LT(differingShare(shown, firstTab), 0.005) << details[0].toStdString();

    // A second run into the same folder numbers its pictures after the first run's.
    ASSERT_EQ(runHost(arguments).exitCode, 0);
    const QList<int> numbers = pictureNumbers(QDir(shots).entryList({QStringLiteral("*.png")}));
    EXPECT_EQ(numbers.size(), 2 * files.size());
    EXPECT_EQ(QSet<int>(numbers.begin(), numbers.end()).size(), numbers.size());
}

// Runs an example script of examples/ on `orders`, on `db` (empty: a fresh database of its own), from the
// repository's root as scripts/demo runs it (the files a script chooses are named from there); each window the
// walk opens shows its controls whole (--check-layout).
void expectEveryStepHolds(const char *script, const QString &db = {})
{
    QTemporaryDir dir;
    const QString root = QStringLiteral(ZELTA_TEST_DATA "/../..");
    const HostRun run = runHost({QStringLiteral("--db"), db.isEmpty() ? dir.filePath(QStringLiteral("demo.db")) : db,
                                 QStringLiteral("--check-layout"), QStringLiteral("--play"),
                                 root + QStringLiteral("/examples/") + QLatin1String(script), QStringLiteral("orders")},
                                zelta::host::testing::DemoPassword, QStringLiteral(ZELTA_BIN_DIR "/zelta-host"), root);
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QLatin1String("play: every step held"))) << run.out.toStdString();
}

TEST(OrdersCommand, TheExampleWalkHoldsEveryStep)
{
    expectEveryStepHolds("orders.play");
}

TEST(OrdersCommand, TheContainerWalkHoldsEveryStep)
{
    expectEveryStepHolds("containers.play");
}

// Order 10's items: a new item with its template, its quantity changed, an item copied from order 11, a
// requirement text picked; and a counter-mark added on order 1.
TEST(OrdersCommand, TheItemsWalkHoldsEveryStep)
{
    expectEveryStepHolds("items.play");
}

// The list's advanced search on each origin: an invoice, an order and a container found and opened, the
// warning of a window the origin cannot open, and the window chosen last kept for the next opening.
TEST(OrdersCommand, TheOrderSearchWalkHoldsEveryStep)
{
    expectEveryStepHolds("order-search.play");
}

// Order 1's discounts typed in the grid and in the discount window, and its payment orders' movements.
TEST(OrdersCommand, TheOrderFinanceWalkHoldsEveryStep)
{
    expectEveryStepHolds("order-finance.play");
}

// The purchase tab in both modes: a purchase order made and deleted through the purchase windows on
// order 6, one linked and unlinked on company 3's order 4.
TEST(OrdersCommand, ThePurchaseTabWalkHoldsEveryStep)
{
    expectEveryStepHolds("purchase-tab.play");
}

// The documents of order 1: a model taken off and attached again, a document printed from the
// generation window and logged, one e-mailed through company 1's mail server (here the local receiver, on
// a port of its own) and logged, an image and an attached file stored with their contents.
TEST(OrdersCommand, TheDocumentsWalkHoldsEveryStep)
{
    const zelta::mail::testing::MailSink receiver;
    ASSERT_NE(receiver.port(), 0) << "the local SMTP receiver did not start";
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("demo.db"));
    const HostRun init = runSql({QStringLiteral("init"), db, QStringLiteral("--demo")});
    ASSERT_EQ(init.exitCode, 0) << init.err.toStdString();
    const QString port = dir.filePath(QStringLiteral("port.sql"));
    QFile update(port);
    ASSERT_TRUE(update.open(QIODevice::WriteOnly));
    update.write(QStringLiteral("UPDATE ZELTA_FIS.EMPRESA SET PORTA = %1 WHERE CODIGO_EMPRESA = 1\n")
                     .arg(receiver.port())
                     .toUtf8());
    update.close();
    const HostRun moved = runSql({QStringLiteral("run"), db, port});
    ASSERT_EQ(moved.exitCode, 0) << moved.err.toStdString();

    expectEveryStepHolds("documents.play", db);

    const QList<QByteArray> messages = receiver.messages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("Content-Disposition: attachment")) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("relatorio.pdf")) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("JVBERi0")) << "the attachment is no PDF"; // "%PDF-" in base64
    EXPECT_EQ(receiver.envelope(0).value(QStringLiteral("to")).toArray().toVariantList(),
              QVariantList{QStringLiteral("compras@shanghai-food.example")});
}

} // namespace
