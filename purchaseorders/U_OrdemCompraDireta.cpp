/*
 * Drives the direct purchase list: it searches orders by company and period, lets the user tick
 * those that may be sent, and passes the ticked ones to the sending window. New, change and delete
 * go to one editor window that works on the list's own MainTable, so the defaults for a new order
 * and the checks before a post live here. Both ways of ticking, by hand and for the whole list,
 * demand an accepted situation, a delivery forecast and at least one item. Sending first stores
 * the ticked keys in session lists and then opens the supplier query. FormCreate must run before
 * any order is inserted, because the insert handler calls the editor.
 */
#include "purchaseorders/U_OrdemCompraDireta.h"

#include "framework/session/U_Global_Library.h"
#include "framework/session/U_ZELTA7.h"
#include "framework/windows/C_PesquisaGlobalXE.h"
#include "framework/windows/GridPrinter.h"
#include "platform/data/Abort.h"
#include "platform/data/DataSource.h"
#include "platform/data/Param.h"
#include "platform/data/Query.h"
#include "platform/db/Connection.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LayoutBuilder.h"
#include "platform/widgets/ValueEdits.h"
#include "purchaseorders/PurchaseStatements.h"
#include "purchaseorders/U_OrdemCompraDiretaDetalhe.h"
#include "purchaseorders/U_OrdemCompraDiretaEnviar.h"

#include <QFrame>
#include <QLayout>
#include <QToolButton>

#include <cmath>

namespace zelta::purchaseorders {

using namespace U_ZELTA7;

// Set by the constructor and reset by the destructor, so it names the window built last and is
// null once that one is gone.
TF_OrdemCompraDireta *F_OrdemCompraDireta = nullptr;

namespace {

// Day zero of the platform's date values. A date field holding exactly this moment counts as blank
// in dataPreenchida, just like a null one.
const QDateTime DiaZero(QDate(1899, 12, 30), QTime(0, 0));

// These three texts are constants because both the single tick and the send button can refuse for
// the same reasons.
const QString MsgSelecionar = QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É obrigatório é necessário Selecionar uma "
                                             "Ordem de Compra. Por favor verifique.");
const QString MsgPrevisao = QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É obrigatório preencher a Previsão de Entrega "
                                           "da Ordem de Compra. Por favor verifique.");
const QString MsgItens = QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É obrigatório informar o(s) Iten(s) da Ordem de "
                                        "Compra. Por favor verifique.");

// The display columns of the view that are never written to the order table. REDESPACHO is stored: the
// editor's tick is the user's choice and must not be lost.
const QStringList NeverWritten = {
    QStringLiteral("ORIGEM_DESCRICAO"),
    QStringLiteral("SITUACAO_COMPRA"),
    QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"),
    QStringLiteral("CODIGO_CATEGORIA"),
    QStringLiteral("DESCRICAO_CATEGORIA"),
    QStringLiteral("APLICACAO"),
    QStringLiteral("SOLICITA_JUSTIFICATIVA"),
    QStringLiteral("DESCRICAO_MOEDA"),
    QStringLiteral("CIFRA"),
    QStringLiteral("RAZAO_SOCIAL_EMPRESA"),
    QStringLiteral("LOCAL_ENTREGA"),
    QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA"),
    QStringLiteral("SELECIONADO"),
    QStringLiteral("DESCRICAO_EMPRESA"),
    QStringLiteral("DESCRICAO_MOEDA_CIFRA"),
};

const QStringList MoneyColumns = {QStringLiteral("FRETE"), QStringLiteral("VALOR_TOTAL"), QStringLiteral("ACRESCIMOS"),
                                  QStringLiteral("DESCONTO"), QStringLiteral("DESCONTO2")};

// Runs any statement that takes the order's year and number as its two parameters and reports
// whether at least one row came back. The columns returned don't matter, so possuiItens and
// existeOrdemCompra can share it.
bool rowExists(const QStringList &sql, double ano, double numero)
{
    data::Query query(data::Generation::Second);
    query.setConnection(globalConnection());
    query.sql().setLines(sql);
    query.paramByName(QStringLiteral("ANO_ORDEM_COMPRA")).setValue(ano);
    query.paramByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).setValue(numero);
    query.open();
    return !query.isEmpty();
}

