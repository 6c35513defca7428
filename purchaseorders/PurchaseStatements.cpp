/*
 * Holds the SQL of the purchase order windows and of the printed order as constants, with values
 * passed in as named parameters. The order list serves two origins: 'C' filters by company and
 * issue date, while 'O' looks at the export order alone. The sending and printing statements pick
 * their orders through key lists in ZELTA.CLAUSULA_IN, which must be filled before they are
 * opened. AprovaOrdem, ReabreOrdem and IncluiDistribuicaoTabela commit in their own text, whereas
 * GeraParcelasPagamento, ExcluiDistribuicao and MarcaEnviada contain no commit.
 */
#include "purchaseorders/PurchaseStatements.h"

namespace zelta::purchaseorders::statements {
namespace {

// Cuts a raw literal at its line feeds, which gives it the same form as the lists written line by
// line. The text is read as UTF-8, so accented words such as "Aprovação" reach the database whole.
// The constants are filled by calls made during static initialisation, in the order they stand
// here, so a static initialiser in another source file cannot count on them being ready.
QStringList lines(const char *text)
{
    return QString::fromUtf8(text).split(u'\n');
}

} // namespace

// clang-format off
const QStringList ListaOrdensCompra = lines(R"SQL(SELECT 0 SELECIONADO,
       V.*,
       V.CODIGO_EMPRESA || ' - ' || V.RAZAO_SOCIAL_EMPRESA DESCRICAO_EMPRESA,
       '('|| V.CIFRA || ') ' || V.DESCRICAO_MOEDA DESCRICAO_MOEDA_CIFRA
  FROM ZELTA_MAT.V_ORDEM_COMPRA_DIRETA V
 WHERE V.CODIGO_EMPRESA = DECODE(:CODIGO_EMPRESA, 0, V.CODIGO_EMPRESA, :CODIGO_EMPRESA)
   AND V.DATA_EMISSAO BETWEEN :DATA_INICIAL AND :DATA_FINAL AND :ORIGEM = 'C'
    OR (V.ID_ORDEM_VENDA = DECODE(NVL(:ID_ORDEM_VENDA,0),0,V.ID_ORDEM_VENDA,:ID_ORDEM_VENDA) AND :ORIGEM = 'O')
ORDER BY V.ANO_ORDEM_COMPRA DESC,
         V.NUMERO_ORDEM_COMPRA DESC)SQL");

// The outer select sorts by the formatted RAZAO_SOCIAL, not by the bare name, so the companies
// come out by their two-digit code. TO_CHAR with '09' keeps a place for the sign: company 5
// becomes "( 05) NAME", and a code above 99 would show as ###. DESCRICAO_EMPRESA has the same "5 -
// NAME" form that ListaOrdensCompra builds. Companies absent from EMPRESAS_PERMITIDAS are left
// out.
const QStringList Empresas = lines(R"SQL(SELECT *
  FROM (SELECT CODIGO_EMPRESA,
               '(' || TO_CHAR(CODIGO_EMPRESA, '09') || ') ' || RAZAO_SOCIAL RAZAO_SOCIAL,
               SMTP,
               PORTA,
               E_MAIL_COMPRADOR,
               CODIGO_INDICE,
               CODIGO_EMPRESA || ' - ' || RAZAO_SOCIAL DESCRICAO_EMPRESA
          FROM ZELTA_FIS.EMPRESA
         WHERE EMPRESA.CODIGO_EMPRESA IN
               (SELECT CODIGO_EMPRESA FROM ZELTA.EMPRESAS_PERMITIDAS))
 ORDER BY RAZAO_SOCIAL)SQL");

// The outer join keeps the row of a company that has no NOTA_ENTRADA_PARAMETROS entry, and the NVL
// then turns its divergence console flag into 0. A company without PARAMETRO_MATERIAIS gives no
// row at all, so a reader has to handle an empty result as well as a zero flag.
const QStringList Parametros = lines(R"SQL(SELECT P.PERMITE_VARIOS_VENCEDORES,
       P.ID_PARAMETRO_MATERIAIS,
       P.UTILIZA_PROCESSO_WEB,
       P.URL_PROCESSO_WEB,
       P.URL_CRIPTOGRAFIA_COTACAO,
       P.UTILIZA_NORMATIVA_BRC,
       NVL(N.UTILIZA_CONSOLE_DIVERGENCIA,0) UTILIZA_CONSOLE_DIVERGENCIA
  FROM ZELTA_MAT.PARAMETRO_MATERIAIS P,
       ZELTA_MAT.NOTA_ENTRADA_PARAMETROS N
 WHERE N.CODIGO_EMPRESA(+) = P.CODIGO_EMPRESA
   AND P.CODIGO_EMPRESA    = :CODIGO_EMPRESA)SQL");

// An existence test: it gives a 1 for each item of the order, so an empty result means an order
// without items. Year and number are needed together, since the items are tied to their order by
// that pair.
const QStringList PossuiItens = {
    QStringLiteral("SELECT 1 "),
    QStringLiteral("  FROM ZELTA_MAT.ITEM_COMPRA IC "),
    QStringLiteral(" WHERE IC.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA "),
    QStringLiteral("   AND IC.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA "),
};

// Tells whether a year and number pair is already taken by an order; no row means that it is free.
// Approval state and company play no part in the test.
const QString ExisteOrdemCompra = QStringLiteral(
    "SELECT 1 FROM ZELTA_MAT.ORDEM_COMPRA WHERE ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA AND NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA");

// The totals are window sums, repeated on each item row; an order without items therefore has no
// row to read them from. Freight, discount and surcharge come from parameters, not from the stored
// order, and null counts as 0. Items of 100 and 50 with IPI of 10 and 5, freight 20 and discount
// 15 give SUBTOTAL 150, VALOR_TOTAL_ITEM 165 and TOTAL_GERAL 150 + 20 - 15 + 0 + 15 + 0 = 170. The
// outer select is needed because aliases cannot be used in the select that defines them.
const QStringList ItensCompra = lines(R"SQL(SELECT TMP.*,
       TMP.SUBTOTAL + TMP.TOTAL_FRETE - TMP.TOTAL_DESCONTO + TMP.TOTAL_ACRESCIMO + TMP.TOTAL_IPI + TOTAL_ST TOTAL_GERAL,
       SUM(DECODE(TMP.ID_TIPO_MATERIAL_BRC, NULL, 0, 1)) OVER() ITENS_BRC_RASTREADO
  FROM (
        SELECT IC.ID_ITEM_COMPRA, IC.ANO_ORDEM_COMPRA, IC.NUMERO_ORDEM_COMPRA, IC.CODIGO_MATERIAL,
               IC.QUANTIDADE, IC.CODIGO_UNIDADE_MEDIDA, IC.VALOR_UNITARIO, IC.PERCENTUAL_IPI,
               NVL(IC.VALOR_IPI,0) VALOR_IPI,
               DECODE(NVL(IC.TIPO_IPI, 'P'), 'P', NVL(IC.PERCENTUAL_IPI,0), NVL(IC.VALOR_IPI,0)) IPI,
               NVL(IC.VALOR_ICMS_ST,0) VALOR_ICMS_ST,
               NVL(IC.TIPO_IPI, 'P') TIPO_IPI,
               IC.TIPO_APLICACAO,
               NVL(IC.MARCA, 'DEFAULT') MARCA,
               NVL(IC.DESCONTO_PERCENTUAL,0)   DESCONTO_PERCENTUAL,
               NVL(IC.DESCONTO_VALOR,0)        DESCONTO_VALOR,
               NVL(IC.DESCONTO_PROMOCIONAL,0)  DESCONTO_PROMOCIONAL,
               NVL(IC.DESCONTO_OUTROS,0)       DESCONTO_OUTROS,
               IC.QUANTIDADE_GERADA,
               NVL(IC.ACRESCIMO_PERCENTUAL,0)  ACRESCIMO_PERCENTUAL,
               NVL(IC.ACRESCIMO_VALOR,0)       ACRESCIMO_VALOR,
               NVL(IC.VALOR_TOTAL,0)           VALOR_TOTAL,
               IC.TIPO_FRETE,
               NVL(IC.VALOR_TOTAL,0) + NVL(IC.VALOR_IPI,0)  + NVL(IC.VALOR_ICMS_ST,0)  TOTAL_ITEM,
               M.NOME DESCRICAO_MATERIAL,
               SUM(NVL(IC.VALOR_TOTAL,0)) OVER() SUBTOTAL,
               SUM(NVL(IC.VALOR_TOTAL,0)) OVER() + SUM(NVL(IC.VALOR_IPI,0)) OVER() + SUM(NVL(IC.VALOR_ICMS_ST,0)) OVER() VALOR_TOTAL_ITEM,
               SUM(NVL(IC.VALOR_ICMS_ST,0)) OVER() TOTAL_ST,
               NVL(:VALOR_FRETE,0) TOTAL_FRETE,
               NVL(:DESCONTO_COMERCIAL,0) TOTAL_DESCONTO,
               NVL(:ACRESCIMO_COMERCIAL,0) TOTAL_ACRESCIMO,
               SUM(NVL(IC.VALOR_IPI,0)) OVER() TOTAL_IPI,
               M.ID_TIPO_MATERIAL_BRC,
               BTM.DESCRICAO DESCRICAO_TIPO_MATERIAL_BRC,
               M.CODIGO_FAMILIA,
               M.CODIGO_GRUPO
          FROM ZELTA_MAT.ITEM_COMPRA IC,
               ZELTA_MAT.MATERIAL M ,
               ZELTA_MAT.BRC_TIPO_MATERIAL BTM
         WHERE BTM.ID_TIPO_MATERIAL_BRC (+) = M.ID_TIPO_MATERIAL_BRC
           AND IC.CODIGO_MATERIAL = M.CODIGO_MATERIAL
           AND IC.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA
           AND IC.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA) TMP)SQL");

// DISTINCT is needed because the join yields a row per condition item: a condition of three
// installments would otherwise be listed three times. The same join leaves out conditions that
// have no item with a known payment form. A condition without a supplier is offered to all of
// them; with a null :CODIGO_FORNECEDOR those general ones are the whole list.
const QStringList ListaCondicaoPagamento = lines(R"SQL(SELECT V.*
  FROM (SELECT DISTINCT P.ID_CONDICAO_PAGAMENTO_COMPRA,
               P.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO,
               P.DESCONTO,
               P.CODIGO_FORNECEDOR
          FROM ZELTA_MAT.CONDICAO_PAGAMENTO_COMPRA P,
               ZELTA_MAT.CONDICAO_PAGAMENTO_COMPRA_ITEM CP,
               ZELTA_MAT.FORMA_PAGAMENTO          FP
         WHERE P.ID_CONDICAO_PAGAMENTO_COMPRA = CP.ID_CONDICAO_PAGAMENTO_COMPRA
           AND FP.CODIGO_FORMA_PAGAMENTO = CP.CODIGO_FORMA_PAGAMENTO
           AND ((P.CODIGO_FORNECEDOR IS NULL) OR (P.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR))
        ) V
 ORDER BY DESCRICAO_CONDICAO_PAGAMENTO)SQL");

// MEDIA and TOTAL_PARCELAS are computed over the whole order and repeated on each installment.
// Terms of 30, 60 and 90 days give 180 / 3 = 60. The average is a plain one, not weighted by the
// installment values. An installment whose payment form does not exist falls out of the rows and
// of both figures.
const QStringList CondicaoPagamento = lines(R"SQL(SELECT P.*,
       NVL(F.DIAS, 0) DIAS,
       (SUM(NVL(F.DIAS, 0)) OVER() / COUNT(1) OVER()) MEDIA,
       SUM(P.VALOR_PARCELA) OVER() TOTAL_PARCELAS
  FROM ZELTA_MAT.PAGAMENTO_ORDEM P,
       ZELTA_MAT.FORMA_PAGAMENTO  F
 WHERE F.CODIGO_FORMA_PAGAMENTO = P.CODIGO_FORMA_PAGAMENTO
   AND P.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA
   AND P.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA
 ORDER BY P.DATA_VENCIMENTO)SQL");

// A fixed two-row list that needs no table: the stored letter and the sign shown for it.
// ItensCompra uses the same letter 'P' for a percentage in TIPO_IPI, so the letters must stay as
// they are even if the signs change.
const QStringList TipoAcrescimoDesconto = {
    QStringLiteral("SELECT 'P' TIPO, '%' DESCRICAO FROM DUAL UNION ALL"),
    QStringLiteral("SELECT 'V' TIPO, '$' DESCRICAO FROM DUAL "),
};

// Replaces the order's installments by those of its payment condition: one per condition item, in the
// order of the items' ids, due on the forecast plus the item's days as the finance package moves it;
// each worth its percentage of the total in cents, the last one the remainder.
const QStringList GeraParcelasPagamento = lines(R"SQL(DECLARE
  V_NUMERO NUMBER := 0;
  V_VALOR  NUMBER := 0;
  V_SOMA   NUMBER := 0;
BEGIN
  DELETE FROM ZELTA_MAT.PAGAMENTO_ORDEM
   WHERE ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA
     AND NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA;
  FOR R IN (SELECT CP.CODIGO_FORMA_PAGAMENTO,
                   NVL(CP.PERCENTUAL_PAGAMENTO, 0) PERCENTUAL_PAGAMENTO,
                   NVL(FP.DIAS, 0) DIAS,
                   COUNT(1) OVER() QUANTIDADE
              FROM ZELTA_MAT.CONDICAO_PAGAMENTO_COMPRA_ITEM CP,
                   ZELTA_MAT.FORMA_PAGAMENTO FP
             WHERE FP.CODIGO_FORMA_PAGAMENTO = CP.CODIGO_FORMA_PAGAMENTO
               AND CP.ID_CONDICAO_PAGAMENTO_COMPRA = :ID_CONDICAO_PAGAMENTO_COMPRA
             ORDER BY CP.ID_CONDICAO_PAGAMENTO_ITEM) LOOP
    V_NUMERO := V_NUMERO + 1;
    IF V_NUMERO < R.QUANTIDADE THEN
      V_VALOR := ROUND(:VALOR_TOTAL * R.PERCENTUAL_PAGAMENTO / 100, 2);
    ELSE
      V_VALOR := :VALOR_TOTAL - V_SOMA;
    END IF;
    V_SOMA := V_SOMA + V_VALOR;
    INSERT INTO ZELTA_MAT.PAGAMENTO_ORDEM
           (ID_PAGAMENTO_ORDEM, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_FORMA_PAGAMENTO, DATA,
            PERCENTUAL_PAGAMENTO, DATA_VENCIMENTO, VALOR_PARCELA)
    VALUES (ZELTA_MAT.SQ_PAGAMENTO_ORDEM.NEXTVAL, :ANO_ORDEM_COMPRA, :NUMERO_ORDEM_COMPRA, R.CODIGO_FORMA_PAGAMENTO,
            TRUNC(SYSDATE), R.PERCENTUAL_PAGAMENTO,
            ZELTA_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO(:CODIGO_EMPRESA, NVL(:PREVISAO_ENTREGA, TRUNC(SYSDATE)) + R.DIAS),
            V_VALOR);
  END LOOP;
END;)SQL");

// The latest end date comes first, so the first row is the homologation that runs longest. Oracle
// puts nulls first in a descending sort, which means that a row without an end date precedes the
// dated ones.
const QStringList FornecedorHomologBRC = {
    QStringLiteral("SELECT v.*"),
    QStringLiteral("  FROM zelta_mat.v_brc_homolog_forncedor v"),
    QStringLiteral(" WHERE v.codigo_fornecedor = :codigo_fornecedor"),
    QStringLiteral("ORDER BY v.data_final desc"),
};

// Looks for one material type inside one homologation of a supplier. An empty result means that
// the homologation does not list that type; the dates are not tested here.
const QStringList TipoMaterialHomologBRC = lines(R"SQL(SELECT h.*,
       t.descricao descricao_tipo_material
  FROM zelta_mat.brc_homolog_fornec_material h,
       zelta_mat.brc_tipo_material t
 WHERE t.id_tipo_material_brc = h.id_tipo_material_brc
   AND h.id_homolog_fornecedor = :id_homolog_fornecedor
   AND h.id_tipo_material_brc = :id_tipo_material_brc)SQL");

// The same letters mean different things in two columns. For the item, 'A' is approved and 'R' is
// rejected; for the occurrence as a whole, 'A' is awaiting approval and 'R' is resolved. An
// unknown item letter gives null, while an unknown or null occurrence letter falls back to
// "Pendente". The outer joins keep items that have no divergence or no purchase occurrence yet,
// and the NVLs then read their two "necessita" flags as 0.
const QStringList ItensOcorrencias = lines(R"SQL(SELECT i.*,
       d.descricao descricao_divergencia,
       DECODE(i.tipo_divergencia, 'NO', 'Nota Entrada x Ordem Compra', 'NF', 'Nota Entrada x Físico') descricao_tipo_divergencia,
       DECODE(i.situacao, 'P', 'Pendente', 'N', 'Aguardando Aprovação', 'A', 'Aprovada', 'R', 'Reprovada') descricao_situacao,
       o.descricao descricao_ocorrencia_Compras,
       nvl(o.necessita_justificativa,0) necessita_justificativa,
       nvl(o.necessita_aprovacao,0) necessita_aprovacao,
       o.operacao,
       DECODE(oc.situacao, 'P', 'Pendente', 'A', 'Aguardando Aprovação', 'R', 'Resolvida', 'Pendente') situacao_ocorrencia
  FROM zelta_mat.nota_entrada_ocorr_item i,
       zelta_mat.nota_entrada_divergencia d,
       zelta_mat.ocorrencias_compras o,
       zelta_mat.nota_entrada_ocorrencia oc
 WHERE oc.id_nota_entrada_ocorrencia = i.id_nota_entrada_ocorrencia
   AND o.id_ocorrencia(+) = i.id_ocorrencias_compras
   AND d.id_nota_entrada_divergencia(+) = i.id_nota_entrada_divergencia
   AND i.ano_ordem_compra = :ano_ordem_compra
   AND i.numero_ordem_compra = :numero_ordem_compra
 ORDER BY oc.id_nota_entrada_ocorrencia)SQL");

// The log entries come newest first. Their situacao_ocorrencia is read from the occurrence as it
// stands now, not as it stood when the entry was written, so the entries of one occurrence all
// show the same situation. Its decoding matches the one in ItensOcorrencias and should change
// along with it.
const QStringList Historico = lines(R"SQL(SELECT h.id_nota_entrada_ocorr_log,
       h.id_ocorrencias_compras,
       h.data,
       h.usuario,
       h.tipo_divergencia,
       h.operacao,
       h.id_nota_entrada_ocorrencia,
       h.nome_terminal,
       h.descricao,
       DECODE(oc.situacao, 'P', 'Pendente', 'A', 'Aguardando Aprovação', 'R', 'Resolvida', 'Pendente') situacao_ocorrencia
  FROM zelta_mat.nota_entrada_ocorr_log h,
       zelta_mat.nota_entrada_ocorrencia oc
 WHERE oc.id_nota_entrada_ocorrencia = h.id_nota_entrada_ocorrencia
   AND h.ano_ordem_compra = :ano_ordem_compra
   AND h.numero_ordem_compra = :numero_ordem_compra
 ORDER BY h.data desc)SQL");

// The quoted aliases become the column names of the result, with their case, accents and spaces,
// so renaming one also changes the name by which a reader must ask for the field. This holds for
// the other searches too.
const QString PesquisaFornecedor = QStringLiteral(
    "SELECT CODIGO_FORNECEDOR \"Código\", RAZAO_SOCIAL \"Razão Social\", CGC \"CNPJ\", CIDADE \"Cidade\" FROM ZELTA_MAT.FORNECEDOR ORDER BY RAZAO_SOCIAL");
// The filter works on the internal id while the columns shown are the code and the description, so
// the category with id 1 is not offered, whatever its code is.
const QString PesquisaCategoria = QStringLiteral(
    "SELECT CODIGO \"Código\", DESCRICAO \"Descrição\" FROM ZELTA_MAT.CATEGORIA_COMPRA_DIRETA WHERE ID_CATEGORIA_COMPRA_DIRETA > 1 ORDER BY CODIGO");
// Sorted by code, unlike the supplier, delivery place and carrier searches, which go by name.
const QString PesquisaMoeda = QStringLiteral(
    "SELECT CODIGO_INDICE \"Código\", CIFRA \"Cifra\", DESCRICAO \"Descrição\" FROM ZELTA_FIN.INDICE ORDER BY CODIGO_INDICE");
const QString PesquisaLocalEntrega = QStringLiteral(
    "SELECT SEQUENCIAL_LOCAL_ENTREGA \"Código\", DESCRICAO_LOCAL \"Descrição\" FROM ZELTA_MAT.LOCAL_ENTREGA ORDER BY DESCRICAO_LOCAL");
const QString PesquisaTransportadora = QStringLiteral(
    "SELECT SEQUENCIAL_TRANSPORTADORA \"Código\", RAZAO_SOCIAL \"Razão Social\" FROM ZELTA_VEN.TRANSPORTADORA ORDER BY RAZAO_SOCIAL");

// The closing and reopening blocks: the same block with their own assignments for the items and the order.
static QStringList blocoOrdem(const QStringList &itemAssignments, const QStringList &orderAssignments)
{
    // Each assignment list must be a complete SET clause with no comma or semicolon at its end,
    // because the WHERE follows it directly. The caller gives the order's sequence id alone; the
    // subquery turns it into the year and number that the items carry. If either update raises an
    // error, the COMMIT is not reached. When it is reached, it also commits whatever else the
    // session has pending, so the block must not run in the middle of another save.
    return QStringList{QStringLiteral("BEGIN "), QStringLiteral("  UPDATE ZELTA_MAT.ITEM_COMPRA I ")}
           << itemAssignments
           << QStringList{
                  QStringLiteral("   WHERE (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA) = "),
                  QStringLiteral("         (SELECT ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA "),
                  QStringLiteral("            FROM ZELTA_MAT.ORDEM_COMPRA "),
                  QStringLiteral("           WHERE SEQUENCIAL_ORDEM_COMPRA = :SEQUENCIAL_ORDEM_COMPRA); "),
                  QStringLiteral("  UPDATE ZELTA_MAT.ORDEM_COMPRA "),
              }
           << orderAssignments
           << QStringList{
                  QStringLiteral("   WHERE SEQUENCIAL_ORDEM_COMPRA = :SEQUENCIAL_ORDEM_COMPRA; "),
                  QStringLiteral("   COMMIT; "),
                  QStringLiteral("END; "),
              };
}

// Items and order record approval differently: 1 or 0 on the item, 'S' on the order. An item of
// quantity 0 gets 0 and is therefore missing from Relatorio, which prints items with APROVADO = 1;
// a quantity of 5 gives 1, and so does a null one, since it does not match the 0. Approval also
// marks the order as sent, so right afterwards Fornecedor gives it ENVIAR_ORDEM 0.
const QStringList AprovaOrdem = blocoOrdem(
    {
        QStringLiteral("     SET APROVADO      = DECODE(QUANTIDADE, 0, 0, 1), "),
        QStringLiteral("         USUARIO       = :USUARIO, "),
        QStringLiteral("         DATA_APROVADO = SYSDATE "),
    },
    {
        QStringLiteral("     SET APROVADO = 'S', "),
        QStringLiteral("         DATA_APROVADO = SYSDATE, "),
        QStringLiteral("         ENVIADA = 1, "),
        QStringLiteral("         DATA_ENVIO = SYSDATE "),
    });

// Undoes AprovaOrdem column by column, so an assignment added there needs its counterpart here.
// With APROVADO back to null the order no longer meets the 'S' test of FornecedorGrid, Fornecedor
// and DadosEmail, and its items no longer appear in Relatorio. The installments and the items'
// quantities are not touched.
const QStringList ReabreOrdem = blocoOrdem(
    {
        QStringLiteral("     SET APROVADO      = NULL, "),
        QStringLiteral("         USUARIO       = NULL, "),
        QStringLiteral("         DATA_APROVADO = NULL "),
    },
    {
        QStringLiteral("     SET APROVADO = NULL, "),
        QStringLiteral("         DATA_APROVADO = NULL, "),
        QStringLiteral("         ENVIADA = 0, "),
        QStringLiteral("         DATA_ENVIO = NULL "),
    });

// Finds the special approval limits set for a material's family and group in one company. No row
// means that no special limit applies to that material. The id returned is what
// AlcadaEspecialUsuario expects as :ALCADA.
const QStringList AlcadaEspecialMaterial = {
    QStringLiteral("SELECT AE.SEQUENCIAL_ALCADA_ESPECIAL "),
    QStringLiteral("   FROM ZELTA_MAT.ALCADA_ESPECIAL AE "),
    QStringLiteral("   WHERE AE.CODIGO_FAMILIA = :CODIGO_FAMILIA "),
    QStringLiteral("     AND AE.CODIGO_GRUPO = :CODIGO_GRUPO "),
    QStringLiteral("     AND AE.CODIGO_EMPRESA = :CODIGO_EMPRESA "),
};

// Tests one user against one special limit. The comparison is inclusive: a limit of 1000 covers a
// total of 1000.00 but not 1000.01. An empty result does not tell whether the user is missing from
// the limit or the total is above it.
const QStringList AlcadaEspecialUsuario = {
    QStringLiteral("SELECT AE.NUMERO_ASSINATURA_ELETRONICA, "),
    QStringLiteral("       UA.PRIORIDADE "),
    QStringLiteral("  FROM ZELTA_MAT.ALCADA_ESPECIAL AE, "),
    QStringLiteral("       ZELTA_MAT.USUARIO_ALCADA_ESPECIAL UA "),
    QStringLiteral(" WHERE AE.SEQUENCIAL_ALCADA_ESPECIAL = UA.SEQUENCIAL_ALCADA_ESPECIAL "),
    QStringLiteral("   AND AE.SEQUENCIAL_ALCADA_ESPECIAL = :ALCADA "),
    QStringLiteral("   AND UA.CODIGO_USUARIO = :USUARIO "),
    QStringLiteral("   AND AE.VALOR_LIMITE >= :VALOR_TOTAL "),
    QStringLiteral("   AND ROWNUM = 1 "),
    QStringLiteral(" ORDER BY AE.VALOR_LIMITE , UA.PRIORIDADE "),
};

// The ordinary counterpart of AlcadaEspecialUsuario: it searches the limits of a whole company
// instead of one limit known by its id. The total is compared in the same inclusive way, and both
// give the same two columns, so a caller can read either result alike.
const QStringList AlcadaUsuario = {
    QStringLiteral("SELECT A.NUMERO_ASSINATURA_ELETRONICA, "),
    QStringLiteral("       UA.PRIORIDADE "),
    QStringLiteral("  FROM ZELTA_MAT.ALCADA A, "),
    QStringLiteral("       ZELTA_MAT.USUARIO_ALCADA UA "),
    QStringLiteral(" WHERE A.CODIGO_EMPRESA = :CODIGO_EMPRESA "),
    QStringLiteral("   AND A.SEQUENCIAL_ALCADA = UA.SEQUENCIAL_ALCADA "),
    QStringLiteral("   AND UA.CODIGO_USUARIO = :USUARIO "),
    QStringLiteral("   AND A.VALOR_LIMITE >= :VALOR_TOTAL "),
    QStringLiteral("   AND ROWNUM = 1 "),
    QStringLiteral(" ORDER BY A.VALOR_LIMITE, UA.PRIORIDADE "),
};

// Checks whether the user has an active item with operation 'A' in a workflow on base table 2.
// Relatorio reads HISTORICO_WORKFLOW under that same id 2, with the order's sequence id as key, so
// the two must stay in step. A user who is in several workflows gives several rows; what counts is
// whether there is one.
const QStringList MembroWorkflow = {
    QStringLiteral("SELECT 1 "),
    QStringLiteral(" FROM ZELTA_GER.WORKFLOW W, "),
    QStringLiteral("      ZELTA_GER.WORKFLOW_ITEM I "),
    QStringLiteral("WHERE I.OPERACAO = 'A' "),
    QStringLiteral("  AND I.ATIVO = 1 "),
    QStringLiteral("  AND I.USERNAME = :USUARIO "),
    QStringLiteral("  AND I.ID_WORKFLOW = W.ID_WORKFLOW "),
    QStringLiteral("  AND W.ID_TABELA_BASE = 2 "),
};

// The descriptions are fetched by subqueries in the select list, so a cost line whose object or
// EMPENHO code is empty or unknown still appears, with a null description. Each subquery may find
// one row at most; a code that occurred twice would make the statement fail.
const QStringList Distribuicao = lines(R"SQL(SELECT IT.*,
       (SELECT X.DESCRICAO
          FROM ZELTA_GER.OBJETO_CUSTO X
         WHERE X.CODIGO_OBJETO_CUSTO = IT.CODIGO_OBJETO_CUSTO) DESCRICAO_OBJ,
       (SELECT X.DESCRICAO
          FROM ZELTA_GER.EMPENHO X
         WHERE X.CODIGO_EMPENHO = IT.CODIGO_EMPENHO) DESCRICAO_EMPENHO
  FROM ZELTA_MAT.ITEM_COMPRA_CUSTO IT
 WHERE IT.ID_ITEM_COMPRA = :ID_ITEM_COMPRA)SQL");

// In the result, VALOR_A_DISTRIBUIR is what remains, not the item's total. An item of 100 with
// cost lines of 60 and 25 gives the inner rows (0, 60), (0, 25) and (100, 0), hence 15 remaining
// and 85 distributed. Distributing more than the total gives a negative remainder. UNION ALL
// matters: a plain UNION would merge two equal cost lines, so 50 and 50 would count as 50.
const QStringList TotalDistribuicao = lines(R"SQL(SELECT SUM(NVL(X.VALOR_A_DISTRIBUIR, 0) - NVL(X.VALOR_DISTRIBUIDO, 0)) VALOR_A_DISTRIBUIR,
       SUM(NVL(X.VALOR_DISTRIBUIDO, 0)) VALOR_DISTRIBUIDO
  FROM (SELECT 0 VALOR_A_DISTRIBUIR, NVL(IT_C.VALOR, 0) VALOR_DISTRIBUIDO
          FROM ZELTA_MAT.ITEM_COMPRA_CUSTO IT_C
         WHERE IT_C.ID_ITEM_COMPRA = :ID_ITEM_COMPRA
        UNION ALL
        SELECT NVL(IT.VALOR_TOTAL, 0) VALOR_A_DISTRIBUIR,
               0 VALOR_DISTRIBUIDO
          FROM ZELTA_MAT.ITEM_COMPRA IT
         WHERE IT.ID_ITEM_COMPRA = :ID_ITEM_COMPRA) X)SQL");

// Gives the same sum twice, as text to show and as a number to compute with. The separators are
// fixed in the call, so 1234.5 reads "1.234,50" whatever the session's language settings are. The
// mask has room for nine digits before the comma; a larger sum would come out as # signs. As an
// aggregate without GROUP BY it returns one row even when there are no cost lines, with "0,00" and
// 0.
const QStringList ValorDistribuido = {
    QStringLiteral("SELECT TO_CHAR(NVL(SUM(IT.VALOR),0), 'FM999G999G990D00','NLS_NUMERIC_CHARACTERS=,.') VALOR_FORMATADO, ROUND(NVL(SUM(IT.VALOR),0), 2) VALOR "),
    QStringLiteral("  FROM ZELTA_MAT.ITEM_COMPRA_CUSTO IT"),
    QStringLiteral(" WHERE  IT.ID_ITEM_COMPRA = :ID_ITEM_COMPRA"),
};

// Runs inside the item's save: no commit of its own.
const QStringList ExcluiDistribuicao = {
    QStringLiteral("   DELETE "),
    QStringLiteral("     FROM ZELTA_MAT.ITEM_COMPRA_CUSTO IT"),
    QStringLiteral("    WHERE ID_ITEM_COMPRA = :ID_ITEM_COMPRA "),
};

// Has the package apply an allocation table to an item and then commits. The commit covers
// everything pending in the session, so unlike ExcluiDistribuicao this block does not belong
// inside the item's save: it would make a half-finished save permanent.
const QStringList IncluiDistribuicaoTabela = {
    QStringLiteral(" begin     "),
    QStringLiteral("   zelta_ger.pkg_tabela_rateio_item.incluir_distribuicao_compra(:p_id_tabela_rateio, :p_id_item_compra); "),
    QStringLiteral("   commit; "),
    QStringLiteral(" end;      "),
};

// The "Tabela" column carries the id that IncluiDistribuicaoTabela takes as :p_id_tabela_rateio.
// There is no ORDER BY, so the rows come in no guaranteed order.
const QString PesquisaTabelaRateio =
    QStringLiteral("SELECT T.ID_TABELA_RATEIO \"Tabela\", T.DESCRICAO \"Descrição\"    FROM ZELTA_GER.TABELA_RATEIO T");

// possui_objeto_custo is a count, not a flag. With exactly 1 linked cost object its code is filled
// in; with 0 or 3 the code is null, and the outer join still keeps the account. The DECODE also
// shields the inner subquery, which would fail on several rows. The account may belong to the
// given company or to the one that has it as a branch, so two rows are possible. Inside the filial
// subquery, e is the branch and hides the outer e.
const QStringList ContaContabil = lines(R"SQL(SELECT /*PRG #7575*/ tmp.*,
       o.descricao
 FROM(
SELECT e.codigo_empenho,
       c.possui_centro_custo,
       (SELECT COUNT(1) FROM zelta_fis.conta_contabil_objeto_custo co
         WHERE co.codigo_conta_contabil = c.codigo_conta_contabil) possui_objeto_custo,
       decode((SELECT COUNT(1) FROM zelta_fis.conta_contabil_objeto_custo co
                WHERE co.codigo_conta_contabil = c.codigo_conta_contabil),1,
              (SELECT co.codigo_objeto_custo FROM zelta_fis.conta_contabil_objeto_custo co
                WHERE co.codigo_conta_contabil = c.codigo_conta_contabil),NULL) codigo_objeto_custo,
       c.codigo_conta_contabil,
       c.conta
  FROM zelta_ger.empenho e,
       zelta_fis.conta_contabil c
 WHERE e.codigo_empenho = c.conta
   and e.codigo_empenho = :codigo_empenho
   AND ((c.codigo_empresa = :codigo_empresa) OR
               (codigo_empresa IN (SELECT e.codigo_empresa
                                     FROM zelta_fis.filial e
                                    WHERE e.codigo_empresa_filial = :codigo_empresa)))
)tmp,
 zelta_ger.objeto_custo o
 WHERE tmp.codigo_objeto_custo = o.codigo_objeto_custo (+))SQL");

// Checks a single pair: a row comes back when the cost object is active and linked to the account.
// Its two columns are named as in PesquisaObjetoCustoDaConta, which lists the candidates under the
// same two conditions.
const QStringList ObjetoCustoDaConta = {
    QStringLiteral("SELECT /*PRG #1507*/ O.CODIGO_OBJETO_CUSTO \"Objeto Custo\", O.DESCRICAO \"Descrição\" FROM ZELTA_GER.OBJETO_CUSTO O WHERE O.ATIVO = 1 "),
    QStringLiteral("   AND EXISTS (SELECT 1 FROM zelta_fis.conta_contabil_objeto_custo co WHERE co.codigo_objeto_custo = o.codigo_objeto_custo "),
    QStringLiteral("                  AND co.codigo_conta_contabil = :codigo_conta_contabil)"),
    QStringLiteral("   AND O.codigo_objeto_custo = :codigo_objeto_custo"),
};

// A row means that the code passed every test at once: active, of financial type 1, in a group of
// type D or I, and matched by an account with the same code and group for which POSSUI_FILHOS
// returns 0. As in ContaContabil, that account may belong to the company itself or to the one that
// has it as a branch. An empty result does not say which test failed.
const QStringList EmpenhoValido = lines(R"SQL(SELECT /*PRG #1754*/ E.CODIGO_EMPENHO
  FROM ZELTA_GER.EMPENHO E,
       ZELTA_GER.GRUPO_EMPENHO G,
       zelta_fis.conta_contabil cc
 WHERE E.CODIGO_GRUPO_EMPENHO = G.CODIGO_GRUPO_EMPENHO
   AND E.ATIVO = 1
   AND E.TIPO_EMPENHO_FINANCEIRO = 1
   AND G.TIPO IN ('D','I')
   AND cc.conta = e.codigo_empenho
   AND g.codigo_grupo_empenho = cc.codigo_grupo_empenho
   AND E.CODIGO_EMPENHO = :CODIGO_EMPENHO
   AND ((cc.codigo_empresa = :empresa) OR
        (cc.codigo_empresa IN (SELECT f.codigo_empresa
                                 FROM zelta_fis.filial f
                                WHERE f.codigo_empresa_filial = :empresa)))
   AND ZELTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0)SQL");

// Returns ATIVO instead of filtering on it, so the caller can tell an inactive cost object, which
// gives a row, from an unknown one, which gives none.
const QString ObjetoCusto =
    QStringLiteral("SELECT /*PRG #7575*/ T.CODIGO_OBJETO_CUSTO, T.DESCRICAO, T.ATIVO     FROM ZELTA_GER.OBJETO_CUSTO T     "
                   "WHERE T.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO     ORDER BY CODIGO_OBJETO_CUSTO");

// Offers active cost objects only. The sort names the quoted alias, so the caption has to be
// changed in both places.
const QString PesquisaObjetoCusto =
    QStringLiteral("SELECT T.CODIGO_OBJETO_CUSTO \"Código\", T.DESCRICAO \"Descrição\" FROM ZELTA_GER.OBJETO_CUSTO T "
                   "WHERE T.ATIVO = 1 ORDER BY \"Código\"");

// This text stops on purpose inside the EXISTS: the caller must append the account's code and the
// closing parenthesis, for example "25)" for account 25. The value becomes part of the statement
// itself and is not a bound parameter. Without the parenthesis the statement does not parse.
const QString PesquisaObjetoCustoDaConta =
    QStringLiteral("SELECT /*PRG #7575*/ O.CODIGO_OBJETO_CUSTO \"Objeto Custo\", O.DESCRICAO \"Descrição\" "
                   "FROM ZELTA_GER.OBJETO_CUSTO O WHERE O.ATIVO = 1 "
                   "AND EXISTS (SELECT 1 FROM zelta_fis.conta_contabil_objeto_custo co "
                   "WHERE co.codigo_objeto_custo = o.codigo_objeto_custo AND co.codigo_conta_contabil = ");

// Builds the search for the accounts a material may be charged to, as a union of three selects
// that differ in how the material's group allows accounts. Both arguments are pieces of a WHERE
// clause: each must be empty or begin with AND, and may use the aliases p, ge, m and g. They go
// into all three selects, so the restriction is what narrows the result to particular materials.
QString contasDoMaterial(const QString &typeTest, const QString &restriction)
{
    // Kept static, so the shared part is built on the first call and reused. A group is identified
    // by family and group code together; joining on the group code alone would mix groups of
    // different families.
    static const QString source = QStringLiteral(
        "SELECT /*PRG# 5049*/ DISTINCT p.descricao \"Descrição\", p.Codigo_Empenho \"Conta Contábil\" "
        "  FROM zelta_ger.empenho p, zelta_ger.grupo_empenho ge, zelta_mat.material m, zelta_mat.grupo g "
        " WHERE p.ativo = 1 "
        "   AND ge.codigo_grupo_empenho = p.codigo_grupo_empenho %1"
        "   AND g.codigo_familia = m.codigo_familia "
        "   AND g.codigo_grupo = m.codigo_grupo %2");
    // The three conditions exclude one another for any one group. With the flag at 0, the group's
    // own account is the one offered; if it has none, the accounts listed for it in
    // grupo_objeto_empenho are. With the flag at 1 nothing ties the account to the group, so all
    // active accounts that pass the type test qualify. A group whose flag is null matches none of
    // the three.
    const QString sources[] = {
        QStringLiteral("   AND g.codigo_empenho = p.codigo_empenho "
                       "   AND g.permite_todas_contas_consumo = 0 "),
        QStringLiteral("   AND g.codigo_empenho IS NULL "
                       "   AND g.permite_todas_contas_consumo = 0 "
                       "   AND EXISTS (SELECT 1 FROM zelta_mat.grupo_objeto_empenho goe "
                       "                WHERE goe.codigo_familia = g.codigo_familia "
                       "                  AND goe.codigo_grupo = g.codigo_grupo "
                       "                  AND goe.codigo_empenho = p.codigo_empenho) "),
        QStringLiteral("   AND g.permite_todas_contas_consumo = 1 "),
    };
    QStringList parts;
    // The two-argument form of arg fills both places in a single pass, so a "%2" inside the type
    // test, as in a LIKE pattern, is not replaced by the restriction. Two chained calls would not
    // give that protection.
    for (const QString &own : sources)
        parts << source.arg(typeTest, restriction) + own;
    // UNION rather than UNION ALL, because a restriction that covers several materials can reach
    // the same account through different groups, and it should be listed once. The result has no
    // ORDER BY.
    return parts.join(QStringLiteral(" UNION "));
}

// The suppliers and orders of the ticked orders: key lists 20 (numbers) and 21 (years), narrowed to the
// ticked year/number pairs of key list 22, so that no order of a ticked year and a ticked number of
// another year comes along.
const QStringList FornecedorGrid = lines(R"SQL(SELECT F.CODIGO_FORNECEDOR,
       NVL(F.NOME_FANTASIA, F.RAZAO_SOCIAL) RAZAO_SOCIAL_FORNECEDOR,
       DECODE(F.FORMA_ENVIO_COTACAO, 'F', 'Impresso', 'W','Web','E-Mail') FORMA_ENVIO,
       DECODE(MIN(O.ENVIADA), 1, 0, 1) ENVIAR_ORDEM
  FROM ZELTA_MAT.FORNECEDOR F, ZELTA_MAT.ORDEM_COMPRA O
 WHERE F.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR
   AND O.APROVADO = 'S'
   AND O.ANO_ORDEM_COMPRA IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 21)
   AND O.NUMERO_ORDEM_COMPRA IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 20)
   AND O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA IN (SELECT CARACTER FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 22)
 GROUP BY F.CODIGO_FORNECEDOR,
          F.NOME_FANTASIA,
          F.RAZAO_SOCIAL,
          F.FORMA_ENVIO_COTACAO)SQL");

