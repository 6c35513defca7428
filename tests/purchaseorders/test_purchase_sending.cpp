// Sending purchase orders: the suppliers of the ticked orders (exactly the ticked year/number pairs),
// the send form and tick copied to every order of a supplier, e-mailed orders written as a PDF and
// queued with the purchase-order text, printed ones previewed, and every order produced marked as sent.
#include "framework/session/U_ZELTA7.h"
#include "framework/windows/PreviewViewer.h"
#include "framework/windows/U_PreviewXE.h"
#include "platform/data/Abort.h"
#include "platform/data/Field.h"
#include "platform/reports/Report.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/UserInput.h"
#include "purchaseorders/PurchaseQueries.h"
#include "purchaseorders/U_OrdemCompraDiretaEnviar.h"
#include "tests/platform/widgets/GridTesting.h"
#include "tests/purchaseorders/PurchaseFixture.h"

#include <QApplication>
#include <QDir>
#include <QTreeView>

#include <algorithm>

namespace zelta::purchaseorders::test {
namespace {

const QString EmailQuestion = QStringLiteral("Deseja enviar o E-Mail para todos os fornecedores selecionados ?");

class PurchaseSending : public PurchaseTest
{
protected:
    void SetUp() override
    {
        PurchaseTest::SetUp();
        m_previous = QDir::currentPath();
        QDir::setCurrent(m_folder.path()); // where a PDF written by a relative path would land
        openList();
    }

    void TearDown() override
    {
        sending.reset();
        QDir::setCurrent(m_previous);
        PurchaseTest::TearDown();
    }

    // The sending window over the ticked orders (year, number), as the list's send button makes it.
    TF_OrdemCompraDiretaEnviar &openSending(const QList<std::pair<int, int>> &ticked)
    {
        for (const int list : {20, 21, ListaOrdensMarcadas})
            U_ZELTA7::LimpaClausulaIn(list);
        for (const auto &[year, number] : ticked) {
            U_ZELTA7::GravaClausulaIn(20, number);
            U_ZELTA7::GravaClausulaIn(21, year);
            U_ZELTA7::GravaClausulaIn(ListaOrdensMarcadas, parOrdem(year, number));
        }
        sending.reset(windows::createForm<TF_OrdemCompraDiretaEnviar>(list.get()));
        sending->Q_FornecedorGrid->open();
        sending->show();
        return *sending;
    }

    QStringList orders()
    {
        QStringList result;
        data::Query &rows = *sending->Q_Fornecedor;
        for (rows.first(); !rows.eof(); rows.next())
            result << QStringLiteral("%1|%2|%3|%4")
                          .arg(rows.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asString(),
                               rows.fieldByName(QStringLiteral("ORDEM_COMPRA_FORNECEDOR")).asString(),
                               rows.fieldByName(QStringLiteral("FORMA_ENVIO")).asString(),
                               rows.fieldByName(QStringLiteral("ENVIAR_ORDEM")).asString());
        return result;
    }

    // Sets the cell of supplier `supplier` as the user does: Space on the tick, or the item picked in the
    // column's drop-down and Enter.
    void setCell(int supplier, const char *column, const QString &value)
    {
        widgets::Grid &grid = *sending->cxGridFornecedor;
        widgets::GridView &view = *sending->DBTVFornecedor;
        widgets::GridColumn *cell = view.columnByField(QLatin1String(column));
        const QList<int> rows = view.filteredRows();
        const auto row = std::find_if(rows.begin(), rows.end(), [&](int r) {
            return view.value(r, view.columnByField(QStringLiteral("CODIGO_FORNECEDOR"))).toInt() == supplier;
        });
        ASSERT_NE(row, rows.end()) << "no row of supplier " << supplier;
        widgets::test::activate(sending.get());
        widgets::user::focus(grid.tree());
        grid.focusRecord(*row, cell);
        if (cell->editor() == widgets::ColumnEditor::CheckBox) {
            if (cell->isChecked(view.value(*row, cell).toString()) != cell->isChecked(value))
                widgets::user::pressKey(grid.tree(), Qt::Key_Space);
            ASSERT_EQ(cell->isChecked(view.value(*row, cell).toString()), cell->isChecked(value));
            return;
        }
        grid.editFocusedCell();
        QWidget *editor = QApplication::focusWidget();
        ASSERT_TRUE(grid.isEditing() && editor) << column << " cannot be edited";
        ASSERT_TRUE(widgets::user::choose(editor, value));
        widgets::user::pressKey(editor, Qt::Key_Return);
        EXPECT_EQ(view.cellText(*row, cell), value);
    }

