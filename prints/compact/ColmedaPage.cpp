/*
 * Builds the page layout that two documents share, taking a few of its fields from the differences
 * the caller passes. The footer table's values are functions, called only when a footer is
 * printed. The returned layout holds a view of that table, not a copy, so the table has to keep
 * its static lifetime.
 */
#include "prints/compact/ColmedaPage.h"

#include "contract/U_CertificadoInspecao.h"

namespace zelta::prints::compact {
namespace {

using W = host::TF_CertificadoInspecao;

// On fixed lines (the column base of -5 already added).
const CompactField Rodape[] = {
    {38, 20, notas},
    {38, 78, serie},
    {38, 93, pesoPagina(15)},
    {38, 130, temperatura},
    {41, 29, transferencia(&W::edtPontoEmbarque, "PONTO_EMBARQUE")},
    {41, 96, transferencia(&W::edtRemetente, &HeaderValues::sender)},
    {42, 28, transferencia(&W::edtMarca, "MARCA")},
    {42, 98, consignatario()},
    {43, 35, origem(true)},
    {43, 95, transferencia(&W::edtEmbarcador, &HeaderValues::shipper)},
    {44, 28, coluna("MEIO_TRANSPORTE")},
    {44, 93, destino},
    {45, 43, horaLacre},
    {46, 25, coluna("NUMERO_LACRE")},
    {47, 94, viasSeHouver},
    {51, 67, cidade(24, {}), Cpi10},
    {51, 115, dia, Cpi10},
    {51, 124, mes, Cpi10},
    {51, 152, ano4, Cpi10},
};

} // namespace

CompactLayout colmedaPage(const ColmedaDifferences &differences)
{
    return {
        .firstLine = 15,
        .rowsPerPage = 22,
        .items = {.description = 7,
                  .weight = 93,
                  .weightWidth = 15,
                  .quantity = 113,
                  .quantityWidth = differences.quantityWidth,
                  .nature = 130},
        .consignee = Consignee::Typed,
        .continuaColumn = 135,
        .continuaAfterItem = differences.continuaAfterItem,
        .continuaInObservation = Continua::FooterLine,
        .dateRows = true,
        .observation = Observation::Padded,
        .observationText = ObservationText::Memo,
        .observationColumn = 7,
        .observationWidth = 150,
        .fill = true,
        .footer = Rodape,
        .footerBelowRows = false,
        .footerReopensSif = differences.footerReopensSif,
    };
}

} // namespace zelta::prints::compact
