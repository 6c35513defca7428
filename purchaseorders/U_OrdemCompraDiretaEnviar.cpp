/*
 * Sends purchase orders to their suppliers, as a previewed print or as a PDF queued with a
 * notification. Q_FornecedorGrid holds the supplier rows the user edits and Q_Fornecedor the
 * orders behind them; changes on a supplier are copied to its orders, and sending reads only the
 * orders. The ticked orders are written to two key lists, from which the report queries are
 * reopened before ppReport1 builds the document. The e-mail methods work on the current row of
 * Q_Fornecedor, so its cursor must stay put while one order is sent. An order is marked sent when
 * its header prints or when its notification is queued.
 */
#include "purchaseorders/U_OrdemCompraDiretaEnviar.h"

#include "framework/session/U_ZELTA7.h"
#include "framework/windows/U_NotifyXE.h"
#include "framework/windows/U_PreviewXE.h"
#include "platform/data/Abort.h"
#include "platform/data/DataSource.h"
#include "platform/data/Param.h"
#include "platform/data/Query.h"
#include "platform/reports/DataSetRowSource.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportPainter.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LayoutBuilder.h"
#include "purchaseorders/DocumentoOrdemCompra.h"
#include "purchaseorders/PurchaseQueries.h"
#include "purchaseorders/PurchaseStatements.h"
#include "purchaseorders/U_OrdemCompraDireta.h"

#include <QAction>
#include <QBuffer>
#include <QFileInfo>
#include <QFrame>
#include <QMenu>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QToolButton>

#include <utility>

