// The second generation's shared routines: those of U_ZELTA on Global_Library.DBXConnection, which
// must exist. They differ only where said: BuscaValor binds the key with its own type and returns text.
#pragma once

#include "platform/data/Variant.h"

#include <QDateTime>
#include <QImage>
#include <QString>

#include <memory>
#include <optional>

namespace zelta::data {
class DataSet;
class ParamList;
} // namespace zelta::data

namespace zelta::U_ZELTA7 {

std::optional<QImage> LogotipoEmpresa();
QString UsuarioBanco();
// The key bound with its own type; the value as text ("" for a Null column), Null when there is no row.
data::Variant BuscaValor(const QString &Tabela, const QString &Coluna, const QString &ColunaChave,
                         const QString &Condicao, const data::Variant &Chave);
std::unique_ptr<data::ParamList> BuscaRegistro(const QString &Tabela, const QString &Colunas,
                                               const QString &ColunaChave, const QString &Condicao,
                                               const data::Variant &Chave);
data::Variant LeConfiguracao(const QString &Coluna);
data::Variant EmpresaAtual();
double ProximaSequencia(const QString &Sequencia);
QDateTime DataServidor();
bool RegistroAlterado(const data::DataSet *Query);
void LimpaClausulaIn(int Chave);
void GravaClausulaIn(int Chave, const data::Variant &Valor);

} // namespace zelta::U_ZELTA7
