// Fills placeholders of a word-processor document (.docx, an Office Open XML package) without running any
// program. Only the main document part (word/document.xml) is changed: a placeholder is found also where
// the word processor split it over several runs of a paragraph, its value goes into the run where it
// starts (keeping that run's formatting) and the rest of the placeholder leaves the following runs. Every
// other part of the package is copied as it is stored, never inflated, so a model's size costs no memory.
// The main part is read whole, and so is refused past kMaxMainPartBytes. The filled package is read back
// before it replaces the target: a document that would not open is never written.
#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <stdexcept>

namespace zelta::office {

class DocxError : public std::runtime_error
{
public:
    explicit DocxError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

// The largest main document part a model may have: 100 MB of XML, far beyond any real document.
inline constexpr qint64 kMaxMainPartBytes = 100'000'000;

// A placeholder's exact text ("<<NAME>>") and the value put in its place. In a value, a line break (LF,
// CR LF, CR or a vertical tab) becomes a line break of the document, a form feed a page break and a tab
// its tab; characters that an XML document cannot hold (other control characters, unpaired surrogates)
// are left out.
using Replacement = QPair<QString, QString>;

// Reads `source`, replaces every occurrence of each placeholder in turn and writes `target` (which may
// be `source`), owner-only. Throws DocxError for a file that is not a package with a main document part
// (or whose main part is past the limit), that cannot be read or written, or whose filled document does
// not read back; `target` is then untouched. Time and memory grow with the main part and the values.
void fillDocx(const QString &source, const QString &target, const QList<Replacement> &replacements);

} // namespace zelta::office
