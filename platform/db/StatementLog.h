// A log of the statements a session ran, for tests: the Oracle text as sent, the SQLite text and
// the binds. Passwords never reach it (SET ROLE ... IDENTIFIED BY and password binds are masked).
#pragma once

#include "platform/db/Binds.h"

#include <QList>
#include <QString>

namespace zelta::db {

struct LoggedStatement
{
    QString oracleText;
    QString sqliteText;
    Binds binds;
};

class StatementLog
{
public:
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    // Masks what must not be kept, then records the statement.
    void record(const QString &oracleText, const QString &sqliteText, const Binds &binds);

    const QList<LoggedStatement> &entries() const { return m_entries; }
    void clear() { m_entries.clear(); }

    // True when a bind name carries a secret (":SENHA...", ":PASSWORD...").
    static bool isSecretBind(const QString &name);
    // The text with the password of SET ROLE ... IDENTIFIED BY replaced by "***".
    static QString maskSecrets(const QString &oracleText);

private:
    bool m_enabled = true;
    QList<LoggedStatement> m_entries;
};

} // namespace zelta::db
