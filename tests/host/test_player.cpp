// The runner of play scripts, in this process: a small window of the platform's controls driven by
// scripts, as zelta-host --play drives the system's windows.
#include "host/play/Player.h"
#include "host/play/Script.h"
#include "host/play/Steps.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Keyboard.h"
#include "platform/widgets/LayoutBuilder.h"
#include "platform/widgets/ValueEdits.h"
#include "tests/appdb/TestServer.h"
#include "tests/platform/widgets/TableSource.h"

#include <QAction>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace zelta::host::play {
namespace {

using widgets::Dialogs::confirm;

// What one run gave: the status from Player::finish, 0 when every step held and 1 when one failed,
// and the whole transcript.
struct PlayRun
{
    int status;
    QString transcript;
};

// Converts to std::string, which GoogleTest prints as readable text in a failure message.
std::string text(const QString &s)
{
    return s.toStdString();
}

// Adds a button to the layout of the parent, which must already have one; the parent then owns the
// button. The name serves as caption too, so the control tree shows it twice, as in B_Desabilitado
// (QToolButton) "B_Desabilitado". The button is also the context of the connection, so the handler
// goes with it.
QToolButton *button(QWidget *parent, const QString &name, std::function<void()> onClick)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(name);
    parent->layout()->addWidget(b);
    QObject::connect(b, &QToolButton::clicked, b, std::move(onClick));
    return b;
}

// Does for any control that can be built from its parent alone what button does for buttons. The
// object name is what the scripts use to find it, and the parent needs a layout here as well.
template<typename T> T *control(QWidget *parent, const QString &name)
{
    auto *c = new T(parent);
    c->setObjectName(name);
    parent->layout()->addWidget(c);
    return c;
}

// F_Teste: a masked date edit with an exit handler, an upper-case edit, a password edit, a button that
// asks a question, one that asks for a password, a disabled one, and one that opens the modal F_Dialogo.
class PlayerTest : public ::testing::Test
{
protected:
    // Runs once, before the first test of the fixture. Only the test of expect sql opens a
    // session; the others pass none to the player.
    static void SetUpTestSuite() { appdb::installServer(appdb::testing::testSettings()); }

    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        window->setObjectName(QStringLiteral("F_Teste"));
        // The layout has to be there before the first control, since both helpers add to it
        // without asking.
        new QVBoxLayout(window.get());
        data = control<widgets::Edit>(window.get(), QStringLiteral("EditData"));
        // The eight digits typed fill the places of the mask and the text keeps the slashes:
        // 01022024 reads back as 01/02/2024.
        data->setEditMask(QStringLiteral("!99/99/0000;1;_"));
        // Notes the text at each exit, so a test can tell both how often the edit was left and
        // whether the mask had been applied by then.
        data->onExit = [this](QWidget *) { exits << data->text(); };
        nome = control<widgets::Edit>(window.get(), QStringLiteral("EditNome"));
        nome->setCharCase(widgets::CharCase::Upper);
        senha = control<widgets::Edit>(window.get(), QStringLiteral("EditSenha"));
        senha->setEchoMode(QLineEdit::Password);
        control<widgets::Edit>(window.get(), QStringLiteral("EditSomenteLeitura"))->setReadOnly(true);
        control<widgets::NumericEdit>(window.get(), QStringLiteral("EditValor"));
        resultado = control<QLabel>(window.get(), QStringLiteral("LabelResultado"));
        // confirm returns only when the question is answered, so the label changes after the
        // player has given its answer.
        button(window.get(), QStringLiteral("B_Pergunta"),
               [this] { resultado->setText(confirm(QStringLiteral("Confirma?")) ? "Sim" : "Não"); });
        // A prompt that gives no value shows as "cancelada", which keeps a refused prompt apart
        // from an empty password.
        button(window.get(), QStringLiteral("B_Senha"), [this] {
            resultado->setText(
                widgets::Dialogs::inputPassword(QStringLiteral("Senha"), QStringLiteral("Senha do gerente"))
                    .value_or(QStringLiteral("cancelada")));
        });
        button(window.get(), QStringLiteral("B_Desabilitado"), [] {})->setEnabled(false);
        button(window.get(), QStringLiteral("B_Modal"), [this] { openDialog(); });
        // The window must be showing before a script starts, as steps look for their controls in
        // the active window.
        window->show();
    }

    // F_Dialogo, shown modally: OK closes it with Ok; the label then shows the result and the typed value.
    void openDialog()
    {
        // The dialog lives on the stack. It names the test window as parent, but Qt::Window makes
        // it a window of its own, and it is destroyed on return, before its parent.
        QWidget dialog(window.get(), Qt::Window);
        dialog.setObjectName(QStringLiteral("F_Dialogo"));
        new QVBoxLayout(&dialog);
        auto *valor = control<widgets::Edit>(&dialog, QStringLiteral("EditValor"));
        button(&dialog, QStringLiteral("B_OK"), [&dialog] { widgets::closeModal(&dialog, widgets::ModalResult::Ok); });
        // Does not return until the dialog is closed; the script goes on meanwhile in the loop
        // that runs inside. The typed value is read afterwards, while the dialog and its edit
        // still exist.
        const int result = widgets::Dialogs::runModal(&dialog);
        resultado->setText(QStringLiteral("%1 %2").arg(result).arg(valor->text()));
    }

    // Parses the steps, drives them against the window now showing and returns the outcome. A
    // parse error is reported as a test failure with its line. The session is needed only by
    // scripts that query the database. A test may call this several times: each call has a new
    // Player, but the window keeps the state that the earlier runs left.
    PlayRun play(const QString &steps, db::Session *session = nullptr)
    {
        Script script = parseScript(steps, QStringLiteral("test.play"));
        for (const ScriptError &error : script.errors)
            ADD_FAILURE() << "line " << error.line << ": " << text(error.message);
        QString transcript;
        QTextStream out(&transcript);
        int status;
        {
            // The script is moved in and cannot be used afterwards. The first option is the
            // temporary folder of the test, the second keeps its default.
            Player player(std::move(script), out, {dir.path(), {}});
            // drive has to come before finish, which gives the status of the run.
            player.drive(session);
            status = player.finish();
        }
        return {status, transcript};
    }

    // Declared first, so it is destroyed last: the folder is still there while the window goes.
    QTemporaryDir dir;
    std::unique_ptr<QWidget> window;
    // The plain pointers here point at controls owned by the window. SetUp sets them anew for each
    // test, and they must not be used after window.reset().
    widgets::Edit *data;
    widgets::Edit *nome;
    widgets::Edit *senha;
    QLabel *resultado;
    QStringList exits;
};

