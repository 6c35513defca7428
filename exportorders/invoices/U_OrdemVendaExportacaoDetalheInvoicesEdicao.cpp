// The invoice level of the export order detail window: Q_Invoice's update object and events (defaults of a
// new invoice, the automatic number, the checks before a store, each change written at once), the totals
// recalculated from the containers, and the "Invoices" tab's add, change and delete with their menu twins.
// Each command asks the grid's focused view; the container branches join there.
#include "exportorders/containers/U_OrdemVendaExportacaoDetalheContainer.h"
#include "exportorders/invoices/InvoiceStatements.h"
#include "exportorders/invoices/U_OrdemVendaExportacaoDetalheInvoice.h"
#include "exportorders/orders/OneUseQuery.h"
#include "exportorders/orders/U_OrdemVendaExportacao.h"
#include "exportorders/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "framework/session/U_ZELTA.h"
#include "platform/data/Abort.h"
#include "platform/data/DataSource.h"
#include "platform/data/Param.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSql.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

#include <cmath>

namespace zelta::exportorders {

using namespace U_ZELTA;
namespace sqls = statements::invoices;
using W = TF_OrdemVendaExportacaoDetalhe;

namespace {

data::Field &field(data::DataSet &dataSet, const char *name)
{
    return dataSet.fieldByName(QLatin1String(name));
}

// The plain decimal text of a number: 125, never 125.0.
QString plainNumber(double value)
{
    // A whole value goes through an integer, so 1234567 comes out digit by digit and not in
    // exponent form. Other values keep up to 15 significant digits: 12.5 stays 12.5.
    return value == std::floor(value) ? QString::number(qint64(value)) : QString::number(value, 'g', 15);
}

// The grid row of an invoice, by its id; -1 when the grid does not show it.
int rowOfInvoice(widgets::GridView &view, double id)
{
    // A view without a source skips the loop and ends at -1, the same answer as an id that is not
    // listed. Callers must test for it before they use the row.
    widgets::GridSource *source = view.source();
    const widgets::GridColumn *key = view.columnByField(QStringLiteral("ID_INVOICE"));
    for (int row = 0; source && row < source->rowCount(); ++row)
        if (view.value(row, key).toDouble() == id)
            return row;
    return -1;
}

// RecalculaTotalInvoice pairs these names by index with its array of values, so the order and the
// number of entries must change in both places together.
const char *const TotalColumns[] = {"VALOR_MOEDA_VENDA", "VALOR_MOEDA_NACIONAL", "VALOR_FRETE"};

} // namespace

// Completes what buildInvoicesTab creates: Q_Invoice, cxGrid1 and the three command buttons must
// already exist when this runs.
void TF_OrdemVendaExportacaoDetalhe::bindInvoiceLevel()
{
    widgets::LayoutBuilder ui(this);
    Upd_Invoice = ui.component<data::UpdateSql>(QStringLiteral("Upd_Invoice"));
    Upd_Invoice->setInsertSql(sqls::InsereInvoice);
    Upd_Invoice->setModifySql(sqls::AlteraInvoice);
    Upd_Invoice->setDeleteSql(sqls::ExcluiInvoice);
    // Q_Invoice caches its changes. These statements are what applyUpdates uses to write an
    // inserted, changed or deleted row, and the after-post and after-delete handlers below trigger
    // it.
    Q_Invoice->setUpdateObject(Upd_Invoice);
    ui.bind(Q_Invoice->beforeInsert, &W::Q_InvoiceBeforeInsert);
    ui.bind(Q_Invoice->afterInsert, &W::Q_InvoiceAfterInsert);
    ui.bind(Q_Invoice->beforePost, &W::Q_InvoiceBeforePost);
    ui.bind(Q_Invoice->afterPost, &W::Q_InvoiceAfterPost);
    ui.bind(Q_Invoice->afterDelete, &W::Q_InvoiceAfterDelete);
    ui.bind(Q_Invoice->beforeEdit, &W::Q_InvoiceBeforeEdit);
    ui.bind(Q_Invoice->afterEdit, &W::Q_InvoiceAfterEdit);
    ui.bind(b_adiciona, &W::b_adicionaClick);
    ui.bind(b_modifica, &W::b_modificaClick);
    ui.bind(b_exclui, &W::b_excluiClick);
    // The grid's Enter moves to the next cell, so its change item takes Alt+Enter instead.
    Modifica1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Return));
    // The menu twins click their buttons only while those are enabled.
    widgets::attachPopupMenu(cxGrid1, PopupMenu2);
    for (auto [item, button] :
         {std::pair{Adiciona1, b_adiciona}, std::pair{Modifica1, b_modifica}, std::pair{Exclui1, b_exclui}})
        widgets::onClick(item, this, [button] {
            if (button->isEnabled())
                button->click();
        });
}

