// The table of steps a play script may use: each step's name, its arguments, the check of its arguments
// made before anything runs, and the handler that acts on the active window when its turn comes.
#pragma once

#include <QString>
#include <QStringList>

#include <span>

namespace zelta::host::play {

class Player;
struct ScriptStep;

struct StepOutcome
{
    enum class State { Held, Failed, Waiting };
    State state = State::Held;
    QString reason; // why it failed

    static StepOutcome held() { return {}; }
    static StepOutcome failed(const QString &reason) { return {State::Failed, reason}; }
    // Not yet: the player runs the step again a little later (a window still to come).
    static StepOutcome waiting() { return {State::Waiting, {}}; }
};

struct StepKind
{
    const char *name;  // "click", "expect text"
    const char *usage; // the arguments, for error messages and docs/scripted-sessions.md
    int argumentCount;
    // What is wrong with the arguments, known before anything runs; empty when nothing is. May be null.
    QString (*check)(const QStringList &arguments);
    StepOutcome (*run)(Player &player, const ScriptStep &step);
};

std::span<const StepKind> stepKinds();
const StepKind *findStep(const QString &name);

} // namespace zelta::host::play
