// The host's side of the certificate window: its components as the window definition lays them out,
// the host's own SQL texts, and the duties the host performs before it calls a print.
#include "contract/U_CertificadoInspecao.h"

#include "contract/MultiSelectGrid.h"
#include "host/windows/HostComponents.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/textprinter/TextPrinter.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/LayoutBuilder.h"
#include "platform/widgets/ValueEdits.h"

#include <QFrame>
#include <QTabWidget>
#include <QVBoxLayout>

#include <stdexcept>

namespace zelta::host {
namespace {

// The host's SQL texts. The report text is the host's default: one row per order, product and row of
// the product's certificate composition, for the orders in key list 0 and their invoices in situation
// 'G' or 'I', with every column the prints of all families read.
const char *const EmpresaSql = R"(SELECT CODIGO_EMPRESA, RAZAO_SOCIAL NOME_EMPRESA, CIDADE||' - '||UF CIDADE
  FROM ZELTA_FIS.EMPRESA
 ORDER BY CODIGO_EMPRESA)";

// Loads all the orders of one company, not just the chosen ones: selectOrders looks each chosen
// order up in this result and marks its row. The parameter must be set while the query is closed,
// before each open.
const char *const PedidosSql = R"(SELECT PED.SEQUENCIAL_PEDIDO, PED.SEQUENCIAL_ROMANEIO, PED.OBSERVACAO_CERTIFICADO
  FROM ZELTA_VEN.PEDIDO PED
 WHERE PED.CODIGO_EMPRESA = :CODIGO_EMPRESA
 ORDER BY PED.SEQUENCIAL_PEDIDO)";

const char *const VerificaImprimeDadosSql = R"(SELECT IMPRIME_DADOS_CERTIFICADO, SOMA_FRETE_NOTA
  FROM ZELTA_VEN.PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA)";

// The plants of the boxes of the orders (the SIF on each box's lot), and the order's company for the
// items that have no boxes.
const char *const SifSql = R"(SELECT LOTE.CODIGO_SIF SIF
  FROM ZELTA_VEN.ITEM_PEDIDO ITEM, ZELTA_VEN.ITEM_PEDIDO_LOTE IPL, ZELTA_PCP.LOTE_ENTRADA LOTE
 WHERE IPL.SEQUENCIAL_ITEM_PEDIDO = ITEM.SEQUENCIAL_ITEM_PEDIDO
   AND LOTE.ID_ITEM_PEDIDO_LOTE = IPL.ID_ITEM_PEDIDO_LOTE
   AND ITEM.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0)
UNION
SELECT TO_CHAR(EMPRESA.SIF) SIF
  FROM ZELTA_VEN.ITEM_PEDIDO ITEM, ZELTA_VEN.PEDIDO PED, ZELTA_FIS.EMPRESA
 WHERE PED.SEQUENCIAL_PEDIDO = ITEM.SEQUENCIAL_PEDIDO
   AND EMPRESA.CODIGO_EMPRESA = PED.CODIGO_EMPRESA
   AND ITEM.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0)
   AND NOT EXISTS (SELECT 1
                     FROM ZELTA_VEN.ITEM_PEDIDO_LOTE IPL, ZELTA_PCP.LOTE_ENTRADA LOTE
                    WHERE IPL.SEQUENCIAL_ITEM_PEDIDO = ITEM.SEQUENCIAL_ITEM_PEDIDO
                      AND LOTE.ID_ITEM_PEDIDO_LOTE = IPL.ID_ITEM_PEDIDO_LOTE)
 ORDER BY 1)";

