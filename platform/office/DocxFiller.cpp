#include "platform/office/DocxFiller.h"

#include "platform/settings/PrivateFile.h"

#include <QDomDocument>
#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>
#include <quazip/quazipnewinfo.h>

#include <vector>

namespace zelta::office {
namespace {

const QString MainPart = QStringLiteral("word/document.xml");
// Marks a text element that took a value; the writer turns its breaks into elements (writeFilledText).
const QString FilledMark = QStringLiteral("zelta.filled");
constexpr qint64 kCopyChunk = 1 << 20;
constexpr qint64 kZip64Size = 0xffffffffLL; // an entry this large needs the zip64 form

[[noreturn]] void unreadable(const QString &path, const QString &part)
{
    throw DocxError(QStringLiteral("O arquivo %1 não pôde ser lido (%2).").arg(path, part));
}

// The main part's XML, read whole: refused past the limit, whatever its header says.
QByteArray readMainPart(QuaZip &zip, const QString &path)
{
    QuaZipFileInfo64 info;
    zip.getCurrentFileInfo(&info);
    const auto tooLarge = [&path] {
        return DocxError(
            QStringLiteral("O arquivo %1 não é um documento .docx que se possa preencher (%2 passa de %3 MB).")
                .arg(path, MainPart)
                .arg(kMaxMainPartBytes / 1'000'000));
    };
    if (qint64(info.uncompressedSize) > kMaxMainPartBytes)
        throw tooLarge();
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::ReadOnly))
        unreadable(path, MainPart);
    QByteArray xml;
    xml.reserve(qsizetype(info.uncompressedSize));
    for (QByteArray chunk = file.read(kCopyChunk); !chunk.isEmpty(); chunk = file.read(kCopyChunk)) {
        xml += chunk;
        if (xml.size() > kMaxMainPartBytes)
            throw tooLarge();
    }
    file.close();
    if (file.getZipError() != UNZ_OK)
        unreadable(path, MainPart);
    return xml;
}

// The text elements of a paragraph, in document order, without those of paragraphs nested in it (text
// boxes), which are paragraphs of their own.
std::vector<QDomElement> textsOf(const QDomElement &paragraph)
{
    std::vector<QDomElement> texts;
    QDomElement element = paragraph.firstChildElement();
    while (!element.isNull()) {
        const bool descend = element.tagName() != QLatin1String("w:p") && element.tagName() != QLatin1String("w:t");
        if (element.tagName() == QLatin1String("w:t"))
            texts.push_back(element);
        if (descend && !element.firstChildElement().isNull()) {
            element = element.firstChildElement();
            continue;
        }
        while (element.nextSiblingElement().isNull() && element.parentNode() != paragraph)
            element = element.parentNode().toElement();
        element = element.nextSiblingElement();
    }
    return texts;
}

// The segments' texts with every occurrence of `placeholder` in their joined text replaced: the value
// goes where the occurrence starts, the rest of it leaves the segments it spreads over. Occurrences are
// found in the text as it was, so a value is never searched again. Marks the segments it changes.
void replaceIn(QStringList &texts, std::vector<bool> &touched, const QString &placeholder, const QString &value)
{
    const QString joined = texts.join(QString());
    std::vector<qsizetype> found;
    for (qsizetype at = joined.indexOf(placeholder); at >= 0; at = joined.indexOf(placeholder, at + placeholder.size()))
        found.push_back(at);
    if (found.empty())
        return;
    const qsizetype length = placeholder.size();
    size_t next = 0; // the first occurrence not yet passed
    qsizetype start = 0;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const qsizetype end = start + texts[i].size();
        if (next >= found.size() || found[next] >= end) {
            start = end;
            continue;
        }
        QString rebuilt;
        qsizetype at = start;
        while (at < end) {
            if (next >= found.size() || found[next] >= end) {
                rebuilt += QStringView(joined).mid(at, end - at);
                break;
            }
            const qsizetype occurrence = found[next];
            if (occurrence > at)
                rebuilt += QStringView(joined).mid(at, occurrence - at);
            if (occurrence >= start)
                rebuilt += value;
            at = std::min(end, occurrence + length);
            if (occurrence + length <= end)
                ++next;
        }
        texts[i] = rebuilt;
        touched[size_t(i)] = true;
        start = end;
    }
}

void fillParagraph(const QDomElement &paragraph, const QList<Replacement> &replacements)
{
    std::vector<QDomElement> elements = textsOf(paragraph);
    if (elements.empty())
        return;
    QStringList texts;
    for (const QDomElement &element : elements)
        texts << element.text();
    std::vector<bool> touched(elements.size(), false);
    for (const auto &[placeholder, value] : replacements)
        if (!placeholder.isEmpty())
            replaceIn(texts, touched, placeholder, value);
    for (size_t i = 0; i < elements.size(); ++i) {
        if (!touched[i])
            continue;
        QDomElement &element = elements[i];
        while (element.hasChildNodes())
            element.removeChild(element.firstChild());
        element.appendChild(element.ownerDocument().createTextNode(texts[qsizetype(i)]));
        element.setAttribute(FilledMark, QStringLiteral("1"));
    }
}

