// The production labels of one export order among a whole plant's: 300 000 generated labels (the
// variable ZELTA_BENCH_LABELS sets another count), of which 2 000 count for order 10, a quarter through
// each of the four ways a box belongs to an order. Each benchmark runs with the label indexes of the
// schema (argument 1) and without them (argument 0): IX_LOTE_ENTRADA_CAIXA and IX_LOTE_ENTRADA_PALLET
// (the list's plan is the same either way: it starts from the order's production items, production tables
// and labels). The list's CPU time is to stay within 20 % from 30 000 to 300 000 labels.
// - BM_OrderLabelsOpen: the production tab's Q_EtqOv for order 10 opened through the dataset layer and
//   every row fetched; counter bare_ms is the same translated text stepped with the bare SQLite API,
//   reading every column, and ratio is the dataset's time over it.
// - BM_BoxByNumber: the label reader's box-by-number lookup of a box of order 10, as the reader opens it.
// - BM_PalletById: the reader's pallet lookup, which counts the pallet's boxes.
// The query plans of the three statements and of the reader's and the transfer's moves are printed once on
// standard error.
#include "appdb/AppDb.h"
#include "appdb/OrderSetGenerator.h"
#include "bench/BenchDatabase.h"
#include "bench/OrderSetBench.h"
#include "exportorders/production/ProductionStatements.h"
#include "platform/data/Query.h"
#include "platform/db/Database.h"
#include "platform/db/Session.h"
#include "platform/sql/Translator.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <sqlite3.h>

using namespace zelta;
namespace sqls = exportorders::statements;

namespace {

constexpr qint64 CountedOrder = 10;

int labelCount()
{
    const QByteArray count = qgetenv("ZELTA_BENCH_LABELS");
    return count.isEmpty() ? 300000 : count.toInt();
}

struct Index
{
    const char *name;
    const char *definition;
};

const Index LabelIndexes[] = {
    {"ZELTA_PCP.IX_LOTE_ENTRADA_CAIXA", "ZELTA_PCP.LOTE_ENTRADA (NUMERO_CAIXA)"},
    {"ZELTA_PCP.IX_LOTE_ENTRADA_PALLET", "ZELTA_PCP.LOTE_ENTRADA (ID_PALLET)"},
};

db::Session &benchSession()
{
    static std::unique_ptr<db::Session> session = [] {
        auto s = appdb::openTestSession(QStringLiteral("bench_production_labels"));
        s->log().setEnabled(false);
        appdb::loadDemoData(*s);
        appdb::ProductionLabelOptions options;
        options.order = CountedOrder;
        options.labels = labelCount();
        options.seed = 2024;
        appdb::addProductionLabels(*s, options);
        s->execute(QStringLiteral("BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:empresa); END;"),
                   {{QStringLiteral("empresa"), 1}});
        return s;
    }();
    return *session;
}

void useIndexes(bool on)
{
    static bool present = true;
    if (present == on)
        return;
    db::Session &session = benchSession();
    for (const Index &index : LabelIndexes) {
        const QString name = QLatin1String(index.name);
        session.execute(on ? QStringLiteral("CREATE INDEX %1 ON %2").arg(name, QLatin1String(index.definition))
                           : QStringLiteral("DROP INDEX %1").arg(name));
    }
    present = on;
}

db::Database &benchDatabase()
{
    static const std::unique_ptr<db::Database> database = bench::windowsDatabase(benchSession());
    return *database;
}

// A box of the counted order that the reader finds by its number.
QString boxOfCountedOrder()
{
    return benchSession()
        .selectValue(QStringLiteral("SELECT MAX(NUMERO_CAIXA) FROM ZELTA_PCP.LOTE_ENTRADA WHERE ID_ORDEM_VENDA = :o"),
                     {{QStringLiteral("o"), CountedOrder}})
        .toText();
}

qint64 palletOfAnOrder()
{
    return benchSession().selectValue(QStringLiteral("SELECT MAX(ID_PALLET) FROM ZELTA_PCP.PALLET")).toInteger();
}

// The statement's translated text stepped with SQLite alone, every column read; returns the rows.
qint64 bareStep(const QString &oracleText, const std::function<void(sqlite3_stmt *)> &bind, double &checksum)
{
    db::Session &session = benchSession();
    const QByteArray text = session.translate(oracleText).sqliteText.toUtf8();
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(session.handle(), text.constData(), int(text.size()), &statement, nullptr);
    bind(statement);
    return bench::stepEveryColumn(statement, checksum);
}

void printPlan(const char *what, const QString &oracleText)
{
    db::Session &session = benchSession();
    const QByteArray text = "EXPLAIN QUERY PLAN " + session.translate(oracleText).sqliteText.toUtf8();
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(session.handle(), text.constData(), int(text.size()), &statement, nullptr) != SQLITE_OK)
        return;
    std::fprintf(stderr, "plan of %s:\n", what);
    while (sqlite3_step(statement) == SQLITE_ROW)
        std::fprintf(stderr, "  %s\n", reinterpret_cast<const char *>(sqlite3_column_text(statement, 3)));
    sqlite3_finalize(statement);
}

