-- Statements of the direct purchase orders: the purchase tab of the export order, the purchase
-- order list and detail, closing and reopening with approval limits, purchase items and their
-- financial distribution, and the sending of purchase orders to suppliers.
-- Statements are separated by lines holding "/".

-- id: purchase-order-link — link of a purchase order to the export order, unless another export order holds it
  update zelta_mat.ordem_compra set id_ordem_venda = :id_ordem_venda   
 where numero_ordem = :numero_ordem
   and id_ordem_venda is null
/

-- id: purchase-order-unlink — unlink of a purchase order from the export order, while the export order holds it
  update zelta_mat.ordem_compra set id_ordem_venda = null
 where numero_ordem        = :numero_ordem
   and id_ordem_venda = :id_ordem_venda
/

-- id: export-order-purchase-orders — the purchase orders of an export order, newest first
SELECT V.*,
       V.CODIGO_EMPRESA || ' - ' || V.RAZAO_SOCIAL_EMPRESA DESCRICAO_EMPRESA,
       '(' || V.CIFRA || ') ' || V.DESCRICAO_MOEDA DESCRICAO_MOEDA_CIFRA
  FROM ZELTA_MAT.V_ORDEM_COMPRA_DIRETA V
 WHERE V.ID_ORDEM_VENDA = :ID_ORDEM_VENDA
 ORDER BY V.ANO_ORDEM_COMPRA DESC,
          V.NUMERO_ORDEM_COMPRA DESC
/

-- id: unlinked-purchase-orders-lookup — purchase orders not linked to an export order
select oc.ano_ordem_compra "Ano", oc.numero_ordem_compra "Número O.C", oc.data_emissao "Data Emissão",
       oc.codigo_fornecedor "Fornecedor", f.razao_social "Razão Social", c.descricao "Cidade", c.uf "UF",
       oc.previsao_entrega "Data Entrega", oc.valor_total "Valor Total", oc.numero_ordem "Número Ordem"
  from zelta_mat.ordem_compra oc, zelta_mat.fornecedor f, zelta_fin.cep cep, zelta_fin.cidade c
 where oc.id_ordem_venda is null
   and oc.codigo_fornecedor = f.codigo_fornecedor
   and cep.cep(+) = f.cep
   and cep.codigo_cidade = c.codigo(+)
 order by oc.data_emissao desc
/

-- id: direct-purchase-orders — direct purchase orders of a company and period or of an export order
SELECT 0 SELECIONADO,
       V.*,
       V.CODIGO_EMPRESA || ' - ' || V.RAZAO_SOCIAL_EMPRESA DESCRICAO_EMPRESA,
       '('|| V.CIFRA || ') ' || V.DESCRICAO_MOEDA DESCRICAO_MOEDA_CIFRA
  FROM ZELTA_MAT.V_ORDEM_COMPRA_DIRETA V
 WHERE V.CODIGO_EMPRESA = DECODE(:CODIGO_EMPRESA, 0, V.CODIGO_EMPRESA, :CODIGO_EMPRESA)
   AND V.DATA_EMISSAO BETWEEN :DATA_INICIAL AND :DATA_FINAL AND :ORIGEM = 'C'
    OR (V.ID_ORDEM_VENDA = DECODE(NVL(:ID_ORDEM_VENDA,0),0,V.ID_ORDEM_VENDA,:ID_ORDEM_VENDA) AND :ORIGEM = 'O')
ORDER BY V.ANO_ORDEM_COMPRA DESC,
         V.NUMERO_ORDEM_COMPRA DESC
/

-- id: purchase-companies — companies the user may see with their mail data
SELECT *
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
 ORDER BY RAZAO_SOCIAL
/

-- id: materials-parameters — materials parameters of the company
SELECT P.PERMITE_VARIOS_VENCEDORES,
       P.ID_PARAMETRO_MATERIAIS,
       P.UTILIZA_PROCESSO_WEB,
       P.URL_PROCESSO_WEB,
       P.URL_CRIPTOGRAFIA_COTACAO,
       P.UTILIZA_NORMATIVA_BRC,
       NVL(N.UTILIZA_CONSOLE_DIVERGENCIA,0) UTILIZA_CONSOLE_DIVERGENCIA
  FROM ZELTA_MAT.PARAMETRO_MATERIAIS P,
       ZELTA_MAT.NOTA_ENTRADA_PARAMETROS N
 WHERE N.CODIGO_EMPRESA(+) = P.CODIGO_EMPRESA
   AND P.CODIGO_EMPRESA    = :CODIGO_EMPRESA
