// --play SCRIPT: the script is read before anything runs, and a player drives the command's windows.
#pragma once

#include "host/play/Script.h"

#include <QTextStream>

#include <memory>
#include <optional>

namespace zelta::host {

namespace play {
class Player;
}

struct HostContext;

// The steps a script may use, for --help.
QString playStepsHelp();

// Reads the script; its errors go to `err`, each with its line. nullopt when it has any.
std::optional<play::Script> readPlayScript(const QString &path, QTextStream &err);

// The player of this run: pictures go into the --screenshot folder, else beside the database; expect sql
// runs on a session of its own on the database unless the command hands its own over.
std::unique_ptr<play::Player> makePlayer(HostContext &context, play::Script script);

} // namespace zelta::host