namespace {

// The cast is unchecked and its result is dereferenced at once, so containerWindow() must deliver
// an existing container editor.
TF_OrdemVendaExportacaoDetalheContainer &containerEditor(const TF_OrdemVendaExportacaoDetalhe &detail)
{
    return *static_cast<TF_OrdemVendaExportacaoDetalheContainer *>(detail.containerWindow());
}

} // namespace

// The window is requested by its name and cast without a check, so that name must stay with this
// class.
TF_OrdemVendaExportacaoDetalheInvoice &TF_OrdemVendaExportacaoDetalhe::invoiceWindow() const
{
    return *static_cast<TF_OrdemVendaExportacaoDetalheInvoice *>(
        satellite(QStringLiteral("F_OrdemVendaExportacaoDetalheInvoice")));
}

// An invoice is written to the database at once and carries the order's ID_ORDEM_VENDA, so the
// commands save the order before they open an editor. Grava stores it and Altera then puts it back
// into editing, so the user can go on. An order that is not being edited is left alone and is not
// switched into editing.
void TF_OrdemVendaExportacaoDetalhe::saveOrderAndKeepEditing()
{
    if (!order().isEditing())
        return;
    Grava();
    Altera();
}

void TF_OrdemVendaExportacaoDetalhe::Q_InvoiceBeforeInsert(data::DataSet &)
{
    // Just the first invoice of an order triggers a save from here; with invoices already listed
    // the insert goes straight to the importer check.
    if (Q_Invoice->isEmpty())
        saveOrderAndKeepEditing();
    if (!field(order(), "CODIGO_CLIENTE").isNull())
        return;
    widgets::Dialogs::information(QStringLiteral("É necessário informar o importador!"));
    PageControl1->setCurrentWidget(TabDados);
    if (DBEdit4->isEnabled())
        DBEdit4->setFocus(Qt::OtherFocusReason);
    // The abort leaves by exception, so the insert does not begin. By then the user is on the
    // order's data tab, with the importer field focused if it is enabled.
    data::silentAbort();
}

