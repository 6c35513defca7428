#include "prints/contract/U_Impressao_Certificado_Sanitario_Avulso_Quintara.h"

#include "contract/U_CertificadoInspecaoAvulsa.h"
#include "prints/contract/StandAlonePrint.h"

namespace zelta::U_Impressao_Certificado_Sanitario_Avulso_Quintara {
namespace {

using prints::Cpi10;
using W = host::TF_CertificadoInspecaoAvulsa;

// Each entry gives line, column and value, some with a style. The weight and quantity totals
// repeat the columns and widths of Layout.items, so they stand under the product figures.
const prints::StandAloneField Rodape[] = {
    {24, 22, prints::editText(&W::Edit8)}, // invoice
    {24, 52, prints::editText(&W::Edit9)}, // series
    {24, 76, prints::pageWeight(15)},       {24, 97, prints::pageQuantity(10)},    {24, 116, prints::temperature},
    {26, 86, prints::editText(&W::Edit13)},                                        // sender
    {27, 86, prints::editText(&W::Edit2)},                                         // consignee
    {28, 36, prints::editText(&W::Edit14)},                                        // establishment of origin
    {28, 86, prints::editText(&W::Edit15)},                                        // shipper
    {29, 29, prints::editText(&W::Edit3)},                                         // means of transport
    {29, 86, prints::editText(&W::Edit4)},                                         // destination
    {30, 30, prints::editText(&W::Edit5)},                                         // seal time
    {30, 86, prints::sealAndOrigin},        {31, 61, prints::editText(&W::Edit7)}, // copies
    {34, 76, prints::day, Cpi10},           {34, 86, prints::monthName, Cpi10},    {34, 126, prints::year2, Cpi10},
};

// The observation may use all 12 rows. With exactly 12 products the page breaks even without a
// memo, so a second page follows. The footer refers to Rodape without copying it.
const prints::StandAloneLayout Layout{
    .firstLine = 11,
    .itemsPerPage = 12,
    .observationRows = 12,
    .items = {.description = 9, .weight = 76, .weightWidth = 15, .quantity = 97, .quantityWidth = 10, .nature = 110},
    .asterisks = 73,
    .continuaColumn = 124,
    .observationPrefix = {},
    .breakFullPageWithoutMemo = true,
    .footer = Rodape,
};

} // namespace

// The pointer is dereferenced at once, so the window must exist.
void ImprimeCertificado(host::TF_CertificadoInspecaoAvulsa *&F_CertificadoInspecaoAvulsa)
{
    prints::printStandAlone(*F_CertificadoInspecaoAvulsa, Layout);
}

} // namespace zelta::U_Impressao_Certificado_Sanitario_Avulso_Quintara
