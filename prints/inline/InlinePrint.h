// The skeleton of the inline certificates and guides. A print looks up the edibility of the shipment's
// order and takes that layout (no product: a message and nothing printed), marks each item's lots with
// the document's kind and number just before it prints the item, keeps rows at the foot of the item
// area for the observation (one per observation-width characters, at most eight), crosses the unused
// item rows out with "x" and closes every page with the footer block. Each member's file fills an
// InlineMember with its two layouts and its few rule switches.
//
// A layout's columns are offsets from its column base, as the forms are drawn:
//
//     const InlineLayout Comestivel{
//         .firstLine = 16, .itemRows = 18,
//         .items = {.description = 8, .weight = 80, .quantity = 103, .nature = 122},
//         .footer = {.notes = {35, 30}, .series = {35, 60}, ...},
//     };
#pragma once

#include "prints/contract/PrintLayout.h"

#include <QString>

#include <optional>
#include <span>

namespace zelta::host {
class TF_CertificadoInspecao;
}
namespace zelta::data {
class Query;
}

namespace zelta::prints {

// Which footer is being printed: at a page break of the item loop, at a page break while the
// observation continues after the items, or the last one.
enum class FooterKind { ItemPageBreak, ObservationPageBreak, Last };

// The texts of one footer, computed from the window and the current report row. A member whose
// positions change with the footer prints some of them through its own extra fields.
struct InlineFooterTexts
{
    FooterKind kind;
    QString notes;
    QString series;
    QString weight;
    QString quantity;
    QString degrees;
    QString boardingPoint;
    QString sender;
    QString brand;
    QString consignee;
    bool consigneeTyped; // the consignee is edit_consignatario's text
    QString origin;
    QString shipper;
    QString vehicle;
    QString destination;
    bool destinationTyped; // the destination is edit_destino's text
    QString sealTime;
    QString sealNumber;
    QString copies;
    QString city;
    QString day;
    QString month;
    QString year;
};

using InlineField = Field<InlineFooterTexts>;

// A place on the form; line 0: the field is not printed there.
struct FormPlace
{
    int line = 0;
    int column = 0;
};

// The footer block, in the order it is printed.
struct InlineFooter
{
    FormPlace notes, series, weight, quantity, degrees;
    FormPlace boardingPoint, sender, brand, consignee, origin, shipper, vehicle, destination;
    FormPlace sealTime, sealNumber, copies;
    FormPlace city, day, month, year;
};

struct InlineLayout
{
    int firstLine = 0;  // first item line of a page
    int itemRows = 0;   // rows of the item area: items, observation and filler rows
    int columnBase = 0; // every column below is counted from it
    ItemColumns items;  // the filler and observation rows print at the description column
    InlineFooter footer;
    // Fields whose place depends on the footer (printed after the block, same column base).
    std::span<const InlineField> extraFooter = {};
    // In the last footer, when the company prints its data (IMPRIME_DADOS_CERTIFICADO = 1), the year
    // moves to this column; 0: it never moves.
    int lastFooterYearColumn = 0;
    // The shipper captured from the first row when the layout fixes it for that row's company; an
    // empty text: the shipper is captured as usual.
    QString (*fixedShipper)(const data::Query &firstRow) = nullptr;
};

enum class IssueDate { ReportColumn, Today }; // when edit_data_emissao holds no date
enum class FooterDate { IssueDate, TodayUnlessCompanyData };

struct PrinterSettings
{
    int lines;
    int columns;
    int furtherFirst;
    int furtherSecond;
    bool beforeLookup; // else once the lookup found products
};

struct InlineMember
{
    InlineLayout edible;
    InlineLayout nonEdible;
    int observationWidth = 120;
    IssueDate issueDate = IssueDate::ReportColumn;
    FooterDate footerDate = FooterDate::IssueDate;
    bool trimMemoFirst = true;                 // the memo's text is trimmed before the report's observation joins it
    QString plates = QStringLiteral("PLACAS"); // the report column of the vehicle plates
    QString fixedSender;             // the sender when no transfer (none is captured then); empty: the captured one
    bool originTakesTypedSif = true; // "SIF - " and EdtSIF before "SIF - " and the report's SIF
    int consigneeWidth = 0;          // the consignee is cut to it (not "DIVERSOS"); 0: whole
    QString sealTimeWhenZero;        // printed when the seal time is zero
    bool twoDigitYear = false;
    QString lookupComment;    // after SELECT in the edibility lookup ("/*PRG# 8273*/ ")
    QString lotSelectComment; // after SELECT in the lot marking
    QString lotUpdateComment; // after UPDATE in the lot marking
    std::optional<PrinterSettings> printerSettings;
};

void printInline(host::TF_CertificadoInspecao &window, const InlineMember &member);

} // namespace zelta::prints
