// The export order's purchase tab: what it lists, the two modes (the purchase windows of company 1, the
// links of company 3), the session's login handed to the purchase windows, and the purchase orders that
// another user changed between the tab's reading and the user's action.
#include "exportorders/finance/PurchaseTabStatements.h"
#include "framework/session/U_Datamodule_Library.h"
#include "framework/session/U_Global_Library.h"
#include "framework/windows/C_PesquisaGlobalXE.h"
#include "framework/windows/PurchaseOrderWindows.h"
#include "library/U_Library.h"
#include "platform/db/Connection.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridModel.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ValueEdits.h"
#include "purchaseorders/U_OrdemCompraDireta.h"
#include "purchaseorders/U_OrdemCompraDiretaDetalhe.h"
#include "tests/exportorders/orders/LookupFixture.h"
#include "tests/support/StatementFiles.h"

#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeView>

namespace zelta::exportorders::test {
namespace {

using purchaseorders::F_OrdemCompraDireta;
using purchaseorders::TF_OrdemCompraDiretaDetalhe;
using widgets::ModalResult::No;
using widgets::ModalResult::Yes;

const QString DemoPassword = QStringLiteral("demo-test-password");
const QString RolePassword = QStringLiteral("RoleTestPassword1");
constexpr int OrderLinkMode = OrderDuzaDone; // company 3 links purchase orders entered elsewhere

QString notLinkedAnyMore(const char *numero)
{
    return QStringLiteral("ATENÇÃO! A Ordem de Compra %1 não está mais vinculada a esta Ordem de Venda. Por favor "
                          "verifique.")
        .arg(QLatin1String(numero));
}

// The order fixture with the data module holding the session's parameters as DBSync leaves them (the
// test's in-memory database as the server), the purchase windows installed as the library installs them,
// and the lookup dialogs both generations share.
class PurchaseTab : public LookupWindowTest
{
protected:
    void SetUp() override
    {
        LookupWindowTest::SetUp();
        qputenv("ZELTA_SETTINGS", m_dir.filePath(QStringLiteral("none.ini")).toUtf8());
        qputenv("ZELTA_ROLE_PASSWORD", RolePassword.toUtf8());
        // Database1 is "Data_Base" now.
        database.detach();
        database.setDatabaseName({});
        DataModule_Library = new TDataModule_Library();
        setSessionPassword(DemoPassword);
        if (!windows::F_PesquisaGlobalXE) {
            windows::F_PesquisaGlobalXE = windows::createForm<windows::TF_PesquisaGlobalXE>();
            m_ownLookupXE = true;
        }
        m_previousOpener = windows::setPurchaseOrderWindowsOpener({});
        library::installPurchaseOrderWindows();
        // 2023/7: an older order of export order 6, without items (so that it may be deleted).
        session->execute(QStringLiteral(
            "INSERT INTO ZELTA_MAT.ORDEM_COMPRA (SEQUENCIAL_ORDEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
            "NUMERO_ORDEM, CODIGO_EMPRESA, CODIGO_FORNECEDOR, ID_CATEGORIA_COMPRA_DIRETA, CODIGO_INDICE, "
            "DATA_EMISSAO, USUARIO_CRIACAO, WORKFLOW, ENVIADA, ORIGEM, ID_ORDEM_VENDA) VALUES (30, 2023, 7, "
            "'2023/7', 1, 321, 2, 1, TO_DATE('10/11/2023', 'DD/MM/YYYY'), 'ZELTA', 0, 0, 'O', 6)"));
        session->log().clear();
    }

    void TearDown() override
    {
        list.reset();
        EXPECT_EQ(F_OrdemCompraDireta, nullptr) << "a purchase list outlived its operation";
        EXPECT_EQ(Global_Library, nullptr) << "a purchase connection outlived its operation";
        delete std::exchange(Global_Library, nullptr);
        windows::setPurchaseOrderWindowsOpener(m_previousOpener);
        if (m_ownLookupXE)
            delete std::exchange(windows::F_PesquisaGlobalXE, nullptr);
        DataModule_Library->Database1->detach();
        delete std::exchange(DataModule_Library, nullptr);
        qunsetenv("ZELTA_ROLE_PASSWORD");
        qunsetenv("ZELTA_SETTINGS");
        LookupWindowTest::TearDown();
    }

