/*
 * Lets a user preview or print a product's technical sheet in up to five layouts, or lets a caller
 * save one as a PDF. The product comes from a typed code, the search window or a caller, and is
 * held in vSequencialProduto until a layout's main query is opened with it. Four layouts share one
 * report: tipoRelatorio is set before generating and read back in the group header callback, which
 * shows the layout's sections and opens the detail queries for the current product. Band callbacks
 * then fit heights to the texts. The fiscal layout has its own report and queries.
 */
#include "exportorders/techsheet/U_RFichaTecnica.h"

#include "exportorders/orders/OneUseQuery.h"
#include "exportorders/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "exportorders/orders/U_OrdemVendaImpressao.h"
#include "exportorders/techsheet/TechSheetReports.h"
#include "exportorders/techsheet/TechSheetStatements.h"
#include "framework/session/U_ZELTA.h"
#include "framework/windows/C_PesquisaGlobal5.h"
#include "framework/windows/U_Preview.h"
#include "platform/data/Abort.h"
#include "platform/data/Query.h"
#include "platform/reports/DataSetRowSource.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportPainter.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/LayoutBuilder.h"
#include "platform/widgets/ValueEdits.h"

#include <QBuffer>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace zelta::exportorders {

namespace sqls = statements::techsheet;
using techsheet::inches;

