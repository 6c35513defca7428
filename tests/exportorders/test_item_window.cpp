// The item window: a new item takes its product's export template (once per code typed, replaced by
// another code's, never on a stored item), prices and totals, the label file loaded or taken from the
// template, the checks made when the row is stored, and the window's three layouts.
#include "exportorders/U_OrdemVendaExportacaoDetalheProduto.h"
#include "platform/widgets/ValueEdits.h"
#include "tests/exportorders/ItemsFixture.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QTemporaryDir>

namespace zelta::exportorders::test {
namespace {

using ItemWindow = TF_OrdemVendaExportacaoDetalheProduto;

class ItemWindowTest : public ItemsTest
{
protected:
    // The next item window runs `action`, which must close it.
    void onItemWindow(const std::function<void(ItemWindow &)> &action)
    {
        responder.onModal(QStringLiteral("F_OrdemVendaExportacaoDetalheProduto"),
                          [action](QWidget *window) { action(*static_cast<ItemWindow *>(window)); });
    }

    static QString text(data::DataSet &row, const char *fieldName)
    {
        return row.fieldByName(QLatin1String(fieldName)).asString();
    }

    // The specification columns the template fills, '|'-joined.
    static QString specification(data::DataSet &row)
    {
        QStringList values;
        for (const char *name : {"EMBALAGEM_PRIMARIA", "PESO_PADRAO", "CODIGO_FICHA_TECNICA", "LAYOUT_TESTEIRA",
                                 "DESCRICAO_LAYOUT_INTERNA", "DESC_IMAGEM_ETIQUETA", "NOME_ARQUIVO_ETIQUETA"})
            values << text(row, name);
        return values.join(u'|');
    }

