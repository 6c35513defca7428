/*
 * Builds two nearly equal layouts from one footer function and one set of item columns, then
 * prints through the shared inline routine. Changing a place inside the function affects both
 * kinds of product; a difference between them has to come in as a parameter.
 */
#include "prints/inline/U_Impressao_Certificado_Sanitario_Cordana_Pirelo.h"

#include "prints/inline/InlinePrint.h"

namespace zelta::U_Impressao_Certificado_Sanitario_Cordana_Pirelo {
namespace {

using prints::InlineFooter;
using prints::InlineLayout;

// One form for both kinds of product; only the city moves.
// clang-format off
constexpr InlineFooter rodape(int cityColumn)
{
    return {.notes = {29, 30}, .series = {29, 60}, .weight = {29, 85}, .quantity = {29, 106}, .degrees = {29, 132},
            .boardingPoint = {33, 37}, .sender = {33, 106},
            .brand = {35, 37}, .consignee = {35, 106},
            .origin = {37, 40}, .shipper = {37, 106},
            .vehicle = {39, 34}, .destination = {39, 106},
            .sealTime = {41, 49}, .sealNumber = {41, 106},
            .copies = {43, 85},
            .city = {47, cityColumn}, .day = {47, 101}, .month = {47, 117}, .year = {47, 150}};
}
// clang-format on

constexpr prints::ItemColumns Itens{.description = 8, .weight = 85, .quantity = 106, .nature = 130};

const prints::InlineMember Certificado{
    .edible = InlineLayout{.firstLine = 17, .itemRows = 12, .items = Itens, .footer = rodape(64)},
    .nonEdible = InlineLayout{.firstLine = 17, .itemRows = 12, .items = Itens, .footer = rodape(62)},
    .issueDate = prints::IssueDate::Today,
    .plates = QStringLiteral("PLACA_VEICULO"),
    .lotSelectComment = QStringLiteral("/*PRG# 6111*/ "),
};

} // namespace

void ImprimeCertificado(host::TF_CertificadoInspecao *&F_CertificadoInspecao)
{
    prints::printInline(*F_CertificadoInspecao, Certificado);
}

} // namespace zelta::U_Impressao_Certificado_Sanitario_Cordana_Pirelo
