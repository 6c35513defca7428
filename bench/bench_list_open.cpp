// Opening the lists a user opens again and again, on the demo data with the server's own cost of a
// password check (600 000 iterations), each iteration one window created, shown and closed in the same
// process, as a user opens it after the host has logged in:
// - BM_OrderListOpen: the export order list (it builds its detail window and keeps it hidden).
// - BM_PurchaseListOpen: the direct purchase order list; its login constructor logs the library's own
//   connection in with the session's user and password and enables the role.
// The purchase list is to cost at most 1.3 times the order list. For instruction counts, run one of them
// under callgrind with --toggle-collect='*countedOpen*' and --benchmark_min_time=0 (one open after the
// first of the process, which alone pays for what a process sets up once);
// bench/order_list_instructions.sh does so.
#include "appdb/AppDb.h"
#include "appdb/ServerSettings.h"
#include "exportorders/orders/U_OrdemVendaExportacao.h"
#include "framework/session/U_Global_Library.h"
#include "framework/windows/Form.h"
#include "platform/db/Database.h"
#include "platform/db/Session.h"
#include "purchaseorders/U_OrdemCompraDireta.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <memory>

using namespace zelta;

namespace {

const QString kName = QStringLiteral("bench_list_open");
const QString kUser = QStringLiteral("ZELTA");
const QString kPassword = QStringLiteral("bench-password");

// The demo database in memory, logged in once as the host does, with the default password iterations.
db::Session &hostSession()
{
    static std::unique_ptr<db::Session> session = [] {
        appdb::ServerSettings settings;
        settings.rolePassword = QStringLiteral("BenchRole1");
        settings.demoPassword = kPassword;
        appdb::installServer(settings);
        qputenv("ZELTA_ROLE_PASSWORD", settings.rolePassword.toUtf8());
        auto loader = appdb::openTestSession(kName);
        appdb::loadDemoData(*loader);
        auto s = db::Session::logIn(loader->path(), kUser, kPassword);
        s->log().setEnabled(false);
        s->execute(QStringLiteral("BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:empresa); END;"),
                   {{QStringLiteral("empresa"), 1}});
        static std::unique_ptr<db::Session> keptOpen = std::move(loader); // the in-memory database lives with it
        return s;
    }();
    return *session;
}

db::Database &hostDatabase()
{
    static std::unique_ptr<db::Database> database = [] {
        auto d = std::make_unique<db::Database>();
        d->setDatabaseName(QStringLiteral("Data_Base"));
        d->attachHandle(&hostSession());
        return d;
    }();
    return *database;
}

[[gnu::noinline]] void openOrderList()
{
    std::unique_ptr<exportorders::TF_OrdemVendaExportacao> list(
        windows::createForm<exportorders::TF_OrdemVendaExportacao>());
    list->show();
    QCoreApplication::processEvents();
    list->close();
}

[[gnu::noinline]] void openPurchaseList()
{
    std::unique_ptr<purchaseorders::TF_OrdemCompraDireta> list(purchaseorders::TF_OrdemCompraDireta::Create(
        nullptr, hostSession().path(), kUser, kPassword, QStringLiteral("1")));
    list->OrigemOrdemCompra = QStringLiteral("O");
    list->IdOrdemVenda = 6;
    list->vCodEmpresa = 1;
    list->show();
    QCoreApplication::processEvents();
    list->close();
}

// The opens that instruction counts take (callgrind's --toggle-collect='*countedOpen*').
[[gnu::noinline]] void countedOpen(void (*open)())
{
    open();
}

void BM_OrderListOpen(benchmark::State &state)
{
    hostDatabase();
    openOrderList(); // the first open of the process
    for (auto _ : state)
        countedOpen(openOrderList);
}
BENCHMARK(BM_OrderListOpen)->Unit(benchmark::kMillisecond);

void BM_PurchaseListOpen(benchmark::State &state)
{
    hostDatabase();
    openPurchaseList();
    for (auto _ : state)
        countedOpen(openPurchaseList);
}
BENCHMARK(BM_PurchaseListOpen)->Unit(benchmark::kMillisecond);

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
