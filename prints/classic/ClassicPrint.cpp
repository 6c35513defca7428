/*
 * Prints the window's report from a layout that gives positions, values and optional steps as data
 * and functions. run takes the first-row values, prints the items page by page, then the closing
 * asterisks, the observation and the final footer. m_page supplies the next line and the page's
 * weight and quantity; a page that is left gets its footer first, while those totals are still its
 * own, then NovaPagina and restart. The observation rules return steps that write through the same
 * page and break it when full. The field values are small functions, combined with one another and
 * evaluated against a ClassicContext at the moment of printing.
 */
#include "prints/classic/ClassicPrint.h"

#include "contract/MultiSelectGrid.h"
#include "contract/U_CertificadoInspecao.h"
#include "framework/session/RoutineCore.h"
#include "framework/session/U_ZELTA.h"
#include "platform/data/Field.h"
#include "platform/data/Formats.h"
#include "platform/data/Query.h"
#include "platform/textprinter/TextPrinter.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/ValueEdits.h"
#include "prints/contract/CertificateWindow.h"
#include "prints/contract/TextLayout.h"
#include "prints/contract/WorkstationClock.h"

#include <QLoggingCategory>

namespace zelta::prints::classic {
namespace {

Q_LOGGING_CATEGORY(classicPrints, "zelta.prints.classic")

constexpr int BlockWidth = 126;

QString reportText(TF_CertificadoInspecao &window, const char *column)
{
    return window.Q_Relatorio->fieldByName(QString::fromLatin1(column)).asString();
}

// Only digits, with an optional sign: the text can be spliced into SQL as a number.
bool isInteger(const QString &text)
{
    // An empty text and a lone minus both fail the size test below.
    const qsizetype start = text.startsWith(u'-') ? 1 : 0;
    if (text.size() <= start)
        return false;
    // isDigit also accepts the digits of other scripts, so characters above 127 are refused as
    // well.
    for (qsizetype i = start; i < text.size(); ++i)
        if (!text[i].isDigit() || text[i].unicode() > 127)
            return false;
    return true;
}

} // namespace

QString ClassicContext::column(const QString &name) const
{
    // The saved row has upper-case keys, see currentRow, so the name is converted before the
    // look-up. A name it lacks gives an empty string.
    if (closingRow)
        return closingRow->value(name.toUpper());
    return window.Q_Relatorio->fieldByName(name).asString();
}

// ---- The skeleton --------------------------------------------------------------------------------

ClassicPrint::ClassicPrint(TF_CertificadoInspecao &window, const ClassicLayout &layout)
    : m_window(window), m_layout(layout), m_printer(*(window.*layout.printer)),
      m_page(layout.firstLine, layout.itemsPerPage)
{}

void ClassicPrint::run()
{
    // Comes before the report is read, since a step such as replaceReport closes it and opens it
    // with other SQL.
    if (m_layout.prepare)
        m_layout.prepare(*this);
    m_window.Q_Relatorio->first();
    // Kept for the whole print: later footers still use these values after the report has moved
    // past its first row.
    m_first = m_layout.firstRow(*this);
    if (m_layout.observation)
        m_observation = m_layout.observation(*this);
    printItems();
    printClosing();
    if (m_layout.observationArea)
        m_layout.observationArea(*this);
    if (m_layout.beforeFinalFooter)
        m_layout.beforeFinalFooter(*this);
    footer(Occasion::Final);
    // The flags are reset only after the final footer, because values such as consignatario and
    // destino read ImprimeDiversos while it prints.
    if (m_layout.clearsDiversos) {
        m_window.ImprimeDiversos = false;
        m_window.DiversosVerificado = false;
    }
}

void ClassicPrint::printItems()
{
    data::Query &report = *m_window.Q_Relatorio;
    // Starting from the first row's number keeps that row from counting as a change of invoice.
    if (m_layout.pagePerInvoice)
        m_invoice = report.fieldByName(QStringLiteral("NOTAS")).asFloat();
    while (!report.eof()) {
        if (m_layout.pagePerInvoice && report.fieldByName(QStringLiteral("NOTAS")).asFloat() != m_invoice)
            changeInvoice();
        // The page is broken before an item, not after one, so a page exactly filled by the last
        // item is not broken here.
        if (m_page.isFull())
            pageBreak(Occasion::ItemBreak);
        printItem();
        if (m_layout.afterItem)
            m_layout.afterItem(*this);
        // Must be saved before next(): when changeInvoice needs the row, the report already stands
        // on the following invoice.
        if (m_layout.pagePerInvoice)
            m_previousRow = currentRow();
        report.next();
        // The line that pageBreak measures the "CONTINUA..." mark from: either the next line after
        // whatever afterItem printed, or the last item's own line.
        m_ultimaLinha = m_layout.continuaBelowObservationBlock ? m_page.line() : m_page.lastItemLine();
        // Called after next(), so the report is already on the following row or at its end.
        m_window.VerificaDiversos();
    }
}

void ClassicPrint::printItem()
{
    // The date parts are left empty here, so dia, mes and the year values belong in a footer, not
    // in an item row. The lines of the item fields are offsets from the page's current line.
    const ClassicContext context{m_window, m_first, {}};
    for (const ClassicField &field : m_layout.itemRow)
        write(m_page.line() + field.line, field.column, field.value(context), field.style);
    const data::Query &report = *m_window.Q_Relatorio;
    m_page.addItem(report.fieldByName(QString::fromLatin1(m_layout.weightColumn)).asFloat(),
                   report.fieldByName(QString::fromLatin1(m_layout.quantityColumn)).asFloat());
    // observationBlock compares this count with the invoice's own number of items.
    ++m_itemsOfInvoice;
}

// The page of an invoice closes with its own footer: the invoice number and the fields of its last
// row (the current row is already the next invoice's first).
void ClassicPrint::changeInvoice()
{
    ClassicContext context{m_window,        m_first,           dateParts(m_first.date),
                           m_page.weight(), m_page.quantity(), Occasion::InvoiceChange};
    // Fifteen significant digits keep the number whole: 1234567 prints as such, where the default
    // of six would give 1.23457e+06.
    context.invoice = QString::number(m_invoice, 'g', 15);
    // Makes ClassicContext::column read the saved row instead of the live report.
    context.closingRow = &m_previousRow;
    printFooter(context);
    // Unlike pageBreak, this path writes no "CONTINUA..." mark, as the invoice ends here.
    m_printer.NovaPagina();
    m_page.restart();
    m_invoice = m_window.Q_Relatorio->fieldByName(QStringLiteral("NOTAS")).asFloat();
    m_itemsOfInvoice = 0;
}

void ClassicPrint::printClosing()
{
    const Closing &closing = m_layout.closing;
    if (closing.count == 0)
        return;
    const QString asterisks = RepeteCaractere(u'*', closing.count);
    // In this mode the observation source is asked again instead of using m_observation, and the
    // page is never broken: a full or empty page just goes without the asterisks.
    if (closing.when == Closing::When::NoObservationAndRoom) {
        const bool observed = m_layout.observation && !m_layout.observation(*this).isEmpty();
        if (!observed && !m_page.isFull() && !m_page.isEmpty())
            writeRow(closing.column, asterisks, closing.style);
        return;
    }
    // With no observation to follow, a full page is left as it is instead of starting another just
    // for the asterisks. With one, the page is broken here.
    if (m_observation.isEmpty() && m_page.isFull())
        return;
    if (m_page.isFull())
        pageBreak(Occasion::ClosingBreak);
    if (!m_page.isEmpty())
        writeRow(closing.column, asterisks, closing.style);
}

// Copies the row as text, so it stays readable after the report moves on.
QHash<QString, QString> ClassicPrint::currentRow() const
{
    QHash<QString, QString> row;
    const data::Query &report = *m_window.Q_Relatorio;
    for (int i = 0; i < report.fieldCount(); ++i)
        row.insert(report.field(i).fieldName().toUpper(), report.field(i).asString());
    return row;
}

void ClassicPrint::write(int line, int column, const QString &text, int style)
{
    // DefaultStyle is a marker, not a style for the printer: it selects the plain Imp call, which
    // is given no style.
    if (style == DefaultStyle)
        m_printer.Imp(line, column, text, textprinter::OwnColour);
    else
        printAt(m_printer, line, column, text, style);
}

// Does not check for room. Callers test isFull first and break the page themselves.
void ClassicPrint::writeRow(int column, const QString &text, int style)
{
    write(m_page.line(), column, text, style);
    m_page.advance();
}

void ClassicPrint::pageBreak(Occasion occasion, int nextPiece)
{
    footer(occasion, nextPiece);
    // A page broken before any item was printed has no item line to mark.
    if (m_layout.continua.column > 0 && m_ultimaLinha > 0)
        write(m_ultimaLinha + m_layout.continua.lineOffset, m_layout.continua.column, QStringLiteral("CONTINUA..."),
              m_layout.continua.style);
    m_printer.NovaPagina();
    m_page.restart();
}

void ClassicPrint::footer(Occasion occasion, int nextPiece)
{
    // The date always comes from the first-row values, so it is the same in every footer, while
    // weight and quantity belong to the current page.
    ClassicContext context{m_window, m_first, dateParts(m_first.date), m_page.weight(), m_page.quantity(), occasion};
    context.nextPiece = nextPiece;
    printFooter(context);
}

void ClassicPrint::printFooter(const ClassicContext &context)
{
    for (const ClassicField &field : m_layout.footer)
        write(field.line, field.column, field.value(context), field.style);
}

void printClassic(TF_CertificadoInspecao &window, const ClassicLayout &layout)
{
    ClassicPrint(window, layout).run();
}

// ---- Observation rules ---------------------------------------------------------------------------

Step observationPieces(int width, int column, int style, Step afterThird)
{
    return [=](ClassicPrint &print) {
        const QString text = print.observation();
        const qsizetype length = Trim(text).size();
        // The trimmed length each piece must exceed to be printed: with a width of 100 these are
        // 1, 100 and 201. Whatever lies beyond the third piece is not printed; afterThird can act
        // on that case.
        const qsizetype shownAbove[] = {1, width, 2 * width + 1};
        for (int piece = 0; piece < 3 && length > shownAbove[piece]; ++piece) {
            // The footer is told which piece opens the next page, counted from 1.
            if (print.page().isFull())
                print.pageBreak(Occasion::ObservationBreak, piece + 1);
            print.writeRow(column, print.window().RetiraQuebraLinha(Trim(text.mid(piece * width, width))), style);
        }
        if (length > shownAbove[2] && afterThird)
            afterThird(print);
    };
}

// Prints the whole text, without the three-piece limit of observationPieces: 250 characters at a
// width of 100 give rows of 100, 100 and 50. The width must be above 0, or the text would never
// get shorter and the loop would not end.
Step observationRows(Source source, int width, int column, int style)
{
    return [=](ClassicPrint &print) {
        QString rest = source(print);
        while (!Trim(rest).isEmpty()) {
            if (print.page().isFull())
                print.pageBreak(Occasion::ObservationBreak);
            print.writeRow(column, print.window().RetiraQuebraLinha(Trim(rest.left(width))), style);
            rest = rest.mid(width);
        }
    };
}

Step memoLineRows(MemoLineRows rows)
{
    return [rows](ClassicPrint &print) {
        QString text = print.observation();
        // The fill is added before the text is split, so it takes part in the line division and
        // counts towards maxLines.
        if (!rows.fill.isEmpty())
            text = Trim(text) + RepeteTexto(rows.fill, rows.fillCount);
        QStringList lines = memoLines(text);
        // A maxLines of 0 means no limit.
        if (rows.maxLines > 0)
            lines = lines.mid(0, rows.maxLines);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (print.page().isFull())
                print.pageBreak(Occasion::ObservationBreak);
            // The label is repeated on the first line of each new page. It uses write, not
            // writeRow, so the text that follows lands on the same line.
            if (i == 0 || print.page().isEmpty())
                print.write(print.page().line(), rows.labelColumn, QStringLiteral("OBS:"), rows.labelStyle);
            // Without justification, a line longer than the width is cut and its rest is not
            // printed.
            const QString line = rows.justify ? JustificaTexto(lines[i], rows.width) : lines[i].left(rows.width);
            print.writeRow(rows.textColumn, u' ' + line, rows.textStyle);
        }
    };
}

