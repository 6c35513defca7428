-- Statements of the export sales order windows: the order list with its update statements, filter
-- and sort, the validation on save, the detail window frame and its sale tab, the proforma link,
-- the shipping closure and the DUZA integration queue, and the order print.
-- Statements are separated by lines holding "/".

-- id: export-order-list — export order list (the order record of every export window)
SELECT /*PROG# 7314*/ *
 FROM(
      SELECT  O.ID_ORDEM_VENDA, O.CODIGO_EMPRESA, O.DESCRICAO, O.NUMERO_REFERENCIA_FRIGORIFICO,
              O.NUMERO_REFERENCIA_CLIENTE, O.CODIGO_CLIENTE, O.CODIGO_CONSIGNATARIO, O.TIPO_CONSIGNATARIO,
              O.CODIGO_NOTIFICADO, O.PAIS_DESTINO, O.PORTO_DESTINO, O.ID_INCOTERMS, O.SHIPPING_MARKS,
              O.ID_FORMA_PAGAMENTO_EXPORTACAO, O.CODIGO_MOEDA, O.CODIGO_AGENTE, O.PERCENTUAL_COMISSAO,
              O.TIPO_COMISSAO, O.DADOS_BANCO, O.CODIGO_DESPACHANTE, O.CODIGO_BANCO, O.OBSERVACAO,
              O.BANCO_EXTERIOR, O.BANCO_CO_RESPONSAVEL, O.OBSERVACAO_INCOTERMS, O.VALOR_ADIANTAMENTO,
              O.ENDERECO_CLIENTE, O.ENDERECO_NOTIFICADO, O.ENDERECO_CONSIGNATARIO,
              O.ID_CONTRATO_CAMBIO_PREFERENCIA, O.ID_DESTINO_ABATE, O.TEXTO_ETIQUETA_INTERNA, O.BANCO_BRASIL,
              O.USUARIO_CONCLUSAO_EXPEDICAO, O.DATA_CONCLUSAO_EXPEDICAO, O.SITUACAO_CONCLUSAO_EXPEDICAO,
              O.SHIPPER_BL, O.DATA_CRIACAO, O.USUARIO_CRIACAO, O.VALIDITY, O.TEMPERATURE, O.PACKING,
              O.SHIPMENTS_DATE, O.INSURANCE, O.EXIGENCIA, O.REQUER_INSPECAO, O.INSPETOR, O.LICENCA_IMPORTACAO,
              O.OUTRAS_INSTRUCOES, O.OBSERVACAO_EXIGENCIA, O.OBSERVACAO_CONDICAO, O.SHIP_ANO_INICIO,
              O.SHIP_SEMANA_INICIO, O.SHIP_ANO_FINAL, O.SHIP_SEMANA_FINAL, O.ID_PROFORMA, O.CATEGORIA, O.MARCA,
              DECODE(O.TIPO_EXPORTACAO_DUZA, NULL, '08', O.TIPO_EXPORTACAO_DUZA) TIPO_EXPORTACAO_DUZA,
              DECODE( PE.VALIDA_PRE_PAGTO_FATURAMENTO , 1, NVL( O.PRE_PAGAMENTO , 'P' ) , O.PRE_PAGAMENTO )  PRE_PAGAMENTO ,
              O.ID_IDIOMA , O.TIPO,
             C.razao_social razao_social_cliente,
             N.razao_social razao_social_consignatario,
             T.razao_social razao_social_notificado,
             P.codigo_pais, P.descricao descricao_pais,
             R.descricao descricao_porto,
             I.codigo_incoterms, I.descricao descricao_incoterms,
             F.codigo_forma_pagamento, F.descricao descricao_forma_pagamento,
             M.descricao descricao_moeda, M.cifra cifra_moeda,
             A.razao_social razao_social_agente,
             D.razao_social razao_social_despachante,
             decode(O.tipo_consignatario, 'N', 'Nominal', 'Ao Portador') descricao_tipo_consignatario,
             decode(O.tipo_comissao, 'G', 'Conta Gráfica', 'R', 'Remeter', 'S','Sem Comissão', 'P', 'Pago em Território Nacional', 'D', 'Deduzido da Fatura') descricao_tipo_comissao,
             B.nome nome_banco,
             IG.cifra cifra_moeda_nacional,
             CB.numero_contrato numero_contrato_preferencia,
             CB.codigo_banco codigo_banco_preferencia,
             CBB.nome nome_banco_preferencia,
             DEST.descricao descricao_destino_abate,
             (SELECT COUNT(1) FROM zelta_ven.invoice IV WHERE IV.id_ordem_venda = O.id_ordem_venda ) qtd_invoice,
             nvl((SELECT COUNT(1) FROM zelta_ven.container CO, zelta_ven.invoice IV WHERE CO.id_invoice = IV.id_invoice AND IV.ID_ORDEM_VENDA = O.Id_Ordem_Venda),0) container,
             E.razao_social desc_empresa_faturamento,
             E.nome_fantasia,
             decode(o.data_conclusao_expedicao, null, null, o.usuario_conclusao_expedicao || ' - '  || to_char(data_conclusao_expedicao, 'DD/MM/YYYY HH24:MI:SS')) fechamento,
             pf.numero_proforma  ,
             pf.customers_number ,
             nvl(pf.importador, epf.nome) importador_proforma ,
             (SELECT CAST( SUBSTR( WM_CONCAT( P.descricao ) , 1, 500 ) AS VARCHAR2(500) )    desc_produto
              FROM zelta_ven.produto P,
                   zelta_ven.ordem_venda_item OI
             WHERE P.sequencial_produto     = OI.sequencial_produto
               AND OI.id_ordem_venda     = o.id_ordem_venda )  descricao_produto ,
             idioma.descricao descricao_idioma,
             pe.utiliza_integracao_duza,
             (select decode(io.status_integracao,'P','PENDENTE','I','REALIZADA','E','ERRO')
                from zelta_ven.integracao_duza io
               where io.codigo_empresa = o.codigo_empresa
                 and io.tabela = 'ORDEM_VENDA'
                 and io.chave = o.id_ordem_venda
                 and io.data_transacao = (select max(it.data_transacao)
                                            from zelta_ven.integracao_duza it
                                           where it.codigo_empresa = o.codigo_empresa
                                             and it.tabela = 'ORDEM_VENDA'
                                             and it.chave = o.id_ordem_venda)
                                             and rownum = 1) status_integracao ,
             dest.exige_controle_contra_marca ,
             dest.volume_maximo_contra_marca quantidade_maxima_volume ,
             dest.peso_maximo_contra_marca quantidade_maxima_peso,
             o.codigo_comprador,
             comprador.nome NOME_comprador
        FROM zelta_fin.indice IG, zelta.config_zelta G, zelta_fin.cliente C, zelta_fin.cliente N,
             zelta_fin.cliente T, zelta_fis.pais P, zelta_ven.porto R, zelta_ven.incoterms I,
             zelta_ven.forma_pagamento_exportacao F, zelta_fin.indice M, zelta_fin.representante A,
             zelta_mat.fornecedor D, zelta_fin.banco B, zelta_fin.banco CBB, zelta_fin.contrato_cambio CB,
             zelta_pec.destino_abate DEST, zelta_fis.empresa E, zelta_ven.ordem_venda O ,
             zelta_ven.proforma pf , zelta_ven.entidade epf , zelta_pcp.idioma idioma ,
             zelta_ven.parametro_exportacao pe, zelta_ven.entidade comprador
       WHERE COMPRADOR.ID_ENTIDADE(+)            = O.Codigo_Comprador
         AND IG.codigo_indice                    = G.moeda_nacional
         AND C.codigo_cliente (+)                = O.codigo_cliente
         AND N.codigo_cliente (+)                = O.codigo_consignatario
         AND T.codigo_cliente (+)                = O.codigo_notificado
         AND P.id_pais (+)                       = O.pais_destino
         AND R.sequencial_porto (+)              = O.porto_destino
         AND I.id_incoterms (+)                  = O.id_incoterms
         AND F.id_forma_pagamento_exportacao (+) = O.id_forma_pagamento_exportacao
         AND M.codigo_indice (+)                 = O.codigo_moeda
         AND A.codigo_representante (+)          = O.codigo_agente
         AND D.codigo_fornecedor (+)             = O.codigo_despachante
         AND B.codigo_banco (+)                  = O.codigo_banco
         AND CB.id_contrato_cambio (+)           = O.id_contrato_cambio_preferencia
         AND DEST.id_destino_abate(+)            = O.id_destino_abate
         AND CBB.codigo_banco (+)                = CB.codigo_banco
         AND E.codigo_empresa                    = O.codigo_empresa
         AND O.codigo_empresa                    = :codigo_empresa
         and pf.codigo_importador                = epf.codigo_entidade(+)
         AND pf.id_proforma(+)                   = o.id_proforma
         AND o.id_idioma                         = idioma.id_idioma(+)
         AND pe.codigo_empresa                   = o.codigo_empresa
         AND O.ID_ORDEM_VENDA                    = DECODE(:CHAVE,0,O.ID_ORDEM_VENDA,:CHAVE)
         AND O.CATEGORIA                         = :CATEGORIA
         /*AB Ambas, A Aberta, F Fechada*/
         AND (((:Situacao = 'AB')OR(:Situacao = 'F')) OR ((:Situacao = 'A') AND (o.data_conclusao_expedicao IS NULL)))
         AND (((:Situacao = 'AB')OR(:Situacao = 'A')) OR ((:Situacao = 'F') AND (o.data_conclusao_expedicao IS NOT NULL)))
         ORDER BY O.id_ordem_venda DESC
     )
/

-- id: export-order-insert — insert of an export order (list update object)
-- fill: assembled from the persisted column list in its order, in the layout of the update object's own delete
insert into /*PRG #7314*/ ZELTA_VEN.ORDEM_VENDA
  (ID_ORDEM_VENDA, CODIGO_EMPRESA, DESCRICAO, NUMERO_REFERENCIA_FRIGORIFICO, NUMERO_REFERENCIA_CLIENTE, CODIGO_CLIENTE, CODIGO_CONSIGNATARIO, TIPO_CONSIGNATARIO, CODIGO_NOTIFICADO, PAIS_DESTINO, PORTO_DESTINO, ID_INCOTERMS, SHIPPING_MARKS, ID_FORMA_PAGAMENTO_EXPORTACAO, CODIGO_MOEDA, CODIGO_AGENTE, PERCENTUAL_COMISSAO, TIPO_COMISSAO, DADOS_BANCO, CODIGO_DESPACHANTE, CODIGO_BANCO, OBSERVACAO, BANCO_EXTERIOR, BANCO_CO_RESPONSAVEL, BANCO_BRASIL, OBSERVACAO_INCOTERMS, VALOR_ADIANTAMENTO, ENDERECO_CLIENTE, ENDERECO_NOTIFICADO, ENDERECO_CONSIGNATARIO, ID_CONTRATO_CAMBIO_PREFERENCIA, ID_DESTINO_ABATE, TEXTO_ETIQUETA_INTERNA, SHIPPER_BL, VALIDITY, TEMPERATURE, PACKING, SHIPMENTS_DATE, INSURANCE, OBSERVACAO_CONDICAO, EXIGENCIA, REQUER_INSPECAO, INSPETOR, LICENCA_IMPORTACAO, OUTRAS_INSTRUCOES, OBSERVACAO_EXIGENCIA, USUARIO_CRIACAO, SHIP_ANO_INICIO, SHIP_ANO_FINAL, SHIP_SEMANA_INICIO, SHIP_SEMANA_FINAL, ID_PROFORMA, ID_IDIOMA, PRE_PAGAMENTO, CATEGORIA, MARCA, TIPO_EXPORTACAO_DUZA, TIPO, CODIGO_COMPRADOR)
