// What the dataset costs on top of SQLite: opening a query of 100 000 rows x 20 columns (fetching
// every row into the row store and creating the fields) and scrolling it from the first row to the
// last, against a plain sqlite3 step loop that reads every column of the same translated statement
// on the same connection. Counters: time and dataset bytes per row, and the resident memory the
// open dataset adds.
#include "platform/data/Query.h"
#include "platform/db/Database.h"
#include "platform/db/Session.h"
#include "platform/sql/Translator.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QFile>

#include <memory>

using namespace zelta;

namespace {

constexpr int kRows = 100000;

const QString kSelect = QStringLiteral(
    "SELECT ID, CODIGO, QUANTIDADE, PESO, VALOR, DESCONTO, TAXA, TOTAL, NOME, CIDADE, UF, PRODUTO, "
    "EMBALAGEM, SITUACAO, OBSERVACAO, REFERENCIA, CRIACAO, ENTREGA, ANO, NUMERO FROM BENCH_ITEM ORDER BY ID");

db::Session &benchSession()
{
    static std::unique_ptr<db::Session> session = [] {
        auto s = db::Session::open(QStringLiteral("memory:bench_dataset"));
        s->log().setEnabled(false);
        s->execute(QStringLiteral(
            "CREATE TABLE BENCH_ITEM (ID NUMBER PRIMARY KEY, CODIGO NUMBER(8), QUANTIDADE NUMBER(12,3), "
            "PESO NUMBER(12,3), VALOR NUMBER(14,2), DESCONTO NUMBER(14,2), TAXA NUMBER(10,4), TOTAL NUMBER(14,2), "
            "NOME VARCHAR2(40), CIDADE VARCHAR2(30), UF VARCHAR2(2), PRODUTO VARCHAR2(40), EMBALAGEM VARCHAR2(20), "
            "SITUACAO VARCHAR2(1), OBSERVACAO VARCHAR2(200), REFERENCIA VARCHAR2(20), CRIACAO DATE, ENTREGA DATE, "
            "ANO NUMBER(4), NUMERO NUMBER(8))"));
        s->startTransaction();
        const QDateTime start(QDate(2024, 1, 1), QTime(8, 0));
        const QString insert = QStringLiteral(
            "INSERT INTO BENCH_ITEM VALUES (:ID, :CODIGO, :Q, :P, :V, :D, :T, :TOT, :NOME, :CIDADE, :UF, :PRODUTO, "
            ":EMB, :SIT, :OBS, :REF, :CRIACAO, :ENTREGA, :ANO, :NUMERO)");
        for (int i = 1; i <= kRows; ++i) {
            const auto n = [](const char *name, const db::Value &v) { return QPair<QString, db::Value>(QString::fromLatin1(name), v); };
            s->execute(insert, {n("ID", i), n("CODIGO", i % 5000), n("Q", i * 1.5), n("P", i * 0.75),
                                n("V", 10.0 + i % 997), n("D", i % 3 ? db::Value() : db::Value(2.5)),
                                n("T", 0.0125), n("TOT", 1234.56 + i), n("NOME", QStringLiteral("Cliente %1 Ltda").arg(i % 1000)),
                                n("CIDADE", QStringLiteral("Cidade %1").arg(i % 300)), n("UF", QStringLiteral("SP")),
                                n("PRODUTO", QStringLiteral("Produto congelado %1").arg(i % 2000)),
                                n("EMB", QStringLiteral("Caixa 20 kg")), n("SIT", QStringLiteral("A")),
                                n("OBS", i % 4 ? db::Value() : db::Value(QStringLiteral("Entregar no porto de Santos"))),
                                n("REF", QStringLiteral("REF-%1").arg(i)), n("CRIACAO", start.addSecs(i * 60)),
                                n("ENTREGA", i % 2 ? db::Value() : db::Value(start.addDays(30))), n("ANO", 2024),
                                n("NUMERO", i)});
        }
        s->commit();
        return s;
    }();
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

// Resident memory of the process, in bytes.
qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * 4096 : 0;
}

void BM_DatasetOpenAndScroll(benchmark::State &state)
{
    benchDatabase();
    data::Query query(data::Generation::First);
    query.setDatabaseName(QStringLiteral("Data_Base"));
    query.sql().setText(kSelect);
    qint64 rows = 0;
    double checksum = 0;
    qint64 bytes = 0;
    qint64 resident = 0;
    for (auto _ : state) {
        const qint64 before = residentBytes();
        query.open();
        resident = std::max(resident, residentBytes() - before);
        data::Field &valor = query.fieldByName(QStringLiteral("VALOR"));
        for (query.first(); !query.eof(); query.next()) {
            checksum += valor.asFloat();
            ++rows;
        }
        bytes = query.rowBytes();
        query.close();
    }
    benchmark::DoNotOptimize(checksum);
    state.counters["rows"] = benchmark::Counter(double(rows), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["bytes_per_row"] = double(bytes) / kRows;
    state.counters["rss_per_row"] = double(resident) / kRows;
}
BENCHMARK(BM_DatasetOpenAndScroll)->Unit(benchmark::kMillisecond);

void BM_SqliteStepLoop(benchmark::State &state)
{
    db::Session &session = benchSession();
    const QByteArray sql = session.translate(kSelect).sqliteText.toUtf8();
    qint64 rows = 0;
    double checksum = 0;
    for (auto _ : state) {
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(session.handle(), sql.constData(), int(sql.size()), &statement, nullptr);
        const int columns = sqlite3_column_count(statement);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int c = 0; c < columns; ++c) {
                switch (sqlite3_column_type(statement, c)) {
                case SQLITE_INTEGER: checksum += double(sqlite3_column_int64(statement, c)); break;
                case SQLITE_FLOAT: checksum += sqlite3_column_double(statement, c); break;
                case SQLITE_TEXT: checksum += sqlite3_column_bytes(statement, c) + *sqlite3_column_text(statement, c); break;
                default: break;
                }
            }
            ++rows;
        }
        sqlite3_finalize(statement);
    }
    benchmark::DoNotOptimize(checksum);
    state.counters["rows"] = benchmark::Counter(double(rows), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SqliteStepLoop)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
