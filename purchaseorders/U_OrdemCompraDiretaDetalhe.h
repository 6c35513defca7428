// TF_OrdemCompraDiretaDetalhe: the record editor of one direct purchase order, the current row of the list
// window's MainTable: its header, items (through the item editor), commercial conditions with the payment
// installments, delivery, justification and the divergences found at the receipt; the order's total; the
// traceability rules of its items; and closing (approving at once or handing to the workflow) and
// reopening.
#pragma once

#include "framework/windows/C_DetailGridXE.h"

#include <QList>

#include <functional>

// These classes are only declared because the members below hold pointers to them, so code that
// calls into a widget or query must include its own header. QToolButton, QMenu, QAction and
// data::Field are used here without a declaration, so they arrive through the base window's
// header.
class QLabel;
class QGroupBox;
class QTabWidget;

namespace zelta::data {
class DataSet;
class DataSource;
class Query;
} // namespace zelta::data

namespace zelta::widgets {
class CheckBox;
class DataLabel;
class DateEdit;
class Edit;
class Grid;
class GridView;
class LookupComboBox;
class Memo;
class NumericEdit;
class RadioGroup;
} // namespace zelta::widgets

namespace zelta::purchaseorders {

// Declared only, which keeps the headers independent: the item editor's constructor takes a
// reference to the class below, while this class holds a pointer to the item editor.
class TF_OrdemCompraDireta;
class TF_OrdemCompraDiretaDetalheItem;

// Money of the purchase windows: two decimals, halves away from zero.
double arredondaValor(double value);

// Besides editing the order, this window is the context of the item editor, which reads the
// order's row, the items query and the permission flag straight from it. Changing the meaning of
// one of those members therefore changes the item editor too.
class TF_OrdemCompraDiretaDetalhe : public windows::TCF_DetailGridXE
{
    Q_OBJECT
public:
    // Takes the list by reference, so there is no editor without a list; the order it edits is
    // that list's current row, not a copy passed in.
    TF_OrdemCompraDiretaDetalhe(QWidget *owner, TF_OrdemCompraDireta &list);
    ~TF_OrdemCompraDiretaDetalhe() override;

    // The item editor's master switch. While false, its fields are read-only, its totals are not
    // recalculated, its distribution is not checked, and posting an item deletes no distribution
    // lines. It starts false, so nothing is editable until it is set.
    bool permiteAlteracao = false;
    int FItensRastreados = -1;
    double condicaoPagamentoCompraOld = 0;

    // The item editor has no item dataset of its own: it edits the current row of this query and
    // also attaches its own handler to the query's afterPost event.
    data::Query *Q_ItemCompra;
    // The item editor's constructor binds its controls to this source, so it has to exist before
    // that editor is built.
    data::DataSource *DS_ItemCompra;
    data::Query *Q_ListaCondicaoPagamento;
    data::DataSource *DS_ListaCondicaoPagamento;
    data::Query *Q_CondicaoPagamento;
    data::DataSource *DS_CondicaoPagamento;
    data::Query *Q_TipoAcrescimoDesconto;
    data::DataSource *DS_TipoAcrescimoDesconto;
    data::Query *Q_GeraParcelasPagamento;
    data::Query *Q_FornecedorHomologBRC;
    data::Query *Q_TipoMaterialHomologBRC;
    data::Query *Q_ItensOcorencias;
    data::DataSource *DS_ItensOcorencias;
    data::Query *Q_Historico;
    data::DataSource *DS_Historico;

    QToolButton *B_FecharReabrir;
    // Header.
    widgets::DataLabel *lblEmpresa;
    widgets::Edit *edtFornecedor;
    QToolButton *btnFornecedor;
    widgets::DataLabel *lblFornecedor;
    widgets::Edit *edtCategoria;
    QToolButton *btnCategoria;
    widgets::DataLabel *lblCategoria;
    widgets::DateEdit *edtEmissao;
    widgets::DateEdit *edtFaturamento;
    widgets::Edit *edtMoeda;
    QToolButton *btnMoeda;
    widgets::DataLabel *lblMoeda;
    widgets::DataLabel *lblTotal;
    widgets::CheckBox *DBCkB_Redespacho;
    QLabel *lblDestino;
    widgets::DataLabel *lblEmpresaDestino;
    QGroupBox *gbOrdemCompra;
    widgets::DataLabel *lblNumeroOrdem;
    widgets::DataLabel *lblSituacao;
    widgets::DataLabel *lblOrigem;
    QWidget *pnlOrdemVenda;
    widgets::DataLabel *lblOrdemVenda;
    QLabel *imgBRCFOOD;
    // Tabs.
    QTabWidget *PageControl1;
    QWidget *tsItens;
    QWidget *tsCondicoes;
    QWidget *tsEntrega;
    QWidget *tsObservacao;
    QWidget *tsDivergencias;
    widgets::Grid *grdItens;
    widgets::GridView *grdItensDBTV;
    QToolButton *B_Adiciona;
    QToolButton *B_Altera;
    QToolButton *B_Exclui;
    widgets::LookupComboBox *cmbPrazoPagamento;
    widgets::NumericEdit *edtDesconto;
    widgets::LookupComboBox *cmbTipoDesconto;
    widgets::NumericEdit *edtAcrescimo;
    widgets::LookupComboBox *cmbTipoAcrescimo;
    widgets::NumericEdit *edtDesconto2;
    widgets::DateEdit *edtPrevisaoEntrega;
    QGroupBox *gbParcelas;
    widgets::Grid *grdParcelas;
    widgets::GridView *grdParcelasDBTV;
    QToolButton *btnAlteraParcela;
    QToolButton *btnGeraParcelas;
    QMenu *pmParcelas;
    QAction *AdicionaParcela1;
    QAction *ModificaParcela1;
    QAction *ExcluiParcela1;
    widgets::Edit *edtLocalEntrega;
    QToolButton *btnLocalEntrega;
    widgets::DataLabel *lblLocalEntrega;
    widgets::Edit *edtTransportadora;
    QToolButton *btnTransportadora;
    widgets::DataLabel *lblTransportadora;
    widgets::RadioGroup *rgTipoFrete;
    widgets::NumericEdit *edtFrete;
    widgets::Memo *mmJustificativa;
    widgets::Grid *grdOcorrencias;
    widgets::GridView *grdOcorrenciasDBTV;
    widgets::Grid *grdHistorico;
    widgets::GridView *grdHistoricoDBTV;

