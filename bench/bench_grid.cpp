// A grid over a query of 100 000 rows: the first paint of a new grid (over the open query, and with the
// query opened just before), a page-down (the focused record moves a page, the dataset follows, the page
// paints), a jump to the last record, and opening the query again with the grid on it. The counter
// cells_read says how many cells the grid asked the dataset for: the cells of the rows on screen, not
// all cells up front; row_bytes how much memory the rows the query fetched hold.
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/db/Database.h"
#include "platform/db/Session.h"
#include "platform/widgets/DataSetGridSource.h"
#include "platform/widgets/Grid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTreeView>

#include <benchmark/benchmark.h>
#include <memory>

using namespace zelta;

namespace {

constexpr int kRows = 100000;

db::Session &benchSession()
{
    static std::unique_ptr<db::Session> session = [] {
        auto s = db::Session::open(QStringLiteral("memory:bench_grid"));
        s->log().setEnabled(false);
        s->execute(
            QStringLiteral("CREATE TABLE BENCH_GRID (ID NUMBER PRIMARY KEY, CODIGO NUMBER(8), PRODUTO VARCHAR2(40), "
                           "CLIENTE VARCHAR2(40), QUANTIDADE NUMBER(12,3), PESO NUMBER(12,3), VALOR NUMBER(14,2), "
                           "SITUACAO VARCHAR2(1), CRIACAO DATE, NUMERO NUMBER(8))"));
        s->startTransaction();
        const QDateTime start(QDate(2024, 1, 1), QTime(8, 0));
        const QString insert =
            QStringLiteral("INSERT INTO BENCH_GRID VALUES (:ID, :CODIGO, :PRODUTO, :CLIENTE, :Q, :P, :V, "
                           ":SIT, :CRIACAO, :NUMERO)");
        for (int i = 1; i <= kRows; ++i) {
            const auto n = [](const char *name, const db::Value &v) {
                return QPair<QString, db::Value>(QString::fromLatin1(name), v);
            };
            s->execute(insert, {n("ID", i), n("CODIGO", i % 5000),
                                n("PRODUTO", QStringLiteral("Produto congelado %1").arg(i % 2000)),
                                n("CLIENTE", QStringLiteral("Cliente %1 Ltda").arg(i % 1000)), n("Q", i * 1.5),
                                n("P", i * 0.75), n("V", 10.0 + i % 997), n("SIT", QStringLiteral("A")),
                                n("CRIACAO", start.addSecs(i * 60)), n("NUMERO", i)});
        }
        s->commit();
        return s;
    }();
    return *session;
}

// The query, open, with its data source.
struct OpenQuery
{
    db::Database database;
    data::Query query{data::Generation::First};
    data::DataSource source;

    OpenQuery()
    {
        database.setDatabaseName(QStringLiteral("Data_Base"));
        database.attachHandle(&benchSession());
        query.setDatabaseName(QStringLiteral("Data_Base"));
        query.sql().setText(QStringLiteral("SELECT * FROM BENCH_GRID ORDER BY ID"));
        query.open();
        source.setDataSet(&query);
    }
    ~OpenQuery() { database.detach(); }
};

OpenQuery &openQuery()
{
    static OpenQuery open;
    return open;
}

// Counts the cells the grid reads.
class CountingSource : public widgets::DataSetGridSource
{
public:
    using DataSetGridSource::DataSetGridSource;
    mutable qint64 cellsRead = 0;

    QVariant value(int row, int field) const override
    {
        ++cellsRead;
        return DataSetGridSource::value(row, field);
    }
    QString displayText(int row, int field) const override
    {
        ++cellsRead;
        return DataSetGridSource::displayText(row, field);
    }
};

// A grid of ten columns over the query, shown on the offscreen screen.
struct ShownGrid
{
    CountingSource source{&openQuery().source};
    widgets::GridView view{nullptr, QStringLiteral("DTVBench")};
    widgets::Grid grid;

    ShownGrid()
    {
        const struct
        {
            const char *field;
            const char *caption;
            const char *format;
        } columns[] = {{"ID", "Id", ""},
                       {"CODIGO", "Código", ""},
                       {"PRODUTO", "Produto", ""},
                       {"CLIENTE", "Cliente", ""},
                       {"QUANTIDADE", "Quantidade", ",0.000"},
                       {"PESO", "Peso", ",0.000"},
                       {"VALOR", "Valor", ",0.00"},
                       {"SITUACAO", "Sit.", ""},
                       {"CRIACAO", "Criação", ""},
                       {"NUMERO", "Número", ""}};
        for (const auto &column : columns)
            view.addColumn(QString::fromLatin1(column.field), QString::fromLatin1(column.field),
                           QString::fromUtf8(column.caption), 100)
                ->setDisplayFormat(QString::fromLatin1(column.format));
        view.setSource(&source);
        grid.setRootView(&view);
        grid.resize(1000, 600);
        grid.show();
        QApplication::processEvents();
        paint();
    }

    // Renders the grid as the screen would show it (the offscreen screen paints only on request).
    void paint() { grid.grab(); }

    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(grid.tree(), &press);
    }
};

void BM_GridFirstPaint(benchmark::State &state)
{
    openQuery();
    qint64 cells = 0;
    for (auto _ : state) {
        ShownGrid shown;
        cells = shown.source.cellsRead;
        state.PauseTiming();
        shown.grid.hide();
        state.ResumeTiming();
    }
    state.counters["cells_read"] = double(cells);
}
BENCHMARK(BM_GridFirstPaint)->Unit(benchmark::kMillisecond);

// Opening a list window: the query opens, then a new grid paints its first page.
void BM_GridFirstPaintAfterOpen(benchmark::State &state)
{
    data::Query &query = openQuery().query;
    qsizetype rowBytes = 0;
    for (auto _ : state) {
        query.close();
        query.open();
        ShownGrid shown;
        rowBytes = query.rowBytes();
        state.PauseTiming();
        shown.grid.hide();
        state.ResumeTiming();
    }
    state.counters["row_bytes"] = double(rowBytes);
}
BENCHMARK(BM_GridFirstPaintAfterOpen)->Unit(benchmark::kMillisecond);

void BM_GridPageDown(benchmark::State &state)
{
    ShownGrid shown;
    shown.grid.focusRecord(0);
    qint64 pages = 0;
    const qint64 before = shown.source.cellsRead;
    for (auto _ : state) {
        shown.key(Qt::Key_PageDown);
        shown.paint();
        ++pages;
        if (openQuery().query.recNo() >= kRows - 100) {
            state.PauseTiming();
            shown.grid.focusRecord(0);
            state.ResumeTiming();
        }
    }
    state.counters["cells_read"] = double(shown.source.cellsRead - before) / double(std::max<qint64>(1, pages));
}
BENCHMARK(BM_GridPageDown)->Unit(benchmark::kMillisecond);

void BM_GridJumpToLastRecord(benchmark::State &state)
{
    ShownGrid shown;
    for (auto _ : state) {
        shown.grid.focusRecord(0);
        shown.key(Qt::Key_End, Qt::ControlModifier);
        shown.paint();
    }
    if (openQuery().query.recNo() != kRows)
        state.SkipWithError("the grid did not reach the last record");
}
BENCHMARK(BM_GridJumpToLastRecord)->Unit(benchmark::kMillisecond);

void BM_QueryReopenedUnderTheGrid(benchmark::State &state)
{
    ShownGrid shown;
    for (auto _ : state) {
        openQuery().query.close();
        openQuery().query.open();
        shown.paint();
    }
}
BENCHMARK(BM_QueryReopenedUnderTheGrid)->Unit(benchmark::kMillisecond);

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