TEST(PlayScript, WordsAreSplitAtBlanksWithQuotesAndComments)
{
    QString error;
    // Two blanks in a row make no empty word, a doubled quote inside quotes stands for one quote,
    // and the rest from # on is dropped.
    EXPECT_EQ(splitWords(QStringLiteral(R"(type  EditNome "say ""hi"" now" # a comment)"), error),
              (QStringList{"type", "EditNome", "say \"hi\" now"}));
    // A pair of quotes with nothing between them is a word of its own, so a script can type or
    // expect an empty text; it is not the same as leaving the argument out.
    EXPECT_EQ(splitWords(QStringLiteral(R"(type EditNome "")"), error), (QStringList{"type", "EditNome", ""}));
    EXPECT_TRUE(error.isEmpty());
    // Only the error matters here, so the words are ignored.
    splitWords(QStringLiteral(R"(type EditNome "open)"), error);
    EXPECT_EQ(error, QStringLiteral("a quote is not closed"));
}

TEST(PlayScript, ErrorsAreReportedWithTheirLinesBeforeAnythingRuns)
{
    struct Case
    {
        const char *line;
        const char *error;
    };
    // The cases cover unknown steps, missing arguments, values out of range and steps that would
    // reach too far: expect sql takes nothing but SELECT, and the name of a picture may hold no
    // path. 3601 is the first whole number past the limit of 3600 seconds.
    const Case cases[] = {
        {"bogus F_Teste", "unknown step \"bogus\""},
        {"expect colour EditNome red", "unknown step \"expect colour\""},
        {"click", "click takes 1 argument(s): click NAME"},
        {"type EditNome", "type takes 2 argument(s): type NAME TEXT"},
        {"check CheckAtiva maybe", "check: the state is on or off, not \"maybe\""},
        {"key Ctrl+Nothing", "key: unknown key \"Ctrl+Nothing\""},
        {"row DBGrid1 0", "row: the row is a number from 1, not \"0\""},
        {"timeout soon", "timeout: the timeout is a number of seconds up to 3600, not \"soon\""},
        {"timeout 3601", "timeout: the timeout is a number of seconds up to 3600, not \"3601\""},
        {"expect sql \"DELETE FROM ZELTA_VEN.ENTIDADE\" 0", "expect sql: runs only SELECT statements"},
        {"shot ../../etc/x", "shot: the picture's name is a plain file name, not \"../../etc/x\""},
        {"type EditNome \"open", "a quote is not closed"},
    };
    for (const Case &c : cases) {
        const Script script =
            parseScript(QStringLiteral("# a comment\n\nwindow F_Teste\n") + QString::fromUtf8(c.line));
        // Exactly one error: a faulty line must not cause others. The assertion also protects the
        // access to errors[0] below.
        ASSERT_EQ(script.errors.size(), 1) << c.line;
        EXPECT_EQ(script.errors[0].line, 4) << c.line;
        EXPECT_EQ(text(script.errors[0].message), c.error);
    }
    // Keys are taken under their short names and with modifiers. The six lines must give six
    // steps, none dropped or merged.
    const Script good =
        parseScript(QStringLiteral("key Ctrl+Delete\nkey PgDown\nkey Esc\nkey F3\nexpect enabled B_OK\nclose\n"));
    EXPECT_TRUE(good.errors.isEmpty());
    EXPECT_EQ(good.steps.size(), 6);
}

TEST_F(PlayerTest, TypeRunsMasksLetterCaseAndExitHandlers)
{
    // Typing into EditNome takes the focus from EditData, which runs its exit handler. The
    // upper-case edit must turn ã into Ã as well, and the numeric edit shows 1234,5 with its
    // thousands separated, as 1.234,5.
    const PlayRun run = play(QStringLiteral("window F_Teste\n"
                                            "type EditData 01022024\n"
                                            "type EditNome \"frigo são jorge\"\n"
                                            "expect text EditData 01/02/2024\n"
                                            "expect text EditNome \"FRIGO SÃO JORGE\"\n"
                                            "type EditValor 1234,5\n"
                                            "expect text EditValor 1.234,5\n"));
    EXPECT_EQ(run.status, 0) << text(run.transcript);
    EXPECT_EQ(exits, QStringList{"01/02/2024"}); // left once, with the masked text
    EXPECT_TRUE(run.transcript.contains(QLatin1String("line 2: type EditData 01022024: ok")));
    EXPECT_TRUE(run.transcript.endsWith(QLatin1String("play: every step held\n"))) << text(run.transcript);
}

TEST_F(PlayerTest, AFailingStepStopsTheRunAndShowsTheControls)
{
    struct Case
    {
        const char *step;
        const char *failure;
    };
    const Case cases[] = {
        {"click B_Desabilitado", "B_Desabilitado is disabled"},
        {"click B_Nenhum", "the window F_Teste has no control named B_Nenhum"},
        {"click EditNome", "EditNome is a Edit, not a button, action or grid"},
        {"expect text EditNome OUTRO", "EditNome shows \"\""},
        {"expect message \"Gravado!\"", "no message was shown"},
        {"choose EditNome X", "EditNome is a Edit, not a combo box or radio group"},
        {"type EditSomenteLeitura X", "EditSomenteLeitura is read-only"},
    };
    for (const Case &c : cases) {
        // The third line would type into EditNome if the run went on after the failure.
        const PlayRun run =
            play(QStringLiteral("window F_Teste\n%1\ntype EditNome depois\n").arg(QLatin1String(c.step)));
        EXPECT_EQ(run.status, 1) << c.step;
        EXPECT_TRUE(run.transcript.contains(
            QStringLiteral("line 2: %1: FAILED: %2").arg(QLatin1String(c.step), QLatin1String(c.failure))))
            << text(run.transcript);
        EXPECT_FALSE(run.transcript.contains(QLatin1String("line 3"))) << c.step; // the run stopped
        for (const char *line : {"  controls of the active window:", "    F_Teste (QWidget) enabled",
                                 "      B_Desabilitado (QToolButton) \"B_Desabilitado\" disabled", "play: FAILED"})
            EXPECT_TRUE(run.transcript.contains(QLatin1String(line))) << line << "\n" << text(run.transcript);
    }
    // Checked once for all the cases, since they share one window: a single run that went past its
    // failing step would have left DEPOIS here.
    EXPECT_EQ(nome->text(), QString());
}

TEST_F(PlayerTest, ControlsListsTheActiveWindowsControlsAndTheRunGoesOn)
{
    const PlayRun run = play(QStringLiteral("window F_Teste\ncontrols\ntype EditNome depois\n"));
    EXPECT_EQ(run.status, 0) << text(run.transcript);
    // indexOf gives -1 when the text is missing, so the position is checked first; otherwise the
    // comparison below could hold against -1.
    const qsizetype listed =
        run.transcript.indexOf(QLatin1String("line 2: controls: ok\n  controls of the active window:"));
    EXPECT_GE(listed, 0) << text(run.transcript);
    // The button must be listed after the step's own line, which shows that the tree belongs to
    // controls and was not printed by a failure.
    EXPECT_GT(run.transcript.indexOf(QLatin1String("      B_Desabilitado (QToolButton) \"B_Desabilitado\" disabled")),
              listed);
    EXPECT_TRUE(run.transcript.contains(QLatin1String("line 3: type EditNome depois: ok"))) << text(run.transcript);
    EXPECT_EQ(nome->text(), QStringLiteral("DEPOIS"));
}

TEST_F(PlayerTest, AWindowThatNeverComesFailsAfterTheTimeout)
{
    // The timeout applies to the steps after it, so window F_Outra gives up after a tenth of a
    // second. The failure names the window that is active instead.
    const PlayRun run = play(QStringLiteral("timeout 0.1\nwindow F_Outra\n"));
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.transcript.contains(QLatin1String("line 2: window F_Outra: FAILED: the active window is F_Teste")))
        << text(run.transcript);
}

