/*
 * Prints the rows of the window's report query onto a form, with an InlineMember supplying what
 * differs between documents. A lookup chooses the member's edible or non-edible layout; from then
 * on one ItemPage tracks the item area shared by items, crossed-out rows and observation rows.
 * Some header values are captured from the first report row for the whole print, while the other
 * footer values are gathered afresh whenever a page closes. Printing also writes to the database:
 * before an item is printed, its lots are marked with the document's type and number.
 */
#include "prints/inline/InlinePrint.h"

#include "contract/U_CertificadoInspecao.h"
#include "framework/session/RoutineCore.h"
#include "platform/data/Abort.h"
#include "platform/data/Formats.h"
#include "platform/data/Query.h"
#include "platform/textprinter/TextPrinter.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/ValueEdits.h"
#include "prints/contract/CertificateWindow.h"
#include "prints/contract/TextLayout.h"
#include "prints/contract/WorkstationClock.h"

namespace zelta::prints {
namespace {

using host::TF_CertificadoInspecao;

constexpr int MaxObservationRows = 8;
// Both printed by typedOrDiversos() and recognised by cutConsignee(), so the two must share this
// text.
const QString Diversos = QStringLiteral("DIVERSOS");

// The member's comment text lands directly before DISTINCT. NVL turns a missing COMESTIVEL into 0,
// which lookUpEdibility() treats as non-edible.
QStringList lookupLines(const InlineMember &member)
{
    return {QStringLiteral("SELECT %1DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL ").arg(member.lookupComment),
            QStringLiteral("  FROM ZELTA_MAT.NOTA_SAIDA NOTA "),
            QStringLiteral("     , ZELTA_VEN.ITEM_SAIDA_PRODUTO ITEM "),
            QStringLiteral("     , ZELTA_VEN.PRODUTO PROD"),
            QStringLiteral(" WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA"),
            QStringLiteral("   AND ITEM.SEQUENCIAL_PRODUTO    = PROD.SEQUENCIAL_PRODUTO "),
            QStringLiteral("   AND NOTA.SEQUENCIAL_PEDIDO     = :SEQUENCIAL_PEDIDO")};
}

// An anonymous block that finds the lots of one product in one order, limited to those whose
// CODIGO_SIF matches the SIF of the order's company, and updates them one by one. The member has a
// separate comment text for the SELECT and for the UPDATE.
QStringList lotMarkingLines(const InlineMember &member)
{
    return {QStringLiteral("BEGIN"),
            QStringLiteral("FOR REG IN (SELECT %1LE.ID_LOTE_ENTRADA").arg(member.lotSelectComment),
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
            QStringLiteral("               AND IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
            QStringLiteral("               AND IP.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)"),
            QStringLiteral(" LOOP"),
            QStringLiteral("   UPDATE %1ZELTA_PCP.LOTE_ENTRADA").arg(member.lotUpdateComment),
            QStringLiteral("      SET TIPO_DOCUMENTO = :TIPO_DOCUMENTO,"),
            QStringLiteral("          NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO"),
            QStringLiteral("    WHERE ID_LOTE_ENTRADA = REG.ID_LOTE_ENTRADA;"),
            QStringLiteral(" END LOOP;"),
            QStringLiteral("END;")};
}

// The edit's text when it holds more than blanks, else the report's value.
QString typedOr(const widgets::Edit &edit, const QString &reportValue)
{
    // Trimming serves the test alone; typed text comes back with its blanks.
    return Trim(edit.text()).isEmpty() ? reportValue : edit.text();
}

// Values read once, from the first report row.
struct Header
{
    QString consignee;
    QString shipper;
    QString sender;
    QDateTime issueDate;
};

// Serves a single print. layout() and page() may be used only after run() has set m_layout and
// m_page, because both depend on the edibility lookup.
class InlinePrint
{
public:
    InlinePrint(TF_CertificadoInspecao &window, const InlineMember &member)
        : m_window(window), m_member(member), m_printer(*window.RDprint1), m_report(*window.Q_Relatorio)
    {}

    // The order is binding: the lookup selects the layout, the layout sizes the page, and the
    // header and observation need the report on its first row. Reserving rows needs both the
    // layout and the observation, and must come before the first item.
    void run()
    {
        // Called on both sides of the lookup; the member's beforeLookup flag lets at most one of
        // the two calls take effect.
        applyPrinterSettings(true);
        const bool edible = lookUpEdibility();
        applyPrinterSettings(false);
        m_layout = edible ? &m_member.edible : &m_member.nonEdible;
        m_page.emplace(m_layout->firstLine, m_layout->itemRows);
        m_report.first();
        captureHeader();
        m_observation = observation();
        reserveObservationRows();
        printItems();
        printClosingRows();
        printFooter(FooterKind::Last);
    }

private:
    const InlineLayout &layout() const { return *m_layout; }
    ItemPage &page() { return *m_page; }
    const ItemPage &page() const { return *m_page; }
    QString column(const QString &name) const { return m_report.fieldByName(name).asString(); }
    int areaEnd() const { return layout().firstLine + layout().itemRows; } // first line after the item area

    void applyPrinterSettings(bool beforeLookup)
    {
        const std::optional<PrinterSettings> &settings = m_member.printerSettings;
        if (!settings || settings->beforeLookup != beforeLookup)
            return;
        m_printer.setLinesPerPage(settings->lines);
        m_printer.setColumnsPerLine(settings->columns);
        m_printer.setFurtherSettings(settings->furtherFirst, settings->furtherSecond);
    }

    // The edibility of the products of the order on the current row; no product ends the print.
    bool lookUpEdibility()
    {
        const std::unique_ptr<data::Query> query = session::newQuery(data::Generation::First);
        query->sql().setLines(lookupLines(m_member));
        query->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO"))
            .setAsInteger(m_report.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asInteger());
        query->open();
        // Reached before any line is printed, so an order without products leaves no partial page.
        if (query->isEmpty()) {
            widgets::Dialogs::error(QStringLiteral("Não há produtos para imprimir!"));
            data::silentAbort();
        }
        // Any value other than 1 selects the non-edible layout.
        return query->fieldByName(QStringLiteral("COMESTIVEL")).asFloat() == 1;
    }

    // Fixes the values that must not change as the report moves on. For the shipper, a non-empty
    // result of the layout's fixedShipper beats the typed text, which beats the report.
    void captureHeader()
    {
        m_header.consignee = typedOr(*m_window.edit_consignatario, column(QStringLiteral("CONSIGNATARIO")));
        m_header.shipper = typedOr(*m_window.edit_embarcador, column(QStringLiteral("EMBARCADOR")));
        if (layout().fixedShipper) {
            const QString fixed = layout().fixedShipper(m_report);
            if (!fixed.isEmpty())
                m_header.shipper = fixed;
        }
        // With a fixed sender the header field stays empty, as footerTexts() takes the member's
        // text directly.
        if (m_member.fixedSender.isEmpty())
            m_header.sender = typedOr(*m_window.edit_remetente, column(QStringLiteral("REMETENTE")));
        // A typed date wins over the member's rule and counts from midnight; the rule then chooses
        // between the clock and the report's DATA_EMISSAO.
        if (const std::optional<QDate> typed = m_window.edit_data_emissao->date())
            m_header.issueDate = QDateTime(*typed, QTime(0, 0));
        else if (m_member.issueDate == IssueDate::Today)
            m_header.issueDate = Now();
        else
            m_header.issueDate = m_report.fieldByName(QStringLiteral("DATA_EMISSAO")).asDateTime();
    }

    // The memo's text and the current row's certificate observation, joined by a blank.
    QString observation() const
    {
        const QString memo = memoText(*m_window.Memo1);
        // The outer Trim removes blanks at both ends anyway, so trimMemoFirst matters for those
        // between the parts: a memo "A" with two trailing blanks and an observation "B" are joined
        // by one blank with it and by three without.
        return Trim((m_member.trimMemoFirst ? Trim(memo) : memo) + u' ' +
                    column(QStringLiteral("OBSERVACAO_CERTIFICADO")));
    }

    // Rows at the foot of the item area for the observation: one per observation-width characters up
    // to eight; a longer text reserves none and follows the items.
    void reserveObservationRows()
    {
        const int width = m_member.observationWidth;
        const qsizetype length = m_observation.size();
        const int lastLine = areaEnd() - 1;
        if (length == 0) {
            m_reserved = 0;
            // With no text the start is the last line itself, so printClosingRows() crosses out
            // whatever the items leave free.
            m_observationStart = lastLine;
        } else if (length <= MaxObservationRows * width) {
            m_reserved = int((length + width - 1) / width);
            m_observationStart = lastLine - m_reserved;
        } else {
            m_reserved = 0;
            // The text may start on the area's second line, or right after the items if they reach
            // further down.
            m_observationStart = layout().firstLine;
        }
    }

    // The observation is printed during the loop when the items of the first page reach the
    // reserved rows. With 20 rows and 3 reserved, item 17 triggers it, the page is then full, and
    // an item 18 opens a new page.
    void printItems()
    {
        const int itemsAboveObservation = layout().itemRows - m_reserved;
        while (!m_report.eof()) {
            ++m_itemCount;
            // Must run before next(), since it takes the order and product from the current row.
            markLots();
            // Breaking only when another item is waiting leaves a page filled by the last item to
            // printClosingRows().
            if (page().isFull())
                pageBreak(FooterKind::ItemPageBreak);
            printItem();
            m_report.next();
            m_window.VerificaDiversos();
            // m_itemCount runs through the whole print and is not reset by a page break, so this
            // happens at most once.
            if (m_itemCount == itemsAboveObservation)
                while (!m_observation.isEmpty() && page().line() > m_observationStart && !page().isFull())
                    printObservationRow();
        }
    }

    // After the items: the observation again (from the last row) in the reserved rows of the last page,
    // the rows above it crossed out, further pages while text remains.
    void printClosingRows()
    {
        // When the counts are equal, printItems() has already dealt with the observation, and what
        // remains of it simply continues. With any other count the text is read again in full:
        // after more items it is repeated on the last page, after fewer it is printed for the
        // first time.
        if (m_itemCount != layout().itemRows - m_reserved) {
            const bool reservedNothing = m_observation.isEmpty();
            m_observation = observation();
            // A text that the first row did not have finds no reserved row: reserve for it, or the
            // pages would fill with crossed-out rows for ever.
            if (reservedNothing)
                reserveObservationRows();
        }
        while (!m_observation.isEmpty() || !page().isFull()) {
            if (page().isFull())
                pageBreak(FooterKind::ObservationPageBreak);
            else if (page().line() <= m_observationStart)
                printRow(RepeteCaractere(u'x', m_member.observationWidth));
            else
                printObservationRow();
        }
    }

    // Runs once per report row. The document's type and number come from the window, the order and
    // product from the row.
    void markLots()
    {
        const std::unique_ptr<data::Query> block = session::newQuery(data::Generation::First);
        block->sql().setLines(lotMarkingLines(m_member));
        block->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO"))
            .setAsInteger(m_report.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asInteger());
        block->paramByName(QStringLiteral("SEQUENCIAL_PRODUTO"))
            .setAsInteger(m_report.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).asInteger());
        block->paramByName(QStringLiteral("TIPO_DOCUMENTO")).setAsString(QString(TipoDocumento(m_window)));
        block->paramByName(QStringLiteral("NUMERO_DOCUMENTO")).setAsInteger(m_window.NumeroDocumento);
        block->execSql();
    }

    void printItem()
    {
        // A copy, because the layout belongs to the member: shifting it in place would add
        // columnBase again with each item. The widths are not shifted.
        ItemColumns columns = layout().items;
        for (int *place : {&columns.description, &columns.weight, &columns.quantity, &columns.nature})
            *place += layout().columnBase;
        const double weight = m_report.fieldByName(QStringLiteral("PESO")).asFloat();
        const double quantity = m_report.fieldByName(QStringLiteral("QUANTIDADE")).asFloat();
        printItemRow(m_printer, page().line(), columns, column(QStringLiteral("DESCRICAO")), weight, quantity,
                     column(QStringLiteral("NATUREZA_VOLUME")));
        page().addItem(weight, quantity);
    }

    // The next observation-width characters of the observation, trimmed, line breaks as blanks; an
    // empty row when the text is used up.
    void printObservationRow()
    {
        const int width = m_member.observationWidth;
        // Trimming affects the printed row only. The text is consumed in steps of the full width,
        // so the number of rows agrees with the one reserveObservationRows() calculated.
        const QString row = m_window.RetiraQuebraLinha(Trim(m_observation.left(width)));
        m_observation.remove(0, width);
        printRow(row);
    }

    void printRow(const QString &text)
    {
        printAt(m_printer, page().line(), layout().columnBase + layout().items.description, text);
        page().advance();
    }

    // The footer must be printed first, while the printer is still on the closing page and page()
    // still holds its totals.
    void pageBreak(FooterKind kind)
    {
        printFooter(kind);
        m_printer.NovaPagina();
        page().restart();
    }

    void printFooter(FooterKind kind)
    {
        const InlineFooterTexts texts = footerTexts(kind);
        const InlineFooter &at = layout().footer;
        // The pairs refer to the strings in texts rather than copying them, so texts must outlive
        // the loop.
        const std::pair<FormPlace, const QString &> fields[] = {
            {at.notes, texts.notes},
            {at.series, texts.series},
            {at.weight, texts.weight},
            {at.quantity, texts.quantity},
            {at.degrees, texts.degrees},
            {at.boardingPoint, texts.boardingPoint},
            {at.sender, texts.sender},
            {at.brand, texts.brand},
            {at.consignee, texts.consignee},
            {at.origin, texts.origin},
            {at.shipper, texts.shipper},
            {at.vehicle, texts.vehicle},
            {at.destination, texts.destination},
            {at.sealTime, texts.sealTime},
            {at.sealNumber, texts.sealNumber},
            {at.copies, texts.copies},
            {at.city, texts.city},
            {at.day, texts.day},
            {at.month, texts.month},
            {yearPlace(kind), texts.year},
        };
        for (const auto &[place, text] : fields)
            if (place.line > 0)
                printAt(m_printer, place.line, layout().columnBase + place.column, text);
        // The extra fields receive the same texts, including the kind of footer and the flags for
        // a typed consignee and destination.
        printFields(m_printer, layout().extraFooter, texts, layout().columnBase);
    }

    // The year has a different column only in the last footer, and only if the layout names one
    // and the company data is printed.
    FormPlace yearPlace(FooterKind kind) const
    {
        FormPlace place = layout().footer.year;
        if (layout().lastFooterYearColumn > 0 && kind == FooterKind::Last && printsCompanyData())
            place.column = layout().lastFooterYearColumn;
        return place;
    }

    bool printsCompanyData() const
    {
        return m_window.Q_Verifica_Imprime_Dados->fieldByName(QStringLiteral("IMPRIME_DADOS_CERTIFICADO")).asFloat() ==
               1;
    }

    // Fields taken from the report use the row it stands on when the footer prints; sender,
    // shipper, consignee and issue date come from m_header. With CheckBox2 set, the transfer edits
    // replace boarding point, sender, brand, origin and shipper, even when they are empty.
    InlineFooterTexts footerTexts(FooterKind kind) const
    {
        const TF_CertificadoInspecao &w = m_window;
        const bool transfer = w.CheckBox2->isChecked();
        InlineFooterTexts t{.kind = kind};
        t.notes = w.edit_notas->text().isEmpty() ? column(QStringLiteral("NOTAS")) : w.edit_notas->text();
        t.series = w.edSerie->text();
        t.weight = weightText(page().weight(), 15);
        t.quantity = quantityText(page().quantity(), 10);
        // A first temperature of exactly "0" leaves the whole field empty, whatever the second one
        // holds.
        if (w.edGrau1->text() != QLatin1String("0"))
            t.degrees = w.edGrau1->text() + u' ' + w.edGrau2->text();
        t.boardingPoint = transfer ? w.edtPontoEmbarque->text() : column(QStringLiteral("PONTO_EMBARQUE"));
        t.sender = transfer                         ? w.edtRemetente->text()
                   : m_member.fixedSender.isEmpty() ? m_header.sender
                                                    : m_member.fixedSender;
        t.brand = transfer ? w.edtMarca->text() : column(QStringLiteral("MARCA"));
        t.consigneeTyped = !w.edit_consignatario->text().isEmpty();
        t.consignee = cutConsignee(typedOrDiversos(*w.edit_consignatario, m_header.consignee));
        t.origin = transfer ? w.edtEstabelecimentoOrigem->text() : origin();
        t.shipper = transfer ? w.edtEmbarcador->text() : m_header.shipper;
        t.vehicle = QStringLiteral("ROD: ") + column(m_member.plates);
        t.destinationTyped = !w.edit_destino->text().isEmpty();
        t.destination = typedOrDiversos(*w.edit_destino, column(QStringLiteral("DESTINO")));
        t.sealTime = sealTime();
        t.sealNumber = column(QStringLiteral("NUMERO_LACRE"));
        // The number is padded to two digits, 3 giving "03"; no value, zero or a negative number
        // leaves the field empty.
        if (w.edVias->value().value_or(0) > 0)
            t.copies = data::formatFloat(QStringLiteral("00"), *w.edVias->value());
        t.city = PreencheEsquerda(w.Q_Empresa->fieldByName(QStringLiteral("CIDADE")).asString(), 30);
        const DateParts date = dateParts(footerDate());
        t.day = date.day;
        t.month = date.month;
        t.year = m_member.twoDigitYear ? date.year2 : date.year4;
        return t;
    }

    // The edit's text when it holds any (blanks too); else "DIVERSOS" when the window decided so; else
    // the value.
    QString typedOrDiversos(const widgets::Edit &edit, const QString &value) const
    {
        if (!edit.text().isEmpty())
            return edit.text();
        return m_window.ImprimeDiversos ? Diversos : value;
    }

    // The consignee as the member prints it: cut to its width, but never "DIVERSOS".
    QString cutConsignee(const QString &text) const
    {
        // A width of 0 means no cut.
        return m_member.consigneeWidth > 0 && text != Diversos ? text.left(m_member.consigneeWidth) : text;
    }

    // The report's establishment comes first, then the typed SIF if the member accepts it and it
    // is not blank, then the report's SIF.
    QString origin() const
    {
        const QString establishment = column(QStringLiteral("ESTABELECIMENTO_ORIGEM"));
        if (!establishment.isEmpty())
            return establishment;
        if (m_member.originTakesTypedSif && !Trim(m_window.EdtSIF->text()).isEmpty())
            return QStringLiteral("SIF - ") + m_window.EdtSIF->text();
        return QStringLiteral("SIF - ") + column(QStringLiteral("SIF"));
    }

    QString sealTime() const
    {
        const std::optional<QTime> time = m_window.AdrockDateTimeEdit3->time();
        // Midnight counts as no time entered, so both cases print the member's replacement text.
        if (!time || *time == QTime(0, 0))
            return m_member.sealTimeWhenZero;
        // The fixed day is there because a QDateTime needs a date to carry the time.
        return data::formatDateTime(data::formatSettings().longTimeFormat, QDateTime(QDate(1899, 12, 30), *time));
    }

    // Under TodayUnlessCompanyData the clock's date is used while the company data is not printed;
    // otherwise the issue date captured from the edit, clock or report applies.
    QDateTime footerDate() const
    {
        if (m_member.footerDate == FooterDate::TodayUnlessCompanyData && !printsCompanyData())
            return Now();
        return m_header.issueDate;
    }

    TF_CertificadoInspecao &m_window;
    const InlineMember &m_member;
    textprinter::TextPrinter &m_printer;
    data::Query &m_report;
    // Points into m_member and is null until run() has the result of the lookup.
    const InlineLayout *m_layout = nullptr;
    std::optional<ItemPage> m_page;
    Header m_header;
    QString m_observation;      // still to be printed
    int m_reserved = 0;         // rows reserved for the observation
    int m_observationStart = 0; // the last item-area line before the reserved rows
    int m_itemCount = 0;        // items printed in the whole print
};

} // namespace

void printInline(host::TF_CertificadoInspecao &window, const InlineMember &member)
{
    InlinePrint(window, member).run();
}

} // namespace zelta::prints
