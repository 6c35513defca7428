// The host's side of the stand-alone certificate window: its components, the host's SQL texts and the
// duties before a print.
#include "contract/U_CertificadoInspecaoAvulsa.h"

#include "host/windows/HostComponents.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/textprinter/TextPrinter.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QFrame>
#include <QVBoxLayout>

namespace zelta::host {
namespace {

// The products typed by the user, one row per product and row of its certificate composition.
const char *const CertificadoAvulsaSql =
    R"(SELECT NVL(C.DESCRICAO, NVL(PROD.DESCRICAO_CERTIFICADO, PROD.DESCRICAO_FATURAMENTO)) DESCRICAO
     , DECODE(NVL(C.PERCENTUAL, 0), 0, TMP.PESO, TMP.PESO * C.PERCENTUAL / 100) PESO
     , DECODE(NVL(C.QUANTIDADE, 0), 0, TMP.VOLUME, TMP.VOLUME * C.QUANTIDADE) VOLUME
     , TMP.NATUREZA
  FROM ZELTA_VEN.TEMP_CERTIFICADO_AVULSA TMP
     , ZELTA_VEN.PRODUTO PROD
     , ZELTA_VEN.COMPOSICAO_CERTIFICADO C
 WHERE PROD.SEQUENCIAL_PRODUTO = TMP.SEQUENCIAL_PRODUTO
   AND C.SEQUENCIAL_PRODUTO(+) = TMP.SEQUENCIAL_PRODUTO
 ORDER BY TMP.ROWID, C.DESCRICAO)";

// The city and state come back as DESCRICAO_CIDADE here, while the other certificate window's
// company query names the same expression CIDADE. Code that reads these fields cannot be moved
// between the windows unchanged.
const char *const EmpresaSql = R"(SELECT CODIGO_EMPRESA, RAZAO_SOCIAL, CIDADE||' - '||UF DESCRICAO_CIDADE
  FROM ZELTA_FIS.EMPRESA
 ORDER BY CODIGO_EMPRESA)";

// Makes a captioned field that forces upper case, with an optional starting text. The text
// defaults to empty, so a field without one is cleared explicitly.
widgets::Edit *edit(QWidget *parent, const QString &name, const QString &caption, const QString &text = {})
{
    auto *control = widgets::labelled<widgets::Edit>(parent, name, caption);
    control->setCharCase(widgets::CharCase::Upper);
    control->setText(text);
    return control;
}

} // namespace

// The components come first, because layOut binds the grid to the data source they include.
TF_CertificadoInspecaoAvulsa::TF_CertificadoInspecaoAvulsa(const QString &databaseName, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("F_CertificadoInspecaoAvulsa"));
    setWindowTitle(QStringLiteral("Certificado de Inspeção Avulso"));
    createComponents(databaseName);
    layOut();
}

TF_CertificadoInspecaoAvulsa::~TF_CertificadoInspecaoAvulsa() = default;

// Unlike the window for orders, this one has a single printer, whose first geometry is set here;
// openReport sets it again with the width of each print.
void TF_CertificadoInspecaoAvulsa::createComponents(const QString &databaseName)
{
    // A typed weight of 500 with a PERCENTUAL of 30 gives a row of 150, and a null or zero factor
    // keeps the typed value. The outer join keeps a product without a composition as one row of
    // its own.
    Q_Certificado_Avulsa = makeQuery(this, databaseName, QStringLiteral("Q_Certificado_Avulsa"), CertificadoAvulsaSql);
    DS_Certificado_Avulsa = new data::DataSource(this);
    DS_Certificado_Avulsa->setDataSet(Q_Certificado_Avulsa);
    Q_Empresa = makeQuery(this, databaseName, QStringLiteral("Q_Empresa"), EmpresaSql);
    RDprint1 = makeTextPrinter(this, QStringLiteral("RDprint1"));
    resetGeometry(*RDprint1, {44, 136, textprinter::Pitch::S17cpp, false});
}

