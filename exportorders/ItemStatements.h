// The statement texts of the export order item windows, sent exactly as written.
#pragma once

#include <QString>

namespace zelta::exportorders::statements::items {

// Counter-marks, requirement texts and bank observation texts.
extern const QString Exigencias;
// The requirement catalogue gives this text and the next two to UPD_MainTable as its insert,
// modify and delete SQL, while Exigencias fills MainTable. That select has to return
// ID_ORDEM_VENDA_EXIGENCIA and OBSERVACAO, which the window looks up by name.
extern const QString InsereExigencia;
extern const QString AlteraExigencia;
extern const QString ExcluiExigencia;
extern const QString PesquisaExigencia;
extern const QString ObservacoesBanco;
extern const QString InsereObservacaoBanco;
extern const QString AlteraObservacaoBanco;
extern const QString ExcluiObservacaoBanco;
extern const QString PesquisaBancoObservacao;
extern const QString PesquisaObservacaoBeneficiario;
extern const QString PesquisaObservacaoBeneficiarioPorId;
extern const QString PesquisaObservacaoCoResponsavel;
extern const QString ContraMarcas;
extern const QString InsereContraMarca;
extern const QString AlteraContraMarca;
extern const QString ExcluiContraMarca;
extern const QString ContraMarcaItens;
extern const QString InsereContraMarcaItem;
extern const QString AlteraContraMarcaItem;
extern const QString ExcluiContraMarcaItem;
extern const QString QuantidadeAlocada;
extern const QString QuantidadeProgramada;
extern const QString QuantidadeAlocadaNomes;

// A text added here keeps the extern and gets one definition in a source file: without extern, a
// namespace-scope const is local to each file that includes it.
extern const QString QuantidadeProduzidaOrdem;
} // namespace zelta::exportorders::statements::items
