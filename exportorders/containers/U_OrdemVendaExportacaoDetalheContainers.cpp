// The container level of the detail window's "Invoices" tab: the containers of every invoice of the order,
// shown under their invoice in the tab's grid; the defaults and checks of a container, each post and delete
// written at once, the cells and buttons that follow the current container, and the release of a container
// for shipping or billing with its undo.
#include "exportorders/containers/ContainerStatements.h"
#include "exportorders/invoices/U_OrdemVendaExportacaoDetalheInvoice.h"
#include "exportorders/orders/OneUseQuery.h"
#include "exportorders/orders/PesquisaAvancada.h"
#include "exportorders/orders/U_OrdemVendaExportacao.h"
#include "exportorders/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "framework/session/U_ZELTA.h"
#include "framework/windows/C_PesquisaGlobal5.h"
#include "platform/data/Abort.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSql.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Session.h"
#include "platform/db/Transaction.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/ExceptionBoundary.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridModel.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QToolButton>
#include <QTreeView>

#include <string_view>
#include <utility>

namespace zelta::exportorders {

using namespace U_ZELTA;
namespace sqls = statements::containers;
using W = TF_OrdemVendaExportacaoDetalhe;

namespace {

data::Field &field(data::DataSet &dataSet, const char *name)
{
    return dataSet.fieldByName(QLatin1String(name));
}

bool isOne(data::DataSet &dataSet, const char *name)
{
    return field(dataSet, name).asFloat() == 1;
}

// The view's own colour, and the grey of the cells a warehouse container asks for.
const QColor NormalColour(0xDF, 0xDF, 0xFF);
const QColor GreyColour(0xCF, 0xCF, 0xCF);

const QString WarehouseFieldsRequired =
    QStringLiteral("Os campos: Armazenagem, Transportadora, Placa do Veículo e Lacre são obrigatórios! Verifique se "
                   "todos estão preenchidos! ");
const QString IndirectExportWithoutSupplier = QStringLiteral(
    "Este Container está marcado como Exportação Indireta e não foi informado o Fornecedor! Por favor, verifique! ");
const QString InactiveCarrier = QStringLiteral(
    "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ");
const QString InactiveSupplier =
    QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");

// Null and 0 both mean that the container has no sales order.
bool released(const data::Variant &sequencialPedido)
{
    return !sequencialPedido.isNullOrEmpty() && sequencialPedido.toDouble() != 0;
}

// The warning of a billing release of an invoice without its place of departure, by transport mode.
QString missingOrigin(const QString &mode)
{
    const QString place = mode == QLatin1String("M")   ? QStringLiteral("o Porto Origem")
                          : mode == QLatin1String("A") ? QStringLiteral("o Aeroporto Origem")
                                                       : QStringLiteral("o Local de Embarque");
    return QStringLiteral("Antes de liberar o container para o faturamento, é necessário informar %1 da invoice!")
        .arg(place);
}

// A column's colour, changed only when it differs and after the grid's current move has ended: a new colour
// rebuilds the grid, which must not happen while the grid moves its sources to the focused record.
void paintColumn(widgets::GridColumn *column, const QColor &colour)
{
    QMetaObject::invokeMethod(
        column,
        [column, colour] {
            if (column->contentStyle().background != colour)
                column->setContentStyle({{}, colour});
        },
        Qt::QueuedConnection);
}

// The text of a failure for the message that follows a carriage return.
QString failureText(const std::exception &error)
{
    if (const auto *database = dynamic_cast<const db::DatabaseError *>(&error))
        return database->message();
    return QString::fromUtf8(error.what());
}

// The lookup operator "Contendo".
constexpr int Contendo = 3;

// Opens a lookup for a container cell; a choice puts the list into editing and is written into `codeField`.
// Null when nothing was chosen.
data::Variant chooseForContainer(data::Query &containers, const QString &sql, int resultColumn, const char *codeField)
{
    const data::Variant chosen =
        windows::F_PesquisaGlobal5->Open(sql, resultColumn, 2, Contendo, windows::pgWordSearch, {});
    if (chosen.isNullOrEmpty())
        return chosen;
    if (!containers.isEditing())
        containers.edit();
    field(containers, codeField).setValue(chosen);
    return chosen;
}

void warehouseName(data::Query &containers)
{
    const data::Variant id = field(containers, "ID_ARMAZEM_EXPORTACAO").value();
    if (!id.isNullOrEmpty())
        field(containers, "DESCRICAO_ARMAZEM")
            .setValue(BuscaValor(QStringLiteral("zelta_ven.armazem_exportacao"), QStringLiteral("nome"),
                                 QStringLiteral("id_armazem_exportacao"), {}, data::Variant(id.toText())));
}

void remittanceNoteNumber(data::Query &containers)
{
    const data::Variant note = field(containers, "SEQUENCIAL_NOTA_REMESSA").value();
    if (!note.isNullOrEmpty())
        field(containers, "NOTA_SAIDA")
            .setValue(BuscaValor(QStringLiteral("ZELTA_MAT.NOTA_SAIDA"), QStringLiteral("NOTA_SAIDA"),
                                 QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), {}, note));
}

// The carrier's name; a carrier code that names no active entity is refused.
void carrierName(data::Query &containers)
{
    const data::Variant code = field(containers, "SEQUENCIAL_TRANSPORTADORA").value();
    if (code.isNullOrEmpty())
        return;
    field(containers, "RAZAO_SOCIAL_TRANSPORTADORA")
        .setValue(BuscaValor(QStringLiteral("zelta_ven.transportadora"), QStringLiteral("razao_social"),
                             QStringLiteral("sequencial_transportadora"), {}, code));
    TF_OrdemVendaExportacaoDetalheInvoice::exigeEntidadeAtiva("zelta_ven.transportadora", "sequencial_transportadora",
                                                              code, InactiveCarrier);
}

} // namespace

