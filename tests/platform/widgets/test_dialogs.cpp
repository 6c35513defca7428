// The message service and the modal runner, through the scripted responder.
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/ScriptedResponder.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>
#include <stdexcept>

using namespace zelta::widgets;

// Stands in for the user: while a scripted responder exists, the static dialog calls go to it
// instead of to the screen, and the tests check both the returned value and what was recorded.
// Answers and window handlers are queued first; a call then takes the next one, compares kind and
// text, and gets a cancelling result when they do not fit. Misfits and leftovers become failures,
// which are collected and can be passed to a handler. Modal windows are driven from a callback
// that runs inside runModal. The last test has no responder and starts real programs.
TEST(ScriptedResponder, AnswersInOrderAndRecordsWhatWasAsked)
{
    ScriptedResponder responder;
    responder.answer(QStringLiteral("Deseja excluir registro?"), ModalResult::Yes)
        .answer(QStringLiteral("Dados alterados. Deseja gravar o registro?"), ModalResult::Cancel)
        .answer({}, ModalResult::Ok);

    // confirm offers Yes and No by itself and turns the answer into a bool; message returns the
    // chosen button, so Cancel can be told from No.
    EXPECT_TRUE(Dialogs::confirm(QStringLiteral("Deseja excluir registro?")));
    EXPECT_EQ(Dialogs::message(MessageKind::Confirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"),
                               Buttons::YesNoCancel),
              ModalResult::Cancel);
    Dialogs::warning(QStringLiteral("Atenção!"), Titles::Warning);

    ASSERT_EQ(responder.asked().size(), 3);
    EXPECT_EQ(responder.asked()[0].buttons, Buttons::YesNo);
    EXPECT_EQ(responder.asked()[0].title, QStringLiteral("Confirmação"));
    EXPECT_EQ(responder.asked()[1].buttons, Buttons::YesNoCancel);
    EXPECT_EQ(responder.asked()[2].kind, MessageKind::Warning);
    EXPECT_EQ(responder.asked()[2].title, QStringLiteral(".:: Advertência ::."));
    EXPECT_TRUE(responder.failures().isEmpty());
    EXPECT_TRUE(responder.allAnswered());
}

// A box without a title carries its kind's caption; a title given, an empty one included, is kept.
TEST(ScriptedResponder, TitleIsTheKindsCaptionUnlessOneIsGiven)
{
    ScriptedResponder responder;
    responder.answer({}, ModalResult::Ok).answer({}, ModalResult::Ok).answer({}, ModalResult::Ok);
    Dialogs::error(QStringLiteral("sem título"));
    // An empty title given on purpose is not the same as none: the error above gets the caption
    // "Erro", this box stays without one.
    Dialogs::warning(QStringLiteral("título vazio"), Titles::Empty);
    Dialogs::information(QStringLiteral("título em branco"), QStringLiteral(" "));

    ASSERT_EQ(responder.asked().size(), 3);
    EXPECT_EQ(responder.asked()[0].title, QStringLiteral("Erro"));
    EXPECT_TRUE(responder.asked()[1].title.isEmpty());
    EXPECT_EQ(responder.asked()[2].title, QStringLiteral(" "));
}

TEST(ScriptedResponder, ReportsUnexpectedMismatchedAndUnaskedQuestions)
{
    // Declared outside the block because the responder reports its last failure while it is being
    // destroyed, and the handler then still writes into this list.
    QStringList reported;
    {
        ScriptedResponder responder;
        responder.setFailureHandler([&](const QString &failure) { reported << failure; });

        // Nothing queued: an unexpected question is a failure and gets the cancelling answer.
        EXPECT_FALSE(Dialogs::confirm(QStringLiteral("Deseja calcular comissão?")));
        // A different text than the one expected.
        responder.answer(QStringLiteral("Deseja excluir registro?"), ModalResult::Yes);
        // The queued Yes is not used for a question with another text; the caller gets the
        // cancelling answer, so confirm returns false.
        EXPECT_FALSE(Dialogs::confirm(QStringLiteral("Deseja gravar?")));
        // A prompt where a message box was expected.
        responder.answer({}, ModalResult::Ok);
        // The empty text would fit whatever is asked, but the kind is compared too: a message
        // answer does not serve a prompt, which returns no value.
        EXPECT_EQ(Dialogs::inputText(QStringLiteral("Senha"), QStringLiteral("Informe")), std::nullopt);
        // Expected but never asked: reported when the responder goes away.
        responder.answer(QStringLiteral("Nunca perguntado"), ModalResult::Ok);
        // One failure for each of the three wrong questions. The answer that was not asked for is
        // added when the block ends, which makes four.
        EXPECT_EQ(reported.size(), 3);
    }
    ASSERT_EQ(reported.size(), 4);
    EXPECT_TRUE(reported[0].contains(QStringLiteral("Deseja calcular comissão?")));
    EXPECT_TRUE(reported[1].contains(QStringLiteral("Deseja gravar?")));
    EXPECT_TRUE(reported[1].contains(QStringLiteral("Deseja excluir registro?")));
    EXPECT_TRUE(reported[3].contains(QStringLiteral("Nunca perguntado")));
}

