/*
 * Fills the in-memory rows on opening, from the provider's dataset if there is one and otherwise
 * from the table's own field definitions, which give it columns but no rows.
 */
#include "platform/data/ClientDataSet.h"

#include "platform/db/DatabaseError.h"

namespace zelta::data {

void ClientDataSet::setProvider(Provider *provider)
{
    close();
    m_provider = provider;
}

void ClientDataSet::setFieldDefs(const QList<FieldDef> &defs)
{
    close();
    m_fieldDefs = defs;
}

void ClientDataSet::emptyDataSet()
{
    // Checked first, because close does nothing on a closed table and open would then open it.
    checkActive();
    close();
    open();
}

void ClientDataSet::openData()
{
    if (!m_provider && !m_fieldDefs.isEmpty()) {
        rowStore().reset(int(m_fieldDefs.size()));
        defineFields(m_fieldDefs);
        return;
    }
    DataSet *source = m_provider ? m_provider->dataSet() : nullptr;
    if (!source)
        throw db::DatabaseError(0, QStringLiteral("%1: Missing data provider or data packet").arg(objectName()));
    const bool wasActive = source->isActive();
    source->open();
    copyFrom(*source);
    if (!wasActive)
        source->close();
}

} // namespace zelta::data
