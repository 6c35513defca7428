// The direct purchase order list over 100 000 orders of five items each: the list query through the
// purchase order view (origin 'C': one company and 30 days; origin 'O': one export order) beside the bare
// query of the same orders on the order table, and "Selecionar Todos" over 5 000 listed orders in the list
// window (each order is positioned by its row, never located by key). The export order's purchase tab:
// its query for an export order with a handful of purchase orders (6, the demo's eight) and for one with
// 16 667 (4), each beside the bare query, and one round trip of the purchase windows that each of the tab's
// operations makes (login with the connect-time statements, the hidden show that opens the list, release).
#include "appdb/AppDb.h"
#include "appdb/ServerSettings.h"
#include "exportorders/finance/PurchaseTabStatements.h"
#include "framework/session/U_Global_Library.h"
#include "platform/data/Query.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Session.h"
#include "purchaseorders/ExportOrderPurchaseWindows.h"
#include "purchaseorders/PurchaseStatements.h"
#include "purchaseorders/U_OrdemCompraDireta.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

using namespace zelta;

namespace {

constexpr int kOrders = 100000;
constexpr int kItems = 5;
constexpr int kTickedExportOrder = 7; // its 5 000 orders are all sendable
const QString kName = QStringLiteral("bench_purchase_list");
const QString kPassword = QStringLiteral("bench-password");
const QDate kToday(2024, 5, 15);

// Orders of companies 1 to 3 over two years (numbered in 2022, a year the demo's own orders leave free); every 20th
// order belongs to export order 7 (approved, not sent: sendable), others to export orders 1 to 6 or none.
db::Session &benchSession()
{
    static std::unique_ptr<db::Session> session = [] {
        appdb::ServerSettings settings;
        settings.rolePassword = QStringLiteral("BenchRole1");
        settings.demoPassword = kPassword;
        settings.passwordIterations = 1000;
        appdb::installServer(settings);
        qputenv("ZELTA_ROLE_PASSWORD", settings.rolePassword.toUtf8());
        auto s = appdb::openTestSession(kName);
        appdb::loadDemoData(*s);
        s->log().setEnabled(false);
        s->state().clock = [] { return QDateTime(kToday, QTime(10, 0)); };
        s->startTransaction();
        const QString order = QStringLiteral(
            "INSERT INTO ZELTA_MAT.ORDEM_COMPRA (SEQUENCIAL_ORDEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
            "NUMERO_ORDEM, CODIGO_EMPRESA, CODIGO_FORNECEDOR, ID_CATEGORIA_COMPRA_DIRETA, CODIGO_INDICE, DATA_EMISSAO, "
            "PREVISAO_ENTREGA, WORKFLOW, APROVADO, ENVIADA, VALOR_TOTAL, ORIGEM, ID_ORDEM_VENDA) VALUES (:N, 2022, :N, "
            ":DOC, :EMPRESA, 321, 2, 1, :EMISSAO, :PREVISAO, 1, 'S', 0, 500, :ORIGEM, :OV)");
        const QString item = QStringLiteral(
            "INSERT INTO ZELTA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, "
            "QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL) VALUES (:ID, 2022, :N, :MATERIAL, 10, 10, 100)");
        for (int n = 1; n <= kOrders; ++n) {
            const QDate issued = kToday.addDays(-(n % 730));
            const int exportOrder = n % 20 == 0 ? kTickedExportOrder : (n % 3 == 0 ? 1 + n % 6 : 0);
            s->execute(order, {{QStringLiteral("N"), n},
                               {QStringLiteral("DOC"), QStringLiteral("2022/%1").arg(n)},
                               {QStringLiteral("EMPRESA"), 1 + n % 3},
                               {QStringLiteral("EMISSAO"), issued.startOfDay()},
                               {QStringLiteral("PREVISAO"), issued.addDays(20).startOfDay()},
                               {QStringLiteral("ORIGEM"), exportOrder ? QStringLiteral("O") : QStringLiteral("C")},
                               {QStringLiteral("OV"), exportOrder ? db::Value(exportOrder) : db::Value()}});
            for (int i = 0; i < kItems; ++i)
                s->execute(item, {{QStringLiteral("ID"), 10000 + n * kItems + i},
                                  {QStringLiteral("N"), n},
                                  {QStringLiteral("MATERIAL"), 501 + i % 5}});
        }
        s->commit();
        return s;
    }();
    return *session;
}

int countRows(data::Query &query)
{
    query.open();
    query.fetchAll();
    const int rows = query.recordCount();
    query.close();
    return rows;
}

// Opens the query that `prepare` sets up on "Data_Base" (the bench session) once per iteration, reading
// every row.
void runQuery(benchmark::State &state, const std::function<void(data::Query &)> &prepare)
{
    db::Database database;
    database.setDatabaseName(QStringLiteral("Data_Base"));
    database.attachHandle(&benchSession());
    data::Query query(data::Generation::First);
    query.setDatabaseName(QStringLiteral("Data_Base"));
    prepare(query);
    int rows = 0;
    for (auto _ : state)
        rows = countRows(query);
    state.counters["orders"] = rows;
    database.detach();
}

void runList(benchmark::State &state, const QString &origin, double exportOrder)
{
    runQuery(state, [&](data::Query &query) {
        query.sql().setLines(purchaseorders::statements::ListaOrdensCompra);
        query.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(1.0);
        query.paramByName(QStringLiteral("DATA_INICIAL")).setValue(kToday.addDays(-30));
        query.paramByName(QStringLiteral("DATA_FINAL")).setValue(kToday);
        query.paramByName(QStringLiteral("ORIGEM")).setValue(origin);
        query.paramByName(QStringLiteral("ID_ORDEM_VENDA")).setValue(exportOrder);
    });
}

void runBare(benchmark::State &state, const QString &where)
{
    runQuery(state, [&](data::Query &query) {
        query.sql().setText(QStringLiteral("SELECT * FROM ZELTA_MAT.ORDEM_COMPRA OC WHERE ") + where +
                            QStringLiteral(" ORDER BY OC.ANO_ORDEM_COMPRA DESC, OC.NUMERO_ORDEM_COMPRA DESC"));
    });
}

void BM_ListCompanyPeriodThroughView(benchmark::State &state)
{
    runList(state, QStringLiteral("C"), 0);
}

void BM_ListCompanyPeriodBare(benchmark::State &state)
{
    runBare(state, QStringLiteral("OC.CODIGO_EMPRESA = 1 AND OC.DATA_EMISSAO BETWEEN TO_DATE('15/04/2024', "
                                  "'DD/MM/YYYY') AND TO_DATE('15/05/2024', 'DD/MM/YYYY')"));
}

void BM_ListExportOrderThroughView(benchmark::State &state)
{
    runList(state, QStringLiteral("O"), 4);
}

void BM_ListExportOrderBare(benchmark::State &state)
{
    runBare(state, QStringLiteral("OC.ID_ORDEM_VENDA = 4"));
}

void runPurchaseTab(benchmark::State &state, double exportOrder)
{
    runQuery(state, [&](data::Query &query) {
        query.sql().setText(exportorders::statements::OrdensCompraOrdemVenda);
        query.paramByName(QStringLiteral("ID_ORDEM_VENDA")).setValue(exportOrder);
    });
}

void BM_PurchaseTabFewThroughView(benchmark::State &state)
{
    runPurchaseTab(state, 6);
}

void BM_PurchaseTabFewBare(benchmark::State &state)
{
    runBare(state, QStringLiteral("OC.ID_ORDEM_VENDA = 6"));
}

void BM_PurchaseTabManyThroughView(benchmark::State &state)
{
    runPurchaseTab(state, 4);
}

// One operation's purchase windows without the editor, on export order 6.
void BM_PurchaseWindowsRoundTrip(benchmark::State &state)
{
    benchSession();
    const windows::PurchaseOrderLogin login{QStringLiteral("memory:") + kName, QStringLiteral("ZELTA"), kPassword,
                                            QStringLiteral("1")};
    int orders = 0;
    for (auto _ : state) {
        const std::unique_ptr<windows::PurchaseOrderWindows> purchase =
            purchaseorders::openForExportOrder(nullptr, login, 6, 1);
        orders = purchase->MainTable().recordCount();
    }
    state.counters["orders"] = orders;
}

// "Selecionar Todos" in the list window of export order 7 (5 000 sendable orders), then "Desmarcar Todos".
void BM_SelectAllFiveThousand(benchmark::State &state)
{
    benchSession();
    Global_Library = new TGlobal_Library();
    db::ConnectionParams &params = Global_Library->DBXConnection->params();
    params.setValue(QStringLiteral("Database"), QStringLiteral("memory:") + kName);
    params.setValue(QStringLiteral("User_Name"), QStringLiteral("ZELTA"));
    params.setValue(QStringLiteral("Password"), kPassword);
    Global_Library->DBXConnection->open();
    Global_Library->DBXConnection->session().state().clock = [] { return QDateTime(kToday, QTime(10, 0)); };
    Global_Library->DBXConnection->session().log().setEnabled(false);
    {
        std::unique_ptr<purchaseorders::TF_OrdemCompraDireta> list(
            purchaseorders::TF_OrdemCompraDireta::Create(nullptr));
        list->OrigemOrdemCompra = QStringLiteral("O");
        list->IdOrdemVenda = kTickedExportOrder;
        list->FormShow();
        list->MainTable->fetchAll();
        for (auto _ : state) {
            list->SelecionaTodos(1);
            state.PauseTiming();
            const int ticked = list->quantidadeSelecionados();
            list->SelecionaTodos(0);
            state.ResumeTiming();
            state.counters["ticked"] = ticked;
        }
        state.counters["orders"] = list->MainTable->recordCount();
    }
    delete std::exchange(Global_Library, nullptr);
}

} // namespace

BENCHMARK(BM_ListCompanyPeriodThroughView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListCompanyPeriodBare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListExportOrderThroughView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListExportOrderBare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PurchaseTabFewThroughView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PurchaseTabFewBare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PurchaseTabManyThroughView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PurchaseWindowsRoundTrip)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectAllFiveThousand)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