// Uses the same key lists as FornecedorGrid but gives a row per order instead of one per supplier:
// a supplier with two ticked orders has one line in the grid and two here. The sort keeps a
// supplier's orders together. ENVIAR_ORDEM is 0 for an order already sent and 1 otherwise, also
// when ENVIADA is null. Ticked orders that are not approved drop out without notice, and any
// sending form other than 'F' or 'W' counts as e-mail.
const QStringList Fornecedor = lines(R"SQL(SELECT DISTINCT F.CODIGO_FORNECEDOR,
       NVL(F.NOME_FANTASIA, F.RAZAO_SOCIAL) RAZAO_SOCIAL_FORNECEDOR,
       F.E_MAIL E_MAIL_FORNECEDOR,
       F.NOME_VENDEDOR,
       DECODE(F.FORMA_ENVIO_COTACAO, 'F', 'Impresso', 'W','Web','E-Mail') FORMA_ENVIO,
       DECODE(O.ENVIADA, 1, 0, 1) ENVIAR_ORDEM,
       O.CODIGO_EMPRESA,
       O.ANO_ORDEM_COMPRA,
       O.NUMERO_ORDEM_COMPRA,
       F.ID_ENTIDADE,
       (O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA) ORDEM_COMPRA_FORNECEDOR
  FROM ZELTA_MAT.FORNECEDOR F, ZELTA_MAT.ORDEM_COMPRA O
 WHERE F.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR
   AND O.APROVADO = 'S'
   AND O.ANO_ORDEM_COMPRA IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 21)
   AND O.NUMERO_ORDEM_COMPRA IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 20)
   AND O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA IN (SELECT CARACTER FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 22)
 ORDER BY F.CODIGO_FORNECEDOR, O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA)SQL");