void printPlansOnce(bool indexes)
{
    static bool printed[2] = {false, false};
    if (printed[indexes])
        return;
    printed[indexes] = true;
    std::fprintf(stderr, "--- %s the label indexes\n", indexes ? "with" : "without");
    printPlan("order-labels", sqls::EtiquetasOrdem);
    printPlan("box-by-number", sqls::CaixaPorNumero);
    printPlan("pallet-by-id", sqls::PalletPorId);
    printPlan("label-move-one", sqls::MoveEtiquetaLida);
    printPlan("pallet-move-labels", sqls::MovePalletEtiquetas);
    printPlan("pallet-move-open-labels", sqls::MovePalletEtiquetasAbertas);
}

// Runs `open` (through the dataset layer) and the bare statement each iteration; the counters say both.
void measure(benchmark::State &state, data::Query &query, const std::function<void()> &open,
             const std::function<void(sqlite3_stmt *)> &bind)
{
    useIndexes(state.range(0) != 0);
    printPlansOnce(state.range(0) != 0);
    qint64 rows = 0;
    double checksum = 0;
    double datasetMs = 0;
    double bareMs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        query.close();
        open();
        rows = 0;
        for (query.first(); !query.eof(); query.next())
            ++rows;
        datasetMs += double(timer.nsecsElapsed()) / 1e6;

        state.PauseTiming();
        timer.restart();
        benchmark::DoNotOptimize(bareStep(query.sql().text(), bind, checksum));
        bareMs += double(timer.nsecsElapsed()) / 1e6;
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(checksum);
    bench::setBareLoopCounters(state, rows, datasetMs, bareMs);
}

data::Query &firstGenerationQuery(const QString &text)
{
    benchDatabase();
    static std::map<QString, std::unique_ptr<data::Query>> queries;
    std::unique_ptr<data::Query> &query = queries[text];
    if (!query) {
        query = std::make_unique<data::Query>(data::Generation::First);
        query->setDatabaseName(QStringLiteral("Data_Base"));
        query->sql().setText(text);
    }
    return *query;
}

void BM_OrderLabelsOpen(benchmark::State &state)
{
    data::Query &labels = firstGenerationQuery(sqls::EtiquetasOrdem);
    measure(
        state, labels,
        [&labels] {
            labels.paramByName(QStringLiteral("ID_ORDEM_VENDA")).setValue(double(CountedOrder));
            labels.open();
        },
        [](sqlite3_stmt *statement) {
            sqlite3_bind_double(statement, sqlite3_bind_parameter_index(statement, ":ID_ORDEM_VENDA"),
                                double(CountedOrder));
        });
}
BENCHMARK(BM_OrderLabelsOpen)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_BoxByNumber(benchmark::State &state)
{
    data::Query &box = firstGenerationQuery(sqls::CaixaPorNumero);
    const QByteArray number = boxOfCountedOrder().toUtf8();
    measure(
        state, box,
        [&box, &number] {
            box.paramByName(QStringLiteral("numero_caixa")).setValue(QString::fromUtf8(number));
            box.open();
        },
        [&number](sqlite3_stmt *statement) {
            sqlite3_bind_text(statement, sqlite3_bind_parameter_index(statement, ":NUMERO_CAIXA"), number.constData(),
                              -1, SQLITE_STATIC);
        });
}
BENCHMARK(BM_BoxByNumber)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_PalletById(benchmark::State &state)
{
    data::Query &pallet = firstGenerationQuery(sqls::PalletPorId);
    const double id = double(palletOfAnOrder());
    measure(
        state, pallet,
        [&pallet, id] {
            pallet.paramByName(QStringLiteral("id_pallet")).setValue(id);
            pallet.open();
        },
        [id](sqlite3_stmt *statement) {
            sqlite3_bind_double(statement, sqlite3_bind_parameter_index(statement, ":ID_PALLET"), id);
        });
}
BENCHMARK(BM_PalletById)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
