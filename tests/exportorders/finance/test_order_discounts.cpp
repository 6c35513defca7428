// The discounts of an export order on the "Financeiro" tab: typed into the grid's new-item row or through the
// discount window, checked against the order's invoices and their containers' receivable titles, and written at
// once. Demo order 1 (US dollar) has invoice 40/24 whose container bills sales order 501 (title DUP-501/1);
// DUP-502/1 belongs to order 3's container. The fixture's clock stands on 15/05/2024 (dollar 5.132).
#include "exportorders/finance/U_OrdemVendaExportacaoDetalheDesconto.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridModel.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ValueEdits.h"
#include "tests/exportorders/orders/LookupFixture.h"
#include "tests/platform/widgets/WidgetTesting.h"

#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>

namespace zelta::exportorders::test {
namespace {

using Detail = TF_OrdemVendaExportacaoDetalhe;
using widgets::ModalResult::Ok;

const QString StoredDiscounts = QStringLiteral(
    "SELECT ID_ORDEM_VENDA, ID_INVOICE, SEQUENCIAL_TITULO_RECEBER, VALOR, VALOR_TAXA_CAMBIO, DATA_TAXA_CAMBIO, MOTIVO "
    "FROM ZELTA_VEN.ORDEM_VENDA_DESCONTO WHERE ID_ORDEM_VENDA_DESCONTO >= 1000 ORDER BY ID_ORDEM_VENDA_DESCONTO");
const QString InvoiceRefused = QStringLiteral("Invoice inexistente ou não pertence a esta ordem de venda !");
const QString TitleRefused = QStringLiteral("Título inexistente ou não pertence a invoice informada !");

class Discounts : public LookupWindowTest
{
protected:
    // Opens order 1's "Financeiro" tab, runs `action`, and leaves without saving the order.
    void onFinanceTab(const std::function<void(Detail &)> &action)
    {
        if (!list)
            openList();
        editOrder(OrderWithProformaAndThreeInvoices, [&](Detail &detail) {
            widgets::test::activate(&detail);
            detail.PageControl1->setCurrentWidget(detail.TabFinanceiro);
            action(detail);
            detail.B_Sair->click();
        });
    }

    // A click on the grid's new-item line, then the cells typed as a user types them.
    static void typeNewDiscount(Detail &detail, const QStringList &cells)
    {
        widgets::Grid &grid = *detail.cxGridDesconto;
        QTreeView *tree = grid.tree();
        widgets::test::mouseClick(tree->viewport(), tree->visualRect(grid.model()->index(0, 0)).center());
        typeCells(detail, cells);
    }

    // Types into the cells of the current row, in column order; a null text skips its cell.
    static void typeCells(Detail &detail, const QStringList &cells)
    {
        widgets::Grid &grid = *detail.cxGridDesconto;
        const char *fields[] = {"NUMERO_INVOICE", "NUMERO_TITULO", "VALOR", "VALOR_TAXA_CAMBIO", "MOTIVO"};
        for (int i = 0; i < cells.size(); ++i) {
            if (!cells[i].isNull()) {
                ASSERT_TRUE(widgets::test::typeIntoCell(
                    grid, detail.DTV_Desconto->columnByField(QLatin1String(fields[i])), cells[i]))
                    << fields[i];
            }
        }
    }

