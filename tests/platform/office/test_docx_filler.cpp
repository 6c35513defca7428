// The .docx filler on a small package made here: placeholders in one run, split over runs, repeated, in
// the header (left alone); values escaped, with line breaks, page breaks, tabs and characters XML cannot
// hold; the parts it does not change copied as stored, within a memory limit; the package read back with
// QuaZip beside the spreadsheet writer in the same process.
#include "platform/office/DocxFiller.h"
#include "platform/reports/SpreadsheetWriter.h"
#include "tests/platform/reports/XlsxReader.h"
#include "tests/support/RepeatedZipEntry.h"

#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using zelta::office::DocxError;
using zelta::office::fillDocx;
using zelta::reports::testing::zipEntry;
using zelta::testing::kMebibyte;
using zelta::testing::writeRepeatedEntry;

// Kept as exact bytes to compare with after a fill. Its placeholder is one that a case below
// supplies a value for, so a filler that also changed headers would be noticed.
const QByteArray Header =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><w:hdr xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:p><w:r><w:t>&lt;&lt;NUMERO_INVOICE&gt;&gt;</w:t></w:r></w:p></w:hdr>)";

// The body must already be escaped XML. The root element binds the w prefix, which lets the bodies
// in the tests use it without declaring it.
QByteArray documentXml(const QString &body)
{
    return (QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                           R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">)"
                           "<w:body>%1</w:body></w:document>")
                .arg(body))
        .toUtf8();
}

// A fatal assertion here leaves this helper, not the test that called it. Each entry is closed
// before the next one opens, and closing the archive last writes the directory that readers look
// entries up in.
void writeZip(const QString &path, const QList<QPair<QString, QByteArray>> &entries)
{
    QuaZip zip(path);
    ASSERT_TRUE(zip.open(QuaZip::mdCreate));
    for (const auto &[name, content] : entries) {
        QuaZipFile file(&zip);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly, QuaZipNewInfo(name)));
        file.write(content);
        file.close();
    }
    zip.close();
}

// The text of each paragraph as the word processor shows it: breaks as "\n", page breaks as "\f", tabs as
// "\t", blanks kept.
QStringList paragraphTexts(const QByteArray &xml)
{
    QStringList texts;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        // The view points into the reader's own buffer, so the name is compared before
        // readElementText() moves the reader on. That call reads to the end of the text element
        // and raises an error if it meets a child element, which the check after the loop reports.
        const QStringView name = reader.qualifiedName();
        if (name == QLatin1String("w:p"))
            texts << QString();
        else if (texts.isEmpty())
            continue;
        else if (name == QLatin1String("w:t"))
            texts.last() += reader.readElementText();
        else if (name == QLatin1String("w:br"))
            texts.last() += reader.attributes().value(QLatin1String("w:type")) == QLatin1String("page") ? u'\f' : u'\n';
        else if (name == QLatin1String("w:tab"))
            texts.last() += u'\t';
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return texts;
}

class DocxFiller : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    // The package always has the same path, so a second call in one test replaces the first model.
    // Beside the main part it holds a content list and a header, which a fill has to carry over.
    QString model(const QString &body)
    {
        const QString path = folder.filePath(QStringLiteral("modelo.docx"));
        writeZip(path, {{QStringLiteral("[Content_Types].xml"), "<Types/>"},
                        {QStringLiteral("word/document.xml"), documentXml(body)},
                        {QStringLiteral("word/header1.xml"), Header}});
        return path;
    }

    QTemporaryDir folder;
};

