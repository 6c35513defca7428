#include "platform/sql/Passes.h"
namespace zelta::sql {
void rewriteRownum(ast::Statement &, PassContext &) {}
}
