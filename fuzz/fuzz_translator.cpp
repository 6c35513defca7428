// Fuzz target of the translator: the input is a script, split into statements as zelta-sql splits
// it. An ORA error is a correct answer; a crash, a sanitizer report or any other exception is a
// fault. Two modes:
//
//   translate (the default)  each statement is translated on a catalog that knows the test schema.
//   --run                    each statement is translated and run on an in-memory database with the
//                            application schema and the demo data, to catch a statement whose meaning
//                            changes on the way:
//                            R1 SQLite reads the whole translated text as one statement (no second
//                               statement, nothing cut off at a NUL);
//                            R2 the statement gives the same answer (its rows, the rows it changed, or
//                               its ORA error number) with its comments and blanks as written and with
//                               them taken out, since they carry no meaning (statements that draw
//                               sequence numbers or end transactions are left out: their second run
//                               meets other numbers or other data).
//                            Each run is rolled back, so every input meets the same data.
#include "appdb/AppDb.h"
#include "appdb/ServerSettings.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Session.h"
#include "platform/db/TsvRows.h"
#include "platform/sql/Lexer.h"
#include "platform/sql/Translator.h"
#include "tests/platform/sql/FakeCatalog.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sqlite3.h>

namespace {

using zelta::db::DatabaseError;
using zelta::sql::StatementKind;

bool runMode = false;

[[noreturn]] void fault(const char *rule, const QString &statement, const QString &detail)
{
    std::fprintf(stderr, "\n%s broken by the statement:\n%s\n%s\n", rule, statement.toUtf8().constData(),
                 detail.toUtf8().constData());
    std::abort();
}

void translateOnly(const QString &statement)
{
    static const zelta::sql::test::FakeCatalog catalog;
    try {
        zelta::sql::translate(statement, catalog);
    } catch (const DatabaseError &) {
        // refused with an ORA error, as it should be
    }
}

// ---- run mode ------------------------------------------------------------------------------------

// SQLite steps a statement may take before it is interrupted: a cross join the fuzzer builds ends
// early, and the same way on both runs of R2, since both compile to the same program.
constexpr int kStepBudget = 2000000;
constexpr int kStepsPerCheck = 1000;
int stepsLeft = 0;
bool limitSteps = false;

int interruptPastBudget(void *)
{
    if (!limitSteps)
        return 0;
    stepsLeft -= kStepsPerCheck;
    return stepsLeft < 0 ? 1 : 0;
}

zelta::db::Session &database()
{
    static const std::unique_ptr<zelta::db::Session> session = [] {
        zelta::appdb::ServerSettings settings;
        settings.rolePassword = QStringLiteral("fuzz-role");
        settings.demoPassword = QStringLiteral("fuzz-demo");
        settings.passwordIterations = 100000;
        zelta::appdb::installServer(settings);
        std::unique_ptr<zelta::db::Session> opened = zelta::appdb::openTestSession(QStringLiteral("fuzz"));
        zelta::appdb::loadDemoData(*opened);
        opened->log().setEnabled(false);
        const QDateTime frozen(QDate(2024, 5, 14), QTime(10, 30));
        opened->state().clock = [frozen] { return frozen; };
        sqlite3_progress_handler(opened->handle(), kStepsPerCheck, interruptPastBudget, nullptr);
        return opened;
    }();
    return *session;
}

// R1: the prepared statement ends where the text ends.
void checkWholeTextPrepares(sqlite3 *db, const QString &statement, const QString &sqliteText)
{
    const QByteArray sql = sqliteText.toUtf8();
    const char *const end = sql.constData() + sql.size();
    const char *tail = sql.constData();
    for (bool first = true; tail < end; first = false) {
        if (*tail == '\0')
            fault("R1", statement, QStringLiteral("SQLite stops at a NUL in: ") + sqliteText);
        sqlite3_stmt *prepared = nullptr;
        const char *next = nullptr;
        const int rc = sqlite3_prepare_v2(db, tail, int(end - tail), &prepared, &next);
        sqlite3_finalize(prepared);
        if (rc != SQLITE_OK)
            return; // an error of the statement, which running it reports
        if (prepared && !first)
            fault("R1", statement, QStringLiteral("SQLite reads a second statement in: ") + sqliteText);
        if (next == tail)
            return;
        tail = next;
    }
}

// The statement with every run of comments and blanks taken out (a blank where one separated two
// tokens); nullopt when it does not even split into tokens.
std::optional<QString> withoutComments(const QString &statement)
{
    try {
        const zelta::sql::TokenList tokens(statement);
        QString text;
        for (int i = 0; i + 1 < tokens.size(); ++i) {
            if (i > 0 && !tokens.triviaOf(i).isEmpty())
                text += u' ';
            text += tokens.textOf(i);
        }
        return text;
    } catch (const DatabaseError &) {
        return std::nullopt;
    }
}

// Whether the statement's answer may differ between two runs for reasons of its own: it draws
// sequence numbers (never given back) or ends transactions (the second run would meet other data).
bool answersMayDiffer(const QString &statement)
{
    try {
        const zelta::sql::TokenList tokens(statement);
        for (int i = 0; i < tokens.size(); ++i) {
            using zelta::sql::Keyword;
            if (tokens.isKeyword(i, Keyword::Nextval) || tokens.isKeyword(i, Keyword::Commit) ||
                tokens.isKeyword(i, Keyword::Rollback))
                return true;
        }
        return false;
    } catch (const DatabaseError &) {
        return true;
    }
}

// What a statement gives, in a transaction that is rolled back: the first rows of a query, the
// number of rows a change touched, or the ORA error number.
QString answer(zelta::db::Session &session, const QString &statement, StatementKind kind, const zelta::db::Binds &binds)
{
    constexpr int kRowsCompared = 50;
    QString result;
    session.startTransaction();
    stepsLeft = kStepBudget;
    limitSteps = true;
    try {
        if (kind == StatementKind::Select) {
            // The rows, not the column names: Oracle names an expression without an alias after its
            // text, blanks and comments included.
            zelta::db::Cursor cursor = session.select(statement, binds);
            result = QStringLiteral("%1 column(s)").arg(cursor.columnCount());
            for (int row = 0; row < kRowsCompared && cursor.next(); ++row)
                result += u'\n' + zelta::db::tsvRow(cursor);
        } else {
            result = QStringLiteral("%1 row(s)").arg(session.execute(statement, binds));
        }
    } catch (const DatabaseError &error) {
        result = QStringLiteral("ORA-%1").arg(error.oraCode());
    }
    limitSteps = false;
    session.rollback();
    return result;
}

bool runs(StatementKind kind)
{
    return kind == StatementKind::Select || kind == StatementKind::Insert || kind == StatementKind::Update ||
           kind == StatementKind::Delete || kind == StatementKind::Block;
}

void translateAndRun(const QString &statement)
{
    zelta::db::Session &session = database();
    zelta::sql::Translation translation;
    try {
        translation = session.translate(statement);
    } catch (const DatabaseError &) {
        return;
    }
    if (!translation.sqliteText.isEmpty())
        checkWholeTextPrepares(session.handle(), statement, translation.sqliteText);
    if (!runs(translation.kind) || answersMayDiffer(statement))
        return;
    const std::optional<QString> bare = withoutComments(statement);
    if (!bare)
        return;
    zelta::db::Binds binds; // every bind gets the same value, so that more of the statement runs
    for (const QString &name : translation.binds)
        binds.set(name, zelta::db::Value(qint64(1)));
    const QString written = answer(session, statement, translation.kind, binds);
    const QString stripped = answer(session, *bare, translation.kind, binds);
    if (written != stripped)
        fault("R2", statement,
              QStringLiteral("answers\n%1\nbut without its comments and blanks\n%2\nanswers\n%3")
                  .arg(written, *bare, stripped));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // libFuzzer leaves arguments that start with "--" to the target.
    for (int i = 1; i < *argc; ++i)
        runMode = runMode || std::strcmp((*argv)[i], "--run") == 0;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString script = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const QString &statement : zelta::sql::splitScript(script)) {
        if (runMode)
            translateAndRun(statement);
        else
            translateOnly(statement);
    }
    return 0;
}