Step temperatureRow(const QString &prefix, int column, bool advance)
{
    return [=](ClassicPrint &print) {
        print.write(print.page().line(), column, prefix + temperatura({print.window(), print.first()}), Cpi17);
        // Without the advance, the next thing printed shares this line.
        if (advance)
            print.page().advance();
    };
}

QString blockText(const QString &source)
{
    return RepeteCaractere(u'*', BlockWidth) + QStringLiteral("Obs:") + source;
}

int blockRows(const QString &source)
{
    if (source.isEmpty())
        return 0;
    // Rounds up to whole rows. The asterisks and "Obs:" take 130 characters, so a source of 122
    // makes 252, exactly two rows, and one of 123 needs a third.
    return int((blockText(source).size() + BlockWidth - 1) / BlockWidth);
}

// Meant to run after every item, as the layout's afterItem step, because it decides from the
// page's fill and the invoice's item count whether the block is due now.
Step observationBlock(ObservationBlock block)
{
    return [block](ClassicPrint &print) {
        const int rows = blockRows(print.observation());
        if (rows == 0)
            return;
        ItemPage &page = print.page();
        // An exact match, not a minimum: with a capacity of 30 and a block of 3 rows, it holds
        // only when 27 are used.
        const bool reachesBlock = page.used() == page.capacity() - rows;
        const bool endsInvoice =
            block.atInvoiceEnd &&
            print.window().Q_Relatorio->fieldByName(QStringLiteral("QTDE_ITEM_NOTA")).asInteger() ==
                print.itemsOfInvoice();
        if (!reachesBlock && !endsInvoice)
            return;
        QString text = blockText(print.observation());
        // Relies on takeObservationRow shortening the text on each pass. With fillsPage, rows go
        // on after the text is used up until the page is full.
        while (text.size() > 1 || (block.fillsPage && !page.isFull())) {
            // A block longer than the item area goes on over the next page instead of the footer.
            if (page.isFull())
                print.pageBreak(Occasion::ObservationBreak);
            print.writeRow(block.column, takeObservationRow(text, BlockWidth), block.style);
        }
        // The next block is built afresh, from the row just printed.
        print.setObservation(print.layout().observation(print));
    };
}

