// The standard texts of the sale tab: the requirement observation and the bank memos picked from their
// catalogues, and the two catalogues maintained in their own list windows and editors.
#include "exportorders/items/U_OrdemVendaDetalheExigencia.h"
#include "exportorders/items/U_OrdemVendaDetalheExigenciaDetalhe.h"
#include "exportorders/items/U_OrdemVendaExportacaoObservacaoBanco.h"
#include "exportorders/items/U_OrdemVendaExportacaoObservacaoBancoDetalhe.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/Edits.h"
#include "tests/exportorders/orders/HeaderTesting.h"

#include <QKeyEvent>
#include <QToolButton>

namespace zelta::exportorders::test {
namespace {

// The helpers read the order back through the session, not through the window, so a test can tell
// what was stored from what a memo merely shows.
class OrderTexts : public OrderHeaderTest
{
protected:
    // The column name is spliced into the statement because a bind parameter can only stand for a
    // value; only the order's id is bound. Pass literal column names.
    QString stored(const char *column, qint64 order)
    {
        return session
            ->selectValue(QStringLiteral("SELECT %1 FROM ZELTA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = :O")
                              .arg(QLatin1String(column)),
                          {{QStringLiteral("O"), order}})
            .toText();
    }

    // Cancels the next lookup dialog.
    void cancelLookup()
    {
        // Call this before the click that opens the lookup: the handler has to be waiting when the
        // dialog appears.
        responder.onModal(QStringLiteral("F_PesquisaGlobal5"),
                          [](QWidget *window) { widgets::closeModal(window, widgets::ModalResult::Cancel); });
    }
};

// Each of the three pickers fills its own memo in one open window, and a single save stores them
// together. The requirement memo is given a text first, so that a cancelled lookup can be seen to
// keep it and a choice to replace it rather than add to it.
TEST_F(OrderTexts, PickedTextsReplaceTheMemosAndAreStoredWithTheOrder)
{
    const QString requirement =
        session
            ->selectValue(QStringLiteral(
                "SELECT OBSERVACAO FROM ZELTA_VEN.ORDEM_VENDA_EXIGENCIA WHERE ID_ORDEM_VENDA_EXIGENCIA = 1"))
            .toText();
    const QString clientBank =
        session
            ->selectValue(QStringLiteral("SELECT BANCO_EXTERIOR FROM ZELTA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 1"))
            .toText();
    // Both texts must exceed 250 characters or the checks below prove nothing: for a text of 200,
    // left(250) returns all 200, and a cut copy would equal a whole one.
    ASSERT_GT(requirement.size(), 250);
    ASSERT_GT(clientBank.size(), 250);
    onOrder(OrderItemsModel, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        set("OBSERVACAO_EXIGENCIA", "TEXTO ANTERIOR");
        cancelLookup();
        detail.btnObservacaoExigencia->click();
        EXPECT_EQ(field("OBSERVACAO_EXIGENCIA").asString(), QStringLiteral("TEXTO ANTERIOR"));
        // The lookup shows 250 characters; the whole text replaces what the memo held.
        chooseInLookup(QStringLiteral("Código"), data::Variant(1.0));
        detail.btnObservacaoExigencia->click();
        // Equality with the full text shows both that it was not cut to what the lookup displays
        // and that nothing of the earlier text remains.
        EXPECT_EQ(detail.DBMemoObsExigencia->toPlainText(), requirement);
        // Bank 1 has two texts: the one chosen is the one the memo gets.
        chooseInLookup(QStringLiteral("Id"), data::Variant(2.0));
        detail.SpeedButton13->click();
        EXPECT_TRUE(detail.DBMemo6->toPlainText().startsWith(QStringLiteral("BANCO DO BRASIL AG - VIENNA")));
        // A client's-bank text longer than 250 characters comes cut to 250.
        chooseInLookup(QStringLiteral("Observação"), data::Variant(clientBank.left(250)));
        detail.SpeedButton14->click();
        EXPECT_EQ(detail.DBMemo4->toPlainText(), clientBank.left(250));
        detail.B_Grava->click();
    });
    // Read after the window has closed. The requirement comes back whole, so the 250-character
    // limit on the last text stems from its picker and not from saving.
    EXPECT_EQ(stored("OBSERVACAO_EXIGENCIA", OrderItemsModel), requirement);
    EXPECT_TRUE(stored("BANCO_BRASIL", OrderItemsModel).startsWith(QStringLiteral("BANCO DO BRASIL AG - VIENNA")));
    EXPECT_EQ(stored("BANCO_CO_RESPONSAVEL", OrderItemsModel), clientBank.left(250));
}

// With the bank emptied in the order being edited, the button gives a warning. No lookup choice is
// prepared, because none is expected to open.
TEST_F(OrderTexts, BeneficiaryTextNeedsTheOrdersBank)
{
    onOrder(OrderItemsModel, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        set("CODIGO_BANCO", data::Variant::null());
        responder.answer(QStringLiteral("Informe o Banco."), widgets::ModalResult::Ok);
        detail.SpeedButton13->click();
        EXPECT_EQ(responder.asked().last().title, widgets::Titles::Warning);
        EXPECT_EQ(responder.asked().last().kind, widgets::MessageKind::Warning);
    });
}

