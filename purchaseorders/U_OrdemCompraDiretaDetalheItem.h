// TF_OrdemCompraDiretaDetalheItem: the record editor of one purchase item, a row of the order editor's
// Q_ItemCompra: its material (looked up and checked against what the user may buy), application,
// quantity, unit value, IPI as a percentage or a value, ICMS-ST, surcharge and discount, and its total.
// Its controls bind to the order editor's item source, so that the order editor's item defaults and
// checks apply to what is typed here. A direct-application item also carries its financial
// distribution: lines of accounts and cost objects that must add up to the item's total, typed in the
// line editor or generated from a distribution table.
#pragma once

#include "framework/windows/C_DetailGridXE.h"

namespace zelta::data {
class DataSource;
class Query;
} // namespace zelta::data

class QGroupBox;
class QLabel;

namespace zelta::widgets {
class DataLabel;
class Edit;
class LookupComboBox;
class Grid;
class GridView;
class NumericEdit;
class RadioGroup;
} // namespace zelta::widgets

namespace zelta::purchaseorders {

class TF_OrdemCompraDiretaDetalhe;
class TF_OrdemCompraDiretaDetalheItemDistribuicao;

class TF_OrdemCompraDiretaDetalheItem : public windows::TCF_DetailGridXE
{
    Q_OBJECT
public:
    TF_OrdemCompraDiretaDetalheItem(QWidget *owner, TF_OrdemCompraDiretaDetalhe &order);
    ~TF_OrdemCompraDiretaDetalheItem() override;

    data::Query *Q_TipoIPI;
    data::DataSource *DS_TipoIPI;
    widgets::RadioGroup *rgAplicacao;
    widgets::Edit *edtMaterial;
    QToolButton *btnMaterial;
    widgets::DataLabel *lblDescricaoMaterial;
    widgets::DataLabel *lblUnidade;
    widgets::NumericEdit *edtQuantidade;
    widgets::NumericEdit *edtValorUnitario;
    widgets::NumericEdit *edtIPI;
    widgets::LookupComboBox *cmbTipo;
    widgets::NumericEdit *edtST;
    widgets::NumericEdit *edtAcrescimo;
    widgets::NumericEdit *edtDesconto;
    widgets::NumericEdit *edtValorTotal;

    // The financial distribution.
    data::Query *Q_Distrib;
    data::DataSource *DS_Distrib;
    data::Query *Q_TotalDistrib;
    data::DataSource *DS_TotalDistrib;
    QGroupBox *gbDistribuicao;
    widgets::Edit *edtTabelaDistribuicao;
    QToolButton *btnTabelaDistribuicao;
    QLabel *lblTabelaDistribuicao;
    QToolButton *btnGerarDistribuicao;
    QToolButton *B_Adiciona;
    QToolButton *B_Altera;
    QToolButton *B_Exclui;
    widgets::Grid *grdDistribuicao;
    widgets::GridView *grdDistribuicaoDBTV;
    // The value of the line being edited before the edit (0 for a new line).
    double Valor_Antigo_Distrib = 0;
    // The designed heights of the window and of the distribution group.
    int tamanhoOriginalTela = 0;
    int tamanhoOriginalGrupoDistribuicao = 0;
    // The line editor, while a direct-application item is shown.
    TF_OrdemCompraDiretaDetalheItemDistribuicao *lineEditor() const { return m_lineEditor; }

    void FormCreate() override;
    void FormDestroy();
    void FormShow() override;
    // The close query first: a distribution that does not add up keeps the window open.
    void FormClose(windows::CloseAction &Action) override;
    bool FormCloseQuery();
    void B_NovoClick() override;
    void B_GravaClick() override;
    virtual void btnMaterialClick();
    virtual void edtMaterialExit(QWidget *Sender);
    // The exit of the quantity, unit value, IPI, ST, surcharge and discount edits and the IPI kind combo.
    virtual void edtValoresExit(QWidget *Sender);
    void habilitaEdicaoItem();
    // The item's IPI and total from its quantity, unit value, IPI, surcharge and discount (only while the
    // order may be changed).
    void calculaTotalItem();

    virtual void rgAplicacaoExit();
    void exibeDistribuicao();
    void abreTotalDistribuicao();
    // Whether the item may be saved or left: a direct-application item of an editable order must be
    // distributed to its total.
    bool verificaDistribuicao();
    // An item saved for stock loses whatever distribution it had, inside the save.
    virtual void Q_ItemCompraAfterPost(data::DataSet &DataSet);
    virtual void B_AdicionaClick();
    virtual void B_AlteraClick();
    virtual void B_ExcluiClick();
    virtual void Q_DistribAfterOpen(data::DataSet &DataSet);
    virtual void Q_DistribBeforeInsert(data::DataSet &DataSet);
    virtual void Q_DistribBeforeEdit(data::DataSet &DataSet);
    virtual void Q_DistribAfterInsert(data::DataSet &DataSet);
    virtual void Q_DistribBeforePost(data::DataSet &DataSet);
    virtual void Q_TotalDistribAfterOpen(data::DataSet &DataSet);
    virtual void btnTabelaDistribuicaoClick();
    virtual void edtTabelaDistribuicaoExit(QWidget *Sender);
    virtual void btnGerarDistribuicaoClick();

    // The item being edited (a row of the order editor's item list).
    data::DataSet &item() const;
    // The order editor whose item this is.
    TF_OrdemCompraDiretaDetalhe &orderEditor() const { return m_order; }

private:
    // The conditions of the material lookup and check: available materials of existing families and
    // groups; for a direct-application item only what the user may buy directly.
    QString condicoesMaterial() const;
    bool aplicacaoDireta() const;
    // Saves an item being inserted or edited and edits it again: lines need a saved item.
    void gravaItem();
    void reabreDistribuicao();
    // The line checks under the unified chart: the account's cost objects and its validity.
    void verificaContaDaLinha(data::DataSet &line);

    TF_OrdemCompraDiretaDetalhe &m_order;
    TF_OrdemCompraDiretaDetalheItemDistribuicao *m_lineEditor = nullptr;
};

} // namespace zelta::purchaseorders