/

-- id: purchase-order-has-items — purchase order with items
SELECT 1 
  FROM ZELTA_MAT.ITEM_COMPRA IC 
 WHERE IC.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA 
   AND IC.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA 
/

-- id: purchase-order-exists — purchase order by year and number
SELECT 1 FROM ZELTA_MAT.ORDEM_COMPRA WHERE ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA AND NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA
/

-- id: next-sequence-purchase-order-number — next purchase order number
-- fill: the sequence of the purchase order numbers
SELECT ZELTA_MAT.SQ_NUMERO_ORDEM_COMPRA.NEXTVAL SEQUENCIAL FROM DUAL
/

-- id: lookup-record-category-by-id — row of ZELTA_MAT.CATEGORIA_COMPRA_DIRETA by ID_CATEGORIA_COMPRA_DIRETA (BuscaRegistro)
-- fill: table, columns and key column named by the purchase windows
SELECT CODIGO, DESCRICAO FROM ZELTA_MAT.CATEGORIA_COMPRA_DIRETA WHERE ID_CATEGORIA_COMPRA_DIRETA = :1
/

-- id: lookup-record-default-delivery-place — row of ZELTA_MAT.LOCAL_ENTREGA by LOCAL_DEFAULT (BuscaRegistro)
-- fill: table, columns and key column named by the purchase windows
SELECT SEQUENCIAL_LOCAL_ENTREGA, DESCRICAO_LOCAL FROM ZELTA_MAT.LOCAL_ENTREGA WHERE LOCAL_DEFAULT = :1
/

-- id: lookup-record-delivery-place — row of ZELTA_MAT.LOCAL_ENTREGA by SEQUENCIAL_LOCAL_ENTREGA (BuscaRegistro)
-- fill: table, columns and key column named by the purchase windows
SELECT DESCRICAO_LOCAL FROM ZELTA_MAT.LOCAL_ENTREGA WHERE SEQUENCIAL_LOCAL_ENTREGA = :1
/

-- id: lookup-record-category-by-code — row of ZELTA_MAT.CATEGORIA_COMPRA_DIRETA by CODIGO (BuscaRegistro)
-- fill: table, columns and key column named by the purchase windows
SELECT ID_CATEGORIA_COMPRA_DIRETA, DESCRICAO, SOLICITA_JUSTIFICATIVA, APLICACAO FROM ZELTA_MAT.CATEGORIA_COMPRA_DIRETA WHERE CODIGO = :1
/

-- id: lookup-record-currency — row of ZELTA_FIN.INDICE by CODIGO_INDICE (BuscaRegistro)
-- fill: table, columns and key column named by the purchase windows
SELECT CIFRA, DESCRICAO FROM ZELTA_FIN.INDICE WHERE CODIGO_INDICE = :1
/

-- id: lookup-record-carrier — row of ZELTA_VEN.TRANSPORTADORA by SEQUENCIAL_TRANSPORTADORA (BuscaRegistro)
-- fill: table, columns and key column named by the purchase windows
SELECT RAZAO_SOCIAL FROM ZELTA_VEN.TRANSPORTADORA WHERE SEQUENCIAL_TRANSPORTADORA = :1
/

-- id: lookup-purchase-supplier-name — supplier name (BuscaValor)
-- fill: table, column and key column named by the purchase order editor
SELECT RAZAO_SOCIAL FROM ZELTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :1
/

-- id: purchase-items — items of a purchase order with their totals
SELECT TMP.*,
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
           AND IC.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA) TMP
/

-- id: payment-conditions — payment conditions of a supplier or of all suppliers
SELECT V.*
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
 ORDER BY DESCRICAO_CONDICAO_PAGAMENTO
/

