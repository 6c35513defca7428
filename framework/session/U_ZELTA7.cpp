/*
 * Passes the shared session routines on for one data generation: the constant Second goes into the
 * calls, and the session functions do the work. It holds no state of its own. The two lookups,
 * BuscaValor and BuscaRegistro, run the same openLookup query and differ in what they take from
 * its result.
 */
#include "framework/session/U_ZELTA7.h"

#include "framework/session/RoutineCore.h"
#include "platform/data/Param.h"

namespace zelta::U_ZELTA7 {
namespace {
constexpr auto Second = data::Generation::Second;
}

std::optional<QImage> LogotipoEmpresa()
{
    return session::companyLogo(Second);
}

QString UsuarioBanco()
{
    return session::databaseUser(Second);
}

data::Variant BuscaValor(const QString &Tabela, const QString &Coluna, const QString &ColunaChave,
                         const QString &Condicao, const data::Variant &Chave)
{
    const auto query = session::openLookup(Second, Tabela, Coluna, ColunaChave, Condicao, Chave);
    // The row test comes before field(0) is read. Just the first selected column counts, so a
    // Coluna that names two columns gives the first.
    return query->isEmpty() ? data::Variant::null() : data::Variant(query->field(0).asString());
}

std::unique_ptr<data::ParamList> BuscaRegistro(const QString &Tabela, const QString &Colunas,
                                               const QString &ColunaChave, const QString &Condicao,
                                               const data::Variant &Chave)
{
    return session::rowAsParams(*session::openLookup(Second, Tabela, Colunas, ColunaChave, Condicao, Chave));
}

data::Variant LeConfiguracao(const QString &Coluna)
{
    return session::readConfiguration(Second, Coluna);
}

data::Variant EmpresaAtual()
{
    return session::currentCompany(Second);
}

double ProximaSequencia(const QString &Sequencia)
{
    return session::nextSequence(Second, Sequencia);
}

QDateTime DataServidor()
{
    return session::serverDate(Second);
}

bool RegistroAlterado(const data::DataSet *Query)
{
    // No generation goes along here: the dataset passed in is the sole input.
    return session::recordModified(Query);
}

void LimpaClausulaIn(int Chave)
{
    session::clearKeyList(Second, Chave);
}

void GravaClausulaIn(int Chave, const data::Variant &Valor)
{
    session::writeKeyList(Second, Chave, Valor);
}

} // namespace zelta::U_ZELTA7
