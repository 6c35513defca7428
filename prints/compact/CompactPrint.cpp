/*
 * Prints one certificate or guide from a layout table: printCompact checks the products where
 * asked, reads the header values, marks the lots and then drives a CompactRun. The run's three
 * parts share one page counter, so each goes on from the row where the one before stopped. A part
 * that finds no room closes the page through pageBreak, which prints the same footer as the end of
 * the document. Two builders at the end turn shorter page descriptions into full layouts.
 */
#include "prints/compact/CompactPrint.h"

#include "contract/U_CertificadoInspecao.h"
#include "framework/session/U_ZELTA.h"
#include "platform/data/Abort.h"
#include "platform/data/Query.h"
#include "platform/textprinter/TextPrinter.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/ValueEdits.h"
#include "prints/contract/CertificateWindow.h"
#include "prints/contract/TextLayout.h"
#include "prints/contract/WorkstationClock.h"

namespace zelta::prints::compact {
namespace {

const QString ContinuaText = QStringLiteral("CONTINUA...");
constexpr int PieceWidth = 126;

// NVL makes a null COMESTIVEL count as 0, so orders with such products still return a row and are
// not taken for empty. The program text goes into the statement as it stands, so it has to be
// something SQL accepts between SELECT and DISTINCT, such as a comment.
QStringList edibilitySql(const QString &program)
{
    return {
        QStringLiteral("SELECT ") + program + QStringLiteral(" DISTINCT NVL(PROD.COMESTIVEL, 0) COMESTIVEL "),
        QStringLiteral("  FROM ZELTA_MAT.NOTA_SAIDA         NOTA,"),
        QStringLiteral("       ZELTA_VEN.ITEM_SAIDA_PRODUTO ITEM,"),
        QStringLiteral("       ZELTA_VEN.PRODUTO            PROD"),
        QStringLiteral(" WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("   AND ITEM.SEQUENCIAL_PRODUTO = PROD.SEQUENCIAL_PRODUTO"),
        QStringLiteral("   AND NOTA.SEQUENCIAL_PEDIDO in (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE=0)"),
    };
}

// The join with the company limits the marking to lots whose CODIGO_SIF equals the SIF of the
// order's company. The document's kind and number go in as bind parameters, used for every lot the
// loop finds.
QStringList lotMarkingSql(const QString &program)
{
    return {
        QStringLiteral("BEGIN"),
        QStringLiteral("FOR REG IN (SELECT ") + program + QStringLiteral("LE.ID_LOTE_ENTRADA"),
        QStringLiteral("              FROM ZELTA_FIS.EMPRESA E,"),
        QStringLiteral("                   ZELTA_VEN.PEDIDO P,"),
        QStringLiteral("                   ZELTA_VEN.ITEM_PEDIDO IP,"),
        QStringLiteral("                   ZELTA_VEN.ITEM_PEDIDO_LOTE IPL,"),
        QStringLiteral("                   ZELTA_PCP.LOTE_ENTRADA LE"),
        QStringLiteral("             WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA"),
        QStringLiteral("               AND P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO"),
        QStringLiteral("               AND IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO"),
        QStringLiteral("               AND IPL.ID_ITEM_PEDIDO_LOTE = LE.ID_ITEM_PEDIDO_LOTE"),
        QStringLiteral("               AND TO_CHAR(E.SIF) = LE.CODIGO_SIF"),
        QStringLiteral(
            "               AND IP.SEQUENCIAL_PEDIDO IN (select numero from zelta.clausula_in where chave = 0))"),
        QStringLiteral(" LOOP"),
        QStringLiteral("   UPDATE ZELTA_PCP.LOTE_ENTRADA"),
        QStringLiteral("      SET TIPO_DOCUMENTO = :TIPO_DOCUMENTO,"),
        QStringLiteral("          NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO"),
        QStringLiteral("    WHERE ID_LOTE_ENTRADA = REG.ID_LOTE_ENTRADA;"),
        QStringLiteral(" END LOOP;"),
        QStringLiteral("END;"),
    };
}

// COMESTIVEL of the first row the edibility query returns; nullopt when the orders hold no product.
std::optional<int> edibility(const QString &program)
{
    data::Query query(data::Generation::First);
    query.setDatabaseName(QStringLiteral("Data_Base"));
    query.sql().setLines(edibilitySql(program));
    query.open();
    if (query.isEmpty())
        return std::nullopt;
    return int(query.fieldByName(QStringLiteral("COMESTIVEL")).asInteger());
}

void markLots(const TF_CertificadoInspecao &window, const QString &program)
{
    data::Query block(data::Generation::First);
    block.setDatabaseName(QStringLiteral("Data_Base"));
    block.sql().setLines(lotMarkingSql(program));
    block.paramByName(QStringLiteral("TIPO_DOCUMENTO")).setAsString(QString(TipoDocumento(window)));
    block.paramByName(QStringLiteral("NUMERO_DOCUMENTO")).setAsInteger(window.NumeroDocumento);
    block.execSql();
}

QString reportText(const TF_CertificadoInspecao &window, const QString &column)
{
    return window.Q_Relatorio->fieldByName(column).asString();
}

// The typed edit when its trimmed text is not empty, else the report column.
QString typedOr(const widgets::Edit &edit, const TF_CertificadoInspecao &window, const QString &column)
{
    return Trim(edit.text()).isEmpty() ? reportText(window, column) : edit.text();
}

// Reads the report's current row, so the caller has to move to the first row beforehand. The
// values are read once and stay the same on all pages, whatever row the report reaches later.
HeaderValues readHeader(const TF_CertificadoInspecao &window, const CompactLayout &layout)
{
    HeaderValues header;
    const QString column = QStringLiteral("CONSIGNATARIO");
    switch (layout.consignee) {
    case Consignee::FirstRow: header.consignee = reportText(window, column); break;
    case Consignee::Typed: header.consignee = typedOr(*window.edit_consignatario, window, column); break;
    case Consignee::TypedTrimmed: {
        const QString typed = Trim(window.edit_consignatario->text());
        header.consignee = typed.isEmpty() ? reportText(window, column) : typed;
        break;
    }
    }
    if (layout.consigneeWidth > 0)
        header.consignee = header.consignee.left(layout.consigneeWidth);
    header.destination = reportText(window, QStringLiteral("DESTINO"));
    header.sender = typedOr(*window.edit_remetente, window, QStringLiteral("REMETENTE"));
    header.shipper = typedOr(*window.edit_embarcador, window, QStringLiteral("EMBARCADOR"));
    const std::optional<QDate> issue = window.edit_data_emissao->date();
    header.issueDate = issue ? QDateTime(*issue, QTime(0, 0)) : Now();
    header.certificateObservation = Trim(reportText(window, QStringLiteral("OBSERVACAO_CERTIFICADO")));
    return header;
}

// The observation text of the padded rows, "OBS: " in front when there is one.
QString paddedObservation(const TF_CertificadoInspecao &window, ObservationText source)
{
    const QString memo = Trim(memoText(*window.Memo1));
    QString text;
    switch (source) {
    case ObservationText::Joined:
        text = Trim(window.edObsGeral->text()) + memo + Trim(memoText(*window.DBMemo1));
        break;
    case ObservationText::JoinedSpaced:
        text = Trim(window.edObsGeral->text()) + u' ' + memo + u' ' + Trim(memoText(*window.DBMemo1));
        break;
    case ObservationText::Memo: text = memo; break;
    }
    text = U_ZELTA::TextoEmLinha(text);
    // A text of blanks gets no label, but it is not emptied either, so printPaddedObservation
    // still prints a row for it; an empty text prints none.
    return Trim(text).isEmpty() ? text : QStringLiteral("OBS: ") + text;
}

// The company's parameters ask for the simple footer.
bool usaRodapeSimples(const TF_CertificadoInspecao &window)
{
    const data::Query &parameters = *window.Q_Verifica_Imprime_Dados;
    return parameters.fieldByName(QStringLiteral("IMPRIME_DADOS_CERTIFICADO")).asInteger() == 1 &&
           parameters.fieldByName(QStringLiteral("SOMA_FRETE_NOTA")).asInteger() == 0;
}

// Prints one document and is used once: printItems, printObservation and printFooter have to be
// called in that order, since they advance the same m_page. Layout and header are held by
// reference, so both must outlive the run.
class CompactRun
{
public:
    CompactRun(TF_CertificadoInspecao &window, const CompactLayout &layout, const HeaderValues &header)
        : m_window(window), m_layout(layout), m_header(header), m_printer(*window.RDprint1),
          m_page(layout.firstLine, layout.rowsPerPage),
          m_base(layout.metodoCColumnBase != 0 && MetodoC() ? layout.metodoCColumnBase : 0)
    {}

    void printItems()
    {
        data::Query &report = *m_window.Q_Relatorio;
        for (report.first(); !report.eof();) {
            // The date row is worked out before the room test because it decides how many rows the
            // item needs. With 21 of 22 rows used, a plain item still fits (21 + 1), while one
            // with a date row (21 + 2) breaks the page.
            const QString dateRow = dateRowOf(report);
            // The break comes before this item's weight and quantity are added, so the footer it
            // prints totals only the items on the page being closed.
            if (!fits(dateRow.isEmpty() ? 1 : 2))
                pageBreak(m_layout.continuaAfterItem);
            const double weight = report.fieldByName(QStringLiteral("PESO")).asFloat();
            const double quantity = report.fieldByName(QStringLiteral("QUANTIDADE")).asFloat();
            printItemRow(m_printer, m_page.line(), shifted(m_layout.items),
                         report.fieldByName(QStringLiteral("DESCRICAO")).asString(), weight, quantity,
                         report.fieldByName(QStringLiteral("NATUREZA_VOLUME")).asString());
            // The page has not advanced yet, so the date row goes one line below the current one;
            // addItem then takes the item's row and advance the date row's.
            if (!dateRow.isEmpty())
                printAt(m_printer, m_page.line() + 1, m_base + m_layout.observationColumn, dateRow);
            m_page.addItem(weight, quantity);
            if (!dateRow.isEmpty())
                m_page.advance();
            ++m_items;
            report.next();
            // The report has already moved on here, so VerificaDiversos runs with the next row
            // current, or past the end after the last item.
            storeIntoWindow();
        }
        // The count runs over the whole document, so ten items spread over two pages are enough.
        // The last item is on the open page, because a break comes before an item's row, not after
        // it.
        if (m_layout.finalizado && m_items >= 10)
            printAt(m_printer, m_page.lastItemLine(), m_base + m_layout.continuaColumn,
                    QStringLiteral("FINALIZADO   "));
    }

    void printObservation()
    {
        switch (m_layout.observation) {
        case Observation::Padded: printPaddedObservation(); break;
        case Observation::MemoLines: printMemoLines(); break;
        case Observation::Pieces: printPieces(); break;
        }
        // The loop ends exactly at the page's capacity and so needs no page break: with 13 of 22
        // rows used it prints 9 rows, and on a full page none.
        if (m_layout.fill)
            while (!m_page.isFull())
                printRow(RepeteCaractere(u'*', m_layout.observationWidth));
    }

    void printFooter()
    {
        if (m_layout.windowFooter) {
            if (m_layout.simpleFooterByParameters && usaRodapeSimples(m_window))
                m_window.ImprimeRodapeSimples();
            else
                (m_window.*m_layout.windowFooter)();
            return;
        }
        const bool metodoC = MetodoC();
        const bool windowTotals = metodoC && m_layout.metodoCTotalsFromWindow;
        const QDateTime date = m_layout.footerDate == FooterDate::Today ? Now() : m_header.issueDate;
        // The values follow the declaration order of FooterContext. Weight and quantity are both
        // double, so swapping them would compile and print each in the other's place.
        const FooterContext context{m_window,
                                    m_header,
                                    windowTotals ? m_window.TotalPeso : m_page.weight(),
                                    windowTotals ? m_window.TotalQuantidade : m_page.quantity(),
                                    metodoC,
                                    dateParts(date)};
        if (m_layout.footerReopensSif) {
            m_window.Q_SIF->close();
            m_window.Q_SIF->open();
        }
        // m_base is not passed, so the footer's columns do not shift under METODO_C. The lines of
        // a table below the rows count from footerLine; those of a fixed table count from 0 and so
        // are absolute.
        printFields(m_printer, m_layout.footer, context, 0, m_layout.footerBelowRows ? footerLine() : 0);
        if (m_layout.sifList)
            printSifList(*m_layout.sifList, metodoC);
    }

private:
    int footerLine() const { return m_page.line() + m_layout.footerShift; }

    ItemColumns shifted(ItemColumns columns) const
    {
        columns.description += m_base;
        columns.weight += m_base;
        columns.quantity += m_base;
        columns.nature += m_base;
        return columns;
    }

    // The production and validity dates under an item, padded with asterisks; empty when none.
    QString dateRowOf(const data::Query &report) const
    {
        if (!m_layout.dateRows || !m_window.CheckBox1->isChecked())
            return {};
        const QString dates = Trim(report.fieldByName(QStringLiteral("producao_validade_produto")).asString());
        if (dates.isEmpty())
            return {};
        return dates + RepeteCaractere(u'*', m_layout.observationWidth - int(dates.size()));
    }

    bool fits(int rows) const { return m_page.used() + rows <= m_page.capacity(); }

    void storeIntoWindow()
    {
        m_window.PrimeiroConsignatario = m_header.consignee;
        m_window.PrimeiroDestino = m_header.destination;
        m_window.TotalQuantidade = m_page.quantity();
        m_window.TotalPeso = m_page.weight();
        m_window.VerificaDiversos();
    }

    // The footer and "CONTINUA..." take their lines from m_page, so both must come before restart,
    // and before NovaPagina so that they land on the page being closed.
    void pageBreak(Continua where)
    {
        printFooter();
        if (const std::optional<int> line = continuaLine(where))
            printAt(m_printer, *line, m_base + m_layout.continuaColumn, ContinuaText);
        m_printer.NovaPagina();
        m_page.restart();
    }

    // If the next free line is 30, LastRow gives 29 and FooterLine gives 30 plus the footer's
    // shift. LastItem can be higher up, when date or observation rows follow the item.
    std::optional<int> continuaLine(Continua where) const
    {
        switch (where) {
        case Continua::None: return std::nullopt;
        case Continua::FooterLine: return footerLine();
        case Continua::LastRow: return m_page.line() - 1;
        case Continua::LastItem: return m_page.lastItemLine();
        }
        return std::nullopt;
    }

    // Called before a row, not after one, so a text that exactly fills the page does not open
    // another page with nothing left to print.
    void breakIfFull()
    {
        if (m_page.isFull())
            pageBreak(m_layout.continuaInObservation);
    }

    void printRow(const QString &text, int style = Cpi17)
    {
        printAt(m_printer, m_page.line(), m_base + m_layout.observationColumn, text, style);
        m_page.advance();
    }

    void printPaddedObservation()
    {
        QString text = paddedObservation(m_window, m_layout.observationText);
        const int width = m_layout.observationWidth;
        // The text is cut by character count, without regard to words: at width 150, 320
        // characters give rows of 150, 150 and 20, the last padded with 130 asterisks.
        while (!text.isEmpty()) {
            breakIfFull();
            const QString row = text.left(width);
            text.remove(0, width);
            printRow(row + RepeteCaractere(u'*', width - int(row.size())));
        }
    }

    // The separator under the items, then each memo line, the first of each page after "OBS : ".
    void printMemoLines()
    {
        const QStringList lines = memoLines(memoToPrint());
        printSeparator(!lines.isEmpty());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            breakIfFull();
            // The label does not advance the page, so it shares its line with the memo text
            // printed next, whose six leading blanks match the label's six characters. The test on
            // i is needed because the first line can follow items or a separator on a page that is
            // not empty.
            if (i == 0 || m_page.isEmpty())
                printAt(m_printer, m_page.line(), m_base + m_layout.observationColumn, QStringLiteral("OBS : "), Cpi10);
            printRow(QStringLiteral("      ") + lines[i], Cpi10);
        }
    }

    // The quirano certificate's observation: up to three pieces of Memo1, 126 characters each.
    void printPieces()
    {
        const QString memo = memoText(*m_window.Memo1);
        printSeparator(!memo.isEmpty());
        const qsizetype length = Trim(memo).size();
        for (int piece = 0; piece < 3; ++piece) {
            const qsizetype start = piece * PieceWidth;
            // The first piece needs at least 2 characters, the second more than 126 and the third
            // more than 252: a memo of 130 characters gives two pieces, one of 300 gives three.
            if (length <= qMax<qsizetype>(1, start))
                break;
            breakIfFull();
            printRow(m_window.RetiraQuebraLinha(Trim(memo.mid(start, PieceWidth))));
        }
    }

    void printSeparator(bool memoHasLines)
    {
        // With memo lines the limit is ignored. Without them, a limit of 8 prints the separator
        // after 7 used rows but not after 8; a limit of 0 means the page's capacity, so a full
        // page is not broken just for the separator.
        const int limit = m_layout.separatorRowsLimit > 0 ? m_layout.separatorRowsLimit : m_page.capacity();
        if (m_layout.separatorLength == 0 || (!memoHasLines && m_page.used() >= limit))
            return;
        breakIfFull();
        // At the top of a page, after the break or when no item was printed, there is nothing
        // above to separate.
        if (m_page.isEmpty())
            return;
        printAt(m_printer, m_page.line(), m_base + m_layout.separatorColumn,
                RepeteCaractere(u'*', m_layout.separatorLength), Cpi10);
        m_page.advance();
    }

    // Memo1's text, with the first report row's certificate observation after it where the layout
    // asks; the window's memo itself is never changed.
    QString memoToPrint() const
    {
        const QString memo = memoText(*m_window.Memo1);
        if (!m_layout.appendsCertificateObservation)
            return memo;
        const QString &observation = m_header.certificateObservation;
        // The outer Trim removes the joining blank when the memo is empty, so the observation then
        // starts the text.
        return observation.isEmpty() ? memo : Trim(Trim(memo) + u' ' + observation);
    }

    void printSifList(const SifList &list, bool metodoC)
    {
        data::Query &sifs = *m_window.Q_SIF;
        sifs.close();
        sifs.open();
        int column = metodoC ? list.metodoCColumn : list.column;
        const QString &prefix = metodoC ? list.metodoCPrefix : list.prefix;
        // The step is five columns whatever the length of prefix and number: from column 40, the
        // entries start at 40, 45 and 50. The prefix is repeated for each of them.
        for (sifs.first(); !sifs.eof(); sifs.next(), column += 5)
            printAt(m_printer, list.line, column, prefix + sifs.fieldByName(QStringLiteral("SIF")).asString());
    }

    TF_CertificadoInspecao &m_window;
    const CompactLayout &m_layout;
    const HeaderValues &m_header;
    textprinter::TextPrinter &m_printer;
    ItemPage m_page;
    int m_base;
    int m_items = 0;
};

} // namespace

void printCompact(TF_CertificadoInspecao &window, const CompactPrint &print)
{
    int edible = 1;
    if (!print.edibilityProgram.isEmpty()) {
        const std::optional<int> found = edibility(print.edibilityProgram);
        if (!found) {
            widgets::Dialogs::error(QStringLiteral("Não há produtos para imprimir!"));
            // The refusal comes before the lots are marked and the first line is printed.
            // silentAbort must not return here, since the next statement reads found.
            data::silentAbort();
        }
        edible = *found;
    }
    // The reference is used until the end of the run, so the choice has to return a layout that
    // lives on, such as the constant that always names.
    const CompactLayout &layout = print.layout(edible, window.ModeloGuia);

    window.Q_Relatorio->first();
    const HeaderValues header = readHeader(window, layout);
    // An empty report marks no lots, yet the run still prints the observation and the footer.
    if (!window.Q_Relatorio->isEmpty())
        markLots(window, print.lotMarkingProgram);

    CompactRun run(window, layout, header);
    run.printItems();
    run.printObservation();
    run.printFooter();
}

CompactLayout paddedLayout(const PaddedPage &page)
{
    return {
        .firstLine = page.firstLine,
        .rowsPerPage = page.rowsPerPage,
        .items = page.items,
        .consignee = page.consignee,
        .consigneeWidth = page.consigneeWidth,
        .continuaColumn = page.continuaColumn,
        .continuaAfterItem = Continua::FooterLine,
        .continuaInObservation = Continua::FooterLine,
        .observation = Observation::Padded,
        .observationText = page.observationText,
        .observationColumn = page.observationColumn,
        .observationWidth = page.observationWidth,
        .fill = true,
        .footer = page.footer,
        .footerShift = page.footerShift,
        .footerDate = page.footerDate,
        .footerReopensSif = page.footerReopensSif,
    };
}

CompactLayout memoLinesLayout(const MemoLinesPage &page)
{
    // Column 6 holds the "OBS : " label, and the memo text starts at column 12 after its six
    // blanks. observationWidth stays 0 because these rows are neither padded nor followed by fill
    // rows; turning fill on would need a width.
    return {
        .firstLine = page.firstLine,
        .rowsPerPage = page.rowsPerPage,
        .items = page.items,
        .consignee = page.consignee,
        .observation = Observation::MemoLines,
        .observationColumn = 6,
        .separatorColumn = page.separatorColumn,
        .separatorLength = page.separatorLength,
        .separatorRowsLimit = page.separatorRowsLimit,
        .appendsCertificateObservation = page.appendsCertificateObservation,
        .windowFooter = page.windowFooter,
        .simpleFooterByParameters = page.simpleFooterByParameters,
    };
}

} // namespace zelta::prints::compact
