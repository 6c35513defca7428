// TF_OrdemCompraDiretaDetalheItemDistribuicao: the record editor of one line of a purchase item's
// financial distribution: its value against what is left to distribute, the account that pays it and
// the cost object. Under the unified chart the account is an accounting account that decides whether a
// cost object is required, fixed or not allowed. Its controls bind to the item editor's lines and
// totals; the item editor checks each line before it is posted.
#pragma once

#include "framework/windows/C_DetailGridXE.h"

class QGroupBox;
class QLabel;

namespace zelta::data {
class DataSet;
class DataSource;
class Query;
class Variant;
} // namespace zelta::data

namespace zelta::widgets {
class DataLabel;
class Edit;
class NumericEdit;
} // namespace zelta::widgets

namespace zelta::purchaseorders {

class TF_OrdemCompraDiretaDetalheItem;

class TF_OrdemCompraDiretaDetalheItemDistribuicao : public windows::TCF_DetailGridXE
{
    Q_OBJECT
public:
    explicit TF_OrdemCompraDiretaDetalheItemDistribuicao(TF_OrdemCompraDiretaDetalheItem &itemEditor);

    data::Query *Q_ContaContabil;
    widgets::DataLabel *lblDistribuido;
    widgets::DataLabel *lblADistribuir;
    widgets::NumericEdit *edtValor;
    QGroupBox *gbDestino;
    QLabel *lblEmpenho;
    widgets::Edit *dbEmpenho;
    QToolButton *b_Empenho;
    widgets::DataLabel *lblDescricaoEmpenho;
    widgets::Edit *dbObjCusto;
    QToolButton *b_ObjCusto;
    widgets::DataLabel *lblDescricaoObjCusto;

    // The order's company and whether the installation uses the unified chart, read at each show.
    double Empresa = 0;
    int plano_contas_unificado = 0;

    void FormShow() override;
    void B_NovoClick() override;
    virtual void b_EmpenhoClick();
    virtual void dbEmpenhoExit(QWidget *Sender);
    virtual void b_ObjCustoClick();
    virtual void dbObjCustoExit(QWidget *Sender);
    // Reads the account's rules into Q_ContaContabil and applies them to the line's cost object.
    void verifica_conta_contabil(const data::Variant &codigo_empenho);

private:
    data::DataSet &line() const;
    data::Field &lineField(const char *name) const;
    void travaObjetoCusto(bool locked);

    TF_OrdemCompraDiretaDetalheItem &m_itemEditor;
};

} // namespace zelta::purchaseorders