TEST_F(PlayerTest, QuestionsTakeTheQueuedAnswersAndFailWithoutOne)
{
    // The answer has to be queued before the click, because the question appears while the click
    // is still being handled. The message stays known afterwards, so expect message can check it
    // in a later step.
    const PlayRun answered = play(QStringLiteral("answer Sim\nclick B_Pergunta\nexpect message Confirma?\n"));
    EXPECT_EQ(answered.status, 0) << text(answered.transcript);
    EXPECT_EQ(resultado->text(), QStringLiteral("Sim"));
    EXPECT_TRUE(answered.transcript.contains(
        QStringLiteral("line 2: click B_Pergunta: ok\n  message \"Confirma?\" (Confirmação) answered Sim")))
        << text(answered.transcript);

    // Nothing queued: the question is printed, gets Não, and the run fails at the step that caused it.
    const PlayRun unanswered = play(QStringLiteral("click B_Pergunta\nexpect text LabelResultado Sim\n"));
    EXPECT_EQ(unanswered.status, 1);
    // The question still gets an answer, or the handler of the click would stay blocked; the label
    // shows that it ran to its end with Não.
    EXPECT_EQ(resultado->text(), QStringLiteral("Não"));
    EXPECT_TRUE(unanswered.transcript.contains(
        QStringLiteral("line 1: click B_Pergunta: FAILED: no answer queued for message \"Confirma?\" (Confirmação)")))
        << text(unanswered.transcript);
    // The failure belongs to the click that asked, not to the expectation after it, which would
    // have failed as well.
    EXPECT_FALSE(unanswered.transcript.contains(QLatin1String("line 2")));

    // An answer that the question does not offer, and one that no question took.
    const PlayRun wrong = play(QStringLiteral("answer Ok\nclick B_Pergunta\n"));
    EXPECT_EQ(wrong.status, 1);
    EXPECT_TRUE(wrong.transcript.contains(QLatin1String("cannot take the answer Ok of line 1")))
        << text(wrong.transcript);
    // An answer left over at the end fails the run although no step went wrong, and is reported at
    // its own line. Thus a script notices when a question it counts on is no longer asked.
    const PlayRun left = play(QStringLiteral("answer Sim\n"));
    EXPECT_EQ(left.status, 1);
    EXPECT_TRUE(left.transcript.contains(QLatin1String("line 1: answer Sim: FAILED: no question asked for it")))
        << text(left.transcript);
}