// ---- Observation sources -------------------------------------------------------------------------

QString memo(ClassicPrint &print)
{
    return memoText(*print.window().Memo1);
}

QString trimmedMemo(ClassicPrint &print)
{
    return Trim(memo(print));
}

QString memoAndOrder(ClassicPrint &print)
{
    // Reads the order on which Q_Pedidos currently stands, not the one of the report's row;
    // memoAndReportRow is the variant that follows the report.
    const QString order = print.window().Q_Pedidos->fieldByName(QStringLiteral("OBSERVACAO_CERTIFICADO")).asString();
    return Trim(memo(print) + u' ' + order);
}

QString memoAndReportRow(ClassicPrint &print)
{
    return Trim(memo(print) + u' ' + reportText(print.window(), "OBSERVACAO_CERTIFICADO"));
}

QString memoWithOrderObservation(ClassicPrint &print)
{
    // When the order has no observation, the memo is returned untrimmed; otherwise both parts are
    // trimmed and joined by a space.
    const QString order = Trim(reportText(print.window(), "OBSERVACAO_CERTIFICADO"));
    if (order.isEmpty())
        return memo(print);
    return Trim(trimmedMemo(print) + u' ' + order);
}

// ---- First-row values ----------------------------------------------------------------------------

QString firstRowColumn(ClassicPrint &print, const char *column)
{
    // Reads the current row, which is the first one only until printItems starts moving the
    // report.
    return reportText(print.window(), column);
}