    QStringList sent()
    {
        return rows(QStringLiteral("SELECT ANO_ORDEM_COMPRA || '/' || NUMERO_ORDEM_COMPRA || '|' || ENVIADA || '|' || "
                                   "TO_CHAR(DATA_ENVIO, 'DD/MM/YYYY') FROM ZELTA_MAT.ORDEM_COMPRA "
                                   "WHERE (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA) IN ((2023, 5), (2024, 3), (2024, 5)) "
                                   "ORDER BY ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA"));
    }

    // The texts of the document of one order, rendered as the sending window prints it.
    QStringList documentTexts(int year, int number)
    {
        U_ZELTA7::LimpaClausulaIn(1);
        U_ZELTA7::GravaClausulaIn(1, number);
        U_ZELTA7::GravaClausulaIn(1, parOrdem(year, number));
        for (data::Query *query : {sending->Q_Relatorio, sending->Q_PagamentoCompra})
            reopen(*query, {{"CHAVE", 1}, {"NUMERO", number}, {"ANO", year}});
        const reports::RenderedDocument document = sending->ppReport1()->generate();
        QStringList texts;
        for (int page = 1; page <= document.pageCount(); ++page)
            texts += document.pageTexts(page);
        return texts;
    }

    // What the sending left in the current folder.
    QStringList currentFolder() const { return QDir(m_folder.path()).entryList(QDir::Files); }

    std::unique_ptr<TF_OrdemCompraDiretaEnviar> sending;

private:
    QTemporaryDir m_folder;
    QString m_previous;
};

TEST_F(PurchaseSending, EmailedOrdersAreQueuedPrintedOnesPreviewedAndAllMarkedSent)
{
    session->execute(
        QStringLiteral("UPDATE ZELTA_MAT.ORDEM_COMPRA SET DATA_ENVIO = NULL WHERE NUMERO_ORDEM_COMPRA = 5"));
    TF_OrdemCompraDiretaEnviar &window = openSending({{2024, 3}, {2023, 5}, {2024, 5}});
    EXPECT_EQ(window.cmbRemetente->keyValue(), QStringLiteral("compras@zelta.example"));
    // 2024/5 was sent already, so it starts unticked.
    EXPECT_EQ(orders(), (QStringList{"321|2024/5|Impresso|0", "322|2023/5|Web|1", "322|2024/3|Web|1"}));
    setCell(321, "ENVIAR_ORDEM", QStringLiteral("1"));
    setCell(322, "FORMA_ENVIO", QStringLiteral("E-Mail"));
    EXPECT_EQ(orders(), (QStringList{"321|2024/5|Impresso|1", "322|2023/5|E-Mail|1", "322|2024/3|E-Mail|1"}));
    EXPECT_EQ(
        value(QStringLiteral("SELECT FORMA_ENVIO_COTACAO FROM ZELTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 322")),
        QStringLiteral("W"))
        << "the grid's changes are not stored";

    responder.answer(EmailQuestion, Yes);
    int previewedPages = 0;
    responder.onModal(QStringLiteral("CF_PreviewXE"), [&](QWidget *preview) {
        previewedPages = static_cast<windows::TCF_PreviewXE *>(preview)->ppViewer1->pageCount();
        static_cast<windows::TCF_PreviewXE *>(preview)->B_Sair->click();
    });
    widgets::user::click(window.b_Enviar);
    EXPECT_EQ(previewedPages, 1);
    // The previewed order's installments, as its company prints them (due dates).
    QStringList installments;
    data::Query &instalmentRows = *window.Q_PagamentoCompra;
    for (instalmentRows.first(); !instalmentRows.eof(); instalmentRows.next())
        installments << instalmentRows.fieldByName(QStringLiteral("DATA_VENCIMENTO")).asString() + u'|' +
                            instalmentRows.fieldByName(QStringLiteral("VALOR_PARCELA")).asString();
    EXPECT_EQ(installments, rows(QStringLiteral("SELECT TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY') || '|' || VALOR_PARCELA "
                                                "FROM ZELTA_MAT.PAGAMENTO_ORDEM WHERE ANO_ORDEM_COMPRA = 2024 "
                                                "AND NUMERO_ORDEM_COMPRA = 5")));
    EXPECT_EQ(rows(QStringLiteral("SELECT CHAVE, TABELA, REMETENTE, DESTINATARIO, ASSUNTO, ID_PROCESSO_NOTIFICACAO "
                                  "FROM ZELTA.NOTIFICACAO ORDER BY CHAVE")),
              (QStringList{"20235|ZELTA_MAT.ORDEM_COMPRA|compras@zelta.example|pedidos@quimicasul.example;"
                           "juliana.rocha@quimicasul.example|Ordem de Compra 2023/5 - FRIGORÍFICO ZELTA S.A.|2",
                           "20243|ZELTA_MAT.ORDEM_COMPRA|compras@zelta.example|pedidos@quimicasul.example;"
                           "juliana.rocha@quimicasul.example|Ordem de Compra 2024/3 - FRIGORÍFICO ZELTA S.A.|2"}));
    const QString message = value(QStringLiteral("SELECT MENSAGEM FROM ZELTA.NOTIFICACAO WHERE CHAVE = 20243"));
    EXPECT_TRUE(message.contains(QStringLiteral("Prezado(a) JULIANA ROCHA, da QUÍMICA SUL"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("ANA PAULA FERREIRA (ana.ferreira@zelta.example)")))
        << message.toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT A.NOME_ARQUIVO, SUBSTR(A.ANEXO, 1, 4) FROM ZELTA.NOTIFICACAO_ANEXO A, "
                                  "ZELTA.NOTIFICACAO N WHERE N.ID_NOTIFICACAO = A.ID_NOTIFICACAO ORDER BY N.CHAVE")),
              (QStringList{"ORDEM_COMPRA.PDF|%PDF", "ORDEM_COMPRA.PDF|%PDF"}));
    EXPECT_EQ(sent(), (QStringList{"2023/5|1|15/05/2024", "2024/3|1|15/05/2024", "2024/5|1|15/05/2024"}));
    EXPECT_EQ(currentFolder(), QStringList()) << "the PDFs are private files, removed once queued";
}