namespace {

constexpr int Contendo = 3;
// Window height with the product panel shown; habilitaPesquisaProduto subtracts the panel's height
// when it hides it.
constexpr int kAlturaJanela = 266;

const QString kSemProduto = QStringLiteral("Atenção! É necessário informar um produto. Por favor verifique!");
const QString kSemLayout =
    QStringLiteral("Atenção! É necessário selecionar ao menos uma opção de Relatório. Por favor verifique!");

// What each layout of the sheet shows: the languages in place of the "Descrição de Tipo" region, the
// nutrition table, the packaging materials lists and the revisions. The characteristics follow the
// nutrition table, or the standards where it is hidden, and the packaging pictures follow their
// materials list where it shows, because the sections print one below the other.
struct SheetLayout
{
    // Compared with tipoRelatorio. The fiscal letter 'I' has no row, because that layout uses the
    // other report.
    char letter;
    // Switches two sections at once: true shows the languages subreport and hides ppRegionProduto,
    // false does the reverse.
    bool idiomas;
    bool tabelaNutricional;
    // Also decides whether the two materials queries are opened; they are keyed by the sheet's id,
    // not by the product.
    bool materiaisEmbalagem;
    bool revisoes;
};

// clang-format off
constexpr SheetLayout SheetLayouts[] = {
    //  layout  languages  nutrition  materials  revisions
    {'C',       false,     true,      false,     false},
    {'E',       true,      false,     false,     false},
    {'F',       false,     true,      true,      false},
    {'P',       false,     true,      true,      true },
};
// clang-format on

const SheetLayout *sheetLayout(const QString &letter)
{
    // The whole string must equal the one letter, so an empty string or "I" matches no row.
    for (const SheetLayout &layout : SheetLayouts)
        if (letter == QLatin1Char(layout.letter))
            return &layout;
    return nullptr;
}

// Parallel to the check boxes in B_VisualizaClick, and indexed by TLayoutType in gerarPDF. A
// letter that moves here must move there too, or a box would print another layout.
constexpr char LayoutLetters[] = {'C', 'E', 'F', 'P', 'I'};

// The picture format of a sheet image by the upper-cased extension of its file name; empty for anything
// else (a metafile, which is not drawn).
QString formatoImagem(const QString &nomeArquivo)
{
    // suffix() takes what follows the last dot, so "foto.final.jpg" gives ".JPG". A name without a
    // dot gives just ".", which matches nothing.
    const QString extension = QLatin1Char('.') + QFileInfo(nomeArquivo).suffix().toUpper();
    static const std::pair<const char *, const char *> formats[] = {
        {".BMP", "BMP"}, {".GIF", "GIF"}, {".ICO", "ICO"}, {".JPEG", "JPEG"}, {".JPG", "JPEG"}, {".PNG", "PNG"}};
    for (const auto &[suffix, format] : formats)
        if (extension == QLatin1String(suffix))
            return QLatin1String(format);
    return {};
}

// Packs an image as PNG bytes, the form in which the logo element takes its picture. The buffer
// writes directly into the returned array and has to be open before save() is called.
QByteArray encoded(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Runs a query again for another key. It sets a single parameter, so a statement with more of them
// needs the others set beforehand, as ConfiguraLayout does with the company for Q_Produto.
void reopen(data::Query &query, const char *parameter, const data::Variant &value)
{
    query.close();
    query.paramByName(QLatin1String(parameter)).setValue(value);
    query.open();
}

} // namespace

TF_RFichaTecnica::TF_RFichaTecnica(QWidget *owner) : TF_Print_Form5(owner)
{
    setObjectName(QStringLiteral("F_RFichaTecnica"));
    setWindowTitle(QStringLiteral("Ficha Técnica"));
    B_Exportar->hide();
    B_Envia->hide();

    pnlProduto = widgets::panel(this, QStringLiteral("pnlProduto"), Qt::Horizontal);
    widgets::label(pnlProduto, QStringLiteral("lblProduto"), QStringLiteral("Produto"));
    edtProduto = widgets::make<widgets::NumericEdit>(pnlProduto, QStringLiteral("edtProduto"));
    edtProduto->setDecimals(0);
    edtProduto->setThousandsSeparator(false);
    edtProduto->setAlignment(Qt::AlignRight);
    edtProduto->setFixedWidth(90);
    // Leaving the field looks the product up, so the description and vSequencialProduto follow the
    // typed code.
    edtProduto->onExit = [this](QWidget *) { edtProdutoExit(); };
    btnProduto = widgets::lookupButton(pnlProduto, QStringLiteral("btnProduto"), edtProduto);
    widgets::onClick(btnProduto, this, [this] { btnProdutoClick(); });
    txtProduto = widgets::make<QLabel>(pnlProduto, QStringLiteral("txtProduto"), QString());
    widgets::place(pnlProduto, txtProduto, 1);

    pnlTipoRelatorio = widgets::panel(this, QStringLiteral("pnlTipoRelatorio"), Qt::Vertical, 1);
    ckbLayoutComercial = widgets::make<QCheckBox>(pnlTipoRelatorio, QStringLiteral("ckbLayoutComercial"),
                                                  QStringLiteral("Layout Comercial"));
    ckbLayoutExportacao = widgets::make<QCheckBox>(pnlTipoRelatorio, QStringLiteral("ckbLayoutExportacao"),
                                                   QStringLiteral("Layout Exportação"));
    ckbLayoutFabrica = widgets::make<QCheckBox>(pnlTipoRelatorio, QStringLiteral("ckbLayoutFabrica"),
                                                QStringLiteral("Layout Fábrica"));
    // The ampersand is shown, not a mnemonic.
    ckbLayoutPD =
        widgets::make<QCheckBox>(pnlTipoRelatorio, QStringLiteral("ckbLayoutPD"), QStringLiteral("Layout P&&D"));
    ckbLayoutFiscal =
        widgets::make<QCheckBox>(pnlTipoRelatorio, QStringLiteral("ckbLayoutFiscal"), QStringLiteral("Layout Fiscal"));
    ckbLayoutComercial->setChecked(true);

    // Queries come before reports: buildReports dereferences each query pointer to make its row
    // source.
    buildQueries();
    buildReports();
    resize(420, kAlturaJanela);
}

// Defined here because the unique_ptr members need the complete report and row source types to
// delete them.
TF_RFichaTecnica::~TF_RFichaTecnica() = default;

// Makes a query with its text set but leaves it closed; whoever opens it must set its parameters
// first.
data::Query *TF_RFichaTecnica::query(const char *name, const QString &text)
{
    auto *made = new data::Query(data::Generation::First, this);
    made->setObjectName(QLatin1String(name));
    made->setDatabaseName(QStringLiteral("data_base"));
    made->sql().setText(text);
    return made;
}

// Nothing is opened here. The main queries open once per layout, the details once per product in
// ConfiguraLayout, and the fiscal log once per row of its band.
void TF_RFichaTecnica::buildQueries()
{
    Q_ProdutoPrincipal = query("Q_ProdutoPrincipal", sqls::ProdutoPrincipal);
    Q_Produto = query("Q_Produto", sqls::Produto);
    Q_DescricaoIdiomas = query("Q_DescricaoIdiomas", sqls::DescricaoIdiomas);
    Q_PadraoQualidade = query("Q_PadraoQualidade", sqls::PadraoQualidade);
    Q_PadraoMicrobiologico = query("Q_PadraoMicrobiologico", sqls::PadraoMicrobiologico);
    Q_InformacaoNutricional = query("Q_InformacaoNutricional", sqls::InformacaoNutricional);
    Q_ImagensProduto = query("Q_ImagensProduto", sqls::ImagensProduto);
    Q_ImagensEmbalagemPrimaria = query("Q_ImagensEmbalagemPrimaria", sqls::ImagensEmbalagemPrimaria);
    Q_ImagensEmbalagemSecundaria = query("Q_ImagensEmbalagemSecundaria", sqls::ImagensEmbalagemSecundaria);
    Q_EmbalagemPrimaria = query("Q_EmbalagemPrimaria", sqls::EmbalagemPrimaria);
    Q_EmbalagemSecundaria = query("Q_EmbalagemSecundaria", sqls::EmbalagemSecundaria);
    Q_Revisao = query("Q_Revisao", sqls::Revisao);
    Q_ProdutoFiscal = query("Q_ProdutoFiscal", sqls::ProdutoFiscal);
    Q_ProdutoFiscalLog = query("Q_ProdutoFiscalLog", sqls::ProdutoFiscalLog);
}

void TF_RFichaTecnica::buildReports()
{
    ppRelatorioFicha = std::make_unique<reports::Report>(techsheet::sheetLayout());
    ppReportFiscal = std::make_unique<reports::Report>(techsheet::fiscalLayout());
    // A second, non-owning pointer to the sheet report; ppRelatorioFicha keeps the ownership.
    ppRelatorio = ppRelatorioFicha.get();
    const std::pair<const char *, data::Query *> pipelines[] = {
        {"DBPrincipal", Q_ProdutoPrincipal},
        {"BDERelatorioProduto", Q_Produto},
        {"BDERelatorioIdioma", Q_DescricaoIdiomas},
        {"BDERelatorioPadraoQualidade", Q_PadraoQualidade},
        {"BDERelatorioPadraoMicrobiologico", Q_PadraoMicrobiologico},
        {"BDERelatorioInformacaoNutricional", Q_InformacaoNutricional},
        {"BDERelatorioImagensProduto", Q_ImagensProduto},
        {"BDERelatorioImagensEmbalagemPrimaria", Q_ImagensEmbalagemPrimaria},
        {"BDERelatorioImagensEmbalagemSecundaria", Q_ImagensEmbalagemSecundaria},
        {"BDEEmbalagemPrimaria", Q_EmbalagemPrimaria},
        {"BDEEmbalagemSecundaria", Q_EmbalagemSecundaria},
        {"BDERevisao", Q_Revisao},
        {"BDERelatorioFiscal", Q_ProdutoFiscal},
        {"BDERelatorioFiscalLog", Q_ProdutoFiscalLog},
    };
    for (const auto &[name, dataSet] : pipelines) {
        // The report receives a raw pointer, so m_pipelines keeps the row source alive. Growing
        // the vector moves only the unique_ptrs, so the pointers already handed out stay valid.
        m_pipelines.push_back(std::make_unique<reports::DataSetRowSource>(*dataSet));
        // The two fiscal queries feed the fiscal report; the other twelve feed the sheet.
        reports::Report &report =
            dataSet == Q_ProdutoFiscal || dataSet == Q_ProdutoFiscalLog ? *ppReportFiscal : *ppRelatorioFicha;
        report.setPipeline(QLatin1String(name), m_pipelines.back().get());
    }

    using Handler = void (TF_RFichaTecnica::*)(reports::BandEvent &);
    const std::pair<const char *, Handler> sheetBands[] = {
        {"ppGroupHeaderBand1", &TF_RFichaTecnica::ppGroupHeaderBand1BeforePrint},
        {"ppDetailBand7", &TF_RFichaTecnica::ppDetailBand7BeforePrint},
        {"ppDetailBand8", &TF_RFichaTecnica::ppDetailBand8BeforePrint},
        {"ppDetailBand9", &TF_RFichaTecnica::ppDetailBand9BeforePrint},
        {"ppDetailBand10", &TF_RFichaTecnica::ppDetailBand10BeforePrint},
        {"ppDetailBand11", &TF_RFichaTecnica::ppDetailBand11BeforePrint},
        {"ppDetailBand12", &TF_RFichaTecnica::ppDetailBand12BeforePrint},
        {"ppDetailBand15", &TF_RFichaTecnica::ppDetailBand15BeforePrint},
    };
    // The handler is captured by value, since the loop variable is gone by the time a band prints.
    for (const auto &[band, handler] : sheetBands)
        ppRelatorioFicha->setBeforePrint(QLatin1String(band),
                                         [this, handler](reports::BandEvent &e) { (this->*handler)(e); });
    ppReportFiscal->setBeforePrint(QStringLiteral("ppDetailBand16"),
                                   [this](reports::BandEvent &e) { ppDetailBand16BeforePrint(e); });
    ppReportFiscal->setBeforePrint(QStringLiteral("ppDetailBand17"),
                                   [this](reports::BandEvent &e) { ppDetailBand17BeforePrint(e); });

    // Report start: the logo once per window, the user's name every time.
    ppRelatorioFicha->setBeforeGenerate([this](reports::Report &report) {
        carregaLogotipo();
        mostraUsuario(report, "ppLblNomeUsuario");
    });
    ppReportFiscal->setBeforeGenerate([this](reports::Report &report) {
        carregaLogotipo();
        mostraUsuario(report, "ppLblNomeUsuarioFiscal");
    });
}

// Enabling the search resets the product to 0, so a caller must choose its product, or fill key
// list 1, after this has run.
void TF_RFichaTecnica::FormCreate()
{
    TF_Print_Form5::FormCreate();
    habilitaPesquisaProduto(true);
    // Key list 1 is shared by the session: a sheet starts from an empty list, which its caller may fill.
    U_ZELTA::LimpaClausulaIn(1);
}

// Takes the product's internal key directly, without the code lookup; the code field and
// description on screen stay as they were.
void TF_RFichaTecnica::setSequencialProduto(const data::Variant &pSequencialProduto)
{
    vSequencialProduto = pSequencialProduto;
}

// Shows or hides the product panel and fits the window to it. Showing also clears the code, the
// description and the product; hiding leaves vSequencialProduto alone, so that a caller can supply
// it. With a panel 40 pixels high the window goes from 266 to 226.
void TF_RFichaTecnica::habilitaPesquisaProduto(bool ativar)
{
    pnlProduto->setVisible(ativar);
    if (ativar) {
        edtProduto->setValue(0);
        vSequencialProduto = 0.0;
        txtProduto->clear();
        resize(width(), kAlturaJanela);
    } else {
        resize(width(), kAlturaJanela - pnlProduto->height());
    }
}

void TF_RFichaTecnica::btnProdutoClick()
{
    if (!btnProduto->isEnabled())
        return;
    edtProduto->setFocus();
    const data::Variant chosen =
        windows::F_PesquisaGlobal5->Open(sqls::PesquisaProduto, 1, 2, Contendo, windows::pgWordSearch, {});
    // Nothing was chosen, so the previous product stays.
    if (chosen.isNullOrEmpty())
        return;
    edtProduto->setValue(chosen.toDouble());
    // The value was set by code rather than by leaving the field, so the lookup is called
    // explicitly.
    edtProdutoExit();
}

// Turns the typed code into the internal key that the report queries use. An empty or zero code
// clears the product quietly, an unknown one clears it with a warning and aborts, and a known one
// stores its key and shows its description.
void TF_RFichaTecnica::edtProdutoExit()
{
    const double codigo = edtProduto->value().value_or(0);
    if (codigo == 0) {
        txtProduto->clear();
        vSequencialProduto = 0.0;
        return;
    }
    OneUseQuery produto(sqls::ProdutoPorCodigo);
    produto.bind("CODIGO_PRODUTO", codigo).query.open();
    if (produto.query.isEmpty()) {
        widgets::Dialogs::warning(QStringLiteral("ATENÇÃO! Produto não localizado."));
        // The old product is dropped before the abort, so a later print cannot use it under a code
        // that was not found. The lines after this block read a row and rely on silentAbort not
        // returning.
        vSequencialProduto = 0.0;
        txtProduto->clear();
        data::silentAbort();
    }
    vSequencialProduto = produto.query.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).value();
    txtProduto->setText(produto.query.fieldByName(QStringLiteral("DESCRICAO")).asString());
}

