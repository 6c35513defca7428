// A user's walk through the items of export orders, each step through the windows as the user reaches them
// and the database read after it: a new item from its product's template, a quantity held above what is
// produced, items copied from another order, a proforma order's locked items and its counter-marks, the
// market that shows the counter-marks, the standard texts picked into the sale tab, and a row added to each
// text catalogue.
#include "exportorders/items/TextCatalogues.h"
#include "exportorders/items/U_OrdemVendaDetalheExigenciaDetalhe.h"
#include "exportorders/items/U_OrdemVendaExportacaoCopia.h"
#include "exportorders/items/U_OrdemVendaExportacaoDetalheContraMarca.h"
#include "exportorders/items/U_OrdemVendaExportacaoDetalheProduto.h"
#include "exportorders/items/U_OrdemVendaExportacaoObservacaoBancoDetalhe.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/ValueEdits.h"
#include "tests/exportorders/items/ItemsFixture.h"

#include <QLabel>

namespace zelta::exportorders::test {
namespace {

using widgets::ModalResult::Ok;
using ItemWindow = TF_OrdemVendaExportacaoDetalheProduto;
using CopyWindow = TF_OrdemVendaExportacaoCopia;
using CounterMarkEditor = TF_OrdemVendaExportacaoDetalheContraMarca;

class ItemsWalk : public ItemsTest
{
protected:
    // The next modal window named `name` gets `act`, as the class it is.
    template<typename Window> void onWindow(const char *name, const std::function<void(Window &)> &act)
    {
        responder.onModal(QLatin1String(name), [act](QWidget *window) { act(*static_cast<Window *>(window)); });
    }

    // Focuses the row of the view whose column `field` shows `text`, as a click on it does.
    static void focusRow(widgets::Grid &grid, widgets::GridView &view, const char *field, const QString &text)
    {
        for (int row : view.filteredRows()) {
            if (view.cellText(row, view.columnByField(QLatin1String(field))) == text) {
                widgets::user::focus(grid.tree());
                grid.focusRecord(row, view.columnByField(QLatin1String(field)));
                return;
            }
        }
        ADD_FAILURE() << "no row shows " << text.toStdString();
    }

    static void typeCell(Detail &detail, const char *field, const QString &text)
    {
        ASSERT_NE(
            widgets::test::typeIntoCell(*detail.cxGrid3, detail.DTVProduto->columnByField(QLatin1String(field)), text),
            nullptr);
    }

    // Adds a text through the catalogue list that `button` opens: "&Novo", `fill` on its editor, "&Grava",
    // then "&Sair" on the list.
    template<typename Editor>
    void addToCatalogue(QToolButton *button, const char *list, const char *editor,
                        const std::function<void(Editor &)> &fill)
    {
        onWindow<TextCatalogueList>(list, [&](TextCatalogueList &catalogue) {
            onWindow<Editor>(editor, [&](Editor &text) {
                fill(text);
                widgets::user::click(text.B_Grava);
            });
            widgets::user::click(catalogue.B_Novo);
            widgets::user::click(catalogue.B_Sair);
        });
        widgets::user::click(button);
    }

    QString value(const QString &sql) { return session->selectValue(sql).toText(); }

