/*
 * Loads a whole file into memory once its size has passed the session's limit for one value.
 */
#include "exportorders/orders/StoredFiles.h"

#include "platform/data/Abort.h"
#include "platform/db/ValueLimit.h"
#include "platform/widgets/Dialogs.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <stdexcept>

namespace zelta::exportorders {

QByteArray readFileToStore(const QString &path, const db::Session &session)
{
    const qint64 limit = db::maxValueBytes(session);
    // A file exactly at the limit passes. QFileInfo gives size 0 for a path that does not exist,
    // so a missing file gets through here and is reported by the failed open below.
    if (const qint64 size = QFileInfo(path).size(); size > limit) {
        const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
        widgets::Dialogs::error(QStringLiteral("O arquivo %1 não pode ser anexado: tem %2 bytes, mais que o limite de "
                                               "%3 bytes do banco de dados.")
                                    .arg(path, brazil.toString(size), brazil.toString(limit)));
        data::silentAbort();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(path, file.errorString()).toStdString());
    return file.readAll();
}

} // namespace zelta::exportorders