// The outer join to COMPOSICAO_CERTIFICADO keeps a product that has no composition: it gives one
// row with its own description and full sums. Otherwise each composition row takes its share. With
// 10 units and 200 kg sold, QUANTIDADE 2 and PERCENTUAL 60 give 20 units and 120 kg; a null or
// zero factor leaves the sum as it is. NOTA_INI and NOTA_FIM span the whole result through OVER
// (), so every row carries the same NOTAS, such as '101 a 105', or '101' when both are equal. The
// consignee and destination bounds are taken per group, and differing ones become 'DIVERSOS'.
const char *const RelatorioSql = R"(SELECT TMP.*
     , DECODE(NOTA_INI, NOTA_FIM, TO_CHAR(NOTA_INI), NOTA_INI||' a '||NOTA_FIM) NOTAS
     , DECODE(CONSIGNATARIO_INI, CONSIGNATARIO_FIM, CONSIGNATARIO_INI, 'DIVERSOS') CONSIGNATARIO
     , DECODE(DESTINO_INI, DESTINO_FIM, DESTINO_INI, 'DIVERSOS') DESTINO
  FROM (SELECT NVL(C.DESCRICAO, NVL(PROD.DESCRICAO_CERTIFICADO, PROD.DESCRICAO_FATURAMENTO)) DESCRICAO
             , PROD.ESPECIE_VOLUME NATUREZA_VOLUME
             , PROD.ESPECIE_VOLUME EMBALAGEM
             , CEIL(SUM(ITEM.QUANTIDADE)) NUMERO_VOLUMES
             , DECODE(NVL(C.QUANTIDADE, 0), 0, SUM(ITEM.QUANTIDADE), SUM(ITEM.QUANTIDADE) * C.QUANTIDADE) QUANTIDADE
             , DECODE(NVL(C.PERCENTUAL, 0), 0, SUM(ITEM.PESO), SUM(ITEM.PESO) * C.PERCENTUAL / 100) PESO
             , MIN(MIN(NOTA.NOTA_SAIDA)) OVER () NOTA_INI
             , MAX(MAX(NOTA.NOTA_SAIDA)) OVER () NOTA_FIM
             , MIN(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_INI
             , MAX(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_FIM
             , MIN(DECODE(CLIENTE.UF, NULL, CLIENTE.CIDADE, CLIENTE.CIDADE||' - '||CLIENTE.UF)) DESTINO_INI
             , MAX(DECODE(CLIENTE.UF, NULL, CLIENTE.CIDADE, CLIENTE.CIDADE||' - '||CLIENTE.UF)) DESTINO_FIM
             , EMPRESA.RAZAO_SOCIAL REMETENTE
             , EMPRESA.RAZAO_SOCIAL EMBARCADOR
             , EMPRESA.NOME_FANTASIA
             , EMPRESA.SIF SIF_EMPRESA
             , EMPRESA.CODIGO_EMPRESA
             , EMPRESA.CIDADE||' - '||EMPRESA.UF PONTO_EMBARQUE
             , EMPRESA.CIDADE
             , EMPRESA.ESTABELECIMENTO_ORIGEM
             , MAX(NVL(NOTA.MARCA, ' ')) MARCA
             , PROD.SIF
             , 'RODOVIÁRIO - VEÍCULO '||ROMANEIO.CODIGO_VEICULO||' PLACA: '||ROMANEIO.PLACA_VEICULO MEIO_TRANSPORTE
             , ROMANEIO.PLACA_VEICULO
             , ROMANEIO.PLACA_VEICULO PLACAS
             , TO_CHAR(ROMANEIO.DATA_SAIDA, 'HH24:MI') HORA_LACRE
             , ROMANEIO.NUMERO_LACRE
             , MIN(NOTA.DATA_EMISSAO) DATA_EMISSAO
             , PED.OBSERVACAO_CERTIFICADO
             , PED.SEQUENCIAL_PEDIDO
             , PROD.SEQUENCIAL_PRODUTO
             , (SELECT 'PRODUÇÃO: '||TO_CHAR(MIN(LOTE.DATA_PRODUCAO), 'DD/MM/YYYY')||' A '||TO_CHAR(MAX(LOTE.DATA_PRODUCAO), 'DD/MM/YYYY')
                       ||' VALIDADE: '||TO_CHAR(ADD_MONTHS(MIN(LOTE.DATA_PRODUCAO), 24), 'DD/MM/YYYY')||' A '||TO_CHAR(ADD_MONTHS(MAX(LOTE.DATA_PRODUCAO), 24), 'DD/MM/YYYY')
                  FROM ZELTA_VEN.ITEM_PEDIDO IP, ZELTA_VEN.ITEM_PEDIDO_LOTE IPL, ZELTA_PCP.LOTE_ENTRADA LOTE
                 WHERE IP.SEQUENCIAL_PEDIDO = PED.SEQUENCIAL_PEDIDO
                   AND IP.SEQUENCIAL_PRODUTO = PROD.SEQUENCIAL_PRODUTO
                   AND IPL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO
                   AND LOTE.ID_ITEM_PEDIDO_LOTE = IPL.ID_ITEM_PEDIDO_LOTE) producao_validade_produto
          FROM ZELTA_MAT.NOTA_SAIDA NOTA
             , ZELTA_FIN.CLIENTE
             , ZELTA_FIS.EMPRESA
             , ZELTA_VEN.ROMANEIO
             , ZELTA_VEN.ITEM_SAIDA_PRODUTO ITEM
             , ZELTA_VEN.PRODUTO PROD
             , ZELTA_VEN.PEDIDO PED
             , ZELTA_VEN.COMPOSICAO_CERTIFICADO C
         WHERE NOTA.CODIGO_CLIENTE = CLIENTE.CODIGO_CLIENTE
           AND NOTA.CODIGO_EMPRESA = EMPRESA.CODIGO_EMPRESA
           AND NOTA.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO
           AND NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA
           AND NOTA.SEQUENCIAL_PEDIDO = PED.SEQUENCIAL_PEDIDO
           AND ITEM.SEQUENCIAL_PRODUTO = PROD.SEQUENCIAL_PRODUTO
           AND C.SEQUENCIAL_PRODUTO(+) = ITEM.SEQUENCIAL_PRODUTO
           AND PED.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0)
           AND (NOTA.SITUACAO = 'G' OR NOTA.SITUACAO = 'I')
         GROUP BY PROD.DESCRICAO_CERTIFICADO, PROD.DESCRICAO_FATURAMENTO, PROD.ESPECIE_VOLUME, PROD.SIF,
                  PROD.SEQUENCIAL_PRODUTO, EMPRESA.RAZAO_SOCIAL, EMPRESA.NOME_FANTASIA, EMPRESA.SIF,
                  EMPRESA.CODIGO_EMPRESA, EMPRESA.CIDADE, EMPRESA.UF, EMPRESA.ESTABELECIMENTO_ORIGEM,
                  ROMANEIO.CODIGO_VEICULO, ROMANEIO.PLACA_VEICULO, ROMANEIO.DATA_SAIDA, ROMANEIO.NUMERO_LACRE,
                  PED.OBSERVACAO_CERTIFICADO, PED.SEQUENCIAL_PEDIDO, C.DESCRICAO, C.QUANTIDADE, C.PERCENTUAL) TMP
 ORDER BY DESCRICAO, SEQUENCIAL_PEDIDO)";

