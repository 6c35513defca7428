// An in-memory dataset filled from a provider: opening it opens the provider's dataset (with its
// current SQL and parameters), copies its fields and rows, and closes it again when it was closed
// before. Reopening runs the provider's dataset again. Without a provider, field definitions of its
// own make it a local table that opens empty and keeps the rows the program inserts.
#pragma once

#include "platform/data/DataSet.h"

#include <QPointer>

namespace zelta::data {

class Provider : public QObject
{
    Q_OBJECT
public:
    explicit Provider(QObject *owner = nullptr) : QObject(owner) {}

    DataSet *dataSet() const { return m_dataSet.data(); }
    void setDataSet(DataSet *dataSet) { m_dataSet = dataSet; }

private:
    QPointer<DataSet> m_dataSet;
};

class ClientDataSet : public DataSet
{
    Q_OBJECT
public:
    explicit ClientDataSet(QObject *owner = nullptr) : DataSet(owner) {}

    Provider *provider() const { return m_provider.data(); }
    void setProvider(Provider *provider);
    // The fields of a local table (used when there is no provider).
    void setFieldDefs(const QList<FieldDef> &defs);
    // Drops every row of an open local table.
    void emptyDataSet();

    // Edits stay in memory (the change log), unless read-only.
    bool canModify() const override { return !m_readOnly; }
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }

protected:
    void openData() override;

private:
    QPointer<Provider> m_provider;
    QList<FieldDef> m_fieldDefs;
    bool m_readOnly = false;
};

} // namespace zelta::data
