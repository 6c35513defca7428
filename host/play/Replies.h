// The script's side of the questions the message service asks: the reply words of `answer`, which of
// them a question takes, the reply that commits to nothing, and how questions and replies read in the
// transcript (a password never does).
#pragma once

#include "platform/widgets/Dialogs.h"

#include <optional>

namespace zelta::host::play {

// The modal result a reply word stands for (Ok, Sim/Yes, Nao/No, Cancel, any case); nullopt for a text.
std::optional<int> replyResult(const QString &reply);
// The reply `question` gets from the queued `reply`; nullopt when it cannot take it. A message takes a
// word of one of its buttons; a prompt or file dialog is cancelled by Cancel, keeps what it offers on
// Ok, and takes any other text as typed.
std::optional<widgets::Reply> replyTo(const widgets::Question &question, const QString &reply);
// No, Cancel, or a message's only button; a prompt is cancelled.
widgets::Reply cautiousReply(const widgets::Question &question);

// A message's line breaks, whether written \r\n, \r or \n, all as \n.
QString plainLineBreaks(QString text);
// A message as one line of the transcript, as expect message takes it: a line break written \n, a tab \t,
// a backslash \\.
QString oneLineMessage(const QString &text);

QString resultName(int result);
// A queued answer as the transcript shows it: a reply word as written, a text as "(a text)", since it
// may be meant for a password prompt.
QString describeAnswer(const QString &reply);
QString describe(const widgets::Question &question);
QString describeReply(const widgets::Question &question, const widgets::Reply &reply);

} // namespace zelta::host::play
