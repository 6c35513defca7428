// The one service through which the system talks to the user outside its own windows: message boxes of
// the four kinds, input and password prompts, file dialogs, modal windows, beeps, the clipboard and
// the hourglass cursor. Every question goes through the installed responder: on screen the real Qt
// dialogs, in tests a scripted responder that answers from a queue and never blocks.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace zelta::widgets {

enum class MessageKind { Error, Warning, Information, Confirmation };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };

// Results of message boxes and modal windows, with the numbers stored windows and callers
// rely on, because windows keep and compare them as integers.
namespace ModalResult {
inline constexpr int None = 0;
inline constexpr int Ok = 1;
inline constexpr int Cancel = 2;
inline constexpr int Abort = 3;
inline constexpr int Retry = 4;
inline constexpr int Ignore = 5;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
} // namespace ModalResult

// Titles that the system's own message boxes carry.
namespace Titles {
inline const QString Warning = QStringLiteral(".:: Advertência ::.");
inline const QString Information = QStringLiteral(".:: Informação ::.");
inline const QString Confirmation = QStringLiteral(".:: Confirmação ::.");
// A box whose title bar stays empty.
inline const QString Empty;
} // namespace Titles

enum class QuestionType { Message, Input, Password, OpenFile, SaveFile, Modal };

// What the system asks; the responder sees it and the scripted responder records it.
struct Question
{
    QuestionType type = QuestionType::Message;
    MessageKind kind = MessageKind::Information; // messages only
    Buttons buttons = Buttons::Ok;               // messages only
    QString title;
    QString text;        // message or prompt; the window's object name for a modal window
    QString initialText; // input default, or the initial folder or file of a file dialog
    QString filter;      // file dialogs: "PDF (*.pdf)" style
};

// The answer: a modal result, and for prompts and file dialogs the text or path chosen.
struct Reply
{
    int result = ModalResult::Cancel;
    QString text;
};

class Responder
{
public:
    virtual ~Responder() = default;
    virtual Reply ask(const Question &question) = 0;
    // Shows `window` modally and returns its modal result once it has closed.
    virtual int runModal(QWidget *window) = 0;
    virtual void beep() = 0;
    // Opens `path` with the program the desktop associates with it; true when it was handed over. A
    // responder that has no desktop opens nothing.
    virtual bool openWithDesktop(const QString &path);
    // Runs `program` with `arguments` (no shell) and returns once it has ended; an empty text, or why it
    // could not start. A responder that has no desktop starts nothing.
    virtual QString runProgram(const QString &program, const QStringList &arguments);
};

namespace Dialogs {

// Installs `responder` (not owned); nullptr restores the on-screen dialogs. Returns the previous one.
Responder *installResponder(Responder *responder);
Responder &responder();

// A message box. Without a title it carries the kind's usual caption; a title given is shown as it is,
// an empty one (Titles::Empty) included. Returns the button pressed.
int message(MessageKind kind, const QString &text, Buttons buttons = Buttons::Ok,
            const std::optional<QString> &title = std::nullopt);
void error(const QString &text, const std::optional<QString> &title = std::nullopt);
void warning(const QString &text, const std::optional<QString> &title = std::nullopt);
void information(const QString &text, const std::optional<QString> &title = std::nullopt);
// A confirmation with Yes and No: true on Yes.
bool confirm(const QString &text, const std::optional<QString> &title = std::nullopt);

// A text as a window shows it: the system's texts break their lines with a carriage return (alone or
// before a line feed), which Qt's labels break only at a line feed.
QString withLineBreaks(QString text);

// Prompts: nullopt when cancelled. The password prompt never echoes what is typed.
std::optional<QString> inputText(const QString &title, const QString &prompt, const QString &initial = {});
std::optional<QString> inputPassword(const QString &title, const QString &prompt);

// File dialogs: nullopt when cancelled.
std::optional<QString> openFileName(const QString &title, const QString &filter = {}, const QString &initial = {});
std::optional<QString> saveFileName(const QString &title, const QString &filter = {}, const QString &initial = {});

// Shows a window modally (through the responder) and returns its modal result.
int runModal(QWidget *window);

// Opens a file with the desktop's program for its kind (through the responder, so tests and scripted
// sessions record the path and start nothing); false when the desktop could not open it.
bool openWithDesktop(const QString &path);
// Runs a program with an argument list (never through a shell) and waits until it ends, the windows
// painting meanwhile but taking no input; returns why it could not start, or an empty text.
[[nodiscard]] QString runProgram(const QString &program, const QStringList &arguments);

void beep();
void setClipboardText(const QString &text);
QString clipboardText();

} // namespace Dialogs

// A window's modal result, kept on the window itself so that any widget can be shown modally.
int modalResult(const QWidget *window);
void setModalResult(QWidget *window, int result);
// Sets the result and closes the window; when the window refuses to close the result goes back to None.
// Returns whether the window closed.
bool closeModal(QWidget *window, int result);

// Shows `window` application-modal and runs a local event loop until it hides or goes away; `whenShown`
// runs once it shows, before the loop starts. Returns its modal result (Cancel when it went away). The
// loop that responders use to show a window modally.
int runModalLoop(QWidget *window, const std::function<void()> &whenShown = {});

// The hourglass cursor while an operation runs; the previous cursor comes back at scope end, also when
// the operation throws.
class HourglassCursor
{
public:
    HourglassCursor();
    ~HourglassCursor();
    HourglassCursor(const HourglassCursor &) = delete;
    HourglassCursor &operator=(const HourglassCursor &) = delete;
};

} // namespace zelta::widgets