void TF_OrdemVendaExportacaoDetalhe::buildContainerLevel()
{
    widgets::LayoutBuilder ui(this);
    Q_Container = ui.component<data::Query>(QStringLiteral("Q_Container"), data::Generation::First);
    Q_Container->setDatabaseName(QStringLiteral("Data_Base"));
    Q_Container->setCachedUpdates(true);
    Q_Container->sql().setText(sqls::Containers);
    Q_Container->paramByName(QStringLiteral("id_ordem_venda")).setDataType(data::DataType::Float);
    Upd_Container = ui.component<data::UpdateSql>(QStringLiteral("Upd_Container"));
    Upd_Container->setInsertSql(sqls::InsereContainer);
    Upd_Container->setModifySql(sqls::AlteraContainer);
    Upd_Container->setDeleteSql(sqls::ExcluiContainer);
    Q_Container->setUpdateObject(Upd_Container);
    ui.bind(Q_Container->beforeInsert, &W::Q_ContainerBeforeInsert);
    ui.bind(Q_Container->afterInsert, &W::Q_ContainerAfterInsert);
    ui.bind(Q_Container->beforePost, &W::Q_ContainerBeforePost);
    ui.bind(Q_Container->afterPost, &W::Q_ContainerAfterPost);
    ui.bind(Q_Container->afterDelete, &W::Q_ContainerAfterDelete);
    ui.bind(Q_Container->afterOpen, &W::Q_ContainerAfterOpen);
    ui.bind(Q_Container->afterScroll, &W::Q_ContainerAfterScroll);
    DS_Container = ui.component<data::DataSource>(QStringLiteral("DS_Container"));
    DS_Container->setDataSet(Q_Container);
    Q_VerificaProduto = ui.component<data::Query>(QStringLiteral("Q_VerificaProduto"), data::Generation::First);
    Q_VerificaProduto->setDatabaseName(QStringLiteral("Data_Base"));
    Q_VerificaProduto->sql().setText(sqls::VerificaProduto);
    Q_VerificaProduto->paramByName(QStringLiteral("ID_CONTAINER")).setDataType(data::DataType::Float);

    DTVContainer = new widgets::GridView(this, QStringLiteral("DTVContainer"));
    DTVContainer->setDataSource(DS_Container);
    DTVContainer->setEnterMovesToNextCell(true);
    DTVContainer->setAllowInsert(false);
    DTVContainer->setMultiSelect(true);
    widgets::addColumns(DTVContainer, {
                                          {"ID_CONTAINER", "ID_CONTAINER", 60},
                                          {"ID_INVOICE", "ID_INVOICE", 60},
                                          {"INICIOU_EXPEDICAO", "INICIOU_EXPEDICAO", 60},
                                          {"TIPO_ESTUFAGEM", "TIPO_ESTUFAGEM", 30},
                                          {"NUMERO_CONTAINER", "No. Container", 110},
                                          {"DATA_CARREGAMENTO", "Data Estufagem", 125},
                                          {"DESC_TIPO_ESTUFAGEM", "Tipo Estufagem", 115},
                                          {"ID_ARMAZEM_EXPORTACAO", "Armazem", 80},
                                          {"DESCRICAO_ARMAZEM", "Nome Armazem", 160, {}, true},
                                          {"NOTA_SAIDA", "NF Remessa", 95},
                                          {"SEQUENCIAL_TRANSPORTADORA", "Transportadora", 115},
                                          {"RAZAO_SOCIAL_TRANSPORTADORA", "Razão Social Transportadora", 210, {}, true},
                                          {"PLACA_VEICULO", "Placa Veículo", 105},
                                          {"LACRE", "Lacre", 90},
                                          {"LACRE_SIF", "Lacre SIF", 90},
                                          {"DATA_TAXA_CAMBIO", "Data Câmbio", 100},
                                          {"VALOR_TAXA_CAMBIO", "Valor Câmbio", 105, ",0.0000;(,0.0000)"},
                                          {"OBSERVACAO_EXPEDICAO", "Observação Expedição", 165},
                                          {"VALOR_FRETE", "Frete", 90, ",0.000;(,0.000)"},
                                          {"SEQUENCIAL_PEDIDO", "Pedido Venda", 100, {}, true},
                                          {"NUMERO_NOTA", "No. NF Venda", 100, {}, true},
                                          {"PEDIDO_REFATURAMENTO", "Pedido Refaturamento", 150, {}, true},
                                          {"NOTA_REFATURAMENTO", "No. NF Refaturamento", 155, {}, true},
                                          {"DESCRICAO_SITUACAO", "Situação", 80, {}, true},
                                      });
    // The stuffing code is kept hidden beside its description: the focus check reads the code (a warehouse
    // container is 'T', whatever its description).
    for (const char *hidden : {"ID_CONTAINER", "ID_INVOICE", "INICIOU_EXPEDICAO", "TIPO_ESTUFAGEM"})
        DTVContainer->columnByField(QLatin1String(hidden))->setVisible(false);
    // "Terceirizado" is the warehouse choice: it stores the description that the store turns into 'T'.
    widgets::GridColumn *stuffing = DTVContainer->columnByField(QStringLiteral("DESC_TIPO_ESTUFAGEM"));
    stuffing->setEditor(widgets::ColumnEditor::DropDown);
    stuffing->setDropDownItems({QStringLiteral("Local"), QStringLiteral("Terceirizado")},
                               {QStringLiteral("Local"), QStringLiteral("Armazem")});
    stuffing->setPostsAtOnce(true);
    // The choice is posted at once: that post knows it comes from the type cell.
    stuffing->onValidate = [this](QString &) { m_postFromStuffingCell = true; };
    for (const char *lookup : {"ID_ARMAZEM_EXPORTACAO", "NOTA_SAIDA", "SEQUENCIAL_TRANSPORTADORA"})
        DTVContainer->columnByField(QLatin1String(lookup))->setEditor(widgets::ColumnEditor::Button);
    DTVContainer->columnByField(QStringLiteral("PLACA_VEICULO"))->setCharCase(widgets::CharCase::Upper);
    // The three lookups answer only while their cell's button is enabled (the grid ignores a disabled one);
    // the typed values are completed as the chosen ones are.
    const auto onButton = [this](const char *name, std::function<void()> lookup) {
        widgets::GridColumn *column = DTVContainer->columnByField(QLatin1String(name));
        connect(column, &widgets::GridColumn::buttonClicked, this, [this, lookup](int row) {
            if (Q_Container->recNo() - 1 != row)
                Q_Container->setRecNo(row + 1);
            lookup();
        });
    };
    onButton("ID_ARMAZEM_EXPORTACAO", [this] {
        if (!chooseForContainer(*Q_Container, sqls::PesquisaArmazem, 1, "ID_ARMAZEM_EXPORTACAO").isNullOrEmpty())
            warehouseName(*Q_Container);
    });
    // The notes remitted to the container's warehouse for this order: without a warehouse there is none.
    onButton("NOTA_SAIDA", [this] {
        const data::Variant warehouse = field(*Q_Container, "ID_ARMAZEM_EXPORTACAO").value();
        if (warehouse.isNullOrEmpty()) {
            widgets::Dialogs::warning(QStringLiteral("Informe o Armazém!"));
            return;
        }
        const QString sql = sqls::PesquisaNotaRemessa.arg(field(order(), "ID_ORDEM_VENDA").asInteger())
                                .arg(qint64(warehouse.toDouble()));
        if (!chooseForContainer(*Q_Container, sql, 6, "SEQUENCIAL_NOTA_REMESSA").isNullOrEmpty())
            remittanceNoteNumber(*Q_Container);
    });
    onButton("SEQUENCIAL_TRANSPORTADORA", [this] {
        if (!chooseForContainer(*Q_Container, sqls::PesquisaTransportadora, 1, "SEQUENCIAL_TRANSPORTADORA")
                 .isNullOrEmpty())
            carrierName(*Q_Container);
    });
    DTVContainer->columnByField(QStringLiteral("ID_ARMAZEM_EXPORTACAO"))->onValidate = [this](QString &text) {
        if (!text.trimmed().isEmpty())
            field(*Q_Container, "DESCRICAO_ARMAZEM")
                .setValue(BuscaValor(QStringLiteral("zelta_ven.armazem_exportacao"), QStringLiteral("nome"),
                                     QStringLiteral("id_armazem_exportacao"), {}, data::Variant(text.trimmed())));
    };
    DTVContainer->columnByField(QStringLiteral("NOTA_SAIDA"))->onValidate = [this](QString &text) {
        if (text.trimmed().isEmpty()) {
            field(*Q_Container, "SEQUENCIAL_NOTA_REMESSA").clear();
            return;
        }
        remittanceNoteNumber(*Q_Container);
        text = field(*Q_Container, "NOTA_SAIDA").asString();
    };
    DTVContainer->columnByField(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"))->onValidate = [this](QString &text) {
        if (text.trimmed().isEmpty())
            return;
        const data::Variant code(text.trimmed().toDouble());
        field(*Q_Container, "RAZAO_SOCIAL_TRANSPORTADORA")
            .setValue(BuscaValor(QStringLiteral("zelta_ven.transportadora"), QStringLiteral("razao_social"),
                                 QStringLiteral("sequencial_transportadora"), {}, code));
        if (code.toDouble() != 0)
            TF_OrdemVendaExportacaoDetalheInvoice::exigeEntidadeAtiva(
                "zelta_ven.transportadora", "sequencial_transportadora", code, InactiveCarrier);
    };
    DTVContainer->columnByField(QStringLiteral("OBSERVACAO_EXPEDICAO"))->setEditor(widgets::ColumnEditor::Memo);
    for (widgets::GridColumn *column : DTVContainer->columns())
        column->setContentStyle({{}, NormalColour});
    DTVInvoice->addDetail(DTVContainer, {QStringLiteral("ID_INVOICE")}, {QStringLiteral("ID_INVOICE")});

    // The container row that gets the focus is remembered and decides the release buttons; a record of a
    // lower level disables them. Read once the grid's move has ended: the move may rebuild the tree.
    connect(cxGrid1->tree()->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        QMetaObject::invokeMethod(
            this,
            [this] {
                const widgets::GridModel::Node *node = cxGrid1->model()->node(cxGrid1->tree()->currentIndex());
                if (!node || node->kind != widgets::GridModel::Kind::Record)
                    return;
                if (node->view == DTVContainer)
                    widgets::guarded([this, row = node->sourceRow] { DTVContainerCanFocusRecord(row); });
                else if (node->view->master() == DTVContainer)
                    for (QToolButton *button : {b_LiberarExpedicao, b_LiberarFaturamento})
                        button->setEnabled(false);
            },
            Qt::QueuedConnection);
    });
    buildContainerCommands();
    tabEntry(TabInvoices).firstTime.push_back([this] { abreContainers(); });
}