// Logs the connection in with the caller's session; true when the module was created here.
bool login(const QString &server, const QString &user, const QString &password, const QString &company)
{
    // Remembers who owns the module. The result travels through Create into destroyGlobalLibrary,
    // which decides whether closing the window also ends the session.
    const bool created = Global_Library == nullptr;
    if (created)
        Global_Library = new TGlobal_Library();
    db::Connection &connection = *Global_Library->DBXConnection;
    db::ConnectionParams &params = connection.params();
    // An open connection to the same database and user is kept as it is, so windows already
    // working on it are not cut off. Password and company are not compared, and take effect only
    // when the connection is opened anew below.
    if (connection.connected() && params.value(QStringLiteral("Database")) == server &&
        params.value(QStringLiteral("User_Name")) == user)
        return created;
    try {
        // The connection is closed before its parameters change, so that the open below logs in
        // with the new values.
        connection.close();
        params.setValue(QStringLiteral("Database"), server);
        params.setValue(QStringLiteral("User_Name"), user);
        params.setValue(QStringLiteral("Password"), password);
        params.setValue(QStringLiteral("DEFAULT COMPANY"), company);
        connection.open();
    } catch (...) {
        // Only a module created in this call is deleted after a failed login; one that was there
        // before belongs to someone else. The exchange clears the global first, so nothing can
        // reach the object while it is being destroyed.
        if (created)
            delete std::exchange(Global_Library, nullptr);
        throw;
    }
    // Reached only after a fresh login. A search window that already has a connection keeps it.
    if (windows::F_PesquisaGlobalXE && !windows::F_PesquisaGlobalXE->query->connection())
        windows::F_PesquisaGlobalXE->query->setConnection(&connection);
    return created;
}

} // namespace

// Tells whether a date was really entered: null and day zero both count as blank, and so does
// anything earlier.
bool dataPreenchida(const data::Field &field)
{
    return !field.isNull() && field.asDateTime() > DiaZero;
}

