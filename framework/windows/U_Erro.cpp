/*
 * Turns a caught exception into something the user can read. Translate splits it into a message
 * and a technical text, and a message carrying the accounting marker is first tried as a list of
 * inconsistencies. If no list was shown, showError has the database word the message and runs this
 * dialog modally. The technical text waits in sMensagemTecnica for the menu's copy command.
 * Database failures on the way fall back to the plain message, except a failed clean-up after a
 * list was shown, which is thrown on.
 */
#include "framework/windows/U_Erro.h"

#include "framework/session/DetailedError.h"
#include "framework/session/RoutineCore.h"
#include "framework/windows/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/ExceptionBoundary.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QToolButton>

namespace zelta {

TF_Erro *F_Erro = nullptr;

namespace {

constexpr int Width = 460;
constexpr int Height = 220;

// White, framed by a thin line, with a band along the top.
QPixmap background()
{
    QPixmap pixmap(Width, Height);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.fillRect(0, 0, Width, 6, QColor(176, 32, 40));
    painter.setPen(QColor(160, 160, 160));
    // The outline reaches one pixel beyond the size given, so the minus one puts its right edge on
    // column 459, the last of 460.
    painter.drawRect(0, 0, Width - 1, Height - 1);
    return pixmap;
}

struct ErrorTexts
{
    QString message;   // what the exception says
    QString technical; // the message, and the failure behind it when it carries one
};

// Rethrowing is how the type behind the pointer is reached, so the pointer must not be null. The
// first matching handler wins, which is why DetailedError stands before the general one; otherwise
// its detail could be lost.
ErrorTexts textsOf(std::exception_ptr exception)
{
    try {
        std::rethrow_exception(exception);
    } catch (const DetailedError &error) {
        const QString message = QString::fromUtf8(error.what());
        return {message, message + u'\n' + error.detail()};
    } catch (const std::exception &error) {
        const QString message = QString::fromUtf8(error.what());
        return {message, message};
    } catch (...) {
        return {QStringLiteral("Erro desconhecido."), QStringLiteral("Erro desconhecido.")};
    }
}

// Runs one statement on a query of its own; a failure reaches the caller as an exception.
void runBlock(const QString &text)
{
    const auto query = session::newQuery(data::Generation::First);
    query->sql().setText(text);
    query->execSql();
}

} // namespace

TF_Erro::TF_Erro(QWidget *owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("F_Erro"));
    setWindowTitle(QStringLiteral("Mensagem"));
    setFixedSize(Width, Height);
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));

    // Created first, so the later siblings are stacked above this full-size background.
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, Width, Height);
    Image1->setPixmap(background());

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(20, 24, 48, 48);
    Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));

    Memo1 = new widgets::Memo(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // The memo spans x 84 to 440 and y 24 to 160; the button below starts at y 172 and also ends
    // at x 440.
    Memo1->setGeometry(84, 24, Width - 104, Height - 84);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("&OK"));
    SpeedButton1->setGeometry(Width - 108, Height - 48, 88, 30);
    // The button takes no focus, so the keyboard stays with the memo, the dialog's focus proxy.
    SpeedButton1->setFocusPolicy(Qt::NoFocus);

    widgets::LayoutBuilder ui(this);
    ui.bind(SpeedButton1, &TF_Erro::SpeedButton1Click);
    PopupMenu1 = widgets::popupMenu(this, "PopupMenu1");
    Copiarinformaestcnicas1 = ui.item(PopupMenu1, "Copiarinformaestcnicas1", {"Copiar informações técnicas"}, {},
                                      &TF_Erro::Copiarinformaestcnicas1Click);
    Fechar1 = ui.item(PopupMenu1, "Fechar1", {"Fechar"}, Qt::Key_Return, &TF_Erro::SpeedButton1Click);
    widgets::attachPopupMenu(Memo1, PopupMenu1);
    setFocusProxy(Memo1);
}

void TF_Erro::Translate(QObject * /*Sender*/, std::exception_ptr E)
{
    const ErrorTexts texts = textsOf(E);
    // The marker is looked for in the message, not in the technical text, and the database is
    // touched only when it is found. A false result falls through to the ordinary dialog.
    if (texts.message.contains(QLatin1String("CTB_ONLINE")) && listAccountingInconsistencies())
        return;
    showError(texts.message, texts.technical);
}

void TF_Erro::showError(const QString &message, const QString &technical)
{
    // Stored before the modal run, because the copy command reads it while the dialog is open.
    sMensagemTecnica = technical;
    Memo1->setPlainText(userText(message));
    widgets::Dialogs::runModal(this);
}

QString TF_Erro::userText(const QString &message)
{
    try {
        const auto query = session::newQuery(data::Generation::First);
        query->sql().setText(QStringLiteral("select zelta.pkg_erro.mensagem_erro(:1) mensagem from dual"));
        // Passed as a parameter, so quotes inside the message cannot break the statement.
        query->paramByName(QStringLiteral("1")).setAsString(message);
        query->open();
        return query->fieldByName(QStringLiteral("mensagem")).asString();
    } catch (const std::exception &) {
        // The database cannot word it (the connection may be what failed): the user reads the error itself.
        return message;
    }
}

// Records the inconsistencies, lists them if there are any, then clears them. True means the user
// has seen the list and needs no further message; a failed recording returns false before a window
// is created.
bool TF_Erro::listAccountingInconsistencies()
{
    try {
        runBlock(QStringLiteral("BEGIN") +
                 QStringLiteral("  ZELTA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;") +
                 QStringLiteral("END;"));
    } catch (const std::exception &) {
        return false;
    }
    bool shown = false;
    try {
        F_ProcessarContabilizacaoInconsistencia = windows::createForm<TF_ProcessarContabilizacaoInconsistencia>();
        // Closing first makes the open fetch the rows just recorded, even if the query was already
        // open.
        F_ProcessarContabilizacaoInconsistencia->Q_Inconsistencia->close();
        F_ProcessarContabilizacaoInconsistencia->Q_Inconsistencia->open();
        if (!F_ProcessarContabilizacaoInconsistencia->Q_Inconsistencia->isEmpty()) {
            F_ProcessarContabilizacaoInconsistencia->showModal();
            // Set only after the modal run returns, so an exception from it still leads to the
            // ordinary message.
            shown = true;
        }
    } catch (const std::exception &) {
        shown = false;
    }
    // Freed at once: none of its events is running, and nothing of the library may outlive LibExit.
    delete std::exchange(F_ProcessarContabilizacaoInconsistencia, nullptr);
    try {
        runBlock(QStringLiteral("BEGIN") +
                 QStringLiteral("  ZELTA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;") +
                 QStringLiteral("  DELETE ZELTA_FIS.INCONSISTENCIA_CONTABILIZACAO;") + QStringLiteral("END;"));
    } catch (const std::exception &) {
        // With no list shown, the original error is still to be displayed and must not be replaced
        // by this one. After a list, returning true would end the matter, so the failure has to
        // travel on.
        if (shown)
            throw;
    }
    return shown;
}

void TF_Erro::SpeedButton1Click()
{
    widgets::closeModal(this, widgets::ModalResult::Ok);
}

void TF_Erro::Copiarinformaestcnicas1Click()
{
    // Copies the text as displayed, not the raw message; the empty entry leaves a blank line
    // between the two sections.
    const QStringList lines{QStringLiteral("****** Mensagem Exibida ******"), Memo1->toPlainText(), QString(),
                            QStringLiteral("****** Mensagem Técnica ******"), sMensagemTecnica};
    widgets::Dialogs::setClipboardText(lines.join(u'\n') + u'\n');
}

} // namespace zelta
