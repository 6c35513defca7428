// The parameter list of a database or connection: ordered "name=value" lines. A lookup takes the
// first line whose name matches without regard to case; the value is everything after the first
// "="; a missing name reads as "".
#pragma once

#include <QString>
#include <QStringList>

namespace zelta::db {

class ConnectionParams
{
public:
    ConnectionParams() = default;
    ConnectionParams(std::initializer_list<QString> lines) : m_lines(lines) {}
    explicit ConnectionParams(QStringList lines) : m_lines(std::move(lines)) {}
    // One line per line of `text`; a final line break ends the last line.
    static ConnectionParams fromText(const QString &text);

    const QStringList &lines() const { return m_lines; }
    // Each line followed by a line break.
    QString text() const;

    QString value(const QString &name) const;
    // Replaces the value of the first line with that name, or appends a line.
    void setValue(const QString &name, const QString &value);

    bool operator==(const ConnectionParams &) const = default;

private:
    qsizetype indexOf(const QString &name) const;

    QStringList m_lines;
};

} // namespace zelta::db
