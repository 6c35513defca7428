// The pradelha transit guide on RDprint2, set to 68 lines at eight lines per inch and 17 characters
// per inch: 19 items a page from line 19, page totals of weight and volumes, the memo (with the first
// row's order observation after it) line by line justified to 74 characters, a large-print footer
// with the plant's name and SIF, and the "DIVERSOS" decision cleared at the end.
#include "contract/U_CertificadoInspecao.h"
#include "platform/textprinter/TextPrinter.h"
#include "prints/classic/ClassicPrint.h"
#include "prints/classic/ClassicPrints.h"
#include "prints/contract/TextLayout.h"

namespace zelta::U_Impressao_Guia_Transito_Pradelha {
namespace {

using namespace prints::classic;
using prints::Cpi17;
using prints::Cpi20;
using W = host::TF_CertificadoInspecao;

const ClassicField Rodape[] = {
    {39, 19, coluna("NOTAS")},
    {39, 56, edit(&W::edSerie)},
    {39, 73, pesoPagina(15)},
    {39, 95, quantidadePagina(10)},
    {42, 23, coluna("PONTO_EMBARQUE"), Cpi20},
    {42, 84, remetente, Cpi20},
    {44, 23, texto(QStringLiteral("PRADELHA")), Cpi20},
    {44, 88, consignatario, Cpi20},
    {46, 33, texto(QStringLiteral("S.I.F.: 7316")), Cpi20},
    {46, 88, embarcador, Cpi20},
    {48, 26, coluna("MEIO_TRANSPORTE"), Cpi20},
    {48, 84, destino, Cpi20},
    {50, 23, horaLacracaoSeHouver, Cpi20},
    {50, 84, lacreSifSeHouver, Cpi20},
    {51, 71, vias},
    {54, 66, primeiros(20, coluna("CIDADE"))},
    {54, 97, dia},
    {54, 107, mes},
    {54, 127, ano4},
};

void configuraImpressora(ClassicPrint &print)
{
    textprinter::TextPrinter &printer = print.printer();
    printer.setDefaultPitch(textprinter::Pitch::S17cpp);
    printer.setLinesPerInch(textprinter::LinesPerInch::Oito);
    printer.setLinesPerPage(68);
}

FirstRow primeiraLinha(ClassicPrint &print)
{
    W &window = print.window();
    FirstRow row{.consignee = typedOr(window.edit_consignatario, firstRowColumn(print, "CONSIGNATARIO")),
                 .sender = typedOr(window.edit_remetente, firstRowColumn(print, "REMETENTE")),
                 .shipper = typedOr(window.edit_embarcador, firstRowColumn(print, "EMBARCADOR"))};
    const std::optional<QDateTime> typed = typedIssueDate(print);
    row.date = typed ? *typed : billingDate(print);
    return row;
}

// The memo with the first row's order observation after a blank, as the print shows it; the memo on
// the window keeps what the user typed.
QString observacao(ClassicPrint &print)
{
    const QString order = firstRowColumn(print, "OBSERVACAO_CERTIFICADO");
    return prints::Trim(order).isEmpty() ? memo(print) : prints::Trim(memo(print) + u' ' + order);
}

const ClassicLayout Layout{
    .printer = &W::RDprint2,
    .prepare = configuraImpressora,
    .firstRow = primeiraLinha,
    .observation = observacao,
    .firstLine = 19,
    .itemsPerPage = 19,
    .itemRow = itemRow({.description = 4, .weight = 73, .quantity = 95, .quantityWidth = 9, .nature = 115},
                       "NUMERO_VOLUMES", "EMBALAGEM"),
    .quantityColumn = "NUMERO_VOLUMES",
    .closing = {.count = 78, .column = 2, .style = prints::Cpi10},
    .observationArea =
        memoLineRows({.labelColumn = 4, .labelStyle = Cpi17, .textColumn = 8, .textStyle = Cpi17, .width = 74}),
    .footer = Rodape,
    .clearsDiversos = true,
};

} // namespace

void ImprimeGuia(host::TF_CertificadoInspecao *&F_CertificadoInspecao)
{
    printClassic(*F_CertificadoInspecao, Layout);
}

} // namespace zelta::U_Impressao_Guia_Transito_Pradelha
