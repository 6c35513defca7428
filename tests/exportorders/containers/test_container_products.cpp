// The container window's product lines on the demo containers: shipping sequences per company, a new line
// made in the line window from the order's items (prices from the lookup, the price rule), the line's
// shipping criteria with their balance and copies, and the lines without id repaired on opening.
#include "platform/widgets/ExceptionBoundary.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/UserInput.h"
#include "platform/widgets/ValueEdits.h"
#include "tests/exportorders/containers/ContainerFixture.h"
#include "tests/platform/widgets/WidgetTesting.h"

#include <QToolButton>
#include <QTreeView>

namespace zelta::exportorders::test {
namespace {

using widgets::ModalResult::Ok;
using widgets::ModalResult::Yes;

using ContainerProducts = ContainerWindowTest;

const QString Advertencia = QStringLiteral(".:: Advertência ::.");

TEST_F(ContainerProducts, EachCompanyKeepsItsShippingSequenceAndANewOneTakesTheNext)
{
    // Container 7 has no line yet and starts at 1. Container 6 holds sequences 1 and 2 for its two
    // companies, so company 3, which has no line there, gets 2 + 1 = 3, while companies 1 and 2
    // get back the number they already have.
    const struct
    {
        int container, company, sequence;
    } cases[] = {
        {IndirectExportWithoutLine, 1, 1}, // the first line of all
        {LocalTwoCompanies, 1, 1},         // company 1 keeps its sequence
        {LocalTwoCompanies, 2, 2},         // so does company 2
        {LocalTwoCompanies, 3, 3},         // a new company: the highest plus 1
    };
    // The window stands on container 6 throughout, yet the first case asks about container 7: the
    // answer must follow the container passed in, not the one on screen.
    onContainerWindow(LocalTwoCompanies, [&](Detail &, ContainerWindow &window) {
        for (const auto &entry : cases)
            EXPECT_EQ(window.SugereSequenciaEmpresa(entry.container, entry.company, QStringLiteral("F")),
                      entry.sequence)
                << entry.container << " " << entry.company;
    });
}

TEST_F(ContainerProducts, NewLineTakesTheOrderItemsDataAndIsRefusedOnASequenceOfAnotherCompany)
{
    onContainerWindow(IndirectExportWithoutLine, [&](Detail &, ContainerWindow &window) {
        // The script for the line window is handed over before the add button is clicked, and its
        // checks read the line through the container window's data while the line is still
        // unsaved.
        onLineWindow([&](LineWindow &line) {
            EXPECT_EQ(line.windowTitle(), QStringLiteral("Item do Container"));
            EXPECT_EQ(lineField(window, "CODIGO_EMPRESA").asString(), QStringLiteral("1")) << "the billing company";
            EXPECT_EQ(lineField(window, "SEQUENCIA_EMBARQUE").asString(), QStringLiteral("1"));
            EXPECT_FALSE(line.dbVlrUnitarioVenda->isEnabled()) << "company 1 may not change prices";
            // The choice is prepared before the product button is clicked, since that click opens
            // the lookup and takes the answer.
            pickInLookup(QStringLiteral("10101"));
            line.b_produto->click();
            EXPECT_EQ(lineField(window, "DESCRICAO_PRODUTO").asString(), QStringLiteral("CONTRAFILÉ BOVINO CONGELADO"));
            // With the unit price edit disabled, 7.85 can only have come with the product chosen
            // in the lookup.
            EXPECT_EQ(lineField(window, "VALOR").asFloat(), 7.85);
            typeAndLeave(line.dbQtd, QStringLiteral("1000"));
            line.B_Grava->click();
        });
        window.b_adiciona->click();
        // The columns are joined with bars in the order of the SELECT: company 1, sequence 1,
        // product 1, quantity 1000, price 7.85 and shipping place L. Product code 10101 is thus
        // stored as its sequential number 1.
        EXPECT_EQ(
            rows(QStringLiteral("SELECT CODIGO_EMPRESA, SEQUENCIA_EMBARQUE, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR, "
                                "LOCAL_EXPEDICAO FROM ZELTA_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER = 7")),
            QStringList{"1|1|1|1000|7.85|L"});

        // Company 2 in the sequence company 1 uses already.
        onLineWindow([&](LineWindow &line) {
            typeAndLeave(line.dbCodEmpresa, QStringLiteral("2"));
            // The line saved above holds sequence 1 for company 1. By the highest-plus-1 rule
            // company 2 would get 2, so 1 is written into the field on purpose to force the clash.
            lineField(window, "SEQUENCIA_EMBARQUE").setAsFloat(1);
            pickInLookup(QStringLiteral("10102"));
            line.b_produto->click();
            typeAndLeave(line.dbQtd, QStringLiteral("500"));
            // The message names the company that holds the sequence, not the one being typed. Its
            // name is read from the database, so the expected text follows the demo data.
            responder.answer(
                QStringLiteral("A sequência 1 já foi informada para a empresa 1 - ") +
                    value(QStringLiteral("SELECT RAZAO_SOCIAL FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1")) +
                    QStringLiteral("\rInforme uma seqência posterior ainda não usada!"),
                Ok);
            line.B_Grava->click();
            EXPECT_TRUE(line.isVisible()) << "the line stays in edit with what was typed";
            EXPECT_EQ(lineField(window, "QUANTIDADE").asFloat(), 500);
            // The refused save leaves the line window open, so the script has to close it itself,
            // dropping the typed line.
            leaveWithoutSaving(line);
        });
        window.b_adiciona->click();
        // Only the first line counts: neither the refused save nor the exit after it may leave a
        // second row behind.
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELTA_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER = 7")),
                  QStringLiteral("1"));
    });
}

TEST_F(ContainerProducts, CriteriaStayWithinTheLinesQuantityAndCopiesFollowTheTick)
{
    onContainerWindow(LocalTwoCompanies, [&](Detail &, ContainerWindow &window) {
        ASSERT_TRUE(window.Q_ContainerProduto->locate(QStringLiteral("ID_CONTAINER_PRODUTO"), data::Variant(4.0)));
        onLineWindow([&](LineWindow &line) {
            onCriteriaWindow([&](CriteriaWindow &criteria) {
                widgets::GridView *view = criteria.cxGrid1DBTableView1;
                // The order of the cells matters: the quantity comes last because leaving it with
                // Enter posts the row, and by then both dates have to be filled in.
                const auto typeCriterion = [&](const QString &start, const QString &end, const QString &quantity) {
                    criteria.b_adiciona->click();
                    widgets::test::typeIntoCell(*criteria.cxGrid1, view->columnByField(QStringLiteral("DATA_INICIAL")),
                                                start);
                    widgets::test::typeIntoCell(*criteria.cxGrid1, view->columnByField(QStringLiteral("DATA_FINAL")),
                                                end);
                    // Enter past the last cell posts the criterion.
                    widgets::test::typeIntoCell(*criteria.cxGrid1, view->columnByField(QStringLiteral("QUANTIDADE")),
                                                quantity);
                };
                // 6000 and then 6500 add up to exactly 12500. No answer is prepared for them, so
                // reaching the line's quantity must be accepted without a message.
                typeCriterion(QStringLiteral("01/06/2024"), QStringLiteral("10/06/2024"), QStringLiteral("6000"));
                typeCriterion(QStringLiteral("11/06/2024"), QStringLiteral("11/06/2024"), QStringLiteral("6500"));
                responder.answer(QStringLiteral("A Soma das Quantidades informada nos critérios(12501) ultrapassou a "
                                                "quantidade do item do container(12500)!"),
                                 Ok);
                // One unit more gives 12501, the smallest total over the limit, and the post is
                // refused with that sum in the text.
                typeCriterion(QStringLiteral("12/06/2024"), QStringLiteral("13/06/2024"), QStringLiteral("1"));
                EXPECT_TRUE(criteria.Q_CriterioExpedicao->isEditing());
                // The refused criterion is still pending in the grid. Cancelling drops it, so the
                // ticks below start from the two stored criteria and leaving the window has
                // nothing left to post.
                criteria.Q_CriterioExpedicao->cancel();
                // Sorting by start date gives the rows the order in which they were typed; the
                // refused quantity of 1 must be absent.
                EXPECT_EQ(rows(QStringLiteral("SELECT QUANTIDADE FROM ZELTA_VEN.CRITERIO_EXPEDICAO_CONTAINER WHERE "
                                              "ID_CONTAINER_PRODUTO = 4 ORDER BY DATA_INICIAL")),
                          (QStringList{"6000", "6500"}));

                // The 6500 criterion copied to company 2's product by its tick, and removed by unticking it.
                ASSERT_TRUE(criteria.Q_Produtos->locate(QStringLiteral("CODIGO_EMPRESA"), data::Variant(2.0)));
                widgets::GridColumn *tick = criteria.cxGrid2DBTableView1->columnByField(QStringLiteral("ALTERAR"));
                // The copies are looked up by container and company, because a copy carries the id
                // of the line it came from: the third value expected below is 4, although the
                // product is company 2's. A count by line id alone would mix the line's own
                // criteria with their copies.
                const QString copies = QStringLiteral(
                    "SELECT CODIGO_EMPRESA || '|' || SEQUENCIAL_PRODUTO || '|' || ID_CONTAINER_PRODUTO || '|' || "
                    "QUANTIDADE FROM ZELTA_VEN.CRITERIO_EXPEDICAO_CONTAINER WHERE ID_CONTAINER = 6 AND CODIGO_EMPRESA = 2");
                // Both passes press the same key on the same row: the first must write the copy,
                // the second must take it away again and leave no row.
                for (const QStringList &expected : {QStringList{"2|2|4|6500"}, QStringList{}}) {
                    widgets::user::focus(criteria.cxGrid2->tree());
                    // Record numbers start at 1 and grid rows at 0, hence the minus 1: record 2 is
                    // row 1.
                    criteria.cxGrid2->focusRecord(criteria.Q_Produtos->recNo() - 1, tick);
                    widgets::user::pressKey(criteria.cxGrid2->tree(), Qt::Key_Space);
                    EXPECT_EQ(rows(copies), expected);
                }
                // The line's own product cannot be ticked.
                ASSERT_TRUE(criteria.Q_Produtos->locate(QStringLiteral("CODIGO_EMPRESA"), data::Variant(1.0)));
                EXPECT_TRUE(tick->isReadOnlyFor(criteria.Q_Produtos->recNo() - 1));
                // This picks a row other than the line's own product: row 1 if that product is the
                // first record, otherwise row 0. It shows that the lock depends on the row and
                // does not cover the whole column.
                EXPECT_FALSE(tick->isReadOnlyFor(criteria.Q_Produtos->recNo() == 1 ? 1 : 0));
                criteria.B_Sair->click();
            });
            line.B_Criterios->click();
            // Closing the criteria window brings the mark up to date on the line still being
            // edited, so it can be read here before anything is saved.
            EXPECT_EQ(lineField(window, "CRITERIOS").asString(), QStringLiteral("Sim"));
            leaveWithoutSaving(line);
        });
        // This one click runs the nested scripts above: the line window opens, its criteria button
        // opens the criteria window, and both are closed again before the click returns.
        window.b_altera->click();
        // A line with criteria cannot be deleted.
        ASSERT_TRUE(window.Q_ContainerProduto->locate(QStringLiteral("ID_CONTAINER_PRODUTO"), data::Variant(4.0)));
        // The answers are queued in the order the messages come: the question is confirmed first,
        // and only then does the refusal because of the criteria appear.
        responder.answer(QStringLiteral("Deseja excluir registro?"), Yes);
        responder.answer(QStringLiteral("Existe \"critério de expedição\" lançado para esse Item!\rRemova os critérios "
                                        "para poder excluir o Item."),
                         Ok);
        window.b_exclui->click();
        EXPECT_EQ(
            value(QStringLiteral("SELECT COUNT(*) FROM ZELTA_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER_PRODUTO = 4")),
            QStringLiteral("1"));
    });
}

// Billing by "METODO_J" starts a new line allowed to load the day's production; the store takes the product's own
// flag.
TEST_F(ContainerProducts, MethodJStartsANewLineOnTheDaysProductionAndTheStoreTakesTheProductsFlag)
{
    // Both settings are written before the window opens, so that they already hold when the new
    // line is started.
    session->execute(QStringLiteral("UPDATE ZELTA.CONFIG_ZELTA SET CALCULO_FATURAMENTO = 'METODO_J'"));
    session->execute(
        QStringLiteral("UPDATE ZELTA_VEN.PRODUTO SET PERMITE_CARREGAR_PRODUCAO_DIA = 0 WHERE SEQUENCIAL_PRODUTO = 1"));
    onContainerWindow(IndirectExportWithoutLine, [&](Detail &, ContainerWindow &window) {
        onLineWindow([&](LineWindow &line) {
            // Read before a product is chosen, so this 1 comes from the billing method alone.
            EXPECT_EQ(lineField(window, "PERMITE_CARREGAR_PRODUCAO_DIA").asString(), QStringLiteral("1"));
            pickInLookup(QStringLiteral("10101"));
            line.b_produto->click();
            typeAndLeave(line.dbQtd, QStringLiteral("1000"));
            line.B_Grava->click();
        });
        window.b_adiciona->click();
        // The line started with 1 and product 1 was set to 0 above. The two values differ on
        // purpose: a 1 stored here would mean that the starting value had been kept instead of the
        // product's flag.
        EXPECT_EQ(value(QStringLiteral(
                      "SELECT PERMITE_CARREGAR_PRODUCAO_DIA FROM ZELTA_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER = 7")),
                  QStringLiteral("0"));
    });
}

// A criterion changed to a quantity within the line's is accepted (its own old quantity does not count); once
// the last criterion is deleted, closing the window marks the line "Não".
TEST_F(ContainerProducts, ChangedCriterionCountsOnceAndNoCriteriaLeaveTheLineWithout)
{
    onContainerWindow(LocalTwoCompanies, [&](Detail &, ContainerWindow &window) {
        ASSERT_TRUE(window.Q_ContainerProduto->locate(QStringLiteral("ID_CONTAINER_PRODUTO"), data::Variant(4.0)));
        onLineWindow([&](LineWindow &line) {
            onCriteriaWindow([&](CriteriaWindow &criteria) {
                widgets::GridView *view = criteria.cxGrid1DBTableView1;
                const auto typeInto = [&](const char *field, const QString &text) {
                    widgets::test::typeIntoCell(*criteria.cxGrid1, view->columnByField(QLatin1String(field)), text);
                };
                criteria.b_adiciona->click();
                typeInto("DATA_INICIAL", QStringLiteral("01/06/2024"));
                typeInto("DATA_FINAL", QStringLiteral("10/06/2024"));
                // 12500 uses up the whole quantity of the line, which leaves no room for a sum
                // that counts this criterion twice.
                typeInto("QUANTIDADE", QStringLiteral("12500"));
                widgets::guarded([&] { criteria.cxGrid1->postPendingRow(); });
                // Typed over the stored 12500. If the old quantity still counted, the total would
                // be 12500 + 12000 = 24500 and the change would be refused; without it the total
                // is 12000.
                typeInto("QUANTIDADE", QStringLiteral("12000"));
                widgets::guarded([&] { criteria.cxGrid1->postPendingRow(); });
                // A single row with 12000 shows that the stored criterion was changed in place and
                // not added a second time.
                EXPECT_EQ(rows(QStringLiteral("SELECT QUANTIDADE FROM ZELTA_VEN.CRITERIO_EXPEDICAO_CONTAINER WHERE "
                                              "ID_CONTAINER_PRODUTO = 4")),
                          QStringList{"12000"});
                responder.answer(QStringLiteral("Deseja excluir registro?"), Yes);
                criteria.b_exclui->click();
                criteria.B_Sair->click();
            });
            line.B_Criterios->click();
            // The line had no criterion left when the criteria window closed, so the mark must say
            // so even though one existed in between.
            EXPECT_EQ(lineField(window, "CRITERIOS").asString(), QStringLiteral("Não"));
            leaveWithoutSaving(line);
        });
        window.b_altera->click();
        // The line window was left without saving, yet the criterion stays deleted: criteria are
        // written on their own and do not wait for the line to be stored.
        EXPECT_EQ(value(QStringLiteral(
                      "SELECT COUNT(*) FROM ZELTA_VEN.CRITERIO_EXPEDICAO_CONTAINER WHERE ID_CONTAINER_PRODUTO = 4")),
                  QStringLiteral("0"));
    });
}

// Esc is the criteria window's exit: a criterion still pending is posted first, by its rules. A refused one
// keeps the window open with what was typed; an accepted one is stored and marks the line.
TEST_F(ContainerProducts, EscClosesTheCriteriaWindowPostingThePendingCriterionFirst)
{
    onContainerWindow(LocalTwoCompanies, [&](Detail &, ContainerWindow &window) {
        ASSERT_TRUE(window.Q_ContainerProduto->locate(QStringLiteral("ID_CONTAINER_PRODUTO"), data::Variant(4.0)));
        onLineWindow([&](LineWindow &line) {
            onCriteriaWindow([&](CriteriaWindow &criteria) {
                widgets::GridView *view = criteria.cxGrid1DBTableView1;
                // The quantity is the last cell typed; the user clicks into the products and presses Esc.
                const auto typeAndEsc = [&](const QString &quantity) {
                    // The false keeps the quantity from being posted by the typing itself, as it
                    // would be in the tests above, so the posting is left to Esc. The key is then
                    // pressed in the products grid, away from the cell being edited.
                    widgets::test::typeIntoCell(*criteria.cxGrid1, view->columnByField(QStringLiteral("QUANTIDADE")),
                                                quantity, false);
                    widgets::user::focus(criteria.cxGrid2->tree());
                    widgets::user::pressKey(criteria.cxGrid2->tree(), Qt::Key_Escape);
                };
                criteria.b_adiciona->click();
                widgets::test::typeIntoCell(*criteria.cxGrid1, view->columnByField(QStringLiteral("DATA_INICIAL")),
                                            QStringLiteral("01/06/2024"));
                widgets::test::typeIntoCell(*criteria.cxGrid1, view->columnByField(QStringLiteral("DATA_FINAL")),
                                            QStringLiteral("10/06/2024"));
                // 13000 is over the line's 12500, so the post that Esc starts must fail with this
                // message.
                responder.answer(QStringLiteral("A Soma das Quantidades informada nos critérios(13000) ultrapassou a "
                                                "quantidade do item do container(12500)!"),
                                 Ok);
                typeAndEsc(QStringLiteral("13000"));
                // Checked first, because a window that merely ignored Esc would also stay open:
                // the answered message proves that the post was tried and refused.
                EXPECT_TRUE(responder.allAnswered());
                EXPECT_TRUE(criteria.isVisible());
                EXPECT_TRUE(criteria.Q_CriterioExpedicao->isEditing());
                EXPECT_EQ(criteria.Q_CriterioExpedicao->fieldByName(QStringLiteral("QUANTIDADE")).asFloat(), 13000);
                // Only the quantity is typed again. The dates are still in the pending row, so a
                // closed window here also shows that the refusal did not lose them.
                typeAndEsc(QStringLiteral("500"));
                EXPECT_FALSE(criteria.isVisible());
            });
            line.B_Criterios->click();
            // One row with 500: the refused 13000 was never stored, neither as a row of its own
            // nor as this one's quantity.
            EXPECT_EQ(rows(QStringLiteral("SELECT QUANTIDADE FROM ZELTA_VEN.CRITERIO_EXPEDICAO_CONTAINER WHERE "
                                          "ID_CONTAINER_PRODUTO = 4")),
                      QStringList{"500"});
            EXPECT_EQ(lineField(window, "CRITERIOS").asString(), QStringLiteral("Sim"));
            leaveWithoutSaving(line);
        });
        window.b_altera->click();
    });
}

TEST_F(ContainerProducts, OpeningGivesLinesWithoutIdAnIdOfTheirOwn)
{
    const QString lines = QStringLiteral("SELECT COUNT(*) FROM ZELTA_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER = 4 "
                                         "AND ID_CONTAINER_PRODUTO IS NULL");
    // The demo data must really hold a line without id, or the 0 expected after opening would
    // prove nothing.
    ASSERT_EQ(value(lines), QStringLiteral("1"));
    onInvoicesTab(OrderDuzaDone, [&](Detail &detail) {
        openContainerWindow(detail, DuzaCompanyLocal, [&](ContainerWindow &window) {
            // Read while the window is still open and before anything is saved, so the repair
            // belongs to the opening itself.
            EXPECT_EQ(value(lines), QStringLiteral("0"));
            // The window's own data must show the new id as well, which requires the lines to be
            // read after the repair.
            EXPECT_FALSE(window.Q_ContainerProduto->fieldByName(QStringLiteral("ID_CONTAINER_PRODUTO")).isNull());
        });
    });
}

} // namespace
} // namespace zelta::exportorders::test