namespace zelta::purchaseorders {

using namespace U_ZELTA7;

// The constructor does not set this pointer; the destructor clears it if it still refers to the
// window being destroyed.
TF_OrdemCompraDiretaEnviar *F_OrdemCompraDiretaEnviar = nullptr;

// Year 2024 and number 15 give 2024/15, without padding. b_EnviarClick puts this text in the key
// lists, so a change of its form changes the keys the report is selected by.
QString parOrdem(const data::Variant &ano, const data::Variant &numero)
{
    return ano.toText() + u'/' + numero.toText();
}

namespace {

// Compared as exact text: an order with any other send form is treated as an e-mail. The grid's
// drop-down offers this same constant, so the two cannot drift apart.
const QString Impresso = QStringLiteral("Impresso");
// Names the file on disk, and through it the attachment, and also fills the attachment tag of the
// message.
const QString Arquivo = QStringLiteral("ORDEM_COMPRA.PDF");
// The columns of a supplier's row that the user chooses: how its orders go, and whether they go.
constexpr const char *EscolhasFornecedor[] = {"FORMA_ENVIO", "ENVIAR_ORDEM"};
// Selects the senders offered in the combo box, together with the database user.
constexpr int ProcessoOrdemCompra = 2;
// The two lists need different numbers, because one click on the send button fills both. The same
// numbers are passed to the report queries as CHAVE.
constexpr int ListaImpressos = 1;
constexpr int ListaEmails = 2;
// The company country whose purchase orders print no purchase requests.
constexpr double PaisSemSolicitacoes = 5860;

data::Variant field(data::DataSet &dataSet, const char *name)
{
    return dataSet.fieldByName(QLatin1String(name)).value();
}

} // namespace

// Creates the queries, their events, the report row sources and the grid. The suppliers and orders
// are not opened here; opening Q_FornecedorGrid also opens the orders through its afterOpen event.
TF_OrdemCompraDiretaEnviar::TF_OrdemCompraDiretaEnviar(QWidget *owner) : TCF_Single_FormXE(owner)
{
    using W = TF_OrdemCompraDiretaEnviar;
    setObjectName(QStringLiteral("F_OrdemCompraDiretaEnviar"));
    setWindowTitle(QStringLiteral("Enviar Orden(s) de Compra"));
    widgets::LayoutBuilder ui(this);

    Q_FornecedorGrid = query(this, "Q_FornecedorGrid", statements::FornecedorGrid);
    // With cached updates the posted choices stay in memory. No method here commits them for this
    // query or for Q_Fornecedor, so ticks and send forms last only as long as the data stays open.
    Q_FornecedorGrid->setCachedUpdates(true);
    DS_FornecedorGrid = new data::DataSource(this);
    DS_FornecedorGrid->setDataSet(Q_FornecedorGrid);
    Q_Fornecedor = query(this, "Q_Fornecedor", statements::Fornecedor);
    Q_Fornecedor->setCachedUpdates(true);
    Q_Relatorio = query(this, "Q_Relatorio", statements::Relatorio);
    Q_PagamentoCompra = query(this, "Q_PagamentoCompra", statements::PagamentoCompra);
    Q_CondicaoFE = query(this, "Q_CondicaoFE", statements::CondicaoFE);
    Q_CondicaoF = query(this, "Q_CondicaoF", statements::CondicaoF);
    QR_Obs = query(this, "QR_Obs", statements::Obs);
    Q_Solicitacao = query(this, "Q_Solicitacao", statements::Solicitacao);
    Q_Dados_Empresa = query(this, "Q_Dados_Empresa", statements::DadosEmpresa);
    qryDadosEmail = query(this, "qryDadosEmail", statements::DadosEmail);
    qryRemetente = query(this, "qryRemetente", statements::Remetente);
    DS_Remetente = new data::DataSource(this);
    DS_Remetente->setDataSet(qryRemetente);
    qryEntidade = query(this, "qryEntidade", statements::Entidade);
    // These events keep the two levels together: opening the suppliers opens the orders, the start
    // of an edit remembers the old choices, and the post copies what differs.
    ui.bind(Q_FornecedorGrid->afterOpen, &W::Q_FornecedorGridAfterOpen);
    ui.bind(Q_FornecedorGrid->beforeEdit, &W::Q_FornecedorGridBeforeEdit);
    ui.bind(Q_FornecedorGrid->afterPost, &W::Q_FornecedorGridAfterPost);
    ui.bind(Q_Relatorio->afterOpen, &W::Q_RelatorioAfterOpen);
    // Reports receive these row sources as plain pointers, so the window owns them and has to
    // outlive each report it builds.
    m_relatorioRows = std::make_unique<reports::DataSetRowSource>(*Q_Relatorio);
    m_parcelasRows = std::make_unique<reports::DataSetRowSource>(*Q_PagamentoCompra);
    m_condicoesFERows = std::make_unique<reports::DataSetRowSource>(*Q_CondicaoFE);
    m_condicoesFRows = std::make_unique<reports::DataSetRowSource>(*Q_CondicaoF);
    m_obsRows = std::make_unique<reports::DataSetRowSource>(*QR_Obs);
    m_solicitacaoRows = std::make_unique<reports::DataSetRowSource>(*Q_Solicitacao);

    b_Enviar = ui.button(ToolBar1, "b_Enviar", {"&Enviar"}, {"Enviar a(s) orden(s) de compra"}, widgets::Glyph::Ok,
                         &W::b_EnviarClick);
    b_SelecionarTodos =
        ui.button(ToolBar1, "b_SelecionarTodos", {"Se&lecionar Todos"}, {"Selecionar todos os fornecedores"},
                  widgets::Glyph::Edit, &W::b_SelecionarTodosClick);
    Enviar1 = ui.item(Main_PopupMenu, "Enviar1", {"&Enviar"}, Qt::CTRL | Qt::Key_E, &W::Enviar1Click);
    SelecionarTodos1 = ui.item(Main_PopupMenu, "SelecionarTodos1", {"Se&lecionar Todos"}, Qt::CTRL | Qt::Key_L,
                               &W::SelecionarTodos1Click);

    QFrame *sender = widgets::panel(this, "pnlRemetente", Qt::Horizontal);
    cmbRemetente = widgets::labelled<widgets::LookupComboBox>(sender, "cmbRemetente", "Remetente", 300);
    // The sender's text is both the key and what is displayed, so the combo's key value can be
    // used directly as the notification's sender.
    cmbRemetente->setListSource(DS_Remetente, QStringLiteral("REMETENTE_DEFAULT"), QStringLiteral("REMETENTE_DEFAULT"));
    cxGridFornecedor = widgets::make<widgets::Grid>(this, "cxGridFornecedor");
    widgets::place(this, cxGridFornecedor, 1);
    DBTVFornecedor = new widgets::GridView(this, QStringLiteral("DBTVFornecedor"));
    DBTVFornecedor->setDataSource(DS_FornecedorGrid);
    // clang-format off
    widgets::addColumns(DBTVFornecedor, {
        {"CODIGO_FORNECEDOR",       "Código",         70, {}, true},
        {"RAZAO_SOCIAL_FORNECEDOR", "Fornecedor",    300, {}, true},
        {"FORMA_ENVIO",             "Formato Envio", 110},
        {"ENVIAR_ORDEM",            "Enviar",         60},
    });
    // clang-format on
    // The send form and the tick are the user's to change; each change is posted at once and reaches every
    // order of the supplier (Q_FornecedorGridAfterPost).
    DBTVFornecedor->setEditable(true);
    widgets::GridColumn *form = DBTVFornecedor->columnByField(QStringLiteral("FORMA_ENVIO"));
    form->setEditor(widgets::ColumnEditor::DropDown);
    // Both lists hold the same texts, so what the user sees is exactly what is stored and later
    // compared.
    form->setDropDownItems({Impresso, QStringLiteral("E-Mail"), QStringLiteral("Web")},
                           {Impresso, QStringLiteral("E-Mail"), QStringLiteral("Web")});
    // Without this a newly chosen form could still be waiting in the grid's open row when the user
    // sends, and the orders would go out by the old one.
    form->setPostsAtOnce(true);
    widgets::GridColumn *send = DBTVFornecedor->columnByField(QStringLiteral("ENVIAR_ORDEM"));
    send->setEditor(widgets::ColumnEditor::CheckBox);
    // The ticks are stored as the texts 1 and 0. They are copied to the orders as text, and
    // b_EnviarClick reads them as a number and looks for 1.
    send->setCheckValues(QStringLiteral("1"), QStringLiteral("0"));
    DBTVFornecedor->columnByField(QStringLiteral("CODIGO_FORNECEDOR"))
        ->setFooterSummary({widgets::SummaryKind::Count, QStringLiteral("0")});
    DBTVFornecedor->setShowFooter(true);
    // The user may change the two choices of a supplier, but not add or remove suppliers.
    DBTVFornecedor->setAllowInsert(false);
    DBTVFornecedor->setAllowDelete(false);
    cxGridFornecedor->setRootView(DBTVFornecedor);
    ui.bind(OnShow, &W::FormShow);
    resize(620, 400);
}

// The test keeps the destruction of one window from clearing a pointer that refers to another.
TF_OrdemCompraDiretaEnviar::~TF_OrdemCompraDiretaEnviar()
{
    if (F_OrdemCompraDiretaEnviar == this)
        F_OrdemCompraDiretaEnviar = nullptr;
}

void TF_OrdemCompraDiretaEnviar::FormShow()
{
    B_Sair->setToolTip(QStringLiteral("Fechar a tela"));
    Sair1->setText(QStringLiteral("&Sair"));
    DBTVFornecedor->columnByField(QStringLiteral("FORMA_ENVIO"))->setCaption(QStringLiteral("Formato Envio"));
    // Read at each show, with the user's name trimmed so that surrounding blanks do not spoil the
    // match.
    reopen(*qryRemetente, {{"ID_PROCESSO", ProcessoOrdemCompra}, {"USUARIO", UsuarioBanco().trimmed()}});
    // Preselects the first sender. When there is none the combo is left alone, and
    // verificaDadosEmail refuses to e-mail without a sender.
    if (!qryRemetente->isEmpty())
        cmbRemetente->setKeyValue(qryRemetente->fieldByName(QStringLiteral("REMETENTE_DEFAULT")).asString());
}

// The orders are closed before they are opened, so that they are read anew with the suppliers and
// choices copied during an earlier opening do not survive.
void TF_OrdemCompraDiretaEnviar::Q_FornecedorGridAfterOpen(data::DataSet &)
{
    Q_Fornecedor->close();
    Q_Fornecedor->open();
}

// Gives the supplier's and the company's CNPJ the configured mask. It is set after each opening,
// and so before ppReport1 builds a document from the rows.
void TF_OrdemCompraDiretaEnviar::Q_RelatorioAfterOpen(data::DataSet &DataSet)
{
    const QString mask = LeConfiguracao(QStringLiteral("mascara_cnpj")).toText();
    for (const char *cnpj : {"CNPJ_FORNECEDOR", "CNPJ_EMPRESA"})
        DataSet.fieldByName(QLatin1String(cnpj)).setEditMask(mask);
}

// Remembers both choices as text before the user changes them, for Q_FornecedorGridAfterPost to
// compare with.
void TF_OrdemCompraDiretaEnviar::Q_FornecedorGridBeforeEdit(data::DataSet &DataSet)
{
    m_escolhaAntes.clear();
    for (const char *column : EscolhasFornecedor)
        m_escolhaAntes.insert(QLatin1String(column), DataSet.fieldByName(QLatin1String(column)).asString());
}

// What the user changed on a supplier's row reaches every one of its orders, which "&Enviar" reads; what
// was left as it was keeps each order's own value (an order sent already stays unticked). Nothing is
// stored.
void TF_OrdemCompraDiretaEnviar::Q_FornecedorGridAfterPost(data::DataSet &DataSet)
{
    const QString supplier = field(DataSet, "CODIGO_FORNECEDOR").toText();
    for (const char *column : EscolhasFornecedor) {
        const QString value = DataSet.fieldByName(QLatin1String(column)).asString();
        // Take a supplier with one order ticked and one not: changing only its form from Impresso
        // to E-Mail copies the form to both orders and leaves their ticks at 1 and 0. Copying
        // without this test would tick the second order as well.
        if (value != m_escolhaAntes.value(QLatin1String(column)))
            copiaParaOrdens(supplier, column, value);
    }
    m_escolhaAntes.clear();
}

// Writes one column to each order of the supplier. The orders are walked from the first to the
// last, since nothing here relies on their being sorted by supplier.
void TF_OrdemCompraDiretaEnviar::copiaParaOrdens(const QString &supplier, const char *column, const QString &value)
{
    data::Query &orders = *Q_Fornecedor;
    // The walk moves the cursor, so the row that was current is remembered and restored below if
    // its bookmark still holds.
    const data::Bookmark at = orders.bookmark();
    for (orders.first(); !orders.eof(); orders.next()) {
        // Both codes are compared as text, which is how the caller passes the supplier.
        if (field(orders, "CODIGO_FORNECEDOR").toText() != supplier)
            continue;
        orders.edit();
        orders.fieldByName(QLatin1String(column)).setAsString(value);
        orders.post();
    }
    if (orders.bookmarkValid(at))
        orders.gotoBookmark(at);
}

void TF_OrdemCompraDiretaEnviar::b_SelecionarTodosClick()
{
    // The orders are ticked directly, because posting a supplier row copies only changed values: a
    // supplier already at 1 with an order at 0 would leave that order unticked. For suppliers that
    // do change, the copy only writes 1 again.
    for (data::Query *rows : {Q_Fornecedor, Q_FornecedorGrid}) {
        for (rows->first(); !rows->eof(); rows->next()) {
            rows->edit();
            rows->fieldByName(QStringLiteral("ENVIAR_ORDEM")).setValue(1);
            rows->post();
        }
        rows->first();
    }
}

void TF_OrdemCompraDiretaEnviar::SelecionarTodos1Click()
{
    b_SelecionarTodos->click();
}

// Goes through the button, so the menu item and the button share one path and a disabled button
// stops both.
void TF_OrdemCompraDiretaEnviar::Enviar1Click()
{
    b_Enviar->click();
}

// Printed orders go to key list 1 and are previewed; e-mailed ones (E-Mail and Web) to key list 2, each
// written as a PDF and queued.
void TF_OrdemCompraDiretaEnviar::b_EnviarClick()
{
    // Both lists are emptied first, as keys left from an earlier send would bring those orders
    // into this one.
    LimpaClausulaIn(ListaImpressos);
    LimpaClausulaIn(ListaEmails);
    data::Query &orders = *Q_Fornecedor;
    int counted = 0;
    bool emails = false;
    for (orders.first(); !orders.eof(); orders.next()) {
        if (orders.fieldByName(QStringLiteral("ENVIAR_ORDEM")).asInteger() != 1)
            continue;
        const bool printed = orders.fieldByName(QStringLiteral("FORMA_ENVIO")).asString() == Impresso;
        // The number, and the order's year/number, which keeps the orders of other years out.
        GravaClausulaIn(printed ? ListaImpressos : ListaEmails, field(orders, "NUMERO_ORDEM_COMPRA"));
        // Order 15 of 2024 adds two entries to its list: 15 and then 2024/15.
        GravaClausulaIn(printed ? ListaImpressos : ListaEmails,
                        parOrdem(field(orders, "ANO_ORDEM_COMPRA"), field(orders, "NUMERO_ORDEM_COMPRA")));
        emails = emails || !printed;
        ++counted;
    }
    if (counted == 0)
        refuse(QStringLiteral("É necessário informar o(s) fornecedor(es) que deseja enviar a ordem de compra !"));
    // Asked once for all e-mails and only when there are some. Answering no skips just the
    // e-mails; the printed orders are still previewed.
    if (emails &&
        widgets::Dialogs::confirm(QStringLiteral("Deseja enviar o E-Mail para todos os fornecedores selecionados ?"))) {
        // A second pass is needed because the question comes after the counting. enviaPorEmail
        // takes no argument: it sends the row this loop stands on and does not move the cursor.
        for (orders.first(); !orders.eof(); orders.next())
            if (orders.fieldByName(QStringLiteral("ENVIAR_ORDEM")).asInteger() == 1 &&
                orders.fieldByName(QStringLiteral("FORMA_ENVIO")).asString() != Impresso)
                enviaPorEmail();
    }
    // Every printed order, of whatever year.
    reabreRelatorio(0, 0, ListaImpressos);
    // With only e-mailed orders ticked the printed list is empty, and there is nothing to preview.
    if (Q_Relatorio->isEmpty())
        return;
    // Declared before the preview is created and released after it is deleted, since the preview
    // works on a plain pointer to this report.
    std::unique_ptr<reports::Report> report = ppReport1();
    // Also deletes a preview still held from an earlier call, as happens when Execute is left by
    // an exception.
    delete std::exchange(m_preview, windows::createForm<windows::TCF_PreviewXE>(this));
    m_preview->Execute(report.get());
    // The member is set to null as the preview is deleted, so that the next call does not delete
    // it twice.
    delete std::exchange(m_preview, nullptr);
}

// Opens the orders and their installments with the same parameters, so that both cover the same
// orders. Year 0 and number 0 ask for the whole key list, as for printing; a real pair narrows it
// to one order, as for e-mail.
void TF_OrdemCompraDiretaEnviar::reabreRelatorio(const data::Variant &ano, const data::Variant &numero, int chave)
{
    reopen(*Q_Relatorio, {{"CHAVE", chave}, {"NUMERO", numero}, {"ANO", ano}});
    reopen(*Q_PagamentoCompra, {{"CHAVE", chave}, {"NUMERO", numero}, {"ANO", ano}});
}

// The current Q_Fornecedor row's order as a PDF, queued for its supplier with the text's tags filled
// and then marked sent. The file is written in a private temporary folder under the name the queue
// shows, and removed once queued.
void TF_OrdemCompraDiretaEnviar::enviaPorEmail()
{
    data::Query &order = *Q_Fornecedor;
    // Reopened for each order, because the ticked orders may belong to different companies.
    reopen(*Q_Dados_Empresa, {{"CODIGO_EMPRESA", field(order, "CODIGO_EMPRESA")}});
    // Shared, because the notification built in enviaNotificacao keeps the same object and reads
    // the tags added below.
    auto entidade = std::make_shared<windows::TEntidade>();
    entidade->idEntidade = field(order, "ID_ENTIDADE");
    // Runs before any file is written; missing data ends the sending of this order here. It also
    // leaves qryDadosEmail open on the row that enviaNotificacao reads.
    verificaDadosEmail(entidade->idEntidade);

    // QTemporaryDir deletes the folder with its contents when this method ends, so the PDF must
    // have been taken over by the time enviaNotificacao returns.
    const QTemporaryDir folder;
    // The folder may fail to be created, for example on a full disk; the error is reported with
    // the file's name.
    if (!folder.isValid())
        throw std::runtime_error(QStringLiteral("%1: %2").arg(Arquivo, folder.errorString()).toStdString());
    const QString file = folder.filePath(Arquivo);
    // Must come before ppReport1, which reads the current report row to choose the installment
    // columns.
    reabreRelatorio(field(order, "ANO_ORDEM_COMPRA"), field(order, "NUMERO_ORDEM_COMPRA"), ListaEmails);
    std::unique_ptr<reports::Report> report = ppReport1();
    // Generating the PDF also prints the order's header, whose handler would mark the order as
    // sent before it is queued. The guard switches the marking on again however the method ends,
    // exceptions included, so that later prints still mark.
    m_marcaAoImprimir = false;
    const auto markAgain = qScopeGuard([this] { m_marcaAoImprimir = true; });
    if (const settings::WriteResult written = reports::writePdf(report->generate(), file); !written)
        throw std::runtime_error(written.error().toStdString());

    // Reads from the company row opened above for this order; the supplier's values in the tags
    // come from the order itself.
    const auto empresa = [this](const char *name) { return field(*Q_Dados_Empresa, name); };
    // clang-format off
    const std::pair<const char *, data::Variant> tags[] = {
        {"<LISTA_ANEXO>",             Arquivo},
        {"<NUMERO_ORDEM_COMPRA>",     field(order, "ORDEM_COMPRA_FORNECEDOR")},
        {"<LINK_COTACAO>",            empresa("LINK_COTACAO_WEB")},
        {"<NOME_COMPRADOR>",          empresa("NOME_COMPRADOR")},
        {"<E_MAIL_COMPRADOR>",        empresa("E_MAIL_COMPRADOR")},
        {"<RAZAO_SOCIAL_EMPRESA>",    empresa("RAZAO_SOCIAL_EMPRESA")},
        {"<ENDERECO_EMPRESA>",        empresa("ENDERECO_EMPRESA")},
        {"<FONE_EMPRESA>",            empresa("FONE_EMPRESA")},
        {"<RAZAO_SOCIAL_FORNECEDOR>", field(order, "RAZAO_SOCIAL_FORNECEDOR")},
        {"<NOME_VENDEDOR>",           field(order, "NOME_VENDEDOR")},
    };
    // clang-format on
    for (const auto &[tag, value] : tags)
        entidade->adicionarTag(QString::fromLatin1(tag), value);
    // Only a queued order is marked. When queuing fails the order keeps its situation and can be
    // sent again.
    if (enviaNotificacao(entidade, file))
        AtualizarOrdemCompra(field(order, "NUMERO_ORDEM_COMPRA").toDouble(),
                             field(order, "ANO_ORDEM_COMPRA").toDouble());
}

// Checks in turn the message data, the sender, the message text and the supplier's addresses, and
// ends the send at the first one missing.
void TF_OrdemCompraDiretaEnviar::verificaDadosEmail(const data::Variant &idEntidade)
{
    data::Query &order = *Q_Fornecedor;
    const data::Variant company = field(order, "CODIGO_EMPRESA");
    reopen(*qryDadosEmail, {{"ANO_ORDEM_COMPRA", field(order, "ANO_ORDEM_COMPRA")},
                            {"NUMERO_ORDEM_COMPRA", field(order, "NUMERO_ORDEM_COMPRA")},
                            {"ID_ENTIDADE", idEntidade},
                            {"CODIGO_EMPRESA", company}});
    data::Query &dados = *qryDadosEmail;
    // No row does not tell what is missing, so the company's settings are queried one by one:
    // first the automatic text, then the notification process. If neither proves to be null, the
    // general warning is shown.
    if (dados.isEmpty()) {
        const auto text = openQuery(statements::AutoTextoOrdemCompra, {{"CODIGO_EMPRESA", company}});
        // Only a row with a null value proves that the text was not set; when no row is found the
        // search goes on to the next setting.
        if (!text->isEmpty() && text->fieldByName(QStringLiteral("ID_AUTO_TEXTO_ORDEM_COMPRA")).isNull())
            refuse(QStringLiteral("ATENÇÃO! Não foi informado o Auto Texto do grupo Ordem Compra, aba Compras nos "
                                  "Parâmetros Materiais. Por favor verifique."));
        const auto process = openQuery(statements::ProcessoNotificacao, {{"CODIGO_EMPRESA", company}});
        if (!process->isEmpty() && process->fieldByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO")).isNull())
            refuse(QStringLiteral(
                "ATENÇÃO! Não foi encontrado o cadastro de Processo de Notificação. Por favor verifique."));
        widgets::Dialogs::warning(QStringLiteral("ATENÇÃO: Não existe dados para o Envio do email. Por favor verifique "
                                                 "os parâmetros no Cadastro de Empresa."));
        data::silentAbort();
    }
    // A sender made only of blanks counts as none.
    if (cmbRemetente->keyValue().trimmed().isEmpty())
        refuse(QStringLiteral("ATENÇÃO! O Remetente não foi informado no cadastro de Processo notificação. Por favor "
                              "verifique."));
    // Zero and negative identifiers count as no text chosen.
    if (dados.fieldByName(QStringLiteral("ID_AUTO_TEXTO_ORDEM_COMPRA")).asFloat() <= 0)
        refuse(QStringLiteral("ATENÇÃO! Não foi informado o Auto Texto do grupo Ordem Compra nos Parâmetros Materiais. "
                              "Por favor verifique."));
    // A notification without a recipient would be queued for nobody.
    if (emailsEntidade(idEntidade).isEmpty()) {
        widgets::Dialogs::warning(QStringLiteral("ATENÇÃO! O Fornecedor %1 não possui e-mail de compras cadastrado. A "
                                                 "Ordem de Compra %2 não será enviada. Por favor verifique.")
                                      .arg(field(order, "RAZAO_SOCIAL_FORNECEDOR").toText(),
                                           field(order, "ORDEM_COMPRA_FORNECEDOR").toText()));
        // The warning above has already told the user why, so the abort itself needs no message.
        data::silentAbort();
    }
}

// Builds one notification for the current order, attaches the file if it is within the limit and
// queues it. The result tells the caller whether the order may be marked as sent.
bool TF_OrdemCompraDiretaEnviar::enviaNotificacao(const std::shared_ptr<windows::TEntidade> &Entidade,
                                                  const QString &Arquivo)
{
    data::Query &order = *Q_Fornecedor;
    data::Query &dados = *qryDadosEmail;
    std::unique_ptr<windows::TF_NotifyXE> notify(windows::createForm<windows::TF_NotifyXE>());
    auto notificacao = std::make_shared<windows::TNotificacoes>();
    // The order's identifier links the notification to its row in the table named next, and is
    // also the key under which it enters the list below.
    notificacao->chave = field(dados, "ID_ORDEM_COMPRA");
    notificacao->tabela = QStringLiteral("ZELTA_MAT.ORDEM_COMPRA");
    notificacao->remetente = cmbRemetente->keyValue().trimmed();
    // The addresses are read again here, although verificaDadosEmail has already made sure that
    // there is at least one.
    notificacao->destinatario = emailsEntidade(Entidade->idEntidade);
    notificacao->assunto = field(dados, "ASSUNTO");
    notificacao->mensagem = field(dados, "MENSAGEM");
    notificacao->nome = field(dados, "RAZAO_SOCIAL");
    notificacao->codigoEmpresa = field(dados, "CODIGO_EMPRESA");
    notificacao->idProcesso = field(dados, "ID_PROCESSO_NOTIFICACAO");
    notificacao->Entidade = Entidade;
    QString leftOut;
    // An empty path means a notification without attachment.
    if (!Arquivo.isEmpty()) {
        // Without a limit every file is attached.
        const data::Field &maximum = dados.fieldByName(QStringLiteral("TAMANHO_MAXIMO_ANEXO"));
        const double limit = maximum.asFloat();
        auto anexo = std::make_shared<windows::TAnexo>();
        anexo->caminhoArquivo = Arquivo;
        anexo->nomeArquivo = QFileInfo(Arquivo).fileName();
        anexo->tamanhoArquivo = notify->getTamanhoArquivoFormatado(Arquivo);
        anexo->idEntidade = 0;
        // The limit is in megabytes: with 2, a file of 2097152 bytes is still attached and one
        // byte more leaves it out. The null test comes first, because a missing maximum must not
        // be taken as a limit of zero.
        if (!maximum.isNull() && double(notify->TamanhoArquivoBytes(Arquivo)) > limit * 1048576)
            leftOut = QStringLiteral("ATENÇÃO: Cada arquivo anexado deverá ter no máximo %1 Mb.\r"
                                     "Os Arquivos abaixo não serão anexados.\rArquivo: %2 Ordem Compra: %3")
                          .arg(data::Variant(limit).toText(), anexo->nomeArquivo.toText(),
                               field(order, "ORDEM_COMPRA_FORNECEDOR").toText());
        else
            notificacao->ListaAnexos.add(anexo->nomeArquivo.toText(), anexo);
    }
    windows::ListaNotificacoes lista;
    lista.add(notificacao->chave.toText(), notificacao);
    const bool queued = notify->notificar(lista);
    // Shown after queuing, since a file left out does not stop the notification, which goes
    // without it.
    if (!leftOut.isEmpty())
        widgets::Dialogs::warning(leftOut);
    if (!queued)
        widgets::Dialogs::error(
            QStringLiteral("ATENÇÃO: Erro ao gerar a notificação de email. Por favor tente novamente."));
    return queued;
}

// Two rows with the addresses a and b give a;b, the form the recipient field takes. No rows give
// an empty text, which verificaDadosEmail treats as no recipient.
QString TF_OrdemCompraDiretaEnviar::emailsEntidade(const data::Variant &IdEntidade)
{
    reopen(*qryEntidade, {{"id_entidade", IdEntidade}});
    QStringList emails;
    for (qryEntidade->first(); !qryEntidade->eof(); qryEntidade->next())
        emails << qryEntidade->fieldByName(QStringLiteral("EMAIL")).asString();
    return emails.join(u';');
}

// Marks the order as sent in the database and then, if the order list is open and stands on this
// order, shows the new situation there without rereading the list.
void TF_OrdemCompraDiretaEnviar::AtualizarOrdemCompra(double Numero, double Ano)
{
    executa(statements::MarcaEnviada, {{"ano_ordem_compra", Ano}, {"numero_ordem_compra", Numero}});
    // This window can work without the list window, and then there is nothing on screen to update.
    if (!F_OrdemCompraDireta)
        return;
    data::Query &list = *F_OrdemCompraDireta->MainTable;
    // The checks run from left to right, so the situation is read only from an open list with a
    // row. Only an order shown as approved moves on; one already awaiting receipt keeps its text
    // when it is sent again.
    if (!list.isActive() || list.isEmpty() ||
        list.fieldByName(QStringLiteral("SITUACAO_COMPRA")).asString() != QLatin1String("Aprovado"))
        return;
    // The list's current order may be another one than the order sent: that one keeps its situation.
    if (list.fieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).asFloat() != Ano ||
        list.fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).asFloat() != Numero)
        return;
    // Only what the list shows changes: the situation is derived by the view.
    list.edit();
    list.fieldByName(QStringLiteral("SITUACAO_COMPRA")).setValue(situacao::AguardandoRecebimento);
    list.post();
    list.commitUpdates();
}

