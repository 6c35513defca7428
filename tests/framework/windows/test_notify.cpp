// The notification queue on the stand-in database: one row per notification with the attachments of
// its entity, tags replaced without regard to case, a notification and its attachments written
// together or not at all, the result false when any notification failed, and the size texts.
#include "framework/windows/U_NotifyXE.h"
#include "platform/db/Connection.h"
#include "platform/db/Session.h"
#include "tests/framework/session/SessionFixture.h"
#include "tests/platform/widgets/WidgetTesting.h"

#include <QDir>
#include <QFile>

using namespace zelta;
using namespace zelta::windows;
using data::Variant;

namespace {

class NotifyTest : public test::SessionTest
{
protected:
    // The login comes before the form is created, and TearDown goes the other way: the form is
    // deleted before the base class ends the session.
    void SetUp() override
    {
        SessionTest::SetUp();
        loginSecondGeneration();
        notify = createForm<TF_NotifyXE>();
    }

    void TearDown() override
    {
        delete notify;
        SessionTest::TearDown();
    }

    // The file is closed when the QFile goes out of scope, so its content is on disk before the
    // path is used. EXPECT is needed because ASSERT cannot be used in a function that returns a
    // value.
    QString file(const QString &name, const QByteArray &content)
    {
        const QString path = m_dir.filePath(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
        return path;
    }

    // An entity of 0 makes the attachment general: it goes with a notification of any entity.
    // Another number limits it to notifications of that same entity.
    std::shared_ptr<TAnexo> anexo(const QString &name, int entity, const QByteArray &content = "pdf")
    {
        return std::make_shared<TAnexo>(TAnexo{name, file(name, content), {}, entity});
    }

    // Notifications built here differ only in entity and message. They share the key 2024001, so a
    // test tells their rows apart by id or text.
    static std::shared_ptr<TNotificacoes> notificacao(int entity, const QString &mensagem)
    {
        auto n = std::make_shared<TNotificacoes>();
        n->chave = 2024001;
        n->tabela = QStringLiteral("ZELTA_MAT.ORDEM_COMPRA");
        n->remetente = QStringLiteral("compras@zelta.example");
        n->destinatario = QStringLiteral("vendas@fornecedor.example");
        n->assunto = QStringLiteral("Ordem de compra <NUMERO_ORDEM_COMPRA>");
        n->mensagem = mensagem;
        n->codigoEmpresa = 3;
        n->idProcesso = 7;
        n->Entidade->idEntidade = entity;
        n->Entidade->adicionarTag(QStringLiteral("<NUMERO_ORDEM_COMPRA>"), QStringLiteral("2024001"));
        // The tag starts with a null value; notificar fills it with the names of the attachments
        // that go with the entity.
        n->Entidade->adicionarTag(QStringLiteral("<LISTA_ANEXO>"), Variant());
        return n;
    }

    // Two notifications from notificacao are added under the same key, so the tests rely on the
    // list keeping both entries and their order.
    static ListaNotificacoes list(std::initializer_list<std::shared_ptr<TNotificacoes>> notifications)
    {
        ListaNotificacoes result;
        for (const auto &n : notifications)
            result.add(n->chave.toText(), n);
        return result;
    }

    // Each row becomes one string with its columns joined by a bar. A null column is written as
    // <null>, so it can't be mistaken for an empty text.
    QStringList rows(const QString &sql)
    {
        QStringList result;
        db::Cursor cursor = session->select(sql);
        while (cursor.next()) {
            QStringList columns;
            for (int i = 0; i < cursor.columnCount(); ++i)
                columns << (cursor.isNull(i) ? QStringLiteral("<null>") : cursor.text(i));
            result << columns.join(u'|');
        }
        return result;
    }

    TF_NotifyXE *notify = nullptr;
    widgets::test::Responder responder;
};

} // namespace

TEST_F(NotifyTest, OneRowPerNotificationWithTheAttachmentsOfItsEntity)
{
    // The order tag is in lower case here although it was registered in upper case, so the row
    // also proves that case is ignored.
    auto first = notificacao(10, QStringLiteral("Segue a ordem <numero_ordem_compra>. Anexos: <LISTA_ANEXO>"));
    first->ListaAnexos.add(QStringLiteral("geral.pdf"), anexo(QStringLiteral("geral.pdf"), 0, "GERAL"));
    first->ListaAnexos.add(QStringLiteral("dez.pdf"), anexo(QStringLiteral("dez.pdf"), 10, "DEZ"));
    first->ListaAnexos.add(QStringLiteral("onze.pdf"), anexo(QStringLiteral("onze.pdf"), 11, "ONZE"));
    auto second = notificacao(12, QStringLiteral("Anexos: <LISTA_ANEXO>."));
    // Index 2 is onze.pdf, bound to entity 11. Both notifications share the object and neither
    // sends it, as their entities are 10 and 12.
    second->ListaAnexos.add(QStringLiteral("onze.pdf"), first->ListaAnexos[2].object);

    EXPECT_TRUE(notify->notificar(list({first, second})));

    // The date is taken from the database, whose clock also runs the SYSDATE side of such
    // comparisons, not from the machine running the test.
    const QString today =
        session->selectValue(QStringLiteral("SELECT TO_CHAR(SYSDATE, 'DD/MM/YYYY') FROM DUAL")).toText();
    // The 00:00 shows that DATA_CRIACAO holds the day without a time. Names are joined with "; "
    // in list order, and with no matching attachment the tag becomes nothing, leaving "Anexos: .".
    EXPECT_EQ(rows(QStringLiteral(
                  "SELECT ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, TO_CHAR(DATA_CRIACAO, 'DD/MM/YYYY HH24:MI'), "
                  "USUARIO_CRIACAO, TIPO, REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, "
                  "CHAVE, CODIGO_EMPRESA FROM ZELTA.NOTIFICACAO ORDER BY 1")),
              (QStringList{"1000|7|" + today +
                               " 00:00|ZELTA|E|compras@zelta.example|vendas@fornecedor.example|"
                               "Ordem de compra 2024001|Segue a ordem 2024001. Anexos: geral.pdf; dez.pdf|0|"
                               "ZELTA_MAT.ORDEM_COMPRA|2024001|3",
                           "1001|7|" + today +
                               " 00:00|ZELTA|E|compras@zelta.example|vendas@fornecedor.example|"
                               "Ordem de compra 2024001|Anexos: .|0|ZELTA_MAT.ORDEM_COMPRA|2024001|3"}));
    // Ordering by the attachment's own id shows that the files were written in list order.
    EXPECT_EQ(rows(QStringLiteral("SELECT ID_NOTIFICACAO, NOME_ARQUIVO, ANEXO FROM ZELTA.NOTIFICACAO_ANEXO "
                                  "ORDER BY ID_NOTIFICACAO_ANEXO")),
              (QStringList{"1000|geral.pdf|GERAL", "1000|dez.pdf|DEZ"}));
    EXPECT_TRUE(responder.asked().isEmpty());
}

TEST_F(NotifyTest, AFailedAttachmentLeavesNoNotificationAndTheResultFalse)
{
    // Work the caller had pending on the connection is committed, as before.
    db::Connection &connection = *Global_Library->DBXConnection;
    // The caller's open transaction holds row 1. It must outlive the rollback of the failed
    // notification, which is why it has to be committed first.
    connection.startTransaction();
    connection.session().execute(
        QStringLiteral("INSERT INTO ZELTA.NOTIFICACAO (ID_NOTIFICACAO, ENVIADO) VALUES (1, 1)"));

    // The first attachment exists and the second has no file on disk, so the failure comes after
    // part of the work is done.
    auto broken = notificacao(10, QStringLiteral("<LISTA_ANEXO>"));
    broken->ListaAnexos.add(QStringLiteral("geral.pdf"), anexo(QStringLiteral("geral.pdf"), 0));
    broken->ListaAnexos.add(QStringLiteral("sumiu.pdf"),
                            std::make_shared<TAnexo>(TAnexo{"sumiu.pdf", m_dir.filePath("sumiu.pdf"), {}, 0}));
    auto fine = notificacao(10, QStringLiteral("ok"));
    responder.answer({}, widgets::ModalResult::Ok);

    EXPECT_FALSE(notify->notificar(list({broken, fine})));

    ASSERT_EQ(responder.asked().size(), 1);
    EXPECT_TRUE(responder.asked().front().text.startsWith("Erro ao gerar Anexo Notificação. Erro: "));
    EXPECT_EQ(responder.asked().front().kind, widgets::MessageKind::Error);
    // Id 1000 is missing because the failed notification had already drawn it, and a rollback does
    // not return sequence numbers. Row 1 has a null message since its INSERT names only two
    // columns.
    EXPECT_EQ(rows(QStringLiteral("SELECT ID_NOTIFICACAO, MENSAGEM FROM ZELTA.NOTIFICACAO ORDER BY 1")),
              (QStringList{"1|<null>", "1001|ok"}));
    // The row for geral.pdf must be gone too, although that file could be read.
    EXPECT_TRUE(rows(QStringLiteral("SELECT NOME_ARQUIVO FROM ZELTA.NOTIFICACAO_ANEXO")).isEmpty());
    EXPECT_TRUE(connection.inTransaction()) << "the caller's transaction is open again";
}

TEST_F(NotifyTest, AFailedNotificationIsReportedAndTheNextOneStillGoesOut)
{
    // The id the sequence hands out next is taken already.
    exec(QStringLiteral("INSERT INTO ZELTA.NOTIFICACAO (ID_NOTIFICACAO, ENVIADO) VALUES (1000, 1)"));
    // This notification draws id 1000 and breaks the unique key, which Oracle reports as
    // ORA-00001. The next one draws 1001 and goes through.
    auto taken = notificacao(10, QStringLiteral("x"));
    taken->ListaAnexos.add(QStringLiteral("geral.pdf"), anexo(QStringLiteral("geral.pdf"), 0));
    auto fine = notificacao(10, QStringLiteral("ok"));
    responder.answer({}, widgets::ModalResult::Ok);

    EXPECT_FALSE(notify->notificar(list({taken, fine})));

    ASSERT_EQ(responder.asked().size(), 1);
    // The wording differs from the attachment failure in the test above, so the message tells
    // which step failed.
    EXPECT_TRUE(responder.asked().front().text.startsWith("Erro ao gerar Notificação. Erro: ORA-00001"))
        << responder.asked().front().text.toStdString();
    // The row with id 1000 is the one inserted by the test, as its null message shows; the failed
    // notification did not overwrite it.
    EXPECT_EQ(rows(QStringLiteral("SELECT ID_NOTIFICACAO, MENSAGEM FROM ZELTA.NOTIFICACAO ORDER BY 1")),
              (QStringList{"1000|<null>", "1001|ok"}));
    EXPECT_TRUE(rows(QStringLiteral("SELECT NOME_ARQUIVO FROM ZELTA.NOTIFICACAO_ANEXO")).isEmpty());
}

TEST_F(NotifyTest, TagsAreReplacedInOrderWithoutRegardToCase)
{
    struct Case
    {
        // A list of pairs keeps the order in which the tags are registered, and the result depends
        // on that order.
        QList<std::pair<QString, QString>> tags;
        QString message;
        QString expected;
    };
    // Each tag is replaced in the text left by the one before. With A first, "<A> <B>" becomes
    // "[<B>] <B>" and then "[b] b". With B first, there is no <B> to replace yet, so the one that
    // A brings in stays. A tag that was not registered is left as it is.
    const Case cases[] = {
        {{{"<NUMERO_ORDEM_COMPRA>", "2024001"}},
         "OC <numero_ordem_compra> e <Numero_Ordem_Compra>",
         "OC 2024001 e 2024001"},
        {{{"<OBS>", ""}}, "Antes<OBS> depois", "Antes depois"},
        {{{"<A>", "[<B>]"}, {"<B>", "b"}}, "<A> <B>", "[b] b"},
        {{{"<B>", "b"}, {"<A>", "[<B>]"}}, "<A>", "[<B>]"},
        {{}, "sem tags <X>", "sem tags <X>"},
    };
    for (const Case &c : cases) {
        // A new entity for each case keeps the tags of earlier cases out of the list.
        TEntidade entity;
        for (const auto &[variavel, valor] : c.tags)
            entity.adicionarTag(variavel, valor);
        EXPECT_EQ(notify->SubstituiVariavelMensagem(entity.ListaTags, c.message), c.expected)
            << c.message.toStdString();
    }
}

TEST_F(NotifyTest, SizeTexts)
{
    // The 64-bit type is needed because 5.5 GiB does not fit in 32 bits.
    constexpr qint64 MiB = 1024 * 1024;
    constexpr qint64 GiB = 1024 * MiB;
    // A unit starts only above its limit: 1024 is still given in bytes and 1025 is the first in
    // Kb. At most two decimals are kept, with a comma and no trailing zeros, so 1025 / 1024 =
    // 1.00098 gives "1 Kb" and a third of 100 MiB gives "33,33 Mb".
    const std::pair<qint64, const char *> cases[] = {
        {1024, "1024 bytes"},
        {1025, "1 Kb"},
        {1536, "1,5 Kb"},
        {MiB + 1, "1 Mb"},
        {GiB + 1, "1 Gb"},
        {-1, "-1 bytes"},
        {5 * GiB + GiB / 2, "5,5 Gb"},
        {100 * MiB / 3, "33,33 Mb"},
    };
    for (const auto &[size, text] : cases)
        EXPECT_EQ(TamanhoFormatado(size), QLatin1String(text)) << size;

    // 3000 / 1024 = 2.9297, which is rounded to 2,93.
    const QString path = file(QStringLiteral("tres.bin"), QByteArray(3000, 'x'));
    EXPECT_EQ(notify->TamanhoArquivoBytes(path), 3000);
    EXPECT_EQ(notify->getTamanhoArquivoFormatado(path), QStringLiteral("2,93 Kb"));
    // A file that does not exist has size -1, and the formatted text passes that on as "-1 bytes"
    // instead of raising an error.
    EXPECT_EQ(notify->TamanhoArquivoBytes(m_dir.filePath("nenhum")), -1);
    EXPECT_EQ(notify->getTamanhoArquivoFormatado(m_dir.filePath("nenhum")), QStringLiteral("-1 bytes"));
}
