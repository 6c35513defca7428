/*
 * Builds and runs the editing window for one exchange-contract movement, writing straight into the
 * current row of the list window's dataset, so nothing is copied back. FormShow reads the company
 * parameters, sets the controls from the record state, refreshes the balances and lastly applies
 * the integration lock. Leaving a key field, or choosing a key in a search, runs the same exit
 * handler, which looks the key up, fills in the descriptive fields and, for a contract or invoice,
 * reopens the balances and may propose a value. Before-open handlers bind the balance, parameter
 * and rate queries, so the fields they read must be set before those queries are opened.
 */
#include "exportorders/movements/U_MovimentoContratoCambioDetalhe.h"

#include "exportorders/movements/MovementStatements.h"
#include "exportorders/movements/U_MovimentoContratoCambio.h"
#include "framework/session/U_ZELTA.h"
#include "framework/windows/C_PesquisaGlobal5.h"
#include "platform/data/Abort.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/LayoutBuilder.h"
#include "platform/widgets/ValueEdits.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QToolButton>

namespace zelta::exportorders {

using namespace U_ZELTA;

namespace {

const QString DataBase = QStringLiteral("Data_Base");
// Day counts are relative to this date, so 1900-01-01 counts as 2. FormShow takes a count of 0 or
// less as not liquidated.
const QDate DiaZero(1899, 12, 30); // day 0 of the dates the editor counts

// A control writable with the window colour, or read-only with the button-face colour.
void setWritable(widgets::LineEditControl *control, bool writable)
{
    // Read-only is separate from enabled: a control can be enabled and still refuse typing, and
    // FormShow uses both states.
    control->setReadOnly(!writable);
    control->setColor(writable ? widgets::Colors::Window : widgets::Colors::BtnFace);
}

// Puts row `first` above row `second` in their panel.
void placeAbove(QWidget *first, QWidget *second)
{
    // Both rows must sit in the same box layout, since the positions of the two are looked up in
    // the layout of the first one's parent.
    auto *box = qobject_cast<QBoxLayout *>(first->parentWidget()->layout());
    const int at = box->indexOf(first);
    const int other = box->indexOf(second);
    if (at < other)
        return;
    // Both rows are taken out before either goes back, and the lower position is filled first so
    // that the higher index is right again. With the contract at 1 and the invoice at 2, the
    // invoice goes in at 1 and the contract at 2; rows between them would keep their places.
    box->removeWidget(first);
    box->removeWidget(second);
    box->insertWidget(other, first);
    box->insertWidget(at, second);
}

bool maiorQueZero(const data::Field &field)
{
    // A null balance or key counts as not above 0, so callers need no null test of their own.
    return !field.isNull() && field.asFloat() > 0;
}

// A key written into a lookup's text: an integer formatted from a number (0 when there is none).
QString inteiro(const data::Variant &value)
{
    // The cast to an integer drops any fraction and avoids exponent notation: 1234567 as a double
    // would be written 1.23457e+06, which is no use as a key in a statement's text.
    return QString::number(value.isNullOrEmpty() ? 0 : qint64(value.toDouble()));
}

} // namespace

// The editor keeps a reference to the list window and binds its controls to that window's data
// sources here, so the list must have created them already and must outlive the editor.
TF_MovimentoContratoCambioDetalhe::TF_MovimentoContratoCambioDetalhe(QWidget *owner, TF_MovimentoContratoCambio &list)
    : TF_DetailGrid5(owner), m_list(list)
{
    using W = TF_MovimentoContratoCambioDetalhe;
    setObjectName(QStringLiteral("F_MovimentoContratoCambioDetalhe"));
    setWindowTitle(QStringLiteral("Detalhes Movimento de Contratos de Câmbio"));
    widgets::LayoutBuilder ui(this);
    data::DataSource *source = list.DS_MainTable;

    // The handlers bound further down fill the parameters of three of these queries at opening.
    // Q_Invoice has no such handler; DBEdit2Exit binds its parameters itself.
    const auto query = [&ui](const char *name, const QString &text) {
        auto *made = ui.component<data::Query>(QLatin1String(name), data::Generation::First);
        made->setDatabaseName(DataBase);
        made->sql().setText(text);
        return made;
    };
    Q_Total = query("Q_Total", statements::SaldosMovimento);
    DS_Total = ui.component<data::DataSource>("DS_Total");
    DS_Total->setDataSet(Q_Total);
    Q_Invoice = query("Q_Invoice", statements::InvoiceMovimento);
    Q_Parametro = query("Q_Parametro", statements::ParametroMovimento);
    Q_Cotacao = query("Q_Cotacao", statements::CotacaoMoeda);
    ui.bind(Q_Total->beforeOpen, &W::Q_TotalBeforeOpen);
    ui.bind(Q_Total->afterOpen, &W::Q_TotalAfterOpen);
    ui.bind(Q_Parametro->beforeOpen, &W::Q_ParametroBeforeOpen);
    ui.bind(Q_Cotacao->beforeOpen, &W::Q_CotacaoBeforeOpen);

    B_DesfazLiquidacao = ui.button(ToolBar1, "B_DesfazLiquidacao", {"&Desfaz Liquidação"}, {"Desfazer a Liquidação"},
                                   widgets::Glyph::Cancel, &W::B_DesfazLiquidacaoClick);

    // The rows of the movement, top to bottom; the tab order is the order they are made in.
    const auto row = [this](const char *name) { return widgets::panel(this, QLatin1String(name), Qt::Horizontal); };
    const auto caption = [](QWidget *parent, const char *name, const char *text) {
        QLabel *made = widgets::label(parent, QLatin1String(name), QString::fromUtf8(text));
        made->setMinimumWidth(170); // the captions' column; a longer caption shows whole
        return made;
    };
    // A null source means the movement's own dataset; the company name and the two balances pass
    // another one.
    const auto shown = [source](QWidget *parent, const char *name, data::DataSource *from, const char *field) {
        auto *made = widgets::make<widgets::DataLabel>(parent, QLatin1String(name));
        made->bind(from ? from : source, QLatin1String(field));
        return made;
    };
    const auto edit = [source](QWidget *parent, const char *name, const char *field, int width) {
        auto *made = widgets::make<widgets::Edit>(parent, QLatin1String(name));
        made->bind(source, QLatin1String(field));
        made->setFixedWidth(width);
        return made;
    };

    pnlCodigo = row("pnlCodigo");
    caption(pnlCodigo, "lblCodigo", "Código");
    dbCodigo = shown(pnlCodigo, "dbCodigo", nullptr, "ID_MOVIMENTO_CONTRATO_CAMBIO");
    dbEmpresa = shown(pnlCodigo, "dbEmpresa", list.DS_Empresa, "RAZAO_SOCIAL");

    pnlContrato = row("pnlContrato");
    Label1 = caption(pnlContrato, "Label1", "Contrato Cambio");
    DBEdit1 = edit(pnlContrato, "DBEdit1", "ID_CONTRATO_CAMBIO", 90);
    SpeedButton1 = widgets::lookupButton(pnlContrato, QStringLiteral("SpeedButton1"), DBEdit1);
    dbNumeroContrato = shown(pnlContrato, "dbNumeroContrato", nullptr, "NUMERO_CONTRATO");

    pnlInvoice = row("pnlInvoice");
    Label2 = caption(pnlInvoice, "Label2", "Invoice");
    DBEdit2 = edit(pnlInvoice, "DBEdit2", "ID_INVOICE", 90);
    SpeedButton2 = widgets::lookupButton(pnlInvoice, QStringLiteral("SpeedButton2"), DBEdit2);
    dbNumeroInvoice = shown(pnlInvoice, "dbNumeroInvoice", nullptr, "NUMERO_INVOICE");

    QFrame *pnlData = row("pnlDataMovimento");
    caption(pnlData, "Label3", "Data Vinculação");
    cxDBDateEdit1 = widgets::make<widgets::DateEdit>(pnlData, QStringLiteral("cxDBDateEdit1"));
    cxDBDateEdit1->bind(source, QStringLiteral("DATA_MOVIMENTO"));

    QFrame *pnlNota = row("pnlNotaFiscal");
    caption(pnlNota, "Label4", "Nota Fiscal");
    edtNotaFiscal = edit(pnlNota, "edtNotaFiscal", "NOTA_SAIDA", 90);
    btnNotaFiscal = widgets::lookupButton(pnlNota, QStringLiteral("btnNotaFiscal"), edtNotaFiscal);
    dbDescNotaSaida = shown(pnlNota, "dbDescNotaSaida", nullptr, "DESC_NOTA_SAIDA");

    QFrame *pnlLiquidacao = row("pnlLiquidacao");
    caption(pnlLiquidacao, "Label5", "Data Liquidação");
    cxDBDateEdit2 = widgets::make<widgets::DateEdit>(pnlLiquidacao, QStringLiteral("cxDBDateEdit2"));
    cxDBDateEdit2->bind(source, QStringLiteral("DATA_LIQUIDACAO"));
    widgets::label(pnlLiquidacao, QStringLiteral("Label7"), QStringLiteral("Cotação"));
    edtCotacao = widgets::make<widgets::NumericEdit>(pnlLiquidacao, QStringLiteral("edtCotacao"));
    edtCotacao->setDecimals(4);
    edtCotacao->setThousandsSeparator(true);
    edtCotacao->bind(source, QStringLiteral("TAXA_CONVERSAO"));

    QFrame *pnlValor = row("pnlValor");
    Label6 = caption(pnlValor, "Label6", "Valor");
    DBEdit3 = edit(pnlValor, "DBEdit3", "VALOR", 120);
    DBCheckBox1 =
        widgets::make<widgets::CheckBox>(pnlValor, QStringLiteral("DBCheckBox1"), QStringLiteral("Adiantamento"));
    // The field holds 1 when the box is ticked and 0 when it is not.
    DBCheckBox1->setValues(QStringLiteral("1"), QStringLiteral("0"));
    DBCheckBox1->bind(source, QStringLiteral("ADIANTAMENTO"));

    pnlSaldoContrato = row("pnlSaldoContrato");
    caption(pnlSaldoContrato, "Label8", "Saldo do Contrato a Vincular");
    dbSaldoContrato = shown(pnlSaldoContrato, "dbSaldoContrato", DS_Total, "VALOR_SALDO_CONTRATO");
    pnlSaldoInvoice = row("pnlSaldoInvoice");
    caption(pnlSaldoInvoice, "Label9", "Saldo Financeiro Invoice");
    dbSaldoAplicacao = shown(pnlSaldoInvoice, "dbSaldoAplicacao", DS_Total, "VALOR_SALDO_APLICACAO");

    ui.bind(SpeedButton1, &W::SpeedButton1Click);
    ui.bind(SpeedButton2, &W::SpeedButton2Click);
    ui.bind(btnNotaFiscal, &W::btnNotaFiscalClick);
    DBEdit1->onExit = [this](QWidget *) { DBEdit1Exit(); };
    DBEdit2->onExit = [this](QWidget *) { DBEdit2Exit(); };
    edtNotaFiscal->onExit = [this](QWidget *) { edtNotaFiscalExit(); };
    cxDBDateEdit1->onExit = [this](QWidget *) { cxDBDateEdit1Exit(); };
    cxDBDateEdit2->onExit = [this](QWidget *) { cxDBDateEdit2Exit(); };
    // The liquidation date also needs a step when it gains the focus, which eventFilter catches;
    // the exit callback covers the leaving side.
    cxDBDateEdit2->installEventFilter(this);

    FirstTabField = DBEdit1;
    setActiveControl(DBEdit1);
}

data::Query &TF_MovimentoContratoCambioDetalhe::movimento() const
{
    // The row belongs to the list window, so edits and posts made through this reference act on
    // the list's dataset directly.
    return *m_list.MainTable;
}

bool TF_MovimentoContratoCambioDetalhe::inserindo() const
{
    return movimento().state() == data::DataSetState::Insert;
}

bool TF_MovimentoContratoCambioDetalhe::eventFilter(QObject *watched, QEvent *event)
{
    // The event is noted and then passed on to the base class, so watching the focus does not by
    // itself swallow it.
    if (watched == cxDBDateEdit2 && event->type() == QEvent::FocusIn)
        widgets::guarded([this] { cxDBDateEdit2Enter(); });
    return TF_DetailGrid5::eventFilter(watched, event);
}

void TF_MovimentoContratoCambioDetalhe::FormShow()
{
    TF_DetailGrid5::FormShow();
    data::Query &mov = movimento();
    const bool invoiceMode = m_list.CadastroInvoice;

    // 2.
    Q_Parametro->close();
    // The parameters are opened before the controls are set, because aplicaTrava reads them at the
    // end of this method. They are closed first so that the company of the row now shown is bound
    // again.
    Q_Parametro->open();
    const QDateTime liquidacao = mov.fieldByName(QStringLiteral("DATA_LIQUIDACAO")).asDateTime();
    // A row without a liquidation date starts at 0 in both counts.
    oldDataLiquidacao = newDataLiquidacao = liquidacao.isValid() ? DiaZero.daysTo(liquidacao.date()) : 0;
    // Kept for the rate lookup in Q_CotacaoBeforeOpen; DBEdit1Exit replaces it when another
    // contract is found.
    codigo_indice = mov.fieldByName(QStringLiteral("CODIGO_INDICE")).asFloat();
    // 3.
    mostraLegendaValor(mov.fieldByName(QStringLiteral("CIFRA")).asString());

    // 4 and 5: the record state. The fields start enabled; the lock below may only disable them.
    for (QWidget *control : std::initializer_list<QWidget *>{DBEdit1, DBEdit2, DBEdit3, cxDBDateEdit1, cxDBDateEdit2})
        control->setEnabled(true);
    // The save button and its menu entry change together, so one cannot stay open when the other
    // is closed.
    const auto grava = [this](bool enabled) {
        B_Grava->setEnabled(enabled);
        Grava1->setEnabled(enabled);
    };
    if (inserindo()) {
        setWritable(DBEdit1, true);
        SpeedButton1->setEnabled(true);
        setWritable(DBEdit2, true);
        setWritable(cxDBDateEdit1, true);
        setWritable(DBEdit3, true);
        setWritable(cxDBDateEdit2, false);
        if (invoiceMode) {
            // The invoice is fixed in this mode, so the user never leaves its field after typing.
            // Running the exit handler here fills in the invoice number and proposes a value; if
            // the invoice has no balance it aborts, and the steps below do not run.
            DBEdit2Exit();
            setWritable(DBEdit2, false);
            SpeedButton2->setEnabled(false);
        } else {
            SpeedButton2->setEnabled(true);
        }
        DBCheckBox1->setEnabled(true);
        grava(true);
        edtCotacao->setEnabled(true);
        B_DesfazLiquidacao->setEnabled(false);
    } else {
        setWritable(DBEdit1, false);
        setWritable(DBEdit2, false);
        setWritable(cxDBDateEdit1, false);
        // This reads the date control, not the field. An empty control means not liquidated, and
        // so does day 0; 1900-01-01, which counts as 2, means liquidated.
        const bool liquidado = cxDBDateEdit2->date() && DiaZero.daysTo(*cxDBDateEdit2->date()) > 0;
        if (!liquidado) {
            // The list window may always liquidate; in invoice mode the opener decides through
            // vPermitirLiquidar.
            const bool podeLiquidar = !invoiceMode || m_list.vPermitirLiquidar;
            setWritable(cxDBDateEdit2, podeLiquidar);
            setWritable(DBEdit3, podeLiquidar);
            B_DesfazLiquidacao->setEnabled(false);
            grava(true);
            edtCotacao->setEnabled(true);
        } else {
            setWritable(cxDBDateEdit2, false);
            setWritable(DBEdit3, false);
            setWritable(edtCotacao, false);
            if (invoiceMode) {
                // In invoice mode a liquidated movement can still be saved, while undoing the
                // liquidation depends on the opener's permission. The rate is enabled again below
                // but stays read-only from the step above.
                B_DesfazLiquidacao->setEnabled(m_list.vPermitirLiquidar);
                grava(true);
                edtCotacao->setEnabled(true);
            } else {
                B_DesfazLiquidacao->setEnabled(true);
                grava(false);
                edtCotacao->setEnabled(false);
            }
        }
        SpeedButton1->setEnabled(false);
        SpeedButton2->setEnabled(false);
        DBCheckBox1->setEnabled(false);
    }
    // 6.
    reabreTotal();
    // 7 and 8.
    aplicaTrava();
}

// The export-integration lock: with the integration on and contract editing off, the movement's controls
// are disabled. It only disables: a control the record state disabled stays disabled.
void TF_MovimentoContratoCambioDetalhe::aplicaTrava()
{
    // Without a parameter row each flag reads as 0, which counts as integration off and leaves the
    // movement editable.
    const auto flag = [this](const char *name) {
        return Q_Parametro->isEmpty() ? 0.0 : Q_Parametro->fieldByName(QLatin1String(name)).asFloat();
    };
    // Integration 1 with editing 0 locks the movement; integration 1 with editing 1, or
    // integration 0, leaves it open.
    const bool editavel = flag("UTILIZA_INTEGRACAO_DUZA") == 0 || flag("DUZA_PERMITE_EDITAR_CONTRATO") == 1;
    const std::initializer_list<QWidget *> controls{DBEdit1,       DBEdit2,      DBEdit3,      cxDBDateEdit1,
                                                    cxDBDateEdit2, SpeedButton1, SpeedButton2, DBCheckBox1,
                                                    B_Novo,        B_Grava,      edtCotacao};
    // Combining with the present state means a lock is not lifted here. The five fields that
    // FormShow enables at its start would otherwise stay disabled on the next showing, even for a
    // row that may be edited.
    for (QWidget *control : controls)
        control->setEnabled(control->isEnabled() && editavel);
    Novo1->setEnabled(Novo1->isEnabled() && editavel);
    Grava1->setEnabled(Grava1->isEnabled() && editavel);
    // This comes last, so what abreDatas sets for the two dates replaces what FormShow chose for
    // them from the record state.
    if (editavel)
        abreDatas();
}

// An unliquidated movement has both dates open; a liquidated one keeps them locked.
void TF_MovimentoContratoCambioDetalhe::abreDatas()
{
    // Both dates are disabled first, so the early return below leaves a liquidated movement
    // locked. The test reads the field, so a caller that clears the date must do so before
    // calling.
    cxDBDateEdit1->setEnabled(false);
    cxDBDateEdit2->setEnabled(false);
    if (!movimento().fieldByName(QStringLiteral("DATA_LIQUIDACAO")).isNull())
        return;
    for (widgets::DateEdit *date : {cxDBDateEdit1, cxDBDateEdit2}) {
        date->setEnabled(true);
        setWritable(date, true);
    }
}

void TF_MovimentoContratoCambioDetalhe::mostraLegendaValor(const QString &cifra)
{
    // A currency sign of US$ gives "Valor (US$)"; an empty one gives the plain caption without
    // brackets.
    Label6->setText(cifra.isEmpty() ? QStringLiteral("Valor") : QStringLiteral("Valor (%1)").arg(cifra));
}

void TF_MovimentoContratoCambioDetalhe::reabreTotal()
{
    // Closing first makes the opening run Q_TotalBeforeOpen again, so the balances follow the
    // contract, invoice and link date now in the row. Call this after those fields change and
    // before propoeValor, which reads the result.
    Q_Total->close();
    Q_Total->open();
}

void TF_MovimentoContratoCambioDetalhe::Q_TotalBeforeOpen(data::DataSet &)
{
    // Uses the shared binding, so the balances shown here rest on the same parameters as the
    // checks made on storing.
    bindSaldosMovimento(*Q_Total, movimento());
}

void TF_MovimentoContratoCambioDetalhe::Q_TotalAfterOpen(data::DataSet &DataSet)
{
    for (const char *name : {"VALOR_SALDO_FINANCEIRO", "VALOR_SALDO_CONTRATO", "VALOR_SALDO_APLICACAO"})
        DataSet.fieldByName(QLatin1String(name)).setDisplayFormat(QStringLiteral("##,###,##0.00"));
}

void TF_MovimentoContratoCambioDetalhe::Q_ParametroBeforeOpen(data::DataSet &)
{
    // The company comes from the movement row, whereas the contract lookups use the company chosen
    // in the list window.
    Q_Parametro->paramByName(QStringLiteral("codigo_empresa"))
        .setValue(movimento().fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
}

void TF_MovimentoContratoCambioDetalhe::Q_CotacaoBeforeOpen(data::DataSet &)
{
    // Both values must be set before opening: codigo_indice by FormShow or DBEdit1Exit, and
    // newDataLiquidacao by cxDBDateEdit2Exit. A count of 2 is bound as 1900-01-01 at midnight,
    // since Qt takes an invalid time on a valid date as midnight.
    Q_Cotacao->paramByName(QStringLiteral("INDICE")).setValue(codigo_indice);
    Q_Cotacao->paramByName(QStringLiteral("DATA_LIQUIDACAO"))
        .setValue(QDateTime(DiaZero.addDays(qint64(newDataLiquidacao)), QTime()));
}

// A new movement whose value is still 0 takes the smaller of the two balances (the contract's when equal).
void TF_MovimentoContratoCambioDetalhe::propoeValor(const char *saldoInvoice)
{
    // Any value other than 0 is kept, whether typed or proposed earlier. If 300 was proposed and
    // the user then picks a contract with a balance of 200, the value stays 300.
    data::Field &valor = movimento().fieldByName(QStringLiteral("VALOR"));
    if (!inserindo() || (!valor.isNull() && valor.asFloat() != 0))
        return;
    const data::Field &invoice = Q_Total->fieldByName(QLatin1String(saldoInvoice));
    const data::Field &contrato = Q_Total->fieldByName(QStringLiteral("VALOR_SALDO_CONTRATO"));
    // Both balances must be above 0, or nothing is proposed. An invoice balance of 500 and a
    // contract balance of 300 propose 300. The callers name different invoice balances: the
    // financial one after a contract, the application one after an invoice.
    if (maiorQueZero(invoice) && maiorQueZero(contrato))
        valor.setValue(invoice.asFloat() < contrato.asFloat() ? invoice.value() : contrato.value());
}

void TF_MovimentoContratoCambioDetalhe::DBEdit1Exit()
{
    data::Query &mov = movimento();
    // An empty contract skips the lookup, but the balances are still refreshed below.
    if (!mov.fieldByName(QStringLiteral("ID_CONTRATO_CAMBIO")).isNull()) {
        data::Query contrato(data::Generation::First);
        contrato.setDatabaseName(DataBase);
        contrato.sql().setText(statements::ContratoMovimento);
        contrato.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(m_list.empresaEscolhida());
        contrato.paramByName(QStringLiteral("ID_CONTRATO_CAMBIO"))
            .setValue(mov.fieldByName(QStringLiteral("ID_CONTRATO_CAMBIO")).value());
        contrato.open();
        if (contrato.isEmpty()) {
            widgets::Dialogs::warning(QStringLiteral("Contrato Câmbio não localizado. Por favor verifique."));
            // The descriptive number and the currency caption are cleared so they cannot describe
            // a contract that was not found. The abort then leaves the handler, so no balance is
            // refreshed and no value proposed.
            mov.fieldByName(QStringLiteral("NUMERO_CONTRATO")).clear();
            mostraLegendaValor({});
            data::silentAbort();
        }
        mov.fieldByName(QStringLiteral("NUMERO_CONTRATO"))
            .setValue(contrato.fieldByName(QStringLiteral("NUMERO_CONTRATO")).value());
        mostraLegendaValor(contrato.fieldByName(QStringLiteral("CIFRA")).asString());
        // The rate lookup on leaving the liquidation date uses this index, so it has to follow the
        // contract just chosen.
        codigo_indice = contrato.fieldByName(QStringLiteral("CODIGO_INDICE")).asFloat();
    }
    reabreTotal();
    propoeValor("VALOR_SALDO_FINANCEIRO");
}

void TF_MovimentoContratoCambioDetalhe::DBEdit2Exit()
{
    data::Query &mov = movimento();
    // The invoice's balance is asked for as of the link date, or the server's date while the
    // movement has none.
    const QDateTime vinculo = mov.fieldByName(QStringLiteral("DATA_MOVIMENTO")).asDateTime();
    const QDate dia = vinculo.isValid() ? vinculo.date() : DataServidor().date();
    data::Field &invoice = mov.fieldByName(QStringLiteral("ID_INVOICE"));
    Q_Invoice->close();
    Q_Invoice->paramByName(QStringLiteral("ID_INVOICE")).setValue(invoice.value());
    Q_Invoice->paramByName(QStringLiteral("ID_MOVIMENTO_CONTRATO_CAMBIO"))
        .setValue(mov.fieldByName(QStringLiteral("ID_MOVIMENTO_CONTRATO_CAMBIO")).value());
    Q_Invoice->paramByName(QStringLiteral("DATA")).setValue(QDateTime(dia, QTime()));
    Q_Invoice->paramByName(QStringLiteral("OPERCAO")).setValue(m_list.OperacaoContrato);
    Q_Invoice->paramByName(QStringLiteral("CADASTRO_INVOICE")).setValue(m_list.CadastroInvoice ? 1.0 : 0.0);
    Q_Invoice->open();
    // Only an invoice that was found and has a null, zero or negative balance is refused. An
    // invoice that was not found passes this test and gets an empty number below.
    if (!Q_Invoice->isEmpty() && !maiorQueZero(Q_Invoice->fieldByName(QStringLiteral("SALDO")))) {
        widgets::Dialogs::warning(QStringLiteral("A Invoice informada não possui saldo. Por favor verifique."));
        mov.fieldByName(QStringLiteral("NUMERO_INVOICE")).clear();
        data::silentAbort();
    }
    if (!invoice.isNull())
        mov.fieldByName(QStringLiteral("NUMERO_INVOICE"))
            .setValue(Q_Invoice->isEmpty() ? data::Variant::null()
                                           : Q_Invoice->fieldByName(QStringLiteral("NUMERO_INVOICE")).value());
    reabreTotal();
    propoeValor("VALOR_SALDO_APLICACAO");
}

void TF_MovimentoContratoCambioDetalhe::limpaNotaFiscal()
{
    // The note and its description are cleared together so that neither is left describing the
    // other's old value.
    movimento().fieldByName(QStringLiteral("NOTA_SAIDA")).clear();
    movimento().fieldByName(QStringLiteral("DESC_NOTA_SAIDA")).clear();
}

void TF_MovimentoContratoCambioDetalhe::edtNotaFiscalExit()
{
    data::Query &mov = movimento();
    // Blank text means the movement has no note, so both fields are cleared without a warning. The
    // refusals in this handler warn, clear and return; unlike the contract and invoice handlers,
    // they do not abort.
    if (edtNotaFiscal->text().trimmed().isEmpty()) {
        limpaNotaFiscal();
        return;
    }
    if (mov.fieldByName(QStringLiteral("ID_INVOICE")).isNull()) {
        widgets::Dialogs::warning(QStringLiteral("Invoice Precisa ser Informada. Por favor verifique!"));
        limpaNotaFiscal();
        return;
    }
    data::Query nota(data::Generation::First);
    nota.setDatabaseName(DataBase);
    nota.sql().setText(statements::NotaFiscalMovimento);
    nota.paramByName(QStringLiteral("ID_INVOICE")).setValue(mov.fieldByName(QStringLiteral("ID_INVOICE")).value());
    nota.paramByName(QStringLiteral("NOTA_SAIDA")).setValue(mov.fieldByName(QStringLiteral("NOTA_SAIDA")).value());
    nota.open();
    if (nota.isEmpty()) {
        widgets::Dialogs::warning(QStringLiteral("Nota Fiscal não localizada. Por favor verifique."));
        limpaNotaFiscal();
        return;
    }
    // The note is written back as the query returned it, together with its description.
    mov.fieldByName(QStringLiteral("NOTA_SAIDA")).setValue(nota.fieldByName(QStringLiteral("NOTA_SAIDA")).value());
    mov.fieldByName(QStringLiteral("DESC_NOTA_SAIDA"))
        .setValue(nota.fieldByName(QStringLiteral("DESC_NOTA_SAIDA")).value());
}

// Shared by the three search buttons. The statement must already carry its keys, and the exit
// handler passed in must be the one that checks the given field.
void TF_MovimentoContratoCambioDetalhe::pesquisa(const QString &sql, const char *field,
                                                 void (TF_MovimentoContratoCambioDetalhe::*exit)())
{
    const data::Variant chosen = windows::F_PesquisaGlobal5->Open(sql, 1, 2, 3, windows::pgWordSearch, QString());
    // Closing the search without a choice leaves the row untouched and does not put it into edit
    // state.
    if (chosen.isNullOrEmpty())
        return;
    data::Query &mov = movimento();
    // The row may be merely browsed at this point, and it must be in edit or insert state before a
    // field is written.
    if (!mov.isEditing())
        mov.edit();
    mov.fieldByName(QLatin1String(field)).setValue(chosen.toDouble());
    (this->*exit)();
}

void TF_MovimentoContratoCambioDetalhe::SpeedButton1Click()
{
    DBEdit1->setFocus();
    // The first placeholder takes the movement's key and the second the company's. A new movement
    // without a key yet passes 0.
    pesquisa(statements::PesquisaContrato.arg(
                 inteiro(movimento().fieldByName(QStringLiteral("ID_MOVIMENTO_CONTRATO_CAMBIO")).value()),
                 inteiro(m_list.empresaEscolhida())),
             "ID_CONTRATO_CAMBIO", &TF_MovimentoContratoCambioDetalhe::DBEdit1Exit);
}

void TF_MovimentoContratoCambioDetalhe::SpeedButton2Click()
{
    DBEdit2->setFocus();
    // The list window's mode picks the statement; both are filled with the company key alone.
    const QString &text = m_list.CadastroInvoice ? statements::PesquisaInvoiceModoInvoice : statements::PesquisaInvoice;
    pesquisa(text.arg(inteiro(m_list.empresaEscolhida())), "ID_INVOICE",
             &TF_MovimentoContratoCambioDetalhe::DBEdit2Exit);
}

void TF_MovimentoContratoCambioDetalhe::btnNotaFiscalClick()
{
    edtNotaFiscal->setFocus();
    const data::Field &invoice = movimento().fieldByName(QStringLiteral("ID_INVOICE"));
    // This is stricter than the exit handler, which tests for null only: a key of 0 is refused
    // here too, so the search never runs for invoice 0.
    if (!maiorQueZero(invoice)) {
        widgets::Dialogs::warning(QStringLiteral("Invoice Precisa ser Informada. Por favor verifique!"));
        limpaNotaFiscal();
        return;
    }
    pesquisa(statements::PesquisaNotaFiscal.arg(inteiro(invoice.value())), "NOTA_SAIDA",
             &TF_MovimentoContratoCambioDetalhe::edtNotaFiscalExit);
}

void TF_MovimentoContratoCambioDetalhe::cxDBDateEdit1Exit()
{
    // The balances depend on the link date, so a changed date asks for them again. No value is
    // proposed here.
    reabreTotal();
}

void TF_MovimentoContratoCambioDetalhe::cxDBDateEdit2Enter()
{
    const auto date = cxDBDateEdit2->date();
    // An empty date is recorded as NullDate here and on leaving, whereas FormShow starts from 0.
    oldDataLiquidacao = date ? DiaZero.daysTo(*date) : NullDate;
}

void TF_MovimentoContratoCambioDetalhe::cxDBDateEdit2Exit()
{
    const auto date = cxDBDateEdit2->date();
    // This must come before Q_Cotacao is opened, because its before-open handler turns this count
    // back into the date it binds.
    newDataLiquidacao = date ? DiaZero.daysTo(*date) : NullDate;
    // An empty date, and the two dates the users type to mean "none", leave the rate alone.
    if (!date || *date == QDate(2000, 12, 31))
        return;
    Q_Cotacao->close();
    Q_Cotacao->open();
    Q_Parametro->close();
    Q_Parametro->open();
    data::Query &mov = movimento();
    data::Field &taxa = mov.fieldByName(QStringLiteral("TAXA_CONVERSAO"));
    // Without a parameter row the rate comes from the currency quotation, not from the contract.
    const bool taxaDoContrato = !Q_Parametro->isEmpty() &&
                                Q_Parametro->fieldByName(QStringLiteral("UTILIZA_LIQ_INVOICE_CONTRATO")).asFloat() != 0;
    // The contract's own rate is used when the company's parameter asks for it. With no contract
    // in the row, or none found, the rate keeps its value; the quotation is not used as a
    // fallback.
    if (taxaDoContrato) {
        if (mov.fieldByName(QStringLiteral("ID_CONTRATO_CAMBIO")).isNull())
            return;
        data::Query contrato(data::Generation::First);
        contrato.setDatabaseName(DataBase);
        contrato.sql().setText(statements::TaxaContratoMovimento);
        contrato.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(m_list.empresaEscolhida());
        contrato.paramByName(QStringLiteral("ID_CONTRATO_CAMBIO"))
            .setValue(mov.fieldByName(QStringLiteral("ID_CONTRATO_CAMBIO")).value());
        contrato.open();
        if (!contrato.isEmpty())
            taxa.setValue(contrato.fieldByName(QStringLiteral("VALOR_CAMBIO")).value());
    } else if (!Q_Cotacao->isEmpty()) {
        // With no quotation for the index and date, the rate already in the row is kept.
        taxa.setValue(Q_Cotacao->fieldByName(QStringLiteral("VALOR")).value());
    }
}

void TF_MovimentoContratoCambioDetalhe::B_DesfazLiquidacaoClick()
{
    // The state is tested here as well, so a call that does not come from a click on the button
    // still respects FormShow's decision.
    if (B_DesfazLiquidacao->isEnabled())
        DesfazLiquidacao();
}

void TF_MovimentoContratoCambioDetalhe::DesfazLiquidacao()
{
    if (!widgets::Dialogs::confirm(QStringLiteral("Deseja Desfazer a Liquidação do Movimento de Contrato de Câmbio?")))
        return;
    data::Query &mov = movimento();
    // The controls are unlocked after the save has gone through. If a check or the database
    // refuses it, those steps are skipped and the controls keep their locked state.
    try {
        if (!mov.isEditing())
            mov.edit();
        // The rate belongs to the liquidation, so the two are cleared together.
        mov.fieldByName(QStringLiteral("DATA_LIQUIDACAO")).clear();
        mov.fieldByName(QStringLiteral("TAXA_CONVERSAO")).clear();
        // The cleared row is posted first, then its pending updates are applied and committed.
        // Only then is the row put back into edit state, so the user can go on with a new date or
        // value.
        mov.post();
        mov.applyUpdates();
        mov.commitUpdates();
        mov.edit();
        oldDataLiquidacao = newDataLiquidacao = 0;
        // This works because the date is already cleared: abreDatas finds the field null and opens
        // both dates.
        abreDatas();
        setWritable(DBEdit3, true);
        edtCotacao->setEnabled(true);
        setWritable(edtCotacao, true);
        B_DesfazLiquidacao->setEnabled(false);
    } catch (const data::Abort &) {
        // A save check refused it and has shown why.
    } catch (const std::exception &e) {
        widgets::Dialogs::error(QStringLiteral("Falha ao Desfazer a Liquidação! ") + QLatin1Char('\n') +
                                QStringLiteral("Erro: ") + QString::fromUtf8(e.what()));
    }
}

void TF_MovimentoContratoCambioDetalhe::inverteLinhas()
{
    // The entry rows and the balance rows are swapped alike, so both pairs read invoice first. A
    // second call changes nothing, since placeAbove returns when the order is already right.
    placeAbove(pnlInvoice, pnlContrato);
    placeAbove(pnlSaldoInvoice, pnlSaldoContrato);
    setWritable(DBEdit2, false);
    SpeedButton2->setEnabled(false);
}

} // namespace zelta::exportorders
