// The financial distribution of a direct-application item: lines that may not pass what is left, the
// account and cost-object rules of the unified chart, the lookups of the line editor, the generation
// from a distribution table, and an item that may be neither saved nor left while its lines do not add
// up to its total (a closed order's item is only read; a stock item loses its lines).
#include "framework/windows/LookupWindow.h"
#include "platform/data/Abort.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/GridView.h"
#include "purchaseorders/U_OrdemCompraDiretaDetalheItem.h"
#include "purchaseorders/U_OrdemCompraDiretaDetalheItemDistribuicao.h"
#include "tests/purchaseorders/PurchaseFixture.h"

#include <QGroupBox>
#include <QLabel>

namespace zelta::purchaseorders::test {
namespace {

const QString Ultrapassado = QStringLiteral("Valor a ser distribuído foi ultrapassado !");
const QString MaiorQueZero = QStringLiteral("O Valor deve ser maior do que 0 (zero).");
const QString DadosAlterados = QStringLiteral("Dados alterados. Deseja gravar o registro?");
const QString ObjetoNaoPermitido =
    QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ");
const QString ContaInvalida =
    QStringLiteral("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! "
                   "É necessário configurá-la no cadastro de Plano de Contas! ");

using Item = TF_OrdemCompraDiretaDetalheItem;
using Line = TF_OrdemCompraDiretaDetalheItemDistribuicao;

class PurchaseDistribution : public PurchaseTest
{
protected:
    // Order 2024/1 (its category makes items direct application) with one item of 501 worth 100.00.
    void SetUp() override
    {
        PurchaseTest::SetUp();
        prepareOrder(*session, {{501, 100}}, 0);
        session->execute(QStringLiteral("UPDATE ZELTA_MAT.ITEM_COMPRA SET CODIGO_UNIDADE_MEDIDA = 'UN' "
                                        "WHERE ID_ITEM_COMPRA = 900"));
    }

    void addLine(int id, const char *account, const char *costObject, double value)
    {
        session->execute(
            QStringLiteral("INSERT INTO ZELTA_MAT.ITEM_COMPRA_CUSTO (ID_ITEM_COMPRA_CUSTO, ID_ITEM_COMPRA, "
                           "CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR) VALUES (%1, 900, '%2', %3, %4)")
                .arg(id)
                .arg(QLatin1String(account), QLatin1String(costObject))
                .arg(value));
    }

    QStringList lines()
    {
        return rows(QStringLiteral("SELECT CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR FROM ZELTA_MAT.ITEM_COMPRA_CUSTO "
                                   "WHERE ID_ITEM_COMPRA = 900 ORDER BY VALOR DESC, CODIGO_EMPENHO"));
    }

    // `action` on the item editor that "Altera Itens Compra" opens on order `numero`'s first item.
    void editItem(int numero, const std::function<void(Item &)> &action)
    {
        editOrder(numero, [&](TF_OrdemCompraDiretaDetalhe &order) {
            responder.onModal(QStringLiteral("F_OrdemCompraDiretaDetalheItem"),
                              [&](QWidget *window) { action(*static_cast<Item *>(window)); });
            order.B_Altera->click();
            order.B_Sair->click();
        });
    }

    // `action` on the line editor that `button` of the item editor opens.
    void onLine(QToolButton *button, const std::function<void(Line &)> &action)
    {
        responder.onModal(QStringLiteral("F_OrdemCompraDiretaDetalheItemDistribuicao"),
                          [&](QWidget *window) { action(*static_cast<Line *>(window)); });
        button->click();
    }

