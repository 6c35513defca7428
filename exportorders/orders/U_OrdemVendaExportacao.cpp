/*
 * Shows the export orders in a grid filtered by company, situation and category, and hands new,
 * changed and deleted orders to one detail window that works on this window's MainTable. The
 * filter controls run B_LocalizaClick, which closes the list, sets its parameters and opens it
 * again; the open then sets formats, masks and the integration column. Dataset events fill a new
 * order's defaults and, inside a save, rebuild the items after a changed proforma number. The
 * advanced search brings back only a target and keys, from which an order, an invoice or a
 * container is opened.
 */
#include "exportorders/orders/U_OrdemVendaExportacao.h"

#include "exportorders/orders/CounterMarkHolds.h"
#include "exportorders/orders/OrderHeaderStatements.h"
#include "exportorders/orders/OrderStatements.h"
#include "exportorders/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "exportorders/orders/U_OrdemVendaLocalizaInvoice.h"
#include "framework/session/U_ZELTA.h"
#include "framework/windows/QueryMarkers.h"
#include "platform/data/Abort.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSql.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGroupBox>
#include <QRadioButton>
#include <QToolButton>

#include <memory>

namespace zelta::exportorders {

using namespace U_ZELTA;

TF_OrdemVendaExportacao *F_OrdemVendaExportacao = nullptr;

namespace {

// The box must already have a layout, which radioBox gives it. Radio buttons with the same parent
// exclude one another, so each box holds a single choice.
QRadioButton *radio(QGroupBox *box, const char *name, const QString &caption)
{
    auto *button = new QRadioButton(caption, box);
    button->setObjectName(QLatin1String(name));
    box->layout()->addWidget(button);
    return button;
}

QGroupBox *radioBox(QWidget *parent, const char *name, const QString &caption)
{
    auto *box = new QGroupBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    // Constructed with the box as parent, the layout installs itself on it, and radio() reaches it
    // through box->layout().
    new QHBoxLayout(box);
    widgets::place(parent, box);
    return box;
}

void defineParam(data::Query &query, const char *name, data::DataType type)
{
    query.paramByName(QLatin1String(name)).setDataType(type);
}

} // namespace

TF_OrdemVendaExportacao::TF_OrdemVendaExportacao(QWidget *owner) : TF_EntryGrid5(owner)
{
    using W = TF_OrdemVendaExportacao;
    setObjectName(QStringLiteral("F_OrdemVendaExportacao"));
    setWindowTitle(QStringLiteral("Ordem Venda de Exportação"));
    widgets::LayoutBuilder ui(this);

    // The statement is split into lines so that the two framework markers can follow it as lines
    // of their own, the where marker before the order-by marker.
    QStringList lines = statements::ListaOrdens.split(QLatin1Char('\n'));
    lines << windows::ClausulaWhere << windows::ClausulaOrderBy;
    MainTable->sql().setLines(lines);
    defineParam(*MainTable, "codigo_empresa", data::DataType::Float);
    defineParam(*MainTable, "CHAVE", data::DataType::Float);
    defineParam(*MainTable, "CATEGORIA", data::DataType::String);
    defineParam(*MainTable, "Situacao", data::DataType::String);
    // Changes to MainTable's rows are written with these three statements, so a column added to
    // the list is not saved until they carry it too.
    UPD_MainTable->setInsertSql(statements::InsereOrdem);
    UPD_MainTable->setModifySql(statements::AlteraOrdem);
    UPD_MainTable->setDeleteSql(statements::ExcluiOrdem);
    ui.bind(MainTable->afterInsert, &W::MainTableAfterInsert);
    ui.bind(MainTable->beforePost, &W::MainTableBeforePost);

    Q_Empresa = ui.component<data::Query>("Q_Empresa", data::Generation::First);
    Q_Empresa->setDatabaseName(QStringLiteral("Data_Base"));
    Q_Empresa->sql().setText(statements::Empresas);
    DS_Empresa = ui.component<data::DataSource>("DS_Empresa");
    DS_Empresa->setDataSet(Q_Empresa);

    cdsSemanas = ui.component<data::ClientDataSet>("cdsSemanas");
    // Only the structure is set here; CarregaSemanas fills the rows each time the window is shown.
    cdsSemanas->setFieldDefs({{QStringLiteral("NUMERO_SEMANA"), data::DataType::Float},
                              {QStringLiteral("SEMANA"), data::DataType::String, 20}});
    dsSemanas = ui.component<data::DataSource>("dsSemanas");
    dsSemanas->setDataSet(cdsSemanas);

    // Toolbar: the advanced search and a separator before "&Sair".
    B_Print->hide();
    Imprime1->setVisible(false);
    B_LocalizaInvoice = ui.button(ToolBar1, "B_LocalizaInvoice", {"Pes&quisa Avançada"}, {"Localizar Invoice"},
                                  widgets::Glyph::Search, &W::B_LocalizaInvoiceClick);
    Template_Separator4 = ui.separator(ToolBar1, "Template_Separator4");
    if (auto *bar = qobject_cast<QBoxLayout *>(ToolBar1->layout())) {
        bar->removeWidget(B_LocalizaInvoice);
        bar->removeWidget(Template_Separator4);
        // The index is taken after both removals, since taking out a widget ahead of B_Sair would
        // shift it. Both inserts use the same index: with B_Sair at 5, the separator goes to 5,
        // then the search button takes 5 and pushes the separator to 6 and B_Sair to 7.
        const int exitAt = bar->indexOf(B_Sair);
        bar->insertWidget(exitAt, Template_Separator4);
        bar->insertWidget(exitAt, B_LocalizaInvoice);
    }

    // Filter panel: company, situation, category.
    pnlFiltro = widgets::panel(this, "pnlFiltro", Qt::Horizontal);
    DBLookupComboBox1 = widgets::labelled<widgets::LookupComboBox>(pnlFiltro, "DBLookupComboBox1", "Empresa", 320);
    // The key is the company code and the text shown is its name. keyValue() hands the code back
    // as text, which is why its readers convert it to a number.
    DBLookupComboBox1->setListSource(DS_Empresa, QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("RAZAO_SOCIAL"));
    gbSituacao = radioBox(pnlFiltro, "gbSituacao", QStringLiteral("Situação"));
    RdBtnAbertas = radio(gbSituacao, "RdBtnAbertas", QStringLiteral("Abertas"));
    RdBtnFechadas = radio(gbSituacao, "RdBtnFechadas", QStringLiteral("Fechadas"));
    RdBtnAmbas = radio(gbSituacao, "RdBtnAmbas", QStringLiteral("Ambas"));
    // The defaults are checked before the buttons are bound below, so setting them here starts no
    // search.
    RdBtnAbertas->setChecked(true);
    gbCategoria = radioBox(pnlFiltro, "gbCategoria", QStringLiteral("Categoria"));
    RdBtnComContrato = radio(gbCategoria, "RdBtnComContrato", QStringLiteral("Com Contrato"));
    RdBtnSemContrato = radio(gbCategoria, "RdBtnSemContrato", QStringLiteral("Sem Contrato"));
    RdBtnComContrato->setChecked(true);
    pnlFiltro->layout()->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding));
    ui.bind(DBLookupComboBox1, &widgets::LookupComboBox::closedUp, &W::B_LocalizaClick);
    // Each button runs the search itself, so a change of filter shows at once without a separate
    // confirmation.
    for (QRadioButton *button : {RdBtnAbertas, RdBtnFechadas, RdBtnAmbas, RdBtnComContrato, RdBtnSemContrato})
        ui.bind(button, &W::B_LocalizaClick);

    // The list.
    grdOV = widgets::make<widgets::Grid>(this, "grdOV");
    widgets::place(this, grdOV, 1);
    grdOVDBTableView1 = new widgets::GridView(this, QStringLiteral("grdOVDBTableView1"));
    grdOVDBTableView1->setDataSource(DS_MainTable);
    // Rows are not added or removed in the grid itself; that goes through the window's buttons and
    // the detail window.
    grdOVDBTableView1->setAllowInsert(false);
    grdOVDBTableView1->setAllowDelete(false);
    widgets::addColumns(grdOVDBTableView1,
                        {
                            {"STATUS_INTEGRACAO", "Integração", 80, {}, true},
                            {"ID_ORDEM_VENDA", "Nº. Ordem V.", 80, {}, true},
                            {"DESCRICAO", "Descrição", 220, {}, true},
                            {"CODIGO_CLIENTE", "Cliente", 60, {}, true},
                            {"RAZAO_SOCIAL_CLIENTE", "Razão Social", 200, {}, true},
                            {"NUMERO_REFERENCIA_FRIGORIFICO", "No. Referência Frigorifico", 140, {}, true},
                            {"NUMERO_REFERENCIA_CLIENTE", "No. Referência Cliente", 140, {}, true},
                            {"DATA_CRIACAO", "Data Criação", 120, {}, true},
                            {"CONTAINER", "Containers", 70, {}, true},
                            {"CODIGO_CONSIGNATARIO", "Consignatário", 80, {}, true},
                            {"RAZAO_SOCIAL_CONSIGNATARIO", "Razão Social", 200, {}, true},
                            {"CODIGO_NOTIFICADO", "Notificado", 80, {}, true},
                            {"RAZAO_SOCIAL_NOTIFICADO", "Razão Social", 200, {}, true},
                            {"DESCRICAO_PAIS", "País", 120, {}, true},
                            {"DESCRICAO_PORTO", "Porto", 120, {}, true},
                            {"FECHAMENTO", "Fechamento", 200, {}, true},
                            {"DESCRICAO_PRODUTO", "Produtos", 260, {}, true},
                        });
    widgets::GridColumn *produtos = grdOVDBTableView1->columnByField(QStringLiteral("DESCRICAO_PRODUTO"));
    produtos->setEditor(widgets::ColumnEditor::PopupMemo);
    produtos->setPopupWidth(140);
    grdOV->setRootView(grdOVDBTableView1);
    cxGridTV = grdOVDBTableView1;
    ui.bind(grdOVDBTableView1, &widgets::GridView::titleClicked, &W::sortByTitle);
    ui.bind(grdOV, &widgets::Grid::recordDoubleClicked, &W::grdOVDblClick);
    ui.bind(B_Novo, &W::B_NovoClick);
}