    static QString field(Detail &detail, const char *name)
    {
        return detail.Q_Desconto->fieldByName(QLatin1String(name)).displayText();
    }
};

// The demo discount shows with its numbers; a new row gets the dollar's rate of today, and the value and rate
// typed give the national value at once; leaving the row stores it with the rate's date without time.
TEST_F(Discounts, TypedInTheGridIsStoredAtOnceWithItsNationalValue)
{
    onFinanceTab([this](Detail &detail) {
        ASSERT_EQ(detail.Q_Desconto->recordCount(), 1);
        EXPECT_EQ(field(detail, "NUMERO_TITULO"), QStringLiteral("DUP-501/1"));
        EXPECT_EQ(field(detail, "VALOR_MOEDA_NACIONAL"), QStringLiteral("7.673,550"));

        typeNewDiscount(detail, {QStringLiteral("40/24"), QStringLiteral("DUP-501/1")});
        EXPECT_EQ(field(detail, "VALOR_TAXA_CAMBIO"), QStringLiteral("5,13200"));
        EXPECT_EQ(field(detail, "VALOR"), QStringLiteral("0,00"));
        typeCells(detail,
                  {QString(), QString(), QStringLiteral("100"), QStringLiteral("5,12345"), QStringLiteral("AVARIA")});
        EXPECT_EQ(field(detail, "VALOR_MOEDA_NACIONAL"), QStringLiteral("512,345"));
        detail.cxGridDesconto->postPendingRow();
        EXPECT_EQ(rows(StoredDiscounts), QStringList{"1|1|1|100|5.12345|2024-05-15 00:00:00|AVARIA"});
        EXPECT_EQ(detail.DTV_Desconto->footerText(detail.DTV_Desconto->columnByField(QStringLiteral("VALOR"))),
                  QStringLiteral("1.600,00"));
    });
}

// An invoice of another order, or a title of no container of the invoice, is refused with its message; the row
// stays in editing with what was typed and nothing is stored.
TEST_F(Discounts, InvoiceOfAnotherOrderAndTitleOfAnotherInvoiceAreRefused)
{
    struct Case
    {
        const char *invoice, *title;
        QString message;
    };
    const Case cases[] = {
        {"7/24", "DUP-502/1", InvoiceRefused}, // order 3's invoice, which exists
        {"40/24", "DUP-502/1", TitleRefused},  // order 3's container's title
        {"40/24", "DUP-999", TitleRefused},
    };
    onFinanceTab([&](Detail &detail) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.title);
            typeNewDiscount(detail, {QLatin1String(c.invoice), QLatin1String(c.title), QStringLiteral("10")});
            responder.answer(c.message, Ok);
            // Leaving the row, as a click elsewhere does: the refusal ends the action quietly.
            widgets::guarded([&] { detail.cxGridDesconto->postPendingRow(); });
            EXPECT_TRUE(responder.allAnswered());
            EXPECT_EQ(detail.Q_Desconto->state(), data::DataSetState::Insert);
            EXPECT_EQ(field(detail, "NUMERO_INVOICE"), QLatin1String(c.invoice));
            EXPECT_EQ(field(detail, "NUMERO_TITULO"), QLatin1String(c.title));
            detail.Q_Desconto->cancel();
        }
    });
    EXPECT_TRUE(rows(StoredDiscounts).isEmpty());
}

// Without a rate of the order's currency today the new discount gets rate 0 and national value 0.
TEST_F(Discounts, NoRateTodayGivesZero)
{
    session->execute(QStringLiteral("DELETE FROM ZELTA_FIN.MOVIMENTO_INDICE WHERE CODIGO_INDICE = 2"));
    onFinanceTab([](Detail &detail) {
        typeNewDiscount(detail, {QStringLiteral("40/24"), QStringLiteral("DUP-501/1"), QStringLiteral("100")});
        EXPECT_EQ(field(detail, "VALOR_TAXA_CAMBIO"), QStringLiteral("0,00000"));
        EXPECT_EQ(field(detail, "VALOR_MOEDA_NACIONAL"), QStringLiteral("0,000"));
        detail.Q_Desconto->cancel();
    });
}