void TF_OrdemVendaExportacaoDetalhe::buildContainerCommands()
{
    widgets::LayoutBuilder ui(this);
    b_LiberarExpedicao = ui.button(pnlBotoesInvoice, QStringLiteral("b_LiberarExpedicao"), {""},
                                   {"Liberar para expedição"}, widgets::Glyph::NextPage, &W::b_LiberarExpedicaoClick);
    b_LiberarFaturamento =
        ui.button(pnlBotoesInvoice, QStringLiteral("b_LiberarFaturamento"), {""}, {"Liberar para o Faturamento"},
                  widgets::Glyph::LastPage, &W::b_LiberarFaturamentoClick);
    b_MoverContainer =
        ui.button(pnlBotoesInvoice, QStringLiteral("b_MoverContainer"), {""}, {"Mover container para outra invoice"},
                  widgets::Glyph::Details, &W::b_MoverContainerClick);
    b_CopiarContainer = ui.button(pnlBotoesInvoice, QStringLiteral("b_CopiarContainer"), {""}, {"Copiar container"},
                                  widgets::Glyph::New, &W::b_CopiarContainerClick);
    // The glyphs of the two buttons in release and in undo mode.
    const std::pair<QLabel **, widgets::Glyph> pictures[] = {{&Image1, widgets::Glyph::NextPage},
                                                             {&Image2, widgets::Glyph::PriorPage},
                                                             {&Image3, widgets::Glyph::LastPage},
                                                             {&Image4, widgets::Glyph::FirstPage}};
    int number = 1;
    for (const auto &[picture, glyph] : pictures) {
        *picture = widgets::label(pnlBotoesInvoice, QStringLiteral("Image%1").arg(number++), {});
        (*picture)->setPixmap(widgets::glyph(glyph).pixmap(24, 24));
        (*picture)->setVisible(false);
    }
    LiberarDesfazerLiberaodaExpedio1 =
        ui.item(PopupMenu2, QStringLiteral("LiberarDesfazerLiberaodaExpedio1"),
                {"Liberar/Desfazer Liberação da Expedição"}, QKeySequence(Qt::CTRL | Qt::Key_E));
    LiberarDesfazerLiberaodaFaturamento =
        ui.item(PopupMenu2, QStringLiteral("LiberarDesfazerLiberaodaFaturamento"),
                {"Liberar/Desfazer Liberação do Faturamento"}, QKeySequence(Qt::CTRL | Qt::Key_F));
    MoverContainer1 =
        ui.item(PopupMenu2, QStringLiteral("MoverContainer1"), {"Mover Container"}, QKeySequence(Qt::CTRL | Qt::Key_M));
    CopiarContainer1 = ui.item(PopupMenu2, QStringLiteral("CopiarContainer1"), {"Copiar Container"},
                               QKeySequence(Qt::CTRL | Qt::Key_O));
    // Each item clicks its button only while the button is enabled.
    for (auto [item, button] :
         {std::pair{LiberarDesfazerLiberaodaExpedio1, b_LiberarExpedicao},
          std::pair{LiberarDesfazerLiberaodaFaturamento, b_LiberarFaturamento},
          std::pair{MoverContainer1, b_MoverContainer}, std::pair{CopiarContainer1, b_CopiarContainer}})
        widgets::onClick(item, this, [button] {
            if (button->isEnabled())
                button->click();
        });
    for (QToolButton *button : {b_LiberarExpedicao, b_LiberarFaturamento, b_MoverContainer, b_CopiarContainer})
        button->setEnabled(false);
    for (const char *lookup : {"ID_ARMAZEM_EXPORTACAO", "NOTA_SAIDA", "SEQUENCIAL_TRANSPORTADORA"})
        DTVContainer->columnByField(QLatin1String(lookup))->setButtonEnabled(false);
}