TEST_F(DocxFiller, ReplacesPlaceholdersInTheMainTextAsTheWordProcessorShowsThem)
{
    // Bodies are XML and spell the brackets as entities, while the replacements name the
    // placeholder in plain characters: matching works on the decoded text.
    struct Case
    {
        const char *name;
        const char *body;
        QList<zelta::office::Replacement> values;
        QStringList expected;
    };
    const Case cases[] = {
        {"one run",
         "<w:p><w:r><w:t>Navio: &lt;&lt;NOME_NAVIO&gt;&gt;.</w:t></w:r></w:p>",
         {{"<<NOME_NAVIO>>", "MSC ANNA"}},
         {"Navio: MSC ANNA."}},
        {"split over three runs, the value in the first run's formatting",
         "<w:p><w:r><w:rPr><w:b/></w:rPr><w:t>BL &lt;&lt;NUM</w:t></w:r><w:r><w:t>ERO_</w:t></w:r>"
         "<w:r><w:t>BL&gt;&gt; fim</w:t></w:r></w:p>",
         {{"<<NUMERO_BL>>", "BL-77"}},
         {"BL BL-77 fim"}},
        {"repeated, and a column without placeholder",
         "<w:p><w:r><w:t>&lt;&lt;NUMERO_INVOICE&gt;&gt; e &lt;&lt;NUMERO_INVOICE&gt;&gt;</w:t></w:r></w:p>",
         {{"<<NUMERO_INVOICE>>", "40/24"}, {"<<OUTRA>>", "x"}},
         {"40/24 e 40/24"}},
        {"escaped text, accents, Null as empty",
         "<w:p><w:r><w:t>&lt;&lt;RAZAO_SOCIAL&gt;&gt;|&lt;&lt;VAZIO&gt;&gt;|</w:t></w:r></w:p>",
         {{"<<RAZAO_SOCIAL>>", "Frigorífico <A & B> \"Sul\""}, {"<<VAZIO>>", ""}},
         {"Frigorífico <A & B> \"Sul\"||"}},
        {"line breaks and tabs",
         "<w:p><w:r><w:t>&lt;&lt;ENDERECO&gt;&gt;</w:t></w:r></w:p>",
         {{"<<ENDERECO>>", "Rua 1\nSala\t2"}},
         {"Rua 1\nSala\t2"}},
        {"a run holding only a blank keeps it",
         "<w:p><w:r><w:t>&lt;&lt;A&gt;&gt;</w:t></w:r><w:r><w:t xml:space=\"preserve\"> </w:t></w:r>"
         "<w:r><w:t>&lt;&lt;B&gt;&gt;</w:t></w:r></w:p>",
         {{"<<A>>", "1"}, {"<<B>>", "2"}},
         {"1 2"}},
        {"a vertical tab is a line break, a form feed a page break, what XML cannot hold is left out",
         "<w:p><w:r><w:t>&lt;&lt;NOME_NAVIO&gt;&gt;</w:t></w:r></w:p>",
         {{"<<NOME_NAVIO>>", QStringLiteral("MSC\vANNA\fII\x01|\x1f\uFFFF|") + QChar(0xD800) + "|" + QChar(0xDC00) +
                                 "|\r\n|\r|" + QChar(0xD83D) + QChar(0xDE80)}},
         {QStringLiteral("MSC\nANNA\fII||||\n|\n|") + QChar(0xD83D) + QChar(0xDE80)}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = model(QString::fromUtf8(c.body));
        // Each case writes over the output of the one before, so the filler must also replace a
        // target that exists.
        const QString target = folder.filePath(QStringLiteral("saida.docx"));
        fillDocx(path, target, c.values);
        EXPECT_EQ(paragraphTexts(zipEntry(target, QStringLiteral("word/document.xml"))), c.expected);
        EXPECT_EQ(zipEntry(target, QStringLiteral("word/header1.xml")), Header);
        // The mask tests the read bits of group and others; the owner's rights are not looked at.
        EXPECT_EQ(QFile(target).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
    }
}

TEST_F(DocxFiller, TheSplitPlaceholderKeepsTheFirstRunsFormattingAndFillsInPlace)
{
    const QString path =
        model("<w:p><w:r><w:rPr><w:b/></w:rPr><w:t>&lt;&lt;A</w:t></w:r><w:r><w:t>&gt;&gt;x</w:t></w:r></w:p>");
    // Source and target are the same path, so the model must be read before the result takes its
    // place.
    fillDocx(path, path, {{"<<A>>", "valor"}});
    QDomDocument document;
    ASSERT_TRUE(document.setContent(zipEntry(path, QStringLiteral("word/document.xml"))));
    // The joined paragraph text would hide which run holds what, so the runs are looked at one by
    // one. The parts "<<A" and ">>x" must become "valor" and "x": the value goes where the
    // placeholder begins, and the second run keeps what followed it.
    const QDomNodeList runs = document.elementsByTagName(QStringLiteral("w:r"));
    ASSERT_EQ(runs.size(), 2);
    EXPECT_FALSE(runs.at(0).firstChildElement(QStringLiteral("w:rPr")).isNull());
    EXPECT_EQ(runs.at(0).firstChildElement(QStringLiteral("w:t")).text(), QStringLiteral("valor"));
    EXPECT_EQ(runs.at(1).firstChildElement(QStringLiteral("w:t")).text(), QStringLiteral("x"));
}

TEST_F(DocxFiller, AFileThatIsNoDocumentPackageIsRefusedAndTheTargetUntouched)
{
    const QString target = folder.filePath(QStringLiteral("alvo.docx"));
    {
        // The inner block closes the file, so the known content is on disk before the fill is
        // tried.
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("antes");
    }
    const QString text = folder.filePath(QStringLiteral("modelo.doc"));
    {
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a zip");
    }
    const QString zipWithoutDocument = folder.filePath(QStringLiteral("outro.zip"));
    writeZip(zipWithoutDocument, {{QStringLiteral("a.txt"), "a"}});
    // The first source is not an archive at all; the second is a valid archive without
    // word/document.xml. The target is read again after each, so damage by either shows up under
    // its own round.
    for (const QString &source : {text, zipWithoutDocument}) {
        EXPECT_THROW(fillDocx(source, target, {{"<<A>>", "b"}}), DocxError);
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), QByteArray("antes"));
    }
}

