// A zip entry of many mebibytes made in a moment: one mebibyte of a single byte value is deflated once and
// its compressed block written again and again (a full flush ends each block, so each stands alone),
// with the checksum of the whole. The entry's header may give another size than the true one, as a
// crafted file would.
#pragma once

#include <QByteArray>
#include <QString>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <zlib.h>

namespace zelta::testing {

inline constexpr qint64 kMebibyte = 1 << 20;

// Adds `name`: `mebibytes` MiB of `byte`; the header says `declaredSize` (negative: the true size).
// False when the entry could not be made.
inline bool writeRepeatedEntry(QuaZip &zip, const QString &name, char byte, int mebibytes, qint64 declaredSize = -1)
{
    const QByteArray plain(kMebibyte, byte);
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    const auto compress = [&stream](const QByteArray &in, int flush) {
        QByteArray out(qsizetype(deflateBound(&stream, uLong(in.size())) + 64), '\0');
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(in.constData()));
        stream.avail_in = uInt(in.size());
        stream.next_out = reinterpret_cast<Bytef *>(out.data());
        stream.avail_out = uInt(out.size());
        deflate(&stream, flush);
        out.resize(out.size() - qsizetype(stream.avail_out));
        return out;
    };
    const QByteArray block = compress(plain, Z_FULL_FLUSH);
    const bool repeats = compress(plain, Z_FULL_FLUSH) == block;
    const QByteArray end = compress(QByteArray(), Z_FINISH);
    deflateEnd(&stream);
    if (!repeats)
        return false;
    const uLong blockCrc = crc32(0, reinterpret_cast<const Bytef *>(plain.constData()), uInt(plain.size()));
    uLong crc = 0;
    for (int i = 0; i < mebibytes; ++i)
        crc = crc32_combine(crc, blockCrc, kMebibyte);
    const qint64 size = mebibytes * kMebibyte;
    QuaZipNewInfo info(name);
    info.uncompressedSize = ulong(declaredSize < 0 ? size : declaredSize);
    zip.setZip64Enabled(size >= 0xffffffffLL);
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::WriteOnly, info, nullptr, quint32(crc), Z_DEFLATED, Z_BEST_COMPRESSION, true))
        return false;
    for (int i = 0; i < mebibytes; ++i)
        if (file.write(block) != block.size())
            return false;
    if (file.write(end) != end.size())
        return false;
    file.close();
    return file.getZipError() == ZIP_OK;
}

} // namespace zelta::testing