// The main part as a document object, every text kept as it is: a run holding only blanks keeps them
// (the document object's own reader would drop them).
QDomDocument parsedDocument(const QByteArray &xml, const QString &path, bool &standalone)
{
    QDomDocument document{QString()}; // a document to fill (the default one is null)
    QXmlStreamReader reader(xml);
    reader.setNamespaceProcessing(false);
    QDomNode parent = document;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartDocument: standalone = reader.isStandaloneDocument(); break;
        case QXmlStreamReader::StartElement: {
            QDomElement element = document.createElement(reader.qualifiedName().toString());
            for (const QXmlStreamAttribute &attribute : reader.attributes())
                element.setAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
            parent = parent.appendChild(element);
            break;
        }
        case QXmlStreamReader::EndElement: parent = parent.parentNode(); break;
        case QXmlStreamReader::Characters:
            if (parent.isElement())
                parent.appendChild(reader.isCDATA() ? QDomNode(document.createCDATASection(reader.text().toString()))
                                                    : QDomNode(document.createTextNode(reader.text().toString())));
            break;
        case QXmlStreamReader::Comment: parent.appendChild(document.createComment(reader.text().toString())); break;
        case QXmlStreamReader::ProcessingInstruction:
            parent.appendChild(document.createProcessingInstruction(reader.processingInstructionTarget().toString(),
                                                                    reader.processingInstructionData().toString()));
            break;
        default: break; // no document type in a package part
        }
    }
    if (reader.hasError())
        throw DocxError(QStringLiteral("O documento %1 está danificado: %2 (linha %3)")
                            .arg(path, reader.errorString())
                            .arg(reader.lineNumber()));
    return document;
}

void fill(const QDomDocument &document, const QList<Replacement> &replacements)
{
    const QDomNodeList paragraphs = document.elementsByTagName(QStringLiteral("w:p"));
    std::vector<QDomElement> all;
    all.reserve(size_t(paragraphs.size()));
    for (int i = 0; i < paragraphs.size(); ++i)
        all.push_back(paragraphs.at(i).toElement());
    for (const QDomElement &paragraph : all)
        fillParagraph(paragraph, replacements);
}

// One filled text element as the word processor reads it: its text in pieces between break, page break
// and tab elements of the same run; characters XML cannot hold are left out.
void writeFilledText(QXmlStreamWriter &out, const QString &text)
{
    QString piece;
    const auto flushPiece = [&] {
        out.writeStartElement(QStringLiteral("w:t"));
        out.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        out.writeCharacters(piece);
        out.writeEndElement();
        piece.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        switch (c) {
        case u'\r':
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            [[fallthrough]];
        case u'\n':
        case u'\v':
            flushPiece();
            out.writeEmptyElement(QStringLiteral("w:br"));
            continue;
        case u'\f':
            flushPiece();
            out.writeEmptyElement(QStringLiteral("w:br"));
            out.writeAttribute(QStringLiteral("w:type"), QStringLiteral("page"));
            continue;
        case u'\t':
            flushPiece();
            out.writeEmptyElement(QStringLiteral("w:tab"));
            continue;
        default: break;
        }
        if (c < 0x20 || c == 0xfffe || c == 0xffff || QChar::isLowSurrogate(c))
            continue; // a low surrogate here has no high one before it
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
                piece += text.at(i);
                piece += text.at(++i);
            }
            continue;
        }
        piece += QChar(c);
    }
    flushPiece();
}

void writeStartOf(QXmlStreamWriter &out, const QDomElement &element)
{
    out.writeStartElement(element.tagName());
    const QDomNamedNodeMap attributes = element.attributes();
    for (int i = 0; i < attributes.size(); ++i) {
        const QDomAttr attribute = attributes.item(i).toAttr();
        out.writeAttribute(attribute.name(), attribute.value());
    }
}

void writeNode(QXmlStreamWriter &out, const QDomNode &node)
{
    switch (node.nodeType()) {
    case QDomNode::TextNode: out.writeCharacters(node.nodeValue()); break;
    case QDomNode::CDATASectionNode: out.writeCDATA(node.nodeValue()); break;
    case QDomNode::CommentNode: out.writeComment(node.nodeValue()); break;
    case QDomNode::ProcessingInstructionNode:
        out.writeProcessingInstruction(node.toProcessingInstruction().target(), node.nodeValue());
        break;
    default: break;
    }
}

// The document as XML in UTF-8, without recursion (a model's nesting is not bounded), each filled text
// element written out with its breaks.
void writeDocument(QXmlStreamWriter &out, const QDomDocument &document, bool standalone)
{
    if (standalone)
        out.writeStartDocument(QStringLiteral("1.0"), true);
    else
        out.writeStartDocument();
    QDomNode node = document.firstChild();
    while (!node.isNull()) {
        if (node.isElement()) {
            const QDomElement element = node.toElement();
            if (element.hasAttribute(FilledMark)) {
                writeFilledText(out, element.text());
            } else {
                writeStartOf(out, element);
                if (node.hasChildNodes()) {
                    node = node.firstChild();
                    continue;
                }
                out.writeEndElement();
            }
        } else {
            writeNode(out, node);
        }
        while (node.nextSibling().isNull() && !node.parentNode().isNull() && !node.parentNode().isDocument()) {
            node = node.parentNode();
            out.writeEndElement();
        }
        node = node.nextSibling();
    }
    out.writeEndDocument();
}

