/*
 * Walks the window's product query once and prints it, with m_page tracking the current line, the
 * rows used and the totals of the page. run() fixes the order: products, closing row, observation,
 * last footer. The first three steps may call pageBreak(), which closes a page with the same
 * footer as the end of the print. The functions after the class supply the values for a layout's
 * footer table; they work on a StandAloneContext built anew for each footer, so a table can exist
 * before any window does.
 */
#include "prints/contract/StandAlonePrint.h"

#include "contract/U_CertificadoInspecaoAvulsa.h"
#include "platform/data/Query.h"
#include "platform/textprinter/TextPrinter.h"
#include "platform/widgets/Edits.h"
#include "prints/contract/CertificateWindow.h"
#include "prints/contract/TextLayout.h"
#include "prints/contract/WorkstationClock.h"

namespace zelta::prints {
namespace {

constexpr int ObservationWidth = 126;

class StandAlonePrint
{
public:
    StandAlonePrint(host::TF_CertificadoInspecaoAvulsa &window, const StandAloneLayout &layout)
        : m_window(window), m_layout(layout), m_printer(*window.RDprint1), m_page(layout.firstLine, layout.itemsPerPage)
    {}

    void run()
    {
        const QString memo = memoText(*m_window.Memo1);
        printProducts();
        // When the layout does not ask for the break, a page exactly full of products with an
        // empty memo goes straight to its footer; closeProducts() would start another page.
        if (m_layout.breakFullPageWithoutMemo || !memo.isEmpty() || !m_page.isFull())
            closeProducts();
        QString observation = Trim(memo);
        // The prefix is added after trimming and only to remaining text, so a memo of blanks does
        // not print a lone prefix.
        if (!observation.isEmpty())
            observation.prepend(m_layout.observationPrefix);
        printObservation(observation);
        printFooter();
    }

private:
    void printProducts()
    {
        data::Query &products = *m_window.Q_Certificado_Avulsa;
        for (products.first(); !products.eof(); products.next()) {
            // Tested before the product rather than after it, so a page filled by the last product
            // is not broken here; run() decides what happens to it.
            if (m_page.isFull())
                pageBreak();
            const double weight = products.fieldByName(QStringLiteral("PESO")).asFloat();
            const double quantity = products.fieldByName(QStringLiteral("VOLUME")).asFloat();
            printItemRow(m_printer, m_page.line(), m_layout.items,
                         products.fieldByName(QStringLiteral("DESCRICAO")).asString(), weight, quantity,
                         products.fieldByName(QStringLiteral("NATUREZA")).asString());
            m_page.addItem(weight, quantity);
        }
    }

    // The row of asterisks under the last product, on a new page when this one is full of products.
    void closeProducts()
    {
        if (m_page.isFull())
            pageBreak();
        if (m_page.isEmpty())
            return;
        printAt(m_printer, m_page.line(), m_layout.items.description, RepeteCaractere(u'*', m_layout.asterisks), Cpi10);
        m_page.advance();
    }

    // The observation in rows, its last row and the rest of the area filled with "X". An observation
    // that finds the area full goes on a new page rather than being lost.
    void printObservation(QString observation)
    {
        // The rows used include the products and the closing row. With 14 observation rows, 5
        // products and the closing row leave 8: a text of 200 characters takes 2 of them, and 6
        // are filler.
        const auto areaFull = [this] { return m_page.used() >= m_layout.observationRows; };
        while (!observation.isEmpty() || !areaFull()) {
            if (areaFull())
                pageBreak();
            printAt(m_printer, m_page.line(), m_layout.items.description,
                    takeObservationRow(observation, ObservationWidth));
            m_page.advance();
        }
    }

    void printFooter()
    {
        const StandAloneContext context{m_window, m_page.weight(), m_page.quantity(), dateParts(Now())};
        printFields(m_printer, m_layout.footer, context);
    }

    void pageBreak()
    {
        // The footer goes first: it needs this page's totals and must land on this page, before
        // the printer moves on and m_page restarts.
        printFooter();
        if (m_layout.continuaColumn > 0)
            printAt(m_printer, m_page.lastItemLine(), m_layout.continuaColumn, QStringLiteral("CONTINUA..."));
        m_printer.NovaPagina();
        m_page.restart();
    }

    host::TF_CertificadoInspecaoAvulsa &m_window;
    const StandAloneLayout &m_layout;
    textprinter::TextPrinter &m_printer;
    ItemPage m_page;
};

} // namespace

void printStandAlone(host::TF_CertificadoInspecaoAvulsa &window, const StandAloneLayout &layout)
{
    StandAlonePrint(window, layout).run();
}

// The member pointer names an edit without needing a window. It is resolved when a footer prints,
// so the text is the one the edit holds at that moment.
std::function<QString(const StandAloneContext &)> editText(widgets::Edit *host::TF_CertificadoInspecaoAvulsa::*edit)
{
    return [edit](const StandAloneContext &context) { return (context.window.*edit)->text(); };
}

std::function<QString(const StandAloneContext &)> fixedText(const QString &text)
{
    return [text](const StandAloneContext &) { return text; };
}

// The width is fixed when the table is built; the weight is read from the context of the footer
// being printed.
std::function<QString(const StandAloneContext &)> pageWeight(int width)
{
    return [width](const StandAloneContext &context) { return weightText(context.weight, width); };
}

std::function<QString(const StandAloneContext &)> pageQuantity(int width)
{
    return [width](const StandAloneContext &context) { return quantityText(context.quantity, width); };
}

QString temperature(const StandAloneContext &context)
{
    return context.window.Edit10->text() + u' ' + context.window.Edit11->text();
}

QString sealAndOrigin(const StandAloneContext &context)
{
    return context.window.Edit6->text() + QStringLiteral(" / ") + context.window.Edit14->text();
}

QString companyCity(const StandAloneContext &context)
{
    return context.window.Q_Empresa->fieldByName(QStringLiteral("DESCRICAO_CIDADE")).asString();
}

QString day(const StandAloneContext &context)
{
    return context.date.day;
}

QString monthName(const StandAloneContext &context)
{
    return context.date.month;
}

QString year2(const StandAloneContext &context)
{
    return context.date.year2;
}

QString year4(const StandAloneContext &context)
{
    return context.date.year4;
}

} // namespace zelta::prints