// The windows nest: the click on the order's button opens the catalogue, whose handler in turn
// prepares the editor's handler before clicking B_Novo. Each answer must be registered before the
// click that needs it.
TEST_F(OrderTexts, RequirementCatalogueAddsChangesAndDeletesTexts)
{
    onOrder(OrderItemsModel, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        responder.onModal(QStringLiteral("F_OrdemVendaDetalheExigencia"), [&](QWidget *window) {
            auto &catalogue = *static_cast<TF_OrdemVendaDetalheExigencia *>(window);
            EXPECT_EQ(catalogue.parent(), &detail);
            // isVisibleTo asks whether the button itself is hidden relative to the catalogue,
            // whatever the state of the windows above it.
            EXPECT_FALSE(catalogue.B_Localiza->isVisibleTo(&catalogue));
            EXPECT_FALSE(catalogue.B_Filtro->isVisibleTo(&catalogue));
            EXPECT_FALSE(catalogue.B_Print->isVisibleTo(&catalogue));
            responder.onModal(QStringLiteral("F_OrdemVendaDetalheExigenciaDetalhe"), [&](QWidget *editor) {
                auto &text = *static_cast<TF_OrdemVendaDetalheExigenciaDetalhe *>(editor);
                typeAndLeave(text.DBMemoObservacao, QStringLiteral("CERTIFICADO HALAL"));
                widgets::user::click(text.B_Grava);
            });
            widgets::user::click(catalogue.B_Novo);
            responder.answer(QStringLiteral("Deseja excluir registro?"), widgets::ModalResult::Yes);
            // Deleting acts on the current row, so the test stops here if text 2 is not found
            // instead of deleting another one.
            ASSERT_TRUE(catalogue.MainTable->locate(QStringLiteral("ID_ORDEM_VENDA_EXIGENCIA"), data::Variant(2.0)));
            widgets::user::click(catalogue.B_Exclui);
            widgets::user::click(catalogue.B_Sair);
        });
        detail.btnAddObservacaoExigencia->click();
    });
    // Asking for both ids checks two results at once: text 2 is gone, and the added one was stored
    // under id 1000.
    EXPECT_EQ(rows(QStringLiteral("SELECT ID_ORDEM_VENDA_EXIGENCIA, OBSERVACAO FROM ZELTA_VEN.ORDEM_VENDA_EXIGENCIA "
                                  "WHERE ID_ORDEM_VENDA_EXIGENCIA IN (2, 1000)")),
              QStringList{QStringLiteral("1000|CERTIFICADO HALAL")});
}

// One editor session covers both outcomes: the first save is refused for bank 999, then the bank
// is replaced through the lookup and the same text is saved.
TEST_F(OrderTexts, BankCatalogueTakesTheBankFromItsLookupAndRefusesAnUnknownOne)
{
    onOrder(OrderItemsModel, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        responder.onModal(QStringLiteral("F_OrdemVendaExportacaoObservacaoBanco"), [&](QWidget *window) {
            auto &catalogue = *static_cast<TF_OrdemVendaExportacaoObservacaoBanco *>(window);
            EXPECT_EQ(catalogue.parent(), &detail);
            EXPECT_EQ(catalogue.MainTable->recordCount(), 3);
            // An unknown bank leaves the name empty and the save refused, the editor open.
            responder.onModal(QStringLiteral("F_OrdemVendaExportacaoObservacaoBancoDetalhe"), [&](QWidget *editor) {
                auto &text = *static_cast<TF_OrdemVendaExportacaoObservacaoBancoDetalhe *>(editor);
                EXPECT_EQ(text.parent(), nullptr);
                typeAndLeave(text.DBEdit16, QStringLiteral("999"));
                typeAndLeave(text.DBMemo1, QStringLiteral("CONTA SEM BANCO"));
                responder.answer(QStringLiteral("Informe o Banco."), widgets::ModalResult::Ok);
                // The refused save must keep the typed memo, since it is not typed again before
                // the second save.
                widgets::user::click(text.B_Grava);
                EXPECT_TRUE(text.isVisible());
                // F3 in the bank code: bank 341 chosen, its name follows.
                chooseInLookup(QStringLiteral("Código"), data::Variant(341.0));
                widgets::user::pressKey(text.DBEdit16, Qt::Key_F3);
                EXPECT_EQ(text.DBText13->text(), QStringLiteral("ITAÚ UNIBANCO S.A."));
                widgets::user::click(text.B_Grava);
            });
            widgets::user::click(catalogue.B_Novo);
            widgets::user::click(catalogue.B_Sair);
        });
        detail.SpeedButton12->click();
    });
    // Ids from 1000 up pick out the added rows. Exactly one, with bank 341, shows that the refused
    // attempt left nothing behind.
    EXPECT_EQ(rows(QStringLiteral("SELECT ID_ORDEM_VENDA_OBS_BANCO, CODIGO_BANCO, OBSERVACAO FROM "
                                  "ZELTA_VEN.ORDEM_VENDA_OBS_BANCO WHERE ID_ORDEM_VENDA_OBS_BANCO >= 1000")),
              QStringList{QStringLiteral("1000|341|CONTA SEM BANCO")});
}

} // namespace
} // namespace zelta::exportorders::test
