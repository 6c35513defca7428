// What the move and copy dialogs of a container share: the destination invoice typed or chosen among this
// order's invoices (F3 in the edit opens the lookup), looked up by its number within the order, and the
// OK that runs the dialog's action and closes only when it succeeds.
#pragma once

#include "framework/windows/C_Filter5.h"

#include <optional>

class QToolButton;

namespace zelta::widgets {
class Edit;
}

namespace zelta::exportorders {

class TF_OrdemVendaExportacaoDetalhe;

class ContainerDestinationDialog : public windows::TFilter5
{
    Q_OBJECT
public:
    ContainerDestinationDialog(TF_OrdemVendaExportacaoDetalhe &detail, const QString &name, const QString &caption);

    widgets::Edit *edInvoice;
    QToolButton *b_invoice;

    virtual void FormShow();
    void b_invoiceClick();
    void SpeedButton2Click() override;

protected:
    // The dialog's work on the detail window's current container; false keeps the dialog open.
    virtual bool executa() = 0;
    // The destination invoice of the typed number within the order; an unknown number, or one that several of
    // the order's invoices carry, is refused with "Invoice inválida !".
    std::optional<double> invoiceDestino();

    TF_OrdemVendaExportacaoDetalhe &m_detail;
};

} // namespace zelta::exportorders
