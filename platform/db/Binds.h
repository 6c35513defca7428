// Named bind values. Names are case-insensitive (":Situacao" and ":SITUACAO" are one bind) and
// may be digits (":1") or carry OLD_ (":OLD_ID_INVOICE").
#pragma once

#include "platform/db/Value.h"

#include <QList>
#include <QPair>
#include <QString>

#include <initializer_list>

namespace zelta::db {

class Binds
{
public:
    Binds() = default;
    Binds(std::initializer_list<QPair<QString, Value>> values)
    {
        for (const auto &[name, value] : values)
            set(name, value);
    }

    // Sets a bind; a leading ':' is ignored.
    void set(const QString &name, const Value &value)
    {
        const QString key = normalize(name);
        for (auto &entry : m_values)
            if (entry.first == key) {
                entry.second = value;
                return;
            }
        m_values.append({key, value});
    }

    bool contains(const QString &name) const { return find(name) != nullptr; }
    Value value(const QString &name) const
    {
        const Value *found = find(name);
        return found ? *found : Value();
    }
    const Value *find(const QString &name) const
    {
        const QString key = normalize(name);
        for (const auto &entry : m_values)
            if (entry.first == key)
                return &entry.second;
        return nullptr;
    }

    // Upper-case names with their values, in the order they were first set.
    const QList<QPair<QString, Value>> &entries() const { return m_values; }
    bool isEmpty() const { return m_values.isEmpty(); }

    static QString normalize(const QString &name)
    {
        return (name.startsWith(QLatin1Char(':')) ? name.mid(1) : name).toUpper();
    }

private:
    QList<QPair<QString, Value>> m_values;
};

} // namespace zelta::db
