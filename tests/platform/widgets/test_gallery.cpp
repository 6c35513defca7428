// A window built with the layout helpers as the system's windows are (tool bar, header editors bound to
// a dataset, tab pages, a banded grid grouped with footers, a three-level grid), rendered offscreen to
// a PNG beside the test binary (screenshots/widgets-gallery.png) for people to look at.
#include "WidgetData.h"
#include "WidgetTesting.h"
#include "platform/data/DataSet.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/LayoutBuilder.h"
#include "platform/widgets/Screenshot.h"
#include "platform/widgets/ValueEdits.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace zelta::widgets;

namespace {

// Fills tables with sample labels, invoices, containers and products, then builds one window over
// them and saves it twice as an image, once for each of two tabs. Rows travel from the session
// through queries and data sources into the header editors and the grid views, which the grids
// then draw. SetUp has to run before the queries are opened, and the window has to be active
// before records are expanded, focused and captured. The checks cover only that the images are
// written and the first one's size; the look is left to the eye.
class Gallery : public test::WidgetDataTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because it supplies the session used below. It must also
        // leave INVOICE, CONTAINER and CONTAINER_PRODUTO in place, since only ETIQUETA is created
        // here.
        WidgetDataTest::SetUp();
        session->execute(QStringLiteral(
            "CREATE TABLE ETIQUETA (SELECIONADO VARCHAR2(1), LINHA VARCHAR2(30), CODIGO VARCHAR2(10), "
            "DESCRICAO VARCHAR2(40), NUMERO NUMBER(10), PECAS NUMBER(6), PESO_LIQ NUMBER(12,3), PESO_BRUTO NUMBER(12,3))"));
        const QStringList products = {QStringLiteral("Contrafilé resfriado"), QStringLiteral("Picanha congelada"),
                                      QStringLiteral("Fraldinha resfriada"), QStringLiteral("Acém congelado")};
        // Each arg fills the lowest marker left, so the arguments must follow the column order.
        // Doubles are written with a decimal point in any locale, which keeps the SQL valid. For i
        // = 5 the row is unticked, 'Linha 2 - Desossa', 'P101', 'Picanha congelada', 880105, 8
        // pieces, 22.25 net and 23.45 gross.
        for (int i = 0; i < 12; ++i)
            session->execute(
                QStringLiteral("INSERT INTO ETIQUETA VALUES ('%1', 'Linha %2 - Desossa', 'P%3', '%4', %5, %6, %7, %8)")
                    .arg(i % 3 == 0 ? 1 : 0)
                    .arg(1 + i % 2)
                    .arg(100 + i % 4)
                    .arg(products[i % 4])
                    .arg(880100 + i)
                    .arg(8 + i % 5)
                    .arg(18.5 + i * 0.75)
                    .arg(19.7 + i * 0.75));
        // Invoice 1 owns containers 10 and 11, invoice 2 owns container 20, and container 10 has
        // two products, so the levels have both single and several children to show.
        for (const char *statement :
             {"INSERT INTO INVOICE VALUES (1, '125/B', 48250.5)", "INSERT INTO INVOICE VALUES (2, '126/B', 51120)",
              "INSERT INTO CONTAINER VALUES (10, 1, 'MSKU 123456-7')",
              "INSERT INTO CONTAINER VALUES (11, 1, 'MSKU 765432-1')",
              "INSERT INTO CONTAINER VALUES (20, 2, 'HLXU 555100-3')",
              "INSERT INTO CONTAINER_PRODUTO VALUES (10, 'Contrafilé', 12500.5)",
              "INSERT INTO CONTAINER_PRODUTO VALUES (10, 'Picanha', 8200)",
              "INSERT INTO CONTAINER_PRODUTO VALUES (11, 'Fraldinha', 9100.25)",
              "INSERT INTO CONTAINER_PRODUTO VALUES (20, 'Acém', 21000)"})
            session->execute(QString::fromUtf8(statement));
    }
};

