#include "exportorders/orders/OrderHeaderStatements.h"

namespace zelta::exportorders::statements {

// payment-form-lookup (%1: the order's company code)
const QString PesquisaFormaPagamento =
    QStringLiteral(R"SQL(SELECT /*PRG# 7313*/ codigo_forma_pagamento "Código", descricao "Descrição"
  FROM zelta_ven.forma_pagamento_exportacao f
 WHERE NVL(F.TODAS_EMPRESAS,1) = 1
    OR EXISTS (SELECT 1 FROM zelta_ven.forma_pagamento_exportacao_emp e
                WHERE e.id_forma_pagamento_exportacao = f.id_forma_pagamento_exportacao
                  AND e.codigo_empresa = %1 ))SQL");

// port-lookup (%1: the order's country code)
const QString PesquisaPorto = QStringLiteral(R"SQL(SELECT /*PGR# 8564*/ p.sequencial_porto "Código", p.descricao "Porto"
  FROM zelta_ven.porto p , zelta_fis.pais pais
 where pais.id_pais = p.id_pais
   and pais.codigo_pais = %1)SQL");

// importer-lookup
const QString PesquisaImportador = QStringLiteral(
    R"SQL(SELECT /*PRG# 7313*/ C.codigo_cliente "Código", C.razao_social "Razão Social" FROM zelta_fin.cliente C, zelta_ven.v_entidade e where c.id_entidade = e.id_entidade )SQL");

// consignee-lookup
const QString PesquisaConsignatario = QStringLiteral(
    R"SQL(SELECT /*PRG# 7313*/ C.codigo_cliente "Código", C.razao_social "Razão Social" FROM zelta_fin.cliente C, zelta_ven.v_entidade e where C.id_entidade = e.id_entidade)SQL");

// forwarder-lookup
const QString PesquisaDespachante = QStringLiteral(
    R"SQL(SELECT /*PRG# 7313*/ F.codigo_fornecedor "Código", F.razao_social "Razão Social" FROM zelta_mat.fornecedor F, zelta_ven.v_entidade e where F.id_entidade = e.id_entidade )SQL");

// buyer-lookup
const QString PesquisaComprador =
    QStringLiteral(R"SQL(SELECT e.id_entidade "Código", e.nome "Nome" FROM zelta_ven.v_entidade e   )SQL");

// agent-lookup
const QString PesquisaAgente = QStringLiteral(
    R"SQL(SELECT /*PRG# 7313*/ R.codigo_representante "Código", R.razao_social "Razão Social"  FROM zelta_fin.representante R, zelta_ven.v_entidade e where r.id_entidade = e.id_entidade  ORDER BY R.razao_social )SQL");

// country-lookup
const QString PesquisaPais =
    QStringLiteral(R"SQL(SELECT /*PRG# 7313*/ codigo_pais "Código", descricao "Nome" FROM zelta_fis.pais )SQL");

// incoterms-lookup
const QString PesquisaIncoterms = QStringLiteral(
    R"SQL(SELECT /*PRG# 7313*/ codigo_incoterms "Código", descricao "Descrição" FROM zelta_ven.incoterms )SQL");

// currency-lookup
const QString PesquisaMoeda = QStringLiteral(
    R"SQL(SELECT /*PRG# 7313*/ codigo_indice "Código", descricao "Descrição" FROM zelta_fin.indice )SQL");

// bank-lookup
const QString PesquisaBanco =
    QStringLiteral(R"SQL(SELECT /*PRG# 7313*/ codigo_banco "Código", nome "Nome" FROM zelta_fin.banco )SQL");

// language-lookup
const QString PesquisaIdioma =
    QStringLiteral(R"SQL(SELECT id_idioma "Código"       , descricao "Descrição"  FROM zelta_pcp.idioma i  )SQL");

// client-bank-observation-lookup
const QString PesquisaObsBanco = QStringLiteral(
    R"SQL(SELECT /*PRG #7313*/ o.codigo_banco "Banco", substr(o.observacao,1,250) "Observação" FROM zelta_ven.ordem_venda_obs_banco o )SQL");

// client-bank-observation-lookup-by-id: the observation lookup with the row's id as a last column
const QString PesquisaObsBancoPorId = QStringLiteral(
    R"SQL(SELECT /*PRG #7313*/ o.codigo_banco "Banco", substr(o.observacao,1,250) "Observação", o.id_ordem_venda_obs_banco "Id" FROM zelta_ven.ordem_venda_obs_banco o )SQL");

// currency-description
const QString DescricaoMoeda = QStringLiteral(
    R"SQL(select /*PRG# 7313*/ descricao, cifra from zelta_fin.indice where codigo_indice = :codigo_indice)SQL");

// payment-form-check
const QString VerificaFormaPagamento = QStringLiteral(R"SQL(SELECT codigo_forma_pagamento , descricao
  FROM zelta_ven.forma_pagamento_exportacao f
   WHERE (NVL(F.TODAS_EMPRESAS,1) = 1
      OR EXISTS (SELECT 1 FROM zelta_ven.forma_pagamento_exportacao_emp e
                  WHERE e.id_forma_pagamento_exportacao = f.id_forma_pagamento_exportacao
                    AND e.codigo_empresa = :codigo_empresa ) )
    AND F.ID_forma_pagamento_exportacao = :ID_forma_pagamento_exportacao)SQL");

// country-slaughter-destinations
const QString DestinosAbatePais = QStringLiteral(R"SQL(select d.id_destino_abate, d.descricao, count(1) over() qtde
  from zelta_pec.destino_abate_pais dp
      ,zelta_pec.destino_abate d
      ,zelta_fis.pais p
 where d.ativo = 1
  and d.id_destino_abate = dp.id_destino_abate
  and p.id_pais          = dp.id_pais
  and p.codigo_pais      = :codigo_pais)SQL");

// agent-commission-type
const QString TipoComissaoAgente = QStringLiteral(
    R"SQL(SELECT r.razao_social, r.id_tipo_comissao   FROM zelta_fin.tipo_comissao t                ,zelta_fin.representante r           WHERE r.id_tipo_comissao = t.id_tipo_comissao(+)    AND r.codigo_representante = :codigo_representante )SQL");

// released-billed-containers
const QString ContainersLiberados = QStringLiteral(R"SQL( SELECT c.id_container,
        c.data_liberacao_expedicao
   FROM zelta_ven.container c,
        zelta_ven.invoice i,
        zelta_ven.ordem_venda o
  WHERE c.data_liberacao_expedicao IS NOT NULL
    AND c.situacao = 'F'
    AND c.id_invoice = i.id_invoice
    AND i.id_ordem_venda = o.id_ordem_venda
    AND i.id_ordem_venda = :id_ordem_venda)SQL");

// buyer-required
const QString ObrigaComprador = QStringLiteral(
    R"SQL(select nvl(OBRIGA_COMPRADOR_ORDEM_VENDA,0) OBRIGA_COMPRADOR_ORDEM_VENDA from ZELTA_VEN.PARAMETRO_EXPORTACAO t 
 where codigo_empresa = :codigo_empresa )SQL");

// preferred-contract-by-bank
const QString ContratoPreferenciaBanco = QStringLiteral(
    R"SQL(select /*PRG #7314 */ id_contrato_cambio, codigo_banco, numero_contrato from zelta_fin.contrato_cambio
  where numero_contrato = :numero_contrato
   and codigo_empresa in ( SELECT codigo_empresa
                             FROM zelta_fis.empresa
                            WHERE codigo_empresa = :codigo_empresa
                            UNION
                           SELECT codigo_empresa_filial
                             FROM zelta_fis.filial
                            WHERE codigo_empresa IN (SELECT codigo_empresa
                                                       FROM zelta_fis.filial
                                                      WHERE codigo_empresa_filial = :codigo_empresa ))
 and codigo_banco = :codigo_banco)SQL");

// preferred-contract
const QString ContratoPreferencia = QStringLiteral(
    R"SQL(select /*PRG #7314 */ id_contrato_cambio, codigo_banco, numero_contrato from zelta_fin.contrato_cambio
  where numero_contrato = :numero_contrato
   and codigo_empresa in ( SELECT codigo_empresa
                             FROM zelta_fis.empresa
                            WHERE codigo_empresa = :codigo_empresa
                            UNION
                           SELECT codigo_empresa_filial
                             FROM zelta_fis.filial
                            WHERE codigo_empresa IN (SELECT codigo_empresa
                                                       FROM zelta_fis.filial
                                                      WHERE codigo_empresa_filial = :codigo_empresa )))SQL");

// production-company-count
const QString QuantidadeEmpresasProducao =
    QStringLiteral(R"SQL(SELECT COUNT(1) QTD_EMPRESA FROM ZELTA_VEN.ORDEM_VENDA_LINHA_PRODUCAO
 WHERE ID_ORDEM_VENDA = :ID_ORDEM_VENDA)SQL");

// proforma-production-company-count
const QString QuantidadeEmpresasProducaoProforma =
    QStringLiteral(R"SQL(SELECT COUNT(1) QTD_EMPRESA FROM ZELTA_VEN.PROFORMA_LINHA_PRODUCAO
 WHERE ID_PROFORMA = :ID_PROFORMA)SQL");

// production-distribution-update
const QString AtualizaDistribuicao = QStringLiteral(R"SQL(begin
for reg in (  select t.sequencial_produto ,
                     t.id_ordem_venda,
                     t.codigo_empresa ,
                     t.qtd_empresa ,
                     sum(t.quantidade) quantidade
                from(
                select /*PRG #7314*/
                     o.id_ordem_venda,
                     p.sequencial_produto,
                     oi.quantidade ,
                     (select codigo_empresa
                        from zelta_ven.ordem_venda_linha_producao o1
                       where o1.id_ordem_venda = o.id_ordem_venda
                         and rownum = 1) codigo_empresa,
                     (select count(1)
                        from zelta_ven.ordem_venda_linha_producao o1
                       where o1.id_ordem_venda = o.id_ordem_venda) qtd_empresa
                from zelta_ven.ordem_venda o,
                     zelta_ven.ordem_venda_item oi,
                     zelta_ven.produto p
                where o.id_ordem_venda      = oi.id_ordem_venda
                 and oi.sequencial_produto  = p.sequencial_produto
                 and o.id_ordem_venda       = :id_ordem_venda
                order by p.descricao
                )T
                group by t.sequencial_produto,
                       t.id_ordem_venda,
                       t.codigo_empresa,
                       t.qtd_empresa
           )
  loop
    begin
      if reg.qtd_empresa = 1 then
        if reg.quantidade = 0 then --apagar lançamento pois zerou a quantidade
           delete /*PRG #7314*/ zelta_ven.item_distribuicao_producao i
            where i.codigo_empresa      = reg.codigo_empresa
              and i.id_ordem_venda      = reg.id_ordem_venda
              and i.sequencial_produto  = reg.sequencial_produto;
        else --lançar quantidade
           update /*PRG #7314*/ zelta_ven.item_distribuicao_producao i
              set i.quantidade = reg.quantidade
            where i.sequencial_produto = reg.sequencial_produto
              and i.id_ordem_venda     = reg.id_ordem_venda
              and i.codigo_empresa     = reg.codigo_empresa;
           if sql%notfound THEN
              insert into /*PRG #7314*/ zelta_ven.item_distribuicao_producao(id_item_distribuicao_producao,
                                                                             id_ordem_venda,
                                                                             sequencial_produto,
                                                                             quantidade,
                                                                             codigo_empresa)
                                                                      values(zelta_ven.sq_item_distribuicao_producao.nextval,
                                                                             reg.id_ordem_venda,
                                                                             reg.sequencial_produto,
                                                                             reg.quantidade,
                                                                             reg.codigo_empresa);
           end if;
        end if;
      end if;
    end;
  end loop;
end;)SQL");

// production-distribution-check
const QString VerificaDistribuicao = QStringLiteral(R"SQL(SELECT (quantidade_ov - quantidade_distribuida) quantidade
  FROM (SELECT (SELECT sum(quantidade)
                  FROM zelta_ven.ordem_venda_item
                 WHERE id_ordem_venda = ov.id_ordem_venda) quantidade_ov,
               (SELECT sum(quantidade)
                  FROM zelta_ven.item_distribuicao_producao
                 WHERE id_ordem_venda = ov.id_ordem_venda) quantidade_distribuida
          FROM zelta_ven.ordem_venda ov
         WHERE id_ordem_venda = :id_ordem_venda))SQL");

// produced-label-count
const QString EtiquetasProduzidas = QStringLiteral(
    R"SQL(SELECT count(1) QTD_ETQ FROM ZELTA_PCP.LOTE_ENTRADA L WHERE L.ID_ORDEM_VENDA = :ID_ORDEM_VENDA)SQL");

// slaughter-destination-required
const QString ExigeDestinoAbate = QStringLiteral(R"SQL(select habilitado_ue from zelta_pec.parametros t 
 where codigo_empresa = :codigo_empresa )SQL");

// client-block-state
const QString BloqueioCliente = QStringLiteral(R"SQL(SELECT /*PRG# 0263*/ TIPO FROM ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE
 WHERE ID_HISTORICO_BLOQUEIO = DECODE(
                              (SELECT COUNT(ID_HISTORICO_BLOQUEIO)
                                FROM ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE
                               WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE
                                 AND DATA = (SELECT MAX(DATA) FROM ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE
                                              WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE )
                              ),1, (SELECT ID_HISTORICO_BLOQUEIO
                                      FROM ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE H
                                     WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE
                                       AND DATA = (SELECT MAX(DATA) FROM ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE
                                                    WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE )
                                   )
                              ,(SELECT MAX(ID_HISTORICO_BLOQUEIO) FROM ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE
                                       WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE
                                         AND DATA = (SELECT MAX(DATA) FROM ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE
                                                      WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE )
                               )))SQL");

// proforma-of-order
const QString Proforma = QStringLiteral(R"SQL(SELECT P.ID_PROFORMA
      ,P.NUMERO_PROFORMA
      ,NVL(P.IMPORTADOR, EP.NOME) IMPORTADOR_PROFORMA
      ,P.ID_ORDEM_VENDA
      ,P.DATA_EMISSAO
      ,P.CODIGO_IMPORTADOR
      ,P.PAIS_DESTINO
      ,P.PORTO_DESTINO
      ,P.CODIGO_MOEDA
      ,P.CODIGO_EMPRESA
      ,P.PORTO_ORIGEM
      ,P.PORTO_DESTINO
      ,P.ID_FORMA_PAGAMENTO_EXPORTACAO
      ,NVL(P.SITUACAO_APROVACAO, 'A') SITUACAO_APROVACAO
      ,NVL(P.REGULARIZADO, 'N') REGULARIZADO
      ,NVL(SITUACAO, 'A') SITUACAO
      ,NVL(P.PRE_PAGAMENTO, 'P') PRE_PAGAMENTO
      ,P.ID_INCOTERMS
      ,PD.CODIGO_PAIS
      ,FP.CODIGO_FORMA_PAGAMENTO
      ,IC.CODIGO_INCOTERMS
      ,PTO.DESCRICAO DESCRICAO_PORTO_ORIGEM
      ,PTD.DESCRICAO DESCRICAO_PORTO_DESTINO
      ,NVL((SELECT COUNT(1) FROM ZELTA_VEN.PROFORMA_ITEM PI WHERE PI.ID_PROFORMA = P.ID_PROFORMA), 0) QTDE_ITENS
      ,NVL((SELECT COUNT(1)
             FROM ZELTA_VEN.PROFORMA_ITEM PI
            WHERE PI.ID_PROFORMA = P.ID_PROFORMA
              AND PI.SEQUENCIAL_PRODUTO IS NULL), 0) QTDE_ITENS_SEM_PRODUTO
      ,(SELECT COUNT(1) FROM ZELTA_VEN.PROFORMA_LINHA_PRODUCAO PLP WHERE PLP.ID_PROFORMA = P.ID_PROFORMA) QTDE_EMPRESAS_PRODUCAO
  FROM ZELTA_VEN.PROFORMA                   P
      ,ZELTA_FIS.PAIS                       PD
      ,ZELTA_VEN.ENTIDADE                   EP
      ,ZELTA_VEN.FORMA_PAGAMENTO_EXPORTACAO FP
      ,ZELTA_VEN.INCOTERMS                  IC
      ,ZELTA_VEN.PARAMETRO_EXPORTACAO       PE
      ,ZELTA_VEN.PORTO                      PTO
      ,ZELTA_VEN.PORTO                      PTD
 WHERE P.CODIGO_EMPRESA = PE.CODIGO_EMPRESA
   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND P.NUMERO_PROFORMA = :NUMERO_PROFORMA
   AND IC.ID_INCOTERMS(+) = P.ID_INCOTERMS
   AND P.CODIGO_IMPORTADOR = EP.CODIGO_ENTIDADE(+)
   AND FP.ID_FORMA_PAGAMENTO_EXPORTACAO(+) = P.ID_FORMA_PAGAMENTO_EXPORTACAO
   AND PTO.SEQUENCIAL_PORTO(+) = P.PORTO_ORIGEM
   AND PTD.SEQUENCIAL_PORTO(+) = P.PORTO_DESTINO
   AND PD.ID_PAIS = P.PAIS_DESTINO
   AND P.SITUACAO IN ('V', DECODE(PE.UTILIZA_PROCESSO_WEB_PROFORMA, 1, 'O', 'F'))
   AND NOT EXISTS (SELECT 1
          FROM ZELTA_VEN.ORDEM_VENDA OV
         WHERE OV.ID_PROFORMA = P.ID_PROFORMA
           AND OV.ID_ORDEM_VENDA <> :ID_ORDEM_VENDA
        UNION ALL
        SELECT 1
          FROM ZELTA_VEN.ORDEM_VENDA_PROFORMA OV
         WHERE OV.ID_PROFORMA = P.ID_PROFORMA
           AND OV.ID_ORDEM_VENDA <> :ID_ORDEM_VENDA))SQL");

// proforma-production-lines
const QString EmpresasProducaoProforma = QStringLiteral(R"SQL(begin
  DELETE FROM ZELTA_VEN.ORDEM_VENDA_LINHA_PRODUCAO OV WHERE OV.ID_ORDEM_VENDA = :ID_ORDEM_VENDA;
  INSERT INTO ZELTA_VEN.ORDEM_VENDA_LINHA_PRODUCAO (SELECT ZELTA_VEN.SQ_ORDEM_VENDA_LINHA_PRODUCAO.NEXTVAL,
                                                           NULL ID_LINHA_PRODUCAO,
                                                           :ID_ORDEM_VENDA,
                                                           PLP.CODIGO_EMPRESA
                                                      FROM ZELTA_VEN.PROFORMA_LINHA_PRODUCAO PLP
                                                     WHERE PLP.ID_PROFORMA = :ID_PROFORMA
                                                   );
end;)SQL");

// order-production-orders
const QString OrdensProducao = QStringLiteral(R"SQL(SELECT 1
  from zelta_pcp.item_tabela_pcp itp
 WHERE itp.id_ordem_venda = :id_ordem_venda)SQL");

// proforma-lookup (%1 company, %2 order, %3 the order's proforma; the last line of the first branch only
// when the order has a proforma, see PesquisaProformaComVinculo)
const QString PesquisaProforma = QStringLiteral(
    R"SQL(select pf.id_proforma "Código" , pf.numero_proforma "Proforma" , nvl(pf.importador, et.nome) "Importador"
  from zelta_ven.proforma pf ,zelta_ven.entidade et ,zelta_ven.parametro_exportacao pe
 where pf.codigo_importador = et.codigo_entidade(+)
   and pe.codigo_empresa = pf.codigo_empresa
   and pe.codigo_empresa = %1
   and not exists ( select 1
                      from zelta_ven.ordem_venda ov
                     where ov.id_proforma = pf.id_proforma
                       AND OV.ID_ORDEM_VENDA <> %2%3
                    union all
                    select 1
                      from zelta_ven.ordem_venda_proforma  ov
                    where ov.id_proforma = pf.id_proforma
                      AND OV.ID_ORDEM_VENDA <> %2
                    )
    AND PF.SITUACAO IN ('V', decode(pe.utiliza_processo_web_proforma, 1, 'O', 'F'))
    AND NVL(PF.SITUACAO_APROVACAO, 'A') = 'A'
    AND NVL(PF.REGULARIZADO, 'N') = 'S')SQL");
// The line of an order that has a proforma (%1 its id).
const QString PesquisaProformaComVinculo = QStringLiteral(R"SQL(
                       and ov.id_proforma <> %1)SQL");

// proforma-items-rebuild: the order's items of the old proforma replaced by the new proforma's
const QString InseriProdutosProforma = QStringLiteral(R"SQL(begin
  delete zelta_ven.ordem_venda_item oi
   where oi.id_ordem_venda = :ID_ORDEM_VENDA
     and oi.sequencial_produto in (select pi.sequencial_produto
                                     from zelta_ven.proforma p,
                                          zelta_ven.proforma_item pi
                                    where pi.id_proforma = p.id_proforma
                                      and p.codigo_empresa = :CODIGO_EMPRESA
                                      and p.numero_proforma = :NUMERO_PROFORMA_OLD);
  insert into zelta_ven.ordem_venda_item (id_ordem_venda_item, id_ordem_venda, sequencial_produto, tipo_unidade,
                                          quantidade, valor_unitario, valor_unitario_fob, valor_frete, resumido,
                                          nome, id_ficha_tecnica)
  select zelta_ven.sq_ordem_venda_item.nextval, :ID_ORDEM_VENDA, pi.sequencial_produto, 'P',
         pi.peso_liquido * 1000, pi.valor / 1000, pi.valor / 1000, 0, 0,
         pi.descricao_produto, pr.id_ficha_tecnica
    from zelta_ven.proforma p,
         zelta_ven.proforma_item pi,
         zelta_ven.produto pr
   where pi.id_proforma = p.id_proforma
     and pr.sequencial_produto = pi.sequencial_produto
     and p.codigo_empresa = :CODIGO_EMPRESA
     and p.numero_proforma = :NUMERO_PROFORMA
     and not exists (select 1
                       from zelta_ven.ordem_venda_item oi
                      where oi.id_ordem_venda = :ID_ORDEM_VENDA
                        and oi.sequencial_produto = pi.sequencial_produto);
end;)SQL");

// duza-queue-insert
const QString FilaInsere = QStringLiteral(R"SQL(insert into zelta_ven.integracao_duza
( id_integracao_duza, chave, data_transacao, tabela, tipo_transacao, status_integracao, codigo_empresa, usuario )
values
( :id_integracao_duza, :chave, :data_transacao, :tabela, :tipo_transacao, :status_integracao, :codigo_empresa, :usuario ))SQL");

// duza-queue-delete
const QString FilaExclui = QStringLiteral(R"SQL(delete from zelta_ven.integracao_duza
where
  id_integracao_duza = :id_integracao_duza)SQL");

// duza-pending-update
const QString FilaAtualizacaoPendente = QStringLiteral(R"SQL(SELECT 1
FROM ZELTA_VEN.INTEGRACAO_DUZA
WHERE TABELA = 'ORDEM_VENDA'
AND   TIPO_TRANSACAO = 'U'
AND   STATUS_INTEGRACAO = 'P'
AND   CHAVE = :CHAVE)SQL");

// duza-inclusion-done: an inclusion of the order that the outside system marked done
const QString FilaInclusaoRealizada = QStringLiteral(R"SQL(SELECT 1
FROM ZELTA_VEN.INTEGRACAO_DUZA
WHERE TABELA = 'ORDEM_VENDA'
AND   TIPO_TRANSACAO = 'I'
AND   STATUS_INTEGRACAO = 'I'
AND   CHAVE = :CHAVE)SQL");

// duza-export-types
const QString TiposExportacao = QStringLiteral(R"SQL(SELECT DUZA.COD_TP_EXPORTACAO, 
       DUZA.DESC_TP_EXPORTACAO
  FROM ZELTA_VEN.V_TIPO_EXPORTACAO_DUZA DUZA)SQL");

// shipping-closure-undo
const QString DesfazEncerramento = QStringLiteral(R"SQL( update /*PROG #7313*/ zelta_ven.ordem_venda
    set data_conclusao_expedicao = null,
        usuario_conclusao_expedicao = null,
        situacao_conclusao_expedicao = 0
  where id_ordem_venda = :id_ordem_venda)SQL");

// shipping-closure
const QString EncerraExpedicao = QStringLiteral(R"SQL( update /*PROG #7313*/ zelta_ven.ordem_venda
    set data_conclusao_expedicao = :data_conclusao_expedicao,
        usuario_conclusao_expedicao = :usuario_conclusao_expedicao,
        situacao_conclusao_expedicao = 1
  where id_ordem_venda = :id_ordem_venda)SQL");

// export-order-print
const QString Relatorio = QStringLiteral(R"SQL(SELECT v.numero_referencia_cliente reference,
       'Contract Nº: ' || v.numero_referencia_frigorifico number_contract,
       decode(upper(v.destiantion_country),'BRASIL','BRAZIL',v.destiantion_country) destiantion_country,
       /*EXPORTER*/
       v.empresa_razao,
       v.empresa_endereco_simplificado,
       v.empresa_cidade || ' - ' || v.empresa_pais empresa_cidade_pais,
       v.empresa_cidade,
       decode(upper(v.empresa_pais),'BRASIL','BRAZIL',v.empresa_pais) empresa_pais,
       v.empresa_cnpj,
       /*BUYER*/
       v.codigo_cliente, v.endereco_cliente, v.importer_nome, v.importer_endereco, v.importer_bairro, v.importer_cidade,
       decode(upper(v.importer_pais),'BRASIL','BRAZIL',v.importer_pais) importer_pais,
       v.importer_email, v.importer_fone,
       /*CONSIGNEE*/
       v.codigo_consignatario, v.endereco_consignatario, v.consignee_nome, v.consignee_endereco, v.consignee_bairro,
       v.consignee_cidade,
       decode(upper(v.consignee_pais),'BRASIL','BRAZIL',v.consignee_pais) consignee_pais,
       v.consignee_email, v.consignee_fone,
       /*NOTIFY*/
       v.codigo_notificado, v.endereco_notificado, v.notify_razao_social, v.notify_endereco, v.notify_bairro,
       v.notify_cidade,
       decode(upper(v.notify_pais),'BRASIL','BRAZIL',v.notify_pais) notify_pais,
       v.notify_fone, v.notify_email,
       /*TRADER*/
       v.trader_nome, v.trader_endereco, v.trader_bairro, v.trader_cidade, v.trader_fone,
       decode(upper(v.trader_pais),'BRASIL','BRAZIL',v.trader_pais) trader_pais,
       v.sales_nome,
       /*BENEFICIARY BANK*/
       v.banco_exterior_ov, v.banco_brasil,
       /*CONDICAO*/
       v.empresa_fantasia brand,
       upper(v.marca) marca,
       decode(upper(v.descricao_destino),'BRASIL','BRAZIL',v.descricao_destino) destination,
       v.validity, v.temperature, v.packing, v.shipments_date,
       v.empresa_cidade || ' - ' || decode(upper(v.empresa_pais),'BRASIL','BRAZIL',v.empresa_pais) origin,
       v.descricao_forma_pagto payment_conditions,
       v.insurance,
       REPLACE(REPLACE(v.observacao_condicao,chr(13),''),chr(10),'') observacao_condicao,
       v.descricao_incoterms freight_conditions,
       decode(upper(v.descricao_porto),'BRASIL','BRAZIL',v.descricao_porto) descricao_porto,
       ROUND((SUM(v.valor_total) OVER() *  v.percentual_adiantamento / 100),2) valor_adiantamento,
       /*EXIGENCES*/
       decode(v.exigencia, 0, 'NO', 'YES') exigencia,
       v.requer_inspecao, v.inspetor, v.licenca_importacao, v.outras_instrucoes, v.observacao_exigencia,
       v.quantidade_tonelada, v.codigo_produto, v.descricao_produto, v.valor_unitario, v.valor_total ,
       v.ship_ano_inicio, v.ship_semana_inicio, v.ship_ano_final, v.ship_semana_final
  FROM (SELECT o.descricao contrato, o.id_ordem_venda, o.id_destino_abate, o.marca,
               o.codigo_cliente, o.codigo_consignatario, o.codigo_notificado,
               da.descricao descricao_destino,
               o.descricao descricao_ordem_venda,
               cl.razao_social importer_nome,
               o.endereco_cliente,
               cl.endereco || decode(trim(nvl(cl.numero, '')), '', '', ',' || cl.numero) importer_endereco,
               cl.bairro  importer_bairro, cl.cidade  importer_cidade, pais_cl.descricao importer_pais,
               cl.e_mail importer_email, cl.fone importer_fone,
               cs.razao_social consignee_nome,
               o.endereco_consignatario,
               cs.endereco || decode(trim(nvl(cs.numero, '')), '', '', ',' || cs.numero) consignee_endereco,
               cs.bairro consignee_bairro, cs.cidade  consignee_cidade, pais_cs.descricao consignee_pais,
               cs.fone consignee_fone, cs.e_mail consignee_email,
               e.razao_social empresa_razao,
               e.nome_fantasia empresa_fantasia,
               e.endereco || ', ' || e.numero || ' - ' || e.cidade empresa_endereco,
               e.endereco || ', ' || e.numero empresa_endereco_simplificado,
               e.cidade empresa_cidade,
               e.cidade || ' - ' || e.uf || ' - ' || pais_em.descricao empresa_localizacao,
               pais_em.descricao empresa_pais,
               nvl((SELECT uf.nome
                     FROM zelta_mat.estado uf
                    WHERE uf.uf = e.uf), e.uf) || ' - ' || pais_em.descricao || ' - CEP ' || e.cep empresa_estado,
               e.cgc empresa_cnpj,
               o.shipper_bl shipper_bl, o.shipping_marks,
               o.numero_referencia_frigorifico, o.numero_referencia_cliente,
               f.descricao descricao_forma_pagto,
               ic.codigo_incoterms, ic.descricao descricao_incoterms,
               decode(o.tipo_consignatario, 'O', 'TO ORDER', cs.razao_social || chr(13) || cs.endereco || '  ' || cs.bairro || chr(13) || cs.cidade || chr(13) || pais_cs.descricao || chr(13) || entidade_cs.fone ||
                            decode(entidade_cs.fax, NULL, '', ' - ') || entidade_cs.fax) consignee_bl,
               o.endereco_notificado,
               cn.razao_social notify_razao_social,
               cn.endereco || decode(trim(nvl(cn.numero, '')), '', '', ',' || cn.numero) notify_endereco,
               cn.bairro notify_bairro, cn.cidade notify_cidade, pais_cn.descricao notify_pais,
               entidade_cn.fone notify_fone, cn.e_mail notify_email,
               o.percentual_comissao percent_comissao_ov,
               nvl(fu.nome, nvl(o.usuario_criacao, USER) ) sales_nome,
               re.razao_social trader_nome,
               re.endereco || decode(trim(nvl(re.numero, '')), '', '', ',' || re.numero) trader_endereco,
               re.bairro trader_bairro, re.cidade trader_cidade, pais_re.descricao trader_pais,
               entidade_re.fone  trader_fone,
               o.valor_adiantamento,
               o.banco_exterior banco_exterior_ov, o.banco_brasil, o.banco_co_responsavel,
               o.validity, o.temperature, o.packing, o.shipments_date, o.insurance,
               o.exigencia, o.requer_inspecao, o.inspetor, o.licenca_importacao, o.outras_instrucoes,
               o.observacao_exigencia, o.observacao_condicao,
               po.descricao descricao_porto,
               oi.quantidade quantidade_tonelada,
               p.codigo_produto,
               p.descricao_exportacao descricao_produto,
               oi.valor_unitario,
               (oi.quantidade * oi.valor_unitario) valor_total,
               o.ship_ano_inicio,
               'Week '||o.ship_semana_inicio ship_semana_inicio,
               o.ship_ano_final,
               'Week '||o.ship_semana_final ship_semana_final,
               pais_de.descricao destiantion_country,
               f.percentual_adiantamento
          FROM zelta_ven.ordem_venda o, zelta_fis.empresa e, zelta_fin.cliente cl, zelta_fin.cliente cs,
               zelta_fin.cliente cn, zelta_ven.entidade entidade_cl, zelta_ven.entidade entidade_cs,
               zelta_ven.entidade entidade_cn, zelta_ven.entidade entidade_re, zelta_fis.pais pais_cl,
               zelta_fis.pais pais_cs, zelta_fis.pais pais_cn, zelta_fis.pais pais_em, zelta_fis.pais pais_re,
               zelta_fis.pais pais_de, zelta_ven.incoterms ic, zelta_ven.forma_pagamento_exportacao f,
               zelta_fin.banco b, zelta_fin.representante re, zelta_fis.pais pais, zelta_pec.destino_abate da,
               zelta_ven.produto p, zelta_rh.funcionario fu, zelta_ven.ordem_venda_item oi, zelta_ven.porto po
         WHERE o.codigo_empresa = e.codigo_empresa
           AND o.codigo_cliente = cl.codigo_cliente(+)
           AND o.codigo_consignatario = cs.codigo_cliente(+)
           AND o.codigo_notificado = cn.codigo_cliente(+)
           AND cl.id_entidade = entidade_cl.id_entidade(+)
           AND cs.id_entidade = entidade_cs.id_entidade(+)
           AND cn.id_entidade = entidade_cn.id_entidade(+)
           AND re.id_entidade = entidade_re.id_entidade (+)
           AND entidade_cl.id_pais = pais_cl.id_pais(+)
           AND entidade_cs.id_pais = pais_cs.id_pais(+)
           AND entidade_cn.id_pais = pais_cn.id_pais(+)
           AND entidade_re.id_pais = pais_re.id_pais(+)
           AND o.pais_destino      = pais_de.id_pais(+)
           AND o.porto_destino = po.sequencial_porto (+)
           AND o.id_incoterms = ic.id_incoterms(+)
           AND o.id_forma_pagamento_exportacao = f.id_forma_pagamento_exportacao(+)
           AND o.codigo_banco = b.codigo_banco(+)
           AND o.codigo_agente = re.codigo_representante(+)
           AND o.pais_destino = pais.id_pais(+)
           AND pais_em.id_pais(+) = e.id_pais
           AND o.id_destino_abate = da.id_destino_abate (+)
           AND p.sequencial_produto = oi.sequencial_produto
           AND oi.id_ordem_venda = o.id_ordem_venda
           AND nvl(o.usuario_criacao, USER) = fu.username (+)
           AND o.id_ordem_venda = :id_ordem_venda
           ) v)SQL");

} // namespace zelta::exportorders::statements
