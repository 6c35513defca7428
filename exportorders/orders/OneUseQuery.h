// A first-generation query on "Data_Base" for one use: its text set, its parameters bound by name.
#pragma once

#include "platform/data/Query.h"

namespace zelta::exportorders {

struct OneUseQuery
{
    explicit OneUseQuery(const QString &text) : query(data::Generation::First)
    {
        query.setDatabaseName(QStringLiteral("Data_Base"));
        query.sql().setText(text);
    }
    OneUseQuery &bind(const char *name, const data::Variant &value)
    {
        query.paramByName(QLatin1String(name)).setValue(value);
        return *this;
    }
    data::Query query;
};

} // namespace zelta::exportorders