    void setSessionPassword(const QString &password)
    {
        db::Database &database1 = *DataModule_Library->Database1;
        database1.detach();
        const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
        database1.setParams({QStringLiteral("SERVER NAME=memory:orders.%1.%2")
                                 .arg(QLatin1String(info->test_suite_name()), QLatin1String(info->name())),
                             QStringLiteral("USER NAME=ZELTA"), QStringLiteral("PASSWORD=") + password,
                             QStringLiteral("DEFAULT COMPANY=1")});
        database1.attachHandle(session.get());
    }

    // Opens the list and the detail window on the order, shows the purchase tab and runs `action` there.
    void onPurchaseTab(qint64 id, const std::function<void(TF_OrdemVendaExportacaoDetalhe &)> &action)
    {
        if (!list)
            openList();
        if (id == OrderLinkMode) {
            list->DBLookupComboBox1->setKeyValue(QStringLiteral("3"));
            emit list->DBLookupComboBox1->closedUp();
        }
        editOrder(id, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
            detail.PageControl1->setCurrentWidget(detail.tabOrdemCompra);
            action(detail);
            if (detail.isVisible())
                detail.B_Sair->click();
        });
    }

    // The purchase orders the tab lists, in its order.
    static QStringList listed(TF_OrdemVendaExportacaoDetalhe &detail)
    {
        QStringList numbers;
        data::Query &orders = *detail.Q_OrdemCompra;
        for (int row = 0; row < orders.recordCount(); ++row)
            numbers << detail.cxgOrdemCompraTB->cellText(
                row, detail.cxgOrdemCompraTB->columnByField(QStringLiteral("NUMERO_ORDEM")));
        return numbers;
    }

    // Clicks (or double-clicks) the "Documento" cell of the row, as a user does.
    static void clickRow(TF_OrdemVendaExportacaoDetalhe &detail, int row, bool twice = false)
    {
        QTreeView *tree = detail.cxgOrdemCompra->tree();
        widgets::GridView &view = *detail.cxgOrdemCompraTB;
        const QModelIndex record = detail.cxgOrdemCompra->recordIndex(&view, row);
        const int column = int(view.columns().indexOf(view.columnByField(QStringLiteral("NUMERO_ORDEM"))));
        const QModelIndex index = record.sibling(record.row(), column);
        tree->scrollTo(index);
        const QRect cell = tree->visualRect(index);
        ASSERT_TRUE(cell.isValid()) << "row " << row << " is not shown";
        if (twice)
            widgets::test::mouseDoubleClick(tree->viewport(), cell.center());
        else
            widgets::test::mouseClick(tree->viewport(), cell.center());
    }

    // Runs `action` on the purchase order editor when it opens.
    void onPurchaseEditor(const std::function<void(TF_OrdemCompraDiretaDetalhe &)> &action)
    {
        responder.onModal(QStringLiteral("F_OrdemCompraDiretaDetalhe"),
                          [action](QWidget *window) { action(*static_cast<TF_OrdemCompraDiretaDetalhe *>(window)); });
    }

    // Types the delivery forecast the editor asks for: a month after the day the purchase order is issued.
    static void typeForecast(TF_OrdemCompraDiretaDetalhe &editor)
    {
        typeAndLeave(editor.edtPrevisaoEntrega,
                     QDate::currentDate().addMonths(1).toString(QStringLiteral("dd/MM/yyyy")));
    }

