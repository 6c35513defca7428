#include "exportorders/orders/OrderStatements.h"

namespace zelta::exportorders::statements {

// export-order-list
const QString ListaOrdens = QStringLiteral(R"SQL(SELECT /*PROG# 7314*/ *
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
     ))SQL");

// export-order-insert
const QString InsereOrdem = QStringLiteral(R"SQL(insert into /*PRG #7314*/ ZELTA_VEN.ORDEM_VENDA
  (ID_ORDEM_VENDA, CODIGO_EMPRESA, DESCRICAO, NUMERO_REFERENCIA_FRIGORIFICO, NUMERO_REFERENCIA_CLIENTE, CODIGO_CLIENTE, CODIGO_CONSIGNATARIO, TIPO_CONSIGNATARIO, CODIGO_NOTIFICADO, PAIS_DESTINO, PORTO_DESTINO, ID_INCOTERMS, SHIPPING_MARKS, ID_FORMA_PAGAMENTO_EXPORTACAO, CODIGO_MOEDA, CODIGO_AGENTE, PERCENTUAL_COMISSAO, TIPO_COMISSAO, DADOS_BANCO, CODIGO_DESPACHANTE, CODIGO_BANCO, OBSERVACAO, BANCO_EXTERIOR, BANCO_CO_RESPONSAVEL, BANCO_BRASIL, OBSERVACAO_INCOTERMS, VALOR_ADIANTAMENTO, ENDERECO_CLIENTE, ENDERECO_NOTIFICADO, ENDERECO_CONSIGNATARIO, ID_CONTRATO_CAMBIO_PREFERENCIA, ID_DESTINO_ABATE, TEXTO_ETIQUETA_INTERNA, SHIPPER_BL, VALIDITY, TEMPERATURE, PACKING, SHIPMENTS_DATE, INSURANCE, OBSERVACAO_CONDICAO, EXIGENCIA, REQUER_INSPECAO, INSPETOR, LICENCA_IMPORTACAO, OUTRAS_INSTRUCOES, OBSERVACAO_EXIGENCIA, USUARIO_CRIACAO, SHIP_ANO_INICIO, SHIP_ANO_FINAL, SHIP_SEMANA_INICIO, SHIP_SEMANA_FINAL, ID_PROFORMA, ID_IDIOMA, PRE_PAGAMENTO, CATEGORIA, MARCA, TIPO_EXPORTACAO_DUZA, TIPO, CODIGO_COMPRADOR)
values
  (:ID_ORDEM_VENDA, :CODIGO_EMPRESA, :DESCRICAO, :NUMERO_REFERENCIA_FRIGORIFICO, :NUMERO_REFERENCIA_CLIENTE, :CODIGO_CLIENTE, :CODIGO_CONSIGNATARIO, :TIPO_CONSIGNATARIO, :CODIGO_NOTIFICADO, :PAIS_DESTINO, :PORTO_DESTINO, :ID_INCOTERMS, :SHIPPING_MARKS, :ID_FORMA_PAGAMENTO_EXPORTACAO, :CODIGO_MOEDA, :CODIGO_AGENTE, :PERCENTUAL_COMISSAO, :TIPO_COMISSAO, :DADOS_BANCO, :CODIGO_DESPACHANTE, :CODIGO_BANCO, :OBSERVACAO, :BANCO_EXTERIOR, :BANCO_CO_RESPONSAVEL, :BANCO_BRASIL, :OBSERVACAO_INCOTERMS, :VALOR_ADIANTAMENTO, :ENDERECO_CLIENTE, :ENDERECO_NOTIFICADO, :ENDERECO_CONSIGNATARIO, :ID_CONTRATO_CAMBIO_PREFERENCIA, :ID_DESTINO_ABATE, :TEXTO_ETIQUETA_INTERNA, :SHIPPER_BL, :VALIDITY, :TEMPERATURE, :PACKING, :SHIPMENTS_DATE, :INSURANCE, :OBSERVACAO_CONDICAO, :EXIGENCIA, :REQUER_INSPECAO, :INSPETOR, :LICENCA_IMPORTACAO, :OUTRAS_INSTRUCOES, :OBSERVACAO_EXIGENCIA, :USUARIO_CRIACAO, :SHIP_ANO_INICIO, :SHIP_ANO_FINAL, :SHIP_SEMANA_INICIO, :SHIP_SEMANA_FINAL, :ID_PROFORMA, :ID_IDIOMA, :PRE_PAGAMENTO, :CATEGORIA, :MARCA, :TIPO_EXPORTACAO_DUZA, :TIPO, :CODIGO_COMPRADOR))SQL");