values
  (:ID_ORDEM_VENDA, :CODIGO_EMPRESA, :DESCRICAO, :NUMERO_REFERENCIA_FRIGORIFICO, :NUMERO_REFERENCIA_CLIENTE, :CODIGO_CLIENTE, :CODIGO_CONSIGNATARIO, :TIPO_CONSIGNATARIO, :CODIGO_NOTIFICADO, :PAIS_DESTINO, :PORTO_DESTINO, :ID_INCOTERMS, :SHIPPING_MARKS, :ID_FORMA_PAGAMENTO_EXPORTACAO, :CODIGO_MOEDA, :CODIGO_AGENTE, :PERCENTUAL_COMISSAO, :TIPO_COMISSAO, :DADOS_BANCO, :CODIGO_DESPACHANTE, :CODIGO_BANCO, :OBSERVACAO, :BANCO_EXTERIOR, :BANCO_CO_RESPONSAVEL, :BANCO_BRASIL, :OBSERVACAO_INCOTERMS, :VALOR_ADIANTAMENTO, :ENDERECO_CLIENTE, :ENDERECO_NOTIFICADO, :ENDERECO_CONSIGNATARIO, :ID_CONTRATO_CAMBIO_PREFERENCIA, :ID_DESTINO_ABATE, :TEXTO_ETIQUETA_INTERNA, :SHIPPER_BL, :VALIDITY, :TEMPERATURE, :PACKING, :SHIPMENTS_DATE, :INSURANCE, :OBSERVACAO_CONDICAO, :EXIGENCIA, :REQUER_INSPECAO, :INSPETOR, :LICENCA_IMPORTACAO, :OUTRAS_INSTRUCOES, :OBSERVACAO_EXIGENCIA, :USUARIO_CRIACAO, :SHIP_ANO_INICIO, :SHIP_ANO_FINAL, :SHIP_SEMANA_INICIO, :SHIP_SEMANA_FINAL, :ID_PROFORMA, :ID_IDIOMA, :PRE_PAGAMENTO, :CATEGORIA, :MARCA, :TIPO_EXPORTACAO_DUZA, :TIPO, :CODIGO_COMPRADOR)
/

-- id: export-order-update — update of an export order (list update object)
-- fill: assembled from the persisted column list in its order, in the layout of the update object's own delete
update /*PRG #7314*/ ZELTA_VEN.ORDEM_VENDA
set
  ID_ORDEM_VENDA = :ID_ORDEM_VENDA,
  CODIGO_EMPRESA = :CODIGO_EMPRESA,
  DESCRICAO = :DESCRICAO,
  NUMERO_REFERENCIA_FRIGORIFICO = :NUMERO_REFERENCIA_FRIGORIFICO,
  NUMERO_REFERENCIA_CLIENTE = :NUMERO_REFERENCIA_CLIENTE,
  CODIGO_CLIENTE = :CODIGO_CLIENTE,
  CODIGO_CONSIGNATARIO = :CODIGO_CONSIGNATARIO,
  TIPO_CONSIGNATARIO = :TIPO_CONSIGNATARIO,
  CODIGO_NOTIFICADO = :CODIGO_NOTIFICADO,
  PAIS_DESTINO = :PAIS_DESTINO,
  PORTO_DESTINO = :PORTO_DESTINO,
  ID_INCOTERMS = :ID_INCOTERMS,
  SHIPPING_MARKS = :SHIPPING_MARKS,
  ID_FORMA_PAGAMENTO_EXPORTACAO = :ID_FORMA_PAGAMENTO_EXPORTACAO,
  CODIGO_MOEDA = :CODIGO_MOEDA,
  CODIGO_AGENTE = :CODIGO_AGENTE,
  PERCENTUAL_COMISSAO = :PERCENTUAL_COMISSAO,
  TIPO_COMISSAO = :TIPO_COMISSAO,
  DADOS_BANCO = :DADOS_BANCO,
  CODIGO_DESPACHANTE = :CODIGO_DESPACHANTE,
  CODIGO_BANCO = :CODIGO_BANCO,
  OBSERVACAO = :OBSERVACAO,
  BANCO_EXTERIOR = :BANCO_EXTERIOR,
  BANCO_CO_RESPONSAVEL = :BANCO_CO_RESPONSAVEL,
  BANCO_BRASIL = :BANCO_BRASIL,
  OBSERVACAO_INCOTERMS = :OBSERVACAO_INCOTERMS,
  VALOR_ADIANTAMENTO = :VALOR_ADIANTAMENTO,
  ENDERECO_CLIENTE = :ENDERECO_CLIENTE,
  ENDERECO_NOTIFICADO = :ENDERECO_NOTIFICADO,
  ENDERECO_CONSIGNATARIO = :ENDERECO_CONSIGNATARIO,
  ID_CONTRATO_CAMBIO_PREFERENCIA = :ID_CONTRATO_CAMBIO_PREFERENCIA,
  ID_DESTINO_ABATE = :ID_DESTINO_ABATE,
  TEXTO_ETIQUETA_INTERNA = :TEXTO_ETIQUETA_INTERNA,
  SHIPPER_BL = :SHIPPER_BL,
  VALIDITY = :VALIDITY,
  TEMPERATURE = :TEMPERATURE,
  PACKING = :PACKING,
  SHIPMENTS_DATE = :SHIPMENTS_DATE,
  INSURANCE = :INSURANCE,
  OBSERVACAO_CONDICAO = :OBSERVACAO_CONDICAO,
  EXIGENCIA = :EXIGENCIA,
  REQUER_INSPECAO = :REQUER_INSPECAO,
  INSPETOR = :INSPETOR,
  LICENCA_IMPORTACAO = :LICENCA_IMPORTACAO,
  OUTRAS_INSTRUCOES = :OUTRAS_INSTRUCOES,
  OBSERVACAO_EXIGENCIA = :OBSERVACAO_EXIGENCIA,
  USUARIO_CRIACAO = :USUARIO_CRIACAO,
  SHIP_ANO_INICIO = :SHIP_ANO_INICIO,
  SHIP_ANO_FINAL = :SHIP_ANO_FINAL,
  SHIP_SEMANA_INICIO = :SHIP_SEMANA_INICIO,
  SHIP_SEMANA_FINAL = :SHIP_SEMANA_FINAL,
  ID_PROFORMA = :ID_PROFORMA,
  ID_IDIOMA = :ID_IDIOMA,
  PRE_PAGAMENTO = :PRE_PAGAMENTO,
  CATEGORIA = :CATEGORIA,
  MARCA = :MARCA,
  TIPO_EXPORTACAO_DUZA = :TIPO_EXPORTACAO_DUZA,
  TIPO = :TIPO,
  CODIGO_COMPRADOR = :CODIGO_COMPRADOR
where
  ID_ORDEM_VENDA = :OLD_ID_ORDEM_VENDA
/

-- id: export-order-delete — delete of an export order (list update object)
delete /*PRG #7314*/ from ZELTA_VEN.ORDEM_VENDA
where
  ID_ORDEM_VENDA = :OLD_ID_ORDEM_VENDA
/

-- id: export-order-companies — companies of the order list company box
select * from(
select codigo_empresa,
       uf,
       '('||to_char(codigo_empresa,'09')||') '||razao_social razao_social,
       razao_social desc_empresa_faturamento,
       nome_fantasia
from zelta_fis.empresa
where zelta.permissao_empresa(empresa.codigo_empresa) = 1
)order by razao_social
/

-- id: national-currency-symbol — symbol of the national currency for a new order
select /*PROG# 7314*/  I.cifra from zelta.config_zelta C, zelta_fin.indice I
 where I.codigo_indice = C.moeda_nacional
/

-- id: export-parameter-masks — edit masks of the export parameters
select mascara_referencia_frigorifico,
       DECODE(mascara_contrato_cambio,null,'',mascara_contrato_cambio||';0') MASCARA_CONTRATO_CAMBIO
  from zelta_ven.parametro_exportacao
 where codigo_empresa = :codigo_empresa
/

