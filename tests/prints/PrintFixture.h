// What the print tests stand on: a private database with the application schema, the database
// "Data_Base" on its session (the host's windows and the library's routines both use it here), a fixed
// workstation clock (20/03/2024 10:30), a scripted message responder, helpers that give a window's
// dataset fixed rows, and the linked exports as a print fixture run calls them.
#pragma once

#include "appdb/AppDb.h"
#include "host/fixture/FixtureRun.h"
#include "library/ExportBoundary.h"
#include "platform/data/Query.h"
#include "platform/db/Database.h"
#include "platform/db/Session.h"
#include "platform/textprinter/TextPrinter.h"
#include "platform/widgets/ScriptedResponder.h"
#include "prints/contract/WorkstationClock.h"
#include "tests/support/QStringPrinter.h"

#include <QStringList>

#include <gtest/gtest.h>
#include <memory>

namespace zelta::prints::testing {

inline const QString DatabaseName = QStringLiteral("Data_Base");

class PrintTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
        session = appdb::openTestSession(
            QStringLiteral("prints_%1_%2").arg(QLatin1String(info->test_suite_name()), QLatin1String(info->name())));
        database.setDatabaseName(DatabaseName);
        database.attachHandle(session.get());
        setWorkstationClock([] { return QDateTime(QDate(2024, 3, 20), QTime(10, 30)); });
        responder.setFailureHandler([](const QString &failure) { ADD_FAILURE() << failure.toStdString(); });
    }

    void TearDown() override
    {
        setWorkstationClock({});
        database.detach();
    }

    void execute(const QString &sql, const db::Binds &binds = {}) { session->execute(sql, binds); }

    void setBillingMethod(const QString &method)
    {
        execute(QStringLiteral("DELETE ZELTA.CONFIG_ZELTA"));
        execute(QStringLiteral("INSERT INTO ZELTA.CONFIG_ZELTA (CALCULO_FATURAMENTO) VALUES (:M)"),
                {{QStringLiteral("M"), method}});
    }

    // Gives `query` the rows of `sql` (a SELECT over DUAL) and opens it.
    static void reopen(data::Query &query, const QString &sql)
    {
        query.close();
        query.sql().setText(sql);
        query.open();
    }

    std::unique_ptr<db::Session> session;
    db::Database database;
    widgets::ScriptedResponder responder;
};

// The print's writes as it called them, in the call-log form that print fixtures compare.
inline QStringList callLog(const textprinter::TextPrinter &printer)
{
    return printer.writeRecord().callLog();
}

// The export `exported`, linked into the test, as a print fixture run (host::runFixture) calls it: its
// last error and the library's clock are those of the test process.
template<typename Window> host::PrintLibrary linkedPrintLibrary(const char *exportName, void (*exported)(Window **))
{
    host::PrintLibrary library;
    library.exportName = QLatin1String(exportName);
    library.exportAddress = reinterpret_cast<void *>(exported);
    library.lastError = [] { return QString::fromUtf8(library::lastExportError()); };
    library.setClock = [](const std::optional<QDateTime> &today) {
        setWorkstationClock(today ? std::function<QDateTime()>([fixed = *today] { return fixed; }) : nullptr);
    };
    return library;
}

// The lines of `log` on page `page` and line `line`.
inline QStringList linesAt(const QStringList &log, int page, int line)
{
    const QString prefix = QStringLiteral("P%1 L%2 ").arg(page).arg(line);
    QStringList found;
    for (const QString &entry : log)
        if (entry.startsWith(prefix))
            found << entry;
    return found;
}

} // namespace zelta::prints::testing