// A main part past the limit is refused as a file that is no document is, naming it, whether its header
// tells its size or not; the target is untouched.
TEST_F(DocxFiller, AMainPartPastTheLimitIsRefusedNamingTheModel)
{
    const QString target = folder.filePath(QStringLiteral("alvo.docx"));
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("antes");
    }
    // One mebibyte more than the whole mebibytes in the limit: a limit of 100 MiB gives a part of
    // 101. Blanks compress so well that the file itself stays small.
    const int mebibytes = int(zelta::office::kMaxMainPartBytes / kMebibyte) + 1;
    const struct
    {
        const char *name;
        qint64 declared; // negative: the true size
        QString error;
    } cases[] = {
        {"size in the header", -1,
         QStringLiteral("não é um documento .docx que se possa preencher (word/document.xml passa de 100 MB).")},
        // The reader stops at the size the header gives, where the checksum then fails.
        {"a header that lies", 1000, QStringLiteral("não pôde ser lido (word/document.xml).")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const qint64 declared = c.declared;
        const QString source = folder.filePath(QStringLiteral("grande.docx"));
        {
            // The archive is closed inside this block, since its directory must be written before
            // the filler can open it.
            QuaZip zip(source);
            ASSERT_TRUE(zip.open(QuaZip::mdCreate));
            ASSERT_TRUE(writeRepeatedEntry(zip, QStringLiteral("word/document.xml"), ' ', mebibytes, declared));
            zip.close();
        }
        // EXPECT_THROW would check just the type, and the wording matters here: the text must
        // begin with the path of the model and go on with the reason. Reaching the line after the
        // call means that nothing was thrown.
        try {
            fillDocx(source, target, {{"<<A>>", "b"}});
            ADD_FAILURE() << "filled";
        } catch (const DocxError &error) {
            EXPECT_EQ(QString::fromUtf8(error.what()), QStringLiteral("O arquivo %1 ").arg(source) + c.error);
        }
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), QByteArray("antes"));
    }
}

