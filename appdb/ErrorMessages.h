// The user-facing text of a server error, as ZELTA.PKG_ERRO.MENSAGEM_ERRO gives it: common Oracle
// errors become Portuguese texts, an application error (ORA-20000..20999) keeps its own text, and
// any other loses its "ORA-nnnnn: " prefix and the error stack lines after it.
#pragma once

#include <QString>

namespace zelta::appdb {

QString userErrorMessage(const QString &serverText);

} // namespace zelta::appdb