// The printers' widths in the window's definition.
constexpr int DesignColumnsRDprint1 = 136;
constexpr int DesignColumnsRDprint2 = 92;

// A width of -1, the default, is handed on unchanged to the layout helper. Upper case is set on
// the control itself, so callers need not convert what the user types.
widgets::Edit *upperCaseEdit(QWidget *parent, const QString &name, const QString &caption, int width = -1)
{
    auto *edit = widgets::labelled<widgets::Edit>(parent, name, caption, width);
    edit->setCharCase(widgets::CharCase::Upper);
    return edit;
}

QFrame *row(QWidget *parent, const QString &name)
{
    return widgets::panel(parent, name, Qt::Horizontal);
}

} // namespace

// The order of the calls matters: layOut binds the grid and the memo to DS_Pedidos, and
// resetPrinters dereferences both printers, so createComponents has to run before either. No query
// is opened here; that waits until a print is prepared.
TF_CertificadoInspecao::TF_CertificadoInspecao(const QString &databaseName, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("F_CertificadoInspecao"));
    setWindowTitle(QStringLiteral("Certificado de Inspeção"));
    createComponents(databaseName);
    layOut();
    resetPrinters(DesignColumnsRDprint1, DesignColumnsRDprint2);
}

// Nothing is deleted by hand: the queries, the data source and the printers are created with the
// window as their owner.
TF_CertificadoInspecao::~TF_CertificadoInspecao() = default;

