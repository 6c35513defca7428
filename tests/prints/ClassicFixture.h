// What the classic print tests stand on: the host's certificate window with its header filled, report
// rows given as fixed rows (for the prints that read the host's report) or a shipment in the database
// (for the prints that bring their own statement), and the printers opened wide enough for every layout.
//
// Item i of a report or invoice is "PRODUTO ii" of i x 1000 + 0,250 kg and i x 10 boxes ("CAIXAS"); the
// header holds series 1, -18 GRAUS, 3 copies, seal time 18:30; today is 20/03/2024.
#pragma once

#include "PrintFixture.h"
#include "contract/MultiSelectGrid.h"
#include "contract/U_CertificadoInspecao.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/ValueEdits.h"
#include "prints/contract/CertificateWindow.h"

#include <algorithm>

namespace zelta::prints::testing {

using host::TF_CertificadoInspecao;
using ClassicExport = void (*)(TF_CertificadoInspecao **);

// One accepted write in the call log's form.
inline QString at(int page, int line, int column, const QString &text, int style = 64)
{
    return QStringLiteral("P%1 L%2 C%3 S%4 \"%5\"").arg(page).arg(line).arg(column).arg(style).arg(text);
}

inline QString padded(const QString &text, int width)
{
    return QStringLiteral("%1").arg(text, width);
}

inline QString produto(int i)
{
    return QStringLiteral("PRODUTO %1").arg(i, 2, 10, QLatin1Char('0'));
}

inline QString pesoDe(int i)
{
    return QStringLiteral("%1.000,250").arg(i);
}

inline QString quantidadeDe(int i)
{
    return QStringLiteral("%1,00").arg(i * 10);
}

// The log's writes of one page.
inline QStringList pageOf(const QStringList &log, int page)
{
    QStringList found;
    const QString prefix = QStringLiteral("P%1 ").arg(page);
    for (const QString &entry : log)
        if (entry.startsWith(prefix))
            found << entry;
    return found;
}

// Sorted as the call log sorts: by page, line and column (expected lists are written in table order).
inline QStringList sortedLog(QStringList log)
{
    const auto key = [](const QString &entry) {
        const QStringList parts = entry.split(u' ');
        return std::tuple(parts[0].mid(1).toInt(), parts[1].mid(1).toInt(), parts[2].mid(1).toInt());
    };
    std::stable_sort(log.begin(), log.end(), [&](const QString &a, const QString &b) { return key(a) < key(b); });
    return log;
}

class ClassicTest : public PrintTest
{
protected:
    void SetUp() override
    {
        PrintTest::SetUp();
        window.edSerie->setText(QStringLiteral("1"));
        window.edGrau1->setText(QStringLiteral("-18"));
        window.edVias->setValue(3);
        window.AdrockDateTimeEdit3->setTime(QTime(18, 30));
        reopen(*window.Q_Empresa, QStringLiteral("SELECT 1 CODIGO_EMPRESA, 'CAMPO GRANDE - MS' CIDADE, "
                                                 "'FRIGORIFICO ZELTA S.A.' NOME_EMPRESA FROM DUAL"));
        window.QuantidadePedidos = 1;
        window.RDprint1->setColumnsPerLine(160);
        window.RDprint2->setColumnsPerLine(140);
        window.RDprint1->open();
        window.RDprint2->open();
    }

    // Q_Pedidos: one order with this certificate observation (in place of the host's orders).
    void orderObservation(const QString &observation)
    {
        window.Q_Pedidos->close();
        window.Q_Pedidos->sql().setText(
            QStringLiteral("SELECT 531 SEQUENCIAL_PEDIDO, :OBS OBSERVACAO_CERTIFICADO FROM DUAL"));
        window.Q_Pedidos->paramByName(QStringLiteral("OBS")).setAsString(observation);
        window.Q_Pedidos->open();
    }

    // `count` report rows of the host's report; `columns` replaces the listed columns of every row.
    void reportRows(int count, const QString &rowObservation = {}, const QMap<QString, QString> &columns = {})
    {
        QMap<QString, QString> values{
            {"NATUREZA_VOLUME", "'CAIXAS'"},
            {"NOTAS", "'15880'"},
            {"CONSIGNATARIO", "'CLIENTE UM'"},
            {"DESTINO", "'SHANGHAI - SH'"},
            {"REMETENTE", "'FRIGORIFICO ZELTA'"},
            {"EMBARCADOR", "'ZELTA EMBARCADOR'"},
            {"MEIO_TRANSPORTE", "'CAMINHAO PLACA: ABC-1234'"},
            {"NUMERO_LACRE", "'LACRE77'"},
            {"PONTO_EMBARQUE", "'CAMPO GRANDE - MS'"},
            {"ESTABELECIMENTO_ORIGEM", "'ESTAB. ORIGEM'"},
            {"SIF", "'1234'"},
            {"CIDADE", "'CAMPO GRANDE'"},
            {"SIF_EMPRESA", "'4321'"},
            {"NOME_FANTASIA", "'ZELTA'"},
            {"PLACA_VEICULO", "'ABC-1234'"},
            {"CODIGO_EMPRESA", "1"},
            {"EMBALAGEM", "'CX'"},
            {"data_emissao", "TO_DATE('15/03/2024', 'DD/MM/YYYY')"},
        };
        for (auto it = columns.begin(); it != columns.end(); ++it)
            values[it.key()] = it.value();
        QString fixed;
        for (auto it = values.begin(); it != values.end(); ++it)
            fixed += QStringLiteral(", %1 %2").arg(it.value(), it.key());
        QStringList selects;
        for (int i = 1; i <= std::max(count, 1); ++i)
            selects << QStringLiteral("SELECT '%1' DESCRICAO, %2 PESO, %3 QUANTIDADE, %3 NUMERO_VOLUMES, "
                                      ":OBS OBSERVACAO_CERTIFICADO%4 "
                                      "FROM DUAL%5")
                           .arg(produto(i))
                           .arg(QString::number(i * 1000 + 0.25, 'f', 2))
                           .arg(i * 10)
                           .arg(fixed)
                           .arg(count == 0 ? QStringLiteral(" WHERE 1 = 0") : QString());
        window.Q_Relatorio->close();
        window.Q_Relatorio->sql().setText(
            QStringLiteral("SELECT * FROM (%1) ORDER BY DESCRICAO").arg(selects.join(QStringLiteral(" UNION ALL "))));
        window.Q_Relatorio->paramByName(QStringLiteral("OBS")).setAsString(rowObservation);
        window.Q_Relatorio->open();
    }