// export-order-update
const QString AlteraOrdem = QStringLiteral(R"SQL(update /*PRG #7314*/ ZELTA_VEN.ORDEM_VENDA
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
  ID_ORDEM_VENDA = :OLD_ID_ORDEM_VENDA)SQL");

// export-order-delete
const QString ExcluiOrdem = QStringLiteral(R"SQL(delete /*PRG #7314*/ from ZELTA_VEN.ORDEM_VENDA
where
  ID_ORDEM_VENDA = :OLD_ID_ORDEM_VENDA)SQL");

// export-order-companies
const QString Empresas = QStringLiteral(R"SQL(select * from(
select codigo_empresa,
       uf,
       '('||to_char(codigo_empresa,'09')||') '||razao_social razao_social,
       razao_social desc_empresa_faturamento,
       nome_fantasia
from zelta_fis.empresa
where zelta.permissao_empresa(empresa.codigo_empresa) = 1
)order by razao_social)SQL");

// national-currency-symbol
const QString CifraMoedaNacional =
    QStringLiteral(R"SQL(select /*PROG# 7314*/  I.cifra from zelta.config_zelta C, zelta_fin.indice I
 where I.codigo_indice = C.moeda_nacional)SQL");

// export-parameter-masks
const QString MascarasParametro = QStringLiteral(R"SQL(select mascara_referencia_frigorifico,
       DECODE(mascara_contrato_cambio,null,'',mascara_contrato_cambio||';0') MASCARA_CONTRATO_CAMBIO
  from zelta_ven.parametro_exportacao
 where codigo_empresa = :codigo_empresa)SQL");

// duza-queue-row
const QString FilaIntegracao = QStringLiteral(R"SQL(select id_integracao_duza,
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
 order by data_transacao desc)SQL");

// export-parameters
const QString ParametrosExportacao = QStringLiteral(R"SQL(SELECT /*PROG# 7313*/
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
 WHERE p.codigo_empresa = :codigo_empresa)SQL");

// head-office-export-parameters
const QString ParametrosMatriz = QStringLiteral(
    R"SQL(SELECT /*PROG# 7313*/ p.mascara_numero_invoice, p.prefixo_numeracao_proforma, p.ultimo_numero_proforma, p.ultimo_numero_invoice, p.sufixo_numeracao_invoice
FROM zelta_ven.parametro_exportacao p
WHERE p.codigo_empresa = :codigo_empresa_matriz)SQL");

// production-distribution-delete
const QString ExcluiDistribuicao = QStringLiteral(
    R"SQL(DELETE /*PRG #7313*/ zelta_ven.item_distribuicao_producao i  WHERE I.CODIGO_EMPRESA = :CODIGO_EMPRESA    AND I.ID_ORDEM_VENDA = :ID_ORDEM_VENDA )SQL");

// payment-order-control
const QString ControleFinanceiroOP =
    QStringLiteral(R"SQL(SELECT NVL(ATIVA_CONTROLE_FINANCEIRO_OP,0) ATIVA_CONTROLE_FINANCEIRO_OP
  FROM ZELTA_VEN.PARAMETRO_EXPORTACAO P
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA)SQL");

// order-invoices
const QString InvoicesOrdem = QStringLiteral(R"SQL(SELECT /*PROG# 7313*/ I.*,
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
 ORDER BY I.id_invoice)SQL");

// order-search-orders
const QString PesquisaOrdensVenda = QStringLiteral(R"SQL(SELECT /*PRG #8048*/ O.ID_ORDEM_VENDA,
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
 ORDER BY P.NUMERO_PROFORMA, O.ID_ORDEM_VENDA)SQL");

// order-search-invoices
const QString PesquisaInvoices = QStringLiteral(R"SQL(SELECT /*PRG #8048*/ O.ID_ORDEM_VENDA, I.ID_INVOICE,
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
        OR (:Situacao = 'F' AND O.DATA_CONCLUSAO_EXPEDICAO IS NOT NULL)))SQL");

// order-search-containers
const QString PesquisaContainers =
    QStringLiteral(R"SQL(SELECT /*PRG #8048*/ C.ID_CONTAINER, O.ID_ORDEM_VENDA, I.ID_INVOICE,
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
        OR (:Situacao = 'F' AND O.DATA_CONCLUSAO_EXPEDICAO IS NOT NULL)))SQL");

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

} // namespace zelta::exportorders::statements
