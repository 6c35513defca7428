#include "platform/office/DocxFiller.h"

#include "platform/settings/PrivateFile.h"

#include <QDomDocument>
#include <QFile>
#include <QSet>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>
#include <quazip/quazipnewinfo.h>

#include <vector>

namespace zelta::office {
namespace {

const QString MainPart = QStringLiteral("word/document.xml");

struct Entry
{
    QString name;
    int method = Z_DEFLATED;
    QDateTime modified;
    QByteArray content;
};

std::vector<Entry> readPackage(const QString &path)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip))
        throw DocxError(QStringLiteral("O arquivo %1 não é um documento .docx (não é um pacote zip).").arg(path));
    std::vector<Entry> entries;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFileInfo64 info;
        zip.getCurrentFileInfo(&info);
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::ReadOnly))
            throw DocxError(QStringLiteral("O arquivo %1 não pôde ser lido (%2).").arg(path, info.name));
        entries.push_back({info.name, info.method, info.dateTime, file.readAll()});
    }
    if (zip.getZipError() != UNZ_OK)
        throw DocxError(QStringLiteral("O arquivo %1 está danificado.").arg(path));
    return entries;
}

// The text elements of a paragraph, in document order, without those of paragraphs nested in it (text
// boxes), which are paragraphs of their own.
void collectTexts(const QDomElement &parent, std::vector<QDomElement> &texts)
{
    for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.tagName() == QLatin1String("w:p"))
            continue;
        if (child.tagName() == QLatin1String("w:t"))
            texts.push_back(child);
        else
            collectTexts(child, texts);
    }
}

void setText(QDomDocument &document, QDomElement &element, const QString &text)
{
    while (element.hasChildNodes())
        element.removeChild(element.firstChild());
    element.appendChild(document.createTextNode(text));
    element.setAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
}

// A text element whose value holds line breaks or tabs becomes text elements with break and tab elements
// between them, in the same run.
void writeText(QDomDocument &document, QDomElement &element, const QString &text)
{
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\t')) && !text.contains(QLatin1Char('\r'))) {
        setText(document, element, text);
        return;
    }
    QDomNode run = element.parentNode();
    QString piece;
    const auto flush = [&] {
        QDomElement part = document.createElement(QStringLiteral("w:t"));
        setText(document, part, piece);
        run.insertBefore(part, element);
        piece.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\n') && c != QLatin1Char('\r') && c != QLatin1Char('\t')) {
            piece += c;
            continue;
        }
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        flush();
        run.insertBefore(
            document.createElement(c == QLatin1Char('\t') ? QStringLiteral("w:tab") : QStringLiteral("w:br")), element);
    }
    flush();
    run.removeChild(element);
}

// Replaces the placeholders in one paragraph; the value takes the place of the placeholder's first
// character, the rest of the placeholder is removed from the runs it spreads over.
void fillParagraph(QDomDocument &document, const QDomElement &paragraph, const QList<Replacement> &replacements)
{
    std::vector<QDomElement> elements;
    collectTexts(paragraph, elements);
    if (elements.empty())
        return;
    QStringList texts;
    for (const QDomElement &element : elements)
        texts << element.text();
    QSet<int> touched;
    for (const auto &[placeholder, value] : replacements) {
        if (placeholder.isEmpty())
            continue;
        QString joined = texts.join(QString());
        qsizetype from = 0;
        for (qsizetype at = joined.indexOf(placeholder, from); at >= 0; at = joined.indexOf(placeholder, from)) {
            const qsizetype end = at + placeholder.size();
            qsizetype start = 0;
            bool first = true;
            for (int i = 0; i < texts.size(); ++i) {
                const qsizetype segmentStart = start;
                const qsizetype segmentEnd = start + texts[i].size();
                start = segmentEnd;
                const qsizetype overlapStart = std::max(at, segmentStart);
                const qsizetype overlapEnd = std::min(end, segmentEnd);
                if (overlapStart >= overlapEnd)
                    continue;
                const qsizetype a = overlapStart - segmentStart;
                const qsizetype b = overlapEnd - segmentStart;
                texts[i] = texts[i].left(a) + (first ? value : QString()) + texts[i].mid(b);
                first = false;
                touched.insert(i);
            }
            joined = texts.join(QString());
            from = at + value.size();
        }
    }
    for (int i : std::as_const(touched))
        writeText(document, elements[size_t(i)], texts[i]);
}

QByteArray fillMainPart(const QByteArray &xml, const QString &path, const QList<Replacement> &replacements)
{
    QDomDocument document;
    QString error;
    if (!document.setContent(xml, false, &error))
        throw DocxError(QStringLiteral("O documento %1 está danificado: %2").arg(path, error));
    const QDomNodeList paragraphs = document.elementsByTagName(QStringLiteral("w:p"));
    std::vector<QDomElement> all;
    for (int i = 0; i < paragraphs.size(); ++i)
        all.push_back(paragraphs.at(i).toElement());
    for (const QDomElement &paragraph : all)
        fillParagraph(document, paragraph, replacements);
    return document.toByteArray(-1);
}

QString writePackage(const QString &path, const std::vector<Entry> &entries)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return QStringLiteral("zip error %1").arg(zip.getZipError());
    for (const Entry &entry : entries) {
        QuaZipFile file(&zip);
        QuaZipNewInfo info(entry.name);
        info.dateTime = entry.modified;
        const bool stored = entry.method == 0;
        if (!file.open(QIODevice::WriteOnly, info, nullptr, 0, stored ? 0 : Z_DEFLATED,
                       stored ? 0 : Z_DEFAULT_COMPRESSION) ||
            file.write(entry.content) != entry.content.size())
            return QStringLiteral("zip error %1").arg(file.getZipError());
        file.close();
        if (file.getZipError() != ZIP_OK)
            return QStringLiteral("zip error %1").arg(file.getZipError());
    }
    zip.close();
    return zip.getZipError() == ZIP_OK ? QString() : QStringLiteral("zip error %1").arg(zip.getZipError());
}

} // namespace

void fillDocx(const QString &source, const QString &target, const QList<Replacement> &replacements)
{
    std::vector<Entry> entries = readPackage(source);
    Entry *main = nullptr;
    for (Entry &entry : entries)
        if (entry.name == MainPart)
            main = &entry;
    if (!main)
        throw DocxError(QStringLiteral("O arquivo %1 não é um documento .docx (não tem %2).").arg(source, MainPart));
    main->content = fillMainPart(main->content, source, replacements);
    const settings::WriteResult written = settings::writePrivateFile(target, [&entries](QFile &temporary) {
        temporary.close();
        return writePackage(temporary.fileName(), entries);
    });
    if (!written)
        throw DocxError(written.error());
}

} // namespace zelta::office