    QString purchaseOrder(const char *numeroOrdem, const char *columns)
    {
        const QStringList found = rows(
            QStringLiteral("SELECT %1 FROM ZELTA_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM = :n").arg(QLatin1String(columns)),
            {{QStringLiteral("n"), QString::fromLatin1(numeroOrdem)}});
        return found.isEmpty() ? QStringLiteral("<none>") : found.join(u'\n');
    }

private:
    QTemporaryDir m_dir;
    bool m_ownLookupXE = false;
    windows::PurchaseOrderWindowsOpener m_previousOpener;
};

TEST(PurchaseTabStatements, AreTheTextsOfTheSystem)
{
    std::vector<CorpusStatement> corpus;
    readStatements(std::filesystem::path(ZELTA_TEST_DATA) / "statements" / "purchase_orders.sql", corpus);
    const auto text = [&corpus](const char *id) {
        for (const CorpusStatement &statement : corpus)
            if (statement.id == id)
                return QString::fromStdString(statement.text).simplified();
        ADD_FAILURE() << "no statement " << id;
        return QString();
    };
    namespace s = statements;
    EXPECT_EQ(s::OrdensCompraOrdemVenda.simplified(), text("export-order-purchase-orders"));
    EXPECT_EQ(s::VinculaOrdemCompra.simplified(), text("purchase-order-link"));
    EXPECT_EQ(s::DesvinculaOrdemCompra.simplified(), text("purchase-order-unlink"));
    EXPECT_EQ(s::OrdensCompraSemVinculo.simplified(), text("unlinked-purchase-orders-lookup"));
    EXPECT_FALSE(s::OrdensCompraSemVinculo.contains(u'\n')) << "the lookup is sent as one line";
}

// Every demo purchase order linked to order 6: the tab shows each one's situation by the purchase list's
// rule, newest first, with its values formatted; an order without a supplier is listed too.
TEST_F(PurchaseTab, ListsTheOrdersPurchaseOrdersNewestFirstWithTheirSituation)
{
    session->execute(QStringLiteral("UPDATE ZELTA_MAT.ORDEM_COMPRA SET ID_ORDEM_VENDA = 6"));
    session->execute(QStringLiteral("UPDATE ZELTA_MAT.ORDEM_COMPRA SET CODIGO_FORNECEDOR = NULL "
                                    "WHERE NUMERO_ORDEM = '2023/7'"));
    onPurchaseTab(OrderIndirectPurchase, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        // clang-format off
        const std::pair<const char *, const char *> expected[] = {
            {"2024/13", "Pendente"},               {"2024/10", "Pendente"},
            {"2024/9",  "Baixadas"},               {"2024/8",  "Recebimento Integral"},
            {"2024/7",  "Recebimento Parcial"},    {"2024/6",  "Recebimento em Atraso"},
            {"2024/5",  "Aguardando Recebimento"}, {"2024/4",  "Reprovado"},
            {"2024/3",  "Aprovado"},               {"2024/2",  "Liberado Aprovação"},
            {"2024/1",  "Pendente"},               {"2023/7",  "Pendente"},
            {"2023/5",  "Aprovado"},
        };
        // clang-format on
        widgets::GridView &view = *detail.cxgOrdemCompraTB;
        ASSERT_EQ(detail.Q_OrdemCompra->recordCount(), int(std::size(expected)));
        for (int row = 0; row < int(std::size(expected)); ++row) {
            SCOPED_TRACE(expected[row].first);
            EXPECT_EQ(view.cellText(row, view.columnByField(QStringLiteral("NUMERO_ORDEM"))),
                      QLatin1String(expected[row].first));
            EXPECT_EQ(view.cellText(row, view.columnByField(QStringLiteral("SITUACAO_COMPRA"))),
                      QString::fromUtf8(expected[row].second));
        }
        ASSERT_TRUE(
            detail.Q_OrdemCompra->locate(QStringLiteral("NUMERO_ORDEM"), data::Variant(QStringLiteral("2024/7"))));
        EXPECT_EQ(detail.Q_OrdemCompra->fieldByName(QStringLiteral("VALOR_TOTAL")).displayText(), "1.250,00");
        EXPECT_EQ(detail.Q_OrdemCompra->fieldByName(QStringLiteral("DESCRICAO_EMPRESA")).asString(),
                  QStringLiteral("1 - FRIGORÍFICO ZELTA S.A."));
        EXPECT_EQ(detail.Q_OrdemCompra->fieldByName(QStringLiteral("DESCRICAO_MOEDA_CIFRA")).asString(),
                  QStringLiteral("(R$) REAL"));
        QStringList captions;
        for (widgets::GridColumn *column : view.columns())
            captions << column->caption();
        EXPECT_EQ(captions.join(u'|'), QStringLiteral("Ano|Número|Documento|Redespacho|Emissão|Usuário|Situação|"
                                                      "Previsão Entrega|Local Entrega|Frete|Valor Total"));
        EXPECT_FALSE(view.isEditable());
    });
}