void TF_RFichaTecnica::B_ImprimeClick(QObject *Sender)
{
    // Sender is passed on unchanged, because B_VisualizaClick compares it with B_Visualiza to
    // choose between preview and printer.
    B_VisualizaClick(Sender);
}

// One preview or print per ticked layout, in the panel's order.
void TF_RFichaTecnica::B_VisualizaClick(QObject *Sender)
{
    TF_Print_Form5::B_VisualizaClick(Sender);
    // Needed even when key list 1 holds the products: without a product of its own the window
    // prints nothing.
    if (vSequencialProduto.isNullOrEmpty() || vSequencialProduto.toDouble() == 0) {
        widgets::Dialogs::warning(kSemProduto);
        data::silentAbort();
    }
    // Same order as LayoutLetters; the loop below uses one index for both.
    const QCheckBox *boxes[] = {ckbLayoutComercial, ckbLayoutExportacao, ckbLayoutFabrica, ckbLayoutPD,
                                ckbLayoutFiscal};
    if (std::none_of(std::begin(boxes), std::end(boxes), [](const QCheckBox *box) { return box->isChecked(); })) {
        widgets::Dialogs::warning(kSemLayout);
        data::silentAbort();
    }
    // With Comercial and Fiscal ticked, i = 0 gives 'C' and the sheet report, i = 4 gives 'I' and
    // the fiscal report, and the three between are skipped.
    for (std::size_t i = 0; i < std::size(boxes); ++i) {
        if (!boxes[i]->isChecked())
            continue;
        // Must be set before the report is generated, since the group header callback reads it
        // while printing.
        tipoRelatorio = QLatin1Char(LayoutLetters[i]);
        reports::Report *report = nullptr;
        if (tipoRelatorio == QLatin1String("I")) {
            abreProdutoFiscal();
            report = ppReportFiscal.get();
        } else {
            abreProdutoPrincipal();
            report = ppRelatorioFicha.get();
        }
        if (Sender == B_Visualiza) {
            // A new preview window for each layout, freed before the next layout starts.
            const std::unique_ptr<windows::TF_Preview> preview(windows::createForm<windows::TF_Preview>(nullptr));
            preview->Execute(report);
        } else if (!reports::printOnPrinter(report->generate())) {
            // The exception also ends the loop, so the layouts after this one are not printed.
            throw std::runtime_error("A impressão não pôde ser concluída.");
        }
    }
}

