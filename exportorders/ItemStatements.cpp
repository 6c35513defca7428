/*
 * Holds the Oracle text for an order's items, their counter-marks, the requirement texts and the
 * bank observations; nothing here runs it. Values travel as named binds, and the update and delete
 * of each editable list find their row by an OLD_ bind, which must carry the key as it was before
 * the edit. The item insert and update leave out the label file's contents, which
 * GravaArquivoEtiqueta writes separately. PesquisaOrdemOrigem is assembled on each call because
 * its keys are spliced in, and PesquisaObservacaoBeneficiarioPorId cannot run until a bank code is
 * appended.
 */
#include "exportorders/ItemStatements.h"

#include <cmath>
#include <stdexcept>

namespace zelta::exportorders::statements::items {

// Items tab and item window.
// order-items
const QString Produtos = QStringLiteral(R"SQL(SELECT TMP.* ,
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
ORDER BY TMP.codigo_produto)SQL");

// order-item-insert
const QString InsereProduto = QStringLiteral(R"SQL(insert /*PRG #7313*/ into zelta_ven.ordem_venda_item
  (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, SEQUENCIAL_PRODUTO, TIPO_UNIDADE, QUANTIDADE, VALOR_UNITARIO, VALOR_UNITARIO_FOB, VALOR_FRETE, RESUMIDO, NOME, EMBALAGEM_PRIMARIA, EMBALAGEM_SECUNDARIA, ETIQUETA_INTERNA, ETIQUETA_EXTERNA, TESTEIRA, QUANTIDADE_PECAS, TARA, VALIDADE, PADRAO_LIMPEZA, PREVISAO_INICIO_PRODUCAO, NOME_ARQUIVO_ETIQUETA, LAYOUT_TESTEIRA, LAYOUT_INTERNA, PESO_PADRAO, DESCRICAO_PRODUTO, PREVISAO_EMBARQUE, ID_IMAGEM_ETIQUETA, ID_FICHA_TECNICA, SIF_DIPOA)
values
  (:ID_ORDEM_VENDA_ITEM, :ID_ORDEM_VENDA, :SEQUENCIAL_PRODUTO, :TIPO_UNIDADE, :QUANTIDADE, :VALOR_UNITARIO, :VALOR_UNITARIO_FOB, :VALOR_FRETE, :RESUMIDO, :NOME, :EMBALAGEM_PRIMARIA, :EMBALAGEM_SECUNDARIA, :ETIQUETA_INTERNA, :ETIQUETA_EXTERNA, :TESTEIRA, :QUANTIDADE_PECAS, :TARA, :VALIDADE, :PADRAO_LIMPEZA, :PREVISAO_INICIO_PRODUCAO, :NOME_ARQUIVO_ETIQUETA, :LAYOUT_TESTEIRA, :LAYOUT_INTERNA, :PESO_PADRAO, :DESCRICAO_PRODUTO, :PREVISAO_EMBARQUE, :ID_IMAGEM_ETIQUETA, :ID_FICHA_TECNICA, :SIF_DIPOA))SQL");

// order-item-update
const QString AlteraProduto = QStringLiteral(R"SQL(update /*PRG #7313*/ zelta_ven.ordem_venda_item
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
  ID_ORDEM_VENDA_ITEM = :OLD_ID_ORDEM_VENDA_ITEM)SQL");

// order-item-delete
const QString ExcluiProduto = QStringLiteral(R"SQL(delete /*PRG #7313*/ from zelta_ven.ordem_venda_item
where
ID_ORDEM_VENDA_ITEM = :OLD_ID_ORDEM_VENDA_ITEM)SQL");

// unit-types
const QString TiposUnidade = QStringLiteral(R"SQL(SELECT /*PROG# 7313*/
       'U' TIPO_UNIDADE,
       'Unidade' Descricao_Tipo_Unidade
  FROM dual

union all

SELECT
       'P' TIPO_UNIDADE,
       'Peso' Descricao_Tipo_Unidade
  FROM dual)SQL");

// item-product-lookup
const QString PesquisaProduto = QStringLiteral(
    R"SQL(SELECT /*PRG# 7313*/ codigo_produto "Código", descricao "Descrição" FROM zelta_ven.produto )SQL");

// label-image-of-products
const QString ImagemEtiquetaProdutos = QStringLiteral(R"SQL( SELECT /*PRG# 7313*/ 1 
   FROM ZELTA_VEN.IMAGEM_ETIQUETA 
  WHERE ID_IMAGEM_ETIQUETA = :ID_IMAGEM_ETIQUETA 
    AND TIPO = 'PR' )SQL");

// technical-sheet-by-code
const QString FichaTecnicaPorCodigo = QStringLiteral(
    R"SQL(select /*PRG# 7313*/ tipo, id_ficha_tecnica from zelta_pcp.ficha_tecnica  where codigo_ficha_tecnica = :codigo_ficha_tecnica )SQL");

// order-item-label-file
const QString GravaArquivoEtiqueta = QStringLiteral(R"SQL(UPDATE ZELTA_VEN.ORDEM_VENDA_ITEM 
SET ARQUIVO_ETIQUETA = :ARQUIVO
WHERE ID_ORDEM_VENDA_ITEM = :ID_ORDEM_VENDA_ITEM)SQL");

// produced-quantity-of-product
const QString QuantidadeProduzidaProduto =
    QStringLiteral(R"SQL( SELECT /*PRG #8214*/ COUNT(1) quantidade,                          
        SUM(l.peso) peso                                            
   FROM zelta_ven.produto p,                                        
        zelta_pcp.lote_entrada l,                                   
        zelta_pcp.item_tabela_pcp i                                 
  WHERE l.id_tabela_pcp      = i.id_tabela_pcp                      
    AND p.sequencial_produto = l.sequencial_produto                 
    AND p.sequencial_produto = i.sequencial_produto                 
    AND p.codigo_produto     =  :codigo_produto                     
    AND i.id_ordem_venda     =  :id_ordem_venda                     )SQL");

// produced-quantity-of-order
const QString QuantidadeProduzidaOrdem =
    QStringLiteral(R"SQL( SELECT /*PRG #8214*/ COUNT(1) quantidade,                          
        SUM(l.peso) peso                                            
   FROM zelta_ven.produto p,                                        
        zelta_pcp.lote_entrada l,                                   
        zelta_pcp.item_tabela_pcp i                                 
  WHERE l.id_tabela_pcp      = i.id_tabela_pcp                      
    AND p.sequencial_produto = l.sequencial_produto                 
    AND p.sequencial_produto = i.sequencial_produto                 
    AND i.id_ordem_venda     =  :id_ordem_venda                     )SQL");

// order-summary-names
const QString NomesResumidos = QStringLiteral(R"SQL(SELECT  /*PROG# 7463*/  DISTINCT I.NOME
  FROM ZELTA_VEN.ORDEM_VENDA_ITEM I
 WHERE I.ID_ORDEM_VENDA = :ID_ORDEM_VENDA)SQL");

// order-item-stored-label-file
const QString ArquivoEtiquetaItem =
    QStringLiteral(R"SQL(SELECT /*PROG# 7463*/ OI.NOME_ARQUIVO_ETIQUETA, oi.arquivo_etiqueta
  FROM zelta_ven.ordem_venda_item OI
 WHERE Oi.Id_Ordem_Venda_Item = :Id_Ordem_Venda_Item)SQL");

// label-image-file
const QString ArquivoImagemEtiqueta =
    QStringLiteral(R"SQL(SELECT /*PROG# 7463*/ I.ARQUIVO_IMAGEM_JPG, I.DESCRICAO_ARQUIVO_IMAGEM_JPG
  FROM ZELTA_VEN.IMAGEM_ETIQUETA I
 WHERE I.ID_IMAGEM_ETIQUETA = :ID_IMAGEM_ETIQUETA)SQL");

// product-export-template
const QString TemplateExportacao = QStringLiteral(R"SQL(SELECT PL.*,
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
   AND PR.CODIGO_PRODUTO     = :CODIGO_PRODUTO)SQL");

// item-window-product-lookup
const QString PesquisaProdutoItem = QStringLiteral(
    R"SQL(SELECT  /*PROG# 7463*/ codigo_produto "Código", descricao "Descrição" FROM zelta_ven.produto )SQL");

// item-window-layout-lookup
const QString PesquisaLayout = QStringLiteral(
    R"SQL(SELECT /*PRG #7463*/ id_layout_exp "Código", descricao "Descrição" FROM zelta_ven.layout_exp )SQL");

// item-window-label-image-lookup
const QString PesquisaImagemEtiqueta = QStringLiteral(
    R"SQL(SELECT /*PRG #7463*/ ID_IMAGEM_ETIQUETA "Código", DESCRICAO "Descrição" FROM ZELTA_VEN.IMAGEM_ETIQUETA )SQL");

// item-window-technical-sheet-lookup
const QString PesquisaFichaTecnica = QStringLiteral(
    R"SQL(SELECT /*PRG #7463*/ descricao "Descrição", codigo_ficha_tecnica "Código" FROM zelta_pcp.ficha_tecnica WHERE tipo = 'P')SQL");

// Item copy.
// copy-source-items
const QString ItensOrigem = QStringLiteral(R"SQL(select tmp.*,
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
      )tmp)SQL");

