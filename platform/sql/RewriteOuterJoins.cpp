#include "platform/sql/Passes.h"
namespace zelta::sql {
void rewriteOuterJoins(ast::Statement &, PassContext &) {}
}
