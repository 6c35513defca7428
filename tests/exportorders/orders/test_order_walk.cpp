// A user's walk through the export order windows, driven as the user would: the list opened by the
// opener, its filters, a new order typed and saved with the keyboard, an order opened with a double click
// and its invoices, a change saved on leaving, a delete, and a delete the database refuses.
#include "library/U_Library.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LayoutBuilder.h"
#include "platform/widgets/UserInput.h"
#include "tests/exportorders/orders/OrderFixture.h"

#include <QComboBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeView>

namespace zelta::exportorders::test {
namespace {

using OrderWalk = OrderTest;

const QString SaveQuestion = QStringLiteral("Dados alterados. Deseja gravar o registro?");
const QString InvoiceStatement = QStringLiteral("SELECT /*PROG# 7313*/ I.*");

QStringList visibleTabs(const TF_OrdemVendaExportacaoDetalhe &detail)
{
    QStringList captions;
    for (int i = 0; i < detail.PageControl1->count(); ++i)
        if (widgets::isTabPageVisible(detail.PageControl1->widget(i)))
            captions << detail.PageControl1->tabText(i);
    return captions;
}

QString shownText(const QWidget &window, const char *name)
{
    return window.findChild<QLabel *>(QLatin1String(name))->text();
}

// Types over the edit's text, as a user selecting it and typing.
void typeInto(widgets::Edit *edit, const QString &text)
{
    widgets::test::focus(edit);
    edit->selectAll();
    widgets::test::keyClick(edit, Qt::Key_Delete);
    widgets::test::keyClicks(edit, text);
}

// Chooses the company in the list's company box from its drop-down ("( 02) FRIGORÍFICO ...").
void chooseCompany(TF_OrdemVendaExportacao &window, int company)
{
    QComboBox *box = window.DBLookupComboBox1;
    const int row = box->findText(QStringLiteral("( %1)").arg(company, 2, 10, QChar(u'0')), Qt::MatchStartsWith);
    ASSERT_GE(row, 0) << company;
    ASSERT_TRUE(widgets::user::choose(box, box->itemText(row)));
}

TEST_F(OrderWalk, UserWalksThroughTheOrderWindows)
{
    // The list, as the host opens it without waiting (the test keeps the window).
    F_OrdemVendaExportacao = windows::createForm<TF_OrdemVendaExportacao>();
    list.reset(F_OrdemVendaExportacao);
    library::AbreOrdemVendaExportacao(F_OrdemVendaExportacao, false);
    TF_OrdemVendaExportacao &window = *list;
    ASSERT_TRUE(window.isVisible());
    widgets::test::activate(&window);
    EXPECT_EQ(listedOrders(), (QStringList{"6", "5", "1"}));

    // The filters.
    window.RdBtnFechadas->click();
    EXPECT_EQ(listedOrders(), (QStringList{"9"}));
    window.RdBtnAmbas->click();
    EXPECT_EQ(listedOrders(), (QStringList{"9", "6", "5", "1"}));
    window.RdBtnSemContrato->click();
    EXPECT_EQ(listedOrders(), (QStringList{"2"}));
    chooseCompany(window, 2);
    EXPECT_EQ(listedOrders(), (QStringList{"8"}));
    window.RdBtnComContrato->click();
    EXPECT_EQ(listedOrders(), (QStringList{"14", "13", "12", "11", "10", "7", "3"}));
    chooseCompany(window, 1);
    window.RdBtnAbertas->click();
    EXPECT_EQ(listedOrders(), (QStringList{"6", "5", "1"}));

    // A new order typed with the keyboard and saved with Ctrl+S.
    onDetail([&](TF_OrdemVendaExportacaoDetalhe &detail) {
        widgets::test::activate(&detail);
        EXPECT_EQ(shownText(detail, "dbOrdemVenda"), QStringLiteral("1000"));
        EXPECT_EQ(shownText(detail, "dbUsuarioDigitacao"), QStringLiteral("ZELTA"));
        EXPECT_EQ(window.MainTable->fieldByName(QStringLiteral("MARCA")).asString(),
                  window.Q_Empresa->fieldByName(QStringLiteral("NOME_FANTASIA")).asString());
        EXPECT_TRUE(detail.rgCategoria->isEnabled());
        EXPECT_TRUE(detail.rdgTipo->isEnabled());
        typeInto(detail.DBEdit1, QStringLiteral("MIÚDOS PARA XANGAI"));
        detail.rgCategoria->button(1)->click();
        EXPECT_EQ(visibleTabs(detail), (QStringList{"Venda", "Produtos", "Produção"}));
        detail.rgCategoria->button(0)->click();
        detail.rdgTipo->button(1)->click();
        EXPECT_FALSE(visibleTabs(detail).contains(QStringLiteral("Produção")));
        EXPECT_TRUE(visibleTabs(detail).contains(QStringLiteral("Invoices")));
        // A contract order of this company needs its proforma, which brings the country and the importer.
        typeInto(detail.edtProforma, QStringLiteral("PF20/24"));
        responder.answer(QStringLiteral("O número do proforma foi alterado, essa alteração irá alterar os produtos "
                                        "conforme a nova Proforma, deseja continuar? "),
                         widgets::ModalResult::Yes);
        widgets::test::keyClick(detail.DBEdit1, Qt::Key_S, Qt::ControlModifier);
        EXPECT_FALSE(detail.isVisible());
    });
    window.B_Novo->click();
    EXPECT_EQ(
        rows(QStringLiteral(
            "SELECT DESCRICAO, TIPO_CONSIGNATARIO, TIPO_COMISSAO, PERCENTUAL_COMISSAO, "
            "VALOR_ADIANTAMENTO, EXIGENCIA, PRE_PAGAMENTO, CATEGORIA, TIPO, USUARIO_CRIACAO, "
            "NVL2(DATA_CRIACAO, 'set', 'null'), PAIS_DESTINO, CODIGO_CLIENTE, ID_PROFORMA FROM ZELTA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = "
            "1000")),
        QStringList{"MIÚDOS PARA XANGAI|N|G|0|0|0|F|C|IE|ZELTA|set|2|101|10"});
    EXPECT_EQ(listedOrders().value(0), QStringLiteral("1000"));

    // Order 1 opened with a double click: its invoices load once, the captions follow the invoice, and a
    // changed description is saved on leaving.
    const int orderRow = int(listedOrders().indexOf(QStringLiteral("1")));
    widgets::GridColumn *idColumn = window.grdOVDBTableView1->columnByField(QStringLiteral("ID_ORDEM_VENDA"));
    const QRect cell = window.grdOV->cellRect(orderRow, idColumn);
    ASSERT_FALSE(cell.isEmpty());
    onDetail([&](TF_OrdemVendaExportacaoDetalhe &detail) {
        widgets::test::activate(&detail);
        EXPECT_EQ(shownText(detail, "dbOrdemVenda"), QStringLiteral("1"));
        detail.PageControl1->setCurrentWidget(detail.TabInvoices);
        const int loads = statementCount(InvoiceStatement);
        EXPECT_EQ(loads, 1);
        detail.PageControl1->setCurrentWidget(detail.TabProdutos);
        detail.PageControl1->setCurrentWidget(detail.TabInvoices);
        EXPECT_EQ(statementCount(InvoiceStatement), loads);
        widgets::GridView &invoices = *detail.DTVInvoice;
        EXPECT_EQ(invoices.columnByField(QStringLiteral("NOME_NAVIO"))->caption(), QStringLiteral("Navio"));
        EXPECT_EQ(invoices.columnByField(QStringLiteral("NUMERO_BL"))->caption(), QStringLiteral("Número BL"));
        detail.cxGrid1->focusRecord(2); // the road invoice
        EXPECT_EQ(detail.Q_Invoice->fieldByName(QStringLiteral("MODO_TRANSPORTE")).asString(), QStringLiteral("R"));
        EXPECT_EQ(invoices.columnByField(QStringLiteral("NOME_NAVIO"))->caption(), QStringLiteral("No. Veículo"));
        EXPECT_FALSE(invoices.columnByField(QStringLiteral("DEAD_LINE_CARGA"))->isVisible());
        typeInto(detail.DBEdit1, QStringLiteral("CONTRAFILÉ PARA XANGAI"));
        responder.answer(SaveQuestion, widgets::ModalResult::Yes);
        widgets::test::keyClick(detail.DBEdit1, Qt::Key_Escape);
        EXPECT_FALSE(detail.isVisible());
    });
    widgets::test::mouseDoubleClick(window.grdOV->tree()->viewport(), cell.center());
    EXPECT_TRUE(responder.allAnswered());
    EXPECT_EQ(rows(QStringLiteral("SELECT DESCRICAO FROM ZELTA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 1")),
              QStringList{"CONTRAFILÉ PARA XANGAI"});

    // An order without rows of its own is deleted; the new order, holding its proforma's items, and order 1,
    // with its invoices, are refused by the database.
    session->execute(QStringLiteral("INSERT INTO ZELTA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA, DESCRICAO, "
                                    "TIPO, CATEGORIA) VALUES (1001, 1, 'ORDEM SEM ITENS', 'IE', 'C')"));
    window.RdBtnAmbas->click();
    window.RdBtnAbertas->click();
    const auto deleteOrder = [&](double id) {
        ASSERT_TRUE(window.MainTable->locate(QStringLiteral("ID_ORDEM_VENDA"), data::Variant(id)));
        responder.answer(QStringLiteral("Deseja excluir registro?"), widgets::ModalResult::Yes);
        window.B_Exclui->click();
    };
    deleteOrder(1001);
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM ZELTA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 1001")),
              QStringList{"0"});
    for (double refused : {1000.0, 1.0}) {
        deleteOrder(refused);
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors.first().contains(QLatin1String("ORA-02292"))) << errors.first().toStdString();
        errors.clear();
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM ZELTA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA IN (1, 1000)")),
              QStringList{"2"});
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM ZELTA_VEN.INVOICE WHERE ID_ORDEM_VENDA = 1")),
              QStringList{"3"});
    F_OrdemVendaExportacao = nullptr;
}

} // namespace
} // namespace zelta::exportorders::test
