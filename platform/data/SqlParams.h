// Reading a statement text the way the dataset layer needs it: the names of its ":name" parameters
// (outside string literals, quoted names and comments; never "::" or ":="), and whether the text
// holds nothing but comments.
#pragma once

#include <QString>
#include <QStringList>

namespace zelta::data {

// Distinct parameter names, as first written, in order of first occurrence ("a = :X or b = :x"
// gives one name). Names may be digits (":1").
QStringList parameterNames(const QString &sql);

// True when the text is empty or only comments and blanks.
bool isCommentOnly(const QString &sql);

} // namespace zelta::data