-- id: payment-instalments — instalments of a purchase order with their average term
SELECT P.*,
       NVL(F.DIAS, 0) DIAS,
       (SUM(NVL(F.DIAS, 0)) OVER() / COUNT(1) OVER()) MEDIA,
       SUM(P.VALOR_PARCELA) OVER() TOTAL_PARCELAS
  FROM ZELTA_MAT.PAGAMENTO_ORDEM P,
       ZELTA_MAT.FORMA_PAGAMENTO  F
 WHERE F.CODIGO_FORMA_PAGAMENTO = P.CODIGO_FORMA_PAGAMENTO
   AND P.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA
   AND P.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA
 ORDER BY P.DATA_VENCIMENTO
/

-- id: surcharge-discount-kinds — kinds of a discount or surcharge
SELECT 'P' TIPO, '%' DESCRICAO FROM DUAL UNION ALL
SELECT 'V' TIPO, '$' DESCRICAO FROM DUAL 
/

-- id: supplier-traceability-homologations — supplier's traceability homologations
SELECT v.*
  FROM zelta_mat.v_brc_homolog_forncedor v
 WHERE v.codigo_fornecedor = :codigo_fornecedor
ORDER BY v.data_final desc
/

-- id: purchase-order-close — block that approves and sends a purchase order, with its own commit
BEGIN
  UPDATE ZELTA_MAT.ITEM_COMPRA I
     SET APROVADO      = DECODE(QUANTIDADE, 0, 0, 1),
         USUARIO       = :USUARIO,
         DATA_APROVADO = SYSDATE
   WHERE (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA) =
         (SELECT ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA
            FROM ZELTA_MAT.ORDEM_COMPRA
           WHERE SEQUENCIAL_ORDEM_COMPRA = :SEQUENCIAL_ORDEM_COMPRA);
  UPDATE ZELTA_MAT.ORDEM_COMPRA
     SET APROVADO = 'S',
         DATA_APROVADO = SYSDATE,
         ENVIADA = 1,
         DATA_ENVIO = SYSDATE
   WHERE SEQUENCIAL_ORDEM_COMPRA = :SEQUENCIAL_ORDEM_COMPRA;
   COMMIT;
END;
/

-- id: purchase-order-reopen — block that undoes the approval and sending of a purchase order, with its own commit
-- fill: the closing block with the assignment lines of the reopening in place of its own
BEGIN
  UPDATE ZELTA_MAT.ITEM_COMPRA I
     SET APROVADO      = NULL, 
         USUARIO       = NULL, 
         DATA_APROVADO = NULL 
   WHERE (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA) =
         (SELECT ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA
            FROM ZELTA_MAT.ORDEM_COMPRA
           WHERE SEQUENCIAL_ORDEM_COMPRA = :SEQUENCIAL_ORDEM_COMPRA);
  UPDATE ZELTA_MAT.ORDEM_COMPRA
     SET APROVADO = NULL, 
         DATA_APROVADO = NULL, 
         ENVIADA = 0, 
         DATA_ENVIO = NULL 
   WHERE SEQUENCIAL_ORDEM_COMPRA = :SEQUENCIAL_ORDEM_COMPRA;
   COMMIT;
END;
/

-- id: special-approval-limit — special approval limit of the item's material
SELECT AE.SEQUENCIAL_ALCADA_ESPECIAL 
   FROM ZELTA_MAT.ALCADA_ESPECIAL AE 
   WHERE AE.CODIGO_FAMILIA = :CODIGO_FAMILIA 
     AND AE.CODIGO_GRUPO = :CODIGO_GRUPO 
     AND AE.CODIGO_EMPRESA = :CODIGO_EMPRESA 
/

-- id: special-approval-limit-of-user — user's special approval limit covering the order total
SELECT AE.NUMERO_ASSINATURA_ELETRONICA, 
       UA.PRIORIDADE 
  FROM ZELTA_MAT.ALCADA_ESPECIAL AE, 
       ZELTA_MAT.USUARIO_ALCADA_ESPECIAL UA 
 WHERE AE.SEQUENCIAL_ALCADA_ESPECIAL = UA.SEQUENCIAL_ALCADA_ESPECIAL 
   AND AE.SEQUENCIAL_ALCADA_ESPECIAL = :ALCADA 
   AND UA.CODIGO_USUARIO = :USUARIO 
   AND AE.VALOR_LIMITE >= :VALOR_TOTAL 
   AND ROWNUM = 1 
 ORDER BY AE.VALOR_LIMITE , UA.PRIORIDADE 