TEST_F(PurchaseTab, ChangeButtonShowsOnlyWhereOrdersAreMadeHereAndTheTabReadsAgainOnActivation)
{
    onPurchaseTab(OrderIndirectPurchase, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        EXPECT_FALSE(detail.tabOrdemCompra->isHidden());
        EXPECT_FALSE(detail.b_AlteraOrdemCompra->isHidden());
        EXPECT_EQ(listed(detail).size(), 9);
        // Another session links 2023/5 meanwhile; the window reads the tab again when it is activated.
        session->execute(QStringLiteral("UPDATE ZELTA_MAT.ORDEM_COMPRA SET ID_ORDEM_VENDA = 6 "
                                        "WHERE NUMERO_ORDEM = '2023/5'"));
        QWidget other;
        widgets::test::activate(&other);
        widgets::test::activate(&detail);
        EXPECT_EQ(listed(detail).size(), 10);
    });
    list.reset();
    onPurchaseTab(OrderLinkMode, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        EXPECT_FALSE(detail.tabOrdemCompra->isHidden());
        EXPECT_TRUE(detail.b_AlteraOrdemCompra->isHidden());
        EXPECT_EQ(listed(detail), QStringList{"2024/13"});
    });
}

// Each operation logs the purchase windows in with the session's login and closes them afterwards. The
// export order's change typed before is saved and committed first: the purchase windows write on their own
// connection, which an open transaction of the session would block.
TEST_F(PurchaseTab, IncludeMakesAPurchaseOrderOfTheExportOrderThroughTheEditor)
{
    onPurchaseTab(OrderIndirectPurchase, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        typeAndLeave(detail.DBEdit1, QStringLiteral("COUROS SALGADOS PARA SÃO PETERSBURGO"));
        QString numero;
        onPurchaseEditor([&](TF_OrdemCompraDiretaDetalhe &editor) {
            ASSERT_NE(Global_Library, nullptr);
            db::Session &connection = Global_Library->DBXConnection->session();
            EXPECT_EQ(connection.state().role, QStringLiteral("ZELTA_USER")) << "the connect-time statements ran";
            EXPECT_NE(&connection, session.get());
            numero = editor.MainTable->fieldByName(QStringLiteral("NUMERO_ORDEM")).asString();
            EXPECT_EQ(editor.MainTable->fieldByName(QStringLiteral("ORIGEM_DESCRICAO")).asString(), "Ordem Venda");
            typeAndLeave(editor.edtFornecedor, QStringLiteral("321"));
            typeForecast(editor);
            editor.B_Grava->click();
            EXPECT_FALSE(editor.isVisible());
        });
        detail.b_IncluirOrdemCompra->click();
        ASSERT_FALSE(numero.isEmpty());
        EXPECT_EQ(rows(QStringLiteral("SELECT DESCRICAO FROM ZELTA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 6")),
                  QStringList{"COUROS SALGADOS PARA SÃO PETERSBURGO"});
        EXPECT_TRUE(list->MainTable->isEditing()) << "the export order stays in editing";
        EXPECT_EQ(Global_Library, nullptr);
        EXPECT_EQ(F_OrdemCompraDireta, nullptr);
        EXPECT_EQ(purchaseOrder(numero.toLatin1(), "ORIGEM || '|' || ID_ORDEM_VENDA || '|' || CODIGO_FORNECEDOR"),
                  QStringLiteral("O|6|321"));
        ASSERT_EQ(listed(detail).size(), 10);
        EXPECT_EQ(listed(detail).first(), numero);
        EXPECT_EQ(detail.Q_OrdemCompra->fieldByName(QStringLiteral("SITUACAO_COMPRA")).asString(), "Pendente");

        // Cancelling the editor saves nothing; the tab is read again.
        onPurchaseEditor([](TF_OrdemCompraDiretaDetalhe &editor) { editor.close(); });
        detail.b_IncluirOrdemCompra->click();
        EXPECT_EQ(listed(detail).size(), 10);
    });
}

