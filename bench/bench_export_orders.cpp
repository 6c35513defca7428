// The export order list on a large database: 100 000 generated orders of three companies with their
// items, labels, invoices, containers and queue rows (ZELTA_BENCH_ORDERS sets another count; building
// the set takes a few minutes).
// - BM_OrderListLocaliza: what "Localiza" does: close the list's MainTable, set its parameters (company 1,
//   open orders with contract), open it with the list's own text and fetch every row; counter bare_ms is
//   the same translated text stepped with the bare SQLite API on the same connection, reading every
//   column of every row, and ratio is the list's time over it. Both are the thread's processor time, which
//   the machine's other work changes far less than the wall time.
// - BM_OrderListBareSqlite: that bare step loop alone.
// - BM_OrderListFirstPaint: a new list window shown (its start-up runs Localiza) and its grid grdOV painted.
#include "bench/OrderSetBench.h"
#include "exportorders/U_OrdemVendaExportacao.h"
#include "framework/windows/Form.h"
#include "platform/data/Query.h"
#include "platform/db/Database.h"
#include "platform/db/Session.h"
#include "platform/sql/Translator.h"
#include "platform/widgets/Grid.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <ctime>
#include <memory>
#include <sqlite3.h>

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
    static std::unique_ptr<db::Database> database = [] {
        auto d = std::make_unique<db::Database>();
        d->setDatabaseName(QStringLiteral("Data_Base"));
        d->attachHandle(&benchSession());
        return d;
    }();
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

// The list's text stepped with SQLite alone: every column of every row read. Returns the rows.
// The processor time this thread has used, in milliseconds.
double threadMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

qint64 bareLocaliza(const QString &listText, double &checksum)
{
    db::Session &session = benchSession();
    const sql::Translation translation = session.translate(listText);
    const QByteArray text = translation.sqliteText.toUtf8();
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(session.handle(), text.constData(), int(text.size()), &statement, nullptr);
    const auto bindText = [statement](const char *name, const char *value) {
        sqlite3_bind_text(statement, sqlite3_bind_parameter_index(statement, name), value, -1, SQLITE_STATIC);
    };
    sqlite3_bind_double(statement, sqlite3_bind_parameter_index(statement, ":CODIGO_EMPRESA"), 1.0);
    sqlite3_bind_double(statement, sqlite3_bind_parameter_index(statement, ":CHAVE"), 0.0);
    bindText(":CATEGORIA", "C");
    bindText(":SITUACAO", "A");
    return bench::stepEveryColumn(statement, checksum);
}

void BM_OrderListLocaliza(benchmark::State &state)
{
    benchDatabase();
    std::unique_ptr<exportorders::TF_OrdemVendaExportacao> window(
        windows::createForm<exportorders::TF_OrdemVendaExportacao>());
    data::Query &list = *window->MainTable;
    qint64 rows = 0;
    double checksum = 0;
    double listMs = 0;
    double bareMs = 0;
    for (auto _ : state) {
        double start = threadMs();
        list.close();
        setListParameters(list);
        list.open();
        rows = 0;
        for (list.first(); !list.eof(); list.next())
            ++rows;
        listMs += threadMs() - start;

        state.PauseTiming();
        start = threadMs();
        benchmark::DoNotOptimize(bareLocaliza(list.sql().text(), checksum));
        bareMs += threadMs() - start;
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(checksum);
    const double iterations = double(state.iterations());
    state.counters["rows"] = double(rows);
    state.counters["bare_ms"] = bareMs / iterations;
    state.counters["ratio"] = bareMs > 0 ? listMs / bareMs : 0;
}
BENCHMARK(BM_OrderListLocaliza)->Unit(benchmark::kMillisecond);

void BM_OrderListBareSqlite(benchmark::State &state)
{
    benchDatabase();
    const std::unique_ptr<exportorders::TF_OrdemVendaExportacao> window(
        windows::createForm<exportorders::TF_OrdemVendaExportacao>());
    const QString listText = window->MainTable->sql().text();
    double checksum = 0;
    qint64 rows = 0;
    for (auto _ : state)
        rows = bareLocaliza(listText, checksum);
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
