/*
 * Runs the detail window of an export order, from filling its controls to saving and closing. The
 * order itself stays in the list's MainTable, which this window reads and writes directly.
 * FormCreate makes the satellites, FormShow brings the window into line with the current order,
 * and a change of page loads a tab's data on its first visit. Because one window serves one order
 * after another, FormShow must first reset the loaded flags and close the previous order's
 * queries. It then reads the company parameters, on which the later type, column and tab rules
 * depend.
 */
#include "exportorders/orders/U_OrdemVendaExportacaoDetalhe.h"

#include "exportorders/orders/OrderHeaderStatements.h"
#include "exportorders/orders/OrderStatements.h"
#include "exportorders/orders/U_OrdemVendaExportacao.h"
#include "exportorders/orders/U_OrdemVendaExportacaoComplemento.h"
#include "framework/session/U_ZELTA.h"
#include "platform/data/Abort.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/reports/DataSetRowSource.h"
#include "platform/reports/Report.h"
#include "platform/settings/PrivateFile.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace zelta::exportorders {

namespace {

// Makes a named query and sets its text without opening it, so the constructor can make these
// queries before any order or company is known.
data::Query *query(widgets::LayoutBuilder<TF_OrdemVendaExportacaoDetalhe> &ui, const char *name, const QString &text,
                   const char *database = "Data_Base")
{
    auto *made = ui.component<data::Query>(QLatin1String(name), data::Generation::First);
    made->setDatabaseName(QLatin1String(database));
    made->sql().setText(text);
    return made;
}

// Closing first makes the new parameter value take effect and the rows be read afresh, even when
// the value is the same as before.
void reopen(data::Query &query, const QString &param, const data::Variant &value)
{
    query.close();
    query.paramByName(param).setValue(value);
    query.open();
}

// The window's second grid style sheet (the first is the grids' own look): odd records shaded, the focused
// record in a warm tone.
const widgets::GridStyleSheet SecondGridStyleSheet{{}, {}, {{}, QColor(238, 243, 250)}, {{}, QColor(255, 236, 196)}};

} // namespace

