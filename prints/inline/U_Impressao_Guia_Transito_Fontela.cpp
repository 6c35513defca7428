/*
 * Describes one transit guide as constant data, its print positions and printer settings, and
 * passes it with the form object to the shared inline printer. Edible and non-edible products
 * share one layout, so moving a position in Formulario moves it for both.
 */
#include "prints/inline/U_Impressao_Guia_Transito_Fontela.h"

#include "prints/inline/InlinePrint.h"

namespace zelta::U_Impressao_Guia_Transito_Fontela {
namespace {

// One form for both kinds of product, drawn seven columns left of its offsets, with observation rows
// of 131 characters.
// clang-format off
const prints::InlineLayout Formulario{
    .firstLine = 17,
    .itemRows = 14,
    .columnBase = -7,
    .items = {.description = 8, .weight = 75, .quantity = 93, .nature = 115},
    .footer = {.notes = {33, 25}, .series = {33, 48}, .weight = {33, 75}, .quantity = {33, 93}, .degrees = {33, 122},
               .boardingPoint = {36, 29}, .sender = {36, 90},
               .brand = {38, 29}, .consignee = {38, 90},
               .origin = {40, 39}, .shipper = {40, 90},
               .vehicle = {42, 32}, .destination = {42, 90},
               .sealTime = {44, 49}, .sealNumber = {44, 90},
               .copies = {46, 88},
               .city = {49, 40}, .day = {49, 80}, .month = {49, 90}, .year = {49, 130}},
};
// clang-format on

const prints::InlineMember Guia{
    .edible = Formulario,
    .nonEdible = Formulario,
    .observationWidth = 131,
    .issueDate = prints::IssueDate::ReportColumn,
    .printerSettings =
        prints::PrinterSettings{
            .lines = 48, .columns = 136, .furtherFirst = 1, .furtherSecond = 3, .beforeLookup = true},
};

} // namespace

void ImprimeGuia(host::TF_CertificadoInspecao *&F_CertificadoInspecao)
{
    // The pointer is dereferenced at once, so it must already refer to a live form; the caller's
    // pointer is left unchanged. With columnBase at -7, description offset 8 prints at column 1
    // and weight offset 75 at column 68.
    prints::printInline(*F_CertificadoInspecao, Guia);
}

} // namespace zelta::U_Impressao_Guia_Transito_Fontela