    // Types a line and saves it: empty when it was saved, else the line editor is left discarding it.
    void typeLine(Line &line, double value, const data::Variant &account, const data::Variant &costObject,
                  const QString &refusal)
    {
        data::DataSet &row = *line.MainTable;
        row.fieldByName(QStringLiteral("VALOR")).setValue(value);
        row.fieldByName(QStringLiteral("CODIGO_EMPENHO")).setValue(account);
        row.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setValue(costObject);
        if (refusal.isEmpty()) {
            line.B_Grava->click();
            EXPECT_FALSE(line.isVisible());
            return;
        }
        responder.answer(refusal, Ok);
        line.B_Grava->click();
        ASSERT_TRUE(line.isVisible()) << "a refused line stays in its editor";
        EXPECT_DOUBLE_EQ(row.fieldByName(QStringLiteral("VALOR")).asFloat(), value) << "with what was typed";
        responder.answer(DadosAlterados, No);
        line.B_Sair->click();
    }
};

TEST_F(PurchaseDistribution, LinesMayNotPassWhatIsLeftAndTheItemClosesOnceTheyAddUp)
{
    addLine(950, "4101", "10", 60);
    openList();
    editItem(1, [&](Item &item) {
        EXPECT_TRUE(item.gbDistribuicao->isVisibleTo(&item));
        ASSERT_NE(item.lineEditor(), nullptr);
        // Each description beside its own code.
        QStringList shown;
        for (const widgets::GridColumn *column : item.grdDistribuicaoDBTV->visibleColumns())
            shown << column->caption() + u'=' + item.grdDistribuicaoDBTV->cellText(0, column);
        EXPECT_EQ(shown, (QStringList{"Objeto Custo=10", "Descrição=MANUTENÇÃO ABATE", "Conta Contábil=4101",
                                      "Descrição=MANUTENÇÃO PREDIAL", "Valor=60,00"}));
        // Refused while it does not add up: saving and leaving.
        const QString divergent = QStringLiteral("Valor da distribuição divergente!\rValor do Item: 100,00 , "
                                                 "Valor distribuido: 60,00");
        responder.answer(divergent, Ok);
        item.B_Grava->click();
        responder.answer(divergent, Ok);
        item.B_Sair->click();
        ASSERT_TRUE(item.isVisible());

        onLine(item.B_Adiciona, [&](Line &line) {
            EXPECT_EQ(line.lblADistribuir->text(), QStringLiteral("40,00"));
            EXPECT_EQ(line.lblEmpenho->text(), QStringLiteral("Conta Contábil"));
            data::DataSet &row = *line.MainTable;
            row.fieldByName(QStringLiteral("CODIGO_EMPENHO")).setValue(QStringLiteral("4102"));
            row.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setValue(11);
            for (const auto &[value, refusal] : {std::pair{40.01, Ultrapassado}, std::pair{0.0, MaiorQueZero}}) {
                SCOPED_TRACE(value);
                row.fieldByName(QStringLiteral("VALOR")).setValue(value);
                responder.answer(refusal, Ok);
                line.B_Grava->click();
                ASSERT_TRUE(line.isVisible());
            }
            row.fieldByName(QStringLiteral("VALOR")).setValue(40.0);
            line.B_Grava->click();
        });
        // A saved line changed counts its former value as left: 60 -> 70 passes, 60 again does not.
        ASSERT_TRUE(item.Q_Distrib->locate(QStringLiteral("ID_ITEM_COMPRA_CUSTO"), data::Variant(950.0)));
        onLine(item.B_Altera, [&](Line &line) {
            line.MainTable->fieldByName(QStringLiteral("VALOR")).setValue(70.0);
            responder.answer(Ultrapassado, Ok);
            line.B_Grava->click();
            line.MainTable->fieldByName(QStringLiteral("VALOR")).setValue(60.0);
            line.B_Grava->click();
        });
        item.B_Sair->click();
        EXPECT_FALSE(item.isVisible());
    });
    EXPECT_EQ(lines(), (QStringList{"4101|10|60", "4102|11|40"}));
}

struct AccountCase
{
    const char *account;
    data::Variant costObject;
    const QString *refusal; // nullptr: saved
    const char *saved;      // the line as saved
};

TEST_F(PurchaseDistribution, TheAccountDecidesTheCostObjectAndMustBeValidForTheCompany)
{
    const data::Variant none = data::Variant::null();
    // clang-format off
    const AccountCase cases[] = {
        {"4101", 11,   nullptr,             "4101|10|100"},  // its only cost object, fixed
        {"4102", 11,   nullptr,             "4102|11|100"},  // one of its cost objects
        {"4102", 12,   &ObjetoNaoPermitido, ""},             // linked but inactive
        {"4102", none, &ObjetoNaoPermitido, ""},             // none never matches
        {"4103", 10,   nullptr,             "4103||100"},    // no cost centre: cleared
        {"4100", none, &ContaInvalida,      ""},             // has children
        {"4104", none, &ContaInvalida,      ""},             // a revenue
        {"4105", none, &ContaInvalida,      ""},             // another company's
        {"4106", none, &ContaInvalida,      ""},             // inactive
    };
    // clang-format on
    openList();
    for (const AccountCase &c : cases) {
        SCOPED_TRACE(c.account);
        session->execute(QStringLiteral("DELETE FROM ZELTA_MAT.ITEM_COMPRA_CUSTO"));
        editItem(1, [&](Item &item) {
            onLine(item.B_Adiciona, [&](Line &line) {
                typeLine(line, 100, QString::fromLatin1(c.account), c.costObject, c.refusal ? *c.refusal : QString());
            });
            EXPECT_EQ(lines(), c.refusal ? QStringList() : QStringList{QString::fromLatin1(c.saved)});
            if (c.refusal)
                addLine(951, "4103", "NULL", 100); // so that the item may be left
            item.B_Sair->click();
        });
        list->B_LocalizaClick();
    }
}

// The line's account is checked for the company of the item's own order, also once another list window
// (the purchase tab makes one for each operation) has come and gone.
TEST_F(PurchaseDistribution, TheAccountIsCheckedForTheItemsOwnOrderAfterAnotherListWasReleased)
{
    openList();
    delete TF_OrdemCompraDireta::Create(nullptr);
    editItem(1, [&](Item &item) {
        onLine(item.B_Adiciona, [&](Line &line) {
            EXPECT_EQ(line.Empresa, 1);
            typeLine(line, 100, QStringLiteral("4101"), 11, QString());
        });
        EXPECT_EQ(lines(), QStringList{"4101|10|100"});
        item.B_Sair->click();
    });
}

TEST_F(PurchaseDistribution, LookupsOfferTheMaterialsAccountsAndTheAccountsCostObjects)
{
    openList();
    editItem(1, [&](Item &item) {
        onLine(item.B_Adiciona, [&](Line &line) {
            // Packaging may be paid from the two accounts listed for its family and group.
            QStringList offered;
            responder.onModal(QStringLiteral("F_PesquisaGlobalXE"), [&](QWidget *window) {
                auto &lookup = *static_cast<windows::TF_PesquisaGlobalXE *>(window);
                data::DataSet &rows = *lookup.cdsMain;
                for (rows.first(); !rows.eof(); rows.next())
                    offered << rows.fieldByName(QStringLiteral("Conta Contábil")).asString();
                ASSERT_TRUE(rows.locate(QStringLiteral("Conta Contábil"), data::Variant(QStringLiteral("4102"))));
                lookup.B_OK->click();
            });
            line.b_EmpenhoClick();
            offered.sort();
            EXPECT_EQ(offered, (QStringList{"4101", "4102"}));
            data::DataSet &row = *line.MainTable;
            EXPECT_EQ(row.fieldByName(QStringLiteral("DESCRICAO_EMPENHO")).asString(),
                      QStringLiteral("MANUTENÇÃO DE MÁQUINAS"));
            EXPECT_TRUE(line.b_ObjCusto->isEnabled());

            // Its active cost objects.
            offered.clear();
            responder.onModal(QStringLiteral("F_PesquisaGlobalXE"), [&](QWidget *window) {
                auto &lookup = *static_cast<windows::TF_PesquisaGlobalXE *>(window);
                data::DataSet &rows = *lookup.cdsMain;
                for (rows.first(); !rows.eof(); rows.next())
                    offered << rows.fieldByName(QStringLiteral("Objeto Custo")).asString();
                ASSERT_TRUE(rows.locate(QStringLiteral("Objeto Custo"), data::Variant(11.0)));
                lookup.B_OK->click();
            });
            line.b_ObjCustoClick();
            offered.sort();
            EXPECT_EQ(offered, (QStringList{"10", "11"}));
            EXPECT_EQ(row.fieldByName(QStringLiteral("DESCRICAO_OBJ")).asString(),
                      QStringLiteral("MANUTENÇÃO DESOSSA"));

            // An account that is not the material's is refused on leaving; one with a single cost object
            // fixes it.
            row.fieldByName(QStringLiteral("CODIGO_EMPENHO")).setValue(QStringLiteral("4103"));
            responder.answer(QStringLiteral("Esta conta contábil pode não estar cadastrada, pode não estar ativa ou "
                                            "pode não estar no grupo famila deste material! Verifique o cadastro de "
                                            "Conta Contábil!"),
                             Ok);
            EXPECT_THROW(line.dbEmpenhoExit(line.dbEmpenho), data::Abort);
            row.fieldByName(QStringLiteral("CODIGO_EMPENHO")).setValue(QStringLiteral("4101"));
            line.dbEmpenhoExit(line.dbEmpenho);
            EXPECT_EQ(row.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).asString(), QStringLiteral("10"));
            EXPECT_FALSE(line.b_ObjCusto->isEnabled());
            EXPECT_TRUE(line.dbObjCusto->isReadOnly());

            // Unknown and inactive cost objects.
            for (const auto &[code, message] : {std::pair{99, "\"Objeto de Custo\" não encontrado!"},
                                                std::pair{12, "\"Objeto de Custo\" não ativado!"}}) {
                row.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setValue(code);
                responder.answer(QString::fromUtf8(message), Ok);
                line.dbObjCustoExit(line.dbObjCusto);
                EXPECT_EQ(row.fieldByName(QStringLiteral("DESCRICAO_OBJ")).asString(),
                          QStringLiteral("MANUTENÇÃO ABATE"));
            }
            row.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setValue(10); // leaving checks it again
            responder.answer(DadosAlterados, No);
            line.B_Sair->click();
        });
        addLine(951, "4103", "NULL", 100);
        item.B_Sair->click();
    });
}

TEST_F(PurchaseDistribution, ATableGeneratesTheLinesAndItsErrorsWriteNothing)
{
    addLine(950, "4103", "NULL", 100);
    openList();
    editItem(1, [&](Item &item) {
        const struct
        {
            const char *typed;
            const char *message;
            const char *label;
        } checks[] = {{"99", "ATENÇÃO! Tabela Distribuição não localizada. Por favor verifique.", ""},
                      {"abc", nullptr, ""},
                      {"2", nullptr, "RATEIO INCOMPLETO"}};
        for (const auto &check : checks) {
            SCOPED_TRACE(check.typed);
            item.edtTabelaDistribuicao->setValue(QString::fromLatin1(check.typed));
            if (check.message)
                responder.answer(QString::fromUtf8(check.message), Ok);
            item.edtTabelaDistribuicaoExit(item.edtTabelaDistribuicao);
            EXPECT_EQ(item.lblTabelaDistribuicao->text(), QString::fromUtf8(check.label));
        }
        // The package refuses a table that does not add up: the error window, nothing written.
        responder.answer(
            QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela RATEIO INCOMPLETO?"), Yes);
        item.btnGerarDistribuicao->click();
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors.takeFirst().contains(QStringLiteral("ORA-20001")));
        EXPECT_EQ(lines(), QStringList{"4103||100"});

        item.edtTabelaDistribuicao->setValue(QStringLiteral("1"));
        item.edtTabelaDistribuicaoExit(item.edtTabelaDistribuicao);
        responder.answer(
            QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela MANUTENÇÃO 60/40?"), Yes);
        item.btnGerarDistribuicao->click();
        EXPECT_EQ(item.Q_Distrib->recordCount(), 2);
        item.B_Sair->click();
        EXPECT_FALSE(item.isVisible());
    });
    EXPECT_EQ(lines(), (QStringList{"4101|10|60", "4102|11|40"}));
}

TEST_F(PurchaseDistribution, AStockItemLosesItsLinesAndTheWindowShrinks)
{
    addLine(950, "4101", "10", 60);
    openList();
    editItem(1, [&](Item &item) {
        const int fullHeight = item.height();
        item.MainTable->fieldByName(QStringLiteral("TIPO_APLICACAO")).setValue(QStringLiteral("E"));
        item.rgAplicacaoExit();
        EXPECT_FALSE(item.gbDistribuicao->isVisibleTo(&item));
        EXPECT_EQ(item.lineEditor(), nullptr);
        EXPECT_EQ(item.height(), fullHeight - item.tamanhoOriginalGrupoDistribuicao);
        item.B_Grava->click();
        EXPECT_FALSE(item.isVisible());
    });
    EXPECT_EQ(lines(), QStringList());
    EXPECT_EQ(value(QStringLiteral("SELECT TIPO_APLICACAO FROM ZELTA_MAT.ITEM_COMPRA WHERE ID_ITEM_COMPRA = 900")),
              QStringLiteral("E"));
}

// Switching a distributed item to stock: its lines go only with the item's save, in its transaction.
TEST_F(PurchaseDistribution, SwitchingToStockDropsTheLinesOnlyWhenTheItemIsSaved)
{
    session->execute(
        QStringLiteral("UPDATE ZELTA_MAT.ITEM_COMPRA SET TIPO_APLICACAO = 'A' WHERE ID_ITEM_COMPRA = 900"));
    addLine(950, "4101", "10", 60);
    const QString application =
        QStringLiteral("SELECT TIPO_APLICACAO FROM ZELTA_MAT.ITEM_COMPRA WHERE ID_ITEM_COMPRA = 900");
    const auto switchToStock = [](Item &item) {
        item.MainTable->fieldByName(QStringLiteral("TIPO_APLICACAO")).setValue(QStringLiteral("E"));
        item.rgAplicacaoExit();
    };
    openList();
    // No at the close question discards the change: the item and its lines stay as they were.
    editItem(1, [&](Item &item) {
        switchToStock(item);
        responder.answer(DadosAlterados, No);
        item.B_Sair->click();
        EXPECT_FALSE(item.isVisible());
    });
    EXPECT_EQ(value(application), QStringLiteral("A"));
    EXPECT_EQ(lines(), QStringList{"4101|10|60"});

    // A save that fails takes the deletion back with it.
    editItem(1, [&](Item &item) {
        switchToStock(item);
        item.MainTable->fieldByName(QStringLiteral("MARCA")).setValue(QString(101, u'X'));
        item.B_Grava->click();
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors.takeFirst().contains(QStringLiteral("ORA-12899")));
        ASSERT_TRUE(item.isVisible());
        responder.answer(DadosAlterados, No);
        item.B_Sair->click();
    });
    EXPECT_EQ(value(application), QStringLiteral("A"));
    EXPECT_EQ(lines(), QStringList{"4101|10|60"});

    // Yes saves the item for stock, and its lines go with it.
    editItem(1, [&](Item &item) {
        switchToStock(item);
        responder.answer(DadosAlterados, Yes);
        item.B_Sair->click();
        EXPECT_FALSE(item.isVisible());
    });
    EXPECT_EQ(value(application), QStringLiteral("E"));
    EXPECT_EQ(lines(), QStringList());
}

TEST_F(PurchaseDistribution, AClosedOrdersDirectItemKeepsItsLinesWhenLeft)
{
    // Order 2024/5 is closed; its item was bought for direct application and is half distributed.
    session->execute(QStringLiteral("UPDATE ZELTA_MAT.ITEM_COMPRA SET TIPO_APLICACAO = 'A' WHERE ID_ITEM_COMPRA = 6"));
    session->execute(QStringLiteral("INSERT INTO ZELTA_MAT.ITEM_COMPRA_CUSTO (ID_ITEM_COMPRA_CUSTO, ID_ITEM_COMPRA, "
                                    "CODIGO_EMPENHO, VALOR) VALUES (960, 6, '4101', 150)"));
    openList();
    editItem(5, [&](Item &item) {
        EXPECT_FALSE(item.B_Adiciona->isEnabled());
        EXPECT_FALSE(item.btnGerarDistribuicao->isEnabled());
        EXPECT_TRUE(item.edtTabelaDistribuicao->isReadOnly());
        item.B_Sair->click();
        EXPECT_FALSE(item.isVisible());
    });
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(1) FROM ZELTA_MAT.ITEM_COMPRA_CUSTO WHERE ID_ITEM_COMPRA = 6")),
              QStringLiteral("1"));
}

} // namespace
} // namespace zelta::purchaseorders::test