// A message of several lines, whatever line break it uses, is one line of the transcript with \n between its
// lines, and expect message takes it written so.
TEST_F(PlayerTest, MessagesOfSeveralLinesAreExpectedWithTheirLineBreaks)
{
    QString shown;
    // The handler reads `shown` at the time of the click, so one button serves every case once the
    // variable is set.
    button(window.get(), QStringLiteral("B_Aviso"), [&shown] { widgets::Dialogs::information(shown); });
    struct Case
    {
        const char *message;
        const char *written; // in the transcript and in the script
    };
    // The breaks \r\n, \r and \n are all written as \n, and a tab as \t. A backslash is doubled,
    // since C:\temp would otherwise read as C:, a tab and emp.
    const Case cases[] = {
        {"Exportação concluída! \r\nDeseja visualizar?", R"(Exportação concluída! \nDeseja visualizar?)"},
        {"Linha 1\rLinha 2\nLinha 3", R"(Linha 1\nLinha 2\nLinha 3)"},
        {"Pasta C:\\temp\tfim", R"(Pasta C:\\temp\tfim)"},
    };
    for (const Case &c : cases) {
        shown = QString::fromUtf8(c.message);
        const QString written = QString::fromUtf8(c.written);
        // The same written form goes into the script and is looked for in the transcript, so a
        // message can be copied from a transcript into a script unchanged.
        const PlayRun run = play(QStringLiteral("click B_Aviso\nexpect message \"%1\"\n").arg(written));
        EXPECT_EQ(run.status, 0) << c.written << "\n" << text(run.transcript);
        EXPECT_TRUE(run.transcript.contains(QStringLiteral("  message \"%1\" (").arg(written))) << text(run.transcript);
    }

    // A blank does not stand for a line break: the text differs, and the failure shows the message
    // in the form a script would need.
    shown = QStringLiteral("Linha 1\r\nLinha 2");
    const PlayRun differs = play(QStringLiteral("click B_Aviso\nexpect message \"Linha 1 Linha 2\"\n"));
    EXPECT_EQ(differs.status, 1);
    EXPECT_TRUE(differs.transcript.contains(QLatin1String(R"(FAILED: the message shown was "Linha 1\nLinha 2")")))
        << text(differs.transcript);
}

