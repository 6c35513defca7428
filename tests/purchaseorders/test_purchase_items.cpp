// The item editor: the item's IPI and total in exact decimals, the application the order's category
// decides, the material check against what the user may buy directly, and a closed order's items shown
// read-only.
#include "platform/data/Abort.h"
#include "platform/data/Field.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/UserInput.h"
#include "platform/widgets/ValueEdits.h"
#include "purchaseorders/U_OrdemCompraDiretaDetalheItem.h"
#include "tests/purchaseorders/PurchaseFixture.h"

namespace zelta::purchaseorders::test {
namespace {

using PurchaseItems = PurchaseTest;

// Question an editor raises when it is left with unsaved edits. A test that changed nothing leaves
// through B_Sair directly, without queueing a reply to it.
const QString DadosAlterados = QStringLiteral("Dados alterados. Deseja gravar o registro?");

// Leaves the item editor discarding what was typed.
void discard(widgets::test::Responder &responder, TF_OrdemCompraDiretaDetalheItem &item)
{
    // The reply is queued before the click because the question is modal: once B_Sair is clicked,
    // control comes back only after the question has been answered.
    responder.answer(DadosAlterados, No);
    item.B_Sair->click();
}

// On the next "&Altera" of the list: `action` on the item editor that "Altera Itens Compra" opens on the
// order's first item. The handler runs after this returns, so it keeps its own copy of `action`.
void editItem(widgets::test::Responder &responder, std::function<void(TF_OrdemCompraDiretaDetalheItem &)> action)
{
    // The handlers nest in the order the windows open: the order editor's is registered now, the
    // item editor's once the order editor is up. Nothing opens until the caller clicks btnAltera,
    // and `responder` is held by reference, so it must outlive that click.
    responder.onModal(QStringLiteral("F_OrdemCompraDiretaDetalhe"), [&responder, action](QWidget *window) {
        auto &order = *static_cast<TF_OrdemCompraDiretaDetalhe *>(window);
        responder.onModal(QStringLiteral("F_OrdemCompraDiretaDetalheItem"),
                          [action](QWidget *item) { action(*static_cast<TF_OrdemCompraDiretaDetalheItem *>(item)); });
        // This click does not return before the item editor closes, so `action` has to leave that
        // editor itself, by B_Sair or B_Grava. The order editor is closed afterwards.
        order.B_Altera->click();
        order.B_Sair->click();
    });
}

struct TotalCase
{
    const char *id;
    double quantidade, unitario, ipi;
    const char *tipo;
    double acrescimo, desconto;
    double valorIpi, percentualIpi, total;
};

// The total is quantity times unit price plus surcharge minus discount: 10 x 10 + 5 - 2.5 =
// 102.50. IPI is not added, so 20 x 10 stays 200.00 with an IPI of 20.00. With a quantity of 0
// there are no goods to relate the amount to, and the percentage is 0. In the last case 10 % of
// 1.05 is 0.105, which has to round up to 0.11.
TEST_F(PurchaseItems, TotalAndIpiFollowTheKindInExactCents)
{
    // clang-format off
    const TotalCase cases[] = {
        {"IPI 10 % of 200.00",         20, 10,   10, "P", 0, 0,   20.00, 10,  200.00},
        {"IPI of 15.00 on 200.00",     20, 10,   15, "V", 0, 0,   15.00, 7.5, 200.00},
        {"IPI value without goods",    0,  10,   15, "V", 0, 0,   15.00, 0,   0},
        {"surcharge and discount",     10, 10,   0,  "P", 5, 2.5, 0,     0,   102.50},
        {"cents of a third: 1.05",     3,  0.35, 10, "P", 0, 0,   0.11,  10,  1.05},
    };
    // clang-format on
    // A stock category: the item owes no distribution.
    session->execute(QStringLiteral(
        "UPDATE ZELTA_MAT.ORDEM_COMPRA SET ID_CATEGORIA_COMPRA_DIRETA = 4 WHERE NUMERO_ORDEM_COMPRA = 1"));
    openList();
    for (const TotalCase &c : cases) {
        SCOPED_TRACE(c.id);
        locate(1);
        editItem(responder, [&](TF_OrdemCompraDiretaDetalheItem &item) {
            data::DataSet &row = *item.MainTable;
            const auto set = [&row](const char *field, const data::Variant &value) {
                row.fieldByName(QLatin1String(field)).setValue(value);
            };
            set("QUANTIDADE", c.quantidade);
            set("VALOR_UNITARIO", c.unitario);
            set("IPI", c.ipi);
            set("TIPO_IPI", c.tipo);
            set("ACRESCIMO_VALOR", c.acrescimo);
            set("DESCONTO_VALOR", c.desconto);
            set("VALOR_ICMS_ST", 3);
            // Values set on the fields bypass the edits, so their exit handler is called by hand,
            // once, after all the inputs are in place. A total that took in the ICMS ST of 3 would
            // be off by that amount.
            item.edtValoresExit(item.edtIPI);
            EXPECT_DOUBLE_EQ(row.fieldByName(QStringLiteral("VALOR_IPI")).asFloat(), c.valorIpi);
            EXPECT_DOUBLE_EQ(row.fieldByName(QStringLiteral("PERCENTUAL_IPI")).asFloat(), c.percentualIpi);
            EXPECT_DOUBLE_EQ(row.fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat(), c.total); // without ST
            // Nothing is saved, so the next case starts from the same stored item.
            discard(responder, item);
        });
        list->btnAltera->click();
    }
}

// `choice` tells whether the user may still change the application. Categories 4 and 2 fix it at
// "E" and "A"; category 3 proposes "A" and leaves the radio group enabled.
struct ApplicationCase
{
    int category;
    const char *application;
    bool choice;
};

TEST_F(PurchaseItems, TheOrdersCategoryDecidesTheApplication)
{
    const ApplicationCase cases[] = {{4, "E", false}, {2, "A", false}, {3, "A", true}};
    for (const ApplicationCase &c : cases) {
        SCOPED_TRACE(c.category);
        // The category is changed before openList(), so the list loads the order with the value
        // under test.
        session->execute(
            QStringLiteral("UPDATE ZELTA_MAT.ORDEM_COMPRA SET ID_CATEGORIA_COMPRA_DIRETA = %1, CODIGO_FORNECEDOR = 322 "
                           "WHERE NUMERO_ORDEM_COMPRA = 1")
                .arg(c.category));
        // Without payments and items the order is empty, and the item added below is its first.
        session->execute(QStringLiteral("DELETE FROM ZELTA_MAT.PAGAMENTO_ORDEM WHERE NUMERO_ORDEM_COMPRA = 1"));
        session->execute(QStringLiteral("DELETE FROM ZELTA_MAT.ITEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = 1"));
        openList();
        editOrder(1, [&](TF_OrdemCompraDiretaDetalhe &order) {
            // Registered before B_Adiciona is clicked, because that click opens the editor.
            // Capturing by reference is enough here: the handler runs inside the click, while `c`
            // is still alive.
            responder.onModal(QStringLiteral("F_OrdemCompraDiretaDetalheItem"), [&](QWidget *window) {
                auto &item = *static_cast<TF_OrdemCompraDiretaDetalheItem *>(window);
                EXPECT_EQ(item.MainTable->fieldByName(QStringLiteral("TIPO_APLICACAO")).asString(),
                          QLatin1String(c.application));
                EXPECT_EQ(item.rgAplicacao->isEnabled(), c.choice);
                discard(responder, item);
            });
            order.B_Adiciona->click();
            order.B_Sair->click();
        });
        // Releasing the window makes the next pass build a new one, which reads the next category.
        list.reset();
    }
}

// The item editor reads the category of its own list's order, also once another list window (the
// purchase tab makes one for each operation) has come and gone.
TEST_F(PurchaseItems, TheApplicationFollowsTheItemsOwnListAfterAnotherListWasReleased)
{
    session->execute(QStringLiteral(
        "UPDATE ZELTA_MAT.ORDEM_COMPRA SET ID_CATEGORIA_COMPRA_DIRETA = 4 WHERE NUMERO_ORDEM_COMPRA = 1"));
    openList();
    // A second list window is created and destroyed while the first stays open. An item editor
    // that looked up the category through the list created last would now refer to a window that
    // is gone.
    delete TF_OrdemCompraDireta::Create(nullptr);
    locate(1);
    // The expectations sit in a handler, which would be skipped silently if the editor did not
    // open; the flag proves that it ran.
    bool shown = false;
    editItem(responder, [&](TF_OrdemCompraDiretaDetalheItem &item) {
        shown = true;
        EXPECT_EQ(item.MainTable->fieldByName(QStringLiteral("TIPO_APLICACAO")).asString(), QStringLiteral("E"));
        EXPECT_FALSE(item.rgAplicacao->isEnabled());
        item.B_Sair->click(); // nothing was changed
    });
    list->btnAltera->click();
    EXPECT_TRUE(shown);
}

struct MaterialCase
{
    const char *application;
    int material;
    const char *found; // DESCRICAO_MATERIAL|ID_TIPO_MATERIAL_BRC|DESCRICAO_TIPO_MATERIAL_BRC, empty: refused
};

// Material 506 appears twice: refused for application "A", accepted for "E", so the refusal
// depends on the application and not on the material alone. Code 999 is refused even for "E".
TEST_F(PurchaseItems, DirectApplicationTakesOnlyWhatTheUserMayBuyDirectly)
{
    // clang-format off
    const MaterialCase cases[] = {
        {"A", 501, "FILME POLIETILENO CONTATO|1|EMBALAGEM PRIMÁRIA"},
        {"A", 503, "DETERGENTE ALCALINO CLORADO|0|-"},
        {"A", 506, ""},  // maintenance: no direct purchase for ZELTA
        {"A", 504, ""},  // bought for stock only
        {"E", 506, "ROLAMENTO 6205 2RS|0|-"},
        {"E", 999, ""},
    };
    // clang-format on
    openList();
    // One order editor serves all the cases; each pass registers its own item handler and then
    // adds an item, which is discarded again.
    editOrder(1, [&](TF_OrdemCompraDiretaDetalhe &order) {
        for (const MaterialCase &c : cases) {
            SCOPED_TRACE(testing::Message() << c.application << ' ' << c.material);
            responder.onModal(QStringLiteral("F_OrdemCompraDiretaDetalheItem"), [&](QWidget *window) {
                auto &item = *static_cast<TF_OrdemCompraDiretaDetalheItem *>(window);
                data::DataSet &row = *item.MainTable;
                row.fieldByName(QStringLiteral("TIPO_APLICACAO")).setValue(QString::fromLatin1(c.application));
                row.fieldByName(QStringLiteral("CODIGO_MATERIAL")).setValue(c.material);
                const bool refused = *c.found == 0;
                if (refused)
                    responder.answer(QStringLiteral("ATENÇÃO! Material não localizada. Por favor verifique."), Ok);
                // The exit handler is called directly so that the Abort it throws on a refusal
                // reaches this test. Another kind of exception is not caught here and fails the
                // test.
                bool aborted = false;
                try {
                    item.edtMaterialExit(item.edtMaterial);
                } catch (const data::Abort &) {
                    aborted = true;
                }
                EXPECT_EQ(aborted, refused);
                const auto text = [&row](const char *field) {
                    return row.fieldByName(QLatin1String(field)).asString();
                };
                // For a refused material both sides are empty, so the descriptions are compared
                // for accepted ones; the refusal itself is checked by `aborted`.
                EXPECT_EQ(refused ? QString()
                                  : text("DESCRICAO_MATERIAL") + u'|' + text("ID_TIPO_MATERIAL_BRC") + u'|' +
                                        text("DESCRICAO_TIPO_MATERIAL_BRC"),
                          QString::fromUtf8(c.found));
                row.fieldByName(QStringLiteral("CODIGO_MATERIAL")).clear(); // leaving runs the check again
                discard(responder, item);
            });
            order.B_Adiciona->click();
        }
        order.B_Sair->click();
    });
}

// Figures typed with all their digits are stored whole: the unit price with the four decimals of its format, the
// quantity, which has no format, with every digit typed.
TEST_F(PurchaseItems, TypedFiguresAreStoredWithAllTheirDecimals)
{
    // A stock category: the item owes no distribution.
    session->execute(QStringLiteral(
        "UPDATE ZELTA_MAT.ORDEM_COMPRA SET ID_CATEGORIA_COMPRA_DIRETA = 4 WHERE NUMERO_ORDEM_COMPRA = 1"));
    openList();
    locate(1);
    // The lowest id is the order's first item, the one editItem() opens, so the row read back
    // below is the row that was edited.
    const double id = value(QStringLiteral("SELECT MIN(ID_ITEM_COMPRA) FROM ZELTA_MAT.ITEM_COMPRA WHERE "
                                           "NUMERO_ORDEM_COMPRA = 1"))
                          .toDouble();
    editItem(responder, [&](TF_OrdemCompraDiretaDetalheItem &item) {
        // Typing and leaving an edit depend on keyboard focus, which Qt gives to widgets of the
        // active window.
        widgets::test::activate(&item);
        for (auto [edit, typed] :
             {std::pair{item.edtQuantidade, "12,345"}, std::pair{item.edtValorUnitario, "1,2345"}}) {
            ASSERT_TRUE(widgets::user::replaceText(edit, QLatin1String(typed)));
            widgets::user::leave(edit);
        }
        // Checked after the edit was left, when its format has been applied: four decimals must
        // survive it.
        EXPECT_EQ(item.edtValorUnitario->text(), QStringLiteral("1,2345"));
        // Saving closes the editor as well, so no B_Sair follows. The figures typed with a decimal
        // comma are then read from the table with a point.
        item.B_Grava->click();
        EXPECT_FALSE(item.isVisible());
        EXPECT_EQ(rows(QStringLiteral("SELECT QUANTIDADE || '|' || VALOR_UNITARIO FROM ZELTA_MAT.ITEM_COMPRA WHERE "
                                      "ID_ITEM_COMPRA = %1")
                           .arg(id)),
                  QStringList{"12.345|1.2345"});
    });
    list->btnAltera->click();
}

TEST_F(PurchaseItems, AClosedOrdersItemOpensReadOnly)
{
    openList();
    // Order 5 is closed. Its item can be viewed, but the inputs are read-only and the buttons that
    // save, add or look up a material are disabled.
    locate(5);
    editItem(responder, [&](TF_OrdemCompraDiretaDetalheItem &item) {
        EXPECT_TRUE(item.edtQuantidade->isReadOnly());
        EXPECT_TRUE(item.edtMaterial->isReadOnly());
        EXPECT_FALSE(item.btnMaterial->isEnabled());
        EXPECT_FALSE(item.B_Grava->isEnabled());
        EXPECT_FALSE(item.B_Novo->isEnabled());
        EXPECT_FALSE(item.rgAplicacao->isEnabled());
        item.B_Sair->click();
    });
    list->btnAltera->click();
}

} // namespace
} // namespace zelta::purchaseorders::test
