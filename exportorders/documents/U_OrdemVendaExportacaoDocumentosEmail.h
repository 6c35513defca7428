// TF_OrdemVendaExportacaoDocumentosEmail: "Detalhes  do E-Mail", one generated document sent as an e-mail
// attachment through the mail server of the order list's company, from the e-mail address of the employee
// who is the database user. The mail password is asked for when the server requires authentication and,
// when the user asks for it, remembered in a form that only the installation's key opens.
#pragma once

#include "framework/windows/C_Filter5.h"

class QLineEdit;
class QPlainTextEdit;

namespace zelta::data {
class Query;
}

namespace zelta::exportorders {

class TF_OrdemVendaExportacaoDocumentos;

class TF_OrdemVendaExportacaoDocumentosEmail : public windows::TFilter5
{
    Q_OBJECT
public:
    explicit TF_OrdemVendaExportacaoDocumentosEmail(TF_OrdemVendaExportacaoDocumentos *owner);

    QLineEdit *Edit1;
    QLineEdit *Edit2;
    QPlainTextEdit *Memo1;
    data::Query *Q_Dados_Empresa;

    QString arquivo;
    QString assunto;
    QString Corpo;
    QString Senha;
    bool GravaSenha = false;
    bool Enviou = false;
    int Tentativas_conexao = 0;

    virtual void FormShow();
    void SpeedButton2Click() override;

private:
    // One attempt: the password (asked for when the server needs it) and the message; false when the
    // prompt was cancelled or the server did not take the message.
    bool enviaMensagem();
    // Remembers or forgets the password as the user chose; the warning to show, if any.
    QString gravaSenha();
};

} // namespace zelta::exportorders
