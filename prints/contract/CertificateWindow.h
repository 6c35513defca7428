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

// The seal time of AdrockDateTimeEdit3 in the long time format; empty when the time is zero.
QString HoraLacracao(const host::TF_CertificadoInspecao &window);

// Row 0 or 1 of the current report row's OBSERVACAO_CERTIFICADO cut in rows of 82 characters: each
// row trimmed, its line breaks turned into blanks; what lies beyond two rows is not printed.
QString ObservacaoCertificado(const host::TF_CertificadoInspecao &window, int row);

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
// The same lines for a text the memo would hold (its lines separated by CR LF or LF).
QStringList memoLines(const QString &text);
// Deletes one of those lines; the remaining lines become the memo's text, one line each.
void deleteMemoLine(widgets::Memo &memo, int index);

} // namespace zelta::prints
