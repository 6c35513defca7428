// A walk that changes the demo data works on a copy of the database in a temporary folder of its own: for
// the copy's lifetime the command's context names the copy, and the database named before comes back
// however the walk ends, so the tour's next steps work on the user's database again.
#pragma once

#include <QString>
#include <QTemporaryDir>

namespace zelta::host {

struct HostContext;

class DatabaseCopy
{
public:
    // Copies the context's database and points the context at the copy; throws when it cannot.
    explicit DatabaseCopy(HostContext &context);
    ~DatabaseCopy();
    DatabaseCopy(const DatabaseCopy &) = delete;
    DatabaseCopy &operator=(const DatabaseCopy &) = delete;

    // A path in the copy's folder, which goes with the copy.
    QString filePath(const QString &name) const { return m_folder.filePath(name); }

private:
    HostContext &m_context;
    QString m_ownDatabase;
    QTemporaryDir m_folder;
};

} // namespace zelta::host