// ORDEM puts the process's default sender ahead of the employee's own addresses, so a reader that
// takes the first row gets the default. If the process exists but its default is empty, its row
// still comes first, with a null address. An employee with several addresses adds several rows.
// The user name is trimmed on both sides, so padding blanks do not prevent a match.
const QStringList Remetente = lines(R"SQL(SELECT T.*
   FROM(
        SELECT 1 ORDEM,
               REMETENTE_DEFAULT
          FROM ZELTA.PROCESSO_NOTIFICACAO
         WHERE ID_PROCESSO_NOTIFICACAO = :ID_PROCESSO
          UNION ALL
        SELECT 2 ORDEM,
               EM.EMAIL REMETENTE_DEFAULT
         FROM ZELTA_RH.FUNCIONARIO F ,
              ZELTA_VEN.ENTIDADE_EMAIL EM
        WHERE F.ID_ENTIDADE    = EM.ID_ENTIDADE
          AND TRIM(F.USERNAME)       = TRIM(:USUARIO)
  ) T
ORDER BY  T.ORDEM)SQL");

// Gives a row for each address of type 'CP'. An entity without such an address returns nothing,
// not even its name, so an empty result does not mean that the entity is unknown.
const QStringList Entidade = lines(R"SQL(SELECT e.codigo_entidade,
       e.nome,
       em.email,
       nvl(em.tipo_mail,'CP') tipo_mail
  FROM zelta_ven.entidade e,
       zelta_ven.entidade_email em
 WHERE e.id_entidade = :id_entidade
   AND em.id_entidade = e.id_entidade
   AND em.tipo_mail = 'CP')SQL");

