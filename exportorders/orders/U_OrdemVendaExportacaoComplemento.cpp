/*
 * Builds a window of three multi-line address editors bound to the order row that is current in
 * the list, so what is typed here goes straight into that row. A static registration hands the
 * detail window a factory at program start. The detail window calls it from its FormCreate, which
 * makes this window, and deletes the result in its destructor.
 */
#include "exportorders/orders/U_OrdemVendaExportacaoComplemento.h"

#include "exportorders/orders/U_OrdemVendaExportacao.h"
#include "exportorders/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace zelta::exportorders {

TF_OrdemVendaExportacaoComplemento *F_OrdemVendaExportacaoComplemento = nullptr;

namespace {

QGroupBox *addressBox(QWidget *parent, const char *name, const char *caption, data::DataSource *order,
                      const char *field, widgets::Memo *&memo)
{
    auto *box = widgets::make<QGroupBox>(parent, QLatin1String(name), QString::fromUtf8(caption));
    new QVBoxLayout(box);
    // The object name is derived from the field, so ENDERECO_CLIENTE gives
    // DBMemo_ENDERECO_CLIENTE, and renaming the field renames the control. The memo returns
    // through the reference, the box as the result.
    memo = widgets::make<widgets::Memo>(box, QStringLiteral("DBMemo_") + QLatin1String(field));
    memo->bind(order, QLatin1String(field));
    memo->setMaxLength(500);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return box;
}

} // namespace

// Seventh satellite of the detail window.
const TF_OrdemVendaExportacaoDetalhe::SatelliteRegistration complementSatellite(
    {7, QStringLiteral("F_OrdemVendaExportacaoComplemento"), [](TF_OrdemVendaExportacaoDetalhe &detail) -> QWidget * {
         // The global holds the newest window made, so a second detail window would make it point
         // to its own.
         F_OrdemVendaExportacaoComplemento =
             new TF_OrdemVendaExportacaoComplemento(&detail, detail.listWindow().DS_MainTable);
         return F_OrdemVendaExportacaoComplemento;
     }});

TF_OrdemVendaExportacaoComplemento::TF_OrdemVendaExportacaoComplemento(QWidget *owner, data::DataSource *order)
    : TF_Single_Form5(owner)
{
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoComplemento"));
    setWindowTitle(QStringLiteral("Complemento Ordem Venda Exportação"));
    setWindowFlag(Qt::Window);
    gbEnderecoNotificado =
        addressBox(this, "gbEnderecoNotificado", "Endereço Notificado", order, "ENDERECO_NOTIFICADO", DBMemoNotificado);
    gbEnderecoImportador =
        addressBox(this, "gbEnderecoImportador", "Endereço Importador", order, "ENDERECO_CLIENTE", DBMemoImportador);
    gbEnderecoConsignatario = addressBox(this, "gbEnderecoConsignatario", "Endereço Consignatário", order,
                                         "ENDERECO_CONSIGNATARIO", DBMemoConsignatario);
}

} // namespace zelta::exportorders
