// What the dataset costs on top of SQLite, against a plain sqlite3 step loop that reads every column
// of the same translated statements on the same connection:
// - opening a query of 100 000 rows x 20 columns and scrolling it from the first row to the last, after a
//   first open of that dataset as a window's list opens again (counters: time and dataset bytes per row,
//   the resident memory that open and scroll add, and the minor page faults of each open: a dataset that
//   opens again writes into the memory of its last rows). It is to stay within 1.5 times
//   BM_SqliteStepLoop in median CPU time with the machine loaded (15 or more): run both with
//   --benchmark_repetitions=7 and write the load beside the figures;
// - opening the same query and reading its first screen of rows (the dataset fetches in packets);
// - a master of 1 000 rows scrolled from first to last, each scroll reopening its detail query of 20
//   rows x 10 columns, whose rows are read (counter: time per master row).
#include "bench/BenchDatabase.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/db/Database.h"
#include "platform/db/Session.h"
#include "platform/sql/Translator.h"

#include <QFile>

#include <benchmark/benchmark.h>
#include <memory>
#include <sqlite3.h>
#include <sys/resource.h>

using namespace zelta;

namespace {

// Both the number of rows inserted and the divisor of the per-row memory counters.
constexpr int kRows = 100000;

// The dataset benchmarks and the bare step loop share this one text, which is what makes their
// times comparable.
const QString kSelect = QStringLiteral(
    "SELECT ID, CODIGO, QUANTIDADE, PESO, VALOR, DESCONTO, TAXA, TOTAL, NOME, CIDADE, UF, PRODUTO, "
    "EMBALAGEM, SITUACAO, OBSERVACAO, REFERENCIA, CRIACAO, ENTREGA, ANO, NUMERO FROM BENCH_ITEM ORDER BY ID");

// One session, opened at the first call and kept until the process ends, serves all the
// benchmarks, so they see the same tables. Its log is off to keep logging out of the figures.
db::Session &benchSession()
{
    static std::unique_ptr<db::Session> session = [] {
        auto s = db::Session::open(QStringLiteral("memory:bench_dataset"));
        s->log().setEnabled(false);
        return s;
    }();
    return *session;
}

// The benchmarks create the tables they read, once.
void createItems(db::Session &on)
{
    // The flag belongs to the process, not to the session: only the first call creates the table,
    // on the session given then, so callers must all pass the same one. It is set before the work
    // starts, so a failed creation is not tried again.
    static bool created = false;
    if (std::exchange(created, true))
        return;
    on.execute(QStringLiteral(
        "CREATE TABLE BENCH_ITEM (ID NUMBER PRIMARY KEY, CODIGO NUMBER(8), QUANTIDADE NUMBER(12,3), "
        "PESO NUMBER(12,3), VALOR NUMBER(14,2), DESCONTO NUMBER(14,2), TAXA NUMBER(10,4), TOTAL NUMBER(14,2), "
        "NOME VARCHAR2(40), CIDADE VARCHAR2(30), UF VARCHAR2(2), PRODUTO VARCHAR2(40), EMBALAGEM VARCHAR2(20), "
        "SITUACAO VARCHAR2(1), OBSERVACAO VARCHAR2(200), REFERENCIA VARCHAR2(20), CRIACAO DATE, ENTREGA DATE, "
        "ANO NUMBER(4), NUMERO NUMBER(8))"));
    // One transaction around all 100 000 inserts spares a commit for each row.
    on.startTransaction();
    const QDateTime start(QDate(2024, 1, 1), QTime(8, 0));
    const QString insert = QStringLiteral(
        "INSERT INTO BENCH_ITEM VALUES (:ID, :CODIGO, :Q, :P, :V, :D, :T, :TOT, :NOME, :CIDADE, :UF, :PRODUTO, "
        ":EMB, :SIT, :OBS, :REF, :CRIACAO, :ENTREGA, :ANO, :NUMERO)");
    // The values depend only on i, so every run reads the same data. Some columns are null in part
    // of the rows, to measure nulls too: row 12 has a discount, a remark and a delivery date, as
    // 12 divides by 3, 4 and 2, while row 1 has none of them.
    for (int i = 1; i <= kRows; ++i) {
        const auto n = [](const char *name, const db::Value &v) {
            return QPair<QString, db::Value>(QString::fromLatin1(name), v);
        };
        on.execute(insert, {n("ID", i),
                            n("CODIGO", i % 5000),
                            n("Q", i * 1.5),
                            n("P", i * 0.75),
                            n("V", 10.0 + i % 997),
                            n("D", i % 3 ? db::Value() : db::Value(2.5)),
                            n("T", 0.0125),
                            n("TOT", 1234.56 + i),
                            n("NOME", QStringLiteral("Cliente %1 Ltda").arg(i % 1000)),
                            n("CIDADE", QStringLiteral("Cidade %1").arg(i % 300)),
                            n("UF", QStringLiteral("SP")),
                            n("PRODUTO", QStringLiteral("Produto congelado %1").arg(i % 2000)),
                            n("EMB", QStringLiteral("Caixa 20 kg")),
                            n("SIT", QStringLiteral("A")),
                            n("OBS", i % 4 ? db::Value() : db::Value(QStringLiteral("Entregar no porto de Santos"))),
                            n("REF", QStringLiteral("REF-%1").arg(i)),
                            n("CRIACAO", start.addSecs(i * 60)),
                            n("ENTREGA", i % 2 ? db::Value() : db::Value(start.addDays(30))),
                            n("ANO", 2024),
                            n("NUMERO", i)});
    }
    on.commit();
}

db::Database &benchDatabase()
{
    // The database keeps a pointer to the session. Calling benchSession() inside this initializer
    // completes the session first, and statics are destroyed in reverse order, so the database
    // goes before the session it points to.
    static const std::unique_ptr<db::Database> database = bench::windowsDatabase(benchSession());
    return *database;
}

// A counter that shows the time per counted item (row, master row).
benchmark::Counter timePer(qint64 items)
{
    // The rate divides the items by the measured time and the inversion turns that round: 100 000
    // rows in 0.05 s are 2 000 000 per second, shown as 0.5 microseconds per row. Items must be
    // summed over all iterations, as the time is.
    return benchmark::Counter(double(items), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Resident memory of the process, in bytes.
qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    // The second field of statm is the resident size in pages, taken here as 4096 bytes each: 2500
    // pages give 10 240 000 bytes. An unreadable file gives 0.
    return fields.size() > 1 ? fields[1].toLongLong() * 4096 : 0;
}

// Minor page faults of this thread so far (memory first touched, or given back and touched again).
qint64 minorFaults()
{
    rusage usage{};
    // RUSAGE_THREAD is Linux's own and covers the calling thread only, so faults taken by other
    // threads do not show in the counter.
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

// Reads every column of the current row of a statement.
double readRow(sqlite3_stmt *statement)
{
    // Each value goes into the sum so that it is really fetched. A text adds its length and its
    // first byte, which touches the characters too: "ab" adds 2 + 97 = 99. Nulls and blobs add
    // nothing.
    double checksum = 0;
    for (int c = 0, columns = sqlite3_column_count(statement); c < columns; ++c) {
        switch (sqlite3_column_type(statement, c)) {
        case SQLITE_INTEGER: checksum += double(sqlite3_column_int64(statement, c)); break;
        case SQLITE_FLOAT: checksum += sqlite3_column_double(statement, c); break;
        case SQLITE_TEXT: checksum += sqlite3_column_bytes(statement, c) + *sqlite3_column_text(statement, c); break;
        default: break;
        }
    }
    return checksum;
}

// Takes Oracle SQL and sends it through the session's own translator, so SQLite runs the same text
// in the bare loops as for the datasets. The caller owns the statement and must finalize it.
// SQLite keeps its own copy of the text, so the local buffer may go.
sqlite3_stmt *prepare(db::Session &session, const QString &oracleText)
{
    const QByteArray sql = session.translate(oracleText).sqliteText.toUtf8();
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(session.handle(), sql.constData(), int(sql.size()), &statement, nullptr);
    return statement;
}

void BM_DatasetOpenAndScroll(benchmark::State &state)
{
    createItems(benchSession());
    // The query finds its database by the name "Data_Base", so the database must exist before the
    // query opens.
    benchDatabase();
    data::Query query(data::Generation::First);
    query.setDatabaseName(QStringLiteral("Data_Base"));
    query.sql().setText(kSelect);
    qint64 rows = 0;
    double checksum = 0;
    qint64 bytes = 0;
    qint64 resident = 0;
    qint64 faults = 0;
    query.open(); // the dataset's first open, every row read
    query.fetchAll();
    query.close();
    for (auto _ : state) {
        const qint64 before = residentBytes();
        const qint64 faultsBefore = minorFaults();
        query.open();
        // Looked up once per open, outside the row loop, so that finding a field by name is not
        // charged to every row.
        data::Field &valor = query.fieldByName(QStringLiteral("VALOR"));
        for (query.first(); !query.eof(); query.next()) {
            checksum += valor.asFloat();
            ++rows;
        }
        // Taken while the query is still open and holds its rows. The largest growth of any
        // iteration is kept, and starting from 0 means an iteration that gives memory back cannot
        // make it negative.
        resident = std::max(resident, residentBytes() - before);
        bytes = query.rowBytes();
        query.close();
        // Read after the close, so the faults of open, scroll and close are all counted; the sum
        // is divided by the iterations below.
        faults += minorFaults() - faultsBefore;
    }
    // Uses the sum in the compiler's eyes, so that the reads feeding it cannot be removed as dead
    // code.
    benchmark::DoNotOptimize(checksum);
    state.counters["rows"] = timePer(rows);
    // The bytes are those of the last open alone, hence the division by kRows and not by the rows
    // of all iterations: 20 000 000 bytes would show as 200 per row.
    state.counters["bytes_per_row"] = double(bytes) / kRows;
    state.counters["rss_per_row"] = double(resident) / kRows;
    state.counters["faults_per_open"] = double(faults) / double(state.iterations());
}
BENCHMARK(BM_DatasetOpenAndScroll)->Unit(benchmark::kMillisecond);

void BM_DatasetOpenFirstScreen(benchmark::State &state)
{
    constexpr int kScreenRows = 30;
    createItems(benchSession());
    benchDatabase();
    data::Query query(data::Generation::First);
    query.setDatabaseName(QStringLiteral("Data_Base"));
    query.sql().setText(kSelect);
    double checksum = 0;
    for (auto _ : state) {
        query.open();
        data::Field &valor = query.fieldByName(QStringLiteral("VALOR"));
        // Reads at most 30 rows and fewer if the query ends sooner. next() also runs after the
        // 30th row, so the cursor comes to rest on the 31st. Nothing here calls fetchAll, so the
        // rest of the 100 000 rows is not asked for.
        for (int row = 0; row < kScreenRows && !query.eof(); ++row, query.next())
            checksum += valor.asFloat();
        query.close();
    }
    benchmark::DoNotOptimize(checksum);
}
BENCHMARK(BM_DatasetOpenFirstScreen)->Unit(benchmark::kMicrosecond);

void BM_SqliteStepLoop(benchmark::State &state)
{
    db::Session &session = benchSession();
    createItems(session);
    qint64 rows = 0;
    double checksum = 0;
    for (auto _ : state) {
        // Translated, prepared and finalized within each iteration, as the counterpart of the
        // dataset's open and close; preparing once outside would favour the bare loop.
        sqlite3_stmt *statement = prepare(session, kSelect);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            checksum += readRow(statement);
            ++rows;
        }
        sqlite3_finalize(statement);
    }
    benchmark::DoNotOptimize(checksum);
    state.counters["rows"] = timePer(rows);
}
BENCHMARK(BM_SqliteStepLoop)->Unit(benchmark::kMillisecond);

// 1000 masters with 20 lines each make 20 000 detail rows read per iteration.
constexpr int kMasters = 1000;
constexpr int kLinesPerMaster = 20;

const QString kMasterSelect = QStringLiteral("SELECT ID, NUMERO, CLIENTE FROM BENCH_PEDIDO ORDER BY ID");
// The only bind, :ID, bears the name of the master's key column. The dataset benchmark sets no
// parameter itself and leaves the value to the master link; the bare loop binds it by position.
const QString kDetailSelect =
    QStringLiteral("SELECT ID_PEDIDO, LINHA, PRODUTO, DESCRICAO, QUANTIDADE, PESO, VALOR, EMBALAGEM, ENTREGA, SITUACAO "
                   "FROM BENCH_PEDIDO_ITEM WHERE ID_PEDIDO = :ID ORDER BY LINHA");

void createMasterDetail(db::Session &s)
{
    // As in createItems, the tables are made once per process, on the session of the first call.
    static bool created = false;
    if (std::exchange(created, true))
        return;
    s.execute(
        QStringLiteral("CREATE TABLE BENCH_PEDIDO (ID NUMBER PRIMARY KEY, NUMERO NUMBER(8), CLIENTE VARCHAR2(40))"));
    s.execute(QStringLiteral(
        "CREATE TABLE BENCH_PEDIDO_ITEM (ID_PEDIDO NUMBER, LINHA NUMBER(4), PRODUTO NUMBER(8), DESCRICAO VARCHAR2(60), "
        "QUANTIDADE NUMBER(12,3), PESO NUMBER(12,3), VALOR NUMBER(14,2), EMBALAGEM VARCHAR2(20), ENTREGA DATE, "
        "SITUACAO VARCHAR2(1), PRIMARY KEY (ID_PEDIDO, LINHA))"));
    // Covers 21 000 inserts: 1000 masters and their 20 000 lines.
    s.startTransaction();
    const QDateTime start(QDate(2024, 1, 1), QTime(8, 0));
    for (int id = 1; id <= kMasters; ++id) {
        s.execute(QStringLiteral("INSERT INTO BENCH_PEDIDO VALUES (:ID, :NUMERO, :CLIENTE)"),
                  {{QStringLiteral("ID"), id},
                   {QStringLiteral("NUMERO"), 2024000 + id},
                   {QStringLiteral("CLIENTE"), QStringLiteral("Cliente %1 Ltda").arg(id % 100)}});
        for (int line = 1; line <= kLinesPerMaster; ++line)
            s.execute(QStringLiteral("INSERT INTO BENCH_PEDIDO_ITEM VALUES (:ID, :LINHA, :PRODUTO, :DESCRICAO, :Q, :P, "
                                     ":V, :EMB, :ENTREGA, 'A')"),
                      {{QStringLiteral("ID"), id},
                       {QStringLiteral("LINHA"), line},
                       {QStringLiteral("PRODUTO"), (id * 7 + line) % 500},
                       {QStringLiteral("DESCRICAO"), QStringLiteral("Corte congelado %1").arg(line)},
                       {QStringLiteral("Q"), line * 1.5},
                       {QStringLiteral("P"), line * 20.25},
                       {QStringLiteral("V"), 100.0 + line},
                       {QStringLiteral("EMB"), QStringLiteral("Caixa 20 kg")},
                       {QStringLiteral("ENTREGA"), start.addDays(id % 60)}});
    }
    s.commit();
}

void BM_MasterDetailScroll(benchmark::State &state)
{
    createMasterDetail(benchSession());
    benchDatabase();
    data::Query master(data::Generation::First);
    master.setDatabaseName(QStringLiteral("Data_Base"));
    master.sql().setText(kMasterSelect);
    // Declared between the two queries because locals are destroyed in reverse: the detail goes
    // first, then the source it points to, then the master.
    data::DataSource masterSource;
    masterSource.setDataSet(&master);
    data::Query detail(data::Generation::First);
    detail.setDatabaseName(QStringLiteral("Data_Base"));
    detail.sql().setText(kDetailSelect);
    detail.setMasterSource(&masterSource);
    qint64 masters = 0;
    double checksum = 0;
    for (auto _ : state) {
        // The master opens first, so that the detail has a current row to take its ID from when it
        // opens.
        master.open();
        detail.open();
        for (master.first(); !master.eof(); master.next()) {
            // Moving the master reopens the detail, so the field is looked up again for every
            // master row; that lookup is part of the measured cost.
            data::Field &valor = detail.fieldByName(QStringLiteral("VALOR"));
            for (detail.first(); !detail.eof(); detail.next())
                checksum += valor.asFloat();
            ++masters;
        }
        detail.close();
        master.close();
    }
    benchmark::DoNotOptimize(checksum);
    // The time shown per master row includes reading its 20 detail rows.
    state.counters["masters"] = timePer(masters);
}
BENCHMARK(BM_MasterDetailScroll)->Unit(benchmark::kMillisecond);

void BM_SqliteMasterDetailStepLoop(benchmark::State &state)
{
    db::Session &session = benchSession();
    createMasterDetail(session);
    qint64 masters = 0;
    double checksum = 0;
    for (auto _ : state) {
        sqlite3_stmt *master = prepare(session, kMasterSelect);
        // Prepared once per iteration and then reused for every master row; only the reset and the
        // new bind are repeated.
        sqlite3_stmt *detail = prepare(session, kDetailSelect);
        while (sqlite3_step(master) == SQLITE_ROW) {
            checksum += readRow(master);
            // SQLite refuses to bind to a statement that has been stepped and not reset, so
            // without this every master after the first would read no lines of its own.
            sqlite3_reset(detail);
            // Works by position: column 0 is ID because kMasterSelect lists it first, and
            // parameter 1 is the detail's only bind. Reordering the one or adding a bind to the
            // other calls for a change here.
            sqlite3_bind_int64(detail, 1, sqlite3_column_int64(master, 0));
            while (sqlite3_step(detail) == SQLITE_ROW)
                checksum += readRow(detail);
            ++masters;
        }
        // Both statements must be finalized in every iteration, since the next one prepares new
        // ones into fresh pointers.
        sqlite3_finalize(detail);
        sqlite3_finalize(master);
    }
    benchmark::DoNotOptimize(checksum);
    state.counters["masters"] = timePer(masters);
}
BENCHMARK(BM_SqliteMasterDetailStepLoop)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
