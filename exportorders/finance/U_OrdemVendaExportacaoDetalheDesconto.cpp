/*
 * Edits one discount of an export order in a window of bound controls, and supplies the arithmetic
 * and lookup texts that the discount grid uses too. A registration with the detail window creates
 * the editor, and the constructor binds its controls to the discount data source it is given. The
 * lookup buttons write the chosen invoice and title numbers into the current record, and leaving
 * the value or the rate recalculates the national value. The title search takes the invoice number
 * from the record, so the invoice has to be filled in first.
 */
#include "exportorders/finance/U_OrdemVendaExportacaoDetalheDesconto.h"

#include "exportorders/movements/MovementStatements.h"
#include "exportorders/orders/U_OrdemVendaExportacao.h"
#include "exportorders/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "framework/session/U_ZELTA.h"
#include "framework/windows/C_PesquisaGlobal5.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/LayoutBuilder.h"
#include "platform/widgets/ValueEdits.h"

#include <QFrame>
#include <QLabel>
#include <QToolButton>

namespace zelta::exportorders {

TF_OrdemVendaExportacaoDetalheDesconto *F_OrdemVendaExportacaoDetalheDesconto = nullptr;

namespace {

constexpr int Contendo = 3;

// Doubles each single quote and wraps the result in quotes, so that a quote inside the text cannot
// end the SQL literal early: A'1 becomes 'A''1'.
QString textLiteral(const QString &text)
{
    return u'\'' + QString(text).replace(u'\'', QStringLiteral("''")) + u'\'';
}

// Goes through a 64-bit integer because formatting the double directly could give an exponent:
// 12345678 would come out as 1.23457e+07. Any fraction is cut off.
QString orderNumber(const data::Variant &order)
{
    return QString::number(qint64(order.toDouble()));
}

} // namespace

void valorMoedaNacionalDesconto(data::Query &discounts)
{
    // Outside editing the record is left alone, so merely tabbing through the fields of a record
    // being viewed does not try to write to it.
    if (!discounts.isEditing())
        return;
    // A value of 1000 at a rate of 5.25 gives 5250. The product is stored as computed; rounding is
    // left to the display formats.
    discounts.fieldByName(QStringLiteral("VALOR_MOEDA_NACIONAL"))
        .setValue(discounts.fieldByName(QStringLiteral("VALOR")).asFloat() *
                  discounts.fieldByName(QStringLiteral("VALOR_TAXA_CAMBIO")).asFloat());
}

QString pesquisaInvoiceDesconto(const QString &text, const data::Variant &order)
{
    return text.arg(orderNumber(order));
}

QString pesquisaTituloDesconto(const QString &text, const data::Variant &order, const QString &numeroInvoice)
{
    // Both markers are replaced in a single call, so an invoice number that itself contains %1 is
    // not expanded a second time, as it would be with chained calls.
    return text.arg(orderNumber(order), textLiteral(numeroInvoice));
}

// Third satellite of the detail window.
const TF_OrdemVendaExportacaoDetalhe::SatelliteRegistration
    discountSatellite({3, QStringLiteral("F_OrdemVendaExportacaoDetalheDesconto"),
                       [](TF_OrdemVendaExportacaoDetalhe &detail) -> QWidget * {
                           // The global is set here because the detail window's add, change and
                           // delete buttons reach the editor through it. DS_Desconto must already
                           // exist at this point, since the constructor binds the controls to the
                           // pointer it receives.
                           F_OrdemVendaExportacaoDetalheDesconto =
                               windows::createForm<TF_OrdemVendaExportacaoDetalheDesconto>(detail, detail.DS_Desconto);
                           return F_OrdemVendaExportacaoDetalheDesconto;
                       }});

TF_OrdemVendaExportacaoDetalheDesconto::TF_OrdemVendaExportacaoDetalheDesconto(TF_OrdemVendaExportacaoDetalhe &detail,
                                                                               data::DataSource *discounts)
    : TF_DetailGrid5(&detail), m_detail(detail)
{
    using W = TF_OrdemVendaExportacaoDetalheDesconto;
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoDetalheDesconto"));
    setWindowTitle(QStringLiteral("Detalhes Desconto"));
    widgets::LayoutBuilder ui(this);
    QFrame *keys = widgets::panel(this, QStringLiteral("pnlTitulo"), Qt::Horizontal);
    DBEdit1 = widgets::labelled<widgets::Edit>(keys, QStringLiteral("DBEdit1"), QStringLiteral("Invoice"), 110);
    DBEdit1->bind(discounts, QStringLiteral("NUMERO_INVOICE"));
    b_invoice = widgets::lookupButton(keys, QStringLiteral("b_invoice"), DBEdit1);
    DBEdit2 = widgets::labelled<widgets::Edit>(keys, QStringLiteral("DBEdit2"), QStringLiteral("Título"), 110);
    DBEdit2->bind(discounts, QStringLiteral("NUMERO_TITULO"));
    b_titulo = widgets::lookupButton(keys, QStringLiteral("b_titulo"), DBEdit2);

    QFrame *values = widgets::panel(this, QStringLiteral("pnlValor"), Qt::Horizontal);
    DBEdit3 = widgets::labelled<widgets::NumericEdit>(values, QStringLiteral("DBEdit3"), QStringLiteral("Valor"), 110);
    DBEdit3->bind(discounts, QStringLiteral("VALOR"));
    lblCifraMoeda = widgets::label(values, QStringLiteral("lblCifraMoeda"), QString());
    DBDateEdit1 =
        widgets::labelled<widgets::DateEdit>(values, QStringLiteral("DBDateEdit1"), QStringLiteral("Câmbio"), 100);
    DBDateEdit1->bind(discounts, QStringLiteral("DATA_TAXA_CAMBIO"));
    DBEdit4 = widgets::labelled<widgets::NumericEdit>(values, QStringLiteral("DBEdit4"), QString(), 100);
    DBEdit4->setDecimals(5);
    DBEdit4->bind(discounts, QStringLiteral("VALOR_TAXA_CAMBIO"));
    DBEdit5 = widgets::labelled<widgets::NumericEdit>(values, QStringLiteral("DBEdit5"), QString(), 110);
    DBEdit5->setDecimals(3);
    DBEdit5->bind(discounts, QStringLiteral("VALOR_MOEDA_NACIONAL"));
    // The national value is derived from VALOR and VALOR_TAXA_CAMBIO, so typing here would be
    // overwritten by the next recalculation.
    DBEdit5->setReadOnly(true);
    lblCifraMoedaNacional = widgets::label(values, QStringLiteral("lblCifraMoedaNacional"), QString());
    DBMemo1 = widgets::labelled<widgets::Memo>(this, QStringLiteral("DBMemo1"), QStringLiteral("Motivo"));
    DBMemo1->bind(discounts, QStringLiteral("MOTIVO"));

    ui.bind(b_invoice, &W::b_invoiceClick);
    ui.bind(b_titulo, &W::b_tituloClick);
    // Only the value and the rate are hooked, as these are the two factors of the national value.
    // Changing the rate's date neither looks up a new rate nor recalculates.
    DBEdit3->onExit = [this](QWidget *) { DBEdit3Exit(); };
    DBEdit4->onExit = [this](QWidget *) { DBEdit4Exit(); };
    FirstTabField = DBEdit1;
    setActiveControl(DBEdit1);
}

// The currency symbols beside the values: the order's currency and the national one of the configuration.
void TF_OrdemVendaExportacaoDetalheDesconto::FormShow()
{
    // Both symbols are looked up again on each show, because the window is reused and the order in
    // the list may have another currency by then.
    TF_DetailGrid5::FormShow();
    const auto symbol = [](const data::Variant &index) {
        return U_ZELTA::BuscaValor(QStringLiteral("zelta_fin.indice"), QStringLiteral("cifra"),
                                   QStringLiteral("codigo_indice"), {}, index)
            .toText();
    };
    data::Query &order = *m_detail.listWindow().MainTable;
    lblCifraMoeda->setText(symbol(order.fieldByName(QStringLiteral("CODIGO_MOEDA")).value()));
    lblCifraMoedaNacional->setText(symbol(U_ZELTA::LeConfiguracao(QStringLiteral("MOEDA_NACIONAL"))));
}

void TF_OrdemVendaExportacaoDetalheDesconto::ValorMoedaNacional()
{
    if (MainTable)
        valorMoedaNacionalDesconto(*MainTable);
}

void TF_OrdemVendaExportacaoDetalheDesconto::b_invoiceClick()
{
    // The order id comes from the list window's current record, not from the discount. A null
    // result means nothing was chosen, and the record stays as it was.
    const data::Variant chosen = windows::F_PesquisaGlobal5->Open(
        pesquisaInvoiceDesconto(statements::PesquisaInvoiceDescontoJanela,
                                m_detail.listWindow().MainTable->fieldByName(QStringLiteral("ID_ORDEM_VENDA")).value()),
        1, 2, Contendo, windows::pgWordSearch, {});
    if (chosen.isNull() || !MainTable)
        return;
    MainTable->fieldByName(QStringLiteral("NUMERO_INVOICE")).setValue(chosen);
}

void TF_OrdemVendaExportacaoDetalheDesconto::b_tituloClick()
{
    // Tested before the search opens, unlike in the invoice lookup, because the search text itself
    // needs the invoice number from this record.
    if (!MainTable)
        return;
    const data::Variant chosen = windows::F_PesquisaGlobal5->Open(
        pesquisaTituloDesconto(statements::PesquisaTituloDescontoJanela,
                               m_detail.listWindow().MainTable->fieldByName(QStringLiteral("ID_ORDEM_VENDA")).value(),
                               MainTable->fieldByName(QStringLiteral("NUMERO_INVOICE")).asString()),
        1, 2, Contendo, windows::pgWordSearch, {});
    if (chosen.isNull())
        return;
    MainTable->fieldByName(QStringLiteral("NUMERO_TITULO")).setValue(chosen);
}

void TF_OrdemVendaExportacaoDetalheDesconto::DBEdit3Exit()
{
    ValorMoedaNacional();
}

void TF_OrdemVendaExportacaoDetalheDesconto::DBEdit4Exit()
{
    ValorMoedaNacional();
}

} // namespace zelta::exportorders
