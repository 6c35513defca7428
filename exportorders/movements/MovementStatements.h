// The statement texts of the exchange-contract movement windows, sent exactly as written. The lookup texts
// carry %1 (and %2) where the windows write numbers in.
#pragma once

#include <QString>

namespace zelta::exportorders::statements {

extern const QString Movimentos;
extern const QString InsereMovimento;
extern const QString AlteraMovimento;
extern const QString ExcluiMovimento;
extern const QString EmpresasMovimento;
extern const QString SaldosMovimento;
extern const QString InvoiceMovimento;
extern const QString CotacaoMoeda;
extern const QString ContratoMovimento;
extern const QString TaxaContratoMovimento;
extern const QString PesquisaContrato;
extern const QString PesquisaInvoice;
extern const QString PesquisaInvoiceModoInvoice;
extern const QString PesquisaNotaFiscal;
extern const QString NotaFiscalMovimento;
extern const QString NotaFiscalConferencia;
extern const QString ContratoConferencia;
extern const QString ParametroMovimento;
// The invoice window's "Contrato de Câmbio" tab.
extern const QString AdiantamentosInvoice;
extern const QString AplicacoesInvoice;
extern const QString TotalContratosInvoice;
extern const QString InsereMovimentoInvoice;
extern const QString AlteraMovimentoInvoice;
extern const QString ExcluiMovimentoInvoice;
// Rows typed into the tab's grids: the bank and contract lookups (integers formatted into :codigo_empresa and
// :codigo_banco), the contract read for a typed number, and the contract a row names.
extern const QString PesquisaBancoContrato;
extern const QString PesquisaContratoBanco;
extern const QString ContratoDoBanco;
extern const QString ContratoDigitado;
extern const QString ContratoAdiantamento;
extern const QString ContratoAplicacao;
// The detail window's "Financeiro" tab.
extern const QString ContratosCambioOrdem;
// The detail window's "Ordens Pagamento" tab: the invoices a payment order of the order is linked to, and the
// exchange contracts of each link (all links of the payment order, keyed by ID_ORDEM_PAGAMENTO_ITEM).
extern const QString InvoicesOrdemPagamento;
extern const QString ContratosOrdemPagamento;
// The discounts of an order: the list, its update object, today's rate, the lookups (%1 the order id, %2 the
// invoice number as a text literal with its quotes doubled) and the checks of a discount's invoice and title.
extern const QString Descontos;
extern const QString InsereDesconto;
extern const QString AlteraDesconto;
extern const QString ExcluiDesconto;
extern const QString TaxaDescontoHoje;
extern const QString PesquisaInvoiceDesconto;
extern const QString PesquisaInvoiceDescontoJanela;
extern const QString PesquisaTituloDesconto;
extern const QString PesquisaTituloDescontoJanela;
extern const QString InvoiceDesconto;
extern const QString TituloDesconto;
// The financial views: the order's summary, its payment orders, a payment order's movements and the sums per
// bank history.
extern const QString ResumoFinanceiro;
extern const QString OrdensPagamentoOrdem;
extern const QString MovimentacaoFinanceira;
extern const QString ResumoFinanceiroHistorico;

} // namespace zelta::exportorders::statements