-- id: export-order-list-filtered — export order list after the criteria filter, one row per operator kind
-- fill: criteria: DESCRICAO CONTENDO, ID_ORDEM_VENDA ENTRE, CODIGO_CLIENTE DENTRO with two items, DATA_CRIACAO MAIOR IGUAL, DESCRICAO_PAIS NULO
SELECT /*PROG# 7314*/ *
 FROM(
      SELECT  O.ID_ORDEM_VENDA, O.CODIGO_EMPRESA, O.DESCRICAO, O.NUMERO_REFERENCIA_FRIGORIFICO,
              O.NUMERO_REFERENCIA_CLIENTE, O.CODIGO_CLIENTE, O.CODIGO_CONSIGNATARIO, O.TIPO_CONSIGNATARIO,
              O.CODIGO_NOTIFICADO, O.PAIS_DESTINO, O.PORTO_DESTINO, O.ID_INCOTERMS, O.SHIPPING_MARKS,
              O.ID_FORMA_PAGAMENTO_EXPORTACAO, O.CODIGO_MOEDA, O.CODIGO_AGENTE, O.PERCENTUAL_COMISSAO,
              O.TIPO_COMISSAO, O.DADOS_BANCO, O.CODIGO_DESPACHANTE, O.CODIGO_BANCO, O.OBSERVACAO,
              O.BANCO_EXTERIOR, O.BANCO_CO_RESPONSAVEL, O.OBSERVACAO_INCOTERMS, O.VALOR_ADIANTAMENTO,
              O.ENDERECO_CLIENTE, O.ENDERECO_NOTIFICADO, O.ENDERECO_CONSIGNATARIO,
              O.ID_CONTRATO_CAMBIO_PREFERENCIA, O.ID_DESTINO_ABATE, O.TEXTO_ETIQUETA_INTERNA, O.BANCO_BRASIL,
              O.USUARIO_CONCLUSAO_EXPEDICAO, O.DATA_CONCLUSAO_EXPEDICAO, O.SITUACAO_CONCLUSAO_EXPEDICAO,
              O.SHIPPER_BL, O.DATA_CRIACAO, O.USUARIO_CRIACAO, O.VALIDITY, O.TEMPERATURE, O.PACKING,
              O.SHIPMENTS_DATE, O.INSURANCE, O.EXIGENCIA, O.REQUER_INSPECAO, O.INSPETOR, O.LICENCA_IMPORTACAO,
              O.OUTRAS_INSTRUCOES, O.OBSERVACAO_EXIGENCIA, O.OBSERVACAO_CONDICAO, O.SHIP_ANO_INICIO,
              O.SHIP_SEMANA_INICIO, O.SHIP_ANO_FINAL, O.SHIP_SEMANA_FINAL, O.ID_PROFORMA, O.CATEGORIA, O.MARCA,
              DECODE(O.TIPO_EXPORTACAO_DUZA, NULL, '08', O.TIPO_EXPORTACAO_DUZA) TIPO_EXPORTACAO_DUZA,
              DECODE( PE.VALIDA_PRE_PAGTO_FATURAMENTO , 1, NVL( O.PRE_PAGAMENTO , 'P' ) , O.PRE_PAGAMENTO )  PRE_PAGAMENTO ,
              O.ID_IDIOMA , O.TIPO,
             C.razao_social razao_social_cliente,
             N.razao_social razao_social_consignatario,
             T.razao_social razao_social_notificado,
             P.codigo_pais, P.descricao descricao_pais,
             R.descricao descricao_porto,
             I.codigo_incoterms, I.descricao descricao_incoterms,
             F.codigo_forma_pagamento, F.descricao descricao_forma_pagamento,
             M.descricao descricao_moeda, M.cifra cifra_moeda,
             A.razao_social razao_social_agente,
             D.razao_social razao_social_despachante,
             decode(O.tipo_consignatario, 'N', 'Nominal', 'Ao Portador') descricao_tipo_consignatario,
             decode(O.tipo_comissao, 'G', 'Conta Gráfica', 'R', 'Remeter', 'S','Sem Comissão', 'P', 'Pago em Território Nacional', 'D', 'Deduzido da Fatura') descricao_tipo_comissao,
             B.nome nome_banco,
             IG.cifra cifra_moeda_nacional,
             CB.numero_contrato numero_contrato_preferencia,
             CB.codigo_banco codigo_banco_preferencia,
             CBB.nome nome_banco_preferencia,
             DEST.descricao descricao_destino_abate,
             (SELECT COUNT(1) FROM zelta_ven.invoice IV WHERE IV.id_ordem_venda = O.id_ordem_venda ) qtd_invoice,
             nvl((SELECT COUNT(1) FROM zelta_ven.container CO, zelta_ven.invoice IV WHERE CO.id_invoice = IV.id_invoice AND IV.ID_ORDEM_VENDA = O.Id_Ordem_Venda),0) container,
             E.razao_social desc_empresa_faturamento,
             E.nome_fantasia,
             decode(o.data_conclusao_expedicao, null, null, o.usuario_conclusao_expedicao || ' - '  || to_char(data_conclusao_expedicao, 'DD/MM/YYYY HH24:MI:SS')) fechamento,
             pf.numero_proforma  ,
             pf.customers_number ,
             nvl(pf.importador, epf.nome) importador_proforma ,
             (SELECT CAST( SUBSTR( WM_CONCAT( P.descricao ) , 1, 500 ) AS VARCHAR2(500) )    desc_produto
              FROM zelta_ven.produto P,
                   zelta_ven.ordem_venda_item OI
             WHERE P.sequencial_produto     = OI.sequencial_produto
               AND OI.id_ordem_venda     = o.id_ordem_venda )  descricao_produto ,
             idioma.descricao descricao_idioma,
             pe.utiliza_integracao_duza,
             (select decode(io.status_integracao,'P','PENDENTE','I','REALIZADA','E','ERRO')
                from zelta_ven.integracao_duza io
               where io.codigo_empresa = o.codigo_empresa
                 and io.tabela = 'ORDEM_VENDA'
                 and io.chave = o.id_ordem_venda
                 and io.data_transacao = (select max(it.data_transacao)
                                            from zelta_ven.integracao_duza it
                                           where it.codigo_empresa = o.codigo_empresa
                                             and it.tabela = 'ORDEM_VENDA'
                                             and it.chave = o.id_ordem_venda)
                                             and rownum = 1) status_integracao ,
             dest.exige_controle_contra_marca ,
             dest.volume_maximo_contra_marca quantidade_maxima_volume ,
             dest.peso_maximo_contra_marca quantidade_maxima_peso,
             o.codigo_comprador,
             comprador.nome NOME_comprador
        FROM zelta_fin.indice IG, zelta.config_zelta G, zelta_fin.cliente C, zelta_fin.cliente N,
             zelta_fin.cliente T, zelta_fis.pais P, zelta_ven.porto R, zelta_ven.incoterms I,
             zelta_ven.forma_pagamento_exportacao F, zelta_fin.indice M, zelta_fin.representante A,
             zelta_mat.fornecedor D, zelta_fin.banco B, zelta_fin.banco CBB, zelta_fin.contrato_cambio CB,
             zelta_pec.destino_abate DEST, zelta_fis.empresa E, zelta_ven.ordem_venda O ,
             zelta_ven.proforma pf , zelta_ven.entidade epf , zelta_pcp.idioma idioma ,
             zelta_ven.parametro_exportacao pe, zelta_ven.entidade comprador
       WHERE COMPRADOR.ID_ENTIDADE(+)            = O.Codigo_Comprador
         AND IG.codigo_indice                    = G.moeda_nacional
         AND C.codigo_cliente (+)                = O.codigo_cliente
         AND N.codigo_cliente (+)                = O.codigo_consignatario
         AND T.codigo_cliente (+)                = O.codigo_notificado
         AND P.id_pais (+)                       = O.pais_destino
         AND R.sequencial_porto (+)              = O.porto_destino
         AND I.id_incoterms (+)                  = O.id_incoterms
         AND F.id_forma_pagamento_exportacao (+) = O.id_forma_pagamento_exportacao
         AND M.codigo_indice (+)                 = O.codigo_moeda
         AND A.codigo_representante (+)          = O.codigo_agente
         AND D.codigo_fornecedor (+)             = O.codigo_despachante
         AND B.codigo_banco (+)                  = O.codigo_banco
         AND CB.id_contrato_cambio (+)           = O.id_contrato_cambio_preferencia
         AND DEST.id_destino_abate(+)            = O.id_destino_abate
         AND CBB.codigo_banco (+)                = CB.codigo_banco
         AND E.codigo_empresa                    = O.codigo_empresa
         AND O.codigo_empresa                    = :codigo_empresa
         and pf.codigo_importador                = epf.codigo_entidade(+)
         AND pf.id_proforma(+)                   = o.id_proforma
         AND o.id_idioma                         = idioma.id_idioma(+)
         AND pe.codigo_empresa                   = o.codigo_empresa
         AND O.ID_ORDEM_VENDA                    = DECODE(:CHAVE,0,O.ID_ORDEM_VENDA,:CHAVE)
         AND O.CATEGORIA                         = :CATEGORIA
         /*AB Ambas, A Aberta, F Fechada*/
         AND (((:Situacao = 'AB')OR(:Situacao = 'F')) OR ((:Situacao = 'A') AND (o.data_conclusao_expedicao IS NULL)))
         AND (((:Situacao = 'AB')OR(:Situacao = 'A')) OR ((:Situacao = 'F') AND (o.data_conclusao_expedicao IS NOT NULL)))
         ORDER BY O.id_ordem_venda DESC
     )
/* Clausula WHERE */
WHERE 
  "DESCRICAO" LIKE :FILTRO_1
AND  "ID_ORDEM_VENDA" BETWEEN :FILTRO_2 AND :FILTRO_2_ATE
OR  "CODIGO_CLIENTE" IN (:FILTRO_3_1,:FILTRO_3_2)
AND  "DATA_CRIACAO" >= :FILTRO_4
AND  "DESCRICAO_PAIS" IS NULL 
/

