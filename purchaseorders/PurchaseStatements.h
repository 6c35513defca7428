// The statement texts of the direct purchase order windows, sent exactly as written (lists of lines where
// the system sends them line by line).
#pragma once

#include <QStringList>

namespace zelta::purchaseorders::statements {

// The list window.
extern const QStringList ListaOrdensCompra;
extern const QStringList Empresas;
extern const QStringList Parametros;
extern const QStringList PossuiItens;
extern const QString ExisteOrdemCompra;

// The order editor.
extern const QStringList ItensCompra;
extern const QStringList ListaCondicaoPagamento;
extern const QStringList CondicaoPagamento;
extern const QStringList TipoAcrescimoDesconto;
extern const QStringList GeraParcelasPagamento;
extern const QStringList FornecedorHomologBRC;
extern const QStringList TipoMaterialHomologBRC;
extern const QStringList ItensOcorrencias;
extern const QStringList Historico;

// The lookups of the order editor, one line each.
extern const QString PesquisaFornecedor;
extern const QString PesquisaCategoria;
extern const QString PesquisaMoeda;
extern const QString PesquisaLocalEntrega;
extern const QString PesquisaTransportadora;

// Closing and reopening.
extern const QStringList AprovaOrdem;
extern const QStringList ReabreOrdem;
extern const QStringList AlcadaEspecialMaterial;
extern const QStringList AlcadaEspecialUsuario;
extern const QStringList AlcadaUsuario;
extern const QStringList MembroWorkflow;

// The financial distribution of a direct-application item.
extern const QStringList Distribuicao;
extern const QStringList TotalDistribuicao;
extern const QStringList ValorDistribuido;
extern const QStringList ExcluiDistribuicao;
extern const QStringList IncluiDistribuicaoTabela;
extern const QString PesquisaTabelaRateio;
extern const QStringList ContaContabil;
extern const QStringList ObjetoCustoDaConta;
extern const QStringList EmpenhoValido;
extern const QString ObjetoCusto;
extern const QString PesquisaObjetoCusto;
// The active cost objects linked to an accounting account (its code appended).
extern const QString PesquisaObjetoCustoDaConta;
// The accounts that may pay for a material: the account of its group, those listed for its family and
// group, or every consumption account. `typeTest` narrows the account groups, `restriction` each source.
QString contasDoMaterial(const QString &typeTest, const QString &restriction);

// Sending orders to their suppliers.
extern const QStringList FornecedorGrid;
extern const QStringList Fornecedor;
extern const QStringList Remetente;
extern const QStringList Entidade;
extern const QStringList DadosEmpresa;
extern const QStringList DadosEmail;
extern const QStringList AutoTextoOrdemCompra;
extern const QStringList ProcessoNotificacao;
extern const QStringList MarcaEnviada;
extern const QStringList Relatorio;
extern const QStringList PagamentoCompra;
extern const QStringList CondicaoFE;
extern const QStringList CondicaoF;
extern const QStringList Obs;
extern const QStringList Solicitacao;

} // namespace zelta::purchaseorders::statements