// Fills the new row in layers: first the order's values and fixed starting values, then the
// transport data of an earlier invoice or of the proforma, which may replace them. The window's
// switches come last. The later layers rely on this order.
void TF_OrdemVendaExportacaoDetalhe::Q_InvoiceAfterInsert(data::DataSet &DataSet)
{
    data::Query &o = order();
    field(DataSet, "PERCENTUAL_COMISSAO").setValue(field(o, "PERCENTUAL_COMISSAO").value());
    field(DataSet, "TIPO_COMISSAO").setValue(field(o, "TIPO_COMISSAO").value());
    field(DataSet, "DADOS_BANCO_COMISSAO").setValue(field(o, "DADOS_BANCO").value());
    // The id is drawn when the row is opened, not when it is stored, and nothing here gives it
    // back if the insert is cancelled.
    field(DataSet, "ID_INVOICE").setAsFloat(ProximaSequencia(QStringLiteral("zelta_ven.sq_invoice")));
    field(DataSet, "ID_ORDEM_VENDA").setValue(field(o, "ID_ORDEM_VENDA").value());
    for (const char *zero : {"VALOR_TAXA_CAMBIO", "VALOR_MOEDA_VENDA", "VALOR_MOEDA_NACIONAL", "VALOR_FRETE"})
        field(DataSet, zero).setAsFloat(0);
    field(DataSet, "TIPO_DECLARACAO_EXP").setAsString(QStringLiteral("0"));
    field(DataSet, "NUMERO_INVOICE").setValue(field(o, "NUMERO_REFERENCIA_FRIGORIFICO").value());
    // This is a starting value: defaultsFromLatestInvoice replaces it when it finds an earlier
    // invoice to copy from.
    field(DataSet, "MODO_TRANSPORTE").setAsString(QStringLiteral("M"));
    field(DataSet, "CODIGO_EMPRESA_FATURAMENTO").setValue(field(o, "CODIGO_EMPRESA").value());
    field(DataSet, "DESC_EMPRESA_FATURAMENTO").setValue(field(*m_list.Q_Empresa, "DESC_EMPRESA_FATURAMENTO").value());
    if (!field(o, "CODIGO_DESPACHANTE").isNull()) {
        field(DataSet, "CODIGO_DESPACHANTE").setValue(field(o, "CODIGO_DESPACHANTE").value());
        field(DataSet, "RAZAO_SOCIAL_DESPACHANTE").setValue(field(o, "RAZAO_SOCIAL_DESPACHANTE").value());
    }
    defaultsFromLatestInvoice();
    TF_OrdemVendaExportacaoDetalheInvoice &window = invoiceWindow();
    // A new invoice has no container, let alone a billed one: its billing company is open, whatever the
    // invoice edited before left.
    window.habilitaEmpresaFaturamento(true);
    window.DBEdit3->setReadOnly(false);
    // With automatic numbering the reference copied above is cleared and the field locked. The
    // number is drawn in Q_InvoiceBeforePost, so an insert that is given up does not use one.
    if (field(*Q_ParametroExportacao, "NUMERACAO_AUTOMATICA_INVOICE").asFloat() == 1) {
        field(DataSet, "NUMERO_INVOICE").clear();
        window.DBEdit3->setReadOnly(true);
    }
}

// The transport of the order's latest invoice when it has a carrier and both ports; else the ports of
// the order's proforma.
void TF_OrdemVendaExportacaoDetalhe::defaultsFromLatestInvoice()
{
    OneUseQuery latest(sqls::TransporteUltimaInvoice);
    latest.bind("id_ordem_venda", field(order(), "ID_ORDEM_VENDA").value()).query.open();
    if (!latest.query.isEmpty()) {
        // Each pair is the field of the new invoice and then the column of the query it comes
        // from. The two names differ just for COMPANHIA_TRANSPORTE, which is read from COMPANHIA.
        const std::pair<const char *, const char *> copied[] = {
            {"MODO_TRANSPORTE", "MODO_TRANSPORTE"},
            {"ID_COMPANHIA_TRANSPORTE", "ID_COMPANHIA_TRANSPORTE"},
            {"PORTO_ORIGEM", "PORTO_ORIGEM"},
            {"PORTO_DESTINO", "PORTO_DESTINO"},
            {"DADOS_BANCO", "DADOS_BANCO"},
            {"BANCO_CO_RESPONSAVEL", "BANCO_CO_RESPONSAVEL"},
            {"DESC_MODO_TRANSPORTE", "DESC_MODO_TRANSPORTE"},
            {"COMPANHIA_TRANSPORTE", "COMPANHIA"},
            {"DESC_PORTO_ORIGEM", "DESC_PORTO_ORIGEM"},
            {"DESC_PORTO_DESTINO", "DESC_PORTO_DESTINO"},
        };
        for (const auto &[to, from] : copied)
            field(*Q_Invoice, to).setValue(field(latest.query, from).value());
        return;
    }
    // Read again for this order: the dataset may still hold the proforma of an order shown before.
    reopenProforma(field(order(), "NUMERO_PROFORMA").asString());
    // Without a proforma the ports stay unset for the user to fill in.
    if (Q_Proforma->isEmpty())
        return;
    field(*Q_Invoice, "PORTO_ORIGEM").setValue(field(*Q_Proforma, "PORTO_ORIGEM").value());
    field(*Q_Invoice, "PORTO_DESTINO").setValue(field(*Q_Proforma, "PORTO_DESTINO").value());
    field(*Q_Invoice, "DESC_PORTO_ORIGEM").setValue(field(*Q_Proforma, "DESCRICAO_PORTO_ORIGEM").value());
    field(*Q_Invoice, "DESC_PORTO_DESTINO").setValue(field(*Q_Proforma, "DESCRICAO_PORTO_DESTINO").value());
}