-- id: export-order-list-filter-test — criteria test of the export order list (parses without fetching)
-- fill: one criterion, DESCRICAO CONTENDO
SELECT /*PROG# 7314*/ *
 FROM(
      SELECT  O.ID_ORDEM_VENDA, O.CODIGO_EMPRESA, O.DESCRICAO, O.NUMERO_REFERENCIA_FRIGORIFICO,
              O.NUMERO_REFERENCIA_CLIENTE, O.CODIGO_CLIENTE, O.CODIGO_CONSIGNATARIO, O.TIPO_CONSIGNATARIO,
              O.CODIGO_NOTIFICADO, O.PAIS_DESTINO, O.PORTO_DESTINO, O.ID_INCOTERMS, O.SHIPPING_MARKS,
              O.ID_FORMA_PAGAMENTO_EXPORTACAO, O.CODIGO_MOEDA, O.CODIGO_AGENTE, O.PERCENTUAL_COMISSAO,
              O.TIPO_COMISSAO, O.DADOS_BANCO, O.CODIGO_DESPACHANTE, O.CODIGO_BANCO, O.OBSERVACAO,
              O.BANCO_EXTERIOR, O.BANCO_CO_RESPONSAVEL, O.OBSERVACAO_INCOTERMS, O.VALOR_ADIANTAMENTO,
              O.ENDERECO_CLIENTE, O.ENDERECO_NOTIFICADO, O.ENDERECO_CONSIGNATARIO,
              O.ID_CONTRATO_CAMBIO_PREFERENCIA, O.ID_DESTINO_ABATE, O.TEXTO_ETIQUETA_INTERNA, O.BANCO_BRASIL,
              O.USUARIO_CONCLUSAO_EXPEDICAO, O.DATA_CONCLUSAO_EXPEDICAO, O.SITUACAO_CONCLUSAO_EXPEDICAO,
              O.SHIPPER_BL, O.DATA_CRIACAO, O.USUARIO_CRIACAO, O.VALIDITY, O.TEMPERATURE, O.PACKING,
              O.SHIPMENTS_DATE, O.INSURANCE, O.EXIGENCIA, O.REQUER_INSPECAO, O.INSPETOR, O.LICENCA_IMPORTACAO,
              O.OUTRAS_INSTRUCOES, O.OBSERVACAO_EXIGENCIA, O.OBSERVACAO_CONDICAO, O.SHIP_ANO_INICIO,
              O.SHIP_SEMANA_INICIO, O.SHIP_ANO_FINAL, O.SHIP_SEMANA_FINAL, O.ID_PROFORMA, O.CATEGORIA, O.MARCA,
              DECODE(O.TIPO_EXPORTACAO_DUZA, NULL, '08', O.TIPO_EXPORTACAO_DUZA) TIPO_EXPORTACAO_DUZA,
              DECODE( PE.VALIDA_PRE_PAGTO_FATURAMENTO , 1, NVL( O.PRE_PAGAMENTO , 'P' ) , O.PRE_PAGAMENTO )  PRE_PAGAMENTO ,
              O.ID_IDIOMA , O.TIPO,
             C.razao_social razao_social_cliente,
             N.razao_social razao_social_consignatario,
             T.razao_social razao_social_notificado,
             P.codigo_pais, P.descricao descricao_pais,
             R.descricao descricao_porto,
             I.codigo_incoterms, I.descricao descricao_incoterms,
             F.codigo_forma_pagamento, F.descricao descricao_forma_pagamento,
             M.descricao descricao_moeda, M.cifra cifra_moeda,
             A.razao_social razao_social_agente,
             D.razao_social razao_social_despachante,
             decode(O.tipo_consignatario, 'N', 'Nominal', 'Ao Portador') descricao_tipo_consignatario,
             decode(O.tipo_comissao, 'G', 'Conta Gráfica', 'R', 'Remeter', 'S','Sem Comissão', 'P', 'Pago em Território Nacional', 'D', 'Deduzido da Fatura') descricao_tipo_comissao,
             B.nome nome_banco,
             IG.cifra cifra_moeda_nacional,
             CB.numero_contrato numero_contrato_preferencia,
             CB.codigo_banco codigo_banco_preferencia,
             CBB.nome nome_banco_preferencia,
             DEST.descricao descricao_destino_abate,
             (SELECT COUNT(1) FROM zelta_ven.invoice IV WHERE IV.id_ordem_venda = O.id_ordem_venda ) qtd_invoice,
             nvl((SELECT COUNT(1) FROM zelta_ven.container CO, zelta_ven.invoice IV WHERE CO.id_invoice = IV.id_invoice AND IV.ID_ORDEM_VENDA = O.Id_Ordem_Venda),0) container,
             E.razao_social desc_empresa_faturamento,
             E.nome_fantasia,
             decode(o.data_conclusao_expedicao, null, null, o.usuario_conclusao_expedicao || ' - '  || to_char(data_conclusao_expedicao, 'DD/MM/YYYY HH24:MI:SS')) fechamento,
             pf.numero_proforma  ,
             pf.customers_number ,
             nvl(pf.importador, epf.nome) importador_proforma ,
             (SELECT CAST( SUBSTR( WM_CONCAT( P.descricao ) , 1, 500 ) AS VARCHAR2(500) )    desc_produto
              FROM zelta_ven.produto P,
                   zelta_ven.ordem_venda_item OI
             WHERE P.sequencial_produto     = OI.sequencial_produto
               AND OI.id_ordem_venda     = o.id_ordem_venda )  descricao_produto ,
             idioma.descricao descricao_idioma,
             pe.utiliza_integracao_duza,
             (select decode(io.status_integracao,'P','PENDENTE','I','REALIZADA','E','ERRO')
                from zelta_ven.integracao_duza io
               where io.codigo_empresa = o.codigo_empresa
                 and io.tabela = 'ORDEM_VENDA'
                 and io.chave = o.id_ordem_venda
                 and io.data_transacao = (select max(it.data_transacao)
                                            from zelta_ven.integracao_duza it
                                           where it.codigo_empresa = o.codigo_empresa
                                             and it.tabela = 'ORDEM_VENDA'
                                             and it.chave = o.id_ordem_venda)
                                             and rownum = 1) status_integracao ,
             dest.exige_controle_contra_marca ,
             dest.volume_maximo_contra_marca quantidade_maxima_volume ,
             dest.peso_maximo_contra_marca quantidade_maxima_peso,
             o.codigo_comprador,
             comprador.nome NOME_comprador
        FROM zelta_fin.indice IG, zelta.config_zelta G, zelta_fin.cliente C, zelta_fin.cliente N,
             zelta_fin.cliente T, zelta_fis.pais P, zelta_ven.porto R, zelta_ven.incoterms I,
             zelta_ven.forma_pagamento_exportacao F, zelta_fin.indice M, zelta_fin.representante A,
             zelta_mat.fornecedor D, zelta_fin.banco B, zelta_fin.banco CBB, zelta_fin.contrato_cambio CB,
             zelta_pec.destino_abate DEST, zelta_fis.empresa E, zelta_ven.ordem_venda O ,
             zelta_ven.proforma pf , zelta_ven.entidade epf , zelta_pcp.idioma idioma ,
             zelta_ven.parametro_exportacao pe, zelta_ven.entidade comprador
       WHERE COMPRADOR.ID_ENTIDADE(+)            = O.Codigo_Comprador
         AND IG.codigo_indice                    = G.moeda_nacional
         AND C.codigo_cliente (+)                = O.codigo_cliente
         AND N.codigo_cliente (+)                = O.codigo_consignatario
         AND T.codigo_cliente (+)                = O.codigo_notificado
         AND P.id_pais (+)                       = O.pais_destino
         AND R.sequencial_porto (+)              = O.porto_destino
         AND I.id_incoterms (+)                  = O.id_incoterms
         AND F.id_forma_pagamento_exportacao (+) = O.id_forma_pagamento_exportacao
         AND M.codigo_indice (+)                 = O.codigo_moeda
         AND A.codigo_representante (+)          = O.codigo_agente
         AND D.codigo_fornecedor (+)             = O.codigo_despachante
         AND B.codigo_banco (+)                  = O.codigo_banco
         AND CB.id_contrato_cambio (+)           = O.id_contrato_cambio_preferencia
         AND DEST.id_destino_abate(+)            = O.id_destino_abate
         AND CBB.codigo_banco (+)                = CB.codigo_banco
         AND E.codigo_empresa                    = O.codigo_empresa
         AND O.codigo_empresa                    = :codigo_empresa
         and pf.codigo_importador                = epf.codigo_entidade(+)
         AND pf.id_proforma(+)                   = o.id_proforma
         AND o.id_idioma                         = idioma.id_idioma(+)
         AND pe.codigo_empresa                   = o.codigo_empresa
         AND O.ID_ORDEM_VENDA                    = DECODE(:CHAVE,0,O.ID_ORDEM_VENDA,:CHAVE)
         AND O.CATEGORIA                         = :CATEGORIA
         /*AB Ambas, A Aberta, F Fechada*/
         AND (((:Situacao = 'AB')OR(:Situacao = 'F')) OR ((:Situacao = 'A') AND (o.data_conclusao_expedicao IS NULL)))
         AND (((:Situacao = 'AB')OR(:Situacao = 'A')) OR ((:Situacao = 'F') AND (o.data_conclusao_expedicao IS NOT NULL)))
         ORDER BY O.id_ordem_venda DESC
     )
/* Clausula WHERE */
WHERE 
  "DESCRICAO" LIKE :FILTRO_1
AND 1 = 0
/

-- id: export-order-list-sorted — export order list after a title click
-- fill: sorted by the client reference column
SELECT /*PROG# 7314*/ *
 FROM(
      SELECT  O.ID_ORDEM_VENDA, O.CODIGO_EMPRESA, O.DESCRICAO, O.NUMERO_REFERENCIA_FRIGORIFICO,
              O.NUMERO_REFERENCIA_CLIENTE, O.CODIGO_CLIENTE, O.CODIGO_CONSIGNATARIO, O.TIPO_CONSIGNATARIO,
              O.CODIGO_NOTIFICADO, O.PAIS_DESTINO, O.PORTO_DESTINO, O.ID_INCOTERMS, O.SHIPPING_MARKS,
              O.ID_FORMA_PAGAMENTO_EXPORTACAO, O.CODIGO_MOEDA, O.CODIGO_AGENTE, O.PERCENTUAL_COMISSAO,
              O.TIPO_COMISSAO, O.DADOS_BANCO, O.CODIGO_DESPACHANTE, O.CODIGO_BANCO, O.OBSERVACAO,
              O.BANCO_EXTERIOR, O.BANCO_CO_RESPONSAVEL, O.OBSERVACAO_INCOTERMS, O.VALOR_ADIANTAMENTO,
              O.ENDERECO_CLIENTE, O.ENDERECO_NOTIFICADO, O.ENDERECO_CONSIGNATARIO,
              O.ID_CONTRATO_CAMBIO_PREFERENCIA, O.ID_DESTINO_ABATE, O.TEXTO_ETIQUETA_INTERNA, O.BANCO_BRASIL,
              O.USUARIO_CONCLUSAO_EXPEDICAO, O.DATA_CONCLUSAO_EXPEDICAO, O.SITUACAO_CONCLUSAO_EXPEDICAO,
              O.SHIPPER_BL, O.DATA_CRIACAO, O.USUARIO_CRIACAO, O.VALIDITY, O.TEMPERATURE, O.PACKING,
              O.SHIPMENTS_DATE, O.INSURANCE, O.EXIGENCIA, O.REQUER_INSPECAO, O.INSPETOR, O.LICENCA_IMPORTACAO,
              O.OUTRAS_INSTRUCOES, O.OBSERVACAO_EXIGENCIA, O.OBSERVACAO_CONDICAO, O.SHIP_ANO_INICIO,
              O.SHIP_SEMANA_INICIO, O.SHIP_ANO_FINAL, O.SHIP_SEMANA_FINAL, O.ID_PROFORMA, O.CATEGORIA, O.MARCA,
              DECODE(O.TIPO_EXPORTACAO_DUZA, NULL, '08', O.TIPO_EXPORTACAO_DUZA) TIPO_EXPORTACAO_DUZA,
              DECODE( PE.VALIDA_PRE_PAGTO_FATURAMENTO , 1, NVL( O.PRE_PAGAMENTO , 'P' ) , O.PRE_PAGAMENTO )  PRE_PAGAMENTO ,
              O.ID_IDIOMA , O.TIPO,
             C.razao_social razao_social_cliente,
             N.razao_social razao_social_consignatario,
             T.razao_social razao_social_notificado,
             P.codigo_pais, P.descricao descricao_pais,
             R.descricao descricao_porto,
             I.codigo_incoterms, I.descricao descricao_incoterms,
             F.codigo_forma_pagamento, F.descricao descricao_forma_pagamento,
             M.descricao descricao_moeda, M.cifra cifra_moeda,
             A.razao_social razao_social_agente,
             D.razao_social razao_social_despachante,
             decode(O.tipo_consignatario, 'N', 'Nominal', 'Ao Portador') descricao_tipo_consignatario,
             decode(O.tipo_comissao, 'G', 'Conta Gráfica', 'R', 'Remeter', 'S','Sem Comissão', 'P', 'Pago em Território Nacional', 'D', 'Deduzido da Fatura') descricao_tipo_comissao,
             B.nome nome_banco,
             IG.cifra cifra_moeda_nacional,
             CB.numero_contrato numero_contrato_preferencia,
             CB.codigo_banco codigo_banco_preferencia,
             CBB.nome nome_banco_preferencia,
             DEST.descricao descricao_destino_abate,
             (SELECT COUNT(1) FROM zelta_ven.invoice IV WHERE IV.id_ordem_venda = O.id_ordem_venda ) qtd_invoice,
             nvl((SELECT COUNT(1) FROM zelta_ven.container CO, zelta_ven.invoice IV WHERE CO.id_invoice = IV.id_invoice AND IV.ID_ORDEM_VENDA = O.Id_Ordem_Venda),0) container,
             E.razao_social desc_empresa_faturamento,
             E.nome_fantasia,
             decode(o.data_conclusao_expedicao, null, null, o.usuario_conclusao_expedicao || ' - '  || to_char(data_conclusao_expedicao, 'DD/MM/YYYY HH24:MI:SS')) fechamento,
             pf.numero_proforma  ,
             pf.customers_number ,
             nvl(pf.importador, epf.nome) importador_proforma ,
             (SELECT CAST( SUBSTR( WM_CONCAT( P.descricao ) , 1, 500 ) AS VARCHAR2(500) )    desc_produto
              FROM zelta_ven.produto P,
                   zelta_ven.ordem_venda_item OI
             WHERE P.sequencial_produto     = OI.sequencial_produto
               AND OI.id_ordem_venda     = o.id_ordem_venda )  descricao_produto ,
             idioma.descricao descricao_idioma,
             pe.utiliza_integracao_duza,
             (select decode(io.status_integracao,'P','PENDENTE','I','REALIZADA','E','ERRO')
                from zelta_ven.integracao_duza io
               where io.codigo_empresa = o.codigo_empresa
                 and io.tabela = 'ORDEM_VENDA'
                 and io.chave = o.id_ordem_venda
                 and io.data_transacao = (select max(it.data_transacao)
                                            from zelta_ven.integracao_duza it
                                           where it.codigo_empresa = o.codigo_empresa
                                             and it.tabela = 'ORDEM_VENDA'
                                             and it.chave = o.id_ordem_venda)
                                             and rownum = 1) status_integracao ,
             dest.exige_controle_contra_marca ,
             dest.volume_maximo_contra_marca quantidade_maxima_volume ,
             dest.peso_maximo_contra_marca quantidade_maxima_peso,
             o.codigo_comprador,
             comprador.nome NOME_comprador
        FROM zelta_fin.indice IG, zelta.config_zelta G, zelta_fin.cliente C, zelta_fin.cliente N,
             zelta_fin.cliente T, zelta_fis.pais P, zelta_ven.porto R, zelta_ven.incoterms I,
             zelta_ven.forma_pagamento_exportacao F, zelta_fin.indice M, zelta_fin.representante A,
             zelta_mat.fornecedor D, zelta_fin.banco B, zelta_fin.banco CBB, zelta_fin.contrato_cambio CB,
             zelta_pec.destino_abate DEST, zelta_fis.empresa E, zelta_ven.ordem_venda O ,
             zelta_ven.proforma pf , zelta_ven.entidade epf , zelta_pcp.idioma idioma ,
             zelta_ven.parametro_exportacao pe, zelta_ven.entidade comprador
       WHERE COMPRADOR.ID_ENTIDADE(+)            = O.Codigo_Comprador
         AND IG.codigo_indice                    = G.moeda_nacional
         AND C.codigo_cliente (+)                = O.codigo_cliente
         AND N.codigo_cliente (+)                = O.codigo_consignatario
         AND T.codigo_cliente (+)                = O.codigo_notificado
         AND P.id_pais (+)                       = O.pais_destino
         AND R.sequencial_porto (+)              = O.porto_destino
         AND I.id_incoterms (+)                  = O.id_incoterms
         AND F.id_forma_pagamento_exportacao (+) = O.id_forma_pagamento_exportacao
         AND M.codigo_indice (+)                 = O.codigo_moeda
         AND A.codigo_representante (+)          = O.codigo_agente
         AND D.codigo_fornecedor (+)             = O.codigo_despachante
         AND B.codigo_banco (+)                  = O.codigo_banco
         AND CB.id_contrato_cambio (+)           = O.id_contrato_cambio_preferencia
         AND DEST.id_destino_abate(+)            = O.id_destino_abate
         AND CBB.codigo_banco (+)                = CB.codigo_banco
         AND E.codigo_empresa                    = O.codigo_empresa
         AND O.codigo_empresa                    = :codigo_empresa
         and pf.codigo_importador                = epf.codigo_entidade(+)
         AND pf.id_proforma(+)                   = o.id_proforma
         AND o.id_idioma                         = idioma.id_idioma(+)
         AND pe.codigo_empresa                   = o.codigo_empresa
         AND O.ID_ORDEM_VENDA                    = DECODE(:CHAVE,0,O.ID_ORDEM_VENDA,:CHAVE)
         AND O.CATEGORIA                         = :CATEGORIA
         /*AB Ambas, A Aberta, F Fechada*/
         AND (((:Situacao = 'AB')OR(:Situacao = 'F')) OR ((:Situacao = 'A') AND (o.data_conclusao_expedicao IS NULL)))
         AND (((:Situacao = 'AB')OR(:Situacao = 'A')) OR ((:Situacao = 'F') AND (o.data_conclusao_expedicao IS NOT NULL)))
         ORDER BY O.id_ordem_venda DESC
     )
