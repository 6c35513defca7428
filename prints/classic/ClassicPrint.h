// The skeleton of the classic certificates and guides. A classic print walks the report rows and prints
// one item row per row; a full page (and, in the per-invoice prints, a change of invoice) closes the page
// with the footer block and starts the next; after the items comes a closing row of asterisks, then the
// observation area, and the footer of the last page. Each plant's file fills a ClassicLayout with its
// tables (item row, footer) and picks its preparation, first-row values and observation rules from the
// pieces below, so that the file reads like the plant's form:
//
//     const ClassicField Rodape[] = {
//         {24, 22, coluna("NOTAS")},
//         {34, 76, dia, Cpi10},
//     };
#pragma once

#include "prints/contract/PrintLayout.h"

#include <QHash>
#include <QStringList>

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace zelta::host {
class TF_CertificadoInspecao;
}
namespace zelta::widgets {
class Edit;
}

namespace zelta::prints::classic {

using host::TF_CertificadoInspecao;

// A write in the report's default style: Imp instead of ImpF.
inline constexpr int DefaultStyle = 0;

// The place a footer block closes.
enum class Occasion {
    ItemBreak,        // a full page inside the item loop
    InvoiceChange,    // the first row of the next invoice comes
    ClosingBreak,     // a full page before the closing row
    ObservationBreak, // a full page before an observation row
    Final,            // after everything, on the last page
};

// The values a print fixes on the first report row.
struct FirstRow
{
    QString consignee;
    QString sender;
    QString shipper;
    QDateTime date; // the document date
};

// What the fields of an item row or a footer read.
struct ClassicContext
{
    TF_CertificadoInspecao &window;
    const FirstRow &first;
    DateParts date;
    double weight = 0; // totals of the page
    double quantity = 0;
    Occasion occasion = Occasion::Final;
    QString invoice;                                     // the invoice that closes at a change of invoice
    int nextPiece = 0;                                   // the observation piece that waits for the new page (1 to 3)
    const QHash<QString, QString> *closingRow = nullptr; // the closing invoice's last row

    // A column of the report row the footer stands on: the closing invoice's last row at a change of
    // invoice, else the current row of Q_Relatorio.
    QString column(const QString &name) const;
};

using Value = std::function<QString(const ClassicContext &)>;
using ClassicField = Field<ClassicContext>;

class ClassicPrint;
using Step = std::function<void(ClassicPrint &)>;
using Source = std::function<QString(ClassicPrint &)>;

// "CONTINUA..." beside the last item of a page that breaks inside the item loop or the observation.
struct Continua
{
    int column = 0;     // 0: the print has none
    int lineOffset = 0; // from the line of the last item (UltimaLinha)
    int style = Cpi17;
};

// The row of asterisks under the last item.
struct Closing
{
    enum class When {
        ObservationOrRoom,   // when there is an observation or room: a full page breaks first
        NoObservationAndRoom // only without an observation, on a page with items and room
    };
    When when = When::ObservationOrRoom;
    int count = 0;
    int column = 0;
    int style = Cpi10;
};

struct ClassicLayout
{
    textprinter::TextPrinter *TF_CertificadoInspecao::*printer;
    Step prepare; // printer settings, key list, report statement
    std::function<FirstRow(ClassicPrint &)> firstRow;
    Source observation; // the observation as the print builds it: the closing row tests it, the rules print it
    int firstLine = 0;
    int itemsPerPage = 0;
    std::vector<ClassicField> itemRow; // line 0 is the item's line
    const char *weightColumn = "PESO";
    const char *quantityColumn = "QUANTIDADE";
    Continua continua;
    bool continuaBelowObservationBlock = false; // UltimaLinha is the line below the item and its block
    bool pagePerInvoice = false;                // a change of NOTAS closes the page
    Step afterItem;                             // the observation block some prints keep on every page
    Closing closing;
    Step observationArea;
    Step beforeFinalFooter;
    std::span<const ClassicField> footer;
    bool clearsDiversos = false; // the next print decides "DIVERSOS" afresh
};

// One run of a classic print on the host's window.
class ClassicPrint
{
public:
    ClassicPrint(TF_CertificadoInspecao &window, const ClassicLayout &layout);
    void run();

