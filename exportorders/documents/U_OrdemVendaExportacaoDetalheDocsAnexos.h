// TF_OrdemVendaExportacaoDetalheDocsAnexos: the record editor of a file attached to an export order (tab
// "Documentos Anexos"): the file's name, chosen once for a new row, and its observation. The file's content
// is written with the row, in the same transaction, so a row never stays without its file.
#pragma once

#include "framework/windows/C_DetailGrid5.h"

#include <QByteArray>

#include <optional>

namespace zelta::data {
class DataSource;
class Query;
} // namespace zelta::data

namespace zelta::widgets {
class Edit;
class Memo;
} // namespace zelta::widgets

namespace zelta::exportorders {

class TF_OrdemVendaExportacaoDetalheDocsAnexos : public windows::TF_DetailGrid5
{
    Q_OBJECT
public:
    TF_OrdemVendaExportacaoDetalheDocsAnexos(QWidget *owner, data::DataSource *documents);

    widgets::Edit *edtArquivo;
    QToolButton *btnAnexarDocumento;
    widgets::Memo *mmObservacao;
    data::Query *qryInserirAnexo;

    void FormCreate() override;
    void FormShow() override;
    virtual void btnAnexarDocumentoClick();
    // Saves the row with `content` as its file and takes it back into editing; a content that cannot be
    // stored is reported and nothing of the row is lost.
    void ArmazenaDocumentoAnexo(const QByteArray &content);

private:
    void gravaConteudo();

    std::optional<QByteArray> m_conteudoPendente; // written by the next save, inside its transaction
};

extern TF_OrdemVendaExportacaoDetalheDocsAnexos *F_OrdemVendaExportacaoDetalheDocsAnexos;

} // namespace zelta::exportorders