// copy-items
const QString CopiaItens = QStringLiteral(R"SQL(begin
zelta_ven.pkg_ordem_venda.copiar_itens_ordem_venda(:p_id_ordem_venda_destino);
end;)SQL");

// Counter-marks.
// counter-marks
const QString ContraMarcas = QStringLiteral(R"SQL(select cm.* , 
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
  order by cm.id_ordem_venda_contra_marca )SQL");

// counter-mark-insert
const QString InsereContraMarca = QStringLiteral(R"SQL(insert into zelta_ven.ordem_venda_contra_marca
  (id_ordem_venda_contra_marca, id_ordem_venda, contra_marca, quantidade_maxima_volume, quantidade_maxima_peso)
values
  (:id_ordem_venda_contra_marca, :id_ordem_venda, :contra_marca, :quantidade_maxima_volume, :quantidade_maxima_peso))SQL");

// counter-mark-update
const QString AlteraContraMarca = QStringLiteral(R"SQL(update zelta_ven.ordem_venda_contra_marca
set
  id_ordem_venda_contra_marca = :id_ordem_venda_contra_marca,
  id_ordem_venda = :id_ordem_venda,
  contra_marca = :contra_marca,
  quantidade_maxima_volume = :quantidade_maxima_volume,
  quantidade_maxima_peso = :quantidade_maxima_peso
where
  id_ordem_venda_contra_marca = :old_id_ordem_venda_contra_marca)SQL");

