// The statement texts of a product's technical sheet, sent exactly as written.
#pragma once

#include <QString>

namespace zelta::exportorders::statements::techsheet {

extern const QString ProdutoPrincipal; // the products of the sheet: key list 1 or the chosen one
extern const QString Produto;          // the same columns for one product
extern const QString DescricaoIdiomas;
extern const QString PadraoQualidade;
extern const QString PadraoMicrobiologico;
extern const QString InformacaoNutricional;
extern const QString ImagensProduto;
extern const QString ImagensEmbalagemPrimaria;
extern const QString ImagensEmbalagemSecundaria;
extern const QString EmbalagemPrimaria;
extern const QString EmbalagemSecundaria;
extern const QString Revisao;
extern const QString ProdutoFiscal;
extern const QString ProdutoFiscalLog;
extern const QString ProdutoPorCodigo;
extern const QString PesquisaProduto;

} // namespace zelta::exportorders::statements::techsheet
