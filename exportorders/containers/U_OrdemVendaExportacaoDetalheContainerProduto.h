// TF_OrdemVendaExportacaoDetalheContainerProduto: the record editor of one product line of a container
// ("Item do Container"): company and shipping sequence, a product of the order's items with the item's unit
// and prices, the shipping place, the stuffed quantities and a transfer discount. It edits the container
// window's product list, which checks and writes the line; its toolbar opens the line's shipping criteria.
// The container window creates one and reuses it for every line.
#pragma once

#include "framework/windows/C_DetailGrid5.h"

class QGroupBox;

namespace zelta::data {
class Variant;
}

namespace zelta::widgets {
class DataLabel;
class Edit;
class NumericEdit;
class RadioGroup;
} // namespace zelta::widgets

namespace zelta::exportorders {

class TF_OrdemVendaExportacaoDetalheContainer;

class TF_OrdemVendaExportacaoDetalheContainerProduto : public windows::TF_DetailGrid5
{
    Q_OBJECT
public:
    explicit TF_OrdemVendaExportacaoDetalheContainerProduto(TF_OrdemVendaExportacaoDetalheContainer &container);
    ~TF_OrdemVendaExportacaoDetalheContainerProduto() override;

    // Set by the container window before a change: the container is released for shipping (the line is
    // then locked but for its description, place and stuffed figures), and the order company's DUZA flag.
    bool containerLiberadoExpedicao = false;
    double Parametro_DUZA = 0;

    QToolButton *B_Criterios;
    widgets::Edit *dbCodEmpresa;
    QToolButton *b_empresa;
    widgets::DataLabel *dbRazaoSocialEmpresa;
    QFrame *pnlSequencia;
    widgets::Edit *dbSequenciaEmbarque;
    widgets::Edit *dbSequenciaItemPedido;
    widgets::Edit *dbCodProduto;
    QToolButton *b_produto;
    widgets::DataLabel *dbDescricaoProduto;
    widgets::RadioGroup *rgTipoUnidade;
    widgets::Edit *dbDescricaoCliente;
    widgets::RadioGroup *rgLocalExpedicao;
    widgets::NumericEdit *dbQtd;
    widgets::NumericEdit *dbVlrUnitarioVenda;
    QToolButton *b_valor_unit;
    widgets::NumericEdit *dbVlrUnitarioFOB;
    QToolButton *b_valor_unit_fob;
    QFrame *pnlFob;
    widgets::NumericEdit *dbVlrFrete;
    QGroupBox *gbEstufado;
    widgets::NumericEdit *dbQtdExpedido;
    widgets::NumericEdit *dbPesoExpedido;
    widgets::NumericEdit *dbVlrDescontoUnitario;
    QFrame *pnlTotaisFob;
    widgets::Edit *dbNumeroRE;

    // Whether the order `idOV` has an item of product `codProduto` whose `campo` ("valor_unitario" or
    // "valor_unitario_fob", nothing else) equals `valor`.
    static bool verificaValorCampoOVItem(double idOV, const QString &codProduto, const QString &campo,
                                         const data::Variant &valor);
    void habilitaCampos();
    void desabilitarCampos();
    // The integration queue's lock for this opening: the customer description, "&Grava" and the menus.
    void habilitaEdicaoDUZA(bool permite);

    void FormShow() override;
    void b_empresaClick();
    void dbCodEmpresaExit();
    void b_produtoClick();
    void dbCodProdutoExit();
    void B_CriteriosClick();
    void dbQtdExit();
    void dbVlrDescontoUnitarioExit();
    void b_valor_unitClick();
    void dbVlrUnitarioVendaExit();
    void b_valor_unit_fobClick();
    void dbVlrUnitarioFOBExit();

private:
    void carregaItemOrdemVenda(const QString &codProduto, double idOV);
    // The controls the fiscal-note and release locks switch.
    QList<QWidget *> lockedByNotes() const;
    void checkPrice(const char *fieldName, const QString &column);
    void lookUp(QWidget *edit, const QString &sql, const char *fieldName,
                void (TF_OrdemVendaExportacaoDetalheContainerProduto::*onExit)());
    // The price lookup of the line's product among the order's items.
    QString pricesOfTheItem(const QString &sql) const;
    data::Query &line() const;
    data::Query &container() const;
    data::Query &exportParameters() const;

    TF_OrdemVendaExportacaoDetalheContainer &m_container;
};

extern TF_OrdemVendaExportacaoDetalheContainerProduto *F_OrdemVendaExportacaoDetalheContainerProduto;

} // namespace zelta::exportorders
