// Files a user chooses to store in the database (an order's images and attached documents, an item's
// label file).
#pragma once

#include <QByteArray>
#include <QString>

namespace zelta::db {
class Session;
}

namespace zelta::exportorders {

// The content of the file at `path`, to be stored in `session`'s database. A file longer than the
// database stores in one value is refused before it is read, with an error box naming it and the limit,
// and the handler is abandoned silently; a file that cannot be read throws with the file and the cause.
QByteArray readFileToStore(const QString &path, const db::Session &session);

} // namespace zelta::exportorders
