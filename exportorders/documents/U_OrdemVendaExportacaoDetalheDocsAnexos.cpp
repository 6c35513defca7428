/*
 * Edits the note of a document attached to the order and, for a new row, stores the chosen file
 * with it. The file's bytes wait in m_conteudoPendente between the choice and the save: the button
 * handler reads the file and ArmazenaDocumentoAnexo starts the save at once. The base form's save
 * then calls OnCommit, which writes the bytes by a second statement. The row and its content are
 * therefore stored together or not at all.
 */
#include "exportorders/documents/U_OrdemVendaExportacaoDetalheDocsAnexos.h"

#include "exportorders/documents/DocumentStatements.h"
#include "exportorders/orders/StoredFiles.h"
#include "exportorders/orders/U_OrdemVendaExportacao.h"
#include "exportorders/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "platform/data/Abort.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QFileInfo>
#include <QFrame>
#include <QToolButton>

#include <stdexcept>

namespace zelta::exportorders {

TF_OrdemVendaExportacaoDetalheDocsAnexos *F_OrdemVendaExportacaoDetalheDocsAnexos = nullptr;

namespace {

// A failure to store the file's content, told apart from the other failures of the save.
class ContentError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace

// Eighth satellite of the detail window.
const TF_OrdemVendaExportacaoDetalhe::SatelliteRegistration attachedDocumentsSatellite(
    {8, QStringLiteral("F_OrdemVendaExportacaoDetalheDocsAnexos"),
     [](TF_OrdemVendaExportacaoDetalhe &detail) -> QWidget * {
         return windows::createForm<TF_OrdemVendaExportacaoDetalheDocsAnexos>(&detail, detail.DS_DocsAnexos);
     }});

TF_OrdemVendaExportacaoDetalheDocsAnexos::TF_OrdemVendaExportacaoDetalheDocsAnexos(QWidget *owner,
                                                                                   data::DataSource *documents)
    : TF_DetailGrid5(owner)
{
    using W = TF_OrdemVendaExportacaoDetalheDocsAnexos;
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoDetalheDocsAnexos"));
    setWindowTitle(QStringLiteral("Documentos Anexos"));
    widgets::LayoutBuilder ui(this);
    QFrame *file = widgets::panel(this, QStringLiteral("pnlArquivo"), Qt::Horizontal);
    edtArquivo = widgets::labelled<widgets::Edit>(file, "edtArquivo", "Nome Arquivo", 360);
    edtArquivo->bind(documents, QStringLiteral("NOME_ARQUIVO"));
    // The name comes only from the chosen file, so it cannot be typed to differ from the stored
    // content.
    edtArquivo->setReadOnly(true);
    btnAnexarDocumento = ui.button(file, QStringLiteral("btnAnexarDocumento"), {"..."}, {"Anexar Documento"},
                                   widgets::Glyph::None, &W::btnAnexarDocumentoClick);
    mmObservacao = widgets::labelled<widgets::Memo>(this, "mmObservacao", "Observação", 420);
    mmObservacao->bind(documents, QStringLiteral("OBSERVACAO"));
    qryInserirAnexo = ui.component<data::Query>(QStringLiteral("qryInserirAnexo"), data::Generation::First);
    qryInserirAnexo->setDatabaseName(QStringLiteral("Data_Base"));
    qryInserirAnexo->sql().setText(statements::documents::ConteudoDocAnexo);
    FirstTabField = mmObservacao;
    setActiveControl(mmObservacao);
    F_OrdemVendaExportacaoDetalheDocsAnexos = this;
}

void TF_OrdemVendaExportacaoDetalheDocsAnexos::FormCreate()
{
    TF_DetailGrid5::FormCreate();
    // The chosen file's content is written inside the save's transaction.
    OnCommit = [this](bool deleting) {
        // A deletion has no content to write, and a save that only changes the note has nothing
        // pending, so both skip the second statement.
        if (!deleting && m_conteudoPendente)
            gravaConteudo();
    };
}

// A stored file is never replaced: a file is chosen only for a new row.
void TF_OrdemVendaExportacaoDetalheDocsAnexos::FormShow()
{
    TF_DetailGrid5::FormShow();
    // Bytes left from a failed attempt must not be written to the row shown next.
    m_conteudoPendente.reset();
    btnAnexarDocumento->setEnabled(!MainTable || MainTable->state() != data::DataSetState::Edit);
}

void TF_OrdemVendaExportacaoDetalheDocsAnexos::btnAnexarDocumentoClick()
{
    const std::optional<QString> chosen = widgets::Dialogs::openFileName({}, QStringLiteral("Todos os Arquivos (*.*)"));
    if (!chosen)
        return;
    // A folder or an unreadable file ends the action here, before the row is touched.
    if (!QFileInfo(*chosen).isFile() || !QFileInfo(*chosen).isReadable()) {
        widgets::Dialogs::error(QStringLiteral("O arquivo não foi encontrado!"));
        data::silentAbort();
    }
    // Read before the name is set, so a failure while reading leaves the row's file name as it
    // was.
    const QByteArray content = readFileToStore(*chosen, MainTable->session());
    MainTable->fieldByName(QStringLiteral("NOME_ARQUIVO")).setAsString(QFileInfo(*chosen).fileName());
    ArmazenaDocumentoAnexo(content);
}

void TF_OrdemVendaExportacaoDetalheDocsAnexos::ArmazenaDocumentoAnexo(const QByteArray &content)
{
    // Must be set before Grava, since OnCommit looks at it during that call. After a failed save
    // it stays set, so another save on the same showing tries the content again.
    m_conteudoPendente = content;
    try {
        Grava(); // rolled back as a whole, the row back in editing, when the content cannot be stored
    } catch (const ContentError &error) {
        widgets::Dialogs::error(QStringLiteral("Erro ao anexar o documento. Erro: ") + QString::fromUtf8(error.what()));
        return;
    }
    // Cleared once stored, so that a later save of the note does not write the same file again.
    m_conteudoPendente.reset();
    Altera();
}

// Relies on the row's two keys being filled in by the time OnCommit runs, as they pick the record
// that receives the content.
void TF_OrdemVendaExportacaoDetalheDocsAnexos::gravaConteudo()
{
    try {
        qryInserirAnexo->close();
        qryInserirAnexo->paramByName(QStringLiteral("ANEXO")).setAsBlob(*m_conteudoPendente);
        qryInserirAnexo->paramByName(QStringLiteral("ID_ORDEM_VENDA"))
            .setValue(MainTable->fieldByName(QStringLiteral("ID_ORDEM_VENDA")).asFloat());
        qryInserirAnexo->paramByName(QStringLiteral("ID_ORDEM_VENDA_DOCUMENTO_ANEXO"))
            .setValue(MainTable->fieldByName(QStringLiteral("ID_ORDEM_VENDA_DOCUMENTO_ANEXO")).asFloat());
        qryInserirAnexo->execSql();
    } catch (const std::exception &error) {
        // Changing the type lets ArmazenaDocumentoAnexo report only content failures itself; an
        // error from saving the row passes through it to the caller.
        throw ContentError(error.what());
    }
}

} // namespace zelta::exportorders
