// A typed database value: what a bind carries in and a result column carries out.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <variant>

namespace zelta::db {

enum class ValueType { Null, Integer, Double, Text, Blob, Date };

class Value
{
public:
    Value() = default;
    Value(qint64 v) : m_data(v) {}
    Value(int v) : m_data(qint64(v)) {}
    Value(double v) : m_data(v) {}
    Value(const QString &v) : m_data(v) {}
    Value(const char *v) : m_data(QString::fromUtf8(v)) {}
    Value(const QByteArray &v) : m_data(v) {}
    Value(const QDateTime &v) : m_data(v) {}

    static Value null() { return {}; }

    ValueType type() const { return ValueType(m_data.index()); }
    bool isNull() const { return type() == ValueType::Null; }
    bool isNumber() const { return type() == ValueType::Integer || type() == ValueType::Double; }

    qint64 toInteger() const;
    double toDouble() const;
    // Oracle's text form: numbers without a trailing ".0", dates as "YYYY-MM-DD HH:MM:SS".
    QString toText() const;
    QByteArray toBlob() const;
    QDateTime toDateTime() const;

    bool operator==(const Value &other) const = default;

private:
    std::variant<std::monostate, qint64, double, QString, QByteArray, QDateTime> m_data;
};

// Oracle's canonical number-to-text conversion: "125", "0.5" as ".5", "-1.25".
QString oracleNumberText(double v);

// The stored form of a DATE: "YYYY-MM-DD HH:MM:SS".
QString dateText(const QDateTime &v);
QDateTime parseDateText(const QString &text);

} // namespace zelta::db
