// The skeleton of the compact certificates and guides, printed on the certificate window's RDprint1.
// Every member runs the same steps, and its file gives only its layout table:
//
//   1. edibility: members that check it refuse orders without products ("Não há produtos para
//      imprimir!") and may choose their layout by it;
//   2. header values (consignee, sender, shipper, issue date, destination), read once from the first
//      report row and the window's edits;
//   3. lot marking: every lot of every order of key list 0 gets the document's kind and number, in one
//      statement, before the first line;
//   4. items, one row each (plus a date row where the layout has one), a fixed number of rows a page;
//      after each item the header values and the page totals go into the window and the window decides
//      the "DIVERSOS" case;
//   5. observation: rows of a fixed width padded with asterisks, or the memo's lines, or three pieces;
//   6. fill rows of asterisks down to the end of the item area, where the layout has them;
//   7. the footer: a table placed below the last row, a table on fixed lines, or one of the window's
//      own footer blocks. It closes every page; a page break also prints "CONTINUA..." where the
//      layout says.
//
// A page is never overprinted: a row that does not fit in the item area goes on a new page, an item
// together with its date row.
#pragma once

#include "prints/contract/PrintLayout.h"

#include <QString>

#include <optional>
#include <span>

namespace zelta::host {
class TF_CertificadoInspecao;
}
namespace zelta::widgets {
class Edit;
}

namespace zelta::prints::compact {

using host::TF_CertificadoInspecao;

// The values a footer field reads: the window (with its current report row), the header values, the
// totals of the page it closes and the date it prints.
struct HeaderValues
{
    QString consignee;
    QString destination;
    QString sender;
    QString shipper;
    QDateTime issueDate;
    QString certificateObservation; // OBSERVACAO_CERTIFICADO of the first row, trimmed
};

struct FooterContext
{
    TF_CertificadoInspecao &window;
    const HeaderValues &header;
    double pageWeight;
    double pageQuantity;
    bool metodoC;
    DateParts date;
};

using CompactField = Field<FooterContext>;
using Value = std::function<QString(const FooterContext &)>;

// How the consignee header value is decided.
enum class Consignee {
    FirstRow,     // CONSIGNATARIO of the first report row
    Typed,        // edit_consignatario as typed when its trimmed text is not empty, else CONSIGNATARIO
    TypedTrimmed, // edit_consignatario trimmed when not empty, else CONSIGNATARIO
};

// Where "CONTINUA..." goes at a page break.
enum class Continua {
    None,
    FooterLine, // the line the footer starts from (the current line, moved as the footer moves it)
    LastRow,    // the line of the last row printed on the page
    LastItem,   // the line of the last item printed
};

// How the observation is printed.
enum class Observation {
    Padded,    // "OBS: " and the text in rows of a fixed width padded with asterisks
    MemoLines, // each line of Memo1, the first of a page after "OBS : "
    Pieces,    // Memo1 in up to three pieces of 126 characters
};

// The texts that make the padded observation.
enum class ObservationText {
    Joined,       // edObsGeral, Memo1 and DBMemo1 trimmed and run together
    JoinedSpaced, // the same with one blank between them
    Memo,         // Memo1 alone
};

enum class FooterDate { Today, IssueDate };

// The SIF numbers of the window's Q_SIF on one footer line, each five columns right of the one before,
// after a prefix that depends on the billing method.
struct SifList
{
    int line;
    int column;
    QString prefix;
    int metodoCColumn;
    QString metodoCPrefix;
};

// One of the footer blocks of the window.
using WindowFooter = void (TF_CertificadoInspecao::*)();

struct CompactLayout
{
    int firstLine;
    int rowsPerPage;
    ItemColumns items;
    // Added to every column of the item part (items, "CONTINUA...", observation, separator) under
    // "METODO_C".
    int metodoCColumnBase = 0;

    Consignee consignee = Consignee::Typed;
    int consigneeWidth = 0; // when not 0, the consignee keeps only its first characters

    int continuaColumn = 0;
    Continua continuaAfterItem = Continua::None;
    Continua continuaInObservation = Continua::None;

    // A row under each item with its production and validity dates (when CheckBox1 is checked).
    bool dateRows = false;

    Observation observation = Observation::Padded;
    ObservationText observationText = ObservationText::Joined;
    int observationColumn = 0;
    int observationWidth = 0;
    // Fill rows of asterisks, as wide as the observation rows, down to the end of the item area.
    bool fill = false;
    // A row of asterisks (style 16) between the items and the memo lines; 0: none.
    int separatorColumn = 0;
    int separatorLength = 0;
    // Without memo lines the separator is printed only while fewer rows than this are used (0: while
    // the page is not full).
    int separatorRowsLimit = 0;
    // "FINALIZADO   " beside the last item when ten or more items were printed.
    bool finalizado = false;
    // The memo printed is Memo1 with the first row's OBSERVACAO_CERTIFICADO appended.
    bool appendsCertificateObservation = false;

