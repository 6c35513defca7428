// TF_Print_Form5: the base of the report dialogs. A small window with View, Print, Export, Send and
// Exit buttons in which a descendant collects a report's options and produces the report. The base
// keeps View and Print from running again while either runs, previews a report in the preview
// window, and exports a report to PDF and a query's rows to a spreadsheet (.xlsx).
//
// A descendant overrides B_VisualizaClick and B_ImprimeClick (a window whose two buttons do one thing
// lets one call the other) and sets ppRelatorio, MainTable and the export fields for its own use.
#pragma once

#include "framework/windows/ToolPanel.h"

#include <functional>

class QFrame;
class QPrintDialog;
class QToolButton;

namespace zelta::data {
class DataSet;
class Query;
} // namespace zelta::data
namespace zelta::reports {
class Report;
}
namespace zelta::widgets {
class Translator;
}

namespace zelta::windows {

class TF_Print_Form5 : public ToolPanelForm
{
    Q_OBJECT
public:
    explicit TF_Print_Form5(QWidget *owner = nullptr);

    QPrintDialog *PrintDialog1 = nullptr; // made when first shown
    QToolButton *B_Sair;
    QToolButton *B_Imprime;
    QToolButton *B_Visualiza;
    QToolButton *B_Envia;
    widgets::Translator *siLang_F_Print_Form5;
    QToolButton *B_Exportar;
    QFrame *ToolButton1;

    // For descendants; none is owned.
    data::Query *MainTable = nullptr;
    reports::Report *ppRelatorio = nullptr;
    int QuantidadeColunas = 0;
    int forma_exportar = 0;
    QString caminho;

    virtual void FormCreate();
    virtual void FormShow();
    virtual void FormKeyPress(QChar &Key);
    // Empty here; descendants override them and call them as inherited. They run guarded.
    virtual void B_VisualizaClick(QObject *Sender);
    virtual void B_ImprimeClick(QObject *Sender);
    virtual void B_SairClick();
    void ToolButton6Click();
    void B_ConfiguraClick();

    // Shows the report in a preview window, modally.
    void Preview(QObject *Sender, reports::Report *Report);
    // Writes the report as a PDF file, after asking before replacing an existing one.
    void exportar_pdf(reports::Report *ppRelatorio, const QString &caminho);
    // Writes the rows to a spreadsheet: a sheet "Relatório" with a header row and typed cells, and a
    // second, empty sheet; offers to open it. Failures are reported by the export's own message.
    void exportar_excel2(data::DataSet *Q_Registro, const QString &caminho);
    // Writes the rows (only the first NumeroTotalColunas fields when it is not 0) to a spreadsheet of one
    // sheet, each cell a number, a date or text as its text converts; asks before replacing a file.
    void exportar_excel(data::DataSet *Q_Registro, const QString &caminho, int NumeroTotalColunas);
    // Lets the user choose a file and a format in the export dialog, shown modally.
    void exportar_relatorio(data::DataSet *Q_Registro, reports::Report *ppRelatorio, int NumeroTotalColunas);

    // How a spreadsheet is opened for the user: by default with the desktop's application for the file.
    // It returns whether an application took the file. Returns the previous opener; an empty one restores
    // the default.
    using FileOpener = std::function<bool(const QString &path)>;
    static FileOpener setSpreadsheetOpener(FileOpener opener);

private:
    void AbrePlanilha(const QString &Arquivo);
    // The View and Print clicks, each passing its button to the descendant's handler.
    void ChamaVisualizaFilho();
    void ChamaImprimeFilho();
    // The re-entry guard of View and Print: one click at a time.
    void runGuarded(QObject *Sender, void (TF_Print_Form5::*handler)(QObject *));
    [[nodiscard]] bool mayReplace(const QString &path) const;

    bool BotaoClicado = false;
};

} // namespace zelta::windows
