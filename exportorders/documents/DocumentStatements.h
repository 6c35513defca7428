// The statement texts of the documents of an export order (models, images, attached files, their
// generation, print log and e-mail), sent exactly as written.
#pragma once

#include <QString>

namespace zelta::exportorders::statements::documents {

extern const QString ModelosOrdem;
extern const QString InsereModeloOrdem;
extern const QString AlteraModeloOrdem;
extern const QString ExcluiModeloOrdem;
extern const QString PesquisaModeloDocumento;
extern const QString Anexos;
extern const QString InsereAnexo;
extern const QString AlteraAnexo;
extern const QString ExcluiAnexo;
extern const QString LocalizaAnexo;
extern const QString ConteudoAnexo;
extern const QString DocsAnexos;
extern const QString InsereDocAnexo;
extern const QString AlteraDocAnexo;
extern const QString ExcluiDocAnexo;
extern const QString ConteudoDocAnexo;
extern const QString InvoicesDocumentos;
extern const QString DocumentosInvoice;
extern const QString ModeloDocumento;
extern const QString ModeloPorNome;
extern const QString ConsultasModelo;
extern const QString ParametrosModelo;
extern const QString LogImpressao;
extern const QString DadosEmpresaEmail;
extern const QString GravaSenhaEmail;

} // namespace zelta::exportorders::statements::documents
