// The statement texts of the export order's purchase tab, sent exactly as written.
#pragma once

#include <QString>

namespace zelta::exportorders::statements {

extern const QString OrdensCompraOrdemVenda;
extern const QString VinculaOrdemCompra;
extern const QString DesvinculaOrdemCompra;
extern const QString OrdensCompraSemVinculo;

} // namespace zelta::exportorders::statements
