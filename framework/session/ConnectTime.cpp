/*
 * Sends the role, NLS and company statements in that order through one query, each step closing it
 * and replacing its text, so nothing the caller had in the query survives. Exceptions end the
 * sequence. The role step alone rewrites its errors, because its SQL contains the password.
 */
#include "framework/session/ConnectTime.h"

#include "framework/session/LibrarySettings.h"
#include "platform/data/Formats.h"
#include "platform/data/Query.h"
#include "platform/db/StatementLog.h"

#include <stdexcept>

namespace zelta::session {
namespace {

const QString SetRole = QStringLiteral("SET ROLE ZELTA_USER IDENTIFIED BY ");
const QString SetNls = QStringLiteral("BEGIN ZELTA.SET_NLS_PARAMETERS; END;");
const QString SetCompany = QStringLiteral("BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:empresa); END;");

void execute(data::Query &query, const QString &text)
{
    query.close();
    query.sql().setText(text);
    query.execSql();
}

QString withoutSecret(QString text, const QString &secret)
{
    // The general mask runs first, then the literal password is replaced wherever it still
    // appears. The empty check matters: replacing an empty string in a QString would insert the
    // stars between all characters.
    text = db::StatementLog::maskSecrets(text);
    if (!secret.isEmpty())
        text.replace(secret, QStringLiteral("***"));
    return text;
}

// Enables the role. Whatever fails here fails again without the password in its text, so that no error
// window or log can show it.
void setRole(data::Query &query, const QString &password)
{
    try {
        execute(query, SetRole + password);
    } catch (const db::DatabaseError &error) {
        // The formatted prefix for this code is cut off before the code and text go into a new
        // error, which keeps the Oracle code for callers that test it.
        const QString prefix = db::DatabaseError::format(error.oraCode(), QString());
        QString text = error.message();
        if (error.oraCode() != 0 && text.startsWith(prefix))
            text = text.mid(prefix.size());
        throw db::DatabaseError(error.oraCode(), withoutSecret(text, password));
    } catch (const std::exception &error) {
        throw std::runtime_error(withoutSecret(QString::fromUtf8(error.what()), password).toStdString());
    }
    query.sql().clear(); // the text with the password does not stay in the query
}

double companyOf(const QString &text, double fallback)
{
    // Blank text and text such as "abc" both give the fallback; "3" gives 3.0.
    if (text.trimmed().isEmpty())
        return fallback;
    try {
        return data::textToFloat(text);
    } catch (const data::ConversionError &) {
        return fallback;
    }
}

} // namespace

void runSetCompany(data::Query &query, double company)
{
    query.close();
    query.sql().setText(SetCompany);
    query.paramByName(QStringLiteral("empresa")).setAsFloat(company);
    query.execSql();
}

void runConnectTimeStatements(data::Query &query, const QString &companyText, double defaultCompany)
{
    // An unconfigured password throws here, before any statement is sent.
    setRole(query, LibrarySettings::load().requireRolePassword());
    execute(query, SetNls);
    runSetCompany(query, companyOf(companyText, defaultCompany));
}

} // namespace zelta::session
