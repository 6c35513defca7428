// The skeleton of the stand-alone certificate and guide: the products typed on the stand-alone window,
// page by page (a footer closes every page, a full page breaks before the next product), a closing row
// of asterisks, then the observation in rows of 126 characters and rows of "X" down to the end of the
// page's observation area, and the footer of the last page. Each document's file holds its layout.
#pragma once

#include "prints/contract/PrintLayout.h"

#include <QString>

namespace zelta::host {
class TF_CertificadoInspecaoAvulsa;
}
namespace zelta::widgets {
class Edit;
}

namespace zelta::prints {

// What a footer field reads: the window, the totals of the page it closes, and today's date.
struct StandAloneContext
{
    const host::TF_CertificadoInspecaoAvulsa &window;
    double weight;
    double quantity;
    DateParts date;
};

using StandAloneField = Field<StandAloneContext>;

struct StandAloneLayout
{
    int firstLine;       // first product line of a page
    int itemsPerPage;    // products a page holds
    int observationRows; // rows of the product area that the closing, observation and "X" rows may fill
    ItemColumns items;
    int asterisks;      // length of the closing row, at the description column in style 16
    int continuaColumn; // "CONTINUA..." on the last product's line at a page break; 0: none
    QString observationPrefix;
    // A page full of products breaks before the closing row even when the memo is empty.
    bool breakFullPageWithoutMemo;
    std::span<const StandAloneField> footer;
};

void printStandAlone(host::TF_CertificadoInspecaoAvulsa &window, const StandAloneLayout &layout);

// Footer values.
std::function<QString(const StandAloneContext &)> editText(widgets::Edit *host::TF_CertificadoInspecaoAvulsa::*edit);
std::function<QString(const StandAloneContext &)> fixedText(const QString &text);
std::function<QString(const StandAloneContext &)> pageWeight(int width);
std::function<QString(const StandAloneContext &)> pageQuantity(int width);
QString temperature(const StandAloneContext &context);   // Edit10, a blank, Edit11
QString sealAndOrigin(const StandAloneContext &context); // Edit6, " / ", Edit14
QString companyCity(const StandAloneContext &context);   // Q_Empresa's DESCRICAO_CIDADE
QString day(const StandAloneContext &context);
QString monthName(const StandAloneContext &context);
QString year2(const StandAloneContext &context);
QString year4(const StandAloneContext &context);

} // namespace zelta::prints