TF_OrdemCompraDireta::TF_OrdemCompraDireta(QWidget *owner) : TCF_EntryGridXE(owner)
{
    using W = TF_OrdemCompraDireta;
    setObjectName(QStringLiteral("F_OrdemCompraDireta"));
    setWindowTitle(QStringLiteral("Compra Direta"));
    setMinimumSize(1000, 560);
    widgets::LayoutBuilder ui(this);
    F_OrdemCompraDireta = this;

    MainTable->sql().setLines(statements::ListaOrdensCompra);
    // With cached updates, posting a row changes the local cache first. The list depends on this,
    // since each tick is an edit and a post of the row although SELECIONADO is never stored.
    MainTable->setCachedUpdates(true);
    MainTable->setUpdateTableName(QStringLiteral("zelta_mat.ordem_compra"));
    // The types are declared up front because B_LocalizaClick may pass null for the company and
    // for either date, and a null says nothing about its type.
    MainTable->paramByName(QStringLiteral("CODIGO_EMPRESA")).setDataType(data::DataType::Float);
    MainTable->paramByName(QStringLiteral("DATA_INICIAL")).setDataType(data::DataType::Date);
    MainTable->paramByName(QStringLiteral("DATA_FINAL")).setDataType(data::DataType::Date);
    MainTable->paramByName(QStringLiteral("ORIGEM")).setDataType(data::DataType::String);
    MainTable->paramByName(QStringLiteral("ID_ORDEM_VENDA")).setDataType(data::DataType::Float);
    ui.bind(MainTable->afterInsert, &W::MainTableAfterInsert);
    ui.bind(MainTable->beforePost, &W::MainTableBeforePost);
    qryEmpresa->sql().setLines(statements::Empresas);
    dsEmpresa->setDataSet(qryEmpresa);
    Q_Parametros = ui.component<data::Query>("Q_Parametros", data::Generation::Second);
    useGlobalConnection(*Q_Parametros);
    Q_Parametros->sql().setLines(statements::Parametros);

    // Tool bar: the base's commands and the sending, before "&Sair".
    ui.bind(btnNovo, &W::B_NovoClick);
    ui.bind(btnAltera, &W::B_AlteraClick);
    ui.bind(btnExclui, &W::B_ExcluiClick);
    ui.bind(btnLocaliza, &W::B_LocalizaClick);
    ui.bind(btnImprime, &W::B_PrintClick);
    ui.bind(Novo1, &W::B_NovoClick);
    ui.bind(Altera1, &W::B_AlteraClick);
    ui.bind(Exclui1, &W::B_ExcluiClick);
    ui.bind(Imprime1, &W::B_PrintClick);
    btnEnviarOrdemCompra = ui.button(ToolBar1, "btnEnviarOrdemCompra", {"En&viar O.C."},
                                     {"Enviar a(s) orden(s) de compra do processo selecionado"}, widgets::Glyph::Ok,
                                     &W::btnEnviarOrdemCompraClick);
    // Moves the button from where it was created to just before the separator. The separator's
    // index is read after the removal, because taking a widget out shifts the positions behind it.
    // If the separator were not in the layout, the index would be -1 and Qt would append the
    // button at the end.
    if (auto *bar = qobject_cast<QBoxLayout *>(ToolBar1->layout())) {
        bar->removeWidget(btnEnviarOrdemCompra);
        bar->insertWidget(bar->indexOf(Template_Separator3), btnEnviarOrdemCompra);
    }

    // Filter: company and period.
    pnlFiltro = widgets::panel(this, "pnlFiltro", Qt::Horizontal);
    cmbEmpresa = widgets::labelled<widgets::LookupComboBox>(pnlFiltro, "cmbEmpresa", "Empresa", 320);
    cmbEmpresa->setListSource(dsEmpresa, QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("RAZAO_SOCIAL"));
    edtDateInicial = widgets::labelled<widgets::DateEdit>(pnlFiltro, "edtDateInicial", "Período", 100);
    edtDateFinal = widgets::make<widgets::DateEdit>(pnlFiltro, "edtDateFinal");
    edtDateFinal->setFixedWidth(100);
    pnlFiltro->layout()->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding));

    // The list.
    cxGridPrincipal = widgets::make<widgets::Grid>(this, "cxGridPrincipal");
    widgets::place(this, cxGridPrincipal, 1);
    cxGridPrincipalDBTV = new widgets::GridView(this, QStringLiteral("cxGridPrincipalDBTV"));
    cxGridPrincipalDBTV->setDataSource(dsMainTable);
    // Rows are added and removed through the editor window only, so the grid refuses both. It
    // stays editable because the tick column needs it.
    cxGridPrincipalDBTV->setAllowInsert(false);
    cxGridPrincipalDBTV->setAllowDelete(false);
    cxGridPrincipalDBTV->setEditable(true);
    // clang-format off
    widgets::addColumns(cxGridPrincipalDBTV, {
        {"SELECIONADO",                 "",                 30},
        {"ANO_ORDEM_COMPRA",            "Ano",              50, {}, true},
        {"NUMERO_ORDEM_COMPRA",         "Número",           70, {}, true},
        {"NUMERO_ORDEM",                "Documento",        90, {}, true},
        {"REDESPACHO",                  "Redespacho",       70, {}, true},
        {"DATA_EMISSAO",                "Emissão",          80, {}, true},
        {"USUARIO_CRIACAO",             "Usuário",          90, {}, true},
        {"SITUACAO_COMPRA",             "Situação",        150, {}, true},
        {"PREVISAO_ENTREGA",            "Previsão Entrega", 90, {}, true},
        {"LOCAL_ENTREGA",               "Local Entrega",   180, {}, true},
        {"FRETE",                       "Frete",            80, {}, true},
        {"VALOR_TOTAL",                 "Valor Total",     100, {}, true},
        {"SEQUENCIAL_ORDEM_COMPRA",     "",                 60, {}, true},
    });
    // clang-format on
    widgets::GridColumn *tick = cxGridPrincipalDBTV->columnByField(QStringLiteral("SELECIONADO"));
    tick->setEditor(widgets::ColumnEditor::CheckBox);
    // The texts \"1\" and \"0\" are a contract: the validation, the count and the storing of
    // ticked orders all compare the cell with \"1\".
    tick->setCheckValues(QStringLiteral("1"), QStringLiteral("0"));
    tick->onValidate = [this](QString &text) { cxGridPrincipalDBTVSELECIONADOPropertiesValidate(text); };
    widgets::GridColumn *redispatch = cxGridPrincipalDBTV->columnByField(QStringLiteral("REDESPACHO"));
    redispatch->setEditor(widgets::ColumnEditor::CheckBox);
    redispatch->setCheckValues(QStringLiteral("1"), QStringLiteral("0"));
    cxGridPrincipalDBTV->columnByField(QStringLiteral("SEQUENCIAL_ORDEM_COMPRA"))->setVisible(false);
    cxGridPrincipal->setRootView(cxGridPrincipalDBTV);
    ui.bind(cxGridPrincipal, &widgets::Grid::recordDoubleClicked, &W::cxGridPrincipalDblClick);
    // The printer is linked to the list's own view, so the preview is made from that view and not
    // from a separate query.
    PrintGrid->setCurrentLink(cxGridPrincipalDBTV);
    PrintGrid->setTitle(windowTitle());

    // Ticks of the whole list.
    pnlBotoes = widgets::panel(this, "pnlBotoes", Qt::Horizontal);
    btnSelecionarTodos = ui.button(pnlBotoes, "btnSelecionarTodos", {""}, {"Selecionar Todos"}, widgets::Glyph::Ok,
                                   &W::selecionarTodosClick);
    btnDesmarcarTodos = ui.button(pnlBotoes, "btnDesmarcarTodos", {""}, {"Desmarcar Todos"}, widgets::Glyph::Cancel,
                                  &W::desmarcarTodosClick);
    btnInverterSelecao = ui.button(pnlBotoes, "btnInverterSelecao", {""}, {"Inverter Seleção"}, widgets::Glyph::Details,
                                   &W::InverterSelecao);
    pnlBotoes->layout()->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding));

    ui.bind(OnShow, &W::FormShow);
    ui.bind(OnDestroy, &W::FormDestroy);
}

