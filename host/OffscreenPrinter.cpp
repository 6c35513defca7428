/*
 * Registers a callback that writes each rendered document to a numbered PDF and returns whether
 * that worked.
 */
#include "host/OffscreenPrinter.h"

#include "platform/reports/ReportPainter.h"

#include <QDir>
#include <QFileInfo>

namespace zelta::host {

void printIntoFolder(const QString &dir, QTextStream &out)
{
    // The callback keeps its own folder name and counter between prints but refers to the stream,
    // which must outlive it.
    reports::setPrintDestination([dir, &out, printed = 0](const reports::RenderedDocument &document) mutable {
        QDir().mkpath(dir);
        QString path;
        // Existing files are kept: with print-001.pdf present, the first print becomes
        // print-002.pdf.
        do
            path = QDir(dir).filePath(QStringLiteral("print-%1.pdf").arg(++printed, 3, 10, QLatin1Char('0')));
        while (QFileInfo::exists(path));
        const settings::WriteResult written = reports::writePdf(document, path);
        if (!written) {
            out << written.error() << Qt::endl;
            return false;
        }
        out << "printed to " << path << Qt::endl;
        return true;
    });
}

} // namespace zelta::host
