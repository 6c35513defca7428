// TF_OrdemVendaExportacaoComplemento: the free-text addresses of an export order (notify party, importer,
// consignee), one memo each, bound to the list's order. The sale tab's address buttons show one box at a
// time.
#pragma once

#include "framework/windows/C_Form5.h"

class QGroupBox;

namespace zelta::data {
class DataSource;
}

namespace zelta::widgets {
class Memo;
}

namespace zelta::exportorders {

class TF_OrdemVendaExportacaoComplemento : public windows::TF_Single_Form5
{
    Q_OBJECT
public:
    TF_OrdemVendaExportacaoComplemento(QWidget *owner, data::DataSource *order);

    QGroupBox *gbEnderecoNotificado;
    QGroupBox *gbEnderecoImportador;
    QGroupBox *gbEnderecoConsignatario;
    widgets::Memo *DBMemoNotificado;
    widgets::Memo *DBMemoImportador;
    widgets::Memo *DBMemoConsignatario;
};

extern TF_OrdemVendaExportacaoComplemento *F_OrdemVendaExportacaoComplemento;

} // namespace zelta::exportorders