// The global is cleared only while it still points here; a second window built later may have
// taken it over.
TF_OrdemCompraDireta::~TF_OrdemCompraDireta()
{
    if (F_OrdemCompraDireta == this)
        F_OrdemCompraDireta = nullptr;
}

// Opens the window for a caller that brings its own login. If building the window fails, a module
// created for it is removed again, so a failed call leaves no session behind.
TF_OrdemCompraDireta *TF_OrdemCompraDireta::Create(QWidget *AOwner, const QString &AServerName,
                                                   const QString &AUserName, const QString &APassword,
                                                   const QString &ADefaultCompany)
{
    const bool created = login(AServerName, AUserName, APassword, ADefaultCompany);
    try {
        auto *window = windows::createForm<TF_OrdemCompraDireta>(AOwner);
        window->destroyGlobalLibrary = created;
        // Parenting ties the module's life to the window. FormDestroy normally deletes it earlier,
        // and a deleted child leaves its Qt parent by itself, so it is not destroyed twice.
        if (created)
            Global_Library->setParent(window);
        return window;
    } catch (...) {
        if (created)
            delete std::exchange(Global_Library, nullptr);
        throw;
    }
}

// Opens the window on the session that is already running and therefore never closes that session.
TF_OrdemCompraDireta *TF_OrdemCompraDireta::Create(QWidget *AOwner)
{
    auto *window = windows::createForm<TF_OrdemCompraDireta>(AOwner);
    window->destroyGlobalLibrary = false;
    return window;
}

void TF_OrdemCompraDireta::FormCreate()
{
    TCF_EntryGridXE::FormCreate();
    // The editor is built once and reused for every order. It receives this window by reference,
    // so it must not outlive it; FormDestroy sees to that.
    m_detalhe = windows::createForm<TF_OrdemCompraDiretaDetalhe>(this, *this);
    F_OrdemCompraDiretaDetalhe = m_detalhe;
    // Defaults for the plain list: origin \"C\" and no sales order. They are read only when the
    // window is shown or searched, so a caller can still replace them between creation and
    // showing.
    OrigemOrdemCompra = QStringLiteral("C");
    IdOrdemVenda = 0;
    vCodEmpresa = 0;
}

// The order matters: the editor goes first because it works on MainTable, then the table is
// closed, and only then the connection beneath it. A session that was borrowed is left open.
void TF_OrdemCompraDireta::FormDestroy()
{
    delete std::exchange(m_detalhe, nullptr);
    MainTable->close();
    if (destroyGlobalLibrary && Global_Library) {
        Global_Library->DBXConnection->close();
        delete std::exchange(Global_Library, nullptr);
    }
}

void TF_OrdemCompraDireta::FormShow()
{
    // The period follows the server's date, not the workstation's clock. It reaches 30 days back,
    // so opening the window on 31 March starts the search at 1 March.
    const QDate today = DataServidor().date();
    edtDateFinal->setDate(today);
    edtDateInicial->setDate(today.addDays(-30));
    qryEmpresa->close();
    qryEmpresa->open();
    cmbEmpresa->setKeyValue(EmpresaAtual().toText());
    // A list opened for a sales order (\"O\") shows the company handed over by the caller instead
    // of the session's current one, provided that a company was given.
    if (vCodEmpresa > 0 && OrigemOrdemCompra == QLatin1String("O"))
        cmbEmpresa->setKeyValue(QString::number(vCodEmpresa));
    B_LocalizaClick();
}

