/*
 * Asks for recipient, subject and text and sends one generated document as an attachment through
 * the mail server stored for the order's company. The caller sets arquivo before showing the
 * dialog and reads Enviou afterwards to decide whether to log. On confirmation the message is sent
 * first, asking for a password if the server needs one, and only after success is the password
 * stored or cleared. The row of Q_Dados_Empresa loaded at show time supplies the server, the
 * sender and the stored password for all of these steps.
 */
#include "exportorders/documents/U_OrdemVendaExportacaoDocumentosEmail.h"

#include "exportorders/documents/DocumentStatements.h"
#include "exportorders/documents/U_OrdemVendaExportacaoDocumentos.h"
#include "exportorders/orders/U_OrdemVendaExportacao.h"
#include "exportorders/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "framework/session/LibrarySettings.h"
#include "framework/windows/U_AutenticaSenha.h"
#include "platform/data/Abort.h"
#include "platform/data/Query.h"
#include "platform/mail/PasswordCipher.h"
#include "platform/mail/SmtpClient.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPlainTextEdit>

#include <memory>

namespace zelta::exportorders {

using W = TF_OrdemVendaExportacaoDocumentosEmail;

namespace {

// Technical causes go to this log category; the user sees one general message.
Q_LOGGING_CATEGORY(lcEmail, "zelta.exportorders.email")

QString text(const data::Query &query, const char *field)
{
    return query.fieldByName(QLatin1String(field)).asString();
}

} // namespace

TF_OrdemVendaExportacaoDocumentosEmail::TF_OrdemVendaExportacaoDocumentosEmail(TF_OrdemVendaExportacaoDocumentos *owner)
    : TFilter5(owner)
{
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoDocumentosEmail"));
    setWindowTitle(QStringLiteral("Detalhes  do E-Mail"));
    widgets::LayoutBuilder ui(this);
    QFrame *fields = widgets::panel(this, QStringLiteral("Panel1"), Qt::Vertical, 1);
    Edit1 = widgets::labelled<QLineEdit>(fields, QStringLiteral("Edit1"), QStringLiteral("Destinatário"), 420);
    // Addresses are typed in lower case.
    connect(Edit1, &QLineEdit::textEdited, this, [this](const QString &typed) {
        // setText does not emit textEdited, so the handler does not call itself. It does move the
        // cursor to the end, so the position is saved and restored, and a capital typed in the
        // middle of an address leaves the cursor where it was.
        if (typed == typed.toLower())
            return;
        const int cursor = Edit1->cursorPosition();
        Edit1->setText(typed.toLower());
        Edit1->setCursorPosition(cursor);
    });
    Edit2 = widgets::labelled<QLineEdit>(fields, QStringLiteral("Edit2"), QStringLiteral("Assunto"), 420);
    Memo1 = widgets::labelled<QPlainTextEdit>(fields, QStringLiteral("Memo1"), QStringLiteral("Corpo"), 420);
    Q_Dados_Empresa = ui.component<data::Query>(QStringLiteral("Q_Dados_Empresa"), data::Generation::First);
    Q_Dados_Empresa->setDatabaseName(QStringLiteral("Data_Base"));
    Q_Dados_Empresa->sql().setText(statements::documents::DadosEmpresaEmail);
    ui.bind(OnShow, &W::FormShow);
}

// The company chosen in the order list: generation window, detail window, list window.
void W::FormShow()
{
    // Both casts are unchecked and rely on the chain of parents set by the constructors; the
    // dialog must be created with the generation window as its parent.
    auto *generation = static_cast<TF_OrdemVendaExportacaoDocumentos *>(parentWidget());
    auto *detail = static_cast<TF_OrdemVendaExportacaoDetalhe *>(generation->parentWidget());
    Q_Dados_Empresa->close();
    Q_Dados_Empresa->paramByName(QStringLiteral("CODIGO_EMPRESA"))
        .setValue(detail->listWindow().Q_Empresa->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    Q_Dados_Empresa->open();
    Memo1->clear();
}

// The dialog closes with OK whatever happens; a failure is told once and changes nothing.
void W::SpeedButton2Click()
{
    TFilter5::SpeedButton2Click();
    Tentativas_conexao = 0;
    // Cleared before the attempt, so that a failure leaves the caller with false and no log row is
    // written.
    Enviou = false;
    bool sent = false;
    try {
        // A false result and an exception end the same way. A cancelled password prompt also
        // returns false and so gives the same message.
        sent = enviaMensagem();
    } catch (const std::exception &error) {
        qCWarning(lcEmail) << "e-mail not sent:" << error.what();
    }
    if (!sent) {
        widgets::Dialogs::error(QStringLiteral("Problemas no envio do e-mail..."));
        data::silentAbort();
    }
    // Set before the password is stored, because the message is already out and must be logged
    // whatever gravaSenha reports.
    Enviou = true;
    const QString warning = gravaSenha();
    widgets::Dialogs::information(QStringLiteral("E-mail enviado com sucesso..."));
    if (!warning.isEmpty())
        widgets::Dialogs::warning(warning);
}

bool W::enviaMensagem()
{
    const LibrarySettings settings = LibrarySettings::load();
    const std::optional<QByteArray> key = mail::passwordKey(settings.mailPasswordKey);
    GravaSenha = Q_Dados_Empresa->fieldByName(QStringLiteral("GRAVAR_SENHA_AUTENTICACAO")).asFloat() == 1;
    // A stored form that the key does not open counts as no password.
    const std::optional<QString> stored =
        key ? mail::openPassword(text(*Q_Dados_Empresa, "SENHA_AUTENTICACAO"), *key) : std::nullopt;
    Senha = stored.value_or(QString());
    const bool authenticate =
        Q_Dados_Empresa->fieldByName(QStringLiteral("UTILIZA_AUTENTICACAO_SERVIDOR")).asFloat() == 1;
    if (authenticate) {
        const std::unique_ptr<windows::TF_AutenticaSenha> prompt(windows::createForm<windows::TF_AutenticaSenha>());
        prompt->edtEmail->setText(text(*Q_Dados_Empresa, "E_MAIL_FUNCIONARIO"));
        prompt->cbGravaSenha->setChecked(GravaSenha);
        // The stored password is filled in only when the company's row says it is to be
        // remembered; otherwise the field is left alone.
        if (prompt->cbGravaSenha->isChecked())
            prompt->edtSenha->setText(Senha);
        prompt->Autenticou = false;
        prompt->showModal();
        if (!prompt->Autenticou)
            return false;
        // The user's answers replace the stored values, and gravaSenha later saves exactly these
        // two.
        GravaSenha = prompt->cbGravaSenha->isChecked();
        Senha = prompt->edtSenha->text();
    } else {
        // Without authentication there is nothing to remember, so after a successful send
        // gravaSenha stores an empty password and 0.
        GravaSenha = false;
    }
    ++Tentativas_conexao;
    assunto = Edit2->text();
    Corpo = Memo1->toPlainText();
    // The second server (HOST_POP3, PORTA_POP3) and the old library's fixed arguments carry nothing this
    // sender uses.
    mail::Server server;
    server.host = text(*Q_Dados_Empresa, "HOST_SMTP");
    server.port = int(Q_Dados_Empresa->fieldByName(QStringLiteral("PORTA_SMTP")).asFloat());
    server.authenticate = authenticate;
    server.user = text(*Q_Dados_Empresa, "E_MAIL_FUNCIONARIO");
    server.password = Senha;
    // Only the value 1 makes TLS a requirement; any other value selects the opportunistic mode.
    server.tls = Q_Dados_Empresa->fieldByName(QStringLiteral("POSSUI_CONEXAO_SEGURA_SSL")).asFloat() == 1
                     ? mail::Tls::Required
                     : mail::Tls::Opportunistic;
    server.caFile = settings.mailCaFile;
    mail::Message message;
    // The sender's address is the same as the login name, both taken from E_MAIL_FUNCIONARIO.
    message.from = server.user;
    message.to = mail::splitAddresses(Edit1->text());
    message.subject = assunto;
    message.body = Corpo;
    message.attachmentPath = arquivo;
    // Created after the password prompt, so the busy cursor covers just the sending and ends when
    // the method returns.
    const widgets::HourglassCursor busy;
    // The result is the error text, and an empty one means the message was accepted.
    const QString error = mail::send(server, message);
    if (!error.isEmpty())
        qCWarning(lcEmail) << "e-mail not sent:" << error;
    return error.isEmpty();
}

// Remembered: the sealed form and 1; else nothing and 0. Without the installation's key nothing can be
// remembered; the message has gone out all the same, so a failure here is only a warning.
QString W::gravaSenha()
{
    QString warning;
    try {
        const LibrarySettings settings = LibrarySettings::load();
        const std::optional<QByteArray> key = mail::passwordKey(settings.mailPasswordKey);
        // Both the user's wish and a key are needed. With the box ticked but no key, the warning
        // is set and the statement still runs, storing an empty password and 0. The key is
        // dereferenced only when remember is true.
        const bool remember = GravaSenha && key;
        if (GravaSenha && !key)
            warning = QStringLiteral("A senha não pôde ser lembrada: a chave da instalação não está configurada (%1).")
                          .arg(LibrarySettings::mailKeyPlace());
        data::Query store(data::Generation::First);
        store.setDatabaseName(QStringLiteral("Data_Base"));
        store.sql().setText(statements::documents::GravaSenhaEmail);
        store.paramByName(QStringLiteral("senha_autenticacao"))
            .setAsString(remember ? mail::sealPassword(Senha, *key) : QString());
        store.paramByName(QStringLiteral("gravar_senha_autenticacao")).setAsFloat(remember ? 1 : 0);
        // The row loaded in FormShow identifies the record to update, so the query must still be
        // open on it.
        store.paramByName(QStringLiteral("id_entidade"))
            .setValue(Q_Dados_Empresa->fieldByName(QStringLiteral("ID_ENTIDADE")).value());
        store.execSql();
    } catch (const std::exception &error) {
        warning = QStringLiteral("O e-mail foi enviado, mas a senha não pôde ser gravada: ") +
                  QString::fromUtf8(error.what());
    }
    return warning;
}

} // namespace zelta::exportorders
