// TF_OrdemVendaImpressao: the print window of an export order. View and Print both produce the order
// confirmation, in the layout the installation chooses ("Layout_Ordem_Venda": 'A' for the A4 layout, any
// other value for the letter one), on screen or on the printer; on request followed by the technical
// sheets of the order's products in the export layout.
#pragma once

#include "framework/windows/C_Print_Form5.h"

#include <vector>

class QCheckBox;

namespace zelta::data {
class Variant;
}
namespace zelta::reports {
class Report;
struct RenderedDocument;
} // namespace zelta::reports

namespace zelta::exportorders {

class TF_OrdemVendaExportacaoDetalhe;

class TF_OrdemVendaImpressao : public windows::TF_Print_Form5
{
    Q_OBJECT
public:
    TF_OrdemVendaImpressao(QWidget *owner, TF_OrdemVendaExportacaoDetalhe &detail);

    QCheckBox *chkImpressaoFichaTecnica;

    void B_VisualizaClick(QObject *Sender) override;
    void B_ImprimeClick(QObject *Sender) override;

    // The layout the configuration chooses.
    reports::Report &layout() const;

private:
    TF_OrdemVendaExportacaoDetalhe &m_detail;
};

// The order confirmation of order `idOrdemVenda` in `layout` ("A" the A4 layout, "B" the letter one, empty:
// the configuration's), made by a list and detail window of the session's company that are never shown.
// An order the query does not find is refused.
reports::RenderedDocument ImprimeOrdemVenda(qint64 idOrdemVenda, const QString &layout);
// The same confirmation shown in the preview window, modally.
void VisualizaOrdemVenda(qint64 idOrdemVenda, const QString &layout);
// The confirmation followed by the technical sheets of the order's products, as the print window with
// "Imprimir Ficha Técnica dos Produtos" prints them: one document each.
std::vector<reports::RenderedDocument> ImprimeOrdemVendaComFichas(qint64 idOrdemVenda, const QString &layout);
// The same shown in preview windows, one after the other.
void VisualizaOrdemVendaComFichas(qint64 idOrdemVenda, const QString &layout);
// The technical sheets of the order's products in the export layout, printed or previewed (the technical
// sheet's area defines it).
void FichasTecnicasOrdem(TF_OrdemVendaExportacaoDetalhe &detail, const data::Variant &order, bool preview);

} // namespace zelta::exportorders
