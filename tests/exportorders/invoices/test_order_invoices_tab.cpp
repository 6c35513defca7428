// The "Invoices" tab of the detail window: the order's invoices with their totals, the transport captions
// that follow the current invoice, the loading once per order, and the save and close of the child rows.
#include "platform/data/DataSource.h"
#include "platform/data/UpdateSql.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridView.h"
#include "tests/exportorders/orders/OrderFixture.h"

#include <QTabWidget>

namespace zelta::exportorders::test {
namespace {

using InvoicesTab = OrderTest;

const QString InvoiceStatement = QStringLiteral("SELECT /*PROG# 7313*/ I.*");

QString caption(TF_OrdemVendaExportacaoDetalhe &detail, const char *field)
{
    return detail.DTVInvoice->columnByField(QLatin1String(field))->caption();
}

TEST_F(InvoicesTab, ShowsTheInvoicesWithTheirTotalsAndTheOrdersCurrencies)
{
    openList();
    editOrder(OrderWithProformaAndThreeInvoices, [](TF_OrdemVendaExportacaoDetalhe &detail) {
        detail.PageControl1->setCurrentWidget(detail.TabInvoices);
        data::Query &invoices = *detail.Q_Invoice;
        QStringList shown;
        for (invoices.first(); !invoices.eof(); invoices.next())
            shown << QStringList{invoices.fieldByName(QStringLiteral("NUMERO_INVOICE")).asString(),
                                 invoices.fieldByName(QStringLiteral("DESC_MODO_TRANSPORTE")).asString(),
                                 invoices.fieldByName(QStringLiteral("VALOR_FRETE")).displayText(),
                                 invoices.fieldByName(QStringLiteral("VALOR_MOEDA_VENDA")).displayText(),
                                 invoices.fieldByName(QStringLiteral("VALOR_MOEDA_NACIONAL")).displayText(),
                                 invoices.fieldByName(QStringLiteral("COMPANHIA_TRANSPORTE")).isNull() ? "-"
                                                                                                       : "carrier"}
                         .join(u'|');
        // Company 1 prices on the FOB base: freight per unit times quantity; the sale value of a line sold by
        // weight takes the shipped weight (25 000 kg at 7.85), or the line's quantity when nothing was shipped;
        // the national value is the billed note.
        EXPECT_EQ(shown, (QStringList{"40/24|Marítimo|12.500,00|196.250,00|196.250,00|carrier",
                                      "41/24|Aéreo|13.500,00|137.700,00|0,00|carrier",
                                      "42/24|Rodoviário|13.000,00|166.975,00|0,00|carrier"}));
        widgets::GridColumn *sale = detail.DTVInvoice->columnByField(QStringLiteral("VALOR_MOEDA_VENDA"));
        EXPECT_EQ(detail.DTVInvoice->footerText(sale), QStringLiteral("500.925,00"));
        EXPECT_FALSE(detail.DTVInvoice->columnByField(QStringLiteral("ID_INVOICE"))->isVisible());
        EXPECT_EQ(caption(detail, "VALOR_MOEDA_NACIONAL"), QStringLiteral("Valor R$"));
        EXPECT_EQ(caption(detail, "VALOR_MOEDA_VENDA"), QStringLiteral("Valor US$"));
        EXPECT_TRUE(detail.b_modifica->isEnabled());
        detail.B_Sair->click();
    });
}

TEST_F(InvoicesTab, TransportCaptionsFollowTheCurrentInvoicesMode)
{
    struct Case
    {
        int invoice; // 90: an invoice without a transport mode, after the road invoice
        const char *ship, *number, *date;
        bool deadLine;
    };
    // clang-format off
    const Case cases[] = {
        {1, "Navio",       "Número BL",              "Data BL",              true},
        {4, "No. Veículo", "Número Doc. Transporte", "Data Doc. Transporte", false},
        {90, "No. Veículo", "Número Doc. Transporte", "Data Doc. Transporte", false},
        {2, "No. Vôo",     "Número AWB",             "Data AWB",             true},
    };
    // clang-format on
    session->execute(QStringLiteral("INSERT INTO ZELTA_VEN.INVOICE (ID_INVOICE, ID_ORDEM_VENDA, NUMERO_INVOICE) "
                                    "VALUES (90, 1, '90/24')"));
    openList();
    editOrder(OrderWithProformaAndThreeInvoices, [&cases](TF_OrdemVendaExportacaoDetalhe &detail) {
        detail.PageControl1->setCurrentWidget(detail.TabInvoices);
        data::Query &invoices = *detail.Q_Invoice;
        for (const Case &c : cases) {
            SCOPED_TRACE(c.invoice);
            ASSERT_TRUE(invoices.locate(QStringLiteral("ID_INVOICE"), data::Variant(double(c.invoice))));
            EXPECT_EQ(caption(detail, "NOME_NAVIO"), QString::fromUtf8(c.ship));
            EXPECT_EQ(caption(detail, "NUMERO_BL"), QString::fromUtf8(c.number));
            EXPECT_EQ(caption(detail, "DATA_BL"), QString::fromUtf8(c.date));
            EXPECT_EQ(detail.DTVInvoice->columnByField(QStringLiteral("DEAD_LINE_CARGA"))->isVisible(), c.deadLine);
            EXPECT_EQ(detail.DTVInvoice->columnByField(QStringLiteral("NOME_NAVIO"))->width(), 110);
        }
        detail.B_Sair->click();
    });
}

TEST_F(InvoicesTab, LoadsOncePerOrderAndAgainAfterNewAndAfterAnotherOrdersStartUp)
{
    openList();
    // Away to the documents' tab and back: the items' tab would first save the order (which a new empty
    // order cannot pass) and the sale tab rereads the invoices for its commission lock.
    const auto switchTabs = [](TF_OrdemVendaExportacaoDetalhe &detail) {
        for (QWidget *tab : {detail.TabInvoices, detail.TabDocumento, detail.TabInvoices})
            detail.PageControl1->setCurrentWidget(tab);
    };
    editOrder(OrderWithProformaAndThreeInvoices, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        switchTabs(detail);
        EXPECT_EQ(statementCount(InvoiceStatement), 1);
        EXPECT_FALSE(detail.b_agente->isEnabled()) << "the order's invoices lock its commission";
        detail.B_Novo->click();
        EXPECT_TRUE(detail.b_agente->isEnabled()) << "the previous order's invoices lock nothing";
        switchTabs(detail);
        EXPECT_EQ(statementCount(InvoiceStatement), 2);
        EXPECT_TRUE(detail.Q_Invoice->isEmpty());
        responder.answer(QStringLiteral("Dados alterados. Deseja gravar o registro?"), widgets::ModalResult::No);
        detail.B_Sair->click();
    });
    EXPECT_FALSE(list->detalhe()->Q_Invoice->isActive());
    editOrder(OrderMaskedReference, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        switchTabs(detail);
        EXPECT_EQ(statementCount(InvoiceStatement), 3);
        detail.B_Sair->click();
    });
}

