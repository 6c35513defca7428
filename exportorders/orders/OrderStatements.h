// The statement texts of the export order windows, sent exactly as written.
#pragma once

#include <QString>

namespace zelta::exportorders::statements {

extern const QString ListaOrdens;
extern const QString InsereOrdem;
extern const QString AlteraOrdem;
extern const QString ExcluiOrdem;
extern const QString Empresas;
extern const QString CifraMoedaNacional;
extern const QString MascarasParametro;
extern const QString FilaIntegracao;
extern const QString ParametrosExportacao;
extern const QString ParametrosMatriz;
extern const QString ExcluiDistribuicao;
extern const QString ControleFinanceiroOP;
extern const QString InvoicesOrdem;
// The advanced search's three origins: orders, invoices and containers of a company (:codigo_empresa) in a
// situation (:Situacao 'A' open, 'F' closed, 'AB' both).
extern const QString PesquisaOrdensVenda;
extern const QString PesquisaInvoices;
extern const QString PesquisaContainers;

// The counter-marks that hold an order item, or the items a proforma change deletes.
extern const QString ContraMarcaDoItem;
extern const QString ContraMarcaDosItensProforma;

} // namespace zelta::exportorders::statements