/* Clausula WHERE */
/* Clausula ORDER BY */
ORDER BY "NUMERO_REFERENCIA_CLIENTE"
/

-- id: preferred-contract-by-bank — preferred exchange contract of the order in its company group and bank
select /*PRG #7314 */ id_contrato_cambio, codigo_banco, numero_contrato from zelta_fin.contrato_cambio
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
 and codigo_banco = :codigo_banco
/

-- id: preferred-contract — preferred exchange contract of the order in its company group (no preferred bank)
select /*PRG #7314 */ id_contrato_cambio, codigo_banco, numero_contrato from zelta_fin.contrato_cambio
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
/

-- id: production-company-count — number of production companies of the order
SELECT COUNT(1) QTD_EMPRESA FROM ZELTA_VEN.ORDEM_VENDA_LINHA_PRODUCAO
 WHERE ID_ORDEM_VENDA = :ID_ORDEM_VENDA
/

-- id: proforma-production-company-count — number of production companies of a proforma
SELECT COUNT(1) QTD_EMPRESA FROM ZELTA_VEN.PROFORMA_LINHA_PRODUCAO
 WHERE ID_PROFORMA = :ID_PROFORMA
/

-- id: production-distribution-update — block that keeps the production distribution in step with the items
begin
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
           commit;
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
        commit;
      end if;
    end;
  end loop;
end;
/

-- id: production-distribution-check — difference between ordered and distributed quantity
SELECT (quantidade_ov - quantidade_distribuida) quantidade
  FROM (SELECT (SELECT sum(quantidade)
                  FROM zelta_ven.ordem_venda_item
                 WHERE id_ordem_venda = ov.id_ordem_venda) quantidade_ov,
               (SELECT sum(quantidade)
                  FROM zelta_ven.item_distribuicao_producao
                 WHERE id_ordem_venda = ov.id_ordem_venda) quantidade_distribuida
          FROM zelta_ven.ordem_venda ov
         WHERE id_ordem_venda = :id_ordem_venda)
/

-- id: produced-label-count — labels produced for the order
SELECT count(1) QTD_ETQ FROM ZELTA_PCP.LOTE_ENTRADA L WHERE L.ID_ORDEM_VENDA = :ID_ORDEM_VENDA
/

-- id: slaughter-destination-required — slaughter-destination requirement of the company
select habilitado_ue from zelta_pec.parametros t 
 where codigo_empresa = :codigo_empresa 
/

-- id: client-block-state — kind of the client's latest block-history entry
SELECT /*PRG# 0263*/ TIPO FROM ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE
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
                               ))
/

-- id: buyer-required — buyer requirement of the company
select nvl(OBRIGA_COMPRADOR_ORDEM_VENDA,0) OBRIGA_COMPRADOR_ORDEM_VENDA from ZELTA_VEN.PARAMETRO_EXPORTACAO t 
 where codigo_empresa = :codigo_empresa 
/

-- id: lookup-country-id — id_pais of zelta_fis.pais by codigo_pais (BuscaValor)
-- fill: table, column and key column named by the order windows
SELECT id_pais FROM zelta_fis.pais WHERE codigo_pais = :1
/

-- id: lookup-payment-form-id — id_forma_pagamento_exportacao of zelta_ven.forma_pagamento_exportacao by codigo_forma_pagamento (BuscaValor)
-- fill: table, column and key column named by the order windows
SELECT id_forma_pagamento_exportacao FROM zelta_ven.forma_pagamento_exportacao WHERE codigo_forma_pagamento = :1
/

-- id: lookup-incoterms-id — id_incoterms of zelta_ven.incoterms by codigo_incoterms (BuscaValor)
-- fill: table, column and key column named by the order windows
SELECT id_incoterms FROM zelta_ven.incoterms WHERE codigo_incoterms = :1
/

-- id: lookup-client-entity — id_entidade of zelta_fin.cliente by codigo_cliente (BuscaValor)
-- fill: table, column and key column named by the order windows
SELECT id_entidade FROM zelta_fin.cliente WHERE codigo_cliente = :1
/

-- id: lookup-forwarder-entity — id_entidade of zelta_mat.fornecedor by codigo_fornecedor (BuscaValor)
-- fill: table, column and key column named by the order windows
SELECT id_entidade FROM zelta_mat.fornecedor WHERE codigo_fornecedor = :1
/

-- id: lookup-agent-entity — id_entidade of zelta_fin.representante by codigo_representante (BuscaValor)
-- fill: table, column and key column named by the order windows
SELECT id_entidade FROM zelta_fin.representante WHERE codigo_representante = :1
/

-- id: lookup-client-name — razao_social of zelta_fin.cliente by codigo_cliente (BuscaValor)
-- fill: table, column and key column named by the order windows
SELECT razao_social FROM zelta_fin.cliente WHERE codigo_cliente = :1
/

-- id: lookup-forwarder-name — razao_social of zelta_mat.fornecedor by codigo_fornecedor (BuscaValor)
-- fill: table, column and key column named by the order windows
SELECT razao_social FROM zelta_mat.fornecedor WHERE codigo_fornecedor = :1
/

-- id: lookup-agent-name — razao_social of zelta_fin.representante by codigo_representante (BuscaValor)
-- fill: table, column and key column named by the order windows
SELECT razao_social FROM zelta_fin.representante WHERE codigo_representante = :1
/

-- id: lookup-buyer-name — nome of zelta_ven.entidade by id_entidade (BuscaValor)
-- fill: table, column and key column named by the order windows
SELECT nome FROM zelta_ven.entidade WHERE id_entidade = :1
/

-- id: lookup-incoterms-description — descricao of zelta_ven.incoterms by codigo_incoterms (BuscaValor)
-- fill: table, column and key column named by the order windows
SELECT descricao FROM zelta_ven.incoterms WHERE codigo_incoterms = :1
/

-- id: lookup-bank-name — nome of zelta_fin.banco by codigo_banco (BuscaValor)
-- fill: table, column and key column named by the order windows
SELECT nome FROM zelta_fin.banco WHERE codigo_banco = :1
/

-- id: lookup-country-description — descricao of zelta_fis.pais by codigo_pais (BuscaValor)
-- fill: table, column and key column named by the order windows
SELECT descricao FROM zelta_fis.pais WHERE codigo_pais = :1
/

-- id: lookup-language-description — descricao of zelta_pcp.idioma by id_idioma (BuscaValor)
-- fill: table, column and key column named by the order windows
SELECT descricao FROM zelta_pcp.idioma WHERE id_idioma = :1
/

-- id: lookup-bank-observation — observacao of zelta_ven.ordem_venda_obs_banco by codigo_banco (BuscaValor)
-- fill: table, column and key column named by the order windows
SELECT observacao FROM zelta_ven.ordem_venda_obs_banco WHERE codigo_banco = :1
/

-- id: lookup-proforma-id — proforma of the order by number in its company (BuscaValor)
-- fill: the order's company code, 1
SELECT ID_PROFORMA FROM ZELTA_VEN.PROFORMA WHERE NUMERO_PROFORMA = :1
AND (codigo_empresa = 1)
/

