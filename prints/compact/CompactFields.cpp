// The values the compact footers print: each reads the window, its current report row, the header
// values or the page totals of its context.
#include "contract/U_CertificadoInspecao.h"
#include "platform/data/Formats.h"
#include "platform/data/Query.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/ValueEdits.h"
#include "prints/compact/CompactPrint.h"
#include "prints/contract/CertificateWindow.h"
#include "prints/contract/TextLayout.h"

namespace zelta::prints::compact {
namespace {

// The row is the one current when the footer prints: at a page break among the items, that is the
// item about to open the next page, since the break comes before its row is printed.
QString reportColumn(const FooterContext &c, const QString &name)
{
    return c.window.Q_Relatorio->fieldByName(name).asString();
}

bool transferred(const FooterContext &c)
{
    return c.window.CheckBox2->isChecked();
}

// An edit without a value counts as 0 copies: vias still formats that number, while viasSeHouver
// gives an empty text.
double copies(const FooterContext &c)
{
    return c.window.edVias->value().value_or(0);
}

} // namespace

// The name is copied into the closure, so the value can outlive the pointer it was built from.
Value coluna(const char *name)
{
    return [name = QString::fromLatin1(name)](const FooterContext &c) { return reportColumn(c, name); };
}

Value texto(const QString &text)
{
    return [text](const FooterContext &) { return text; };
}

// The member pointer is applied to the window at print time, so one constant table serves
// whichever window is printing. CheckBox2 alone decides: when it is checked, an empty edit prints
// empty and does not fall back to the column.
Value transferencia(widgets::Edit *TF_CertificadoInspecao::*edit, const char *column)
{
    return [edit, column = QString::fromLatin1(column)](const FooterContext &c) {
        return transferred(c) ? (c.window.*edit)->text() : reportColumn(c, column);
    };
}

Value transferencia(widgets::Edit *TF_CertificadoInspecao::*edit, QString HeaderValues::*value)
{
    return
        [edit, value](const FooterContext &c) { return transferred(c) ? (c.window.*edit)->text() : c.header.*value; };
}

Value seTransferencia(widgets::Edit *TF_CertificadoInspecao::*edit)
{
    return [edit](const FooterContext &c) { return transferred(c) ? (c.window.*edit)->text() : QString(); };
}

// Takes the opposite branch of seTransferencia, so the two can share one position: for a given
// state of CheckBox2, one of them gives an empty text.
Value senaoTransferencia(const char *column)
{
    return [column = QString::fromLatin1(column)](const FooterContext &c) {
        return transferred(c) ? QString() : reportColumn(c, column);
    };
}

Value cabecalho(QString HeaderValues::*value)
{
    return [value](const FooterContext &c) { return c.header.*value; };
}

QString notas(const FooterContext &c)
{
    // Only an empty edit falls back to the column; typed blanks count as text.
    const QString typed = c.window.edit_notas->text();
    return typed.isEmpty() ? reportColumn(c, QStringLiteral("NOTAS")) : typed;
}

QString serie(const FooterContext &c)
{
    return c.window.edSerie->text();
}

QString temperatura(const FooterContext &c)
{
    return c.window.edGrau1->text() + u' ' + c.window.edGrau2->text();
}

Value pesoPagina(int width)
{
    return [width](const FooterContext &c) { return weightText(c.pageWeight, width); };
}

Value quantidadePagina(int width)
{
    return [width](const FooterContext &c) { return quantityText(c.pageQuantity, width); };
}

// Formats the quantity with the weight formatter, which gives it the three decimals that
// quantidadePagina lacks.
Value quantidadePagina3(int width)
{
    return [width](const FooterContext &c) { return weightText(c.pageQuantity, width); };
}

Value consignatario(int width)
{
    return [width](const FooterContext &c) {
        const QString typed = c.window.edit_consignatario->text();
        // The cut applies to typed text alone; "DIVERSOS" and the header consignee are returned as
        // they are, the latter already cut if the layout has a consigneeWidth.
        if (!typed.isEmpty())
            return width > 0 ? typed.left(width) : typed;
        return c.window.ImprimeDiversos ? QStringLiteral("DIVERSOS") : c.header.consignee;
    };
}

QString destino(const FooterContext &c)
{
    const QString typed = c.window.edit_destino->text();
    if (!typed.isEmpty())
        return typed;
    // The last fallback reads DESTINO of the current row, not the destination kept in the header
    // values.
    return c.window.ImprimeDiversos ? QStringLiteral("DIVERSOS") : reportColumn(c, QStringLiteral("DESTINO"));
}

Value origem(bool metodoCBlank)
{
    return [metodoCBlank](const FooterContext &c) {
        if (transferred(c))
            return c.window.edtEstabelecimentoOrigem->text();
        // Tested after the transfer case, so a transferred origin still prints under METODO_C.
        if (metodoCBlank && c.metodoC)
            return QString();
        const QString origin = reportColumn(c, QStringLiteral("ESTABELECIMENTO_ORIGEM"));
        if (!origin.isEmpty())
            return origin;
        return reportColumn(c, QStringLiteral("MARCA")) + QStringLiteral(" - S.I.F ") +
               reportColumn(c, QStringLiteral("SIF"));
    };
}

QString rodoviario(const FooterContext &c)
{
    return QStringLiteral("RODOVIARIO - ") + reportColumn(c, QStringLiteral("placa_veiculo"));
}

QString horaLacre(const FooterContext &c)
{
    return HoraLacracao(c.window);
}

QString vias(const FooterContext &c)
{
    return data::formatFloat(QStringLiteral("00"), copies(c));
}

QString viasSeHouver(const FooterContext &c)
{
    return copies(c) > 0 ? vias(c) : QString();
}

Value cidade(int width, const QString &suffix)
{
    return [width, suffix](const FooterContext &c) {
        // The suffix is joined before the alignment and so counts in the width: with width 24 and
        // a one-character suffix, 23 columns are left for the city.
        return PreencheEsquerda(reportColumn(c, QStringLiteral("CIDADE")) + suffix, width);
    };
}

QString cidadeEmpresa(const FooterContext &c)
{
    // The comma takes one of the 30 columns, and an empty city still prints it.
    return PreencheEsquerda(c.window.Q_Empresa->fieldByName(QStringLiteral("CIDADE")).asString() + u',', 30);
}

QString dia(const FooterContext &c)
{
    return c.date.day;
}

QString mes(const FooterContext &c)
{
    return c.date.month;
}

QString ano2(const FooterContext &c)
{
    return c.date.year2;
}

QString ano4(const FooterContext &c)
{
    return c.date.year4;
}

Value observacaoCertificado(int row)
{
    return [row](const FooterContext &c) { return ObservacaoCertificado(c.window, row); };
}

// The inner value is called only in the branch that prints it, so it may rely on what holds under
// METODO_C.
Value seMetodoC(Value value)
{
    return [value](const FooterContext &c) { return c.metodoC ? value(c) : QString(); };
}

Value senaoMetodoC(Value value)
{
    return [value](const FooterContext &c) { return c.metodoC ? QString() : value(c); };
}

} // namespace zelta::prints::compact
