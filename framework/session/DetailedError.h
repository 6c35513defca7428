// An error whose message is what the user reads, carrying the text of the failure behind it as
// technical detail (the error window offers it to be copied).
#pragma once

#include <QString>

#include <stdexcept>

namespace zelta {

class DetailedError : public std::runtime_error
{
public:
    DetailedError(const QString &message, const QString &detail)
        : std::runtime_error(message.toStdString()), m_detail(detail)
    {}
    const QString &detail() const { return m_detail; }

private:
    QString m_detail;
};

} // namespace zelta
