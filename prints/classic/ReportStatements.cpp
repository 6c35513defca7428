/*
 * Builds the two Oracle SELECTs for the classic reports as text and runs neither. In both, an
 * inner query named TMP joins and sums the invoice items, and an outer query turns its minimum and
 * maximum columns into one value or a word for several. The tables, joins and filters are shared
 * through FromAndWhere, so a change there reaches both reports, while the select and GROUP BY
 * lists are separate and have to be kept in step by hand. The orders are read from key list 0 when
 * the statement is opened, so that list has to be filled first; an empty list gives a report
 * without rows.
 */
#include "prints/classic/ReportStatements.h"

namespace zelta::prints::classic {
namespace {

// The lines that only the certificate's form of the statement has, by the line they follow.
const char *const QtdeItemNota = "      , COUNT(1) OVER(PARTITION BY NOTAS) QTDE_ITEM_NOTA";
// This column and its GROUP BY line below go in together: Oracle refuses a selected column that is
// neither aggregated nor grouped.
const char *const ObservacaoCertificado = "            , PED.OBSERVACAO_CERTIFICADO ";
const char *const GroupByObservacaoCertificado = "               , PED.OBSERVACAO_CERTIFICADO ";

// The invoices of the orders in key list 0 that were issued or printed, with their client, company,
// shipping list, items, products and the products' certificate composition.
const QStringList FromAndWhere{
    "         FROM ZELTA_MAT.NOTA_SAIDA NOTA",
    "            , ZELTA_FIN.CLIENTE",
    "            , ZELTA_FIS.EMPRESA",
    "            , ZELTA_VEN.ROMANEIO",
    "            , ZELTA_VEN.ITEM_SAIDA_PRODUTO ITEM",
    "            , ZELTA_VEN.PRODUTO PROD",
    "            , ZELTA_VEN.PEDIDO PED",
    "            , ZELTA_VEN.COMPOSICAO_CERTIFICADO C",
    "        WHERE NOTA.CODIGO_CLIENTE = CLIENTE.CODIGO_CLIENTE",
    "          AND NOTA.CODIGO_EMPRESA = EMPRESA.CODIGO_EMPRESA",
    "          AND NOTA.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO",
    "          AND NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA",
    "          AND NOTA.SEQUENCIAL_PEDIDO = PED.SEQUENCIAL_PEDIDO",
    "          AND ITEM.SEQUENCIAL_PRODUTO = PROD.SEQUENCIAL_PRODUTO",
    "          AND PED.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO",
    "          AND ITEM.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO(+)",
    "          AND PED.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE=0)",
    "          AND (NOTA.SITUACAO = 'G' OR NOTA.SITUACAO = 'I')",
};

} // namespace

// The order of the list is the order of the SQL text, so each optional line is appended exactly
// between the fixed parts it belongs to. The optional lines start with their comma, which lets
// them drop out without leaving a stray one behind.
QStringList invoiceStatement(bool withCertificateObservation)
{
    // The DECODEs stand in the outer query because a SELECT cannot use its own aliases in its
    // column list. Equal ends give the value itself, different ends 'DIVERSOS': clients "A" and
    // "B" in one row give 'DIVERSOS', "A" and "A" give "A". DECODE takes two NULLs as equal, so a
    // missing name on both sides stays NULL.
    QStringList lines{
        " SELECT TMP.*",
        "      , DECODE(CONSIGNATARIO_INI, CONSIGNATARIO_FIM, CONSIGNATARIO_INI, 'DIVERSOS') CONSIGNATARIO",
        "      , DECODE(DESTINO_INI, DESTINO_FIM, DESTINO_INI, 'DIVERSOS') DESTINO",
        "      , DECODE(ENDERECO_DESTINO_INI, ENDERECO_DESTINO_FIM, ENDERECO_DESTINO_INI, 'DIVERSOS') "
        "ENDERECO_DESTINO",
    };
    // Counted in the outer query, after the grouping, so it gives report rows and not invoice
    // items: an invoice with two plain products and one product split into two different
    // compositions counts 4.
    if (withCertificateObservation)
        lines << QtdeItemNota;
    // The prints read these columns by alias, so renaming one breaks their fields. A product
    // without a composition row has NULL in C and keeps its own description, summed quantity and
    // summed weight. Otherwise the composition scales them: 10 packages with C.QUANTIDADE 2 give
    // 20, and a weight of 200 with C.PERCENTUAL 25 gives 50. Zero in either counts as not set.
    // QUANTIDADE_TOTAL is the number of rows in the report, not a sum of quantities, while
    // PESO_TOTAL does add up the scaled weights of every row.
    lines << QStringList{
        " FROM (",
        "       SELECT",
        "              DECODE(C.DESCRICAO,NULL,NVL(PROD.DESCRICAO_CERTIFICADO,PROD.DESCRICAO_FATURAMENTO), "
        "C.DESCRICAO) DESCRICAO",
        "            , PROD.ESPECIE_VOLUME NATUREZA_VOLUME",
        "            , EMPRESA.CIDADE||' - '||EMPRESA.UF PONTO_EMBARQUE",
        "            , EMPRESA.CIDADE",
        "            , EMPRESA.ENDERECO||' '||EMPRESA.NUMERO ENDERECO_ORIGEM",
        "            , EMPRESA.RAZAO_SOCIAL REMETENTE",
        "            , MAX(NVL(NOTA.MARCA, ' ')) MARCA",
        "            , MIN(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_INI",
        "            , MAX(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_FIM",
        "            , EMPRESA.ESTABELECIMENTO_ORIGEM",
        "            , EMPRESA.RAZAO_SOCIAL EMBARCADOR",
        "            , SUBSTR(ZELTA_FRO.DESCRICAO_EQUIPAMENTO(ROMANEIO.CODIGO_VEICULO),1,100)||' PLACA: "
        "'||ROMANEIO.PLACA_VEICULO MEIO_TRANSPORTE",
        "            , ROMANEIO.PLACA_VEICULO",
        "            , MIN(CLIENTE.CIDADE||' - '||CLIENTE.UF) DESTINO_INI",
        "            , MAX(CLIENTE.CIDADE||' - '||CLIENTE.UF) DESTINO_FIM",
        "            , MIN(CLIENTE.ENDERECO||' '||CLIENTE.NUMERO) ENDERECO_DESTINO_INI",
        "            , MAX(CLIENTE.ENDERECO||' '||CLIENTE.NUMERO) ENDERECO_DESTINO_FIM",
        "            , TO_CHAR(ROMANEIO.DATA_SAIDA, 'HH24:MI') HORA_LACRE",
        "            , ROMANEIO.NUMERO_LACRE",
        "            , NOTA.NOTA_SAIDA NOTAS",
        "            , DECODE(NVL(C.QUANTIDADE,0), 0, SUM(ITEM.QUANTIDADE), SUM(ITEM.QUANTIDADE) * "
        "NVL(C.QUANTIDADE,0)) QUANTIDADE",
        "            , DECODE(SUM(ITEM.PESO),0,0,DECODE(NVL(C.PERCENTUAL,0),0, SUM(ITEM.PESO), "
        "(SUM(ITEM.PESO) * NVL(C.PERCENTUAL,0))/100)) PESO",
        "            , COUNT(*) OVER() QUANTIDADE_TOTAL",
        "            , SUM(DECODE(SUM(ITEM.PESO),0,0,DECODE(NVL(C.PERCENTUAL,0),0, SUM(ITEM.PESO), "
        "(SUM(ITEM.PESO) * NVL(C.PERCENTUAL,0))/100))) OVER() PESO_TOTAL",
        "            , NOTA.DATA_EMISSAO",
        "            , PROD.SIF",
        "            , PROD.CODIGO_PRODUTO",
        "            , PED.SEQUENCIAL_PEDIDO",
    };
    if (withCertificateObservation)
        lines << ObservacaoCertificado;
    // FromAndWhere is filled at program start, so neither function may be called from another
    // unit's static initialiser, where the list could still be empty.
    lines << FromAndWhere;
    // The two spellings of the address differ only by a blank outside the quotes, so both match
    // the selected expression. NOTA.NOTA_SAIDA in this list is what keeps the invoices in separate
    // rows.
    lines << QStringList{
        "        GROUP BY PROD.DESCRICAO_CERTIFICADO",
        "               , PROD.DESCRICAO_FATURAMENTO",
        "               , PROD.ESPECIE_VOLUME",
        "               , PROD.CODIGO_PRODUTO",
        "               , EMPRESA.CIDADE||' - '||EMPRESA.UF",
        "               , EMPRESA.CIDADE",
        withCertificateObservation ? "               , EMPRESA.ENDERECO||' ' ||EMPRESA.NUMERO"
                                   : "               , EMPRESA.ENDERECO||' '||EMPRESA.NUMERO",
        "               , EMPRESA.RAZAO_SOCIAL",
        "               , EMPRESA.ESTABELECIMENTO_ORIGEM",
        "               , EMPRESA.RAZAO_SOCIAL",
        "               , ROMANEIO.NUMERO_LACRE",
        "               , ROMANEIO.DATA_SAIDA",
        "               , ROMANEIO.CODIGO_VEICULO",
        "               , ROMANEIO.PLACA_VEICULO",
        "               , NOTA.DATA_EMISSAO",
        "               , NOTA.NOTA_SAIDA",
        "               , PED.SEQUENCIAL_PEDIDO",
    };
    if (withCertificateObservation)
        lines << GroupByObservacaoCertificado;
    // The composition columns are grouped because the DECODEs above read them outside an
    // aggregate; they also keep a product's different compositions in rows of their own. NOTAS has
    // to lead the ORDER BY: a print that closes its page when NOTAS changes needs the rows of an
    // invoice side by side.
    lines << QStringList{
        "               , PROD.SIF",
        "               , C.QUANTIDADE",
        "               , C.PERCENTUAL",
        "               , C.DESCRICAO",
        "       ) TMP",
        " ORDER BY NOTAS, CODIGO_PRODUTO",
    };
    return lines;
}

// Unlike the invoice form, SIF comes from the company here and not from the product, and the
// invoice number appears only as a range.
QString productStatement()
{
    // NOTA_INI and NOTA_FIM take the minimum and maximum of each group and then, through OVER(),
    // of all groups, so every row carries the same range. Invoices 101 and 103 give "101 a 103" on
    // each row, with no sign that 102 is absent; a single invoice gives "101". TO_CHAR is needed
    // because DECODE takes its type from the first result, and a number there would force the text
    // range into a number. 'DIVERSOS', in contrast, is decided row by row from the clients of that
    // group alone.
    const QStringList parts{
        "SELECT TMP.*,",
        "       DECODE(NOTA_INI, NOTA_FIM, TO_CHAR(NOTA_INI), NOTA_INI||' a '||NOTA_FIM) NOTAS,",
        "       DECODE(CONSIGNATARIO_INI, CONSIGNATARIO_FIM, CONSIGNATARIO_INI, 'DIVERSOS') CONSIGNATARIO,",
        "       DECODE(DESTINO_INI, DESTINO_FIM, DESTINO_INI, 'DIVERSOS') DESTINO,",
        "       DECODE(ENDERECO_DESTINO_INI, ENDERECO_DESTINO_FIM, ENDERECO_DESTINO_INI, 'DIVERSOS') "
        "ENDERECO_DESTINO",
        "  FROM (SELECT DECODE(C.DESCRICAO,NULL,NVL(PROD.DESCRICAO_CERTIFICADO,PROD.DESCRICAO_FATURAMENTO), "
        "C.DESCRICAO) DESCRICAO,",
        "               PROD.ESPECIE_VOLUME NATUREZA_VOLUME,",
        "               EMPRESA.CIDADE||' - '||EMPRESA.UF PONTO_EMBARQUE,",
        "               EMPRESA.CIDADE,",
        "               EMPRESA.ENDERECO||' '||EMPRESA.NUMERO ENDERECO_ORIGEM,",
        "               EMPRESA.RAZAO_SOCIAL REMETENTE,",
        "               MAX(NVL(NOTA.MARCA, ' ')) MARCA,",
        "               MIN(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_INI,",
        "               MAX(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_FIM,",
        "               EMPRESA.ESTABELECIMENTO_ORIGEM,",
        "               EMPRESA.RAZAO_SOCIAL EMBARCADOR,",
        "               SUBSTR(ZELTA_FRO.DESCRICAO_EQUIPAMENTO(ROMANEIO.CODIGO_VEICULO),1,100)||' PLACA: "
        "'||ROMANEIO.PLACA_VEICULO MEIO_TRANSPORTE,",
        "               ROMANEIO.PLACA_VEICULO,",
        "               MIN(CLIENTE.CIDADE||' - '||CLIENTE.UF) DESTINO_INI,",
        "               MAX(CLIENTE.CIDADE||' - '||CLIENTE.UF) DESTINO_FIM,",
        "               MIN(CLIENTE.ENDERECO||' '||CLIENTE.NUMERO) ENDERECO_DESTINO_INI,",
        "               MAX(CLIENTE.ENDERECO||' '||CLIENTE.NUMERO) ENDERECO_DESTINO_FIM,",
        "               TO_CHAR(ROMANEIO.DATA_SAIDA, 'HH24:MI') HORA_LACRE,",
        "               ROMANEIO.NUMERO_LACRE,",
        "               MIN(MIN(NOTA.NOTA_SAIDA)) OVER() NOTA_INI,",
        "               MAX(MAX(NOTA.NOTA_SAIDA)) OVER() NOTA_FIM,",
        "               DECODE(NVL(C.QUANTIDADE,0), 0, SUM(ITEM.QUANTIDADE), SUM(ITEM.QUANTIDADE) * "
        "NVL(C.QUANTIDADE,0)) QUANTIDADE,",
        "               DECODE(SUM(ITEM.PESO),0,0,DECODE(NVL(C.PERCENTUAL,0),0, SUM(ITEM.PESO), "
        "(SUM(ITEM.PESO) * NVL(C.PERCENTUAL,0))/100)) PESO,",
        "               COUNT(*) OVER() QUANTIDADE_TOTAL,",
        "               SUM(DECODE(SUM(ITEM.PESO),0,0,DECODE(NVL(C.PERCENTUAL,0),0, SUM(ITEM.PESO), "
        "(SUM(ITEM.PESO) * NVL(C.PERCENTUAL,0))/100))) OVER() PESO_TOTAL,",
        "               NOTA.DATA_EMISSAO,",
        "               EMPRESA.SIF,",
        "               PROD.SEQUENCIAL_PRODUTO,",
        "               PED.SEQUENCIAL_PEDIDO,",
        "               PROD.CODIGO_PRODUTO",
    };
    // NOTA_SAIDA is left out so that invoices of one order and issue date add up in one product
    // row. The order and the date are still grouped, so a product sold in two orders takes two
    // rows, next to each other through the ORDER BY.
    const QStringList groupAndOrder{
        "         GROUP BY PROD.DESCRICAO_CERTIFICADO, PROD.DESCRICAO_FATURAMENTO, PROD.ESPECIE_VOLUME,",
        "                  PROD.SEQUENCIAL_PRODUTO, PROD.CODIGO_PRODUTO, EMPRESA.CIDADE||' - '||EMPRESA.UF,",
        "                  EMPRESA.CIDADE, EMPRESA.ENDERECO||' '||EMPRESA.NUMERO, EMPRESA.RAZAO_SOCIAL,",
        "                  EMPRESA.ESTABELECIMENTO_ORIGEM, EMPRESA.RAZAO_SOCIAL, ROMANEIO.NUMERO_LACRE,",
        "                  ROMANEIO.DATA_SAIDA, ROMANEIO.CODIGO_VEICULO, ROMANEIO.PLACA_VEICULO, "
        "NOTA.DATA_EMISSAO,",
        "                  PED.SEQUENCIAL_PEDIDO, EMPRESA.SIF, C.QUANTIDADE, C.PERCENTUAL, C.DESCRICAO",
        "       ) TMP ORDER BY CODIGO_PRODUTO",
    };
    // The blank between the parts keeps the last word of one from running into the next. As the
    // result is a single line, a "--" comment in any part would cut off all the SQL after it.
    return (parts + FromAndWhere + groupAndOrder).join(u' ');
}

} // namespace zelta::prints::classic
