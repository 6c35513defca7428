#include "platform/settings/UserRegistry.h"

#include <QDir>
#include <QStandardPaths>

#include <algorithm>

namespace zelta::settings {

QString UserRegistry::defaultFilePath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(folder).filePath(QStringLiteral("zelta/preferencias.ini"));
}

UserRegistry::UserRegistry(const QString &filePath) : m_file(filePath) {}

// "\Software\Morvanta\X\" and "Software\\Morvanta\X" both name the key "Software\Morvanta\X".
QString UserRegistry::resolve(const QString &key) const
{
    QString path = key;
    path.replace(u'/', u'\\');
    const bool absolute = path.startsWith(u'\\') || m_current.isEmpty();
    QStringList parts = path.split(u'\\', Qt::SkipEmptyParts);
    if (!absolute)
        parts.prepend(m_current);
    return parts.join(u'\\');
}

// A key exists when it has its own section or a key below it has one (creating a key creates its parents).
bool UserRegistry::exists(const QString &path) const
{
    if (m_file.sectionExists(path))
        return true;
    const QString below = path + u'\\';
    const QStringList sections = m_file.sections();
    return std::any_of(sections.begin(), sections.end(),
                       [&](const QString &section) { return section.startsWith(below, Qt::CaseInsensitive); });
}

bool UserRegistry::keyExists(const QString &key) const
{
    return exists(resolve(key));
}

bool UserRegistry::openKey(const QString &key, bool canCreate)
{
    const QString path = resolve(key);
    if (path.isEmpty())
        return false;
    if (!exists(path) && !(canCreate && m_file.addSection(path)))
        return false;
    m_current = path;
    return true;
}

bool UserRegistry::valueExists(const QString &name) const
{
    return !m_current.isEmpty() && m_file.valueExists(m_current, name);
}

QString UserRegistry::readString(const QString &name) const
{
    return m_current.isEmpty() ? QString() : m_file.readString(m_current, name);
}

bool UserRegistry::writeString(const QString &name, const QString &value)
{
    // Always quoted, so that the file's quote rule hands back exactly what was written, quotes included.
    return !m_current.isEmpty() && m_file.writeString(m_current, name, u'"' + value + u'"');
}

bool UserRegistry::deleteValue(const QString &name)
{
    return !m_current.isEmpty() && m_file.deleteKey(m_current, name);
}

} // namespace zelta::settings
