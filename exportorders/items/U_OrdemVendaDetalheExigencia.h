// TF_OrdemVendaDetalheExigencia: the catalogue of standard requirement texts, from which the order's
// requirement observation is filled. New, Change and Delete run on its editor, which it owns.
#pragma once

#include "exportorders/items/TextCatalogues.h"

namespace zelta::exportorders {

class TF_OrdemVendaDetalheExigenciaDetalhe;

class TF_OrdemVendaDetalheExigencia : public TextCatalogueList
{
    Q_OBJECT
public:
    explicit TF_OrdemVendaDetalheExigencia(QWidget *owner = nullptr);
    ~TF_OrdemVendaDetalheExigencia() override;

    widgets::DataGrid *grdExigencia;
    TF_OrdemVendaDetalheExigenciaDetalhe *F_OrdemVendaDetalheExigenciaDetalhe = nullptr;

    void FormCreate() override;
    void FormDestroy() override;
};

} // namespace zelta::exportorders
