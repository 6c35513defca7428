// How the columns of a bank-slip dataset map to the keys of the JSON documents of a bank-slip web
// interface: the slip ("Titulo", with its payer), its printing, the assignor ("Cedente"), the bank
// account ("Conta") and the agreement ("Convenio"). Data only: nothing of the system reads it yet.
#pragma once

#include <QList>
#include <QString>

namespace zelta {

enum class TJSONTipoCampo { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };

class TDeDadosParaJSON
{
public:
    TDeDadosParaJSON(const QString &ANomeColunaDataSet, const QString &ANomeColunaAPI, TJSONTipoCampo ATipoDoCampoJSon)
        : FNomeColunaDataSet(ANomeColunaDataSet), FNomeColunaAPI(ANomeColunaAPI), FTipoDoCampoJSON(ATipoDoCampoJSon)
    {}

    const QString &NomeColunaDataSet() const { return FNomeColunaDataSet; }
    void SetNomeColunaDataSet(const QString &value) { FNomeColunaDataSet = value; }
    const QString &NomeColunaAPI() const { return FNomeColunaAPI; }
    void SetNomeColunaAPI(const QString &value) { FNomeColunaAPI = value; }
    TJSONTipoCampo TipoDoCampoJSON() const { return FTipoDoCampoJSON; }
    void SetTipoDoCampoJSON(TJSONTipoCampo value) { FTipoDoCampoJSON = value; }

private:
    QString FNomeColunaDataSet;
    QString FNomeColunaAPI;
    TJSONTipoCampo FTipoDoCampoJSON;
};

// An entry of a list: its text and the mapping it carries.
struct EntradaJSON
{
    QString texto;
    TDeDadosParaJSON objeto;
};

// The slip's fields: the entry's text is the dataset column (empty where the key has no column).
const QList<EntradaJSON> &CamposTitulo();
// The printing's field: the entry's text is the dataset column.
const QList<EntradaJSON> &CamposImpressao();
// The remaining documents' fields: the entry's text is the JSON key; the mapping carries only the type.
const QList<EntradaJSON> &CamposCedente();
const QList<EntradaJSON> &CamposConta();
const QList<EntradaJSON> &CamposConvenio();

} // namespace zelta
