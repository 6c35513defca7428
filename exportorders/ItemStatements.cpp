#include "exportorders/ItemStatements.h"

namespace zelta::exportorders::statements::items {

// Counter-marks, requirement texts and bank observation texts.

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
const QString PesquisaExigencia = QStringLiteral(R"SQL(SELECT o.id_ORDEM_VENDA_EXIGENCIA "Código", substr(o.observacao,1,250) "Observação" FROM ZELTA_VEN.ORDEM_VENDA_EXIGENCIA o )SQL");

// bank-observations
const QString ObservacoesBanco = QStringLiteral(R"SQL(SELECT /*PRG# 8212*/ * FROM( SELECT O.*, B.NOME NOME_BANCO FROM ZELTA_VEN.ORDEM_VENDA_OBS_BANCO O, ZELTA_FIN.BANCO B WHERE O.CODIGO_BANCO = B.CODIGO_BANCO ))SQL");

// bank-observation-insert
const QString InsereObservacaoBanco = QStringLiteral(R"SQL(insert into /*PRG# 8212*/ ZELTA_VEN.ORDEM_VENDA_OBS_BANCO (ID_ORDEM_VENDA_OBS_BANCO, CODIGO_BANCO, OBSERVACAO) values (:ID_ORDEM_VENDA_OBS_BANCO, :CODIGO_BANCO, :OBSERVACAO))SQL");

// bank-observation-update
const QString AlteraObservacaoBanco = QStringLiteral(R"SQL(update /*PRG# 8212*/ ZELTA_VEN.ORDEM_VENDA_OBS_BANCO set CODIGO_BANCO = :CODIGO_BANCO, OBSERVACAO = :OBSERVACAO where ID_ORDEM_VENDA_OBS_BANCO = :OLD_ID_ORDEM_VENDA_OBS_BANCO)SQL");

// bank-observation-delete
const QString ExcluiObservacaoBanco = QStringLiteral(R"SQL(delete from /*PRG# 8212*/ ZELTA_VEN.ORDEM_VENDA_OBS_BANCO where ID_ORDEM_VENDA_OBS_BANCO = :OLD_ID_ORDEM_VENDA_OBS_BANCO)SQL");

// bank-observation-bank-lookup
const QString PesquisaBancoObservacao = QStringLiteral(R"SQL(SELECT /*PRG# 8213*/ codigo_banco "Código", nome "Nome" FROM zelta_fin.banco)SQL");

// beneficiary-bank-text-lookup: followed by the order's bank code
const QString PesquisaObservacaoBeneficiario = QStringLiteral(R"SQL(SELECT /*PRG #7313*/ o.codigo_banco "Banco", substr(o.observacao,1,250) "Observação" FROM zelta_ven.ordem_venda_obs_banco o WHERE o.codigo_banco = )SQL");

// beneficiary-bank-text-lookup-by-id: followed by the order's bank code
const QString PesquisaObservacaoBeneficiarioPorId = QStringLiteral(R"SQL(SELECT /*PRG #7313*/ o.codigo_banco "Banco", substr(o.observacao,1,250) "Observação", o.id_ordem_venda_obs_banco "Id" FROM zelta_ven.ordem_venda_obs_banco o WHERE o.codigo_banco = )SQL");

// co-responsible-bank-text-lookup
const QString PesquisaObservacaoCoResponsavel = QStringLiteral(R"SQL(SELECT /*PRG #7313*/ DISTINCT substr( o.banco_exterior, 1,250) "Observação" FROM zelta_ven.ordem_venda o WHERE o.banco_exterior IS NOT NULL)SQL");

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
const QString ContraMarcaItens = QStringLiteral(R"SQL(select cmi.id_ov_contra_marca_item  ,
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
const QString InsereContraMarcaItem = QStringLiteral(R"SQL(insert into zelta_ven.ordem_venda_contra_marca_item
  (id_ov_contra_marca_item, id_ordem_venda_contra_marca, id_ordem_venda_item, quantidade)
values
  (:id_ov_contra_marca_item, :id_ordem_venda_contra_marca, :id_ordem_venda_item, :quantidade))SQL");

// counter-mark-item-update
const QString AlteraContraMarcaItem = QStringLiteral(R"SQL(update zelta_ven.ordem_venda_contra_marca_item
set
  id_ov_contra_marca_item = :id_ov_contra_marca_item,
  id_ordem_venda_contra_marca = :id_ordem_venda_contra_marca,
  id_ordem_venda_item = :id_ordem_venda_item,
  quantidade = :quantidade
where
  id_ov_contra_marca_item = :old_id_ov_contra_marca_item)SQL");

// counter-mark-item-delete
const QString ExcluiContraMarcaItem = QStringLiteral(R"SQL(delete zelta_ven.ordem_venda_contra_marca_item
where
  id_ov_contra_marca_item = :old_id_ov_contra_marca_item)SQL");

// counter-mark-allocated
const QString QuantidadeAlocada = QStringLiteral(R"SQL(select sum(cmi.quantidade ) quantidade                                        from zelta_ven.ordem_venda_contra_marca cm ,                                    zelta_ven.ordem_venda_contra_marca_item cmi ,                              zelta_ven.ordem_venda_item ovi ,                                           zelta_ven.produto pr                                                  where cm.id_ordem_venda_contra_marca = cmi.id_ordem_venda_contra_marca      and ovi.id_ordem_venda_item         = cmi.id_ordem_venda_item              and pr.sequencial_produto           = ovi.sequencial_produto               and cm.id_ordem_venda               = :id_ordem_venda                      and cmi.id_ov_contra_marca_item    <> :id_ov_contra_marca_item             and pr.codigo_produto               = :codigo_produto                    )SQL");

// counter-mark-programmed
const QString QuantidadeProgramada = QStringLiteral(R"SQL( SELECT SUM(i.quantidade_produzir) quantidade_produzir ,                                  CAST(WM_CONCAT( 'OP ' ||i.ID_TABELA_PCP) AS VARCHAR2(100) ) OP            FROM zelta_pcp.item_tabela_pcp i                                               WHERE i.id_ov_contra_marca_item =   :id_ov_contra_marca_item                  )SQL");

// counter-mark-allocated-names
const QString QuantidadeAlocadaNomes = QStringLiteral(R"SQL(select sum(cmi.quantidade ) quantidade                                   ,           CAST(WM_CONCAT( cm.contra_marca ) AS VARCHAR2(100) ) contra_marca      from zelta_ven.ordem_venda_contra_marca cm ,                                    zelta_ven.ordem_venda_contra_marca_item cmi ,                              zelta_ven.ordem_venda_item ovi ,                                           zelta_ven.produto pr                                                  where cm.id_ordem_venda_contra_marca = cmi.id_ordem_venda_contra_marca      and ovi.id_ordem_venda_item         = cmi.id_ordem_venda_item              and pr.sequencial_produto           = ovi.sequencial_produto               and cm.id_ordem_venda               = :id_ordem_venda                      and cmi.id_ov_contra_marca_item    <> :id_ov_contra_marca_item             and pr.codigo_produto               = :codigo_produto                    )SQL");

// produced-quantity-of-order
const QString QuantidadeProduzidaOrdem = QStringLiteral(R"SQL( SELECT /*PRG #8214*/ COUNT(1) quantidade,                          
        SUM(l.peso) peso                                            
   FROM zelta_ven.produto p,                                        
        zelta_pcp.lote_entrada l,                                   
        zelta_pcp.item_tabela_pcp i                                 
  WHERE l.id_tabela_pcp      = i.id_tabela_pcp                      
    AND p.sequencial_produto = l.sequencial_produto                 
    AND p.sequencial_produto = i.sequencial_produto                 
    AND i.id_ordem_venda     =  :id_ordem_venda                     )SQL");

} // namespace zelta::exportorders::statements::items