// Opens the sheet's driving query, whose current row tells ConfiguraLayout which product is being
// printed. It is reopened for each layout, so every run starts from a fresh result.
void TF_RFichaTecnica::abreProdutoPrincipal()
{
    Q_ProdutoPrincipal->close();
    Q_ProdutoPrincipal->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(U_ZELTA::EmpresaAtual());
    Q_ProdutoPrincipal->paramByName(QStringLiteral("SEQUENCIAL_PRODUTO")).setValue(vSequencialProduto);
    Q_ProdutoPrincipal->open();
}

// The fiscal query takes the product alone, without the company.
void TF_RFichaTecnica::abreProdutoFiscal()
{
    reopen(*Q_ProdutoFiscal, "SEQUENCIAL_PRODUTO", vSequencialProduto);
}

// Writes one layout to a PDF without using the check boxes or the code field, and returns the
// file's path. The product stays set in the window afterwards. Unlike B_VisualizaClick it does not
// test for a missing product, so the caller must pass a real key.
QString TF_RFichaTecnica::gerarPDF(const data::Variant &pSequencialProduto, TLayoutType layout)
{
    setSequencialProduto(pSequencialProduto);
    reports::Report *report = nullptr;
    // Tested before the letters are used; tipoRelatorio keeps its old value here, which the fiscal
    // report does not read.
    if (layout == ltFiscal) {
        abreProdutoFiscal();
        report = ppReportFiscal.get();
    } else {
        // The enumerator's value is the index, so the non-fiscal layouts must be declared in the
        // order of LayoutLetters.
        tipoRelatorio = QLatin1Char(LayoutLetters[layout]);
        abreProdutoPrincipal();
        report = ppRelatorioFicha.get();
    }
    // Product key 1234 gives "Produto1234.pdf". The layout is not part of the name, so two layouts
    // of one product share a path.
    const QString fileName =
        RetornaPastaTemporaria() + QStringLiteral("Produto") + pSequencialProduto.toText() + QStringLiteral(".pdf");
    if (const settings::WriteResult written = reports::writePdf(report->generate(), fileName); !written)
        throw std::runtime_error(written.error().toStdString());
    return fileName;
}