TEST_F(PlayerTest, PasswordsStayOutOfTheTranscript)
{
    // The two ways a secret enters a run: as the answer to a password prompt, and typed into an
    // edit whose echo mode is Password.
    const PlayRun run = play(QStringLiteral("answer Segredo-123\nclick B_Senha\ntype EditSenha Oculta-456\n"));
    EXPECT_EQ(run.status, 0) << text(run.transcript);
    // The controls receive the real texts; only the transcript hides them.
    EXPECT_EQ(resultado->text(), QStringLiteral("Segredo-123"));
    EXPECT_EQ(senha->text(), QStringLiteral("Oculta-456"));
    EXPECT_TRUE(
        run.transcript.contains(QLatin1String("password prompt \"Senha do gerente\" (Senha) answered (hidden)")));
    // This answer is not the name of a button, so the transcript says "a text" instead of
    // repeating it; Sim or Ok is printed as it stands.
    EXPECT_TRUE(run.transcript.contains(QLatin1String("line 1: answer (a text): ok")));
    EXPECT_TRUE(run.transcript.contains(QLatin1String("line 3: type EditSenha (hidden): ok")));
    EXPECT_FALSE(run.transcript.contains(QLatin1String("Segredo-123"))) << text(run.transcript);
    // A text answer that a question cannot take, or that no question takes, stays hidden as well.
    for (const char *script : {"answer Segredo-123\nclick B_Pergunta\n", "answer Segredo-123\n"}) {
        const PlayRun refused = play(QString::fromUtf8(script));
        EXPECT_EQ(refused.status, 1);
        // The failure messages quote the answer they could not use, so they have to hide it too.
        EXPECT_FALSE(refused.transcript.contains(QLatin1String("Segredo-123"))) << text(refused.transcript);
    }
    EXPECT_FALSE(run.transcript.contains(QLatin1String("Oculta-456"))) << text(run.transcript);
}

TEST_F(PlayerTest, ModalWindowsRunInTheirOwnLoopAndTheStepsGoOnInside)
{
    const PlayRun run = play(QStringLiteral("click B_Modal\n"
                                            "window F_Dialogo\n"
                                            "type EditValor 42\n"
                                            "click B_OK\n"
                                            "window F_Teste\n"
                                            "expect text LabelResultado \"1 42\"\n"));
    EXPECT_EQ(run.status, 0) << text(run.transcript);
    // The order matters: the click is reported first, then the window it opened, then the next
    // step. The parentheses are empty because F_Dialogo has no title.
    EXPECT_TRUE(
        run.transcript.contains(QLatin1String("line 1: click B_Modal: ok\n  window F_Dialogo () shown\nline 2:")))
        << text(run.transcript);
    EXPECT_TRUE(run.transcript.contains(QLatin1String("line 4: click B_OK: ok\n  window F_Dialogo closed: Ok\n")))
        << text(run.transcript);

    // The script ends with the window still modal: it closes with Cancel, and says so.
    const PlayRun open = play(QStringLiteral("click B_Modal\nwindow F_Dialogo\n"));
    EXPECT_EQ(open.status, 0) << text(open.transcript);
    // 2 is the result for Cancel; the blank after it remains because EditValor was empty.
    EXPECT_EQ(resultado->text(), QStringLiteral("2 "));
    EXPECT_TRUE(open.transcript.contains(QLatin1String("window F_Dialogo is still modal: the script has ended, "
                                                       "closing it with Cancel\n  window F_Dialogo closed: Cancel")))
        << text(open.transcript);

    // A failure inside the modal window shows that window's controls, then closes it.
    const PlayRun failed = play(QStringLiteral("click B_Modal\nwindow F_Dialogo\nclick B_Nada\n"));
    EXPECT_EQ(failed.status, 1);
    EXPECT_TRUE(
        failed.transcript.contains(QLatin1String("    F_Dialogo (QWidget) enabled\n      EditValor (Edit) enabled")))
        << text(failed.transcript);
    // After a failure the reason given is that the run has stopped, where a script that came to
    // its end says that it has ended.
    EXPECT_TRUE(failed.transcript.contains(QLatin1String("the run has stopped, closing it with Cancel")))
        << text(failed.transcript);
}