// counter-mark-delete
const QString ExcluiContraMarca = QStringLiteral(R"SQL(delete zelta_ven.ordem_venda_contra_marca
where
  id_ordem_venda_contra_marca = :old_id_ordem_venda_contra_marca)SQL");

// counter-mark-items
const QString ItensContraMarca = QStringLiteral(R"SQL(select cmi.id_ov_contra_marca_item  ,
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
  order by cm.id_ordem_venda_contra_marca )SQL");

// counter-mark-item-insert
const QString InsereItemContraMarca = QStringLiteral(R"SQL(insert into zelta_ven.ordem_venda_contra_marca_item
  (id_ov_contra_marca_item, id_ordem_venda_contra_marca, id_ordem_venda_item, quantidade)
values
  (:id_ov_contra_marca_item, :id_ordem_venda_contra_marca, :id_ordem_venda_item, :quantidade))SQL");

// counter-mark-item-update
const QString AlteraItemContraMarca = QStringLiteral(R"SQL(update zelta_ven.ordem_venda_contra_marca_item
set
  id_ov_contra_marca_item = :id_ov_contra_marca_item,
  id_ordem_venda_contra_marca = :id_ordem_venda_contra_marca,
  id_ordem_venda_item = :id_ordem_venda_item,
  quantidade = :quantidade
where
  id_ov_contra_marca_item = :old_id_ov_contra_marca_item)SQL");