// Creates the components that need no place on the screen. The queries share one database name and
// are only given their texts here. DS_Pedidos is the link between Q_Pedidos and the controls, so
// it must have its data set before layOut hands it to the grid and the memo.
void TF_CertificadoInspecao::createComponents(const QString &databaseName)
{
    Q_Empresa = makeQuery(this, databaseName, QStringLiteral("Q_Empresa"), EmpresaSql);
    RDprint1 = makeTextPrinter(this, QStringLiteral("RDprint1"));
    Q_Relatorio = makeQuery(this, databaseName, QStringLiteral("Q_Relatorio"), RelatorioSql);
    Q_Pedidos = makeQuery(this, databaseName, QStringLiteral("Q_Pedidos"), PedidosSql);
    Q_Pedidos->setCachedUpdates(true);
    DS_Pedidos = new data::DataSource(this);
    DS_Pedidos->setObjectName(QStringLiteral("DS_Pedidos"));
    DS_Pedidos->setDataSet(Q_Pedidos);
    Q_Verifica_Imprime_Dados =
        makeQuery(this, databaseName, QStringLiteral("Q_Verifica_Imprime_Dados"), VerificaImprimeDadosSql);
    Q_SIF = makeQuery(this, databaseName, QStringLiteral("Q_SIF"), SifSql);
    RDprint2 = makeTextPrinter(this, QStringLiteral("RDprint2"));
    // One query serves several short statements, so it starts with an empty text and each user
    // sets its own SQL first. A result must be read and closed before the next text is set, as
    // selectOrders does before writeKeyList takes the query over.
    m_statement = makeQuery(this, databaseName, QStringLiteral("Q_Comando"), "");
}

