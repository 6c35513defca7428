// The .docx filler on a small package made here: placeholders in one run, split over runs, repeated, in
// the header (left alone); values escaped, with line breaks and tabs; the package read back with QuaZip
// beside the spreadsheet writer in the same process.
#include "platform/office/DocxFiller.h"
#include "platform/reports/SpreadsheetWriter.h"
#include "tests/platform/reports/XlsxReader.h"

#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <gtest/gtest.h>

namespace {

using zelta::office::DocxError;
using zelta::office::fillDocx;
using zelta::reports::testing::zipEntry;

const QByteArray Header =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><w:hdr xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:p><w:r><w:t>&lt;&lt;NUMERO_INVOICE&gt;&gt;</w:t></w:r></w:p></w:hdr>)";

QByteArray documentXml(const QString &body)
{
    return (QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                           R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">)"
                           "<w:body>%1</w:body></w:document>")
                .arg(body))
        .toUtf8();
}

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

// The text of an element as the word processor shows it: breaks as "\n", tabs as "\t".
QString shownText(const QDomElement &element)
{
    if (element.tagName() == QLatin1String("w:t"))
        return element.text();
    if (element.tagName() == QLatin1String("w:br"))
        return QStringLiteral("\n");
    if (element.tagName() == QLatin1String("w:tab"))
        return QStringLiteral("\t");
    QString text;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        text += shownText(child);
    return text;
}

QStringList paragraphTexts(const QByteArray &xml)
{
    QDomDocument document;
    EXPECT_TRUE(document.setContent(xml));
    QStringList texts;
    const QDomNodeList paragraphs = document.elementsByTagName(QStringLiteral("w:p"));
    for (int i = 0; i < paragraphs.size(); ++i)
        texts << shownText(paragraphs.at(i).toElement());
    return texts;
}

class DocxFiller : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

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
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = model(QString::fromUtf8(c.body));
        const QString target = folder.filePath(QStringLiteral("saida.docx"));
        fillDocx(path, target, c.values);
        EXPECT_EQ(paragraphTexts(zipEntry(target, QStringLiteral("word/document.xml"))), c.expected);
        EXPECT_EQ(zipEntry(target, QStringLiteral("word/header1.xml")), Header);
        EXPECT_EQ(QFile(target).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
    }
}

TEST_F(DocxFiller, TheSplitPlaceholderKeepsTheFirstRunsFormattingAndFillsInPlace)
{
    const QString path =
        model("<w:p><w:r><w:rPr><w:b/></w:rPr><w:t>&lt;&lt;A</w:t></w:r><w:r><w:t>&gt;&gt;x</w:t></w:r></w:p>");
    fillDocx(path, path, {{"<<A>>", "valor"}});
    QDomDocument document;
    ASSERT_TRUE(document.setContent(zipEntry(path, QStringLiteral("word/document.xml"))));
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
    for (const QString &source : {text, zipWithoutDocument}) {
        EXPECT_THROW(fillDocx(source, target, {{"<<A>>", "b"}}), DocxError);
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), QByteArray("antes"));
    }
}

// Both zip writers in one process: the spreadsheet writer's library and QuaZip's minizip stay apart.
TEST_F(DocxFiller, WorksBesideTheSpreadsheetWriter)
{
    const QString sheet = folder.filePath(QStringLiteral("planilha.xlsx"));
    {
        zelta::reports::SpreadsheetWriter writer(sheet);
        writer.addSheet();
        writer.writeText(0, 0, 0, QStringLiteral("texto"));
        ASSERT_TRUE(writer.save());
    }
    const QString path = model("<w:p><w:r><w:t>&lt;&lt;A&gt;&gt;</w:t></w:r></w:p>");
    fillDocx(path, path, {{"<<A>>", "b"}});
    EXPECT_EQ(paragraphTexts(zipEntry(path, QStringLiteral("word/document.xml"))), QStringList{"b"});
    EXPECT_FALSE(zipEntry(sheet, QStringLiteral("xl/workbook.xml")).isEmpty());
}

} // namespace
