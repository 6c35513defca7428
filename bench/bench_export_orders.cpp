// The export order list on a large database: 100 000 generated orders of three companies with their
// items, labels, invoices, containers and queue rows (ZELTA_BENCH_ORDERS sets another count; building
// the set takes a few minutes).
// - BM_OrderListLocaliza: what "Localiza" does: close the list's MainTable, set its parameters (company 1,
//   open orders with contract), open it with the list's own text and fetch every row, after a first
//   Localiza (the statement translated and kept prepared, as the window's start-up leaves it); counter
//   bare_ms is the same translated text, prepared once, bound and stepped with the bare SQLite API on the
//   same connection, reading every column of every row, and ratio is the list's time over it. Both are
//   the thread's processor time, which the machine's other work changes far less than the wall time (so
//   are BM_InvoicesTabLoad's).
//   Instruction counts of the list's walk and of the bare loop: run it under callgrind with
//   --instr-atstart=no (the benchmark starts the instrumentation once the order set is built),
//   --toggle-collect='*countedListWalk*' --toggle-collect='*countedBareWalk*' and --benchmark_min_time=0,
//   and read each function's inclusive count (bench/order_list_instructions.sh does so).
// - BM_OrderListBareSqlite: that bare step loop alone.
// - BM_OrderListFirstPaint: a new list window shown (its start-up runs Localiza) and its grid grdOV painted.
// - BM_InvoicesTabLoad: the "Invoices" tab's first load of a generated order with three invoices of three
//   released containers: the detail window's Q_Invoice, Q_Container and Q_ContainerProduto closed, given
//   the order's parameters and opened as the tab does, every row fetched; counter bare_ms is the same three
//   translated texts prepared, bound and stepped with the bare SQLite API, and ratio the tab's time over it.
#include "bench/BenchDatabase.h"
#include "bench/OrderSetBench.h"
#include "exportorders/orders/U_OrdemVendaExportacao.h"
#include "exportorders/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "framework/windows/Form.h"
#include "platform/data/Query.h"
#include "platform/db/Database.h"
#include "platform/db/Session.h"
#include "platform/sql/Translator.h"
#include "platform/widgets/Grid.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <ctime>
#include <functional>
#include <memory>
#include <sqlite3.h>
#include <valgrind/callgrind.h>

using namespace zelta;