TEST_F(PlayerTest, TabsChoicesGridsAndKeysAreWorkedAsAUserWould)
{
    // A page control whose second page holds a check box and a radio group; a grid with a text column and a
    // drop-down column; F3 on the date edit presses its lookup button; Ctrl+Delete is a window shortcut; a click
    // on the grid lands on its current cell.
    QTabWidget *pages = widgets::pageControl(window.get(), QStringLiteral("PageControl1"));
    // The ampersand only marks the access key of the caption. The walk picks this page by its
    // object name and the other one by its caption, so both ways are covered.
    widgets::tabPage(pages, QStringLiteral("TabDados"), QStringLiteral("&Dados"));
    QWidget *outros = widgets::tabPage(pages, QStringLiteral("TabOutros"), QStringLiteral("Outros"));
    auto *ativa = widgets::make<widgets::CheckBox>(outros, QStringLiteral("CheckAtiva"), QStringLiteral("Ativa"));
    // The first value stands for ticked and the second for not ticked, so value() gives "1" once
    // the step has set the box.
    ativa->setValues(QStringLiteral("1"), QStringLiteral("0"));
    auto *tipo = widgets::make<widgets::RadioGroup>(outros, QStringLiteral("RadioTipo"), QStringLiteral("Tipo"));
    tipo->setItems({QStringLiteral("Boi"), QStringLiteral("Vaca")});
    // Three records, given as texts under their field names. Script rows count from 1 and the
    // source from 0, so row 2 of the walk is BIA at index 1.
    widgets::test::TableSource source{{"NOME", "TIPO", "SELECIONADO"},
                                      {{"ANA", "B", "0"}, {"BIA", "B", "0"}, {"CAU", "V", "1"}}};
    auto *grid = control<widgets::Grid>(window.get(), QStringLiteral("Grade"));
    widgets::GridView view{nullptr, QStringLiteral("GradeView")};
    view.addColumn(QStringLiteral("GradeNOME"), QStringLiteral("NOME"), QStringLiteral("Nome"));
    // The column shows Boi and Vaca but stores B and V: the step cell Grade TIPO Vaca has to put V
    // into the source.
    view.addColumn(QStringLiteral("GradeTIPO"), QStringLiteral("TIPO"), QStringLiteral("Tipo"))
        ->setDropDownItems({QStringLiteral("Boi"), QStringLiteral("Vaca")}, {QStringLiteral("B"), QStringLiteral("V")});
    view.column(QStringLiteral("GradeTIPO"))->setEditor(widgets::ColumnEditor::DropDown);
    widgets::GridColumn *selecionado = view.addColumn(QStringLiteral("GradeSEL"), QStringLiteral("SELECIONADO"), {});
    selecionado->setEditor(widgets::ColumnEditor::CheckBox);
    selecionado->setCheckValues(QStringLiteral("1"), QStringLiteral("0"));
    // A second column on the field NOME, with a button in its cells. The steps tell the two apart
    // by caption or by column name.
    widgets::GridColumn *codigo =
        view.addColumn(QStringLiteral("GradeCOD"), QStringLiteral("NOME"), QStringLiteral("Código"));
    codigo->setEditor(widgets::ColumnEditor::Button);
    // The row passed counts from 0, unlike the rows of a script, so a press on row 3 adds "botão
    // 2".
    QObject::connect(codigo, &widgets::GridColumn::buttonClicked,
                     [this](int row) { resultado->setText(resultado->text() + QStringLiteral(" botão %1").arg(row)); });
    view.setSource(&source);
    view.setEditable(true);
    grid->setRootView(&view);
    QToolButton *busca =
        button(window.get(), QStringLiteral("B_Busca"), [this] { resultado->setText(QStringLiteral("busca")); });
    // Ties F3 in the date edit to the button, which is why the walk focuses EditData before it
    // sends the key.
    widgets::attachLookupButton(data, busca);
    auto *apaga = new QAction(window.get());
    apaga->setObjectName(QStringLiteral("Apaga1"));
    apaga->setShortcut(QKeySequence(QStringLiteral("Ctrl+Del")));
    window->addAction(apaga);
    QObject::connect(apaga, &QAction::triggered,
                     [this] { resultado->setText(resultado->text() + QStringLiteral(" apaga")); });
    auto *confirma = new QAction(window.get());
    // The script's key Enter has to arrive as Key_Return to trigger this action.
    confirma->setShortcut(QKeySequence(Qt::Key_Return));
    window->addAction(confirma);
    QObject::connect(confirma, &QAction::triggered,
                     [this] { resultado->setText(resultado->text() + QStringLiteral(" enter")); });

    // Adds the row of each clicked cell, counted from 1, so the label also tells which cell a
    // click on the grid landed on.
    QObject::connect(grid->tree(), &QAbstractItemView::clicked, [this](const QModelIndex &clicked) {
        resultado->setText(resultado->text() + u' ' + QString::number(clicked.row() + 1));
    });

    // The second page is not the one showing at first, so its check box cannot be reached until
    // the walk turns to that page.
    const PlayRun hidden = play(QStringLiteral("check CheckAtiva on\n"));
    EXPECT_TRUE(hidden.transcript.contains(QLatin1String("FAILED: CheckAtiva is hidden"))) << text(hidden.transcript);

    // The label gathers the trace of the keys and clicks. F3 sets it to "busca", which discards
    // anything earlier steps left there; the shortcuts add "apaga" and "enter", the click on row 3
    // adds 3 and the cell button "botão 2". A step that acted twice, too early or on another row
    // would change the text. The cells are named in turn by caption, by field and by column name.
    const PlayRun run = play(QStringLiteral("tab PageControl1 Outros\n"
                                            "expect text PageControl1 Outros\n"
                                            "check CheckAtiva on\n"
                                            "choose RadioTipo Vaca\n"
                                            "tab PageControl1 TabDados\n"
                                            "expect rows Grade 3\n"
                                            "row Grade 2\n"
                                            "cell Grade Nome \"Bia Souza\"\n"
                                            "cell Grade TIPO Vaca\n"
                                            "cell Grade SELECIONADO on\n"
                                            "cell Grade GradeSEL 1\n"
                                            "focus EditData\n"
                                            "key F3\n"
                                            "key Ctrl+Delete\n"
                                            "key Enter\n"
                                            "row Grade 3\n"
                                            "click Grade\n"
                                            "cellbutton Grade Código\n"
                                            "expect text LabelResultado \"busca apaga enter 3 botão 2\"\n"));
    EXPECT_EQ(run.status, 0) << text(run.transcript);
    EXPECT_EQ(ativa->value(), QStringLiteral("1"));
    EXPECT_EQ(tipo->itemIndex(), 1);
    EXPECT_EQ(source.value(1, 0).toString(), QStringLiteral("Bia Souza"));
    EXPECT_EQ(source.value(1, 1).toString(), QStringLiteral("V"));
    EXPECT_EQ(source.value(1, 2).toString(),
              QStringLiteral("1")); // ticked once: the second time it already was
    // The record above the edited one must stay as it was.
    EXPECT_EQ(source.value(0, 0).toString(), QStringLiteral("ANA"));

    // The failure tells how many rows there are, which lets the writer of a script correct the
    // number.
    const PlayRun wrong = play(QStringLiteral("row Grade 4\n"));
    EXPECT_TRUE(wrong.transcript.contains(QLatin1String("FAILED: Grade has 3 rows"))) << text(wrong.transcript);
    const PlayRun noButton = play(QStringLiteral("cellbutton Grade Nome\n"));
    EXPECT_TRUE(noButton.transcript.contains(QLatin1String("FAILED: the column Nome of Grade has no button")))
        << text(noButton.transcript);
    view.setRecordReadOnly([](int row) { return row == 2; }); // the current row, the walk's last
    const PlayRun readOnly = play(QStringLiteral("cellbutton Grade GradeCOD\n"));
    EXPECT_TRUE(readOnly.transcript.contains(QLatin1String("FAILED: the current row of Grade is read-only")))
        << text(readOnly.transcript);
    window.reset(); // before the grid's view and source go
}

