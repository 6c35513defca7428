/*
 * Fills the window, database and report that a compact print reads, and computes the text its
 * pages should hold. A test adds orders and report rows after the setup, prints, and compares the
 * returned log with expected writes, which sortedLog() lets it gather in any order. One formula
 * per item number stands behind both the report's SQL and the expected totals, so the two must
 * change together.
 */
#include "CompactFixture.h"

#include "platform/data/Formats.h"

namespace zelta::prints::testing {

QString itemWeight(int item)
{
    return weightOf(item, item);
}

QString itemQuantity(int item)
{
    return quantityOf(item, item, 2);
}

QString weightOf(int from, int to)
{
    // The same i x 1000 + 0.25 that reportRows() puts in PESO: items 1 to 11 give 66002.75.
    // Quarters are exact in binary, so the sum carries no rounding error.
    double total = 0;
    for (int i = from; i <= to; ++i)
        total += i * 1000 + 0.25;
    return data::formatFloat(QStringLiteral(",0.000"), total);
}

QString quantityOf(int from, int to, int decimals)
{
    double total = 0;
    for (int i = from; i <= to; ++i)
        total += i * 10;
    // Only 3 selects three decimals; any other value gives two. Item rows use two, while some
    // footers show the same sum with three.
    return data::formatFloat(decimals == 3 ? QStringLiteral(",0.000") : QStringLiteral(",0.00"), total);
}

QStringList itemRow(int page, int line, int item, const ItemColumns &columns)
{
    return {at(page, line, columns.description, itemName(item)),
            at(page, line, columns.weight, padded(itemWeight(item), columns.weightWidth)),
            at(page, line, columns.quantity, padded(itemQuantity(item), columns.quantityWidth)),
            at(page, line, columns.nature, QStringLiteral("CAIXAS"))};
}

QStringList sortedLog(QStringList log)
{
    const auto place = [](const QString &entry) {
        const QStringList parts = entry.split(u' ');
        return std::tuple(parts[0].mid(1).toInt(), parts[1].mid(1).toInt(), parts[2].mid(1).toInt());
    };
    std::stable_sort(log.begin(), log.end(), [&](const QString &a, const QString &b) { return place(a) < place(b); });
    return log;
}

void CompactTest::SetUp()
{
    // Must run first: it opens the session and attaches the database used below.
    PrintTest::SetUp();
    execute(QStringLiteral("INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CIDADE, UF, SIF) "
                           "VALUES (1, 'FRIGORIFICO TESTE', 'CAMPO GRANDE', 'MS', 1234)"));
    setBillingMethod(QStringLiteral("METODO_A"));
    // This company name differs from the report's sender, FRIGORIFICO ZELTA, so a page shows which
    // of the two was printed.
    reopen(*window.Q_Empresa,
           QStringLiteral("SELECT 'CAMPO GRANDE - MS' CIDADE, 'FRIGORIFICO TESTE' NOME_EMPRESA FROM DUAL"));
    reopen(*window.Q_Verifica_Imprime_Dados,
           QStringLiteral("SELECT 0 IMPRIME_DADOS_CERTIFICADO, 0 SOMA_FRETE_NOTA FROM DUAL"));
    setSifs({QStringLiteral("1234"), QStringLiteral("2345")});
    window.edSerie->setText(QStringLiteral("1"));
    window.edGrau1->setText(QStringLiteral("-18"));
    window.edVias->setValue(3);
    window.AdrockDateTimeEdit3->setTime(QTime(18, 30));
    window.NumeroDocumento = 4711;
    window.QuantidadePedidos = 1;
    window.RDprint1->setColumnsPerLine(160);
    window.RDprint1->open();
}

void CompactTest::shipOrder(int order, int edible)
{
    // The order number is also the key of its invoice, product, order item and item lot, so a
    // second call with the same order would repeat keys.
    const db::Binds binds{{QStringLiteral("O"), order}, {QStringLiteral("E"), edible}};
    execute(QStringLiteral("INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, :O)"), binds);
    execute(QStringLiteral("INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA) VALUES (:O, 1)"), binds);
    execute(QStringLiteral("INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, COMESTIVEL) VALUES (:O, :E)"), binds);
    execute(
        QStringLiteral("INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO) VALUES (:O, :O)"),
        binds);
    execute(QStringLiteral(
                "INSERT INTO ZELTA_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO) VALUES (:O, :O)"),
            binds);
    execute(
        QStringLiteral(
            "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO) VALUES (:O, :O, :O)"),
        binds);
    execute(QStringLiteral(
                "INSERT INTO ZELTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO) VALUES (:O, :O)"),
            binds);
    // Order 701 gets lots 7011, 7012 and 7013; the last carries a SIF other than the company's and
    // is expected to stay unmarked.
    for (const auto &[lot, sif] : {std::pair(1, "1234"), std::pair(2, "1234"), std::pair(3, "9999")})
        execute(
            QStringLiteral(
                "INSERT INTO ZELTA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, CODIGO_SIF, ID_ITEM_PEDIDO_LOTE) VALUES (:L, :S, :O)"),
            {{QStringLiteral("L"), order * 10 + lot},
             {QStringLiteral("S"), QString::fromLatin1(sif)},
             {QStringLiteral("O"), order}});
}

void CompactTest::reportRows(int items, const QString &dates, const QString &observation, int datesFrom)
{
    const QString constants =
        QStringLiteral(
            "'15880' NOTAS, 'CLIENTE UM' CONSIGNATARIO, 'SHANGHAI - SH' DESTINO, 'FRIGORIFICO ZELTA' REMETENTE, "
            "'ZELTA EMBARCADOR' EMBARCADOR, 'CAMPO GRANDE - MS' PONTO_EMBARQUE, 'ZELTA' MARCA, "
            "'' ESTABELECIMENTO_ORIGEM, '1234' SIF, 'ABC-1234' PLACA_VEICULO, 'OS1234567' NUMERO_LACRE, "
            "'CAMINHAO PLACA: ABC-1234' MEIO_TRANSPORTE, 'CAMPO GRANDE' CIDADE, '18:00' HORA_LACRE, "
            "TO_DATE('15/03/2024', 'DD/MM/YYYY') DATA_EMISSAO, '%1' OBSERVACAO_CERTIFICADO")
            .arg(observation);
    // Dates and observation land inside quoted SQL literals, so they must not hold a single quote.
    // The constants are filled in last, so a percent sign in the observation is not taken for a
    // placeholder.
    QStringList rows;
    for (int i = 1; i <= items; ++i)
        rows
            << QStringLiteral(
                   "SELECT '%1' DESCRICAO, %2 PESO, %3 QUANTIDADE, 'CAIXAS' NATUREZA_VOLUME, '%4' producao_validade_produto, %5 FROM DUAL")
                   .arg(itemName(i))
                   .arg(QString::number(i * 1000 + 0.25, 'f', 2))
                   .arg(i * 10)
                   .arg(i >= datesFrom ? dates : QString())
                   .arg(constants);
    // With no items the SELECT still names its columns, and WHERE 1 = 0 leaves it without rows.
    if (rows.isEmpty())
        rows
            << QStringLiteral(
                   "SELECT '' DESCRICAO, 0 PESO, 0 QUANTIDADE, '' NATUREZA_VOLUME, '' producao_validade_produto, %1 FROM DUAL WHERE 1 = 0")
                   .arg(constants);
    // Sorting by description matches item order up to item 99, because itemName() pads to two
    // digits.
    reopen(*window.Q_Relatorio, rows.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY 1"));
}

void CompactTest::setSifs(const QStringList &sifs)
{
    QStringList rows;
    for (const QString &sif : sifs)
        rows << QStringLiteral("SELECT '%1' SIF FROM DUAL").arg(sif);
    // Needs at least one number, since an empty list would leave no statement to open.
    reopen(*window.Q_SIF, rows.join(QStringLiteral(" UNION ALL ")));
}

QStringList CompactTest::print(CompactExport exported)
{
    TF_CertificadoInspecao *variable = &window;
    exported(&variable);
    return log();
}

QStringList CompactTest::markedLots(const QString &kind, int number)
{
    QStringList lots;
    for (db::Cursor rows =
             session->select(QStringLiteral("SELECT ID_LOTE_ENTRADA FROM ZELTA_PCP.LOTE_ENTRADA "
                                            "WHERE TIPO_DOCUMENTO = :K AND NUMERO_DOCUMENTO = :N ORDER BY 1"),
                             {{QStringLiteral("K"), kind}, {QStringLiteral("N"), number}});
         rows.next();)
        lots << rows.text(0);
    return lots;
}

} // namespace zelta::prints::testing