void TF_OrdemVendaExportacaoDetalhe::abreContainers()
{
    RecordContainer = -1;
    // Each change of a container cell is written at once: a user without the update right edits none.
    if (DTVContainer->isEditable() == NO_Update)
        DTVContainer->setEditable(!NO_Update);
    Q_Container->close();
    Q_Container->paramByName(QStringLiteral("id_ordem_venda")).setValue(field(order(), "ID_ORDEM_VENDA").value());
    Q_Container->open();
    Q_ContainerAfterScroll(*Q_Container);
}

// Reads the containers again and stands on the container that was current, with its current-row handling.
void TF_OrdemVendaExportacaoDetalhe::reabreContainers()
{
    const data::Variant current = Q_Container->isActive() && !Q_Container->isEmpty()
                                      ? field(*Q_Container, "ID_CONTAINER").value()
                                      : data::Variant::null();
    abreContainers();
    abreProdutosContainers();
    if (!current.isNullOrEmpty() && Q_Container->locate(QStringLiteral("ID_CONTAINER"), current))
        Q_ContainerAfterScroll(*Q_Container);
}

void TF_OrdemVendaExportacaoDetalhe::reabreListasInvoice()
{
    Q_Invoice->close();
    Q_Invoice->open();
    abreContainers();
    abreProdutosContainers();
}