// The buyer is taken from USER, the login of the database session, not from a parameter as in
// Remetente. The result therefore depends on who is connected. If that login has no employee
// record with an entity, or the company has no materials parameters, there is no row, and the
// company's data is missing too.
const QStringList DadosEmpresa = lines(R"SQL(SELECT EMP.FONE FONE_EMPRESA,
       EMP.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,
       EMP.ENDERECO || ' ' || EMP.NUMERO ENDERECO_EMPRESA,
       EN.NOME NOME_COMPRADOR,
       EN.E_MAIL E_MAIL_COMPRADOR,
       PR.LINK_COTACAO_WEB
  FROM ZELTA_MAT.PARAMETRO_MATERIAIS PR,
       ZELTA_FIS.EMPRESA EMP,
       ZELTA_VEN.ENTIDADE EN,
       ZELTA_RH.FUNCIONARIO FU
 WHERE PR.CODIGO_EMPRESA = EMP.CODIGO_EMPRESA
   AND EMP.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND FU.USERNAME = USER
   AND EN.ID_ENTIDADE = FU.ID_ENTIDADE)SQL");

// ID_ORDEM_COMPRA is year and number written one after the other: year 2000 and number 15 give
// 200015. The last condition has no outer join mark, so it also drops the rows that the outer
// joins would keep. A row comes back only if the order is approved, the supplier has the given
// entity, and the company's parameters point to a text of notification process 2.
const QStringList DadosEmail = lines(R"SQL(SELECT TO_NUMBER(O.ANO_ORDEM_COMPRA || O.NUMERO_ORDEM_COMPRA) ID_ORDEM_COMPRA,
       P.ID_AUTO_TEXTO_ORDEM_COMPRA,
       ATXT.ASSUNTO,
       ATXT.MENSAGEM,
       PN.REMETENTE_DEFAULT,
       F.ID_ENTIDADE,
       F.RAZAO_SOCIAL,
       F.CGC CLIENTE_CNPJ,
       PN.ID_PROCESSO_NOTIFICACAO,
       E.CODIGO_EMPRESA,
       E.CGC EMPRESA_CNPJ,
       E.RAZAO_SOCIAL EMPRESA_RAZAO_SOCIAL,
       E.ENDERECO EMPRESA_ENDERECO,
       E.CEP EMPRESA_CEP,
       E.UF EMPRESA_UF,
       E.CIDADE EMPRESA_CIDADE,
       P.TAMANHO_MAXIMO_ANEXO
  FROM ZELTA_MAT.FORNECEDOR F,
       ZELTA_MAT.ORDEM_COMPRA O,
       ZELTA_MAT.PARAMETRO_MATERIAIS P,
       ZELTA_FIS.EMPRESA E,
       ZELTA.AUTO_TEXTO ATXT,
       ZELTA.PROCESSO_NOTIFICACAO PN
 WHERE O.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA
   AND O.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA
   AND O.APROVADO = 'S'
   AND F.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR
   AND F.ID_ENTIDADE = :ID_ENTIDADE
   AND E.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND P.CODIGO_EMPRESA = E.CODIGO_EMPRESA
   AND P.ID_AUTO_TEXTO_ORDEM_COMPRA = ATXT.ID_AUTO_TEXTO(+)
   AND ATXT.ID_PROCESSO_NOTIFICACAO = PN.ID_PROCESSO_NOTIFICACAO(+)
   AND PN.ID_PROCESSO_NOTIFICACAO = 2)SQL");