    QByteArray templateFile()
    {
        return session
            ->selectValue(QStringLiteral("SELECT ARQUIVO_ETIQUETA FROM ZELTA_VEN.PRODUTO_TEMPLATE_EXPORTACAO "
                                         "WHERE SEQUENCIAL_PRODUTO = 2"))
            .toBlob();
    }
};

const QString Chuck =
    QStringLiteral("SACO PLÁSTICO A VÁCUO|27|FT-10102|1|ETIQUETA INTERNA BILÍNGUE PT/EN|SELO SIF - PRODUTOS|"
                   "etiqueta_10102.bmp");

// A new item of order 10 from the template of 10102: its specification, the price from FOB and freight,
// and on "&Grava" the row with the template's columns and label file.
TEST_F(ItemWindowTest, ANewItemTakesItsProductsTemplateAndItsLabelFile)
{
    onItemsTab(OrderInProduction, [&](Detail &detail) {
        onItemWindow([&](ItemWindow &window) {
            EXPECT_EQ(window.height(), 700);
            EXPECT_TRUE(window.grbDadosProdutos->isVisible());
            EXPECT_FALSE(window.pnlDadosAddProduto->isVisible());
            typeAndLeave(window.edtCodigoProduto, QStringLiteral("10102"));
            data::Query &row = *detail.Q_Produto;
            EXPECT_EQ(text(row, "DESC_PRODUTO"), QStringLiteral("ACÉM BOVINO CONGELADO"));
            EXPECT_EQ(specification(row), Chuck);
            EXPECT_TRUE(window.gravaArquivoEtiqueta);
            typeAndLeave(window.edtQuantidade, QStringLiteral("5400"));
            typeAndLeave(window.edtValorUnitarioFOB, QStringLiteral("4,60"));
            typeAndLeave(window.edtValorFrete, QStringLiteral("0,50"));
            EXPECT_EQ(row.fieldByName(QStringLiteral("VALOR_UNITARIO")).asFloat(), 5.1);
            EXPECT_EQ(window.lblValorTotal->text(), QStringLiteral("27.540,00000"));
            widgets::user::click(window.B_Grava);
        });
        widgets::user::click(detail.b_AdicionaProduto);
        EXPECT_EQ(detail.Q_Produto->recordCount(), 2);
    });
    EXPECT_EQ(
        storedItems(OrderInProduction,
                    QStringLiteral("OI.QUANTIDADE || '|' || OI.VALOR_UNITARIO || '|' || OI.EMBALAGEM_PRIMARIA || "
                                   "'|' || OI.ID_FICHA_TECNICA || '|' || OI.LAYOUT_TESTEIRA || '|' || "
                                   "OI.LAYOUT_INTERNA || '|' || OI.ID_IMAGEM_ETIQUETA || '|' || "
                                   "OI.NOME_ARQUIVO_ETIQUETA")),
        (QStringList{"10101|2000|7.85||||||", "10102|5400|5.1|SACO PLÁSTICO A VÁCUO|2|1|2|1|etiqueta_10102.bmp"}));
    EXPECT_EQ(session
                  ->selectValue(QStringLiteral("SELECT ARQUIVO_ETIQUETA FROM ZELTA_VEN.ORDEM_VENDA_ITEM "
                                               "WHERE ID_ORDEM_VENDA = 10 AND SEQUENCIAL_PRODUTO = 2"))
                  .toBlob(),
              templateFile());
}

// The template is copied once per code typed: typing it again keeps what the user changed since; another
// code's template replaces it, and one without sheet, layouts, image or file clears them. "Excluir
// Arquivo" after a copy keeps the template's file out of the stored row.
TEST_F(ItemWindowTest, TheTemplateIsCopiedOncePerCodeAndReplacedByAnothersAndTheFileCanBeDropped)
{
    onItemsTab(OrderInProduction, [&](Detail &detail) {
        onItemWindow([&](ItemWindow &window) {
            data::Query &row = *detail.Q_Produto;
            typeAndLeave(window.edtCodigoProduto, QStringLiteral("10102"));
            row.fieldByName(QStringLiteral("EMBALAGEM_PRIMARIA")).setAsString(QStringLiteral("CAIXA"));
            typeAndLeave(window.edtCodigoProduto, QStringLiteral("10102"));
            EXPECT_EQ(text(row, "EMBALAGEM_PRIMARIA"), QStringLiteral("CAIXA"));
            typeAndLeave(window.edtCodigoProduto, QStringLiteral("20301"));
            EXPECT_EQ(specification(row), QStringLiteral("SACO PLÁSTICO||||||"));
            EXPECT_FALSE(window.gravaArquivoEtiqueta);
            EXPECT_FALSE(window.btnVisualizarArquivo->isEnabled());
            typeAndLeave(window.edtCodigoProduto, QStringLiteral("10102"));
            EXPECT_EQ(specification(row), Chuck);
            widgets::user::click(window.btnExcluirArquivo);
            EXPECT_FALSE(window.gravaArquivoEtiqueta);
            EXPECT_FALSE(window.btnExcluirArquivo->isEnabled());
            typeAndLeave(window.edtQuantidade, QStringLiteral("10"));
            widgets::user::click(window.B_Grava);
        });
        widgets::user::click(detail.b_AdicionaProduto);
    });
    EXPECT_EQ(storedItems(OrderInProduction, QStringLiteral("NVL(OI.NOME_ARQUIVO_ETIQUETA, '-') || '|' || "
                                                            "NVL(LENGTH(OI.ARQUIVO_ETIQUETA), 0)"))
                  .value(1),
              QStringLiteral("10102|-|0"));
}

// A stored item never takes a template, whatever code is typed.
TEST_F(ItemWindowTest, AStoredItemNeverTakesATemplate)
{
    onItemsTab(OrderItemsModel, [&](Detail &detail) {
        onItemWindow([&](ItemWindow &window) {
            typeAndLeave(window.edtCodigoProduto, QStringLiteral("10102"));
            EXPECT_EQ(text(*detail.Q_Produto, "EMBALAGEM_PRIMARIA"), QString());
            EXPECT_EQ(text(*detail.Q_Produto, "DESC_PRODUTO"), QStringLiteral("ACÉM BOVINO CONGELADO"));
            responder.answer(QStringLiteral("Dados alterados. Deseja gravar o registro?"), widgets::ModalResult::No);
            widgets::user::click(window.B_Sair);
        });
        widgets::user::click(detail.SpeedButton8); // on 10101, the first item
    });
}

} // namespace
} // namespace zelta::exportorders::test