// counter-mark-item-delete
const QString ExcluiItemContraMarca = QStringLiteral(R"SQL(delete zelta_ven.ordem_venda_contra_marca_item
where
  id_ov_contra_marca_item = :old_id_ov_contra_marca_item)SQL");

// counter-mark-of-item: the counter-marks that hold an order item, which therefore cannot be deleted
const QString ContraMarcaDoItem = QStringLiteral(R"SQL(select pr.codigo_produto,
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
 order by cm.id_ordem_venda_contra_marca)SQL");

// counter-mark-of-proforma-items: the same for the items a proforma change deletes (the order's products of
// its old proforma)
const QString ContraMarcaDosItensProforma = QStringLiteral(R"SQL(select pr.codigo_produto,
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
 order by cm.id_ordem_venda_contra_marca)SQL");

// counter-mark-allocated
const QString QuantidadeAlocada = QStringLiteral(
    R"SQL(select sum(cmi.quantidade ) quantidade                                        from zelta_ven.ordem_venda_contra_marca cm ,                                    zelta_ven.ordem_venda_contra_marca_item cmi ,                              zelta_ven.ordem_venda_item ovi ,                                           zelta_ven.produto pr                                                  where cm.id_ordem_venda_contra_marca = cmi.id_ordem_venda_contra_marca      and ovi.id_ordem_venda_item         = cmi.id_ordem_venda_item              and pr.sequencial_produto           = ovi.sequencial_produto               and cm.id_ordem_venda               = :id_ordem_venda                      and cmi.id_ov_contra_marca_item    <> :id_ov_contra_marca_item             and pr.codigo_produto               = :codigo_produto                    )SQL");

// counter-mark-programmed
const QString QuantidadeProgramada = QStringLiteral(
    R"SQL( SELECT SUM(i.quantidade_produzir) quantidade_produzir ,                                  CAST(WM_CONCAT( 'OP ' ||i.ID_TABELA_PCP) AS VARCHAR2(100) ) OP            FROM zelta_pcp.item_tabela_pcp i                                               WHERE i.id_ov_contra_marca_item =   :id_ov_contra_marca_item                  )SQL");

// counter-mark-allocated-names
const QString QuantidadeAlocadaNomes = QStringLiteral(
    R"SQL(select sum(cmi.quantidade ) quantidade                                   ,           CAST(WM_CONCAT( cm.contra_marca ) AS VARCHAR2(100) ) contra_marca      from zelta_ven.ordem_venda_contra_marca cm ,                                    zelta_ven.ordem_venda_contra_marca_item cmi ,                              zelta_ven.ordem_venda_item ovi ,                                           zelta_ven.produto pr                                                  where cm.id_ordem_venda_contra_marca = cmi.id_ordem_venda_contra_marca      and ovi.id_ordem_venda_item         = cmi.id_ordem_venda_item              and pr.sequencial_produto           = ovi.sequencial_produto               and cm.id_ordem_venda               = :id_ordem_venda                      and cmi.id_ov_contra_marca_item    <> :id_ov_contra_marca_item             and pr.codigo_produto               = :codigo_produto                    )SQL");

// Requirement texts.
// requirement-texts
const QString Exigencias = QStringLiteral(R"SQL(select * from zelta_ven.ordem_venda_exigencia)SQL");

// requirement-text-insert
const QString InsereExigencia = QStringLiteral(R"SQL(insert into ZELTA_VEN.ORDEM_VENDA_EXIGENCIA
  (ID_ORDEM_VENDA_EXIGENCIA, OBSERVACAO)
values
  (:ID_ORDEM_VENDA_EXIGENCIA, :OBSERVACAO))SQL");