QString typedOr(const widgets::Edit *edit, const QString &fallback)
{
    const QString typed = edit->text();
    // Text of spaces alone counts as not typed, but real text is returned with its outer spaces.
    return Trim(typed).isEmpty() ? fallback : typed;
}

bool corvelha(ClassicPrint &print, FirstRow &row)
{
    // For any other sender the row is left untouched, and false tells the caller that nothing was
    // replaced.
    if (firstRowColumn(print, "REMETENTE") != QLatin1String("CORVELHA"))
        return false;
    const std::unique_ptr<data::Query> company = session::newQuery(data::Generation::First);
    company->sql().addLine(QStringLiteral("Select Razao_Social"));
    company->sql().addLine(QStringLiteral("  from zelta_fis.empresa"));
    company->sql().addLine(QStringLiteral(" where codigo_empresa = 3"));
    company->open();
    // If the query finds no company, the sender becomes empty instead of keeping its earlier
    // value.
    row.sender = company->eof() ? QString() : company->fieldByName(QStringLiteral("Razao_Social")).asString();
    row.shipper = QStringLiteral("FRIGORIFICO LUMEIRA LTDA");
    return true;
}

std::optional<QDateTime> typedIssueDate(ClassicPrint &print)
{
    // A typed date becomes midnight of that day. An empty result leaves the fallback to the
    // caller, as issueDate does with data_emissao.
    if (const std::optional<QDate> typed = print.window().edit_data_emissao->date())
        return QDateTime(*typed, QTime(0, 0));
    return std::nullopt;
}