-- id: lookup-port-of-country — destination port of the order's country (BuscaValor)
-- fill: the order's country code, 105
SELECT p.descricao FROM zelta_ven.porto p, zelta_fis.pais pais  WHERE p.sequencial_porto = :1
AND (p.id_pais = pais.id_pais and pais.codigo_pais = 105)
/

-- id: export-parameters — export parameters of the order's company
SELECT /*PROG# 7313*/
       p.codigo_empresa,
       p.utiliza_valor_base_fob,
       p.utiliza_especificacao_produto,
       p.mascara_certificado_sanitario,
       p.mascara_numero_container,
       p.mascara_numero_invoice,
       p.permite_alterar_vlr_container,
       p.distribui_producao_encomendada,
       p.tipo_transferencia,
       p.numeracao_automatica_proforma,
       p.prefixo_numeracao_proforma,
       p.ultimo_numero_proforma,
       p.numeracao_automatica_invoice,
       p.ultimo_numero_invoice,
       p.sufixo_numeracao_invoice,
       p.utiliza_proforma,
       p.utiliza_integracao_duza,
       nvl(p.PERMITE_VINC_CONTRATO_INVOICE,0) PERMITE_VINC_CONTRATO_INVOICE,
       nvl(p.PERMITE_LIQ_CONTRATO_INVOICE ,0) PERMITE_LIQ_CONTRATO_INVOICE ,
       DECODE(p.mascara_contrato_cambio,null,'',p.mascara_contrato_cambio||';0') mascara_contrato_cambio,
       DECODE(p.mascara_numero_re,null,'',p.mascara_numero_re||';0') mascara_numero_re,
       DECODE(p.mascara_numero_sd,null,'',p.mascara_numero_sd||';0') mascara_numero_sd ,
       p.DUZA_PERMITE_EDITAR_INVOICE ,
       p.DUZA_PERMITE_EDITAR_CONTAINER ,
       p.DUZA_PERMITE_EDITAR_CONTRATO,
       nvl(p.ATIVA_VENDA_FINS_EXPORTACAO,0) ATIVA_VENDA_FINS_EXPORTACAO  ,
       p.informar_ordem_compra
  FROM zelta_ven.parametro_exportacao p
 WHERE p.codigo_empresa = :codigo_empresa
/

-- id: head-office-export-parameters — numbering parameters of the head office
-- fill: the quoted text with each clause put on its own line
SELECT /*PROG# 7313*/ p.mascara_numero_invoice, p.prefixo_numeracao_proforma, p.ultimo_numero_proforma, p.ultimo_numero_invoice, p.sufixo_numeracao_invoice
FROM zelta_ven.parametro_exportacao p
WHERE p.codigo_empresa = :codigo_empresa_matriz
/

-- id: production-distribution-delete — deletion of a company's production distribution of the order
DELETE /*PRG #7313*/ zelta_ven.item_distribuicao_producao i  WHERE I.CODIGO_EMPRESA = :CODIGO_EMPRESA    AND I.ID_ORDEM_VENDA = :ID_ORDEM_VENDA 
/

-- id: payment-order-control — payment-order financial control of the company
SELECT NVL(ATIVA_CONTROLE_FINANCEIRO_OP,0) ATIVA_CONTROLE_FINANCEIRO_OP
  FROM ZELTA_VEN.PARAMETRO_EXPORTACAO P
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
/

-- id: order-invoices — invoices of an order with their totals and lookups (invoice tab)
SELECT /*PROG# 7313*/ I.*,
       NVL(DECODE(:utiliza_valor_base_fob, 1,
                  (SELECT SUM(CP.valor_frete * CP.quantidade)
                     FROM zelta_ven.container_produto CP, zelta_ven.container CO
                    WHERE CP.id_container = CO.id_container
                      AND CO.id_invoice = I.id_invoice),
                  (SELECT SUM(CO.valor_frete)
                     FROM zelta_ven.container CO
                    WHERE CO.id_invoice = I.id_invoice)), 0) valor_frete,
       NVL((SELECT SUM(ROUND(NVL(DECODE(CP.tipo_unidade, 'P', TRUNC(CP.peso_expedido, 2), CP.quantidade_expedido),
                                 CP.quantidade) * CP.valor, 2))
              FROM zelta_ven.container_produto CP, zelta_ven.container CO
             WHERE CP.id_container = CO.id_container
               AND CO.id_invoice = I.id_invoice), 0) valor_moeda_venda,
       NVL((SELECT SUM(NS.valor_total)
              FROM zelta_mat.nota_saida NS
             WHERE NS.sequencial_pedido IN (SELECT CO.sequencial_pedido
                                              FROM zelta_ven.container CO
                                             WHERE CO.id_invoice = I.id_invoice)), 0) valor_moeda_nacional,
       CT.descricao companhia_transporte,
       PO.descricao desc_porto_origem,
       PD.descricao desc_porto_destino,
       decode(I.modo_transporte,'M','Marítimo','A','Aéreo','R','Rodoviário') desc_modo_transporte,
       F.razao_social razao_social_despachante,
       E.razao_social desc_empresa_faturamento,
       S.descricao descricao_situacao,
       R.razao_social
  FROM zelta_ven.invoice I, zelta_ven.companhia_transporte CT, zelta_ven.porto PO, zelta_ven.porto PD,
       zelta_mat.fornecedor F, zelta_fis.empresa E, zelta_ven.situacao_invoice S, zelta_fin.representante R
 WHERE CT.id_companhia_transporte (+) = I.id_companhia_transporte
   AND PO.sequencial_porto (+)        = I.porto_origem
   AND PD.sequencial_porto (+)        = I.porto_destino
   AND F.codigo_fornecedor (+)        = I.codigo_despachante
   AND E.codigo_empresa (+)           = I.codigo_empresa_faturamento
   AND S.id_situacao_invoice (+)      = I.id_situacao_invoice
   AND R.Codigo_Representante (+)     = I.Codigo_Agente
   AND I.id_ordem_venda               = :id_ordem_venda
   AND i.id_invoice = nvl(:id_invoice, i.id_invoice)
 ORDER BY I.id_invoice
/

-- id: importer-lookup — importer lookup of the sale tab
SELECT /*PRG# 7313*/ C.codigo_cliente "Código", C.razao_social "Razão Social" FROM zelta_fin.cliente C, zelta_ven.v_entidade e where c.id_entidade = e.id_entidade 
/

-- id: consignee-lookup — consignee lookup of the sale tab
SELECT /*PRG# 7313*/ C.codigo_cliente "Código", C.razao_social "Razão Social" FROM zelta_fin.cliente C, zelta_ven.v_entidade e where C.id_entidade = e.id_entidade
/

-- id: forwarder-lookup — forwarder lookup of the sale tab
SELECT /*PRG# 7313*/ F.codigo_fornecedor "Código", F.razao_social "Razão Social" FROM zelta_mat.fornecedor F, zelta_ven.v_entidade e where F.id_entidade = e.id_entidade 
/

-- id: buyer-lookup — buyer lookup of the sale tab
SELECT e.id_entidade "Código", e.nome "Nome" FROM zelta_ven.v_entidade e   
/

-- id: agent-lookup — agent lookup of the sale tab
SELECT /*PRG# 7313*/ R.codigo_representante "Código", R.razao_social "Razão Social"  FROM zelta_fin.representante R, zelta_ven.v_entidade e where r.id_entidade = e.id_entidade  ORDER BY R.razao_social 
/

-- id: country-lookup — country lookup of the sale tab
SELECT /*PRG# 7313*/ codigo_pais "Código", descricao "Nome" FROM zelta_fis.pais 
/

-- id: incoterms-lookup — incoterms lookup of the sale tab
SELECT /*PRG# 7313*/ codigo_incoterms "Código", descricao "Descrição" FROM zelta_ven.incoterms 
/

-- id: currency-lookup — currency lookup of the sale tab
SELECT /*PRG# 7313*/ codigo_indice "Código", descricao "Descrição" FROM zelta_fin.indice 
/

-- id: bank-lookup — bank lookup of the sale tab
SELECT /*PRG# 7313*/ codigo_banco "Código", nome "Nome" FROM zelta_fin.banco 
/

-- id: language-lookup — language lookup of the sale tab
SELECT id_idioma "Código"       , descricao "Descrição"  FROM zelta_pcp.idioma i  
/

-- id: payment-form-lookup — payment forms of all companies or of the order's company
-- fill: the order's company code, 1
SELECT /*PRG# 7313*/ codigo_forma_pagamento "Código", descricao "Descrição"
  FROM zelta_ven.forma_pagamento_exportacao f
 WHERE NVL(F.TODAS_EMPRESAS,1) = 1
    OR EXISTS (SELECT 1 FROM zelta_ven.forma_pagamento_exportacao_emp e
                WHERE e.id_forma_pagamento_exportacao = f.id_forma_pagamento_exportacao
                  AND e.codigo_empresa = 1 )
/

-- id: port-lookup — ports of the order's country
-- fill: the order's country code, 105
SELECT /*PGR# 8564*/ p.sequencial_porto "Código", p.descricao "Porto"
  FROM zelta_ven.porto p , zelta_fis.pais pais
 where pais.id_pais = p.id_pais
   and pais.codigo_pais = 105
/

-- id: client-bank-observation-lookup — bank observation texts of the client's bank
SELECT /*PRG #7313*/ o.codigo_banco "Banco", substr(o.observacao,1,250) "Observação" FROM zelta_ven.ordem_venda_obs_banco o 
/

-- id: currency-description — description and symbol of the sale currency
select /*PRG# 7313*/ descricao, cifra from zelta_fin.indice where codigo_indice = :codigo_indice
/

-- id: payment-form-check — payment form valid for the order's company
SELECT codigo_forma_pagamento , descricao
  FROM zelta_ven.forma_pagamento_exportacao f
   WHERE (NVL(F.TODAS_EMPRESAS,1) = 1
      OR EXISTS (SELECT 1 FROM zelta_ven.forma_pagamento_exportacao_emp e
                  WHERE e.id_forma_pagamento_exportacao = f.id_forma_pagamento_exportacao
                    AND e.codigo_empresa = :codigo_empresa ) )
    AND F.ID_forma_pagamento_exportacao = :ID_forma_pagamento_exportacao
/

-- id: country-slaughter-destinations — active slaughter destinations of a country
select d.id_destino_abate, d.descricao, count(1) over() qtde
  from zelta_pec.destino_abate_pais dp
      ,zelta_pec.destino_abate d
      ,zelta_fis.pais p
 where d.ativo = 1
  and d.id_destino_abate = dp.id_destino_abate
  and p.id_pais          = dp.id_pais
  and p.codigo_pais      = :codigo_pais
/

-- id: agent-commission-type — commission type of an agent
SELECT r.razao_social, r.id_tipo_comissao   FROM zelta_fin.tipo_comissao t                ,zelta_fin.representante r           WHERE r.id_tipo_comissao = t.id_tipo_comissao(+)    AND r.codigo_representante = :codigo_representante 
/

-- id: released-billed-containers — containers of the order released for shipping and billed
 SELECT c.id_container,
        c.data_liberacao_expedicao
   FROM zelta_ven.container c,
        zelta_ven.invoice i,
        zelta_ven.ordem_venda o
  WHERE c.data_liberacao_expedicao IS NOT NULL
    AND c.situacao = 'F'
    AND c.id_invoice = i.id_invoice
    AND i.id_ordem_venda = o.id_ordem_venda
    AND i.id_ordem_venda = :id_ordem_venda