    QStringList counterMarkItems()
    {
        return rows(QStringLiteral("SELECT CM.CONTRA_MARCA, I.ID_ORDEM_VENDA_ITEM, I.QUANTIDADE "
                                   "FROM ZELTA_VEN.ORDEM_VENDA_CONTRA_MARCA CM, "
                                   "ZELTA_VEN.ORDEM_VENDA_CONTRA_MARCA_ITEM I "
                                   "WHERE I.ID_ORDEM_VENDA_CONTRA_MARCA = CM.ID_ORDEM_VENDA_CONTRA_MARCA "
                                   "AND CM.ID_ORDEM_VENDA = 1 ORDER BY CM.CONTRA_MARCA"));
    }
};

TEST_F(ItemsWalk, ItemsCounterMarksAndTextsOfOrdersFromTheirWindows)
{
    // Order 10's production distribution is not this walk's matter: without one, its saves ask for no adjustment
    // of it as the walk changes the order's quantities.
    session->execute(QStringLiteral("DELETE FROM ZELTA_VEN.ITEM_DISTRIBUICAO_PRODUCAO WHERE ID_ORDEM_VENDA = 10"));
    const QString stored = QStringLiteral("OI.QUANTIDADE || '|' || OI.VALOR_UNITARIO");

    // 1. Order 10, "Inclui Item": 10102 takes its template; price from FOB and freight; stored with the
    //    template's columns and label file.
    onItemsTab(OrderInProduction, [&](Detail &detail) {
        onWindow<ItemWindow>("F_OrdemVendaExportacaoDetalheProduto", [&](ItemWindow &window) {
            typeAndLeave(window.edtCodigoProduto, QStringLiteral("10102"));
            EXPECT_EQ(detail.Q_Produto->fieldByName(QStringLiteral("EMBALAGEM_PRIMARIA")).asString(),
                      QStringLiteral("SACO PLÁSTICO A VÁCUO"));
            EXPECT_EQ(window.dbedtFichaTecnica->text(), QStringLiteral("FT-10102"));
            typeAndLeave(window.edtQuantidade, QStringLiteral("5400"));
            typeAndLeave(window.edtValorUnitarioFOB, QStringLiteral("4,60"));
            typeAndLeave(window.edtValorFrete, QStringLiteral("0,50"));
            EXPECT_EQ(window.lblValorTotal->text(), QStringLiteral("27.540,00000"));
            widgets::user::click(window.B_Grava);
        });
        widgets::user::click(detail.b_AdicionaProduto);
    });
    EXPECT_EQ(storedItems(OrderInProduction,
                          stored + QStringLiteral(" || '|' || OI.ID_FICHA_TECNICA || '|' || OI.NOME_ARQUIVO_ETIQUETA")),
              (QStringList{"10101|2000|7.85||", "10102|5400|5.1|2|etiqueta_10102.bmp"}));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELTA_VEN.ORDEM_VENDA_ITEM OI, "
                                   "ZELTA_VEN.PRODUTO_TEMPLATE_EXPORTACAO T WHERE OI.ID_ORDEM_VENDA = 10 "
                                   "AND T.SEQUENCIAL_PRODUTO = OI.SEQUENCIAL_PRODUTO "
                                   "AND OI.ARQUIVO_ETIQUETA = T.ARQUIVO_ETIQUETA")),
              QStringLiteral("1"));

    // 2. Order 10: 99 kg of the striploin, of which 100 kg are boxed, is refused on leaving the row and the
    //    row's change discarded; 100 kg is written.
    const QString refusal = QStringLiteral("Operação não Permitida! A Quantidade da Ordem de Venda não pode ser "
                                           "menor que a produzida(100)");
    onItemsTab(OrderInProduction, [&](Detail &detail) {
        focusRow(*detail.cxGrid3, *detail.DTVProduto, "CODIGO_PRODUTO", QStringLiteral("10101"));
        typeCell(detail, "QUANTIDADE", QStringLiteral("99"));
        responder.answer(refusal, Ok);
        focusRow(*detail.cxGrid3, *detail.DTVProduto, "CODIGO_PRODUTO", QStringLiteral("10102"));
        EXPECT_TRUE(responder.allAnswered());
        EXPECT_EQ(storedItems(OrderInProduction, stored).value(0), QStringLiteral("10101|2000|7.85"));
        focusRow(*detail.cxGrid3, *detail.DTVProduto, "CODIGO_PRODUTO", QStringLiteral("10101"));
        typeCell(detail, "QUANTIDADE", QStringLiteral("100"));
        focusRow(*detail.cxGrid3, *detail.DTVProduto, "CODIGO_PRODUTO", QStringLiteral("10102"));
    });
    EXPECT_EQ(storedItems(OrderInProduction, stored).value(0), QStringLiteral("10101|100|7.85"));

    // 3. Order 10, "Copia Itens": order 11's items of 10102 and 20301 ticked and copied, the tab's list read
    //    again; "&Copiar" with nothing ticked writes nothing.
    onItemsTab(OrderInProduction, [&](Detail &detail) {
        onWindow<CopyWindow>("F_OrdemVendaExportacaoCopia", [&](CopyWindow &copy) {
            pickInLookup(QStringLiteral("11"));
            widgets::user::click(copy.btnOrdem_Venda);
            widgets::GridView &view = *copy.DTVItens;
            for (const char *product : {"10102", "20301"}) {
                focusRow(*copy.cxGridItens, view, "CODIGO_PRODUTO", QLatin1String(product));
                copy.cxGridItens->focusRecord(view.focusedRow(), view.columnByField(QStringLiteral("SELECIONADO")));
                widgets::user::pressKey(copy.cxGridItens->tree(), Qt::Key_Space);
            }
            responder.answer(QStringLiteral("Produto(s) copiado(s) com sucesso!"), Ok);
            widgets::user::click(copy.B_Copiar);
            EXPECT_EQ(storedItems(OrderInProduction).size(), 4);
            typeAndLeave(copy.edtOrdemVenda, QStringLiteral("11"));
            responder.answer(QStringLiteral("ATENÇÃO: É necessário selecionar ao menos um item para copiar. Por favor "
                                            "verifique."),
                             Ok);
            widgets::user::click(copy.B_Copiar);
            widgets::user::click(copy.B_Sair);
        });
        widgets::user::click(detail.btnCopiar);
        EXPECT_EQ(detail.Q_Produto->recordCount(), 4);
    });
    EXPECT_EQ(storedItems(OrderInProduction, stored),
              (QStringList{"10101|100|7.85", "10102|5400|5.1", "10102|5400|5.1", "20301|4000|2.9"}));

    // 4. Order 1, linked to a proforma: its items are only looked at. A counter-mark "SFI-C" takes what
    //    "SFI-B" leaves of item 2; "SFI-B" raised beyond the item is refused. Order 10 has boxes produced.
    onItemsTab(OrderWithProformaAndThreeInvoices, [&](Detail &detail) {
        for (QToolButton *button : {detail.b_AdicionaProduto, detail.b_ExcluiProduto, detail.btnCopiar})
            EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
        onWindow<ItemWindow>("F_OrdemVendaExportacaoDetalheProduto", [](ItemWindow &window) {
            EXPECT_TRUE(window.edtCodigoProduto->isReadOnly());
            for (QWidget *control :
                 {static_cast<QWidget *>(window.btnProduto), static_cast<QWidget *>(window.edtQuantidade),
                  static_cast<QWidget *>(window.edtValorUnitarioFOB)})
                EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
            widgets::user::click(window.B_Sair);
        });
        widgets::user::click(detail.SpeedButton8);

        detail.PageControl1->setCurrentWidget(detail.tbContraMarca);
        onWindow<CounterMarkEditor>("F_OrdemVendaExportacaoDetalheContraMarca", [&](CounterMarkEditor &editor) {
            widgets::GridView &view = *editor.grdContraMarcaDBBandedTableView1;
            ASSERT_EQ(view.filteredRows().size(), 1);
            EXPECT_EQ(view.cellText(0, view.columnByField(QStringLiteral("CODIGO_PRODUTO"))), QStringLiteral("10102"));
            EXPECT_EQ(view.value(0, view.columnByField(QStringLiteral("QUANTIDADE"))).toDouble(), 13500);
            EXPECT_EQ(view.value(0, view.columnByField(QStringLiteral("SELECIONADO"))).toString(), QStringLiteral("1"));
            typeAndLeave(editor.edtContraMarca, QStringLiteral("SFI-C"));
            widgets::user::click(editor.B_Grava);
        });
        widgets::user::click(detail.AddContraMarca);
        EXPECT_EQ(counterMarkItems(), (QStringList{"SFI-A|1|25000", "SFI-B|2|13500", "SFI-C|2|13500"}));

        ASSERT_TRUE(detail.Q_ContraMarca->locate(QStringLiteral("CONTRA_MARCA"), data::Variant("SFI-B")));
        onWindow<CounterMarkEditor>("F_OrdemVendaExportacaoDetalheContraMarca", [&](CounterMarkEditor &editor) {
            focusRow(*editor.grdContraMarca, *editor.grdContraMarcaDBBandedTableView1, "CODIGO_PRODUTO",
                     QStringLiteral("10102"));
            ASSERT_NE(widgets::test::typeIntoCell(
                          *editor.grdContraMarca,
                          editor.grdContraMarcaDBBandedTableView1->columnByField(QStringLiteral("QUANTIDADE")),
                          QStringLiteral("13501")),
                      nullptr);
            responder.answer(QStringLiteral("Atenção! Peso programado nas contra marcas (SFI-B), é maior que o "
                                            "informado para o item da O.V, produto (10102 - ACÉM BOVINO "
                                            "CONGELADO)! "),
                             Ok);
            widgets::user::click(editor.B_Grava);
            EXPECT_TRUE(editor.isVisible());
            responder.answer(QStringLiteral("Dados alterados. Deseja gravar o registro?"), widgets::ModalResult::No);
            widgets::user::click(editor.B_Sair);
        });
        widgets::user::click(detail.AltContraMarca);
        widgets::user::click(detail.B_Sair); // the counter-marks are stored: nothing to ask
    });
    EXPECT_EQ(counterMarkItems(), (QStringList{"SFI-A|1|25000", "SFI-B|2|13500", "SFI-C|2|13500"}));
    onItemsTab(OrderInProduction, [&](Detail &detail) {
        detail.PageControl1->setCurrentWidget(detail.tbContraMarca);
        responder.answer(QStringLiteral("Atenção! Ordem de Venda possui itens produzidos! "), Ok);
        widgets::user::click(detail.AddContraMarca);
        EXPECT_TRUE(responder.allAnswered());
    });

    // 5. Order 11, "Venda": market 2 hides "Contra Marca", market 1 shows it with its maximums; requirement
    //    text 1 picked whole, bank 1's second text and a client's-bank text picked; all saved with the order.
    onItemsTab(OrderItemsModel, [&](Detail &detail) {
        detail.PageControl1->setCurrentWidget(detail.TabDados);
        typeAndLeave(detail.dbedtDestinoAbate, QStringLiteral("2"));
        EXPECT_FALSE(widgets::isTabPageVisible(detail.tbContraMarca));
        typeAndLeave(detail.dbedtDestinoAbate, QStringLiteral("1"));
        EXPECT_TRUE(widgets::isTabPageVisible(detail.tbContraMarca));
        EXPECT_EQ(list->MainTable->fieldByName(QStringLiteral("QUANTIDADE_MAXIMA_PESO")).asFloat(), 27000);

        chooseInLookup(QStringLiteral("Código"), data::Variant(1.0));
        widgets::user::click(detail.btnObservacaoExigencia);
        chooseInLookup(QStringLiteral("Id"), data::Variant(2.0));
        widgets::user::click(detail.SpeedButton13);
        EXPECT_TRUE(detail.DBMemo6->toPlainText().startsWith(QStringLiteral("BANCO DO BRASIL AG - VIENNA")));
        const QString clientBank =
            value(QStringLiteral("SELECT BANCO_EXTERIOR FROM ZELTA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 1"));
        chooseInLookup(QStringLiteral("Observação"), data::Variant(clientBank.left(250)));
        widgets::user::click(detail.SpeedButton14);
        widgets::user::click(detail.B_Grava);
    });
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELTA_VEN.ORDEM_VENDA O, ZELTA_VEN.ORDEM_VENDA_EXIGENCIA E, "
                                   "ZELTA_VEN.ORDEM_VENDA_OBS_BANCO B, ZELTA_VEN.ORDEM_VENDA C "
                                   "WHERE O.ID_ORDEM_VENDA = 11 AND E.ID_ORDEM_VENDA_EXIGENCIA = 1 "
                                   "AND O.OBSERVACAO_EXIGENCIA = E.OBSERVACAO AND B.ID_ORDEM_VENDA_OBS_BANCO = 2 "
                                   "AND O.BANCO_BRASIL = B.OBSERVACAO AND C.ID_ORDEM_VENDA = 1 "
                                   "AND O.BANCO_CO_RESPONSAVEL = SUBSTR(C.BANCO_EXTERIOR, 1, 250) "
                                   "AND O.ID_DESTINO_ABATE = 1")),
              QStringLiteral("1"));

    // 6. The requirement catalogue takes a new text under the sequence's next id; the bank catalogue (the
    //    button beside the bank) a text of bank 341 chosen with F3.
    onItemsTab(OrderItemsModel, [&](Detail &detail) {
        detail.PageControl1->setCurrentWidget(detail.TabDados);
        addToCatalogue<TF_OrdemVendaDetalheExigenciaDetalhe>(
            detail.btnAddObservacaoExigencia, "F_OrdemVendaDetalheExigencia", "F_OrdemVendaDetalheExigenciaDetalhe",
            [&](auto &editor) { typeAndLeave(editor.DBMemoObservacao, QStringLiteral("CERTIFICADO HALAL")); });
        EXPECT_EQ(value(QStringLiteral("SELECT OBSERVACAO FROM ZELTA_VEN.ORDEM_VENDA_EXIGENCIA "
                                       "WHERE ID_ORDEM_VENDA_EXIGENCIA = ZELTA_VEN.SQ_PERMISSAO_PRODUTO.CURRVAL")),
                  QStringLiteral("CERTIFICADO HALAL"));
        addToCatalogue<TF_OrdemVendaExportacaoObservacaoBancoDetalhe>(
            detail.SpeedButton12, "F_OrdemVendaExportacaoObservacaoBanco",
            "F_OrdemVendaExportacaoObservacaoBancoDetalhe", [&](auto &editor) {
                chooseInLookup(QStringLiteral("Código"), data::Variant(341.0));
                widgets::test::activate(&editor);
                widgets::user::focus(editor.DBEdit16);
                widgets::user::pressKey(editor.DBEdit16, Qt::Key_F3);
                EXPECT_EQ(editor.DBText13->text(), QStringLiteral("ITAÚ UNIBANCO S.A."));
                typeAndLeave(editor.DBMemo1, QStringLiteral("AGÊNCIA 0001 CONTA 12345-6"));
            });
    });
    EXPECT_EQ(rows(QStringLiteral("SELECT CODIGO_BANCO, OBSERVACAO FROM ZELTA_VEN.ORDEM_VENDA_OBS_BANCO "
                                  "WHERE ID_ORDEM_VENDA_OBS_BANCO = ZELTA_VEN.SQ_ORDEM_VENDA_OBS_BANCO.CURRVAL")),
              QStringList{QStringLiteral("341|AGÊNCIA 0001 CONTA 12345-6")});
}

} // namespace
} // namespace zelta::exportorders::test