// requirement-text-update
const QString AlteraExigencia = QStringLiteral(R"SQL(update ZELTA_VEN.ORDEM_VENDA_EXIGENCIA
set
  ID_ORDEM_VENDA_EXIGENCIA = :ID_ORDEM_VENDA_EXIGENCIA,
  OBSERVACAO = :OBSERVACAO
where
  ID_ORDEM_VENDA_EXIGENCIA = :OLD_ID_ORDEM_VENDA_EXIGENCIA)SQL");

// requirement-text-delete
const QString ExcluiExigencia = QStringLiteral(R"SQL(delete from ZELTA_VEN.ORDEM_VENDA_EXIGENCIA
where
  ID_ORDEM_VENDA_EXIGENCIA = :OLD_ID_ORDEM_VENDA_EXIGENCIA)SQL");

// requirement-text-lookup
const QString PesquisaExigencia = QStringLiteral(
    R"SQL(SELECT o.id_ORDEM_VENDA_EXIGENCIA "Código", substr(o.observacao,1,250) "Observação" FROM ZELTA_VEN.ORDEM_VENDA_EXIGENCIA o )SQL");

// Bank observation texts.
// bank-observations
const QString ObservacoesBanco = QStringLiteral(
    R"SQL(SELECT /*PRG# 8212*/ * FROM( SELECT O.*, B.NOME NOME_BANCO FROM ZELTA_VEN.ORDEM_VENDA_OBS_BANCO O, ZELTA_FIN.BANCO B WHERE O.CODIGO_BANCO = B.CODIGO_BANCO ))SQL");

// bank-observation-insert
const QString InsereObservacaoBanco = QStringLiteral(
    R"SQL(insert into /*PRG# 8212*/ ZELTA_VEN.ORDEM_VENDA_OBS_BANCO (ID_ORDEM_VENDA_OBS_BANCO, CODIGO_BANCO, OBSERVACAO) values (:ID_ORDEM_VENDA_OBS_BANCO, :CODIGO_BANCO, :OBSERVACAO))SQL");

// bank-observation-update
const QString AlteraObservacaoBanco = QStringLiteral(
    R"SQL(update /*PRG# 8212*/ ZELTA_VEN.ORDEM_VENDA_OBS_BANCO set CODIGO_BANCO = :CODIGO_BANCO, OBSERVACAO = :OBSERVACAO where ID_ORDEM_VENDA_OBS_BANCO = :OLD_ID_ORDEM_VENDA_OBS_BANCO)SQL");

// bank-observation-delete
const QString ExcluiObservacaoBanco = QStringLiteral(
    R"SQL(delete from /*PRG# 8212*/ ZELTA_VEN.ORDEM_VENDA_OBS_BANCO where ID_ORDEM_VENDA_OBS_BANCO = :OLD_ID_ORDEM_VENDA_OBS_BANCO)SQL");

// bank-observation-bank-lookup
const QString PesquisaBanco =
    QStringLiteral(R"SQL(SELECT /*PRG# 8213*/ codigo_banco "Código", nome "Nome" FROM zelta_fin.banco)SQL");

// co-responsible-bank-text-lookup
const QString PesquisaBancoCoResponsavel = QStringLiteral(
    R"SQL(SELECT /*PRG #7313*/ DISTINCT substr( o.banco_exterior, 1,250) "Observação" FROM zelta_ven.ordem_venda o WHERE o.banco_exterior IS NOT NULL)SQL");