windows::TF_DetailGrid5 *TF_OrdemVendaExportacaoDetalhe::containerWindow() const
{
    return dynamic_cast<windows::TF_DetailGrid5 *>(satellite(QStringLiteral("F_OrdemVendaExportacaoDetalheContainer")));
}

// An order being edited whose first container comes is stored first, so that the container can refer to it.
void TF_OrdemVendaExportacaoDetalhe::Q_ContainerBeforeInsert(data::DataSet &)
{
    if (order().isEditing() && Q_Container->isEmpty())
        saveOrderAndKeepEditing();
}

void TF_OrdemVendaExportacaoDetalhe::Q_ContainerAfterInsert(data::DataSet &DataSet)
{
    field(DataSet, "ID_CONTAINER").setAsFloat(ProximaSequencia(QStringLiteral("zelta_ven.sq_container")));
    field(DataSet, "ID_INVOICE").setValue(field(*Q_Invoice, "ID_INVOICE").value());
    for (const char *zero :
         {"VALOR_TAXA_CAMBIO", "VALOR_PREVISTO", "VALOR_ADIANTAMENTO", "INICIOU_EXPEDICAO", "SD_RE_DIFERENTE_INVOICE",
          "VALOR_FRETE", "VALOR_SEGURO", "DESTACA_FRETE_SEGURO_NOTA", "FATURAMENTO_ANTECIPADO", "EXPORTACAO_INDIRETA"})
        field(DataSet, zero).setAsFloat(0);
    field(DataSet, "TIPO_ESTUFAGEM").setAsString(QStringLiteral("L"));
    field(DataSet, "DESC_TIPO_ESTUFAGEM").setAsString(QStringLiteral("Local"));
    field(DataSet, "CAMBIO").setAsString(QStringLiteral("M"));
}

// The stuffing code from its description, then the checks in order; each refusal leaves the row in edit.
void TF_OrdemVendaExportacaoDetalhe::Q_ContainerBeforePost(data::DataSet &DataSet)
{
    const QString description = field(DataSet, "DESC_TIPO_ESTUFAGEM").asString();
    if (description == QLatin1String("Local")) {
        field(DataSet, "TIPO_ESTUFAGEM").setAsString(QStringLiteral("L"));
        for (const char *cleared :
             {"ID_ARMAZEM_EXPORTACAO", "DESCRICAO_ARMAZEM", "NOTA_SAIDA", "SEQUENCIAL_NOTA_REMESSA",
              "SEQUENCIAL_TRANSPORTADORA", "RAZAO_SOCIAL_TRANSPORTADORA", "PLACA_VEICULO"})
            field(DataSet, cleared).clear();
    } else {
        field(DataSet, "TIPO_ESTUFAGEM")
            .setAsString(description == QLatin1String("Armazem") ? QStringLiteral("T") : QStringLiteral("A"));
    }
    // The type cell posts its choice at once: that post alone skips the four fields, which the user fills next.
    const bool fromStuffingCell = std::exchange(m_postFromStuffingCell, false);
    if (fromStuffingCell)
        DTVContainerTIPO_ESTUFAGEMPropertiesChange();
    if (field(DataSet, "TIPO_ESTUFAGEM").asString() == QLatin1String("T") && !fromStuffingCell) {
        for (const char *required : {"ID_ARMAZEM_EXPORTACAO", "SEQUENCIAL_TRANSPORTADORA", "PLACA_VEICULO", "LACRE"})
            if (field(DataSet, required).isNull()) {
                widgets::Dialogs::error(WarehouseFieldsRequired);
                data::silentAbort();
            }
    }
    if (field(DataSet, "EXPORTACAO_INDIRETA").asFloat() == 1 && field(DataSet, "CODIGO_FORNECEDOR_IND").isNull()) {
        widgets::Dialogs::error(IndirectExportWithoutSupplier);
        data::silentAbort();
    }
    // A code that names no carrier or supplier has no active entity either: refused alike.
    TF_OrdemVendaExportacaoDetalheInvoice::exigeEntidadeAtiva("zelta_ven.transportadora", "sequencial_transportadora",
                                                              field(DataSet, "SEQUENCIAL_TRANSPORTADORA").value(),
                                                              InactiveCarrier);
    TF_OrdemVendaExportacaoDetalheInvoice::exigeEntidadeAtiva(
        "zelta_mat.fornecedor", "codigo_fornecedor", field(DataSet, "CODIGO_FORNECEDOR_IND").value(), InactiveSupplier);
    validaCambio(DataSet);
}

// Written at once; a warehouse container without lines that names its remittance note gets the note's lines,
// in the same transaction as its own write (joining the container window's save when it runs there), so that
// a line refused leaves neither. Another warehouse container has its lines read again.
void TF_OrdemVendaExportacaoDetalhe::Q_ContainerAfterPost(data::DataSet &DataSet)
{
    const bool warehouse = field(DataSet, "TIPO_ESTUFAGEM").asString() == QLatin1String("T");
    db::Transaction write(Q_Container->session());
    Q_Container->applyUpdates();
    if (warehouse && quantidadeProdutosContainer() == 0 && !field(DataSet, "SEQUENCIAL_NOTA_REMESSA").isNull())
        BuscaDadosProdutoNFRemessa();
    else if (warehouse)
        abreProdutosContainers();
    write.commit();
    Q_Container->commitUpdates();
    RecalculaTotalInvoice();
}

