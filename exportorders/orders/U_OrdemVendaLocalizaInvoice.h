// TF_OrdemVendaLocalizaInvoice: the advanced search of the export order list. It lists the orders, invoices
// or containers of the list's company and situation, positions on the row the user searches for, and says
// which window to open for it; the list that owns it opens that window once it has closed. The window to open
// chosen last is kept in the user's preferences.
#pragma once

#include "framework/windows/C_Form5.h"

namespace zelta::data {
class DataSource;
class Query;
} // namespace zelta::data

namespace zelta::widgets {
class ComboBox;
class Edit;
class Grid;
class GridView;
} // namespace zelta::widgets

namespace zelta::exportorders {

class TF_OrdemVendaExportacao;

class TF_OrdemVendaLocalizaInvoice : public windows::TF_Single_Form5
{
    Q_OBJECT
public:
    explicit TF_OrdemVendaLocalizaInvoice(TF_OrdemVendaExportacao &list);

    // The preferences key and value that keep the window to open.
    static const QString RegistryKey;
    static const QString RegistryValue;

    QString vOrigemVelha;
    QString vOrigemNova;
    widgets::ComboBox *cbOrigem;
    widgets::ComboBox *cbCampo;
    widgets::Edit *edtConteudo;
    widgets::Grid *cxPesquisa;
    widgets::GridView *DbtvPesquisa;
    widgets::ComboBox *cbAcao;
    QToolButton *B_Confirma;
    QToolButton *B_Localiza;
    data::Query *Q_OrdemVenda;
    data::Query *Q_Invoice;
    data::Query *Q_Container;
    data::Query *Q_Pesquisa;
    data::DataSource *DS_Pesquisa;

    void FormCreate() override;
    void FormShow() override;
    void FormClose(windows::CloseAction &Action);
    void B_SairClick() override;
    void B_ConfirmaClick();
    void B_LocalizaClick();
    void cbOrigemEnter();
    void cbOrigemExit();
    void edtConteudoChange();
    void DbtvPesquisaDblClick();
    void DbtvPesquisaCellDblClick();
    void MontaPesquisa();

private:
    TF_OrdemVendaExportacao &m_list;
};

} // namespace zelta::exportorders