// InsereProduto takes ID_ORDEM_VENDA_ITEM as a bind and draws no number itself, so the key must be
// known before the insert runs. The same key then leads GravaArquivoEtiqueta to the row, which
// fixes the order: insert item 501 first, then store its label file under 501. The other way round
// the update would match no row, which SQL does not report as an error, and the file would not be
// stored.
const QString SequenciaItem = QStringLiteral("zelta_ven.sq_ordem_venda_item");
// InsereContraMarca expects this key as a bind too. AlteraContraMarca writes the key as well as
// searching by it, so an edit that keeps mark 57 must bind 57 both as the new and as the old
// value; a different new value would leave the mark's items pointing at 57. Users see the number:
// ContraMarcas shows mark 57 with text ABC as "57 - ABC" and sorts by it. That list has one row
// per item, so a mark with three items appears three times, and a mark without items once with its
// item columns null.
const QString SequenciaContraMarca = QStringLiteral("ZELTA_VEN.SQ_ORDEM_VENDA_CONTRA_MARCA");
const QString SequenciaItemContraMarca = QStringLiteral("ZELTA_VEN.SQ_OV_CONTRA_MARCA_ITEM");
const QString SequenciaExigencia = QStringLiteral("ZELTA_VEN.SQ_PERMISSAO_PRODUTO");
// The key stays fixed once inserted: AlteraObservacaoBanco sets the bank and the text but not the
// number, unlike the updates of items, counter-marks and requirement texts.
// PesquisaObservacaoBeneficiarioPorId returns it as "Id" beside a text cut to 250 characters, so
// for an observation of 300 characters the key is what leads to the remaining 50. ObservacoesBanco
// joins the bank without an outer join, so an observation whose bank code is null or has no row in
// ZELTA_FIN.BANCO is stored but does not appear in that list.
const QString SequenciaObservacaoBanco = QStringLiteral("ZELTA_VEN.SQ_ORDEM_VENDA_OBS_BANCO");

namespace {

// A key spliced into a statement: only a whole number, written without decimals.
QString integerText(double value)
{
    // The finite test is needed beside the floor test because infinity equals its own floor and
    // would pass as a whole number. A key of 12.5 has floor 12 and is refused rather than rounded,
    // since rounding would quietly select the rows of another key. Zero and negative whole numbers
    // pass: this checks the form of the number, not whether such a key exists. Callers of
    // PesquisaOrdemOrigem must therefore be ready for std::invalid_argument.
    if (!std::isfinite(value) || value != std::floor(value))
        throw std::invalid_argument("not an integer key");
    // The conversion to an integer matters for the text: QString::number on a double keeps six
    // significant digits by default, so key 1234567 would be written as 1.23457e+06 and name a
    // different number. As qint64 it is written as 1234567, with no decimal point, exponent or
    // digit grouping, whatever the user's locale.
    return QString::number(qint64(value));
}

} // namespace

// copy-origin-order-lookup: its three lines joined with nothing between them and the numbers.
QString PesquisaOrdemOrigem(double codigoEmpresa, double idOrdemVendaDestino)
{
    // Lists the company's orders a copy can start from, highest number first, leaving out the
    // destination so that an order is not offered as its own source. For company 3 and destination
    // 45 the conditions read "o.codigo_empresa = 3  and o.id_ordem_venda <> 45order by": the
    // blanks before "and" belong to the second piece, while the last piece starts right after the
    // digits, so whatever reads the statement has to end the number there. Both keys go through
    // integerText, and if either is not a whole number the exception leaves before any text is
    // returned. The quoted aliases are the column names the result carries.
    return QStringLiteral(
               R"SQL(select o.id_ordem_venda "Código", o.descricao "Descrição"  from zelta_ven.ordem_venda o                             where o.codigo_empresa = )SQL") +
           integerText(codigoEmpresa) + QStringLiteral(R"SQL(  and o.id_ordem_venda <> )SQL") +
           integerText(idOrdemVendaDestino) +
           QStringLiteral(R"SQL(order by o.id_ordem_venda desc                            )SQL");
}

// beneficiary-bank-text-lookup-by-id: followed by the order's bank code
const QString PesquisaObservacaoBeneficiarioPorId = QStringLiteral(
    R"SQL(SELECT /*PRG #7313*/ o.codigo_banco "Banco", substr(o.observacao,1,250) "Observação", o.id_ordem_venda_obs_banco "Id" FROM zelta_ven.ordem_venda_obs_banco o WHERE o.codigo_banco = )SQL");

} // namespace zelta::exportorders::statements::items
