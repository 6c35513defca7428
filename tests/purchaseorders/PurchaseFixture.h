// The set-up every purchase order test stands on: the stand-in server with test settings, a private
// in-memory database per test with the demo data (the purchase orders of 2024 linked to export order 6),
// the list window created with its login constructor as the export order's purchase tab creates it, the
// connection's clock frozen at 15/05/2024 10:00:00, and a scripted responder whose failures fail the test.
#pragma once

#include "appdb/AppDb.h"
#include "framework/session/U_Global_Library.h"
#include "framework/windows/C_PesquisaGlobalXE.h"
#include "platform/data/Query.h"
#include "platform/db/Connection.h"
#include "platform/db/Session.h"
#include "platform/db/StatementLog.h"
#include "platform/db/Value.h"
#include "platform/widgets/ExceptionBoundary.h"
#include "purchaseorders/U_OrdemCompraDireta.h"
#include "purchaseorders/U_OrdemCompraDiretaDetalhe.h"
#include "tests/appdb/TestServer.h"
#include "tests/platform/widgets/WidgetTesting.h"
#include "tests/support/QStringPrinter.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QToolButton>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace zelta::purchaseorders::test {

inline const QDateTime FixtureNow(QDate(2024, 5, 15), QTime(10, 0));
inline const QString DemoPassword = QStringLiteral("demo-test-password");
inline const QString RolePassword = QStringLiteral("RoleTestPassword1");
constexpr double ExportOrder = 6;

using widgets::ModalResult::No;
using widgets::ModalResult::Ok;
using widgets::ModalResult::Yes;

// Order 2024/1 holds only the given items (material, value) and one installment of `installments`.
inline void prepareOrder(db::Session &session, const QList<std::pair<int, double>> &items, double installments)
{
    session.execute(QStringLiteral("DELETE FROM ZELTA_MAT.ITEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = 1"));
    session.execute(QStringLiteral("DELETE FROM ZELTA_MAT.PAGAMENTO_ORDEM WHERE NUMERO_ORDEM_COMPRA = 1"));
    int id = 900;
    for (const auto &[material, value] : items)
        session.execute(QStringLiteral("INSERT INTO ZELTA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, "
                                       "NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL) "
                                       "VALUES (%1, 2024, 1, %2, 1, %3, %3)")
                            .arg(id++)
                            .arg(material)
                            .arg(value, 0, 'f', 2));
    if (installments > 0)
        session.execute(QStringLiteral("INSERT INTO ZELTA_MAT.PAGAMENTO_ORDEM (ID_PAGAMENTO_ORDEM, ANO_ORDEM_COMPRA, "
                                       "NUMERO_ORDEM_COMPRA, CODIGO_FORMA_PAGAMENTO, DATA_VENCIMENTO, VALOR_PARCELA) "
                                       "VALUES (900, 2024, 1, 4, TO_DATE('10/06/2024', 'DD/MM/YYYY'), %1)")
                            .arg(installments, 0, 'f', 2));
    double total = 0;
    for (const auto &item : items)
        total += item.second;
    session.execute(QStringLiteral("UPDATE ZELTA_MAT.ORDEM_COMPRA SET VALOR_TOTAL = %1 WHERE NUMERO_ORDEM_COMPRA = 1")
                        .arg(total, 0, 'f', 2));
}

class PurchaseTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { appdb::installServer(appdb::testing::testSettings()); }

    void SetUp() override
    {
        qputenv("ZELTA_SETTINGS", m_dir.filePath(QStringLiteral("none.ini")).toUtf8());
        qputenv("ZELTA_ROLE_PASSWORD", RolePassword.toUtf8());
        const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
        name =
            QStringLiteral("purchase.%1.%2").arg(QLatin1String(info->test_suite_name()), QLatin1String(info->name()));
        session = appdb::openTestSession(name);
        appdb::loadDemoData(*session);
        session->state().clock = [] { return FixtureNow; };
        if (!windows::F_PesquisaGlobalXE) {
            windows::F_PesquisaGlobalXE = windows::createForm<windows::TF_PesquisaGlobalXE>();
            m_ownLookup = true;
        }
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
        delete std::exchange(Global_Library, nullptr);
        if (m_ownLookup)
            delete std::exchange(windows::F_PesquisaGlobalXE, nullptr);
        widgets::setApplicationExceptionHandler(previousHandler);
        qunsetenv("ZELTA_ROLE_PASSWORD");
        qunsetenv("ZELTA_SETTINGS");
        EXPECT_TRUE(errors.isEmpty()) << "errors reached the error window: " << errors.join(u'\n').toStdString();
    }

    virtual QString database() const { return QStringLiteral("memory:") + name; }

    // The list window as the purchase tab makes it: the login constructor, the three fields, the show step.
    TF_OrdemCompraDireta &openList(const QString &origin = QStringLiteral("O"), double exportOrder = ExportOrder,
                                   const QString &user = QStringLiteral("ZELTA"), int company = 1)
    {
        list.reset(TF_OrdemCompraDireta::Create(nullptr, database(), user, DemoPassword, QString::number(company)));
        Global_Library->DBXConnection->session().state().clock = [] { return FixtureNow; };
        list->OrigemOrdemCompra = origin;
        list->IdOrdemVenda = exportOrder;
        list->vCodEmpresa = company;
        list->show();
        return *list;
    }

    // The numbers of the listed orders, in the list's order.
    QStringList listedOrders()
    {
        QStringList numbers;
        data::Query &table = *list->MainTable;
        for (table.first(); !table.eof(); table.next())
            numbers << table.fieldByName(QStringLiteral("NUMERO_ORDEM")).asString();
        table.first();
        return numbers;
    }

    void locate(int numero)
    {
        ASSERT_TRUE(list->MainTable->locate(QStringLiteral("NUMERO_ORDEM_COMPRA"), data::Variant(double(numero))));
    }

    // Space on the tick of the list's current order, as a user ticks it.
    void pressSpaceOnTick()
    {
        widgets::Grid &grid = *list->cxGridPrincipal;
        widgets::user::focus(grid.tree());
        grid.focusRecord(list->cxGridPrincipalDBTV->focusedRow(),
                         list->cxGridPrincipalDBTV->columnByField(QStringLiteral("SELECIONADO")));
        widgets::user::pressKey(grid.tree(), Qt::Key_Space);
    }

    // Runs `action` on the order editor when "&Altera" shows it for order 2024/`numero`.
    void editOrder(int numero, const std::function<void(TF_OrdemCompraDiretaDetalhe &)> &action)
    {
        locate(numero);
        onEditor(action);
        list->btnAltera->click();
    }

    void newOrder(const std::function<void(TF_OrdemCompraDiretaDetalhe &)> &action)
    {
        onEditor(action);
        list->btnNovo->click();
    }

    void onEditor(const std::function<void(TF_OrdemCompraDiretaDetalhe &)> &action)
    {
        responder.onModal(QStringLiteral("F_OrdemCompraDiretaDetalhe"),
                          [action](QWidget *window) { action(*static_cast<TF_OrdemCompraDiretaDetalhe *>(window)); });
    }

    // What the database holds: each row's values as text (NULL empty), fields joined by '|'.
    QStringList rows(const QString &sql)
    {
        QStringList result;
        db::Cursor cursor = session->select(sql);
        while (cursor.next()) {
            QStringList fields;
            for (int i = 0; i < cursor.columnCount(); ++i)
                fields << cursor.value(i).toText();
            result << fields.join(QLatin1Char('|'));
        }
        return result;
    }

    QString value(const QString &sql) { return session->selectValue(sql).toText(); }

    QString name;
    std::unique_ptr<db::Session> session;
    widgets::test::Responder responder;
    std::unique_ptr<TF_OrdemCompraDireta> list;
    QStringList errors; // what reached the application's exception handler (a test that expects one clears it)
    widgets::ExceptionHandler previousHandler;

private:
    QTemporaryDir m_dir;
    bool m_ownLookup = false;
};

} // namespace zelta::purchaseorders::test