QIcon glyph(QStyle::StandardPixmap pixmap)
{
    return QApplication::style()->standardIcon(pixmap);
}

} // namespace

TEST_F(Gallery, RendersABusinessWindow)
{
    // The ORDER BY clauses fix the row numbers used further down: label row 4 is number 880104 and
    // invoice row 0 is invoice 1.
    zelta::data::Query &orders = open(QStringLiteral("SELECT * FROM ORDEM ORDER BY ID"));
    zelta::data::Query &labels = open(QStringLiteral("SELECT * FROM ETIQUETA ORDER BY NUMERO"));
    zelta::data::Query &invoices = open(QStringLiteral("SELECT * FROM INVOICE ORDER BY ID_INVOICE"));
    zelta::data::Query &containers = open(QStringLiteral("SELECT * FROM CONTAINER ORDER BY ID_CONTAINER"));
    zelta::data::Query &lines = open(QStringLiteral("SELECT * FROM CONTAINER_PRODUTO ORDER BY ID_CONTAINER"));
    // One source is shared by all the header editors, so they show fields of the same order
    // record.
    zelta::data::DataSource &order = sourceOf(orders);

    QWidget window;
    window.setObjectName(QStringLiteral("TF_Galeria"));
    window.setWindowTitle(QStringLiteral("Detalhes Ordem Venda de Exportação"));
    auto *layout = new QVBoxLayout(&window);
    // Without margins or spacing the tool bar and the bevel reach the window's edges; the header
    // panel sets its own margins below.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    QFrame *bar = toolBar(&window, QStringLiteral("ToolBar1"));
    toolButton(bar, QStringLiteral("B_Novo"), QStringLiteral("&Novo"), QStringLiteral("Cria um novo registro"),
               glyph(QStyle::SP_FileIcon));
    toolButton(bar, QStringLiteral("B_Grava"), QStringLiteral("&Grava"), QStringLiteral("Grava o registro"),
               glyph(QStyle::SP_DialogSaveButton));
    toolSeparator(bar, QStringLiteral("Template_Separator1"));
    toolButton(bar, QStringLiteral("B_Imprimir"), QStringLiteral("&Imprimir"),
               QStringLiteral("Imprimir Ordem de Venda"), glyph(QStyle::SP_FileDialogDetailedView));
    toolButton(bar, QStringLiteral("B_Localiza"), QStringLiteral("&Localiza"), QStringLiteral("Localiza um registro"),
               glyph(QStyle::SP_FileDialogContentsView));
    toolSeparator(bar, QStringLiteral("Template_Separator2"));
    toolButton(bar, QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"),
               glyph(QStyle::SP_DialogCloseButton));
    bevel(&window, QStringLiteral("Bevel_Panel"));

    QFrame *header = panel(&window, QStringLiteral("Panel_Cabecalho"), Qt::Horizontal);
    header->layout()->setContentsMargins(8, 8, 8, 8);
    auto *id = labelled<Edit>(header, QStringLiteral("DBEdit2"), QStringLiteral("Ordem Venda"), 80);
    id->bind(&order, QStringLiteral("ID"));
    id->setReadOnly(true);
    id->setColor(Colors::BtnFace);
    labelled<Edit>(header, QStringLiteral("DBEdit1"), QStringLiteral("Descrição"))
        ->bind(&order, QStringLiteral("DESCRICAO"));
    auto *data = labelled<DateEdit>(header, QStringLiteral("cxDBDateEdit1"), QStringLiteral("Data"), 110);
    data->bind(&order, QStringLiteral("DATA"));
    auto *valor = labelled<NumericEdit>(header, QStringLiteral("edtValor"), QStringLiteral("Valor Adiantamento"), 130);
    valor->bind(&order, QStringLiteral("VALOR"));
    auto *categoria = make<RadioGroup>(header, QStringLiteral("rgCategoria"), QStringLiteral("Categoria"));
    categoria->setItems({QStringLiteral("Com Contrato"), QStringLiteral("Sem Contrato")});
    // Values pair with the items by position: 'C' stands for "Com Contrato" and 'S' for "Sem
    // Contrato".
    categoria->setValues({QStringLiteral("C"), QStringLiteral("S")});
    categoria->setColumns(2);
    categoria->bind(&order, QStringLiteral("CATEGORIA"));
    auto *ativo = make<CheckBox>(header, QStringLiteral("DBCheckBox1"), QStringLiteral("Exige inspeção"));
    ativo->setValues(QStringLiteral("1"), QStringLiteral("0"));
    ativo->bind(&order, QStringLiteral("ATIVO"));

    QTabWidget *pages = pageControl(&window, QStringLiteral("PageControl1"));
    QWidget *production = tabPage(pages, QStringLiteral("TabLinhaProducao"), QStringLiteral("Produção"));
    QWidget *invoiceTab = tabPage(pages, QStringLiteral("TabInvoices"), QStringLiteral("Invoices"));
    tabPage(pages, QStringLiteral("TabDocumento"), QStringLiteral("Documentos"));
    // The labels page is chosen explicitly because the first image is meant to show it.
    pages->setCurrentWidget(production);

    // The labels grid: banded, grouped by the hidden production line, group footers and grid footer.
    GridView labelView(&window, QStringLiteral("DbtvEtiquetas"));
    // addBand returns the number that setBand takes later, so the bands are made before any column
    // is assigned to one.
    const int identification = labelView.addBand(QStringLiteral("Etiqueta"));
    const int weights = labelView.addBand(QStringLiteral("Pesos"));
    GridColumn *tick =
        labelView.addColumn(QStringLiteral("colSel"), QStringLiteral("SELECIONADO"), QStringLiteral("..."), 34);
    tick->setEditor(ColumnEditor::CheckBox);
    tick->setCheckValues(QStringLiteral("1"), QStringLiteral("0"));
    GridColumn *linha =
        labelView.addColumn(QStringLiteral("colLinha"), QStringLiteral("LINHA"), QStringLiteral("Linha Produção"));
    // The production line is hidden as a column because its value already heads each group row;
    // group index 0 makes it the outermost level.
    linha->setVisible(false);
    linha->setGroupIndex(0);
    GridColumn *numero =
        labelView.addColumn(QStringLiteral("colNumero"), QStringLiteral("NUMERO"), QStringLiteral("N° Etiqueta"), 90);
    // Each group row gets the count of its labels after this prefix. The twelve labels alternate
    // between two lines, so both rows end in "Etiquetas -> 6".
    numero->setGroupRowSummary({SummaryKind::Count, QStringLiteral(",0"), QStringLiteral("Etiquetas -> ")});
    labelView.addColumn(QStringLiteral("colCodigo"), QStringLiteral("CODIGO"), QStringLiteral("Cód. Produto"), 90);
    labelView.addColumn(QStringLiteral("colDescricao"), QStringLiteral("DESCRICAO"),
                        QStringLiteral("Descrição Produto"), 220);
    for (GridColumn *column : {tick, numero})
        column->setBand(identification);
    // These two columns were added without keeping their pointers, so they are found again by
    // field name. The hidden line column is given no band.
    labelView.columnByField(QStringLiteral("CODIGO"))->setBand(identification);
    labelView.columnByField(QStringLiteral("DESCRICAO"))->setBand(identification);
    const struct
    {
        const char *field;
        const char *caption;
        const char *format;
    } sums[] = {{"PECAS", "Peças", ",0"}, {"PESO_LIQ", "Peso Líq.", ",0.000"}, {"PESO_BRUTO", "Peso Bruto", ",0.000"}};
    // The field name also forms the column's name, as in colPECAS. One format serves the cells,
    // the group footers and the grid footer, so a total reads like the values above it.
    for (const auto &sum : sums) {
        GridColumn *column = labelView.addColumn(QStringLiteral("col") + QString::fromUtf8(sum.field),
                                                 QString::fromUtf8(sum.field), QString::fromUtf8(sum.caption), 100);
        column->setBand(weights);
        column->setDisplayFormat(QString::fromUtf8(sum.format));
        column->setGroupFooterSummary({SummaryKind::Sum, QString::fromUtf8(sum.format), {}});
        column->setFooterSummary({SummaryKind::Sum, QString::fromUtf8(sum.format), {}});
    }
    // The lookup works only after the loop above has created the weight columns.
    labelView.columnByField(QStringLiteral("PESO_BRUTO"))
        ->setContentStyle({QColor(90, 90, 90), QColor(246, 246, 246), false});
    labelView.setGroupFooters(GroupFooters::WhenExpanded);
    labelView.setShowFooter(true);
    labelView.setEditable(true);
    labelView.setDataSource(&sourceOf(labels));
    Grid *labelGrid = make<Grid>(production, QStringLiteral("cxGrdEtiquetas"));
    // The grid receives the address of a local view, so that view has to live for as long as the
    // grid is used.
    labelGrid->setRootView(&labelView);

    // The invoices tab: three levels.
    GridView invoiceView(&window, QStringLiteral("DTVInvoice"));
    GridView containerView(&window, QStringLiteral("DTVContainer"));
    GridView lineView(&window, QStringLiteral("DTVContainerProduto"));
    invoiceView.addColumn(QStringLiteral("i1"), QStringLiteral("NUMERO_INVOICE"), QStringLiteral("Invoice"), 220);
    invoiceView.addColumn(QStringLiteral("i2"), QStringLiteral("VALOR"), QStringLiteral("Valor Moeda Venda"), 200)
        ->setDisplayFormat(QStringLiteral(",0.00;(,0.00)"));
    containerView.addColumn(QStringLiteral("c1"), QStringLiteral("NUMERO_CONTAINER"), QStringLiteral("Container"), 160);
    lineView.addColumn(QStringLiteral("l1"), QStringLiteral("PRODUTO"), QStringLiteral("Produto"), 140);
    lineView.addColumn(QStringLiteral("l2"), QStringLiteral("PESO"), QStringLiteral("Peso"), 100)
        ->setDisplayFormat(QStringLiteral(",0.000"));
    invoiceView.setDataSource(&sourceOf(invoices));
    containerView.setDataSource(&sourceOf(containers));
    lineView.setDataSource(&sourceOf(lines));
    // The two key lists pair the fields that link the levels: containers with ID_INVOICE 1 hang
    // under invoice 1, and product lines with ID_CONTAINER 10 under container 10.
    invoiceView.addDetail(&containerView, {QStringLiteral("ID_INVOICE")}, {QStringLiteral("ID_INVOICE")});
    containerView.addDetail(&lineView, {QStringLiteral("ID_CONTAINER")}, {QStringLiteral("ID_CONTAINER")});
    Grid *invoiceGrid = make<Grid>(invoiceTab, QStringLiteral("cxGrid1"));
    invoiceGrid->setRootView(&invoiceView);

    window.resize(1000, 640);
    test::activate(&window);
    labelGrid->expandAll();
    // The row is counted in the source, not on the screen: row 4 is label 880104, which lies in
    // the first production line's group. The groups are expanded beforehand so that the record can
    // be seen in the image.
    labelGrid->focusRecord(4, numero);

    const QString path =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("screenshots/widgets-gallery.png"));
    // An assertion, because the size check that follows means nothing if no image was written.
    ASSERT_TRUE(saveWindowImage(&window, path));
    const QImage image(path);
    // A layout whose minimum size outgrew 1000 by 640 would enlarge the window and fail here too.
    EXPECT_EQ(image.size(), QSize(1000, 640));

    // The second tab, with the invoice expanded over its containers and product lines.
    pages->setCurrentWidget(invoiceTab);
    // Row 0 is invoice 1, the one with two containers. Its tab is made current first so that the
    // grid is visible in the capture.
    invoiceGrid->setRecordExpanded(&invoiceView, 0, true);
    const QString levels =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("screenshots/widgets-gallery-levels.png"));
    ASSERT_TRUE(saveWindowImage(&window, levels));
}