void TF_OrdemCompraDireta::B_LocalizaClick()
{
    MainTable->close();
    // The company comes from the current row of qryEmpresa, the same row that gives a new order
    // its company. Without any company row the parameter is null.
    const data::Variant company = qryEmpresa->isActive() && !qryEmpresa->isEmpty()
                                      ? qryEmpresa->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()
                                      : data::Variant::null();
    MainTable->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(company);
    // A date box left empty becomes a null parameter instead of a made-up date.
    const auto date = [](const widgets::DateEdit *edit) {
        return edit->date() ? data::Variant(*edit->date()) : data::Variant::null();
    };
    MainTable->paramByName(QStringLiteral("DATA_INICIAL")).setValue(date(edtDateInicial));
    MainTable->paramByName(QStringLiteral("DATA_FINAL")).setValue(date(edtDateFinal));
    MainTable->paramByName(QStringLiteral("ORIGEM")).setValue(OrigemOrdemCompra);
    MainTable->paramByName(QStringLiteral("ID_ORDEM_VENDA")).setValue(IdOrdemVenda);
    MainTable->open();
}

// The editor receives the list's own dataset, so whatever it inserts or posts there passes through
// MainTableAfterInsert and MainTableBeforePost.
void TF_OrdemCompraDireta::B_NovoClick()
{
    m_detalhe->NovoRegistro(*MainTable);
}

void TF_OrdemCompraDireta::B_AlteraClick()
{
    m_detalhe->AlteraRegistro(*MainTable);
}

void TF_OrdemCompraDireta::B_ExcluiClick()
{
    m_detalhe->ExcluiRegistro(*MainTable, true, 0);
}

void TF_OrdemCompraDireta::B_PrintClick()
{
    PrintGrid->preview();
}

void TF_OrdemCompraDireta::cxGridPrincipalDblClick()
{
    // A double click obeys the button's state, so it can't open the editor while changing is
    // disabled.
    if (btnAltera->isEnabled())
        B_AlteraClick();
}

void TF_OrdemCompraDireta::MainTableAfterOpen(data::DataSet &DataSet)
{
    TCF_EntryGridXE::MainTableAfterOpen(DataSet);
    // Year and number together identify an order; the number alone is not treated as the key.
    SetFlagKey(DataSet, {QStringLiteral("ANO_ORDEM_COMPRA"), QStringLiteral("NUMERO_ORDEM_COMPRA")});
    SetFlagField(DataSet, NeverWritten, {});
    for (const QString &money : MoneyColumns)
        DataSet.fieldByName(money).setDisplayFormat(QStringLiteral("###,###,##0.00"));
}

// Writes one number to every column that carries it, so that they can't drift apart. The year is
// the server's current one, and year 2024 with number 57 gives the document text 2024/57.
void TF_OrdemCompraDireta::setNovoNumero(data::DataSet &DataSet, double numero)
{
    const double ano = DataServidor().date().year();
    DataSet.fieldByName(QStringLiteral("SEQUENCIAL_ORDEM_COMPRA")).setValue(numero);
    DataSet.fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).setValue(numero);
    DataSet.fieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).setValue(ano);
    // The conversion to whole numbers keeps the text plain. As a double, a seven-digit number
    // would come out in exponent form.
    DataSet.fieldByName(QStringLiteral("NUMERO_ORDEM"))
        .setValue(QStringLiteral("%1/%2").arg(qint64(ano)).arg(qint64(numero)));
}