// Builds the controls from top to bottom: orders, document type, header, parties, options, the
// transfer page and the body notes. The object names match the member names, so a control can be
// found by either. Initial values set here are only starting points; prepareForMarkedOrders does
// not restore them between prints.
void TF_CertificadoInspecao::layOut()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);

    QFrame *orders = row(this, QStringLiteral("PN_Pedidos"));
    DBGrid2 = widgets::make<MultiSelectGrid>(orders, QStringLiteral("DBGrid2"));
    DBGrid2->setDataSource(DS_Pedidos);
    DBGrid2->addColumn(QStringLiteral("SEQUENCIAL_PEDIDO"), QStringLiteral("Pedido"), 70);
    DBGrid2->addColumn(QStringLiteral("OBSERVACAO_CERTIFICADO"), QStringLiteral("Observação do Certificado"), 260);
    DBMemo1 = widgets::labelled<widgets::Memo>(orders, QStringLiteral("DBMemo1"),
                                               QStringLiteral("Menor e Maior Data de Produção e de Validade"), 300);
    // The memo shows the same field as the grid's second column, but for the current row only.
    // This is why the position of Q_Pedidos matters to the user, and why selectOrders and
    // markedOrders take care where they leave it.
    DBMemo1->bind(DS_Pedidos, QStringLiteral("OBSERVACAO_CERTIFICADO"));

    AdrockRadioGroup1 = widgets::make<widgets::RadioGroup>(this, QStringLiteral("AdrockRadioGroup1"),
                                                           QStringLiteral("Tipo de Documento"));
    AdrockRadioGroup1->setColumns(3);
    AdrockRadioGroup1->setItems({QStringLiteral("Guia de Trânsito"), QStringLiteral("Certificado Sanitário"),
                                 QStringLiteral("Certificado Adicional")});
    AdrockRadioGroup1->setItemIndex(1);

    QFrame *header = row(this, QStringLiteral("PN_Cabecalho"));
    edSerie = widgets::labelled<widgets::Edit>(header, QStringLiteral("edSerie"), QStringLiteral("Série"), 50);
    edSerie->setText(QStringLiteral("0"));
    edVias = widgets::labelled<widgets::NumericEdit>(header, QStringLiteral("edVias"), QStringLiteral("Vias"), 50);
    // The number of copies is a whole number, so no decimals are accepted.
    edVias->setDecimals(0);
    edGrau1 = widgets::labelled<widgets::Edit>(header, QStringLiteral("edGrau1"), QStringLiteral("Temperatura"), 70);
    edGrau1->setText(QStringLiteral("0"));
    edGrau2 = widgets::labelled<widgets::Edit>(header, QStringLiteral("edGrau2"), QStringLiteral("Unidade"), 70);
    edGrau2->setText(QStringLiteral("GRAUS"));
    AdrockDateTimeEdit3 = widgets::labelled<widgets::TimeEdit>(header, QStringLiteral("AdrockDateTimeEdit3"),
                                                               QStringLiteral("Hora da Lacração"), 70);
    edit_data_emissao = widgets::labelled<widgets::DateEdit>(header, QStringLiteral("edit_data_emissao"),
                                                             QStringLiteral("Data de Emissão"), 100);
    EdtSIF = widgets::labelled<widgets::Edit>(header, QStringLiteral("EdtSIF"), QStringLiteral("SIF"), 60);
    edit_notas = widgets::labelled<widgets::Edit>(header, QStringLiteral("edit_notas"), QStringLiteral("Notas"));

    QFrame *parties = row(this, QStringLiteral("PN_Partes"));
    edit_consignatario = widgets::labelled<widgets::Edit>(parties, QStringLiteral("edit_consignatario"),
                                                          QStringLiteral("Consignatário"));
    edit_destino = widgets::labelled<widgets::Edit>(parties, QStringLiteral("edit_destino"), QStringLiteral("Destino"));
    edit_remetente =
        widgets::labelled<widgets::Edit>(parties, QStringLiteral("edit_remetente"), QStringLiteral("Remetente"));
    edit_embarcador =
        widgets::labelled<widgets::Edit>(parties, QStringLiteral("edit_embarcador"), QStringLiteral("Embarcador"));

    QFrame *options = row(this, QStringLiteral("PN_Opcoes"));
    edObsGeral = upperCaseEdit(options, QStringLiteral("edObsGeral"), QStringLiteral("Observação Geral"));
    CheckBox1 = widgets::make<widgets::CheckBox>(options, QStringLiteral("CheckBox1"),
                                                 QStringLiteral("Imprime Data de Validade"));
    CheckBox1->setChecked(true);
    CheckBox2 = widgets::make<widgets::CheckBox>(options, QStringLiteral("CheckBox2"),
                                                 QStringLiteral("Com Desdobramento de Transferência"));

    // The transfer page has its own sender and shipper fields, with the same captions as those in
    // the parties row. edtRemetente and edtEmbarcador belong to this page, edit_remetente and
    // edit_embarcador to the row above; the names are close enough to be mixed up, and only the
    // ones on this page force upper case.
    QTabWidget *pages = widgets::pageControl(this, QStringLiteral("PageControl1"), 0);
    QWidget *transfer = widgets::tabPage(pages, QStringLiteral("TS_Transferencia"), QStringLiteral("Transferência"));
    QFrame *transferRow = row(transfer, QStringLiteral("PN_Transferencia"));
    edtPontoEmbarque =
        upperCaseEdit(transferRow, QStringLiteral("edtPontoEmbarque"), QStringLiteral("Ponto de Embarque"));
    edtMarca = upperCaseEdit(transferRow, QStringLiteral("edtMarca"), QStringLiteral("Marca"));
    edtEstabelecimentoOrigem = upperCaseEdit(transferRow, QStringLiteral("edtEstabelecimentoOrigem"),
                                             QStringLiteral("Estabelecimento de Origem"));
    edtRemetente = upperCaseEdit(transferRow, QStringLiteral("edtRemetente"), QStringLiteral("Remetente"));
    edtEmbarcador = upperCaseEdit(transferRow, QStringLiteral("edtEmbarcador"), QStringLiteral("Embarcador"));

    Memo1 = widgets::labelled<widgets::Memo>(this, QStringLiteral("Memo1"), QStringLiteral("Observações Corpo"));
    resize(1100, 640);
}

