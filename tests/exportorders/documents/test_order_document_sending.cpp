// "Enviar Documentos" and "Detalhes  do E-Mail": an order's document models generated per ticked invoice,
// printed (the word processor, the preview, the print log) or e-mailed through the local receiver.
#include "exportorders/documents/U_OrdemVendaExportacaoDocumentos.h"
#include "exportorders/documents/U_OrdemVendaExportacaoDocumentosEmail.h"
#include "framework/windows/U_AutenticaSenha.h"
#include "platform/data/Query.h"
#include "platform/mail/PasswordCipher.h"
#include "platform/office/DocxFiller.h"
#include "platform/settings/IniFile.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridView.h"
#include "tests/exportorders/documents/DocumentsFixture.h"
#include "tests/platform/mail/MailSink.h"
#include "tests/platform/reports/XlsxReader.h"
#include "tests/support/RepeatedZipEntry.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QTreeView>
#include <QXmlStreamReader>

#include <sqlite3.h>

namespace zelta::exportorders::test {
namespace {

using W = TF_OrdemVendaExportacaoDetalhe;
using Generation = TF_OrdemVendaExportacaoDocumentos;
using widgets::ModalResult::Ok;

// The raw key. SetUp hands it to the program base64-encoded through the environment, while the
// tests pass these same bytes to sealPassword and openPassword, so each side can open what the
// other sealed.
const QByteArray MailKey(32, 'z');

// Adds the mail key and the way into the sending window to the documents fixture. Tests first
// arrange the rows in the database, then queue the answers to the dialogs a send will open, and
// only then click B_Enviar; what was sent is afterwards read back from the log table, the programs
// run or the mail receiver.
class DocumentSending : public DocumentsTest
{
protected:
    // The key is in the environment before a test opens its first window, and the base fixture is
    // set up first because the session used by the tests comes from it.
    void SetUp() override
    {
        DocumentsTest::SetUp();
        qputenv("ZELTA_MAIL_KEY", MailKey.toBase64());
    }
    // Undone in the reverse order of SetUp, so the key does not leak into a later test of the same
    // process.
    void TearDown() override
    {
        qunsetenv("ZELTA_MAIL_KEY");
        DocumentsTest::TearDown();
    }

    // Opens "Enviar Documentos" from the order's documents tab and runs `action` on it.
    void onGeneration(const std::function<void(Generation &)> &action, qint64 order = OrderWithProformaAndThreeInvoices)
    {
        // Two windows are nested here: onTab opens and leaves the detail window, and the sending
        // window lives inside its action. Both are closed by the time onGeneration returns, so a
        // test may check the database after it without a window still open.
        onTab(order, &W::TabDocumento, [&](W &detail) {
            // A failed ASSERT returns from this lambda only; onTab still clicks the detail
            // window's own B_Sair afterwards.
            ASSERT_TRUE(detail.B_ImprimeDocumento->isEnabled());
            // The handler has to be registered before the click below, since the window is handled
            // while that click is still being processed.
            responder.onModal(QStringLiteral("F_OrdemVendaExportacaoDocumentos"), [&](QWidget *window) {
                auto &generation = *static_cast<Generation *>(window);
                widgets::test::activate(window);
                action(generation);
                // Reached even when an ASSERT inside the action fails, because that only returns
                // from the action, so the window does not stay open.
                generation.B_Sair->click();
            });
            detail.B_ImprimeDocumento->click();
        });
    }

    // The documents' kinds ('D', 'R') in the list's order.
    static QStringList kinds(Generation &window)
    {
        // Walks the window's own query rather than a copy, so the current record moves during the
        // walk and is put back on the first one at the end, whatever it was before.
        QStringList all;
        data::Query &list = *window.Q_Documentos;
        for (list.first(); !list.eof(); list.next())
            all << list.fieldByName(QStringLiteral("TIPO")).asString();
        list.first();
        return all;
    }

    // The ENVIAR field of each record, "1" for ticked and "0" for not. Like kinds, it moves the
    // window's own cursor and leaves it on the first record. Called on the invoices it therefore
    // also changes which documents are loaded, so ticks set on the documents do not survive it.
    static QStringList ticks(data::Query &list)
    {
        QStringList all;
        for (list.first(); !list.eof(); list.next())
            all << list.fieldByName(QStringLiteral("ENVIAR")).asString();
        list.first();
        return all;
    }

    // Rows come as "invoice|user|way of sending" in the order they were logged, with 'I' for
    // printed and 'E' for e-mailed. The bound of 1000 leaves out the log rows the tests insert
    // themselves with low ids, such as 2, so an empty result means that no send logged anything.
    QStringList logRows()
    {
        return rows(QStringLiteral("SELECT ID_INVOICE, USUARIO, FORMA_ENVIO FROM ZELTA_VEN.LOG_IMPRESSAO_DOC_INVOICE "
                                   "WHERE ID_LOG_IMPRESSAO_DOC_INVOICE >= 1000 ORDER BY ID_LOG_IMPRESSAO_DOC_INVOICE"));
    }

