// The statement texts of the order's commercial header: the sale tab's lookups and checks, the validation
// on save, the proforma link, the DUZA queue and shipping closure, and the order print. Sent exactly as
// written; a text with %1 gets a number written in as a plain integer (see SqlInteger).
#pragma once

#include <QString>

namespace zelta::exportorders::statements {

extern const QString PesquisaFormaPagamento;
extern const QString PesquisaPorto;
extern const QString PesquisaImportador;
extern const QString PesquisaConsignatario;
extern const QString PesquisaDespachante;
extern const QString PesquisaComprador;
extern const QString PesquisaAgente;
extern const QString PesquisaPais;
extern const QString PesquisaIncoterms;
extern const QString PesquisaMoeda;
extern const QString PesquisaBanco;
extern const QString PesquisaIdioma;
extern const QString PesquisaObsBanco;
extern const QString PesquisaObsBancoPorId;
extern const QString DescricaoMoeda;
extern const QString VerificaFormaPagamento;
extern const QString DestinosAbatePais;
extern const QString TipoComissaoAgente;
extern const QString ContainersLiberados;
extern const QString ObrigaComprador;
extern const QString ContratoPreferenciaBanco;
extern const QString ContratoPreferencia;
extern const QString QuantidadeEmpresasProducao;
extern const QString QuantidadeEmpresasProducaoProforma;
extern const QString AtualizaDistribuicao;
extern const QString VerificaDistribuicao;
extern const QString EtiquetasProduzidas;
extern const QString ExigeDestinoAbate;
extern const QString BloqueioCliente;
extern const QString Proforma;
extern const QString EmpresasProducaoProforma;
extern const QString OrdensProducao;
extern const QString PesquisaProforma;
extern const QString PesquisaProformaComVinculo;
extern const QString InseriProdutosProforma;
extern const QString FilaInsere;
extern const QString FilaExclui;
extern const QString FilaAtualizacaoPendente;
extern const QString FilaInclusaoRealizada;
extern const QString TiposExportacao;
extern const QString DesfazEncerramento;
extern const QString EncerraExpedicao;
extern const QString Relatorio;

} // namespace zelta::exportorders::statements
