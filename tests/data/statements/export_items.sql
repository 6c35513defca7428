-- Statements of the items of an export order: the item list and its update statements, the item
-- window with its technical-sheet and label files, copying items from another order, counter-marks,
-- requirement texts, the production tab, the transfer of labels between orders and the label
-- reading with the barcode reader.
-- Statements are separated by lines holding "/".

-- id: order-items — items of an export order with their totals
SELECT TMP.* ,
       ROUND((SUM(TMP.valor_total) OVER() *  percentual_adiantamento / 100),2) TOTAL_ADIANTAMENTO
  FROM(
SELECT /*PRG #7313*/
       oi.id_ordem_venda_item,
       oi.id_ordem_venda,
       oi.sequencial_produto,
       oi.tipo_unidade,
       oi.quantidade,
       oi.valor_unitario,
       oi.valor_unitario_fob,
       oi.valor_frete,
       oi.resumido,
       oi.nome,
       oi.embalagem_primaria,
       oi.embalagem_secundaria,
       oi.etiqueta_interna,
       oi.etiqueta_externa,
       oi.testeira,
       oi.quantidade_pecas,
       oi.tara,
       oi.validade,
       oi.padrao_limpeza,
       oi.previsao_inicio_producao,
       oi.arquivo_etiqueta,
       oi.nome_arquivo_etiqueta,
       oi.layout_testeira,
       oi.layout_interna,
       oi.peso_padrao,
       substr(oi.descricao_produto,1,80 )  descricao_produto ,
       oi.previsao_embarque,
       oi.id_imagem_etiqueta,
       oi.id_ficha_tecnica,
       oi.sif_dipoa ,
       P.codigo_produto,
       P.descricao desc_produto,
       LT.descricao Descricao_Layout_Testeira,
       LI.descricao Descricao_Layout_Interna,
       (OI.quantidade * OI.valor_unitario) valor_total,
       decode(OI.tipo_unidade, 'P', 'Peso', 'Unidade') descricao_tipo_unidade,
       nvl(OI.nome_arquivo_etiqueta, '<nenhum>') arquivo,
       IE.descricao desc_imagem_etiqueta,
       FT.codigo_ficha_tecnica,
       FT.descricao desc_ficha_tecnica,
       fpe.percentual_adiantamento
  FROM zelta_ven.produto P,
       zelta_ven.layout_exp LT,
       zelta_ven.layout_exp LI,
       zelta_ven.ordem_venda_item OI,
       zelta_ven.imagem_etiqueta IE,
       zelta_pcp.ficha_tecnica FT ,
       zelta_ven.ordem_venda ov ,
       zelta_ven.forma_pagamento_exportacao fpe
 WHERE P.sequencial_produto     = OI.sequencial_produto
   AND LT.id_layout_Exp(+)      = OI.layout_testeira
   AND LI.id_layout_Exp(+)      = OI.layout_interna
   AND IE.id_imagem_etiqueta(+) = OI.id_imagem_etiqueta
   AND FT.id_ficha_tecnica(+)   = OI.id_ficha_tecnica
   AND oi.id_ordem_venda        = ov.id_ordem_venda
   AND fpe.id_forma_pagamento_exportacao(+) = ov.id_forma_pagamento_exportacao
   AND OI.id_ordem_venda        = :id_ordem_venda
   )TMP
ORDER BY TMP.codigo_produto
/

-- id: order-item-insert — insert of an order item (items update object)
-- fill: assembled from the column list in its order in the update object's layout
insert /*PRG #7313*/ into zelta_ven.ordem_venda_item
  (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, SEQUENCIAL_PRODUTO, TIPO_UNIDADE, QUANTIDADE, VALOR_UNITARIO, VALOR_UNITARIO_FOB, VALOR_FRETE, RESUMIDO, NOME, EMBALAGEM_PRIMARIA, EMBALAGEM_SECUNDARIA, ETIQUETA_INTERNA, ETIQUETA_EXTERNA, TESTEIRA, QUANTIDADE_PECAS, TARA, VALIDADE, PADRAO_LIMPEZA, PREVISAO_INICIO_PRODUCAO, NOME_ARQUIVO_ETIQUETA, LAYOUT_TESTEIRA, LAYOUT_INTERNA, PESO_PADRAO, DESCRICAO_PRODUTO, PREVISAO_EMBARQUE, ID_IMAGEM_ETIQUETA, ID_FICHA_TECNICA, SIF_DIPOA)