// Only the ticked orders go: 2024/5 shares its year with 2024/3 and its number with 2023/5 and stays
// out. Printed orders of two years are all previewed and marked.
TEST_F(PurchaseSending, OnlyTheTickedOrdersGoAndPrintedOrdersOfEveryYearArePreviewed)
{
    TF_OrdemCompraDiretaEnviar &window = openSending({{2024, 3}, {2023, 5}});
    EXPECT_EQ(orders(), (QStringList{"322|2023/5|Web|1", "322|2024/3|Web|1"}));
    setCell(322, "FORMA_ENVIO", QStringLiteral("Impresso"));
    QStringList previewed;
    responder.onModal(QStringLiteral("CF_PreviewXE"), [&](QWidget *preview) {
        data::Query &document = *window.Q_Relatorio;
        for (document.first(); !document.eof(); document.next())
            previewed << document.fieldByName(QStringLiteral("ORDEM_COMPRA")).asString();
        static_cast<windows::TCF_PreviewXE *>(preview)->B_Sair->click();
    });
    widgets::user::click(window.b_Enviar);
    EXPECT_EQ(previewed, (QStringList{"2023/5", "2024/3"}));
    EXPECT_EQ(sent(), (QStringList{"2023/5|1|15/05/2024", "2024/3|1|15/05/2024", "2024/5|1|08/05/2024"}));
}

TEST_F(PurchaseSending, NothingTickedIsRefusedAndDecliningTheEmailsOnlyPreviewsThePrintedOnes)
{
    TF_OrdemCompraDiretaEnviar &window = openSending({{2024, 3}, {2023, 5}, {2024, 5}});
    setCell(322, "ENVIAR_ORDEM", QStringLiteral("0"));
    responder.answer(QStringLiteral("É necessário informar o(s) fornecedor(es) que deseja enviar a ordem de compra !"),
                     Ok);
    widgets::user::click(window.b_Enviar);

    widgets::user::click(window.b_SelecionarTodos);
    responder.answer(EmailQuestion, No);
    responder.onModal(QStringLiteral("CF_PreviewXE"),
                      [](QWidget *preview) { static_cast<windows::TCF_PreviewXE *>(preview)->B_Sair->click(); });
    widgets::user::click(window.b_Enviar);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(1) FROM ZELTA.NOTIFICACAO")), QStringLiteral("0"));
    EXPECT_EQ(sent(), (QStringList{"2023/5|0|", "2024/3|0|", "2024/5|1|15/05/2024"}));
}

