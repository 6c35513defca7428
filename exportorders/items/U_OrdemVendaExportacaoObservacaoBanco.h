// TF_OrdemVendaExportacaoObservacaoBanco: the catalogue of standard bank observation texts, one or more per
// bank, from which the order's bank memos are filled. New, Change and Delete run on its editor.
#pragma once

#include "exportorders/items/TextCatalogues.h"

namespace zelta::exportorders {

class TF_OrdemVendaExportacaoObservacaoBancoDetalhe;

class TF_OrdemVendaExportacaoObservacaoBanco : public TextCatalogueList
{
    Q_OBJECT
public:
    explicit TF_OrdemVendaExportacaoObservacaoBanco(QWidget *owner = nullptr);
    ~TF_OrdemVendaExportacaoObservacaoBanco() override;

    widgets::DataGrid *DBGrid1;

    void FormCreate() override;
    void FormDestroy() override;
    void FormShow() override;

private:
    // This window's editor; the global variable names the editor of the newest list window only.
    TF_OrdemVendaExportacaoObservacaoBancoDetalhe *m_detalhe = nullptr;
};

} // namespace zelta::exportorders