values
  (:ID_ORDEM_VENDA_ITEM, :ID_ORDEM_VENDA, :SEQUENCIAL_PRODUTO, :TIPO_UNIDADE, :QUANTIDADE, :VALOR_UNITARIO, :VALOR_UNITARIO_FOB, :VALOR_FRETE, :RESUMIDO, :NOME, :EMBALAGEM_PRIMARIA, :EMBALAGEM_SECUNDARIA, :ETIQUETA_INTERNA, :ETIQUETA_EXTERNA, :TESTEIRA, :QUANTIDADE_PECAS, :TARA, :VALIDADE, :PADRAO_LIMPEZA, :PREVISAO_INICIO_PRODUCAO, :NOME_ARQUIVO_ETIQUETA, :LAYOUT_TESTEIRA, :LAYOUT_INTERNA, :PESO_PADRAO, :DESCRICAO_PRODUTO, :PREVISAO_EMBARQUE, :ID_IMAGEM_ETIQUETA, :ID_FICHA_TECNICA, :SIF_DIPOA)
/

-- id: order-item-update — update of an order item (items update object)
-- fill: assembled from the column list in its order in the update object's layout
update /*PRG #7313*/ zelta_ven.ordem_venda_item
set
  ID_ORDEM_VENDA = :ID_ORDEM_VENDA,
  SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO,
  TIPO_UNIDADE = :TIPO_UNIDADE,
  QUANTIDADE = :QUANTIDADE,
  VALOR_UNITARIO = :VALOR_UNITARIO,
  VALOR_UNITARIO_FOB = :VALOR_UNITARIO_FOB,
  VALOR_FRETE = :VALOR_FRETE,
  RESUMIDO = :RESUMIDO,
  NOME = :NOME,
  EMBALAGEM_PRIMARIA = :EMBALAGEM_PRIMARIA,
  EMBALAGEM_SECUNDARIA = :EMBALAGEM_SECUNDARIA,
  ETIQUETA_INTERNA = :ETIQUETA_INTERNA,
  ETIQUETA_EXTERNA = :ETIQUETA_EXTERNA,
  TESTEIRA = :TESTEIRA,
  QUANTIDADE_PECAS = :QUANTIDADE_PECAS,
  TARA = :TARA,
  VALIDADE = :VALIDADE,
  PADRAO_LIMPEZA = :PADRAO_LIMPEZA,
  PREVISAO_INICIO_PRODUCAO = :PREVISAO_INICIO_PRODUCAO,
  NOME_ARQUIVO_ETIQUETA = :NOME_ARQUIVO_ETIQUETA,
  LAYOUT_TESTEIRA = :LAYOUT_TESTEIRA,
  LAYOUT_INTERNA = :LAYOUT_INTERNA,
  PESO_PADRAO = :PESO_PADRAO,
  DESCRICAO_PRODUTO = :DESCRICAO_PRODUTO,
  PREVISAO_EMBARQUE = :PREVISAO_EMBARQUE,
  ID_IMAGEM_ETIQUETA = :ID_IMAGEM_ETIQUETA,
  ID_FICHA_TECNICA = :ID_FICHA_TECNICA,
  SIF_DIPOA = :SIF_DIPOA
where
  ID_ORDEM_VENDA_ITEM = :OLD_ID_ORDEM_VENDA_ITEM
/

-- id: order-item-delete — delete of an order item (items update object)
-- fill: the three quoted parts as three lines
delete /*PRG #7313*/ from zelta_ven.ordem_venda_item
where
ID_ORDEM_VENDA_ITEM = :OLD_ID_ORDEM_VENDA_ITEM
/

-- id: unit-types — unit types of an item
SELECT /*PROG# 7313*/
       'U' TIPO_UNIDADE,
       'Unidade' Descricao_Tipo_Unidade
  FROM dual

union all

SELECT
       'P' TIPO_UNIDADE,
       'Peso' Descricao_Tipo_Unidade
  FROM dual
/

-- id: item-product-lookup — products for an item
SELECT /*PRG# 7313*/ codigo_produto "Código", descricao "Descrição" FROM zelta_ven.produto 
/

-- id: label-image-of-products — label image of the products type
 SELECT /*PRG# 7313*/ 1 
   FROM ZELTA_VEN.IMAGEM_ETIQUETA 
  WHERE ID_IMAGEM_ETIQUETA = :ID_IMAGEM_ETIQUETA 
    AND TIPO = 'PR' 
/

-- id: technical-sheet-by-code — technical sheet by code
-- fill: the two quoted parts joined as the code joins them
select /*PRG# 7313*/ tipo, id_ficha_tecnica from zelta_pcp.ficha_tecnica  where codigo_ficha_tecnica = :codigo_ficha_tecnica 
/

