// The error window: the application's exception handler. For an ordinary error it shows the text the
// database gives for the error and keeps the error's own message as technical information that the
// user can copy; an accounting inconsistency ("CTB_ONLINE") lists the inconsistencies instead.
#pragma once

#include <QDialog>

#include <exception>

class QAction;
class QLabel;
class QMenu;
class QToolButton;

namespace zelta::widgets {
class Memo;
}

namespace zelta {

class TF_Erro : public QDialog
{
    Q_OBJECT
public:
    explicit TF_Erro(QWidget *owner = nullptr);

    QLabel *Image1; // background
    QLabel *Image2; // icon
    QToolButton *SpeedButton1;
    widgets::Memo *Memo1;
    QMenu *PopupMenu1;
    QAction *Copiarinformaestcnicas1;
    QAction *Fechar1;

    // The message of the error being shown (with the detail behind it, when it carries one).
    QString sMensagemTecnica;

    // The application's exception handler (installed by DBSync); the silent abort never reaches it.
    void Translate(QObject *Sender, std::exception_ptr E);
    void SpeedButton1Click();
    void Copiarinformaestcnicas1Click();

private:
    // Shows `message` as the database words it, `technical` as the technical information.
    void showError(const QString &message, const QString &technical);
    // The database's text for the message; the message itself when the database cannot give one.
    QString userText(const QString &message);
    // Records and lists the accounting inconsistencies, then clears them. False when no list was shown
    // (none recorded, or recording or listing failed): the error is then shown as an ordinary one.
    bool listAccountingInconsistencies();
};

// Created at start-up, freed by LibExit.
extern TF_Erro *F_Erro;

} // namespace zelta
