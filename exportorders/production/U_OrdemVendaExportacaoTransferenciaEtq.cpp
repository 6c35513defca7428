/*
 * Moves labelled boxes from one export order to another, chosen by count, by net weight or by the
 * ticks set in the detail window, or hands the job to an installed label reader. The edits keep
 * their checked values through exit handlers; the transfer button then validates destination,
 * product, amount and prepayment, in that order, before anything is changed. The run walks the
 * detail window's own labels dataset inside a transaction, moves the boxes whose company is
 * released for the destination and counts the others as rejected. Whatever the outcome, the
 * dataset is reopened without the filter, and a success ends with a summary.
 */
#include "exportorders/production/U_OrdemVendaExportacaoTransferenciaEtq.h"

#include "exportorders/orders/OneUseQuery.h"
#include "exportorders/production/ProductionStatements.h"
#include "framework/session/U_ZELTA.h"
#include "framework/windows/C_PesquisaGlobal5.h"
#include "platform/data/Abort.h"
#include "platform/data/Query.h"
#include "platform/db/OracleNumber.h"
#include "platform/db/Session.h"
#include "platform/db/Transaction.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Keyboard.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QToolButton>

#include <algorithm>
#include <stdexcept>

namespace zelta::exportorders {

using W = TF_OrdemVendaExportacaoTransferenciaEtq;
using U_ZELTA::BuscaValor;

namespace {

constexpr int Contendo = 3;
// The decimal separator of the windows' locale (Portuguese, Brazil): typed weights and reported kilograms.
constexpr QChar SeparadorDecimal = u',';
const QString Nenhuma = QStringLiteral("< Nenhuma >");
// The common beginning of both refusals in prePagamentoValido.
const QString Produzido = QStringLiteral("Ordem Venda de Destino, esta utilizando o Pré-Pagamento como \"Produção\"");

AbreLeituraEtiquetas &leituraEtiquetas()
{
    // Created at first use, so an installation from another file's start-up code works in any
    // order of static initialisation. It is empty until instalaLeituraEtiquetas fills it.
    static AbreLeituraEtiquetas abre;
    return abre;
}

// A text on the line of the edits of its row (under an empty caption, as the edits are under theirs).
QLabel *besideEdit(QWidget *row, const char *name, const QString &text)
{
    auto *shown = widgets::labelled<QLabel>(row, QLatin1String(name), QString());
    shown->setText(text);
    return shown;
}

void advertencia(const QString &text)
{
    widgets::Dialogs::warning(text, widgets::Titles::Warning);
}

data::Field &field(const data::DataSet &dataSet, const char *name)
{
    return dataSet.fieldByName(QLatin1String(name));
}

sql::Decimal exact(const data::Field &value)
{
    // Weights are summed and compared as decimals, because sums of doubles drift: 0.1 + 0.2 isn't
    // exactly 0.3, which could cost or add a box at the limit.
    return sql::Decimal::fromDouble(value.asFloat());
}

// A product code compared as a value: numerically when both read as numbers.
bool sameCode(const QString &a, const QString &b)
{
    // So "0012" and "12" are the same product. If only one of the two reads as a number, the
    // trimmed texts decide, and there upper and lower case differ.
    const std::optional<sql::Decimal> x = sql::Decimal::parse(a);
    const std::optional<sql::Decimal> y = sql::Decimal::parse(b);
    return x && y ? *x == *y : a.trimmed() == b.trimmed();
}

// The number an amount edit holds; a text that is none is refused and the edit takes the focus back. An
// edit that a criterion click has just hidden keeps `current` without a word: the user is no longer in it,
// and taking the focus back into a hidden edit would send the next keys there.
double valorDigitado(widgets::Edit *edit, QChar decimal, double current)
{
    // With the comma as separator "12,5" gives 12.5.
    const std::optional<sql::Decimal> value = sql::Decimal::parse(edit->text().trimmed(), decimal);
    if (value)
        return value->toDouble();
    if (!edit->isVisible())
        return current;
    advertencia(QStringLiteral("Informe um valor numérico válido!"));
    edit->setFocus(Qt::OtherFocusReason);
    // This call doesn't return, which is why no value follows. The caller's assignment is skipped
    // too, so the last accepted amount stays.
    data::silentAbort();
}

// The labels dataset as a run leaves it: read again (the moved boxes gone), unfiltered, on the row it stood
// on, its display released.
class LabelsDuringRun
{
public:
    LabelsDuringRun(data::Query &labels, bool freeze) : m_labels(labels), m_frozen(freeze)
    {
        // Without freezing, the position isn't remembered and the display stays live; the
        // destructor still clears the filter and reads the labels again.
        if (!m_frozen)
            return;
        // The box's key is kept and not a bookmark, since the dataset is closed and reopened
        // before the row is looked for. If the box was moved to the other order, locate finds no
        // such row.
        m_key = field(labels, "ID_LOTE_ENTRADA").value();
        labels.disableControls();
    }
    ~LabelsDuringRun()
    {
        // A destructor that throws while another exception is on its way ends the program, so a
        // failed reading is swallowed here and the controls are still released below.
        try {
            // The filter is taken off while the dataset is closed, so that it opens with all the
            // order's boxes.
            m_labels.close();
            m_labels.setFiltered(false);
            m_labels.setRecordFilter({});
            m_labels.open();
            if (m_frozen && !m_key.isNullOrEmpty())
                m_labels.locate(QStringLiteral("ID_LOTE_ENTRADA"), m_key);
        } catch (...) {
        }
        if (m_frozen)
            m_labels.enableControls();
    }
    // A copy would reopen the dataset and release its controls a second time.
    LabelsDuringRun(const LabelsDuringRun &) = delete;
    LabelsDuringRun &operator=(const LabelsDuringRun &) = delete;

private:
    data::Query &m_labels;
    bool m_frozen;
    data::Variant m_key;
};

} // namespace

// A later call replaces the earlier function; an empty one makes the "Ler Etiqueta" criterion do
// nothing.
void instalaLeituraEtiquetas(AbreLeituraEtiquetas abre)
{
    leituraEtiquetas() = std::move(abre);
}

// The labels are held by reference and belong to the caller, so that dataset must outlive this
// window. The runs filter, move through and reopen it directly.
TF_OrdemVendaExportacaoTransferenciaEtq::TF_OrdemVendaExportacaoTransferenciaEtq(QWidget *owner, data::Query &labels)
    : TF_Single_Form5(owner), m_labels(labels)
{
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoTransferenciaEtq"));
    setWindowTitle(QStringLiteral("Transferência de Etiquetas entre Ordens de Venda"));
    widgets::LayoutBuilder ui(this);
    B_Transferencia = ui.button(ToolBar1, QStringLiteral("B_Transferencia"), {"&Transferir"}, {}, widgets::Glyph::Ok);
    ui.bind(B_Transferencia, &W::B_TransferenciaClick);

    QFrame *destination = widgets::panel(this, QStringLiteral("pnlOrdemVenda"), Qt::Horizontal);
    edtOrdemVenda = widgets::labelled<widgets::Edit>(destination, QStringLiteral("edtOrdemVenda"),
                                                     QStringLiteral("Ordem Venda Destino"), 100);
    widgets::installKeyFilter(edtOrdemVenda, [](QChar c) { return c.isDigit(); });
    edtOrdemVenda->onExit = [this](QWidget *) { edtOrdemVendaExit(); };
    psqOrdemVenda = widgets::lookupButton(destination, QStringLiteral("psqOrdemVenda"), edtOrdemVenda);
    ui.bind(psqOrdemVenda, &W::psqOrdemVendaClick);
    lblOVDestino = besideEdit(destination, "lblOVDestino", Nenhuma);

    QFrame *product = widgets::panel(this, QStringLiteral("pnlProduto"), Qt::Horizontal);
    edtProduto =
        widgets::labelled<widgets::Edit>(product, QStringLiteral("edtProduto"), QStringLiteral("Produto"), 100);
    edtProduto->onExit = [this](QWidget *) { edtProdutoExit(); };
    psqProduto = widgets::lookupButton(product, QStringLiteral("psqProduto"), edtProduto);
    ui.bind(psqProduto, &W::psqProdutoClick);
    lblProduto = besideEdit(product, "lblProduto", QStringLiteral("< Nenhum >"));

    rgCriterio = widgets::make<widgets::RadioGroup>(this, QStringLiteral("rgCriterio"), QStringLiteral("Critério"));
    // The index of the chosen item is the criterion, so the order of these captions must agree
    // with the constants that criterio() is compared with.
    rgCriterio->setItems({QStringLiteral("Quantidade Etiquetas"), QStringLiteral("Peso Líquido"),
                          QStringLiteral("Selecionadas"), QStringLiteral("Ler Etiqueta")});
    rgCriterio->setColumns(4);
    ui.bind(rgCriterio, &widgets::RadioGroup::clicked, &W::rgCriterioClick);

    pnlQtdEtq = widgets::panel(this, QStringLiteral("pnlQtdEtq"), Qt::Horizontal);
    edtQtdEtq = widgets::labelled<widgets::Edit>(pnlQtdEtq, QStringLiteral("edtQtdEtq"),
                                                 QStringLiteral("Quantidade Etiquetas"), 100);
    widgets::installKeyFilter(edtQtdEtq, [](QChar c) { return c.isDigit(); });
    edtQtdEtq->onExit = [this](QWidget *) { edtQtdEtqExit(); };
    pnlPesoEtq = widgets::panel(this, QStringLiteral("pnlPesoEtq"), Qt::Horizontal);
    edtPesoEtq =
        widgets::labelled<widgets::Edit>(pnlPesoEtq, QStringLiteral("edtPesoEtq"), QStringLiteral("Peso Líquido"), 100);
    widgets::installKeyFilter(edtPesoEtq, [](QChar c) { return c.isDigit() || c == SeparadorDecimal; });
    edtPesoEtq->onExit = [this](QWidget *) { edtPesoEtqExit(); };
    besideEdit(pnlPesoEtq, "lblKg", QStringLiteral("Kg"));
    // Each row keeps its controls together at the left.
    for (QFrame *row : {destination, product, pnlQtdEtq, pnlPesoEtq})
        static_cast<QBoxLayout *>(row->layout())->addStretch(1);
    ui.bind(OnShow, &W::FormShow);
    resize(640, 330);
}

void TF_OrdemVendaExportacaoTransferenciaEtq::FormShow()
{
    TF_Single_Form5::FormShow();
    // The kept amounts and the texts of their edits are reset together; setting a text alone
    // wouldn't change the amount used by the run. "Selecionadas" needs neither, so both rows start
    // hidden.
    QuantidadeCaixas = 0;
    PesoCaixas = 0;
    edtQtdEtq->setText(QStringLiteral("0"));
    edtPesoEtq->setText(QStringLiteral("0"));
    pnlQtdEtq->hide();
    pnlPesoEtq->hide();
    rgCriterio->setItemIndex(Selecionadas);
    setActiveControl(edtOrdemVenda);
    edtOrdemVenda->setFocus(Qt::OtherFocusReason);
}

// Enter moves to the next control, passing over the criterion group.
void TF_OrdemVendaExportacaoTransferenciaEtq::FormKeyPress(QChar &key)
{
    // Read before the base class handles the key, which it gets by reference and may change.
    const bool enter = key == QLatin1Char('\r');
    TF_Single_Form5::FormKeyPress(key);
    // Asked for after the base class has moved the focus. If Enter has just led into the criterion
    // group, a second step leaves it again; otherwise the focus stays where it is.
    QWidget *focused = QApplication::focusWidget();
    if (enter && focused && rgCriterio->isAncestorOf(focused))
        widgets::focusNextControl(this);
}

void TF_OrdemVendaExportacaoTransferenciaEtq::B_SairClick()
{
    TF_Single_Form5::B_SairClick();
    widgets::setModalResult(this, widgets::ModalResult::Cancel);
}

int TF_OrdemVendaExportacaoTransferenciaEtq::criterio() const
{
    return rgCriterio->itemIndex();
}

void TF_OrdemVendaExportacaoTransferenciaEtq::rgCriterioClick()
{
    // Visibility follows from the index, so at most one amount row shows. Hiding a row can make
    // its edit lose the focus and run its exit handler, the case in which valorDigitado keeps the
    // old amount silently.
    pnlQtdEtq->setVisible(criterio() == QuantidadeEtiquetas);
    pnlPesoEtq->setVisible(criterio() == PesoLiquido);
    if (criterio() == QuantidadeEtiquetas)
        edtQtdEtq->setFocus(Qt::OtherFocusReason);
    else if (criterio() == PesoLiquido)
        edtPesoEtq->setFocus(Qt::OtherFocusReason);
}

// The origin is written in as a number (it can hold nothing else), so that the condition stays the text the
// lookup sends.
void TF_OrdemVendaExportacaoTransferenciaEtq::edtOrdemVendaExit()
{
    const QString typed = edtOrdemVenda->text().trimmed();
    if (typed.isEmpty()) {
        lblOVDestino->setText(Nenhuma);
        return;
    }
    // The number goes through qint64 because QString::number on a double switches to exponents:
    // 1234567 would come out as 1.23457e+06. With origin 1500 the condition reads " id_ordem_venda
    // <> 1500", so the origin isn't offered as its own destination.
    lblOVDestino->setText(
        BuscaValor(QStringLiteral("zelta_ven.ordem_venda"), QStringLiteral("descricao"),
                   QStringLiteral("id_ordem_venda"),
                   QStringLiteral(" id_ordem_venda <> ") + QString::number(qint64(vIdOrdemVendaOrigem)), typed)
            .toText());
}

void TF_OrdemVendaExportacaoTransferenciaEtq::edtProdutoExit()
{
    // Only the label is refreshed here; whether the product exists is decided later, in
    // produtoValido.
    const QString typed = edtProduto->text().trimmed();
    if (typed.isEmpty()) {
        lblProduto->setText(QStringLiteral("< Nenhum > "));
        return;
    }
    lblProduto->setText(BuscaValor(QStringLiteral("zelta_ven.produto"), QStringLiteral("descricao"),
                                   QStringLiteral("codigo_produto"), {}, typed)
                            .toText());
}

void TF_OrdemVendaExportacaoTransferenciaEtq::edtQtdEtqExit()
{
    // An emptied edit counts as zero and can be left without a warning; quantidadeValida refuses
    // the zero when the transfer is started.
    if (edtQtdEtq->text().trimmed().isEmpty())
        edtQtdEtq->setText(QStringLiteral("0"));
    QuantidadeCaixas = valorDigitado(edtQtdEtq, u'.', QuantidadeCaixas);
}

void TF_OrdemVendaExportacaoTransferenciaEtq::edtPesoEtqExit()
{
    // If the text is refused, valorDigitado aborts before the assignment and PesoCaixas keeps its
    // last value.
    PesoCaixas = valorDigitado(edtPesoEtq, SeparadorDecimal, PesoCaixas);
}

// The origin goes into the lookup's text as the digits of an integer.
void TF_OrdemVendaExportacaoTransferenciaEtq::psqOrdemVendaClick()
{
    edtOrdemVenda->setFocus(Qt::OtherFocusReason);
    const data::Variant chosen = windows::F_PesquisaGlobal5->Open(
        statements::PesquisaOrdemDestinoReferenciaCliente.arg(qint64(vIdOrdemVendaOrigem)), 1, 2, Contendo,
        windows::pgWordSearch, QStringLiteral("Descrição"));
    // Leaving the search without a choice keeps the typed order and its description.
    if (chosen.isNullOrEmpty())
        return;
    // Setting the text doesn't run the exit handler, so it is called by hand to bring the
    // description in line with the new number.
    edtOrdemVenda->setText(chosen.toText());
    edtOrdemVendaExit();
}

void TF_OrdemVendaExportacaoTransferenciaEtq::psqProdutoClick()
{
    edtProduto->setFocus(Qt::OtherFocusReason);
    const data::Variant chosen = windows::F_PesquisaGlobal5->Open(statements::PesquisaProdutoTransferencia, 1, 2,
                                                                  Contendo, windows::pgWordSearch, {});
    if (chosen.isNullOrEmpty())
        return;
    edtProduto->setText(chosen.toText());
    edtProdutoExit();
}

// Gives the destination's id, or nothing after telling the user why.
std::optional<double> TF_OrdemVendaExportacaoTransferenciaEtq::destinoValido()
{
    const QString typed = edtOrdemVenda->text().trimmed();
    // Unlike the lookup in edtOrdemVendaExit, this one doesn't leave out the origin, so an order
    // equal to the origin is found and gets its own message below. An empty text counts as not
    // found, without a query.
    const data::Variant destination =
        typed.isEmpty() ? data::Variant()
                        : BuscaValor(QStringLiteral("zelta_ven.ordem_venda"), QStringLiteral("id_ordem_venda"),
                                     QStringLiteral("id_ordem_venda"), {}, typed);
    if (destination.isNullOrEmpty()) {
        advertencia(QStringLiteral("A Ordem de Venda destino não existe.\rInforme uma Ordem de Venda válida!"));
        return std::nullopt;
    }
    if (destination.toDouble() == vIdOrdemVendaOrigem) {
        advertencia(QStringLiteral(
            "A Ordem de Venda destino não deve ser a mesma de origem.\rInforme uma Ordem de Venda válida!"));
        return std::nullopt;
    }
    return destination.toDouble();
}

// The typed product's sequence; an empty text gives a null one.
std::optional<data::Variant> TF_OrdemVendaExportacaoTransferenciaEtq::produtoValido()
{
    // Two kinds of emptiness come back: no value at all means refused, while a null variant means
    // that the run goes on without a product. Only "Selecionadas" accepts the null one, as the
    // ticks choose the boxes there; the other criteria, the label reader included, need a product.
    const QString typed = edtProduto->text().trimmed();
    const data::Variant product =
        typed.isEmpty() ? data::Variant()
                        : BuscaValor(QStringLiteral("zelta_ven.produto"), QStringLiteral("sequencial_produto"),
                                     QStringLiteral("codigo_produto"), {}, typed);
    if (product.isNullOrEmpty() && criterio() != Selecionadas) {
        advertencia(QStringLiteral("Informe um produto válido!"));
        edtProduto->setFocus(Qt::OtherFocusReason);
        return std::nullopt;
    }
    return product;
}

// Tests the amounts kept by the exit handlers and not the texts, so the edit in use must have been
// left before. Only the amount of the chosen criterion counts.
bool TF_OrdemVendaExportacaoTransferenciaEtq::quantidadeValida()
{
    if (criterio() == QuantidadeEtiquetas && QuantidadeCaixas <= 0) {
        advertencia(QStringLiteral("Informe uma quantidade válida!\r\rQuantidade Informada = ") +
                    sql::Decimal::fromDouble(QuantidadeCaixas).toText(SeparadorDecimal));
        edtQtdEtq->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (criterio() == PesoLiquido && PesoCaixas <= 0) {
        advertencia(QStringLiteral("Informe um peso válido!\r\rPeso Informado = ") +
                    sql::Decimal::fromDouble(PesoCaixas).toText(SeparadorDecimal));
        edtPesoEtq->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

// Refuses a destination without matching payment terms, or one whose paid advance is lower than
// the advance due. With 30000 due, 30000 paid passes and 29999 doesn't. The product may be null
// here, when the ticked boxes are moved without a product typed.
bool TF_OrdemVendaExportacaoTransferenciaEtq::prePagamentoValido(double destino, const data::Variant &produto)
{
    OneUseQuery terms(statements::CondicaoPagamentoDestino);
    terms.bind("ID_ORDEM_VENDA", destino).query.open();
    if (terms.query.isEmpty()) {
        advertencia(Produzido +
                    QStringLiteral(" e a mesma não possui uma ordem de pagamento de adiantamento vinculada!"));
        return false;
    }
    OneUseQuery due(statements::AdiantamentoDevidoDestino);
    due.bind("id_ordem_venda", destino).bind("sequencial_produto", produto).query.open();
    OneUseQuery paid(statements::AdiantamentoPagoDestino);
    paid.bind("id_ordem_venda", destino).query.open();
    // No row of advance due means there is nothing to compare, and the destination passes.
    if (due.query.isEmpty())
        return true;
    // No row and a null total both mean that nothing was paid. They count as 0, and the message
    // then writes the zero itself, since there is no formatted total to show.
    const bool nothingPaid = paid.query.isEmpty() || field(paid.query, "total_valor_vinculado").isNull();
    const double paidTotal = nothingPaid ? 0 : field(paid.query, "total_valor_vinculado").asFloat();
    if (field(due.query, "total_item_adiantamento").asFloat() <= paidTotal)
        return true;
    advertencia(Produzido +
                QStringLiteral(" e o valor referente ao Adiantamento pago não corresponde aos %1% conforme condição de "
                               "pagamento! Valor Adiantamento Calculado R$%2")
                    .arg(field(due.query, "percentual_adiantamento").asString(),
                         field(due.query, "total_item_masc").asString()) +
                (nothingPaid
                     ? QStringLiteral(" Valor Adiantamento Pago R$0")
                     : QStringLiteral(" Valor Adiantamento Pago R$") + field(paid.query, "total_mascara").asString()));
    return false;
}

// Any row found counts as a release. It is asked again for each box, since the boxes of one run
// can come from different companies.
bool TF_OrdemVendaExportacaoTransferenciaEtq::empresaLiberada(double destino, const data::Variant &empresa)
{
    OneUseQuery released(statements::EmpresaLiberadaDestino);
    released.bind("id_ordem_venda", destino).bind("codigo_empresa", empresa).query.open();
    return !released.query.isEmpty();
}

void TF_OrdemVendaExportacaoTransferenciaEtq::moveEtiqueta(double destino, const data::Variant &etiqueta)
{
    OneUseQuery move(statements::MoveEtiqueta);
    move.bind("ID_ORDEM_VENDA_DESTINO", destino).bind("ID_LOTE_ENTRADA", etiqueta).query.execSql();
}

// Expects its caller to hold the transaction and the LabelsDuringRun guard: it sets a filter that
// it doesn't remove, and when it throws it relies on the rollback to undo the boxes already moved.
TF_OrdemVendaExportacaoTransferenciaEtq::Resultado TF_OrdemVendaExportacaoTransferenciaEtq::transfere(double destino)
{
    const QString code = edtProduto->text().trimmed();
    if (criterio() != Selecionadas || !code.isEmpty()) {
        // The code is captured by value because the dataset keeps this filter after the method has
        // returned, until LabelsDuringRun clears it; a reference would point to a dead local.
        // Ticked boxes without a typed product run unfiltered.
        m_labels.setRecordFilter(
            [code](data::DataSet &row) { return sameCode(field(row, "CODIGO_PRODUTO").asString(), code); });
        m_labels.setFiltered(true);
    }
    QStringList destinationProducts;
    // Read once before the loop, as only this criterion compares each box with the destination's
    // products.
    if (criterio() == Selecionadas) {
        OneUseQuery products(statements::ProdutosOrdemDestino);
        products.bind("id_ordem_venda", destino).query.open();
        for (products.query.first(); !products.query.eof(); products.query.next())
            destinationProducts << field(products.query, "codigo_produto").asString();
    }
    Resultado result;
    sql::Decimal movedWeight;
    sql::Decimal rejectedWeight;
    const sql::Decimal askedWeight = sql::Decimal::fromDouble(PesoCaixas);
    // Asked before each box, with the totals so far; rejected boxes don't count towards the limit,
    // so the run goes on to find others. By weight the last box may overshoot: 50 kg asked with
    // boxes of 20 kg moves three, since 40 is still below 50, and stops at 60. With 40 asked it
    // stops after two.
    const auto more = [&] {
        if (m_labels.eof())
            return false;
        if (criterio() == QuantidadeEtiquetas)
            return result.transferidas < QuantidadeCaixas;
        if (criterio() == PesoLiquido)
            return (movedWeight - askedWeight).isNegative();
        return true;
    };
    for (m_labels.first(); more(); m_labels.next()) {
        if (criterio() == Selecionadas) {
            if (field(m_labels, "SELECIONADO").asString() != QLatin1String("1"))
                continue;
            const QString boxProduct = field(m_labels, "CODIGO_PRODUTO").asString();
            // One ticked box of a foreign product ends the whole run; boxes moved before it go
            // back with the transaction.
            if (std::none_of(destinationProducts.begin(), destinationProducts.end(),
                             [&](const QString &p) { return sameCode(p, boxProduct); }))
                throw std::runtime_error("Operação não Permitida! O Produto da Etiqueta selecionada não pertence à "
                                         "Ordem de Venda Destino!");
        }
        const sql::Decimal weight = exact(field(m_labels, "PESO_LIQUIDO"));
        // A company without a release for the destination doesn't stop the run: its box stays in
        // the origin and is only counted.
        if (empresaLiberada(destino, field(m_labels, "CODIGO_EMPRESA").value())) {
            moveEtiqueta(destino, field(m_labels, "ID_LOTE_ENTRADA").value());
            ++result.transferidas;
            movedWeight = movedWeight + weight;
        } else {
            ++result.rejeitadas;
            rejectedWeight = rejectedWeight + weight;
            result.temRejeitados = true;
        }
    }
    result.pesoTransferido = movedWeight.toText(SeparadorDecimal);
    result.pesoRejeitado = rejectedWeight.toText(SeparadorDecimal);
    // The decimal text can come without its leading zero, so ",5" is shown as "0,5" and an empty
    // text as "0".
    if (result.pesoTransferido.isEmpty() || result.pesoTransferido.startsWith(SeparadorDecimal))
        result.pesoTransferido.prepend(u'0');
    if (result.pesoRejeitado.isEmpty() || result.pesoRejeitado.startsWith(SeparadorDecimal))
        result.pesoRejeitado.prepend(u'0');
    return result;
}

// Rejections are told in kilograms under the weight criterion and as a count of labels otherwise.
// The descriptions come from the window's labels, so this needs the window to exist still, though
// it may be closed.
QString TF_OrdemVendaExportacaoTransferenciaEtq::resumo(const Resultado &resultado, double destino) const
{
    QString text = QStringLiteral("Processo finalizado!");
    if (resultado.temRejeitados)
        text += QStringLiteral("\r\rPor não existir a \"Empresa de Produção\" da etiqueta flegada com permissão de "
                               "produção\rna Ordem de Venda Destino, ") +
                (criterio() == PesoLiquido
                     ? resultado.pesoRejeitado + QStringLiteral(" Kg´s foram rejeitados.")
                     : QString::number(resultado.rejeitadas) + QStringLiteral(" etiquetas foram rejeitadas.")) +
                QStringLiteral("\r\r");
    const QString toOrder =
        QStringLiteral("\rpara a Ordem de Venda %1-%2.").arg(QString::number(qint64(destino)), lblOVDestino->text());
    const QString productText = edtProduto->text().trimmed() + QLatin1Char('-') + lblProduto->text();
    text += QStringLiteral("\r\r");
    if (criterio() == QuantidadeEtiquetas)
        text += QStringLiteral("Foram transferidas %1 etiquetas do produto ").arg(resultado.transferidas) +
                productText + toOrder;
    else if (criterio() == PesoLiquido)
        text += QStringLiteral("Foram transferidos %1 Kg´s do produto ").arg(resultado.pesoTransferido) + productText +
                toOrder;
    else
        text += QStringLiteral("Foram transferidas %1 etiquetas ").arg(resultado.transferidas) + toOrder;
    return text;
}

void TF_OrdemVendaExportacaoTransferenciaEtq::B_TransferenciaClick()
{
    // Takes the focus out of the edit in use, so that its exit handler runs and the kept amounts
    // match what was typed last.
    widgets::clearActiveControl(this);
    const std::optional<double> destino = destinoValido();
    if (!destino)
        return;
    const std::optional<data::Variant> produto = produtoValido();
    // The order matters: the prepayment check needs both the destination and the product, and the
    // conditions stop at the first refusal, so the user gets one message at a time.
    if (!produto || !quantidadeValida() || !prePagamentoValido(*destino, *produto))
        return;
    // The label reader gets both orders and the product text and does its own work; this window
    // stays open and no transaction is started here.
    if (criterio() == LerEtiqueta) {
        if (leituraEtiquetas())
            leituraEtiquetas()(
                {vIdOrdemVendaOrigem, *destino, edtProduto->text() + QLatin1Char('-') + lblProduto->text()});
        return;
    }
    db::Session &session = m_labels.session();
    Resultado resultado;
    try {
        // Inside a transaction the session already holds, the run undoes only its own work on failure.
        const LabelsDuringRun restore(m_labels, !session.inTransaction());
        // Declared after `restore`, so it is destroyed before it: a rollback is complete by the
        // time the labels are read again, and they show the boxes where they really are.
        db::Transaction transaction(session, db::Transaction::Nesting::Savepoint);
        resultado = transfere(*destino);
        transaction.commit();
    } catch (const data::Abort &) {
        // A silent abort passes on as it is, with no message added and the window left open.
        throw;
    } catch (const std::exception &error) {
        // By now the try block has been unwound, so the rollback and the new reading of the labels
        // are behind us. The window closes as cancelled, and the error goes on with a note that
        // nothing was completed.
        widgets::closeModal(this, widgets::ModalResult::Cancel);
        throw std::runtime_error(error.what() + std::string("\r\rOperação não concluída!"));
    }
    // Reached only after the commit and the new reading of the labels; the summary therefore
    // reports moves that are already stored.
    widgets::closeModal(this, widgets::ModalResult::Ok);
    widgets::Dialogs::information(resumo(resultado, *destino), widgets::Titles::Information);
}

} // namespace zelta::exportorders
