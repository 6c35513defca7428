// The statement texts of the items of an export order (the items tab, the item and copy windows, the
// counter-marks, the requirement and bank observation texts), sent exactly as written.
#pragma once

#include <QString>

namespace zelta::exportorders::statements::items {

// Items tab and item window.
extern const QString Produtos;
extern const QString InsereProduto;
extern const QString AlteraProduto;
extern const QString ExcluiProduto;
extern const QString TiposUnidade;
extern const QString PesquisaProduto;
extern const QString ImagemEtiquetaProdutos;
extern const QString FichaTecnicaPorCodigo;
extern const QString GravaArquivoEtiqueta;
extern const QString QuantidadeProduzidaProduto;
extern const QString QuantidadeProduzidaOrdem;
extern const QString NomesResumidos;
extern const QString ArquivoEtiquetaItem;
extern const QString ArquivoImagemEtiqueta;
extern const QString TemplateExportacao;
extern const QString PesquisaProdutoItem;
extern const QString PesquisaLayout;
extern const QString PesquisaImagemEtiqueta;
extern const QString PesquisaFichaTecnica;

// Item copy.
extern const QString ItensOrigem;
extern const QString CopiaItens;

// Counter-marks.
extern const QString ContraMarcas;
extern const QString InsereContraMarca;
extern const QString AlteraContraMarca;
extern const QString ExcluiContraMarca;
extern const QString ItensContraMarca;
extern const QString InsereItemContraMarca;
extern const QString AlteraItemContraMarca;
extern const QString ExcluiItemContraMarca;
// The counter-marks holding an order item, and those holding the items a proforma change deletes.
extern const QString QuantidadeAlocada;
extern const QString QuantidadeProgramada;
extern const QString QuantidadeAlocadaNomes;

// Requirement texts.
extern const QString Exigencias;
extern const QString InsereExigencia;
extern const QString AlteraExigencia;
extern const QString ExcluiExigencia;
extern const QString PesquisaExigencia;

// Bank observation texts.
extern const QString ObservacoesBanco;
extern const QString InsereObservacaoBanco;
extern const QString AlteraObservacaoBanco;
extern const QString ExcluiObservacaoBanco;
extern const QString PesquisaBanco;
extern const QString PesquisaBancoCoResponsavel;

// The sequences of the new rows' ids (ProximaSequencia).
extern const QString SequenciaItem;
extern const QString SequenciaContraMarca;
extern const QString SequenciaItemContraMarca;
extern const QString SequenciaExigencia;
extern const QString SequenciaObservacaoBanco;

// The copy window's lookup of origin orders: the destination's company and the destination itself, each
// written as a plain integer (they come from numeric fields, never from typed text).
QString PesquisaOrdemOrigem(double codigoEmpresa, double idOrdemVendaDestino);

// The beneficiary bank's texts, followed by the order's bank code: the chosen row's id (a last column) picks
// the text, so that a bank with several texts gives the one chosen.
extern const QString PesquisaObservacaoBeneficiarioPorId;

} // namespace zelta::exportorders::statements::items