namespace {

int orderCount()
{
    const QByteArray count = qgetenv("ZELTA_BENCH_ORDERS");
    return count.isEmpty() ? 100000 : count.toInt();
}

// The demo data and the generated orders, in memory, with the session in company 1 as the host leaves it.
db::Session &benchSession()
{
    static std::unique_ptr<db::Session> session =
        bench::openOrderSetSession(QStringLiteral("bench_export_orders"), orderCount());
    return *session;
}

db::Database &benchDatabase()
{
    static const std::unique_ptr<db::Database> database = bench::windowsDatabase(benchSession());
    return *database;
}

// The list's parameters for company 1, open orders with contract.
void setListParameters(data::Query &list)
{
    list.paramByName(QStringLiteral("codigo_empresa")).setValue(1.0);
    list.paramByName(QStringLiteral("situacao")).setValue("A");
    list.paramByName(QStringLiteral("chave")).setValue(0.0);
    list.paramByName(QStringLiteral("categoria")).setValue("C");
}

// An Oracle text translated as the session does and prepared on its connection.
sqlite3_stmt *prepareTranslated(const QString &oracleText, sql::Translation &translation)
{
    db::Session &session = benchSession();
    translation = session.translate(oracleText);
    const QByteArray text = translation.sqliteText.toUtf8();
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(session.handle(), text.constData(), int(text.size()), &statement, nullptr);
    return statement;
}

// The list's text translated and prepared once on the session's connection, as the list's statement cache
// keeps it between opens.
sqlite3_stmt *preparedList(const QString &listText)
{
    static sqlite3_stmt *statement = nullptr;
    if (statement == nullptr) {
        sql::Translation translation;
        statement = prepareTranslated(listText, translation);
    }
    return statement;
}

// The list's text stepped with SQLite alone from its prepared statement: bound as Localiza binds it, every
// column of every row read, reset for the next walk. Returns the rows.
qint64 bareLocaliza(sqlite3_stmt *statement, double &checksum)
{
    const auto bindText = [statement](const char *name, const char *value) {
        sqlite3_bind_text(statement, sqlite3_bind_parameter_index(statement, name), value, -1, SQLITE_STATIC);
    };
    sqlite3_bind_double(statement, sqlite3_bind_parameter_index(statement, ":CODIGO_EMPRESA"), 1.0);
    sqlite3_bind_double(statement, sqlite3_bind_parameter_index(statement, ":CHAVE"), 0.0);
    bindText(":CATEGORIA", "C");
    bindText(":SITUACAO", "A");
    const qint64 rows = bench::readEveryColumn(statement, checksum);
    sqlite3_reset(statement);
    return rows;
}

// The processor time this thread has used, in milliseconds.
double threadMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Times `measured` (which returns the rows it read) against `bare` (the same texts stepped with SQLite alone,
// timed off the benchmark's clock) and sets the counters rows, bare_ms and ratio (measured over bare).
void timeAgainstBare(benchmark::State &state, const std::function<qint64()> &measured,
                     const std::function<void(double &checksum)> &bare)
{
    qint64 rows = 0;
    double checksum = 0;
    double measuredMs = 0;
    double bareMs = 0;
    for (auto _ : state) {
        double start = threadMs();
        rows = measured();
        measuredMs += threadMs() - start;

        state.PauseTiming();
        start = threadMs();
        bare(checksum);
        bareMs += threadMs() - start;
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(checksum);
    bench::setBareLoopCounters(state, rows, measuredMs, bareMs);
}

// What "Localiza" does to the list's dataset, every row walked. Returns the rows.
qint64 walkList(data::Query &list)
{
    list.close();
    setListParameters(list);
    list.open();
    qint64 rows = 0;
    for (list.first(); !list.eof(); list.next())
        ++rows;
    return rows;
}

[[gnu::noinline]] qint64 countedListWalk(data::Query &list)
{
    return walkList(list);
}

[[gnu::noinline]] qint64 countedBareWalk(sqlite3_stmt *statement, double &checksum)
{
    return bareLocaliza(statement, checksum);
}

void BM_OrderListLocaliza(benchmark::State &state)
{
    benchDatabase();
    CALLGRIND_START_INSTRUMENTATION; // under callgrind: the order set is built, what follows is counted
    std::unique_ptr<exportorders::TF_OrdemVendaExportacao> window(
        windows::createForm<exportorders::TF_OrdemVendaExportacao>());
    data::Query &list = *window->MainTable;
    // Both start warm, as a Localiza after the window's first: the list's statement translated and kept
    // prepared by the session, the bare loop's prepared once.
    walkList(list);
    sqlite3_stmt *bare = preparedList(list.sql().text());
    timeAgainstBare(
        state, [&list] { return countedListWalk(list); },
        [bare](double &checksum) { benchmark::DoNotOptimize(countedBareWalk(bare, checksum)); });
}
BENCHMARK(BM_OrderListLocaliza)->Unit(benchmark::kMillisecond);

void BM_OrderListBareSqlite(benchmark::State &state)
{
    benchDatabase();
    const std::unique_ptr<exportorders::TF_OrdemVendaExportacao> window(
        windows::createForm<exportorders::TF_OrdemVendaExportacao>());
    sqlite3_stmt *statement = preparedList(window->MainTable->sql().text());
    double checksum = 0;
    qint64 rows = 0;
    for (auto _ : state)
        rows = bareLocaliza(statement, checksum);
    benchmark::DoNotOptimize(checksum);
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_OrderListBareSqlite)->Unit(benchmark::kMillisecond);

void BM_OrderListFirstPaint(benchmark::State &state)
{
    benchDatabase();
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<exportorders::TF_OrdemVendaExportacao> window(
            windows::createForm<exportorders::TF_OrdemVendaExportacao>());
        window->resize(1280, 800);
        state.ResumeTiming();
        window->show();
        window->grdOV->grab();
        state.PauseTiming();
        window->close();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OrderListFirstPaint)->Unit(benchmark::kMillisecond);

// A generated order with exactly three invoices of three containers, all released (so that the product
// lines, which show released containers only, are read too); the highest id, so the same one every run.
double orderWithThreeInvoicesOfThreeContainers()
{
    return benchSession()
        .selectValue(QStringLiteral(
            "SELECT MAX(ID_ORDEM_VENDA) FROM (SELECT I.ID_ORDEM_VENDA FROM ZELTA_VEN.INVOICE I, ZELTA_VEN.CONTAINER C "
            "WHERE C.ID_INVOICE = I.ID_INVOICE GROUP BY I.ID_ORDEM_VENDA HAVING COUNT(DISTINCT I.ID_INVOICE) = 3 "
            "AND COUNT(*) = 9 AND COUNT(C.SEQUENCIAL_PEDIDO) = 9)"))
        .toDouble();
}

// The tab's three lists, closed, given the order's parameters as the tab's first-time steps give them,
// and opened with every row fetched (a grid with detail levels reads them all). Returns the rows.
qint64 loadInvoicesTab(exportorders::TF_OrdemVendaExportacaoDetalhe &detail, double order, const data::Variant &fobBase)
{
    qint64 rows = 0;
    for (data::Query *query : {detail.Q_Invoice, detail.Q_Container, detail.Q_ContainerProduto}) {
        query->close();
        query->paramByName(QStringLiteral("id_ordem_venda")).setValue(order);
        if (query == detail.Q_Invoice)
            query->paramByName(QStringLiteral("utiliza_valor_base_fob")).setValue(fobBase);
        query->open();
        rows += query->recordCount();
    }
    return rows;
}

// One query's text translated, prepared, bound from its parameters and stepped with SQLite alone, every
// column of every row read. Returns the rows.
qint64 bareQuery(const data::Query &query, double &checksum)
{
    sql::Translation translation;
    sqlite3_stmt *statement = prepareTranslated(query.sql().text(), translation);
    for (const QString &bind : translation.binds) {
        const data::Variant value = query.params().paramByName(bind).value();
        const int index = sqlite3_bind_parameter_index(statement, (QLatin1Char(':') + bind).toUtf8().constData());
        if (value.isNullOrEmpty())
            sqlite3_bind_null(statement, index);
        else
            sqlite3_bind_double(statement, index, value.toDouble());
    }
    return bench::stepEveryColumn(statement, checksum);
}

void BM_InvoicesTabLoad(benchmark::State &state)
{
    benchDatabase();
    const double order = orderWithThreeInvoicesOfThreeContainers();
    if (order == 0) {
        state.SkipWithError("no generated order has three invoices of three released containers");
        return;
    }
    std::unique_ptr<exportorders::TF_OrdemVendaExportacao> list(
        windows::createForm<exportorders::TF_OrdemVendaExportacao>());
    exportorders::TF_OrdemVendaExportacaoDetalhe &detail = *list->detalhe();
    // The export parameters of the order's company, as the detail window's start-up reads them.
    data::Query &parameters = *detail.Q_ParametroExportacao;
    parameters.close();
    parameters.paramByName(QStringLiteral("codigo_empresa"))
        .setValue(benchSession()
                      .selectValue(QStringLiteral("SELECT CODIGO_EMPRESA FROM ZELTA_VEN.ORDEM_VENDA "
                                                  "WHERE ID_ORDEM_VENDA = :ORDEM"),
                                   {{QStringLiteral("ORDEM"), order}})
                      .toDouble());
    parameters.open();
    const data::Variant fobBase = parameters.fieldByName(QStringLiteral("UTILIZA_VALOR_BASE_FOB")).value();
    timeAgainstBare(
        state, [&] { return loadInvoicesTab(detail, order, fobBase); },
        [&detail](double &checksum) {
            for (const data::Query *query : {detail.Q_Invoice, detail.Q_Container, detail.Q_ContainerProduto})
                benchmark::DoNotOptimize(bareQuery(*query, checksum));
        });
    state.counters["order"] = order;
}
BENCHMARK(BM_InvoicesTabLoad)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
