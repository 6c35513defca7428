#include "prints/contract/U_Impressao_Guia_Transito_Avulso_Quintara.h"

#include "contract/U_CertificadoInspecaoAvulsa.h"
#include "prints/contract/StandAlonePrint.h"

namespace zelta::U_Impressao_Guia_Transito_Avulso_Quintara {
namespace {

using prints::Cpi10;
using W = host::TF_CertificadoInspecaoAvulsa;

// The page totals share columns 76 and 96, and their widths, with Layout.items; moving one means
// moving the other.
const prints::StandAloneField Rodape[] = {
    {27, 18, prints::editText(&W::Edit8)}, // invoice
    {27, 58, prints::editText(&W::Edit9)}, // series
    {27, 122, prints::temperature},
    {27, 76, prints::pageWeight(15)},
    {27, 96, prints::pageQuantity(9)},
    {29, 28, prints::editText(&W::Edit12)}, // boarding point
    {29, 84, prints::editText(&W::Edit13)}, // sender
    {31, 28, prints::fixedText(QStringLiteral("CARIMBO OFICIAL"))},
    {31, 84, prints::editText(&W::Edit2)},  // consignee
    {32, 35, prints::editText(&W::Edit14)}, // establishment of origin
    {32, 86, prints::editText(&W::Edit15)}, // shipper
    {34, 33, prints::editText(&W::Edit3)},  // means of transport
    {34, 84, prints::editText(&W::Edit4)},  // destination
    {35, 35, prints::editText(&W::Edit5)},  // seal time
    {35, 84, prints::sealAndOrigin},
    {37, 74, prints::editText(&W::Edit7)}, // copies
    {39, 72, prints::companyCity},
    {39, 98, prints::day, Cpi10},
    {39, 110, prints::monthName, Cpi10},
    {39, 128, prints::year4, Cpi10},
};

// The observation area is one row shorter than the product area: 13 products and the closing row
// already fill its 14 rows, so an observation then starts on a new page. With 15 products and an
// empty memo the print ends on that page.
const prints::StandAloneLayout Layout{
    .firstLine = 12,
    .itemsPerPage = 15,
    .observationRows = 14,
    .items = {.description = 5, .weight = 76, .weightWidth = 15, .quantity = 96, .quantityWidth = 9, .nature = 115},
    .asterisks = 74,
    .continuaColumn = 0,
    .observationPrefix = QStringLiteral("OBS:"),
    .breakFullPageWithoutMemo = false,
    .footer = Rodape,
};

} // namespace

void ImprimeGuia(host::TF_CertificadoInspecaoAvulsa *&F_CertificadoInspecaoAvulsa)
{
    prints::printStandAlone(*F_CertificadoInspecaoAvulsa, Layout);
}

} // namespace zelta::U_Impressao_Guia_Transito_Avulso_Quintara