QDateTime billingDate(ClassicPrint &print)
{
    const QString company = firstRowColumn(print, "CODIGO_EMPRESA");
    // The code is joined into the SQL text below, so anything but a whole number stops here, with
    // a warning and today's date.
    if (!isInteger(company)) {
        qCWarning(classicPrints).noquote()
            << "billing date: company code" << company << "is not a number; the document is dated today";
        return Now();
    }
    // A failure of the query must not stop the print: whatever is thrown is logged, and the
    // document gets today's date.
    try {
        const std::unique_ptr<data::Query> query = session::newQuery(data::Generation::First);
        query->sql().addLine(QStringLiteral("SELECT Zelta_ven.pkg_nota_saida.data_faturamento(") + company +
                             QStringLiteral(") Data_Faturamento ") + QStringLiteral("  FROM dual "));
        query->open();
        const data::Field &date = query->fieldByName(QStringLiteral("Data_Faturamento"));
        // No row or a null date falls through to Now() as well, without a warning.
        if (!query->eof() && !date.isNull())
            return date.asDateTime();
    } catch (const std::exception &error) {
        qCWarning(classicPrints).noquote()
            << "billing date of company" << company << "failed; the document is dated today:" << error.what();
    } catch (...) {
        qCWarning(classicPrints).noquote()
            << "billing date of company" << company << "failed; the document is dated today";
    }
    return Now();
}

// ---- Preparation ---------------------------------------------------------------------------------

void rebuildKeyList(ClassicPrint &print)
{
    TF_CertificadoInspecao &window = print.window();
    data::Query &orders = *window.Q_Pedidos;
    // Visiting the selected rows moves the order query, so its place is remembered and restored at
    // the end if the bookmark is still valid. memoAndOrder later reads from that row.
    const data::Bookmark current = orders.bookmark();
    U_ZELTA::LimpaClausulaIn(0);
    for (const data::Bookmark &row : window.DBGrid2->SelectedRows) {
        orders.gotoBookmark(row);
        U_ZELTA::GravaClausulaIn(0, orders.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).value());
    }
    if (orders.bookmarkValid(current))
        orders.gotoBookmark(current);
}

void setRDprint2To17cpp(ClassicPrint &print)
{
    print.window().RDprint2->setDefaultPitch(textprinter::Pitch::S17cpp);
}

void replaceReport(ClassicPrint &print, const QStringList &lines)
{
    data::Query &report = *print.window().Q_Relatorio;
    // Reopening loses the report's position. As a preparation step this does no harm, since run
    // calls first() afterwards.
    report.close();
    report.sql().clear();
    for (const QString &line : lines)
        report.sql().addLine(line);
    report.open();
}

// ---- Field values --------------------------------------------------------------------------------