// The user's private temporary folder: the system's one is shared by every user.
QString TF_RFichaTecnica::RetornaPastaTemporaria() const
{
    return temporaryFolder();
}

// Estimates a text's printed height by counting characters per line, in the unit of pAlturaLinha.
// With 150 characters a line, a paragraph of 310 counts ceil(2.07) = 3 lines and one of 150 counts
// 1. Empty text gives 0, which alturaMemo replaces with one line.
double TF_RFichaTecnica::retornaTamanhoMemo(const QString &pTexto, int pTamanhoLinha, double pAlturaLinha)
{
    // Guards the division below.
    if (pTamanhoLinha <= 0)
        return 0;
    QStringList lines = pTexto.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast(); // a closing line break starts no line
    double printed = 0;
    for (QString line : std::as_const(lines)) {
        // With Windows line ends the carriage return stays after the split. Left in, a full line
        // of 150 characters would count as 151 and take two lines.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // The cast makes this a real division; with integers the remainder would be lost before
        // ceil could round it up.
        printed += std::ceil(double(line.size()) / pTamanhoLinha);
    }
    return printed * pAlturaLinha;
}

// Fills the logo element of the sheet report, also when the fiscal report is the one starting.
void TF_RFichaTecnica::carregaLogotipo()
{
    reports::Element *logo = ppRelatorioFicha->element(QStringLiteral("ppImage1"));
    // A missing or hidden logo element does not set the flag, so a later report start tries again.
    if (m_logoLoaded || !logo || !logo->visible)
        return;
    // Set before the attempt, so a logo that is absent or fails to load is not asked for again by
    // this window.
    m_logoLoaded = true;
    try {
        if (const std::optional<QImage> picture = U_ZELTA::LogotipoEmpresa())
            logo->image = encoded(*picture);
    } catch (const std::exception &) {
        // A logo that cannot be read leaves the sheet without it.
    }
}

