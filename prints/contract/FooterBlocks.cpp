// The five lower blocks of a page that the certificate window prints for four compact prints. One
// routine prints any block from its table: each item has a place for each billing mode (N, and M when
// "calculo_faturamento" is "METODO_C"), and the SIF list moves the column base five columns per SIF.
// Every column counts from ColunaBaseRodape.
// clang-format off (hand-aligned tables of positions and entries)
#include "contract/U_CertificadoInspecao.h"
#include "platform/data/Formats.h"
#include "platform/data/Query.h"
#include "platform/textprinter/TextPrinter.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/ValueEdits.h"
#include "prints/contract/CertificateWindow.h"
#include "prints/contract/PrintLayout.h"
#include "prints/contract/TextLayout.h"
#include "prints/contract/WorkstationClock.h"

#include <optional>
#include <vector>

namespace zelta::prints {
namespace {

using host::TF_CertificadoInspecao;

// What an item may read while a block prints. printFooter builds it once per block, so all items
// agree on the billing mode and the date even if the configuration or the clock changes meanwhile.
// It refers to the window and must not outlive it.
struct FooterContext
{
    TF_CertificadoInspecao &window;
    bool metodoC;
    DateParts date;
};

using Value = std::function<QString(const FooterContext &)>;

// A place on the page; line 0 means the item is not printed in that mode.
struct Place
{
    int line = 0;
    int column = 0;
};
constexpr Place None{};

// The SIF numbers of Q_SIF, each after its prefix, the first at the item's place and each next one five
// columns further (N and M use different prefixes).
struct SifList
{
    QString prefixN;
    QString prefixM;
};

// One entry of a block: either a value to evaluate or a SIF list, never both. For a list, value
// stays an empty function, and calling it would throw; printFooter therefore tests sifs before it
// touches value.
struct FooterItem
{
    // In the tables the third entry selects the constructor: a second pair of braces or None is
    // the place for M, while a bare style means that both modes share one place.
    FooterItem(Value itemValue, Place placeN, Place placeM, int itemStyle = Cpi17)
        : value(std::move(itemValue)), n(placeN), m(placeM), style(itemStyle)
    {}
    // An item of a block without mode variants.
    FooterItem(Value itemValue, Place place, int itemStyle = Cpi17)
        : FooterItem(std::move(itemValue), place, place, itemStyle)
    {}
    // Takes no style, because printSifList prints in the default one of printAt.
    FooterItem(SifList list, Place placeN, Place placeM) : n(placeN), m(placeM), sifs(std::move(list)) {}