// What the grid shows is what goes: the supplier unticked on the grid sends none of its orders, and the
// one ticked goes the way chosen on its row.
TEST_F(PurchaseSending, AnUntickedSupplierSendsNoneOfItsOrdersAndATickedOneGoesAsChosenOnTheGrid)
{
    TF_OrdemCompraDiretaEnviar &window = openSending({{2024, 3}, {2023, 5}, {2024, 5}});
    setCell(322, "ENVIAR_ORDEM", QStringLiteral("0"));
    setCell(321, "ENVIAR_ORDEM", QStringLiteral("1"));
    setCell(321, "FORMA_ENVIO", QStringLiteral("E-Mail"));
    EXPECT_EQ(orders(), (QStringList{"321|2024/5|E-Mail|1", "322|2023/5|Web|0", "322|2024/3|Web|0"}));
    EXPECT_FALSE(window.Q_FornecedorGrid->isEditing()) << "each choice is posted at once";

    responder.answer(EmailQuestion, Yes);
    widgets::user::click(window.b_Enviar);
    EXPECT_EQ(rows(QStringLiteral("SELECT CHAVE, DESTINATARIO FROM ZELTA.NOTIFICACAO")),
              QStringList{"20245|vendas@frigopack.example"});
    EXPECT_EQ(sent(), (QStringList{"2023/5|0|", "2024/3|0|", "2024/5|1|15/05/2024"}));
}

TEST_F(PurchaseSending, AnAttachmentAboveTheLimitIsLeftOutAndTheUserTold)
{
    session->execute(QStringLiteral(
        "UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET TAMANHO_MAXIMO_ANEXO = 0.001 WHERE CODIGO_EMPRESA = 1"));
    TF_OrdemCompraDiretaEnviar &window = openSending({{2024, 3}});
    responder.answer(EmailQuestion, Yes);
    responder.answer(QStringLiteral("ATENÇÃO: Cada arquivo anexado deverá ter no máximo 0,001 Mb.\rOs Arquivos abaixo "
                                    "não serão anexados.\rArquivo: ORDEM_COMPRA.PDF Ordem Compra: 2024/3"),
                     Ok);
    widgets::user::click(window.b_Enviar);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(1) FROM ZELTA.NOTIFICACAO")), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(1) FROM ZELTA.NOTIFICACAO_ANEXO")), QStringLiteral("0"));
}

TEST_F(PurchaseSending, WithoutALimitEveryAttachmentGoes)
{
    session->execute(QStringLiteral(
        "UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET TAMANHO_MAXIMO_ANEXO = NULL WHERE CODIGO_EMPRESA = 1"));
    TF_OrdemCompraDiretaEnviar &window = openSending({{2024, 3}});
    responder.answer(EmailQuestion, Yes);
    widgets::user::click(window.b_Enviar);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(1) FROM ZELTA.NOTIFICACAO_ANEXO")), QStringLiteral("1"));
}

// What the e-mail of an order needs is checked before its document is produced: a missing text,
// sender or recipient stops the sending with its message, and a refused queue leaves the order
// unmarked; nothing is queued or marked for it either way.
TEST_F(PurchaseSending, AnOrderIsMarkedSentOnlyOnceItsEmailIsQueued)
{
    struct Case
    {
        const char *what;
        const char *change;
        const char *undo;
        QStringList messages;
    };
    // clang-format off
    const Case cases[] = {
        {"no purchase-order text",
         "UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET ID_AUTO_TEXTO_ORDEM_COMPRA = NULL WHERE CODIGO_EMPRESA = 1",
         "UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET ID_AUTO_TEXTO_ORDEM_COMPRA = 20 WHERE CODIGO_EMPRESA = 1",
         {"ATENÇÃO! Não foi informado o Auto Texto do grupo Ordem Compra, aba Compras nos Parâmetros Materiais. "
          "Por favor verifique."}},
        {"no sender",
         "UPDATE ZELTA.PROCESSO_NOTIFICACAO SET REMETENTE_DEFAULT = NULL",
         "UPDATE ZELTA.PROCESSO_NOTIFICACAO SET REMETENTE_DEFAULT = 'compras@zelta.example'",
         {"ATENÇÃO! O Remetente não foi informado no cadastro de Processo notificação. Por favor verifique."}},
        {"no purchase address",
         "UPDATE ZELTA_VEN.ENTIDADE_EMAIL SET TIPO_MAIL = 'XX' WHERE ID_ENTIDADE = 33 AND TIPO_MAIL = 'CP'",
         "UPDATE ZELTA_VEN.ENTIDADE_EMAIL SET TIPO_MAIL = 'CP' WHERE ID_ENTIDADE = 33 AND TIPO_MAIL = 'XX'",
         {"ATENÇÃO! O Fornecedor QUÍMICA SUL não possui e-mail de compras cadastrado. A Ordem de Compra 2024/3 não "
          "será enviada. Por favor verifique."}},
        // A subject too long for the queue once its tags are filled.
        {"the queue refuses it",
         "UPDATE ZELTA.AUTO_TEXTO SET ASSUNTO = RPAD('<LINK_COTACAO>', 196, '<LINK_COTACAO>') WHERE ID_AUTO_TEXTO = 20",
         "UPDATE ZELTA.AUTO_TEXTO SET ASSUNTO = 'Ordem de Compra' WHERE ID_AUTO_TEXTO = 20",
         {"", "ATENÇÃO: Erro ao gerar a notificação de email. Por favor tente novamente."}},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        session->execute(QString::fromUtf8(c.change));
        TF_OrdemCompraDiretaEnviar &window = openSending({{2024, 3}});
        responder.answer(EmailQuestion, Yes);
        for (const QString &message : c.messages)
            responder.answer(message, Ok);
        widgets::user::click(window.b_Enviar);
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(1) FROM ZELTA.NOTIFICACAO")), QStringLiteral("0"));
        EXPECT_EQ(sent().value(1), QStringLiteral("2024/3|0|"));
        EXPECT_EQ(currentFolder(), QStringList());
        session->execute(QString::fromUtf8(c.undo));
    }
}

