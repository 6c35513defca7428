#include "prints/inline/U_Impressao_Certificado_Sanitario_Cordana.h"

namespace zelta::U_Impressao_Certificado_Sanitario_Cordana {
namespace {

using prints::InlineLayout;

// clang-format off
const InlineLayout Comestivel{
    .firstLine = 16,
    .itemRows = 18,
    .items = {.description = 8, .weight = 80, .quantity = 103, .nature = 122},
    .footer = {.notes = {35, 30}, .series = {35, 60}, .weight = {35, 80}, .quantity = {35, 103}, .degrees = {35, 122},
               .boardingPoint = {37, 37}, .sender = {37, 106},
               .brand = {39, 37}, .consignee = {39, 106},
               .origin = {41, 49}, .shipper = {41, 106},
               .vehicle = {43, 36}, .destination = {43, 106},
               .sealTime = {45, 49}, .sealNumber = {45, 106},
               .copies = {47, 99},
               .city = {50, 64}, .day = {50, 101}, .month = {50, 115}, .year = {50, 150}},
};
// clang-format on

// clang-format off
const InlineLayout NaoComestivel{
    .firstLine = 19,
    .itemRows = 14,
    .items = {.description = 8, .weight = 78, .quantity = 100, .nature = 119},
    .footer = {.notes = {34, 30}, .series = {34, 60}, .weight = {34, 78}, .quantity = {34, 100}, .degrees = {34, 120},
               .boardingPoint = {36, 37}, .sender = {36, 106},
               .brand = {38, 37}, .consignee = {38, 106},
               .origin = {40, 49}, .shipper = {40, 106},
               .vehicle = {42, 36}, .destination = {42, 106},
               .sealTime = {45, 49}, .sealNumber = {45, 106},
               .copies = {47, 95},
               .city = {49, 62}, .day = {49, 101}, .month = {49, 115}, .year = {49, 150}},
};
// clang-format on

const prints::InlineMember Certificado{
    .edible = Comestivel,
    .nonEdible = NaoComestivel,
    .issueDate = prints::IssueDate::ReportColumn,
    .lotSelectComment = QStringLiteral("/*PRG# 6111*/ "),
};

} // namespace

void ImprimeCertificado(host::TF_CertificadoInspecao *&F_CertificadoInspecao)
{
    prints::printInline(*F_CertificadoInspecao, Certificado);
}

// Returns a reference to a constant that lives as long as the program, so a caller may keep or
// copy it. A line or column changed in Comestivel therefore also moves the cordana_velmar print.
const prints::InlineLayout &LayoutComestivel()
{
    return Comestivel;
}

} // namespace zelta::U_Impressao_Certificado_Sanitario_Cordana