/

-- id: approval-limit-of-user — user's approval limit covering the order total
SELECT A.NUMERO_ASSINATURA_ELETRONICA, 
       UA.PRIORIDADE 
  FROM ZELTA_MAT.ALCADA A, 
       ZELTA_MAT.USUARIO_ALCADA UA 
 WHERE A.CODIGO_EMPRESA = :CODIGO_EMPRESA 
   AND A.SEQUENCIAL_ALCADA = UA.SEQUENCIAL_ALCADA 
   AND UA.CODIGO_USUARIO = :USUARIO 
   AND A.VALOR_LIMITE >= :VALOR_TOTAL 
   AND ROWNUM = 1 
 ORDER BY A.VALOR_LIMITE, UA.PRIORIDADE 
/

-- id: approval-workflow-member — active approving member of a purchase workflow
SELECT 1 
 FROM ZELTA_GER.WORKFLOW W, 
      ZELTA_GER.WORKFLOW_ITEM I 
WHERE I.OPERACAO = 'A' 
  AND I.ATIVO = 1 
  AND I.USERNAME = :USUARIO 
  AND I.ID_WORKFLOW = W.ID_WORKFLOW 
  AND W.ID_TABELA_BASE = 2 
/

-- id: material-lookup — materials for a stock item
-- fill: the described text: its select list, the three tables and the family and group conditions, sent as one line
SELECT M.CODIGO_MATERIAL "Código", M.NOME "Descrição", M.CODIGO_UNIDADE_MEDIDA "Unidade Medida" FROM ZELTA_MAT.MATERIAL M, ZELTA_MAT.FAMILIA F, ZELTA_MAT.GRUPO G WHERE M.SITUACAO = 'D' AND F.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = M.CODIGO_GRUPO AND G.CODIGO_FAMILIA = F.CODIGO_FAMILIA ORDER BY M.NOME ASC
/

-- id: material-lookup-direct — materials for a direct-application item
-- fill: the described text with the direct-purchase clause, whose beginning is given; its subquery written from the description
-- fill: sent as one line
SELECT M.CODIGO_MATERIAL "Código", M.NOME "Descrição", M.CODIGO_UNIDADE_MEDIDA "Unidade Medida" FROM ZELTA_MAT.MATERIAL M, ZELTA_MAT.FAMILIA F, ZELTA_MAT.GRUPO G WHERE M.SITUACAO = 'D' AND F.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = M.CODIGO_GRUPO AND G.CODIGO_FAMILIA = F.CODIGO_FAMILIA   AND ((M.FORMA_COMPRA IN ('DI', 'AM')) AND (EXISTS (SELECT 1 FROM ZELTA_MAT.GRUPO_USUARIO GU WHERE GU.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND GU.CODIGO_GRUPO = M.CODIGO_GRUPO AND GU.USUARIO = USER AND GU.PERMITE_COMPRA_DIRETA = 1))) ORDER BY M.NOME ASC
/

-- id: material-check — material of a stock item with its traceability type (BuscaRegistro)
-- fill: the lookup's conditions with the outer join to the traceability type as the condition
SELECT M.NOME, M.CODIGO_UNIDADE_MEDIDA, NVL(BRC.ID_TIPO_MATERIAL_BRC, 0), NVL(BRC.DESCRICAO, '-') FROM ZELTA_MAT.MATERIAL M, ZELTA_MAT.FAMILIA F, ZELTA_MAT.GRUPO G, ZELTA_MAT.BRC_TIPO_MATERIAL BRC WHERE M.CODIGO_MATERIAL = :1
AND (M.SITUACAO = 'D' AND F.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = M.CODIGO_GRUPO AND G.CODIGO_FAMILIA = F.CODIGO_FAMILIA AND BRC.ID_TIPO_MATERIAL_BRC(+) = M.ID_TIPO_MATERIAL_BRC)
/

