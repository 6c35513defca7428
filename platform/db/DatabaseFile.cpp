/*
 * Checks a file's size, signature and counted pages in turn and reports the first problem found,
 * reading no more than the header.
 */
#include "platform/db/DatabaseFile.h"

#include <QFile>
#include <QtEndian>

namespace zelta::db {
namespace {

// SQLite's file header (https://www.sqlite.org/fileformat.html, "The Database Header").
constexpr char Magic[] = "SQLite format 3";
constexpr qsizetype HeaderSize = 100;
// Byte offsets of header fields, which are stored big-endian.
constexpr qsizetype PageSizeAt = 16;
constexpr qsizetype ChangeCounterAt = 24;
constexpr qsizetype PageCountAt = 28;
constexpr qsizetype ValidForAt = 92;

quint32 bigEndian32(const QByteArray &header, qsizetype at)
{
    return qFromBigEndian<quint32>(header.constData() + at);
}

} // namespace

QString databaseFileProblem(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot be read: %1").arg(file.errorString());
    const qint64 size = file.size();
    if (size == 0)
        return QStringLiteral("an empty file, no database");
    const QByteArray header = file.read(HeaderSize);
    // sizeof includes the terminating zero, which is the last of the signature's 16 bytes.
    if (!header.startsWith(QByteArray(Magic, sizeof Magic)))
        return QStringLiteral("not a database");
    if (header.size() < HeaderSize)
        return QStringLiteral("a truncated database: %1 bytes, less than its header").arg(size);
    const quint32 rawPageSize = qFromBigEndian<quint16>(header.constData() + PageSizeAt);
    // 65536 does not fit the 16-bit field, so the format stores it as 1.
    const qint64 pageSize = rawPageSize == 1 ? 65536 : rawPageSize;
    // The page count is valid when the header says so: written by the version that last changed the file.
    const quint32 pages = bigEndian32(header, PageCountAt);
    // Without a valid count there is nothing to compare the size with, and the file passes.
    if (pages == 0 || bigEndian32(header, ChangeCounterAt) != bigEndian32(header, ValidForAt))
        return {};
    // Ten pages of 4096 bytes need 40960 bytes; a longer file passes. The 64-bit product cannot
    // overflow.
    const qint64 expected = pageSize * pages;
    if (size < expected)
        return QStringLiteral("a truncated database: %1 bytes of the %2 its header counts").arg(size).arg(expected);
    return {};
}

} // namespace zelta::db