-- id: order-item-label-file — label file content written into an order item
-- mended: the code joins the three parts without a separator, giving the bind ":ARQUIVOWHERE" and a statement that cannot run; they are written as three lines, as the same statement for the order images is
UPDATE ZELTA_VEN.ORDEM_VENDA_ITEM 
SET ARQUIVO_ETIQUETA = :ARQUIVO
WHERE ID_ORDEM_VENDA_ITEM = :ID_ORDEM_VENDA_ITEM
/

-- id: produced-quantity-of-product — produced boxes and weight of a product of the order
 SELECT /*PRG #8214*/ COUNT(1) quantidade,                          
        SUM(l.peso) peso                                            
   FROM zelta_ven.produto p,                                        
        zelta_pcp.lote_entrada l,                                   
        zelta_pcp.item_tabela_pcp i                                 
  WHERE l.id_tabela_pcp      = i.id_tabela_pcp                      
    AND p.sequencial_produto = l.sequencial_produto                 
    AND p.sequencial_produto = i.sequencial_produto                 
    AND p.codigo_produto     =  :codigo_produto                     
    AND i.id_ordem_venda     =  :id_ordem_venda                     
/

-- id: produced-quantity-of-order — produced boxes and weight of the order (counter-mark check)
-- fill: the produced-quantity statement without its line on the product code
 SELECT /*PRG #8214*/ COUNT(1) quantidade,                          
        SUM(l.peso) peso                                            
   FROM zelta_ven.produto p,                                        
        zelta_pcp.lote_entrada l,                                   
        zelta_pcp.item_tabela_pcp i                                 
  WHERE l.id_tabela_pcp      = i.id_tabela_pcp                      
    AND p.sequencial_produto = l.sequencial_produto                 
    AND p.sequencial_produto = i.sequencial_produto                 
    AND i.id_ordem_venda     =  :id_ordem_venda                     
/

-- id: next-sequence-order-item — next order item id
-- fill: the sequence of the order items
SELECT zelta_ven.sq_ordem_venda_item.NEXTVAL SEQUENCIAL FROM DUAL
/

-- id: order-summary-names — summary names of the order items
SELECT  /*PROG# 7463*/  DISTINCT I.NOME
  FROM ZELTA_VEN.ORDEM_VENDA_ITEM I
 WHERE I.ID_ORDEM_VENDA = :ID_ORDEM_VENDA
/

-- id: order-item-stored-label-file — stored label file of an order item
SELECT /*PROG# 7463*/ OI.NOME_ARQUIVO_ETIQUETA, oi.arquivo_etiqueta
  FROM zelta_ven.ordem_venda_item OI
 WHERE Oi.Id_Ordem_Venda_Item = :Id_Ordem_Venda_Item
/

-- id: label-image-file — image file of a label image
SELECT /*PROG# 7463*/ I.ARQUIVO_IMAGEM_JPG, I.DESCRICAO_ARQUIVO_IMAGEM_JPG
  FROM ZELTA_VEN.IMAGEM_ETIQUETA I
 WHERE I.ID_IMAGEM_ETIQUETA = :ID_IMAGEM_ETIQUETA
/

-- id: product-export-template — export template of a product
SELECT PL.*,
       PR.CODIGO_PRODUTO,
       PR.DESCRICAO DESC_PRODUTO,
       FT.CODIGO_FICHA_TECNICA,
       FT.DESCRICAO DESC_FICHA_TECNICA,
       NVL(PL.NOME_ARQUIVO_ETIQUETA, '<nenhum>') ARQUIVO,
       IE.DESCRICAO DESC_IMAGEM_ETIQUETA,
       LT.DESCRICAO DESCRICAO_LAYOUT_TESTEIRA,
       LI.DESCRICAO DESCRICAO_LAYOUT_INTERNA
  FROM ZELTA_VEN.PRODUTO_TEMPLATE_EXPORTACAO PL,
       ZELTA_VEN.PRODUTO PR,
       ZELTA_PCP.FICHA_TECNICA FT,
       ZELTA_VEN.LAYOUT_EXP LT,
       ZELTA_VEN.LAYOUT_EXP LI,
       ZELTA_VEN.IMAGEM_ETIQUETA IE
 WHERE PL.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO
   AND PL.ID_FICHA_TECNICA   = FT.ID_FICHA_TECNICA(+)
   AND PL.LAYOUT_TESTEIRA    = LT.ID_LAYOUT_EXP(+)
   AND PL.LAYOUT_INTERNA     = LI.ID_LAYOUT_EXP(+)
   AND PL.ID_IMAGEM_ETIQUETA = IE.ID_IMAGEM_ETIQUETA(+)
   AND PR.CODIGO_PRODUTO     = :CODIGO_PRODUTO
/

-- id: item-window-product-lookup — products for the item window
SELECT  /*PROG# 7463*/ codigo_produto "Código", descricao "Descrição" FROM zelta_ven.produto 
/