std::vector<ClassicField> itemRow(const ItemColumns &columns, const char *quantityColumn, const char *natureColumn)
{
    return {{0, columns.description, coluna("DESCRICAO")},
            {0, columns.weight, pesoItem(columns.weightWidth)},
            {0, columns.quantity, quantidadeItem(columns.quantityWidth, quantityColumn)},
            {0, columns.nature, coluna(natureColumn)}};
}

Value coluna(const char *name)
{
    // The name is stored as a QString, so the caller's pointer need not outlive this call. Reading
    // through column() makes the value follow the saved row when an invoice closes.
    return [name = QString::fromLatin1(name)](const ClassicContext &c) { return c.column(name); };
}

Value texto(const QString &text)
{
    return [text](const ClassicContext &) { return text; };
}

Value edit(widgets::Edit *TF_CertificadoInspecao::*member)
{
    // The member pointer is resolved at print time, so the text is the one in the edit at that
    // moment.
    return [member](const ClassicContext &c) { return (c.window.*member)->text(); };
}

Value primeiros(int count, Value value)
{
    return [count, value](const ClassicContext &c) { return value(c).left(count); };
}

Value prefixo(const QString &prefix, Value value)
{
    return [prefix, value](const ClassicContext &c) { return prefix + value(c); };
}

Value juntos(Value first, Value second)
{
    return [first, second](const ClassicContext &c) { return first(c) + second(c); };
}

Value transferencia(widgets::Edit *TF_CertificadoInspecao::*member, Value value)
{
    return [member, value](const ClassicContext &c) {
        // With the box checked the typed text is used even when empty, which prints nothing;
        // transferenciaPreenchida falls back to the value instead.
        return c.window.CheckBox2->isChecked() ? (c.window.*member)->text() : value(c);
    };
}

Value transferenciaPreenchida(widgets::Edit *TF_CertificadoInspecao::*member, Value value)
{
    return [member, value](const ClassicContext &c) {
        const QString typed = (c.window.*member)->text();
        // Only a truly empty text falls back: spaces count as filled in, unlike in digitadoOu.
        return c.window.CheckBox2->isChecked() && !typed.isEmpty() ? typed : value(c);
    };
}

Value somenteEm(Occasion occasion, Value value)
{
    // On any other occasion the value is not even evaluated. excetoEm is the exact opposite.
    return [occasion, value](const ClassicContext &c) { return c.occasion == occasion ? value(c) : QString(); };
}

Value excetoEm(Occasion occasion, Value value)
{
    return [occasion, value](const ClassicContext &c) { return c.occasion == occasion ? QString() : value(c); };
}

Value diversosOu(Value value)
{
    // The flag is read each time the field prints, so pages of one document may differ.
    return
        [value](const ClassicContext &c) { return c.window.ImprimeDiversos ? QStringLiteral("DIVERSOS") : value(c); };
}

Value digitadoOu(widgets::Edit *TF_CertificadoInspecao::*member, Value value)
{
    return [member, value](const ClassicContext &c) {
        const QString typed = (c.window.*member)->text();
        return Trim(typed).isEmpty() ? value(c) : typed;
    };
}

Value pesoPagina(int width)
{
    // The page's total so far, which only the footer contexts carry.
    return [width](const ClassicContext &c) { return weightText(c.weight, width); };
}

Value quantidadePagina(int width)
{
    return [width](const ClassicContext &c) { return quantityText(c.quantity, width); };
}

Value pesoItem(int width, const char *column)
{
    return [width, name = QString::fromLatin1(column)](const ClassicContext &c) {
        // Reads the live report, not the saved row, so at an invoice change it would give the next
        // invoice's first row. It suits item rows.
        return weightText(c.window.Q_Relatorio->fieldByName(name).asFloat(), width);
    };
}

Value quantidadeItem(int width, const char *column)
{
    return [width, name = QString::fromLatin1(column)](const ClassicContext &c) {
        return quantityText(c.window.Q_Relatorio->fieldByName(name).asFloat(), width);
    };
}