/

-- id: proforma-of-order — proforma that an order may link to
SELECT P.ID_PROFORMA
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
           AND OV.ID_ORDEM_VENDA <> :ID_ORDEM_VENDA)
/

-- id: proforma-production-lines — block that copies the production companies of the proforma to the order
begin
  DELETE FROM ZELTA_VEN.ORDEM_VENDA_LINHA_PRODUCAO OV WHERE OV.ID_ORDEM_VENDA = :ID_ORDEM_VENDA;
  INSERT INTO ZELTA_VEN.ORDEM_VENDA_LINHA_PRODUCAO (SELECT ZELTA_VEN.SQ_ORDEM_VENDA_LINHA_PRODUCAO.NEXTVAL,
                                                           NULL ID_LINHA_PRODUCAO,
                                                           :ID_ORDEM_VENDA,
                                                           PLP.CODIGO_EMPRESA
                                                      FROM ZELTA_VEN.PROFORMA_LINHA_PRODUCAO PLP
                                                     WHERE PLP.ID_PROFORMA = :ID_PROFORMA
                                                   );
end;
/

-- id: order-production-orders — production orders of the order
SELECT 1
  from zelta_pcp.item_tabela_pcp itp
 WHERE itp.id_ordem_venda = :id_ordem_venda
/

-- id: proforma-lookup — proformas free for the order
-- fill: company 1, order 250, proforma 12 written as digits
select pf.id_proforma "Código" , pf.numero_proforma "Proforma" , nvl(pf.importador, et.nome) "Importador"
  from zelta_ven.proforma pf ,zelta_ven.entidade et ,zelta_ven.parametro_exportacao pe
 where pf.codigo_importador = et.codigo_entidade(+)
   and pe.codigo_empresa = pf.codigo_empresa
   and pe.codigo_empresa = 1
   and not exists ( select 1
                      from zelta_ven.ordem_venda ov
                     where ov.id_proforma = pf.id_proforma
                       AND OV.ID_ORDEM_VENDA <> 250
                       and ov.id_proforma <> 12
                    union all
                    select 1
                      from zelta_ven.ordem_venda_proforma  ov
                    where ov.id_proforma = pf.id_proforma
                      AND OV.ID_ORDEM_VENDA <> 250
                    )
    AND PF.SITUACAO IN ('V', decode(pe.utiliza_processo_web_proforma, 1, 'O', 'F'))
    AND NVL(PF.SITUACAO_APROVACAO, 'A') = 'A'
    AND NVL(PF.REGULARIZADO, 'N') = 'S'
/

-- id: proforma-lookup-unlinked — proformas free for an order without a proforma
-- fill: company 1, order 250 written as digits; the proforma line is left out for an order without one
select pf.id_proforma "Código" , pf.numero_proforma "Proforma" , nvl(pf.importador, et.nome) "Importador"
  from zelta_ven.proforma pf ,zelta_ven.entidade et ,zelta_ven.parametro_exportacao pe
 where pf.codigo_importador = et.codigo_entidade(+)
   and pe.codigo_empresa = pf.codigo_empresa
   and pe.codigo_empresa = 1
   and not exists ( select 1
                      from zelta_ven.ordem_venda ov
                     where ov.id_proforma = pf.id_proforma
                       AND OV.ID_ORDEM_VENDA <> 250
                    union all
                    select 1
                      from zelta_ven.ordem_venda_proforma  ov
                    where ov.id_proforma = pf.id_proforma
                      AND OV.ID_ORDEM_VENDA <> 250
                    )
    AND PF.SITUACAO IN ('V', decode(pe.utiliza_processo_web_proforma, 1, 'O', 'F'))
    AND NVL(PF.SITUACAO_APROVACAO, 'A') = 'A'
    AND NVL(PF.REGULARIZADO, 'N') = 'S'
/

-- id: duza-queue-row — DUZA queue row of the order
select id_integracao_duza,
       chave,
       data_transacao,
       tabela,
       tipo_transacao tipo,
       status_integracao status,
       decode(tipo_transacao,'I','INCLUSÃO','U','ATUALIZAÇÃO','D','REMOÇÃO') tipo_transacao,
       decode(status_integracao,'P','PENDENTE','I','REALIZADA','E','ERRO') status_integracao,
       codigo_empresa,
       usuario

  from zelta_ven.integracao_duza

 where chave = :chave
   and codigo_empresa = :codigo_empresa
   and tabela = 'ORDEM_VENDA'
   and rownum = 1
 order by data_transacao desc
/

-- id: duza-queue-insert — insert of a DUZA queue row
insert into zelta_ven.integracao_duza
( id_integracao_duza, chave, data_transacao, tabela, tipo_transacao, status_integracao, codigo_empresa, usuario )
values
( :id_integracao_duza, :chave, :data_transacao, :tabela, :tipo_transacao, :status_integracao, :codigo_empresa, :usuario )
/

-- id: duza-queue-delete — delete of a DUZA queue row (update object)
delete from zelta_ven.integracao_duza
where
  id_integracao_duza = :id_integracao_duza
/

-- id: duza-pending-update — pending DUZA update of the order
SELECT 1
FROM ZELTA_VEN.INTEGRACAO_DUZA
WHERE TABELA = 'ORDEM_VENDA'
AND   TIPO_TRANSACAO = 'U'
AND   STATUS_INTEGRACAO = 'P'
AND   CHAVE = :CHAVE
/

-- id: duza-export-types — DUZA export types
SELECT DUZA.COD_TP_EXPORTACAO, 
       DUZA.DESC_TP_EXPORTACAO
  FROM ZELTA_VEN.V_TIPO_EXPORTACAO_DUZA DUZA
/

-- id: shipping-closure-undo — undo of the shipping closure
 update /*PROG #7313*/ zelta_ven.ordem_venda
    set data_conclusao_expedicao = null,
        usuario_conclusao_expedicao = null,
        situacao_conclusao_expedicao = 0
  where id_ordem_venda = :id_ordem_venda
/

-- id: shipping-closure — shipping closure of the order
 update /*PROG #7313*/ zelta_ven.ordem_venda
    set data_conclusao_expedicao = :data_conclusao_expedicao,
        usuario_conclusao_expedicao = :usuario_conclusao_expedicao,
        situacao_conclusao_expedicao = 1
  where id_ordem_venda = :id_ordem_venda
/

-- id: next-sequence-order — next export order id
-- fill: the sequence of the export orders
SELECT zelta_ven.sq_ordem_venda.NEXTVAL SEQUENCIAL FROM DUAL
/

-- id: next-sequence-duza — next DUZA queue id
-- fill: the sequence of the DUZA queue
SELECT zelta_ven.sq_integracao_duza.NEXTVAL SEQUENCIAL FROM DUAL
/

-- id: next-sequence-production-line — next production release id
-- fill: the sequence of the production releases
SELECT ZELTA_VEN.SQ_ORDEM_VENDA_LINHA_PRODUCAO.NEXTVAL SEQUENCIAL FROM DUAL
/

-- id: export-order-print — report data of the order print
SELECT v.numero_referencia_cliente reference,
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
           ) v
/

-- id: production-distribution-update-in-save — the production distribution block as the save sends it, inside the order's transaction
-- mended: the COMMIT statements are left out, so that a refused or failed save leaves no distribution behind
begin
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
end;
/

-- id: client-bank-observation-lookup-by-id — bank observation lookup with the row's id as a last column
-- mended: the chosen row's id picks the text, so that a bank with several texts gives the one chosen
SELECT /*PRG #7313*/ o.codigo_banco "Banco", substr(o.observacao,1,250) "Observação", o.id_ordem_venda_obs_banco "Id" FROM zelta_ven.ordem_venda_obs_banco o 
/

-- id: duza-inclusion-done — inclusion of the order that the outside system marked done
SELECT 1
FROM ZELTA_VEN.INTEGRACAO_DUZA
WHERE TABELA = 'ORDEM_VENDA'
AND   TIPO_TRANSACAO = 'I'
AND   STATUS_INTEGRACAO = 'I'
AND   CHAVE = :CHAVE
/

-- id: proforma-items-rebuild — the order's items of its old proforma replaced by the new proforma's products
begin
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
end;
/

