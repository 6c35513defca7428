// A purchase order from start to end, as a user walks it on a database file (each connection of its own,
// as in the plant): the list of the demo export order, a new order typed and looked up, its payment
// condition, two items through the item editor, the save, closing within the limit, reopening, and
// closing again by a user without a limit, who hands it to the workflow.
#include "framework/windows/C_PesquisaGlobalXE.h"
#include "framework/windows/LookupWindow.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/ValueEdits.h"
#include "purchaseorders/U_OrdemCompraDiretaDetalheItem.h"
#include "tests/purchaseorders/PurchaseFixture.h"

namespace zelta::purchaseorders::test {
namespace {

// Drives the real list and detail windows over a database file and, after each stage, reads the
// stored columns back with SQL, so a value that only reached the screen would not pass. The order
// number taken inside the new-order callback ties the stages together: every later edit and query
// uses it. Answers to questions and handlers for modal windows are registered with the responder
// before the click that raises them. The stages build on one another, so their order matters.
class PurchaseWalk : public PurchaseTest
{
protected:
    // The base fixture goes first; its session is then replaced by one logged in on the file,
    // which must already have been created. The clock is fixed so that results do not depend on
    // the day of the run.
    void SetUp() override
    {
        PurchaseTest::SetUp();
        m_file = m_folder.filePath(QStringLiteral("purchases.db"));
        appdb::createDatabase(m_file, true);
        session = db::Session::logIn(m_file, QStringLiteral("ZELTA"), DemoPassword);
        session->state().clock = [] { return FixtureNow; };
    }

    // Empty until SetUp has set the path, which happens after the base SetUp has run.
    QString database() const override { return m_file; }

    // The columns go into the SQL as raw text, so a caller can pass a whole || expression and
    // compare several columns as one string. The row is found by number alone.
    QString order(int numero, const char *columns)
    {
        return value(QStringLiteral("SELECT %1 FROM ZELTA_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = %2")
                         .arg(QLatin1String(columns))
                         .arg(numero));
    }