void TF_RFichaTecnica::mostraUsuario(reports::Report &report, const char *label)
{
    // A layout without this label simply prints no user name.
    if (reports::Element *user = report.element(QLatin1String(label)))
        user->text = QStringLiteral("Usuário: ") + U_ZELTA::UsuarioBanco();
}

// Each product's pages: its own queries, and the sections of the layout being printed.
void TF_RFichaTecnica::ppGroupHeaderBand1BeforePrint(reports::BandEvent &)
{
    ConfiguraLayout(tipoRelatorio);
}

// Prepares the sheet for the main query's current product in the given layout. It runs again for
// each product group, so the details always belong to the product whose pages follow.
void TF_RFichaTecnica::ConfiguraLayout(const QString &Letra)
{
    // All details are closed first, including those this layout won't reopen; otherwise a hidden
    // section could keep rows of an earlier product or layout.
    for (data::Query *detail : {Q_Produto, Q_DescricaoIdiomas, Q_PadraoQualidade, Q_PadraoMicrobiologico,
                                Q_InformacaoNutricional, Q_ImagensProduto, Q_ImagensEmbalagemPrimaria,
                                Q_ImagensEmbalagemSecundaria, Q_EmbalagemPrimaria, Q_EmbalagemSecundaria, Q_Revisao})
        detail->close();
    const data::Variant produto = Q_ProdutoPrincipal->fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).value();
    // reopen sets only the product, so the company has to be in place before it.
    Q_Produto->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(U_ZELTA::EmpresaAtual());
    reopen(*Q_Produto, "SEQUENCIAL_PRODUTO", produto);
    const SheetLayout *layout = sheetLayout(Letra);
    // Without a row for the letter, Q_Produto is open but the other details stay closed and the
    // sections keep their visibility.
    if (!layout)
        return;

    reports::Report &sheet = *ppRelatorioFicha;
    sheet.band(QStringLiteral("ppRegionProduto"))->visible = !layout->idiomas;
    sheet.subReport(QStringLiteral("ppSubReportIdiomas"))->visible = layout->idiomas;
    sheet.subReport(QStringLiteral("ppSubReportTabelaNutricional"))->visible = layout->tabelaNutricional;
    sheet.subReport(QStringLiteral("ppSubReportMaterialEmbalagemPrimaria"))->visible = layout->materiaisEmbalagem;
    sheet.subReport(QStringLiteral("ppSubReportMaterialEmbalagemSecundaria"))->visible = layout->materiaisEmbalagem;
    sheet.subReport(QStringLiteral("ppSubReportRevisao"))->visible = layout->revisoes;

    // These five are opened in every layout of the sheet; the others only where their section is
    // shown.
    std::vector<data::Query *> opened = {Q_PadraoMicrobiologico, Q_PadraoQualidade, Q_ImagensProduto,
                                         Q_ImagensEmbalagemPrimaria, Q_ImagensEmbalagemSecundaria};
    if (layout->idiomas)
        opened.push_back(Q_DescricaoIdiomas);
    if (layout->tabelaNutricional)
        opened.push_back(Q_InformacaoNutricional);
    if (layout->revisoes)
        opened.push_back(Q_Revisao);
    for (data::Query *detail : opened)
        reopen(*detail, "SEQUENCIAL_PRODUTO", produto);
    if (layout->materiaisEmbalagem) {
        // The materials lists hang on the sheet's id, which is read from Q_Produto's row, so this
        // must come after Q_Produto has been reopened.
        const data::Variant ficha = Q_Produto->fieldByName(QStringLiteral("ID_FICHA_TECNICA")).value();
        reopen(*Q_EmbalagemPrimaria, "ID_FICHA_TECNICA", ficha);
        reopen(*Q_EmbalagemSecundaria, "ID_FICHA_TECNICA", ficha);
    }
}

