// The devices of a report: pages painted on any Qt paint device, a PDF file, a printer, and page images
// for the preview.
#pragma once

#include "platform/reports/RenderedDocument.h"
#include "platform/settings/PrivateFile.h"

#include <functional>
#include <vector>

class QPainter;
class QPrinter;

namespace zelta::reports {

// Paints one page with the paper's top-left corner at the painter's origin, at `dotsPerMm` device
// units per millimetre. The caller paints the paper.
void paintPage(QPainter &painter, const RenderedPage &page, double dotsPerMm);

// The page n (from 1) as an image at `dpi`, on white paper.
QImage renderPage(const RenderedDocument &document, int n, double dpi);

// Writes every page to a PDF file, all or nothing, readable by its owner only; refused for a document
// without pages.
settings::WriteResult writePdf(const RenderedDocument &document, const QString &fileName);
// Several documents one after the other in one PDF file, each page on its own document's paper.
settings::WriteResult writePdf(const std::vector<RenderedDocument> &documents, const QString &fileName);

// Prints the pages on the printer, only those of its page range when it has one. The printer takes the
// document's paper size and orientation. False when the printer cannot start.
[[nodiscard]] bool printDocument(const RenderedDocument &document, QPrinter &printer);

// Asks for a printer in the print dialog (through the modal service) and prints; false when the user
// cancels or the printer fails.
bool printWithDialog(const RenderedDocument &document, QWidget *parent = nullptr);

// The "Printer" device: prints at once on the default printer, without a dialog; false when it fails.
[[nodiscard]] bool printOnPrinter(const RenderedDocument &document);

// Where printOnPrinter sends its documents: by default the default printer. Tests and a host without a
// display replace it (for instance by writing PDF files). Returns the previous destination; an empty one
// restores the default.
using PrintDestination = std::function<bool(const RenderedDocument &document)>;
PrintDestination setPrintDestination(PrintDestination destination);

} // namespace zelta::reports