    // A shipment in the database: company 1, order 531 on shipping list 611, invoice 16001 + k for the
    // k-th count, holding products 1 to count. `clients` gives each invoice's client (101 or 102).
    void shipment(const QList<int> &invoices, const QString &orderObservation = {}, const QList<int> &clients = {})
    {
        execute(QStringLiteral(
            "INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CIDADE, UF, SIF, NOME_FANTASIA) "
            "VALUES (1, 'FRIGORIFICO TESTE', 'CAMPO GRANDE', 'MS', 4321, 'TESTE')"));
        execute(QStringLiteral("INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, CIDADE, UF) "
                               "VALUES (101, 'CLIENTE UM', 'SHANGHAI', 'SH')"));
        execute(QStringLiteral("INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, CIDADE, UF) "
                               "VALUES (102, 'CLIENTE DOIS', 'SANTIAGO', 'RM')"));
        execute(QStringLiteral(
            "INSERT INTO ZELTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, DATA_SAIDA, PLACA_VEICULO, NUMERO_LACRE, "
            "CODIGO_VEICULO) "
            "VALUES (611, TO_DATE('21/03/2024 17:40', 'DD/MM/YYYY HH24:MI'), 'ABC-1234', 'LACRE77', 11)"));
        for (int order : {531, 532, 533})
            execute(QStringLiteral("INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, "
                                   "SEQUENCIAL_ROMANEIO, SITUACAO, "
                                   "OBSERVACAO_CERTIFICADO) VALUES (:P, 1, 611, 'F', :OBS)"),
                    {{QStringLiteral("P"), order}, {QStringLiteral("OBS"), orderObservation}});
        int most = 0;
        for (int count : invoices)
            most = std::max(most, count);
        for (int i = 1; i <= most; ++i)
            execute(QStringLiteral("INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, "
                                   "DESCRICAO_CERTIFICADO, ESPECIE_VOLUME) "
                                   "VALUES (:P, :P, :D, 'CAIXAS')"),
                    {{QStringLiteral("P"), i}, {QStringLiteral("D"), produto(i)}});
        for (int k = 0; k < invoices.size(); ++k) {
            execute(QStringLiteral("INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, "
                                   "NOTA_SAIDA, DATA_EMISSAO, "
                                   "CODIGO_CLIENTE, SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, SITUACAO) "
                                   "VALUES (:N, 1, :NOTA, TO_DATE('21/03/2024', 'DD/MM/YYYY'), :C, 531, 611, 'G')"),
                    {{QStringLiteral("N"), 700 + k},
                     {QStringLiteral("NOTA"), 16001 + k},
                     {QStringLiteral("C"), k < clients.size() ? clients[k] : 101}});
            for (int i = 1; i <= invoices[k]; ++i)
                execute(QStringLiteral("INSERT INTO ZELTA_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_NOTA_SAIDA, "
                                       "SEQUENCIAL_PRODUTO, QUANTIDADE, PESO) "
                                       "VALUES (:N, :P, :Q, :W)"),
                        {{QStringLiteral("N"), 700 + k},
                         {QStringLiteral("P"), i},
                         {QStringLiteral("Q"), i * 10},
                         {QStringLiteral("W"), i * 1000 + 0.25}});
        }
    }

    // The host's duties for the shipment's orders (key list, datasets, the marked orders), keeping the
    // window's header.
    void prepareShipment(const QList<int> &orders = {531})
    {
        TF_CertificadoInspecao::PrintSetup setup;
        setup.orders = orders;
        setup.printer = TF_CertificadoInspecao::Printer::RDprint2;
        setup.columnsRDprint2 = 140;
        window.prepareForPrint(setup);
    }

    void setMemo(const QString &text) { setMemoText(*window.Memo1, text); }

    QStringList print(ClassicExport exported, textprinter::TextPrinter *printer)
    {
        TF_CertificadoInspecao *variable = &window;
        exported(&variable);
        return callLog(*printer);
    }

    TF_CertificadoInspecao window{DatabaseName};
};

} // namespace zelta::prints::testing