namespace {

// An estimate of the characters that fit on a memo's line. Together with the line height below it
// must suit the memo's width and font, or texts would be cut or leave gaps.
constexpr int kCaracteresLinha = 150;
const double kAlturaLinha = 0.1667;

// The memo's height for its text, in millimetres: 0.1667 inch when it cannot be computed.
double alturaMemo(const QString &texto)
{
    // For 310 characters this gives 3 × 0.1667 = 0.5001 inch, returned as about 12.7 mm.
    const double height = TF_RFichaTecnica::retornaTamanhoMemo(texto, kCaracteresLinha, kAlturaLinha);
    return inches(height > 0 ? height : kAlturaLinha);
}

// A memo in a frame under its section's heading: sized to its text, or hidden with its frame when the
// text is empty, so that what follows the section moves up to the frame's top.
void ajustaMemoEmQuadro(reports::BandEvent &event, const QString &prefix, const QString &field)
{
    // Memo and frame are found by a shared suffix and used without a null test, so the layout must
    // hold both names for each prefix passed in.
    reports::Element *memo = event.element(QStringLiteral("ppMemo") + prefix);
    reports::Element *frame = event.element(QStringLiteral("ppShape") + prefix);
    const QString text = event.value(field).toText();
    memo->visible = frame->visible = !text.isEmpty();
    if (text.isEmpty()) {
        // Ending the band at the frame's top keeps the heading and removes the space of the empty
        // frame.
        event.band().height = frame->top;
        return;
    }
    // The heights build on each other, so the order matters. A one-line text gives a memo of
    // 0.1667 inch, a frame of 0.1667 + 0.0937 = 0.2604 inch, and a band ending 0.15 inch below the
    // frame.
    memo->height = alturaMemo(text);
    frame->height = memo->height + inches(0.0937);
    event.band().height = frame->top + frame->height + inches(0.15);
}

// Shows the picture only if its file name has a drawable extension; "caixa.wmf" or an empty name
// hides it. Visibility is set both ways because the same element serves each row.
void ajustaImagem(reports::BandEvent &event, const QString &image)
{
    reports::Element *picture = event.element(image);
    picture->visible = !formatoImagem(event.value(QStringLiteral("NOME_ARQUIVO")).toText()).isEmpty();
}

} // namespace

void TF_RFichaTecnica::ppDetailBand7BeforePrint(reports::BandEvent &event)
{
    ajustaMemoEmQuadro(event, QStringLiteral("Caracteristicas"), QStringLiteral("CARACTERISTICA_PRODUTO"));
}

void TF_RFichaTecnica::ppDetailBand8BeforePrint(reports::BandEvent &event)
{
    // The suffix selects ppMemoEmbalagemPrimaria and ppShapeEmbalagemPrimaria.
    ajustaMemoEmQuadro(event, QStringLiteral("EmbalagemPrimaria"), QStringLiteral("DESCRITIVO_EMBALAGEM_PRIMARIA"));
}

void TF_RFichaTecnica::ppDetailBand9BeforePrint(reports::BandEvent &event)
{
    ajustaMemoEmQuadro(event, QStringLiteral("EmbalagemSecundaria"), QStringLiteral("DESCRITIVO_EMB_SECUNDARIA"));
}

