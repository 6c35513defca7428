// The technical sheet: the product chosen by code, the layouts ticked (each its own print), the products of
// key list 1 in their own groups of pages, what each layout shows, the sizes and pictures of the sections,
// the packaging tree, the PDF step, and the warnings.
#include "exportorders/techsheet/U_RFichaTecnica.h"
#include "framework/session/U_ZELTA.h"
#include "platform/reports/ReportPainter.h"
#include "platform/widgets/ValueEdits.h"
#include "tests/exportorders/orders/OrderFixture.h"
#include "tests/platform/reports/PdfWordBoxes.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>

namespace zelta::exportorders::test {
namespace {

// The document's texts with the top of each, page by page.
struct PlacedText
{
    int page;
    double top;
    double bottom;
    QString text;
};

std::vector<PlacedText> placedTexts(const reports::RenderedDocument &document)
{
    std::vector<PlacedText> texts;
    for (int n = 0; n < document.pageCount(); ++n)
        for (const reports::PageItem &item : document.pages[std::size_t(n)].items)
            if (const auto *text = std::get_if<reports::TextItem>(&item); text && !text->text.isEmpty())
                texts.push_back({n + 1, text->rect.top(), text->rect.bottom(), text->text});
    return texts;
}

PlacedText placed(const reports::RenderedDocument &document, const QString &text)
{
    for (const PlacedText &t : placedTexts(document))
        if (t.text == text)
            return t;
    ADD_FAILURE() << "not printed: " << text.toStdString();
    return {0, -1, -1, {}};
}

QString allTexts(const reports::RenderedDocument &document)
{
    QStringList texts;
    for (int page = 1; page <= document.pageCount(); ++page)
        texts << document.pageTexts(page);
    return texts.join(u'\n');
}

int pictures(const reports::RenderedDocument &document)
{
    int count = 0;
    for (const reports::RenderedPage &page : document.pages)
        for (const reports::PageItem &item : page.items)
            count += std::holds_alternative<reports::ImageItem>(item) ? 1 : 0;
    return count;
}

class TechSheet : public OrderTest
{
protected:
    void SetUp() override
    {
        OrderTest::SetUp();
        previousDestination = reports::setPrintDestination([this](const reports::RenderedDocument &document) {
            printed.push_back(document);
            return true;
        });
        sheet.reset(windows::createForm<TF_RFichaTecnica>());
        sheet->show();
    }

    void TearDown() override
    {
        sheet.reset();
        reports::setPrintDestination(std::move(previousDestination));
        OrderTest::TearDown();
    }

    // Types the product's code and leaves the edit, as a user does.
    void choose(const QString &code) { typeAndLeave(sheet->edtProduto, code); }

    // Ticks exactly the given layout boxes by clicking them.
    void tickOnly(std::initializer_list<QCheckBox *> ticked)
    {
        for (QCheckBox *box : {sheet->ckbLayoutComercial, sheet->ckbLayoutExportacao, sheet->ckbLayoutFabrica,
                               sheet->ckbLayoutPD, sheet->ckbLayoutFiscal}) {
            if (box->isChecked() != (std::find(ticked.begin(), ticked.end(), box) != ticked.end()))
                widgets::user::click(box);
        }
    }

    // The sheets of the product in the layouts, printed through "&Imprime".
    std::vector<reports::RenderedDocument> print(const QString &code, std::initializer_list<QCheckBox *> layouts)
    {
        choose(code);
        tickOnly(layouts);
        printed.clear();
        widgets::user::click(sheet->B_Imprime);
        return printed;
    }

