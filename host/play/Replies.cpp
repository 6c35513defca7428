/*
 * Translates between the script's reply words, modal results and transcript text. replyTo() fits a
 * queued reply to a question by way of replyResult() and the buttons offered, and cautiousReply()
 * supplies the fallback when nothing fits. The functions share no changing state, so each can be
 * called at any time.
 */
#include "host/play/Replies.h"

#include "platform/db/TsvRows.h"

namespace zelta::host::play {
namespace {

using widgets::Buttons;
using widgets::Question;
using widgets::QuestionType;
using widgets::Reply;
namespace ModalResult = widgets::ModalResult;

struct ReplyWord
{
    const char *word;
    int result;
};

constexpr ReplyWord ReplyWords[] = {
    {"ok", ModalResult::Ok},         {"sim", ModalResult::Yes},         {"yes", ModalResult::Yes},
    {"nao", ModalResult::No},        {"não", ModalResult::No},          {"no", ModalResult::No},
    {"cancel", ModalResult::Cancel}, {"cancelar", ModalResult::Cancel},
};

QList<int> resultsOffered(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok: return {ModalResult::Ok};
    case Buttons::OkCancel: return {ModalResult::Ok, ModalResult::Cancel};
    case Buttons::YesNo: return {ModalResult::Yes, ModalResult::No};
    case Buttons::YesNoCancel: return {ModalResult::Yes, ModalResult::No, ModalResult::Cancel};
    }
    // For a value outside the enumeration nothing is offered: replyTo() then takes no word, and
    // cautiousReply() gives Cancel.
    return {};
}

} // namespace

std::optional<int> replyResult(const QString &reply)
{
    // The table holds UTF-8 because of "não". Case is ignored for accented letters too, so "NÃO"
    // gives No.
    for (const ReplyWord &word : ReplyWords)
        if (reply.compare(QString::fromUtf8(word.word), Qt::CaseInsensitive) == 0)
            return word.result;
    return std::nullopt;
}

std::optional<Reply> replyTo(const Question &question, const QString &reply)
{
    const std::optional<int> result = replyResult(reply);
    if (question.type != QuestionType::Message) {
        // An empty optional equals no result, so a plain text passes both this test and the one
        // for Ok.
        if (result == ModalResult::Cancel)
            return Reply{};
        // Only Ok and Cancel are special here: `yes` given to an input prompt is accepted as the
        // typed text "yes".
        return Reply{ModalResult::Ok, result == ModalResult::Ok ? question.initialText : reply};
    }
    // `yes` does not fit a message with Ok and Cancel, since Yes is not one of its buttons.
    if (!result || !resultsOffered(question.buttons).contains(*result))
        return std::nullopt;
    return Reply{*result, {}};
}

QString plainLineBreaks(QString text)
{
    // The pair has to go first; replacing a single \r earlier would turn \r\n into two line
    // breaks.
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
}

QString oneLineMessage(const QString &text)
{
    return db::tsvEscape(plainLineBreaks(text));
}

QString resultName(int result)
{
    switch (result) {
    case ModalResult::Ok: return QStringLiteral("Ok");
    case ModalResult::Yes: return QStringLiteral("Sim");
    case ModalResult::No: return QStringLiteral("Não");
    case ModalResult::Cancel: return QStringLiteral("Cancel");
    default: return QString::number(result);
    }
}

QString describeAnswer(const QString &reply)
{
    return replyResult(reply) ? reply : QStringLiteral("(a text)");
}

Reply cautiousReply(const Question &question)
{
    if (question.type != QuestionType::Message)
        return {};
    const QList<int> offered = resultsOffered(question.buttons);
    // Yes/No gives No, Yes/No/Cancel and Ok/Cancel give Cancel, and Ok alone gives Ok.
    return {offered.contains(ModalResult::No) && !offered.contains(ModalResult::Cancel) ? ModalResult::No
            : offered.size() == 1                                                       ? offered.first()
                                                                                        : ModalResult::Cancel,
            {}};
}

QString describe(const Question &question)
{
    switch (question.type) {
    case QuestionType::Message:
        return QStringLiteral("message \"%1\" (%2)").arg(oneLineMessage(question.text), question.title);
    case QuestionType::Input:
        return QStringLiteral("prompt \"%1\" (%2)").arg(oneLineMessage(question.text), question.title);
    case QuestionType::Password:
        return QStringLiteral("password prompt \"%1\" (%2)").arg(oneLineMessage(question.text), question.title);
    case QuestionType::OpenFile: return QStringLiteral("open-file dialog \"%1\"").arg(question.title);
    case QuestionType::SaveFile: return QStringLiteral("save-file dialog \"%1\"").arg(question.title);
    case QuestionType::Modal: break;
    }
    return QStringLiteral("window %1").arg(question.text);
}

QString describeReply(const Question &question, const Reply &reply)
{
    // A message is answered by a button and a cancelled prompt has no text to show, so both read
    // as the result's name.
    if (question.type == QuestionType::Message || reply.result != ModalResult::Ok)
        return resultName(reply.result);
    // Must stay ahead of the last return, which writes the text out.
    if (question.type == QuestionType::Password)
        return QStringLiteral("(hidden)");
    return QStringLiteral("\"%1\"").arg(reply.text);
}

} // namespace zelta::host::play