    Value value;
    Place n;
    Place m;
    int style = Cpi17;
    std::optional<SifList> sifs;
};

// Today is the clock's date at the moment of printing; IssueDate is resolved by issueDate from the
// window or the report.
enum class DateSource { Today, IssueDate };

// The order of items is the order of printing, so it matters wherever two texts can meet on the
// page.
struct FooterBlock
{
    bool hasModes; // reads the configuration and prints the M places under "METODO_C"
    DateSource date;
    std::vector<FooterItem> items;
};

// ---- What the items print ------------------------------------------------------------------------

QString reportColumn(const FooterContext &c, const QString &name)
{
    // Reads the row on which Q_Relatorio stands at this moment. Printing a block moves only Q_SIF,
    // so all items of one block see the same report row, which the caller must have positioned.
    return c.window.Q_Relatorio->fieldByName(name).asString();
}

// The tables are built once and kept, so a value must be a function that reads the column at each
// print; text read while the table is built would be repeated on later pages. The name is copied
// into the function.
Value coluna(const char *name)
{
    return [name = QString::fromLatin1(name)](const FooterContext &c) { return reportColumn(c, name); };
}

Value texto(const QString &text)
{
    return [text](const FooterContext &) { return text; };
}

// The prefix is printed even when the value is empty. To suppress both, the condition has to be
// outside, as in seImprimeDados(prefixo(...)); the other nesting would leave a lone prefix on the
// form.
Value prefixo(const QString &prefix, Value value)
{
    return [prefix, value](const FooterContext &c) { return prefix + value(c); };
}

// Exactly 1 means yes; other numbers count as no.
bool imprimeDados(const FooterContext &c)
{
    return c.window.Q_Verifica_Imprime_Dados->fieldByName(QStringLiteral("IMPRIME_DADOS_CERTIFICADO")).asInteger() == 1;
}

// P: the company's parameters ask for its data on the certificate.
Value seImprimeDados(Value value)
{
    // The flag is read when the item is printed, and the inner value is evaluated only if it is
    // set. Otherwise the item yields an empty text.
    return [value](const FooterContext &c) { return imprimeDados(c) ? value(c) : QString(); };
}

// The exact complement of seImprimeDados: two items wrapped in one each can stand for alternative
// places of the same text. In the quirano certificate under N, the transport is printed at column
// 35 without the company's data, or at column 39 with its prefix.
Value senaoImprimeDados(Value value)
{
    return [value](const FooterContext &c) { return imprimeDados(c) ? QString() : value(c); };
}

// [T]: the transfer edit when "Com Desdobramento de Transferência" is checked, else the report column.
Value transferencia(widgets::Edit *TF_CertificadoInspecao::*edit, const char *column)
{
    // The member pointer lets a shared table name a control before there is a window; the context
    // supplies the window at printing time. When the box is checked the edit counts even if it is
    // empty, with no return to the report column.
    return [edit, column = QString::fromLatin1(column)](const FooterContext &c) {
        return c.window.CheckBox2->isChecked() ? (c.window.*edit)->text() : reportColumn(c, column);
    };
}

// What was typed replaces the report's notes entirely. The text is not trimmed for the test, so a
// single blank typed is enough to suppress them.
QString notas(const FooterContext &c)
{
    const QString typed = c.window.edit_notas->text();
    return typed.isEmpty() ? reportColumn(c, QStringLiteral("NOTAS")) : typed;
}

QString serie(const FooterContext &c)
{
    return c.window.edSerie->text();
}

// Reads the footer's copy of the total, which printFooter sets before the first item is evaluated.
QString pesoTotal(const FooterContext &c)
{
    return weightText(c.window.TotalPesoRodape, 15);
}

// The width is a parameter because the forms differ: the guides use 9, the quirano certificate 10
// under N and 12 under M. The number is right-aligned, so changing a width also moves its last
// digit.
Value quantidadeTotal(int width)
{
    return [width](const FooterContext &c) { return quantityText(c.window.TotalQuantidadeRodape, width); };
}

// The separating blank stays even when one or both edits are empty.
QString temperatura(const FooterContext &c)
{
    return c.window.edGrau1->text() + u' ' + c.window.edGrau2->text();
}

// [C]
QString consignatario(const FooterContext &c)
{
    // Three sources in falling priority: the typed name, DIVERSOS for a page of mixed orders, then
    // the remembered consignee. VerificaDiversos has to run before the footer for the last two to
    // be current.
    const QString typed = c.window.edit_consignatario->text();
    if (!typed.isEmpty())
        return typed;
    return c.window.ImprimeDiversos ? QStringLiteral("DIVERSOS") : c.window.ConsignatarioAnterior;
}

// [D]
QString destino(const FooterContext &c)
{
    // Follows the order of consignatario, except that the last resort is the destination of the
    // current report row and not the remembered one.
    const QString typed = c.window.edit_destino->text();
    if (!typed.isEmpty())
        return typed;
    return c.window.ImprimeDiversos ? QStringLiteral("DIVERSOS") : reportColumn(c, QStringLiteral("DESTINO"));
}

// The establishment of origin, or when the report has none, `prefix` followed by the report's SIF.
Value origemOuSif(Value prefix)
{
    // The prefix is itself a value, so it can be a fixed text or come from a column, and it is
    // evaluated only when the origin is empty. With the fixed text "QUIRANO - S.I.F " and SIF 123
    // the result is "QUIRANO - S.I.F 123".
    return [prefix](const FooterContext &c) {
        const QString origin = reportColumn(c, QStringLiteral("ESTABELECIMENTO_ORIGEM"));
        return origin.isEmpty() ? prefix(c) + reportColumn(c, QStringLiteral("SIF")) : origin;
    };
}

// The guides' origin: the transfer edit when checked; otherwise the report's under N, nothing under M.
QString origemGuia(const FooterContext &c)
{
    // The transfer edit is tested before the mode, so a checked box decides under N and M alike.
    if (c.window.CheckBox2->isChecked())
        return c.window.edtEstabelecimentoOrigem->text();
    // Under M the guides print the fixed "S.I.F." and the SIF list on this same line, so the
    // report's origin is left out.
    if (c.metodoC)
        return {};
    return origemOuSif([](const FooterContext &context) {
        return reportColumn(context, QStringLiteral("MARCA")) + QStringLiteral(" - S.I.F ");
    })(c);
}

// The quirano certificate's sender under M.
QString remetenteCertificadoQuirano(const FooterContext &c)
{
    // With the box checked the transfer edit is final, even when empty. Only without it do the
    // typed sender and then the report's sender come into play.
    if (c.window.CheckBox2->isChecked())
        return c.window.edtRemetente->text();
    const QString typed = c.window.edit_remetente->text();
    return typed.isEmpty() ? reportColumn(c, QStringLiteral("REMETENTE")) : typed;
}

// Without a transfer the brand is this fixed text; unlike in the other blocks, the MARCA column is
// not consulted under M.
QString marcaCertificadoQuirano(const FooterContext &c)
{
    return c.window.CheckBox2->isChecked() ? c.window.edtMarca->text() : QStringLiteral("QUIRANO");
}

QString horaLacracao(const FooterContext &c)
{
    return HoraLacracao(c.window);
}

// Both columns go into one text around the separator, so the separator appears even if a column is
// empty: seal 4711 with SIF 123 gives "4711 / S.I.F 123".
QString lacreSif(const FooterContext &c)
{
    return reportColumn(c, QStringLiteral("NUMERO_LACRE")) + QStringLiteral(" / S.I.F ") +
           reportColumn(c, QStringLiteral("SIF"));
}

// An edit without a value counts as zero and prints "00"; 3 prints "03".
QString vias(const FooterContext &c)
{
    return data::formatFloat(QStringLiteral("00"), c.window.edVias->value().value_or(0));
}

// For the form on which zero copies must leave the place empty instead of printing "00".
QString viasSeHouver(const FooterContext &c)
{
    return c.window.edVias->value().value_or(0) > 0 ? vias(c) : QString();
}

QString observacaoGeral(const FooterContext &c)
{
    return c.window.edObsGeral->text();
}

// A table entry takes a function of the context alone, so the two functions below fix the row
// number.
QString observacao(const FooterContext &c, int row)
{
    return ObservacaoCertificado(c.window, row);
}

QString observacao1(const FooterContext &c)
{
    return observacao(c, 0);
}

QString observacao2(const FooterContext &c)
{
    return observacao(c, 1);
}

// Filled on the left to 24 characters, so that a short name ends next to the date instead of
// starting at the item's column.
QString cidadeRelatorio(const FooterContext &c)
{
    return PreencheEsquerda(reportColumn(c, QStringLiteral("CIDADE")), 24);
}

QString cidadeEmpresa(const FooterContext &c)
{
    return c.window.Q_Empresa->fieldByName(QStringLiteral("CIDADE")).asString();
}

QString nomeEmpresa(const FooterContext &c)
{
    return c.window.Q_Empresa->fieldByName(QStringLiteral("NOME_EMPRESA")).asString();
}

// The date parts come from the context, never from the clock, so day, month and year belong to one
// date even if midnight passes while the block prints.
QString dia(const FooterContext &c)
{
    return c.date.day;
}

QString mes(const FooterContext &c)
{
    return c.date.month;
}

QString ano(const FooterContext &c)
{
    return c.date.year4;
}

QString ano2(const FooterContext &c)
{
    return c.date.year2;
}

// A date typed in the window wins over the report's. It is given midnight as its time, which has
// no effect on the print because only day, month and year are used.
QDateTime issueDate(const TF_CertificadoInspecao &window)
{
    if (const std::optional<QDate> typed = window.edit_data_emissao->date())
        return QDateTime(*typed, QTime(0, 0));
    return window.Q_Relatorio->fieldByName(QStringLiteral("DATA_EMISSAO")).asDateTime();
}

// ---- The blocks ----------------------------------------------------------------------------------

const FooterBlock &guiaSermide()
{
    static const FooterBlock block{
        true,
        DateSource::Today,
        {
            //                                                     N              M
            {notas, {23, 25}, {23, 25}},
            {serie, {23, 55}, {23, 55}},
            {pesoTotal, {23, 71}, {23, 71}},
            {quantidadeTotal(9), {23, 92}, {23, 92}},
            {temperatura, {23, 107}, {23, 107}},
            {transferencia(&TF_CertificadoInspecao::edtPontoEmbarque, "PONTO_EMBARQUE"), {24, 31}, {24, 31}},
            {transferencia(&TF_CertificadoInspecao::edtRemetente, "REMETENTE"), {24, 95}, {24, 95}},
            {transferencia(&TF_CertificadoInspecao::edtMarca, "MARCA"), {25, 28}, {25, 28}},
            {consignatario, {25, 98}, {25, 98}},
            {origemGuia, {26, 39}, {26, 39}},
            {texto(QStringLiteral("S.I.F.")), None, {26, 45}},
            {SifList{QStringLiteral(","), QStringLiteral(" ")}, {26, 52}, {26, 50}},
            {transferencia(&TF_CertificadoInspecao::edtEmbarcador, "EMBARCADOR"), {26, 97}, {26, 97}},
            {coluna("MEIO_TRANSPORTE"), {27, 30}, {27, 30}},
            {destino, {27, 92}, {27, 92}},
            {coluna("NUMERO_LACRE"), {28, 96}, {28, 96}},
            {horaLacracao, {28, 40}, {28, 40}},
            {vias, {29, 75}, {29, 80}},
            {observacao1, None, {30, 15}},
            {observacao2, None, {31, 15}},
            {cidadeRelatorio, {33, 45}, {32, 25}, Cpi10},
            {dia, {33, 86}, {32, 77}, Cpi10},
            {mes, {33, 96}, {32, 95}, Cpi10},
            {ano, {34, 125}, {32, 126}, Cpi10},
        }};
    return block;
}

const FooterBlock &guiaQuirano()
{
    // The same items in the same order as guiaSermide, placed for another form; an item added to
    // one may be needed in the other. Under M "S.I.F." fills columns 52 to 57, which is why its
    // list starts at 58.
    static const FooterBlock block{
        true,
        DateSource::Today,
        {
            //                                                     N              M
            {notas, {23, 25}, {23, 25}},
            {serie, {23, 49}, {23, 49}},
            {pesoTotal, {23, 71}, {23, 71}},
            {quantidadeTotal(9), {23, 92}, {23, 92}},
            {temperatura, {23, 107}, {23, 107}},
            {transferencia(&TF_CertificadoInspecao::edtPontoEmbarque, "PONTO_EMBARQUE"), {26, 31}, {26, 31}},
            {transferencia(&TF_CertificadoInspecao::edtRemetente, "REMETENTE"), {26, 95}, {26, 95}},
            {transferencia(&TF_CertificadoInspecao::edtMarca, "MARCA"), {27, 28}, {27, 28}},
            {consignatario, {27, 98}, {27, 98}},
            {origemGuia, {28, 39}, {28, 39}},
            {texto(QStringLiteral("S.I.F.")), None, {28, 52}},
            {SifList{QStringLiteral(","), QStringLiteral(" ")}, {28, 52}, {28, 58}},
            {transferencia(&TF_CertificadoInspecao::edtEmbarcador, "EMBARCADOR"), {28, 97}, {28, 97}},
            {coluna("MEIO_TRANSPORTE"), {29, 30}, {29, 30}},
            {destino, {29, 92}, {29, 92}},
            {coluna("NUMERO_LACRE"), {30, 96}, {30, 96}},
            {horaLacracao, {31, 40}, {31, 40}},
            {vias, {32, 75}, {31, 80}},
            {observacao1, None, {32, 15}},
            {observacao2, None, {33, 15}},
            {cidadeRelatorio, {33, 45}, {34, 45}, Cpi10},
            {dia, {33, 86}, {34, 90}, Cpi10},
            {mes, {33, 96}, {34, 100}, Cpi10},
            {ano, {34, 125}, {34, 130}, Cpi10},
        }};
    return block;
}

const FooterBlock &certificadoQuirano()
{
    static const FooterBlock block{
        true,
        DateSource::IssueDate,
        {
            //                                                     N              M
            {texto(QStringLiteral("Totais")), None, {22, 80}},
            {pesoTotal, {23, 77}, {22, 88}},
            {quantidadeTotal(10), {23, 97}, None},
            {quantidadeTotal(12), None, {22, 107}},
            {notas, {23, 30}, {23, 25}},
            {serie, {23, 60}, {23, 75}},
            {temperatura, {23, 113}, {23, 129}},
            {observacaoGeral, {25, 15}, {24, 5}, Expanded},
            {transferencia(&TF_CertificadoInspecao::edtPontoEmbarque, "PONTO_EMBARQUE"), None, {25, 28}},
            {remetenteCertificadoQuirano, None, {25, 92}},
            {seImprimeDados(cidadeEmpresa), {26, 37}, {26, 37}},
            {seImprimeDados(nomeEmpresa), {26, 103}, None},
            {transferencia(&TF_CertificadoInspecao::edtMarca, "MARCA"), {27, 33}, None},
            {marcaCertificadoQuirano, None, {26, 27}},
            {consignatario, {27, 103}, {26, 96}},
            {transferencia(&TF_CertificadoInspecao::edtEstabelecimentoOrigem, "ESTABELECIMENTO_ORIGEM"),
             None,
             {27, 36}},
            {transferencia(&TF_CertificadoInspecao::edtEmbarcador, "EMBARCADOR"), None, {27, 93}},
            {seImprimeDados(prefixo(QStringLiteral("S.I.F. "), coluna("SIF"))), {28, 47}, {28, 47}},
            {seImprimeDados(nomeEmpresa), {28, 103}, None},
            {texto(QStringLiteral("S.I.F.")), None, {27, 52}},
            {SifList{QStringLiteral(" "), QStringLiteral(" ")}, {28, 52}, {27, 58}},
            {senaoImprimeDados(coluna("MEIO_TRANSPORTE")), {29, 35}, None},
            {seImprimeDados(prefixo(QStringLiteral("Rodoviário - "), coluna("MEIO_TRANSPORTE"))), {29, 39}, None},
            {coluna("MEIO_TRANSPORTE"), None, {28, 27}},
            {destino, {29, 96}, {28, 88}},
            {observacao1, None, {29, 74}},
            {observacao2, None, {30, 74}},
            {horaLacracao, {30, 47}, {29, 39}},
            {coluna("NUMERO_LACRE"), {30, 100}, {30, 20}},
            {viasSeHouver, {31, 87}, {31, 93}},
            {senaoImprimeDados(cidadeEmpresa), {34, 55}, {33, 71}, Cpi10},
            {dia, {34, 94}, None, Cpi10},
            {mes, {34, 106}, None, Cpi10},
            {ano, {34, 135}, None, Cpi10},
            {senaoImprimeDados(dia), None, {33, 109}, Cpi10},
            {senaoImprimeDados(mes), None, {33, 121}, Cpi10},
            {senaoImprimeDados(ano), None, {33, 150}, Cpi10},
            {seImprimeDados(dia), None, {34, 84}, Cpi10},
            {seImprimeDados(mes), None, {34, 96}, Cpi10},
            {seImprimeDados(ano), None, {34, 125}, Cpi10},
        }};
    return block;
}

const FooterBlock &simples()
{
    // One place per item and no modes, so the configuration is not consulted. Transfer edits are
    // not consulted either, except that typed notes, consignee and destination still win over the
    // report. The year has two digits, unlike in the blocks with modes.
    static const FooterBlock block{false,
                                   DateSource::Today,
                                   {
                                       {notas, {22, 25}},
                                       {serie, {22, 49}},
                                       {pesoTotal, {22, 71}},
                                       {quantidadeTotal(9), {22, 92}},
                                       {temperatura, {22, 107}},
                                       {coluna("PONTO_EMBARQUE"), {25, 31}},
                                       {coluna("REMETENTE"), {25, 95}},
                                       {texto(QStringLiteral("QUIRANO")), {26, 31}},
                                       {consignatario, {26, 95}},
                                       {origemOuSif(texto(QStringLiteral("QUIRANO - S.I.F "))), {28, 31}},
                                       {coluna("EMBARCADOR"), {28, 95}},
                                       {coluna("MEIO_TRANSPORTE"), {29, 30}},
                                       {destino, {29, 95}},
                                       {coluna("HORA_LACRE"), {30, 40}},
                                       {horaLacracao, {31, 40}},
                                       {lacreSif, {31, 96}},
                                       {vias, {33, 71}},
                                       {cidadeRelatorio, {36, 48}, Cpi10},
                                       {dia, {36, 92}, Cpi10},
                                       {mes, {36, 104}, Cpi10},
                                       {ano2, {36, 134}, Cpi10},
                                   }};
    return block;
}

const FooterBlock &guiaVelmar()
{
    // Only the brand follows the transfer box. The fallback origin starts with the separator and
    // carries no brand, giving " - S.I.F 123". HORA_LACRE and horaLacracao share a place, so their
    // order decides which text ends up on top.
    static const FooterBlock block{false,
                                   DateSource::Today,
                                   {
                                       {notas, {27, 26}},
                                       {serie, {27, 53}},
                                       {pesoTotal, {27, 80}},
                                       {quantidadeTotal(9), {27, 101}},
                                       {temperatura, {27, 116}},
                                       {coluna("PONTO_EMBARQUE"), {29, 40}},
                                       {coluna("REMETENTE"), {29, 104}},
                                       {transferencia(&TF_CertificadoInspecao::edtMarca, "MARCA"), {30, 40}},
                                       {consignatario, {30, 104}},
                                       {origemOuSif(texto(QStringLiteral(" - S.I.F "))), {31, 40}},
                                       {coluna("EMBARCADOR"), {31, 104}},
                                       {coluna("MEIO_TRANSPORTE"), {32, 39}},
                                       {destino, {32, 104}},
                                       {coluna("HORA_LACRE"), {33, 49}},
                                       {horaLacracao, {33, 49}},
                                       {lacreSif, {33, 105}},
                                       {vias, {34, 89}},
                                       {cidadeRelatorio, {40, 49}, Cpi10},
                                       {dia, {40, 99}, Cpi10},
                                       {mes, {40, 113}, Cpi10},
                                       {ano2, {40, 143}, Cpi10},
                                   }};
    return block;
}

// ---- Printing a block ----------------------------------------------------------------------------

void printSifList(TF_CertificadoInspecao &window, Place first, const QString &prefix)
{
    // Opening the query again makes the list start from fresh rows for this block, not from rows
    // left by an earlier one.
    window.Q_SIF->close();
    window.Q_SIF->open();
    const int savedBase = window.ColunaBaseRodape;
    // Puts the base back on every way out, an exception included. Without it, three SIFs would
    // leave all following items of the page 15 columns too far right.
    struct RestoreBase
    {
        TF_CertificadoInspecao &window;
        int base;
        ~RestoreBase() { window.ColunaBaseRodape = base; }
    } restore{window, savedBase};
    // With base 0 and first column 52, the numbers start at 52, 57 and 62. Prefix and number have
    // five columns together; a longer text runs into the next one. Without rows nothing is
    // printed.
    for (window.Q_SIF->first(); !window.Q_SIF->eof(); window.Q_SIF->next()) {
        printAt(*window.RDprint1, first.line, window.ColunaBaseRodape + first.column,
                prefix + window.Q_SIF->fieldByName(QStringLiteral("SIF")).asString());
        window.ColunaBaseRodape += 5;
    }
}

void printFooter(TF_CertificadoInspecao &window, const FooterBlock &block)
{
    // The test of hasModes comes first and spares the database read for blocks without modes,
    // which then use their N places.
    const bool metodoC = block.hasModes && MetodoC();
    // Every block prints the totals of the calling print's page, in either mode: left to METODO_C
    // alone, the other mode would print zero or another page's totals.
    window.TotalQuantidadeRodape = window.TotalQuantidade;
    window.TotalPesoRodape = window.TotalPeso;
    // Taken once, before the loop, so that the clock is not read separately for each part of the
    // date.
    const QDateTime date = block.date == DateSource::Today ? Now() : issueDate(window);
    const FooterContext context{window, metodoC, dateParts(date)};
    for (const FooterItem &item : block.items) {
        const Place place = metodoC ? item.m : item.n;
        // Skipping comes before evaluation, so an item absent from this mode reads no control or
        // column.
        if (place.line == 0)
            continue;
        if (item.sifs)
            printSifList(window, place, metodoC ? item.sifs->prefixM : item.sifs->prefixN);
        else
            printAt(*window.RDprint1, place.line, window.ColunaBaseRodape + place.column, item.value(context),
                    item.style);
    }
}

} // namespace
} // namespace zelta::prints

namespace zelta::host {

// Like the four operations below, expects the caller to have set the page totals and
// ColunaBaseRodape and to have Q_Relatorio on the row whose data belongs in the footer.
void TF_CertificadoInspecao::ImprimeRodapeGuiaSermide()
{
    prints::printFooter(*this, prints::guiaSermide());
}

void TF_CertificadoInspecao::ImprimeRodapeGuiaQuirano()
{
    prints::printFooter(*this, prints::guiaQuirano());
}

void TF_CertificadoInspecao::ImprimeRodapeSimples()
{
    prints::printFooter(*this, prints::simples());
}

// Also needs Q_Empresa and Q_Verifica_Imprime_Dados on their rows; no other block reads them.
void TF_CertificadoInspecao::ImprimeRodapeCertificadoQuirano()
{
    prints::printFooter(*this, prints::certificadoQuirano());
}

void TF_CertificadoInspecao::ImprimeRodapeGuiaVelmar()
{
    prints::printFooter(*this, prints::guiaVelmar());
}

} // namespace zelta::host
// clang-format on