// Counts the double clicks a control gets.
struct DoubleClicks : QObject
{
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The comparison adds 1 for a double click and 0 for any other event.
        count += event->type() == QEvent::MouseButtonDblClick;
        // Lets the event go on to the control, which has to react to it as usual.
        return false;
    }
};

// `dblclick` double-clicks a grid's current cell (a row that opens its editor) or a control; `locate`
// stands on the cell of the column it matched, so that `click` reaches a link cell and opens it.
TEST_F(PlayerTest, DoubleClicksReachGridRowsAndControlsAndClicksReachALinkCell)
{
    widgets::test::TableSource source{{"ARQUIVO", "OBSERVACAO"}, {{"a.pdf", "primeiro"}, {"b.pdf", "segundo"}}};
    auto *grid = control<widgets::Grid>(window.get(), QStringLiteral("Anexos"));
    widgets::GridView view{nullptr, QStringLiteral("AnexosView")};
    widgets::GridColumn *link =
        view.addColumn(QStringLiteral("AnexosARQUIVO"), QStringLiteral("ARQUIVO"), QStringLiteral("Nome Arquivo"));
    link->setEditor(widgets::ColumnEditor::Hyperlink);
    view.addColumn(QStringLiteral("AnexosOBS"), QStringLiteral("OBSERVACAO"), QStringLiteral("Observação"));
    view.setSource(&source);
    grid->setRootView(&view);
    // Both handlers write to one list, so it shows which signals came as well as their order.
    QStringList seen;
    QObject::connect(link, &widgets::GridColumn::hyperlinkClicked,
                     [&seen](int row) { seen << QStringLiteral("abre %1").arg(row + 1); });
    QObject::connect(grid, &widgets::Grid::recordDoubleClicked,
                     [&seen](widgets::GridView *, int row) { seen << QStringLiteral("altera %1").arg(row + 1); });
    DoubleClicks onName;
    nome->installEventFilter(&onName);

    // The first locate stops in the Observação column of row 2, so the double click reports
    // "altera 2". The second stops on the link cell of the same row, where a single click gives
    // "abre 2". The last step goes to a plain edit and is counted by the event filter.
    const PlayRun run = play(QStringLiteral("locate Anexos Observação segundo\n"
                                            "dblclick Anexos\n"
                                            "locate Anexos \"Nome Arquivo\" b.pdf\n"
                                            "click Anexos\n"
                                            "dblclick EditNome\n"));
    EXPECT_EQ(run.status, 0) << text(run.transcript);
    // The exact list also rules out extra signals: the double click beside the link must not open
    // it, and the click on the link must not count as a double click.
    EXPECT_EQ(seen, (QStringList{"altera 2", "abre 2"}));
    EXPECT_EQ(onName.count, 1);
    // A double click moves the focus to the control, as it does for a user.
    EXPECT_TRUE(nome->hasFocus());

    const PlayRun disabled = play(QStringLiteral("dblclick B_Desabilitado\n"));
    EXPECT_TRUE(disabled.transcript.contains(QLatin1String("FAILED: B_Desabilitado is disabled")))
        << text(disabled.transcript);
    window.reset(); // before the grid's view and source go
}

