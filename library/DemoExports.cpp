// The demo exports: the demo client list of host/demo and its listing, made inside the library.
#include "framework/windows/U_Listagem5.h"
#include "host/demo/DemoClientWindows.h"
#include "library/ExportBoundary.h"
#include "library/Exports.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportPainter.h"
#include "platform/widgets/Language.h"

#include <stdexcept>

namespace {

using zelta::library::atExportBoundary;
using zelta::windows::DemoClientList;

} // namespace

// Returns the new window, or null when creating it threw, in which case the reason is kept as the
// last error.
ZELTA_EXPORT void *ZeltaDemoClientList()
{
    DemoClientList *list = nullptr;
    atExportBoundary("ZeltaDemoClientList", [&list] { list = zelta::windows::createForm<DemoClientList>(); });
    // The pointer leaves as a QWidget because ZeltaDemoListing casts it back to that type; a void
    // pointer must return to the type it came from.
    return static_cast<QWidget *>(list);
}

ZELTA_EXPORT int ZeltaDemoListing(void *clientList, const char *pdfPath)
{
    int pages = -1;
    atExportBoundary("ZeltaDemoListing", [clientList, pdfPath, &pages] {
        // The cast gives null both for a null handle and for a widget of another class, so both
        // end in the same error.
        auto *list = qobject_cast<DemoClientList *>(static_cast<QWidget *>(clientList));
        if (!list)
            throw std::invalid_argument("no demo client list");
        zelta::windows::TF_Listagem5 listing;
        listing.CriaRelatorio(list->DBGrid1);
        listing.QRLabel1()->text = list->siLang_F_EntryGrid5->text(QStringLiteral("IDS_0")) + list->windowTitle();
        const zelta::reports::RenderedDocument document = listing.generate();
        if (const zelta::settings::WriteResult written = zelta::reports::writePdf(document, QString::fromUtf8(pdfPath));
            !written)
            throw std::runtime_error(written.error().toStdString());
        // Set only after the PDF is written, so any failure returns -1.
        pages = document.pageCount();
    });
    return pages;
}