    // Null as long as no item editor has been created, as the member starts out null.
    TF_OrdemCompraDiretaDetalheItem *itemEditor() const { return m_itemEditor; }
    // The order being edited: the current row of this editor's own list window.
    data::DataSet &order() const;

    void FormCreate() override;
    void FormShow() override;
    virtual void FormDestroy();
    void B_NovoClick() override;
    void B_GravaClick() override;
    virtual void B_FecharReabrirClick();

    virtual void btnFornecedorClick();
    virtual void btnCategoriaClick();
    virtual void btnMoedaClick();
    virtual void btnLocalEntregaClick();
    virtual void btnTransportadoraClick();
    // The exit handlers take the control being left, the signature of the edits' onExit callback.
    virtual void edtFornecedorExit(QWidget *Sender);
    virtual void edtCategoriaExit(QWidget *Sender);
    virtual void edtMoedaExit(QWidget *Sender);
    virtual void edtLocalEntregaExit(QWidget *Sender);
    virtual void edtTransportadoraExit(QWidget *Sender);
    virtual void B_AdicionaClick();
    virtual void B_AlteraClick();
    virtual void B_ExcluiClick();
    virtual void edtDescontoExit(QWidget *Sender);
    virtual void PageControl1Change();
    virtual void cmbPrazoPagamentoEnter();
    virtual void cmbPrazoPagamentoCloseUp();
    virtual void btnGeraParcelasClick();
    virtual void btnAlteraParcelaClick();
    virtual void DBCkB_RedespachoClick();
    // These handlers cover the items query's opening, insertion and the moment before a post. Its
    // afterPost belongs to the item editor, which uses it to remove the distribution lines of
    // stock items.
    virtual void Q_ItemCompraAfterOpen(data::DataSet &DataSet);
    virtual void Q_ItemCompraAfterInsert(data::DataSet &DataSet);
    virtual void Q_ItemCompraBeforePost(data::DataSet &DataSet);
    virtual void Q_CondicaoPagamentoAfterOpen(data::DataSet &DataSet);
    virtual void Q_CondicaoPagamentoAfterPost(data::DataSet &DataSet);

    void atualizaTotais();
    void abreCondicoesPagamento();
    void geraParcelas();
    bool validaOrdemCompra();
    void corSituacao();
    void habilitaEdicao();
    bool possuiAlcada();

protected:
    // Qt calls this before the watched object receives the event; returning true keeps the event
    // from that object.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Left incomplete here, so the entries can change without touching the users of this header.
    struct Lookup;
    static const QList<Lookup> &lookups();
    // Finds an entry by a pointer to the button member rather than by a button instance, which is
    // what lets one static list serve any instance of the window.
    const Lookup &lookupOf(QToolButton *TF_OrdemCompraDiretaDetalhe::*button) const;
    void pesquisa(const Lookup &lookup);
    void checaCodigo(const Lookup &lookup);
    data::Field &orderField(const char *name) const;
    void gravaEEdita();
    // Runs an item command of the item editor between the order's save and the totals.
    void editItems(const std::function<void()> &edit);
    void reabreItens(double desconto, double acrescimo);
    void carregaDivergencias();
    void fechaOrdem();
    void reabreOrdem();
    void executaBloco(const QStringList &block);
    void checaRastreabilidade(data::DataSet &item);
    void recusaMaterialRepetido(data::DataSet &item);
    int itensRastreadosDosOutros(data::DataSet &item);
    bool aprovaNaAlcada(double familia, double grupo, double empresa, double total, const QString &usuario);

    // A reference cannot be redirected, so the editor stays with one list for life, and that list
    // must outlive it.
    TF_OrdemCompraDireta &m_list;
    // Starts null and is exposed through itemEditor().
    TF_OrdemCompraDiretaDetalheItem *m_itemEditor = nullptr;
    bool m_closing = false;
};

// A global pointer to the window. The item editor does not go through it: it keeps the reference
// given to its constructor.
extern TF_OrdemCompraDiretaDetalhe *F_OrdemCompraDiretaDetalhe;

} // namespace zelta::purchaseorders