// Runs before each store, first deriving the dependent fields and then going through the steps
// that can stop it. A step stops the store by leaving with an exception, after which
// Q_InvoiceAfterPost does not run and nothing is written.
void TF_OrdemVendaExportacaoDetalhe::Q_InvoiceBeforePost(data::DataSet &DataSet)
{
    // The national value is derived again at each store: a sale value of 1000 at a rate of 5.2
    // gives 5200, and a rate of 0 gives 0.
    field(DataSet, "VALOR_MOEDA_NACIONAL")
        .setAsFloat(field(DataSet, "VALOR_MOEDA_VENDA").asFloat() * field(DataSet, "VALOR_TAXA_CAMBIO").asFloat());
    const QString description = field(DataSet, "DESC_MODO_TRANSPORTE").asString();
    const std::pair<const char *, const char *> modes[] = {{"Marítimo", "M"}, {"Aéreo", "A"}, {"Rodoviário", "R"}};
    // The code follows the chosen description, so "Aéreo" stores "A". A text outside the table
    // leaves the code as it was, which for a new row is the default or the copied one. The
    // accented texts must be decoded as UTF-8 or they would not match.
    for (const auto &[text, code] : modes)
        if (description == QString::fromUtf8(text))
            field(DataSet, "MODO_TRANSPORTE").setAsString(QLatin1String(code));
    // A number is drawn for a new row alone; a changed invoice keeps the one it has.
    if (DataSet.state() == data::DataSetState::Insert &&
        field(*Q_ParametroExportacao, "NUMERACAO_AUTOMATICA_INVOICE").asFloat() == 1)
        numeraInvoice();
    // The question concerns billed containers, which a new invoice cannot have yet, so it is
    // limited to changes.
    if (DataSet.state() == data::DataSetState::Edit)
        perguntaCalculoComissao();
    TF_OrdemVendaExportacaoDetalheInvoice::exigeEntidadeAtiva("zelta_fin.representante", "codigo_representante",
                                                              field(DataSet, "CODIGO_AGENTE").value(),
                                                              TF_OrdemVendaExportacaoDetalheInvoice::ComagInativo);
    TF_OrdemVendaExportacaoDetalheInvoice::exigeEntidadeAtiva(
        "zelta_mat.fornecedor", "codigo_fornecedor", field(DataSet, "CODIGO_DESPACHANTE").value(),
        TF_OrdemVendaExportacaoDetalheInvoice::DespachanteInativo);
}

