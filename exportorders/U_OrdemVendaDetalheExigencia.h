// TF_OrdemVendaDetalheExigencia: the catalogue of standard requirement texts, from which the order's
// requirement observation is filled. New, Change and Delete run on its editor, which it owns.
#pragma once

#include "framework/windows/C_EntryGrid5.h"

namespace zelta::data {
class DataSet;
}

namespace zelta::widgets {
class DataGrid;
}

namespace zelta::exportorders {

class TF_OrdemVendaDetalheExigenciaDetalhe;

class TF_OrdemVendaDetalheExigencia : public windows::TF_EntryGrid5
{
    Q_OBJECT
public:
    explicit TF_OrdemVendaDetalheExigencia(QWidget *owner = nullptr);
    ~TF_OrdemVendaDetalheExigencia() override;

    widgets::DataGrid *grdExigencia;
    TF_OrdemVendaDetalheExigenciaDetalhe *F_OrdemVendaDetalheExigenciaDetalhe = nullptr;

    void FormCreate() override;
    void FormDestroy() override;
    virtual void B_NovoClick();
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    virtual void MainTableAfterInsert(data::DataSet &DataSet);
};

} // namespace zelta::exportorders
