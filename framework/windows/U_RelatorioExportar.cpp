/*
 * Turns the consult form into an export dialog: the inherited search button becomes Save, and rows
 * for the path and the format are added. B_LocalizaClick picks the report or the dataset by the
 * chosen format and hands it to the print window together with the path. FormCreate creates that
 * window and FormDestroy releases it, so saving works only between the two.
 */
#include "framework/windows/U_RelatorioExportar.h"

#include "framework/windows/C_Print_Form5.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QToolButton>

namespace zelta::windows {
namespace {

// Both texts are entries of the format list and also what B_LocalizaClick compares the choice
// with; pdf serves in pdfFileName as the file extension too.
const QString excel = QStringLiteral("Excel");
const QString pdf = QStringLiteral("PDF");
// The save dialog's default extension: a chosen name without one gets it.
const QString saveDialogDefaultExt = QStringLiteral("xlsx");

QFrame *row(QWidget *parent)
{
    QFrame *frame = widgets::panel(parent, QString(), Qt::Horizontal);
    frame->layout()->setContentsMargins(0, 0, 0, 0);
    return frame;
}

} // namespace

TF_RelatorioExportar::TF_RelatorioExportar(QWidget *owner) : TF_Consult_Form5(owner)
{
    setObjectName(QStringLiteral("F_RelatorioExportar"));
    setWindowTitle(QStringLiteral("Exportar"));
    B_Localiza->setText(QStringLiteral("&Salvar"));
    B_Localiza->setToolTip(QStringLiteral("Salvar"));
    b_detalhe->hide();
    b_imprime->hide();

    QFrame *fields = widgets::panel(this, QString());
    QFrame *pathRow = row(fields);
    Label11 = widgets::label(pathRow, QStringLiteral("Label11"), QStringLiteral("Caminho"));
    caminho = widgets::make<widgets::Edit>(pathRow, QStringLiteral("caminho"));
    caminho->setMinimumWidth(320);
    b_arquivo = widgets::make<QToolButton>(pathRow, QStringLiteral("b_arquivo"));
    b_arquivo->setText(QStringLiteral("..."));
    b_arquivo->setAutoRaise(true);
    b_arquivo->setFocusPolicy(Qt::NoFocus);
    QFrame *formatRow = row(fields);
    Label1 = widgets::label(formatRow, QStringLiteral("Label1"), QStringLiteral("Formato"));
    cxComboFormaExportar = widgets::make<QComboBox>(formatRow, QStringLiteral("cxComboFormaExportar"));
    cxComboFormaExportar->addItems({excel, pdf});
    // Gives the second label at least the width of the first, so that the path field and the
    // format list start in the same column.
    Label1->setMinimumWidth(Label11->sizeHint().width());
    static_cast<QBoxLayout *>(formatRow->layout())->addStretch(1);
    widgets::LayoutBuilder(this).bind(b_arquivo, &TF_RelatorioExportar::b_arquivoClick);
}

TF_RelatorioExportar::~TF_RelatorioExportar() = default;

void TF_RelatorioExportar::FormCreate()
{
    TF_Consult_Form5::FormCreate();
    F_Print_Form5.reset(createForm<TF_Print_Form5>());
}

void TF_RelatorioExportar::FormShow()
{
    TF_Consult_Form5::FormShow();
    // Each showing starts at Excel again, whatever was chosen before.
    cxComboFormaExportar->setCurrentIndex(0);
}

void TF_RelatorioExportar::FormDestroy()
{
    TF_Consult_Form5::FormDestroy();
    F_Print_Form5.reset();
}

void TF_RelatorioExportar::b_arquivoClick()
{
    const std::optional<QString> chosen = widgets::Dialogs::saveFileName(QString());
    if (!chosen)
        return;
    // A name without an extension gets .xlsx whatever the format: "lista" becomes "lista.xlsx",
    // which pdfFileName later turns into "lista.pdf". "lista.2024" counts as having an extension
    // and stays.
    caminho->setText(QFileInfo(*chosen).suffix().isEmpty() ? *chosen + u'.' + saveDialogDefaultExt : *chosen);
}

void TF_RelatorioExportar::B_LocalizaClick()
{
    TF_Consult_Form5::B_LocalizaClick();
    const QString path = caminho->text();
    if (path.isEmpty()) {
        widgets::Dialogs::information(
            QStringLiteral("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"));
        caminho->setFocus(Qt::OtherFocusReason);
        return;
    }
    // PDF takes the report, Excel the dataset. For Excel the path is passed on exactly as it
    // stands in the field, even when typed without an extension.
    if (cxComboFormaExportar->currentText() == pdf)
        F_Print_Form5->exportar_pdf(ppRelatorio, pdfFileName(path));
    else if (cxComboFormaExportar->currentText() == excel)
        F_Print_Form5->exportar_excel2(Q_Registro, path);
}

QString TF_RelatorioExportar::pdfFileName(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.compare(pdf, Qt::CaseInsensitive) == 0)
        return path;
    // The extra 1 is the dot: "lista.XLSX" loses 5 characters and becomes "lista.pdf", while
    // "lista.2024" keeps its ending and becomes "lista.2024.pdf".
    const QString base =
        suffix.compare(saveDialogDefaultExt, Qt::CaseInsensitive) == 0 ? path.chopped(suffix.size() + 1) : path;
    return base + QStringLiteral(".pdf");
}

} // namespace zelta::windows
