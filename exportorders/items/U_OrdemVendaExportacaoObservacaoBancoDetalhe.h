// TF_OrdemVendaExportacaoObservacaoBancoDetalhe: the editor of one standard bank observation text of the
// list's current row: the bank (code with its lookup and name) and the text.
#pragma once

#include "framework/windows/C_DetailGrid5.h"

class QToolButton;

namespace zelta::data {
class DataSet;
class DataSource;
} // namespace zelta::data

namespace zelta::widgets {
class DataLabel;
class Edit;
class Memo;
} // namespace zelta::widgets

namespace zelta::exportorders {

class TF_OrdemVendaExportacaoObservacaoBancoDetalhe : public windows::TF_DetailGrid5
{
    Q_OBJECT
public:
    TF_OrdemVendaExportacaoObservacaoBancoDetalhe(QWidget *owner, data::DataSource *texts);

    widgets::Edit *DBEdit16;
    QToolButton *b_banco;
    widgets::DataLabel *DBText13;
    widgets::Memo *DBMemo1;

    void b_bancoClick();
    void DBEdit16Exit();
    void B_GravaClick() override;

private:
    data::DataSet &texts() const;

    data::DataSource *m_texts;
};

// The editor of the newest bank observation list (its FormCreate sets it; its FormDestroy clears it).
extern TF_OrdemVendaExportacaoObservacaoBancoDetalhe *F_OrdemVendaExportacaoObservacaoBancoDetalhe;

} // namespace zelta::exportorders