-- id: material-check-direct — material of a direct-application item with its traceability type (BuscaRegistro)
-- fill: the lookup's conditions, the outer join and the direct-purchase clause as the condition
SELECT M.NOME, M.CODIGO_UNIDADE_MEDIDA, NVL(BRC.ID_TIPO_MATERIAL_BRC, 0), NVL(BRC.DESCRICAO, '-') FROM ZELTA_MAT.MATERIAL M, ZELTA_MAT.FAMILIA F, ZELTA_MAT.GRUPO G, ZELTA_MAT.BRC_TIPO_MATERIAL BRC WHERE M.CODIGO_MATERIAL = :1
AND (M.SITUACAO = 'D' AND F.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = M.CODIGO_GRUPO AND G.CODIGO_FAMILIA = F.CODIGO_FAMILIA AND BRC.ID_TIPO_MATERIAL_BRC(+) = M.ID_TIPO_MATERIAL_BRC   AND ((M.FORMA_COMPRA IN ('DI', 'AM')) AND (EXISTS (SELECT 1 FROM ZELTA_MAT.GRUPO_USUARIO GU WHERE GU.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND GU.CODIGO_GRUPO = M.CODIGO_GRUPO AND GU.USUARIO = USER AND GU.PERMITE_COMPRA_DIRETA = 1))))
/

-- id: next-sequence-purchase-item — next purchase item id
-- fill: the sequence of the purchase items
SELECT ZELTA_MAT.SQ_ITEM_COMPRA.NEXTVAL SEQUENCIAL FROM DUAL
/

-- id: item-distribution — financial distribution lines of a purchase item
SELECT IT.*,
       (SELECT X.DESCRICAO
          FROM ZELTA_GER.OBJETO_CUSTO X
         WHERE X.CODIGO_OBJETO_CUSTO = IT.CODIGO_OBJETO_CUSTO) DESCRICAO_OBJ,
       (SELECT X.DESCRICAO
          FROM ZELTA_GER.EMPENHO X
         WHERE X.CODIGO_EMPENHO = IT.CODIGO_EMPENHO) DESCRICAO_EMPENHO
  FROM ZELTA_MAT.ITEM_COMPRA_CUSTO IT
 WHERE IT.ID_ITEM_COMPRA = :ID_ITEM_COMPRA
/

-- id: item-distribution-totals — distributed and remaining value of a purchase item
SELECT SUM(NVL(X.VALOR_A_DISTRIBUIR, 0) - NVL(X.VALOR_DISTRIBUIDO, 0)) VALOR_A_DISTRIBUIR,
       SUM(NVL(X.VALOR_DISTRIBUIDO, 0)) VALOR_DISTRIBUIDO
  FROM (SELECT 0 VALOR_A_DISTRIBUIR, NVL(IT_C.VALOR, 0) VALOR_DISTRIBUIDO
          FROM ZELTA_MAT.ITEM_COMPRA_CUSTO IT_C
         WHERE IT_C.ID_ITEM_COMPRA = :ID_ITEM_COMPRA
        UNION ALL
        SELECT NVL(IT.VALOR_TOTAL, 0) VALOR_A_DISTRIBUIR,
               0 VALOR_DISTRIBUIDO
          FROM ZELTA_MAT.ITEM_COMPRA IT
         WHERE IT.ID_ITEM_COMPRA = :ID_ITEM_COMPRA) X
/

-- id: distribution-account-rules — cost-object rules of a distribution account
SELECT /*PRG #7575*/ tmp.*,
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
 WHERE tmp.codigo_objeto_custo = o.codigo_objeto_custo (+)
/

-- id: distribution-table-lookup — distribution tables
-- fill: the runs of blanks between the clauses written as single blanks
SELECT T.ID_TABELA_RATEIO "Tabela", T.DESCRICAO "Descrição" FROM ZELTA_GER.TABELA_RATEIO T
/

-- id: lookup-distribution-table — description of a distribution table (BuscaValor)
-- fill: table, column and key column named by the item editor
SELECT DESCRICAO FROM ZELTA_GER.TABELA_RATEIO WHERE ID_TABELA_RATEIO = :1
/

-- id: distribution-from-table — block that generates the distribution lines from a table, with its own commit
 begin     
   zelta_ger.pkg_tabela_rateio_item.incluir_distribuicao_compra(:p_id_tabela_rateio, :p_id_item_compra); 
   commit; 
 end;      
/

