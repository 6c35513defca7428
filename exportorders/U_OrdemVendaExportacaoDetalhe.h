// TF_OrdemVendaExportacaoDetalhe: the modal detail window of an export order, a record editor over the
// list window's MainTable. It is created once per list window and keeps a reference to that list, so that
// its controls and satellite windows act on that list's order even when several lists are open.
#pragma once

#include "framework/windows/C_DetailGrid5.h"

namespace zelta::data {
class DataSource;
class Query;
} // namespace zelta::data

namespace zelta::widgets {
class Edit;
} // namespace zelta::widgets

namespace zelta::exportorders {

class TF_OrdemVendaExportacao;

class TF_OrdemVendaExportacaoDetalhe : public windows::TF_DetailGrid5
{
    Q_OBJECT
public:
    TF_OrdemVendaExportacaoDetalhe(QWidget *owner, TF_OrdemVendaExportacao &list);

    widgets::Edit *DBEdit1;
    data::Query *Q_Integracao_DUZA;
    data::DataSource *DS_Integracao_DUZA;

    TF_OrdemVendaExportacao &listWindow() const { return m_list; }

    // Every tab loads again on its next show.
    void reiniciaControlesTela();

    void FormCreate() override;

    bool abriuProdutosInvoice = false;
    bool abriuProducao = false;
    bool abriuInvoice = false;
    bool abriuFinanceiro = false;
    bool abriuRemessaArmazem = false;
    bool abriuDocumentos = false;
    bool abriuDocsAnexos = false;

private:
    TF_OrdemVendaExportacao &m_list;
};

} // namespace zelta::exportorders
