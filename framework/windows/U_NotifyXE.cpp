/*
 * Writes each notification and its attachments to the queue tables through two insert queries that
 * are built once and reused. notificar draws the id, picks the attachments meant for the recipient
 * and puts their names in the attachment-list tag; queue then fills the texts from the tags and
 * inserts everything under that id. The tag has to be filled before queue runs, because the texts
 * are substituted there. One failed notification does not stop those after it.
 */
#include "framework/windows/U_NotifyXE.h"

#include "framework/session/U_Global_Library.h"
#include "framework/session/U_ZELTA7.h"
#include "platform/data/Formats.h"
#include "platform/data/Query.h"
#include "platform/db/Connection.h"
#include "platform/db/Session.h"
#include "platform/db/Transaction.h"
#include "platform/widgets/Dialogs.h"

#include <QFileInfo>
#include <QScopeGuard>

namespace zelta::windows {

using data::Variant;

namespace {

// The notification row. The block carries no COMMIT of its own, which would make the row
// permanent before its attachments exist: the commit follows the attachments (see queue()).
const QStringList NotificationBlock = {
    QStringLiteral("BEGIN"),
    QStringLiteral("insert into zelta.notificacao"),
    QStringLiteral("(id_notificacao,"),
    QStringLiteral("id_processo_notificacao,"),
    QStringLiteral("data_criacao,"),
    QStringLiteral("usuario_criacao,"),
    QStringLiteral("tipo,"),
    QStringLiteral("remetente,"),
    QStringLiteral("destinatario,"),
    QStringLiteral("assunto,"),
    QStringLiteral("mensagem,"),
    QStringLiteral("enviado,"),
    QStringLiteral("tabela ,"),
    QStringLiteral("chave,"),
    QStringLiteral("codigo_empresa)"),
    QStringLiteral("values"),
    QStringLiteral("(:id_notificacao,"),
    QStringLiteral(":id_processo_notificacao,"),
    QStringLiteral("trunc(sysdate),"),
    QStringLiteral("trim(user),"),
    QStringLiteral(":tipo,"),
    QStringLiteral(":remetente,"),
    QStringLiteral(":destinatario,"),
    QStringLiteral(":assunto,"),
    QStringLiteral(":mensagem,"),
    QStringLiteral("0 ,"),
    QStringLiteral(":tabela ,"),
    QStringLiteral(":chave,"),
    QStringLiteral(":codigo_empresa);"),
    QStringLiteral("END;"),
};

// The attachment's own id comes from its sequence inside the statement, since nothing else refers
// to it. The notification's id is drawn beforehand because each attachment row needs it.
const QStringList AttachmentInsert = {
    QStringLiteral("INSERT INTO zelta.notificacao_anexo"),
    QStringLiteral("(ID_NOTIFICACAO_ANEXO,"),
    QStringLiteral("ID_NOTIFICACAO,"),
    QStringLiteral("ANEXO,"),
    QStringLiteral("NOME_ARQUIVO)"),
    QStringLiteral("VALUES(ZELTA.SQ_NOTIFICACAO_ANEXO.NEXTVAL,"),
    QStringLiteral(":ID_NOTIFICACAO,"),
    QStringLiteral(":ANEXO,"),
    QStringLiteral(":NOME_ARQUIVO)"),
};

// A tag must have this text, brackets included, as its variavel to receive the attachment names;
// case does not matter.
const QString ListaAnexo = QStringLiteral("<LISTA_ANEXO>");

data::Query *insertQuery(QObject *owner, const QString &name, const QStringList &lines)
{
    auto *query = new data::Query(data::Generation::Second, owner);
    query->setObjectName(name);
    // The connection is taken once, when the query is built; a Global_Library created later is not
    // picked up.
    if (Global_Library)
        query->setConnection(Global_Library->DBXConnection);
    query->sql().setLines(lines);
    return query;
}

// An attachment goes to every recipient when its entity is 0 (or was never set), else only to its own.
bool isFor(const TAnexo &anexo, const Variant &idEntidade)
{
    const Variant id = anexo.idEntidade.isEmpty() ? Variant(0) : anexo.idEntidade;
    return id == Variant(0) || id == idEntidade;
}

// A database error gives its text through message(); for other exceptions what() is read as UTF-8.
QString messageOf(const std::exception &error)
{
    if (const auto *database = dynamic_cast<const db::DatabaseError *>(&error))
        return database->message();
    return QString::fromUtf8(error.what());
}

} // namespace

void TEntidade::adicionarTag(std::shared_ptr<TTag> tag)
{
    // The name is read before the pointer is moved: within one call the move could happen first
    // and leave tag null. The list keeps this copy, so changing variavel later does not change the
    // name it is found under.
    const QString name = tag->variavel.toText();
    ListaTags.add(name, std::move(tag));
}

void TEntidade::adicionarTag(const Variant &variavel, const Variant &valor)
{
    adicionarTag(std::make_shared<TTag>(TTag{variavel, valor}));
}

QString TamanhoFormatado(qint64 tamanho)
{
    constexpr qint64 Kb = 1024;
    constexpr qint64 Mb = Kb * 1024;
    constexpr qint64 Gb = Mb * 1024;
    // The limits are strict, so an exact multiple stays in the smaller unit: 1048576 is not above
    // Mb and gives 1024 Kb, while 1572864 gives 1.5 in Mb.
    if (tamanho > Gb)
        return data::formatFloat(QStringLiteral("#.## Gb"), double(tamanho) / Gb);
    if (tamanho > Mb)
        return data::formatFloat(QStringLiteral("#.## Mb"), double(tamanho) / Mb);
    if (tamanho <= Kb)
        return data::formatFloat(QStringLiteral("#.## bytes"), double(tamanho));
    return data::formatFloat(QStringLiteral("#.## Kb"), double(tamanho) / Kb);
}

TF_NotifyXE::TF_NotifyXE(QWidget *owner) : TCF_Single_FormXE(owner)
{
    setObjectName(QStringLiteral("F_NotifyXE"));
    qryInserirNotificacoes = insertQuery(this, QStringLiteral("qryInserirNotificacoes"), NotificationBlock);
    qryInserirAnexoNotificacao = insertQuery(this, QStringLiteral("qryInserirAnexoNotificacao"), AttachmentInsert);
}

bool TF_NotifyXE::notificar(const ListaNotificacoes &pListaNotificacoes)
{
    bool everyOneWritten = true;
    for (const auto &entry : pListaNotificacoes) {
        const TNotificacoes &notificacao = *entry.object;
        // Drawn outside the notification's transaction. A number drawn for a notification that
        // then fails is not given back, so ids can have gaps.
        const double id = U_ZELTA7::ProximaSequencia(QStringLiteral("ZELTA.SQ_NOTIFICACAO"));
        QList<std::shared_ptr<TAnexo>> anexos;
        QStringList nomes;
        for (const auto &anexo : notificacao.ListaAnexos)
            if (isFor(*anexo.object, notificacao.Entidade->idEntidade)) {
                anexos << anexo.object;
                nomes << anexo.object->nomeArquivo.toText();
            }
        const NamedList<std::shared_ptr<TTag>> &tags = notificacao.Entidade->ListaTags;
        // Only a text that uses the tag needs it; without it the attachments are still stored,
        // just not named. The value is written through the shared pointer, so the caller's own tag
        // changes: files a.pdf and b.pdf leave "a.pdf; b.pdf" in it.
        if (const int lista = tags.indexOf(ListaAnexo); lista >= 0)
            tags[lista].object->valor = nomes.join(QStringLiteral("; "));
        if (!queue(notificacao, id, anexos))
            everyOneWritten = false;
    }
    return everyOneWritten;
}

// Inserts the notification and its attachments in one transaction: a failure rolls the whole
// notification back, so the outside sender never sees it without an attachment it lists. Work the
// connection had pending is committed first, as a block with its own commit would, and a transaction
// the caller had open is open again afterwards.
bool TF_NotifyXE::queue(const TNotificacoes &notificacao, double id, const QList<std::shared_ptr<TAnexo>> &anexos)
{
    db::Session &session = qryInserirNotificacoes->session();
    // Must be read before the commit below, which ends the caller's transaction.
    const bool callerTransaction = session.inTransaction();
    session.commit();
    // Declared before the transaction object and therefore destroyed after it, so the caller's
    // transaction is reopened only once this one is finished, on success, failure or exception
    // alike.
    const auto reopen = qScopeGuard([&] {
        if (callerTransaction && !session.inTransaction())
            session.startTransaction();
    });
    db::Transaction transaction(session);
    // Rolls back before showing the message, so the transaction is not held open while the dialog
    // is on screen. The false it returns becomes the result of queue.
    const auto fail = [&](const QString &what, const std::exception &error) {
        transaction.rollback();
        widgets::Dialogs::error(what + messageOf(error));
        return false;
    };

    try {
        data::Query &q = *qryInserirNotificacoes;
        const auto &tags = notificacao.Entidade->ListaTags;
        // The query keeps its parameters from one notification to the next, so each of them is set
        // again here.
        q.paramByName(QStringLiteral("ID_NOTIFICACAO")).setValue(Variant(id));
        q.paramByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO")).setAsFloat(notificacao.idProcesso.toDouble());
        q.paramByName(QStringLiteral("TIPO")).setAsString(QStringLiteral("E"));
        q.paramByName(QStringLiteral("REMETENTE")).setAsString(notificacao.remetente.toText());
        q.paramByName(QStringLiteral("DESTINATARIO")).setAsString(notificacao.destinatario.toText());
        q.paramByName(QStringLiteral("TABELA")).setAsString(notificacao.tabela.toText());
        q.paramByName(QStringLiteral("CHAVE")).setAsString(notificacao.chave.toText());
        q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(notificacao.codigoEmpresa.toDouble());
        // Message and subject are filled from the same tags; the stored texts are the substituted
        // ones, and the notification object keeps its originals.
        q.paramByName(QStringLiteral("MENSAGEM"))
            .setAsString(SubstituiVariavelMensagem(tags, notificacao.mensagem.toText()));
        q.paramByName(QStringLiteral("ASSUNTO"))
            .setAsString(SubstituiVariavelMensagem(tags, notificacao.assunto.toText()));
        q.execSql();
    } catch (const std::exception &error) {
        return fail(QStringLiteral("Erro ao gerar Notificação. Erro: "), error);
    }

    for (const auto &anexo : anexos) {
        try {
            data::Query &q = *qryInserirAnexoNotificacao;
            q.paramByName(QStringLiteral("ID_NOTIFICACAO")).setValue(Variant(id));
            // The file is read at this moment, not when the attachment was listed. An exception
            // from reading it is handled like one from the insert and also undoes the notification
            // row.
            q.paramByName(QStringLiteral("ANEXO")).loadFromFile(anexo->caminhoArquivo.toText());
            q.paramByName(QStringLiteral("NOME_ARQUIVO")).setAsString(anexo->nomeArquivo.toText());
            q.execSql();
        } catch (const std::exception &error) {
            return fail(QStringLiteral("Erro ao gerar Anexo Notificação. Erro: "), error);
        }
    }
    // Reached only when the notification and all its attachments were inserted.
    transaction.commit();
    return true;
}

QString TF_NotifyXE::SubstituiVariavelMensagem(const NamedList<std::shared_ptr<TTag>> &ListaTags,
                                               const QString &mensagemOriginal) const
{
    QString texto = mensagemOriginal;
    // Tags are applied one after another to the same text, so a value that contains a later
    // placeholder is itself replaced: with <A> giving "<B>" and <B> giving "5", the text "<A>"
    // ends as "5". An empty placeholder is skipped, as replacing an empty string would insert the
    // value between the characters.
    for (const auto &tag : ListaTags)
        if (const QString placeholder = tag.object->variavel.toText(); !placeholder.isEmpty())
            texto.replace(placeholder, tag.object->valor.toText(), Qt::CaseInsensitive);
    return texto;
}

qint64 TF_NotifyXE::TamanhoArquivoBytes(const QString &arquivo) const
{
    const QFileInfo file(arquivo);
    // QFileInfo gives size 0 for a missing file, so the existence test is what tells it from an
    // empty one.
    return file.exists() ? file.size() : -1;
}

QString TF_NotifyXE::getTamanhoArquivoFormatado(const QString &Caminho) const
{
    return TamanhoFormatado(TamanhoArquivoBytes(Caminho));
}

} // namespace zelta::windows
