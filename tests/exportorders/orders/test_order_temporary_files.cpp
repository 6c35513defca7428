// Files written into the order windows' temporary folder: only a stored name's base name is used, the
// file is the owner's and not executable, and a link planted under the name is replaced, not followed.
#include "exportorders/orders/U_OrdemVendaExportacaoDetalhe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/stat.h>

using namespace zelta::exportorders;

namespace {

// A file that cannot be opened reads as empty, so a missing file and an empty one look alike here.
// The callers compare with non-empty text, so either one still fails their check.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(OrderTemporaryFiles, OnlyTheStoredNamesBaseNameIsUsed)
{
    struct Case
    {
        const char *stored;
        const char *written; // nullptr: refused
    };
    // Both kinds of slash separate folders, so "C:\Documentos\Packing List.docx" keeps only
    // "Packing List.docx". A leading dot stays part of the name, but a name with nothing after its
    // last separator, or with dots alone, is refused.
    const Case cases[] = {
        {"foto.jpg", "foto.jpg"},
        {"../../x.jpg", "x.jpg"},
        {"/etc/passwd", "passwd"},
        {"C:\\Documentos\\Packing List.docx", "Packing List.docx"},
        {"..\\..\\x.bmp", "x.bmp"},
        {".oculto", ".oculto"},
        {"", nullptr},
        {"..", nullptr},
        {"...", nullptr},
        {"pasta/", nullptr},
        {"pasta/..", nullptr},
    };
    const QString folder = QStringLiteral("/tmp/pasta");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        if (c.written) {
            EXPECT_EQ(temporaryFilePath(folder, QString::fromUtf8(c.stored)),
                      folder + QLatin1Char('/') + QString::fromUtf8(c.written));
        } else
            EXPECT_THROW(temporaryFilePath(folder, QString::fromUtf8(c.stored)), std::runtime_error);
    }
}

TEST(OrderTemporaryFiles, WritesOwnerOnlyAndReplacesAnEarlierCopyOrAPlantedLink)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString victim = folder.filePath(QStringLiteral("victim.txt"));
    {
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("untouched");
    }
    // The link carries the base name that "../relatorio.pdf" is cut down to, so the first write
    // below meets it.
    ASSERT_TRUE(QFile::link(victim, folder.filePath(QStringLiteral("relatorio.pdf"))));

    const QString path = writeTemporaryFile(folder.path(), QStringLiteral("../relatorio.pdf"), "first");
    EXPECT_EQ(path, folder.filePath(QStringLiteral("relatorio.pdf")));
    EXPECT_EQ(writeTemporaryFile(folder.path(), QStringLiteral("relatorio.pdf"), "second"), path);

    EXPECT_EQ(contentOf(path), QByteArray("second"));
    EXPECT_EQ(contentOf(victim), QByteArray("untouched"));
    struct stat info
    {
    };
    // lstat looks at the name itself. With stat, a link left in place would pass for the regular
    // file it points to.
    ASSERT_EQ(lstat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    // The mask drops the file type bits; 0600 leaves reading and writing to the owner and nothing
    // to the group or others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(OrderTemporaryFiles, AFailedWriteNamesTheFile)
{
    // EXPECT_THROW could not look at the message, so the error is caught by hand, and FAIL covers
    // a write that returns normally.
    try {
        writeTemporaryFile(QStringLiteral("/nonexistent-folder"), QStringLiteral("a.jpg"), "x");
        FAIL() << "no error";
    } catch (const std::runtime_error &error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QStringLiteral("/nonexistent-folder/a.jpg")));
    }
}