-- id: item-window-layout-lookup — label layouts for the item window
SELECT /*PRG #7463*/ id_layout_exp "Código", descricao "Descrição" FROM zelta_ven.layout_exp 
/

-- id: item-window-label-image-lookup — label images for the item window
SELECT /*PRG #7463*/ ID_IMAGEM_ETIQUETA "Código", DESCRICAO "Descrição" FROM ZELTA_VEN.IMAGEM_ETIQUETA 
/

-- id: item-window-technical-sheet-lookup — finished-product technical sheets for the item window
SELECT /*PRG #7463*/ descricao "Descrição", codigo_ficha_tecnica "Código" FROM zelta_pcp.ficha_tecnica WHERE tipo = 'P'
/

-- id: copy-source-items — items of the origin order to copy
select tmp.*,
       0 SELECIONADO
 from (
        select p.codigo_produto,
               p.descricao,
               i.id_ordem_venda,
               i.id_ordem_venda_item
         from zelta_ven.ordem_venda_item i,
              zelta_ven.produto p
        where i.sequencial_produto = p.sequencial_produto
          and i.id_ordem_venda =:id_ordem_venda
      )tmp
/

-- id: copy-origin-order-lookup — orders of the destination's company other than the destination
-- fill: company 1 and order 250 written as digits, the lines joined with nothing between them
-- fill: the order id runs into the keyword that follows it ("250order"), which Oracle reads as two tokens
select o.id_ordem_venda "Código", o.descricao "Descrição"  from zelta_ven.ordem_venda o                             where o.codigo_empresa = 1  and o.id_ordem_venda <> 250order by o.id_ordem_venda desc                            
/

-- id: copy-items — block that copies the ticked items into the destination order
begin
zelta_ven.pkg_ordem_venda.copiar_itens_ordem_venda(:p_id_ordem_venda_destino);
end;
/

-- id: lookup-order-description — description of an order (BuscaValor)
-- fill: table, column and key column named by the copy window
SELECT descricao FROM zelta_ven.ordem_venda WHERE id_ordem_venda = :1
/

-- id: counter-marks — counter-marks of the order with their items
select cm.* , 
       pr.codigo_produto , 
       pr.descricao descricao_produto , 
       decode (ovi.tipo_unidade , 'P' , 'Peso' , 'Unidade' )desc_tipo_unidade ,
       round(nvl(ovi.quantidade_pecas, decode (ovi.tipo_unidade , 'P' ,    (cmi.quantidade / pr.peso_liquido)   , cmi.quantidade  ) ) )  volume ,
       decode (ovi.tipo_unidade , 'P' ,  cmi.quantidade ,  (cmi.quantidade * pr.peso_liquido)   ) peso  ,
       cm.id_ordem_venda_contra_marca || ' - ' || cm.contra_marca desc_contra_marca  ,
       cmi.id_ov_contra_marca_item
  from zelta_ven.ordem_venda_contra_marca cm , 
       zelta_ven.ordem_venda_contra_marca_item cmi ,
       zelta_ven.ordem_venda_item ovi ,
       zelta_ven.produto pr   
  where cm.id_ordem_venda_contra_marca = cmi.id_ordem_venda_contra_marca(+)
   and ovi.id_ordem_venda_item(+)         = cmi.id_ordem_venda_item
   and pr.sequencial_produto(+)           = ovi.sequencial_produto
   and cm.id_ordem_venda   = :id_ordem_venda       
  order by cm.id_ordem_venda_contra_marca 
/

-- id: counter-mark-insert — insert of a counter-mark
-- fill: assembled from the column list in its order in the update object's layout
insert into zelta_ven.ordem_venda_contra_marca
  (id_ordem_venda_contra_marca, id_ordem_venda, contra_marca, quantidade_maxima_volume, quantidade_maxima_peso)
values
  (:id_ordem_venda_contra_marca, :id_ordem_venda, :contra_marca, :quantidade_maxima_volume, :quantidade_maxima_peso)
/

-- id: counter-mark-update — update of a counter-mark
-- fill: assembled from the column list in its order in the update object's layout
update zelta_ven.ordem_venda_contra_marca
set
  id_ordem_venda_contra_marca = :id_ordem_venda_contra_marca,
  id_ordem_venda = :id_ordem_venda,
  contra_marca = :contra_marca,
  quantidade_maxima_volume = :quantidade_maxima_volume,
  quantidade_maxima_peso = :quantidade_maxima_peso
where
  id_ordem_venda_contra_marca = :old_id_ordem_venda_contra_marca
/

-- id: counter-mark-delete — delete of a counter-mark
-- fill: assembled from the column list in its order in the update object's layout
delete zelta_ven.ordem_venda_contra_marca
where
  id_ordem_venda_contra_marca = :old_id_ordem_venda_contra_marca