// Limits the process's address space to what it holds now plus `extra` bytes while it lives, as a memory
// limit on a workstation would. A run under a sanitizer, which reserves far more, is not limited.
class AddressSpaceLimit
{
public:
    explicit AddressSpaceLimit(qint64 extra)
    {
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
        QFile statm(QStringLiteral("/proc/self/statm"));
        if (!statm.open(QIODevice::ReadOnly) || getrlimit(RLIMIT_AS, &m_previous) != 0)
            return;
        // The first field of statm is the size of the address space in pages. With pages of 4096
        // bytes, 50,000 of them are 204,800,000 bytes, and extra is added on top. Past the limit
        // allocations fail, so a filler that needs too much memory fails the test instead of
        // merely running slowly.
        const qint64 used = statm.readAll().split(' ').value(0).toLongLong() * sysconf(_SC_PAGESIZE);
        rlimit limited = m_previous;
        // The soft limit alone changes. The hard one stays as it was, which lets a process without
        // privileges raise the soft limit again in the destructor.
        limited.rlim_cur = rlim_t(used + extra);
        m_active = setrlimit(RLIMIT_AS, &limited) == 0;
#else
        Q_UNUSED(extra);
#endif
    }
    ~AddressSpaceLimit()
    {
        // After an early return or a refused setrlimit() there is nothing to restore. The tests
        // hold the object in an inner block, so the limit covers the fill and is gone before the
        // result is checked.
        if (m_active)
            setrlimit(RLIMIT_AS, &m_previous);
    }
    // A copy would restore the limit a second time, perhaps while another object still relies on
    // its own.
    AddressSpaceLimit(const AddressSpaceLimit &) = delete;
    AddressSpaceLimit &operator=(const AddressSpaceLimit &) = delete;

private:
    rlimit m_previous{};
    bool m_active = false;
};

// Takes the figures from the archive's directory without inflating the entry, which is what makes
// it usable on a part of 3 GiB. An archive that does not open or a name that is not there gives a
// default-constructed record.
QuaZipFileInfo64 entryInfo(const QString &path, const QString &name)
{
    QuaZip zip(path);
    if (zip.open(QuaZip::mdUnzip))
        for (const QuaZipFileInfo64 &info : zip.getFileInfoList64())
            if (info.name == name)
                return info;
    return {};
}

// Parts the filler does not change are copied as they are stored, never inflated: a model holding a part
// of 3 GiB fills within 1 GiB more memory, the part's compressed bytes, checksum and size as they were.
TEST_F(DocxFiller, PartsLeftAsTheyAreAreCopiedAsStored)
{
    const QString path = folder.filePath(QStringLiteral("com-anexo.docx"));
    {
        QuaZip zip(path);
        ASSERT_TRUE(zip.open(QuaZip::mdCreate));
        QuaZipFile main(&zip);
        ASSERT_TRUE(main.open(QIODevice::WriteOnly, QuaZipNewInfo(QStringLiteral("word/document.xml"))));
        main.write(documentXml(QStringLiteral("<w:p><w:r><w:t>&lt;&lt;A&gt;&gt;</w:t></w:r></w:p>")));
        main.close();
        QuaZipFile quick(&zip); // deflated at the fastest level, which the default level would not give again
        ASSERT_TRUE(quick.open(QIODevice::WriteOnly, QuaZipNewInfo(QStringLiteral("word/styles.xml")), nullptr, 0,
                               Z_DEFLATED, 1));
        // 20,000 bytes of repeated text. Deflating them anew at another level would change the
        // compressed size compared below, even if the content came out right.
        quick.write(QByteArray("<w:styles>").repeated(2000));
        quick.close();
        // 3072 MiB of zeros, three times the memory the fill may add, so holding the inflated part
        // in memory cannot succeed.
        ASSERT_TRUE(writeRepeatedEntry(zip, QStringLiteral("word/media/video.bin"), '\0', 3072));
        zip.close();
    }
    const QString target = folder.filePath(QStringLiteral("saida.docx"));
    {
        // Set after the model is written, so building the archive is not limited.
        const AddressSpaceLimit limit(qint64(1) << 30);
        fillDocx(path, target, {{"<<A>>", "valor"}});
    }
    for (const char *name : {"word/styles.xml", "word/media/video.bin"}) {
        SCOPED_TRACE(name);
        const QuaZipFileInfo64 before = entryInfo(path, QLatin1String(name));
        const QuaZipFileInfo64 after = entryInfo(target, QLatin1String(name));
        EXPECT_EQ(after.crc, before.crc);
        EXPECT_EQ(after.compressedSize, before.compressedSize);
        EXPECT_EQ(after.uncompressedSize, before.uncompressedSize);
        EXPECT_EQ(after.method, before.method);
    }
    // The loop compares before with after; this pins the size to a known figure, 3,221,225,472
    // bytes, and so shows that the large part really is in the result.
    EXPECT_EQ(entryInfo(target, QStringLiteral("word/media/video.bin")).uncompressedSize, quint64(3072) * kMebibyte);
    EXPECT_EQ(paragraphTexts(zipEntry(target, QStringLiteral("word/document.xml"))), QStringList{"valor"});
}

