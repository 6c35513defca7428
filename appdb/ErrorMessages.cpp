/*
 * Finds the first ORA code in a server text and chooses the user's message by it: the application
 * range is tested first, then the table of known errors, and the server's own line is the
 * fallback. Where an entry has a second wording, the object named in that line is put into it.
 */
#include "appdb/ErrorMessages.h"

#include <QRegularExpression>

#include <array>

namespace zelta::appdb {
namespace {

struct KnownError
{
    int code;
    const char *text;
    const char *naming = nullptr; // the text when the server names the object (%1)
};

constexpr std::array KnownErrors{
    KnownError{1, "Registro duplicado: já existe um registro com esta chave."},
    KnownError{1017, "Usuário ou senha inválidos."},
    KnownError{1400, "Campo obrigatório não informado.", "Campo obrigatório não informado: %1."},
    KnownError{1403, "Nenhum registro encontrado."},
    KnownError{1407, "Campo obrigatório não pode ficar vazio.", "Campo obrigatório não pode ficar vazio: %1."},
    KnownError{1427, "A consulta retornou mais de um registro onde se esperava apenas um."},
    KnownError{1476, "Divisão por zero."},
    KnownError{1722, "Número inválido."},
    KnownError{2291, "Registro relacionado não encontrado.", "Registro relacionado não encontrado: %1."},
    KnownError{2292, "Existem registros dependentes deste registro.",
               "Existem registros dependentes deste registro: %1."},
    KnownError{12899, "Valor muito grande para o campo.", "Valor muito grande para o campo %1."},
};

// The object a message names: (X) or "X", with schema quotes removed.
QString namedObject(const QString &text)
{
    // The leftmost match wins, so in 'column "A"."B" (actual: 30, maximum: 20)' the column is
    // taken, not the sizes in parentheses.
    static const QRegularExpression named(QStringLiteral(R"(\(([^()]*)\)|column\s+(\S+))"));
    const QRegularExpressionMatch match = named.match(text);
    if (!match.hasMatch())
        return {};
    QString object = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
    return object.remove(QLatin1Char('"'));
}

} // namespace

QString userErrorMessage(const QString &serverText)
{
    if (serverText.trimmed().isEmpty())
        return {};
    static const QRegularExpression oraError(QStringLiteral(R"(ORA-(\d{5}):\s*([^\n]*))"));
    const QRegularExpressionMatch match = oraError.match(serverText);
    // Without an ORA code the text stays whole, further lines included.
    if (!match.hasMatch())
        return serverText.trimmed();
    // Leading zeros drop here, so "01400" finds the table's 1400.
    const int code = match.captured(1).toInt();
    const QString text = match.captured(2).trimmed();
    if (code >= 20000 && code <= 20999)
        return text;
    for (const KnownError &known : KnownErrors)
        if (known.code == code) {
            // An empty object, from a null naming or a line that names nothing, selects the
            // general text, so a null naming is never formatted.
            const QString object = known.naming ? namedObject(text) : QString();
            return object.isEmpty() ? QString::fromUtf8(known.text) : QString::fromUtf8(known.naming).arg(object);
        }
    return text;
}

} // namespace zelta::appdb