/

-- id: counter-mark-items — items of a counter-mark
select cmi.id_ov_contra_marca_item  ,
       cmi.id_ordem_venda_contra_marca ,
       cmi.id_ordem_venda_item ,
       cmi.quantidade  ,
       pr.codigo_produto ,
       pr.sequencial_produto ,
       pr.descricao descricao_produto , 
       decode (ovi.tipo_unidade , 'P' , 'Peso' , 'Unidade' )desc_tipo_unidade ,
       nvl(ovi.quantidade_pecas, decode (ovi.tipo_unidade , 'P' ,  round ( (ovi.quantidade / pr.peso_liquido) + 0.4999  , ovi.quantidade  ) ) )  volume ,
       decode (ovi.tipo_unidade , 'P' ,  ovi.quantidade ,  (ovi.quantidade * pr.peso_liquido)   ) peso  ,
       0 selecionado
  from zelta_ven.ordem_venda_contra_marca cm ,
       zelta_ven.ordem_venda_contra_marca_item cmi ,
       zelta_ven.ordem_venda_item ovi ,
       zelta_ven.produto pr   
  where cm.id_ordem_venda_contra_marca    = cmi.id_ordem_venda_contra_marca(+)
   and ovi.id_ordem_venda_item            = cmi.id_ordem_venda_item
   and pr.sequencial_produto              = ovi.sequencial_produto
   and cm.id_ordem_venda_contra_marca     = :id_ordem_venda_contra_marca
  order by cm.id_ordem_venda_contra_marca 
/

-- id: counter-mark-item-insert — insert of a counter-mark item
-- fill: assembled from the column list in its order in the update object's layout
insert into zelta_ven.ordem_venda_contra_marca_item
  (id_ov_contra_marca_item, id_ordem_venda_contra_marca, id_ordem_venda_item, quantidade)
values
  (:id_ov_contra_marca_item, :id_ordem_venda_contra_marca, :id_ordem_venda_item, :quantidade)
/

-- id: counter-mark-item-update — update of a counter-mark item
-- fill: assembled from the column list in its order in the update object's layout
update zelta_ven.ordem_venda_contra_marca_item
set
  id_ov_contra_marca_item = :id_ov_contra_marca_item,
  id_ordem_venda_contra_marca = :id_ordem_venda_contra_marca,
  id_ordem_venda_item = :id_ordem_venda_item,
  quantidade = :quantidade
where
  id_ov_contra_marca_item = :old_id_ov_contra_marca_item
/

-- id: counter-mark-item-delete — delete of a counter-mark item
-- fill: assembled from the column list in its order in the update object's layout
delete zelta_ven.ordem_venda_contra_marca_item
where
  id_ov_contra_marca_item = :old_id_ov_contra_marca_item
/

-- id: slaughter-destination-of-country — slaughter destination valid for the order's country (BuscaRegistro)
-- fill: the order's country code 105 and the closing text, as the caller builds the condition
SELECT descricao, exige_controle_contra_marca, volume_maximo_contra_marca , peso_maximo_contra_marca  FROM zelta_pec.destino_abate d WHERE id_destino_abate = :1
AND ( tipo_destino = 'D' and nvl(ativo,1) = 1 and  exists (select 1                     from zelta_fis.pais p ,                         zelta_pec.destino_abate_pais dp                  where dp.id_pais = p.id_pais                            and dp.id_destino_abate  = d.id_destino_abate                   and p.codigo_pais = 105 )     )
/

-- id: slaughter-destination-lookup — slaughter destinations of the order's country
-- fill: the order's country code 105 and the closing text
SELECT /*PRG# 7313*/ id_destino_abate "Código", descricao "Descrição", sigla "Sigla"  FROM zelta_pec.destino_abate d  where tipo_destino = 'D'  and nvl(ativo,1) = 1       and exists (select 1                     from zelta_fis.pais p ,                         zelta_pec.destino_abate_pais dp                  where dp.id_pais = p.id_pais                            and dp.id_destino_abate  = d.id_destino_abate                   and p.codigo_pais = 105 ) 
/

-- id: counter-mark-of-item — the counter-marks that hold an order item
select pr.codigo_produto,
       pr.descricao descricao_produto,
       cm.id_ordem_venda_contra_marca || ' - ' || cm.contra_marca contra_marca
  from zelta_ven.ordem_venda_contra_marca cm,
       zelta_ven.ordem_venda_contra_marca_item cmi,
       zelta_ven.ordem_venda_item oi,
       zelta_ven.produto pr
 where cm.id_ordem_venda_contra_marca = cmi.id_ordem_venda_contra_marca
   and oi.id_ordem_venda_item = cmi.id_ordem_venda_item
   and pr.sequencial_produto(+) = oi.sequencial_produto
   and oi.id_ordem_venda_item = :id_ordem_venda_item
 order by cm.id_ordem_venda_contra_marca