// The next number of the numbering company (the head office): each increment is committed at once and
// read back as this session produced it, so that two sessions never take the same number; numbers that
// already name an invoice are skipped.
void TF_OrdemVendaExportacaoDetalhe::numeraInvoice()
{
    const double numberingCompany = empresaMatriz;
    const auto parameters =
        BuscaRegistro(QStringLiteral("zelta_ven.parametro_exportacao"), QStringLiteral("sufixo_numeracao_invoice"),
                      QStringLiteral("codigo_empresa"), {}, data::Variant(numberingCompany));
    // Stops before the counter is raised. The abort must not return, because the lines below
    // dereference the parameters.
    if (!parameters) {
        widgets::Dialogs::error(QStringLiteral("Parâmetros de exportação não encontrados para a empresa %1.")
                                    .arg(plainNumber(numberingCompany)));
        data::silentAbort();
    }
    const QString suffix = parameters->paramByName(QStringLiteral("sufixo_numeracao_invoice")).asString().trimmed();
    QString number;
    for (;;) {
        OneUseQuery increment(sqls::ProximoNumeroInvoice);
        increment.bind("CODIGO_EMPRESA", numberingCompany).query.execSql();
        OneUseQuery taken(sqls::NumeroInvoiceTomado);
        taken.query.open();
        // With 125 read back and the suffix "A" the candidate is "125/A"; without a suffix it is
        // "125". If that text already names an invoice, the next round raises the counter and
        // tries "126/A". The loop ends at the first free text.
        number = plainNumber(field(taken.query, "ULTIMO_NUMERO_INVOICE").asFloat());
        if (!suffix.isEmpty())
            number += u'/' + suffix;
        OneUseQuery exists(sqls::NumeroInvoiceExiste);
        exists.bind("numero_invoice", number).query.open();
        if (exists.query.isEmpty())
            break;
    }
    const data::Variant company = field(order(), "CODIGO_EMPRESA").value();
    // The increment changed stored parameters, so the dataset that holds them is read again. With
    // head office 1, an order of company 2 reopens Q_ParametroMatriz for company 1, while an order
    // of company 1 reopens Q_ParametroExportacao. The two queries name their company parameter
    // differently, hence the choices below.
    data::Query &reopened = company.toDouble() != numberingCompany ? *Q_ParametroMatriz : *Q_ParametroExportacao;
    reopened.close();
    reopened
        .paramByName(&reopened == Q_ParametroMatriz ? QStringLiteral("codigo_empresa_matriz")
                                                    : QStringLiteral("codigo_empresa"))
        .setValue(&reopened == Q_ParametroMatriz ? data::Variant(numberingCompany) : company);
    reopened.open();
    field(*Q_Invoice, "NUMERO_INVOICE").setAsString(number);
}

// A change of the commission of an invoice with billed containers asks whether to calculate it; "Não"
// gives the row its stored values back and stops the store.
void TF_OrdemVendaExportacaoDetalhe::perguntaCalculoComissao()
{
    bool changed = false;
    for (const char *name : {"ID_INVOICE", "PERCENTUAL_COMISSAO", "TIPO_COMISSAO", "CODIGO_AGENTE"}) {
        // Stored and current values are compared as text, and one difference among the four fields
        // is enough.
        const data::Field &f = field(*Q_Invoice, name);
        changed = changed || f.oldValue().toText() != f.value().toText();
    }
    if (!changed)
        return;
    OneUseQuery billed(sqls::VerificaPedFaturado);
    billed.bind("id_invoice", field(*Q_Invoice, "ID_INVOICE").value())
        .bind("codigo_empresa", field(order(), "CODIGO_EMPRESA").value())
        .query.open();
    // Without billed containers there is no question. "Sim" calculates nothing at this point; it
    // simply lets the store go on.
    if (billed.query.isEmpty() || widgets::Dialogs::confirm(QStringLiteral("Deseja calcular comissão?")))
        return;
    widgets::Dialogs::message(widgets::MessageKind::Confirmation, QStringLiteral("Operação cancelada pelo Usuário"));
    // The cancel has to come before the abort, which leaves the method by exception.
    Q_Invoice->cancel();
    data::silentAbort();
}

// Each store and delete is written at once; a delete the database refuses gives the row back.
void TF_OrdemVendaExportacaoDetalhe::Q_InvoiceAfterPost(data::DataSet &)
{
    // commitUpdates clears the cached change, so it may run only after the write has succeeded. If
    // applyUpdates throws, it is skipped.
    Q_Invoice->applyUpdates();
    Q_Invoice->commitUpdates();
}

void TF_OrdemVendaExportacaoDetalhe::Q_InvoiceAfterDelete(data::DataSet &)
{
    try {
        Q_Invoice->applyUpdates();
    } catch (...) {
        Q_Invoice->cancelUpdates();
        // The error is passed on after the row is restored, so the caller still learns that the
        // delete failed, and commitUpdates below is not reached.
        throw;
    }
    Q_Invoice->commitUpdates();
}