int TF_OrdemVendaExportacaoDetalhe::quantidadeProdutosContainer()
{
    Q_VerificaProduto->close();
    Q_VerificaProduto->paramByName(QStringLiteral("ID_CONTAINER"))
        .setValue(field(*Q_Container, "ID_CONTAINER").value());
    Q_VerificaProduto->open();
    return Q_VerificaProduto->fieldByName(QStringLiteral("QUANTIDADE")).asInteger();
}

// A delete the database refuses (a container with lines, certificates, marks, notes or criteria) gives the
// row back.
void TF_OrdemVendaExportacaoDetalhe::Q_ContainerAfterDelete(data::DataSet &)
{
    try {
        Q_Container->applyUpdates();
    } catch (...) {
        Q_Container->cancelUpdates();
        throw;
    }
    Q_Container->commitUpdates();
    RecalculaTotalInvoice();
}

// Formats and masks only when there are containers.
void TF_OrdemVendaExportacaoDetalhe::Q_ContainerAfterOpen(data::DataSet &DataSet)
{
    if (DataSet.isEmpty())
        return;
    field(DataSet, "valor_taxa_cambio").setDisplayFormat(QStringLiteral(",0.0000"));
    for (const char *money :
         {"valor_previsto", "valor_adiantamento", "valor_fechamento", "frete_companhia", "valor_seguro"})
        field(DataSet, money).setDisplayFormat(QStringLiteral(",0.00"));
    field(DataSet, "valor_frete").setDisplayFormat(QStringLiteral(",0.000"));
    buscaParametrosExp();
    field(DataSet, "NUMERO_RE").setEditMask(field(*Q_ParametroExportacao, "MASCARA_NUMERO_RE").asString().trimmed());
    field(DataSet, "NUMERO_SD").setEditMask(field(*Q_ParametroExportacao, "MASCARA_NUMERO_SD").asString().trimmed());
    const QString containerMask = field(*Q_ParametroExportacao, "MASCARA_NUMERO_CONTAINER").asString();
    if (!containerMask.isEmpty())
        field(DataSet, "NUMERO_CONTAINER").setEditMask(containerMask);
}

// Whether the integration queue owns this company's invoices and containers (neither may be edited here).
bool TF_OrdemVendaExportacaoDetalhe::integracaoBloqueiaEdicao() const
{
    return field(*Q_ParametroExportacao, "UTILIZA_INTEGRACAO_DUZA").asFloat() != 0 &&
           !isOne(*Q_ParametroExportacao, "DUZA_PERMITE_EDITAR_INVOICE") &&
           !isOne(*Q_ParametroExportacao, "DUZA_PERMITE_EDITAR_CONTAINER");
}

void TF_OrdemVendaExportacaoDetalhe::Q_ContainerAfterScroll(data::DataSet &DataSet)
{
    const bool rows = DataSet.isActive() && !DataSet.isEmpty();
    for (QToolButton *button : {b_MoverContainer, b_CopiarContainer})
        button->setEnabled(rows && !NO_Update);
    if (!rows) {
        setaBotaoLiberarExpedicao(data::Variant::null(), data::Variant::null(), data::Variant::null(),
                                  data::Variant::null());
        return;
    }
    const bool withSalesNote = !field(DataSet, "NUMERO_NOTA").isNull();
    widgets::GridColumn *loading = DTVContainer->columnByField(QStringLiteral("DATA_CARREGAMENTO"));
    loading->setReadOnly(withSalesNote);
    paintColumn(loading, withSalesNote ? GreyColour : NormalColour);
    const QString stuffing = field(DataSet, "TIPO_ESTUFAGEM").asString();
    aplicaRegrasCelulasContainer(stuffing == QLatin1String("T") ? stuffing : QStringLiteral("L"),
                                 stuffing == QLatin1String("T") && quantidadeProdutosContainer() > 0);
    habilitaInclusaoExclusao(withSalesNote);
    setaBotaoLiberarExpedicao(field(DataSet, "TIPO_ESTUFAGEM").value(), field(DataSet, "INICIOU_EXPEDICAO").value(),
                              field(DataSet, "NUMERO_NOTA").value(), field(DataSet, "SEQUENCIAL_PEDIDO").value());
}

// The warehouse cells by stuffing: a warehouse ('T', and 'A' when the type cell changes) fills warehouse,
// carrier and plate (grey, their buttons enabled); its remittance note is open while it has no line, or
// while its lines came from a note. Any other stuffing locks them, in the normal colour.
void TF_OrdemVendaExportacaoDetalhe::aplicaRegrasCelulasContainer(const QString &tipoEstufagem, bool temProdutos)
{
    const bool warehouse = tipoEstufagem == QLatin1String("T") || tipoEstufagem == QLatin1String("A");
    const auto set = [this](const char *name, bool editable, bool grey, bool button) {
        widgets::GridColumn *column = DTVContainer->columnByField(QLatin1String(name));
        column->setReadOnly(!editable || NO_Update);
        paintColumn(column, grey ? GreyColour : NormalColour);
        column->setButtonEnabled(button && !NO_Update);
    };
    for (const char *name : {"ID_ARMAZEM_EXPORTACAO", "SEQUENCIAL_TRANSPORTADORA", "PLACA_VEICULO"})
        set(name, warehouse, warehouse, warehouse && std::string_view(name) != "PLACA_VEICULO");
    const bool noteOpen = warehouse && (!temProdutos || !field(*Q_Container, "NOTA_SAIDA").isNull());
    set("NOTA_SAIDA", noteOpen, noteOpen, noteOpen);
}

