// Writing the user's files all or nothing, owner-only, through a temporary file beside the target.
#include "platform/settings/PrivateFile.h"
#include "tests/support/SmallFilesystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zelta::settings;

namespace {

// Checks writePrivateFile by what it leaves on disk. Each test puts an older file at the target,
// attempts a write, reads the target back and lists its folder, so a leftover temporary file shows
// up as an extra entry. The WriteResult is tested as a boolean for success and through error() for
// the text. The failures come from a content callback that reports an error, a target whose folder
// is missing, a target that is itself a folder, and a full disk.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hidden and system entries are listed too, so a leftover temporary file with a leading dot would
// be seen. The exact list comparisons rely on QDir's default sort by name.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

TEST(PrivateFile, ReplacesTheTargetOwnerOnly)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("out.txt"));
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Longer than the new content on purpose: an overwrite without truncation would leave a tail
    // behind "new".
    old.write("an older, longer content");
    old.close();
    // Group and others may read the old file, so the owner-only check cannot pass by merely
    // keeping its mode.
    ASSERT_TRUE(old.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));

    const WriteResult written = writePrivateFile(target, QByteArray("new"));
    ASSERT_TRUE(written) << written.error().toStdString();
    EXPECT_EQ(readFile(target), QByteArray("new"));
    // The mask leaves out Qt's separate bits for the current user, which would otherwise upset the
    // comparison with kOwnerOnly.
    const QFile::Permissions everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                        QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                                        QFile::ExeOther;
    EXPECT_EQ(QFile::permissions(target) & everyone, kOwnerOnly);
    EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("out.txt")});
}

TEST(PrivateFile, AFailureLeavesTheTargetAsItWasAndNamesFileAndCause)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("out.pdf"));
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("before");
    old.close();

    // The callback returns its error text, or an empty string for success. Here write() returns 4,
    // so the failure comes after some content has already gone to the file.
    const WriteResult refused = writePrivateFile(
        target, [](QFile &file) { return file.write("half") ? QStringLiteral("the PDF broke") : QString(); });
    EXPECT_EQ(refused.error(), QStringLiteral("cannot write %1: the PDF broke").arg(target));
    EXPECT_EQ(readFile(target), QByteArray("before"));
    EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("out.pdf")});

    // Only the start of the message is compared, since the cause after it is not fixed by the
    // test.
    const QString noFolder = dir.filePath(QStringLiteral("missing/out.pdf"));
    EXPECT_TRUE(writePrivateFile(noFolder, QByteArray("x"))
                    .error()
                    .startsWith(QStringLiteral("cannot write %1: ").arg(noFolder)));
    EXPECT_EQ(writePrivateFile(dir.path(), QByteArray("x")).error(),
              QStringLiteral("cannot write %1: it is a folder").arg(dir.path()));
}

TEST(PrivateFile, OnAFullDiskNothingIsReplacedAndNothingLeftBehind)
{
    const zelta::testing::SmallFilesystem disk;
    if (!disk.isMounted())
        GTEST_SKIP() << "a small filesystem cannot be mounted here (needs root)";
    const QString target = disk.path(QStringLiteral("out.png"));
    disk.keep(QStringLiteral("out.png"), "the picture of yesterday");
    // Filled only after the old picture is stored, which itself needs room.
    disk.fill();

    // Small enough to sit in the file's buffer until it is flushed, and large enough to need a write.
    for (const QByteArray &content : {QByteArray(10, 'a'), QByteArray(100000, 'b')}) {
        const WriteResult refused = writePrivateFile(target, content);
        EXPECT_EQ(refused.error(), QStringLiteral("cannot write %1: No space left on device").arg(target))
            << content.size();
        EXPECT_EQ(readFile(target), QByteArray("the picture of yesterday"));
        EXPECT_EQ(filesIn(disk.folder()), (QStringList{QStringLiteral(".filler"), QStringLiteral("out.png")}));
    }
}

} // namespace