// Builds the document from the open report queries, so reabreRelatorio must have run before. The
// handlers refer to this window, which therefore has to outlive the report.
std::unique_ptr<reports::Report> TF_OrdemCompraDiretaEnviar::ppReport1()
{
    auto report = std::make_unique<reports::Report>(documentoOrdemCompra());
    report->setPipeline(QStringLiteral("Q_Relatorio"), m_relatorioRows.get());
    // The installments query holds the rows of all selected orders; the link by year and number
    // gives each order its own. The number alone would mix orders of different years.
    report->setPipeline(QStringLiteral("Q_PagamentoCompra"), m_parcelasRows.get(),
                        {QStringLiteral("Q_Relatorio"),
                         {{QStringLiteral("ANO_ORDEM_COMPRA"), QStringLiteral("ANO_ORDEM_COMPRA")},
                          {QStringLiteral("NUMERO_ORDEM_COMPRA"), QStringLiteral("NUMERO_ORDEM_COMPRA")}}});
    // The installments' columns as the company prints its payment condition: due dates or days, or the
    // condition's own form.
    const QString term = Q_Relatorio->isEmpty() ? QString() : field(*Q_Relatorio, "IMPRIME_PRAZO_PGTO_OC").toText();
    // The company's format 1 means its own form of payment condition. Both settings are taken from
    // the current report row and apply to the whole document.
    const bool ownForm = !Q_Relatorio->isEmpty() && field(*Q_Relatorio, "FORMATO_CONDICAO_PAGAMENTO").toDouble() == 1;
    reports::Element &when = *report->element(QStringLiteral("dbParcelaVencimento"));
    // Term D without the own form prints DATA_VENCIMENTO under "Data Vencimento"; another term
    // prints DIAS under "Dias Vencimento". The own form wins over both in the captions: it prints
    // DATA_VENCIMENTO under "Forma Pagamento".
    when.field = term == QLatin1String("D") || ownForm ? QStringLiteral("DATA_VENCIMENTO") : QStringLiteral("DIAS");
    report->element(QStringLiteral("lblParcelaVencimento"))->text = ownForm ? QStringLiteral("Forma Pagamento")
                                                                    : term == QLatin1String("D")
                                                                        ? QStringLiteral("Data Vencimento")
                                                                        : QStringLiteral("Dias Vencimento");
    report->element(QStringLiteral("lblParcelaValor"))->text =
        ownForm ? QStringLiteral("Valor") : QStringLiteral("Valor Parcela");
    // Settings that hold for the whole document are made once here, before any band; what differs
    // by order or item is left to the band handlers below.
    report->setBeforeGenerate([](reports::Report &document) {
        // ppReport1BeforePrint: the company's logo, the total's caption by currency, the user.
        if (const std::optional<QImage> logo = LogotipoEmpresa()) {
            // The image element takes encoded bytes, so the logo is written as PNG into memory.
            // Without a logo, or if it cannot be encoded, the element stays as designed.
            QBuffer png;
            png.open(QIODevice::WriteOnly);
            if (logo->save(&png, "PNG"))
                document.element(QStringLiteral("imgLogo"))->image = png.data();
        }
        document.element(QStringLiteral("lblNomeUsuario"))->text = UsuarioBanco();
        // The purchase requests under each item, except in the country whose companies leave them out.
        document.subReport(QStringLiteral("Solicitacoes"))->visible =
            LeConfiguracao(QStringLiteral("codigo_pais_empresa")).toDouble() != PaisSemSolicitacoes;
        // Follows the same setting as the caption in the distribution line editor, so that screen
        // and paper name the account alike.
        document.element(QStringLiteral("lblEmpenhoSolicitacao"))->text =
            LeConfiguracao(QStringLiteral("plano_contas_unificado")).toInt() == 1 ? QStringLiteral("Conta Contábil:")
                                                                                  : QStringLiteral("Empenho:");
    });
    // These four have no link to the orders as the installments do. The band handlers reopen their
    // queries for the order or item about to be printed.
    report->setPipeline(QStringLiteral("Q_CondicaoFE"), m_condicoesFERows.get());
    report->setPipeline(QStringLiteral("Q_CondicaoF"), m_condicoesFRows.get());
    report->setPipeline(QStringLiteral("QR_Obs"), m_obsRows.get());
    report->setPipeline(QStringLiteral("Q_Solicitacao"), m_solicitacaoRows.get());
    // The requests have to be read before the item's band prints, so that the rows printed under
    // it are its own.
    report->setBeforePrint(QStringLiteral("Item"), [this](reports::BandEvent &event) { itemBeforePrint(event); });
    report->setBeforePrint(QStringLiteral("Solicitacao"),
                           [this](reports::BandEvent &event) { solicitacaoBeforePrint(event); });
    report->setBeforePrint(QStringLiteral("RodapeOrdem"),
                           [this](reports::BandEvent &event) { rodapeOrdemBeforePrint(event); });
    // Marks each order once its header has printed, taking the number from the band and not from a
    // query's current row. enviaPorEmail switches this off, because there the queue decides.
    report->setAfterPrint(QStringLiteral("CabecalhoOrdem"), [this](reports::BandEvent &event) {
        if (m_marcaAoImprimir)
            AtualizarOrdemCompra(event.value(QStringLiteral("NUMERO_ORDEM_COMPRA")).toDouble(),
                                 event.value(QStringLiteral("ANO_ORDEM_COMPRA")).toDouble());
    });
    return report;
}