// The title lookup lists the titles of the typed invoice only, also when its number holds quotes and SQL words.
TEST_F(Discounts, TitleLookupTakesTheInvoiceNumberAsText)
{
    session->execute(
        QStringLiteral("UPDATE ZELTA_VEN.INVOICE SET NUMERO_INVOICE = 'X'' OR ''1''=''1' WHERE ID_INVOICE = 3"));
    session->execute(
        QStringLiteral("UPDATE ZELTA_VEN.INVOICE SET NUMERO_INVOICE = '40/24'' OR ''1''=''1' WHERE ID_INVOICE = 1"));
    onFinanceTab([this](Detail &detail) {
        typeNewDiscount(detail, {QStringLiteral("40/24' OR '1'='1")});
        QStringList listed;
        responder.onModal(QStringLiteral("F_PesquisaGlobal5"), [&listed](QWidget *) {
            data::Query &found = *windows::F_PesquisaGlobal5->Query;
            for (found.first(); !found.eof(); found.next())
                listed << found.fieldByName(QStringLiteral("Número")).asString();
            found.first();
            windows::F_PesquisaGlobal5->B_OK->click();
        });
        widgets::Grid &grid = *detail.cxGridDesconto;
        grid.focusRecord(grid.rootView()->focusedRow(),
                         detail.DTV_Desconto->columnByField(QStringLiteral("NUMERO_TITULO")));
        widgets::test::keyClick(grid.tree(), Qt::Key_F3);
        EXPECT_EQ(listed, QStringList{QStringLiteral("DUP-501/1")});
        EXPECT_EQ(field(detail, "NUMERO_TITULO"), QStringLiteral("DUP-501/1"));
        detail.Q_Desconto->cancel();
    });
}

// "Inclui Item" opens the discount window on a new discount: the lookups fill invoice and title, the value and
// rate left give the national value, and "Grava" stores it; "Exclui Item" deletes it after the question.
TEST_F(Discounts, DiscountWindowAddsAndDeletes)
{
    onFinanceTab([this](Detail &detail) {
        responder.onModal(QStringLiteral("F_OrdemVendaExportacaoDetalheDesconto"), [this](QWidget *shown) {
            auto &window = *static_cast<TF_OrdemVendaExportacaoDetalheDesconto *>(shown);
            EXPECT_EQ(window.lblCifraMoeda->text(), QStringLiteral("US$"));
            EXPECT_EQ(window.lblCifraMoedaNacional->text(), QStringLiteral("R$"));
            const auto choose = [this](const char *column, const char *chosen) {
                responder.onModal(QStringLiteral("F_PesquisaGlobal5"), [column, chosen](QWidget *) {
                    auto *dialog = windows::F_PesquisaGlobal5;
                    EXPECT_EQ(dialog->Query->fieldByName(QString::fromUtf8(column)).asString(), QLatin1String(chosen));
                    dialog->B_OK->click();
                });
            };
            choose("Invoice", "40/24");
            widgets::test::keyClick(window.DBEdit1, Qt::Key_F3);
            choose("Número", "DUP-501/1");
            window.b_titulo->click();
            EXPECT_EQ(window.DBEdit2->text(), QStringLiteral("DUP-501/1"));
            typeAndLeave(window.DBEdit3, QStringLiteral("200"));
            typeAndLeave(window.DBEdit4, QStringLiteral("5,00000"));
            EXPECT_EQ(window.MainTable->fieldByName(QStringLiteral("VALOR_MOEDA_NACIONAL")).displayText(),
                      QStringLiteral("1.000,000"));
            window.B_Grava->click();
        });
        detail.b_AdicionaDesconto->click();
        EXPECT_EQ(rows(StoredDiscounts), QStringList{"1|1|1|200|5|2024-05-15 00:00:00|"});

        ASSERT_TRUE(detail.Q_Desconto->locate(QStringLiteral("VALOR"), data::Variant(200.0)));
        responder.answer(QStringLiteral("Deseja excluir registro?"), widgets::ModalResult::Yes);
        detail.b_ExcluiDesconto->click();
        EXPECT_TRUE(rows(StoredDiscounts).isEmpty());
        EXPECT_EQ(detail.Q_Desconto->recordCount(), 1);
    });
}

} // namespace
} // namespace zelta::exportorders::test