void TF_OrdemCompraDireta::MainTableAfterInsert(data::DataSet &DataSet)
{
    const auto set = [&DataSet](const char *field, const data::Variant &value) {
        DataSet.fieldByName(QLatin1String(field)).setValue(value);
    };
    const auto company = [this](const char *field) { return qryEmpresa->fieldByName(QLatin1String(field)).value(); };
    const QDateTime now = DataServidor();
    set("SELECIONADO", 0);
    // The number is drawn as soon as the row is inserted, so the editor can show it. It is checked
    // again when the row is posted, as another order may have taken it by then.
    setNovoNumero(DataSet, ProximaSequencia(QStringLiteral("ZELTA_MAT.SQ_NUMERO_ORDEM_COMPRA")));
    set("DIRETA", 1);
    set("WORKFLOW", 0);
    set("ENVIADA", 0);
    set("TIPO_ACRESCIMO", "P");
    set("TIPO_DESCONTO", "P");
    set("TIPO_FRETE", "C");
    set("CODIGO_INDICE", company("CODIGO_INDICE"));
    set("SITUACAO_COMPRA", situacao::Pendente);
    set("USUARIO_CRIACAO", UsuarioBanco());
    set("DATA_CRIACAO", now);
    set("DATA_EMISSAO", now.date());
    set("CODIGO_EMPRESA", company("CODIGO_EMPRESA"));
    set("DESCRICAO_EMPRESA", company("DESCRICAO_EMPRESA"));
    for (const char *zero : {"ACRESCIMOS", "DESCONTO", "DESCONTO2", "IPI", "FRETE"})
        set(zero, 0);
    set("ORIGEM", OrigemOrdemCompra);
    // Only an order of origin \"O\" keeps the link to its sales order. For the others the column
    // is null, not the 0 that IdOrdemVenda starts with.
    const bool fromExportOrder = OrigemOrdemCompra == QLatin1String("O");
    set("ORIGEM_DESCRICAO", fromExportOrder ? "Ordem Venda" : "Cadastro");
    set("ID_ORDEM_VENDA", fromExportOrder ? data::Variant(IdOrdemVenda) : data::Variant::null());
    // Category 2 is proposed only if it exists. Otherwise the field stays empty, and
    // MainTableBeforePost refuses the order until a category is chosen.
    if (auto category =
            BuscaRegistro(QStringLiteral("ZELTA_MAT.CATEGORIA_COMPRA_DIRETA"), QStringLiteral("CODIGO, DESCRICAO"),
                          QStringLiteral("ID_CATEGORIA_COMPRA_DIRETA"), {}, QStringLiteral("2"))) {
        set("ID_CATEGORIA_COMPRA_DIRETA", 2);
        set("CODIGO_CATEGORIA", category->paramByName(QStringLiteral("CODIGO")).value());
        set("DESCRICAO_CATEGORIA", category->paramByName(QStringLiteral("DESCRICAO")).value());
    }
    // Proposes the place flagged as default. When there is none the field stays empty, which the
    // post accepts.
    if (auto place = BuscaRegistro(QStringLiteral("ZELTA_MAT.LOCAL_ENTREGA"),
                                   QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA, DESCRICAO_LOCAL"),
                                   QStringLiteral("LOCAL_DEFAULT"), {}, QStringLiteral("1"))) {
        set("SEQUENCIAL_LOCAL_ENTREGA", place->paramByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA")).value());
        set("LOCAL_ENTREGA", place->paramByName(QStringLiteral("DESCRICAO_LOCAL")).value());
    }
    set("REDESPACHO", 0);
    // Runs the editor's own currency handler while the new row is current. It comes last, when the
    // company's CODIGO_INDICE is already in place.
    m_detalhe->edtMoedaExit(nullptr);
}

// Draws new numbers until year and number are free. If 2024/57 is taken, the next number is
// written to the row and tested in turn; the fields are read afresh on each pass, so the test sees
// the new key.
void TF_OrdemCompraDireta::renumera(data::DataSet &DataSet)
{
    const auto value = [&DataSet](const char *field) { return DataSet.fieldByName(QLatin1String(field)).asFloat(); };
    while (existeOrdemCompra(value("ANO_ORDEM_COMPRA"), value("NUMERO_ORDEM_COMPRA")))
        setNovoNumero(DataSet, ProximaSequencia(QStringLiteral("ZELTA_MAT.SQ_NUMERO_ORDEM_COMPRA")));
}

// Runs for every post of MainTable, including the one that a tick in the list causes, so a tick
// can also be refused here.
void TF_OrdemCompraDireta::MainTableBeforePost(data::DataSet &DataSet)
{
    const auto field = [&DataSet](const char *name) -> data::Field & {
        return DataSet.fieldByName(QLatin1String(name));
    };
    // The abort leaves the handler and cancels the post. The user therefore sees one message at a
    // time, that of the first failing check.
    const auto refuse = [](const QString &message) {
        widgets::Dialogs::error(message);
        data::silentAbort();
    };
    // Stands before the workflow exit because a new order of either kind needs a free number.
    // Existing orders keep theirs, which would otherwise always be found as taken.
    if (DataSet.state() == data::DataSetState::Insert)
        renumera(DataSet);
    // Orders under workflow skip all the checks that follow, and their PRAZO_ENTREGA is left
    // untouched.
    if (field("WORKFLOW").asFloat() != 0)
        return;
    if (field("ID_CATEGORIA_COMPRA_DIRETA").isNull())
        refuse(QStringLiteral("ATENÇÃO! É obrigatório informar a Categoria da Compra Direta. Por favor verifique."));
    if (field("DATA_EMISSAO").isNull() || field("DATA_EMISSAO").asDateTime() < DiaZero)
        refuse(QStringLiteral("ATENÇÃO! Data de Emissão precisa estar preenchida. Por favor verifique."));
    data::Field &forecast = field("PREVISAO_ENTREGA");
    if (!forecast.isNull() && forecast.asDateTime() >= DiaZero) {
        if (field("DATA_EMISSAO").asDateTime() > forecast.asDateTime())
            refuse(QStringLiteral("ATENÇÃO! Data de Previsão de Entrega precisa ser maior ou igual a Data de "
                                  "Emissão. Por favor verifique."));
        // Counts full days of 86400 seconds from the server's present time. On 10 March at 15:00,
        // a forecast of 15 March at midnight is 378000 seconds away, which the integer division
        // turns into 4.
        const qint64 seconds = std::llabs(DataServidor().secsTo(forecast.asDateTime()));
        field("PRAZO_ENTREGA").setValue(double(seconds / 86400));
    }
    const data::Field &place = field("SEQUENCIAL_LOCAL_ENTREGA");
    // Null and 0 mean that no place was chosen and pass. A positive code must exist; if it
    // doesn't, the place's text is cleared first, so that the row doesn't go on showing a name for
    // an unknown code.
    if (place.asFloat() > 0 &&
        !BuscaRegistro(QStringLiteral("ZELTA_MAT.LOCAL_ENTREGA"), QStringLiteral("DESCRICAO_LOCAL"),
                       QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"), {}, place.value())) {
        field("LOCAL_ENTREGA").clear();
        refuse(QStringLiteral("ATENÇÃO! Local de Entrega não localizado. Por favor verifique."));
    }
}

bool TF_OrdemCompraDireta::possuiItens(double anoOrdemCompra, double numeroOrdemCompra)
{
    return rowExists(statements::PossuiItens, anoOrdemCompra, numeroOrdemCompra);
}

bool TF_OrdemCompraDireta::existeOrdemCompra(double Ano, double Numero)
{
    return rowExists({statements::ExisteOrdemCompra}, Ano, Numero);
}

// The silent twin of the tick validation, judging the current row of MainTable. The two must
// follow the same rules, or ticking the whole list would accept orders that a single tick refuses.
// The item query comes last, so it is spared when a field already decides.
bool TF_OrdemCompraDireta::podeEnviar()
{
    const QString situation = MainTable->fieldByName(QStringLiteral("SITUACAO_COMPRA")).asString();
    if (situation == situacao::Pendente || situation == situacao::LiberadoAprovacao || situation == situacao::Reprovado)
        return false;
    if (!dataPreenchida(MainTable->fieldByName(QStringLiteral("PREVISAO_ENTREGA"))))
        return false;
    return possuiItens(MainTable->fieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).asFloat(),
                       MainTable->fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).asFloat());
}

