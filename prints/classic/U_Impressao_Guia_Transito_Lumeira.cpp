// The lumeira transit guide: its own statement (one row per product, the invoice range), 15 items a
// page from line 12 on RDprint2, the observation kept in the last lines of every page that reaches
// them, and the rest of the last page filled with the observation and rows of "X".
#include "host/windows/U_CertificadoInspecao.h"
#include "platform/data/Query.h"
#include "prints/classic/ClassicPrint.h"
#include "prints/classic/ClassicPrints.h"
#include "prints/classic/ReportStatements.h"
#include "prints/contract/WorkstationClock.h"

namespace zelta::U_Impressao_Guia_Transito_Lumeira {
namespace {

using namespace prints::classic;
using prints::Cpi10;
using prints::Cpi17;
using W = host::TF_CertificadoInspecao;

constexpr int ObservationColumn = 5;

const ClassicField Rodape[] = {
    {27, 18, coluna("NOTAS")},
    {27, 58, edit(&W::edSerie)},
    {27, 122, temperatura},
    {27, 76, pesoPagina(15)},
    {27, 96, quantidadePagina(9)},
    {29, 28, transferencia(&W::edtPontoEmbarque, coluna("PONTO_EMBARQUE"))},
    {29, 84, transferencia(&W::edtRemetente, remetente)},
    {31, 28, texto(QStringLiteral("CARIMBO OFICIAL"))},
    {31, 84, consignatario},
    {32, 35, transferencia(&W::edtEstabelecimentoOrigem, origemOuSif)},
    {32, 86, transferencia(&W::edtEmbarcador, embarcador)},
    {34, 33, coluna("MEIO_TRANSPORTE")},
    {34, 84, destino},
    {35, 35, horaLacracao},
    {35, 84, lacreSif},
    {37, 74, viasSeHouver},
    {39, 72, coluna("CIDADE")},
    {39, 98, dia, Cpi10},
    {39, 110, mes, Cpi10},
    {39, 128, ano4, Cpi10},
};

FirstRow primeiraLinha(ClassicPrint &print)
{
    W &window = print.window();
    FirstRow row{.consignee = typedOr(window.edit_consignatario, firstRowColumn(print, "CONSIGNATARIO")),
                 .date = typedIssueDate(print).value_or(prints::Now())};
    if (!corvelha(print, row)) {
        row.sender = typedOr(window.edit_remetente, firstRowColumn(print, "REMETENTE"));
        row.shipper = typedOr(window.edit_embarcador, firstRowColumn(print, "EMBARCADOR"));
    }
    return row;
}

void alteraRelatorio(ClassicPrint &print)
{
    AlteraSQLRelatorio(print.window().Q_Relatorio);
}

// The last page: the observation block, then rows of "X" down to the last item line; an observation
// longer than the room left is cut at the page end.
void observacaoAteOFim(ClassicPrint &print)
{
    if (print.observation().size() < 2)
        return;
    QString text = blockText(print.observation());
    while (!print.page().isFull())
        print.writeRow(ObservationColumn, prints::takeObservationRow(text, 126), Cpi17);
}

const ClassicLayout Layout{
    .printer = &W::RDprint2,
    .prepare = alteraRelatorio,
    .firstRow = primeiraLinha,
    .observation = trimmedMemo,
    .firstLine = 12,
    .itemsPerPage = 15,
    .itemRow = itemRow({.description = 5, .weight = 76, .quantity = 96, .quantityWidth = 9, .nature = 115}),
    .afterItem = observationBlock({.column = ObservationColumn, .style = Cpi17}),
    .closing = {.when = Closing::When::NoObservationAndRoom, .count = 74, .column = 5, .style = Cpi10},
    .observationArea = observacaoAteOFim,
    .footer = Rodape,
};

} // namespace

void AlteraSQLRelatorio(data::Query *&Query)
{
    Query->close();
    Query->sql().clear();
    Query->sql().addLine(productStatement());
    Query->open();
}

void ImprimeGuia(host::TF_CertificadoInspecao *&F_CertificadoInspecao)
{
    printClassic(*F_CertificadoInspecao, Layout);
}

} // namespace zelta::U_Impressao_Guia_Transito_Lumeira