QString zipError(int code)
{
    return QStringLiteral("zip error %1").arg(code);
}

// Copies the source's current entry into `target` as it is stored: its compressed bytes, checksum and
// size, in chunks.
QString copyStored(QuaZip &source, QuaZip &target, const QuaZipFileInfo64 &info)
{
    QuaZipFile in(&source);
    int method = 0;
    int level = 0;
    if (!in.open(QIODevice::ReadOnly, &method, &level, true))
        return zipError(in.getZipError());
    QuaZipNewInfo entry(info.name);
    entry.dateTime = info.dateTime;
    entry.uncompressedSize = ulong(info.uncompressedSize);
    target.setZip64Enabled(qint64(info.uncompressedSize) >= kZip64Size || qint64(info.compressedSize) >= kZip64Size);
    QuaZipFile out(&target);
    if (!out.open(QIODevice::WriteOnly, entry, nullptr, info.crc, method, level, true))
        return zipError(out.getZipError());
    for (;;) {
        const QByteArray chunk = in.read(kCopyChunk);
        if (chunk.isEmpty())
            break;
        if (out.write(chunk) != chunk.size())
            return zipError(out.getZipError());
    }
    in.close();
    out.close();
    if (in.getZipError() != UNZ_OK)
        return zipError(in.getZipError());
    return out.getZipError() == ZIP_OK ? QString() : zipError(out.getZipError());
}

// The filled document and whether its declaration says it stands alone.
struct Filled
{
    QDomDocument document;
    bool standalone = false;
};

QString writeMainPart(QuaZip &target, const QuaZipFileInfo64 &info, const Filled &filled)
{
    QuaZipNewInfo entry(info.name);
    entry.dateTime = info.dateTime;
    const bool stored = info.method == 0;
    target.setZip64Enabled(false);
    QuaZipFile out(&target);
    if (!out.open(QIODevice::WriteOnly, entry, nullptr, 0, stored ? 0 : Z_DEFLATED, stored ? 0 : Z_DEFAULT_COMPRESSION))
        return zipError(out.getZipError());
    QXmlStreamWriter writer(&out);
    writeDocument(writer, filled.document, filled.standalone);
    out.close();
    if (writer.hasError())
        return zipError(out.getZipError());
    return out.getZipError() == ZIP_OK ? QString() : zipError(out.getZipError());
}

// The source's entries in their order into the package at `path`, the main part filled.
QString writePackage(const QString &path, QuaZip &source, const Filled &filled)
{
    QuaZip target(path);
    if (!target.open(QuaZip::mdCreate))
        return zipError(target.getZipError());
    for (bool more = source.goToFirstFile(); more; more = source.goToNextFile()) {
        QuaZipFileInfo64 info;
        if (!source.getCurrentFileInfo(&info))
            return zipError(source.getZipError());
        const QString error =
            info.name == MainPart ? writeMainPart(target, info, filled) : copyStored(source, target, info);
        if (!error.isEmpty())
            return error;
    }
    target.close();
    return target.getZipError() == ZIP_OK ? QString() : zipError(target.getZipError());
}

// Whether the written package opens and its main part reads as XML, as a word processor would read it.
QString readBack(const QString &path)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(MainPart))
        return zipError(zip.getZipError());
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::ReadOnly))
        return zipError(file.getZipError());
    QXmlStreamReader reader(&file);
    while (!reader.atEnd())
        reader.readNext();
    return reader.hasError() ? reader.errorString() : QString();
}

} // namespace

void fillDocx(const QString &source, const QString &target, const QList<Replacement> &replacements)
{
    QuaZip zip(source);
    if (!zip.open(QuaZip::mdUnzip))
        throw DocxError(QStringLiteral("O arquivo %1 não é um documento .docx (não é um pacote zip).").arg(source));
    for (const QuaZipFileInfo64 &info : zip.getFileInfoList64())
        if (info.flags & 1)
            unreadable(source, info.name); // encrypted: its stored bytes would not copy
    if (!zip.setCurrentFile(MainPart))
        throw DocxError(QStringLiteral("O arquivo %1 não é um documento .docx (não tem %2).").arg(source, MainPart));
    Filled filled;
    filled.document = parsedDocument(readMainPart(zip, source), source, filled.standalone);
    fill(filled.document, replacements);
    const settings::WriteResult written =
        settings::writePrivateFile(target, [&zip, &filled, &source](QFile &temporary) {
            temporary.close();
            if (QString error = writePackage(temporary.fileName(), zip, filled); !error.isEmpty())
                return error;
            if (const QString error = readBack(temporary.fileName()); !error.isEmpty())
                return QStringLiteral("o documento preenchido a partir de %1 não se lê: %2").arg(source, error);
            return QString();
        });
    if (!written)
        throw DocxError(written.error());
}

} // namespace zelta::office