void TF_RFichaTecnica::ppDetailBand10BeforePrint(reports::BandEvent &event)
{
    ajustaImagem(event, QStringLiteral("ppImagem10"));
}

void TF_RFichaTecnica::ppDetailBand11BeforePrint(reports::BandEvent &event)
{
    ajustaImagem(event, QStringLiteral("ppImagem11"));
}

void TF_RFichaTecnica::ppDetailBand12BeforePrint(reports::BandEvent &event)
{
    ajustaImagem(event, QStringLiteral("ppImagem12"));
}

// A revision's text sets the height of its row: the memo, the three column lines and the closing line.
void TF_RFichaTecnica::ppDetailBand15BeforePrint(reports::BandEvent &event)
{
    reports::Element *memo = event.element(QStringLiteral("ppMemoRevisao"));
    memo->height = alturaMemo(event.value(QStringLiteral("DESCRITIVO")).toText());
    // The column lines run 0.06 inch longer than the memo, so a one-line revision gives lines of
    // 0.2267 inch.
    for (const char *name : {"ppLineRevisao1", "ppLineRevisao2", "ppLineRevisao3"})
        event.element(QLatin1String(name))->height = memo->height + inches(0.06);
    reports::Element *closing = event.element(QStringLiteral("ppLineRevisao4"));
    // Subtracting the line's own height puts its lower edge 0.05 inch below the memo, just within
    // the reach of the column lines.
    closing->top = memo->top + memo->height + inches(0.05) - closing->height;
    // Measured from the closing line's top, in millimetres like the other positions, so the next
    // row starts right under it.
    event.band().height = closing->top + 0.2;
}

void TF_RFichaTecnica::ppDetailBand16BeforePrint(reports::BandEvent &event)
{
    reports::Element *memo = event.element(QStringLiteral("ppMemoAlteracao"));
    memo->height = alturaMemo(event.value(QStringLiteral("DESCRITIVO")).toText());
    // The row follows its text, with half a millimetre added below.
    event.band().height = memo->height + 0.5;
}

void TF_RFichaTecnica::ppDetailBand17BeforePrint(reports::BandEvent &event)
{
    // Loads the change log of the product in the current row. It happens before the band prints,
    // so the log's rows already match that product.
    reopen(*Q_ProdutoFiscalLog, "SEQUENCIAL_PRODUTO",
           data::Variant::fromValue(event.value(QStringLiteral("SEQUENCIAL_PRODUTO"))));
}

// The technical sheets of the order's products in the export layout: the first item's product chosen,
// every item's product in key list 1 (repeats included: the sheet lists each product once). The sheet
// window is freed also when an error passes; the item list stays on its last row.
void FichasTecnicasOrdem(TF_OrdemVendaExportacaoDetalhe &detail, const data::Variant &order, bool preview)
{
    data::Query &items = *detail.Q_Produto;
    // A list the order window already has open is used as it is; the order number is applied only
    // when the query has to be opened here.
    if (!items.isActive()) {
        items.paramByName(QStringLiteral("id_ordem_venda")).setValue(order);
        items.open();
    }
    items.first();
    const std::unique_ptr<TF_RFichaTecnica> sheet(windows::createForm<TF_RFichaTecnica>(nullptr));
    // Key list 1 belongs to the session, so it is emptied before this order's products go in.
    U_ZELTA::LimpaClausulaIn(1);
    const data::Variant firstProduct = items.fieldByName(QStringLiteral("CODIGO_PRODUTO")).value();
    // A null code leaves the field empty. The lookup then clears the product, and B_VisualizaClick
    // stops with its warning.
    sheet->edtProduto->setValue(firstProduct.isNullOrEmpty() ? std::optional<double>() : firstProduct.toDouble());
    // Gives the window the product that B_VisualizaClick insists on; the key list filled below
    // brings in the rest of the order.
    sheet->edtProdutoExit();
    for (items.first(); !items.eof(); items.next())
        U_ZELTA::GravaClausulaIn(1, items.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).value());
    // The constructor ticks the commercial layout, so it is unticked to leave only the export one.
    sheet->ckbLayoutComercial->setChecked(false);
    sheet->ckbLayoutExportacao->setChecked(true);
    // The button passed as sender decides the output: B_Visualiza opens the preview, B_Imprime
    // goes to the printer.
    sheet->B_VisualizaClick(preview ? sheet->B_Visualiza : sheet->B_Imprime);
}

} // namespace zelta::exportorders