// The grid's totals, which recalculations may have changed since the list was read, survive the edit.
void TF_OrdemVendaExportacaoDetalhe::Q_InvoiceBeforeEdit(data::DataSet &DataSet)
{
    // RecalculaTotalInvoice puts its results into the grid's display and not into Q_Invoice, so
    // the dataset's own totals can be older. They are therefore read from the grid here and kept
    // in three members until Q_InvoiceAfterEdit writes them into the row.
    const int row = rowOfInvoice(*DTVInvoice, field(DataSet, "ID_INVOICE").asFloat());
    if (row < 0)
        return;
    const auto total = [&](const char *name) {
        return DTVInvoice->value(row, DTVInvoice->columnByField(QLatin1String(name))).toDouble();
    };
    ValorMoedaVenda = total("VALOR_MOEDA_VENDA");
    ValorMoedaNacional = total("VALOR_MOEDA_NACIONAL");
    ValorFrete = total("VALOR_FRETE");
}

void TF_OrdemVendaExportacaoDetalhe::Q_InvoiceAfterEdit(data::DataSet &DataSet)
{
    // The fields can be set now because the row has entered editing; Q_InvoiceBeforeEdit could
    // only collect the values.
    field(DataSet, "VALOR_MOEDA_VENDA").setAsFloat(ValorMoedaVenda);
    field(DataSet, "VALOR_MOEDA_NACIONAL").setAsFloat(ValorMoedaNacional);
    field(DataSet, "VALOR_FRETE").setAsFloat(ValorFrete);
    OneUseQuery billed(sqls::InvoiceFaturada);
    billed.bind("ID_INVOICE", field(DataSet, "ID_INVOICE").value()).query.open();
    // An empty result means the invoice is not billed, and its billing company may still be
    // changed.
    invoiceWindow().habilitaEmpresaFaturamento(billed.query.isEmpty());
}

// Sums up the current invoice from the database and shows the result in its grid row. The dataset
// is not changed, so no store is triggered; the next edit of the invoice picks the new totals up
// from the grid.
void TF_OrdemVendaExportacaoDetalhe::RecalculaTotalInvoice()
{
    const double id = field(*Q_Invoice, "ID_INVOICE").asFloat();
    OneUseQuery totals(sqls::TotaisInvoice);
    totals.bind("id_invoice", id)
        .bind("utiliza_valor_base_fob", double(field(*Q_ParametroExportacao, "UTILIZA_VALOR_BASE_FOB").asInteger()))
        .query.open();
    const int row = rowOfInvoice(*DTVInvoice, id);
    if (row < 0)
        return;
    const double sale = field(totals.query, "VALOR_TOTAL").asFloat();
    const double notes = field(totals.query, "VALOR_TOTAL_NF").asFloat();
    // The total of the notes takes precedence when there is one. A sale of 1000 at a rate of 5
    // shows 5000 while the notes total is 0, but 5100 once the notes add up to 5100.
    const double values[] = {sale, notes > 0 ? notes : sale * field(*Q_Invoice, "VALOR_TAXA_CAMBIO").asFloat(),
                             field(totals.query, "VALOR_FRETE").asFloat()};
    for (int i = 0; i < 3; ++i)
        DTVInvoice->setDisplayValue(row, DTVInvoice->columnByField(QLatin1String(TotalColumns[i])), values[i]);
}