// Only an order that may be sent is ticked: a refused tick leaves the box as it was, with the last failing
// check's text. The grid writes and posts a tick that passes.
void TF_OrdemCompraDireta::cxGridPrincipalDBTVSELECIONADOPropertiesValidate(QString &text)
{
    // Removing a tick needs no check.
    if (text != QLatin1String("1"))
        return;
    // Each check overwrites the text of the one before. A pending order that has items but no
    // forecast therefore reports the missing forecast, not its situation.
    QString error;
    const QString situation = MainTable->fieldByName(QStringLiteral("SITUACAO_COMPRA")).asString();
    if (situation == situacao::Pendente || situation == situacao::LiberadoAprovacao || situation == situacao::Reprovado)
        error = QStringLiteral("OPERAÇÃO NÃO PERMITIDA! Não é permitido selecionar uma Ordem de Compra com a "
                               "situação %1. Por favor verifique!")
                    .arg(situation);
    if (!dataPreenchida(MainTable->fieldByName(QStringLiteral("PREVISAO_ENTREGA"))))
        error = MsgPrevisao;
    if (!possuiItens(MainTable->fieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).asFloat(),
                     MainTable->fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).asFloat()))
        error = MsgItens;
    if (error.isEmpty())
        return;
    widgets::Dialogs::error(error);
    data::silentAbort();
}

// Walks the rows that the grid's filter lets through and asks `mark` for each new value; an empty
// answer leaves the row alone. Rows that can't be sent are passed over without a message.
void TF_OrdemCompraDireta::marcaEnviaveis(const std::function<std::optional<int>(int atual)> &mark)
{
    if (!MainTable->isActive())
        return;
    // Kept so that the user's row can be restored after the walk. It is not positive when there is
    // no current row, and then nothing is restored.
    const int current = MainTable->recNo();
    MainTable->disableControls();
    try {
        for (int row : cxGridPrincipalDBTV->filteredRows()) {
            // View rows count from 0 and record numbers from 1, so view row 0 is record 1.
            MainTable->setRecNo(row + 1);
            const int atual = int(MainTable->fieldByName(QStringLiteral("SELECIONADO")).asInteger());
            const std::optional<int> novo = mark(atual);
            // `mark` is asked first, so a row that already has the wanted value costs no item
            // query.
            if (!novo || !podeEnviar())
                continue;
            MainTable->edit();
            MainTable->fieldByName(QStringLiteral("SELECIONADO")).setValue(*novo);
            MainTable->post();
        }
    } catch (...) {
        // A post can be refused by MainTableBeforePost in the middle of the walk. The row and the
        // controls must be restored here too, or the grid would stay frozen; ticks posted before
        // the failure remain.
        if (current > 0)
            MainTable->setRecNo(current);
        MainTable->enableControls();
        throw;
    }
    if (current > 0)
        MainTable->setRecNo(current);
    MainTable->enableControls();
}

