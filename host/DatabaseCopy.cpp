/*
 * Copies a database file and swaps the path in the shared context; the destructor swaps it back
 * before the temporary folder is deleted.
 */
#include "host/DatabaseCopy.h"

#include "host/Commands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace zelta::host {

DatabaseCopy::DatabaseCopy(HostContext &context) : m_context(context), m_ownDatabase(context.options.databasePath)
{
    const QString copy = m_folder.filePath(QFileInfo(m_ownDatabase).fileName());
    if (!m_folder.isValid() || !QFile::copy(m_ownDatabase, copy))
        throw std::runtime_error("could not copy the demo database for the walk");
    // Changed only once the copy has succeeded: a constructor that throws runs no destructor to
    // put the path back.
    m_context.options.databasePath = copy;
    m_context.out << "walking on a copy of " << m_ownDatabase << Qt::endl;
}

DatabaseCopy::~DatabaseCopy()
{
    m_context.options.databasePath = m_ownDatabase;
}

} // namespace zelta::host