// Marking an order sent changes the situation the list shows for that order only: the list's current
// order, when it is another approved one, keeps showing "Aprovado".
TEST_F(PurchaseSending, MarkingAnOrderSentChangesOnlyThatOrdersShownSituation)
{
    data::Query &shown = *list->MainTable;
    const auto situation = [&shown] { return shown.fieldByName(QStringLiteral("SITUACAO_COMPRA")).asString(); };
    const auto key = [&shown](const char *name) { return shown.fieldByName(QLatin1String(name)).asFloat(); };
    for (shown.first(); !shown.eof() && situation() != QLatin1String("Aprovado"); shown.next()) {
    }
    ASSERT_FALSE(shown.eof()) << "the demo list has an approved order";
    const double year = key("ANO_ORDEM_COMPRA");
    const double number = key("NUMERO_ORDEM_COMPRA");
    TF_OrdemCompraDiretaEnviar &window = openSending({{int(year), int(number)}});

    window.AtualizarOrdemCompra(number + 1000, year);
    EXPECT_EQ(situation(), QStringLiteral("Aprovado"));
    window.AtualizarOrdemCompra(number, year);
    EXPECT_EQ(situation(), QStringLiteral("Aguardando Recebimento"));
}

// Below the totals the document prints the supply conditions of a special approval limit covering one
// of the order's items, else those of an ordinary limit that prints them, else the electronic signature;
// each block ends with the order's observation on one line.
TEST_F(PurchaseSending, TheDocumentEndsWithTheConditionsOrTheElectronicSignature)
{
    const QString heading = QStringLiteral("LER COM ATENÇÃO AS CONDIÇÕES GERAIS DE FORNECIMENTO");
    const QStringList conditions{QStringLiteral("1 - A NOTA FISCAL DEVE CITAR O NÚMERO DA ORDEM DE COMPRA."),
                                 QStringLiteral("2 - RECEBIMENTO DE SEGUNDA A SEXTA, DAS 7H ÀS 16H.")};
    const QString signedBy = QStringLiteral("Aprovado eletronicamente por:");
    // A condition entered twice prints once.
    session->execute(QStringLiteral("INSERT INTO ZELTA_MAT.CONDICOES_COMPRA (CODIGO_EMPRESA, CODIGO, DESCRICAO) "
                                    "VALUES (1, 2, 'RECEBIMENTO DE SEGUNDA A SEXTA, DAS 7H ÀS 16H.')"));
    session->execute(QStringLiteral("UPDATE ZELTA_MAT.ORDEM_COMPRA SET OBSERVACAO = 'ENTREGAR NO PORTÃO 2' || CHR(13) "
                                    "|| CHR(10) || 'HORÁRIO COMERCIAL' WHERE SEQUENCIAL_ORDEM_COMPRA IN (3, 5)"));
    openSending({{2024, 3}});
    struct Case
    {
        int number; // of 2024; 2024/3 buys a cleaning product (family 20, group 1), 2024/5 a film
        int ordinaryPrints;
        int specialPrints;
        bool conditionsShown;
    };
    for (const Case &c :
         {Case{3, 1, 1, true}, Case{3, 0, 1, true}, Case{3, 0, 0, false}, Case{5, 1, 1, true}, Case{5, 0, 1, false}}) {
        SCOPED_TRACE(testing::Message() << "2024/" << c.number << " limits print " << c.ordinaryPrints << "/"
                                        << c.specialPrints);
        session->execute(QStringLiteral("UPDATE ZELTA_MAT.ALCADA SET IMPRIME = %1").arg(c.ordinaryPrints));
        session->execute(
            QStringLiteral("UPDATE ZELTA_MAT.ALCADA_ESPECIAL SET IMPRIME_CONDICOES = %1").arg(c.specialPrints));
        const QStringList texts = documentTexts(2024, c.number);
        const qsizetype at = texts.indexOf(heading);
        if (c.conditionsShown) {
            ASSERT_GE(at, 0) << texts.join(u'|').toStdString();
            EXPECT_EQ(texts.mid(at + 1, 2), conditions);
            EXPECT_EQ(texts.count(conditions[1]), 1);
            EXPECT_EQ(texts.count(heading), 1) << "one conditions block only";
            for (const char *signature : {"Data", "Gerente", "Aprovação"})
                EXPECT_TRUE(texts.contains(QString::fromUtf8(signature))) << signature;
            EXPECT_FALSE(texts.contains(signedBy));
        } else {
            EXPECT_EQ(at, -1);
            EXPECT_TRUE(texts.contains(signedBy));
            EXPECT_TRUE(texts.contains(QStringLiteral("Comprador(a):")));
            EXPECT_TRUE(texts.contains(QStringLiteral("ANA PAULA FERREIRA"))) << "the buyer who created the order";
        }
        const qsizetype observation = texts.indexOf(QStringLiteral("Observação:"));
        ASSERT_GE(observation, 0);
        EXPECT_EQ(texts.value(observation + 1), QStringLiteral("ENTREGAR NO PORTÃO 2 HORÁRIO COMERCIAL"));
        EXPECT_EQ(texts.count(QStringLiteral("Observação:")), 1);
    }
    // Only the approvals of the order's workflow are named, with the order's approval time.
    EXPECT_TRUE(documentTexts(2024, 5).contains(QStringLiteral("ANA PAULA FERREIRA (ZELTA) - 08/05/2024 09:00")));
}

