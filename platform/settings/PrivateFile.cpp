#include "platform/settings/PrivateFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace zelta::settings {
namespace {

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Flushes the file's data to the disk through a descriptor of its own: the content may have been written
// by name, by a library that has closed its own descriptor.
bool syncToDisk(const QString &path)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = ::fsync(descriptor) == 0;
    const int savedErrno = errno;
    ::close(descriptor);
    errno = savedErrno;
    return synced;
}

// Flushes and closes the temporary file when the content left it open; the cause of a failure, or an
// empty string.
QString finish(QFile &temporary)
{
    if (temporary.isOpen()) {
        if (temporary.error() == QFileDevice::NoError)
            temporary.flush();
        const QString cause = temporary.error() == QFileDevice::NoError ? QString() : temporary.errorString();
        temporary.close();
        if (!cause.isEmpty())
            return cause;
        if (temporary.error() != QFileDevice::NoError)
            return temporary.errorString();
    }
    if (!syncToDisk(temporary.fileName()))
        return systemError();
    return {};
}

} // namespace

WriteResult writePrivateFile(const QString &path, const FileContent &content)
{
    const auto failed = [&path](const QString &cause) {
        return WriteResult::failed(QStringLiteral("cannot write %1: %2").arg(path, cause));
    };
    const QFileInfo target(path);
    if (target.isDir())
        return failed(QStringLiteral("it is a folder"));
    const QDir folder = target.absoluteDir();
    if (!folder.exists())
        return failed(QStringLiteral("no folder %1").arg(folder.path()));

    QTemporaryFile temporary(folder.filePath(QStringLiteral(".%1.XXXXXX").arg(target.fileName())));
    if (!temporary.open())
        return failed(temporary.errorString());
    if (!temporary.setPermissions(kOwnerOnly))
        return failed(temporary.errorString());
    const QString temporaryPath = temporary.fileName();

    // A write that failed explains why the content could not be made.
    if (const QString cause = content(temporary); !cause.isEmpty())
        return failed(temporary.error() != QFileDevice::NoError ? temporary.errorString() : cause);
    if (const QString cause = finish(temporary); !cause.isEmpty())
        return failed(cause);
    if (std::rename(QFile::encodeName(temporaryPath).constData(),
                    QFile::encodeName(target.absoluteFilePath()).constData()) != 0)
        return failed(systemError());
    temporary.setAutoRemove(false); // it is the target now
    return WriteResult::written();
}

WriteResult writePrivateFile(const QString &path, const QByteArray &bytes)
{
    return writePrivateFile(
        path, [&bytes](QFile &file) { return file.write(bytes) == bytes.size() ? QString() : file.errorString(); });
}

} // namespace zelta::settings