// Takes 1 to tick and 0 to clear. Rows already at that value are not posted again.
void TF_OrdemCompraDireta::SelecionaTodos(int selecao)
{
    marcaEnviaveis([selecao](int atual) { return atual != selecao ? std::optional<int>(selecao) : std::nullopt; });
}

void TF_OrdemCompraDireta::InverterSelecao()
{
    // Only 1 counts as ticked, so any other value turns into 1.
    marcaEnviaveis([](int atual) { return std::optional<int>(atual == 1 ? 0 : 1); });
}

void TF_OrdemCompraDireta::selecionarTodosClick()
{
    SelecionaTodos(1);
}

void TF_OrdemCompraDireta::desmarcarTodosClick()
{
    SelecionaTodos(0);
}

// Counts what the grid shows: a ticked order hidden by a filter is left out, just as
// gravaSelecionados leaves it out.
int TF_OrdemCompraDireta::quantidadeSelecionados()
{
    const widgets::GridColumn *tick = cxGridPrincipalDBTV->columnByField(QStringLiteral("SELECIONADO"));
    int count = 0;
    for (int row : cxGridPrincipalDBTV->filteredRows())
        count += cxGridPrincipalDBTV->cellText(row, tick) == QLatin1String("1") ? 1 : 0;
    return count;
}

void TF_OrdemCompraDireta::gravaSelecionados()
{
    if (!MainTable->isActive() || MainTable->isEmpty())
        return;
    const auto column = [this](const char *field) { return cxGridPrincipalDBTV->columnByField(QLatin1String(field)); };
    MainTable->disableControls();
    try {
        // The lists are emptied first, so that orders from an earlier sending don't mix with this
        // one.
        LimpaClausulaIn(20);
        LimpaClausulaIn(21);
        LimpaClausulaIn(ListaOrdensMarcadas);
        cxGridPrincipal->expandAll();
        for (int row : cxGridPrincipalDBTV->filteredRows()) {
            if (cxGridPrincipalDBTV->cellText(row, column("SELECIONADO")) != QLatin1String("1"))
                continue;
            const double numero = cxGridPrincipalDBTV->value(row, column("NUMERO_ORDEM_COMPRA")).toDouble();
            const double ano = cxGridPrincipalDBTV->value(row, column("ANO_ORDEM_COMPRA")).toDouble();
            GravaClausulaIn(20, numero);
            GravaClausulaIn(21, ano);
            // The pair keeps year and number together. With 2023/5 and 2024/7 ticked, the separate
            // lists of numbers and years would also match 2023/7 and 2024/5; the pairs match just
            // the two orders.
            GravaClausulaIn(ListaOrdensMarcadas, parOrdem(ano, numero));
        }
    } catch (...) {
        MainTable->enableControls();
        throw;
    }
    MainTable->enableControls();
}

void TF_OrdemCompraDireta::btnEnviarOrdemCompraClick()
{
    if (quantidadeSelecionados() == 0) {
        widgets::Dialogs::error(MsgSelecionar);
        data::silentAbort();
    }
    if (!dataPreenchida(MainTable->fieldByName(QStringLiteral("PREVISAO_ENTREGA")))) {
        widgets::Dialogs::error(MsgPrevisao);
        data::silentAbort();
    }
    if (!possuiItens(MainTable->fieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).asFloat(),
                     MainTable->fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).asFloat())) {
        widgets::Dialogs::error(MsgItens);
        data::silentAbort();
    }
    F_OrdemCompraDiretaEnviar = windows::createForm<TF_OrdemCompraDiretaEnviar>(this);
    // Owns the window from here on, so it is destroyed when the method ends, even if storing the
    // ticks or opening the query throws.
    const std::unique_ptr<TF_OrdemCompraDiretaEnviar> release(F_OrdemCompraDiretaEnviar);
    // Must come before the supplier query is opened, so that the query runs with this selection
    // already stored.
    gravaSelecionados();
    F_OrdemCompraDiretaEnviar->Q_FornecedorGrid->close();
    F_OrdemCompraDiretaEnviar->Q_FornecedorGrid->open();
    F_OrdemCompraDiretaEnviar->showModal();
}

} // namespace zelta::purchaseorders