// Gives a folder for one user, ending in a slash: user id 1000 gets ZELTA-1000/ under the system's
// temporary folder. It throws when the folder can't be made or fails the ownership and mode check.
QString temporaryFolder()
{
    const QString path = QDir::temp().filePath(QStringLiteral("ZELTA-%1").arg(getuid())) + QLatin1Char('/');
    const QByteArray native = QFile::encodeName(path);
    // An existing folder is the normal case after the first call, so EEXIST is no error here. Who
    // owns it and who may enter it is decided by the check below.
    if (mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        throw std::runtime_error(
            QStringLiteral("Não foi possível criar a pasta temporária %1.").arg(path).toStdString());
    struct stat info
    {
    };
    // The mask 077 keeps the group and other bits: mode 0750 leaves 050 and is refused, mode 0700
    // leaves 0 and passes.
    if (lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid() ||
        (info.st_mode & 077) != 0)
        throw std::runtime_error(
            QStringLiteral("A pasta temporária %1 não pertence ao usuário ou está aberta a outros usuários.")
                .arg(path)
                .toStdString());
    return path;
}

QString temporaryFilePath(const QString &folder, const QString &storedName)
{
    // Stored names may come from either kind of path separator.
    const qsizetype lastSeparator =
        std::max(storedName.lastIndexOf(QLatin1Char('/')), storedName.lastIndexOf(QLatin1Char('\\')));
    // For C:\docs\a.pdf the last separator is at index 7, so the name is a.pdf. Without a
    // separator the index is -1 and the whole name is kept from position 0.
    const QString baseName = storedName.mid(lastSeparator + 1);
    // A name such as docs/ leaves nothing, and a name of dots only, such as .., would mean a
    // folder and lead out of the target one. Both are refused.
    if (baseName.isEmpty() || baseName.count(QLatin1Char('.')) == baseName.size())
        throw std::runtime_error(QStringLiteral("Nome de arquivo inválido: \"%1\".").arg(storedName).toStdString());
    return QDir(folder).filePath(baseName);
}

// Only the base name counts, so a/x.pdf and b/x.pdf go to the same path and the later content
// replaces the earlier.
QString writeTemporaryFile(const QString &folder, const QString &storedName, const QByteArray &content)
{
    const QString path = temporaryFilePath(folder, storedName);
    // The private writer makes a new owner-only file and renames it over the name, so a link found there
    // is replaced, never followed.
    if (const settings::WriteResult written = settings::writePrivateFile(path, content); !written)
        throw std::runtime_error(written.error().toStdString());
    return path;
}

namespace {
// The table is a static local, built on first use. Registrations run while other source files'
// statics are still being initialised, in an order the language does not fix, and a
// namespace-level vector might not exist yet.
std::vector<TF_OrdemVendaExportacaoDetalhe::Satellite> &registeredSatellites()
{
    static std::vector<TF_OrdemVendaExportacaoDetalhe::Satellite> table;
    return table;
}
} // namespace

// Keeps the table sorted by place, whatever order the registrations run in. An equal place goes
// after those present: adding 3 to 1, 3, 7 puts it just before the 7.
TF_OrdemVendaExportacaoDetalhe::SatelliteRegistration::SatelliteRegistration(Satellite entry)
{
    auto &table = registeredSatellites();
    const auto at = std::upper_bound(table.begin(), table.end(), entry.place,
                                     [](int place, const Satellite &other) { return place < other.place; });
    table.insert(at, std::move(entry));
}

const std::vector<TF_OrdemVendaExportacaoDetalhe::Satellite> &TF_OrdemVendaExportacaoDetalhe::satelliteTable()
{
    return registeredSatellites();
}

// The owner and the list are separate arguments. The list is held by reference and its data
// sources are bound to the header controls, so it must outlive this window.
TF_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe(QWidget *owner, TF_OrdemVendaExportacao &list)
    : TF_DetailGrid5(owner), m_list(list)
{
    using W = TF_OrdemVendaExportacaoDetalhe;
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoDetalhe"));
    setWindowTitle(QStringLiteral("Detalhes Ordem Venda de Exportação"));
    widgets::LayoutBuilder ui(this);
    data::DataSource *orderSource = list.DS_MainTable;

    Q_ParametroExportacao = query(ui, "Q_ParametroExportacao", statements::ParametrosExportacao);
    Q_ParametroMatriz = query(ui, "Q_ParametroMatriz", statements::ParametrosMatriz);
    Q_Integracao_DUZA = query(ui, "Q_Integracao_DUZA", statements::FilaIntegracao, "data_base");
    Q_Integracao_DUZA->setCachedUpdates(true);
    DS_Integracao_DUZA = ui.component<data::DataSource>("DS_Integracao_DUZA");
    DS_Integracao_DUZA->setDataSet(Q_Integracao_DUZA);

    // Print and DUZA commands: their handlers come with the closure and DUZA part.
    B_Imprimir = ui.button(ToolBar1, "B_Imprimir", {"&Imprimir"}, {"Imprimir Ordem de Venda"}, widgets::Glyph::Print);
    B_Integrar_DUZA = ui.button(ToolBar1, "B_Integrar_DUZA", {"Integrar DUZA"}, {}, widgets::Glyph::None);
    B_Integrar_DUZA->hide();

    // Header.
    QFrame *header = widgets::panel(this, "pnlCabecalho", Qt::Horizontal);
    auto *empresa = widgets::labelled<widgets::DataLabel>(header, "dbEmpresa", "Empresa", 260);
    empresa->bind(list.DS_Empresa, QStringLiteral("RAZAO_SOCIAL"));
    widgets::labelled<widgets::DataLabel>(header, "dbOrdemVenda", "Ordem Venda", 80)
        ->bind(orderSource, QStringLiteral("ID_ORDEM_VENDA"));
    DBEdit1 = widgets::labelled<widgets::Edit>(header, "DBEdit1", "Descrição", 320);
    DBEdit1->bind(orderSource, QStringLiteral("DESCRICAO"));
    widgets::labelled<widgets::DataLabel>(header, "dbUsuarioDigitacao", "Usuário Digitação", 100)
        ->bind(orderSource, QStringLiteral("USUARIO_CRIACAO"));
    QFrame *header2 = widgets::panel(this, "pnlCabecalho2", Qt::Horizontal);
    rgCategoria = widgets::make<widgets::RadioGroup>(header2, "rgCategoria", QStringLiteral("Categoria"));
    rgCategoria->setItems({QStringLiteral("Com Contrato"), QStringLiteral("Sem Contrato")});
    // Values pair with the items by position: the first choice stores C, the second S. The
    // category rules below compare with C, so changing these codes means changing those tests.
    rgCategoria->setValues({QStringLiteral("C"), QStringLiteral("S")});
    rgCategoria->setColumns(2);
    rgCategoria->bind(orderSource, QStringLiteral("CATEGORIA"));
    pnlTipo = widgets::panel(header2, "pnlTipo", Qt::Horizontal);
    rdgTipo = widgets::make<widgets::RadioGroup>(pnlTipo, "rdgTipo", QStringLiteral("Tipo"));
    rdgTipo->setItems({QStringLiteral("Exportação Direta"), QStringLiteral("Exportação Indireta (Estoque)"),
                       QStringLiteral("Exportação Indireta (Compra)"), QStringLiteral("Venda Fins Exportação")});
    // These lists also pair by position. They hold only until the window shows, when
    // rebuildTypeChoices replaces both, so a new type has to be added there too.
    rdgTipo->setValues({QStringLiteral("ED"), QStringLiteral("IE"), QStringLiteral("IC"), QStringLiteral("FE")});
    rdgTipo->setColumns(4);
    rdgTipo->bind(orderSource, QStringLiteral("TIPO"));
    dbIntegracao = widgets::labelled<widgets::DataLabel>(header2, "dbIntegracao", "Integração", 90);
    dbIntegracao->bind(DS_Integracao_DUZA, QStringLiteral("STATUS_INTEGRACAO"));
    dbOperacao = widgets::labelled<widgets::DataLabel>(header2, "dbOperacao", "Operação", 90);
    dbOperacao->bind(DS_Integracao_DUZA, QStringLiteral("TIPO_TRANSACAO"));
    // A click adjusts what depends on the group directly, while a changed value goes through
    // headerValueChanged, which can also run when the list moves to another row.
    ui.bind(rgCategoria, &widgets::RadioGroup::clicked, &W::rgCategoriaClick);
    ui.bind(rgCategoria, &widgets::RadioGroup::changed, &W::headerValueChanged);
    ui.bind(rdgTipo, &widgets::RadioGroup::clicked, &W::rdgTipoClick);
    ui.bind(rdgTipo, &widgets::RadioGroup::changed, &W::headerValueChanged);

    // Tabs.
    PageControl1 = widgets::pageControl(this, "PageControl1");
    TabDados = ui.page(PageControl1, "TabDados", {"Venda"});
    TabProdutos = ui.page(PageControl1, "TabProdutos", {"Produtos"});
    tbContraMarca = ui.page(PageControl1, "tbContraMarca", {"Contra Marca"});
    TabLinhaProducao = ui.page(PageControl1, "TabLinhaProducao", {"Produção"});
    tabOrdemCompra = ui.page(PageControl1, "tabOrdemCompra", {"Ordem Compra"});
    TabInvoices = ui.page(PageControl1, "TabInvoices", {"Invoices"});
    TabFinanceiro = ui.page(PageControl1, "TabFinanceiro", {"Financeiro"});
    TabDocumento = ui.page(PageControl1, "TabDocumento", {"Documentos"});
    TabDocsAnexos = ui.page(PageControl1, "TabDocsAnexos", {"Documentos Anexos"});
    tabOrdensPagamento = ui.page(PageControl1, "tabOrdensPagamento", {"Ordens Pagamento"});
    PageControl2 = widgets::pageControl(TabDados, "PageControl2");
    ui.page(PageControl2, "TabNegociacao", {"Negociação"});
    ui.page(PageControl2, "TabCondicoes", {"Condições"});
    ui.page(PageControl2, "TabDadosBancarios", {"Dados Bancários"});
    ui.page(PageControl2, "TabExigencias", {"Exigências"});
    Q_TipoExportacao = query(ui, "Q_TipoExportacao", statements::TiposExportacao);
    DS_TipoExportacao = ui.component<data::DataSource>("DS_TipoExportacao");
    DS_TipoExportacao->setDataSet(Q_TipoExportacao);
    Q_Proforma = query(ui, "Q_Proforma", statements::Proforma);
    Q_Proforma->setCachedUpdates(true);
    Q_AtualizaEmpresaProducaoProforma =
        query(ui, "Q_AtualizaEmpresaProducaoProforma", statements::EmpresasProducaoProforma);
    Q_VerificaOrdemProducao = query(ui, "Q_VerificaOrdemProducao", statements::OrdensProducao);
    buildSaleTab();
    buildDuzaQueue();
    buildOrderPrint();
    // Connected after the pages are added, because QTabWidget also signals a change when it
    // receives its first page, and the tab table is still empty then.
    ui.bind(PageControl1, &QTabWidget::currentChanged, &W::PageControl1Change);
    buildInvoicesTab();
    buildFinanceTab();
    buildPaymentOrdersTab();
    buildCounterMarkTab();
    buildPurchaseTab();
    bindInvoiceLevel();
    // Needs the pages to exist, since it stores their pointers. It assigns the whole table, so a
    // step added through tabEntry before this call would be lost, and one added after it is kept.
    buildTabTable();
    buildContainerLevel();
    buildContainerProductLevel();
    buildItemsTab();
    buildProductionTab();
    buildDocumentsTabs();

    FirstTabField = DBEdit1;
    setActiveControl(DBEdit1);
}

TF_OrdemVendaExportacaoDetalhe::~TF_OrdemVendaExportacaoDetalhe()
{
    // Satellites are deleted here, while this window's members still exist. One that is parented
    // to this window leaves its list of children on deletion, so QWidget's destructor does not
    // delete it again.
    for (auto &[name, window] : m_satellites)
        delete window;
}

// The entries that this frame fills; the tabs' own parts add their steps to them.
void TF_OrdemVendaExportacaoDetalhe::buildTabTable()
{
    using W = TF_OrdemVendaExportacaoDetalhe;
    // An order in editing is posted and taken back into editing before its items are shown.
    const auto postOrder = [this] {
        if (order().isEditing()) {
            order().post();
            order().edit();
        }
    };
    // An entry holds the tab, its loaded flag, the steps for every switch and the steps for the
    // first visit. Without a flag the first-visit steps run on every switch too. The flags are
    // member pointers, so reiniciaControlesTela can clear them without knowing the table.
    m_tabs = {
        {TabProdutos, &W::abriuProdutosInvoice, {postOrder}, {}},
        {TabInvoices, &W::abriuInvoice, {}, {[this] { abreInvoices(); }}},
        {TabLinhaProducao,
         &W::abriuProducao,
         {},
         {[this] { AbreEmpresasProducao(); }, [this] { AbreEtiquetasOrdem(); }}},
        {TabFinanceiro, &W::abriuFinanceiro, {}, {[this] {
             abreDescontos();
             abreContratoCambio();
             abreResumoFinanceiro();
         }}},
        {TabDocumento, &W::abriuDocumentos, {}, {}},
        {TabDocsAnexos, &W::abriuDocsAnexos, {}, {}},
        // Reloads on every switch: the payment orders, whose focused one becomes current with its links.
        {tabOrdensPagamento, nullptr, {}, {[this] { abreOrdensPagamento(); }}},
    };
}

// Meant for tabs known to have an entry. TabDados, tbContraMarca and tabOrdemCompra have none in
// the table built above, so asking for one of them throws until an entry is added.
TF_OrdemVendaExportacaoDetalhe::TabEntry &TF_OrdemVendaExportacaoDetalhe::tabEntry(QWidget *tab)
{
    for (TabEntry &entry : m_tabs)
        if (entry.tab == tab)
            return entry;
    throw std::logic_error("no tab table entry for " + tab->objectName().toStdString());
}

void TF_OrdemVendaExportacaoDetalhe::PageControl1Change()
{
    QWidget *current = PageControl1->currentWidget();
    for (TabEntry &entry : m_tabs) {
        if (entry.tab != current)
            continue;
        // These steps run before the flag is tested, so going back to TabProdutos posts an order
        // in editing again although its items are already loaded.
        for (const auto &step : entry.everySwitch)
            step();
        if (entry.loaded && this->*entry.loaded)
            return;
        for (const auto &step : entry.firstTime)
            step();
        // The flag is set after the loading steps, so if one of them throws, the tab counts as not
        // loaded and its next visit tries again.
        if (entry.loaded)
            this->*entry.loaded = true;
        return;
    }
}

// Gives null for an unknown name, and for any name before FormCreate has run, so callers must test
// the result.
QWidget *TF_OrdemVendaExportacaoDetalhe::satellite(const QString &name) const
{
    for (const auto &[satelliteName, window] : m_satellites)
        if (satelliteName == name)
            return window;
    return nullptr;
}

void TF_OrdemVendaExportacaoDetalhe::FormCreate()
{
    TF_DetailGrid5::FormCreate();
    // The extra writing belongs to saving only: when the commit is for a deletion, GravaComOrdem
    // is skipped.
    OnCommit = [this](bool deleting) {
        if (!deleting)
            GravaComOrdem();
    };
    OnCancel = [] {};
    FirstTabField = DBEdit1;
    // Satellites are made in order of their place, after the constructor has finished, so a
    // factory can already use this window's controls and its list.
    for (const Satellite &entry : satelliteTable())
        m_satellites.emplace_back(entry.name, entry.create(*this));
}

// This is the list's own dataset, so a move in the list changes which order the window's methods
// read and write.
data::Query &TF_OrdemVendaExportacaoDetalhe::order() const
{
    return *m_list.MainTable;
}

// True only until the new row is posted; after that the order counts as an existing one, even
// while it is being edited.
bool TF_OrdemVendaExportacaoDetalhe::isNewOrder() const
{
    return order().state() == data::DataSetState::Insert;
}

// The start-up, run when the window shows and again by New.
void TF_OrdemVendaExportacaoDetalhe::FormShow()
{
    TF_DetailGrid5::FormShow();
    // Taken before the user can edit, so that the former proforma number is still known once the
    // field has changed.
    numeroProformaOld = order().fieldByName(QStringLiteral("NUMERO_PROFORMA")).asString();
    empresaMatriz = U_ZELTA::EmpresaMatriz(order().fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
    AtualizaLegendaEncerramento();
    // Has to come before the steps below open anything, or it would close what they have just read
    // for this order.
    reiniciaControlesTela();
    // TabDados has no entry in the tab table, so this switch loads nothing. The other tabs wait
    // for their first visit.
    PageControl1->setCurrentWidget(TabDados);
    // rebuildTypeChoices and distribuiProducaoEncomendada read the parameters opened here, so this
    // call must come before them. It needs empresaMatriz, set above.
    buscaParametrosExp();
    ConfiguraColunasContainer();
    configuraGradeProdutos();
    rebuildTypeChoices();
    Q_Integracao_DUZA->close();
    Q_Integracao_DUZA->open();
    widgets::setTabPageVisible(TabDocumento, false);
    cxGrdProducao->setVisible(distribuiProducaoEncomendada());
    habilitaImpressaoDocumento();
    setInvoiceValueCaptions();
    TempZelta = temporaryFolder();
    // Save steps and a pending production proforma left by the order shown before must not be
    // carried out when this one is saved.
    m_saveSteps.clear();
    m_proformaProducaoPendente = 0;
    startSaleTab();
    cxGrid5DBTableView1->setStyleSheet(SecondGridStyleSheet);
    BloqueiaCamposProforma();
    // Category and type can be chosen only while the order is new. For a stored order both groups
    // are locked.
    const bool isNew = isNewOrder();
    rgCategoria->setEnabled(isNew);
    rdgTipo->setEnabled(isNew);
    data::Query control(data::Generation::First);
    control.setDatabaseName(QStringLiteral("Data_Base"));
    control.sql().setText(statements::ControleFinanceiroOP);
    control.paramByName(QStringLiteral("CODIGO_EMPRESA"))
        .setValue(order().fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    control.open();
    // No row for the company, or a value other than 1, means off. This must be known before
    // ConfiguraAbasCategoria, which uses it to decide on the finance tab.
    vAtivaControleFinanceiroNaOrdemPagamento =
        !control.isEmpty() && control.fieldByName(QStringLiteral("ATIVA_CONTROLE_FINANCEIRO_OP")).asFloat() == 1;
    configuraControleFinanceiroOP();
    ConfiguraAbasCategoria();
    if (isNew)
        order()
            .fieldByName(QStringLiteral("MARCA"))
            .setValue(m_list.Q_Empresa->fieldByName(QStringLiteral("NOME_FANTASIA")).value());
    ConfiguraControlesDuza();
    if (isNew) {
        dbIntegracao->clear();
        dbOperacao->clear();
    }
    abreOrdensCompra();
    // Nobody has clicked when the window shows, so the click handlers are called directly to fit
    // the type panel and the type's tabs to the order.
    rgCategoriaClick();
    rdgTipoClick();
    widgets::setTabPageVisible(tbContraMarca,
                               order().fieldByName(QStringLiteral("EXIGE_CONTROLE_CONTRA_MARCA")).asString() ==
                                   QLatin1String("1"));
    abreContraMarcas();
    qryResumoFinanceiroHistorico->close();
    qryResumoFinanceiroHistorico->open();
}

// The export types the order's company offers: sales for export purposes only where the company allows them.
void TF_OrdemVendaExportacaoDetalhe::rebuildTypeChoices()
{
    QStringList captions{QStringLiteral("Exportação Direta"), QStringLiteral("Exportação Indireta (Estoque)"),
                         QStringLiteral("Exportação Indireta (Compra)")};
    QStringList values{QStringLiteral("ED"), QStringLiteral("IE"), QStringLiteral("IC")};
    if (Q_ParametroExportacao->isActive() &&
        Q_ParametroExportacao->fieldByName(QStringLiteral("ATIVA_VENDA_FINS_EXPORTACAO")).asString() ==
            QLatin1String("1")) {
        captions << QStringLiteral("Venda Fins Exportação");
        values << QStringLiteral("FE");
    }
    // Blocks the group's signals to the end of the method. Otherwise replacing the lists could run
    // the handlers while captions, values and the order's type do not yet agree.
    const QSignalBlocker quiet(rdgTipo);
    rdgTipo->setItems(captions);
    rdgTipo->setValues(values);
    // One column for each type offered: four when the company's parameter is 1, else three.
    rdgTipo->setColumns(int(values.size()));
    rdgTipo->setValue(order().fieldByName(QStringLiteral("TIPO")).asString());
}

void TF_OrdemVendaExportacaoDetalhe::reiniciaControlesTela()
{
    // Clearing the flags makes the first-visit steps run again, so a tab opened for the previous
    // order reads its data anew for this one.
    for (bool *flag : {&abriuProdutosInvoice, &abriuProducao, &abriuInvoice, &abriuFinanceiro, &abriuRemessaArmazem,
                       &abriuDocumentos, &abriuDocsAnexos})
        *flag = false;
    // The invoices read belong to the order shown before: the sale tab must not lock this one's commission
    // on them, and the Invoices tab reads them again on its next visit.
    Q_Invoice->close();
    // Likewise its containers, so that a release or a move never acts on the order shown before.
    Q_Container->close();
    Q_ContainerProduto->close();
    // Likewise the payment orders of that order and the one current.
    Q_OrdensPagamento->close();
    setOrdemPagamentoAtual(0);
    for (data::Query *links : {qryOPInvoice, qryInvoiceContrato, qryMovimentacaoFinanceira})
        links->close();
    // Another order, or a new one, never sees the items, images, attached files or counter-marks of the order
    // shown before, nor may its commands act on them.
    Q_Produto->close();
    Q_Anexos->close();
    qryDocsAnexos->close();
    Q_ContraMarca->close();
    // Nor the production companies or boxes, which a transfer would otherwise move.
    Q_OrdemLinhaOP->close();
    Q_EtqOv->close();
}

// Runs from FormShow and again through ConfiguraAbasCategoria whenever the category changes on
// screen, since the proforma rule depends on both the company and the category.
void TF_OrdemVendaExportacaoDetalhe::buscaParametrosExp()
{
    if (!order().isActive())
        return;
    const data::Variant company = order().fieldByName(QStringLiteral("CODIGO_EMPRESA")).value();
    reopen(*Q_ParametroExportacao, QStringLiteral("codigo_empresa"), company);
    // Both conditions must hold: a company with UTILIZA_PROFORMA at 1 requires a proforma for
    // category C, but not for S.
    obrigaInformarProforma =
        Q_ParametroExportacao->fieldByName(QStringLiteral("UTILIZA_PROFORMA")).asString() == QLatin1String("1") &&
        order().fieldByName(QStringLiteral("CATEGORIA")).asString() == QLatin1String("C");
    // Turning an order in editing from C to S empties its proforma fields. An order that is only
    // being viewed is left unchanged.
    if (!obrigaInformarProforma && order().isEditing())
        for (const char *field : {"NUMERO_PROFORMA", "ID_PROFORMA", "IMPORTADOR_PROFORMA"})
            order().fieldByName(QLatin1String(field)).clear();
    edtProforma->setReadOnly(!obrigaInformarProforma);
    edtProforma->setColor(obrigaInformarProforma ? widgets::Colors::Window : widgets::Colors::BtnFace);
    btnProforma->setEnabled(obrigaInformarProforma);
    // A user who may not change orders releases no company either: the tick is written at once.
    DbtvProducao->columnByField(QStringLiteral("LIBERADO"))
        ->setReadOnly(NO_Update || (obrigaInformarProforma && distribuiProducaoEncomendada()));
    // A row being inserted has no company until the list's defaults run.
    if (!company.isNull() && company.toDouble() != empresaMatriz)
        reopen(*Q_ParametroMatriz, QStringLiteral("codigo_empresa_matriz"), double(empresaMatriz));
}

void TF_OrdemVendaExportacaoDetalhe::ConfiguraAbasCategoria()
{
    const bool withContract = order().fieldByName(QStringLiteral("CATEGORIA")).asString() == QLatin1String("C");
    for (QWidget *tab : {TabInvoices, TabDocumento, TabDocsAnexos, tabOrdensPagamento})
        widgets::setTabPageVisible(tab, withContract);
    // The finance tab needs a contract and also the payment order control switched off. With that
    // control on it is hidden for both categories.
    widgets::setTabPageVisible(TabFinanceiro, withContract && !vAtivaControleFinanceiroNaOrdemPagamento);
    // The category has just been applied to the tabs; the proforma field and button depend on it
    // as well and are brought up to date here.
    buscaParametrosExp();
}

// The bound header controls follow the list's row also while this window is hidden; the tabs follow them
// only on screen.
void TF_OrdemVendaExportacaoDetalhe::headerValueChanged()
{
    if (isVisible())
        ConfiguraAbasCategoria();
}

void TF_OrdemVendaExportacaoDetalhe::rgCategoriaClick()
{
    // Any value other than C, an empty one included, hides and disables the type panel. The tabs
    // are not touched here.
    const bool withContract = order().fieldByName(QStringLiteral("CATEGORIA")).asString() == QLatin1String("C");
    pnlTipo->setEnabled(withContract);
    pnlTipo->setVisible(withContract);
}

void TF_OrdemVendaExportacaoDetalhe::rdgTipoClick()
{
    applyTypeRule();
}

// The tabs of a contract order by its type: production only for direct export, purchase for bought goods.
void TF_OrdemVendaExportacaoDetalhe::applyTypeRule()
{
    // An order without contract shows "Produção" as a freshly made window does, whatever order came before.
    if (order().fieldByName(QStringLiteral("CATEGORIA")).asString() != QLatin1String("C")) {
        widgets::setTabPageVisible(TabLinhaProducao, true);
        return;
    }
    const QString type = order().fieldByName(QStringLiteral("TIPO")).asString();
    widgets::setTabPageVisible(TabLinhaProducao, type == QLatin1String("ED"));
    const QString informarOrdemCompra =
        Q_ParametroExportacao->fieldByName(QStringLiteral("INFORMAR_ORDEM_COMPRA")).asString();
    // Type IC shows the purchase tab whatever the parameter says. Type ED shows it only when
    // INFORMAR_ORDEM_COMPRA is 1, beside the production tab.
    widgets::setTabPageVisible(tabOrdemCompra,
                               type == QLatin1String("IC") || informarOrdemCompra == QLatin1String("1"));
    // The button needs exactly 0, so it is hidden for 1 and for a blank value. Type IC with 0 has
    // both tab and button; type ED with 1 has the tab alone.
    b_AlteraOrdemCompra->setVisible(informarOrdemCompra == QLatin1String("0"));
}

bool TF_OrdemVendaExportacaoDetalhe::distribuiProducaoEncomendada() const
{
    // A parameter query that is not open counts as no, and its field is then not read.
    return Q_ParametroExportacao->isActive() &&
           Q_ParametroExportacao->fieldByName(QStringLiteral("DISTRIBUI_PRODUCAO_ENCOMENDADA")).asString() ==
               QLatin1String("1");
}

// Runs the deletion at once for one order in one company, without waiting for the order to be
// saved. The result is true whenever the method returns, so a failure can reach the caller only as
// an exception.
bool TF_OrdemVendaExportacaoDetalhe::ExcluiDistribuicaoProducao(double id_ordem_venda, double codigo_empresa)
{
    data::Query deletion(data::Generation::First);
    deletion.setDatabaseName(QStringLiteral("Data_Base"));
    deletion.sql().setText(statements::ExcluiDistribuicao);
    deletion.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(codigo_empresa);
    deletion.paramByName(QStringLiteral("ID_ORDEM_VENDA")).setValue(id_ordem_venda);
    deletion.execSql();
    return true;
}

std::vector<data::DataSet *> TF_OrdemVendaExportacaoDetalhe::childDataSetsPostedBeforeSave() const
{
    // The order matters, because postChildDataSets follows it: invoices are posted before their
    // containers, and containers before their products.
    return {Q_Invoice, Q_Container, Q_ContainerProduto, Q_Desconto, Q_OrdemLinhaOP};
}

std::vector<data::DataSet *> TF_OrdemVendaExportacaoDetalhe::childDataSetsClosedOnClose() const
{
    // A shorter list than the one posted before saving. Q_OrdemLinhaOP stays open here and is
    // closed by reiniciaControlesTela the next time the window shows.
    return {Q_Invoice, Q_Container, Q_ContainerProduto};
}

void TF_OrdemVendaExportacaoDetalhe::postChildDataSets()
{
    for (data::DataSet *child : childDataSetsPostedBeforeSave())
        if (child->isEditing())
            child->post();
}

void TF_OrdemVendaExportacaoDetalhe::B_GravaClick()
{
    // Moving the focus makes the control being typed in lose it, so its text can reach the dataset
    // before the children are posted and the order is saved.
    U_ZELTA::FocaControle(DBEdit1);
    postChildDataSets();
    TF_DetailGrid5::B_GravaClick();
}

void TF_OrdemVendaExportacaoDetalhe::B_NovoClick()
{
    U_ZELTA::FocaControle(DBEdit1);
    postChildDataSets();
    TF_DetailGrid5::B_NovoClick();
    // The state is read after the inherited New has run, so category and type are unlocked only if
    // a new row was really started.
    const bool inserting = isNewOrder();
    rgCategoria->setEnabled(inserting);
    rdgTipo->setEnabled(inserting);
    rgCategoriaClick();
    rdgTipoClick();
}

// Leaving moves the focus but does not post the child datasets, unlike Save and New.
void TF_OrdemVendaExportacaoDetalhe::B_SairClick()
{
    U_ZELTA::FocaControle(DBEdit1);
    TF_DetailGrid5::B_SairClick();
}

// The child datasets close only when the window does: a Cancel keeps the window and what its tabs show.
void TF_OrdemVendaExportacaoDetalhe::FormClose(windows::CloseAction &Action)
{
    // The inherited close decides first. It can answer None, which means the window stays, and
    // then its data must stay open as well.
    TF_DetailGrid5::FormClose(Action);
    if (Action == windows::CloseAction::None)
        return;
    for (data::DataSet *child : childDataSetsClosedOnClose())
        child->close();
    // A document row still in editing is dropped before the dataset closes, so closing the window
    // does not keep a half-made change.
    if (Q_OrdemVendaDocumento->isEditing())
        Q_OrdemVendaDocumento->cancelUpdates();
    Q_OrdemVendaDocumento->close();
}

// Checks only a rate marked N, and then needs both a date and a value: a date with value 0 is
// refused, as is a value without a date. The user is warned before the operation is aborted.
void TF_OrdemVendaExportacaoDetalhe::validaCambio(data::DataSet &DataSet)
{
    if (DataSet.fieldByName(QStringLiteral("CAMBIO")).asString() != QLatin1String("N"))
        return;
    if (DataSet.fieldByName(QStringLiteral("DATA_TAXA_CAMBIO")).isNull() ||
        DataSet.fieldByName(QStringLiteral("VALOR_TAXA_CAMBIO")).asFloat() == 0) {
        widgets::Dialogs::warning(
            QStringLiteral("Atenção!  Para câmbio negociado é obrigatório informar a data e o valor "
                           "do câmbio! Por favor, verifique!"));
        data::silentAbort();
    }
}

} // namespace zelta::exportorders