    std::unique_ptr<TF_RFichaTecnica> sheet;
    std::vector<reports::RenderedDocument> printed;
    reports::PrintDestination previousDestination;
};

TEST_F(TechSheet, WindowStartsOnTheCommercialLayoutWithAnEmptyKeyList)
{
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Ficha Técnica"));
    EXPECT_TRUE(sheet->ckbLayoutComercial->isChecked());
    EXPECT_EQ(sheet->ckbLayoutPD->text(), QStringLiteral("Layout P&&D")); // shown as "Layout P&D"
    EXPECT_TRUE(sheet->pnlProduto->isVisible());
    EXPECT_EQ(sheet->height(), 266);
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 1")),
              QStringList{QStringLiteral("0")});
}

// The products of key list 1 join the chosen one, each on pages of its own numbered from 1, by product code;
// the fiscal sheet covers the chosen product alone. Each ticked layout is its own print.
TEST_F(TechSheet, KeyListProductsGetTheirOwnPagesInCodeOrderAndTheFiscalSheetOnlyTheChosen)
{
    U_ZELTA::GravaClausulaIn(1, data::Variant(1.0)); // 10101
    const auto documents = print(QStringLiteral("10102"), {sheet->ckbLayoutComercial, sheet->ckbLayoutFiscal});
    ASSERT_EQ(documents.size(), 2u);
    const reports::RenderedDocument &sheetPages = documents[0];
    std::vector<int> codePages;
    std::vector<QString> codes;
    for (int n = 1; n <= sheetPages.pageCount(); ++n) {
        const QStringList texts = sheetPages.pageTexts(n);
        const qsizetype at = texts.indexOf(QStringLiteral("Código Produto:"));
        if (at >= 0) {
            codePages.push_back(n);
            codes.push_back(texts.value(at + 1));
        }
    }
    ASSERT_EQ(codes, (std::vector<QString>{QStringLiteral("10101"), QStringLiteral("10102")}));
    EXPECT_EQ(sheetPages.pages[std::size_t(codePages[0] - 1)].number, 1);
    EXPECT_EQ(sheetPages.pages[std::size_t(codePages[1] - 1)].number, 1);
    EXPECT_EQ(sheetPages.pages.back().count, sheetPages.pageCount() - codePages[1] + 1);

    const QString fiscal = allTexts(documents[1]);
    EXPECT_TRUE(fiscal.contains(QStringLiteral("10102 - ACÉM BOVINO CONGELADO")));
    EXPECT_FALSE(fiscal.contains(QStringLiteral("10101")));
    for (const char *label : {"Produtos - Fiscal", "FATURAMENTO", "EFD", "COMBUSTÍVEL", "ALTERAÇÕES", "Usuário: ZELTA"})
        EXPECT_TRUE(fiscal.contains(QString::fromUtf8(label))) << label;
}

// What each layout shows of product 10101 (its languages, nutrition table, packaging materials, revisions).
TEST_F(TechSheet, EachLayoutShowsItsSections)
{
    struct Case
    {
        QCheckBox *box;
        bool languages, nutrition, materials, revisions;
    };
    const Case cases[] = {
        {sheet->ckbLayoutComercial, false, true, false, false},
        {sheet->ckbLayoutExportacao, true, false, false, false},
        {sheet->ckbLayoutFabrica, false, true, true, false},
        {sheet->ckbLayoutPD, false, true, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString());
        const auto documents = print(QStringLiteral("10101"), {c.box});
        ASSERT_EQ(documents.size(), 1u);
        const QString texts = allTexts(documents[0]);
        EXPECT_EQ(texts.contains(QStringLiteral("Descrição English")), c.languages);
        EXPECT_EQ(texts.contains(QStringLiteral("Descrição de Tipo:")), !c.languages);
        EXPECT_EQ(texts.contains(QStringLiteral("INFORMAÇÃO NUTRICIONAL - PORÇÃO DE 100G (1/2 PRATO FUNDO)")),
                  c.nutrition);
        EXPECT_EQ(texts.contains(QStringLiteral("SACO TERMOENCOLHÍVEL A VÁCUO 30X60")), c.materials);
        EXPECT_EQ(texts.contains(QStringLiteral("INCLUSÃO")), c.revisions);
        for (const char *always :
             {"FICHA TÉCNICA DE CORTES \"IN NATURA\"", "CARACTERÍSTICAS DA QUALIDADE", "PADRÃO MICROBIOLÓGICO",
              "CARACTERÍSTICAS PRODUTO", "EMBALAGEM SECUNDÁRIA", "MORVANTA Software", "Usuário: ZELTA",
              "RAFAEL MOREIRA COSTA", "MARCOS ANTÔNIO SILVA"})
            EXPECT_TRUE(texts.contains(QString::fromUtf8(always))) << always;
    }
}

// In every layout of the sheet no text crosses a frame or another text (the nutrition table's column
// titles, a long value beside its caption), and a pictures' heading stands on the page of its first picture.
TEST_F(TechSheet, PrintedTextsStayInsideTheirFramesAndHeadingsWithWhatFollows)
{
    for (QCheckBox *layout :
         {sheet->ckbLayoutComercial, sheet->ckbLayoutExportacao, sheet->ckbLayoutFabrica, sheet->ckbLayoutPD}) {
        SCOPED_TRACE(layout->objectName().toStdString());
        const reports::RenderedDocument document = print(QStringLiteral("10101"), {layout}).at(0);
        EXPECT_EQ(reports::testing::textCrossings(document).join(u'\n').toStdString(), "");
        for (const reports::RenderedPage &page : document.pages) {
            for (const reports::PageItem &item : page.items) {
                const auto *heading = std::get_if<reports::TextItem>(&item);
                if (!heading || heading->text != u"FOTOS")
                    continue;
                EXPECT_TRUE(std::any_of(page.items.begin(), page.items.end(),
                                        [&](const reports::PageItem &other) {
                                            const auto *picture = std::get_if<reports::ImageItem>(&other);
                                            return picture && picture->rect.top() >= heading->rect.bottom() - 1e-6;
                                        }))
                    << "FOTOS ends page " << page.number;
            }
        }
    }
}

// Two levels of the sheet tree: the bag of FT-10101 and the carton of the packaging sheet it holds; the
// revisions numbered as Oracle prints them, their texts joined with ';'.
TEST_F(TechSheet, PackagingMaterialsAndRevisionsOfTheSheet)
{
    const QString texts = allTexts(print(QStringLiteral("10101"), {sheet->ckbLayoutPD}).at(0));
    for (const char *expected :
         {"601", "SACO TERMOENCOLHÍVEL A VÁCUO 30X60", "602", "CAIXA PAPELÃO ONDULADO 25 KG EXPORTAÇÃO", "000",
          "INCLUSÃO", "001", "Inclusão da tabela nutricional", "002"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected;
    EXPECT_TRUE(texts.contains(QStringLiteral("Nova caixa de 25 kg;Validade de 720 dias")) ||
                texts.contains(QStringLiteral("Validade de 720 dias;Nova caixa de 25 kg")));
}

TEST_F(TechSheet, CyclicSheetTreeIsRefusedWithOra01436)
{
    session->execute(QStringLiteral("INSERT INTO ZELTA_PCP.FICHA_TECNICA_ITEM (ID_FICHA_TECNICA, "
                                    "ID_FICHA_TECNICA_COMPONENTE) VALUES (3, 1)"));
    EXPECT_TRUE(print(QStringLiteral("10101"), {sheet->ckbLayoutFabrica}).empty());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.front().contains(QStringLiteral("ORA-01436"))) << errors.front().toStdString();
    errors.clear();
}

// Five rows make three lines: rows 1 to 3 on the left, 4 and 5 on the right.
TEST_F(TechSheet, NutritionTableFillsTwoColumnGroups)
{
    const reports::RenderedDocument document = print(QStringLiteral("10101"), {sheet->ckbLayoutComercial}).at(0);
    const auto top = [&](const char *text) { return placed(document, QString::fromUtf8(text)).top; };
    EXPECT_DOUBLE_EQ(top("Valor energético"), top("Gorduras saturadas"));
    EXPECT_DOUBLE_EQ(top("Proteínas"), top("Sódio"));
    EXPECT_GT(top("Gorduras totais"), top("Sódio"));
}

// Without a characteristics text the photos follow the section's title; with one they follow its frame.
TEST_F(TechSheet, PhotosMoveUpWhenTheCharacteristicsAreEmpty)
{
    const auto gap = [&](const QString &code) {
        const reports::RenderedDocument document = print(code, {sheet->ckbLayoutComercial}).at(0);
        const std::vector<PlacedText> texts = placedTexts(document);
        const auto title = std::find_if(texts.begin(), texts.end(),
                                        [](const PlacedText &t) { return t.text == u"CARACTERÍSTICAS PRODUTO"; });
        const auto photos = std::find_if(title, texts.end(), [](const PlacedText &t) { return t.text == u"FOTOS"; });
        EXPECT_TRUE(title != texts.end() && photos != texts.end());
        return photos->top - title->bottom;
    };
    EXPECT_LT(gap(QStringLiteral("10102")), 2.0);
    EXPECT_GT(gap(QStringLiteral("10101")), 10.0);
}

// The picture type comes from the upper-cased extension; a type the engine cannot draw prints nothing.
TEST_F(TechSheet, PicturesFollowTheirFileNamesExtension)
{
    const int withJpeg = pictures(print(QStringLiteral("10101"), {sheet->ckbLayoutComercial}).at(0));
    EXPECT_EQ(withJpeg, 5); // the logo, two product pictures (".JPG", ".jpeg"), the bag and the carton
    session->execute(QStringLiteral("UPDATE ZELTA_PCP.IMAGENS_FICHA_TECNICA SET NOME_ARQUIVO = 'corte.wmf' "
                                    "WHERE NOME_ARQUIVO = 'contrafile_corte.jpeg'"));
    EXPECT_EQ(pictures(print(QStringLiteral("10101"), {sheet->ckbLayoutComercial}).at(0)), withJpeg - 1);
}

TEST_F(TechSheet, FiveTickedLayoutsGiveFivePreviews)
{
    choose(QStringLiteral("10101"));
    tickOnly({sheet->ckbLayoutComercial, sheet->ckbLayoutExportacao, sheet->ckbLayoutFabrica, sheet->ckbLayoutPD,
              sheet->ckbLayoutFiscal});
    QStringList shown;
    for (int i = 0; i < 5; ++i)
        responder.onModal(QStringLiteral("F_Preview"), [&shown, this](QWidget *preview) {
            shown << sheet->tipoRelatorio;
            widgets::closeModal(preview, widgets::ModalResult::Ok);
        });
    widgets::user::click(sheet->B_Visualiza);
    EXPECT_TRUE(responder.allAnswered());
    EXPECT_EQ(shown, (QStringList{"C", "E", "F", "P", "I"}));
    EXPECT_TRUE(printed.empty());
}

TEST_F(TechSheet, UnknownProductMissingProductAndNoLayoutWarn)
{
    responder.answer(QStringLiteral("ATENÇÃO! Produto não localizado."), widgets::ModalResult::Ok);
    choose(QStringLiteral("99999"));
    EXPECT_TRUE(sheet->txtProduto->text().isEmpty());
    EXPECT_EQ(sheet->vSequencialProduto.toDouble(), 0);

    choose(QStringLiteral("0"));
    responder.answer(QStringLiteral("Atenção! É necessário informar um produto. Por favor verifique!"),
                     widgets::ModalResult::Ok);
    widgets::user::click(sheet->B_Imprime);

    choose(QStringLiteral("10101"));
    EXPECT_EQ(sheet->txtProduto->text(), QStringLiteral("CONTRAFILÉ BOVINO CONGELADO"));
    tickOnly({});
    responder.answer(
        QStringLiteral("Atenção! É necessário selecionar ao menos uma opção de Relatório. Por favor verifique!"),
        widgets::ModalResult::Ok);
    widgets::user::click(sheet->B_Imprime);
    EXPECT_TRUE(responder.allAnswered());
    EXPECT_TRUE(printed.empty());
}

TEST_F(TechSheet, PdfGoesIntoTheUsersPrivateFolderReadableByTheOwnerOnly)
{
    const QString file = sheet->gerarPDF(data::Variant(1.0), ltExportacao);
    EXPECT_EQ(file, temporaryFolder() + QStringLiteral("Produto1.pdf"));
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
    EXPECT_EQ(pdf.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther), 0);
    pdf.remove();
}

TEST(TechSheetMemo, HeightCountsEachLinesPrintedLines)
{
    struct Case
    {
        const char *text;
        int lineSize;
        double expected;
    };
    const Case cases[] = {
        {"", 150, 0},
        {"abc", 150, 1},
        {"abcdef", 3, 2},
        {"abcdefg", 3, 3},
        {"ab\ncd\n\nefghij", 4, 4}, // an empty line prints nothing
        {"ab\r\ncd\r\n", 2, 2},     // Windows line breaks, a closing one
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(TF_RFichaTecnica::retornaTamanhoMemo(QString::fromUtf8(c.text), c.lineSize, 0.5),
                         c.expected * 0.5)
            << c.text;
}

} // namespace
} // namespace zelta::exportorders::test