// Two different empty answers are possible: no row when the company has no materials parameters,
// and a null id when it has them but no text is chosen for purchase orders.
const QStringList AutoTextoOrdemCompra = {
    QStringLiteral("select ID_AUTO_TEXTO_ORDEM_COMPRA from ZELTA_MAT.PARAMETRO_MATERIAIS "),
    QStringLiteral(" where CODIGO_EMPRESA = :CODIGO_EMPRESA"),
};

// Here the test on process 2 carries the outer join mark, unlike in DadosEmail. A company with
// materials parameters gets its row even when the text is missing or belongs to another process,
// and the id is then null. The caller must therefore test the value, not whether a row exists.
const QStringList ProcessoNotificacao = lines(R"SQL(SELECT PN.ID_PROCESSO_NOTIFICACAO
  FROM ZELTA_MAT.PARAMETRO_MATERIAIS P,
       ZELTA.AUTO_TEXTO ATXT,
       ZELTA.PROCESSO_NOTIFICACAO PN
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND P.ID_AUTO_TEXTO_ORDEM_COMPRA = ATXT.ID_AUTO_TEXTO(+)
   AND ATXT.ID_PROCESSO_NOTIFICACAO = PN.ID_PROCESSO_NOTIFICACAO(+)
   AND PN.ID_PROCESSO_NOTIFICACAO(+) = 2)SQL");

