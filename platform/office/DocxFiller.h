// Fills placeholders of a word-processor document (.docx, an Office Open XML package) without running any
// program. Only the main document part (word/document.xml) is changed: a placeholder is found also where
// the word processor split it over several runs of a paragraph, its value goes into the run where it
// starts (keeping that run's formatting) and the rest of the placeholder leaves the following runs. Every
// other part of the package is copied unchanged. The result replaces the target only once complete.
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

// A placeholder's exact text ("<<NAME>>") and the value put in its place; line breaks in a value become
// line breaks of the document, tabs its tabs.
using Replacement = QPair<QString, QString>;

// Reads `source`, replaces every occurrence of each placeholder in turn and writes `target` (which may
// be `source`), owner-only. Throws DocxError for a file that is not a package with a main document
// part, or that cannot be read or written; `target` is then untouched.
void fillDocx(const QString &source, const QString &target, const QList<Replacement> &replacements);

} // namespace zelta::office
