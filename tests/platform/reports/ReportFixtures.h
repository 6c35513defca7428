// Shared by the report tests: small row sets, a logo picture, and the poppler tools that read PDFs back.
#pragma once

#include "platform/reports/RowSource.h"
#include "tests/support/QStringPrinter.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStringList>

namespace zelta::reports::testing {

inline db::Value date(int y, int m, int d)
{
    return db::Value(QDateTime(QDate(y, m, d), QTime(0, 0)));
}

// Sales by region and city, already in group order.
inline TableRowSource salesRows()
{
    TableRowSource rows({{QStringLiteral("REGIAO")},
                         {QStringLiteral("CIDADE")},
                         {QStringLiteral("CLIENTE")},
                         {QStringLiteral("VALOR"), FieldKind::Float},
                         {QStringLiteral("DATA"), FieldKind::Date}});
    rows.addRow({"Norte", "Belém", "Açaí Ltda", 1234.5, date(2024, 3, 5)});
    rows.addRow({"Norte", "Belém", "Castanha SA", 100.0, date(2024, 3, 6)});
    rows.addRow({"Norte", "Manaus", "Rio Negro", 2000.25, date(2024, 3, 7)});
    rows.addRow({"Sul", "Curitiba", "Pinhão ME", 10.0, date(2024, 4, 1)});
    rows.addRow({"Sul", "Porto Alegre", "Gaúcha Carnes", 99999.999, date(2024, 4, 2)});
    return rows;
}

// `count` rows numbered from 1, with a value of n * 10.5.
inline TableRowSource numberedRows(int count, const QString &group = QString())
{
    TableRowSource rows({{QStringLiteral("GRUPO")},
                         {QStringLiteral("N"), FieldKind::Integer},
                         {QStringLiteral("VALOR"), FieldKind::Float}});
    for (int n = 1; n <= count; ++n)
        rows.addRow({group, n, n * 10.5});
    return rows;
}

// A small PNG logo: a dark red block with white lettering.
inline QByteArray logoPng()
{
    QImage image(240, 90, QImage::Format_RGB32);
    image.fill(QColor(0x8b, 0x1a, 0x1a));
    QPainter painter(&image);
    painter.setPen(Qt::white);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(40);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("FRIGO"));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

inline QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The pages of a PDF as pdftotext -layout prints them.
inline QStringList pdfPages(const QString &pdf)
{
    QStringList pages =
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

} // namespace zelta::reports::testing
