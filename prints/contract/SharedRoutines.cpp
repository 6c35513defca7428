/*
 * Reads one configuration value from the first row; the column name becomes part of the
 * statement's text, because a bind parameter cannot name a column.
 */
#include "prints/contract/SharedRoutines.h"

#include "platform/data/Query.h"

namespace zelta::prints {

data::Variant LeConfiguracao(const QString &Coluna)
{
    data::Query query(data::Generation::First);
    query.setDatabaseName(QStringLiteral("Data_Base"));
    query.sql().setText(QStringLiteral("SELECT %1 FROM ZELTA.CONFIG_ZELTA").arg(Coluna));
    query.open();
    return query.isEmpty() ? data::Variant::null() : query.field(0).value();
}

} // namespace zelta::prints
