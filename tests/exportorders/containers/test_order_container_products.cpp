// The "Invoices" tab's third level: the product lines of the released containers under their container,
// the stuffed figures of the sales order's company net of the other companies' transfers, and a focused
// line leaving the container level's delete off.
#include "platform/widgets/GridModel.h"
#include "platform/widgets/UserInput.h"
#include "tests/exportorders/containers/ContainerFixture.h"

#include <QAction>
#include <QToolButton>
#include <QTreeView>

namespace zelta::exportorders::test {
namespace {

using OrderContainerProducts = ContainerTest;

QStringList shownLines(Detail &detail, int container)
{
    data::Query &containers = *detail.Q_Container;
    if (!containers.locate(QStringLiteral("ID_CONTAINER"), data::Variant(double(container))))
        return {QStringLiteral("no container")};
    QStringList shown;
    widgets::GridView &lines = *detail.DTVContainerProduto;
    for (int row : detail.DTVContainer->detailRows(containers.recNo() - 1, &lines))
        shown << lines.cellText(row, lines.columnByField(QStringLiteral("CODIGO_PRODUTO"))) + u'|' +
                     lines.cellText(row, lines.columnByField(QStringLiteral("CODIGO_EMPRESA"))) + u'|' +
                     lines.cellText(row, lines.columnByField(QStringLiteral("PESO_EXPEDIDO")));
    return shown;
}

TEST_F(OrderContainerProducts, OnlyReleasedContainersShowTheirLinesNetOfTransfers)
{
    // A transfer line of company 2 for the same product in released container 1.
    session->execute(QStringLiteral(
        "INSERT INTO ZELTA_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, CODIGO_EMPRESA, SEQUENCIAL_PRODUTO, "
        "QUANTIDADE, VALOR, TIPO_UNIDADE, LOCAL_EXPEDICAO, SEQUENCIA_EMBARQUE, PESO_EXPEDIDO, SEQUENCIAL_PEDIDO) "
        "VALUES (90, 1, 2, 1, 5000, 7.85, 'P', 'L', 2, 5000, 501)"));
    onInvoicesTab(OrderWithProformaAndThreeInvoices, [&](Detail &detail) {
        EXPECT_EQ(shownLines(detail, ReleasedPickedInvoiced), (QStringList{"10101|1|20.000,000", "10101|2|5.000,000"}));
        EXPECT_EQ(shownLines(detail, LocalTwoCompanies), QStringList{}) << "not released";
        EXPECT_FALSE(detail.DTVContainerProduto->isEditable());

        // A focused product line leaves the container level's delete off.
        ASSERT_TRUE(detail.Q_Container->locate(QStringLiteral("ID_CONTAINER"), data::Variant(1.0)));
        detail.cxGrid1->setRecordExpanded(detail.DTVContainer, detail.Q_Container->recNo() - 1, true);
        const int lineRow =
            detail.DTVContainer->detailRows(detail.Q_Container->recNo() - 1, detail.DTVContainerProduto).value(0, -1);
        const QModelIndex index = detail.cxGrid1->recordIndex(detail.DTVContainerProduto, lineRow);
        ASSERT_TRUE(index.isValid());
        widgets::user::focus(detail.cxGrid1->tree());
        detail.cxGrid1->tree()->setCurrentIndex(index);
        EXPECT_EQ(detail.cxGrid1->focusedView(), detail.DTVContainerProduto);
        EXPECT_FALSE(detail.b_exclui->isEnabled());
        EXPECT_FALSE(detail.Exclui1->isEnabled());

        // Unit prices read as the container window shows them, and the container's lines close with their
        // totals under their columns.
        widgets::GridView &lines = *detail.DTVContainerProduto;
        EXPECT_EQ(lines.cellText(lineRow, lines.columnByField(QStringLiteral("VALOR"))), QStringLiteral("7,85000"));
        EXPECT_EQ(lines.cellText(lineRow, lines.columnByField(QStringLiteral("VALOR_UNITARIO_FOB"))),
                  QStringLiteral("7,35000"));
        widgets::GridModel &model = *detail.cxGrid1->model();
        const QModelIndex container = index.parent();
        const QModelIndex footer = model.index(model.rowCount(container) - 1, 0, container);
        ASSERT_EQ(model.node(footer)->kind, widgets::GridModel::Kind::LevelFooter);
        const QStringList totals = footer.data().toString().split(QStringLiteral(" | "));
        const qsizetype quantity = lines.visibleColumns().indexOf(lines.columnByField(QStringLiteral("QUANTIDADE")));
        EXPECT_EQ(totals.value(quantity), QStringLiteral("30.000,000")) << totals.join(u'|').toStdString();
        EXPECT_EQ(widgets::test::rowsDrawnCellByCell(*detail.cxGrid1), QStringList());
    });
}

} // namespace
} // namespace zelta::exportorders::test
