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

} // namespace zelta::purchaseorders::statements