    // The footer: a table printed from the current line (moved down by footerShift first) or on fixed
    // lines, or a block of the window.
    std::span<const CompactField> footer;
    bool footerBelowRows = true;
    int footerShift = 0;
    FooterDate footerDate = FooterDate::IssueDate;
    std::optional<SifList> sifList;
    // The footer closes and reopens the window's Q_SIF (nothing of it is printed).
    bool footerReopensSif = false;
    // Under "METODO_C" the footer prints the totals the window holds instead of the page's.
    bool metodoCTotalsFromWindow = false;
    WindowFooter windowFooter = nullptr;
    // The window's simple footer replaces windowFooter when the company's parameters ask for it
    // (IMPRIME_DADOS_CERTIFICADO 1 and SOMA_FRETE_NOTA 0).
    bool simpleFooterByParameters = false;
};

// The page of the family's reference and of the members that follow it step for step: "CONTINUA..."
// below the last row at every page break, the observation in padded rows, fill rows, and a footer
// table from the line below the item area.
struct PaddedPage
{
    int firstLine;
    int rowsPerPage;
    ItemColumns items;
    Consignee consignee = Consignee::Typed;
    int consigneeWidth = 0;
    int continuaColumn = 125;
    ObservationText observationText = ObservationText::Joined;
    int observationColumn;
    int observationWidth;
    std::span<const CompactField> footer;
    int footerShift = 0;
    FooterDate footerDate = FooterDate::IssueDate;
    bool footerReopensSif = false;
};
CompactLayout paddedLayout(const PaddedPage &page);

// The page of the members that print Memo1 line by line under a separator row of asterisks (style
// 16), "OBS : " before the first line of each page, without "CONTINUA...", and close each page with a
// block of the window.
struct MemoLinesPage
{
    int firstLine;
    int rowsPerPage;
    ItemColumns items;
    Consignee consignee;
    int separatorColumn;
    int separatorLength;
    int separatorRowsLimit = 0;
    bool appendsCertificateObservation = false;
    WindowFooter windowFooter;
    bool simpleFooterByParameters = false;
};
CompactLayout memoLinesLayout(const MemoLinesPage &page);

// What decides the layout: the edibility found (0 or 1; 1 for members that do not check it) and the
// window's guide model.
using LayoutChoice = const CompactLayout &(*)(int edibility, int guideModel);

// The choice of a member with one layout.
template<const CompactLayout &Layout> const CompactLayout &always(int, int)
{
    return Layout;
}

struct CompactPrint
{
    // The program number of the edibility query ("/*PRG#8641*/"); empty: no check.
    QString edibilityProgram;
    // Placed after SELECT in the lot-marking block ("/*PRG# 6111*/ "), or empty.
    QString lotMarkingProgram;
    LayoutChoice layout;
};

void printCompact(TF_CertificadoInspecao &window, const CompactPrint &print);

// ---- Footer values ---------------------------------------------------------------------------------

Value coluna(const char *name);
Value texto(const QString &text);
// The edit of the transfer tab when CheckBox2 is checked, else the report column.
Value transferencia(widgets::Edit *TF_CertificadoInspecao::*edit, const char *column);
// The same, falling back to a header value.
Value transferencia(widgets::Edit *TF_CertificadoInspecao::*edit, QString HeaderValues::*value);
// The transfer edit when CheckBox2 is checked, else nothing; and the reverse for a column.
Value seTransferencia(widgets::Edit *TF_CertificadoInspecao::*edit);
Value senaoTransferencia(const char *column);
Value cabecalho(QString HeaderValues::*value);
QString notas(const FooterContext &c);       // edit_notas, else NOTAS
QString serie(const FooterContext &c);       // edSerie
QString temperatura(const FooterContext &c); // edGrau1, a blank, edGrau2
Value pesoPagina(int width);                 // ",0.000"
Value quantidadePagina(int width);           // ",0.00"
Value quantidadePagina3(int width);          // ",0.000", as the padded footers print it
// edit_consignatario (its first `width` characters when width is not 0), else "DIVERSOS" when the
// window says so, else the consignee header value.
Value consignatario(int width = 0);
// edit_destino, else "DIVERSOS", else DESTINO of the current row.
QString destino(const FooterContext &c);
// edtEstabelecimentoOrigem when transferred; else (nothing under "METODO_C" when `metodoCBlank`)
// ESTABELECIMENTO_ORIGEM, or MARCA + " - S.I.F " + SIF when it is empty.
Value origem(bool metodoCBlank = false);
QString rodoviario(const FooterContext &c);   // "RODOVIARIO - " + PLACA_VEICULO
QString horaLacre(const FooterContext &c);    // the seal time when not zero
QString vias(const FooterContext &c);         // edVias, "00"
QString viasSeHouver(const FooterContext &c); // the same, only when above zero
// CIDADE of Q_Relatorio (with `suffix`) right-aligned in `width`.
Value cidade(int width, const QString &suffix);
// Q_Empresa's CIDADE and "," right-aligned in 30.
QString cidadeEmpresa(const FooterContext &c);
QString dia(const FooterContext &c);
QString mes(const FooterContext &c);
QString ano2(const FooterContext &c);
QString ano4(const FooterContext &c);
// Row 0 or 1 of the current row's OBSERVACAO_CERTIFICADO, 82 characters each.
Value observacaoCertificado(int row);
// Only under "METODO_C", or only outside it.
Value seMetodoC(Value value);
Value senaoMetodoC(Value value);

} // namespace zelta::prints::compact
