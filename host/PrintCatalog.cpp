/*
 * Answers which library exports print a plant document, and with what settings, from one fixed
 * table in memory. A command looks an export up by name, or walks the whole table to list it, and
 * gets back the window, printer and demo orders that steer the rest of its work. The table is
 * built at program start from the order lists above it and is constant afterwards, so the pointers
 * and spans handed out stay valid while the program runs.
 */
#include "host/PrintCatalog.h"

namespace zelta::host {
namespace {

// The demo shipments (appdb/demo/prints.sql): two orders of two clients on one shipping list, one
// order of edible products, one order of non-edible products.
const QList<int> TwoClients{531, 532};
// The lists that rows share stand before the table because objects at namespace scope in one file
// are initialised from top to bottom; moved below it, they would be copied before they were built.
const QList<int> Edible{533};
const QList<int> NonEdible{534};
// Inline prints: non-edible by-products of the branch (company 2), with a long observation.
const QList<int> BranchNonEdible{560};

constexpr PrintWindow Certificate = PrintWindow::Certificate;
constexpr PrintWindow StandAlone = PrintWindow::StandAlone;

// The initialisers are positional, so a row must follow the field order of PrintExport.
// Stand-alone rows must keep printer 1, because the print command reads their pages from RDprint1
// whatever the row says.
const PrintExport Exports[] = {
    {"ex_impressao_certificado_sanitario_avulso_quintara", "stand-alone", StandAlone, 1, TwoClients},
    {"ex_impressao_guia_transito_avulso_quintara", "stand-alone", StandAlone, 1, TwoClients},
    // The classic family's plants each print their own shipment: orders 591 (lumeira) to 599 (talvane).
    {"ex_impressao_certificado_sanitario_lumeira", "classic", Certificate, 2, {591}},
    {"ex_impressao_guia_transito_lumeira", "classic", Certificate, 2, {591}},
    {"ex_impressao_certificado_sanitario_lumeiranorte", "classic", Certificate, 2, {592}},
    {"ex_impressao_guia_transito_lumeiranorte", "classic", Certificate, 2, {592}},
    {"ex_impressao_certificado_sanitario_quintara", "classic", Certificate, 2, {593}},
    {"ex_impressao_guia_transito_quintaracarne", "classic", Certificate, 2, {594}},
    {"ex_impressao_certificado_sanitario_rubiane", "classic", Certificate, 1, {595}},
    {"ex_impressao_guia_transito_pradelha", "classic", Certificate, 2, {596}},
    {"ex_impressao_certificado_sanitario_brastel", "classic", Certificate, 1, {597}},
    {"ex_impressao_guia_transito_brastel", "classic", Certificate, 2, {597}},
    {"ex_impressao_certificado_sanitario_brastel_leste", "classic", Certificate, 2, {598}},
    {"ex_impressao_guia_transito_brastel_leste", "classic", Certificate, 2, {598}},
    {"ex_impressao_guia_transito_talvane", "classic", Certificate, 2, {599}},
    // The compact family's plants each print their own shipment: orders 571 (vendral) to 578 (sermide_lavrel).
    {"ex_impressao_certificado_sanitario_vendral", "compact", Certificate, 1, {571}},
    {"ex_ImpressaoGuiaTransitoVendral", "compact", Certificate, 1, {571}},
    {"ex_impressao_certificado_sanitario_rxtcarnes", "compact", Certificate, 1, {572}},
    {"ex_impressao_guia_transito_rxtcarnes", "compact", Certificate, 1, {572}},
    {"ex_impressao_certificado_sanitario_kdl_alimentos", "compact", Certificate, 1, {573}},
    {"ex_impressao_guia_transito_kdl_alimentos", "compact", Certificate, 1, {573}},
    {"ex_impressao_certificado_sanitario_colmeda", "compact", Certificate, 1, {574}},
    {"ex_impressao_guia_transito_colmeda", "compact", Certificate, 1, {574}},
    {"ex_impressao_certificado_sanitario_quirano", "compact", Certificate, 1, {575}},
    {"ex_ImpressaoGuiaTransitoSermide", "compact", Certificate, 1, {576}},
    {"ex_impressao_guia_transito_quirano", "compact", Certificate, 1, {575}},
    {"ex_impressao_guia_transito_velmar", "compact", Certificate, 1, {577}},
    {"ex_impressao_guia_transito_sermide_lavrel", "compact", Certificate, 1, {578}},
    {"ex_impressao_certificado_sanitario_cordana", "inline", Certificate, 1, Edible},
    {"ex_impressao_certificado_sanitario_cordana_pirelo", "inline", Certificate, 1, Edible},
    {"ex_impressao_certificado_sanitario_cordana_taubel", "inline", Certificate, 1, NonEdible},
    {"ex_ImpressaoCertificadoSanitarioCordanaVelmar", "inline", Certificate, 1, NonEdible},
    {"ex_impressao_guia_transito_cordana", "inline", Certificate, 1, Edible},
    {"ex_impressao_guia_transito_fontela", "inline", Certificate, 1, Edible},
    {"ex_impressao_guia_transito_cordana_pirelo", "inline", Certificate, 1, NonEdible},
    {"ex_ImpressaoGuiaTransitoCordanaVelmar", "inline", Certificate, 1, Edible},
    {"ex_impressao_certificado_sanitario_oresta", "inline", Certificate, 1, BranchNonEdible},
    {"ex_impressao_certificado_sanitario_ilvera", "inline", Certificate, 1, NonEdible},
};

} // namespace

bool PrintExport::isGuide() const
{
    // Case is ignored because names come in two styles: ex_impressao_guia_transito_lumeira and
    // ex_ImpressaoGuiaTransitoVendral both count as guides. The result picks the default document
    // kind on the certificate window.
    return QLatin1String(name).contains(QLatin1String("guia"), Qt::CaseInsensitive);
}

std::span<const PrintExport> printExports()
{
    return Exports;
}

// The match is exact, case included, since the entry's name is also what the library is searched
// for. An unknown or empty name gives nullptr, which callers must test before using the entry.
const PrintExport *findPrintExport(const QString &name)
{
    for (const PrintExport &entry : Exports)
        if (name == QLatin1String(entry.name))
            return &entry;
    return nullptr;
}

} // namespace zelta::host
