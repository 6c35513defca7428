// The bank-slip JSON column maps.
#include "framework/session/UDeDadosParaJSON.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace zelta;

TEST(DeDadosParaJSON, SlipFields)
{
    const QList<EntradaJSON> &titulo = CamposTitulo();
    ASSERT_EQ(titulo.size(), 58);
    EXPECT_EQ(std::count_if(titulo.begin(), titulo.end(), [](const EntradaJSON &e) { return e.texto.isEmpty(); }), 26);
    for (const EntradaJSON &entry : titulo) {
        EXPECT_EQ(entry.texto, entry.objeto.NomeColunaDataSet());
        const bool money = entry.objeto.NomeColunaAPI() == QLatin1String("TituloValor");
        EXPECT_EQ(entry.objeto.TipoDoCampoJSON(), money ? TJSONTipoCampo::tpMoney : TJSONTipoCampo::tpString);
    }
    EXPECT_EQ(titulo.first().objeto.NomeColunaAPI(), "TituloLocalPagamento");
    EXPECT_EQ(titulo.last().objeto.NomeColunaAPI(), "TituloTipoCobranca");
    EXPECT_EQ(CamposImpressao().first().objeto.TipoDoCampoJSON(), TJSONTipoCampo::tpInteger);
}

TEST(DeDadosParaJSON, OtherDocumentsCarryTheirKeyInTheText)
{
    EXPECT_EQ(CamposCedente().size(), 11);
    EXPECT_EQ(CamposConta().size(), 10);
    ASSERT_EQ(CamposConvenio().size(), 15);
    for (const auto *list : {&CamposCedente(), &CamposConta(), &CamposConvenio()})
        for (const EntradaJSON &entry : *list) {
            EXPECT_FALSE(entry.texto.isEmpty());
            EXPECT_TRUE(entry.objeto.NomeColunaAPI().isEmpty());
            EXPECT_TRUE(entry.objeto.NomeColunaDataSet().isEmpty());
        }
    EXPECT_EQ(CamposConvenio()[8].texto, "Conta");
    EXPECT_EQ(CamposConvenio()[8].objeto.TipoDoCampoJSON(), TJSONTipoCampo::tpInteger);
    EXPECT_EQ(CamposConta()[8].objeto.TipoDoCampoJSON(), TJSONTipoCampo::tpBoolean);
}
