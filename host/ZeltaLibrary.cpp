/*
 * Keeps one shared library loaded for as long as the object lives and looks its exports up by
 * name, so an address from it must not be used once the object is gone.
 */
#include "host/ZeltaLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

namespace zelta::host {

ZeltaLibrary::ZeltaLibrary(const QString &path) : m_path(path)
{
    if (!QFileInfo::exists(path))
        throw LibraryError("library not found: " + path.toStdString());
    // RTLD_NOW makes an unresolved symbol fail here instead of in mid-call.
    m_handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle)
        throw LibraryError("cannot load " + path.toStdString() + ": " + dlerror());
}

ZeltaLibrary::~ZeltaLibrary()
{
    if (m_handle)
        dlclose(m_handle);
}

QString ZeltaLibrary::defaultPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libzelta.so"));
}

void *ZeltaLibrary::find(const char *name) const
{
    return dlsym(m_handle, name);
}

} // namespace zelta::host