/

-- id: counter-mark-of-proforma-items — the counter-marks that hold the order's items of its old proforma
select pr.codigo_produto,
       pr.descricao descricao_produto,
       cm.id_ordem_venda_contra_marca || ' - ' || cm.contra_marca contra_marca
  from zelta_ven.ordem_venda_contra_marca cm,
       zelta_ven.ordem_venda_contra_marca_item cmi,
       zelta_ven.ordem_venda_item oi,
       zelta_ven.produto pr
 where cm.id_ordem_venda_contra_marca = cmi.id_ordem_venda_contra_marca
   and oi.id_ordem_venda_item = cmi.id_ordem_venda_item
   and pr.sequencial_produto(+) = oi.sequencial_produto
   and oi.id_ordem_venda = :id_ordem_venda
   and oi.sequencial_produto in (select pi.sequencial_produto
                                   from zelta_ven.proforma p,
                                        zelta_ven.proforma_item pi
                                  where pi.id_proforma = p.id_proforma
                                    and p.codigo_empresa = :codigo_empresa
                                    and p.numero_proforma = :numero_proforma_old)
 order by cm.id_ordem_venda_contra_marca
/

-- id: counter-mark-allocated — quantity of a product already in the other counter-mark items
select sum(cmi.quantidade ) quantidade                                        from zelta_ven.ordem_venda_contra_marca cm ,                                    zelta_ven.ordem_venda_contra_marca_item cmi ,                              zelta_ven.ordem_venda_item ovi ,                                           zelta_ven.produto pr                                                  where cm.id_ordem_venda_contra_marca = cmi.id_ordem_venda_contra_marca      and ovi.id_ordem_venda_item         = cmi.id_ordem_venda_item              and pr.sequencial_produto           = ovi.sequencial_produto               and cm.id_ordem_venda               = :id_ordem_venda                      and cmi.id_ov_contra_marca_item    <> :id_ov_contra_marca_item             and pr.codigo_produto               = :codigo_produto                    
/

-- id: counter-mark-programmed — production programmed for a counter-mark item
-- fill: the four quoted parts joined as the code joins them
 SELECT SUM(i.quantidade_produzir) quantidade_produzir ,                                  CAST(WM_CONCAT( 'OP ' ||i.ID_TABELA_PCP) AS VARCHAR2(100) ) OP            FROM zelta_pcp.item_tabela_pcp i                                               WHERE i.id_ov_contra_marca_item =   :id_ov_contra_marca_item                  
/

-- id: counter-mark-allocated-names — quantity and names of the other counter-marks of a product
select sum(cmi.quantidade ) quantidade                                   ,           CAST(WM_CONCAT( cm.contra_marca ) AS VARCHAR2(100) ) contra_marca      from zelta_ven.ordem_venda_contra_marca cm ,                                    zelta_ven.ordem_venda_contra_marca_item cmi ,                              zelta_ven.ordem_venda_item ovi ,                                           zelta_ven.produto pr                                                  where cm.id_ordem_venda_contra_marca = cmi.id_ordem_venda_contra_marca      and ovi.id_ordem_venda_item         = cmi.id_ordem_venda_item              and pr.sequencial_produto           = ovi.sequencial_produto               and cm.id_ordem_venda               = :id_ordem_venda                      and cmi.id_ov_contra_marca_item    <> :id_ov_contra_marca_item             and pr.codigo_produto               = :codigo_produto                    
/

-- id: next-sequence-ordem-venda-contra-marca — next id from ZELTA_VEN.SQ_ORDEM_VENDA_CONTRA_MARCA
-- fill: the sequence named by the counter-mark windows
SELECT ZELTA_VEN.SQ_ORDEM_VENDA_CONTRA_MARCA.NEXTVAL SEQUENCIAL FROM DUAL
/

-- id: next-sequence-ov-contra-marca-item — next id from ZELTA_VEN.SQ_OV_CONTRA_MARCA_ITEM
-- fill: the sequence named by the counter-mark windows
SELECT ZELTA_VEN.SQ_OV_CONTRA_MARCA_ITEM.NEXTVAL SEQUENCIAL FROM DUAL
/

-- id: requirement-texts — catalogue of requirement texts
select * from zelta_ven.ordem_venda_exigencia
/

-- id: requirement-text-insert — insert of a requirement text
-- fill: assembled from the column list in its order in the update object's layout
insert into ZELTA_VEN.ORDEM_VENDA_EXIGENCIA
  (ID_ORDEM_VENDA_EXIGENCIA, OBSERVACAO)
