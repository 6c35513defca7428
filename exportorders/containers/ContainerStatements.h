// The statement texts of the container windows, sent exactly as written. A lookup text carries %1 (and %2)
// where the window writes in integers formatted from the row's numeric fields.
#pragma once

#include <QString>

namespace zelta::exportorders::statements::containers {

// The container level of the detail window: the list, its update object, the line count, the cell lookups.
extern const QString Containers;
extern const QString InsereContainer;
extern const QString AlteraContainer;
extern const QString ExcluiContainer;
extern const QString VerificaProduto;
extern const QString PesquisaArmazem;
extern const QString PesquisaNotaRemessa;
extern const QString PesquisaTransportadora;

// Release for shipping and billing, and its undo.
extern const QString EstadoLiberacao;
extern const QString DesfazLiberacao;
extern const QString LiberaExpedicao;
extern const QString LiberaFaturamento;

// The container window: certificates, referenced incoming notes, shipping marks, its lookups.
extern const QString Certificados;
extern const QString InsereCertificado;
extern const QString AlteraCertificado;
extern const QString ExcluiCertificado;
extern const QString ExportIndireta;
extern const QString InsereExportIndireta;
extern const QString AlteraExportIndireta;
extern const QString ExcluiExportIndireta;
extern const QString LimpaExportIndireta;
extern const QString ShipingMarks;
extern const QString InsereShipingMark;
extern const QString AlteraShipingMark;
extern const QString ExcluiShipingMark;
extern const QString ConsultaPedido;
extern const QString TituloPagar;
extern const QString PesquisaArmazemContainer;
extern const QString PesquisaTransportadoraContainer;
extern const QString PesquisaFornecedor;
extern const QString LocaisExpedicao;
extern const QString PesquisaNotaEntrada;

// Move and copy.
extern const QString PesquisaInvoiceDestino;
extern const QString InvoiceDestino;
extern const QString CopiaContainer;

// The detail window's product lines of the released containers.
extern const QString ProdutosContainersOrdem;
extern const QString AlteraProdutoOrdem;
extern const QString InsereProdutoOrdem;
extern const QString ExcluiProdutoOrdem;
extern const QString LocalizaItem;
extern const QString LocalizaProduto;
extern const QString PesquisaEmpresaProduto;
extern const QString PesquisaProdutoOrdem;
extern const QString DadosProdutoOrdem;
extern const QString ProdutosNotaRemessa;

// The container window's product lines.
extern const QString ProdutosContainer;
extern const QString InsereContainerProduto;
extern const QString AlteraContainerProduto;
extern const QString ExcluiContainerProduto;
extern const QString EmpresaFaturamentoContainer;
extern const QString SequenciaEmpresa;
extern const QString ItemOrdemProduto;
extern const QString CarregaProducaoDia;
extern const QString SequenciaEmUso;
extern const QString CorrigeIdProdutos;

// The product line window.
extern const QString VerificaValorUnitario;
extern const QString VerificaValorUnitarioFob;
extern const QString PesquisaEmpresaLinha;
extern const QString PesquisaProdutoLinha;
extern const QString DadosItemLinha;
extern const QString PesquisaPrecoLinha;
extern const QString PesquisaPrecoFobLinha;

// The shipping criteria window.
extern const QString CriteriosExpedicao;
extern const QString InsereCriterio;
extern const QString AlteraCriterio;
extern const QString ExcluiCriterio;
extern const QString ProdutosComCriterio;
extern const QString TotalOutrosCriterios;
extern const QString CopiaCriterio;
extern const QString RemoveCriterio;

} // namespace zelta::exportorders::statements::containers