// Maps the setup's choice to the component. Any value other than Printer::RDprint1 gives RDprint2,
// so a new enumerator would need its own case here.
textprinter::TextPrinter *TF_CertificadoInspecao::printer(Printer which) const
{
    return which == Printer::RDprint1 ? RDprint1 : RDprint2;
}

// Entry for a host that names the orders itself. It turns the list into grid marks and then
// follows the same path as a print started from rows marked in the grid, so both kinds of print
// read their orders from one place.
void TF_CertificadoInspecao::prepareForPrint(const PrintSetup &setup)
{
    // Checked before anything is touched, because selectOrders calls first() on the list and on
    // the marks made from it, and neither may be empty.
    if (setup.orders.isEmpty())
        throw std::runtime_error("no order was chosen for the print");
    selectOrders(setup.orders);
    prepareForMarkedOrders(setup);
}

// Prepares a print for whatever rows are marked in the grid. With no marks it does not throw: the
// key list is left empty and the report query opens without rows, so a caller that needs at least
// one order has to check for it beforehand.
void TF_CertificadoInspecao::prepareForMarkedOrders(const PrintSetup &setup)
{
    const QList<int> orders = markedOrders();
    // The key list has to be written before Q_Relatorio is opened, since its SQL picks the orders
    // from ZELTA.CLAUSULA_IN. In the reverse order the report would show the orders of the
    // previous print.
    writeKeyList(orders);
    // Closing first forces the query to run again; a result still open from an earlier print
    // belongs to the earlier key list.
    Q_Relatorio->close();
    Q_Relatorio->open();
    // This query reads the same key list but is only closed here, so that whoever opens it next
    // gets the plants of the current orders.
    Q_SIF->close();

    // State that belongs to a single print. The two flags go back to false each time, otherwise an
    // answer found for one set of orders would carry over to the next. QuantidadePedidos counts
    // the marked rows, not the rows of the report.
    NumeroDocumento = setup.documentNumber;
    QuantidadePedidos = int(orders.size());
    ModeloGuia = setup.guideModel;
    DiversosVerificado = false;
    ImprimeDiversos = false;

    // The reset must come before the open, because resetGeometry closes any report on the printer.
    // Both printers are reset, but only the one the setup names is opened.
    resetPrinters(setup.columnsRDprint1, setup.columnsRDprint2);
    printer(setup.printer)->open();
}

