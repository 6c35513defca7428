// TF_OrdemVendaExportacaoDetalheCopiarContainer ("Copiar Container..."): copies the detail window's current
// container into an invoice of the order as many times as asked, through the container package.
#pragma once

#include "exportorders/containers/ContainerDestinationDialog.h"

namespace zelta::widgets {
class NumericEdit;
}

namespace zelta::exportorders {

class TF_OrdemVendaExportacaoDetalheCopiarContainer : public ContainerDestinationDialog
{
    Q_OBJECT
public:
    explicit TF_OrdemVendaExportacaoDetalheCopiarContainer(TF_OrdemVendaExportacaoDetalhe &detail);

    widgets::NumericEdit *AdrockQuantidade;

    void FormShow() override;

protected:
    bool executa() override;
};

} // namespace zelta::exportorders