// Stores the day without the time, whereas AprovaOrdem writes the full SYSDATE into the same
// column. A second run moves the sending date to the current day. It finds the order by year and
// number, not by sequence id, does not check that it is approved, and changes nothing when the
// pair does not exist.
const QStringList MarcaEnviada = {
    QStringLiteral("BEGIN "),
    QStringLiteral("  update zelta_mat.ordem_compra "),
    QStringLiteral("     set enviada = 1, data_envio = trunc(sysdate) "),
    QStringLiteral("   where ano_ordem_compra    = :ano_ordem_compra "),
    QStringLiteral("     and numero_ordem_compra = :numero_ordem_compra; "),
    QStringLiteral("END; "),
};

// The approved items of the orders of key list :CHAVE (its numbers, and each order's year/number as
// text) of year :ANO (every year when 0; every number when :NUMERO is 0), with everything the document
// prints about their order. The discount is the order's stored commercial discount of either kind, so
// that a value discount carries the payment-term discount too and the total is the order's own.
const QStringList Relatorio = lines(R"SQL(SELECT T.*,
       T.TOTAL_ITEM + T.TOTAL_IPI + T.TOTAL_ST + T.FRETE - T.VALOR_DESCONTO + T.VALOR_ACRESCIMO VALOR_TOTAL_ORDEM
  FROM (SELECT O.ANO_ORDEM_COMPRA,
               O.NUMERO_ORDEM_COMPRA,
               O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA ORDEM_COMPRA,
               O.DATA_EMISSAO,
               O.CODIGO_EMPRESA,
               I.QUANTIDADE,
               I.CODIGO_UNIDADE_MEDIDA UNIDADE_MEDIDA,
               I.CODIGO_MATERIAL,
               NVL(ZELTA_MAT.NOME_MATERIAL(I.CODIGO_MATERIAL, O.CODIGO_FORNECEDOR), M.NOME) MATERIAL,
               I.MARCA,
               I.VALOR_UNITARIO,
               NVL(I.PERCENTUAL_IPI, 0) PERCENTUAL_IPI,
               NVL(I.VALOR_ICMS_ST, 0) VALOR_ICMS_ST,
               ROUND(I.QUANTIDADE * I.VALOR_UNITARIO * NVL(I.PERCENTUAL_IPI, 0) / 100, 2) VALOR_IPI,
               NVL(I.VALOR_TOTAL, 0) + ROUND(I.QUANTIDADE * I.VALOR_UNITARIO * NVL(I.PERCENTUAL_IPI, 0) / 100, 2)
                 + NVL(I.VALOR_ICMS_ST, 0) VALOR,
               (SELECT NVL(SUM(X.VALOR_TOTAL), 0) FROM ZELTA_MAT.ITEM_COMPRA X
                 WHERE X.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND X.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA
                   AND X.APROVADO = 1) TOTAL_ITEM,
               NVL(O.FRETE, 0) FRETE,
               NVL(O.IPI, 0) TOTAL_IPI,
               (SELECT NVL(SUM(X.VALOR_ICMS_ST), 0) FROM ZELTA_MAT.ITEM_COMPRA X
                 WHERE X.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND X.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA
                   AND X.APROVADO = 1) TOTAL_ST,
               NVL(O.VALOR_DESCONTOS, 0) VALOR_DESCONTO,
               NVL(O.VALOR_ACRESCIMOS, 0) VALOR_ACRESCIMO,
               (SELECT DECODE(COUNT(DISTINCT X.CODIGO_UNIDADE_MEDIDA), 1, SUM(X.QUANTIDADE), NULL)
                  FROM ZELTA_MAT.ITEM_COMPRA X
                 WHERE X.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND X.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA
                   AND X.APROVADO = 1) TOTAL_QUANTIDADE,
               TO_CHAR(DECODE(PR.METODO_CALC_PRAZO_ENTREGA_OC,
                              'A', DECODE(O.APROVADO, 'S', TRUNC(O.PREVISAO_ENTREGA) - TRUNC(O.DATA_APROVADO),
                                          TRUNC(O.PREVISAO_ENTREGA) - TRUNC(O.DATA_EMISSAO)),
                              'V', TRUNC(O.PREVISAO_ENTREGA) - TRUNC(SYSDATE),
                              TRUNC(O.PREVISAO_ENTREGA) - TRUNC(O.DATA_EMISSAO))) || ' Dia(s)' PREVISAO,
               SUBSTR(ZELTA_MAT.F_CONDICAO_PAGAMENTO(O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA), 1, 400) CONDICAO_PAGAMENTO,
               (SELECT MAX(PC.ANO_PROCESSO || '/' || PC.NUMERO_PROCESSO) FROM ZELTA_MAT.PROCESSO_COMPRA PC
                 WHERE PC.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA
                   AND PC.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA) PROCESSO,
               DECODE(O.TIPO_FRETE, 'C', 'CIF', 'F', 'FOB', 'R', 'A Retirar') TIPO_FRETE,
               NVL(F.NOME_FANTASIA, F.RAZAO_SOCIAL) RAZAO_SOCIAL_FORNECEDOR,
               F.ENDERECO ENDERECO_FORNECEDOR,
               REPLACE(REPLACE(REPLACE(F.CGC, '.', ''), '/', ''), '-', '') CNPJ_FORNECEDOR,
               F.INSCRICAO_ESTADUAL IE_FORNECEDOR,
               F.CIDADE CIDADE_FORNECEDOR,
               F.CEP CEP_FORNECEDOR,
               F.FONE FONE_FORNECEDOR,
               F.FAX FAX_FORNECEDOR,
               F.NOME_VENDEDOR VENDEDOR,
               F.E_MAIL E_MAIL_FORNECEDOR,
               EMP.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,
               EMP.ENDERECO || ', ' || EMP.NUMERO ENDERECO_EMPRESA,
               EMP.CIDADE || ' - ' || EMP.UF CIDADE_EMPRESA,
               EMP.FONE FONE_EMPRESA,
               REPLACE(REPLACE(REPLACE(EMP.CGC, '.', ''), '/', ''), '-', '') CNPJ_EMPRESA,
               IND.DESCRICAO DESCRICAO_MOEDA,
               LE.DESCRICAO_LOCAL LOCAL_ENTREGA,
               LE.ENDERECO ENDERECO_ENTREGA,
               LE.BAIRRO BAIRRO_ENTREGA,
               LE.UF ESTADO_ENTREGA,
               LE.CIDADE MUNICIPIO_ENTREGA,
               LE.CEP CEP_ENTREGA,
               DECODE(TR.SEQUENCIAL_TRANSPORTADORA, NULL, NULL,
                      TR.RAZAO_SOCIAL || ' (CNPJ: '
                      || ZELTA.FORMATA_CNPJ(REPLACE(REPLACE(REPLACE(TR.CGC, '.', ''), '/', ''), '-', '')) || ')') TRANSPORTADORA,
               PR.IMPRIME_PRAZO_PGTO_OC,
               PR.FORMATO_CONDICAO_PAGAMENTO,
               (SELECT WM_CONCAT(FU.NOME || ' (' || H.USERNAME || ') - '
                                 || TO_CHAR(O.DATA_APROVADO, 'DD/MM/YYYY HH24:MI'))
                  FROM ZELTA_GER.HISTORICO_WORKFLOW H, ZELTA_RH.FUNCIONARIO FU
                 WHERE H.ID_TABELA_BASE = 2
                   AND H.RESPOSTA = 'A'
                   AND H.CHAVE = O.SEQUENCIAL_ORDEM_COMPRA
                   AND FU.USERNAME = H.USERNAME) USUARIO_APROVACAO,
               (SELECT MAX(EN.NOME)
                  FROM ZELTA_RH.FUNCIONARIO FU, ZELTA_VEN.ENTIDADE EN
                 WHERE FU.USERNAME = O.USUARIO_CRIACAO
                   AND EN.ID_ENTIDADE = FU.ID_ENTIDADE) FANTASIA
          FROM ZELTA_MAT.ORDEM_COMPRA O,
               ZELTA_MAT.ITEM_COMPRA I,
               ZELTA_MAT.MATERIAL M,
               ZELTA_MAT.FORNECEDOR F,
               ZELTA_FIS.EMPRESA EMP,
               ZELTA_FIN.INDICE IND,
               ZELTA_MAT.LOCAL_ENTREGA LE,
               ZELTA_VEN.TRANSPORTADORA TR,
               ZELTA_MAT.PARAMETRO_MATERIAIS PR
         WHERE I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA
           AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA
           AND I.APROVADO = 1
           AND M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
           AND F.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR
           AND EMP.CODIGO_EMPRESA = O.CODIGO_EMPRESA
           AND IND.CODIGO_INDICE(+) = O.CODIGO_INDICE
           AND LE.SEQUENCIAL_LOCAL_ENTREGA(+) = O.SEQUENCIAL_LOCAL_ENTREGA
           AND TR.SEQUENCIAL_TRANSPORTADORA(+) = O.SEQUENCIAL_TRANSPORTADORA
           AND PR.CODIGO_EMPRESA(+) = O.CODIGO_EMPRESA
           AND O.ANO_ORDEM_COMPRA = DECODE(:ANO, 0, O.ANO_ORDEM_COMPRA, :ANO)
           AND O.NUMERO_ORDEM_COMPRA IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = :CHAVE)
           AND O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA IN (SELECT CARACTER FROM ZELTA.CLAUSULA_IN
                                                                      WHERE CHAVE = :CHAVE)
           AND O.NUMERO_ORDEM_COMPRA = DECODE(:NUMERO, 0, O.NUMERO_ORDEM_COMPRA, :NUMERO)) T
 ORDER BY T.ANO_ORDEM_COMPRA, T.NUMERO_ORDEM_COMPRA, T.CODIGO_MATERIAL)SQL");