void TF_OrdemVendaExportacaoDetalhe::b_adicionaClick()
{
    saveOrderAndKeepEditing();
    // An agent is required unless the commission type is "S". The order has already been saved at
    // this point, also when the invoice is then refused.
    if (field(order(), "TIPO_COMISSAO").asString() != QLatin1String("S") && field(order(), "CODIGO_AGENTE").isNull()) {
        widgets::Dialogs::information(QStringLiteral(
            "Para inserir uma Invoice é necessário informar um Agente na Ordem de Venda para calcular comissão."));
        return;
    }
    cxGrid1->setFocus(Qt::OtherFocusReason);
    // The focused level decides what is added. No focused view counts as the invoice level, and a
    // view other than DTVInvoice leads to a new container.
    if (cxGrid1->focusedView() && cxGrid1->focusedView() != DTVInvoice) {
        TF_OrdemVendaExportacaoDetalheContainer &window = containerEditor(*this);
        window.habilitaEdicaoDUZA(true);
        window.NovoRegistro(*Q_Container);
        return;
    }
    TF_OrdemVendaExportacaoDetalheInvoice &window = invoiceWindow();
    // The switches are set on each add because b_modificaClick may have left the window restricted
    // for an earlier invoice.
    window.Parametro_DUZA = 0;
    window.habilitaEdicaoDUZA(true);
    window.habilitaContratosDUZA(true);
    window.NovoRegistro(*Q_Invoice);
}

void TF_OrdemVendaExportacaoDetalhe::b_modificaClick()
{
    const double duza = field(*Q_ParametroExportacao, "UTILIZA_INTEGRACAO_DUZA").asFloat();
    // Without the integration the order is saved at once, for both levels. With it, the save waits
    // until the level is known and happens on the invoice path alone.
    if (duza == 0)
        saveOrderAndKeepEditing();
    cxGrid1->setFocus(Qt::OtherFocusReason);
    if (cxGrid1->focusedView() && cxGrid1->focusedView() != DTVInvoice) {
        // Stricter than the add command: a focused view that is neither the invoices nor the
        // containers changes nothing.
        if (cxGrid1->focusedView() != DTVContainer)
            return;
        // With the integration queue the container may be changed here only when the company allows it; the
        // order is then not saved first.
        TF_OrdemVendaExportacaoDetalheContainer &window = containerEditor(*this);
        window.habilitaEdicaoDUZA(duza == 0 ||
                                  field(*Q_ParametroExportacao, "DUZA_PERMITE_EDITAR_CONTAINER").asFloat() == 1);
        window.AlteraRegistro(*Q_Container);
        abreProdutosContainers();
        return;
    }
    TF_OrdemVendaExportacaoDetalheInvoice &window = invoiceWindow();
    window.Parametro_DUZA = duza;
    // Editing is open without the integration, or with it when the company's parameter is 1. The
    // contracts follow a parameter of their own, so an invoice can be locked while its contracts
    // stay open, or the reverse.
    window.habilitaEdicaoDUZA(duza == 0 || field(*Q_ParametroExportacao, "DUZA_PERMITE_EDITAR_INVOICE").asFloat() == 1);
    window.habilitaContratosDUZA(duza == 0 ||
                                 field(*Q_ParametroExportacao, "DUZA_PERMITE_EDITAR_CONTRATO").asFloat() == 1);
    // This is the save postponed at the top. Either way it comes before AlteraRegistro, so the
    // invoice is opened after its order has been stored.
    if (duza != 0)
        saveOrderAndKeepEditing();
    window.AlteraRegistro(*Q_Invoice);
}

// A user who may not delete cannot delete invoices from the tab either.
void TF_OrdemVendaExportacaoDetalhe::b_excluiClick()
{
    // The permission is tested first, so a user without it is not even asked.
    if (NO_Delete || !widgets::Dialogs::confirm(QStringLiteral("Deseja excluir registro?")))
        return;
    // With no level focused the delete applies to the current invoice. An empty list or another
    // view deletes nothing. For an invoice, Q_InvoiceAfterDelete then writes the delete to the
    // database.
    widgets::GridView *view = cxGrid1->focusedView() ? cxGrid1->focusedView() : DTVInvoice;
    if (view == DTVInvoice && !Q_Invoice->isEmpty())
        Q_Invoice->deleteRecord();
    else if (view == DTVContainer && !Q_Container->isEmpty())
        Q_Container->deleteRecord();
}

} // namespace zelta::exportorders