// An order saved from the tab without a supplier is still listed: the tab reads the purchase list's view.
TEST_F(PurchaseTab, AnOrderSavedWithoutSupplierIsListed)
{
    onPurchaseTab(OrderIndirectPurchase, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        onPurchaseEditor([&](TF_OrdemCompraDiretaDetalhe &editor) {
            typeForecast(editor);
            editor.B_Grava->click();
        });
        detail.b_IncluirOrdemCompra->click();
        ASSERT_EQ(listed(detail).size(), 10);
        EXPECT_TRUE(detail.Q_OrdemCompra->fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).isNull());
    });
}

// The editor opens on the row the user chose: by the change button, or by a double click also where the
// button is hidden.
TEST_F(PurchaseTab, ChangeOpensTheEditorOnTheChosenRow)
{
    session->execute(QStringLiteral("UPDATE ZELTA_MAT.ORDEM_COMPRA SET ID_ORDEM_VENDA = NULL "
                                    "WHERE ID_ORDEM_VENDA = 6 AND NUMERO_ORDEM <> '2024/1'"));
    session->execute(QStringLiteral("UPDATE ZELTA_MAT.ORDEM_COMPRA SET ID_ORDEM_VENDA = 6 "
                                    "WHERE NUMERO_ORDEM = '2023/7'"));
    QStringList opened;
    const auto recordOpened = [&] {
        onPurchaseEditor([&](TF_OrdemCompraDiretaDetalhe &editor) {
            opened << editor.MainTable->fieldByName(QStringLiteral("NUMERO_ORDEM")).asString();
            editor.close();
        });
    };
    onPurchaseTab(OrderIndirectPurchase, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        ASSERT_EQ(listed(detail), (QStringList{"2024/1", "2023/7"}));
        clickRow(detail, 1);
        recordOpened();
        detail.b_AlteraOrdemCompra->click();
    });
    list.reset();
    onPurchaseTab(OrderLinkMode, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        recordOpened();
        clickRow(detail, 0, true);
    });
    EXPECT_EQ(opened, (QStringList{"2023/7", "2024/13"}));
}

TEST_F(PurchaseTab, DeleteAsksAndDeletesThroughTheEditor)
{
    onPurchaseTab(OrderIndirectPurchase, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        clickRow(detail, 8);
        ASSERT_EQ(detail.Q_OrdemCompra->fieldByName(QStringLiteral("NUMERO_ORDEM")).asString(), "2023/7");
        responder.answer(QStringLiteral("Deseja excluir registro?"), No);
        detail.B_ExcluirOrdemCompra->click();
        EXPECT_EQ(purchaseOrder("2023/7", "ID_ORDEM_VENDA"), "6");
        clickRow(detail, 8);
        responder.answer(QStringLiteral("Deseja excluir registro?"), Yes);
        detail.B_ExcluirOrdemCompra->click();
        EXPECT_EQ(purchaseOrder("2023/7", "ID_ORDEM_VENDA"), "<none>");
        EXPECT_EQ(listed(detail).size(), 8);
    });
}