    TF_CertificadoInspecao &window() { return m_window; }
    const ClassicLayout &layout() const { return m_layout; }
    textprinter::TextPrinter &printer() { return m_printer; }
    ItemPage &page() { return m_page; }
    const FirstRow &first() const { return m_first; }
    const QString &observation() const { return m_observation; }
    void setObservation(const QString &text) { m_observation = text; }
    int itemsOfInvoice() const { return m_itemsOfInvoice; }

    // A text at a line and column; DefaultStyle writes with Imp.
    void write(int line, int column, const QString &text, int style);
    // A text on the current line, then the next line.
    void writeRow(int column, const QString &text, int style);
    // The footer block, "CONTINUA..." where the print has it, and a new page.
    void pageBreak(Occasion occasion, int nextPiece = 0);

private:
    void footer(Occasion occasion, int nextPiece = 0);
    void printItems();
    void printItem();
    void changeInvoice();
    void printFooter(const ClassicContext &context);
    void printClosing();
    QHash<QString, QString> currentRow() const;

    TF_CertificadoInspecao &m_window;
    const ClassicLayout &m_layout;
    textprinter::TextPrinter &m_printer;
    ItemPage m_page;
    FirstRow m_first;
    QString m_observation;
    int m_ultimaLinha = 0;
    double m_invoice = 0;
    int m_itemsOfInvoice = 0;
    QHash<QString, QString> m_previousRow;
};

void printClassic(TF_CertificadoInspecao &window, const ClassicLayout &layout);

// ---- Observation rules ---------------------------------------------------------------------------

// Up to three pieces of `width` characters from positions 1, width + 1 and 2 x width + 1 of the
// observation, for trimmed lengths above 1, width and 2 x width + 1; each trimmed, with its line
// breaks as blanks. `afterThird` runs after the third piece.
Step observationPieces(int width, int column, int style, Step afterThird = {});
// The text in rows of `width` characters until its trimmed rest is empty.
Step observationRows(Source source, int width, int column, int style);
// The observation's lines as the memo wraps them, "OBS:" before the first and at the top of a page.
struct MemoLineRows
{
    int labelColumn = 0;
    int labelStyle = Cpi17;
    int textColumn = 0;
    int textStyle = Cpi17;
    int width = 0; // each line after one blank, justified (or cut) to this width
    bool justify = true;
    QString fill; // appended fillCount times to the trimmed observation
    int fillCount = 0;
    int maxLines = 0; // 0: every line
};
Step memoLineRows(MemoLineRows rows);
// The observation block that fills the bottom of the item area: a row of 126 asterisks, "Obs:" and the
// observation in rows of 126 characters, then rows of "X" to the end of the area. Printed after the
// item that reaches the block's first line, and (atInvoiceEnd) after an invoice's last item.
struct ObservationBlock
{
    int column = 0;
    int style = Cpi17;
    bool atInvoiceEnd = false;
    bool fillsPage = false; // rows of "X" follow the text down to the end of the page
};
Step observationBlock(ObservationBlock block);
// The temperature (edGrau1, a blank, edGrau2) after `prefix` on the current line, style 64, with no test
// for a full page; with `advance` the next row goes below it.
Step temperatureRow(const QString &prefix, int column, bool advance);
// The text of the block (asterisks, "Obs:", the source) and its rows.
QString blockText(const QString &source);
int blockRows(const QString &source);

// ---- Observation sources -------------------------------------------------------------------------

QString memo(ClassicPrint &print); // Memo1's text as typed
QString trimmedMemo(ClassicPrint &print);
// Trim(Memo1 + " " + OBSERVACAO_CERTIFICADO of Q_Pedidos' current row).
QString memoAndOrder(ClassicPrint &print);
// Trim(Memo1 + " " + OBSERVACAO_CERTIFICADO of Q_Relatorio's current row).
QString memoAndReportRow(ClassicPrint &print);
// The guides' memo for the print: when the first report row carries an order observation, the trimmed
// memo, a blank and that observation, trimmed; else the memo as typed. Memo1 itself is never changed.
QString memoWithOrderObservation(ClassicPrint &print);

// ---- First-row values ----------------------------------------------------------------------------

QString firstRowColumn(ClassicPrint &print, const char *column);
// The edit's text as typed when its trimmed text is not empty, else the fallback.
QString typedOr(const widgets::Edit *edit, const QString &fallback);
// The sender and shipper of the lumeira plants' prints when the first row's sender is "CORVELHA":
// company 3's legal name and "FRIGORIFICO LUMEIRA LTDA". False when the sender is another.
bool corvelha(ClassicPrint &print, FirstRow &row);
// The date of edit_data_emissao when it holds one.
std::optional<QDateTime> typedIssueDate(ClassicPrint &print);
// The shipping company's billing date from the database function, else today; a failure is logged,
// never shown, and gives today.
QDateTime billingDate(ClassicPrint &print);

// ---- Preparation ---------------------------------------------------------------------------------

// Key list 0 := the orders marked in DBGrid2, in the grid's order.
void rebuildKeyList(ClassicPrint &print);
// RDprint2's default pitch set to 17 characters per inch (also by prints on RDprint1); the setting stays
// on the host's printer.
void setRDprint2To17cpp(ClassicPrint &print);
// Q_Relatorio closed, given these lines and opened.
void replaceReport(ClassicPrint &print, const QStringList &lines);

// ---- Field values --------------------------------------------------------------------------------

// The usual item row: description, weight and quantity right-aligned in their widths, and the kind of
// package, all in style 64.
std::vector<ClassicField> itemRow(const ItemColumns &columns, const char *quantityColumn = "QUANTIDADE",
                                  const char *natureColumn = "NATUREZA_VOLUME");

Value coluna(const char *name);
Value texto(const QString &text);
Value edit(widgets::Edit *TF_CertificadoInspecao::*member);
Value primeiros(int count, Value value);
Value prefixo(const QString &prefix, Value value);
Value juntos(Value first, Value second); // the two texts side by side
// The transfer edit when "Com Desdobramento de Transferência" is checked, else the value.
Value transferencia(widgets::Edit *TF_CertificadoInspecao::*member, Value value);
// As transferencia, but an empty edit gives the value too.
Value transferenciaPreenchida(widgets::Edit *TF_CertificadoInspecao::*member, Value value);
// The value only where the footer closes at that occasion, or everywhere else.
Value somenteEm(Occasion occasion, Value value);
Value excetoEm(Occasion occasion, Value value);
// "DIVERSOS" when the window decided so, else the value.
Value diversosOu(Value value);
// The edit's text as typed when its trimmed text is not empty, else the value.
Value digitadoOu(widgets::Edit *TF_CertificadoInspecao::*member, Value value);
Value pesoPagina(int width);
Value quantidadePagina(int width);
Value pesoItem(int width, const char *column = "PESO");
Value quantidadeItem(int width, const char *column = "QUANTIDADE");

QString notas(const ClassicContext &c);         // NOTAS, or the closing invoice at a change of invoice
QString temperatura(const ClassicContext &c);   // edGrau1, a blank, edGrau2
QString remetente(const ClassicContext &c);     // the first-row sender
QString embarcador(const ClassicContext &c);    // the first-row shipper
QString consignatario(const ClassicContext &c); // "DIVERSOS" or the first-row consignee
QString destino(const ClassicContext &c);       // "DIVERSOS" or DESTINO
QString diversosSeHouver(const ClassicContext &c);
QString horaLacracao(const ClassicContext &c);         // the seal time, long time format
QString horaLacracaoSeHouver(const ClassicContext &c); // ... only when it is not zero
QString lacreSif(const ClassicContext &c);             // NUMERO_LACRE " / S.I.F " SIF
QString lacreSifSeHouver(const ClassicContext &c);     // ... only when there is a seal number
QString origemOuSif(const ClassicContext &c);          // ESTABELECIMENTO_ORIGEM, else "S.I.F " SIF
QString vias(const ClassicContext &c);                 // edVias as "00"
QString viasSeHouver(const ClassicContext &c);         // ... only when above zero
QString viasTexto(const ClassicContext &c);            // edVias as the edit shows it
QString viasTextoSeHouver(const ClassicContext &c);    // ... only when above zero
QString nomeEmpresa(const ClassicContext &c);          // Q_Empresa's NOME_EMPRESA
QString cidadeEmpresa(const ClassicContext &c);        // Q_Empresa's CIDADE
QString dia(const ClassicContext &c);
QString mes(const ClassicContext &c);
QString ano2(const ClassicContext &c);
QString ano4(const ClassicContext &c);

} // namespace zelta::prints::classic
