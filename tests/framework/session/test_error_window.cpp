// The error window as the application's exception handler: the database's text for the error, the
// technical text on the clipboard, the fallback when the database cannot word it, and the accounting
// inconsistency list.
#include "SessionFixture.h"
#include "framework/session/DetailedError.h"
#include "framework/windows/U_Erro.h"
#include "framework/windows/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/data/Abort.h"
#include "platform/data/Query.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportPainter.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/ExceptionBoundary.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Screenshot.h"
#include "platform/widgets/ScriptedResponder.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QToolButton>

using namespace zelta;

namespace {

// Errors are thrown inside widgets::guarded, which passes them to the installed handler and so to
// F_Erro->Translate. The window this opens is modal, so the scripted responder has to answer it
// while the throwing call is still running: a test registers its expectation first, raises the
// error next and reads the captured texts last. What the handler asked of the database is read
// from the fixture session's log, which starts empty in each test.
class ErrorWindow : public test::SessionTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because it creates the data module and the session through
        // which the handler asks for the error's wording.
        SessionTest::SetUp();
        F_Erro = new TF_Erro();
        m_previous =
            widgets::setApplicationExceptionHandler([](std::exception_ptr e) { F_Erro->Translate(nullptr, e); });
        // Without this, a complaint of the responder would not count as a failure of the running
        // test.
        responder.setFailureHandler([](const QString &failure) { ADD_FAILURE() << failure.toStdString(); });
    }

    void TearDown() override
    {
        // The handler uses F_Erro, so it is taken off before the window is deleted; the session
        // goes last, in the base class.
        widgets::setApplicationExceptionHandler(m_previous);
        delete std::exchange(F_Erro, nullptr);
        SessionTest::TearDown();
    }

    // Raises `error` in an event handler, as a window of the library would.
    template<typename E> void raise(const E &error)
    {
        // A throw copies the static type of its operand. The template keeps that type, where a
        // parameter of a base class would cut a DatabaseError down to its base.
        widgets::guarded([&] { throw error; });
    }

    // The next error window: what it shows, and what "Copiar informações técnicas" copies.
    struct Shown
    {
        QString memo;
        QString clipboard;
    };
    // The returned pointer leads to a member that is filled only when the window opens. Until then
    // both texts are null, so read them after the raise.
    Shown *expectErrorWindow()
    {
        responder.onModal(QStringLiteral("F_Erro"), [this](QWidget *) {
            m_shown.memo = F_Erro->Memo1->toPlainText();
            F_Erro->Copiarinformaestcnicas1->trigger();
            m_shown.clipboard = widgets::Dialogs::clipboardText();
            // The click ends the modal window and lets the raising call return, so everything to
            // be captured is read before it.
            F_Erro->SpeedButton1->click();
        });
        return &m_shown;
    }

    // Keeps only the PL/SQL blocks, in the order sent, so the select that words the error does not
    // disturb comparisons.
    QString blocksRun() const
    {
        QStringList blocks;
        for (const QString &text : loggedTexts())
            if (text.startsWith(QLatin1String("BEGIN")))
                blocks << text;
        return blocks.join(u'|');
    }

    widgets::ScriptedResponder responder;

private:
    // The handler that was installed before this test, put back by TearDown.
    widgets::ExceptionHandler m_previous;
    Shown m_shown;
};

