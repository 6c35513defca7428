// TF_OrdemVendaDetalheExigenciaDetalhe: the editor of one standard requirement text of the catalogue list's
// current row: its code (shown) and its text.
#pragma once

#include "framework/windows/C_DetailGrid5.h"

namespace zelta::data {
class DataSource;
}

namespace zelta::widgets {
class DataLabel;
class Memo;
} // namespace zelta::widgets

namespace zelta::exportorders {

class TF_OrdemVendaDetalheExigenciaDetalhe : public windows::TF_DetailGrid5
{
    Q_OBJECT
public:
    TF_OrdemVendaDetalheExigenciaDetalhe(QWidget *owner, data::DataSource *texts);

    widgets::DataLabel *dbtCodigo;
    widgets::Memo *DBMemoObservacao;
};

} // namespace zelta::exportorders
