// "Copia Itens": items of another order picked from the origin's list and copied by the server into the
// order, the window then ready for another origin; nothing ticked, and a copy the server refuses, change
// nothing. The session's key list 1 is empty again after every run.
#include "exportorders/items/U_OrdemVendaExportacaoCopia.h"
#include "platform/widgets/ValueEdits.h"
#include "tests/exportorders/items/ItemsFixture.h"

#include <QLabel>
#include <QTreeView>

namespace zelta::exportorders::test {
namespace {

using CopyWindow = TF_OrdemVendaExportacaoCopia;

const QString NothingTicked =
    QStringLiteral("ATENÇÃO: É necessário selecionar ao menos um item para copiar. Por favor verifique.");
const QString Copied = QStringLiteral("Produto(s) copiado(s) com sucesso!");

class ItemCopyTest : public ItemsTest
{
protected:
    // "Copia Itens" on the order's "Produtos" tab; `action` works on the copy window and leaves it open.
    void onCopyWindow(qint64 order, const std::function<void(Detail &, CopyWindow &)> &action)
    {
        onItemsTab(order, [&](Detail &detail) {
            responder.onModal(QStringLiteral("F_OrdemVendaExportacaoCopia"), [&](QWidget *window) {
                auto &copy = *static_cast<CopyWindow *>(window);
                action(detail, copy);
                widgets::user::click(copy.B_Sair);
            });
            widgets::user::click(detail.btnCopiar);
            EXPECT_TRUE(responder.allAnswered());
        });
    }

    // Ticks the origin's items of these products in the "Copiar" column, as a user clicks the boxes.
    static void tick(CopyWindow &copy, const QStringList &products)
    {
        widgets::GridView &view = *copy.DTVItens;
        for (int row = 0; row < view.source()->rowCount(); ++row) {
            if (!products.contains(view.cellText(row, view.columnByField(QStringLiteral("CODIGO_PRODUTO")))))
                continue;
            copy.cxGridItens->focusRecord(row, view.columnByField(QStringLiteral("SELECIONADO")));
            widgets::user::pressKey(copy.cxGridItens->tree(), Qt::Key_Space);
        }
    }

    QString keyList()
    {
        return session->selectValue(QStringLiteral("SELECT COUNT(1) FROM ZELTA.CLAUSULA_IN")).toText();
    }
};

TEST_F(ItemCopyTest, TickedItemsOfTheOriginAreCopiedAndTheWindowIsReadyForAnother)
{
    onCopyWindow(OrderInProduction, [&](Detail &detail, CopyWindow &copy) {
        pickInLookup(QStringLiteral("11"));
        widgets::user::click(copy.btnOrdem_Venda);
        EXPECT_EQ(copy.lblDescricaoOrdemVenda->text(), QStringLiteral("MODELO - CORTES PARA HONG KONG"));
        EXPECT_EQ(copy.qryOrdemVendas->recordCount(), 3);
        tick(copy, {"10102", "20301"});
        responder.answer(Copied, widgets::ModalResult::Ok);
        widgets::user::click(copy.B_Copiar);
        EXPECT_EQ(copy.edtOrdemVenda->value(), 0);
        EXPECT_TRUE(copy.lblDescricaoOrdemVenda->text().isEmpty());
        EXPECT_EQ(copy.qryOrdemVendas->recordCount(), 0);
        EXPECT_EQ(keyList(), QStringLiteral("0"));
        Q_UNUSED(detail);
    });
    EXPECT_EQ(storedItems(OrderInProduction), (QStringList{"10101|2000", "10102|5400", "20301|4000"}));
    EXPECT_EQ(storedItems(OrderItemsModel).size(), 3);
}

// A plain dialog: neither New nor Save is offered, and their keys do nothing, in the edit or in the list.
TEST_F(ItemCopyTest, TheWindowOffersNeitherNewNorSave)
{
    onCopyWindow(OrderInProduction, [&](Detail &, CopyWindow &copy) {
        EXPECT_FALSE(copy.B_Novo->isVisibleTo(&copy));
        EXPECT_FALSE(copy.B_Grava->isVisibleTo(&copy));
        typeAndLeave(copy.edtOrdemVenda, QStringLiteral("11"));
        for (QWidget *focused : std::initializer_list<QWidget *>{copy.edtOrdemVenda, copy.cxGridItens->tree()})
            for (const QKeyCombination key : {QKeyCombination(Qt::Key_Insert), Qt::CTRL | Qt::Key_S})
                widgets::user::pressKey(focused, key);
        EXPECT_TRUE(copy.isVisible());
        EXPECT_EQ(copy.qryOrdemVendas->recordCount(), 3);
    });
    EXPECT_EQ(storedItems(OrderInProduction), QStringList{"10101|2000"});
}

TEST_F(ItemCopyTest, NothingTickedOrARefusedCopyChangesNothing)
{
    onCopyWindow(OrderInProduction, [&](Detail &, CopyWindow &copy) {
        typeAndLeave(copy.edtOrdemVenda, QStringLiteral("11"));
        responder.answer(NothingTicked, widgets::ModalResult::Ok);
        widgets::user::click(copy.B_Copiar);
        EXPECT_TRUE(responder.allAnswered());
        // The ticked item goes away before the copy: the server's refusal reaches the box.
        tick(copy, {"10102"});
        session->execute(QStringLiteral("DELETE FROM ZELTA_VEN.ORDEM_VENDA_ITEM WHERE ID_ORDEM_VENDA_ITEM = 12"));
        responder.answer(QStringLiteral("ATENÇÃO: Não foi possível copiar os produtos! Ocorreu o seguinte erro: "
                                        "ORA-20012: Item 12 não encontrado."),
                         widgets::ModalResult::Ok);
        widgets::user::click(copy.B_Copiar);
        EXPECT_TRUE(copy.isVisible());
        EXPECT_EQ(keyList(), QStringLiteral("0"));
    });
    EXPECT_EQ(storedItems(OrderInProduction), QStringList{"10101|2000"});
}

} // namespace
} // namespace zelta::exportorders::test
