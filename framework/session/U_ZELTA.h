// The first generation's shared routines on the database "Data_Base" (the host's session after
// DBSync), the key list ZELTA.CLAUSULA_IN, and the control, text and workstation utilities.
//
// Tabela, Coluna, Colunas, ColunaChave, Condicao and Sequencia are pieces of SQL text that the calling
// code writes from constants (column lists, conditions with fixed literals); never pass text a user
// typed through them. The key and every other value travel as bound parameters.
#pragma once

#include "platform/data/Variant.h"

#include <QDateTime>
#include <QImage>
#include <QString>

#include <memory>
#include <optional>

class QWidget;

namespace zelta::data {
class DataSet;
class ParamList;
} // namespace zelta::data

namespace zelta::U_ZELTA {

// The company's legal name in upper case ("" when there is none); "<Todas>" for 0 or less.
QString NomeEmpresa(double codigoEmpresa);
// The logo of the session's company; none when there is none or it cannot be read.
std::optional<QImage> LogotipoEmpresa();
QString UsuarioBanco();
// The first column of the first row of "SELECT Coluna FROM Tabela WHERE ColunaChave = :1 [AND (Condicao)]",
// with the key bound as text; Null when there is no row.
data::Variant BuscaValor(const QString &Tabela, const QString &Coluna, const QString &ColunaChave,
                         const QString &Condicao, const data::Variant &Chave);
// The row of the same statement as parameters holding each column's text; null when there is no row.
std::unique_ptr<data::ParamList> BuscaRegistro(const QString &Tabela, const QString &Colunas,
                                               const QString &ColunaChave, const QString &Condicao,
                                               const data::Variant &Chave);
// One column of ZELTA.CONFIG_ZELTA; Null when the table is empty.
data::Variant LeConfiguracao(const QString &Coluna);
// The session's company (an integer variant).
data::Variant EmpresaAtual();
// The next value of a sequence; any failure raises "Sequence <name> não existe!" (the cause as detail).
double ProximaSequencia(const QString &Sequencia);
// The database server's clock.
QDateTime DataServidor();
// Whether the current record of an open dataset has changes (edited text, a non-null field of a new
// record, a modified blob).
bool RegistroAlterado(const data::DataSet *Query);
void LimpaClausulaIn(int Chave);
// Writes one value into key list `Chave`: numbers into NUMERO, dates into DATA, text into CARACTER;
// any other type raises "Tipo de dado inválido!".
void GravaClausulaIn(int Chave, const data::Variant &Valor);
// The head office of a company or branch; 0 when the code is neither.
int EmpresaMatriz(double codigoEmpresa);
// The active flag of an entity; 0 when there is none.
int EntidadeAtiva(double idEntidade);

// Editable (Habilita) or read-only: the container's controls, walked through panels, group boxes and tab
// pages; edit boxes become read-only, other editors, buttons, radio groups, check boxes, date edits,
// lookup combos and rich grids are enabled or disabled; containers themselves stay as they are.
void HabilitaControles(QWidget *Container, bool Habilita);
// Brings the control into view through the tab pages that hold it and gives it the focus.
void FocaControle(QWidget *Controle);
// The lines of a text, each trimmed, joined by one blank.
QString TextoEmLinha(const QString &Texto);
// The workstation's name in upper case: the terminal client's name, else the computer's.
QString NomeEstacao();
// SeVerdadeiro when Condicao converts to true, else SeFalso.
data::Variant IIf(const data::Variant &Condicao, const data::Variant &SeVerdadeiro, const data::Variant &SeFalso);

} // namespace zelta::U_ZELTA
