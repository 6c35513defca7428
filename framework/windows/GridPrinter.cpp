/*
 * Prints the linked grid view through a local TF_Listagem5, whose generated result goes to a
 * preview window that outlives it.
 */
#include "framework/windows/GridPrinter.h"

#include "framework/windows/U_Listagem5.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportPreview.h"
#include "platform/widgets/GridView.h"

namespace zelta::windows {

GridPrinter::GridPrinter(QObject *owner) : QObject(owner) {}

widgets::GridView *GridPrinter::currentLink() const
{
    return m_link;
}

void GridPrinter::setCurrentLink(widgets::GridView *view)
{
    m_link = view;
}

reports::ReportPreview *GridPrinter::preview()
{
    if (!m_link)
        return nullptr;
    // The title label belongs to this listing, so it is set before generate(); text set afterwards
    // would miss the generated result.
    TF_Listagem5 listing;
    listing.buildFromVisibleColumns(m_link);
    listing.QRLabel1()->text = m_title;
    reports::ReportPreview *window = listingPreview(listing.generate());
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}

} // namespace zelta::windows