namespace zelta::exportorders::test {
namespace {

// The line window's locks: prices follow the company's price parameter, but never on a container with a
// fiscal note or released for shipping, whose line is locked but for its description.
TEST_F(ContainerProducts, LineWindowLocksFollowThePriceParameterTheNotesAndTheRelease)
{
    // Company 1 has this parameter off in the demo data, as the new-line test shows with its
    // disabled price. Turning it on makes the second case meaningful: prices locked there are due
    // to the container's state and not to the parameter.
    session->execute(QStringLiteral(
        "UPDATE ZELTA_VEN.PARAMETRO_EXPORTACAO SET PERMITE_ALTERAR_VLR_CONTAINER = 1 WHERE CODIGO_EMPRESA = 1"));
    const struct
    {
        int container, line;
        bool prices, company, criteria;
    } cases[] = {
        {LocalTwoCompanies, 4, true, true, true},
        {ReleasedPickedInvoiced, 1, false, false, false},
    };
    for (const auto &expected : cases) {
        // Both cases run through the same checks, so the container's id is added to a failure to
        // tell them apart.
        SCOPED_TRACE(expected.container);
        onContainerWindow(expected.container, [&](Detail &, ContainerWindow &window) {
            ASSERT_TRUE(window.Q_ContainerProduto->locate(QStringLiteral("ID_CONTAINER_PRODUTO"),
                                                          data::Variant(double(expected.line))));
            onLineWindow([&](LineWindow &line) {
                EXPECT_EQ(line.dbVlrUnitarioVenda->isEnabled(), expected.prices);
                EXPECT_EQ(line.dbVlrUnitarioFOB->isEnabled(), expected.prices);
                EXPECT_EQ(line.dbCodEmpresa->isEnabled(), expected.company);
                EXPECT_EQ(line.B_Criterios->isEnabled(), expected.criteria);
                // The description is expected to be open in both cases, so it has no column in the
                // table.
                EXPECT_TRUE(line.dbDescricaoCliente->isEnabled());
                leaveWithoutSaving(line);
            });
            window.b_altera->click();
        });
    }
    // Only the two price columns may enter the check's text.
    EXPECT_THROW(LineWindow::verificaValorCampoOVItem(1, QStringLiteral("10101"), QStringLiteral("valor_frete"), 0.5),
                 std::invalid_argument);
}

} // namespace
} // namespace zelta::exportorders::test
