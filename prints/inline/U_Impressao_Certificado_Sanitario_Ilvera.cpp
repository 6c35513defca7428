#include "prints/inline/U_Impressao_Certificado_Sanitario_Ilvera.h"

#include "prints/inline/InlinePrint.h"

namespace zelta::U_Impressao_Certificado_Sanitario_Ilvera {
namespace {

using prints::InlineLayout;

// clang-format off
const InlineLayout Comestivel{
    .firstLine = 20,
    .itemRows = 16,
    .items = {.description = 8, .weight = 80, .quantity = 103, .nature = 122},
    .footer = {.notes = {37, 30}, .series = {37, 60}, .weight = {37, 80}, .quantity = {37, 103}, .degrees = {37, 122},
               .boardingPoint = {40, 37}, .sender = {40, 106},
               .brand = {41, 37}, .consignee = {41, 110},
               .origin = {43, 49}, .shipper = {43, 110},
               .vehicle = {44, 36}, .destination = {44, 106},
               .sealTime = {44, 49}, .sealNumber = {45, 106},
               .copies = {47, 88},
               .city = {53, 64}, .day = {53, 101}, .month = {53, 115}, .year = {53, 150}},
};
// clang-format on

// clang-format off
const InlineLayout NaoComestivel{
    .firstLine = 24,
    .itemRows = 11,
    .items = {.description = 8, .weight = 78, .quantity = 100, .nature = 119},
    .footer = {.notes = {36, 30}, .series = {36, 60}, .weight = {36, 78}, .quantity = {36, 100}, .degrees = {39, 120},
               .boardingPoint = {39, 37}, .sender = {39, 106},
               .brand = {41, 37}, .consignee = {41, 106},
               .origin = {43, 49}, .shipper = {43, 106},
               .vehicle = {45, 36}, .destination = {45, 106},
               .sealTime = {45, 49}, .sealNumber = {47, 110},
               .copies = {50, 88},
               .city = {53, 52}, .day = {53, 86}, .month = {53, 105}, .year = {53, 140}},
};
// clang-format on

// The plant is always the sender; its forms are 57 lines of 155 columns.
const prints::InlineMember Certificado{
    .edible = Comestivel,
    .nonEdible = NaoComestivel,
    .issueDate = prints::IssueDate::ReportColumn,
    .footerDate = prints::FooterDate::TodayUnlessCompanyData,
    .trimMemoFirst = false,
    .plates = QStringLiteral("PLACA_VEICULO"),
    .fixedSender = QStringLiteral("FRIGORIFICO ILVERA LTDA"),
    .originTakesTypedSif = false,
    .lotSelectComment = QStringLiteral("/*PRG# 8165*/ "),
    .printerSettings =
        prints::PrinterSettings{
            .lines = 57, .columns = 155, .furtherFirst = 1, .furtherSecond = 4, .beforeLookup = false},
};

} // namespace

// The window pointer is dereferenced at once, so it must point to a live window when this is
// called.
void ImprimeCertificado(host::TF_CertificadoInspecao *&F_CertificadoInspecao)
{
    prints::printInline(*F_CertificadoInspecao, Certificado);
}

} // namespace zelta::U_Impressao_Certificado_Sanitario_Ilvera
