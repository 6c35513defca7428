#include "prints/contract/CertificateWindow.h"

#include "framework/session/U_ZELTA.h"
#include "host/windows/U_CertificadoInspecao.h"
#include "host/windows/U_CertificadoInspecaoAvulsa.h"
#include "platform/data/Query.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Edits.h"
#include "prints/contract/PrintLayout.h"

namespace zelta::prints {
namespace {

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
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    memo.setPlainText(plain);
}

QStringList memoLines(const widgets::Memo &memo)
{
    return wrappedLines(memo.toPlainText());
}

QStringList wrappedLines(const QString &text)
{
    if (text.isEmpty())
        return {};
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QStringList lines;
    for (const QString &line : plain.split(u'\n'))
        lines << wrapLine(line, MemoWrapWidth);
    return lines;
}

void deleteMemoLine(widgets::Memo &memo, int index)
{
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
    if (DiversosVerificado)
        return;
    ImprimeDiversos = ConsignatarioAnterior != ConsignatarioAtual && DestinoAnterior != DestinoAtual
                      && QuantidadePedidos > 1;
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