// "Inclui Item" and "Exclui Item" by the current container: the read-only mode and the integration queue's
// lock first; a container with a sales invoice (or a sales order, which its delete would leave behind) is not
// deleted here.
void TF_OrdemVendaExportacaoDetalhe::habilitaInclusaoExclusao(bool comNotaVenda)
{
    bool adiciona = !NO_Update && !integracaoBloqueiaEdicao();
    bool exclui = adiciona && !comNotaVenda && !released(field(*Q_Container, "SEQUENCIAL_PEDIDO").value());
    if (comNotaVenda && adiciona)
        adiciona = !cxGrid1->focusedView() || cxGrid1->focusedView()->master() != DTVContainer;
    b_adiciona->setEnabled(adiciona);
    Adiciona1->setEnabled(adiciona);
    b_exclui->setEnabled(exclui);
    Exclui1->setEnabled(exclui);
}

void TF_OrdemVendaExportacaoDetalhe::DTVContainerTIPO_ESTUFAGEMPropertiesChange()
{
    if (field(*Q_Container, "DESC_TIPO_ESTUFAGEM").asString() == QLatin1String("Armazem"))
        field(*Q_Container, "TIPO_ESTUFAGEM").setAsString(QStringLiteral("T"));
    aplicaRegrasCelulasContainer(field(*Q_Container, "TIPO_ESTUFAGEM").asString(), quantidadeProdutosContainer() > 0);
}

// The row's own cells decide the release buttons, its stuffing read by its code; a row that cannot be read
// disables both.
void TF_OrdemVendaExportacaoDetalhe::DTVContainerCanFocusRecord(int row)
{
    RecordContainer = row;
    const auto cell = [this, row](const char *name) {
        const QVariant value = DTVContainer->value(row, DTVContainer->columnByField(QLatin1String(name)));
        if (value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isEmpty()))
            return data::Variant::null();
        return value.typeId() == QMetaType::QString ? data::Variant(value.toString()) : data::Variant(value.toDouble());
    };
    try {
        setaBotaoLiberarExpedicao(cell("TIPO_ESTUFAGEM"), cell("INICIOU_EXPEDICAO"), cell("NUMERO_NOTA"),
                                  cell("SEQUENCIAL_PEDIDO"));
    } catch (const std::exception &) {
        for (QToolButton *button : {b_LiberarExpedicao, b_LiberarFaturamento})
            button->setEnabled(false);
    }
}

void TF_OrdemVendaExportacaoDetalhe::setaBotaoLiberarExpedicao(const data::Variant &vTipoEstufagem,
                                                               const data::Variant &vIniciouExpedicao,
                                                               const data::Variant &vNumeroNota,
                                                               const data::Variant &vSequencialPedido)
{
    const bool undo = released(vSequencialPedido);
    b_LiberarExpedicao->setToolTip(undo ? QStringLiteral("Desfazer liberação para expedição")
                                        : QStringLiteral("Liberar para expedição"));
    b_LiberarExpedicao->setIcon(QIcon((undo ? Image2 : Image1)->pixmap()));
    b_LiberarFaturamento->setToolTip(undo ? QStringLiteral("Desfazer liberação para o Faturamento")
                                          : QStringLiteral("Liberar para o Faturamento"));
    b_LiberarFaturamento->setIcon(QIcon((undo ? Image4 : Image3)->pixmap()));
    const QString type = vTipoEstufagem.toText().left(1).toUpper();
    const QChar letter = type.isEmpty() ? QChar() : type.front();
    const bool open = Q_Container->isActive() && !NO_Update;
    b_LiberarExpedicao->setEnabled(open && (letter == u'L' || letter == u'A') && vIniciouExpedicao.toDouble() == 0);
    b_LiberarFaturamento->setEnabled(open && (letter == u'T' || letter == u'A') && vNumeroNota.isNullOrEmpty());
}

void TF_OrdemVendaExportacaoDetalhe::b_LiberarExpedicaoClick()
{
    OneUseQuery state(sqls::EstadoLiberacao);
    state.bind("id_container", field(*Q_Container, "ID_CONTAINER").value()).query.open();
    if (state.query.isEmpty())
        b_LiberarExpedicao->setEnabled(false);
    else
        setaBotaoLiberarExpedicao(field(state.query, "tipo_estufagem").value(),
                                  field(state.query, "iniciou_expedicao").value(), field(state.query, "nota").value(),
                                  field(state.query, "sequencial_pedido").value());
    if (!b_LiberarExpedicao->isEnabled())
        return;
    const auto currency = qScopeGuard([this] { HabilitaMoeda(field(order(), "ID_ORDEM_VENDA").value()); });
    prepareContainerCommand();
    const QString number = field(*Q_Container, "NUMERO_CONTAINER").asString();
    if (released(field(state.query, "sequencial_pedido").value())) {
        if (!widgets::Dialogs::confirm(QStringLiteral("Deseja cancelar a liberação da expedição do container ") +
                                       number + QStringLiteral(" ?")))
            return;
        try {
            desfazLiberacao();
        } catch (const data::Abort &) {
            throw;
        } catch (const std::exception &error) {
            widgets::Dialogs::error(QStringLiteral("Problemas ao cancelar a liberação da expedição!\r") +
                                    failureText(error));
            return;
        }
        widgets::Dialogs::information(QStringLiteral("Cancelado a liberação da expedição com sucesso !"));
        return;
    }
    if (!widgets::Dialogs::confirm(QStringLiteral("Deseja liberar para expedição o container ") + number +
                                   QStringLiteral(" ?")))
        return;
    try {
        liberaContainer(sqls::LiberaExpedicao);
    } catch (const data::Abort &) {
        throw;
    } catch (const std::exception &error) {
        widgets::Dialogs::error(QStringLiteral("Problemas ao Liberar o Container para expedição !\r") +
                                failureText(error));
        return;
    }
    widgets::Dialogs::information(QStringLiteral("Liberado para expedição com sucesso !"));
}

