// The library's side of the certificate window contract: the rules every print applies to the host's
// windows (document kind, the billing-method test, the memos as text and as word-wrapped lines). The
// windows' own operations (VerificaDiversos, RetiraQuebraLinha, the footer blocks) are defined in this
// folder too, as members of the host's classes.
#pragma once

#include <QString>
#include <QStringList>

namespace zelta::host {
class TF_CertificadoInspecao;
}
namespace zelta::widgets {
class Memo;
}

namespace zelta::prints {

// The kind written into the lots: 'G' (transit guide) when the radio group is on its first item, else
// 'C' (either certificate). Read at the point of use.
QChar TipoDocumento(const host::TF_CertificadoInspecao &window);

// Whether the configuration column "calculo_faturamento" holds "METODO_C"; read from the database at
// every call. No configuration row is not "METODO_C".
bool MetodoC();

// A memo's text as the prints read it: its lines joined by carriage return and line feed.
QString memoText(const widgets::Memo &memo);
void setMemoText(widgets::Memo &memo, const QString &text);

// A memo's lines as it shows them word-wrapped, MemoWrapWidth characters wide: each line of the text
// is broken at the last blank that lets the part before it fit (the blank itself goes), or cut at the
// width when a word is longer; an empty line stays one empty line.
inline constexpr int MemoWrapWidth = 72;
QStringList memoLines(const widgets::Memo &memo);
// The lines a memo would show for `text` (lines separated by carriage return and line feed, or line
// feed alone), word-wrapped as above; none for an empty text.
QStringList wrappedLines(const QString &text);
// Deletes one of those lines; the remaining lines become the memo's text, one line each.
void deleteMemoLine(widgets::Memo &memo, int index);

} // namespace zelta::prints