// The installments of the same orders: the due date, or the days ("A Vista" for none) when the
// company prints its payment condition as days.
const QStringList PagamentoCompra = lines(R"SQL(SELECT P.ANO_ORDEM_COMPRA,
       P.NUMERO_ORDEM_COMPRA,
       NVL(F.DIAS, 0) DIAS,
       P.VALOR_PARCELA,
       DECODE(NVL(PR.FORMATO_CONDICAO_PAGAMENTO, 0), 0, TO_CHAR(P.DATA_VENCIMENTO, 'DD/MM/RRRR'),
              DECODE(NVL(F.DIAS, 0), 0, 'A Vista', F.DIAS || ' DIAS')) DATA_VENCIMENTO
  FROM ZELTA_MAT.PAGAMENTO_ORDEM P,
       ZELTA_MAT.FORMA_PAGAMENTO F,
       ZELTA_MAT.ORDEM_COMPRA O,
       ZELTA_MAT.PARAMETRO_MATERIAIS PR
 WHERE F.CODIGO_FORMA_PAGAMENTO(+) = P.CODIGO_FORMA_PAGAMENTO
   AND O.ANO_ORDEM_COMPRA = P.ANO_ORDEM_COMPRA
   AND O.NUMERO_ORDEM_COMPRA = P.NUMERO_ORDEM_COMPRA
   AND PR.CODIGO_EMPRESA(+) = O.CODIGO_EMPRESA
   AND P.ANO_ORDEM_COMPRA = DECODE(:ANO, 0, P.ANO_ORDEM_COMPRA, :ANO)
   AND P.NUMERO_ORDEM_COMPRA IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = :CHAVE)
   AND P.ANO_ORDEM_COMPRA || '/' || P.NUMERO_ORDEM_COMPRA IN (SELECT CARACTER FROM ZELTA.CLAUSULA_IN WHERE CHAVE = :CHAVE)
   AND P.NUMERO_ORDEM_COMPRA = DECODE(:NUMERO, 0, P.NUMERO_ORDEM_COMPRA, :NUMERO)
 ORDER BY P.ANO_ORDEM_COMPRA, P.NUMERO_ORDEM_COMPRA, NVL(F.DIAS, 0))SQL");

