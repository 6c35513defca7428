// The host's stand-alone certificate window TF_CertificadoInspecaoAvulsa: a certificate or transit guide
// typed by hand, the products in Q_Certificado_Avulsa and the header values in the edits. The two
// stand-alone print exports receive the address of the host's variable that holds it; the host and
// libzelta.so are built from this one declaration. RetiraQuebraLinha is the library's; the rest is the
// host's.
#pragma once

#include <QString>
#include <QWidget>

namespace zelta::data {
class DataSource;
class Query;
} // namespace zelta::data
namespace zelta::textprinter {
class TextPrinter;
}
namespace zelta::widgets {
class DataGrid;
class Edit;
class Memo;
} // namespace zelta::widgets

namespace zelta::host {

class TF_CertificadoInspecaoAvulsa : public QWidget
{
public:
    explicit TF_CertificadoInspecaoAvulsa(const QString &databaseName, QWidget *parent = nullptr);
    ~TF_CertificadoInspecaoAvulsa() override;

    // Components the prints use; every edit is upper case and printed as it stands.
    widgets::Edit *Edit2;               // "Consignatário:"
    widgets::Edit *Edit3;               // "Meio de Transporte:"
    widgets::Edit *Edit4;               // "Destino:"
    widgets::Edit *Edit5;               // "Hora de Lacração do veículo:"
    widgets::Edit *Edit6;               // seal number
    widgets::Edit *Edit7;               // "Quantidade de via(s):"
    data::Query *Q_Certificado_Avulsa;  // DESCRICAO, PESO, VOLUME, NATUREZA
    textprinter::TextPrinter *RDprint1; // 44 x 136, six lines per inch, 17 cpi
    widgets::Edit *Edit9;               // "Série"
    widgets::Edit *Edit8;               // "Nota Fiscal Nº "
    data::Query *Q_Empresa;             // DESCRICAO_CIDADE ("city - UF")
    widgets::Edit *Edit10;              // temperature value
    widgets::Edit *Edit11;              // temperature unit
    widgets::Edit *Edit12;              // "Ponto de Embarque:"
    widgets::Edit *Edit13;              // "Remetente:"
    widgets::Edit *Edit14;              // "Estabelecimento de Origem:"
    widgets::Edit *Edit15;              // "Embarcador:"
    widgets::Memo *Memo1;               // "Observação"

    // Library side: the text with every carriage return and line feed turned into a blank.
    QString RetiraQuebraLinha(const QString &Texto) const;

    // Host side: opens the products typed so far and the company `company`, then openReport.
    void prepareForPrint(int company, int columns = PrintColumns);
    // Host side: opens a report on RDprint1 with the window's geometry and `columns` columns (whatever
    // an earlier print changed is reset).
    void openReport(int columns = PrintColumns);

    // Columns of the report the host opens: wider than the window's design (136).
    static constexpr int PrintColumns = 160;

private:
    void createComponents(const QString &databaseName);
    void layOut();

    data::DataSource *DS_Certificado_Avulsa;
    widgets::DataGrid *DBGrid1;
};

} // namespace zelta::host
