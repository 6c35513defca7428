// The export order list's advanced search on large databases: 30 000 generated orders of one company, then
// 100 000 over three companies, each with its invoices and containers (ZELTA_BENCH_SCALE divides both
// counts, for a quick run; building a set takes minutes). The search lists every order, invoice or
// container of company 1, open and closed ("Ambas"), and searches on each keystroke.
// - BM_MontaPesquisa/<set>/<origin>: what choosing an origin does (the result opened with its first packet
//   fetched, the grid's columns built and sized, the field box filled); the query's plan is written on
//   standard error. Counters: query_ms is the result's open alone (its first packet fetched), bare_first_ms
//   the same translated text stepped with the bare SQLite API on the same connection up to the first packet,
//   bare_all_ms to its last row, ratio the whole step's time over bare_first_ms.
// - BM_KeystrokeNoMatch/<set>/<origin>: one keystroke in "Conteúdo" that matches no row, once the result
//   is fetched: the search goes over every row. Counters: rows, first_ms (the first keystroke, which
//   fetches the rest of the result).
#include "bench/OrderSetBench.h"
#include "exportorders/orders/U_OrdemVendaExportacao.h"
#include "exportorders/orders/U_OrdemVendaLocalizaInvoice.h"
#include "framework/windows/Form.h"
#include "platform/data/Query.h"
#include "platform/db/Database.h"
#include "platform/db/Session.h"
#include "platform/sql/Translator.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Edits.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QSet>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <sqlite3.h>

using namespace zelta;

namespace {

struct OrderSet
{
    const char *name;
    int orders;
    QList<int> companies;
};
const OrderSet Sets[] = {{"30k-one-company", 30000, {1}}, {"100k-three-companies", 100000, {1, 2, 3}}};

struct Origin
{
    const char *name;
    const char *searchField; // a text column the keystroke benchmark searches
};
const Origin Origins[] = {
    {"ORDEM VENDA", "Razão Social Importador"}, {"INVOICE", "N° Invoice"}, {"CONTAINER", "N° Container"}};

// The rows a dataset fetches on open (its first packet).
constexpr int FirstPacketRows = 100;

int scaled(int orders)
{
    const int divisor = qEnvironmentVariableIntValue("ZELTA_BENCH_SCALE");
    return divisor > 1 ? orders / divisor : orders;
}

// One order set at a time in memory: the demo data and the generated orders, the session in company 1, the
// database the windows reach by name, and the order list that owns the search window.
class SearchBench
{
public:
    static SearchBench &forSet(int set)
    {
        if (!current || current->m_set != set) {
            current.reset();
            current = std::make_unique<SearchBench>(set);
        }
        return *current;
    }
    // Frees the set in memory, its windows before the application goes.
    static void release() { current.reset(); }

    explicit SearchBench(int set) : m_set(set)
    {
        m_session = bench::openOrderSetSession(QStringLiteral("bench_order_search"), scaled(Sets[set].orders),
                                               Sets[set].companies);
        m_database = std::make_unique<db::Database>();
        m_database->setDatabaseName(QStringLiteral("Data_Base"));
        m_database->attachHandle(m_session.get());
        m_list.reset(windows::createForm<exportorders::TF_OrdemVendaExportacao>());
        m_list->DBLookupComboBox1->setKeyValue(QStringLiteral("1"));
        m_list->RdBtnAmbas->setChecked(true);
    }

    ~SearchBench()
    {
        m_list.reset();
        m_database.reset();
    }

    // A search window of the list on `origin`, its result built.
    std::unique_ptr<exportorders::TF_OrdemVendaLocalizaInvoice> searchOn(const Origin &origin)
    {
        std::unique_ptr<exportorders::TF_OrdemVendaLocalizaInvoice> search(
            windows::createForm<exportorders::TF_OrdemVendaLocalizaInvoice>(*m_list));
        chooseOrigin(*search, origin);
        return search;
    }

    static void chooseOrigin(exportorders::TF_OrdemVendaLocalizaInvoice &search, const Origin &origin)
    {
        search.cbOrigem->setCurrentText(QString::fromUtf8(origin.name));
        search.MontaPesquisa();
    }

    db::Session &session() { return *m_session; }

private:
    static inline std::unique_ptr<SearchBench> current;

