// The item window: a new item takes its product's export template (once per code typed, replaced by
// another code's, never on a stored item), prices and totals, the label file loaded or taken from the
// template, the checks made when the row is stored, and the window's three layouts.
#include "exportorders/items/U_OrdemVendaExportacaoDetalheProduto.h"
#include "framework/windows/PreviewViewer.h"
#include "framework/windows/U_Preview.h"
#include "platform/widgets/ValueEdits.h"
#include "tests/exportorders/items/ItemsFixture.h"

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
        // A row stored afterwards in the grid does not take the template's file.
        for (int row = 0; row < detail.DTVProduto->source()->rowCount(); ++row)
            if (detail.DTVProduto->cellText(row, detail.DTVProduto->columnByField(QStringLiteral("CODIGO_PRODUTO"))) ==
                QLatin1String("10101"))
                detail.cxGrid3->focusRecord(row);
        ASSERT_NE(widgets::test::typeIntoCell(*detail.cxGrid3,
                                              detail.DTVProduto->columnByField(QStringLiteral("QUANTIDADE")),
                                              QStringLiteral("2000")),
                  nullptr);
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
    EXPECT_TRUE(session
                    ->selectValue(QStringLiteral("SELECT ARQUIVO_ETIQUETA FROM ZELTA_VEN.ORDEM_VENDA_ITEM "
                                                 "WHERE ID_ORDEM_VENDA_ITEM = 10"))
                    .isNull());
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

// "Visualizar Ficha Técnica" previews the item's product's sheet in the export layout.
TEST_F(ItemWindowTest, TheSheetLinkPreviewsTheItemsProductInTheExportLayout)
{
    onItemsTab(OrderItemsModel, [&](Detail &detail) {
        onItemWindow([&](ItemWindow &window) {
            ASSERT_TRUE(window.lblVisualizarFichaTecnica->isEnabled());
            responder.onModal(QStringLiteral("F_Preview"), [&](QWidget *preview) {
                const QStringList texts =
                    static_cast<windows::TF_Preview *>(preview)->ppViewer1->document().pageTexts(1);
                EXPECT_TRUE(texts.contains(QStringLiteral("10101")));
                EXPECT_TRUE(texts.contains(QStringLiteral("Descrição English"))); // the export layout
                widgets::closeModal(preview, widgets::ModalResult::Ok);
            });
            widgets::test::mouseClick(window.lblVisualizarFichaTecnica, QPoint(5, 5));
            EXPECT_TRUE(responder.allAnswered());
            EXPECT_EQ(rows(QStringLiteral("SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 1")), QStringList());
            widgets::user::click(window.B_Sair);
        });
        widgets::user::click(detail.SpeedButton8); // on 10101, the first item
    });
}

} // namespace
} // namespace zelta::exportorders::test

