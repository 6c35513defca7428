/*
 * Builds both forms of the transit guide from one footer function and one set of item columns,
 * then prints them through the shared inline routine. The vehicle plates are read from
 * PLACA_VEICULO instead of the default report column.
 */
#include "prints/inline/U_Impressao_Guia_Transito_Cordana_Pirelo.h"

#include "prints/inline/InlinePrint.h"

namespace zelta::U_Impressao_Guia_Transito_Cordana_Pirelo {
namespace {

using prints::InlineFooter;
using prints::InlineLayout;

// One form for both kinds of product; only the vehicle moves.
// clang-format off
constexpr InlineFooter rodape(int vehicleColumn)
{
    return {.notes = {29, 30}, .series = {29, 60}, .weight = {29, 85}, .quantity = {29, 106}, .degrees = {29, 132},
            .boardingPoint = {33, 37}, .sender = {33, 107},
            .brand = {35, 37}, .consignee = {35, 107},
            .origin = {37, 40}, .shipper = {37, 107},
            .vehicle = {39, vehicleColumn}, .destination = {39, 107},
            .sealTime = {41, 49}, .sealNumber = {41, 107},
            .copies = {43, 85},
            .city = {47, 64}, .day = {47, 101}, .month = {47, 117}, .year = {47, 150}};
}
// clang-format on

constexpr prints::ItemColumns Itens{.description = 8, .weight = 85, .quantity = 106, .nature = 130};

const prints::InlineMember Guia{
    .edible =
        InlineLayout{
            .firstLine = 17, .itemRows = 12, .items = Itens, .footer = rodape(34), .lastFooterYearColumn = 148},
    .nonEdible = InlineLayout{.firstLine = 17, .itemRows = 12, .items = Itens, .footer = rodape(37)},
    .issueDate = prints::IssueDate::Today,
    .plates = QStringLiteral("PLACA_VEICULO"),
};

} // namespace

void ImprimeGuia(host::TF_CertificadoInspecao *&F_CertificadoInspecao)
{
    prints::printInline(*F_CertificadoInspecao, Guia);
}

} // namespace zelta::U_Impressao_Guia_Transito_Cordana_Pirelo
