#include "appdb/AppDb.h"

#include <QFile>

#include <stdexcept>

namespace zelta::appdb {

void createDatabase(const QString &path, bool /*withDemo*/)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error(QStringLiteral("cannot create %1: %2").arg(path, file.errorString()).toStdString());
}

} // namespace zelta::appdb