TEST_F(PurchaseSending, TheDocumentShowsThePurchaseProcessAndWhereToDeliver)
{
    openSending({{2024, 3}});
    const QStringList texts = documentTexts(2024, 3);
    const QList<std::pair<QString, QString>> expected{
        {QStringLiteral("Processo de Compra:"), QStringLiteral("2024/12")},
        {QStringLiteral("Local Entrega:"), QStringLiteral("ALMOXARIFADO CENTRAL")},
        {QStringLiteral("Endereço Entrega:"), QStringLiteral("RODOVIA BR-163, KM 12")},
        {QStringLiteral("Bairro Entrega:"), QStringLiteral("DISTRITO INDUSTRIAL")},
        {QStringLiteral("Estado Entrega:"), QStringLiteral("MS")},
        {QStringLiteral("Município Entrega:"), QStringLiteral("CAMPO GRANDE")},
        {QStringLiteral("Cep Entrega:"), QStringLiteral("79114-000")},
    };
    for (const auto &[caption, value] : expected) {
        const qsizetype at = texts.indexOf(caption);
        ASSERT_GE(at, 0) << caption.toStdString();
        EXPECT_EQ(texts.value(at + 1), value) << caption.toStdString();
    }
}

// Under each item the purchase requests it answers (the observation only when there is one), the
// account captioned by the chart of accounts; the companies of country 5860 print none.
TEST_F(PurchaseSending, TheDocumentListsThePurchaseRequestsUnderEachItem)
{
    openSending({{2024, 3}});
    const auto requestsOf = [&](int year, int number) {
        const QStringList texts = documentTexts(year, number);
        const qsizetype from = texts.indexOf(QStringLiteral("Solicitação:"));
        const qsizetype to = texts.indexOf(QStringLiteral("Quantidade Total:")); // the first of the totals
        return from < 0 ? QStringList() : texts.mid(from, to - from);
    };
    const auto setConfig = [&](int country, int unifiedChart) {
        session->execute(QStringLiteral("UPDATE ZELTA.CONFIG_ZELTA SET CODIGO_PAIS_EMPRESA = %1, "
                                        "PLANO_CONTAS_UNIFICADO = %2")
                             .arg(country)
                             .arg(unifiedChart));
    };
    setConfig(1058, 1);
    // The second request names a user who is no employee and no cost object (an empty value prints no text).
    EXPECT_EQ(requestsOf(2024, 3).join(u'|'),
              QStringLiteral("Solicitação:|2024/41|Quantidade:|6|Solicitante:|ANA PAULA FERREIRA|Obj. Custo:|"
                             "10 - MANUTENÇÃO ABATE|Conta Contábil:|4103 - MATERIAL DE LIMPEZA|"
                             "Solicitação:|2024/44|Quantidade:|4|Solicitante:|COMPRAS|Obj. Custo:|"
                             "Conta Contábil:|4103 - MATERIAL DE LIMPEZA"));
    setConfig(1058, 0);
    EXPECT_EQ(requestsOf(2023, 5).join(u'|'),
              QStringLiteral("Solicitação:|2023/88|Quantidade:|20|Solicitante:|ANA PAULA FERREIRA|Obj. Custo:|"
                             "10 - MANUTENÇÃO ABATE|Empenho:|4103 - MATERIAL DE LIMPEZA|Observação:|"
                             "HIGIENIZAÇÃO DA SALA DE ABATE"));
    setConfig(5860, 1);
    EXPECT_EQ(requestsOf(2024, 3), QStringList());
}

