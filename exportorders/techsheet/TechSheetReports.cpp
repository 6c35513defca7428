/*
 * Builds two report definitions as plain data: small factories make labels, values, pictures and
 * lines, larger ones join them into bands, and bands go into sub-reports that each name the data
 * pipeline they read. Nothing is queried or drawn here; an element holds a field name, so a field
 * has to match a column of the pipeline its band is bound to. Positions are millimetres from the
 * left margin and the top of the band. Fonts, heights and kinds are patched on an element after
 * its factory returns, and a band is filled completely before it is moved into its parent.
 */
#include "exportorders/techsheet/TechSheetReports.h"

#include <initializer_list>
#include <utility>

namespace zelta::exportorders::techsheet {

using namespace reports;

namespace {

// The same margin is applied to all four sides in a4Report(), and the printable width below is
// derived from it, so the two stay in step.
constexpr double kMargin = 6.35;
// 210 is the width of A4, which leaves 210 - 12.7 = 197.3 mm. Right-hand columns are computed as
// kWidth minus their left edge and so end exactly at the margin.
constexpr double kWidth = 210 - 2 * kMargin;
constexpr double kRow = 5;          // one line of label and value
constexpr double kHeading = 5.5;    // a section's grey heading
constexpr double kImageHeight = 40; // a picture of the sheet
constexpr double kSectionGap = 2;   // room under a section
const QColor kHeadingGrey(215, 215, 215);

// Base of the captions. The 8 point size set here is what callers override afterwards when they
// need a title or a note, and the default height of one kRow is what lets rows be stacked by
// adding kRow to the top.
Element text(const QString &name, const QString &caption, double left, double top, double width, bool bold = false,
             double height = kRow)
{
    Element e = Element::label(name, caption, left, top, width, height);
    e.font.pointSize = 8;
    e.font.bold = bold;
    return e;
}

// A one-row field in the same 8 point size as text(), so that a caption and its value line up.
// memo() and system() start from this element and change its kind. An empty format leaves the
// field without a format of its own.
Element value(const QString &name, const QString &field, double left, double top, double width,
              const QString &format = {})
{
    Element e = Element::dataField(name, field, left, top, width, kRow);
    e.font.pointSize = 8;
    e.format = format;
    return e;
}

// Built on text() at full width, with the height kHeading instead of kRow. Bands that put rows
// under a heading therefore start them at kHeading or a little lower, never at kRow.
Element heading(const QString &name, const QString &caption, double top = 0)
{
    Element e = text(name, caption, 0, top, kWidth, true, kHeading);
    e.background = kHeadingGrey;
    e.align = HAlign::Center;
    return e;
}

// A drawing without text: a frame (shape) or a line.
Element drawing(ElementKind kind, const QString &name, double left, double top, double width, double height)
{
    Element e = Element::label(name, QString(), left, top, width, height);
    e.kind = kind;
    return e;
}

// An empty rectangle placed behind or around other elements; framedMemo() and groupHeader() size
// it by hand to enclose what they put in it.
Element frame(const QString &name, double left, double top, double width, double height)
{
    return drawing(ElementKind::Shape, name, left, top, width, height);
}

// A memo's font holds the 150 characters per line by which its code sizes it.
Element memo(const QString &name, const QString &field, double left, double top, double width, double height)
{
    Element e = value(name, field, left, top, width);
    e.kind = ElementKind::Memo;
    e.font.pointSize = 7;
    e.height = height;
    return e;
}

// KeepAspect scales the picture inside the given box without distorting it, so a narrow photo
// leaves part of the width unused instead of being stretched. The field may be empty, as for the
// picture in the group header, which is then tied to no column.
Element picture(const QString &name, const QString &field, double left, double top, double width, double height)
{
    Element e = Element::dataField(name, field, left, top, width, height);
    e.kind = ElementKind::Image;
    e.fit = ImageFit::KeepAspect;
    return e;
}

// The direction follows from the size: a height of 0 gives a horizontal line, as in the page
// footer, and a width of 0 a vertical one, as between the columns of revisao().
Element line(const QString &name, double left, double top, double width, double height)
{
    return drawing(ElementKind::Line, name, left, top, width, height);
}

// The box is 3.4 mm square in a 5 mm row, and the offset of 0.8 is half of the difference, (5 -
// 3.4) / 2, so it sits centred beside a caption placed at the same top. The checked value is kept
// as text because some fields hold letters, not 1.
Element checkBox(const QString &name, const QString &field, const QString &checkedValue, double left, double top)
{
    Element e = Element::dataField(name, field, left, top + 0.8, 3.4, 3.4);
    e.kind = ElementKind::CheckBox;
    e.checkedValue = checkedValue;
    return e;
}

// Reuses value() for the size and font, with an empty field name, since the content comes from the
// report engine and not from a column. The kind has to be changed afterwards, because value()
// makes a data field.
Element system(const QString &name, SystemValue shown, double left, double top, double width,
               const QString &format = {})
{
    Element e = value(name, QString(), left, top, width, format);
    e.kind = ElementKind::SystemField;
    e.system = shown;
    return e;
}

// The height is stated by the caller and not computed from the elements, so a row added to a band
// also needs its height raised.
Band band(const QString &name, double height, std::vector<Element> elements)
{
    Band b;
    b.name = name;
    b.height = height;
    b.elements = std::move(elements);
    return b;
}

// An absent title or summary is passed as nullopt, which leaves the sub-report without that band.
// The summary defaults to absent; several sections pass one with no elements just to get some
// blank space after their last row.
SubReport subReport(const QString &name, const QString &pipeline, std::optional<Band> title, Band detail,
                    std::optional<Band> summary = std::nullopt)
{
    SubReport s;
    s.name = name;
    s.body.pipeline = pipeline;
    s.body.title = std::move(title);
    s.body.detail = std::move(detail);
    s.body.summary = std::move(summary);
    return s;
}

// Label and value pairs in rows: caption, field.
using Pairs = std::initializer_list<std::pair<const char *, const char *>>;

// Room left between a caption and its value.
constexpr double kCaptionGap = 1.5;

// Appends to a band that may already hold elements, so two calls with different left edges make
// two columns. The top is a copy: it moves down one kRow per pair here but the caller's value does
// not change. Both names are derived from the field, giving ppLblGTIM_13 and ppDBGTIM_13 for
// GTIM_13, so a field should appear once per report section.
void addPairs(std::vector<Element> &elements, Pairs pairs, double left, double top, double captionWidth,
              double valueWidth)
{
    for (const auto &[caption, field] : pairs) {
        const QString name = QLatin1String(field);
        // Captions contain accents and are read as UTF-8; as Latin-1 each accented letter would
        // turn into two characters. Field names are plain ASCII, for which the Latin-1 view is
        // enough. The caption is cut by kCaptionGap so that its text cannot touch the value.
        elements.push_back(text(QStringLiteral("ppLbl") + name, QString::fromUtf8(caption), left, top,
                                captionWidth - kCaptionGap, true));
        elements.push_back(value(QStringLiteral("ppDB") + name, name, left + captionWidth, top, valueWidth));
        top += kRow;
    }
}

// The user label's name is a parameter because the two reports give it different names. Its
// caption is just the prefix here. The texts start at 1 mm, below the rule at 0.5, and end at the
// band's 6 mm.
Band pageFooter(const QString &userLabel)
{
    return band(QStringLiteral("ppFooterBand"), 6,
                {line(QStringLiteral("ppLineRodape"), 0, 0.5, kWidth, 0),
                 text(QStringLiteral("ppLblSoftware"), QStringLiteral("MORVANTA Software"), 0, 1, 45),
                 text(userLabel, QStringLiteral("Usuário: "), 50, 1, 50),
                 text(QStringLiteral("ppLblEmissao"), QStringLiteral("Emissão:"), 110, 1, 14),
                 system(QStringLiteral("ppSysEmissao"), SystemValue::PrintDateTime, 124, 1, 35,
                        QStringLiteral("dd/mm/yyyy hh:nn")),
                 text(QStringLiteral("ppLblPagina"), QStringLiteral("Pag.:"), 170, 1, 10),
                 system(QStringLiteral("ppSysPagina"), SystemValue::PageNumber, 180, 1, 15)});
}

// An A4 report with the sheets' margins and page footer over its main pipeline.
ReportDefinition a4Report(const QString &name, const QString &userLabel, const QString &pipeline)
{
    // The paper size is left at the definition's default, while kWidth assumes 210 mm; changing
    // the paper means changing both.
    ReportDefinition d;
    d.name = name;
    d.page.marginLeft = d.page.marginRight = d.page.marginTop = d.page.marginBottom = kMargin;
    d.pageFooter = pageFooter(userLabel);
    d.body.pipeline = pipeline;
    return d;
}

// ---------------------------------------------------------------------------------------------
// The sheet

Band groupHeader()
{
    // Top of the four small columns. Their captions take 13 to 18 mm and their values 18 to 23,
    // which fits inside the 24 mm frame; the band is 26 high to leave 2 mm below the frame.
    const double top = 13;
    std::vector<Element> e = {
        frame(QStringLiteral("ppShapeCabecalho"), 0, 0, kWidth, 24),
        picture(QStringLiteral("ppImage1"), QString(), 1, 1, 40, 22),
        text(QStringLiteral("ppLblTitulo"), QStringLiteral("FICHA TÉCNICA DE CORTES \"IN NATURA\""), 45, 2, 150, true,
             8),
    };
    // back() is the title because it is the last entry of the list above. An element added after
    // it there would receive the large centred font instead.
    e.back().font.pointSize = 14;
    e.back().align = HAlign::Center;
    // A null field marks the column that has no data behind it: the loop gives it the page counter
    // in place of a database value.
    const std::pair<const char *, const char *> columns[] = {{"DATA DE EMISSÃO", "DATA_EMISSAO"},
                                                             {"DATA DA REVISÃO", "DATA_REVISAO"},
                                                             {"NÚMERO DA REVISÃO", "NUMERO_REVISAO"},
                                                             {"PÁGINAS", nullptr}};
    // Each column is 37 mm wide and the step is 37.5, so the four start at 45, 82.5, 120 and 157.5
    // and the last ends at 194.5, inside the 197.3 available. The label names are made from these
    // positions, for example ppLbl82.5, so moving a column renames its caption.
    double left = 45;
    for (const auto &[caption, field] : columns) {
        e.push_back(text(QStringLiteral("ppLbl%1").arg(left), QString::fromUtf8(caption), left, top, 37, true));
        e.back().align = HAlign::Center;
        if (field)
            e.push_back(value(QStringLiteral("ppDB") + QLatin1String(field), QLatin1String(field), left, top + kRow, 37,
                              QStringLiteral("dd/mm/yyyy")));
        else
            e.push_back(system(QStringLiteral("ppSysPaginas"), SystemValue::PageOfPages, left, top + kRow, 37,
                               QStringLiteral("%1 de %2")));
        // Applies to whichever of the two values was just added, so this has to stay after the
        // branch and before the next push_back.
        e.back().align = HAlign::Center;
        left += 37.5;
    }
    Band header = band(QStringLiteral("ppGroupHeaderBand1"), 26, std::move(e));
    return header;
}

// The title band holds the two long descriptions over the full width, and the detail holds six
// rows in two columns. In the left column values run from 50 to 97 mm; the right column starts at
// half the width, 98.65, and its values run from 146.65 to 197.3. Both columns need the same
// number of pairs as the 6 * kRow in the band height.
SubReport produto()
{
    Band region = band(QStringLiteral("ppRegionProduto"), 2 * kRow + 1, {});
    addPairs(region.elements, {{"Descrição de Tipo:", "DESCRICAO_MINISTERIO"}, {"Descrição Industrial", "DESCRICAO"}},
             0, 0, 40, kWidth - 40);
    // Six rows of 5 mm plus the gap give 32 mm. A seventh pair in either column would need this
    // factor raised.
    Band fields = band(QStringLiteral("ppDetailBandProduto"), 6 * kRow + kSectionGap, {});
    addPairs(fields.elements,
             {{"Código Produto:", "CODIGO_PRODUTO"},
              {"Registro SIF/DIPOA", "REGISTRO_ROTULO"},
              {"Classificação de Peso da Peça:", "CLASSIFICACAO_PESO_PECA"},
              {"Qtde. Peças por Caixa:", "QTDE_PECAS_CAIXA"},
              {"GTIN-13:", "GTIM_13"},
              {"Informações Adicionais:", "INFORMACOES_ADICIONAIS"}},
             0, 0, 50, 47);
    addPairs(fields.elements,
             {{"Validade:", "DIAS_VALIDADE"},
              {"Temp. de Conservação:", "TEMPERATURA_CONSERVACAO"},
              {"Tipo de Embalagem Primária:", "TIPO_EMBALAGEM_PRIMARIA"},
              {"Peso Médio por Caixa:", "PESO_MEDIO_CAIXA"},
              {"GTIN-14:", "GTIM_14"},
              {"Contra Marca do Cliente:", "CONTRA_MARCA_CLIENTE"}},
             kWidth / 2, 0, 48, kWidth / 2 - 48);
    return subReport(QStringLiteral("ppSubReportProduto"), QStringLiteral("BDERelatorioProduto"), std::move(region),
                     std::move(fields));
}

// Has no heading: each row carries its own caption in NOME_COLUNA, which the language query
// composes, so a product without translations contributes no caption. The 1 mm summary separates
// the block from the section after it.
SubReport idiomas()
{
    return subReport(QStringLiteral("ppSubReportIdiomas"), QStringLiteral("BDERelatorioIdioma"), std::nullopt,
                     band(QStringLiteral("ppDetailBandIdioma"), kRow,
                          {value(QStringLiteral("ppDBNOME_COLUNA"), QStringLiteral("NOME_COLUNA"), 0, 0, 40),
                           value(QStringLiteral("ppDBDESCRICAO_IDIOMA"), QStringLiteral("DESCRICAO_MINISTERIO"), 40, 0,
                                 kWidth - 40)}),
                     band(QStringLiteral("ppSummaryBandIdioma"), 1, {}));
}

// A list of standards: its heading, then description and reference per row.
SubReport padrao(const QString &name, const QString &pipeline, const QString &caption)
{
    // Every object name is built from the sub-report's name plus a suffix, which keeps the names
    // of the two lists apart. The reference column starts at 125, 3 mm after the description ends,
    // and takes the remaining 72.3 mm.
    return subReport(
        name, pipeline,
        band(name + QStringLiteral("Titulo"), kHeading + 0.5, {heading(name + QStringLiteral("Lbl"), caption)}),
        band(name + QStringLiteral("Detalhe"), kRow,
             {value(name + QStringLiteral("Descricao"), QStringLiteral("DESCRICAO"), 2, 0, 120),
              value(name + QStringLiteral("Referencia"), QStringLiteral("REFERENCIA"), 125, 0, kWidth - 125)}),
        band(name + QStringLiteral("Fim"), kSectionGap, {}));
}

// Prints two nutrients side by side in each detail row, using one set of columns for the left half
// of the page and an identical set for the right half.
SubReport tabelaNutricional()
{
    const double half = kWidth / 2;
    Band title = band(QStringLiteral("ppTitleBandNutricional"), kHeading + kRow + 0.5,
                      {heading(QStringLiteral("ppLblNutricional"),
                               QStringLiteral("INFORMAÇÃO NUTRICIONAL - PORÇÃO DE 100G (1/2 PRATO FUNDO)"))});
    Band detail = band(QStringLiteral("ppDetailBandNutricional"), kRow, {});
    // The number ends the field names, so QUANTIDADE_1 goes left and QUANTIDADE_2 right; the query
    // has to supply these suffixes. With seven nutrients it returns four rows: 1 to 4 on the left
    // and 5 to 7 on the right, and the fourth row has a blank right half. The second set starts at
    // 98.65, so its last column runs from 178.65 to 195.65.
    for (int group = 1; group <= 2; ++group) {
        const double left = (group - 1) * half;
        const QString n = QString::number(group);
        // The title already holds the full-width heading, so the column captions go below it, at 6
        // mm, and fill the band down to its 11 mm height.
        title.elements.push_back(text(QStringLiteral("ppLblQuantidade") + n, QStringLiteral("Quantidade por porção"),
                                      left + 50, kHeading + 0.5, 30, true));
        title.elements.push_back(
            text(QStringLiteral("ppLblVD") + n, QStringLiteral("%VD**"), left + 80, kHeading + 0.5, 17, true));
        detail.elements.push_back(
            value(QStringLiteral("ppDBDESCRICAO_") + n, QStringLiteral("DESCRICAO_") + n, left + 2, 0, 48));
        detail.elements.push_back(
            value(QStringLiteral("ppDBQUANTIDADE_") + n, QStringLiteral("QUANTIDADE_") + n, left + 50, 0, 30));
        detail.elements.push_back(value(QStringLiteral("ppDBPERCENTUAL_DIARIO_") + n,
                                        QStringLiteral("PERCENTUAL_DIARIO_") + n, left + 80, 0, 17));
    }
    Band notes =
        band(QStringLiteral("ppSummaryBandNutricional"), 2 * kRow + kSectionGap,
             {text(QStringLiteral("ppLblNotaVD"),
                   QStringLiteral("** Valores Diários com base em uma dieta de 2.000 kcal ou 8.400 kJ. Seus "
                                  "valores diários podem ser maiores ou menores dependendo de suas "
                                  "necessidades energéticas."),
                   0, 0, kWidth),
              text(QStringLiteral("ppLblNaoEstabelecidos"), QStringLiteral("** Não estabelecidos"), 0, kRow, kWidth)});
    // front() and back() reach both notes only while there are exactly two. They go from the usual
    // 8 points down to 6.5; a third note would need its font set separately.
    notes.elements.front().font.pointSize = 6.5;
    notes.elements.back().font.pointSize = 6.5;
    return subReport(QStringLiteral("ppSubReportTabelaNutricional"),
                     QStringLiteral("BDERelatorioInformacaoNutricional"), std::move(title), std::move(detail),
                     std::move(notes));
}

// The pictures of one kind: a caption over them, then each picture with its description.
SubReport imagens(const QString &name, const QString &pipeline, const QString &caption, const QString &detailBand)
{
    // The detail band's name must begin with the twelve characters of ppDetailBand, because
    // mid(12) keeps what follows for the picture's name: ppDetailBand10 gives ppImagem10. The band
    // is 2 mm taller than the picture, which keeps successive photos apart. The description starts
    // at 65, 3 mm to the right of the picture's box.
    return subReport(
        name, pipeline,
        band(name + QStringLiteral("Titulo"), kRow, {text(name + QStringLiteral("Lbl"), caption, 0, 0, 40, true)}),
        band(detailBand, kImageHeight + 2,
             {picture(QStringLiteral("ppImagem") + detailBand.mid(12), QStringLiteral("ARQUIVO"), 2, 0, 60,
                      kImageHeight),
              value(detailBand + QStringLiteral("Descricao"), QStringLiteral("DESCRICAO"), 65, 0, 100)}),
        band(name + QStringLiteral("Fim"), kSectionGap, {}));
}

// A section with a memo in a frame under its heading; the band's code sizes the frame to the text.
Band framedMemo(const QString &bandName, const QString &caption, const QString &prefix, const QString &field)
{
    // The starting sizes are nested: the heading ends at 5.5, the frame runs from 6.5 to 14.5 and
    // the memo from 7 to 13, in a band of 17. The memo is also 1.5 mm narrower than the frame on
    // each side. The two names differ only in their ppShape and ppMemo prefixes, so the frame and
    // the memo of a section can be found from the same word.
    return band(bandName, kMemoTop + 10,
                {heading(QStringLiteral("ppLbl") + prefix, caption),
                 frame(QStringLiteral("ppShape") + prefix, 0, kMemoTop - 0.5, kWidth, 8),
                 memo(QStringLiteral("ppMemo") + prefix, field, 1.5, kMemoTop, kWidth - 3, 6)});
}

// The columns of the title and of the detail use the same left edges, 2 and 35, and have to be
// moved together.
SubReport materiais(const QString &name, const QString &pipeline)
{
    return subReport(name, pipeline,
                     band(name + QStringLiteral("Titulo"), kRow,
                          {text(name + QStringLiteral("LblCodigo"), QStringLiteral("CÓDIGO"), 2, 0, 30, true),
                           text(name + QStringLiteral("LblDescricao"), QStringLiteral("DESCRIÇÃO"), 35, 0, 120, true)}),
                     band(name + QStringLiteral("Detalhe"), kRow,
                          {value(name + QStringLiteral("Codigo"), QStringLiteral("CODIGO_MATERIAL"), 2, 0, 30),
                           value(name + QStringLiteral("Nome"), QStringLiteral("NOME"), 35, 0, 150)}),
                     band(name + QStringLiteral("Fim"), kSectionGap, {}));
}

// Reads the product pipeline again for the descriptive memo, then nests the materials and the
// photos in the same detail band, in that order, so they print below the memo. Both sub-reports
// are taken by value and moved in.
SubReport embalagem(const QString &name, const QString &caption, const QString &prefix, const QString &field,
                    const QString &detailBand, SubReport materials, SubReport pictures)
{
    Band body = framedMemo(detailBand, caption, prefix, field);
    body.subReports = {std::move(materials), std::move(pictures)};
    return subReport(name, QStringLiteral("BDERelatorioProduto"), std::nullopt, std::move(body));
}

// Draws a table with rules: three vertical lines at 0, 30 and 197.3 and a horizontal one at the
// bottom of each row. The vertical lines are as tall as the band, kRow + 1, so they join from one
// row to the next; they are sized for a memo of one line. The memo starts 2 mm right of the middle
// line and ends 2 mm before the right edge.
SubReport revisao()
{
    const double memoLeft = 30;
    Band title = band(QStringLiteral("ppTitleBandRevisao"), kHeading + kRow,
                      {heading(QStringLiteral("ppLblRevisao"), QStringLiteral("REVISÃO")),
                       text(QStringLiteral("ppLblNumeroRevisao"), QStringLiteral("REVISÃO"), 2, kHeading, 25, true),
                       text(QStringLiteral("ppLblDescricaoRevisao"), QStringLiteral("DESCRIÇÃO"), memoLeft + 2,
                            kHeading, 100, true)});
    Band detail = band(QStringLiteral("ppDetailBand15"), kRow + 1,
                       {value(QStringLiteral("ppDBNUMERO_REVISAO"), QStringLiteral("NUMERO_REVISAO"), 2, 0.5, 25),
                        memo(QStringLiteral("ppMemoRevisao"), QStringLiteral("DESCRITIVO"), memoLeft + 2, 0.5,
                             kWidth - memoLeft - 4, kRow),
                        line(QStringLiteral("ppLineRevisao1"), 0, 0, 0, kRow + 1),
                        line(QStringLiteral("ppLineRevisao2"), memoLeft, 0, 0, kRow + 1),
                        line(QStringLiteral("ppLineRevisao3"), kWidth, 0, 0, kRow + 1),
                        line(QStringLiteral("ppLineRevisao4"), 0, kRow + 1, kWidth, 0)});
    return subReport(QStringLiteral("ppSubReportRevisao"), QStringLiteral("BDERevisao"), std::move(title),
                     std::move(detail));
}

} // namespace

// Assembles the sheet from the outside in: first the product group with its header and footer,
// then a detail band whose whole content is the list of sections.
ReportDefinition sheetLayout()
{
    ReportDefinition d =
        a4Report(QStringLiteral("ppRelatorio"), QStringLiteral("ppLblNomeUsuario"), QStringLiteral("DBPrincipal"));
    Group product;
    product.name = QStringLiteral("ppGroup1");
    product.field = QStringLiteral("CODIGO_PRODUTO");
    // Each product starts on a new page and its page number starts again, so several products
    // printed in one run read as separate sheets.
    product.newPage = true;
    product.resetPageNumber = true;
    product.header = groupHeader();
    // The footer must be assigned before its elements are filled through the arrow below. Its
    // height is the 2 mm above the first row plus two rows, 12 mm in all.
    product.footer = band(QStringLiteral("ppGroupFooterBand1"), 2 * kRow + 2, {});
    addPairs(product.footer->elements, {{"Elaboração:", "NOME_USUARIO_PD"}, {"Aprovado por:", "NOME_USUARIO_APROVA"}},
             0, 2, 25, 80);
    d.body.groups.push_back(std::move(product));

    // The height is 0 because the band has no elements of its own; the room it takes comes from
    // its sub-reports.
    Band sections = band(QStringLiteral("ppDetailBand1"), 0, {});
    // Built apart from the list below because its photos have to be nested in the band before it
    // is moved into a sub-report. The photos thus belong to the characteristics section and go
    // with it when that section is hidden.
    Band caracteristicas = framedMemo(QStringLiteral("ppDetailBand7"), QStringLiteral("CARACTERÍSTICAS PRODUTO"),
                                      QStringLiteral("Caracteristicas"), QStringLiteral("CARACTERISTICA_PRODUTO"));
    caracteristicas.subReports = {imagens(QStringLiteral("ppSubReportImagemProduto"),
                                          QStringLiteral("BDERelatorioImagensProduto"), QStringLiteral("FOTOS"),
                                          QStringLiteral("ppDetailBand10"))};
    // The order of this list is the order on paper. Several sections share the BDERelatorioProduto
    // pipeline, while lists with many rows have their own.
    sections.subReports = {
        idiomas(),
        produto(),
        padrao(QStringLiteral("ppSubReportPadraoQualidade"), QStringLiteral("BDERelatorioPadraoQualidade"),
               QStringLiteral("CARACTERÍSTICAS DA QUALIDADE")),
        padrao(QStringLiteral("ppSubReportPadraoMicrobiologico"), QStringLiteral("BDERelatorioPadraoMicrobiologico"),
               QStringLiteral("PADRÃO MICROBIOLÓGICO")),
        tabelaNutricional(),
        subReport(QStringLiteral("ppSubReportCaracteristicasProduto"), QStringLiteral("BDERelatorioProduto"),
                  std::nullopt, std::move(caracteristicas)),
        embalagem(
            QStringLiteral("ppSubReportEmbalagemPrimaria"), QStringLiteral("EMBALAGEM PRIMÁRIA"),
            QStringLiteral("EmbalagemPrimaria"), QStringLiteral("DESCRITIVO_EMBALAGEM_PRIMARIA"),
            QStringLiteral("ppDetailBand8"),
            materiais(QStringLiteral("ppSubReportMaterialEmbalagemPrimaria"), QStringLiteral("BDEEmbalagemPrimaria")),
            imagens(QStringLiteral("ppSubReportImagemEmabagemPrimaria"),
                    QStringLiteral("BDERelatorioImagensEmbalagemPrimaria"), QStringLiteral("FOTOS"),
                    QStringLiteral("ppDetailBand11"))),
        embalagem(QStringLiteral("ppSubReportEmbalagemSecundaria"), QStringLiteral("EMBALAGEM SECUNDÁRIA"),
                  QStringLiteral("EmbalagemSecundaria"), QStringLiteral("DESCRITIVO_EMB_SECUNDARIA"),
                  QStringLiteral("ppDetailBand9"),
                  materiais(QStringLiteral("ppSubReportMaterialEmbalagemSecundaria"),
                            QStringLiteral("BDEEmbalagemSecundaria")),
                  imagens(QStringLiteral("ppSubReportImagemEmabagemSecundaria"),
                          QStringLiteral("BDERelatorioImagensEmbalagemSecundaria"), QStringLiteral("FOTO"),
                          QStringLiteral("ppDetailBand12"))),
        revisao(),
    };
    d.body.detail = std::move(sections);
    return d;
}

// Prints one long detail band of fiscal data per row of its pipeline, without groups, followed by
// that product's changes as a nested sub-report.
ReportDefinition fiscalLayout()
{
    ReportDefinition d = a4Report(QStringLiteral("ppReportFiscal"), QStringLiteral("ppLblNomeUsuarioFiscal"),
                                  QStringLiteral("BDERelatorioFiscal"));
    d.body.title = band(QStringLiteral("ppTitleBandFiscal"), 10,
                        {heading(QStringLiteral("ppLblTituloFiscal"), QStringLiteral("Produtos - Fiscal"))});
    // The title is enlarged from the usual 8 points and 5.5 mm to 12 points and 8 mm, which leaves
    // 2 mm of the 10 mm band free below it.
    d.body.title->elements.front().font.pointSize = 12;
    d.body.title->elements.front().height = 8;

    // The detail, top to bottom: a row is a caption with its value, a check box with its caption, or a
    // group heading.
    std::vector<Element> e;
    // Cursor shared by the three helpers below through their reference captures; it ends as the
    // height of the whole detail. After the three first rows it is 15, after the five check boxes
    // 40, and after the last row 157.5, so rows can be inserted without renumbering anything.
    double top = 0;
    // Adds a caption of 55 mm and a value over the remaining 142.3, then moves the cursor down one
    // row.
    const auto row = [&](const char *caption, const char *field, const QString &format = {}) {
        e.push_back(text(QStringLiteral("ppLbl") + QLatin1String(field), QString::fromUtf8(caption), 0, top, 55, true));
        e.push_back(
            value(QStringLiteral("ppDB") + QLatin1String(field), QLatin1String(field), 55, top, kWidth - 55, format));
        top += kRow;
    };
    // Does not move the cursor, so that several boxes can share a line; the caller adds kRow after
    // the last one. The checked value is part of the names because one field can have several
    // boxes: TIPO_FRETE yields ppChkTIPO_FRETEC, ppChkTIPO_FRETES and ppChkTIPO_FRETEF.
    const auto tick = [&](const char *caption, const char *field, const char *checked = "1", double left = 0) {
        e.push_back(checkBox(QStringLiteral("ppChk%1%2").arg(QLatin1String(field), QLatin1String(checked)),
                             QLatin1String(field), QLatin1String(checked), left, top));
        e.push_back(text(QStringLiteral("ppLblChk%1%2").arg(QLatin1String(field), QLatin1String(checked)),
                         QString::fromUtf8(caption), left + 5, top, 80));
    };
    // Leaves 1 mm above and below the heading, so a group moves the cursor by 7.5 mm. The first
    // one is called at 45, draws its heading at 46 and lets the rows continue at 52.5.
    const auto group = [&](const char *caption) {
        top += 1;
        e.push_back(heading(QStringLiteral("ppLbl") + QString::fromUtf8(caption), QString::fromUtf8(caption), top));
        top += kHeading + 1;
    };
    row("Produto:", "PRODUTO");
    row("Classificação Fiscal:", "CLASSIFICACAO_FISCAL");
    row("Grupo ICMS:", "GRUPO_ICMS");
    // Naming std::pair for the first entry is enough to fix the element type as a pair of const
    // char pointers; the braces after it are converted to the same type.
    for (const auto &[caption, field] :
         {std::pair{"Destaca IPI Base de Cálculo Imposto", "DESTACA_IPI_BASE_CALCULO_ICMS"},
          {"Substituição Tributária PIS/CONFINS", "SUBSTITUICAO_PIS_COFINS"},
          {"Permite Desconto Diferença ICMS", "DESCONTA_DIFERENCA_ICMS"},
          {"Substituição Tributária Retenção", "SUBSTITUICAO_RETENCAO"},
          {"Papel Imune", "PAPEL_IMUNE"}}) {
        tick(caption, field);
        top += kRow;
    }
    row("Número RECOPI:", "NUMERO_RECOPI");
    group("FATURAMENTO");
    row("Descrição Faturamento:", "DESCRICAO_FATURAMENTO");
    row("Descrição Ministério:", "DESCRICAO_MINISTERIO");
    // Written out instead of using row(), because the value of this line is three check boxes on
    // one field, with C, S and F as their checked values, and the cursor must stay until they are
    // placed.
    e.push_back(text(QStringLiteral("ppLblTIPO_FRETE"), QStringLiteral("Tipo de Frete:"), 0, top, 55, true));
    tick("Carne", "TIPO_FRETE", "C", 55);
    tick("Sebo", "TIPO_FRETE", "S", 85);
    tick("Farinha", "TIPO_FRETE", "F", 115);
    top += kRow;
    row("Tipo de Peça:", "TIPO_PECA");
    row("NBM:", "NBM");
    row("Código INAC:", "CODIGO_INAC");
    row("HAM:", "HAM");
    // The part after the semicolon is the pattern for negative numbers, which keeps the minus sign
    // and the two decimals.
    row("Crédito Presumido:", "CREDITO_PRESUMIDO", QStringLiteral("#,0.00;-#,0.00"));
    tick("Comestível", "COMESTIVEL");
    tick("Utiliza Pagamento de Imposto à Vista", "UTILIZA_PAGAMENTO_ICMS", "1", 45);
    tick("Principal", "PRINCIPAL", "1", 120);
    top += kRow;
    group("EFD");
    row("Tipo:", "TIPO_EFD");
    row("Gênero", "GENERO_EFD");
    row("Classificação:", "CLASSIFICACAO_EFD");
    row("Código EX:", "CODIGO_EX_IPI");
    row("Código do Serviço:", "CODIGO_LST");
    row("Alíquota ICMS:", "ALIQUOTA_ICMS_INTERNO", QStringLiteral("0.00 %"));
    group("COMBUSTÍVEL");
    row("Código ANP:", "CODIGO_PRODUTO_ANP");
    row("Descrição ANP:", "DESCRICAO_PRODUTO_ANP");
    row("Percentual de Gás Natural p/ GLP:", "ANP_PERCENTUAL_MIXGN");
    // The height comes from the cursor, 157.5 + 2 = 159.5 mm. The elements are moved away here
    // while the helpers still refer to them, so no row, tick or group may be called after this
    // line.
    Band detail = band(QStringLiteral("ppDetailBand17"), top + kSectionGap, std::move(e));

    // The column captions start at 6 mm and the band ends at 11.5. Their left edges, 2, 130 and
    // 170, are repeated in the detail band below and must match it.
    Band changesTitle = band(
        QStringLiteral("ppTitleBandAlteracoes"), kHeading + kRow + 1,
        {heading(QStringLiteral("ppLblAlteracoes"), QStringLiteral("ALTERAÇÕES")),
         text(QStringLiteral("ppLblDescricaoAlteracao"), QStringLiteral("Descrição"), 2, kHeading + 0.5, 100, true),
         text(QStringLiteral("ppLblUsuarioAlteracao"), QStringLiteral("Usuário"), 130, kHeading + 0.5, 35, true),
         text(QStringLiteral("ppLblDataAlteracao"), QStringLiteral("Data"), 170, kHeading + 0.5, 27, true)});
    Band change = band(QStringLiteral("ppDetailBand16"), kRow,
                       {memo(QStringLiteral("ppMemoAlteracao"), QStringLiteral("DESCRITIVO"), 2, 0, 125, kRow),
                        value(QStringLiteral("ppDBUSUARIO_ALTERACAO"), QStringLiteral("USUARIO_ALTERACAO"), 130, 0, 35),
                        value(QStringLiteral("ppDBDATA_ALTERACAO"), QStringLiteral("DATA_ALTERACAO"), 170, 0, 27,
                              QStringLiteral("dd/mm/yyyy"))});
    // Nested in the detail and not added to the report's own bands, so the changes follow the
    // product they belong to. It has to be attached before the detail is moved into the body.
    detail.subReports = {subReport(QStringLiteral("ppSubReportAlteracoes"), QStringLiteral("BDERelatorioFiscalLog"),
                                   std::move(changesTitle), std::move(change))};
    d.body.detail = std::move(detail);
    return d;
}

} // namespace zelta::exportorders::techsheet