// A value of two million lines fills in memory that grows with it (a copy of the value or two, not a
// document object per line) and gives one break per line.
TEST_F(DocxFiller, AValueOfTwoMillionLinesFillsInMemoryThatGrowsWithIt)
{
    // The limit below leaves about 536 bytes for each line, too little for a tree that keeps
    // several objects per line.
    constexpr int kLines = 2'000'000;
    const QString path = model("<w:p><w:r><w:t>&lt;&lt;LISTA&gt;&gt;</w:t></w:r></w:p>");
    const QString target = folder.filePath(QStringLiteral("saida.docx"));
    {
        // Built before the limit is set, so its 11,999,997 characters, about 24 MB in UTF-16,
        // count as memory in use and not as part of the extra. The last line has no break after
        // it, hence one break fewer than lines.
        QString value = QStringLiteral("linha\n").repeated(kLines - 1) + QStringLiteral("fim");
        const AddressSpaceLimit limit(qint64(1) << 30);
        fillDocx(path, target, {{"<<LISTA>>", value}});
    }
    QuaZip zip(target);
    ASSERT_TRUE(zip.open(QuaZip::mdUnzip));
    ASSERT_TRUE(zip.setCurrentFile(QStringLiteral("word/document.xml")));
    QuaZipFile file(&zip);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Reads from the entry as it inflates, so the test does not hold the whole document in memory
    // either.
    QXmlStreamReader reader(&file);
    int breaks = 0;
    QString last;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.qualifiedName() == QLatin1String("w:br"))
            ++breaks;
        else if (reader.qualifiedName() == QLatin1String("w:t"))
            last = reader.readElementText();
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    EXPECT_EQ(breaks, kLines - 1);
    // Each text element overwrites the one before, so what remains is the end of the value; a fill
    // cut short would leave another line here.
    EXPECT_EQ(last, QStringLiteral("fim"));
}

// Both zip writers in one process: the spreadsheet writer's library and QuaZip's minizip stay apart.
TEST_F(DocxFiller, WorksBesideTheSpreadsheetWriter)
{
    const QString sheet = folder.filePath(QStringLiteral("planilha.xlsx"));
    {
        // The writer saves and is destroyed before the filler runs, so the two libraries are used
        // one after the other in the same process.
        zelta::reports::SpreadsheetWriter writer(sheet);
        writer.addSheet();
        writer.writeText(0, 0, 0, QStringLiteral("texto"));
        ASSERT_TRUE(writer.save());
    }
    const QString path = model("<w:p><w:r><w:t>&lt;&lt;A&gt;&gt;</w:t></w:r></w:p>");
    fillDocx(path, path, {{"<<A>>", "b"}});
    EXPECT_EQ(paragraphTexts(zipEntry(path, QStringLiteral("word/document.xml"))), QStringList{"b"});
    // The workbook is opened after the fill and through the same reader as the document, so both
    // archives must be readable at the end.
    EXPECT_FALSE(zipEntry(sheet, QStringLiteral("xl/workbook.xml")).isEmpty());
}

} // namespace