// The company's supply conditions, when a special approval limit that prints them covers the family
// and group of one of the order's items.
const QStringList CondicaoFE = lines(R"SQL(SELECT DISTINCT SUBSTR(C.CODIGO || ' - ' || C.DESCRICAO, 1, 255) CONDICAO
  FROM ZELTA_MAT.CONDICOES_COMPRA C
 WHERE C.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND EXISTS (SELECT 1
                 FROM ZELTA_MAT.ALCADA_ESPECIAL AE,
                      ZELTA_MAT.ITEM_COMPRA I,
                      ZELTA_MAT.MATERIAL M
                WHERE AE.CODIGO_EMPRESA = C.CODIGO_EMPRESA
                  AND AE.IMPRIME_CONDICOES = 1
                  AND I.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA
                  AND I.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA
                  AND M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
                  AND AE.CODIGO_FAMILIA = M.CODIGO_FAMILIA
                  AND AE.CODIGO_GRUPO = M.CODIGO_GRUPO)
 ORDER BY 1)SQL");

// The company's supply conditions, when one of its ordinary approval limits prints them.
const QStringList CondicaoF = lines(R"SQL(SELECT DISTINCT SUBSTR(C.CODIGO || ' - ' || C.DESCRICAO, 1, 255) CONDICAO
  FROM ZELTA_MAT.CONDICOES_COMPRA C
 WHERE C.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND EXISTS (SELECT 1
                 FROM ZELTA_MAT.ALCADA A
                WHERE A.CODIGO_EMPRESA = C.CODIGO_EMPRESA
                  AND A.IMPRIME = 1)
 ORDER BY 1)SQL");

// The order's observation on one line: line feeds (and the returns before them) become blanks.
const QStringList Obs = lines(R"SQL(SELECT REPLACE(REPLACE(O.OBSERVACAO, CHR(13), ''), CHR(10), ' ') OBSERVACAO
  FROM ZELTA_MAT.ORDEM_COMPRA O
 WHERE O.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA
   AND O.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA
   AND O.OBSERVACAO IS NOT NULL)SQL");

// The purchase requests an item answers: its order's year and number and its material.
const QStringList Solicitacao = lines(R"SQL(SELECT /*PRG# 7410*/
       S.ANO_SOLICITACAO || '/' || S.NUMERO_SOLICITACAO SOLICITACAO,
       S.QUANTIDADE,
       DECODE(S.CODIGO_OBJETO_CUSTO, NULL, NULL, S.CODIGO_OBJETO_CUSTO || ' - ' || OC.DESCRICAO) OBJETO_CUSTO,
       DECODE(S.CODIGO_EMPENHO, NULL, NULL, S.CODIGO_EMPENHO || ' - ' || E.DESCRICAO) EMPENHO,
       NVL(FU.NOME, S.USUARIO_SOLICITANTE) SOLICITANTE,
       S.OBSERVACAO
  FROM ZELTA_MAT.SOLICITACAO_ITEM_COMPRA S,
       ZELTA_GER.OBJETO_CUSTO OC,
       ZELTA_GER.EMPENHO E,
       ZELTA_RH.FUNCIONARIO FU
 WHERE S.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA
   AND S.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA
   AND S.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND OC.CODIGO_OBJETO_CUSTO(+) = S.CODIGO_OBJETO_CUSTO
   AND E.CODIGO_EMPENHO(+) = S.CODIGO_EMPENHO
   AND FU.USERNAME(+) = S.USUARIO_SOLICITANTE
 ORDER BY S.ANO_SOLICITACAO, S.NUMERO_SOLICITACAO)SQL");
// clang-format on

} // namespace zelta::purchaseorders::statements
