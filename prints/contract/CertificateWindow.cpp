/*
 * Reads the certificate window's controls and current report row for the prints. Memo display
 * lines and their deletion both go through memoLines, so an index means the same line in each.
 * VerificaDiversos compares the current row with remembered values and settles ImprimeDiversos,
 * which the footer blocks read later.
 */
#include "prints/contract/CertificateWindow.h"

#include "contract/U_CertificadoInspecao.h"
#include "contract/U_CertificadoInspecaoAvulsa.h"
#include "framework/session/U_ZELTA.h"
#include "platform/data/Formats.h"
#include "platform/data/Query.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/ValueEdits.h"
#include "prints/contract/PrintLayout.h"

namespace zelta::prints {
namespace {

// The search starts at index width, so a blank right after a full row still counts: with width 5,
// "abcde fg" gives "abcde" and "fg". A blank at index 0 is ignored, as it would yield an empty
// row.
QStringList wrapLine(QString line, int width)
{
    QStringList lines;
    while (line.size() > width) {
        const qsizetype blank = line.lastIndexOf(u' ', width);
        if (blank > 0) {
            lines << line.left(blank);
            line.remove(0, blank + 1);
        } else {
            lines << line.left(width);
            line.remove(0, width);
        }
    }
    lines << line;
    return lines;
}

} // namespace

QChar TipoDocumento(const host::TF_CertificadoInspecao &window)
{
    return window.AdrockRadioGroup1->itemIndex() == 0 ? u'G' : u'C';
}

QString HoraLacracao(const host::TF_CertificadoInspecao &window)
{
    const std::optional<QTime> time = window.AdrockDateTimeEdit3->time();
    if (!time || *time == QTime(0, 0))
        return {};
    // The date only completes the value; the time format prints none of it.
    return data::formatDateTime(data::formatSettings().longTimeFormat, QDateTime(QDate(1899, 12, 30), *time));
}

QString ObservacaoCertificado(const host::TF_CertificadoInspecao &window, int row)
{
    constexpr int Width = 82;
    QString text = Trim(window.Q_Relatorio->fieldByName(QStringLiteral("OBSERVACAO_CERTIFICADO")).asString());
    // Each skip trims again, so row 1 starts at a visible character and counts its 82 from there.
    for (int skipped = 0; skipped < row && !text.isEmpty(); ++skipped)
        text = Trim(text.mid(Width));
    return text.isEmpty() ? QString() : window.RetiraQuebraLinha(Trim(text.left(Width)));
}

bool MetodoC()
{
    return U_ZELTA::LeConfiguracao(QStringLiteral("calculo_faturamento")).toText() == QLatin1String("METODO_C");
}

QString memoText(const widgets::Memo &memo)
{
    return memo.toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

void setMemoText(widgets::Memo &memo, const QString &text)
{
    QString plain = text;
    // The pair goes first; replacing single carriage returns before it would turn one line end
    // into two.
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    memo.setPlainText(plain);
}

QStringList memoLines(const widgets::Memo &memo)
{
    return memoLines(memo.toPlainText());
}

QStringList memoLines(const QString &text)
{
    // Splitting an empty text would give one empty line instead of none.
    if (text.isEmpty())
        return {};
    QStringList lines;
    for (const QString &line : QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n'))
        lines << wrapLine(line, MemoWrapWidth);
    return lines;
}

void deleteMemoLine(widgets::Memo &memo, int index)
{
    // The index must be valid among these wrapped lines, which can outnumber the lines typed.
    QStringList lines = memoLines(memo);
    lines.removeAt(index);
    memo.setPlainText(lines.join(u'\n'));
}

} // namespace zelta::prints

namespace zelta::host {

void TF_CertificadoInspecao::VerificaDiversos()
{
    if (prints::MetodoC()) {
        ConsignatarioAnterior = PrimeiroConsignatario;
        DestinoAnterior = PrimeiroDestino;
    }
    ConsignatarioAtual = Q_Relatorio->fieldByName(QStringLiteral("CONSIGNATARIO")).asString();
    DestinoAtual = Q_Relatorio->fieldByName(QStringLiteral("DESTINO")).asString();
    // The first call decides; later calls refresh the fields above but keep ImprimeDiversos until
    // DiversosVerificado is cleared.
    if (DiversosVerificado)
        return;
    ImprimeDiversos =
        ConsignatarioAnterior != ConsignatarioAtual && DestinoAnterior != DestinoAtual && QuantidadePedidos > 1;
    DiversosVerificado = true;
}

QString TF_CertificadoInspecao::RetiraQuebraLinha(const QString &Texto) const
{
    return prints::removeLineBreaks(Texto);
}

QString TF_CertificadoInspecaoAvulsa::RetiraQuebraLinha(const QString &Texto) const
{
    return prints::removeLineBreaks(Texto);
}

} // namespace zelta::host