-- id: order-search-orders — advanced search, origin ORDEM VENDA: the company's orders, one row per linked proforma
SELECT /*PRG #8048*/ O.ID_ORDEM_VENDA,
       O.ID_ORDEM_VENDA "N° OV",
       P.NUMERO_PROFORMA "N°. Proforma",
       O.NUMERO_REFERENCIA_FRIGORIFICO "N° Ref. Frigorifico",
       O.NUMERO_REFERENCIA_CLIENTE "N° Ref. Importador",
       O.SHIPPING_MARKS "Shipping Marks",
       O.CODIGO_BANCO "Cód Banco OV",
       O.BANCO_BRASIL "Dados Bancários OV",
       O.BANCO_EXTERIOR "Dados Bancários Ext",
       O.ID_DESTINO_ABATE "Cód. Destino Abate",
       O.CODIGO_EMPRESA "Cód. Empresa OV",
       CLI.RAZAO_SOCIAL "Razão Social Importador",
       CON.RAZAO_SOCIAL "Razão Social Consignatário",
       NTF.RAZAO_SOCIAL "Razão Social Notificado",
       O.PAIS_DESTINO "Código Pais",
       PA.DESCRICAO "Descricao Pais",
       PO.DESCRICAO "Descrição Porto",
       O.ID_INCOTERMS "Cód. Incoterms",
       INC.DESCRICAO "Descrição Incoterms",
       O.ID_FORMA_PAGAMENTO_EXPORTACAO "Cód. Forma Pagto",
       FP.DESCRICAO "Descrição Forma Pagto",
       MO.DESCRICAO "Descrição Moeda",
       AG.RAZAO_SOCIAL "Razão Social Agente",
       DES.RAZAO_SOCIAL "Razão Social Despachante",
       DECODE(O.TIPO_CONSIGNATARIO, 'N', 'Nominal', 'Ao Portador') "Tipo Consignatário",
       DECODE(O.TIPO_COMISSAO, 'G', 'Conta Gráfica', 'R', 'Remeter', 'S', 'Sem Comissão',
              'P', 'Pago em Território Nacional', 'D', 'Deduzido da Fatura') "Tipo Comissão",
       BA.NOME "Nome Banco OV",
       CC.NUMERO_CONTRATO "Número Contrato Preferência",
       CC.CODIGO_BANCO "Cód. Banco Preferência",
       BCC.NOME "Nome Banco Preferência",
       DA.DESCRICAO "Descrição Destino Abate",
       DA.SIGLA "Sigla Destino Abate",
       NVL((SELECT COUNT(*) FROM ZELTA_VEN.INVOICE I WHERE I.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA), 0) "Qtd Invoices",
       NVL((SELECT COUNT(*) FROM ZELTA_VEN.INVOICE I, ZELTA_VEN.CONTAINER C
             WHERE C.ID_INVOICE = I.ID_INVOICE AND I.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA), 0) "Qtd Container",
       EMP.RAZAO_SOCIAL "Razão Social Empresa OV"
  FROM ZELTA_VEN.ORDEM_VENDA O, ZELTA_VEN.ORDEM_VENDA_PROFORMA OVP, ZELTA_VEN.PROFORMA P,
       ZELTA_FIN.CLIENTE CLI, ZELTA_FIN.CLIENTE CON, ZELTA_FIN.CLIENTE NTF, ZELTA_FIS.PAIS PA, ZELTA_VEN.PORTO PO,
       ZELTA_VEN.INCOTERMS INC, ZELTA_VEN.FORMA_PAGAMENTO_EXPORTACAO FP, ZELTA_FIN.INDICE MO,
       ZELTA_FIN.REPRESENTANTE AG, ZELTA_MAT.FORNECEDOR DES, ZELTA_FIN.BANCO BA, ZELTA_FIN.CONTRATO_CAMBIO CC,
       ZELTA_FIN.BANCO BCC, ZELTA_PEC.DESTINO_ABATE DA, ZELTA_FIS.EMPRESA EMP, ZELTA_FIN.INDICE MN,
       ZELTA.CONFIG_ZELTA CFG
 WHERE O.CODIGO_EMPRESA = :codigo_empresa
   AND O.ID_ORDEM_VENDA = OVP.ID_ORDEM_VENDA (+)
   AND OVP.ID_PROFORMA = P.ID_PROFORMA (+)
   AND O.CODIGO_CLIENTE = CLI.CODIGO_CLIENTE (+)
   AND O.CODIGO_CONSIGNATARIO = CON.CODIGO_CLIENTE (+)
   AND O.CODIGO_NOTIFICADO = NTF.CODIGO_CLIENTE (+)
   AND O.PAIS_DESTINO = PA.ID_PAIS (+)
   AND O.PORTO_DESTINO = PO.SEQUENCIAL_PORTO (+)
   AND O.ID_INCOTERMS = INC.ID_INCOTERMS (+)
   AND O.ID_FORMA_PAGAMENTO_EXPORTACAO = FP.ID_FORMA_PAGAMENTO_EXPORTACAO (+)
   AND O.CODIGO_MOEDA = MO.CODIGO_INDICE (+)
   AND O.CODIGO_AGENTE = AG.CODIGO_REPRESENTANTE (+)
   AND O.CODIGO_DESPACHANTE = DES.CODIGO_FORNECEDOR (+)
   AND O.CODIGO_BANCO = BA.CODIGO_BANCO (+)
   AND O.ID_CONTRATO_CAMBIO_PREFERENCIA = CC.ID_CONTRATO_CAMBIO (+)
   AND CC.CODIGO_BANCO = BCC.CODIGO_BANCO (+)
   AND O.ID_DESTINO_ABATE = DA.ID_DESTINO_ABATE (+)
   AND O.CODIGO_EMPRESA = EMP.CODIGO_EMPRESA (+)
   AND MN.CODIGO_INDICE = CFG.MOEDA_NACIONAL
   /*AB Ambas, A Aberta, F Fechada*/
   AND (   (:Situacao = 'AB')
        OR (:Situacao = 'A' AND O.DATA_CONCLUSAO_EXPEDICAO IS NULL)
        OR (:Situacao = 'F' AND O.DATA_CONCLUSAO_EXPEDICAO IS NOT NULL))
 ORDER BY P.NUMERO_PROFORMA, O.ID_ORDEM_VENDA
/

-- id: order-search-invoices — advanced search, origin INVOICE: the invoices of the company's orders
SELECT /*PRG #8048*/ O.ID_ORDEM_VENDA, I.ID_INVOICE,
       O.ID_ORDEM_VENDA "N° OV",
       P.NUMERO_PROFORMA "Nº Proforma",
       O.CODIGO_EMPRESA "Cód. Empresa OV",
       I.NUMERO_INVOICE "N° Invoice",
       I.NUMERO_RESERVA "N° Reserva",
       DECODE(I.MODO_TRANSPORTE, 'M', 'Marítimo', 'A', 'Aéreo', 'R', 'Rodoviário') "Modo de Transporte",
       I.ID_COMPANHIA_TRANSPORTE "Cód. Companhia",
       CT.DESCRICAO "Descrição Companhia Transp.",
       I.PORTO_ORIGEM "Cód. Porto Origem",
       PORI.DESCRICAO "Descrição Porto Origem",
       I.PORTO_DESTINO "Cód. Porto Destino",
       PDES.DESCRICAO "Descrição Porto Destino",
       I.CODIGO_EMPRESA_FATURAMENTO "Empresa Faturamento",
       EF.RAZAO_SOCIAL "Razão Social Emp. Faturamento",
       I.NOME_NAVIO "Nome Navio",
       I.DEAD_LINE_CARGA "Data Dead Line Carga",
       I.DATA_BL "Data BL",
       I.DATA_EXPECTATIVA_SAIDA "Data Expectativa Saída",
       I.DATA_EXPECTATIVA_CHEGADA "Data Expectativa Chegada",
       I.DATA_SD "Data SD",
       I.DATA_AVERBACAO_SD "Data Averbação SD",
       I.NUMERO_BL "N° BL",
       I.NUMERO_SD "N° SD",
       I.NUMERO_RE "N° RE",
       I.CODIGO_DESPACHANTE "Despachante",
       DES.RAZAO_SOCIAL "Razão Social Despachante"
  FROM ZELTA_VEN.INVOICE I, ZELTA_VEN.ORDEM_VENDA O, ZELTA_VEN.PROFORMA_INVOICE PI, ZELTA_VEN.PROFORMA P,
       ZELTA_VEN.COMPANHIA_TRANSPORTE CT, ZELTA_VEN.PORTO PORI, ZELTA_VEN.PORTO PDES, ZELTA_FIS.EMPRESA EF,
       ZELTA_MAT.FORNECEDOR DES
 WHERE I.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA
   AND O.CODIGO_EMPRESA = :codigo_empresa
   AND I.ID_INVOICE = PI.ID_INVOICE (+)
   AND PI.ID_PROFORMA = P.ID_PROFORMA (+)
   AND I.ID_COMPANHIA_TRANSPORTE = CT.ID_COMPANHIA_TRANSPORTE (+)
   AND I.PORTO_ORIGEM = PORI.SEQUENCIAL_PORTO (+)
   AND I.PORTO_DESTINO = PDES.SEQUENCIAL_PORTO (+)
   AND I.CODIGO_EMPRESA_FATURAMENTO = EF.CODIGO_EMPRESA (+)
   AND I.CODIGO_DESPACHANTE = DES.CODIGO_FORNECEDOR (+)
   /*AB Ambas, A Aberta, F Fechada*/
   AND (   (:Situacao = 'AB')
        OR (:Situacao = 'A' AND O.DATA_CONCLUSAO_EXPEDICAO IS NULL)
        OR (:Situacao = 'F' AND O.DATA_CONCLUSAO_EXPEDICAO IS NOT NULL))
/

-- id: order-search-containers — advanced search, origin CONTAINER: the containers of the company's invoices
SELECT /*PRG #8048*/ C.ID_CONTAINER, O.ID_ORDEM_VENDA, I.ID_INVOICE,
       O.ID_ORDEM_VENDA "N° OV",
       P.NUMERO_PROFORMA "N° Proforma",
       O.CODIGO_EMPRESA "Cód. Empresa OV",
       C.NUMERO_CONTAINER "N° Container",
       C.DATA_CARREGAMENTO "Data Estufagem",
       C.DATA_SAIDA_ARMAZEM "Data Saída Armazém",
       C.SEQUENCIAL_TRANSPORTADORA "Cód. Transportadora",
       C.PLACA_VEICULO "Placa Veículo",
       C.LACRE "N° Lacre",
       C.LACRE_SIF "N° Lacre Sif",
       DECODE(C.SD_RE_DIFERENTE_INVOICE, 1, C.NUMERO_SD, I.NUMERO_SD) "N° SD",
       DECODE(C.SD_RE_DIFERENTE_INVOICE, 1, C.NUMERO_RE, I.NUMERO_RE) "N° RE",
       DECODE(C.CAMBIO, 'N', 'Negociado', 'M', 'Movimentação Índice') "Tipo Câmbio",
       DECODE(C.CAMBIO, 'N', C.VALOR_TAXA_CAMBIO,
              DECODE(PED.DATA_FATURAMENTO, NULL, 0,
                     ZELTA_FIN.VALOR_INDICE(O.CODIGO_MOEDA, PED.DATA_FATURAMENTO))) "Valor Câmbio",
       C.NUMERO_RIEX "N° RIEX",
       C.VALOR_FRETE "Valor Frete Primário",
       C.FRETE_COMPANHIA "Valor Frete Companhia",
       DECODE(C.SEQUENCIAL_PEDIDO, NULL, NULL,
              SUBSTR(ZELTA_VEN.NOTAS_PEDIDO(C.SEQUENCIAL_PEDIDO), 1, 100)) "N° NF Faturamento",
       A.NOME "Descrição Armazém",
       NR.NOTA_SAIDA "N° NF Remessa",
       T.RAZAO_SOCIAL "Razão Social Transportadora",
       DECODE(C.TIPO_ESTUFAGEM, 'L', 'Local', 'Terceirizado') "Tipo Estufagem",
       F.NOME "Motorista"
  FROM ZELTA_VEN.CONTAINER C, ZELTA_VEN.INVOICE I, ZELTA_VEN.ORDEM_VENDA O, ZELTA_VEN.PROFORMA_INVOICE PI,
       ZELTA_VEN.PROFORMA P, ZELTA_VEN.ARMAZEM_EXPORTACAO A, ZELTA_MAT.NOTA_SAIDA NR, ZELTA_VEN.TRANSPORTADORA T,
       ZELTA_VEN.PEDIDO PED, ZELTA_VEN.ROMANEIO R, ZELTA_RH.FUNCIONARIO F
 WHERE C.ID_INVOICE = I.ID_INVOICE
   AND I.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA
   AND O.CODIGO_EMPRESA = :codigo_empresa
   AND I.ID_INVOICE = PI.ID_INVOICE (+)
   AND PI.ID_PROFORMA = P.ID_PROFORMA (+)
   AND C.ID_ARMAZEM_EXPORTACAO = A.ID_ARMAZEM_EXPORTACAO (+)
   AND C.SEQUENCIAL_NOTA_REMESSA = NR.SEQUENCIAL_NOTA_SAIDA (+)
   AND C.SEQUENCIAL_TRANSPORTADORA = T.SEQUENCIAL_TRANSPORTADORA (+)
   AND C.SEQUENCIAL_PEDIDO = PED.SEQUENCIAL_PEDIDO (+)
   AND PED.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO (+)
   AND R.CODIGO_MOTORISTA = F.CODIGO_FUNCIONARIO (+)
   /*AB Ambas, A Aberta, F Fechada*/
   AND (   (:Situacao = 'AB')
        OR (:Situacao = 'A' AND O.DATA_CONCLUSAO_EXPEDICAO IS NULL)
        OR (:Situacao = 'F' AND O.DATA_CONCLUSAO_EXPEDICAO IS NOT NULL))
/
