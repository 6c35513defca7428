// The statement texts of the production tab, the label transfer and the label reader, sent exactly as
// written. A lookup text carries %1 where the window writes a number in.
#pragma once

#include <QString>

namespace zelta::exportorders::statements {

// The companies with an active production line and their release for the order (Q_OrdemLinhaOP).
extern const QString EmpresasProducao;
// The order's boxes from its four sources, none ticked (Q_EtqOv).
extern const QString EtiquetasOrdem;
extern const QString DistribuicaoEmpresa;
extern const QString InsereLiberacaoProducao;
extern const QString ExcluiLiberacaoProducao;
extern const QString MoveEtiqueta;
// The one box the label reader identified, by its id.
extern const QString MoveEtiquetaLida;
extern const QString EmpresaLiberadaDestino;
extern const QString ProdutosOrdemDestino;
extern const QString CondicaoPagamentoDestino;
extern const QString AdiantamentoDevidoDestino;
extern const QString AdiantamentoPagoDestino;
// %1: the origin order's id, written in as digits.
extern const QString PesquisaOrdemDestino;
// The same, its client-reference column reading the client's reference: the one the transfer sends.
extern const QString PesquisaOrdemDestinoReferenciaCliente;
extern const QString PesquisaProdutoTransferencia;
extern const QString ParametrosLeitor;
extern const QString ParametrosProducao;
extern const QString CamposCodigoBarras;
extern const QString NumeracaoEtiqueta;
extern const QString CaixaPorNumero;
extern const QString PalletPorId;
extern const QString MovePalletEtiquetas;
extern const QString MovePallet;
// The pallet's boxes that are still in stock (neither shipped, cancelled nor in a sales batch) move to
// the destination; the others stay where they are.
extern const QString MovePalletEtiquetasAbertas;

} // namespace zelta::exportorders::statements
