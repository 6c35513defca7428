// The set-up every export order test stands on: the stand-in server with test settings, a private
// in-memory database per test with the hand-written demo data (no generated orders), "Data_Base"
// attached as DBSync leaves it, the session of user ZELTA in company 1 with its clock frozen at
// 15/05/2024 10:00:00, and a scripted responder whose failures fail the test.
#pragma once

#include "appdb/AppDb.h"
#include "exportorders/orders/U_OrdemVendaExportacao.h"
#include "exportorders/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "platform/data/Query.h"
#include "platform/db/Database.h"
#include "platform/db/Session.h"
#include "platform/db/Value.h"
#include "platform/widgets/ExceptionBoundary.h"
#include "platform/widgets/UserInput.h"
#include "tests/appdb/TestServer.h"
#include "tests/platform/widgets/WidgetTesting.h"
#include "tests/support/QStringPrinter.h"

#include <QDateTime>
#include <QToolButton>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace zelta::exportorders::test {

// The hand-written orders of appdb/demo/export_orders.sql (and demo.sql), by the case each shows.
enum FixtureOrder : int {
    OrderWithProformaAndThreeInvoices = 1, // open, 'C', head office: sea, air and road invoices; proforma PF12/24
    OrderWithoutContract = 2,              // open, 'S', head office
    OrderClosedBranch = 3,                 // closed, 'C', company 2
    OrderDuzaDone = 4,                     // open, 'C', company 3: inclusion queue row done ('I'/'I')
    OrderMaskedReference = 5,              // open, 'C', head office: reference "ZT-0005/24" in the company's mask
    OrderIndirectPurchase = 6,             // open, 'C', head office, type 'IC'
    OrderBranch = 7,                       // open, 'C', company 2 (head-office numbering parameters)
    OrderBranchWithoutContract = 8,        // open, 'S', company 2
    OrderClosedHeadOffice = 9,             // closed, 'C', head office, closed by VENDAS
    OrderInProduction = 10,                // open, 'C', company 2: item 10 (10101, 2 000 kg) with 100 kg boxed
    OrderItemsModel = 11,                  // open, 'C', company 2: items 11 to 13 (10101, 10102, 20301) to copy
    OrderTransferDestination = 12,         // open, 'C', company 2: 10101 and 10102, only company 1 released
    OrderAdvanceWithoutPayment = 13,       // open, 'C', company 2: 30 % advance, no payment order
    OrderAdvanceUnderpaid = 14,            // open, 'C', company 2: 30 % advance due 23 550,00, 10 000,00 paid
};

// The pallets of order 10's production (and one of order 1), by the case each shows.
enum FixturePallet : int {
    PalletOpenOfForty = 41,  // open, order 10, 10101: labels 724 to 763
    PalletClosed = 42,       // closed ('E'), order 10: labels 764 to 767
    PalletOfOtherOrder = 43, // open, order 1: labels 768 and 769
};

inline const QDateTime FixtureNow(QDate(2024, 5, 15), QTime(10, 0));

class OrderTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { appdb::installServer(appdb::testing::testSettings()); }

    void SetUp() override
    {
        const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
        session = appdb::openTestSession(
            QStringLiteral("orders.%1.%2").arg(QLatin1String(info->test_suite_name()), QLatin1String(info->name())));
        appdb::loadDemoData(*session);
        session->state().clock = [] { return FixtureNow; };
        session->execute(QStringLiteral("BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:empresa); END;"),
                         {{QStringLiteral("empresa"), 1}});
        database.setDatabaseName(QStringLiteral("Data_Base"));
        database.attachHandle(session.get());
        session->log().clear();
        previousHandler = widgets::setApplicationExceptionHandler([this](std::exception_ptr error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception &e) {
                errors << QString::fromUtf8(e.what());
            }
        });
    }

    void TearDown() override
    {
        list.reset();
        database.detach();
        widgets::setApplicationExceptionHandler(previousHandler);
        EXPECT_TRUE(errors.isEmpty()) << "errors reached the error window: " << errors.join(u'\n').toStdString();
    }

    // The list window as the opener makes it (without a modal loop): created, then shown.
    TF_OrdemVendaExportacao &openList()
    {
        list.reset(windows::createForm<TF_OrdemVendaExportacao>());
        list->show();
        return *list;
    }

    // The ids the list shows, in its order.
    QStringList listedOrders()
    {
        QStringList ids;
        data::Query &table = *list->MainTable;
        for (table.first(); !table.eof(); table.next())
            ids << table.fieldByName(QStringLiteral("ID_ORDEM_VENDA")).asString();
        table.first();
        return ids;
    }

    // Locates the order in the list, clicks "&Altera" and runs `action` on the modal detail window.
    void editOrder(qint64 id, const std::function<void(TF_OrdemVendaExportacaoDetalhe &)> &action)
    {
        ASSERT_TRUE(list->MainTable->locate(QStringLiteral("ID_ORDEM_VENDA"), data::Variant(double(id))));
        onDetail(action);
        list->B_Altera->click();
    }

    // Clicks "&Novo" and runs `action` on the modal detail window.
    void newOrder(const std::function<void(TF_OrdemVendaExportacaoDetalhe &)> &action)
    {
        onDetail(action);
        list->B_Novo->click();
    }

    void onDetail(const std::function<void(TF_OrdemVendaExportacaoDetalhe &)> &action)
    {
        responder.onModal(QStringLiteral("F_OrdemVendaExportacaoDetalhe"), [action](QWidget *window) {
            action(*static_cast<TF_OrdemVendaExportacaoDetalhe *>(window));
        });
    }

    // Types over the control's text as a user does, then leaves it for the next control (its exit step runs).
    static void typeAndLeave(QWidget *control, const QString &text)
    {
        widgets::test::activate(control->window());
        ASSERT_TRUE(widgets::user::replaceText(control, text)) << control->objectName().toStdString();
        widgets::user::leave(control);
        QApplication::processEvents();
    }

    // What the database holds: each row's values as text (NULL empty), fields joined by '|'.
    QStringList rows(const QString &sql, const db::Binds &binds = {})
    {
        QStringList result;
        db::Cursor cursor = session->select(sql, binds);
        while (cursor.next()) {
            QStringList fields;
            for (int i = 0; i < cursor.columnCount(); ++i)
                fields << cursor.value(i).toText();
            result << fields.join(QLatin1Char('|'));
        }
        return result;
    }

    // How many statements of the session's log contain `fragment` (proves a dataset opened once).
    int statementCount(const QString &fragment) const
    {
        int count = 0;
        for (const db::LoggedStatement &statement : session->log().entries())
            count += statement.oracleText.contains(fragment, Qt::CaseInsensitive) ? 1 : 0;
        return count;
    }

    std::unique_ptr<db::Session> session;
    db::Database database;
    widgets::test::Responder responder;
    std::unique_ptr<TF_OrdemVendaExportacao> list;
    QStringList errors; // what reached the application's exception handler (a test that expects one clears it)
    widgets::ExceptionHandler previousHandler;
};

} // namespace zelta::exportorders::test