TF_OrdemVendaExportacao::~TF_OrdemVendaExportacao() = default;

void TF_OrdemVendaExportacao::sortByTitle(widgets::GridColumn *Column)
{
    CliqueTituloCxGrid(grdOVDBTableView1, Column);
}

// Going through the button keeps one path for editing: a double click does what B_Altera does, and
// nothing while that button is disabled.
void TF_OrdemVendaExportacao::grdOVDblClick()
{
    if (B_Altera->isEnabled())
        B_Altera->click();
}

// The detail window is created on first use and kept for later orders, so state left in its
// controls carries over unless it is reset. It belongs to this window, which deletes it in
// FormDestroy.
TF_OrdemVendaExportacaoDetalhe *TF_OrdemVendaExportacao::detalhe()
{
    if (!m_detalhe)
        m_detalhe = windows::createForm<TF_OrdemVendaExportacaoDetalhe>(nullptr, *this);
    return m_detalhe;
}

void TF_OrdemVendaExportacao::FormDestroy()
{
    TF_EntryGrid5::FormDestroy();
    // The member is null before the deletion starts, so nothing that runs during it can pick up
    // the dying window through m_detalhe. If no detail window was ever created, this deletes a
    // null pointer, which does nothing.
    delete std::exchange(m_detalhe, nullptr);
}

