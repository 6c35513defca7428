// TF_OrdemVendaExportacaoTransferenciaEtq: moves produced boxes of an export order (the origin) to another
// order (the destination) by writing the destination into each box's label: a number of boxes or a net
// weight of one product, the boxes ticked in the production tab, or boxes read one by one with the barcode
// reader. The destination must exist, differ from the origin and meet its pre-payment terms; a box moves
// only when its production company is released for the destination. One run is one transaction: all its
// boxes move, or none. The production tab creates the window per use over its labels dataset.
#pragma once

#include "framework/windows/C_Form5.h"

#include <QString>

#include <functional>
#include <optional>

class QLabel;

namespace zelta::data {
class Query;
class Variant;
} // namespace zelta::data

namespace zelta::widgets {
class Edit;
class RadioGroup;
} // namespace zelta::widgets

namespace zelta::exportorders {

// What the transfer window hands the label reading window for a "Ler Etiqueta" run.
struct LeituraEtiquetasPedido
{
    double origem = 0;
    double destino = 0;
    QString produto; // the product's code, "-" and its description, as the transfer window shows them
};
// The reading window's opener (created with the application as owner, shown modally, released); its unit
// installs it. Without one, "Ler Etiqueta" opens nothing.
using AbreLeituraEtiquetas = std::function<void(const LeituraEtiquetasPedido &)>;
void instalaLeituraEtiquetas(AbreLeituraEtiquetas abre);

class TF_OrdemVendaExportacaoTransferenciaEtq : public windows::TF_Single_Form5
{
    Q_OBJECT
public:
    // `labels` is the production tab's dataset of the origin's boxes, walked, filtered and read again here.
    TF_OrdemVendaExportacaoTransferenciaEtq(QWidget *owner, data::Query &labels);

    double vIdOrdemVendaOrigem = 0;

    widgets::Edit *edtOrdemVenda;
    QToolButton *psqOrdemVenda;
    QLabel *lblOVDestino;
    widgets::Edit *edtProduto;
    QToolButton *psqProduto;
    QLabel *lblProduto;
    widgets::RadioGroup *rgCriterio;
    QFrame *pnlQtdEtq;
    widgets::Edit *edtQtdEtq;
    QFrame *pnlPesoEtq;
    widgets::Edit *edtPesoEtq;
    QToolButton *B_Transferencia;

    // The criteria, by their index in rgCriterio.
    enum Criterio { QuantidadeEtiquetas = 0, PesoLiquido = 1, Selecionadas = 2, LerEtiqueta = 3 };

    void FormShow() override;
    void FormKeyPress(QChar &key) override;
    void B_SairClick() override;
    virtual void rgCriterioClick();
    virtual void edtOrdemVendaExit();
    virtual void edtProdutoExit();
    virtual void edtQtdEtqExit();
    virtual void edtPesoEtqExit();
    virtual void psqOrdemVendaClick();
    virtual void psqProdutoClick();
    virtual void B_TransferenciaClick();

private:
    struct Resultado
    {
        int transferidas = 0;
        int rejeitadas = 0;
        QString pesoTransferido; // kilograms, as the summary writes them
        QString pesoRejeitado;
        bool temRejeitados = false;
    };

    int criterio() const;
    // Steps 2 to 5: the destination's id when every check passes (each refusal shown).
    std::optional<double> destinoValido();
    std::optional<data::Variant> produtoValido();
    bool quantidadeValida();
    bool prePagamentoValido(double destino, const data::Variant &produto);
    // Step 7 over the labels dataset, inside the run's transaction.
    Resultado transfere(double destino);
    bool empresaLiberada(double destino, const data::Variant &empresa);
    void moveEtiqueta(double destino, const data::Variant &etiqueta);
    QString resumo(const Resultado &resultado, double destino) const;

    data::Query &m_labels;
    double QuantidadeCaixas = 0;
    double PesoCaixas = 0;
};

} // namespace zelta::exportorders