// The text printed after `caption` (searched from `from` on).
QString after(const QStringList &texts, const QString &caption, const QString &from = QString())
{
    const qsizetype start = from.isEmpty() ? 0 : texts.indexOf(from);
    const qsizetype at = texts.indexOf(caption, start < 0 ? 0 : start);
    return at < 0 ? QStringLiteral("<no %1>").arg(caption) : texts.value(at + 1);
}

// The documents through the configured CNPJ mask, the carrier's formatted CNPJ, and the delivery
// term counted from the approval, today or the issue by the company's method.
TEST_F(PurchaseSending, TheDocumentFormatsTheDocumentsAndCountsTheDeliveryTermByTheCompanysMethod)
{
    // 2024/3: issued 06/05, approved 10/05, delivery 30/05; today is 15/05.
    session->execute(
        QStringLiteral("UPDATE ZELTA_MAT.ORDEM_COMPRA SET DATA_APROVADO = "
                       "TO_DATE('10/05/2024 09:00', 'DD/MM/YYYY HH24:MI') WHERE SEQUENCIAL_ORDEM_COMPRA = 3"));
    openSending({{2024, 3}});
    QStringList texts = documentTexts(2024, 3);
    EXPECT_EQ(after(texts, QStringLiteral("CNPJ:")), QStringLiteral("45.678.901/0001-23"));
    EXPECT_EQ(after(texts, QStringLiteral("CNPJ / I.E.")), QStringLiteral("12.345.678/0001-90"));
    EXPECT_EQ(after(texts, QStringLiteral("Transportadora:")),
              QStringLiteral("TRANSPORTES FRIO SUL LTDA. (CNPJ: 87.654.321/0001-55)"));
    // Without a mask the digits print as they are stored.
    session->execute(QStringLiteral("UPDATE ZELTA.CONFIG_ZELTA SET MASCARA_CNPJ = NULL"));
    EXPECT_EQ(after(documentTexts(2024, 3), QStringLiteral("CNPJ:")), QStringLiteral("45678901000123"));

    for (const auto &[method, term] : {std::pair{"'A'", "20 Dia(s)"}, std::pair{"'V'", "15 Dia(s)"},
                                       std::pair{"'E'", "24 Dia(s)"}, std::pair{"NULL", "24 Dia(s)"}}) {
        SCOPED_TRACE(method);
        session->execute(QStringLiteral("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET METODO_CALC_PRAZO_ENTREGA_OC = %1 "
                                        "WHERE CODIGO_EMPRESA = 1")
                             .arg(QLatin1String(method)));
        EXPECT_EQ(after(documentTexts(2024, 3), QStringLiteral("Prazo de Entrega:")), QString::fromUtf8(term));
    }
}