// Pictures for people to look at, in build/screenshots.
QString screenshotPath(const QString &name)
{
    const QDir dir(QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots"));
    // Saving an image does not create folders. mkpath also succeeds when the folder is already
    // there.
    dir.mkpath(QStringLiteral("."));
    return dir.filePath(name);
}

// Both blocks are compared character by character with the log, so the double spaces are part of
// the expected text.
const QString RecordBlock = QStringLiteral("BEGIN  ZELTA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;");
const QString ClearBlock = QStringLiteral("BEGIN  ZELTA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  "
                                          "DELETE ZELTA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;");

TEST_F(ErrorWindow, ShowsTheDatabasesTextAndCopiesBothTexts)
{
    const Shown *shown = expectErrorWindow();
    // The technical text is built from the number and the message: error 1 is padded to five
    // digits and becomes "ORA-00001: ".
    raise(db::DatabaseError(db::ora::UniqueConstraint, QStringLiteral("unique constraint (ZELTA_VEN.PK_OV) violated")));
    EXPECT_TRUE(responder.allAnswered());
    EXPECT_EQ(shown->memo, "Registro duplicado: já existe um registro com esta chave.");
    EXPECT_EQ(shown->clipboard, "****** Mensagem Exibida ******\n"
                                "Registro duplicado: já existe um registro com esta chave.\n"
                                "\n"
                                "****** Mensagem Técnica ******\n"
                                "ORA-00001: unique constraint (ZELTA_VEN.PK_OV) violated\n");
    // One statement in all: the wording is asked for once, and neither showing nor copying it
    // sends another.
    EXPECT_EQ(loggedTexts(), QStringList{"select zelta.pkg_erro.mensagem_erro(:1) mensagem from dual"});
    EXPECT_EQ(widgets::modalResult(F_Erro), widgets::ModalResult::Ok);
}

TEST_F(ErrorWindow, AnEmptyMessageStillAsksTheDatabase)
{
    const Shown *shown = expectErrorWindow();
    raise(std::runtime_error(""));
    // A null QString also equals "", so this line would pass with no window at all. The clipboard
    // text below is what proves that one was shown.
    EXPECT_EQ(shown->memo, "");
    ASSERT_EQ(session->log().entries().size(), 1);
    // Each heading is followed by its text and a line end, with an empty line between the two
    // parts. Two empty texts therefore leave three line ends after the first heading and two after
    // the second.
    EXPECT_EQ(shown->clipboard, "****** Mensagem Exibida ******\n\n\n****** Mensagem Técnica ******\n\n");
}

TEST_F(ErrorWindow, WhenTheDatabaseCannotWordItTheErrorItselfIsShown)
{
    // With the database detached, the query for the wording fails inside the handler. That second
    // error must not replace the first, so the memo falls back to the technical text.
    DataModule_Library->Database1->detach(); // the session is gone
    const Shown *shown = expectErrorWindow();
    raise(db::DatabaseError(3113, QStringLiteral("end-of-file on communication channel")));
    EXPECT_TRUE(responder.allAnswered());
    EXPECT_EQ(shown->memo, "ORA-03113: end-of-file on communication channel");
    EXPECT_TRUE(shown->clipboard.endsWith(
        QStringLiteral("****** Mensagem Técnica ******\nORA-03113: end-of-file on communication channel\n")));
}

TEST_F(ErrorWindow, TheCauseOfAReplacedErrorStaysInTheTechnicalText)
{
    const Shown *shown = expectErrorWindow();
    // The first text is for the user and the second is the cause. The memo shows only the first,
    // while the technical part holds both, one per line.
    raise(DetailedError(QStringLiteral("Sequence ZELTA.SQ_X não existe!"),
                        QStringLiteral("ORA-02289: sequence does not exist")));
    EXPECT_EQ(shown->memo, "Sequence ZELTA.SQ_X não existe!");
    EXPECT_TRUE(shown->clipboard.endsWith(
        QStringLiteral("Sequence ZELTA.SQ_X não existe!\nORA-02289: sequence does not exist\n")));
}

TEST_F(ErrorWindow, TheSilentAbortShowsNothing)
{
    // No window is expected here, and the empty log shows that the handler drops an Abort before
    // asking the database for a wording.
    raise(data::Abort());
    EXPECT_TRUE(responder.asked().isEmpty());
    EXPECT_TRUE(session->log().entries().isEmpty());
}

TEST_F(ErrorWindow, AccountingInconsistenciesAreListedInsteadAndClearedAfterwards)
{
    exec(QStringLiteral("INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Frigorífico Alfa')"));
    exec(QStringLiteral("BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(1); END;"));
    // The later date goes in first: key 55 is of 2 January and key 56 of 1 January. Only a list
    // sorted by date puts 56 in its first row.
    exec(QStringLiteral("INSERT INTO ZELTA_FIS.INCONSISTENCIA_CONTABILIZACAO (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, "
                        "DOCUMENTO, DESCRICAO_ERRO) VALUES (1, TO_DATE('02/01/2024', 'DD/MM/YYYY'), 55, 'NFS', '1234', "
                        "'Conta contábil não informada')"));
    exec(QStringLiteral("INSERT INTO ZELTA_FIS.INCONSISTENCIA_CONTABILIZACAO (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, "
                        "DOCUMENTO, DESCRICAO_ERRO) VALUES (1, TO_DATE('01/01/2024', 'DD/MM/YYYY'), 56, 'NFE', '99', "
                        "'Histórico padrão inexistente')"));
    // The period shown comes from the session's clock. Fixing it makes both ends 15/03/2024 on
    // whatever day the test runs.
    session->state().clock = [] { return QDateTime(QDate(2024, 3, 15), QTime(9, 0)); };
    // The SET_EMPRESA block above also starts with BEGIN and would otherwise appear in
    // blocksRun().
    session->log().clear();

    // Filled inside the callback, because the list window is already freed when raise() returns.
    QString footer, firstKey, empresa, periodo;
    QStringList printed;
    bool printDialogAsked = false;
    responder.onModal(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"), [&](QWidget *window) {
        auto *list = static_cast<TF_ProcessarContabilizacaoInconsistencia *>(window);
        widgets::GridView *view = list->cxGrid1DBTableView1;
        footer = view->footerText(view->column(QStringLiteral("cxGrid1DBTableView1CODIGO_EMPRESA")));
        firstKey = view->cellText(0, view->column(QStringLiteral("cxGrid1DBTableView1CHAVE")));
        empresa = list->sEmpresaContabil;
        periodo = list->sPeriodoContabil;
        const reports::RenderedDocument document = list->Relatorio->generate();
        printed = document.pageTexts(1);
        reports::renderPage(document, 1, 72).save(screenshotPath(QStringLiteral("inconsistencias-relatorio.png")));
        // Registered just before the click, since the click does not return until the print dialog
        // is closed. The flag tells afterwards that the dialog did open.
        responder.onModal(QString(), [&](QWidget *dialog) {
            printDialogAsked = true;
            dialog->close();
        });
        list->B_Imprime->click();
        window->close();
    });
    raise(db::DatabaseError(20001, QStringLiteral("CTB_ONLINE: lançamento contábil inconsistente")));

    EXPECT_TRUE(responder.allAnswered()); // and no error window
    EXPECT_EQ(footer, "Total:2");
    EXPECT_EQ(firstKey, "56"); // ordered by date
    EXPECT_EQ(empresa, "FRIGORÍFICO ALFA");
    EXPECT_EQ(periodo, "15/03/2024 a 15/03/2024");
    for (const char *text : {"Relação Inconsistências Contabilização", "FRIGORÍFICO ALFA", "15/03/2024 a 15/03/2024",
                             "Histórico padrão inexistente", "Conta contábil não informada", "Pag.:"})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(text))) << text << "\n" << printed.join(u'|').toStdString();
    EXPECT_TRUE(printDialogAsked);
    // Recording has to come before the list is read and clearing after it; the other way round the
    // list would be empty.
    EXPECT_EQ(blocksRun(), RecordBlock + u'|' + ClearBlock);
    EXPECT_EQ(session->selectValue(QStringLiteral("SELECT COUNT(*) FROM ZELTA_FIS.INCONSISTENCIA_CONTABILIZACAO"))
                  .toInteger(),
              0);
    EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia, nullptr); // freed
}

