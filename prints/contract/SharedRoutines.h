// The shared database routines the prints call, on the database "Data_Base".
#pragma once

#include "platform/data/Variant.h"

#include <QString>

namespace zelta::prints {

// One column of ZELTA.CONFIG_ZELTA; Null when the table has no row.
data::Variant LeConfiguracao(const QString &Coluna);

} // namespace zelta::prints