// Prepares the end of one order: the caption of its total, the quantity total, and which
// conditions or signature follow. It runs for each order, since one preview can hold orders of
// different currencies and companies.
void TF_OrdemCompraDiretaEnviar::rodapeOrdemBeforePrint(reports::BandEvent &event)
{
    const QString currency = event.value(QStringLiteral("DESCRICAO_MOEDA")).toText();
    event.element(QStringLiteral("lblTotalOrdem"))->text =
        currency == QLatin1String("DOLAR")     ? QStringLiteral("Total USD:")
        : currency == QLatin1String("GUARANI") ? QStringLiteral("Total GS:")
                                               : QStringLiteral("Total:");
    // The quantity total only when every item of the order has the same unit.
    const bool oneUnit = !event.value(QStringLiteral("TOTAL_QUANTIDADE")).isNull();
    // Caption, quantity and unit are shown or hidden together. They are set both ways for each
    // order, as the previous order may have left them hidden.
    for (const char *name : {"lblQuantidadeTotal", "dbQuantidadeTotal", "dbUnidadeTotal"})
        event.element(QLatin1String(name))->visible = oneUnit;
    // Turns a value of the band being printed into a query parameter, so that the queries below
    // follow the printed order.
    const auto order = [&event](const char *name) {
        return data::Variant::fromValue(event.value(QLatin1String(name)));
    };
    // The three queries have to be reopened before the visibility below is decided, because that
    // depends on which of them have rows.
    reopen(*Q_CondicaoFE, {{"ANO_ORDEM_COMPRA", order("ANO_ORDEM_COMPRA")},
                           {"NUMERO_ORDEM_COMPRA", order("NUMERO_ORDEM_COMPRA")},
                           {"CODIGO_EMPRESA", order("CODIGO_EMPRESA")}});
    reopen(*Q_CondicaoF, {{"CODIGO_EMPRESA", order("CODIGO_EMPRESA")}});
    reopen(*QR_Obs,
           {{"ANO_ORDEM_COMPRA", order("ANO_ORDEM_COMPRA")}, {"NUMERO_ORDEM_COMPRA", order("NUMERO_ORDEM_COMPRA")}});
    // A special limit's conditions take the place of the ordinary ones; the electronic signature
    // prints only when the order has no conditions to print. Ordinary conditions without rows print
    // nothing (no heading, signature area or second observation beside the electronic signature).
    reports::ReportDefinition &document = event.report().definition();
    // Exactly one of the three parts is visible. With rows in Q_CondicaoFE only CondicoesFE
    // prints, even if Q_CondicaoF has rows too; with rows in Q_CondicaoF alone only CondicoesF;
    // with none in either, only the electronic signature.
    reports::findSubReport(document, QStringLiteral("CondicoesFE"))->visible = !Q_CondicaoFE->isEmpty();
    reports::findSubReport(document, QStringLiteral("CondicoesF"))->visible =
        Q_CondicaoFE->isEmpty() && !Q_CondicaoF->isEmpty();
    reports::findSubReport(document, QStringLiteral("AssinaturaEletronica"))->visible =
        Q_CondicaoFE->isEmpty() && Q_CondicaoF->isEmpty();
}