// A purchase order another user unlinked, deleted or moved after the tab read it is neither opened nor
// deleted in its place (the list of the purchase windows would stand on another order).
TEST_F(PurchaseTab, AnOrderNoLongerLinkedIsNeitherChangedNorDeleted)
{
    const std::pair<const char *, QString> changes[] = {
        {"unlinked", QStringLiteral("UPDATE ZELTA_MAT.ORDEM_COMPRA SET ID_ORDEM_VENDA = NULL WHERE NUMERO_ORDEM = "
                                    "'2023/7'")},
        {"moved", QStringLiteral("UPDATE ZELTA_MAT.ORDEM_COMPRA SET ID_ORDEM_VENDA = 1 WHERE NUMERO_ORDEM = '2023/7'")},
        {"deleted", QStringLiteral("DELETE FROM ZELTA_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM = '2023/7'")},
    };
    for (const auto &[what, change] : changes) {
        SCOPED_TRACE(what);
        onPurchaseTab(OrderIndirectPurchase, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
            clickRow(detail, 8);
            session->execute(change);
            responder.answer(notLinkedAnyMore("2023/7"), widgets::ModalResult::Ok);
            detail.b_AlteraOrdemCompra->click();
            clickRow(detail, detail.Q_OrdemCompra->recordCount() - 1);
            responder.answer(notLinkedAnyMore("2024/1"), widgets::ModalResult::Ok);
            session->execute(QStringLiteral("UPDATE ZELTA_MAT.ORDEM_COMPRA SET ID_ORDEM_VENDA = NULL "
                                            "WHERE NUMERO_ORDEM = '2024/1'"));
            detail.B_ExcluirOrdemCompra->click();
            EXPECT_EQ(purchaseOrder("2024/1", "NUMERO_ORDEM"), "2024/1") << "nothing deleted in its place";
            EXPECT_EQ(listed(detail).size(), 7);
        });
        list.reset();
        session->execute(QStringLiteral("UPDATE ZELTA_MAT.ORDEM_COMPRA SET ID_ORDEM_VENDA = 6 "
                                        "WHERE NUMERO_ORDEM IN ('2024/1', '2023/7')"));
    }
}

// Link mode: the lookup offers unlinked orders of every company; the chosen one is linked, unless another
// session linked it meanwhile; delete unlinks at once, without a question, and the purchase order stays.
TEST_F(PurchaseTab, LinkModeLinksAndUnlinks)
{
    onPurchaseTab(OrderLinkMode, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        QStringList offered;
        // Chooses the order in the lookup (none: cancels it); `meanwhile` runs as if another session ran it
        // while the lookup was open, and `warning` is the message that follows.
        const auto choose = [&](const QString &numero, const QString &meanwhile = {}, const QString &warning = {}) {
            responder.onModal(QStringLiteral("F_PesquisaGlobal5"), [&, numero, meanwhile](QWidget *) {
                data::Query &found = *windows::F_PesquisaGlobal5->Query;
                offered.clear();
                for (found.first(); !found.eof(); found.next())
                    offered << found.fieldByName(QStringLiteral("Número Ordem")).asString() + u' ' +
                                   found.fieldByName(QStringLiteral("Cidade")).asString();
                if (numero.isEmpty()) {
                    windows::F_PesquisaGlobal5->close();
                    return;
                }
                ASSERT_TRUE(found.locate(QStringLiteral("Número Ordem"), data::Variant(numero)));
                if (!meanwhile.isEmpty())
                    session->execute(meanwhile);
                windows::F_PesquisaGlobal5->B_OK->click();
            });
            if (!warning.isEmpty())
                responder.answer(warning, widgets::ModalResult::Ok);
            detail.b_IncluirOrdemCompra->click();
        };
        choose({});
        EXPECT_EQ(offered, (QStringList{"2024/10 JOINVILLE", "2024/7 JOINVILLE", "2023/5 JOINVILLE"}));
        EXPECT_EQ(listed(detail), QStringList{"2024/13"});

        choose(QStringLiteral("2024/7")); // company 1's order
        EXPECT_EQ(listed(detail), (QStringList{"2024/13", "2024/7"}));
        EXPECT_EQ(purchaseOrder("2024/7", "ID_ORDEM_VENDA"), "4");

        choose(QStringLiteral("2023/5"),
               QStringLiteral("UPDATE ZELTA_MAT.ORDEM_COMPRA SET ID_ORDEM_VENDA = 1 WHERE NUMERO_ORDEM = '2023/5'"),
               QStringLiteral("ATENÇÃO! A Ordem de Compra 2023/5 já está vinculada a outra Ordem de Venda. "
                              "Por favor verifique."));
        EXPECT_EQ(purchaseOrder("2023/5", "ID_ORDEM_VENDA"), "1");
        EXPECT_EQ(listed(detail), (QStringList{"2024/13", "2024/7"}));

        clickRow(detail, 1);
        detail.B_ExcluirOrdemCompra->click(); // no question
        EXPECT_EQ(purchaseOrder("2024/7", "ID_ORDEM_VENDA || '|' || NUMERO_ORDEM"), "|2024/7");
        EXPECT_EQ(listed(detail), QStringList{"2024/13"});

        // Moved to another export order meanwhile: not taken from it.
        session->execute(QStringLiteral("UPDATE ZELTA_MAT.ORDEM_COMPRA SET ID_ORDEM_VENDA = 1 "
                                        "WHERE NUMERO_ORDEM = '2024/13'"));
        responder.answer(notLinkedAnyMore("2024/13"), widgets::ModalResult::Ok);
        detail.B_ExcluirOrdemCompra->click();
        EXPECT_EQ(purchaseOrder("2024/13", "ID_ORDEM_VENDA"), "1");
        EXPECT_EQ(listed(detail), QStringList());
    });
    EXPECT_EQ(Global_Library, nullptr) << "link mode opens no purchase window";
}