values
  (:ID_ORDEM_VENDA_EXIGENCIA, :OBSERVACAO)
/

-- id: requirement-text-update — update of a requirement text
-- fill: assembled from the column list in its order in the update object's layout
update ZELTA_VEN.ORDEM_VENDA_EXIGENCIA
set
  ID_ORDEM_VENDA_EXIGENCIA = :ID_ORDEM_VENDA_EXIGENCIA,
  OBSERVACAO = :OBSERVACAO
where
  ID_ORDEM_VENDA_EXIGENCIA = :OLD_ID_ORDEM_VENDA_EXIGENCIA
/

-- id: requirement-text-delete — delete of a requirement text
-- fill: assembled from the column list in its order in the update object's layout
delete from ZELTA_VEN.ORDEM_VENDA_EXIGENCIA
where
  ID_ORDEM_VENDA_EXIGENCIA = :OLD_ID_ORDEM_VENDA_EXIGENCIA
/

-- id: requirement-text-lookup — requirement texts to pick
SELECT o.id_ORDEM_VENDA_EXIGENCIA "Código", substr(o.observacao,1,250) "Observação" FROM ZELTA_VEN.ORDEM_VENDA_EXIGENCIA o 
/

-- id: next-sequence-requirement-text — next requirement text id
-- fill: the sequence the catalogue borrows
SELECT ZELTA_VEN.SQ_PERMISSAO_PRODUTO.NEXTVAL SEQUENCIAL FROM DUAL
/

-- id: production-companies — companies with active production lines and their release for the order
SELECT ORDEM.*,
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
 ORDER BY E.CODIGO_EMPRESA
/

-- id: order-labels — labels of the order that can be transferred
SELECT X.*, --PROG #7313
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
ORDER BY LINHA_PRODUCAO, DATA_PRODUCAO
/

-- id: company-distribution-exists — production distribution of a company for the order
SELECT 1 /*PRG #7313*/   FROM zelta_ven.item_distribuicao_producao i   WHERE i.codigo_empresa = :codigo_empresa     AND i.id_ordem_venda = :id_ordem_venda 
/

-- id: production-release-insert — release of a company for production
-- fill: three blanks stand for the run of blanks between the two parts
insert into /*PROG #7313*/ ZELTA_VEN.ORDEM_VENDA_LINHA_PRODUCAO (ID_ORDEM_VENDA_LINHA_PRODUCAO, ID_ORDEM_VENDA, CODIGO_EMPRESA)   values (:ID_ORDEM_VENDA_LINHA_PRODUCAO, :ID_ORDEM_VENDA, :CODIGO_EMPRESA) 
/

-- id: production-release-delete — removal of the production release of a company
delete /*PRG #7313*/ ZELTA_VEN.ORDEM_VENDA_LINHA_PRODUCAO  where ID_ORDEM_VENDA_LINHA_PRODUCAO = :ID_ORDEM_VENDA_LINHA_PRODUCAO
/

-- id: label-move — block that moves one box to another order
BEGIN

    UPDATE /*PRG #8169*/ ZELTA_PCP.LOTE_ENTRADA L
       SET L.ID_ORDEM_VENDA = :ID_ORDEM_VENDA_DESTINO
     WHERE L.ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA;

END;
 
 
 
 
 
 
 
/

-- id: label-move-one — move of the one box the label reader identified to another order
-- mended: the reader writes the destination into the label row it read; the statement names that row by its id
update zelta_pcp.lote_entrada 
   set id_ordem_venda = :id_ordem_venda 
 where id_lote_entrada = :id_lote_entrada
/

-- id: destination-company-released — release of a company for the destination order
SELECT /*PRG #8169*/ 1
  FROM zelta_ven.ordem_venda_linha_producao ovlp
 WHERE ovlp.id_ordem_venda = :id_ordem_venda
   AND ovlp.codigo_empresa = :codigo_empresa
/

-- id: destination-order-products — products of the destination order
select p.codigo_produto
  from zelta_ven.ordem_venda_item i 
      ,zelta_ven.produto p
  where i.sequencial_produto = p.sequencial_produto
    and i.id_ordem_venda = :id_ordem_venda
/

-- id: destination-payment-terms — pre-payment terms of the destination order
SELECT TMP.*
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
       (TMP.TIPO = 'A')) OR (TMP.VALIDA_PRE_PAGTO_FATURAMENTO = 0) OR (TMP.PRE_PAGAMENTO = 'F'))
/

-- id: destination-advance-due — advance due for a product of the destination order
select tmp.* ,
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
order by tmp.codigo_produto
/