// Opens the company of the first order, its orders with the chosen ones marked (the first one
// current), and the company's print parameters.
void TF_CertificadoInspecao::selectOrders(const QList<int> &orders)
{
    // The first order decides the company for the whole print. The others are not looked up here;
    // they are checked further down, when each must be found among that company's orders.
    m_statement->sql().setText(
        QStringLiteral("SELECT CODIGO_EMPRESA FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO"));
    m_statement->paramByName(QStringLiteral("PEDIDO")).setAsInteger(orders.first());
    m_statement->open();
    if (m_statement->isEmpty())
        throw std::runtime_error(QStringLiteral("order %1 does not exist").arg(orders.first()).toStdString());
    // The value is copied out before the statement is closed, as it is needed for three more
    // queries.
    const qint64 company = m_statement->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asInteger();
    m_statement->close();

    // The company list does not depend on the print, so it is opened once and stays open. Later
    // prints only move it to another company.
    if (!Q_Empresa->isActive())
        Q_Empresa->open();
    Q_Empresa->locate(QStringLiteral("CODIGO_EMPRESA"), data::Variant(company));

    // Reopened for each print so that the new company parameter takes effect. Marks are bookmarks
    // into this result, so the old ones are cleared after the reopening and before new ones are
    // added.
    Q_Pedidos->close();
    Q_Pedidos->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(company);
    Q_Pedidos->open();
    DBGrid2->SelectedRows.clear();
    for (int order : orders) {
        // An order of another company ends the preparation. With orders 501 and 502, where only
        // 501 belongs to the company, 501 is marked, the lookup of 502 fails and the exception
        // leaves before the key list is written. The mark on 501 stays until the next call clears
        // it.
        if (!Q_Pedidos->locate(QStringLiteral("SEQUENCIAL_PEDIDO"), data::Variant(qint64(order))))
            throw std::runtime_error(
                QStringLiteral("order %1 is not an order of company %2").arg(order).arg(company).toStdString());
        DBGrid2->SelectedRows << Q_Pedidos->bookmark();
    }
    // The loop leaves the query on the last chosen order. Going back to the first makes the memo
    // show that order's text and gives later reads of the current row a fixed starting point.
    Q_Pedidos->gotoBookmark(DBGrid2->SelectedRows.first());

    Q_Verifica_Imprime_Dados->close();
    Q_Verifica_Imprime_Dados->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(company);
    Q_Verifica_Imprime_Dados->open();
}

// Turns the marked rows into order numbers, in the sequence in which the marks are held. Although
// the method is const, it moves the shared Q_Pedidos through the rows, so the controls bound to it
// can follow until the position is restored.
QList<int> TF_CertificadoInspecao::markedOrders() const
{
    QList<int> orders;
    // Returns before asking for a bookmark, so an empty selection needs no open query.
    if (DBGrid2->SelectedRows.isEmpty())
        return orders;
    const data::Bookmark current = Q_Pedidos->bookmark();
    for (const data::Bookmark row : DBGrid2->SelectedRows) {
        Q_Pedidos->gotoBookmark(row);
        orders << int(Q_Pedidos->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asInteger());
    }
    // Puts back the row that was current on entry, so the caller and the memo see no change.
    Q_Pedidos->gotoBookmark(current);
    return orders;
}

// Replaces the whole of key list 0 with the given orders: 15 and 22 become the rows (0, 15) and
// (0, 22). The report and plant queries select through this table because the number of orders
// varies, which a fixed set of parameters could not express. The delete runs even for an empty
// list, so no orders of an earlier print remain.
void TF_CertificadoInspecao::writeKeyList(const QList<int> &orders)
{
    m_statement->sql().setText(QStringLiteral("DELETE ZELTA.CLAUSULA_IN WHERE CHAVE = 0"));
    m_statement->execSql();
    // The text is set once and only the parameter changes inside the loop, giving one insert per
    // order.
    m_statement->sql().setText(QStringLiteral("INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, :NUMERO)"));
    for (int order : orders) {
        m_statement->paramByName(QStringLiteral("NUMERO")).setAsInteger(order);
        m_statement->execSql();
    }
}

// The window's geometry on both printers, with the given column counts, whatever a print left.
void TF_CertificadoInspecao::resetPrinters(int columnsRDprint1, int columnsRDprint2)
{
    // Only the column counts vary by print. The first printer has 44 lines in the narrow pitch and
    // keeps accents; the second has 50 lines at 10 characters per inch and transliterates them. At
    // that pitch, the 92 columns of the initial setup take 9.2 inches.
    resetGeometry(*RDprint1, {44, columnsRDprint1, textprinter::Pitch::S17cpp, false});
    resetGeometry(*RDprint2, {50, columnsRDprint2, textprinter::Pitch::S10cpp, true});
}

} // namespace zelta::host