// A company whose invoices the DUZA integration owns changes an invoice only when there is one; the next
// order of a company without the integration offers the change again.
TEST_F(InvoicesTab, DuzaCompanyOffersChangeOnlyWithInvoices)
{
    session->execute(QStringLiteral(
        "UPDATE ZELTA_VEN.PARAMETRO_EXPORTACAO SET DUZA_PERMITE_EDITAR_INVOICE = 0 WHERE CODIGO_EMPRESA = 3"));
    session->execute(QStringLiteral("DELETE FROM ZELTA_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER IN "
                                    "(SELECT ID_CONTAINER FROM ZELTA_VEN.CONTAINER WHERE ID_INVOICE IN (5, 6))"));
    session->execute(QStringLiteral("DELETE FROM ZELTA_VEN.CONTAINER WHERE ID_INVOICE IN (5, 6)"));
    session->execute(QStringLiteral("DELETE FROM ZELTA_VEN.INVOICE WHERE ID_ORDEM_VENDA = 4"));
    openList();
    list->DBLookupComboBox1->setKeyValue(QStringLiteral("3"));
    emit list->DBLookupComboBox1->closedUp();
    editOrder(OrderDuzaDone, [](TF_OrdemVendaExportacaoDetalhe &detail) {
        detail.PageControl1->setCurrentWidget(detail.TabInvoices);
        EXPECT_TRUE(detail.Q_Invoice->isEmpty());
        EXPECT_FALSE(detail.b_modifica->isEnabled());
        detail.B_Sair->click();
    });
    list->DBLookupComboBox1->setKeyValue(QStringLiteral("1"));
    emit list->DBLookupComboBox1->closedUp();
    editOrder(OrderWithProformaAndThreeInvoices, [](TF_OrdemVendaExportacaoDetalhe &detail) {
        detail.PageControl1->setCurrentWidget(detail.TabInvoices);
        EXPECT_TRUE(detail.b_modifica->isEnabled());
        detail.B_Sair->click();
    });
}

// Save posts a pending invoice row before the order; a Cancel on the close question keeps the window with
// its invoices, and the invoices close with the window.
TEST_F(InvoicesTab, SavePostsThePendingInvoiceAndCloseKeepsItUntilTheWindowGoes)
{
    openList();
    editOrder(OrderWithProformaAndThreeInvoices, [this](TF_OrdemVendaExportacaoDetalhe &detail) {
        detail.PageControl1->setCurrentWidget(detail.TabInvoices);
        list->MainTable->edit();
        list->MainTable->fieldByName(QStringLiteral("DESCRICAO")).setAsString(QStringLiteral("CHANGED"));
        responder.answer(QStringLiteral("Dados alterados. Deseja gravar o registro?"), widgets::ModalResult::Cancel);
        detail.B_Sair->click();
        EXPECT_TRUE(detail.isVisible());
        EXPECT_EQ(detail.Q_Invoice->recordCount(), 3);
        data::UpdateSql invoiceUpdates; // the invoice window's own statements are not needed to post a row
        detail.Q_Invoice->setUpdateObject(&invoiceUpdates);
        bool invoicePosted = false;
        detail.Q_Invoice->afterPost = [&invoicePosted](data::DataSet &) { invoicePosted = true; };
        detail.Q_Invoice->edit();
        detail.B_Grava->click();
        detail.Q_Invoice->afterPost = nullptr;
        detail.Q_Invoice->setUpdateObject(nullptr);
        EXPECT_TRUE(invoicePosted);
    });
    EXPECT_FALSE(list->detalhe()->Q_Invoice->isActive());
    EXPECT_EQ(rows(QStringLiteral("SELECT DESCRICAO FROM ZELTA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 1")),
              QStringList{"CHANGED"});
}

} // namespace
} // namespace zelta::exportorders::test
