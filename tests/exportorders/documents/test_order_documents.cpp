// The documents of an order in its detail window: the document models of "Documentos", the images of
// "Anexos" and the files of "Documentos Anexos", as a user reaches them.
#include "appdb/Triggers.h"
#include "exportorders/documents/U_OrdemVendaExportacaoDetalheDocsAnexos.h"
#include "framework/windows/C_PesquisaGlobal5.h"
#include "platform/data/Query.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridView.h"
#include "tests/exportorders/documents/DocumentsFixture.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QTreeView>

namespace zelta::exportorders::test {
namespace {

using W = TF_OrdemVendaExportacaoDetalhe;
using widgets::ModalResult::Yes;

class OrderDocuments : public DocumentsTest
{
protected:
    // F3 in the cell of a button column of the grid's current record, as a user presses it.
    static void pressCellButton(widgets::Grid &grid, widgets::GridColumn *column)
    {
        grid.focusRecord(grid.rootView()->focusedRow(), column);
        widgets::user::pressKey(grid.tree(), Qt::Key_F3);
    }

    QStringList modelsOf(qint64 order)
    {
        return rows(QStringLiteral("SELECT ID_MODELO_DOCUMENTO FROM ZELTA_VEN.ORDEM_VENDA_DOCUMENTO WHERE "
                                   "ID_ORDEM_VENDA = %1 ORDER BY ID_MODELO_DOCUMENTO")
                        .arg(order));
    }
};

// Order 5 has no model: the lookup offers the models of ZELTA's groups (not the second group's
// certificate); the chosen row is written at once and deleting it disables the print button again.
TEST_F(OrderDocuments, AModelIsAddedThroughTheLookupWrittenAtOnceAndDeleted)
{
    onTab(OrderMaskedReference, &W::TabDocumento, [&](W &detail) {
        EXPECT_FALSE(detail.B_ImprimeDocumento->isEnabled());
        detail.B_AdicionaDocumento->click();
        QStringList offered;
        responder.onModal(QStringLiteral("F_PesquisaGlobal5"), [&offered](QWidget *) {
            data::Query &found = *windows::F_PesquisaGlobal5->Query;
            for (found.first(); !found.eof(); found.next())
                offered << found.fieldByName(QStringLiteral("Modelo")).asString();
            ASSERT_TRUE(found.locate(QStringLiteral("Código"), data::Variant(2.0)));
            windows::F_PesquisaGlobal5->B_OK->click();
        });
        pressCellButton(*detail.cxGrid6,
                        detail.cxGrid6DBTableView1->columnByField(QStringLiteral("ID_MODELO_DOCUMENTO")));
        EXPECT_EQ(offered, (QStringList{"PACKING LIST", "COMMERCIAL INVOICE"}));
        EXPECT_EQ(detail.Q_OrdemVendaDocumento->fieldByName(QStringLiteral("MODELO")).asString(),
                  QStringLiteral("COMMERCIAL INVOICE"));
        EXPECT_EQ(detail.Q_OrdemVendaDocumento->fieldByName(QStringLiteral("TIPO")).asString(),
                  QStringLiteral("Relatório"));
        detail.cxGrid6->postPendingRow();
        EXPECT_EQ(modelsOf(OrderMaskedReference), QStringList{"2"});
        EXPECT_TRUE(detail.B_ImprimeDocumento->isEnabled());

        responder.answer(QStringLiteral("Deseja excluir registro?"), Yes);
        detail.B_ExcluiDocumento->click();
        EXPECT_TRUE(modelsOf(OrderMaskedReference).isEmpty());
        EXPECT_FALSE(detail.B_ImprimeDocumento->isEnabled());
    });
}

// A typed code names a model: an unknown one, or none, is refused and nothing is written.
TEST_F(OrderDocuments, ATypedCodeOfNoModelIsRefused)
{
    onTab(OrderMaskedReference, &W::TabDocumento, [&](W &detail) {
        widgets::GridColumn *code = detail.cxGrid6DBTableView1->columnByField(QStringLiteral("ID_MODELO_DOCUMENTO"));
        detail.B_AdicionaDocumento->click();
        responder.answer(QStringLiteral("Modelo de documento não localizado!"), widgets::ModalResult::Ok);
        widgets::test::typeIntoCell(*detail.cxGrid6, code, QStringLiteral("99"));
        EXPECT_TRUE(detail.Q_OrdemVendaDocumento->isEditing());
        widgets::test::typeIntoCell(*detail.cxGrid6, code, QStringLiteral("1"));
        // The code erased names no model either.
        responder.answer(QStringLiteral("Modelo de documento não localizado!"), widgets::ModalResult::Ok);
        widgets::test::typeIntoCell(*detail.cxGrid6, code, QString());
        EXPECT_TRUE(responder.allAnswered());
        widgets::test::typeIntoCell(*detail.cxGrid6, code, QStringLiteral("1"));
        EXPECT_EQ(detail.Q_OrdemVendaDocumento->fieldByName(QStringLiteral("MODELO")).asString(),
                  QStringLiteral("PACKING LIST"));
        detail.cxGrid6->postPendingRow();
        EXPECT_EQ(modelsOf(OrderMaskedReference), QStringList{"1"});
    });
}

// The only model row of an order is written when the user leaves it as a following row would be left: Enter
// through its last cell, or Down; the print button then opens. Nothing is appended.
TEST_F(OrderDocuments, TheOnlyModelRowIsWrittenWhenTheUserLeavesIt)
{
    const struct
    {
        const char *how;
        std::vector<Qt::Key> keys; // pressed in the grid once the code is typed and Enter went to "Modelo"
    } cases[] = {
        {"Enter through the last cell", {Qt::Key_Return, Qt::Key_Return}},
        {"Down", {Qt::Key_Down}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        session->execute(QStringLiteral("DELETE FROM ZELTA_VEN.ORDEM_VENDA_DOCUMENTO WHERE ID_ORDEM_VENDA = %1")
                             .arg(OrderMaskedReference));
        onTab(OrderMaskedReference, &W::TabDocumento, [&](W &detail) {
            detail.B_AdicionaDocumento->click();
            widgets::test::typeIntoCell(
                *detail.cxGrid6, detail.cxGrid6DBTableView1->columnByField(QStringLiteral("ID_MODELO_DOCUMENTO")),
                QStringLiteral("2"));
            EXPECT_TRUE(modelsOf(OrderMaskedReference).isEmpty());
            for (Qt::Key key : c.keys)
                widgets::user::pressKey(detail.cxGrid6->tree(), key);
            EXPECT_EQ(modelsOf(OrderMaskedReference), QStringList{"2"});
            EXPECT_FALSE(detail.Q_OrdemVendaDocumento->isEditing());
            EXPECT_EQ(detail.Q_OrdemVendaDocumento->recordCount(), 1);
            EXPECT_TRUE(detail.B_ImprimeDocumento->isEnabled());
        });
    }
}

// Images: only the four exact extensions; the row and its content are written together; viewing writes
// the stored bytes into the user's folder under the stored name's base name, again on each view.
TEST_F(OrderDocuments, ImagesTakeOnlyBmpAndJpgAndOpenFromTheUsersFolder)
{
    const QByteArray picture("\xff\xd8\xff\xe0 imagem", 11);
    onTab(OrderWithProformaAndThreeInvoices, &W::TabProdutos, [&](W &detail) {
        EXPECT_EQ(detail.Q_Anexos->recordCount(), 2);
        // Beside the items grid, in the window's second grid style (odd records shaded).
        EXPECT_EQ(detail.gbAnexos->parentWidget(), detail.cxGrid3->parentWidget());
        EXPECT_TRUE(detail.cxGrid5DBTableView1->styleSheet().contentOdd.background.isValid());
        detail.SpeedButton6->click();
        widgets::GridColumn *fileName = detail.cxGrid5DBTableView1->columnByField(QStringLiteral("NOME_ARQUIVO"));
        for (const char *refused : {"foto.png", "foto.Jpg", "foto"}) {
            responder.answerFile(file(QLatin1String(refused), picture));
            responder.answer(QStringLiteral(" Tipo de Arquivo inválido! "), widgets::ModalResult::Ok);
            pressCellButton(*detail.cxGrid5, fileName);
        }
        EXPECT_TRUE(detail.Q_Anexos->fieldByName(QStringLiteral("NOME_ARQUIVO")).isNull());
        responder.answerFile(file(QStringLiteral("foto.JPG"), picture));
        pressCellButton(*detail.cxGrid5, fileName);
        const double id = detail.Q_Anexos->fieldByName(QStringLiteral("ID_ORDEM_VENDA_ANEXO")).asFloat();
        EXPECT_TRUE(detail.Q_Anexos->isEditing());
        EXPECT_EQ(rows(QStringLiteral("SELECT ID_ORDEM_VENDA, NOME_ARQUIVO FROM ZELTA_VEN.ORDEM_VENDA_ANEXO WHERE "
                                      "ID_ORDEM_VENDA_ANEXO = %1")
                           .arg(id)),
                  QStringList{"1|foto.JPG"});
        EXPECT_EQ(blob(QStringLiteral("SELECT ARQUIVO FROM ZELTA_VEN.ORDEM_VENDA_ANEXO WHERE ID_ORDEM_VENDA_ANEXO = %1")
                           .arg(id)),
                  picture);
        detail.Q_Anexos->cancel();

        // A stored name with a path is written inside the folder; a second view overwrites the copy.
        session->execute(QStringLiteral("UPDATE ZELTA_VEN.ORDEM_VENDA_ANEXO SET NOME_ARQUIVO = '../../x.jpg' "
                                        "WHERE ID_ORDEM_VENDA_ANEXO = 1"));
        ASSERT_TRUE(detail.Q_Anexos->locate(QStringLiteral("ID_ORDEM_VENDA_ANEXO"), data::Variant(1.0)));
        const QString copy = QDir(detail.TempZelta).filePath(QStringLiteral("x.jpg"));
        QFile::remove(copy);
        detail.SpeedButton5->click();
        EXPECT_EQ(
            contentOf(copy),
            blob(QStringLiteral("SELECT ARQUIVO FROM ZELTA_VEN.ORDEM_VENDA_ANEXO WHERE ID_ORDEM_VENDA_ANEXO = 1")));
        session->execute(QStringLiteral("UPDATE ZELTA_VEN.ORDEM_VENDA_ANEXO SET ARQUIVO = :A WHERE "
                                        "ID_ORDEM_VENDA_ANEXO = 1"),
                         {{QStringLiteral("A"), QByteArray("nova")}});
        detail.SpeedButton5->click();
        EXPECT_EQ(contentOf(copy), QByteArray("nova"));
        EXPECT_EQ(responder.openedWithDesktop(), QStringList({copy, copy}));
        EXPECT_EQ(QFile(copy).permissions() & (QFileDevice::ExeOwner | QFileDevice::ReadOther), 0);
    });
}

// A file longer than the database stores in one value (a sparse file here, so that no gigabyte is written)
// is refused before it is read, naming it and the limit; no image and no attached document is stored.
TEST_F(OrderDocuments, AFilePastTheDatabasesLimitIsRefusedAndNothingIsStored)
{
    const auto sparse = [this](const QString &name) {
        const QString path = files.filePath(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly) && out.resize(1'000'000'001));
        return path;
    };
    const auto refusal = [](const QString &path) {
        return QStringLiteral("O arquivo %1 não pode ser anexado: tem 1.000.000.001 bytes, mais que o limite de "
                              "1.000.000.000 bytes do banco de dados.")
            .arg(path);
    };
    const QString image = sparse(QStringLiteral("foto.jpg"));
    const QString document = sparse(QStringLiteral("contrato.pdf"));
    onTab(OrderWithProformaAndThreeInvoices, &W::TabProdutos, [&](W &detail) {
        detail.SpeedButton6->click();
        responder.answerFile(image);
        responder.answer(refusal(image), widgets::ModalResult::Ok);
        pressCellButton(*detail.cxGrid5, detail.cxGrid5DBTableView1->columnByField(QStringLiteral("NOME_ARQUIVO")));
        EXPECT_TRUE(detail.Q_Anexos->fieldByName(QStringLiteral("NOME_ARQUIVO")).isNull());
        detail.Q_Anexos->cancel();
    });
    onTab(OrderWithProformaAndThreeInvoices, &W::TabDocsAnexos, [&](W &detail) {
        responder.onModal(QStringLiteral("F_OrdemVendaExportacaoDetalheDocsAnexos"), [&](QWidget *window) {
            auto &editor = *static_cast<TF_OrdemVendaExportacaoDetalheDocsAnexos *>(window);
            responder.answerFile(document);
            responder.answer(refusal(document), widgets::ModalResult::Ok);
            editor.btnAnexarDocumento->click();
            EXPECT_TRUE(editor.edtArquivo->text().isEmpty());
            responder.answer(QStringLiteral("Dados alterados. Deseja gravar o registro?"), widgets::ModalResult::No);
            editor.B_Sair->click();
        });
        detail.btnAdicionarDoc->click();
    });
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM ZELTA_VEN.ORDEM_VENDA_ANEXO WHERE ID_ORDEM_VENDA = 1")),
              QStringList{"2"});
    EXPECT_TRUE(rows(QStringLiteral("SELECT 1 FROM ZELTA_VEN.ORDEM_VENDA_DOCUMENTO_ANEXO WHERE "
                                    "ID_ORDEM_VENDA_DOCUMENTO_ANEXO >= 1000"))
                    .isEmpty());
}

// An image of an order being changed: the order is saved first, so the image has an order to belong to.
TEST_F(OrderDocuments, AnImageSavesTheOrderBeingChangedFirst)
{
    onTab(OrderWithProformaAndThreeInvoices, &W::TabProdutos, [&](W &detail) {
        list->MainTable->fieldByName(QStringLiteral("OBSERVACAO")).setAsString(QStringLiteral("com foto"));
        detail.SpeedButton6->click();
        EXPECT_EQ(rows(QStringLiteral("SELECT OBSERVACAO FROM ZELTA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 1")),
                  QStringList{"com foto"});
        EXPECT_TRUE(list->MainTable->isEditing());
        detail.Q_Anexos->cancel();
    });
}

// The first image of an order without images: the list holds only the new row when its file is chosen.
TEST_F(OrderDocuments, TheFirstImageOfAnOrderIsStoredWithItsContent)
{
    const QByteArray picture("BM primeira", 11);
    onTab(OrderMaskedReference, &W::TabProdutos, [&](W &detail) {
        ASSERT_TRUE(detail.Q_Anexos->isEmpty());
        widgets::user::click(detail.SpeedButton6);
        responder.answerFile(file(QStringLiteral("primeira.bmp"), picture));
        pressCellButton(*detail.cxGrid5, detail.cxGrid5DBTableView1->columnByField(QStringLiteral("NOME_ARQUIVO")));
        EXPECT_EQ(rows(QStringLiteral("SELECT NOME_ARQUIVO FROM ZELTA_VEN.ORDEM_VENDA_ANEXO WHERE ID_ORDEM_VENDA = %1")
                           .arg(OrderMaskedReference)),
                  QStringList{"primeira.bmp"});
        EXPECT_EQ(blob(QStringLiteral("SELECT ARQUIVO FROM ZELTA_VEN.ORDEM_VENDA_ANEXO WHERE ID_ORDEM_VENDA = %1")
                           .arg(OrderMaskedReference)),
                  picture);
        EXPECT_EQ(detail.Q_Anexos->recordCount(), 1);
        detail.Q_Anexos->cancel();
    });
}

// Attached files: a new one takes its file and observation through the editor; a changed one cannot
// replace its file; the grid's link opens the stored file.
TEST_F(OrderDocuments, AttachedFilesAreAddedChangedAndOpened)
{
    const QByteArray content("conteúdo do contrato");
    const QString chosen = file(QStringLiteral("contrato assinado.pdf"), content);
    onTab(OrderWithProformaAndThreeInvoices, &W::TabDocsAnexos, [&](W &detail) {
        EXPECT_EQ(detail.qryDocsAnexos->recordCount(), 2);
        responder.onModal(QStringLiteral("F_OrdemVendaExportacaoDetalheDocsAnexos"), [&](QWidget *window) {
            auto &editor = *static_cast<TF_OrdemVendaExportacaoDetalheDocsAnexos *>(window);
            EXPECT_TRUE(editor.btnAnexarDocumento->isEnabled());
            // Saving without a file is refused.
            responder.answer(QStringLiteral("É necessário anexar um arquivo! Por favor verifique!"),
                             widgets::ModalResult::Ok);
            editor.B_Grava->click();
            responder.answerFile(files.filePath(QStringLiteral("nao-existe.pdf")));
            responder.answer(QStringLiteral("O arquivo não foi encontrado!"), widgets::ModalResult::Ok);
            editor.btnAnexarDocumento->click();
            responder.answerFile(chosen);
            editor.btnAnexarDocumento->click();
            EXPECT_TRUE(widgets::user::replaceText(editor.mmObservacao, QStringLiteral("via assinada")));
            widgets::user::leave(editor.mmObservacao);
            editor.B_Grava->click();
            editor.B_Sair->click();
        });
        detail.btnAdicionarDoc->click();
        const QStringList stored = rows(QStringLiteral(
            "SELECT ID_ORDEM_VENDA_DOCUMENTO_ANEXO, NOME_ARQUIVO, OBSERVACAO FROM ZELTA_VEN.ORDEM_VENDA_DOCUMENTO_ANEXO "
            "WHERE ID_ORDEM_VENDA = 1 AND ID_ORDEM_VENDA_DOCUMENTO_ANEXO >= 1000"));
        ASSERT_EQ(stored.size(), 1);
        EXPECT_TRUE(stored.first().endsWith(QStringLiteral("|contrato assinado.pdf|via assinada")));
        EXPECT_EQ(blob(QStringLiteral("SELECT ANEXO FROM ZELTA_VEN.ORDEM_VENDA_DOCUMENTO_ANEXO WHERE "
                                      "ID_ORDEM_VENDA_DOCUMENTO_ANEXO >= 1000")),
                  content);
        EXPECT_EQ(detail.qryDocsAnexos->recordCount(), 3);

        ASSERT_TRUE(detail.qryDocsAnexos->locate(QStringLiteral("NOME_ARQUIVO"), data::Variant("ContratoVenda.pdf")));
        responder.onModal(QStringLiteral("F_OrdemVendaExportacaoDetalheDocsAnexos"), [](QWidget *window) {
            auto &editor = *static_cast<TF_OrdemVendaExportacaoDetalheDocsAnexos *>(window);
            EXPECT_FALSE(editor.btnAnexarDocumento->isEnabled());
            editor.B_Sair->click();
        });
        detail.btnAlterarDoc->click();

        ASSERT_TRUE(detail.qryDocsAnexos->locate(QStringLiteral("NOME_ARQUIVO"), data::Variant("ContratoVenda.pdf")));
        const QRect link = detail.grdDocsAnexos->cellRect(
            detail.grdDocsAnexosDBTableView1->focusedRow(),
            detail.grdDocsAnexosDBTableView1->columnByField(QStringLiteral("NOME_ARQUIVO")));
        widgets::test::mouseClick(detail.grdDocsAnexos->tree()->viewport(), link.center());
        const QString opened = QDir(detail.TempZelta).filePath(QStringLiteral("ContratoVenda.pdf"));
        EXPECT_EQ(responder.openedWithDesktop(), QStringList{opened});
        EXPECT_TRUE(contentOf(opened).startsWith("%PDF"));
    });
}

// The content is written in the row's own transaction: a content the database refuses leaves no row
// without its file, and the editor keeps what the user typed.
TEST_F(OrderDocuments, AFileThatCannotBeStoredLeavesNoRowAndKeepsTheEditorsInput)
{
    // A content the database refuses: its update fails (a row without its key).
    appdb::createTrigger(*session, {QStringLiteral("TRG_ANEXO_RECUSADO"),
                                    QStringLiteral("UPDATE OF ANEXO"),
                                    QStringLiteral("ZELTA_VEN.ORDEM_VENDA_DOCUMENTO_ANEXO"),
                                    QStringLiteral("INSERT INTO ZELTA_VEN.ORDEM_VENDA_DOCUMENTO_ANEXO "
                                                   "(ID_ORDEM_VENDA_DOCUMENTO_ANEXO) VALUES (NULL)"),
                                    {QStringLiteral("NEW")}});
    const QString chosen = file(QStringLiteral("planilha.xlsx"), "PK conteúdo");
    onTab(OrderWithProformaAndThreeInvoices, &W::TabDocsAnexos, [&](W &detail) {
        responder.onModal(QStringLiteral("F_OrdemVendaExportacaoDetalheDocsAnexos"), [&](QWidget *window) {
            auto &editor = *static_cast<TF_OrdemVendaExportacaoDetalheDocsAnexos *>(window);
            EXPECT_TRUE(widgets::user::replaceText(editor.mmObservacao, QStringLiteral("conferir")));
            widgets::user::leave(editor.mmObservacao);
            responder.answerFile(chosen);
            responder.answer({}, widgets::ModalResult::Ok);
            editor.btnAnexarDocumento->click();
            EXPECT_TRUE(responder.asked().last().text.startsWith(QStringLiteral("Erro ao anexar o documento. Erro: ")));
            EXPECT_GT(responder.asked().last().text.size(), 36) << "the database's message follows";
            EXPECT_TRUE(editor.MainTable->isEditing());
            EXPECT_EQ(editor.mmObservacao->toPlainText(), QStringLiteral("conferir"));
            EXPECT_EQ(editor.edtArquivo->text(), QStringLiteral("planilha.xlsx"));
            responder.answer(QStringLiteral("Dados alterados. Deseja gravar o registro?"), widgets::ModalResult::No);
            editor.B_Sair->click();
        });
        detail.btnAdicionarDoc->click();
    });
    EXPECT_TRUE(rows(QStringLiteral("SELECT 1 FROM ZELTA_VEN.ORDEM_VENDA_DOCUMENTO_ANEXO WHERE "
                                    "ID_ORDEM_VENDA_DOCUMENTO_ANEXO >= 1000"))
                    .isEmpty());
}

} // namespace
} // namespace zelta::exportorders::test