    // Only invoice 41/24 (id 2) is still to be sent, with only the PACKING LIST (a .docx) and the
    // COMMERCIAL INVOICE (a report) attached to the order.
    void oneInvoiceTwoModels()
    {
        // A log row is what makes an invoice count as sent: with this one for invoice 4 the
        // invoices open ticked 0, 1, 0 instead of 0, 1, 1.
        session->execute(
            QStringLiteral("INSERT INTO ZELTA_VEN.LOG_IMPRESSAO_DOC_INVOICE (ID_LOG_IMPRESSAO_DOC_INVOICE, "
                           "ID_INVOICE, USUARIO, DATA_IMPRESSAO, FORMA_ENVIO) VALUES (2, 4, 'VENDAS', "
                           "SYSDATE, 'I')"));
        // Leaves models 1 and 2. Tests that want a single document delete one of these as well:
        // without 2 the PACKING LIST remains, without 1 the COMMERCIAL INVOICE.
        session->execute(QStringLiteral("DELETE FROM ZELTA_VEN.ORDEM_VENDA_DOCUMENTO WHERE ID_MODELO_DOCUMENTO = 3"));
    }
};

// Print: select-all before any click ticks the documents; every ticked document of every ticked invoice
// is generated (the word processor asked for once and run per document, the reports previewed) and
// logged once; the lists are read again afterwards.
TEST_F(DocumentSending, PrintingGeneratesEachTickedDocumentOfEachTickedInvoiceAndLogsIt)
{
    // Stands in for the word processor. The same path is expected later as the program run and as
    // the value kept in the settings.
    const QString program = QStringLiteral("/bin/true");
    onGeneration([&](Generation &window) {
        EXPECT_TRUE(window.B_Enviar->isEnabled());
        EXPECT_EQ(window.ComboBox1->currentText(), QStringLiteral("Impressora"));
        // An invoice starts ticked when it has not been sent yet. The first one has a sending
        // behind it, and since it is the focused one, its three documents start unticked too.
        EXPECT_EQ(ticks(*window.Q_Invoices), (QStringList{"0", "1", "1"}));
        EXPECT_EQ(ticks(*window.Q_Documentos), (QStringList{"0", "0", "0"}));
        // (Walking the invoices reads the first one's documents again, with fresh ticks.)
        window.B_SelecionaTodos->click();
        // Only the documents are walked between the click and the send; walking the invoices here
        // would throw the new ticks away.
        EXPECT_EQ(ticks(*window.Q_Documentos), (QStringList{"1", "1", "1"}));

        // The send runs to its end within one click, so every answer is queued beforehand in the
        // order the dialogs will come: for each of the two ticked invoices, its documents in list
        // order. The path of the word processor is asked for at the first 'D' document only, so
        // one answer covers both invoices.
        bool asked = false;
        for (int invoice = 0; invoice < 2; ++invoice)
            for (const QString &kind : kinds(window)) {
                if (kind == QLatin1String("D") && !asked) {
                    responder.answerFile(program);
                    asked = true;
                } else if (kind != QLatin1String("D")) {
                    // Each report opens a preview that must be closed before the send can move on
                    // to the next document.
                    responder.onModal(QStringLiteral("F_Preview"),
                                      [](QWidget *preview) { widgets::closeModal(preview, Ok); });
                }
            }
        window.B_Enviar->click();

        // Two invoices with three documents each give six rows, all of invoice 2 before those of
        // invoice 4.
        EXPECT_EQ(logRows(),
                  (QStringList{"2|ZELTA|I", "2|ZELTA|I", "2|ZELTA|I", "4|ZELTA|I", "4|ZELTA|I", "4|ZELTA|I"}));
        // The lists were read again after the send, and now that invoices 2 and 4 have log rows
        // nothing is left ticked.
        EXPECT_EQ(ticks(*window.Q_Invoices), (QStringList{"0", "0", "0"}));
        // Two of the three models are word processor documents, so two invoices give four runs;
        // the report goes to the preview and starts no program.
        ASSERT_EQ(responder.programsRun().size(), 4);
        for (const QStringList &run : responder.programsRun()) {
            // A run is recorded as the program followed by its arguments, here just the generated
            // file.
            ASSERT_EQ(run.size(), 2);
            EXPECT_EQ(run[0], program);
            EXPECT_TRUE(run[1].startsWith(window.TempZelta)) << run[1].toStdString();
            EXPECT_TRUE(run[1].endsWith(QStringLiteral("/PackingList.docx")));
        }
        // Runs 0 and 1 belong to the first invoice sent and runs 2 and 3 to the second. The file
        // name is the same, so the paths must differ in their folder, or the second invoice would
        // overwrite a file that may still be open.
        EXPECT_NE(responder.programsRun()[0][1], responder.programsRun()[2][1]) << "a file per invoice";
        // The chosen program is kept in ABRE.INI, which lies in the fixture's own configuration
        // folder, so each test starts without a word processor chosen and leaves the user's
        // settings alone.
        EXPECT_EQ(settings::IniFile(Generation::arquivoAbreIni())
                      .readString(QStringLiteral("Editor"), QStringLiteral("WinWord")),
                  program);
    });
}

// An invoice printed by two users lists each model once, with its latest sending; moving to another
// invoice reads its documents with fresh ticks.
TEST_F(DocumentSending, EachModelIsListedOnceWithTheInvoicesLatestSending)
{
    // A second sending of invoice 1, the one focused when the window opens. By its date it has to
    // come out as the latest, so its user and its 'E' are what the list must show.
    session->execute(QStringLiteral("INSERT INTO ZELTA_VEN.LOG_IMPRESSAO_DOC_INVOICE (ID_LOG_IMPRESSAO_DOC_INVOICE, "
                                    "ID_INVOICE, USUARIO, DATA_IMPRESSAO, FORMA_ENVIO) VALUES (2, 1, 'ZELTA', "
                                    "TO_DATE('15/05/2024 09:00', 'DD/MM/YYYY HH24:MI'), 'E')"));
    onGeneration([&](Generation &window) {
        // Reads one field over all documents of the focused invoice, which stays focused because
        // only the documents' cursor moves.
        const auto column = [&window](const char *field) {
            QStringList values;
            data::Query &list = *window.Q_Documentos;
            for (list.first(); !list.eof(); list.next())
                values << list.fieldByName(QLatin1String(field)).asString();
            return values;
        };
        // Joining the three models with each log row of the invoice would list them more than
        // once; three rows show that only the latest sending is joined.
        EXPECT_EQ(column("DESCRICAO").size(), 3);
        EXPECT_EQ(column("USUARIO"), (QStringList{"ZELTA", "ZELTA", "ZELTA"}));
        EXPECT_EQ(column("DESCRICAO_FORMA_ENVIO"), (QStringList{"E-mail", "E-mail", "E-mail"}));
        // Ticks the documents of invoice 1, so that the ticks read after moving on are known to
        // belong to the newly read list.
        window.B_SelecionaTodos->click();
        // Records count from 0, so this is the second invoice, with id 2.
        window.cxGrid1->focusRecord(1); // invoice 41/24
        EXPECT_EQ(window.Q_Documentos->fieldByName(QStringLiteral("ID_INVOICE")).asInteger(), 2);
        EXPECT_EQ(ticks(*window.Q_Documentos), (QStringList{"1", "1", "1"})) << "never sent: all to send";
        // Without a log row the models are still listed, with the columns of the sending left
        // empty.
        EXPECT_EQ(column("USUARIO"), (QStringList{"", "", ""}));
    });
}

// A word processor that cannot start ends the send with its reason; the documents before it keep their
// log rows.
TEST_F(DocumentSending, AWordProcessorThatCannotStartEndsTheSend)
{
    oneInvoiceTwoModels();
    onGeneration([&](Generation &window) {
        window.B_SelecionaTodos->click();
        const QStringList order = kinds(window);
        // Queues answers only as far as the send will get: a preview for each report ahead of the
        // first 'D' document, then the choice of the program and the error message. The documents
        // after that one are not reached, so the loop stops there.
        for (const QString &kind : order) {
            if (kind != QLatin1String("D")) {
                responder.onModal(QStringLiteral("F_Preview"),
                                  [](QWidget *preview) { widgets::closeModal(preview, Ok); });
                continue;
            }
            responder.answerFile(QStringLiteral("/bin/true"));
            // The reason given to failNextProgram below must be repeated here, since the message
            // ends with it.
            responder.answer(QStringLiteral("Não foi possível abrir o editor de textos: sem memória"), Ok);
            break;
        }
        responder.failNextProgram(QStringLiteral("sem memória"));
        window.B_Enviar->click();
        // The position of the first 'D' document equals the number of reports before it: at
        // position 1 one row is expected, at position 0 none. The document that failed is not
        // logged itself.
        EXPECT_EQ(logRows().size(), order.indexOf(QStringLiteral("D"))) << "logged: the reports before it";
        // The flag must be down again after a failed send as well, not just after a complete one.
        EXPECT_FALSE(window.executando);
    });
}

// A model's stored text runs only when it is one SELECT declaring :id_invoice; a model without any query
// is named. Each ends the send at that document with the error window; nothing is logged or changed.
TEST_F(DocumentSending, ABadModelEndsTheSendNamingIt)
{
    struct Case
    {
        const char *name;
        int model;
        const char *setup;
        // Only a part of the message that has to appear in it; the last case is content with the
        // name of the parameter.
        const char *error;
    };
    // The cases share one database and their changes add up. "no query" deletes every query of
    // model 1, so a case for model 1 cannot come after it; the last case uses model 2. The text of
    // "two statements" begins with SELECT, which is why it is refused with another message than
    // the DELETE and the block.
    const Case cases[] = {
        {"a DELETE", 1,
         "UPDATE ZELTA.MODELO_DOCUMENTO_QUERY SET COMANDO_SQL = 'DELETE FROM ZELTA_VEN.INVOICE' WHERE "
         "ID_MODELO_DOCUMENTO_QUERY = 1",
         "O modelo de documento \"PACKING LIST\" tem uma consulta que não é um SELECT."},
        {"two statements", 1,
         "UPDATE ZELTA.MODELO_DOCUMENTO_QUERY SET COMANDO_SQL = 'SELECT 1 X FROM DUAL; DELETE FROM ZELTA_VEN.INVOICE' "
         "WHERE ID_MODELO_DOCUMENTO_QUERY = 1",
         "O modelo de documento \"PACKING LIST\" tem uma consulta inválida"},
        {"a block", 1,
         "UPDATE ZELTA.MODELO_DOCUMENTO_QUERY SET COMANDO_SQL = 'BEGIN DELETE FROM ZELTA_VEN.INVOICE; END;' WHERE "
         "ID_MODELO_DOCUMENTO_QUERY = 1",
         "O modelo de documento \"PACKING LIST\" tem uma consulta que não é um SELECT."},
        {"no query", 1, "DELETE FROM ZELTA.MODELO_DOCUMENTO_QUERY WHERE ID_MODELO_DOCUMENTO = 1",
         "O modelo de documento \"PACKING LIST\" não tem consulta cadastrada."},
        {"a report query without :id_invoice", 2,
         "UPDATE ZELTA.MODELO_DOCUMENTO_QUERY SET COMANDO_SQL = 'SELECT 1 ID_INVOICE FROM DUAL' WHERE "
         "ID_MODELO_DOCUMENTO_QUERY = 2",
         "id_invoice"},
    };
    oneInvoiceTwoModels();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case leaves the order with the one model it is about, so the error can come from no
        // other document and the row's id 1 is free again for the next case.
        session->execute(QStringLiteral("DELETE FROM ZELTA_VEN.ORDEM_VENDA_DOCUMENTO WHERE ID_ORDEM_VENDA = 1"));
        session->execute(QStringLiteral("INSERT INTO ZELTA_VEN.ORDEM_VENDA_DOCUMENTO (ID_ORDEM_VENDA_DOCUMENTO, "
                                        "ID_ORDEM_VENDA, ID_MODELO_DOCUMENTO) VALUES (1, 1, %1)")
                             .arg(c.model));
        session->execute(QString::fromUtf8(c.setup));
        onGeneration([&](Generation &window) {
            window.B_SelecionaTodos->click();
            window.B_Enviar->click();
            // Exactly one error window per send, even though the window goes on to read its lists
            // again afterwards.
            ASSERT_EQ(errors.size(), 1);
            EXPECT_TRUE(errors.first().contains(QString::fromUtf8(c.error))) << errors.first().toStdString();
            // Emptied so that the count of the next case starts from zero.
            errors.clear();
            EXPECT_FALSE(window.executando);
            // Invoice 1 was sent earlier and invoice 4 was logged by oneInvoiceTwoModels; invoice
            // 2 is still to be sent because the failed send logged nothing.
            EXPECT_EQ(ticks(*window.Q_Invoices), (QStringList{"0", "1", "0"})) << "the lists read again";
        });
        EXPECT_TRUE(logRows().isEmpty());
    }
    // Three of the stored texts would have deleted invoices had they been run; the order still has
    // its three.
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM ZELTA_VEN.INVOICE WHERE ID_ORDEM_VENDA = 1")),
              QStringList{"3"});
}