    QTemporaryDir m_folder;
    QString m_file;
};

// Registers the handler first, then clicks: the item editor is modal, so its fields have to be
// filled from within that click.
void addItem(widgets::test::Responder &responder, TF_OrdemCompraDiretaDetalhe &editor, int material, double quantity,
             double price)
{
    responder.onModal(QStringLiteral("F_OrdemCompraDiretaDetalheItem"), [=](QWidget *window) {
        auto &item = *static_cast<TF_OrdemCompraDiretaDetalheItem *>(window);
        data::DataSet &row = *item.MainTable;
        row.fieldByName(QStringLiteral("TIPO_APLICACAO")).setValue(QStringLiteral("E"));
        row.fieldByName(QStringLiteral("CODIGO_MATERIAL")).setValue(material);
        row.fieldByName(QStringLiteral("QUANTIDADE")).setValue(quantity);
        row.fieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).setValue(QStringLiteral("UN"));
        row.fieldByName(QStringLiteral("VALOR_UNITARIO")).setValue(price);
        // The total is written here along with its factors, e.g. 100 * 2.5 = 250.
        row.fieldByName(QStringLiteral("VALOR_TOTAL")).setValue(quantity * price);
        item.B_Grava->click();
    });
    editor.B_Adiciona->click();
}

TEST_F(PurchaseWalk, NewOrderIsSavedClosedReopenedAndHandedToTheWorkflow)
{
    openList();
    ASSERT_EQ(list->MainTable->recordCount(), 8);
    // Stays 0 if the callback never runs, which the check after newOrder catches.
    int numero = 0;
    newOrder([&](TF_OrdemCompraDiretaDetalhe &window) {
        numero = int(window.MainTable->fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).asInteger());
        EXPECT_EQ(window.B_FecharReabrir->text(), QStringLiteral("&Fechar"));
        window.edtFornecedor->setFocus();
        widgets::test::keyClicks(window.edtFornecedor, QStringLiteral("321"));
        // The supplier's name is expected only after the exit step, not while the code is being
        // typed.
        window.edtFornecedor->runExitStep();
        EXPECT_EQ(window.MainTable->fieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).asString(),
                  QStringLiteral("FRIGOPACK EMBALAGENS LTDA."));
        EXPECT_EQ(window.Q_ListaCondicaoPagamento->recordCount(), 2);

        // A failed ASSERT_TRUE leaves only this lambda, so OK is clicked only when the row was
        // found.
        responder.onModal(QStringLiteral("F_PesquisaGlobalXE"), [](QWidget *lookup) {
            auto &dialog = *static_cast<windows::TF_PesquisaGlobalXE *>(lookup);
            ASSERT_TRUE(dialog.cdsMain->locate(QStringLiteral("Código"), data::Variant(QStringLiteral("02"))));
            dialog.B_OK->click();
        });
        window.btnCategoria->click();
        // The lookup row is picked by its code 02, but the order stores the category's id, 3.
        EXPECT_EQ(window.MainTable->fieldByName(QStringLiteral("ID_CATEGORIA_COMPRA_DIRETA")).asString(), "3");

        window.MainTable->fieldByName(QStringLiteral("PREVISAO_ENTREGA")).setValue(QDate(2024, 6, 10));
        window.MainTable->fieldByName(QStringLiteral("ID_CONDICAO_PAGAMENTO_COMPRA")).setValue(1);
        // Setting the field from code does not close the combo box, so its close-up handler is
        // called directly, with the answer queued beforehand.
        responder.answer(QStringLiteral("Esta mudança irá regerar as parcelas! Deseja prosseguir?"), Yes);
        window.cmbPrazoPagamentoCloseUp();
        window.MainTable->fieldByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA")).setValue(2);
        window.edtLocalEntregaExit(window.edtLocalEntrega);
        window.MainTable->fieldByName(QStringLiteral("OBSERVACAO"))
            .setValue(QStringLiteral("FALTA DE EMBALAGEM NA LINHA"));

        addItem(responder, window, 501, 100, 2.5);
        addItem(responder, window, 505, 50, 3);
        // 250 + 150: the order's total already follows its items before anything is saved.
        EXPECT_DOUBLE_EQ(window.MainTable->fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat(), 400);
        // The instalments are generated again because the payment condition was chosen while the
        // order had no items; now there are 400 to split.
        responder.answer(QStringLiteral("Deseja regerar as Parcelas?"), Yes);
        window.btnGeraParcelas->click();
        window.B_Grava->click();
        EXPECT_FALSE(window.isVisible());
    });
    ASSERT_GT(numero, 0);
    // ORIGEM, ID_ORDEM_VENDA and PRAZO_ENTREGA are not entered in this test; the expected O, 6 and
    // 25 have to come from the windows.
    EXPECT_EQ(order(numero, "CODIGO_FORNECEDOR || '|' || ID_CATEGORIA_COMPRA_DIRETA || '|' || "
                            "SEQUENCIAL_LOCAL_ENTREGA || '|' || ID_CONDICAO_PAGAMENTO_COMPRA || '|' || VALOR_TOTAL || "
                            "'|' || ORIGEM || '|' || ID_ORDEM_VENDA || '|' || PRAZO_ENTREGA || '|' || OBSERVACAO"),
              QStringLiteral("321|3|2|1|400|O|6|25|FALTA DE EMBALAGEM NA LINHA"));
    // QUANTIDADE_GERADA is expected to equal the quantity, though addItem does not set it.
    EXPECT_EQ(rows(QStringLiteral("SELECT CODIGO_MATERIAL, QUANTIDADE, VALOR_TOTAL, QUANTIDADE_GERADA, TIPO_APLICACAO "
                                  "FROM ZELTA_MAT.ITEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = %1 ORDER BY CODIGO_MATERIAL")
                       .arg(numero)),
              (QStringList{"501|100|250|100|E", "505|50|150|50|E"}));
    // 400 * 0.3333 = 133.32 twice, leaving 400 - 266.64 = 133.36; sorting by due date puts that
    // remainder last.
    EXPECT_EQ(rows(QStringLiteral("SELECT VALOR_PARCELA FROM ZELTA_MAT.PAGAMENTO_ORDEM WHERE NUMERO_ORDEM_COMPRA = %1 "
                                  "ORDER BY DATA_VENCIMENTO")
                       .arg(numero)),
              (QStringList{"133.32", "133.32", "133.36"})); // 33.33 % each, the last the remainder

    // ZELTA closes it within the limit, then reopens it.
    list->B_LocalizaClick();
    editOrder(numero, [&](TF_OrdemCompraDiretaDetalhe &window) {
        responder.answer(QStringLiteral("Confirma o Fechamento da Ordem de Compra Direta?"), Yes);
        window.B_FecharReabrir->click();
        window.B_Sair->click();
    });
    // WORKFLOW 0, APROVADO S, ENVIADA 1: closing within the limit approves the order without the
    // workflow.
    EXPECT_EQ(order(numero, "WORKFLOW || APROVADO || ENVIADA"), QStringLiteral("0S1"));
    list->B_LocalizaClick();
    editOrder(numero, [&](TF_OrdemCompraDiretaDetalhe &window) {
        responder.answer(QStringLiteral("Confirma a Reabertura da Ordem de Compra Direta?"), Yes);
        window.B_FecharReabrir->click();
        window.B_Sair->click();
    });
    // Three columns give two characters because an empty one adds nothing to the string; the S of
    // the approval is gone.
    EXPECT_EQ(order(numero, "WORKFLOW || APROVADO || ENVIADA"), QStringLiteral("00"));
    // The first user's list has to go before openList is called for the second one.
    list.reset();
    EXPECT_EQ(Global_Library, nullptr) << "destroying the list closes its connection";

    // VENDAS has no limit for packaging: the order goes to the workflow.
    openList(QStringLiteral("O"), ExportOrder, QStringLiteral("VENDAS"));
    editOrder(numero, [&](TF_OrdemCompraDiretaDetalhe &window) {
        responder.answer(QStringLiteral("Confirma o Fechamento da Ordem de Compra Direta?"), Yes);
        window.B_FecharReabrir->click();
        EXPECT_EQ(window.MainTable->fieldByName(QStringLiteral("SITUACAO_COMPRA")).asString(),
                  QStringLiteral("Liberado Aprovação"));
        window.B_Sair->click();
    });
    // WORKFLOW is now 1 and no S appears: the order is handed over but not yet approved.
    EXPECT_EQ(order(numero, "WORKFLOW || APROVADO || ENVIADA"), QStringLiteral("10"));
    // One empty value for each of the two items: closing through the workflow leaves them
    // undecided.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT APROVADO FROM ZELTA_MAT.ITEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = %1").arg(numero)),
        (QStringList{"", ""}));
}

} // namespace
} // namespace zelta::purchaseorders::test
