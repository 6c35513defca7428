/*
 * Lets the user name a destination invoice and turns its number into the invoice id that a derived
 * dialog's action can use. Both the lookup and the final query are limited to the order on the
 * current row of the detail form's list, so that row must not change while the dialog is in use.
 */
#include "exportorders/containers/ContainerDestinationDialog.h"

#include "exportorders/containers/ContainerStatements.h"
#include "exportorders/orders/U_OrdemVendaExportacao.h"
#include "exportorders/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "framework/windows/C_PesquisaGlobal5.h"
#include "platform/data/Query.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QFrame>
#include <QToolButton>

namespace zelta::exportorders {

namespace sqls = statements::containers;
using D = ContainerDestinationDialog;

// The lookup operator "Contendo".
constexpr int Contendo = 3;

ContainerDestinationDialog::ContainerDestinationDialog(TF_OrdemVendaExportacaoDetalhe &detail, const QString &name,
                                                       const QString &caption)
    : TFilter5(&detail), m_detail(detail)
{
    setObjectName(name);
    setWindowTitle(caption);
    // Keeps the dialog a window of its own although the detail form is its parent.
    setWindowFlag(Qt::Window);
    widgets::LayoutBuilder ui(this);
    QFrame *row = widgets::panel(this, QStringLiteral("pnlInvoiceDestino"), Qt::Horizontal);
    edInvoice =
        widgets::labelled<widgets::Edit>(row, QStringLiteral("edInvoice"), QStringLiteral("Invoice Destino"), 140);
    b_invoice = widgets::lookupButton(row, QStringLiteral("b_invoice"), edInvoice);
    ui.bind(b_invoice, &D::b_invoiceClick);
    ui.bind(OnShow, &D::FormShow);
}

void ContainerDestinationDialog::FormShow()
{
    // Each showing starts blank, so a number from an earlier use cannot be applied by mistake.
    edInvoice->clear();
}

void ContainerDestinationDialog::b_invoiceClick()
{
    edInvoice->setFocus(Qt::OtherFocusReason);
    const qint64 order = m_detail.listWindow().MainTable->fieldByName(QStringLiteral("ID_ORDEM_VENDA")).asInteger();
    // The order id is placed into the SQL text itself, which is why it is read as an integer
    // above.
    const data::Variant chosen = windows::F_PesquisaGlobal5->Open(sqls::PesquisaInvoiceDestino.arg(order), 1, 2,
                                                                  Contendo, windows::pgWordSearch, {});
    // Leaving the lookup without a choice keeps what was already typed.
    if (!chosen.isNullOrEmpty())
        edInvoice->setText(chosen.toText());
}

std::optional<double> ContainerDestinationDialog::invoiceDestino()
{
    data::Query destination(data::Generation::First);
    destination.setDatabaseName(QStringLiteral("Data_Base"));
    destination.sql().setText(sqls::InvoiceDestino);
    destination.paramByName(QStringLiteral("numero_invoice")).setValue(data::Variant(edInvoice->text()));
    destination.paramByName(QStringLiteral("id_ordem_venda"))
        .setValue(m_detail.listWindow().MainTable->fieldByName(QStringLiteral("ID_ORDEM_VENDA")).value());
    destination.open();
    // The number must match exactly one invoice: 0 rows means it is not in this order, and 2 would
    // leave the target ambiguous. Callers get nullopt after the message is shown and should not
    // report it again.
    if (destination.recordCount() != 1) {
        widgets::Dialogs::error(QStringLiteral("Invoice inválida !"));
        return std::nullopt;
    }
    return destination.fieldByName(QStringLiteral("ID_INVOICE")).asFloat();
}

void ContainerDestinationDialog::SpeedButton2Click()
{
    // Focus is dropped first, so whatever the active control does on losing it happens before
    // executa runs.
    setActiveControl(nullptr);
    if (executa())
        TFilter5::SpeedButton2Click();
}

} // namespace zelta::exportorders