TEST_F(ErrorWindow, WithNoInconsistencyRecordedTheErrorIsShownAsAnOrdinaryOne)
{
    const Shown *shown = expectErrorWindow();
    raise(db::DatabaseError(20001, QStringLiteral("CTB_ONLINE: lançamento contábil inconsistente")));
    EXPECT_TRUE(responder.allAnswered());
    EXPECT_EQ(shown->memo, "CTB_ONLINE: lançamento contábil inconsistente");
    // Both blocks run even when nothing was recorded: the handler learns that only after the
    // recording block, clears, and then falls back to the ordinary window.
    EXPECT_TRUE(blocksRun().startsWith(RecordBlock + u'|' + ClearBlock));
}

TEST_F(ErrorWindow, LowerCaseCtbOnlineIsAnOrdinaryError)
{
    const Shown *shown = expectErrorWindow();
    raise(std::runtime_error("falha ctb_online"));
    EXPECT_EQ(shown->memo, "falha ctb_online");
    // The marker is matched with its case, so the lower-case text starts neither the recording nor
    // the clearing block.
    EXPECT_TRUE(blocksRun().isEmpty());
}

TEST_F(ErrorWindow, AFailedLoginShowsNoPassword)
{
    qputenv("ZELTA_ROLE_PASSWORD", "WrongRolePassword9");
    const Shown *shown = expectErrorWindow();
    // The login throws after the module was stored in Global_Library, so TearDown still frees it.
    widgets::guarded([this] { loginSecondGeneration(); });
    EXPECT_TRUE(shown->memo.contains(QLatin1String("ZELTA_USER"))) << shown->memo.toStdString();
    for (const char *secret : {"WrongRolePassword9", "RoleTestPassword1", "user-Secret-77"})
        EXPECT_FALSE(shown->clipboard.contains(QLatin1String(secret))) << shown->clipboard.toStdString();
    // The error's text is sent to the database as a bind value when its wording is asked for, so a
    // password in it would show up here even if the window hid it.
    for (const db::LoggedStatement &statement : session->log().entries())
        for (const auto &bind : statement.binds.entries())
            EXPECT_FALSE(bind.second.toText().contains(QLatin1String("Wrong")));
}

TEST_F(ErrorWindow, Screenshot)
{
    F_Erro->Memo1->setPlainText(QStringLiteral("Registro duplicado: já existe um registro com esta chave."));
    const QString path = screenshotPath(QStringLiteral("erro.png"));
    ASSERT_TRUE(widgets::saveWindowImage(F_Erro, path));
    // Read back from disk, so the checks cover the file that was written and not just the window
    // in memory.
    const QImage image(path);
    EXPECT_EQ(image.size(), F_Erro->size());
    // Samples the middle of the third pixel row from the bottom, which has to be painted white.
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() - 3), QColor(Qt::white));
}

} // namespace