    int m_set;
    std::unique_ptr<db::Session> m_session;
    std::unique_ptr<db::Database> m_database;
    std::unique_ptr<exportorders::TF_OrdemVendaExportacao> m_list;
};

// The search's text stepped with SQLite alone, its parameters bound as the window binds them (company 1, both
// situations): every column read of up to `limit` rows. Returns the rows read.
qint64 bareSteps(db::Session &session, const QString &oracleText, qint64 limit, double &checksum)
{
    const QByteArray text = session.translate(oracleText).sqliteText.toUtf8();
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(session.handle(), text.constData(), int(text.size()), &statement, nullptr);
    sqlite3_bind_double(statement, sqlite3_bind_parameter_index(statement, ":CODIGO_EMPRESA"), 1.0);
    sqlite3_bind_text(statement, sqlite3_bind_parameter_index(statement, ":SITUACAO"), "AB", -1, SQLITE_STATIC);
    return bench::stepEveryColumn(statement, checksum, limit);
}

// Writes SQLite's plan of the search's text on standard error, once per origin and set, so that a scan shows
// where an index is missing.
void printPlan(db::Session &session, const QString &oracleText, const QString &benchmark)
{
    static QSet<QString> printed;
    if (printed.contains(benchmark))
        return;
    printed.insert(benchmark);
    const QByteArray text = "EXPLAIN QUERY PLAN " + session.translate(oracleText).sqliteText.toUtf8();
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(session.handle(), text.constData(), int(text.size()), &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW)
        std::fprintf(stderr, "plan %s: %s\n", qPrintable(benchmark),
                     reinterpret_cast<const char *>(sqlite3_column_text(statement, 3)));
    sqlite3_finalize(statement);
}

double elapsedMs(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

void BM_MontaPesquisa(benchmark::State &state, int set, const Origin &origin)
{
    SearchBench &fixture = SearchBench::forSet(set);
    const auto search = fixture.searchOn(origin);
    const QString text = search->Q_Pesquisa->sql().text();
    printPlan(fixture.session(), text,
              QStringLiteral("%1/%2").arg(QLatin1String(Sets[set].name), QString::fromUtf8(origin.name)));
    double openMs = 0, queryMs = 0, bareFirstMs = 0, bareAllMs = 0, checksum = 0;
    qint64 rows = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        search->MontaPesquisa();
        openMs += elapsedMs(timer);

        state.PauseTiming();
        timer.restart();
        search->Q_Pesquisa->close();
        search->Q_Pesquisa->open();
        queryMs += elapsedMs(timer);
        timer.restart();
        benchmark::DoNotOptimize(bareSteps(fixture.session(), text, FirstPacketRows, checksum));
        bareFirstMs += elapsedMs(timer);
        timer.restart();
        rows = bareSteps(fixture.session(), text, std::numeric_limits<qint64>::max(), checksum);
        bareAllMs += elapsedMs(timer);
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(checksum);
    const double iterations = double(state.iterations());
    state.counters["rows"] = double(rows);
    state.counters["query_ms"] = queryMs / iterations;
    state.counters["bare_first_ms"] = bareFirstMs / iterations;
    state.counters["bare_all_ms"] = bareAllMs / iterations;
    state.counters["ratio"] = bareFirstMs > 0 ? openMs / bareFirstMs : 0;
}

void BM_KeystrokeNoMatch(benchmark::State &state, int set, const Origin &origin)
{
    SearchBench &fixture = SearchBench::forSet(set);
    const auto search = fixture.searchOn(origin);
    search->cbCampo->setCurrentText(QString::fromUtf8(origin.searchField));
    if (search->cbCampo->currentText() != QString::fromUtf8(origin.searchField) || search->Q_Pesquisa->isEmpty()) {
        state.SkipWithError("the origin lists no rows or lacks the searched field");
        return;
    }
    QElapsedTimer timer;
    timer.start();
    search->edtConteudo->setText(QStringLiteral("#"));
    const double firstMs = elapsedMs(timer);
    int keystroke = 0;
    for (auto _ : state)
        search->edtConteudo->setText(QStringLiteral("#%1").arg(++keystroke));
    state.counters["rows"] = double(search->Q_Pesquisa->recordCount());
    state.counters["first_ms"] = firstMs;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Registered set by set, so that each set is built once and freed before the next.
    for (int set = 0; set < int(std::size(Sets)); ++set) {
        for (const Origin &origin : Origins) {
            const std::string suffix = std::string(Sets[set].name) + '/' + origin.name;
            benchmark::RegisterBenchmark(("BM_MontaPesquisa/" + suffix).c_str(), BM_MontaPesquisa, set, origin)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("BM_KeystrokeNoMatch/" + suffix).c_str(), BM_KeystrokeNoMatch, set, origin)
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SearchBench::release();
    return 0;
}