// The header fields are plain text and are not bound to a query, so what they hold comes from the
// user or from code that fills them. Only the product grid shows database rows.
void TF_CertificadoInspecaoAvulsa::layOut()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);

    QFrame *parties = widgets::panel(this, QStringLiteral("PN_Partes"), Qt::Horizontal);
    Edit2 = edit(parties, QStringLiteral("Edit2"), QStringLiteral("Consignatário:"));
    Edit4 = edit(parties, QStringLiteral("Edit4"), QStringLiteral("Destino:"));
    Edit13 = edit(parties, QStringLiteral("Edit13"), QStringLiteral("Remetente:"));
    Edit15 = edit(parties, QStringLiteral("Edit15"), QStringLiteral("Embarcador:"));

    QFrame *origin = widgets::panel(this, QStringLiteral("PN_Origem"), Qt::Horizontal);
    Edit12 = edit(origin, QStringLiteral("Edit12"), QStringLiteral("Ponto de Embarque:"));
    Edit14 = edit(origin, QStringLiteral("Edit14"), QStringLiteral("Estabelecimento de Origem:"));
    // The starting text is a prefix: the user types the plate after it, and the field's value
    // includes the label.
    Edit3 = edit(origin, QStringLiteral("Edit3"), QStringLiteral("Meio de Transporte:"), QStringLiteral("PLACA: "));

    QFrame *document = widgets::panel(this, QStringLiteral("PN_Documento"), Qt::Horizontal);
    Edit8 = edit(document, QStringLiteral("Edit8"), QStringLiteral("Nota Fiscal Nº "));
    Edit9 = edit(document, QStringLiteral("Edit9"), QStringLiteral("Série"), QStringLiteral("1"));
    // The time and the number of copies are kept as text, so no check of their form happens in
    // these controls. A reader has to convert them, and '03' keeps its leading zero.
    Edit5 = edit(document, QStringLiteral("Edit5"), QStringLiteral("Hora de Lacração do veículo:"),
                 QStringLiteral("00:00:00"));
    Edit6 = edit(document, QStringLiteral("Edit6"), QStringLiteral("Lacre:"));
    Edit7 = edit(document, QStringLiteral("Edit7"), QStringLiteral("Quantidade de via(s):"), QStringLiteral("03"));
    Edit10 = edit(document, QStringLiteral("Edit10"), QStringLiteral("Graus"), QStringLiteral("0"));
    Edit11 = edit(document, QStringLiteral("Edit11"), QStringLiteral("Unidade"), QStringLiteral("GRAUS"));

    DBGrid1 = new widgets::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DS_Certificado_Avulsa);
    DBGrid1->addColumn(QStringLiteral("DESCRICAO"), QStringLiteral("Produto"), 320);
    DBGrid1->addColumn(QStringLiteral("PESO"), QStringLiteral("Peso"), 90);
    DBGrid1->addColumn(QStringLiteral("VOLUME"), QStringLiteral("Volume"), 80);
    DBGrid1->addColumn(QStringLiteral("NATUREZA"), QStringLiteral("Natureza"), 100);
    widgets::place(this, DBGrid1, 1);

    Memo1 = widgets::labelled<widgets::Memo>(this, QStringLiteral("Memo1"), QStringLiteral("Observação"));
    resize(1000, 560);
}

// Positions the company list, reads the typed products again and opens the report, in that order,
// so the data is ready once the printer is open. The company is given by the caller, as the typed
// products carry none.
void TF_CertificadoInspecaoAvulsa::prepareForPrint(int company, int columns)
{
    // Both queries are closed and reopened for each print, so rows changed since the last one are
    // seen.
    Q_Empresa->close();
    Q_Empresa->open();
    Q_Empresa->locate(QStringLiteral("CODIGO_EMPRESA"), data::Variant(qint64(company)));
    Q_Certificado_Avulsa->close();
    Q_Certificado_Avulsa->open();
    openReport(columns);
}

// Opens the report without touching the queries, for callers that have already loaded the data.
// The geometry is reset first because the reset closes any open report.
void TF_CertificadoInspecaoAvulsa::openReport(int columns)
{
    resetGeometry(*RDprint1, {44, columns, textprinter::Pitch::S17cpp, false});
    RDprint1->open();
}

} // namespace zelta::host