-- id: distribution-cost-object-allowed — cost object allowed for the distribution account
SELECT /*PRG #1507*/ O.CODIGO_OBJETO_CUSTO 
, O.DESCRICAO 
 FROM ZELTA_GER.OBJETO_CUSTO O WHERE O.ATIVO = 1 
   AND EXISTS (SELECT 1 FROM zelta_fis.conta_contabil_objeto_custo co WHERE co.codigo_objeto_custo = o.codigo_objeto_custo 
                  AND co.codigo_conta_contabil = :codigo_conta_contabil)
   AND O.codigo_objeto_custo = :codigo_objeto_custo
/

-- id: distribution-formatted-total — distributed value of a purchase item, formatted
SELECT TO_CHAR(NVL(SUM(IT.VALOR),0), 'FM999G999G990D00','NLS_NUMERIC_CHARACTERS=,.') VALOR_FORMATADO, ROUND(NVL(SUM(IT.VALOR),0), 2) VALOR 
  FROM ZELTA_MAT.ITEM_COMPRA_CUSTO IT
 WHERE  IT.ID_ITEM_COMPRA = :ID_ITEM_COMPRA
/

-- id: distribution-clear — removes the distribution of an item saved for stock, inside the item's save
   DELETE 
     FROM ZELTA_MAT.ITEM_COMPRA_CUSTO IT
    WHERE ID_ITEM_COMPRA = :ID_ITEM_COMPRA 
/

-- id: distribution-cost-object — cost object by code
-- fill: the runs of blanks between the clauses written as single blanks
SELECT /*PRG #7575*/ T.CODIGO_OBJETO_CUSTO, T.DESCRICAO, T.ATIVO FROM ZELTA_GER.OBJETO_CUSTO T WHERE T.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO ORDER BY CODIGO_OBJETO_CUSTO
/

-- id: lookup-account-description — description of a commitment account (BuscaValor)
-- fill: table, column, key column and condition named by the distribution line editor
SELECT DESCRICAO FROM ZELTA_GER.EMPENHO WHERE CODIGO_EMPENHO = :1
/

-- id: lookup-active-account-description — description of a commitment account (BuscaValor)
-- fill: table, column, key column and condition named by the distribution line editor
SELECT DESCRICAO FROM ZELTA_GER.EMPENHO WHERE CODIGO_EMPENHO = :1
AND (ATIVO = 1)
/

-- id: next-sequence-distribution-line — next distribution line id
-- fill: the sequence of the distribution lines
SELECT ZELTA_MAT.SQ_ITEM_COMPRA_CUSTO.NEXTVAL SEQUENCIAL FROM DUAL
/

-- id: suppliers-to-send — suppliers of the ticked approved purchase orders
SELECT F.CODIGO_FORNECEDOR,
       NVL(F.NOME_FANTASIA, F.RAZAO_SOCIAL) RAZAO_SOCIAL_FORNECEDOR,
       DECODE(F.FORMA_ENVIO_COTACAO, 'F', 'Impresso', 'W','Web','E-Mail') FORMA_ENVIO,
       DECODE(MIN(O.ENVIADA), 1, 0, 1) ENVIAR_ORDEM
  FROM ZELTA_MAT.FORNECEDOR F, ZELTA_MAT.ORDEM_COMPRA O
 WHERE F.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR
   AND O.APROVADO = 'S'
   AND O.ANO_ORDEM_COMPRA IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 21)
   AND O.NUMERO_ORDEM_COMPRA IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 20)
 GROUP BY F.CODIGO_FORNECEDOR,
          F.NOME_FANTASIA,
          F.RAZAO_SOCIAL,
          F.FORMA_ENVIO_COTACAO
/

-- id: notification-sender — default sender of a notification process, then the user's e-mail
SELECT T.*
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
ORDER BY  T.ORDEM
/

-- id: purchase-order-auto-text — auto-text of the purchase order e-mail
select ID_AUTO_TEXTO_ORDEM_COMPRA from ZELTA_MAT.PARAMETRO_MATERIAIS 
 where CODIGO_EMPRESA = :CODIGO_EMPRESA
/

-- id: purchase-order-sent — block that marks a purchase order sent
BEGIN 
  update zelta_mat.ordem_compra 
     set enviada = 1, data_envio = trunc(sysdate) 
   where ano_ordem_compra    = :ano_ordem_compra 
     and numero_ordem_compra = :numero_ordem_compra; 
END; 
/
