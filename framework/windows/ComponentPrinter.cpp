/*
 * Turns the linked grid view into a printed listing. preview() walks from the view to its dataset,
 * describes each visible column for the listing builder, runs the report over the dataset's rows
 * and gives the result to a window that lives on after the call.
 */
#include "framework/windows/ComponentPrinter.h"

#include "platform/data/DataSet.h"
#include "platform/data/DataSource.h"
#include "platform/reports/DataSetRowSource.h"
#include "platform/reports/ListingBuilder.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportPreview.h"
#include "platform/widgets/DataSetGridSource.h"
#include "platform/widgets/GridView.h"

namespace zelta::windows {

ComponentPrinter::ComponentPrinter(QObject *owner) : QObject(owner) {}

ComponentPrinter::~ComponentPrinter() = default;

widgets::GridView *ComponentPrinter::currentLink() const
{
    return m_link;
}

void ComponentPrinter::setCurrentLink(widgets::GridView *view)
{
    m_link = view;
}

QWidget *ComponentPrinter::preview()
{
    // Each step may be missing: the QPointer is null once the view is destroyed, the view's source
    // may be of another class, and the data source may have no dataset.
    auto *source = m_link ? qobject_cast<widgets::DataSetGridSource *>(m_link->source()) : nullptr;
    data::DataSet *dataSet = source && source->dataSource() ? source->dataSource()->dataSet() : nullptr;
    if (!dataSet)
        return nullptr;
    reports::DataSetRowSource rows(*dataSet);
    QList<reports::ListingColumn> columns;
    for (const widgets::GridColumn *column : m_link->visibleColumns()) {
        reports::ListingColumn listed;
        listed.caption = column->caption();
        listed.field = column->fieldName();
        listed.width = column->width();
        listed.format = column->displayFormat();
        // A column without a matching field keeps the default kind; the check keeps an index such
        // as -1 away from fieldKind.
        if (const int index = column->fieldIndex(); index >= 0 && index < rows.fieldCount())
            listed.kind = rows.fieldKind(index);
        columns << listed;
    }
    reports::ListingOptions options;
    options.title = title;
    reports::Report report(reports::buildListing(columns, options).definition);
    // The report gets only a pointer to the local `rows`, so generate() has to run before this
    // method returns.
    report.setPipeline(options.pipeline, &rows);
    auto *window = new reports::ReportPreview(report.generate());
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName(QStringLiteral("PrintGridPreview"));
    window->showMaximized();
    return window;
}

} // namespace zelta::windows
