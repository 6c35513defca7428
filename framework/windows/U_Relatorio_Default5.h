// TF_Relatorio_Default5: the page layout of the listings. A4 portrait with 10 mm margins; a page header
// with the company logo and the report's title over a line; a page footer with the system's name, the
// issue date and time and the page number under a line. The report prints even when its dataset is
// empty. Its bands and elements keep the names "QRBand2", "QRBand4", "QRLabel1", "QRImage1" and so on,
// and are reached through the accessors of the same names.
#pragma once

#include <QObject>

#include <memory>

namespace zelta::data {
class DataSet;
}
namespace zelta::reports {
class DataSetRowSource;
class Report;
class ReportPreview;
struct Band;
struct Element;
struct RenderedDocument;
struct ReportDefinition;
} // namespace zelta::reports

namespace zelta::windows {

class TF_Relatorio_Default5 : public QObject
{
    Q_OBJECT
public:
    explicit TF_Relatorio_Default5(QObject *owner = nullptr);
    ~TF_Relatorio_Default5() override;

    reports::Report &report() { return *m_report; }

    // The rows the report's detail prints, not owned; nullptr for none.
    data::DataSet *DataSet() const { return m_dataSet; }
    void setDataSet(data::DataSet *dataSet);

    reports::Band *QRBand2();
    reports::Band *QRBand4();
    reports::Element *QRLabel1();
    reports::Element *QRImage1();
    reports::Element *QRLabel4();
    reports::Element *QRLabel5();
    reports::Element *QRSysData1();
    reports::Element *QRLabel6();
    reports::Element *QRSysData2();
    reports::Element *QRShape2();
    reports::Element *ShapeRodape();

    // Lays the report out on pages.
    reports::RenderedDocument generate();
    // The engine's preview: maximised, the whole page in view, shown modally.
    void Preview();

    void QuickRepBeforePrint();
    void QRBand2BeforePrint();

protected:
    // A new layout for the report (the title's text and the dataset are kept).
    void setLayout(reports::ReportDefinition definition);

private:
    void bindEvents();
    void CarregaLogotipo();

    std::unique_ptr<reports::Report> m_report;
    data::DataSet *m_dataSet = nullptr;
    std::unique_ptr<reports::DataSetRowSource> m_rows;
    bool m_logoTag = false; // the logo was loaded for this report (both events ask for it)
};

// A preview window for the pages of a listing: maximised, the whole page in view. Not shown yet.
reports::ReportPreview *listingPreview(reports::RenderedDocument document);

} // namespace zelta::windows