void TF_OrdemVendaExportacaoDetalhe::b_LiberarFaturamentoClick()
{
    const auto currency = qScopeGuard([this] { HabilitaMoeda(field(order(), "ID_ORDEM_VENDA").value()); });
    prepareContainerCommand();
    const QString number = field(*Q_Container, "NUMERO_CONTAINER").asString();
    if (released(field(*Q_Container, "SEQUENCIAL_PEDIDO").value())) {
        if (!widgets::Dialogs::confirm(QStringLiteral("Deseja cancelar a liberação do faturamento do container ") +
                                       number + QStringLiteral(" ?")))
            return;
        desfazLiberacao();
        widgets::Dialogs::information(QStringLiteral("Cancelado a liberação do faturamento com sucesso !"));
        return;
    }
    if (!widgets::Dialogs::confirm(QStringLiteral("Deseja liberar para o faturamento o container ") + number +
                                   QStringLiteral(" ?")))
        return;
    Q_Invoice->locate(QStringLiteral("ID_INVOICE"), field(*Q_Container, "ID_INVOICE").value());
    if (field(*Q_Invoice, "PORTO_ORIGEM").isNull()) {
        widgets::Dialogs::warning(missingOrigin(field(*Q_Invoice, "MODO_TRANSPORTE").asString()));
        return;
    }
    liberaContainer(sqls::LiberaFaturamento);
    widgets::Dialogs::information(QStringLiteral("Liberado para o faturamento com sucesso !"));
}

// Before a release or its undo: the grid gets the focus, a container row still in edit is stored (a refused
// store stops the command) and an order being changed is saved and taken back into editing.
void TF_OrdemVendaExportacaoDetalhe::prepareContainerCommand()
{
    cxGrid1->setFocus(Qt::OtherFocusReason);
    if (Q_Container->isEditing())
        Q_Container->post();
    if (order().state() == data::DataSetState::Edit)
        saveOrderAndKeepEditing();
}

void TF_OrdemVendaExportacaoDetalhe::liberaContainer(const QString &block)
{
    OneUseQuery release(block);
    release.bind("id_invoice", field(*Q_Container, "ID_INVOICE").value())
        .bind("id_container", field(*Q_Container, "ID_CONTAINER").value())
        .query.execSql();
    reabreContainers();
}

// The package takes the release back in the database; the list is read again rather than the old row
// written over what the package changed.
void TF_OrdemVendaExportacaoDetalhe::desfazLiberacao()
{
    OneUseQuery undo(sqls::DesfazLiberacao);
    undo.bind("id_container", field(*Q_Container, "ID_CONTAINER").value()).query.execSql();
    reabreContainers();
    RecalculaTotalInvoice();
}

// Start-up step 9: the container grid shows its freight unless the values are FOB-based.
void TF_OrdemVendaExportacaoDetalhe::ConfiguraColunasContainer()
{
    if (!Q_ParametroExportacao->isActive() || Q_ParametroExportacao->isEmpty())
        return;
    DTVContainer->columnByField(QStringLiteral("VALOR_FRETE"))
        ->setVisible(!isOne(*Q_ParametroExportacao, "UTILIZA_VALOR_BASE_FOB"));
}

void TF_OrdemVendaExportacaoDetalhe::b_MoverContainerClick()
{
    widgets::Dialogs::runModal(satellite(QStringLiteral("F_OrdemVendaExportacaoDetalheMoverContainer")));
}

void TF_OrdemVendaExportacaoDetalhe::b_CopiarContainerClick()
{
    widgets::Dialogs::runModal(satellite(QStringLiteral("F_OrdemVendaExportacaoDetalheCopiarContainer")));
}

void AbreContainerPesquisado(TF_OrdemVendaExportacao &list, double codigoEmpresaOV, double idOrdemVenda,
                             double idContainer)
{
    TF_OrdemVendaExportacaoDetalhe &detail = *list.detalhe();
    windows::TF_DetailGrid5 *window = detail.containerWindow();
    if (!window)
        return;
    window->B_Novo->setEnabled(false);
    const auto enableNew = qScopeGuard([window] { window->B_Novo->setEnabled(true); });
    reabreOrdemPesquisada(detail, codigoEmpresaOV, idOrdemVenda, data::Variant::null());
    data::Query &containers = *detail.Q_Container;
    containers.close();
    containers.paramByName(QStringLiteral("id_ordem_venda")).setValue(idOrdemVenda);
    containers.open();
    detail.abreProdutosContainers();
    // Only the container found is shown: a container that is not in the order opens nothing.
    if (!containers.locate(QStringLiteral("ID_CONTAINER"), data::Variant(idContainer)))
        return;
    window->AlteraRegistro(containers);
}

} // namespace zelta::exportorders
