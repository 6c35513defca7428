/*
 * Lists the bank remarks for exports in a grid and hands each change to a separate editor window.
 * The base entry window supplies the table, data source and buttons, while the constructor gives
 * them their statements and columns. The editor is created in FormCreate on the same data source,
 * so both windows work on the same current row, and it lives until FormDestroy. The button
 * handlers therefore need FormCreate to have run. New rows get their key as soon as they are
 * inserted.
 */
#include "exportorders/U_OrdemVendaExportacaoObservacaoBanco.h"

#include "exportorders/ItemStatements.h"
#include "exportorders/TextCatalogues.h"
#include "exportorders/U_OrdemVendaExportacaoObservacaoBancoDetalhe.h"
#include "framework/session/U_ZELTA.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSql.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/ExceptionBoundary.h"

#include <QAction>
#include <QToolButton>

namespace zelta::exportorders {

TF_OrdemVendaExportacaoObservacaoBanco::TF_OrdemVendaExportacaoObservacaoBanco(QWidget *owner) : TF_EntryGrid5(owner)
{
    using W = TF_OrdemVendaExportacaoObservacaoBanco;
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoObservacaoBanco"));
    setWindowTitle(QStringLiteral("Observação Banco Exportação"));
    widgets::LayoutBuilder ui(this);

    MainTable->setDatabaseName(QStringLiteral("Data_Base"));
    MainTable->sql().setText(statements::items::ObservacoesBanco);
    UPD_MainTable->setInsertSql(statements::items::InsereObservacaoBanco);
    UPD_MainTable->setModifySql(statements::items::AlteraObservacaoBanco);
    UPD_MainTable->setDeleteSql(statements::items::ExcluiObservacaoBanco);
    ui.bind(MainTable->afterInsert, &W::MainTableAfterInsert);

    for (QToolButton *hidden : {B_Localiza, B_Print})
        hidden->hide();
    Imprime1->setVisible(false);

    DBGrid1 = catalogueGrid(*this, QStringLiteral("DBGrid1"),
                            {{QStringLiteral("CODIGO_BANCO"), QStringLiteral("Banco"), 70},
                             {QStringLiteral("NOME_BANCO"), QStringLiteral("Nome"), 420}});
    // The handler runs inside guard because an exception must not escape through Qt's signal
    // delivery.
    connect(DBGrid1, &widgets::DataGrid::titleClicked, this,
            widgets::guard([this](widgets::GridColumn *column) { CliqueTitulo(column); }));
    ui.bind(B_Novo, &W::B_NovoClick);
}

// Frees nothing itself; the editor is released in FormDestroy.
TF_OrdemVendaExportacaoObservacaoBanco::~TF_OrdemVendaExportacaoObservacaoBanco() = default;

// The editor has no owner: this window releases it.
void TF_OrdemVendaExportacaoObservacaoBanco::FormCreate()
{
    TF_EntryGrid5::FormCreate();
    m_detalhe = windows::createForm<TF_OrdemVendaExportacaoObservacaoBancoDetalhe>(nullptr, DS_MainTable);
    F_OrdemVendaExportacaoObservacaoBancoDetalhe = m_detalhe;
}

void TF_OrdemVendaExportacaoObservacaoBanco::FormDestroy()
{
    TF_EntryGrid5::FormDestroy();
    // The global pointer is cleared only if it still refers to this window's editor, so one set by
    // another instance survives.
    if (F_OrdemVendaExportacaoObservacaoBancoDetalhe == m_detalhe)
        F_OrdemVendaExportacaoObservacaoBancoDetalhe = nullptr;
    // The member is null before the delete runs, so a repeated call deletes nothing.
    delete std::exchange(m_detalhe, nullptr);
}

// Closing and reopening rereads the list each time the window is shown.
void TF_OrdemVendaExportacaoObservacaoBanco::FormShow()
{
    TF_EntryGrid5::FormShow();
    MainTable->close();
    MainTable->open();
}

void TF_OrdemVendaExportacaoObservacaoBanco::B_NovoClick()
{
    m_detalhe->NovoRegistro(*MainTable);
}

void TF_OrdemVendaExportacaoObservacaoBanco::B_AlteraClick()
{
    TF_EntryGrid5::B_AlteraClick();
    m_detalhe->AlteraRegistro(*MainTable);
}

void TF_OrdemVendaExportacaoObservacaoBanco::B_ExcluiClick()
{
    TF_EntryGrid5::B_ExcluiClick();
    m_detalhe->ExcluiRegistro(*MainTable, true, 0);
}

// The key is drawn on insert, before the row is posted, so an abandoned insert leaves its number
// unused.
void TF_OrdemVendaExportacaoObservacaoBanco::MainTableAfterInsert(data::DataSet &DataSet)
{
    DataSet.fieldByName(QStringLiteral("ID_ORDEM_VENDA_OBS_BANCO"))
        .setValue(U_ZELTA::ProximaSequencia(statements::items::SequenciaObservacaoBanco));
}

} // namespace zelta::exportorders