// A report's template is found by the model's description: of two models described alike, the first is used.
TEST_F(DocumentSending, OfTwoModelsDescribedAlikeTheFirstTemplateIsUsed)
{
    // Model 900 shares its description with model 2 but holds no template at all, so the preview
    // can only open if the first of the two is taken.
    session->execute(QStringLiteral("INSERT INTO ZELTA.MODELO_DOCUMENTO (ID_MODELO_DOCUMENTO, DESCRICAO, "
                                    "ID_GRUPO_DOCUMENTO_PASTA, TIPO, MODELO) VALUES (900, 'COMMERCIAL INVOICE', 1, "
                                    "'R', 'não é um modelo')"));
    oneInvoiceTwoModels();
    // Leaves the COMMERCIAL INVOICE as the only document, hence one preview and one log row.
    session->execute(QStringLiteral("DELETE FROM ZELTA_VEN.ORDEM_VENDA_DOCUMENTO WHERE ID_MODELO_DOCUMENTO = 1"));
    onGeneration([&](Generation &window) {
        window.B_SelecionaTodos->click();
        responder.onModal(QStringLiteral("F_Preview"), [](QWidget *preview) { widgets::closeModal(preview, Ok); });
        window.B_Enviar->click();
    });
    EXPECT_EQ(logRows(), QStringList{"2|ZELTA|I"});
}