QString notas(const ClassicContext &c)
{
    // At an invoice change the report already shows the next number, so the one kept in the
    // context is used.
    return c.occasion == Occasion::InvoiceChange ? c.invoice : c.column(QStringLiteral("NOTAS"));
}

QString temperatura(const ClassicContext &c)
{
    return c.window.edGrau1->text() + u' ' + c.window.edGrau2->text();
}

QString remetente(const ClassicContext &c)
{
    return c.first.sender;
}

QString embarcador(const ClassicContext &c)
{
    return c.first.shipper;
}

QString consignatario(const ClassicContext &c)
{
    return c.window.ImprimeDiversos ? QStringLiteral("DIVERSOS") : c.first.consignee;
}

QString destino(const ClassicContext &c)
{
    // The destination follows the row being printed or closed, whereas consignatario stays with
    // the first-row value.
    return c.window.ImprimeDiversos ? QStringLiteral("DIVERSOS") : c.column(QStringLiteral("DESTINO"));
}

QString diversosSeHouver(const ClassicContext &c)
{
    return c.window.ImprimeDiversos ? QStringLiteral("DIVERSOS") : QString();
}

namespace {

QString longTime(const QTime &time)
{
    // The fixed day only completes the date-time that formatDateTime takes; the long time format
    // decides what is shown.
    return data::formatDateTime(data::formatSettings().longTimeFormat, QDateTime(QDate(1899, 12, 30), time));
}

} // namespace

QString horaLacracao(const ClassicContext &c)
{
    // An empty edit prints as midnight here.
    return longTime(c.window.AdrockDateTimeEdit3->time().value_or(QTime(0, 0)));
}

QString horaLacracaoSeHouver(const ClassicContext &c)
{
    const QTime time = c.window.AdrockDateTimeEdit3->time().value_or(QTime(0, 0));
    // Midnight and an empty edit cannot be told apart at this point, so neither prints anything.
    return time == QTime(0, 0) ? QString() : longTime(time);
}

QString lacreSif(const ClassicContext &c)
{
    return c.column(QStringLiteral("NUMERO_LACRE")) + QStringLiteral(" / S.I.F ") + c.column(QStringLiteral("SIF"));
}

QString lacreSifSeHouver(const ClassicContext &c)
{
    return c.column(QStringLiteral("NUMERO_LACRE")).isEmpty() ? QString() : lacreSif(c);
}

QString origemOuSif(const ClassicContext &c)
{
    const QString origin = c.column(QStringLiteral("ESTABELECIMENTO_ORIGEM"));
    return origin.isEmpty() ? QStringLiteral("S.I.F ") + c.column(QStringLiteral("SIF")) : origin;
}

QString vias(const ClassicContext &c)
{
    // Pads to two digits: 3 prints as 03, and an empty edit as 00.
    return data::formatFloat(QStringLiteral("00"), c.window.edVias->value().value_or(0));
}

QString viasSeHouver(const ClassicContext &c)
{
    return c.window.edVias->value().value_or(0) > 0 ? vias(c) : QString();
}

QString viasTexto(const ClassicContext &c)
{
    // The text just as the edit shows it, without the padding of vias.
    return c.window.edVias->text();
}

QString viasTextoSeHouver(const ClassicContext &c)
{
    return c.window.edVias->value().value_or(0) > 0 ? viasTexto(c) : QString();
}

QString cidadeEmpresa(const ClassicContext &c)
{
    // Taken from the company query's current row, so a closing invoice does not affect it.
    return c.window.Q_Empresa->fieldByName(QStringLiteral("CIDADE")).asString();
}

QString nomeEmpresa(const ClassicContext &c)
{
    return c.window.Q_Empresa->fieldByName(QStringLiteral("NOME_EMPRESA")).asString();
}

QString dia(const ClassicContext &c)
{
    // This and the month and year values come from the first-row date, split by dateParts when a
    // footer context is built.
    return c.date.day;
}

QString mes(const ClassicContext &c)
{
    return c.date.month;
}

QString ano2(const ClassicContext &c)
{
    return c.date.year2;
}

QString ano4(const ClassicContext &c)
{
    return c.date.year4;
}

} // namespace zelta::prints::classic