TEST(ScriptedResponder, AnswersPromptsAndFileDialogs)
{
    ScriptedResponder responder;
    responder.answerPrompt(QStringLiteral("Senha:"), QStringLiteral("segredo"))
        .answerPrompt({}, std::nullopt)
        .answerFile(QStringLiteral("/tmp/relatorio.pdf"))
        .answerFile(std::nullopt);

    EXPECT_EQ(Dialogs::inputPassword(QStringLiteral("E-mail"), QStringLiteral("Senha:")), QStringLiteral("segredo"));
    // The initial text "x" is recorded with the question but is not returned when the prompt is
    // cancelled.
    EXPECT_EQ(Dialogs::inputText(QStringLiteral("Título"), QStringLiteral("Nome:"), QStringLiteral("x")), std::nullopt);
    EXPECT_EQ(Dialogs::saveFileName(QStringLiteral("Salvar"), QStringLiteral("PDF (*.pdf)")),
              QStringLiteral("/tmp/relatorio.pdf"));
    EXPECT_EQ(Dialogs::openFileName(QStringLiteral("Abrir")), std::nullopt);

    EXPECT_EQ(responder.asked()[0].type, QuestionType::Password);
    EXPECT_EQ(responder.asked()[1].initialText, QStringLiteral("x"));
    EXPECT_EQ(responder.asked()[2].filter, QStringLiteral("PDF (*.pdf)"));
    EXPECT_TRUE(responder.failures().isEmpty());
}

namespace {

// A window that may refuse to close, as a record editor with unsaved changes does.
class ClosableWindow : public QWidget
{
public:
    bool refuse = false;
    // Counts show events, so that a window shown and closed again can be told from one that was
    // not shown.
    int shows = 0;

protected:
    void showEvent(QShowEvent *) override { ++shows; }
    void closeEvent(QCloseEvent *event) override
    {
        // Qt delivers the close event already accepted, so only a refusal needs a call; ignoring
        // it keeps the window visible.
        if (refuse)
            event->ignore();
    }
};

} // namespace

TEST(ModalRunner, TestDrivesTheWindowAndClosesItWithAResult)
{
    ScriptedResponder responder;
    ClosableWindow window;
    window.setObjectName(QStringLiteral("TF_Detalhe"));
    auto *ok = new QPushButton(QStringLiteral("OK"), &window);
    // The button closes the window through closeModal, which also sets the result that runModal
    // returns.
    QObject::connect(ok, &QPushButton::clicked, &window, [&] { closeModal(&window, ModalResult::Ok); });

    // The callback is chosen by the window's object name and runs inside runModal once the window
    // is visible, so it has to be registered before the call.
    responder.onModal(QStringLiteral("TF_Detalhe"), [&](QWidget *shown) {
        EXPECT_EQ(shown, &window);
        EXPECT_TRUE(shown->isVisible());
        ok->click();
    });
    EXPECT_EQ(Dialogs::runModal(&window), ModalResult::Ok);
    EXPECT_EQ(window.shows, 1);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(responder.failures().isEmpty());
}

