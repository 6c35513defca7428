/*
 * Collects positioned texts into the pages of a report while it is open. Opening empties the pages
 * and the write record and then starts page 1 the same way as any later page, so an open printer
 * has a page to append to. A write goes into the record first and then through the position check,
 * and the page model gets it only if it passes.
 */
#include "platform/textprinter/TextPrinter.h"

#include <QMessageBox>

namespace zelta::textprinter {

namespace {

constexpr int PositionLimit = 1000; // lines and columns run from 1 to 999

void showErrorBox(const QString &message)
{
    QMessageBox::critical(nullptr, QStringLiteral("Erro"), message);
}

} // namespace

TextPrinter::TextPrinter(QObject *parent) : QObject(parent), m_errorBox(showErrorBox) {}

TextPrinter::~TextPrinter() = default;

void TextPrinter::open()
{
    m_report.pages.clear();
    m_record.clear();
    // Set before newPage(), which refuses to add a page while the flag is down.
    m_open = true;
    newPage();
}

void TextPrinter::close()
{
    m_open = false;
}

bool TextPrinter::print(int line, int column, const QString &text, int style, quint32 /*colour*/)
{
    if (!m_open) {
        reportNotOpen(QStringLiteral("Erro #06 - (IMP/IMPF) Relatório não foi aberto..."));
        return false;
    }
    if (text.isEmpty())
        return true;
    m_record.write(line, column, text, style);
    const bool lineValid = line > 0 && line < PositionLimit;
    // With 80 columns, column 80 passes and 81 is refused; with columnsPerLine() at 1200, 999 is
    // still the last.
    const bool columnValid = column > 0 && column < PositionLimit && column <= columnsPerLine();
    if (!lineValid || !columnValid) {
        reportError(QStringLiteral("Erro #09 - (POSIÇÃO INVÁLIDA) Linha %1, Coluna %2").arg(line).arg(column));
        return false;
    }
    m_report.pages.back().texts.push_back({line, column, text, style, pitchOfStyle(style, defaultPitch())});
    return true;
}

bool TextPrinter::printDefault(int line, int column, const QString &text, quint32 colour)
{
    return print(line, column, text, 0, colour);
}

int TextPrinter::newPage()
{
    if (!m_open) {
        reportNotOpen(QStringLiteral("Erro #04 - (NOVA PÁGINA) Relatório não foi aberto..."));
        return -1;
    }
    // Report and record both get the page before the handler runs, so a handler that prints writes
    // on the new page in both.
    m_report.pages.emplace_back();
    m_record.newPage();
    const int count = pageCount();
    if (m_onNewPage)
        m_onNewPage(count);
    return count;
}

void TextPrinter::reportError(const QString &message)
{
    if (m_onError)
        m_onError(message);
}

void TextPrinter::reportNotOpen(const QString &message)
{
    if (m_onError)
        m_onError(message);
    else if (m_errorBox)
        m_errorBox(message);
}

} // namespace zelta::textprinter
