// What the advanced search's jumps to an invoice and to a container share: the detail window's export
// parameters of the found row's company and its invoices of the found order, read again.
#pragma once

#include "platform/data/Variant.h"

namespace zelta::exportorders {

class TF_OrdemVendaExportacaoDetalhe;

// `idInvoice` narrows the invoices to the one found; Null reads all of the order's.
void reabreOrdemPesquisada(TF_OrdemVendaExportacaoDetalhe &detail, double codigoEmpresaOV, double idOrdemVenda,
                           const data::Variant &idInvoice);

} // namespace zelta::exportorders