namespace zelta::exportorders::test {
namespace {

// The checks made when the item is stored refuse it with their texts and keep the window and the row in
// editing; an empty sheet code clears the stored sheet.
TEST_F(ItemWindowTest, StoringTheItemChecksItsProductImageAndSheet)
{
    const struct
    {
        const char *name;
        widgets::Edit *ItemWindow::*edit;
        const char *typed;
        const char *refusal; // empty: stored
    } cases[] = {
        {"image not of the products type", &ItemWindow::dbedtImagem, "2",
         "Imagem não cadastrada ou não é do tipo produtos!"},
        {"unknown sheet", &ItemWindow::dbedtFichaTecnica, "FT-99", "Ficha técnica inexistente !"},
        {"packaging sheet", &ItemWindow::dbedtFichaTecnica, "FT-EMB-01",
         "A ficha técnica deve ser do tipo 'Produto Acabado' !"},
        {"no sheet", &ItemWindow::dbedtFichaTecnica, "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        onItemsTab(OrderItemsModel, [&](Detail &detail) {
            detail.cxGrid3->focusRecord(1); // 10102, with sheet FT-10102
            onItemWindow([&](ItemWindow &window) {
                typeAndLeave(window.*c.edit, QString::fromUtf8(c.typed));
                if (*c.refusal) {
                    responder.answer(QString::fromUtf8(c.refusal), widgets::ModalResult::Ok);
                    widgets::user::click(window.B_Grava);
                    EXPECT_TRUE(window.isVisible());
                    EXPECT_EQ(detail.Q_Produto->state(), data::DataSetState::Edit);
                    responder.answer(QStringLiteral("Dados alterados. Deseja gravar o registro?"),
                                     widgets::ModalResult::No);
                    widgets::user::click(window.B_Sair);
                } else {
                    widgets::user::click(window.B_Grava);
                }
            });
            widgets::user::click(detail.SpeedButton8);
        });
        EXPECT_EQ(storedItems(OrderItemsModel, QStringLiteral("NVL(OI.ID_FICHA_TECNICA, 0) || '|' || "
                                                              "NVL(OI.ID_IMAGEM_ETIQUETA, 0)"))
                      .value(1),
                  QString::fromUtf8(*c.refusal ? "10102|2|0" : "10102|0|0"));
    }
}

// "Carregar Arquivo" takes .bmp and .jpg written in one case only, stores the content and the file's own
// name; other files, and a cancelled dialog, change nothing.
TEST_F(ItemWindowTest, LoadingALabelFileTakesBitmapsAndJpegsOnly)
{
    QTemporaryDir dir;
    const struct
    {
        const char *file;
        bool accepted;
    } cases[] = {{"a.bmp", true}, {"b.jpg", true},  {"C.BMP", true},
                 {"D.JPG", true}, {"e.Jpg", false}, {"f.png", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = dir.filePath(QString::fromUtf8(c.file));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(c.file));
        file.close();
        session->execute(QStringLiteral("UPDATE ZELTA_VEN.ORDEM_VENDA_ITEM SET NOME_ARQUIVO_ETIQUETA = NULL, "
                                        "ARQUIVO_ETIQUETA = NULL WHERE ID_ORDEM_VENDA_ITEM = 11"));
        onItemsTab(OrderItemsModel, [&](Detail &detail) {
            onItemWindow([&](ItemWindow &window) {
                responder.answerFile(std::nullopt);
                widgets::user::click(window.btnCarregarArquivo);
                responder.answerFile(path);
                if (!c.accepted)
                    responder.answer(QStringLiteral(" Tipo de Arquivo inválido! "), widgets::ModalResult::Ok);
                widgets::user::click(window.btnCarregarArquivo);
                EXPECT_TRUE(responder.allAnswered());
                EXPECT_EQ(window.btnVisualizarArquivo->isEnabled(), c.accepted);
                widgets::user::click(window.B_Grava);
            });
            widgets::user::click(detail.SpeedButton8);
        });
        EXPECT_EQ(rows(QStringLiteral("SELECT NVL(NOME_ARQUIVO_ETIQUETA, '-'), NVL(LENGTH(ARQUIVO_ETIQUETA), 0) "
                                      "FROM ZELTA_VEN.ORDEM_VENDA_ITEM WHERE ID_ORDEM_VENDA_ITEM = 11")),
                  QStringList{c.accepted ? QStringLiteral("%1|%2").arg(QString::fromUtf8(c.file)).arg(qstrlen(c.file))
                                         : QStringLiteral("-|0")});
    }
}

// "Visualizar Arquivo" writes the stored picture into the temporary folder, owner-only and under its base
// name only, and hands it to the desktop; a stored name of another kind is refused.
TEST_F(ItemWindowTest, ViewingAStoredPictureKeepsItInsideTheTemporaryFolder)
{
    session->execute(QStringLiteral("UPDATE ZELTA_VEN.IMAGEM_ETIQUETA SET DESCRICAO_ARQUIVO_IMAGEM_JPG = "
                                    "'../../selo.jpg' WHERE ID_IMAGEM_ETIQUETA = 1"));
    session->execute(QStringLiteral("UPDATE ZELTA_VEN.ORDEM_VENDA_ITEM SET ID_IMAGEM_ETIQUETA = 1, "
                                    "NOME_ARQUIVO_ETIQUETA = 'etiqueta.exe', ARQUIVO_ETIQUETA = 'MZ' "
                                    "WHERE ID_ORDEM_VENDA_ITEM = 11"));
    onItemsTab(OrderItemsModel, [&](Detail &detail) {
        onItemWindow([&](ItemWindow &window) {
            widgets::user::click(window.btnVisualizarImagem);
            ASSERT_EQ(responder.openedWithDesktop().size(), 1);
            const QFileInfo written(responder.openedWithDesktop().first());
            EXPECT_EQ(written.absolutePath() + u'/', QDir(detail.TempZelta).absolutePath() + u'/');
            EXPECT_EQ(written.fileName(), QStringLiteral("selo.jpg"));
            EXPECT_EQ(written.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);
            responder.answer(QStringLiteral(" Tipo de Arquivo inválido! "), widgets::ModalResult::Ok);
            widgets::user::click(window.btnVisualizarArquivo);
            EXPECT_EQ(responder.openedWithDesktop().size(), 1);
            widgets::user::click(window.B_Sair);
        });
        widgets::user::click(detail.SpeedButton8);
    });
}

// With the configuration's supply switch on as well, the window is 300 high with only the two dates and
// the technical sheet's link.
TEST_F(ItemWindowTest, BothSwitchesOnShowOnlyTheDatesAndTheSheetLink)
{
    session->execute(QStringLiteral("UPDATE ZELTA.CONFIG_ZELTA SET ATIVA_CAD_PRODUTO_SUPRIMENTO = 1"));
    onItemsTab(OrderItemsModel, [&](Detail &detail) {
        onItemWindow([&](ItemWindow &window) {
            EXPECT_EQ(window.height(), 300);
            EXPECT_TRUE(window.pnlDadosAddProduto->isVisible());
            EXPECT_FALSE(window.grbDadosProdutos->isVisible());
            EXPECT_TRUE(window.lblVisualizarFichaTecnica->isVisible());
            widgets::user::click(window.B_Sair);
        });
        widgets::user::click(detail.SpeedButton8);
    });
}

} // namespace
} // namespace zelta::exportorders::test
