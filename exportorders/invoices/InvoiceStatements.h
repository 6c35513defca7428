// The statement texts of the export invoice windows, sent exactly as written.
#pragma once

#include <QString>

namespace zelta::exportorders::statements::invoices {

// Written with all columns named on both sides, so each bind name must match a field of the
// invoice query.
extern const QString InsereInvoice;
extern const QString AlteraInvoice;
extern const QString ExcluiInvoice;
extern const QString TransporteUltimaInvoice;
// Raises the company's counter, copies it to a ZELTA_SESSION row and commits, so the number is
// spent even if the caller later rolls back. An empty counter gives 1. NumeroInvoiceTomado reads
// it afterwards.
extern const QString ProximoNumeroInvoice;
extern const QString NumeroInvoiceTomado;
extern const QString NumeroInvoiceExiste;
extern const QString InvoiceFaturada;
// Containers are grouped before the sums, so container freight counts once: two products in a
// container with freight 100 still give 100.
extern const QString TotaisInvoice;
extern const QString VerificaPedFaturado;
extern const QString AgentePadrao;
extern const QString OrdemVendaInvoice;
extern const QString TipoExportacao;
// The window replaces the literal 'M' with the invoice's transport mode.
extern const QString PesquisaCompanhia;
extern const QString PesquisaPorto;
extern const QString PesquisaDespachante;
extern const QString PesquisaEmpresaFaturamento;
extern const QString PesquisaAgente;
extern const QString EnvioBanco;
extern const QString InsereEnvioBanco;
extern const QString AlteraEnvioBanco;
extern const QString ExcluiEnvioBanco;
extern const QString Historico;
extern const QString InsereHistorico;
extern const QString AlteraHistorico;
extern const QString ExcluiHistorico;
extern const QString PesquisaSituacao;
extern const QString SituacaoInvoice;
extern const QString PedidosGerados;
extern const QString DespesasPrevisao;
extern const QString InsereDespesaPrevisao;
extern const QString AlteraDespesaPrevisao;
extern const QString ExcluiDespesaPrevisao;
extern const QString ContaDespesa;
extern const QString PesquisaContaDespesa;
extern const QString NotasDespesa;
extern const QString Despesas;

} // namespace zelta::exportorders::statements::invoices
