#include "prints/inline/U_Impressao_Certificado_Sanitario_Cordana_Taubel.h"

#include "prints/inline/InlinePrint.h"

namespace zelta::U_Impressao_Certificado_Sanitario_Cordana_Taubel {
namespace {

using prints::FooterKind;
using prints::InlineField;
using prints::InlineFooter;
using prints::InlineFooterTexts;
using prints::InlineLayout;

// One form for both kinds of product. The consignee, the destination and the seal number move between
// columns 112 and 115 with the footer and with where their text came from (the tables below).
// clang-format off
constexpr InlineFooter rodape(int degreesColumn, int cityColumn, prints::FormPlace consignee, prints::FormPlace destination)
{
    return {.notes = {38, 30}, .series = {38, 60}, .weight = {38, 77}, .quantity = {38, 100}, .degrees = {38, degreesColumn},
            .boardingPoint = {40, 37}, .sender = {40, 110},
            .brand = {42, 37}, .consignee = consignee,
            .origin = {44, 40}, .shipper = {44, 112},
            .vehicle = {46, 34}, .destination = destination,
            .sealTime = {48, 49},
            .copies = {50, 90},
            .city = {53, cityColumn}, .day = {53, 101}, .month = {53, 117}, .year = {53, 150}};
}
// clang-format on

bool last(const InlineFooterTexts &t)
{
    return t.kind == FooterKind::Last;
}

// The conditions of each pair are exact opposites, so one column gets the text and the other an
// empty string. A destination that was not typed prints at 112 on page breaks and at 115 in the
// last footer; a typed one stays at 112 throughout.
const InlineField ComestivelMovel[] = {
    {46, 112, [](const InlineFooterTexts &t) { return t.destinationTyped || !last(t) ? t.destination : QString(); }},
    {46, 115, [](const InlineFooterTexts &t) { return !t.destinationTyped && last(t) ? t.destination : QString(); }},
    {48, 112, [](const InlineFooterTexts &t) { return !last(t) ? t.sealNumber : QString(); }},
    {48, 115, [](const InlineFooterTexts &t) { return last(t) ? t.sealNumber : QString(); }},
};

// Here the seal number goes the other way from the edible form: 115 at a page break among the
// items, 112 while the observation continues and in the last footer.
const InlineField NaoComestivelMovel[] = {
    {42, 112, [](const InlineFooterTexts &t) { return t.consigneeTyped || !last(t) ? t.consignee : QString(); }},
    {42, 115, [](const InlineFooterTexts &t) { return !t.consigneeTyped && last(t) ? t.consignee : QString(); }},
    {48, 115,
     [](const InlineFooterTexts &t) { return t.kind == FooterKind::ItemPageBreak ? t.sealNumber : QString(); }},
    {48, 112,
     [](const InlineFooterTexts &t) { return t.kind != FooterKind::ItemPageBreak ? t.sealNumber : QString(); }},
};

constexpr prints::ItemColumns Itens{.description = 8, .weight = 77, .quantity = 100, .nature = 130};

// The empty place passed to rodape is the field its table prints: the destination for edible, the
// consignee for non-edible. extraFooter is a span that doesn't own its rows, so the tables must
// stay at namespace scope.
const prints::InlineMember Certificado{
    .edible = InlineLayout{.firstLine = 20,
                           .itemRows = 16,
                           .items = Itens,
                           .footer = rodape(132, 64, {42, 112}, {}),
                           .extraFooter = ComestivelMovel},
    .nonEdible = InlineLayout{.firstLine = 20,
                              .itemRows = 16,
                              .items = Itens,
                              .footer = rodape(130, 62, {}, {46, 112}),
                              .extraFooter = NaoComestivelMovel},
    .issueDate = prints::IssueDate::Today,
    .consigneeWidth = 36,
    .sealTimeWhenZero = QStringLiteral("XXXXXX"),
    .twoDigitYear = true,
    .lotSelectComment = QStringLiteral("/*PRG# 6111*/ "),
};

} // namespace

void ImprimeCertificado(host::TF_CertificadoInspecao *&F_CertificadoInspecao)
{
    prints::printInline(*F_CertificadoInspecao, Certificado);
}

} // namespace zelta::U_Impressao_Certificado_Sanitario_Cordana_Taubel
