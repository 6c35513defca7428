// The shipping closure of an export order and its hand-over to the DUZA integration queue: the queue row
// of the order in the header, "Integrar DUZA" (an inclusion), the update row an already included order
// queues with its save, and the closure button with its undo.
#include "exportorders/orders/OrderHeaderStatements.h"
#include "exportorders/orders/U_OrdemVendaExportacao.h"
#include "exportorders/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "framework/session/U_ZELTA.h"
#include "platform/data/Abort.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSql.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QAction>
#include <QDateTime>
#include <QTabWidget>
#include <QToolButton>

#include <stdexcept>

namespace zelta::exportorders {

using namespace U_ZELTA;
using W = TF_OrdemVendaExportacaoDetalhe;

namespace {

// Queues an export order for an outside integration and closes or reopens its shipping. Inserting
// a row in Q_Integracao_DUZA fires a handler that fills it from the order as a pending inclusion;
// posting it fires another that sends the row and refreshes the status labels. The integration
// button queues an inclusion this way, and GravaComOrdem queues an update by changing the
// operation between insert and post. The closure button puts its statement in m_saveSteps, which
// GravaComOrdem empties during the save, so a step must be queued before Grava is called.
const QString CloseCaption = QStringLiteral("&Encerrar Expedição");
// The caption doubles as the button's state: SpeedButton15Click compares it with CloseCaption to
// tell a closure from an undo, so a reworded caption must be changed here and not on the button.
const QString UndoCaption = QStringLiteral("&Desfazer Encerramento Expedição");

// clang-format off
struct QueueText { const char *code; const char *text; QColor color; };
// The code is matched after a post and the text after an open, so a changed text must stay equal
// to what the queue's query returns.
const QueueText StatusTexts[] = {
    {"P", "PENDENTE",  QColor(0, 0, 128)},
    {"I", "REALIZADA", QColor(0, 128, 0)},
    {"E", "ERRO",      QColor(255, 0, 0)},
};
// Operations have no colour of their own; the default QColor is not read for this table.
const QueueText OperationTexts[] = {
    {"I", "INCLUSÃO",    {}},
    {"U", "ATUALIZAÇÃO", {}},
    {"D", "REMOÇÃO",     {}},
};
// clang-format on

const QueueText *queueText(const QueueText (&table)[3], const QString &value, bool byCode)
{
    // The same code means different things in the two tables: "I" gives REALIZADA as a status and
    // INCLUSÃO as an operation, so the caller must pass the table that fits the field.
    for (const QueueText &entry : table)
        if (value == QString::fromUtf8(byCode ? entry.code : entry.text))
            return &entry;
    // Callers test for null and then leave their label as it was.
    return nullptr;
}

void setTextColor(QWidget *label, const QColor &color)
{
    // The palette is changed as a copy and set back, so the label's other colours stay; WindowText
    // is the role a label draws its text with.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

bool hasRow(const QString &sql, const char *param, const data::Variant &value)
{
    // A query of its own for each call keeps the check from moving or closing a data set the
    // window is showing.
    data::Query query(data::Generation::First);
    query.setDatabaseName(QStringLiteral("Data_Base"));
    query.sql().setText(sql);
    query.paramByName(QLatin1String(param)).setValue(value);
    query.open();
    return !query.isEmpty();
}

} // namespace

void W::buildDuzaQueue()
{
    // Insert and delete statements are enough, because the code here changes a queue row only
    // before its first post.
    UPD_Integracao_DUZA = new data::UpdateSql(this);
    UPD_Integracao_DUZA->setObjectName(QStringLiteral("UPD_Integracao_DUZA"));
    UPD_Integracao_DUZA->setInsertSql(statements::FilaInsere);
    UPD_Integracao_DUZA->setDeleteSql(statements::FilaExclui);
    Q_Integracao_DUZA->setUpdateObject(UPD_Integracao_DUZA);
    // From here on, insert, post and open on the queue run these handlers by themselves; callers
    // must not call them a second time.
    Q_Integracao_DUZA->afterInsert = [this](data::DataSet &d) { Q_Integracao_DUZAAfterInsert(d); };
    Q_Integracao_DUZA->afterPost = [this](data::DataSet &d) { Q_Integracao_DUZAAfterPost(d); };
    Q_Integracao_DUZA->afterOpen = [this](data::DataSet &d) { Q_Integracao_DUZAAfterOpen(d); };
    Q_VerificaIntegracaoFila = new data::Query(data::Generation::First, this);
    Q_VerificaIntegracaoFila->setObjectName(QStringLiteral("Q_VerificaIntegracaoFila"));
    Q_VerificaIntegracaoFila->setDatabaseName(QStringLiteral("Data_Base"));
    Q_VerificaIntegracaoFila->sql().setText(statements::FilaAtualizacaoPendente);
    widgets::onClick(B_Integrar_DUZA, this, [this] { B_Integrar_DUZAClick(); });
}

void W::Q_Integracao_DUZAAfterInsert(data::DataSet &DataSet)
{
    const auto set = [&DataSet](const char *field, const data::Variant &value) {
        DataSet.fieldByName(QLatin1String(field)).setValue(value);
    };
    // Drawing the sequence number or reading the order can fail, and a row filled halfway must not
    // reach post.
    try {
        set("ID_INTEGRACAO_DUZA", ProximaSequencia(QStringLiteral("zelta_ven.sq_integracao_duza")));
        set("CODIGO_EMPRESA", order().fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
        set("CHAVE", order().fieldByName(QStringLiteral("ID_ORDEM_VENDA")).value());
        QDateTime now = QDateTime::currentDateTime();
        // Rebuilding the time from hour, minute and second drops the milliseconds: 14:05:09.731
        // becomes 14:05:09.000.
        now.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
        set("DATA_TRANSACAO", now);
        set("USUARIO", UsuarioBanco());
        set("TABELA", "ORDEM_VENDA");
        set("TIPO_TRANSACAO", "I");
        set("STATUS_INTEGRACAO", "P");
    } catch (const std::exception &error) {
        widgets::Dialogs::error(QString::fromUtf8(error.what()));
        // The cancel takes the data set out of its insert state, which GravaComOrdem tests before
        // it queues an update.
        DataSet.cancel();
        // The user has already seen the message, so the abort adds none; it keeps the caller from
        // going on to post the cancelled row.
        data::silentAbort();
    }
}

void W::Q_Integracao_DUZAAfterPost(data::DataSet &DataSet)
{
    // The post alone leaves the row in the data set's cache: applyUpdates sends it through the
    // insert statement, and commitUpdates then settles the cache, so their order matters.
    Q_Integracao_DUZA->applyUpdates();
    Q_Integracao_DUZA->commitUpdates();
    const QString status = DataSet.fieldByName(QStringLiteral("STATUS_INTEGRACAO")).asString();
    const QString operation = DataSet.fieldByName(QStringLiteral("TIPO_TRANSACAO")).asString();
    // The row just posted holds codes, so the lookup is by code: "P" shows PENDENTE in dark blue.
    if (const QueueText *text = queueText(StatusTexts, status, true)) {
        dbIntegracao->setText(QString::fromUtf8(text->text));
        setTextColor(dbIntegracao, text->color);
    }
    if (const QueueText *text = queueText(OperationTexts, operation, true))
        dbOperacao->setText(QString::fromUtf8(text->text));
}

void W::Q_Integracao_DUZAAfterOpen(data::DataSet &DataSet)
{
    // An order without a queue row keeps the labels' present colour.
    if (DataSet.isEmpty())
        return;
    // Here the status is matched by its text, and only the colour has to be set: ERRO turns the
    // label red.
    if (const QueueText *text =
            queueText(StatusTexts, DataSet.fieldByName(QStringLiteral("Status_Integracao")).asString(), false))
        setTextColor(dbIntegracao, text->color);
}

// True when the order has no update waiting in the queue, so that several saves in a row share one
// pending update.
bool W::NaoExisteAtualizacaoPendente(const data::Variant &id)
{
    // Closing first makes the open run the statement again with the new key.
    Q_VerificaIntegracaoFila->close();
    Q_VerificaIntegracaoFila->paramByName(QStringLiteral("CHAVE")).setValue(id);
    Q_VerificaIntegracaoFila->open();
    return Q_VerificaIntegracaoFila->isEmpty();
}

// Start-up step 15.
void W::ConfiguraControlesDuza()
{
    const bool integrated =
        Q_ParametroExportacao->fieldByName(QStringLiteral("UTILIZA_INTEGRACAO_DUZA")).asString() == QLatin1String("1");
    // Without the integration invoices can be edited; with it, only if the second parameter is "1"
    // as well.
    const bool invoicesEditable =
        !integrated || Q_ParametroExportacao->fieldByName(QStringLiteral("DUZA_PERMITE_EDITAR_INVOICE")).asString() ==
                           QLatin1String("1");
    // Decided for every order, so that an order of another company does not inherit the state.
    for (QToolButton *button : {b_adiciona, b_exclui})
        button->setEnabled(invoicesEditable);
    Adiciona1->setEnabled(invoicesEditable);
    Exclui1->setEnabled(invoicesEditable);
    B_Integrar_DUZA->setVisible(integrated);
    // The parents of the two labels are hidden rather than the labels, so whatever stands in the
    // same cell goes with them.
    for (QWidget *control : {static_cast<QWidget *>(dbIntegracao->parentWidget()),
                             static_cast<QWidget *>(dbOperacao->parentWidget()), lblTipoExportacao})
        control->setVisible(integrated);
    if (!integrated)
        return;
    Q_TipoExportacao->close();
    Q_TipoExportacao->open();
    dbTipoExportacao->setEnabled(true);
    // The default is written only while the order is already being edited, so showing an order
    // does not start an edit.
    if (order().fieldByName(QStringLiteral("TIPO_EXPORTACAO_DUZA")).asString().isEmpty() && order().isEditing())
        order().fieldByName(QStringLiteral("TIPO_EXPORTACAO_DUZA")).setAsString(QStringLiteral("01"));
    // The button is open when the queue set is empty or its current row has another order's key;
    // an order not being edited leaves the button as it is.
    if (order().isEditing())
        B_Integrar_DUZA->setEnabled(Q_Integracao_DUZA->isEmpty() ||
                                    Q_Integracao_DUZA->fieldByName(QStringLiteral("CHAVE")).asString() !=
                                        order().fieldByName(QStringLiteral("ID_ORDEM_VENDA")).asString());
}

void W::B_Integrar_DUZAClick()
{
    if (dbTipoExportacao->keyValue().isEmpty()) {
        widgets::Dialogs::error(QStringLiteral("Informe o tipo exportação!"));
        dbIntegracao->clear();
        dbOperacao->clear();
        dbTipoExportacao->setFocus();
        return;
    }
    // The save comes before the queue row, which takes its key from the order.
    saveOrderAndKeepEditing();
    if (!Q_Integracao_DUZA->isActive())
        Q_Integracao_DUZA->open();
    // If the insert handler aborts, neither the post nor the disabling below is reached, and the
    // user can try again.
    Q_Integracao_DUZA->insert();
    Q_Integracao_DUZA->post();
    B_Integrar_DUZA->setEnabled(false);
}

// Inside the save's transaction, after the order's post: the steps queued for this save; then an order that
// the outside system already included queues one pending update, unless one is pending.
void W::GravaComOrdem()
{
    m_proformaProducaoPendente = 0;
    // The list is emptied before its steps run, so a step that throws is not repeated by the next
    // save.
    for (const auto &step : std::exchange(m_saveSteps, {}))
        step();
    const data::Variant id = order().fieldByName(QStringLiteral("ID_ORDEM_VENDA")).value();
    // A new order has no old key value, so it queues no update in the save that creates it.
    const bool edited = !order().fieldByName(QStringLiteral("ID_ORDEM_VENDA")).oldValue().isNullOrEmpty();
    // The local tests come first, so the two database checks run only for an edited order whose
    // queue set is open and idle.
    if (edited && Q_Integracao_DUZA->isActive() && !Q_Integracao_DUZA->isEditing() &&
        hasRow(statements::FilaInclusaoRealizada, "CHAVE", id) && NaoExisteAtualizacaoPendente(id)) {
        // The insert handler writes "I", so "U" has to be set after insert and before post.
        Q_Integracao_DUZA->insert();
        Q_Integracao_DUZA->fieldByName(QStringLiteral("TIPO_TRANSACAO")).setAsString(QStringLiteral("U"));
        Q_Integracao_DUZA->post();
    }
}

void W::SpeedButton15Click()
{
    saveOrderAndKeepEditing();
    // Decided after the save and before the step is queued, since the step keeps its own copy of
    // the choice.
    const bool undo = SpeedButton15->text() != CloseCaption;
    // Read once, so the closure statement and the text in FECHAMENTO carry the same moment.
    const QDateTime when = DataServidor();
    const QString user = UsuarioBanco();
    const data::Variant id = order().fieldByName(QStringLiteral("ID_ORDEM_VENDA")).value();
    // The closure statement runs inside the order's save: both are stored, or neither.
    m_saveSteps.push_back([id, undo, when, user] {
        data::Query closure(data::Generation::First);
        closure.setDatabaseName(QStringLiteral("Data_Base"));
        closure.sql().setText(undo ? statements::DesfazEncerramento : statements::EncerraExpedicao);
        closure.paramByName(QStringLiteral("id_ordem_venda")).setValue(id);
        // The undo statement is given neither date nor user.
        if (!undo) {
            closure.paramByName(QStringLiteral("data_conclusao_expedicao")).setValue(when);
            closure.paramByName(QStringLiteral("usuario_conclusao_expedicao")).setValue(user);
        }
        closure.execSql();
    });
    try {
        if (!order().isEditing())
            order().edit();
        // FECHAMENTO holds the text shown for the closure, such as "USER1 - 05/03/2024 14:07:09";
        // null means that the shipping is open.
        data::Field &closed = order().fieldByName(QStringLiteral("FECHAMENTO"));
        if (undo)
            closed.clear();
        else
            closed.setAsString(user + QStringLiteral(" - ") + when.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
        Grava();
    } catch (...) {
        // A step left in the list after a failure would close or reopen the shipping with the next
        // ordinary save.
        m_saveSteps.clear();
        m_proformaProducaoPendente = 0;
        throw;
    }
    order().edit();
    // Reached only when the save succeeded, so the caption does not run ahead of the stored state.
    SpeedButton15->setText(undo ? CloseCaption : UndoCaption);
}

// Start-up step 3.
void W::AtualizaLegendaEncerramento()
{
    SpeedButton15->setText(order().fieldByName(QStringLiteral("FECHAMENTO")).isNull() ? CloseCaption : UndoCaption);
}

} // namespace zelta::exportorders
