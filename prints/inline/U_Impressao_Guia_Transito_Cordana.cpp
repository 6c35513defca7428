#include "prints/inline/U_Impressao_Guia_Transito_Cordana.h"

#include "prints/inline/InlinePrint.h"

namespace zelta::U_Impressao_Guia_Transito_Cordana {
namespace {

using prints::InlineLayout;

// Shared by both forms; the footer's weight and quantity sit at the same 80 and 103, so move them
// together to keep the totals under their columns.
constexpr prints::ItemColumns Itens{.description = 8, .weight = 80, .quantity = 103, .nature = 122};

// clang-format off
const InlineLayout Comestivel{
    .firstLine = 17,
    .itemRows = 18,
    .items = Itens,
    .footer = {.notes = {36, 30}, .series = {36, 60}, .weight = {36, 80}, .quantity = {36, 103}, .degrees = {36, 122},
               .boardingPoint = {38, 37}, .sender = {38, 107},
               .brand = {40, 37}, .consignee = {40, 107},
               .origin = {42, 49}, .shipper = {42, 107},
               .vehicle = {44, 37}, .destination = {44, 107},
               .sealTime = {47, 49}, .sealNumber = {47, 107},
               .copies = {49, 104},
               .city = {51, 64}, .day = {51, 101}, .month = {51, 115}, .year = {51, 150}},
    .lastFooterYearColumn = 148,
};
// clang-format on

// clang-format off
const InlineLayout NaoComestivel{
    .firstLine = 17,
    .itemRows = 17,
    .items = Itens,
    .footer = {.notes = {35, 30}, .series = {35, 60}, .weight = {35, 80}, .quantity = {35, 103}, .degrees = {35, 122},
               .boardingPoint = {37, 37}, .sender = {37, 107},
               .brand = {39, 37}, .consignee = {39, 107},
               .origin = {42, 49}, .shipper = {42, 107},
               .vehicle = {44, 36}, .destination = {44, 107},
               .sealTime = {46, 49}, .sealNumber = {46, 107},
               .copies = {48, 104},
               .city = {50, 64}, .day = {50, 101}, .month = {50, 115}, .year = {50, 150}},
};
// clang-format on

const prints::InlineMember Guia{
    .edible = Comestivel,
    .nonEdible = NaoComestivel,
    .issueDate = prints::IssueDate::Today,
};

} // namespace

void ImprimeGuia(host::TF_CertificadoInspecao *&F_CertificadoInspecao)
{
    prints::printInline(*F_CertificadoInspecao, Guia);
}

} // namespace zelta::U_Impressao_Guia_Transito_Cordana