-- id: destination-advance-paid — advance paid for the destination order
select opi.id_ordem_pagamento_item,
       opi.valor_vinculado,
       sum(opi.valor_vinculado) over() total_valor_vinculado,
       ltrim(to_char(sum(opi.valor_vinculado) over(), '9G999G990D99')) total_mascara
  from zelta_fin.ordem_pagamento_item opi
 where opi.id_ordem_venda = :id_ordem_venda
   and opi.tipo = 'A'
/

-- id: destination-order-lookup — orders other than the origin
-- fill: origin order 250 written as digits, the lines joined with nothing between them
-- fill: the order id runs into the keyword that follows it ("250ORDER"), which Oracle reads as two tokens
SELECT /*PRG #8169*/        O.id_ordem_venda "Código",        O.descricao "Descrição",        O.numero_referencia_frigorifico "N° Ref Frigorífico",        O.numero_referencia_frigorifico "N° Ref Cliente.",        O.shipping_marks "Shipping Marks"   FROM Zelta_Ven.Ordem_Venda O  WHERE O.id_ordem_venda <> 250ORDER BY O.descricao 
/

-- id: destination-order-lookup-client-reference — orders other than the origin, with the client's reference
-- mended: the column "N° Ref Cliente." reads the client's reference instead of the plant's a second time
-- fill: origin order 250 written as digits, the lines joined with nothing between them
-- fill: the order id runs into the keyword that follows it ("250ORDER"), which Oracle reads as two tokens
SELECT /*PRG #8169*/        O.id_ordem_venda "Código",        O.descricao "Descrição",        O.numero_referencia_frigorifico "N° Ref Frigorífico",        O.numero_referencia_cliente "N° Ref Cliente.",        O.shipping_marks "Shipping Marks"   FROM Zelta_Ven.Ordem_Venda O  WHERE O.id_ordem_venda <> 250ORDER BY O.descricao 
/

-- id: transfer-product-lookup — products for a label transfer
SELECT /*PRG #8169*/ codigo_produto "Código", descricao "Descrição" FROM zelta_ven.produto 
/

-- id: lookup-destination-order-description — description of the destination order (BuscaValor)
-- fill: origin order 250 written as digits
SELECT descricao FROM zelta_ven.ordem_venda WHERE id_ordem_venda = :1
AND ( id_ordem_venda <> 250)
/

-- id: reader-settings — barcode reader settings of the workstation
SELECT /*PRG #7842*/ *
  FROM zelta_pcp.parametro_balanca
 WHERE estacao        = :estacao
   AND codigo_empresa = :codigo_empresa 
/

-- id: production-parameters — production parameters of the company
select /*PRG# 6312*/ p.mensagem_automatica,
       p.imp_etiqueta_montagem_pallet
  from zelta_pcp.parametros p
 where p.codigo_empresa = :codigo_empresa
/

-- id: barcode-layout-fields — fields of a barcode layout
SELECT /*PRG# */ i.*
  FROM zelta_pcp.item_parametro_codigo_barras i,
       zelta_pcp.parametro_codigo_barras p
 WHERE i.id_parametro_codigo_barras = p.id_parametro_codigo_barras
   AND p.campo_chave = :campo_chave
   AND i.coluna_relacionada = decode(:coluna_relacionada, '', i.coluna_relacionada, :coluna_relacionada)
/

-- id: label-numbering — label numbering of the company
-- fill: the two quoted parts joined as the code joins them
select /*PRG# 6312*/ imprime_empresa from zelta_pcp.parametro_numero_etiqueta  where codigo_empresa = :codigo_empresa 
/

-- id: box-by-number — box by its number
select /*PRG# */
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
ORDER BY l.id_item_pedido_lote DESC /*NÃO REMOVER ESSA ORDENAÇÃO POIS DEVE TRAZER CAIXAS EXPEDIDAS POR ULTIMO*/
/

-- id: pallet-by-id — pallet by its id
SELECT /*PRG# 6312*/ tmp.*,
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
          
      )tmp
/

-- id: pallet-move-labels — move of the boxes of a pallet to another order
update zelta_pcp.lote_entrada 
   set id_ordem_venda = :id_ordem_venda 
 where id_pallet = :numero_pallet
/

-- id: pallet-move — move of a pallet to another order
-- fill: the same two last lines after the pallet update line
update zelta_pcp.pallet 
   set id_ordem_venda = :id_ordem_venda 
 where id_pallet = :numero_pallet
/

-- id: pallet-move-open-labels — move of the boxes of a pallet still in stock to another order
update zelta_pcp.lote_entrada 
   set id_ordem_venda = :id_ordem_venda 
 where id_pallet = :numero_pallet
   and nvl(expedido, 0) = 0
   and nvl(cancelado, 0) = 0
   and id_item_pedido_lote is null
/
