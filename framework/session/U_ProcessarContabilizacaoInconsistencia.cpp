/*
 * Shows the recorded accounting inconsistencies in a read-only grid and prepares two header texts.
 * Rows travel from Q_Inconsistencia through DS_Inconsistencia and a grid source into the view. The
 * constructor only wires these together and leaves the query closed; FormCreate fills the texts
 * and then opens it.
 */
#include "framework/session/U_ProcessarContabilizacaoInconsistencia.h"

#include "framework/session/U_ZELTA.h"
#include "framework/windows/ToolPanel.h"
#include "platform/data/DataSource.h"
#include "platform/data/Formats.h"
#include "platform/data/Query.h"
#include "platform/widgets/DataSetGridSource.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QToolButton>

namespace zelta {

TF_ProcessarContabilizacaoInconsistencia *F_ProcessarContabilizacaoInconsistencia = nullptr;

namespace {

// The field serves twice: as the dataset column to show and as the suffix of the grid column's
// object name.
struct ColumnDef
{
    const char *field;
    const char *caption;
    int width;
};

// The columns are added in this order. Each field must be returned by the query; DESCRICAO is the
// alias the query gives to the shortened error text.
constexpr ColumnDef Columns[] = {
    {"CODIGO_EMPRESA", "Empresa", 70}, {"DATA", "Data", 90},           {"CHAVE", "Chave", 80},
    {"ESPECIE", "Espécie", 70},        {"DOCUMENTO", "Documento", 100}, {"DESCRICAO", "Descrição", 420},
};

} // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget *owner)
    : TF_Single_Form5(owner), Q_Inconsistencia(new data::Query(data::Generation::First, this)),
      DS_Inconsistencia(new data::DataSource(this))
{
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowTitle(QStringLiteral("Inconsistências Contábeis"));
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);

    B_Imprime = windows::toolButton(ToolBar1, QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                                    QStringLiteral("Imprimir o relatório"), windows::Glyph::Print);
    // The printed report comes with the report engine; until then the button stays disabled.
    B_Imprime->setEnabled(false);
    // B_Imprime was added to the toolbar after B_Sair, so B_Sair is moved back to the last place.
    windows::moveToEnd(B_Sair);

    Q_Inconsistencia->setObjectName(QStringLiteral("Q_Inconsistencia"));
    Q_Inconsistencia->setDatabaseName(QStringLiteral("Data_Base"));
    // The alias descricao holds the first 250 characters of descricao_erro, and the grid shows
    // that instead of the full text. Renaming the alias would leave the DESCRICAO column without
    // its field.
    Q_Inconsistencia->sql().setLines({QStringLiteral("select i.*,"), QStringLiteral("substr(i.descricao_erro, 1, 250) descricao"),
                                      QStringLiteral("from zelta_fis.inconsistencia_contabilizacao i"),
                                      QStringLiteral("order by i.data,"), QStringLiteral("i.especie")});
    DS_Inconsistencia->setObjectName(QStringLiteral("DS_Inconsistencia"));
    DS_Inconsistencia->setDataSet(Q_Inconsistencia);

    cxGrid1 = new widgets::Grid(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setMinimumSize(860, 360);
    widgets::place(this, cxGrid1, 1);
    cxGrid1DBTableView1 = new widgets::GridView(this, QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->setSource(new widgets::DataSetGridSource(DS_Inconsistencia, this));
    cxGrid1DBTableView1->setEditable(false);
    // Captions need UTF-8 decoding because of accents, as in "Espécie"; the field names are plain
    // ASCII. The field DATA yields the column name "cxGrid1DBTableView1DATA".
    for (const ColumnDef &column : Columns)
        cxGrid1DBTableView1->addColumn(QStringLiteral("cxGrid1DBTableView1") + QLatin1String(column.field),
                                       QLatin1String(column.field), QString::fromUtf8(column.caption), column.width);
    // Finds the column by the name composed in the loop, so it must come after it. The footer
    // counts entries; it does not add up the company codes.
    cxGrid1DBTableView1->column(QStringLiteral("cxGrid1DBTableView1CODIGO_EMPRESA"))
        ->setFooterSummary({widgets::SummaryKind::Count, QStringLiteral("Total:,0")});
    cxGrid1DBTableView1->setShowFooter(true);
    cxGrid1->setRootView(cxGrid1DBTableView1);
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate()
{
    TF_Single_Form5::FormCreate();
    sEmpresaContabil = U_ZELTA::NomeEmpresa(U_ZELTA::EmpresaAtual().toDouble());
    const QString &format = data::formatSettings().shortDateFormat;
    // Both ends of the period are the server's date, so the text names a single day as "<date> a
    // <date>", written in the configured short format.
    sPeriodoContabil = data::formatDateTime(format, U_ZELTA::DataServidor()) + QStringLiteral(" a ")
                     + data::formatDateTime(format, U_ZELTA::DataServidor());
    Q_Inconsistencia->open();
}

} // namespace zelta
