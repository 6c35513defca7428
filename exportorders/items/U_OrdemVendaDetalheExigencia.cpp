/*
 * Fits the shared catalogue list to the requirement texts: the base constructor gets the
 * statements, key field and sequence, and this one sets the titles, hides what the window does not
 * offer and adds the grid. FormCreate makes the editor on the list's own data source, so both
 * windows stand on the same row.
 */
#include "exportorders/items/U_OrdemVendaDetalheExigencia.h"

#include "exportorders/items/ItemStatements.h"
#include "exportorders/items/U_OrdemVendaDetalheExigenciaDetalhe.h"

#include <QAction>
#include <QToolButton>

namespace zelta::exportorders {

namespace items = statements::items;

TF_OrdemVendaDetalheExigencia::TF_OrdemVendaDetalheExigencia(QWidget *owner)
    : TextCatalogueList(owner,
                        {items::Exigencias, items::InsereExigencia, items::AlteraExigencia, items::ExcluiExigencia,
                         QStringLiteral("ID_ORDEM_VENDA_EXIGENCIA"), items::SequenciaExigencia})
{
    setObjectName(QStringLiteral("F_OrdemVendaDetalheExigencia"));
    setWindowTitle(QStringLiteral("Exigências Ordem Venda"));
    for (QToolButton *hidden : {B_Localiza, B_Filtro, B_Print})
        hidden->hide();
    for (QAction *hidden : {Filtro1, Imprime1})
        hidden->setVisible(false);
    grdExigencia = catalogueGrid(QStringLiteral("grdExigencia"),
                                 {{QStringLiteral("ID_ORDEM_VENDA_EXIGENCIA"), QStringLiteral("Código"), 70},
                                  {QStringLiteral("OBSERVACAO"), QStringLiteral("Observação"), 460}});
}

TF_OrdemVendaDetalheExigencia::~TF_OrdemVendaDetalheExigencia() = default;

void TF_OrdemVendaDetalheExigencia::FormCreate()
{
    TextCatalogueList::FormCreate();
    F_OrdemVendaDetalheExigenciaDetalhe = windows::createForm<TF_OrdemVendaDetalheExigenciaDetalhe>(this, DS_MainTable);
    m_editor = F_OrdemVendaDetalheExigenciaDetalhe;
}

void TF_OrdemVendaDetalheExigencia::FormDestroy()
{
    TextCatalogueList::FormDestroy();
    // m_editor is a second pointer to the same editor, so it is cleared before the object goes.
    m_editor = nullptr;
    // The member is already null when the delete runs, so nothing can reach the editor through it
    // during its destruction.
    delete std::exchange(F_OrdemVendaDetalheExigenciaDetalhe, nullptr);
}

} // namespace zelta::exportorders
