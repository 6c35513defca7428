// The e-mail notification queue. Notifications are not sent here: each becomes a row of
// ZELTA.NOTIFICACAO, with its attachments in ZELTA.NOTIFICACAO_ANEXO, for a sender outside the
// system; placeholders between angle brackets in subject and message are replaced by the values of
// the recipient entity's tags. A notification and its attachments are written together or not at all.
#pragma once

#include "framework/windows/C_Single_FormXE.h"
#include "platform/data/Variant.h"

#include <QList>

#include <memory>

namespace zelta::data {
class Query;
}

namespace zelta::windows {

// Names, each carrying an object, in the order they were added; names are compared without regard
// to case.
template<typename T> class NamedList
{
public:
    struct Entry
    {
        QString name;
        T object;
    };

    void add(const QString &name, T object) { m_entries.append({name, std::move(object)}); }
    int indexOf(const QString &name) const
    {
        for (int i = 0; i < m_entries.size(); ++i)
            if (m_entries[i].name.compare(name, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }
    int count() const { return int(m_entries.size()); }
    const Entry &operator[](int index) const { return m_entries[index]; }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    QList<Entry> m_entries;
};

// A placeholder exactly as the texts write it ("<NUMERO_ORDEM_COMPRA>") and its replacement.
struct TTag
{
    data::Variant variavel;
    data::Variant valor;
};

// The entity a notification goes to, with the tags that fill its texts.
class TEntidade
{
public:
    data::Variant idEntidade;
    NamedList<std::shared_ptr<TTag>> ListaTags; // under the text of each tag's variavel

    void adicionarTag(std::shared_ptr<TTag> tag);
    void adicionarTag(const data::Variant &variavel, const data::Variant &valor);
};

struct TAnexo
{
    data::Variant nomeArquivo;    // file name shown and stored
    data::Variant caminhoArquivo; // full path of the file read
    data::Variant tamanhoArquivo; // size text
    data::Variant idEntidade;     // 0: for every recipient; else the one entity it belongs to
};

// One e-mail notification. The attachments may be shared with other notifications; the entity is
// the notification's own unless the caller gives it one of its own.
class TNotificacoes
{
public:
    data::Variant chave;  // key of the record the notification is about
    data::Variant tabela; // its table ("ZELTA_MAT.ORDEM_COMPRA")
    data::Variant remetente;
    data::Variant destinatario;
    data::Variant assunto;
    data::Variant mensagem;
    data::Variant nome; // recipient's name; not queued
    data::Variant codigoEmpresa;
    data::Variant idProcesso;
    NamedList<std::shared_ptr<TAnexo>> ListaAnexos;
    std::shared_ptr<TEntidade> Entidade = std::make_shared<TEntidade>();
};

using ListaNotificacoes = NamedList<std::shared_ptr<TNotificacoes>>;

// A size in bytes as text: "1024 bytes", "1,5 Kb", "2 Mb", "1,25 Gb".
QString TamanhoFormatado(qint64 tamanho);

// Writes notifications into the queue; created for one sending on Global_Library's connection and
// never shown.
class TF_NotifyXE : public TCF_Single_FormXE
{
    Q_OBJECT
public:
    explicit TF_NotifyXE(QWidget *owner = nullptr);

    data::Query *qryInserirNotificacoes;
    data::Query *qryInserirAnexoNotificacao;

    // Queues each notification with the attachments meant for its entity. A notification that
    // cannot be written, or one of whose attachments cannot, is reported and left out entirely;
    // the result is true only when every notification was written. A failure to draw an id from the
    // sequence raises; the notifications written before it stay.
    bool notificar(const ListaNotificacoes &pListaNotificacoes);

    // Every placeholder of the tags, in their order, replaced without regard to case.
    QString SubstituiVariavelMensagem(const NamedList<std::shared_ptr<TTag>> &ListaTags,
                                      const QString &mensagemOriginal) const;
    // The file's size in bytes, -1 when there is no such file.
    qint64 TamanhoArquivoBytes(const QString &arquivo) const;
    QString getTamanhoArquivoFormatado(const QString &Caminho) const;

private:
    bool queue(const TNotificacoes &notificacao, double id, const QList<std::shared_ptr<TAnexo>> &anexos);
};

} // namespace zelta::windows
