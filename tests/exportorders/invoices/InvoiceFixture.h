// The invoice tests' set-up on the order fixture: the lookup dialog the windows share, and steps that open
// the invoice window from the "Invoices" tab of an order (new invoice, or a change of one invoice).
#pragma once

#include "exportorders/invoices/U_OrdemVendaExportacaoDetalheInvoice.h"
#include "framework/windows/C_PesquisaGlobal5.h"
#include "platform/data/Query.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Grid.h"
#include "tests/exportorders/orders/LookupFixture.h"

#include <QTabWidget>

#include <memory>

namespace zelta::exportorders::test {

using Invoice = TF_OrdemVendaExportacaoDetalheInvoice;
using Detail = TF_OrdemVendaExportacaoDetalhe;

class InvoiceTest : public LookupWindowTest
{
protected:
    // Opens the order's "Invoices" tab and runs `action` on the detail window.
    void onInvoicesTab(qint64 order, const std::function<void(Detail &)> &action)
    {
        openListOfOrder(order);
        editOrder(order, [&](Detail &detail) {
            detail.PageControl1->setCurrentWidget(detail.TabInvoices);
            action(detail);
            if (detail.isVisible())
                detail.B_Sair->click();
        });
    }

    // The next modal invoice window runs `action`, which must close it.
    void onInvoiceWindow(const std::function<void(Invoice &)> &action)
    {
        responder.onModal(QStringLiteral("F_OrdemVendaExportacaoDetalheInvoice"),
                          [action](QWidget *window) { action(*static_cast<Invoice *>(window)); });
    }

    // "Altera Item" on one invoice of the tab.
    static void changeInvoice(Detail &detail, qint64 invoice)
    {
        ASSERT_TRUE(detail.Q_Invoice->locate(QStringLiteral("ID_INVOICE"), data::Variant(double(invoice))));
        detail.b_modifica->click();
    }

    static data::Field &invoiceField(Invoice &window, const char *name)
    {
        return window.MainTable->fieldByName(QLatin1String(name));
    }

    QString value(const QString &sql) { return session->selectValue(sql).toText(); }

    // Lets the integrated company 3 edit its invoices here: its orders' tab then adds and deletes them.
    void allowInvoiceEditingOfTheIntegratedCompany()
    {
        session->execute(QStringLiteral(
            "UPDATE ZELTA_VEN.PARAMETRO_EXPORTACAO SET DUZA_PERMITE_EDITAR_INVOICE = 1 WHERE CODIGO_EMPRESA = 3"));
    }

    // The last invoice number given by a company's counter.
    QString counter(int company)
    {
        return session
            ->selectValue(QStringLiteral("SELECT ULTIMO_NUMERO_INVOICE FROM ZELTA_VEN.PARAMETRO_EXPORTACAO WHERE "
                                         "CODIGO_EMPRESA = :E"),
                          {{QStringLiteral("E"), company}})
            .toText();
    }
};

} // namespace zelta::exportorders::test