TEST_F(PlayerTest, ExpectSqlComparesNullAndNumbersAsShown)
{
    const std::unique_ptr<db::Session> session = appdb::openTestSession(QStringLiteral("PlayerTest.ExpectSql"));
    // Two rows that between them hold whole numbers, fractions, a negative number, a zero, NULLs,
    // a text with a blank and a date.
    const QString query =
        QStringLiteral("expect sql \"SELECT 125, 2.5, NULL, 'a b', TO_DATE('01/02/2024', 'DD/MM/YYYY') "
                       "FROM DUAL UNION ALL SELECT 1/4, -3, 0, NULL, NULL FROM DUAL\" ");
    // Columns are joined by tabs and rows by line breaks, both written as escapes. NULL is an
    // empty text, so the two at the end of the second row leave two tabs; 1/4 appears as .25
    // without a leading zero, and the date comes with its time.
    const PlayRun held = play(
        query + QStringLiteral("\"125\\t2.5\\t\\ta b\\t2024-02-01 00:00:00\\n.25\\t-3\\t0\\t\\t\""), session.get());
    EXPECT_EQ(held.status, 0) << text(held.transcript);

    // 125.0 equals 125 as a number, but the comparison is by text, so the run fails and shows the
    // result in the form the script should hold.
    const PlayRun differs = play(
        query + QStringLiteral("\"125.0\\t2.5\\t\\ta b\\t2024-02-01 00:00:00\\n.25\\t-3\\t0\\t\\t\""), session.get());
    EXPECT_EQ(differs.status, 1);
    EXPECT_TRUE(differs.transcript.contains(
        QLatin1String("FAILED: the query gave \"125\\t2.5\\t\\ta b\\t2024-02-01 00:00:00\\n.25\\t-3\\t0\\t\\t\"")))
        << text(differs.transcript);

    // A query without rows gives an empty text, which the script expects as a quoted empty word.
    const PlayRun none = play(QStringLiteral("expect sql \"SELECT 1 FROM DUAL WHERE 1 = 0\" \"\""), session.get());
    EXPECT_EQ(none.status, 0) << text(none.transcript);
}

} // namespace
} // namespace zelta::host::play
