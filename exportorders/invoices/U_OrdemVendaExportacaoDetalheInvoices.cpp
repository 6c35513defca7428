// The "Invoices" tab of the export order detail window: the order's invoices with their totals, the
// transport captions that follow the current invoice, and the side panel of the tab's commands.
#include "exportorders/orders/OrderStatements.h"
#include "exportorders/orders/U_OrdemVendaExportacao.h"
#include "exportorders/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QFrame>
#include <QToolButton>

namespace zelta::exportorders {

namespace {

// The captions of the transport columns (ship, document number, document date) and whether the cargo
// dead line applies, by transport mode.
struct TransportCaptions
{
    const char *mode;
    const char *ship;
    const char *documentNumber;
    const char *documentDate;
    bool deadLine;
};

// clang-format off
constexpr TransportCaptions transportCaptions[] = {
    {"M", "Navio",       "Número BL",              "Data BL",              true},
    {"A", "No. Vôo",     "Número AWB",             "Data AWB",             true},
    {"R", "No. Veículo", "Número Doc. Transporte", "Data Doc. Transporte", false},
};
// clang-format on

bool isOne(const data::Query &query, const char *field)
{
    return query.fieldByName(QLatin1String(field)).asString() == QLatin1String("1");
}

} // namespace

void TF_OrdemVendaExportacaoDetalhe::buildInvoicesTab()
{
    using W = TF_OrdemVendaExportacaoDetalhe;
    widgets::LayoutBuilder ui(this);

    Q_Invoice = ui.component<data::Query>(QStringLiteral("Q_Invoice"), data::Generation::First);
    Q_Invoice->setDatabaseName(QStringLiteral("Data_Base"));
    Q_Invoice->setCachedUpdates(true);
    Q_Invoice->sql().setText(statements::InvoicesOrdem);
    for (const char *param : {"utiliza_valor_base_fob", "id_ordem_venda", "id_invoice"})
        Q_Invoice->paramByName(QLatin1String(param)).setDataType(data::DataType::Float);
    ui.bind(Q_Invoice->afterOpen, &W::Q_InvoiceAfterOpen);
    ui.bind(Q_Invoice->afterScroll, &W::Q_InvoiceAfterScroll);
    DS_Invoice = ui.component<data::DataSource>(QStringLiteral("DS_Invoice"));
    DS_Invoice->setDataSet(Q_Invoice);

    QFrame *body = widgets::panel(TabInvoices, QStringLiteral("pnlInvoices"), Qt::Horizontal, 1);
    cxGrid1 = widgets::make<widgets::Grid>(body, QStringLiteral("cxGrid1"));
    widgets::place(body, cxGrid1, 1);
    DTVInvoice = new widgets::GridView(this, QStringLiteral("DTVInvoice"));
    DTVInvoice->setDataSource(DS_Invoice);
    DTVInvoice->setEnterMovesToNextCell(true);
    // An invoice without containers still shows the container level, where "Inclui Item" adds its first one.
    DTVInvoice->setShowEmptyDetails(true);
    widgets::addColumns(DTVInvoice, {
                                        {"ID_INVOICE", "ID_INVOICE", 60, {}, true},
                                        {"NUMERO_INVOICE", "Invoice", 80, {}, true},
                                        {"NUMERO_RESERVA", "No. Reserva", 100, {}, true},
                                        {"DESC_MODO_TRANSPORTE", "Modo de Transporte", 110, {}, true},
                                        {"NOME_NAVIO", "Navio", 110, {}, true},
                                        {"DEAD_LINE_CARGA", "Dead Line", 80, {}, true},
                                        {"NUMERO_BL", "No. BL", 110, {}, true},
                                        {"DATA_BL", "Data BL", 80, {}, true},
                                        {"DATA_EXPECTATIVA_SAIDA", "Expectativa Saída", 100, {}, true},
                                        {"DATA_EXPECTATIVA_CHEGADA", "Expectativa Chegada", 110, {}, true},
                                        {"VALOR_FRETE", "Frete", 90, ",0.000;(,0.000)", true},
                                        {"VALOR_MOEDA_VENDA", "Valor Moeda Venda", 110, ",0.00;(,0.00)", true},
                                        {"VALOR_MOEDA_NACIONAL", "Valor Moeda Nacional", 120, ",0.00;(,0.00)", true},
                                    });
    DTVInvoice->columnByField(QStringLiteral("ID_INVOICE"))->setVisible(false);
    DTVInvoice->setShowFooter(true);
    DTVInvoice->columnByField(QStringLiteral("VALOR_MOEDA_VENDA"))
        ->setFooterSummary({widgets::SummaryKind::Sum, QStringLiteral(",0.00")});
    cxGrid1->setRootView(DTVInvoice);

    // The tab's commands: their handlers come with the invoice and container windows and the closure.
    pnlBotoesInvoice = widgets::panel(body, QStringLiteral("pnlBotoesInvoice"), Qt::Vertical);
    b_adiciona = ui.button(pnlBotoesInvoice, QStringLiteral("b_adiciona"), {"Inclui Item"}, {}, widgets::Glyph::New);
    b_modifica = ui.button(pnlBotoesInvoice, QStringLiteral("b_modifica"), {"Altera Item"}, {}, widgets::Glyph::Edit);
    b_exclui = ui.button(pnlBotoesInvoice, QStringLiteral("b_exclui"), {"Exclui Item"}, {}, widgets::Glyph::Delete);
    SpeedButton15 =
        ui.button(pnlBotoesInvoice, QStringLiteral("SpeedButton15"), {"&Encerrar Expedição"}, {}, widgets::Glyph::Ok);
    ui.bind(SpeedButton15, &TF_OrdemVendaExportacaoDetalhe::SpeedButton15Click);
}

// First switch to "Invoices" for the order: its invoices, the transport captions and the change command,
// which a company whose invoices the DUZA integration owns offers only when there is an invoice to change.
void TF_OrdemVendaExportacaoDetalhe::abreInvoices()
{
    Q_Invoice->close();
    Q_Invoice->paramByName(QStringLiteral("id_ordem_venda"))
        .setValue(order().fieldByName(QStringLiteral("ID_ORDEM_VENDA")).value());
    Q_Invoice->paramByName(QStringLiteral("utiliza_valor_base_fob"))
        .setValue(Q_ParametroExportacao->fieldByName(QStringLiteral("UTILIZA_VALOR_BASE_FOB")).value());
    Q_Invoice->open();
    AtualizaTitulosTransporte();
    // The button is decided for each order: an order of another company must not inherit its state. The
    // read-only mode holds (a change saves the order first).
    const bool duzaOwnsInvoices =
        isOne(*Q_ParametroExportacao, "UTILIZA_INTEGRACAO_DUZA") &&
        Q_ParametroExportacao->fieldByName(QStringLiteral("DUZA_PERMITE_EDITAR_INVOICE")).asString() ==
            QLatin1String("0");
    b_modifica->setEnabled(!NO_Update && (!duzaOwnsInvoices || !Q_Invoice->isEmpty()));
}

void TF_OrdemVendaExportacaoDetalhe::Q_InvoiceAfterOpen(data::DataSet &DataSet)
{
    for (const char *field :
         {"valor_frete", "valor_moeda_venda", "valor_moeda_nacional", "percentual_comissao", "VALOR_PREVISTO"})
        DataSet.fieldByName(QLatin1String(field)).setDisplayFormat(QStringLiteral(",0.00"));
    DataSet.fieldByName(QStringLiteral("valor_taxa_cambio")).setDisplayFormat(QStringLiteral(",0.0000"));
    DataSet.fieldByName(QStringLiteral("NUMERO_RE"))
        .setEditMask(Q_ParametroExportacao->fieldByName(QStringLiteral("MASCARA_NUMERO_RE")).asString().trimmed());
    DataSet.fieldByName(QStringLiteral("NUMERO_SD"))
        .setEditMask(Q_ParametroExportacao->fieldByName(QStringLiteral("MASCARA_NUMERO_SD")).asString().trimmed());
}

void TF_OrdemVendaExportacaoDetalhe::Q_InvoiceAfterScroll(data::DataSet &)
{
    AtualizaTitulosTransporte();
}

void TF_OrdemVendaExportacaoDetalhe::AtualizaTitulosTransporte()
{
    widgets::GridColumn *ship = DTVInvoice->columnByField(QStringLiteral("NOME_NAVIO"));
    ship->setWidth(110);
    const QString mode =
        Q_Invoice->isActive() ? Q_Invoice->fieldByName(QStringLiteral("MODO_TRANSPORTE")).asString() : QString();
    for (const TransportCaptions &captions : transportCaptions) {
        if (mode != QLatin1String(captions.mode))
            continue;
        ship->setCaption(QString::fromUtf8(captions.ship));
        DTVInvoice->columnByField(QStringLiteral("NUMERO_BL"))->setCaption(QString::fromUtf8(captions.documentNumber));
        DTVInvoice->columnByField(QStringLiteral("DATA_BL"))->setCaption(QString::fromUtf8(captions.documentDate));
        DTVInvoice->columnByField(QStringLiteral("DEAD_LINE_CARGA"))->setVisible(captions.deadLine);
    }
}

// The value columns name the currencies of the order (at start-up and when its currency changes).
void TF_OrdemVendaExportacaoDetalhe::setInvoiceValueCaptions()
{
    DTVInvoice->columnByField(QStringLiteral("VALOR_MOEDA_NACIONAL"))
        ->setCaption(QStringLiteral("Valor ") + order().fieldByName(QStringLiteral("cifra_moeda_nacional")).asString());
    DTVInvoice->columnByField(QStringLiteral("VALOR_MOEDA_VENDA"))
        ->setCaption(QStringLiteral("Valor ") + order().fieldByName(QStringLiteral("cifra_moeda")).asString());
}

} // namespace zelta::exportorders
