#include "exportorders/production/ProductionStatements.h"

namespace zelta::exportorders::statements {

// production-companies
const QString EmpresasProducao = QStringLiteral(R"SQL(SELECT ORDEM.*,
       E.CODIGO_EMPRESA EMPRESA,
       E.RAZAO_SOCIAL,
			 E.SIF,
       DECODE(ORDEM.CODIGO_EMPRESA, NULL, 0, 1) LIBERADO
  FROM ZELTA_FIS.EMPRESA E,
       (SELECT O.* FROM ZELTA_VEN.ORDEM_VENDA_LINHA_PRODUCAO O WHERE O.ID_ORDEM_VENDA = :ID_ORDEM_VENDA) ORDEM
 WHERE E.CODIGO_EMPRESA = ORDEM.CODIGO_EMPRESA(+)
   AND EXISTS (SELECT 1
          FROM ZELTA_PCP.LINHA_PRODUCAO L
         WHERE L.CODIGO_EMPRESA = E.CODIGO_EMPRESA
           AND L.ATIVA = 1)
 ORDER BY E.CODIGO_EMPRESA)SQL");

// order-labels
const QString EtiquetasOrdem = QStringLiteral(R"SQL(SELECT X.*, --PROG #7313
       0 SELECIONADO
  FROM(
        --Ordem Venda informada no Item de Producao
        SELECT
               'ITEM' TIPO
              ,IT.ID_ORDEM_VENDA
              ,LP.CODIGO_EMPRESA
              ,LP.ID_LINHA_PRODUCAO
              ,LP.DESCRICAO DESCRICAO_LINHA_PRODUCAO
              ,(LP.ID_LINHA_PRODUCAO || ' - ' || LP.DESCRICAO) LINHA_PRODUCAO
              ,P.CODIGO_PRODUTO
              ,P.DESCRICAO DESCRICAO_PRODUTO
              ,(P.CODIGO_PRODUTO || ' - ' || P.DESCRICAO) PRODUTO
              ,L.ID_LOTE_ENTRADA
              ,L.DATA_PRODUCAO
              ,L.NUMERO_CAIXA
              ,L.DATA_ETIQUETA
              ,L.USUARIO_CRIACAO
              ,L.QUANTIDADE PECAS
              ,L.PESO PESO_LIQUIDO
              ,DECODE(NVL(L.TARA_TOTAL,0), 0, ZELTA_VEN.PESO_BRUTO_PRODUTO(L.SEQUENCIAL_PRODUTO, L.PESO, L.QUANTIDADE)
                                            , NVL(L.PESO,0) + NVL(L.TARA_TOTAL,0)) PESO_BRUTO
          FROM ZELTA_VEN.PRODUTO P
              ,ZELTA_VEN.EMBALAGEM EMB
              ,ZELTA_PCP.LINHA_PRODUCAO LP
              ,ZELTA_PCP.LOTE_ENTRADA L
              ,ZELTA_PCP.TABELA_PCP T
              ,ZELTA_PCP.ITEM_TABELA_PCP IT

         WHERE L.SEQUENCIAL_PRODUTO   = P.SEQUENCIAL_PRODUTO
           AND IT.ID_TABELA_PCP       = T.ID_TABELA_PCP
           AND IT.ID_ITEM_TABELA_PCP  = L.ID_ITEM_TABELA_PCP
           AND LP.ID_LINHA_PRODUCAO   = L.ID_LINHA_PRODUCAO+0
           AND P.ID_EMBALAGEM         = EMB.ID_EMBALAGEM(+)
           AND L.ID_ITEM_PEDIDO_LOTE  IS NULL
           AND T.ID_ORDEM_VENDA       IS NULL
           AND L.ID_ORDEM_VENDA       IS NULL
           AND L.EXPEDIDO             = 0
           AND L.CANCELADO            = 0
           AND IT.ID_ORDEM_VENDA      = :ID_ORDEM_VENDA

        UNION ALL
        --Ordem Venda informada na Ordem de Producao
        SELECT
              'OP' TIPO
              ,T.ID_ORDEM_VENDA
              ,LP.CODIGO_EMPRESA
              ,LP.ID_LINHA_PRODUCAO
              ,LP.DESCRICAO DESCRICAO_LINHA_PRODUCAO
              ,(LP.ID_LINHA_PRODUCAO || ' - ' || LP.DESCRICAO) LINHA_PRODUCAO
              ,P.CODIGO_PRODUTO
              ,P.DESCRICAO DESCRICAO_PRODUTO
              ,(P.CODIGO_PRODUTO || ' - ' || P.DESCRICAO) PRODUTO              
              ,L.ID_LOTE_ENTRADA
              ,L.DATA_PRODUCAO
              ,L.NUMERO_CAIXA
              ,L.DATA_ETIQUETA
              ,L.USUARIO_CRIACAO
              ,L.QUANTIDADE PECAS
              ,L.PESO PESO_LIQUIDO
              ,DECODE(NVL(L.TARA_TOTAL,0), 0, ZELTA_VEN.PESO_BRUTO_PRODUTO(L.SEQUENCIAL_PRODUTO, L.PESO, L.QUANTIDADE)
                                            , NVL(L.PESO,0) + NVL(L.TARA_TOTAL,0)) PESO_BRUTO
          FROM ZELTA_VEN.PRODUTO P
              ,ZELTA_VEN.EMBALAGEM EMB
              ,ZELTA_PCP.LINHA_PRODUCAO LP
              ,ZELTA_PCP.LOTE_ENTRADA L
              ,ZELTA_PCP.ITEM_TABELA_PCP IT
              ,ZELTA_PCP.TABELA_PCP T

         WHERE L.SEQUENCIAL_PRODUTO   = P.SEQUENCIAL_PRODUTO
           AND IT.ID_TABELA_PCP       = T.ID_TABELA_PCP
           AND IT.ID_ITEM_TABELA_PCP  = L.ID_ITEM_TABELA_PCP
           AND LP.ID_LINHA_PRODUCAO   = L.ID_LINHA_PRODUCAO+0
           AND P.ID_EMBALAGEM         = EMB.ID_EMBALAGEM(+)
           AND L.ID_ITEM_PEDIDO_LOTE  IS NULL
           AND IT.ID_ORDEM_VENDA      IS NULL
           AND L.ID_ORDEM_VENDA       IS NULL
           AND L.EXPEDIDO             = 0
           AND L.CANCELADO            = 0           
           AND T.ID_ORDEM_VENDA       = :ID_ORDEM_VENDA

         UNION ALL
        --Ordem Venda informada na Lote Entrada
        SELECT
              'OP' TIPO
              ,L.ID_ORDEM_VENDA
              ,LP.CODIGO_EMPRESA
              ,LP.ID_LINHA_PRODUCAO
              ,LP.DESCRICAO DESCRICAO_LINHA_PRODUCAO
              ,(LP.ID_LINHA_PRODUCAO || ' - ' || LP.DESCRICAO) LINHA_PRODUCAO
              ,P.CODIGO_PRODUTO
              ,P.DESCRICAO DESCRICAO_PRODUTO
              ,(P.CODIGO_PRODUTO || ' - ' || P.DESCRICAO) PRODUTO              
              ,L.ID_LOTE_ENTRADA
              ,L.DATA_PRODUCAO
              ,L.NUMERO_CAIXA
              ,L.DATA_ETIQUETA
              ,L.USUARIO_CRIACAO
              ,L.QUANTIDADE PECAS
              ,L.PESO PESO_LIQUIDO
              ,DECODE(NVL(L.TARA_TOTAL,0), 0, ZELTA_VEN.PESO_BRUTO_PRODUTO(L.SEQUENCIAL_PRODUTO, L.PESO, L.QUANTIDADE)
                                            , NVL(L.PESO,0) + NVL(L.TARA_TOTAL,0)) PESO_BRUTO
          FROM ZELTA_PCP.LINHA_PRODUCAO LP
              ,ZELTA_VEN.EMBALAGEM EMB
              ,ZELTA_VEN.PRODUTO P
              ,ZELTA_PCP.LOTE_ENTRADA L

         WHERE L.SEQUENCIAL_PRODUTO   = P.SEQUENCIAL_PRODUTO
           AND LP.ID_LINHA_PRODUCAO   = L.ID_LINHA_PRODUCAO+0
           AND P.ID_EMBALAGEM         = EMB.ID_EMBALAGEM(+)
           AND L.ID_ITEM_PEDIDO_LOTE  IS NULL
           AND L.EXPEDIDO             = 0  
           AND L.CANCELADO            = 0         
           AND L.ID_ORDEM_VENDA       = :ID_ORDEM_VENDA

         UNION ALL
        --Ordem Venda informada na Lote Entrada (sem linha de produção)
        SELECT
              'OP' TIPO
              ,L.ID_ORDEM_VENDA
              ,A.Codigo_Empresa AS CODIGO_EMPRESA
              ,0 AS ID_LINHA_PRODUCAO
              ,'SEM LINHA PRODUCAO' AS DESCRICAO_LINHA_PRODUCAO
              ,'0 - SEM LINHA PRODUCAO' AS LINHA_PRODUCAO
              ,P.CODIGO_PRODUTO
              ,P.DESCRICAO DESCRICAO_PRODUTO
              ,(P.CODIGO_PRODUTO || ' - ' || P.DESCRICAO) PRODUTO
              ,L.ID_LOTE_ENTRADA
              ,L.DATA_PRODUCAO
              ,L.NUMERO_CAIXA
              ,L.DATA_ETIQUETA
              ,L.USUARIO_CRIACAO
              ,L.QUANTIDADE PECAS
              ,L.PESO PESO_LIQUIDO
              ,DECODE(NVL(L.TARA_TOTAL,0), 0, ZELTA_VEN.PESO_BRUTO_PRODUTO(L.SEQUENCIAL_PRODUTO, L.PESO, L.QUANTIDADE)
                                            , NVL(L.PESO,0) + NVL(L.TARA_TOTAL,0)) PESO_BRUTO
          FROM ZELTA_VEN.EMBALAGEM EMB
              ,ZELTA_VEN.PRODUTO P
              ,ZELTA_PCP.LOTE_ENTRADA L
              ,ZELTA_MAT.ALMOXARIFADO A

         WHERE L.SEQUENCIAL_PRODUTO   = P.SEQUENCIAL_PRODUTO
           AND A.Codigo_Almoxarifado  = L.Codigo_Almoxarifado(+)
           AND P.ID_EMBALAGEM         = EMB.ID_EMBALAGEM(+)
           AND L.ID_LINHA_PRODUCAO    IS NULL
           AND L.ID_ITEM_PEDIDO_LOTE  IS NULL
           AND L.EXPEDIDO             = 0
           AND L.CANCELADO            = 0
           AND L.ID_ORDEM_VENDA       = :ID_ORDEM_VENDA
      )X
ORDER BY LINHA_PRODUCAO, DATA_PRODUCAO)SQL");

// company-distribution-exists
const QString DistribuicaoEmpresa = QStringLiteral(
    R"SQL(SELECT 1 /*PRG #7313*/   FROM zelta_ven.item_distribuicao_producao i   WHERE i.codigo_empresa = :codigo_empresa     AND i.id_ordem_venda = :id_ordem_venda )SQL");

// production-release-insert
const QString InsereLiberacaoProducao = QStringLiteral(
    R"SQL(insert into /*PROG #7313*/ ZELTA_VEN.ORDEM_VENDA_LINHA_PRODUCAO (ID_ORDEM_VENDA_LINHA_PRODUCAO, ID_ORDEM_VENDA, CODIGO_EMPRESA)   values (:ID_ORDEM_VENDA_LINHA_PRODUCAO, :ID_ORDEM_VENDA, :CODIGO_EMPRESA) )SQL");

// production-release-delete
const QString ExcluiLiberacaoProducao = QStringLiteral(
    R"SQL(delete /*PRG #7313*/ ZELTA_VEN.ORDEM_VENDA_LINHA_PRODUCAO  where ID_ORDEM_VENDA_LINHA_PRODUCAO = :ID_ORDEM_VENDA_LINHA_PRODUCAO)SQL");

// label-move
const QString MoveEtiqueta = QStringLiteral(R"SQL(BEGIN

    UPDATE /*PRG #8169*/ ZELTA_PCP.LOTE_ENTRADA L
       SET L.ID_ORDEM_VENDA = :ID_ORDEM_VENDA_DESTINO
     WHERE L.ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA;

END;
 
 
 
 
 
 
 )SQL");

// label-move-one
const QString MoveEtiquetaLida = QStringLiteral(R"SQL(update zelta_pcp.lote_entrada 
   set id_ordem_venda = :id_ordem_venda 
 where id_lote_entrada = :id_lote_entrada)SQL");

// destination-company-released
const QString EmpresaLiberadaDestino = QStringLiteral(R"SQL(SELECT /*PRG #8169*/ 1
  FROM zelta_ven.ordem_venda_linha_producao ovlp
 WHERE ovlp.id_ordem_venda = :id_ordem_venda
   AND ovlp.codigo_empresa = :codigo_empresa)SQL");

// destination-order-products
const QString ProdutosOrdemDestino = QStringLiteral(R"SQL(select p.codigo_produto
  from zelta_ven.ordem_venda_item i 
      ,zelta_ven.produto p
  where i.sequencial_produto = p.sequencial_produto
    and i.id_ordem_venda = :id_ordem_venda)SQL");

// destination-payment-terms
const QString CondicaoPagamentoDestino = QStringLiteral(R"SQL(SELECT TMP.*
  FROM (SELECT NVL(OV.PRE_PAGAMENTO, 'P') PRE_PAGAMENTO
              ,OCI.ID_ORDEM_PAGAMENTO
              ,ZELTA_VEN.PKG_ORDEM_VENDA.VALIDA_PRE_PAGTO_FATURAMENTO(:ID_ORDEM_VENDA) VALIDA_PRE_PAGTO_FATURAMENTO
              ,OCI.TIPO
          FROM ZELTA_VEN.ORDEM_VENDA          OV
              ,ZELTA_FIN.ORDEM_PAGAMENTO_ITEM OCI
         WHERE OCI.ID_ORDEM_VENDA(+) = OV.ID_ORDEM_VENDA
           AND OV.ID_ORDEM_VENDA = :ID_ORDEM_VENDA
        UNION ALL
        SELECT NVL(OV.PRE_PAGAMENTO, 'P') PRE_PAGAMENTO
              ,OCI.ID_ORDEM_PAGAMENTO
              ,ZELTA_VEN.PKG_ORDEM_VENDA.VALIDA_PRE_PAGTO_FATURAMENTO(:ID_ORDEM_VENDA) VALIDA_PRE_PAGTO_FATURAMENTO
              ,OCI.TIPO
          FROM ZELTA_VEN.ORDEM_VENDA          OV
              ,ZELTA_VEN.INVOICE              I
              ,ZELTA_FIN.ORDEM_PAGAMENTO_ITEM OCI
         WHERE I.ID_ORDEM_VENDA = OV.ID_ORDEM_VENDA
           AND OCI.ID_INVOICE(+) = I.ID_INVOICE
           AND OV.ID_ORDEM_VENDA = :ID_ORDEM_VENDA) TMP
 WHERE (((TMP.VALIDA_PRE_PAGTO_FATURAMENTO = 1) AND (TMP.PRE_PAGAMENTO = 'P') AND (TMP.ID_ORDEM_PAGAMENTO IS NOT NULL) AND
       (TMP.TIPO = 'A')) OR (TMP.VALIDA_PRE_PAGTO_FATURAMENTO = 0) OR (TMP.PRE_PAGAMENTO = 'F')))SQL");

// destination-advance-due
const QString AdiantamentoDevidoDestino = QStringLiteral(R"SQL(select tmp.* ,
       round((sum(tmp.valor_total) over() *  percentual_adiantamento / 100),2) total_adiantamento,
       ltrim(to_char(round((sum(tmp.valor_total) over() *  percentual_adiantamento / 100),2), '9G999G990D99')) total_mascara,
       ltrim(to_char(round(tmp.total_item_adiantamento, 2), '9G999G990D99'))  total_item_masc
  from(
select /*prg #7313*/
       p.codigo_produto,
       oi.sequencial_produto,
       decode(itp.situacao, 'f', itp.quantidade_produzida, itp.quantidade_produzir) qtd,
       oi.valor_unitario,
       (decode(itp.situacao, 'f', itp.quantidade_produzida, itp.quantidade_produzir) * oi.valor_unitario) valor_total,
       fpe.percentual_adiantamento,
       round(((decode(itp.situacao, 'f', itp.quantidade_produzida, itp.quantidade_produzir) * oi.valor_unitario) *  percentual_adiantamento / 100),2) total_item_adiantamento
  from zelta_ven.produto p,
       zelta_ven.ordem_venda_item oi,
       zelta_ven.ordem_venda ov ,
       zelta_ven.forma_pagamento_exportacao fpe,
       zelta_pcp.item_tabela_pcp itp
 where p.sequencial_produto     = oi.sequencial_produto
   and oi.id_ordem_venda        = ov.id_ordem_venda
   and fpe.id_forma_pagamento_exportacao(+) = ov.id_forma_pagamento_exportacao
   and itp.id_ordem_venda       = ov.id_ordem_venda
   and itp.sequencial_produto   = oi.sequencial_produto
   and ov.id_ordem_venda        = :id_ordem_venda
   and oi.sequencial_produto    = :sequencial_produto) tmp
order by tmp.codigo_produto)SQL");

// destination-advance-paid
const QString AdiantamentoPagoDestino = QStringLiteral(R"SQL(select opi.id_ordem_pagamento_item,
       opi.valor_vinculado,
       sum(opi.valor_vinculado) over() total_valor_vinculado,
       ltrim(to_char(sum(opi.valor_vinculado) over(), '9G999G990D99')) total_mascara
  from zelta_fin.ordem_pagamento_item opi
 where opi.id_ordem_venda = :id_ordem_venda
   and opi.tipo = 'A')SQL");

// destination-order-lookup
const QString PesquisaOrdemDestino = QStringLiteral(
    R"SQL(SELECT /*PRG #8169*/        O.id_ordem_venda "Código",        O.descricao "Descrição",        O.numero_referencia_frigorifico "N° Ref Frigorífico",        O.numero_referencia_frigorifico "N° Ref Cliente.",        O.shipping_marks "Shipping Marks"   FROM Zelta_Ven.Ordem_Venda O  WHERE O.id_ordem_venda <> %1ORDER BY O.descricao )SQL");

// destination-order-lookup-client-reference
const QString PesquisaOrdemDestinoReferenciaCliente = QStringLiteral(
    R"SQL(SELECT /*PRG #8169*/        O.id_ordem_venda "Código",        O.descricao "Descrição",        O.numero_referencia_frigorifico "N° Ref Frigorífico",        O.numero_referencia_cliente "N° Ref Cliente.",        O.shipping_marks "Shipping Marks"   FROM Zelta_Ven.Ordem_Venda O  WHERE O.id_ordem_venda <> %1ORDER BY O.descricao )SQL");

// transfer-product-lookup
const QString PesquisaProdutoTransferencia = QStringLiteral(
    R"SQL(SELECT /*PRG #8169*/ codigo_produto "Código", descricao "Descrição" FROM zelta_ven.produto )SQL");

// reader-settings
const QString ParametrosLeitor = QStringLiteral(R"SQL(SELECT /*PRG #7842*/ *
  FROM zelta_pcp.parametro_balanca
 WHERE estacao        = :estacao
   AND codigo_empresa = :codigo_empresa )SQL");

// production-parameters
const QString ParametrosProducao = QStringLiteral(R"SQL(select /*PRG# 6312*/ p.mensagem_automatica,
       p.imp_etiqueta_montagem_pallet
  from zelta_pcp.parametros p
 where p.codigo_empresa = :codigo_empresa)SQL");

// barcode-layout-fields
const QString CamposCodigoBarras = QStringLiteral(R"SQL(SELECT /*PRG# */ i.*
  FROM zelta_pcp.item_parametro_codigo_barras i,
       zelta_pcp.parametro_codigo_barras p
 WHERE i.id_parametro_codigo_barras = p.id_parametro_codigo_barras
   AND p.campo_chave = :campo_chave
   AND i.coluna_relacionada = decode(:coluna_relacionada, '', i.coluna_relacionada, :coluna_relacionada))SQL");

// label-numbering
const QString NumeracaoEtiqueta = QStringLiteral(
    R"SQL(select /*PRG# 6312*/ imprime_empresa from zelta_pcp.parametro_numero_etiqueta  where codigo_empresa = :codigo_empresa )SQL");

// box-by-number
const QString CaixaPorNumero = QStringLiteral(R"SQL(select /*PRG# */
       l.numero_caixa
     , l.data_producao
     , to_char(p.codigo_produto, '00000000') codigo_produto
     , trim(p.codigo_produto) cod_produto
     , p.descricao
     , p.sequencial_produto
     , l.id_lote_entrada
     , l.id_pallet
     , l.id_ordem_venda
     , nvl(l.cancelado,0) cancelado
     , l.liberado
     , l.id_item_pedido_lote
     , l.expedido
  from zelta_ven.produto      p
     , zelta_pcp.lote_entrada l
     , zelta_pcp.tabela_pcp   t
 where l.sequencial_produto = p.sequencial_produto
   AND l.numero_caixa       = :numero_caixa
   and t.id_tabela_pcp      = l.id_tabela_pcp
   AND l.id_item_pedido_lote is null
ORDER BY l.id_item_pedido_lote DESC /*NÃO REMOVER ESSA ORDENAÇÃO POIS DEVE TRAZER CAIXAS EXPEDIDAS POR ULTIMO*/)SQL");

// pallet-by-id
const QString PalletPorId = QStringLiteral(R"SQL(SELECT /*PRG# 6312*/ tmp.*,
       DECODE(tmp.codigo_cliente,NULL,(quantidade_minima - quantidade_caixas),0) restante
  FROM(
       SELECT p.id_pallet,
              DECODE(p.tipo,'N',(SELECT COUNT(1) FROM zelta_pcp.lote_entrada l
                                  WHERE l.id_pallet = p.id_pallet)
                               ,0) quantidade_caixas,
              DECODE(p.tipo,'N',(nvl(pr.quantidade_caixa_pallet,0))
                               ,0) quantidade_minima,
              pr.sequencial_produto,
              trim(pr.codigo_produto) codigo_produto,
              c.codigo_cliente,
              p.id_ordem_venda,
              p.situacao,
              p.id_camara,
              p.tipo tipo_pallet
         FROM zelta_pcp.pallet  p,
              zelta_ven.produto pr,
              zelta_fin.cliente c
        WHERE p.sequencial_produto       = pr.sequencial_produto(+)
          AND p.codigo_cliente           = c.codigo_cliente(+)
          AND p.id_endereco_almoxarifado is null
          AND p.id_pallet                = :id_pallet
          
      )tmp)SQL");

// pallet-move-labels
const QString MovePalletEtiquetas = QStringLiteral(R"SQL(update zelta_pcp.lote_entrada 
   set id_ordem_venda = :id_ordem_venda 
 where id_pallet = :numero_pallet)SQL");

// pallet-move
const QString MovePallet = QStringLiteral(R"SQL(update zelta_pcp.pallet 
   set id_ordem_venda = :id_ordem_venda 
 where id_pallet = :numero_pallet)SQL");

// pallet-move-open-labels
const QString MovePalletEtiquetasAbertas = QStringLiteral(R"SQL(update zelta_pcp.lote_entrada 
   set id_ordem_venda = :id_ordem_venda 
 where id_pallet = :numero_pallet
   and nvl(expedido, 0) = 0
   and nvl(cancelado, 0) = 0
   and id_item_pedido_lote is null)SQL");

} // namespace zelta::exportorders::statements
