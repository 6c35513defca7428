#include "host/play/Script.h"

#include "host/play/Steps.h"

#include <QFile>
#include <QStringDecoder>

#include <optional>

namespace zelta::host::play {
namespace {

// The step the words name and the arguments after its name ("expect" names its check in the second word).
const StepKind *stepOf(const QStringList &words, QStringList &arguments, QString &name)
{
    // `expect message "x"` gives the name "expect message" and one argument, while `expect` alone
    // is looked up as it stands. `words` must not be empty.
    const int nameWords = words[0] == QLatin1String("expect") && words.size() > 1 ? 2 : 1;
    name = words.mid(0, nameWords).join(u' ');
    arguments = words.mid(nameWords);
    return findStep(name);
}

std::optional<ScriptError> parseLine(int line, const QString &text, QList<ScriptStep> &steps)
{
    QString error;
    const QStringList words = splitWords(text, error);
    if (!error.isEmpty())
        return ScriptError{line, error};
    // A blank line or a comment is neither a step nor an error.
    if (words.isEmpty())
        return std::nullopt;
    QString name;
    ScriptStep step{line, nullptr, {}, text.trimmed()};
    step.kind = stepOf(words, step.arguments, name);
    if (!step.kind)
        return ScriptError{line, QStringLiteral("unknown step \"%1\"").arg(name)};
    // The count is tested before the step's own check, which can then rely on having that many
    // arguments.
    if (step.arguments.size() != step.kind->argumentCount)
        return ScriptError{line, QStringLiteral("%1 takes %2 argument(s): %1 %3")
                                     .arg(name)
                                     .arg(step.kind->argumentCount)
                                     .arg(QLatin1String(step.kind->usage))};
    if (step.kind->check) {
        const QString wrong = step.kind->check(step.arguments);
        if (!wrong.isEmpty())
            return ScriptError{line, QStringLiteral("%1: %2").arg(name, wrong)};
    }
    steps.append(step);
    return std::nullopt;
}

} // namespace

// When a quote stays open, the words found so far come back with `error` set, so callers must look
// at `error` first.
QStringList splitWords(const QString &line, QString &error)
{
    QStringList words;
    qsizetype i = 0;
    const qsizetype size = line.size();
    while (i < size) {
        if (line[i].isSpace()) {
            ++i;
            continue;
        }
        // A comment starts only where a word could: `a #b` gives "a", but `a#b` is one word.
        if (line[i] == u'#')
            break;
        QString word;
        if (line[i] != u'"') {
            while (i < size && !line[i].isSpace())
                word += line[i++];
            words << word;
            continue;
        }
        for (++i;; ++i) {
            if (i >= size) {
                error = QStringLiteral("a quote is not closed");
                return words;
            }
            if (line[i] == u'"') {
                // A doubled quote stands for one, so `"a""b"` gives a"b. The index moves here and
                // again in the loop's head, past both quotes.
                if (i + 1 < size && line[i + 1] == u'"') {
                    word += u'"';
                    ++i;
                    continue;
                }
                ++i;
                break;
            }
            word += line[i];
        }
        // Added even when empty, which is how `""` passes an empty argument.
        words << word;
    }
    return words;
}

Script parseScript(const QString &text, const QString &name)
{
    Script script;
    script.name = name;
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (const std::optional<ScriptError> error = parseLine(int(i) + 1, line, script.steps))
            script.errors.append(*error);
    }
    return script;
}

Script readScript(const QString &path)
{
    const auto unreadable = [&path](const QString &message) {
        Script script;
        script.name = path;
        script.errors.append({0, message});
        return script;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return unreadable(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    // The decoder remembers invalid bytes, which QString::fromUtf8() would silently replace.
    // Decoding happens in the conversion to QString, so hasError() has to be asked after it.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(file.readAll());
    if (utf8.hasError())
        return unreadable(QStringLiteral("%1 is not UTF-8 text").arg(path));
    // A NUL would end the text early where it is passed on (a statement, a control's text).
    if (const qsizetype nul = text.indexOf(QChar(0)); nul >= 0) {
        Script script = unreadable(QStringLiteral("a NUL character: a script is text"));
        script.errors.first().line = int(text.left(nul).count(u'\n')) + 1;
        return script;
    }
    Script script = parseScript(text, path);
    // Only a script without errors is reported as empty; otherwise the errors found are kept.
    if (script.errors.isEmpty() && script.steps.isEmpty())
        return unreadable(QStringLiteral("%1 has no steps").arg(path));
    return script;
}

} // namespace zelta::host::play