TEST_F(PurchaseTab, RefusedLoginReachesTheErrorWindowWithoutThePasswordAndLeavesNoWindow)
{
    const QString wrong = QStringLiteral("Wrong-Secret-77");
    setSessionPassword(wrong);
    onPurchaseTab(OrderIndirectPurchase, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        session->execute(QStringLiteral("UPDATE ZELTA_MAT.ORDEM_COMPRA SET ID_ORDEM_VENDA = NULL "
                                        "WHERE NUMERO_ORDEM = '2024/1'"));
        detail.b_IncluirOrdemCompra->click();
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors.first().startsWith(QLatin1String("ORA-01017"))) << errors.first().toStdString();
        EXPECT_FALSE(errors.first().contains(wrong));
        EXPECT_EQ(F_OrdemCompraDireta, nullptr);
        EXPECT_EQ(Global_Library, nullptr);
        EXPECT_EQ(listed(detail).size(), 9) << "the tab is not read again";
        errors.clear();
    });
    for (const db::LoggedStatement &statement : session->log().entries())
        EXPECT_FALSE(statement.oracleText.contains(wrong) || statement.sqliteText.contains(wrong));
}

// A refused save of the export order stops the operation before any purchase window opens, and the order
// stays in editing with what the user typed.
TEST_F(PurchaseTab, RefusedOrderSaveOpensNoPurchaseWindow)
{
    onPurchaseTab(OrderIndirectPurchase, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        typeAndLeave(detail.DBEdit1, QString());
        responder.answer(QStringLiteral("ATENÇÃO: É necessário informar o Descrição da Ordem de Venda."),
                         widgets::ModalResult::Ok);
        detail.b_IncluirOrdemCompra->click();
        EXPECT_EQ(F_OrdemCompraDireta, nullptr);
        EXPECT_TRUE(list->MainTable->isEditing());
        EXPECT_EQ(list->MainTable->fieldByName(QStringLiteral("DESCRICAO")).asString(), QString());
        EXPECT_EQ(rows(QStringLiteral("SELECT DESCRICAO FROM ZELTA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 6")),
                  QStringList{"COUROS SALGADOS (COMPRA) PARA SÃO PETERSBURGO"});
        responder.answer(QStringLiteral("Dados alterados. Deseja gravar o registro?"), No);
    });
}

// A user without the update right sees the window read-only: the tab's buttons too, and a double click
// opens nothing.
TEST_F(PurchaseTab, ReadOnlyWindowDisablesTheTabsCommands)
{
    session->state().user = QStringLiteral("CONSULTA");
    onPurchaseTab(OrderIndirectPurchase, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        EXPECT_FALSE(detail.b_IncluirOrdemCompra->isEnabled());
        EXPECT_FALSE(detail.b_AlteraOrdemCompra->isEnabled());
        EXPECT_FALSE(detail.B_ExcluirOrdemCompra->isEnabled());
        clickRow(detail, 0, true);
        EXPECT_EQ(F_OrdemCompraDireta, nullptr);
    });
}

} // namespace
} // namespace zelta::exportorders::test
