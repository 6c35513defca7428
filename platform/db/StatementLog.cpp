/*
 * Records statements while the log is enabled, masking secret binds and IDENTIFIED BY passwords in
 * copies before anything is stored.
 */
#include "platform/db/StatementLog.h"

#include <QRegularExpression>

namespace zelta::db {

namespace {
const QString kMask = QStringLiteral("***");
// A long-running session keeps only its latest statements.
constexpr qsizetype kMaxEntries = 10000;
} // namespace

void StatementLog::record(const QString &oracleText, const QString &sqliteText, const Binds &binds)
{
    if (!m_enabled)
        return;
    Binds masked = binds;
    for (const auto &[name, value] : binds.entries())
        if (isSecretBind(name) && !value.isNull())
            masked.set(name, Value(kMask));
    // Trims in batches, so that removal stays rare: at 20000 entries the oldest 10000 go, and the
    // new one makes 10001.
    if (m_entries.size() >= 2 * kMaxEntries)
        m_entries.remove(0, kMaxEntries);
    m_entries.append({maskSecrets(oracleText), maskSecrets(sqliteText), masked});
}

bool StatementLog::isSecretBind(const QString &name)
{
    // The tests below are case-sensitive and rely on the normalized name being upper case.
    const QString upper = Binds::normalize(name);
    return upper.contains(QLatin1String("SENHA")) || upper.contains(QLatin1String("PASSWORD"));
}

QString StatementLog::maskSecrets(const QString &oracleText)
{
    // The password is one word or a double-quoted name.
    static const QRegularExpression identifiedBy(QStringLiteral(R"((\bIDENTIFIED\s+BY\s+)("[^"]*"?|[^\s;]+))"),
                                                 QRegularExpression::CaseInsensitiveOption);
    if (!oracleText.contains(QLatin1String("IDENTIFIED"), Qt::CaseInsensitive))
        return oracleText;
    QString text = oracleText;
    // IDENTIFIED BY "a b"; becomes IDENTIFIED BY ***; with the spacing kept by the first group.
    // The closing quote is optional, so an unterminated name is masked to the end of the text.
    return text.replace(identifiedBy, QStringLiteral("\\1") + kMask);
}

} // namespace zelta::db