void TF_OrdemCompraDiretaEnviar::itemBeforePrint(reports::BandEvent &event)
{
    // The part's visibility was settled before generation by the company's country. When it is
    // hidden, a query for each item would be wasted.
    if (!event.report().subReport(QStringLiteral("Solicitacoes"))->visible)
        return;
    const auto item = [&event](const char *name) { return data::Variant::fromValue(event.value(QLatin1String(name))); };
    // Year, number and material together select the requests, so an item shows only those for its
    // material in this order.
    reopen(*Q_Solicitacao, {{"ANO_ORDEM_COMPRA", item("ANO_ORDEM_COMPRA")},
                            {"NUMERO_ORDEM_COMPRA", item("NUMERO_ORDEM_COMPRA")},
                            {"CODIGO_MATERIAL", item("CODIGO_MATERIAL")}});
}

// Caption and text appear only for a request that has an observation. Both are set for each
// request, so that one without an observation does not hide that of the next.
void TF_OrdemCompraDiretaEnviar::solicitacaoBeforePrint(reports::BandEvent &event)
{
    const bool observation = !event.value(QStringLiteral("OBSERVACAO")).isNull();
    for (const char *name : {"lblObservacaoSolicitacao", "dbObservacaoSolicitacao"})
        event.element(QLatin1String(name))->visible = observation;
}

} // namespace zelta::purchaseorders
