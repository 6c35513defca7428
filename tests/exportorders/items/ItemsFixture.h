// The items tests' set-up on the order fixture: the order's "Produtos" tab opened from the list, as a user
// reaches it, and what the database holds of an order's items.
#pragma once

#include "exportorders/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "platform/data/Query.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridView.h"
#include "tests/exportorders/orders/LookupFixture.h"

#include <QTabWidget>

#include <functional>

namespace zelta::exportorders::test {

using Detail = TF_OrdemVendaExportacaoDetalhe;

class ItemsTest : public LookupWindowTest
{
protected:
    // Opens the order's "Produtos" tab and runs `action` on the detail window, which is left without saving
    // the order when the action did not close it.
    void onItemsTab(qint64 order, const std::function<void(Detail &)> &action)
    {
        openListOfOrder(order);
        editOrder(order, [&](Detail &detail) {
            detail.PageControl1->setCurrentWidget(detail.TabProdutos);
            action(detail);
            if (detail.isVisible())
                leaveWithoutSaving(detail);
        });
    }

    // "&Sair", answering no to saving the order, which the switch to "Produtos" posted (a row typed into
    // the items grid is stored on the way out).
    void leaveWithoutSaving(Detail &detail)
    {
        responder.answer(QStringLiteral("Dados alterados. Deseja gravar o registro?"), widgets::ModalResult::No);
        widgets::user::click(detail.B_Sair);
    }

    // The order's items in the database: product code, then the given columns, '|'-joined, by item id.
    QStringList storedItems(qint64 order, const QString &columns = QStringLiteral("OI.QUANTIDADE"))
    {
        return rows(QStringLiteral("SELECT P.CODIGO_PRODUTO, %1 FROM ZELTA_VEN.ORDEM_VENDA_ITEM OI, "
                                   "ZELTA_VEN.PRODUTO P WHERE P.SEQUENCIAL_PRODUTO = OI.SEQUENCIAL_PRODUTO "
                                   "AND OI.ID_ORDEM_VENDA = :O ORDER BY OI.ID_ORDEM_VENDA_ITEM")
                        .arg(columns),
                    {{QStringLiteral("O"), order}});
    }

    // What the items grid shows: each row's cells as the grid writes them, '|'-joined.
    static QStringList gridRows(widgets::GridView &view, const QStringList &fields)
    {
        QStringList result;
        for (int row = 0; view.source() && row < view.source()->rowCount(); ++row) {
            QStringList cells;
            for (const QString &field : fields)
                cells << view.cellText(row, view.columnByField(field));
            result << cells.join(QLatin1Char('|'));
        }
        return result;
    }
};

} // namespace zelta::exportorders::test
