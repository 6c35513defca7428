// Every compact export on a full page and on one item more: where its item area ends, whether a
// full page stays alone, and where "CONTINUA..." goes when the last item moves to a second page.
#include "CompactFixture.h"

namespace zelta::prints::testing {
namespace {

struct PageCase
{
    const char *name;
    CompactExport exported;
    int guideModel;
    int firstLine;
    int rowsPerPage;
    int continuaLine; // 0: the export prints no "CONTINUA..."
    int continuaColumn;
};

// "CONTINUA..." usually stands on the line after the last item: 15 + 10 = 25 for the vendral
// certificate. The colmeda and quirano certificates print it beside the last item instead, on 36
// and 21. These rows hold for an edible order.
const PageCase Cases[] = {
    {"vendral certificate", ex_impressao_certificado_sanitario_vendral, 0, 15, 10, 25, 124},
    {"vendral guide", ex_ImpressaoGuiaTransitoVendral, 0, 15, 10, 25, 125},
    {"rxtcarnes certificate", ex_impressao_certificado_sanitario_rxtcarnes, 0, 14, 10, 24, 125},
    {"rxtcarnes guide, model 0", ex_impressao_guia_transito_rxtcarnes, 0, 15, 9, 24, 125},
    {"rxtcarnes guide, model 1", ex_impressao_guia_transito_rxtcarnes, 1, 16, 12, 28, 125},
    {"kdl_alimentos certificate", ex_impressao_certificado_sanitario_kdl_alimentos, 0, 12, 11, 23, 125},
    {"kdl_alimentos guide", ex_impressao_guia_transito_kdl_alimentos, 1, 12, 12, 24, 125},
    {"colmeda certificate", ex_impressao_certificado_sanitario_colmeda, 0, 15, 22, 36, 135},
    {"colmeda guide", ex_impressao_guia_transito_colmeda, 0, 15, 22, 37, 135},
    {"quirano certificate", ex_impressao_certificado_sanitario_quirano, 0, 12, 10, 21, 140},
    {"sermide guide", ex_ImpressaoGuiaTransitoSermide, 0, 11, 12, 0, 0},
    {"quirano guide", ex_impressao_guia_transito_quirano, 0, 13, 9, 0, 0},
    {"velmar guide", ex_impressao_guia_transito_velmar, 0, 15, 12, 0, 0},
    {"sermide_lavrel guide", ex_impressao_guia_transito_sermide_lavrel, 0, 11, 12, 0, 0},
};

class CompactPageTest : public CompactTest
{
protected:
    QStringList printItems(const PageCase &c, int items)
    {
        // open() starts a new print, so that pageCount() and the log belong to this case alone.
        // Model and rows must be set before the print reads them.
        window.RDprint1->open();
        window.ModeloGuia = c.guideModel;
        reportRows(items);
        return print(c.exported);
    }

    // The opening quote in the filter keeps only entries whose text starts with "PRODUTO ". That
    // is one entry for each item, so the size of the result is the number of items printed.
    static QStringList itemLines(const QStringList &log) { return log.filter(QStringLiteral("\"PRODUTO ")); }
};

TEST_F(CompactPageTest, AFullPageStaysOnePage)
{
    shipOrder(701, 1);
    for (const PageCase &c : Cases) {
        const QStringList items = itemLines(printItems(c, c.rowsPerPage));
        EXPECT_EQ(window.RDprint1->pageCount(), 1) << c.name;
        // An ASSERT, because first() and last() below need a list that is not empty.
        ASSERT_EQ(items.size(), c.rowsPerPage) << c.name;
        EXPECT_TRUE(items.first().startsWith(QStringLiteral("P1 L%1 ").arg(c.firstLine))) << c.name;
        // The last item of a full page stands on firstLine + rowsPerPage - 1, for example 15 + 10
        // - 1 = 24. The blank after %1 makes the line number match as a whole.
        EXPECT_TRUE(items.last().startsWith(QStringLiteral("P1 L%1 ").arg(c.firstLine + c.rowsPerPage - 1))) << c.name;
        EXPECT_FALSE(log().join(u'\n').contains(QLatin1String("CONTINUA"))) << c.name;
    }
}

TEST_F(CompactPageTest, OneItemMoreGoesToASecondPage)
{
    shipOrder(701, 1);
    for (const PageCase &c : Cases) {
        const QStringList log = printItems(c, c.rowsPerPage + 1);
        ASSERT_EQ(window.RDprint1->pageCount(), 2) << c.name;
        // Searches by name and expects exactly one entry, so the additional item may not also be
        // printed on page 1.
        const QStringList lastItem = itemLines(log).filter(itemName(c.rowsPerPage + 1));
        ASSERT_EQ(lastItem.size(), 1) << c.name;
        EXPECT_TRUE(lastItem.first().startsWith(QStringLiteral("P2 L%1 ").arg(c.firstLine))) << c.name;
        const QStringList continua = log.filter(QLatin1String("CONTINUA..."));
        if (c.continuaLine == 0) {
            EXPECT_TRUE(continua.isEmpty()) << c.name;
        } else
            EXPECT_EQ(continua, QStringList{at(1, c.continuaLine, c.continuaColumn, QStringLiteral("CONTINUA..."))})
                << c.name;
    }
}

// Consignee and destination vary between the orders: the footers print "DIVERSOS" for both.
TEST_F(CompactPageTest, DiversosWhenTheOrdersGoToSeveralClients)
{
    shipOrder(701, 1);
    shipOrder(702, 1);
    window.QuantidadePedidos = 2;
    // The columns that do not matter here, left empty. The same text goes into both halves of the
    // UNION ALL, which keeps their column counts equal.
    const QString others = QStringLiteral("'' NOTAS, '' REMETENTE, '' EMBARCADOR, '' PONTO_EMBARQUE, '' MARCA, "
                                          "'' ESTABELECIMENTO_ORIGEM, '' SIF, '' PLACA_VEICULO, '' NUMERO_LACRE, "
                                          "'' OBSERVACAO_CERTIFICADO");
    reopen(*window.Q_Relatorio,
           QStringLiteral("SELECT 'PRODUTO 01' DESCRICAO, 1 PESO, 1 QUANTIDADE, 'CAIXAS' NATUREZA_VOLUME, "
                          "'CLIENTE UM' CONSIGNATARIO, 'SHANGHAI - SH' DESTINO, %1 FROM DUAL UNION ALL "
                          "SELECT 'PRODUTO 02', 1, 1, 'CAIXAS', 'CLIENTE DOIS', 'SANTIAGO', %1 FROM DUAL")
               .arg(others));
    const QStringList log = print(ex_ImpressaoGuiaTransitoVendral);
    EXPECT_TRUE(window.ImprimeDiversos);
    EXPECT_TRUE(log.contains(at(1, 28, 90, QStringLiteral("DIVERSOS"))));
    EXPECT_TRUE(log.contains(at(1, 30, 90, QStringLiteral("DIVERSOS"))));
}

} // namespace
} // namespace zelta::prints::testing