// The order's IPI, discount and surcharge values, which the database keeps with its items, make the
// printed total the order's total, in cents, whatever the discount's kind.
TEST_F(PurchaseSending, TheDocumentsTotalsCountTheOrdersIpiDiscountAndSurcharge)
{
    // 2024/3's one item: 125.00 with 12.50 of IPI and 2.50 of ST, so 140.00 with taxes.
    session->execute(QStringLiteral("UPDATE ZELTA_MAT.ITEM_COMPRA SET PERCENTUAL_IPI = 10, VALOR_IPI = 12.5, "
                                    "VALOR_ICMS_ST = 2.5 WHERE ID_ITEM_COMPRA = 4"));
    openSending({{2024, 3}});
    struct Case
    {
        const char *terms;  // the order's discount and surcharge
        QStringList totals; // IPI, ST, discounts, surcharges, total
    };
    // clang-format off
    const Case cases[] = {
        // 10 % of 140.00, then the payment condition's 5 % of the 126.00 left; 2 % of 140.00.
        {"DESCONTO = 10, TIPO_DESCONTO = 'P', DESCONTO2 = 5, ACRESCIMOS = 2, TIPO_ACRESCIMO = 'P'",
         {"12,50", "2,50", "20,30", "2,80", "122,50"}},
        {"DESCONTO = 7.5, TIPO_DESCONTO = 'V', DESCONTO2 = 0, ACRESCIMOS = 4, TIPO_ACRESCIMO = 'V'",
         {"12,50", "2,50", "7,50", "4,00", "136,50"}},
        {"DESCONTO = 0, TIPO_DESCONTO = 'P', DESCONTO2 = 0, ACRESCIMOS = 0, TIPO_ACRESCIMO = 'P'",
         {"12,50", "2,50", "0,00", "0,00", "140,00"}},
        // Whole percentages of a whole total give cents: 3 % and 1 % of 140.00.
        {"DESCONTO = 3, TIPO_DESCONTO = 'P', DESCONTO2 = 0, ACRESCIMOS = 1, TIPO_ACRESCIMO = 'P'",
         {"12,50", "2,50", "4,20", "1,40", "137,20"}},
        // A value discount carries the payment term's 2 % of the 132.50 it leaves.
        {"DESCONTO = 7.5, TIPO_DESCONTO = 'V', DESCONTO2 = 2, ACRESCIMOS = 0, TIPO_ACRESCIMO = 'P'",
         {"12,50", "2,50", "10,15", "0,00", "129,85"}},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.terms);
        session->execute(QStringLiteral("UPDATE ZELTA_MAT.ORDEM_COMPRA SET %1 WHERE SEQUENCIAL_ORDEM_COMPRA = 3")
                             .arg(QLatin1String(c.terms)));
        const QStringList texts = documentTexts(2024, 3);
        const QString from = QStringLiteral("Sub Total:");
        EXPECT_EQ(after(texts, from), QStringLiteral("125,00"));
        QStringList totals;
        for (const char *caption : {"IPI:", "ST:", "Descontos:", "Acréscimos:", "Total:"})
            totals << after(texts, QString::fromUtf8(caption), from);
        EXPECT_EQ(totals, c.totals);
    }
}

TEST_F(PurchaseSending, TheListsSendButtonOpensTheWindowOnItsTickedOrders)
{
    locate(3);
    pressSpaceOnTick();
    QStringList suppliers;
    responder.onModal(QStringLiteral("F_OrdemCompraDiretaEnviar"), [&](QWidget *window) {
        EXPECT_EQ(F_OrdemCompraDiretaEnviar, window);
        auto &sendingWindow = *static_cast<TF_OrdemCompraDiretaEnviar *>(window);
        QCoreApplication::processEvents();
        for (const char *field : {"FORMA_ENVIO", "ENVIAR_ORDEM"})
            EXPECT_TRUE(widgets::test::showsWholeColumn(
                *sendingWindow.cxGridFornecedor, sendingWindow.DBTVFornecedor->columnByField(QLatin1String(field))))
                << field << " in view at the window's default size";
        data::Query &grid = *sendingWindow.Q_FornecedorGrid;
        for (grid.first(); !grid.eof(); grid.next())
            suppliers << grid.fieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).asString();
        static_cast<TF_OrdemCompraDiretaEnviar *>(window)->B_Sair->click();
    });
    list->btnEnviarOrdemCompra->click();
    EXPECT_EQ(suppliers, QStringList{"QUÍMICA SUL"});
    EXPECT_EQ(F_OrdemCompraDiretaEnviar, nullptr) << "released after the sending";
}

} // namespace
} // namespace zelta::purchaseorders::test
