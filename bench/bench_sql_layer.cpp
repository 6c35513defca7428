// What the Oracle layer costs on top of SQLite: translating a statement (the cold cost, paid once
// per distinct text), and running it through the session with warm caches against running the
// same translated SQLite text through the bare SQLite API on the same connection.
//
// Statements: the export order list over 100 000 orders (outer join, DECODE, NVL, ||, ORDER BY),
// a key lookup, and a print query (join, GROUP BY, TO_CHAR).
//
// Implicit conversions over the 100 000 orders: text binds against a NUMBER and a DATE column
// (converted once, when bound) against the same query with typed binds; and a text column compared
// with a number (converted on every row) against the same column compared with text.
#include "platform/db/Session.h"
#include "platform/sql/Translator.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <sqlite3.h>

using namespace zelta;

namespace {

constexpr int kOrders = 100000;
constexpr int kClients = 1000;

// The outer join keeps orders without a client: 18 275 of the 100 000, of which 14 285 have a null
// client code and 3 990 a code above 1000. With CHAVE at 0 every order is returned, the first
// being 100000, whose REFERENCIA is "OV 100000 - Cliente 250 Ltda".
const QString kListQuery =
    QStringLiteral("SELECT /*PROG# 7314*/ O.ID_ORDEM_VENDA, O.DATA_CRIACAO, C.RAZAO_SOCIAL,\n"
                   "       DECODE(O.SITUACAO, 'A', 'Aberta', 'F', 'Fechada', 'Outra') SITUACAO,\n"
                   "       NVL(O.VALOR, 0) VALOR, 'OV ' || O.ID_ORDEM_VENDA || ' - ' || C.RAZAO_SOCIAL REFERENCIA\n"
                   "  FROM ZELTA_VEN.ORDEM_VENDA O, ZELTA_FIN.CLIENTE C\n"
                   " WHERE C.CODIGO_CLIENTE(+) = O.CODIGO_CLIENTE\n"
                   "   AND O.ID_ORDEM_VENDA > :CHAVE\n"
                   " ORDER BY O.ID_ORDEM_VENDA DESC");

const QString kLookupQuery = QStringLiteral("SELECT RAZAO_SOCIAL FROM ZELTA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :1");

// With LIMITE at 50 this gives 43 groups of 96 orders each. Clients 7, 14 and so on up to 49 drop
// out of the inner join, because the orders that would carry their codes are multiples of 7 and
// have a null client.
const QString kPrintQuery =
    QStringLiteral("SELECT C.RAZAO_SOCIAL, COUNT(1) QUANTIDADE, TO_CHAR(SUM(O.VALOR), '9G999G990D99') TOTAL\n"
                   "  FROM ZELTA_VEN.ORDEM_VENDA O, ZELTA_FIN.CLIENTE C\n"
                   " WHERE C.CODIGO_CLIENTE = O.CODIGO_CLIENTE AND C.CODIGO_CLIENTE <= :LIMITE\n"
                   " GROUP BY C.RAZAO_SOCIAL");

// With the binds used below, the value is the narrower condition: it holds from order 48781 (500
// 005.25) on, the date already from order 8592, so the count is 51 220.
const QString kFilterQuery =
    QStringLiteral("SELECT COUNT(*) FROM ZELTA_VEN.ORDEM_VENDA WHERE VALOR >= :V AND DATA_CRIACAO >= :D");
// REFERENCIA holds the order number as text, so this and the next query both count one row, order
// 50000. Under Oracle's rule the column side is converted, so the data must stay numeric in every
// row.
const QString kTextColumnAsNumber =
    QStringLiteral("SELECT COUNT(*) FROM ZELTA_VEN.ORDEM_VENDA WHERE REFERENCIA = 50000");
const QString kTextColumnAsText =
    QStringLiteral("SELECT COUNT(*) FROM ZELTA_VEN.ORDEM_VENDA WHERE REFERENCIA = '50000'");

// A statement with its binds, named without the colon. text is a pointer to one of the constants
// above, so it must not be aimed at a temporary string.
struct Case
{
    const QString *text;
    db::Binds binds;
};

const Case &listCase()
{
    static const Case c{&kListQuery, {{QStringLiteral("CHAVE"), 0}}};
    return c;
}
const Case &lookupCase()
{
    static const Case c{&kLookupQuery, {{QStringLiteral("1"), 500}}};
    return c;
}
const Case &printCase()
{
    static const Case c{&kPrintQuery, {{QStringLiteral("LIMITE"), 50}}};
    return c;
}

// The session has Oracle's default NLS settings: decimal point, DD-MON-RR.
const Case &textBindsCase()
{
    static const Case c{
        &kFilterQuery,
        {{QStringLiteral("V"), QStringLiteral("500000.5")}, {QStringLiteral("D"), QStringLiteral("01-MAR-24")}}};
    return c;
}
const Case &typedBindsCase()
{
    // The same limits as in textBindsCase(), so both cases select the same rows and differ only in
    // conversion. The invalid QTime() makes QDateTime use midnight.
    static const Case c{
        &kFilterQuery, {{QStringLiteral("V"), 500000.5}, {QStringLiteral("D"), QDateTime(QDate(2024, 3, 1), QTime())}}};
    return c;
}
const Case &textColumnAsNumberCase()
{
    static const Case c{&kTextColumnAsNumber, {}};
    return c;
}
const Case &textColumnAsTextCase()
{
    static const Case c{&kTextColumnAsText, {}};
    return c;
}

// Built on the first call and shared by every benchmark here. Callers fetch it before their timed
// loop, which keeps the loading out of the results; they must leave the tables unchanged and the
// log off.
db::Session &benchSession()
{
    static std::unique_ptr<db::Session> session = [] {
        auto s = db::Session::open(QStringLiteral("memory:bench_sql_layer"));
        s->execute(QStringLiteral("CREATE TABLE DUAL (DUMMY VARCHAR2(1))"));
        s->execute(QStringLiteral("CREATE TABLE ZELTA_FIN.CLIENTE (CODIGO_CLIENTE NUMBER PRIMARY KEY, "
                                  "RAZAO_SOCIAL VARCHAR2(60))"));
        s->execute(QStringLiteral("CREATE TABLE ZELTA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA NUMBER PRIMARY KEY, "
                                  "CODIGO_CLIENTE NUMBER, DATA_CRIACAO DATE, SITUACAO VARCHAR2(1), VALOR NUMBER, "
                                  "REFERENCIA VARCHAR2(10))"));
        // One transaction spans the 101 000 inserts instead of one for each.
        s->startTransaction();
        for (int client = 1; client <= kClients; ++client)
            s->execute(
                QStringLiteral("INSERT INTO ZELTA_FIN.CLIENTE VALUES (:C, :N)"),
                {{QStringLiteral("C"), client}, {QStringLiteral("N"), QStringLiteral("Cliente %1 Ltda").arg(client)}});
        const QDateTime start(QDate(2024, 1, 1), QTime(8, 0));
        // Codes run from 0 to 1049 while clients end at 1000, so some orders point to no client;
        // every seventh has a null code. Orders are ten minutes apart, from January 2024 into
        // November 2025.
        for (int order = 1; order <= kOrders; ++order)
            s->execute(QStringLiteral("INSERT INTO ZELTA_VEN.ORDEM_VENDA VALUES (:I, :C, :D, :S, :V, :R)"),
                       {{QStringLiteral("I"), order},
                        {QStringLiteral("C"), order % 7 == 0 ? db::Value() : db::Value(order % (kClients + 50))},
                        {QStringLiteral("D"), start.addSecs(qint64(order) * 600)},
                        {QStringLiteral("S"), order % 3 == 0 ? QStringLiteral("F") : QStringLiteral("A")},
                        {QStringLiteral("V"), order * 10.25},
                        {QStringLiteral("R"), QString::number(order)}});
        s->commit();
        // Drops what the loading logged before switching the log off.
        s->log().clear();
        s->log().setEnabled(false);
        return s;
    }();
    return *session;
}

// Calls the translator directly rather than session.translate(), so each iteration does the whole
// translation. The binds of the case play no part.
void translateCold(benchmark::State &state, const Case &c)
{
    db::Session &session = benchSession();
    for (auto _ : state)
        benchmark::DoNotOptimize(sql::translate(*c.text, session.catalog()));
}

// Each iteration selects, binds and reads every column as text, as throughBareSqlite() does, so
// the two times compare.
void throughSession(benchmark::State &state, const Case &c, bool logged = false)
{
    db::Session &session = benchSession();
    session.log().setEnabled(logged);
    qint64 rows = 0;
    for (auto _ : state) {
        db::Cursor cursor = session.select(*c.text, c.binds);
        while (cursor.next()) {
            for (int column = 0; column < cursor.columnCount(); ++column)
                benchmark::DoNotOptimize(cursor.text(column));
            ++rows;
        }
    }
    // rows adds up over all iterations; kAvgIterations turns it back into rows per run, 100 000
    // for the list.
    state.counters["rows"] = benchmark::Counter(double(rows), benchmark::Counter::kAvgIterations);
    // The session is shared, so the log goes back to off and is emptied before the next benchmark.
    session.log().setEnabled(false);
    session.log().clear();
}

// The statement log (on by default, for tests) costs its share on short statements.
void throughLoggingSession(benchmark::State &state, const Case &c)
{
    throughSession(state, c, true);
}

// Translation and preparation happen once, ahead of the loop; only binding, stepping, reading and
// resetting are timed.
void throughBareSqlite(benchmark::State &state, const Case &c)
{
    db::Session &session = benchSession();
    const QByteArray sql = session.translate(*c.text).sqliteText.toUtf8();
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(session.handle(), sql.constData(), -1, &statement, nullptr) != SQLITE_OK) {
        state.SkipWithError(sqlite3_errmsg(session.handle()));
        return;
    }
    // Takes just the first bind, and as an integer. That fits the list, lookup and print cases; a
    // case with two binds, or with none, cannot run here.
    const auto &[name, value] = c.binds.entries().first();
    qint64 rows = 0;
    for (auto _ : state) {
        // SQLite looks a parameter up by its name with the colon, so "CHAVE" is sought as
        // ":CHAVE".
        sqlite3_bind_int64(statement, sqlite3_bind_parameter_index(statement, (":" + name).toUtf8().constData()),
                           value.toInteger());
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                // The text is fetched before its byte count, so that the count is that of the
                // UTF-8 form. A null column gives a null pointer and 0 bytes, hence a null
                // QString.
                const unsigned char *text = sqlite3_column_text(statement, column);
                benchmark::DoNotOptimize(
                    QString::fromUtf8(reinterpret_cast<const char *>(text), sqlite3_column_bytes(statement, column)));
            }
            ++rows;
        }
        // Without the reset, SQLite would refuse the next iteration's bind on a statement already
        // stepped.
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    state.counters["rows"] = benchmark::Counter(double(rows), benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK_CAPTURE(translateCold, list, listCase());
BENCHMARK_CAPTURE(translateCold, lookup, lookupCase());
BENCHMARK_CAPTURE(translateCold, print, printCase());
BENCHMARK_CAPTURE(throughSession, list, listCase())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(throughBareSqlite, list, listCase())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(throughSession, lookup, lookupCase());
BENCHMARK_CAPTURE(throughLoggingSession, lookup, lookupCase());
BENCHMARK_CAPTURE(throughBareSqlite, lookup, lookupCase());
BENCHMARK_CAPTURE(throughSession, print, printCase())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(throughBareSqlite, print, printCase())->Unit(benchmark::kMillisecond);

// These four run through the session only and are read in pairs: text_binds against typed_binds,
// text_column_as_number against text_column_as_text.
BENCHMARK_CAPTURE(throughSession, text_binds, textBindsCase())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(throughSession, typed_binds, typedBindsCase())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(throughSession, text_column_as_number, textColumnAsNumberCase())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(throughSession, text_column_as_text, textColumnAsTextCase())->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
