// The "Produção" tab of the detail window as a user works it: the companies released to produce for order
// 10 (each tick written at once, an untick of a company with a distribution asked first), the order's
// boxes grouped by line and date with the line-wide tick buttons, and a new order that can be stored only
// once a company is released on this tab.
#include "tests/exportorders/production/ProductionFixture.h"

namespace zelta::exportorders::test {
namespace {

using ProductionTab = ProductionTest;

// Company 3 is released for order 10 but has only an inactive line: it never shows. Unticking company 2,
// which has a distribution, asks: No leaves everything, Yes deletes the distribution and the release; a
// new tick writes a new release row.
TEST_F(ProductionTab, ReleasesAreWrittenAtOnceAndAnUntickWithDistributionAsks)
{
    onProductionTab(OrderInProduction, [&](Detail &detail) {
        EXPECT_TRUE(detail.cxGrdProducao->isVisible());
        EXPECT_FALSE(detail.DbtvProducao->columnByField(QStringLiteral("LIBERADO"))->isReadOnly());
        untickAndTickCompany2Again(detail);
    });
}

// The boxes of order 10 from its four sources, grouped by line then date, with the count of each group.
TEST_F(ProductionTab, BoxesOfEverySourceAreGroupedByLineAndDate)
{
    onProductionTab(OrderInProduction, [&](Detail &detail) {
        widgets::GridView &view = *detail.DbtvEtiquetas;
        QStringList lines;
        for (const widgets::GridGroup &group : view.groups())
            lines << group.value.toString() + u'|' +
                         view.summaryText(view.columnByField(QStringLiteral("NUMERO_CAIXA"))->groupRowSummary(),
                                          group.rows, view.columnByField(QStringLiteral("NUMERO_CAIXA")));
        // Line 0: three store-room boxes, pallet 41's forty and pallet 42's four.
        EXPECT_EQ(lines, (QStringList{"0 - SEM LINHA PRODUCAO|Etiquetas -> 47", "1 - DESOSSA - LINHA 1|Etiquetas -> 10",
                                      "2 - MIÚDOS|Etiquetas -> 4", "3 - DESOSSA - ARAGUAÍNA|Etiquetas -> 6"}));
        // Box 723 has no tare of its own: its gross weight comes from its packaging.
        focusLabel(detail, 723);
        EXPECT_EQ(detail.Q_EtqOv->fieldByName(QStringLiteral("PESO_BRUTO")).asFloat(), 25.9);
    });
}

// The tick buttons act on every box of the current box's line, of every date, and on no other line;
// boxes without a line are one line.
TEST_F(ProductionTab, TickButtonsActOnTheWholeLineOfTheCurrentBox)
{
    onProductionTab(OrderInProduction, [&](Detail &detail) {
        focusLabel(detail, 712);
        widgets::user::click(detail.b_SelecionarTodosEtqOV);
        EXPECT_EQ(tickedLabels(detail), (QStringList{"711", "712", "713", "714", "715", "716"}));

        focusLabel(detail, 705);
        widgets::user::click(detail.b_InverterSelecaoEtqOV);
        EXPECT_EQ(tickedLabels(detail).size(), 6 + 10);
        focusLabel(detail, 714);
        widgets::user::click(detail.b_DesmarcarTodosEtqOv);
        EXPECT_EQ(tickedLabels(detail).size(), 10);

        focusLabel(detail, 721);
        widgets::user::click(detail.b_InverterSelecaoEtqOV);
        EXPECT_EQ(detail.Q_EtqOv->fieldByName(QStringLiteral("ID_LOTE_ENTRADA")).asString(), QStringLiteral("721"));
        EXPECT_EQ(tickedLabels(detail).size(), 10 + 47);
    });
}

// A user who may only look at orders (read-only mode) neither releases companies nor ticks or moves boxes.
TEST_F(ProductionTab, ReadOnlyModeKeepsTheTabFromWriting)
{
    session->state().user = QStringLiteral("CONSULTA");
    onProductionTab(OrderInProduction, [&](Detail &detail) {
        EXPECT_TRUE(detail.DbtvProducao->columnByField(QStringLiteral("LIBERADO"))->isReadOnly());
        for (QToolButton *button : {detail.b_SelecionarTodosEtqOV, detail.b_DesmarcarTodosEtqOv,
                                    detail.b_InverterSelecaoEtqOV, detail.btnTransfEtqOV})
            EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
        clickRelease(detail, QStringLiteral("1"));
        EXPECT_EQ(releases(OrderInProduction), (QStringList{"1", "2", "3"}));
    });
}

// Another order shown after order 10 shows its own production, never order 10's boxes or companies.
TEST_F(ProductionTab, AnotherOrderShowsNoneOfThePreviousOrdersBoxes)
{
    onProductionTab(OrderInProduction, [&](Detail &detail) { EXPECT_GT(detail.Q_EtqOv->recordCount(), 0); });
    onProductionTab(OrderItemsModel, [&](Detail &detail) {
        EXPECT_EQ(detail.Q_EtqOv->recordCount(), 0);
        EXPECT_EQ(companies(detail), (QStringList{"1|0", "2|1"}));
    });
}

// A new direct-export order of company 2, and a new order without contract: the save sends the user to
// "Produção"; a company ticked there stores the order first and then its release, and the order saves.
TEST_F(ProductionTab, ANewOrderIsStoredOnceACompanyIsReleased)
{
    openListOfOrder(OrderInProduction);
    for (const char *category : {"Com Contrato", "Sem Contrato"}) {
        SCOPED_TRACE(category);
        const QString description = QStringLiteral("NOVA ORDEM ") + QString::fromUtf8(category).toUpper();
        newOrder([&](Detail &detail) {
            typeAndLeave(detail.DBEdit1, description);
            ASSERT_TRUE(widgets::user::choose(detail.rgCategoria, QLatin1String(category)));
            typeAndLeave(detail.DBEdit6, QStringLiteral("160"));
            typeAndLeave(detail.DBEdit4, QStringLiteral("102"));
            typeAndLeave(detail.dbeComprador, QStringLiteral("12"));
            responder.answer(QStringLiteral("É necessário selecionar pelo menos uma empresa para liberar a produção!"),
                             widgets::ModalResult::Ok);
            widgets::user::click(detail.B_Grava);
            ASSERT_TRUE(responder.allAnswered());
            ASSERT_EQ(detail.PageControl1->currentWidget(), detail.TabLinhaProducao);

            clickRelease(detail, QStringLiteral("2"));
            EXPECT_EQ(companies(detail), (QStringList{"1|0", "2|1"}));
            widgets::user::click(detail.B_Grava);
            EXPECT_TRUE(responder.allAnswered());
            EXPECT_FALSE(detail.isVisible());
        });
        EXPECT_EQ(rows(QStringLiteral("SELECT L.CODIGO_EMPRESA FROM ZELTA_VEN.ORDEM_VENDA O, "
                                      "ZELTA_VEN.ORDEM_VENDA_LINHA_PRODUCAO L "
                                      "WHERE L.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA AND O.DESCRICAO = :D"),
                       {{QStringLiteral("D"), description}}),
                  QStringList{"2"});
    }
}

// Leaving the companies grid posts a tick still in edit; the grid's double click runs the items tab's
// change command, like its button, its menu twin and the items grid's double click.
TEST_F(ProductionTab, TheItemChangeCommandKeepsItsFourBindings)
{
    onProductionTab(OrderInProduction, [&](Detail &detail) {
        int opened = 0;
        const auto countItemWindow = [&] {
            responder.onModal(QStringLiteral("F_OrdemVendaExportacaoDetalheProduto"), [&](QWidget *window) {
                ++opened;
                window->close();
            });
        };
        detail.PageControl1->setCurrentWidget(detail.TabProdutos);
        detail.PageControl1->setCurrentWidget(detail.TabLinhaProducao);
        countItemWindow();
        emit detail.DbtvProducao->cellDoubleClicked(0, detail.DbtvProducao->columnByField(QStringLiteral("EMPRESA")));
        countItemWindow();
        emit detail.DTVProduto->cellDoubleClicked(0,
                                                  detail.DTVProduto->columnByField(QStringLiteral("CODIGO_PRODUTO")));
        countItemWindow();
        widgets::user::click(detail.SpeedButton8);
        countItemWindow();
        detail.Modifica3->trigger();
        EXPECT_EQ(opened, 4);
        // The switch to "Produtos" posted the order and took it back into editing.
        responder.answer(QStringLiteral("Dados alterados. Deseja gravar o registro?"), widgets::ModalResult::No);
        widgets::user::click(detail.B_Sair);
    });
}

} // namespace
} // namespace zelta::exportorders::test