void TF_OrdemVendaExportacao::FormShow()
{
    CarregaSemanas();
    MainTable->paramByName(QStringLiteral("CHAVE")).setValue(0.0);
    TF_EntryGrid5::FormShow();
    Q_Empresa->close();
    Q_Empresa->open();
    // The current company is preselected after its list has been read and before the search below,
    // which takes its company filter from this box.
    DBLookupComboBox1->setKeyValue(EmpresaAtual().toText());
    B_LocalizaClick();
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TF_OrdemVendaExportacao::CarregaSemanas()
{
    cdsSemanas->close();
    cdsSemanas->open();
    // Emptied first, so that showing the window again does not add the weeks a second time.
    cdsSemanas->emptyDataSet();
    for (int n = 52; n >= 1; --n) {
        cdsSemanas->insert();
        // The precision pads the number to two digits: week 7 is stored as "Week 07", with 7 in
        // NUMERO_SEMANA.
        cdsSemanas->fieldByName(QStringLiteral("SEMANA")).setAsString(QString::asprintf("Week %.2d", n));
        cdsSemanas->fieldByName(QStringLiteral("NUMERO_SEMANA")).setAsFloat(n);
        cdsSemanas->post();
    }
}

// Runs on show, on each filter change, and after a new or changed order. The query is closed
// before its parameters change and opened last. With company 12, Fechadas and Sem Contrato
// checked, it opens with codigo_empresa 12, situacao "F", chave 0 and categoria "S".
void TF_OrdemVendaExportacao::B_LocalizaClick()
{
    TF_EntryGrid5::B_LocalizaClick();
    MainTable->close();
    // No company chosen gives an empty key, which is sent as Null; converting the empty text would
    // send company 0 instead.
    const QString company = DBLookupComboBox1->keyValue();
    MainTable->paramByName(QStringLiteral("codigo_empresa"))
        .setValue(company.isEmpty() ? data::Variant::null() : data::Variant(company.toDouble()));
    // Neither of the first two buttons being checked means Ambas. The parameter names here differ
    // in case from those in the constructor, so the lookup has to ignore case.
    MainTable->paramByName(QStringLiteral("situacao"))
        .setValue(RdBtnAbertas->isChecked()    ? "A"
                  : RdBtnFechadas->isChecked() ? "F"
                                               : "AB");
    MainTable->paramByName(QStringLiteral("chave")).setValue(0.0);
    MainTable->paramByName(QStringLiteral("categoria")).setValue(RdBtnComContrato->isChecked() ? "C" : "S");
    MainTable->open();
}

void TF_OrdemVendaExportacao::B_NovoClick()
{
    // The detail window gets MainTable itself, so a row inserted there receives its defaults from
    // MainTableAfterInsert. The list is read again whether or not an order was saved.
    detalhe()->NovoRegistro(*MainTable);
    B_LocalizaClick();
}

void TF_OrdemVendaExportacao::B_AlteraClick()
{
    TF_EntryGrid5::B_AlteraClick();
    // The detail window's integration query is opened for the selected order before editing
    // starts. Both keys come from MainTable's current row, so this must run before B_LocalizaClick
    // closes the list.
    data::Query &queue = *detalhe()->Q_Integracao_DUZA;
    queue.close();
    queue.paramByName(QStringLiteral("chave"))
        .setValue(MainTable->fieldByName(QStringLiteral("id_ordem_venda")).value());
    queue.paramByName(QStringLiteral("codigo_empresa"))
        .setValue(MainTable->fieldByName(QStringLiteral("codigo_empresa")).value());
    queue.open();
    detalhe()->AlteraRegistro(*MainTable);
    B_LocalizaClick();
}

void TF_OrdemVendaExportacao::B_ExcluiClick()
{
    TF_EntryGrid5::B_ExcluiClick();
    detalhe()->ExcluiRegistro(*MainTable, true, 0);
}

// Gives a new order its defaults. The order number is drawn here, at insert, and not when the
// order is saved. The company is the one chosen in the filter, or Null if there is none, while the
// category starts as "C" whichever category button is checked.
void TF_OrdemVendaExportacao::MainTableAfterInsert(data::DataSet &DataSet)
{
    const auto set = [&DataSet](const char *field, const data::Variant &value) {
        DataSet.fieldByName(QLatin1String(field)).setValue(value);
    };
    set("id_ordem_venda", ProximaSequencia(QStringLiteral("zelta_ven.sq_ordem_venda")));
    const QString company = DBLookupComboBox1->keyValue();
    set("codigo_empresa", company.isEmpty() ? data::Variant::null() : data::Variant(company.toDouble()));
    set("tipo_consignatario", "N");
    set("tipo_comissao", "G");
    set("percentual_comissao", 0.0);
    set("valor_adiantamento", 0.0);
    set("exigencia", 0.0);
    set("usuario_criacao", UsuarioBanco());
    set("pre_pagamento", "P");
    set("categoria", "C");
    set("TIPO", "ED");
    // The detail window's export-type box shows nothing for a new order.
    set("TIPO_EXPORTACAO_DUZA", data::Variant::null());
    // A query local to this handler, so the lookup leaves MainTable and the window's other queries
    // alone.
    data::Query symbol(data::Generation::First);
    symbol.setDatabaseName(QStringLiteral("Data_Base"));
    symbol.sql().setText(statements::CifraMoedaNacional);
    symbol.open();
    set("cifra_moeda_nacional", symbol.fieldByName(QStringLiteral("cifra")).value());
    // The detail window is shared between orders, so its controls are reset once the defaults are
    // in place. This call creates the window if it does not exist yet.
    detalhe()->reiniciaControlesTela();
}

// Runs at every open of the list, so each search sets the formats, the masks and the column's
// visibility anew.
void TF_OrdemVendaExportacao::MainTableAfterOpen(data::DataSet &DataSet)
{
    TF_EntryGrid5::MainTableAfterOpen(DataSet);
    DataSet.fieldByName(QStringLiteral("percentual_comissao")).setDisplayFormat(QStringLiteral(",0.00"));
    DataSet.fieldByName(QStringLiteral("valor_adiantamento")).setDisplayFormat(QStringLiteral(",0.00"));
    ApplyParameterMasks();
    // One row decides for the whole column: the flag is read from the row the list stands on after
    // opening. An empty list hides the column, and the emptiness test comes first so that no flag
    // is read without a row.
    grdOVDBTableView1->columnByField(QStringLiteral("STATUS_INTEGRACAO"))
        ->setVisible(!DataSet.isEmpty() &&
                     DataSet.fieldByName(QStringLiteral("utiliza_integracao_duza")).asString() == QLatin1String("1"));
}

// The masks of the company of the row the list stands on (none for an empty list).
void TF_OrdemVendaExportacao::ApplyParameterMasks()
{
    if (MainTable->isEmpty())
        return;
    data::Query masks(data::Generation::First);
    masks.setDatabaseName(QStringLiteral("Data_Base"));
    masks.sql().setText(statements::MascarasParametro);
    masks.paramByName(QStringLiteral("codigo_empresa"))
        .setValue(MainTable->fieldByName(QStringLiteral("codigo_empresa")).value());
    masks.open();
    // Without a parameter row for the company, the fields keep the masks they have.
    if (masks.isEmpty())
        return;
    // The two masks are judged separately. One that is empty or only spaces leaves its field
    // alone; otherwise the stored text is set as it is, since the trim serves only the test.
    const QString reference = masks.fieldByName(QStringLiteral("mascara_referencia_frigorifico")).asString();
    if (!reference.trimmed().isEmpty())
        MainTable->fieldByName(QStringLiteral("numero_referencia_frigorifico")).setEditMask(reference);
    const QString contract = masks.fieldByName(QStringLiteral("MASCARA_CONTRATO_CAMBIO")).asString();
    if (!contract.trimmed().isEmpty())
        MainTable->fieldByName(QStringLiteral("NUMERO_CONTRATO_PREFERENCIA")).setEditMask(contract);
}

// A changed proforma number rebuilds the order's items from the new proforma (inside the save under way);
// declined, the order takes its old number back and the save posts it again.
void TF_OrdemVendaExportacao::MainTableAfterPost(data::DataSet &DataSet)
{
    TF_EntryGrid5::MainTableAfterPost(DataSet);
    const QString number = DataSet.fieldByName(QStringLiteral("NUMERO_PROFORMA")).asString();
    // An unchanged number needs no rebuild. A cleared number does not either, so emptying the
    // field leaves the order's items in place.
    if (number == vNumeroProformaOld || number.isEmpty())
        return;
    if (!widgets::Dialogs::confirm(QStringLiteral("O número do proforma foi alterado, essa alteração irá alterar os "
                                                  "produtos conforme a nova Proforma, deseja continuar? "))) {
        // The row goes back into edit to take the old number. When it is posted again, the
        // comparison above finds both numbers equal and returns, so the question is not asked
        // twice.
        MainTable->edit();
        MainTable->fieldByName(QStringLiteral("NUMERO_PROFORMA")).setAsString(vNumeroProformaOld);
        return;
    }
    // The rebuild deletes the old proforma's items: one that a counter-mark holds refuses the save, before
    // anything of it is written.
    if (const std::optional<QString> held = counterMarkHoldingProformaItems(
            DataSet.fieldByName(QStringLiteral("ID_ORDEM_VENDA")).value(),
            DataSet.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value(), vNumeroProformaOld)) {
        widgets::Dialogs::error(*held);
        // Leaves the handler here, so neither the updates nor the rebuild below run; the box above
        // has already told the user why.
        data::silentAbort();
    }
    // The order's pending changes are written before the rebuild, which runs as a statement of its
    // own in the database and would otherwise meet the order with its old number.
    MainTable->applyUpdates();
    MainTable->commitUpdates();
    data::Query rebuild(data::Generation::First);
    rebuild.setDatabaseName(QStringLiteral("Data_Base"));
    rebuild.sql().setText(statements::InseriProdutosProforma);
    // Both numbers are passed: changing proforma 100 to 120 sends 120 as NUMERO_PROFORMA and 100
    // as NUMERO_PROFORMA_OLD, the same old number the counter-mark check used.
    rebuild.paramByName(QStringLiteral("NUMERO_PROFORMA")).setValue(number);
    rebuild.paramByName(QStringLiteral("NUMERO_PROFORMA_OLD")).setValue(vNumeroProformaOld);
    rebuild.paramByName(QStringLiteral("ID_ORDEM_VENDA"))
        .setValue(DataSet.fieldByName(QStringLiteral("ID_ORDEM_VENDA")).value());
    rebuild.paramByName(QStringLiteral("CODIGO_EMPRESA"))
        .setValue(DataSet.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    rebuild.execSql();
}

void TF_OrdemVendaExportacao::B_LocalizaInvoiceClick()
{
    std::unique_ptr<TF_OrdemVendaLocalizaInvoice> search(windows::createForm<TF_OrdemVendaLocalizaInvoice>(*this));
    // Any result other than Yes ends here, and the search window is freed with its pointer.
    if (search->showModal() != widgets::ModalResult::Yes)
        return;
    data::Query &row = *search->Q_Pesquisa;
    // A column that the result lacks, or one that is Null, gives 0. A result without ID_INVOICE
    // therefore still yields a complete set of keys, with invoice 0.
    const auto key = [&row](const QString &name) {
        const data::Field *found = row.findField(name);
        return found && !found->isNull() ? found->asFloat() : 0.0;
    };
    // Upper case, because AbreResultadoPesquisa compares the target with upper-case names.
    const QString alvo = search->cbAcao->currentText().toUpper();
    const ResultadoPesquisa chosen{key(QStringLiteral("Cód. Empresa OV")),
                                   qint64(key(QStringLiteral("ID_ORDEM_VENDA"))), key(QStringLiteral("ID_INVOICE")),
                                   key(QStringLiteral("ID_CONTAINER"))};
    // Target and keys are copied out before this point because `row` refers to a query of the
    // search window. After the reset neither `row` nor `key` may be used; the search window is
    // gone before the next one opens.
    search.reset();
    AbreResultadoPesquisa(alvo, chosen);
}

// Opens what the search found, according to the target's name; a name that is none of the three
// does nothing.
void TF_OrdemVendaExportacao::AbreResultadoPesquisa(const QString &Alvo, const ResultadoPesquisa &row)
{
    if (Alvo == QLatin1String("INVOICE")) {
        AbreInvoicePesquisada(*this, row.codigoEmpresaOV, double(row.idOrdemVenda), row.idInvoice);
        return;
    }
    if (Alvo == QLatin1String("CONTAINER")) {
        AbreContainerPesquisado(*this, row.codigoEmpresaOV, double(row.idOrdemVenda), row.idContainer);
        return;
    }
    if (Alvo != QLatin1String("ORDEM VENDA"))
        return;
    const data::Variant key{double(row.idOrdemVenda)};
    // The order is looked for in the list as loaded, then once more after a fresh read with the
    // current filter. If the filter excludes it, for example a closed order while Abertas is
    // checked, the second search fails too and nothing opens.
    if (!MainTable->locate(QStringLiteral("id_ordem_venda"), key)) {
        B_LocalizaClick();
        if (!MainTable->locate(QStringLiteral("id_ordem_venda"), key))
            return;
    }
    // The list now stands on the found order, which is the row B_AlteraClick reads its keys from.
    B_Altera->click();
}

} // namespace zelta::exportorders
