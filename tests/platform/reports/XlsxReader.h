// Reads an .xlsx file back for tests: zip entries, the cells of a sheet with shared strings resolved,
// and the number format of each cell format.
#pragma once

#include <QMap>
#include <QStringList>
#include <QXmlStreamReader>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

namespace zelta::reports::testing {

inline QByteArray zipEntry(const QString &zipFile, const QString &entry)
{
    QuaZip zip(zipFile);
    if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(entry))
        return {};
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Texts of one kind of element, in document order.
inline QStringList elementTexts(const QByteArray &xml, const QString &element)
{
    QStringList texts;
    QXmlStreamReader reader(xml);
    while (reader.readNextStartElement() || !reader.atEnd()) {
        if (reader.isStartElement() && reader.name() == element)
            texts.append(reader.readElementText(QXmlStreamReader::IncludeChildElements));
        else if (!reader.isStartElement())
            reader.readNext();
    }
    return texts;
}

struct Cell
{
    QString type;  // "s" shared string, "" number
    int style = 0; // index into the cell formats
    QString value;
};

// Cells of a sheet by reference ("A1"); shared strings resolved.
inline QMap<QString, Cell> sheetCells(const QString &file, int sheet)
{
    const QStringList strings =
        elementTexts(zipEntry(file, QStringLiteral("xl/sharedStrings.xml")), QStringLiteral("si"));
    QMap<QString, Cell> cells;
    QXmlStreamReader reader(zipEntry(file, QStringLiteral("xl/worksheets/sheet%1.xml").arg(sheet)));
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement() || reader.name() != QLatin1String("c"))
            continue;
        const auto attributes = reader.attributes();
        Cell cell{attributes.value(QLatin1String("t")).toString(), attributes.value(QLatin1String("s")).toInt()};
        const QString ref = attributes.value(QLatin1String("r")).toString();
        while (reader.readNextStartElement()) {
            if (reader.name() == QLatin1String("v"))
                cell.value = reader.readElementText();
            else
                reader.skipCurrentElement();
        }
        if (cell.type == QLatin1String("s"))
            cell.value = strings.value(cell.value.toInt());
        cells.insert(ref, cell);
    }
    return cells;
}

// The number format of each cell format (index of cellXfs), by its code.
inline QStringList cellFormats(const QString &file)
{
    const QByteArray styles = zipEntry(file, QStringLiteral("xl/styles.xml"));
    QMap<int, QString> codes = {{0, QStringLiteral("General")}, {1, QStringLiteral("0")}};
    QStringList formats;
    QXmlStreamReader reader(styles);
    bool inCellXfs = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("numFmt"))
            codes.insert(reader.attributes().value(QLatin1String("numFmtId")).toInt(),
                         reader.attributes().value(QLatin1String("formatCode")).toString());
        if (reader.name() == QLatin1String("cellXfs"))
            inCellXfs = reader.isStartElement();
        if (inCellXfs && reader.isStartElement() && reader.name() == QLatin1String("xf"))
            formats.append(codes.value(reader.attributes().value(QLatin1String("numFmtId")).toInt()));
    }
    return formats;
}

} // namespace zelta::reports::testing
