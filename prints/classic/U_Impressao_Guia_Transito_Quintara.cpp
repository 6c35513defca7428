// The quintaracarne transit guide: key list 0 from the orders marked in the grid, its own statement by
// invoice and product, one document per invoice, 15 items a page from line 12 on RDprint2, and up to
// ten observation lines: the memo's trimmed text filled with " X", of which the first 630 characters
// print in rows of 126. The memo itself is left as the user typed it.
#include "contract/U_CertificadoInspecao.h"
#include "prints/classic/ClassicPrint.h"
#include "prints/classic/ClassicPrints.h"
#include "prints/classic/ReportStatements.h"
#include "prints/contract/CertificateWindow.h"
#include "prints/contract/TextLayout.h"
#include "prints/contract/WorkstationClock.h"

namespace zelta::U_Impressao_Guia_Transito_Quintara {
namespace {

using namespace prints::classic;
using prints::Cpi10;
using prints::Cpi17;
using W = host::TF_CertificadoInspecao;

QString destinoSemDiversos(const ClassicContext &c)
{
    return c.window.ImprimeDiversos ? QString() : c.column(QStringLiteral("DESTINO"));
}

// Every footer reads its own invoice's row: at a change of invoice, the last row of the invoice that
// closes.
const ClassicField Rodape[] = {
    {27, 18, notas},
    {27, 58, edit(&W::edSerie)},
    {27, 122, temperatura},
    {27, 76, pesoPagina(15)},
    {27, 96, quantidadePagina(9)},
    {29, 28, coluna("PONTO_EMBARQUE")},
    {29, 84, remetente},
    {31, 28, texto(QStringLiteral("CARIMBO OFICIAL"))},
    {31, 84, diversosOu(coluna("CONSIGNATARIO"))},
    {32, 35, origemOuSif},
    {32, 86, embarcador},
    {34, 33, coluna("MEIO_TRANSPORTE")},
    {34, 84, destinoSemDiversos},
    {34, 86, diversosSeHouver},
    {35, 35, horaLacracao},
    {35, 84, lacreSif},
    {37, 74, vias},
    {39, 98, dia, Cpi10},
    {39, 110, mes, Cpi10},
    {39, 128, ano4, Cpi10},
};

void preparaRelatorio(ClassicPrint &print)
{
    rebuildKeyList(print);
    replaceReport(print, invoiceStatement(false));
}

FirstRow primeiraLinha(ClassicPrint &print)
{
    FirstRow row{.consignee = firstRowColumn(print, "CONSIGNATARIO"), .date = prints::Now()};
    if (!corvelha(print, row)) {
        row.sender = firstRowColumn(print, "REMETENTE");
        row.shipper = firstRowColumn(print, "EMBARCADOR");
    }
    return row;
}

constexpr int ObservationRowsPerPage = 12;
constexpr int ObservationLines = 10;
constexpr int RowWidth = 126;
constexpr int PrintedCharacters = 630;

// Each memo line takes a row; the text goes in rows of 126 characters of the memo's text, so the
// rows after the fifth stay empty. Once twelve lines of a page are used, the next row starts a new
// page (also when the items and the closing row already reach beyond the twelfth line).
void observacao(ClassicPrint &print)
{
    const QString typed = memo(print);
    if (typed.isEmpty())
        return;
    const QStringList lines = prints::memoLines(prints::Trim(typed) + prints::RepeteTexto(QStringLiteral(" X"), 2016))
                                  .mid(0, ObservationLines);
    const QString text = lines.join(QStringLiteral("\r\n"));
    for (qsizetype i = 0, position = 0; i < lines.size(); ++i, position += RowWidth) {
        if (print.page().used() >= ObservationRowsPerPage)
            print.pageBreak(Occasion::ObservationBreak);
        const int line = print.page().line();
        if (i == 0 || print.page().isEmpty())
            print.write(line, 5, QStringLiteral("OBS:"), Cpi17);
        if (position < PrintedCharacters)
            print.write(line, 9, print.window().RetiraQuebraLinha(prints::Trim(text.mid(position, RowWidth))), Cpi10);
        print.page().advance();
    }
}

const ClassicLayout Layout{
    .printer = &W::RDprint2,
    .prepare = preparaRelatorio,
    .firstRow = primeiraLinha,
    .observation = memo,
    .firstLine = 12,
    .itemsPerPage = 15,
    .itemRow = itemRow({.description = 5, .weight = 76, .quantity = 96, .quantityWidth = 9, .nature = 115}),
    .pagePerInvoice = true,
    .closing = {.count = 74, .column = 5, .style = Cpi10},
    .observationArea = observacao,
    .footer = Rodape,
};

} // namespace

void ImprimeGuia(host::TF_CertificadoInspecao *&F_CertificadoInspecao)
{
    printClassic(*F_CertificadoInspecao, Layout);
}

} // namespace zelta::U_Impressao_Guia_Transito_Quintara
