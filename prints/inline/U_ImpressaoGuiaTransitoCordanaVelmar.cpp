/*
 * Describes the transit guide as constant data and passes it with the window to the shared inline
 * print routine. Both kinds of product take the same item columns and footer block, so moving a
 * field here moves it on both forms.
 */
#include "prints/inline/U_ImpressaoGuiaTransitoCordanaVelmar.h"

#include "prints/inline/InlinePrint.h"

namespace zelta::U_ImpressaoGuiaTransitoCordanaVelmar {
namespace {

using prints::InlineLayout;

// One form for both kinds of product; only the edible one moves the year of its last footer.
constexpr prints::ItemColumns Itens{.description = 8, .weight = 80, .quantity = 103, .nature = 122};

// clang-format off
constexpr prints::InlineFooter Rodape{
    .notes = {35, 30}, .series = {35, 60}, .weight = {35, 80}, .quantity = {35, 103}, .degrees = {35, 122},
    .boardingPoint = {37, 37}, .sender = {37, 106},
    .brand = {39, 37}, .consignee = {39, 106},
    .origin = {41, 49}, .shipper = {41, 106},
    .vehicle = {43, 36}, .destination = {43, 106},
    .sealTime = {45, 49}, .sealNumber = {45, 106},
    .copies = {47, 99},
    .city = {50, 64}, .day = {50, 101}, .month = {50, 115}, .year = {50, 150}};

const prints::InlineMember Guia{
    .edible = InlineLayout{.firstLine = 16, .itemRows = 18, .items = Itens, .footer = Rodape, .lastFooterYearColumn = 148},
    .nonEdible = InlineLayout{.firstLine = 16, .itemRows = 18, .items = Itens, .footer = Rodape},
    .issueDate = prints::IssueDate::Today,
    .lookupComment = QStringLiteral("/*PRG# 8273*/ "),
    .lotSelectComment = QStringLiteral("/*PRG# 8273*/ "),
    .lotUpdateComment = QStringLiteral("/*PRG# 8273*/ "),
};
// clang-format on

} // namespace

void ImprimeGuia(host::TF_CertificadoInspecao *&F_CertificadoInspecao)
{
    prints::printInline(*F_CertificadoInspecao, Guia);
}

} // namespace zelta::U_ImpressaoGuiaTransitoCordanaVelmar