// A send needs both lists: an order without invoices, and one whose models no document group offers, open
// with both buttons disabled, on either destination.
TEST_F(DocumentSending, WithoutInvoicesOrDocumentsNothingCanBeSent)
{
    // The setups add up here too: the second empties the table that offers documents to users, so
    // it has to stay last, or the first case would lack documents as well as invoices.
    const struct
    {
        const char *name;
        qint64 order;
        const char *setup;
    } cases[] = {
        {"no invoice", OrderMaskedReference,
         "INSERT INTO ZELTA_VEN.ORDEM_VENDA_DOCUMENTO (ID_ORDEM_VENDA_DOCUMENTO, ID_ORDEM_VENDA, "
         "ID_MODELO_DOCUMENTO) VALUES (900, 5, 1)"},
        {"no document", OrderWithProformaAndThreeInvoices, "DELETE FROM ZELTA.GRUPO_DOCUMENTO_USUARIO"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        session->execute(QString::fromUtf8(c.setup));
        onGeneration(
            [&](Generation &window) {
                // The window opens on "Impressora", so beginning with "E-mail" makes both choices
                // real changes, each of which has to leave the buttons disabled.
                for (const QString &destination : {QStringLiteral("E-mail"), QStringLiteral("Impressora")}) {
                    widgets::user::choose(window.ComboBox1, destination);
                    EXPECT_FALSE(window.B_Enviar->isEnabled()) << destination.toStdString();
                    EXPECT_FALSE(window.B_SelecionaTodos->isEnabled()) << destination.toStdString();
                }
            },
            c.order);
    }
}

// E-mail: one dialog per generated document; the password asked once and remembered sealed (then shown
// filled in); the receiver gets the .docx and "relatorio.pdf"; each sent document is logged 'E'.
TEST_F(DocumentSending, EmailingSendsEachDocumentAndRemembersThePasswordSealed)
{
    // This receiver accepts only this login, so a message arriving proves that the typed user and
    // password were really used.
    mail::testing::MailSink sink({"--user", "ana.ferreira@zelta.example", "--password", "s3nha"});
    // A port of 0 means there is no receiver to send to, and the rest of the test would only fail
    // in less obvious ways.
    ASSERT_NE(sink.port(), 0);
    // The port is known only once the receiver is running; sending reads it from the company's
    // row, so this comes before the window is opened.
    session->execute(
        QStringLiteral("UPDATE ZELTA_FIS.EMPRESA SET PORTA = %1 WHERE CODIGO_EMPRESA = 1").arg(sink.port()));
    oneInvoiceTwoModels();
    QStringList promptPasswords;
    // One document's dialog: its recipient, subject and body, OK, the password prompt and the answer.
    const auto emailDialog = [&] {
        // These three answers are one unit: the prompt and the final message both come up while
        // the click on SpeedButton2 is still running, so they are queued together and in this
        // order.
        responder.onModal(QStringLiteral("F_OrdemVendaExportacaoDocumentosEmail"), [&](QWidget *window) {
            auto &dialog = *static_cast<TF_OrdemVendaExportacaoDocumentosEmail *>(window);
            widgets::test::activate(window);
            // Typed key by key rather than set, because the change to lower case checked below
            // happens as the user types.
            widgets::test::focus(dialog.Edit1);
            widgets::test::keyClicks(dialog.Edit1, QStringLiteral("Cliente@Importer.CN"));
            EXPECT_EQ(dialog.Edit1->text(), QStringLiteral("cliente@importer.cn"));
            widgets::test::focus(dialog.Edit2);
            widgets::test::keyClicks(dialog.Edit2, QStringLiteral("Documentos de embarque – 41/24"));
            dialog.Memo1->setPlainText(QStringLiteral("Seguem os documentos."));
            dialog.SpeedButton2->click();
        });
        responder.onModal(QStringLiteral("F_AutenticaSenha"), [&](QWidget *prompt) {
            auto &password = *static_cast<windows::TF_AutenticaSenha *>(prompt);
            // Noted before the password is filled in, so the list tells what the prompt showed
            // when it opened.
            promptPasswords << password.edtSenha->text();
            EXPECT_EQ(password.edtEmail->text(), QStringLiteral("ana.ferreira@zelta.example"));
            password.edtSenha->setText(QStringLiteral("s3nha"));
            password.cbGravaSenha->setChecked(true);
            password.B_Confirma->click();
        });
        responder.answer(QStringLiteral("E-mail enviado com sucesso..."), Ok);
    };
    onGeneration([&](Generation &window) {
        widgets::user::choose(window.ComboBox1, QStringLiteral("E-mail"));
        window.B_SelecionaTodos->click();
        // One call for each of the two documents; the second set of answers is used only when the
        // first document is done.
        emailDialog();
        emailDialog();
        window.B_Enviar->click();
    });
    // The first prompt opens empty; the second already shows the password stored by the first
    // sending, within the same run of the send.
    EXPECT_EQ(promptPasswords, (QStringList{QString(), QStringLiteral("s3nha")}));
    ASSERT_EQ(sink.messages().size(), 2);
    QStringList attachments;
    // Which message carries which file depends on the order of the documents, so the names found
    // are collected and sorted before they are compared.
    for (const QByteArray &message : sink.messages())
        for (const char *name : {"PackingList.docx", "relatorio.pdf"})
            if (message.contains(QByteArray("filename=\"") + name + "\""))
                attachments << QLatin1String(name);
    attachments.sort();
    EXPECT_EQ(attachments, (QStringList{"PackingList.docx", "relatorio.pdf"}));
    // The address reaches the server in lower case, not as it was typed.
    EXPECT_EQ(sink.envelope(0).value("to").toVariant().toStringList(), QStringList{"cliente@importer.cn"});
    // The employee sends and logs in; the body typed is the message's text.
    EXPECT_EQ(sink.envelope(0).value("from").toString(), QStringLiteral("ana.ferreira@zelta.example"));
    EXPECT_EQ(sink.envelope(0).value("user").toString(), QStringLiteral("ana.ferreira@zelta.example"));
    EXPECT_TRUE(sink.messages()[0].contains("Seguem os documentos."));
    EXPECT_EQ(logRows(), (QStringList{"2|ZELTA|E", "2|ZELTA|E"}));
    const QStringList stored = rows(QStringLiteral(
        "SELECT GRAVAR_SENHA_AUTENTICACAO_MAIL, SENHA_AUTENTICACAO_MAIL FROM ZELTA_VEN.ENTIDADE WHERE ID_ENTIDADE = 40"));
    ASSERT_EQ(stored.size(), 1);
    // Everything after the first bar: "1|v1:abc" gives "v1:abc", the sealed password without the
    // flag in front of it.
    const QString sealed = stored.first().section(QLatin1Char('|'), 1);
    EXPECT_TRUE(stored.first().startsWith(QStringLiteral("1|v1:")));
    EXPECT_FALSE(sealed.contains(QStringLiteral("s3nha")));
    // Opening it with the key gives the password back, so what is stored is a sealed form that the
    // next prompt can use and not a one-way digest.
    EXPECT_EQ(mail::openPassword(sealed, MailKey), QStringLiteral("s3nha"));
}

// Once the server has accepted the message the sending is told a success, logged, and the remembered
// password shown in the prompt: a box left unticked clears it; a store the database refuses is a warning
// of its own after the success.
TEST_F(DocumentSending, AfterTheServerAcceptedTheMessageTheSendingIsASuccess)
{
    // Started without a login of its own, so the old password "antiga" is as good as any other and
    // the sending gets through.
    mail::testing::MailSink sink;
    ASSERT_NE(sink.port(), 0);
    session->execute(
        QStringLiteral("UPDATE ZELTA_FIS.EMPRESA SET PORTA = %1 WHERE CODIGO_EMPRESA = 1").arg(sink.port()));
    // The entity starts with a remembered password sealed with the test's key, which the first
    // prompt must be able to show.
    session->execute(QStringLiteral("UPDATE ZELTA_VEN.ENTIDADE SET GRAVAR_SENHA_AUTENTICACAO_MAIL = 1, "
                                    "SENHA_AUTENTICACAO_MAIL = :s WHERE ID_ENTIDADE = 40"),
                     {{QStringLiteral("s"), mail::sealPassword(QStringLiteral("antiga"), MailKey)}});
    oneInvoiceTwoModels();
    // With the PACKING LIST alone each send opens one e-mail dialog and one prompt.
    session->execute(QStringLiteral("DELETE FROM ZELTA_VEN.ORDEM_VENDA_DOCUMENTO WHERE ID_MODELO_DOCUMENTO = 2"));
    QStringList promptPasswords;
    // One complete sending through a newly opened window; `remember` is the state in which the box
    // of the prompt is left.
    const auto send = [&](bool remember) {
        onGeneration([&](Generation &window) {
            widgets::user::choose(window.ComboBox1, QStringLiteral("E-mail"));
            window.B_SelecionaTodos->click();
            responder.onModal(QStringLiteral("F_OrdemVendaExportacaoDocumentosEmail"), [](QWidget *shown) {
                auto &dialog = *static_cast<TF_OrdemVendaExportacaoDocumentosEmail *>(shown);
                dialog.Edit1->setText(QStringLiteral("cliente@importer.cn"));
                dialog.SpeedButton2->click();
            });
            responder.onModal(QStringLiteral("F_AutenticaSenha"), [&promptPasswords, remember](QWidget *prompt) {
                auto &password = *static_cast<windows::TF_AutenticaSenha *>(prompt);
                promptPasswords << password.edtSenha->text();
                // A password shown by the prompt is kept, so the first send goes out with the
                // remembered one; only an empty prompt gets a new one typed.
                if (password.edtSenha->text().isEmpty())
                    password.edtSenha->setText(QStringLiteral("s3nha"));
                password.cbGravaSenha->setChecked(remember);
                password.B_Confirma->click();
            });
            responder.answer(QStringLiteral("E-mail enviado com sucesso..."), Ok);
            // With the box ticked the store is tried and refused by the trigger, which brings a
            // second message after the success. Its text is checked afterwards.
            if (remember)
                responder.answer({}, Ok); // the warning
            window.B_Enviar->click();
        });
    };
    const auto stored = [&] {
        return rows(QStringLiteral("SELECT GRAVAR_SENHA_AUTENTICACAO_MAIL, SENHA_AUTENTICACAO_MAIL FROM "
                                   "ZELTA_VEN.ENTIDADE WHERE ID_ENTIDADE = 40"));
    };

    send(false);
    // The flag is down and the password itself is gone, not merely ignored.
    EXPECT_EQ(stored(), QStringList{"0|"});
    EXPECT_EQ(logRows(), QStringList{"2|ZELTA|E"});
    // 41/24 to be sent again.
    session->execute(
        QStringLiteral("DELETE FROM ZELTA_VEN.LOG_IMPRESSAO_DOC_INVOICE WHERE ID_LOG_IMPRESSAO_DOC_INVOICE >= 1000"));

    // Makes each update of the entity's row fail with "disco cheio". It is created on the SQLite
    // connection itself, where the table ZELTA_VEN.ENTIDADE goes by the name ZELTA_VEN__ENTIDADE,
    // and only after the first send, which still had to clear the password.
    ASSERT_EQ(sqlite3_exec(session->handle(),
                           "CREATE TRIGGER REFUSE_MAIL_PASSWORD BEFORE UPDATE ON ZELTA_VEN__ENTIDADE "
                           "BEGIN SELECT RAISE(ABORT, 'disco cheio'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    send(true);
    // The warning is the last message asked, so it came after the success and did not replace it.
    const QString warning = responder.asked().last().text;
    EXPECT_TRUE(warning.startsWith(QStringLiteral("O e-mail foi enviado, mas a senha não pôde ser gravada: ")))
        << warning.toStdString();
    EXPECT_EQ(stored(), QStringList{"0|"});
    // One message from each send: the refused store did not hold back the second one.
    EXPECT_EQ(sink.messages().size(), 2);
    // The rows of the first send were deleted above, so this one was written by the second send in
    // spite of the warning.
    EXPECT_EQ(logRows(), QStringList{"2|ZELTA|E"});
    // The second prompt is empty because the first send cleared what was remembered.
    EXPECT_EQ(promptPasswords, (QStringList{QStringLiteral("antiga"), QString()}));
}

// The paragraphs of a document's main part as the word processor shows them (breaks as "\n", page breaks
// as "\f"); a part that does not read as XML gives its error instead.
QStringList shownParagraphs(const QByteArray &xml)
{
    // Each w:p starts a new entry, and the texts and breaks that follow are added to the last one.
    // Text ahead of the first paragraph is skipped, as there is no entry to hold it.
    QStringList paragraphs;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        // Names are compared with their prefix, so the part has to use "w:" as its prefix, as word
        // processor documents usually do.
        if (reader.qualifiedName() == QLatin1String("w:p"))
            paragraphs << QString();
        else if (reader.qualifiedName() == QLatin1String("w:t") && !paragraphs.isEmpty())
            paragraphs.last() += reader.readElementText();
        else if (reader.qualifiedName() == QLatin1String("w:br") && !paragraphs.isEmpty())
            paragraphs.last() +=
                reader.attributes().value(QLatin1String("w:type")) == QLatin1String("page") ? u'\f' : u'\n';
    }
    // An error also ends the loop, as atEnd is then true; the paragraphs read up to it are dropped
    // so that a damaged part cannot pass for a shorter one.
    return reader.hasError() ? QStringList{QStringLiteral("error: ") + reader.errorString()} : paragraphs;
}

// A ship's name holding a vertical tab, a form feed and CHR(1), as pasted from elsewhere, still gives a
// document that opens: the tab a line break, the form feed a page break, CHR(1) left out. That document
// is the one sent and logged.
TEST_F(DocumentSending, AValueWithControlCharactersIsSentAsADocumentThatOpens)
{
    mail::testing::MailSink sink;
    ASSERT_NE(sink.port(), 0);
    session->execute(
        QStringLiteral("UPDATE ZELTA_FIS.EMPRESA SET PORTA = %1 WHERE CODIGO_EMPRESA = 1").arg(sink.port()));
    // The stored name is MSC, a vertical tab, ANNA, a form feed, II and CHR(1). XML 1.0 allows
    // none of these three characters, so written as they are they would make the part unreadable.
    session->execute(QStringLiteral("UPDATE ZELTA_VEN.INVOICE SET NOME_NAVIO = 'MSC' || CHR(11) || 'ANNA' || "
                                    "CHR(12) || 'II' || CHR(1) WHERE ID_INVOICE = 2"));
    oneInvoiceTwoModels();
    session->execute(QStringLiteral("DELETE FROM ZELTA_VEN.ORDEM_VENDA_DOCUMENTO WHERE ID_MODELO_DOCUMENTO = 2"));
    onGeneration([&](Generation &window) {
        widgets::user::choose(window.ComboBox1, QStringLiteral("E-mail"));
        window.B_SelecionaTodos->click();
        responder.onModal(QStringLiteral("F_OrdemVendaExportacaoDocumentosEmail"), [](QWidget *shown) {
            auto &dialog = *static_cast<TF_OrdemVendaExportacaoDocumentosEmail *>(shown);
            dialog.Edit1->setText(QStringLiteral("cliente@importer.cn"));
            dialog.SpeedButton2->click();
        });
        responder.onModal(QStringLiteral("F_AutenticaSenha"), [](QWidget *prompt) {
            auto &password = *static_cast<windows::TF_AutenticaSenha *>(prompt);
            password.edtSenha->setText(QStringLiteral("s3nha"));
            // Left unticked so that this test stores no password.
            password.cbGravaSenha->setChecked(false);
            password.B_Confirma->click();
        });
        responder.answer(QStringLiteral("E-mail enviado com sucesso..."), Ok);
        window.B_Enviar->click();
    });
    ASSERT_EQ(sink.messages().size(), 1);
    // The attachment is taken out of the received message and written to a file, because the zip
    // reader works on a path. What is checked is thus the document the recipient gets, not the one
    // generated on disk.
    const QString sent = file(QStringLiteral("enviado.docx"),
                              mail::testing::partContent(sink.messages()[0], "filename=\"PackingList.docx\""));
    const QStringList paragraphs =
        shownParagraphs(reports::testing::zipEntry(sent, QStringLiteral("word/document.xml")));
    // "MSC", a line break, "ANNA", a page break and "II" inside a single paragraph; nothing of
    // CHR(1) is left after the "II".
    EXPECT_TRUE(paragraphs.contains(QStringLiteral("Vessel: MSC\nANNA\fII"))) << paragraphs.join(u'|').toStdString();
    EXPECT_EQ(logRows(), QStringList{"2|ZELTA|E"});
}

// A model whose main part is past the filler's limit ends the send naming the model, as a model that is
// no document does; nothing is logged.
TEST_F(DocumentSending, AModelWithAMainPartPastTheLimitEndsTheSendNamingIt)
{
    const QString big = files.filePath(QStringLiteral("grande.docx"));
    {
        // The block closes the archive before its bytes are read back below.
        QuaZip zip(big);
        ASSERT_TRUE(zip.open(QuaZip::mdCreate));
        // The division drops any remainder, so one more mebibyte is sure to be past the limit: for
        // a limit of 100 the entry gets 101.
        ASSERT_TRUE(zelta::testing::writeRepeatedEntry(zip, QStringLiteral("word/document.xml"), ' ',
                                                       int(office::kMaxMainPartBytes / zelta::testing::kMebibyte) + 1));
        zip.close();
    }
    // Stored as the template of model 1 through a bound parameter, since the archive is binary and
    // cannot be written into the statement's text.
    session->execute(QStringLiteral("UPDATE ZELTA.MODELO_DOCUMENTO SET MODELO = :M WHERE ID_MODELO_DOCUMENTO = 1"),
                     {{QStringLiteral("M"), contentOf(big)}});
    oneInvoiceTwoModels();
    session->execute(QStringLiteral("DELETE FROM ZELTA_VEN.ORDEM_VENDA_DOCUMENTO WHERE ID_MODELO_DOCUMENTO = 2"));
    onGeneration([&](Generation &window) {
        window.B_SelecionaTodos->click();
        window.B_Enviar->click();
        ASSERT_EQ(errors.size(), 1);
        // The message names the file between this beginning and the part checked next, and that
        // path differs from run to run, so the two ends are checked apart.
        EXPECT_TRUE(errors.first().startsWith(QStringLiteral("Modelo de documento \"PACKING LIST\": O arquivo ")))
            << errors.first().toStdString();
        EXPECT_TRUE(errors.first().contains(QStringLiteral("(word/document.xml passa de 100 MB)")))
            << errors.first().toStdString();
        errors.clear();
    });
    EXPECT_TRUE(logRows().isEmpty());
}

// Failures of a sending: told once, nothing stored, nothing logged; a cancelled prompt too.
TEST_F(DocumentSending, AFailedSendingIsToldOnceAndChangesNothing)
{
    // The receiver wants "outra" while the prompt below is given "s3nha", so the login is refused.
    mail::testing::MailSink sink({"--user", "ana.ferreira@zelta.example", "--password", "outra"});
    ASSERT_NE(sink.port(), 0);
    session->execute(
        QStringLiteral("UPDATE ZELTA_FIS.EMPRESA SET PORTA = %1 WHERE CODIGO_EMPRESA = 1").arg(sink.port()));
    // The stored form has the prefix of a sealed password but was not made with the key. The flag
    // says "remember", so the prompt opens with its box ticked and yet without a password.
    session->execute(QStringLiteral("UPDATE ZELTA_VEN.ENTIDADE SET GRAVAR_SENHA_AUTENTICACAO_MAIL = 1, "
                                    "SENHA_AUTENTICACAO_MAIL = 'v1:forma-antiga' WHERE ID_ENTIDADE = 40"));
    oneInvoiceTwoModels();
    session->execute(QStringLiteral("DELETE FROM ZELTA_VEN.ORDEM_VENDA_DOCUMENTO WHERE ID_MODELO_DOCUMENTO = 2"));
    // Both cases run on the same rows, which works because neither may change or log anything.
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "prompt cancelled" : "login refused");
        // Starts as true, so the check after the send fails as well if the dialog never came up to
        // set it.
        bool sent = true;
        onGeneration([&](Generation &window) {
            widgets::user::choose(window.ComboBox1, QStringLiteral("E-mail"));
            window.B_SelecionaTodos->click();
            responder.onModal(QStringLiteral("F_OrdemVendaExportacaoDocumentosEmail"), [&](QWidget *shown) {
                auto &dialog = *static_cast<TF_OrdemVendaExportacaoDocumentosEmail *>(shown);
                dialog.Edit1->setText(QStringLiteral("cliente@importer.cn"));
                dialog.SpeedButton2->click();
                // Read when the click has returned, after the prompt and the failure message are
                // done with, so it is the final outcome.
                sent = dialog.Enviou;
            });
            responder.onModal(QStringLiteral("F_AutenticaSenha"), [cancel](QWidget *prompt) {
                auto &password = *static_cast<windows::TF_AutenticaSenha *>(prompt);
                EXPECT_TRUE(password.cbGravaSenha->isChecked());
                EXPECT_TRUE(password.edtSenha->text().isEmpty()) << "a form the key cannot open fills nothing";
                // Typed in both cases, so the cancelled one ends because of the button and not for
                // want of a password.
                password.edtSenha->setText(QStringLiteral("s3nha"));
                if (cancel)
                    password.B_Sair->click();
                else
                    password.B_Confirma->click();
            });
            // A refused login and a cancelled prompt end in the same message, shown once.
            responder.answer(QStringLiteral("Problemas no envio do e-mail..."), Ok);
            window.B_Enviar->click();
        });
        EXPECT_FALSE(sent);
    }
    EXPECT_TRUE(sink.messages().isEmpty());
    EXPECT_TRUE(logRows().isEmpty());
    // The old form is untouched although the box was ticked and a password typed: a new one is
    // stored only after the server has accepted the message.
    EXPECT_EQ(rows(QStringLiteral("SELECT GRAVAR_SENHA_AUTENTICACAO_MAIL, SENHA_AUTENTICACAO_MAIL FROM "
                                  "ZELTA_VEN.ENTIDADE WHERE ID_ENTIDADE = 40")),
              QStringList{"1|v1:forma-antiga"});
}

} // namespace
} // namespace zelta::exportorders::test