TEST(ModalRunner, RefusedCloseKeepsTheWindowOpenAndLeavingItOpenIsAFailure)
{
    ScriptedResponder responder;
    ClosableWindow window;
    window.setObjectName(QStringLiteral("TF_Detalhe"));
    window.refuse = true;

    // An empty name takes whichever window is run next.
    responder.onModal({}, [&](QWidget *shown) {
        // The refused close must not leave the Ok behind: the result goes back to None, as the
        // window is still open.
        EXPECT_FALSE(closeModal(shown, ModalResult::Ok));
        EXPECT_EQ(modalResult(shown), ModalResult::None);
    });
    // The callback ends with the window open and nobody left to close it. runModal still returns,
    // hides the window and records a failure instead of waiting.
    EXPECT_EQ(Dialogs::runModal(&window), ModalResult::None);
    ASSERT_EQ(responder.failures().size(), 1);
    EXPECT_TRUE(responder.failures()[0].contains(QStringLiteral("left open")));
    EXPECT_FALSE(window.isVisible());
}

TEST(ModalRunner, UnexpectedWindowIsNotShownAndCancels)
{
    ScriptedResponder responder;
    // The handler swallows the report, while failures() still keeps it for the check below.
    responder.setFailureHandler([](const QString &) {});
    ClosableWindow window;
    window.setObjectName(QStringLiteral("TF_Pesquisa"));
    // No callback is registered, so the run is cancelled before the window is shown.
    EXPECT_EQ(Dialogs::runModal(&window), ModalResult::Cancel);
    EXPECT_EQ(window.shows, 0);
    EXPECT_EQ(responder.failures().size(), 1);
}

TEST(DialogServices, BeepClipboardAndHourglass)
{
    ScriptedResponder responder;
    Dialogs::beep();
    Dialogs::beep();
    EXPECT_EQ(responder.beeps(), 2);

    Dialogs::setClipboardText(QStringLiteral("ORDEM VENDA 125"));
    EXPECT_EQ(Dialogs::clipboardText(), QStringLiteral("ORDEM VENDA 125"));

    // Makes sure that no cursor is set beforehand; otherwise the last check would say nothing
    // about the restore.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    try {
        HourglassCursor hourglass;
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // Leaves the scope by an exception, so the cursor can be restored only by the destructor.
        throw std::runtime_error("falhou");
    } catch (const std::runtime_error &) {
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Opening a file with the desktop's program goes through the responder: the scripted one records the
// path and starts nothing.
TEST(ScriptedResponder, RecordsFilesOpenedWithTheDesktopAndOpensNothing)
{
    ScriptedResponder responder;
    EXPECT_TRUE(Dialogs::openWithDesktop(QStringLiteral("/tmp/ZELTA-1/foto 1.jpg")));
    EXPECT_TRUE(Dialogs::openWithDesktop(QStringLiteral("/tmp/ZELTA-1/x.pdf")));
    EXPECT_EQ(responder.openedWithDesktop(),
              QStringList({QStringLiteral("/tmp/ZELTA-1/foto 1.jpg"), QStringLiteral("/tmp/ZELTA-1/x.pdf")}));
    // Opened files are kept in a list of their own and do not count as questions, so no answer has
    // to be queued for them.
    EXPECT_TRUE(responder.asked().isEmpty());
    EXPECT_TRUE(responder.failures().isEmpty());
}

// The program launcher on screen: each argument reaches the program whole (no shell splits or quotes
// it), the call returns once the program has ended, and a program that cannot start is named.
TEST(ProgramLauncher, PassesEachArgumentWholeAndWaitsForTheEnd)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString written = dir.filePath(QStringLiteral("args.txt"));
    // Spaces, quotes and a semicolon would split or end the argument if a shell parsed it on the
    // way.
    const QStringList arguments{QStringLiteral("Packing List 41-24.docx"), QStringLiteral("it's \"quoted\"; rm -rf x")};
    // After -c and the script, sh takes the next argument as $0, here the output path, and the
    // rest as "$@", which printf writes one per line. The short sleep delays the file, so that a
    // call returning too early would find none. An empty result means success.
    EXPECT_EQ(Dialogs::runProgram(QStringLiteral("/bin/sh"),
                                  QStringList{QStringLiteral("-c"),
                                              QStringLiteral("sleep 0.2; printf '%s\\n' \"$@\" > \"$0\""), written} +
                                      arguments),
              QString());
    QFile file(written);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the call returned before the program ended";
    // Two arguments must give exactly two lines; one that was split would add another.
    EXPECT_EQ(QString::fromUtf8(file.readAll()), arguments.join(u'\n') + u'\n');
    // A program that cannot start gives a text instead of the empty string.
    EXPECT_FALSE(Dialogs::runProgram(QStringLiteral("/nonexistent/editor"), {written}).isEmpty());
}
