-- Statements of the invoices of an export order and their containers: invoice numbering, values,
-- advances and applications, bank sending, history and expenses; the container list, release,
-- window, move and copy; the container product lines and their shipping criteria.
-- Statements are separated by lines holding "/".

-- id: invoice-insert — insert of an invoice (invoice update object)
-- fill: assembled from the column list in its order in the update object's layout
insert /*PROG# 7313*/ into zelta_ven.invoice
  (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA, NUMERO_RESERVA, NOME_NAVIO, DEAD_LINE_CARGA, NUMERO_BL, DATA_BL, DATA_EXPECTATIVA_SAIDA, DATA_EXPECTATIVA_CHEGADA, DADOS_BANCO, NUMERO_CONTRATO, DATA_TAXA_CAMBIO, VALOR_TAXA_CAMBIO, BANCO_CO_RESPONSAVEL, NUMERO_SD, NUMERO_RE, MODO_TRANSPORTE, ID_COMPANHIA_TRANSPORTE, PORTO_ORIGEM, PORTO_DESTINO, OBSERVACAO, DATA_SD, DATA_AVERBACAO_SD, DATA_APROVACAO_DOCUMENTO, DATA_ASSINATURA_DOCUMENTO, CODIGO_EMPRESA_FATURAMENTO, DEAD_LINE_DRAFT, PERCENTUAL_COMISSAO, TIPO_COMISSAO, DADOS_BANCO_COMISSAO, CODIGO_AGENTE, TIPO_DECLARACAO_EXP, NUMERO_DECLARACAO_EXP, DATA_DECLARACAO_EXP, DATA_ENTREGA_DOCUMENTO, VALOR_PREVISTO, NUMERO_RUC)
values
  (:ID_INVOICE, :NUMERO_INVOICE, :ID_ORDEM_VENDA, :NUMERO_RESERVA, :NOME_NAVIO, :DEAD_LINE_CARGA, :NUMERO_BL, :DATA_BL, :DATA_EXPECTATIVA_SAIDA, :DATA_EXPECTATIVA_CHEGADA, :DADOS_BANCO, :NUMERO_CONTRATO, :DATA_TAXA_CAMBIO, :VALOR_TAXA_CAMBIO, :BANCO_CO_RESPONSAVEL, :NUMERO_SD, :NUMERO_RE, :MODO_TRANSPORTE, :ID_COMPANHIA_TRANSPORTE, :PORTO_ORIGEM, :PORTO_DESTINO, :OBSERVACAO, :DATA_SD, :DATA_AVERBACAO_SD, :DATA_APROVACAO_DOCUMENTO, :DATA_ASSINATURA_DOCUMENTO, :CODIGO_EMPRESA_FATURAMENTO, :DEAD_LINE_DRAFT, :PERCENTUAL_COMISSAO, :TIPO_COMISSAO, :DADOS_BANCO_COMISSAO, :CODIGO_AGENTE, :TIPO_DECLARACAO_EXP, :NUMERO_DECLARACAO_EXP, :DATA_DECLARACAO_EXP, :DATA_ENTREGA_DOCUMENTO, :VALOR_PREVISTO, :NUMERO_RUC)
/

-- id: invoice-update — update of an invoice (invoice update object)
-- fill: assembled from the column list in its order in the update object's layout
update /*PROG# 7313*/ zelta_ven.invoice
set
  ID_INVOICE = :ID_INVOICE,
  NUMERO_INVOICE = :NUMERO_INVOICE,
  ID_ORDEM_VENDA = :ID_ORDEM_VENDA,
  NUMERO_RESERVA = :NUMERO_RESERVA,
  NOME_NAVIO = :NOME_NAVIO,
  DEAD_LINE_CARGA = :DEAD_LINE_CARGA,
  NUMERO_BL = :NUMERO_BL,
  DATA_BL = :DATA_BL,
  DATA_EXPECTATIVA_SAIDA = :DATA_EXPECTATIVA_SAIDA,
  DATA_EXPECTATIVA_CHEGADA = :DATA_EXPECTATIVA_CHEGADA,
  DADOS_BANCO = :DADOS_BANCO,
  NUMERO_CONTRATO = :NUMERO_CONTRATO,
  DATA_TAXA_CAMBIO = :DATA_TAXA_CAMBIO,
  VALOR_TAXA_CAMBIO = :VALOR_TAXA_CAMBIO,
  BANCO_CO_RESPONSAVEL = :BANCO_CO_RESPONSAVEL,
  NUMERO_SD = :NUMERO_SD,
  NUMERO_RE = :NUMERO_RE,
  MODO_TRANSPORTE = :MODO_TRANSPORTE,
  ID_COMPANHIA_TRANSPORTE = :ID_COMPANHIA_TRANSPORTE,
  PORTO_ORIGEM = :PORTO_ORIGEM,
  PORTO_DESTINO = :PORTO_DESTINO,
  OBSERVACAO = :OBSERVACAO,
  DATA_SD = :DATA_SD,
  DATA_AVERBACAO_SD = :DATA_AVERBACAO_SD,
  DATA_APROVACAO_DOCUMENTO = :DATA_APROVACAO_DOCUMENTO,
  DATA_ASSINATURA_DOCUMENTO = :DATA_ASSINATURA_DOCUMENTO,
  CODIGO_EMPRESA_FATURAMENTO = :CODIGO_EMPRESA_FATURAMENTO,
  DEAD_LINE_DRAFT = :DEAD_LINE_DRAFT,
  PERCENTUAL_COMISSAO = :PERCENTUAL_COMISSAO,
  TIPO_COMISSAO = :TIPO_COMISSAO,
  DADOS_BANCO_COMISSAO = :DADOS_BANCO_COMISSAO,
  CODIGO_AGENTE = :CODIGO_AGENTE,
  TIPO_DECLARACAO_EXP = :TIPO_DECLARACAO_EXP,
  NUMERO_DECLARACAO_EXP = :NUMERO_DECLARACAO_EXP,
  DATA_DECLARACAO_EXP = :DATA_DECLARACAO_EXP,
  DATA_ENTREGA_DOCUMENTO = :DATA_ENTREGA_DOCUMENTO,
  VALOR_PREVISTO = :VALOR_PREVISTO,
  NUMERO_RUC = :NUMERO_RUC
where
  ID_INVOICE = :OLD_ID_INVOICE
/

-- id: invoice-delete — delete of an invoice (invoice update object)
-- fill: assembled from the column list in its order in the update object's layout
delete /*PROG# 7313*/ from zelta_ven.invoice
where
  ID_INVOICE = :OLD_ID_INVOICE
/

-- id: latest-invoice-transport — transport data of the order's latest invoice
  SELECT /*PRG# 7313*/ i.modo_transporte, 
          i.Id_Companhia_Transporte, 
          i.porto_origem, 
          i.porto_destino, 
          i.dados_banco, 
          i.banco_co_responsavel, 
          decode(I.modo_transporte,'M','Marítimo','A','Aéreo','R','Rodoviário') desc_modo_transporte, 
          c.descricao companhia, 
          po.descricao desc_porto_origem, 
          pd.descricao desc_porto_destino 
     FROM zelta_ven.invoice i, 
          zelta_ven.companhia_transporte c, 
          zelta_ven.porto po, 
          zelta_ven.porto pd 
    WHERE i.Id_Companhia_Transporte = c.id_companhia_transporte 
      AND i.porto_origem = po.sequencial_porto 
      AND i.porto_destino = pd.sequencial_porto 
      AND i.id_invoice = (SELECT MAX(t.id_invoice) FROM zelta_ven.invoice t 
                           WHERE t.id_ordem_venda = :id_ordem_venda) 
/

-- id: invoice-number-next — block that advances the invoice number of a company, with its own commit
Begin
   UPDATE ZELTA_VEN.PARAMETRO_EXPORTACAO 
      SET ULTIMO_NUMERO_INVOICE = NVL(ULTIMO_NUMERO_INVOICE, 0) + 1
    WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA;
Commit;
end;
/

-- id: invoice-number-exists — invoice that already carries the newly formed number
SELECT 1 existe 
  FROM zelta_ven.invoice i, 
       zelta_ven.parametro_exportacao p 
 WHERE i.numero_invoice = DECODE(NVL(p.sufixo_numeracao_invoice, ''), '', TO_CHAR(p.ultimo_numero_invoice), p.ultimo_numero_invoice || '/' || p.sufixo_numeracao_invoice) 
   AND p.codigo_empresa = :codigo_empresa 
/

-- id: invoice-billed-container — container of the invoice whose sales order is billed
  SELECT /*PRG# 7313*/ 1 
    FROM ZELTA_VEN.CONTAINER C,
         ZELTA_VEN.PEDIDO P
   WHERE C.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
     AND P.SITUACAO          = 'F'
     AND C.ID_INVOICE        = :ID_INVOICE
/

-- id: invoice-totals — sale, national and freight totals of the invoice
 select /*PRG# 7313*/ 
        sum(v.valor_total) valor_total, 
        sum(v.valor_total_nf) valor_total_nf, 
        decode(:utiliza_valor_base_fob, 1, sum(v.valor_frete_item), sum(v.valor_frete_container)) valor_frete 
  from ( 
  select 
         c.id_container, 
         c.sequencial_pedido, 
         n.sequencial_nota_saida, 
         c.valor_frete valor_frete_container, 
         nvl(n.valor_total,0)  valor_total_nf, 
         sum(cp.quantidade * cp.valor) valor_total, 
         sum(cp.quantidade * cp.valor_frete) valor_frete_item 
    from zelta_ven.container_produto cp, 
         zelta_ven.container c, 
         zelta_mat.nota_saida n 
   where cp.id_container     (+) = c.id_container 
     AND n.sequencial_pedido (+) = c.sequencial_pedido  
     and c.id_invoice            = :id_invoice 
 group by c.id_container, 
         c.sequencial_pedido, 
         n.sequencial_nota_saida, 
         c.valor_frete, 
         n.valor_total 
        ) v 
/

-- id: next-sequence-invoice — next invoice id
-- fill: the sequence of the invoices
SELECT zelta_ven.sq_invoice.NEXTVAL SEQUENCIAL FROM DUAL
/

-- id: billing-company-lookup — billing companies the user may see
select /*PROG# 7309*/ codigo_empresa, razao_social from zelta_fis.empresa where zelta.permissao_empresa(empresa.codigo_empresa) = 1 order by razao_social
/

-- id: lookup-carrier-of-mode — carrier of the transport mode (BuscaValor)
-- fill: the invoice's transport mode 'M', written as a quoted value
SELECT descricao FROM zelta_ven.companhia_transporte WHERE Id_Companhia_Transporte = :1
AND (tipo = 'M')
/

-- id: lookup-port-of-mode — port of the transport mode (BuscaValor)
-- fill: the invoice's transport mode 'M', written as a quoted value
SELECT descricao FROM zelta_ven.porto WHERE sequencial_porto = :1
AND (modo_transporte = 'M')
/

-- id: lookup-invoice-situation — description of an invoice situation (BuscaValor)
-- fill: table, column and key column named by the invoice window
SELECT descricao FROM zelta_ven.situacao_invoice WHERE id_situacao_invoice = :1
/

-- id: invoice-movement-insert — insert of an advance or application of the invoice
-- fill: assembled from the column list in its order in the update object's layout
insert into zelta_fin.movimento_contrato_cambio
  (ID_MOVIMENTO_CONTRATO_CAMBIO, ID_CONTRATO_CAMBIO, ID_INVOICE, CODIGO_EMPRESA, DATA_MOVIMENTO, VALOR, ADIANTAMENTO, OBSERVACAO)
values
  (:ID_MOVIMENTO_CONTRATO_CAMBIO, :ID_CONTRATO_CAMBIO, :ID_INVOICE, :CODIGO_EMPRESA, :DATA_MOVIMENTO, :VALOR, :ADIANTAMENTO, :OBSERVACAO)
/

-- id: invoice-movement-update — update of an advance or application of the invoice
-- fill: assembled from the column list in its order in the update object's layout
update zelta_fin.movimento_contrato_cambio
set
  ID_CONTRATO_CAMBIO = :ID_CONTRATO_CAMBIO,
  DATA_MOVIMENTO = :DATA_MOVIMENTO,
  VALOR = :VALOR,
  OBSERVACAO = :OBSERVACAO
where
  ID_MOVIMENTO_CONTRATO_CAMBIO = :OLD_ID_MOVIMENTO_CONTRATO_CAMBIO
/

-- id: invoice-movement-delete — delete of an advance or application of the invoice
-- fill: assembled from the column list in its order in the update object's layout
delete from zelta_fin.movimento_contrato_cambio
where
  ID_MOVIMENTO_CONTRATO_CAMBIO = :OLD_ID_MOVIMENTO_CONTRATO_CAMBIO
/

-- id: invoice-bank-sending — bank sendings of the invoice
SELECT /*PROG# 7309*/ * FROM(
SELECT i.*
  FROM zelta_ven.invoice_envio_banco i
 WHERE i.Id_Invoice = :Id_Invoice
  )
/

-- id: invoice-bank-sending-insert — insert of a bank sending
-- fill: assembled from the column list in its order in the update object's layout
insert /*PROG# 7309*/ into ZELTA_VEN.INVOICE_ENVIO_BANCO
  (ID_INVOICE_ENVIO_BANCO, ID_INVOICE, NUMERO_COURRIER, DETALHES)
values
  (:ID_INVOICE_ENVIO_BANCO, :ID_INVOICE, :NUMERO_COURRIER, :DETALHES)
/

-- id: invoice-bank-sending-update — update of a bank sending
-- fill: assembled from the column list in its order in the update object's layout
update /*PROG# 7309*/ ZELTA_VEN.INVOICE_ENVIO_BANCO
set
  NUMERO_COURRIER = :NUMERO_COURRIER,
  DETALHES = :DETALHES
where
  ID_INVOICE_ENVIO_BANCO = :OLD_ID_INVOICE_ENVIO_BANCO
/

-- id: invoice-bank-sending-delete — delete of a bank sending
-- fill: assembled from the column list in its order in the update object's layout
delete /*PROG# 7309*/ from ZELTA_VEN.INVOICE_ENVIO_BANCO
where
  ID_INVOICE_ENVIO_BANCO = :OLD_ID_INVOICE_ENVIO_BANCO
/

-- id: invoice-history — history entries of the invoice
SELECT /*PRG #7309*/ ovh.*,
       s.descricao descricao_situacao
  FROM zelta_ven.ordem_venda_historico ovh
      ,zelta_ven.situacao_invoice s
 WHERE ovh.id_situacao_invoice = s.id_situacao_invoice(+)
   AND ovh.id_invoice          = :id_invoice
/

-- id: invoice-history-insert — insert of an invoice history entry
-- fill: assembled from the column list in its order in the update object's layout
insert /*PRG #7309*/ into zelta_ven.ordem_venda_historico
  (ID_ORDEM_VENDA_HISTORICO, ID_INVOICE, DESCRICAO, DATA, DATA_CRIACAO, USUARIO_CRIACAO, DATA_ALTERACAO, USUARIO_ALTERACAO, ID_SITUACAO_INVOICE)
values
  (:ID_ORDEM_VENDA_HISTORICO, :ID_INVOICE, :DESCRICAO, :DATA, :DATA_CRIACAO, :USUARIO_CRIACAO, :DATA_ALTERACAO, :USUARIO_ALTERACAO, :ID_SITUACAO_INVOICE)
/

-- id: invoice-history-update — update of an invoice history entry
-- fill: assembled from the column list in its order in the update object's layout
update /*PRG #7309*/ zelta_ven.ordem_venda_historico
set
  ID_ORDEM_VENDA_HISTORICO = :ID_ORDEM_VENDA_HISTORICO,
  ID_INVOICE = :ID_INVOICE,
  DESCRICAO = :DESCRICAO,
  DATA = :DATA,
  DATA_CRIACAO = :DATA_CRIACAO,
  USUARIO_CRIACAO = :USUARIO_CRIACAO,
  DATA_ALTERACAO = :DATA_ALTERACAO,
  USUARIO_ALTERACAO = :USUARIO_ALTERACAO,
  ID_SITUACAO_INVOICE = :ID_SITUACAO_INVOICE
where
  ID_ORDEM_VENDA_HISTORICO = :OLD_ID_ORDEM_VENDA_HISTORICO
/

-- id: invoice-history-delete — delete of an invoice history entry
-- fill: assembled from the column list in its order in the update object's layout
delete /*PRG #7309*/ from zelta_ven.ordem_venda_historico
where
  ID_ORDEM_VENDA_HISTORICO = :OLD_ID_ORDEM_VENDA_HISTORICO
/

-- id: planned-expense-insert — insert of a planned invoice expense
-- fill: assembled from the column list in its order in the update object's layout
insert into zelta_ven.invoice_despesa_previsao
  (id_invoice_despesa_previsao, id_invoice, codigo_empresa, codigo_conta_contabil, data_criacao, data_previsao, usuario_criacao, valor)
values
  (:id_invoice_despesa_previsao, :id_invoice, :codigo_empresa, :codigo_conta_contabil, :data_criacao, :data_previsao, :usuario_criacao, :valor)
/

-- id: planned-expense-update — update of a planned invoice expense
-- fill: assembled from the column list in its order in the update object's layout
update zelta_ven.invoice_despesa_previsao
set
  id_invoice = :id_invoice,
  codigo_empresa = :codigo_empresa,
  codigo_conta_contabil = :codigo_conta_contabil,
  data_previsao = :data_previsao,
  valor = :valor
where
  id_invoice_despesa_previsao = :OLD_id_invoice_despesa_previsao
/

-- id: planned-expense-delete — delete of a planned invoice expense
-- fill: assembled from the column list in its order in the update object's layout
delete from zelta_ven.invoice_despesa_previsao
where
  id_invoice_despesa_previsao = :OLD_id_invoice_despesa_previsao
/

-- id: invoice-situation — current situation of the invoice
SELECT /*PRG #7309*/ i.id_situacao_invoice, s.descricao   FROM zelta_ven.invoice i                ,zelta_ven.situacao_invoice s  WHERE i.id_invoice          = :id_invoice              AND i.id_situacao_invoice = s.id_situacao_invoice 
/

-- id: expense-account — active account without children of the company or its head office
SELECT codigo_conta_contabil, descricao 
  FROM zelta_fis.conta_contabil         
 WHERE conta          = :conta          
   AND ativa          = 1 
   AND (     (codigo_empresa = :codigo_empresa)                               
          OR (codigo_empresa IN (SELECT e.codigo_empresa                      
                                   FROM zelta_fis.filial e                    
                                  WHERE e.codigo_empresa_filial = :codigo_empresa))  
       )
   AND zelta_fis.pkg_conta_contabil.possui_filhos(codigo_conta_contabil) = 0 
/

-- id: next-sequence-invoice-envio-banco — next id from zelta_ven.sq_invoice_envio_banco
-- fill: the sequence named by the invoice window
SELECT zelta_ven.sq_invoice_envio_banco.NEXTVAL SEQUENCIAL FROM DUAL
/

-- id: next-sequence-ordem-venda-historico — next id from ZELTA_VEN.SQ_ORDEM_VENDA_HISTORICO
-- fill: the sequence named by the invoice window
SELECT ZELTA_VEN.SQ_ORDEM_VENDA_HISTORICO.NEXTVAL SEQUENCIAL FROM DUAL
/

-- id: next-sequence-invoice-despesa-previsao — next id from zelta_ven.sq_invoice_despesa_previsao
-- fill: the sequence named by the invoice window
SELECT zelta_ven.sq_invoice_despesa_previsao.NEXTVAL SEQUENCIAL FROM DUAL
/

-- id: invoice-insert-forwarder — insert of an invoice with its forwarder (invoice update object)
insert /*PROG# 7313*/ into zelta_ven.invoice
  (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA, NUMERO_RESERVA, NOME_NAVIO, DEAD_LINE_CARGA, NUMERO_BL, DATA_BL, DATA_EXPECTATIVA_SAIDA, DATA_EXPECTATIVA_CHEGADA, DADOS_BANCO, NUMERO_CONTRATO, DATA_TAXA_CAMBIO, VALOR_TAXA_CAMBIO, BANCO_CO_RESPONSAVEL, NUMERO_SD, NUMERO_RE, MODO_TRANSPORTE, ID_COMPANHIA_TRANSPORTE, PORTO_ORIGEM, PORTO_DESTINO, OBSERVACAO, DATA_SD, DATA_AVERBACAO_SD, DATA_APROVACAO_DOCUMENTO, DATA_ASSINATURA_DOCUMENTO, CODIGO_EMPRESA_FATURAMENTO, DEAD_LINE_DRAFT, PERCENTUAL_COMISSAO, TIPO_COMISSAO, DADOS_BANCO_COMISSAO, CODIGO_AGENTE, TIPO_DECLARACAO_EXP, NUMERO_DECLARACAO_EXP, DATA_DECLARACAO_EXP, DATA_ENTREGA_DOCUMENTO, VALOR_PREVISTO, NUMERO_RUC, CODIGO_DESPACHANTE)
values
  (:ID_INVOICE, :NUMERO_INVOICE, :ID_ORDEM_VENDA, :NUMERO_RESERVA, :NOME_NAVIO, :DEAD_LINE_CARGA, :NUMERO_BL, :DATA_BL, :DATA_EXPECTATIVA_SAIDA, :DATA_EXPECTATIVA_CHEGADA, :DADOS_BANCO, :NUMERO_CONTRATO, :DATA_TAXA_CAMBIO, :VALOR_TAXA_CAMBIO, :BANCO_CO_RESPONSAVEL, :NUMERO_SD, :NUMERO_RE, :MODO_TRANSPORTE, :ID_COMPANHIA_TRANSPORTE, :PORTO_ORIGEM, :PORTO_DESTINO, :OBSERVACAO, :DATA_SD, :DATA_AVERBACAO_SD, :DATA_APROVACAO_DOCUMENTO, :DATA_ASSINATURA_DOCUMENTO, :CODIGO_EMPRESA_FATURAMENTO, :DEAD_LINE_DRAFT, :PERCENTUAL_COMISSAO, :TIPO_COMISSAO, :DADOS_BANCO_COMISSAO, :CODIGO_AGENTE, :TIPO_DECLARACAO_EXP, :NUMERO_DECLARACAO_EXP, :DATA_DECLARACAO_EXP, :DATA_ENTREGA_DOCUMENTO, :VALOR_PREVISTO, :NUMERO_RUC, :CODIGO_DESPACHANTE)
/

-- id: invoice-update-forwarder — update of an invoice with its forwarder (invoice update object)
update /*PROG# 7313*/ zelta_ven.invoice
set
  ID_INVOICE = :ID_INVOICE,
  NUMERO_INVOICE = :NUMERO_INVOICE,
  ID_ORDEM_VENDA = :ID_ORDEM_VENDA,
  NUMERO_RESERVA = :NUMERO_RESERVA,
  NOME_NAVIO = :NOME_NAVIO,
  DEAD_LINE_CARGA = :DEAD_LINE_CARGA,
  NUMERO_BL = :NUMERO_BL,
  DATA_BL = :DATA_BL,
  DATA_EXPECTATIVA_SAIDA = :DATA_EXPECTATIVA_SAIDA,
  DATA_EXPECTATIVA_CHEGADA = :DATA_EXPECTATIVA_CHEGADA,
  DADOS_BANCO = :DADOS_BANCO,
  NUMERO_CONTRATO = :NUMERO_CONTRATO,
  DATA_TAXA_CAMBIO = :DATA_TAXA_CAMBIO,
  VALOR_TAXA_CAMBIO = :VALOR_TAXA_CAMBIO,
  BANCO_CO_RESPONSAVEL = :BANCO_CO_RESPONSAVEL,
  NUMERO_SD = :NUMERO_SD,
  NUMERO_RE = :NUMERO_RE,
  MODO_TRANSPORTE = :MODO_TRANSPORTE,
  ID_COMPANHIA_TRANSPORTE = :ID_COMPANHIA_TRANSPORTE,
  PORTO_ORIGEM = :PORTO_ORIGEM,
  PORTO_DESTINO = :PORTO_DESTINO,
  OBSERVACAO = :OBSERVACAO,
  DATA_SD = :DATA_SD,
  DATA_AVERBACAO_SD = :DATA_AVERBACAO_SD,
  DATA_APROVACAO_DOCUMENTO = :DATA_APROVACAO_DOCUMENTO,
  DATA_ASSINATURA_DOCUMENTO = :DATA_ASSINATURA_DOCUMENTO,
  CODIGO_EMPRESA_FATURAMENTO = :CODIGO_EMPRESA_FATURAMENTO,
  DEAD_LINE_DRAFT = :DEAD_LINE_DRAFT,
  PERCENTUAL_COMISSAO = :PERCENTUAL_COMISSAO,
  TIPO_COMISSAO = :TIPO_COMISSAO,
  DADOS_BANCO_COMISSAO = :DADOS_BANCO_COMISSAO,
  CODIGO_AGENTE = :CODIGO_AGENTE,
  TIPO_DECLARACAO_EXP = :TIPO_DECLARACAO_EXP,
  NUMERO_DECLARACAO_EXP = :NUMERO_DECLARACAO_EXP,
  DATA_DECLARACAO_EXP = :DATA_DECLARACAO_EXP,
  DATA_ENTREGA_DOCUMENTO = :DATA_ENTREGA_DOCUMENTO,
  VALOR_PREVISTO = :VALOR_PREVISTO,
  NUMERO_RUC = :NUMERO_RUC,
  CODIGO_DESPACHANTE = :CODIGO_DESPACHANTE
where
  ID_INVOICE = :OLD_ID_INVOICE
/

-- id: invoice-number-take — block that advances the invoice number of a company and keeps the number it produced for this session, with its own commit
Begin
   UPDATE ZELTA_VEN.PARAMETRO_EXPORTACAO 
      SET ULTIMO_NUMERO_INVOICE = NVL(ULTIMO_NUMERO_INVOICE, 0) + 1
    WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA;
   DELETE FROM ZELTA.ZELTA_SESSION WHERE NAME = 'ULTIMO_NUMERO_INVOICE';
   INSERT INTO ZELTA.ZELTA_SESSION (NAME, N_VALUE)
   SELECT 'ULTIMO_NUMERO_INVOICE', ULTIMO_NUMERO_INVOICE
     FROM ZELTA_VEN.PARAMETRO_EXPORTACAO
    WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA;
Commit;
end;
/

-- id: invoice-number-taken — the invoice number this session's last increment produced
SELECT N_VALUE ULTIMO_NUMERO_INVOICE FROM ZELTA.ZELTA_SESSION WHERE NAME = 'ULTIMO_NUMERO_INVOICE'
/

-- id: invoice-number-exists-own — invoice that already carries the number formed from this session's increment
SELECT 1 existe 
  FROM zelta_ven.invoice i 
 WHERE i.numero_invoice = :numero_invoice 
/

-- id: invoice-totals-per-order — sale, national and freight totals of the invoice: product lines per container and notes once per sales order
 select /*PRG# 7313*/ 
        sum(v.valor_total) valor_total, 
        (select nvl(sum(n.valor_total), 0) 
           from zelta_mat.nota_saida n 
          where n.sequencial_pedido in (select c2.sequencial_pedido 
                                          from zelta_ven.container c2 
                                         where c2.id_invoice = :id_invoice)) valor_total_nf, 
        decode(:utiliza_valor_base_fob, 1, sum(v.valor_frete_item), sum(v.valor_frete_container)) valor_frete 
  from ( 
  select 
         c.id_container, 
         c.valor_frete valor_frete_container, 
         sum(cp.quantidade * cp.valor) valor_total, 
         sum(cp.quantidade * cp.valor_frete) valor_frete_item 
    from zelta_ven.container_produto cp, 
         zelta_ven.container c 
   where cp.id_container (+) = c.id_container 
     and c.id_invoice        = :id_invoice 
 group by c.id_container, 
         c.valor_frete 
        ) v 
/

-- id: invoice-billed-commission — billed containers of the invoice whose commission counts, with the agent's commission calculations, newest first
SELECT /*PROG# 7313*/ c.id_container, 
       h.liberou_comissao_bloqueada, 
       h.id_historico_calculo_comissao, 
       h.data_fechamento 
  FROM zelta_ven.container c, 
       zelta_ven.invoice i, 
       zelta_ven.ordem_venda o, 
       zelta_fin.historico_calculo_comissao h 
 WHERE c.id_invoice = i.id_invoice 
   AND i.id_ordem_venda = o.id_ordem_venda 
   AND c.situacao = 'F' 
   AND NVL(o.tipo_comissao, ' ') <> 'S' 
   AND NVL(i.tipo_comissao, ' ') <> 'S' 
   AND o.codigo_empresa = :codigo_empresa 
   AND h.codigo_representante (+) = i.codigo_agente 
   AND i.id_invoice = :id_invoice 
 ORDER BY h.data_fechamento DESC, h.id_historico_calculo_comissao DESC
/

-- id: default-agent — the company's default commission agent
SELECT codigo_agente_padrao FROM zelta_ven.parametro_exportacao WHERE codigo_empresa = :codigo_empresa
/

-- id: invoice-order-summary — the order summary of the invoice window
SELECT /*PRG #7309*/ o.id_ordem_venda, 
       o.descricao, 
       o.codigo_empresa || ' - ' || e.razao_social empresa, 
       o.numero_referencia_frigorifico, 
       o.numero_referencia_cliente, 
       o.shipping_marks 
  FROM zelta_ven.ordem_venda o, 
       zelta_fis.empresa e 
 WHERE e.codigo_empresa = o.codigo_empresa 
   AND o.id_ordem_venda = :id_ordem_venda
/

-- id: export-declaration-types — the kinds of export declaration
SELECT 0 "Código", 'Declaração de Exportação' "Descrição" FROM DUAL 
UNION ALL 
SELECT 1, 'Declaração Simplificada de Exportação' FROM DUAL 
UNION ALL 
SELECT 2, 'Declaração Única de Exportação' FROM DUAL
/

-- id: invoice-carrier-lookup — carriers of the transport mode (lookup)
SELECT /*PROG# 7309*/ Id_Companhia_Transporte "Código", descricao "Companhia de Transporte" FROM zelta_ven.companhia_transporte WHERE tipo = 'M'
/

-- id: invoice-port-lookup — ports of the transport mode (lookup)
SELECT /*PROG# 7309*/ sequencial_porto "Código", descricao "Porto" FROM zelta_ven.porto WHERE modo_transporte = 'M'
/

-- id: invoice-forwarder-lookup — forwarders of the invoice (lookup)
SELECT /*PRG# 7309*/ F.codigo_fornecedor "Código", F.razao_social "Razão Social" FROM zelta_mat.fornecedor F, zelta_ven.v_entidade E WHERE F.id_entidade = E.id_entidade
/

-- id: invoice-agent-lookup — commission agents of the invoice (lookup)
SELECT /*PRG# 7313*/ R.codigo_representante "Código", R.razao_social "Razão Social" FROM zelta_fin.representante R, zelta_ven.v_entidade E WHERE R.id_entidade = E.id_entidade ORDER BY R.razao_social
/

-- id: invoice-history-by-date — history entries of the invoice, by date
SELECT /*PRG #7309*/ ovh.*,
       s.descricao descricao_situacao
  FROM zelta_ven.ordem_venda_historico ovh
      ,zelta_ven.situacao_invoice s
 WHERE ovh.id_situacao_invoice = s.id_situacao_invoice(+)
   AND ovh.id_invoice          = :id_invoice
 ORDER BY ovh.data
/

-- id: invoice-situation-lookup — situations of an invoice (lookup)
SELECT /*PRG #8120*/ s.id_situacao_invoice "Código", s.descricao "Descrição" FROM zelta_ven.situacao_invoice s
/

-- id: invoice-generated-orders — sales orders generated for the invoice's containers, with their items
SELECT /*PRG #7309*/ DISTINCT g.* 
  FROM ( 
        SELECT c.id_container, c.numero_container, ns.nota_saida, p.data_emissao, p.sequencial_romaneio, 
               cp.codigo_empresa, p.sequencial_pedido, 
               p.codigo_representante, r.razao_social razao_social_representante, 
               p.codigo_cliente, cl.razao_social razao_social_cliente, 
               ip.sequencial_item_pedido, ip.sequencial_produto, pr.codigo_produto, pr.descricao descricao_produto, 
               ip.quantidade, ip.quantidade_expedido, ip.quantidade_peso, ip.tipo_unidade_medida 
          FROM zelta_ven.container c, zelta_ven.container_produto cp, zelta_ven.pedido p, 
               zelta_ven.item_pedido ip, zelta_ven.produto pr, zelta_mat.nota_saida ns, 
               zelta_fin.representante r, zelta_fin.cliente cl 
         WHERE cp.id_container = c.id_container 
           AND p.sequencial_pedido = cp.sequencial_pedido 
           AND ip.sequencial_item_pedido = cp.sequencial_item_pedido 
           AND pr.sequencial_produto = ip.sequencial_produto 
           AND ns.sequencial_pedido (+) = p.sequencial_pedido 
           AND r.codigo_representante (+) = p.codigo_representante 
           AND cl.codigo_cliente (+) = p.codigo_cliente 
           AND c.id_invoice = :id_invoice 
        UNION 
        SELECT c.id_container, c.numero_container, ns.nota_saida, p.data_emissao, p.sequencial_romaneio, 
               p.codigo_empresa, p.sequencial_pedido, 
               p.codigo_representante, r.razao_social razao_social_representante, 
               p.codigo_cliente, cl.razao_social razao_social_cliente, 
               ip.sequencial_item_pedido, ip.sequencial_produto, pr.codigo_produto, pr.descricao descricao_produto, 
               ip.quantidade, ip.quantidade_expedido, ip.quantidade_peso, ip.tipo_unidade_medida 
          FROM zelta_ven.container c, zelta_ven.pedido p, zelta_ven.item_pedido ip, zelta_ven.produto pr, 
               zelta_mat.nota_saida ns, zelta_fin.representante r, zelta_fin.cliente cl 
         WHERE p.sequencial_pedido = c.sequencial_pedido 
           AND ip.sequencial_pedido = p.sequencial_pedido 
           AND pr.sequencial_produto = ip.sequencial_produto 
           AND ns.sequencial_pedido (+) = p.sequencial_pedido 
           AND r.codigo_representante (+) = p.codigo_representante 
           AND cl.codigo_cliente (+) = p.codigo_cliente 
           AND c.id_invoice = :id_invoice 
       ) g 
 ORDER BY g.data_emissao
/

-- id: invoice-planned-expenses — planned expenses of the invoice
SELECT /*PRG #7309*/ d.*, 
       cc.codigo_conta_contabil || ' - ' || cc.descricao conta_contabil, 
       e.razao_social, 
       cc.conta, 
       cc.descricao descricao_conta_contabil 
  FROM zelta_ven.invoice_despesa_previsao d, 
       zelta_fis.conta_contabil cc, 
       zelta_fis.empresa e 
 WHERE cc.codigo_conta_contabil (+) = d.codigo_conta_contabil 
   AND e.codigo_empresa (+) = d.codigo_empresa 
   AND d.id_invoice = :id_invoice 
 ORDER BY d.codigo_conta_contabil
/

-- id: expense-account-lookup — accounts a planned expense may use (lookup)
SELECT Conta "Conta", Classificacao "Classificação", Descricao "Descrição" 
  FROM zelta_fis.conta_contabil 
 WHERE ativa = 1 
   AND (codigo_empresa = :codigo_empresa 
        OR codigo_empresa IN (SELECT e.codigo_empresa FROM zelta_fis.filial e WHERE e.codigo_empresa_filial = :codigo_empresa)) 
   AND zelta_fis.pkg_conta_contabil.possui_filhos(codigo_conta_contabil) = 0 
 ORDER BY Classificacao
/

-- id: invoice-realised-expenses — incoming notes' costs allocated to the invoice
SELECT /*PRG #7309*/ cc.codigo_empresa, 
       ne.nota_entrada, 
       ne.sequencial_nota_entrada, 
       ne.data_entrada, 
       f.razao_social, 
       NVL(ZELTA_VEN.PKG_INVOICE.RATEIO_DESPESAS_INVOICE(N.ID_INVOICE,CC.CODIGO_CONTA_CONTABIL,NE.SEQUENCIAL_NOTA_ENTRADA),0) valor, 
       cc.codigo_conta_contabil || ' - ' || cc.descricao conta_contabil, 
       cc.codigo_conta_contabil 
  FROM zelta_mat.nota_entrada_invoice n, 
       zelta_mat.nota_entrada ne, 
       zelta_mat.nota_entrada_custo nc, 
       zelta_fis.conta_contabil cc, 
       zelta_mat.fornecedor f 
 WHERE ne.sequencial_nota_entrada = n.sequencial_nota_entrada 
   AND nc.sequencial_nota_entrada = ne.sequencial_nota_entrada 
   AND cc.codigo_conta_contabil = nc.codigo_conta_contabil 
   AND f.codigo_fornecedor (+) = ne.codigo_fornecedor 
   AND n.id_invoice = :id_invoice 
 ORDER BY cc.codigo_conta_contabil
/

-- id: invoice-expense-summary — planned against realised expenses of the invoice per account
SELECT /*PRG #7309*/ t.codigo_conta_contabil, 
       t.codigo_conta_contabil || ' - ' || cc.descricao conta_contabil, 
       SUM(t.previsto) previsto, 
       SUM(t.realizado) realizado, 
       SUM(t.previsto) - SUM(t.realizado) diferenca 
  FROM ( 
        SELECT d.codigo_conta_contabil, NVL(d.valor, 0) previsto, 0 realizado 
          FROM zelta_ven.invoice_despesa_previsao d 
         WHERE d.id_invoice = :id_invoice 
        UNION ALL 
        SELECT nc.codigo_conta_contabil, 0 previsto, 
               NVL(ZELTA_VEN.PKG_INVOICE.RATEIO_DESPESAS_INVOICE(N.ID_INVOICE,NC.CODIGO_CONTA_CONTABIL,NC.SEQUENCIAL_NOTA_ENTRADA),0) realizado 
          FROM zelta_mat.nota_entrada_invoice n, 
               zelta_mat.nota_entrada_custo nc 
         WHERE nc.sequencial_nota_entrada = n.sequencial_nota_entrada 
           AND n.id_invoice = :id_invoice 
       ) t, 
       zelta_fis.conta_contabil cc 
 WHERE cc.codigo_conta_contabil (+) = t.codigo_conta_contabil 
 GROUP BY t.codigo_conta_contabil, cc.descricao 
 ORDER BY t.codigo_conta_contabil
/

-- id: container-insert — insert of a container (container update object)
-- fill: assembled from the column list in its order in the update object's layout
insert /*PROG# 7313*/ into zelta_ven.container
  (ID_CONTAINER, ID_INVOICE, NUMERO_CONTAINER, DATA_CARREGAMENTO, LACRE, LACRE_SIF, NUMERO_SD, NUMERO_RE, DATA_TAXA_CAMBIO, VALOR_TAXA_CAMBIO, VALOR_PREVISTO, DATA_PREVISTA, VALOR_ADIANTAMENTO, DATA_ADIANTAMENTO, OBSERVACAO_EXPEDICAO, TIPO_ESTUFAGEM, ID_ARMAZEM_EXPORTACAO, SEQUENCIAL_NOTA_REMESSA, SEQUENCIAL_TRANSPORTADORA, PLACA_VEICULO, CERTIFICADO_SANITARIO1, CERTIFICADO_SANITARIO2, CERTIFICADO_SANITARIO3, CERTIFICADO_SANITARIO4, NUMERO_RIEX, SD_RE_DIFERENTE_INVOICE, VALOR_FRETE, DATA_SAIDA_ARMAZEM, CAMBIO, FRETE_COMPANHIA, MARCA, DATA_ABATE, DATA_PRODUCAO, DATA_VALIDADE, VALOR_SEGURO, DESTACA_FRETE_SEGURO_NOTA, FATURAMENTO_ANTECIPADO, EXPORTACAO_INDIRETA, CODIGO_FORNECEDOR_IND, DATA_ABATE_FINAL, DATA_PRODUCAO_FINAL, DATA_VALIDADE_FINAL)
values
  (:ID_CONTAINER, :ID_INVOICE, :NUMERO_CONTAINER, :DATA_CARREGAMENTO, :LACRE, :LACRE_SIF, :NUMERO_SD, :NUMERO_RE, :DATA_TAXA_CAMBIO, :VALOR_TAXA_CAMBIO, :VALOR_PREVISTO, :DATA_PREVISTA, :VALOR_ADIANTAMENTO, :DATA_ADIANTAMENTO, :OBSERVACAO_EXPEDICAO, :TIPO_ESTUFAGEM, :ID_ARMAZEM_EXPORTACAO, :SEQUENCIAL_NOTA_REMESSA, :SEQUENCIAL_TRANSPORTADORA, :PLACA_VEICULO, :CERTIFICADO_SANITARIO1, :CERTIFICADO_SANITARIO2, :CERTIFICADO_SANITARIO3, :CERTIFICADO_SANITARIO4, :NUMERO_RIEX, :SD_RE_DIFERENTE_INVOICE, :VALOR_FRETE, :DATA_SAIDA_ARMAZEM, :CAMBIO, :FRETE_COMPANHIA, :MARCA, :DATA_ABATE, :DATA_PRODUCAO, :DATA_VALIDADE, :VALOR_SEGURO, :DESTACA_FRETE_SEGURO_NOTA, :FATURAMENTO_ANTECIPADO, :EXPORTACAO_INDIRETA, :CODIGO_FORNECEDOR_IND, :DATA_ABATE_FINAL, :DATA_PRODUCAO_FINAL, :DATA_VALIDADE_FINAL)
/

-- id: container-update — update of a container (container update object)
-- fill: assembled from the column list in its order in the update object's layout
update /*PROG# 7313*/ zelta_ven.container
set
  ID_INVOICE = :ID_INVOICE,
  NUMERO_CONTAINER = :NUMERO_CONTAINER,
  DATA_CARREGAMENTO = :DATA_CARREGAMENTO,
  LACRE = :LACRE,
  LACRE_SIF = :LACRE_SIF,
  NUMERO_SD = :NUMERO_SD,
  NUMERO_RE = :NUMERO_RE,
  DATA_TAXA_CAMBIO = :DATA_TAXA_CAMBIO,
  VALOR_TAXA_CAMBIO = :VALOR_TAXA_CAMBIO,
  VALOR_PREVISTO = :VALOR_PREVISTO,
  DATA_PREVISTA = :DATA_PREVISTA,
  VALOR_ADIANTAMENTO = :VALOR_ADIANTAMENTO,
  DATA_ADIANTAMENTO = :DATA_ADIANTAMENTO,
  OBSERVACAO_EXPEDICAO = :OBSERVACAO_EXPEDICAO,
  TIPO_ESTUFAGEM = :TIPO_ESTUFAGEM,
  ID_ARMAZEM_EXPORTACAO = :ID_ARMAZEM_EXPORTACAO,
  SEQUENCIAL_NOTA_REMESSA = :SEQUENCIAL_NOTA_REMESSA,
  SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA,
  PLACA_VEICULO = :PLACA_VEICULO,
  CERTIFICADO_SANITARIO1 = :CERTIFICADO_SANITARIO1,
  CERTIFICADO_SANITARIO2 = :CERTIFICADO_SANITARIO2,
  CERTIFICADO_SANITARIO3 = :CERTIFICADO_SANITARIO3,
  CERTIFICADO_SANITARIO4 = :CERTIFICADO_SANITARIO4,
  NUMERO_RIEX = :NUMERO_RIEX,
  SD_RE_DIFERENTE_INVOICE = :SD_RE_DIFERENTE_INVOICE,
  VALOR_FRETE = :VALOR_FRETE,
  DATA_SAIDA_ARMAZEM = :DATA_SAIDA_ARMAZEM,
  CAMBIO = :CAMBIO,
  FRETE_COMPANHIA = :FRETE_COMPANHIA,
  MARCA = :MARCA,
  VALOR_SEGURO = :VALOR_SEGURO,
  DESTACA_FRETE_SEGURO_NOTA = :DESTACA_FRETE_SEGURO_NOTA,
  FATURAMENTO_ANTECIPADO = :FATURAMENTO_ANTECIPADO,
  EXPORTACAO_INDIRETA = :EXPORTACAO_INDIRETA,
  CODIGO_FORNECEDOR_IND = :CODIGO_FORNECEDOR_IND
where
  ID_CONTAINER = :OLD_ID_CONTAINER
/

-- id: container-delete — delete of a container (container update object)
delete /*PROG# 7313*/ from zelta_ven.container where ID_CONTAINER = :OLD_ID_CONTAINER
/

-- id: container-product-line-count — number of product lines of a container
SELECT /*PROG# 7313*/ COUNT(1) QUANTIDADE FROM ZELTA_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER = :ID_CONTAINER
/

-- id: warehouse-lookup — export warehouses
select /*PRG# 7313*/ t.id_armazem_exportacao "Código", t.Nome "Armazem Exportação" from zelta_ven.armazem_exportacao t
/

-- id: remittance-note-lookup — notes remitted to the warehouse for the order
-- fill: order 250 and the container's warehouse 3 written as digits
SELECT /*PRG# 7313*/ n.nota_saida "Nota Saída",  n.Data_Emissao "Emissão", n.sequencial_pedido "Pedido", n.codigo_cliente "Cliente", c.razao_social "Razão Social", n.sequencial_nota_saida "Código"   FROM zelta_mat.nota_saida n, zelta_fin.cliente c, zelta_ven.remessa_armazenagem r  WHERE n.codigo_cliente = c.codigo_cliente AND r.sequencial_pedido = n.sequencial_pedido AND r.id_ordem_venda = 250   AND r.Id_Armazem_Exportacao = 3
/

-- id: transporter-lookup — transporters
SELECT /*PRG# 7313*/ t.sequencial_transportadora "Transportadora", t.razao_social "Razão Social" FROM zelta_ven.transportadora t 
/

-- id: lookup-warehouse-name — nome of zelta_ven.armazem_exportacao by id_armazem_exportacao (BuscaValor)
-- fill: table, column and key column named by the container windows
SELECT nome FROM zelta_ven.armazem_exportacao WHERE id_armazem_exportacao = :1
/

-- id: lookup-note-number — NOTA_SAIDA of ZELTA_MAT.NOTA_SAIDA by SEQUENCIAL_NOTA_SAIDA (BuscaValor)
-- fill: table, column and key column named by the container windows
SELECT NOTA_SAIDA FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :1
/

-- id: lookup-transporter-name — razao_social of zelta_ven.transportadora by sequencial_transportadora (BuscaValor)
-- fill: table, column and key column named by the container windows
SELECT razao_social FROM zelta_ven.transportadora WHERE sequencial_transportadora = :1
/

-- id: lookup-transporter-entity — id_entidade of zelta_ven.transportadora by sequencial_transportadora (BuscaValor)
-- fill: table, column and key column named by the container windows
SELECT id_entidade FROM zelta_ven.transportadora WHERE sequencial_transportadora = :1
/

-- id: next-sequence-container — next container id
-- fill: the sequence of the containers
SELECT zelta_ven.sq_container.NEXTVAL SEQUENCIAL FROM DUAL
/

-- id: container-release-state — release state of the current container, read again
 SELECT /*PROG #7313*/ c.tipo_estufagem  
       ,c.sequencial_pedido 
       ,decode(c.sequencial_pedido,NULL,NULL,substr(zelta_ven.notas_pedido(c.sequencial_pedido),1,100)) nota 
       ,(SELECT count(1) 
           FROM zelta_ven.item_pedido_lote ipl 
               ,zelta_ven.item_pedido ip 
          WHERE ipl.sequencial_item_pedido = ip.sequencial_item_pedido 
            AND ip.sequencial_pedido = c.sequencial_pedido) iniciou_expedicao 
   FROM zelta_ven.container c 
  WHERE c.id_container = :id_container 
/

-- id: container-undo-release — block that undoes the release of a container
BEGIN
  zelta_ven.pkg_container.desfazer_liberar_exped_fat(:id_container); 
END;
/

-- id: container-release-shipping — block that releases a container for shipping
BEGIN
  zelta_ven.pkg_container.liberar_expedicao_faturamento(:id_invoice,:id_container,1); 
END;
/

-- id: container-release-billing — block that releases a container for billing
BEGIN
  zelta_ven.pkg_container.liberar_expedicao_faturamento(:id_invoice, :id_container, 0); 
END;
/

-- id: container-certificates — certificates of a container
SELECT  /*PRG# 7312*/  C.*, DECODE(C.TIPO,'SA','Sanitário') DESCRICAO_TIPO FROM ZELTA_VEN.CONTAINER_CERTIFICADO C WHERE C.ID_CONTAINER = :ID_CONTAINER
/

-- id: container-certificate-insert — insert of a container certificate
-- fill: the quoted column list with its values, the parameters of the same names
insert into ZELTA_VEN.CONTAINER_CERTIFICADO (ID_CONTAINER_CERTIFICADO, ID_CONTAINER, TIPO, NUMERO)
values
  (:ID_CONTAINER_CERTIFICADO, :ID_CONTAINER, :TIPO, :NUMERO)
/

-- id: container-certificate-update — update of a container certificate
update ZELTA_VEN.CONTAINER_CERTIFICADO set TIPO = :TIPO, NUMERO = :NUMERO where ID_CONTAINER_CERTIFICADO = :OLD_ID_CONTAINER_CERTIFICADO
/

-- id: container-certificate-delete — delete of a container certificate
-- fill: the delete matching the update's condition
delete from ZELTA_VEN.CONTAINER_CERTIFICADO where ID_CONTAINER_CERTIFICADO = :OLD_ID_CONTAINER_CERTIFICADO
/

-- id: container-indirect-export-notes — incoming notes referenced by a container
select /*prg #7312*/ e.*, n.especie, n.serie, n.nota_entrada, n.data_entrada, decode(f.cgc, null, n.codigo_cliente, n.codigo_fornecedor) codigo_cliente_fornecedor, decode(f.cgc, null, c.razao_social, f.razao_social) nome_cliente_fornecedor from zelta_ven.container_export_indireta e, zelta_mat.nota_entrada n, zelta_mat.fornecedor f, zelta_fin.cliente c where e.sequencial_nota_entrada = n.sequencial_nota_entrada and n.codigo_fornecedor = f.codigo_fornecedor(+) and n.codigo_cliente = c.codigo_cliente (+) and e.id_container = :id_container
/

-- id: container-indirect-export-insert — insert of a referenced incoming note
-- fill: the quoted column list with its values, the parameters of the same names
insert into zelta_ven.container_export_indireta (ID_CONTAINER_EXPORT_INDIRETA, ID_CONTAINER, SEQUENCIAL_NOTA_ENTRADA)
values
  (:ID_CONTAINER_EXPORT_INDIRETA, :ID_CONTAINER, :SEQUENCIAL_NOTA_ENTRADA)
/

-- id: container-indirect-export-update — update of a referenced incoming note
-- fill: assembled from the column list in its order in the update object's layout
update zelta_ven.container_export_indireta
set
  SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
where
  ID_CONTAINER_EXPORT_INDIRETA = :OLD_ID_CONTAINER_EXPORT_INDIRETA
/

-- id: container-indirect-export-delete — delete of a referenced incoming note
-- fill: assembled from the column list in its order in the update object's layout
delete from zelta_ven.container_export_indireta
where
  ID_CONTAINER_EXPORT_INDIRETA = :OLD_ID_CONTAINER_EXPORT_INDIRETA
/

-- id: container-shipping-marks — shipping marks of a container
select * from zelta_ven.container_shiping where id_container = :id_container
/

-- id: container-shipping-mark-insert — insert of a shipping mark
-- fill: the quoted column list with its values, the parameters of the same names
insert into ZELTA_VEN.CONTAINER_SHIPING (ID_CONTAINER_SHIPING, ID_CONTAINER, SHIPING_MARK )
values
  (:ID_CONTAINER_SHIPING, :ID_CONTAINER, :SHIPING_MARK)
/

-- id: container-shipping-mark-update — update of a shipping mark
update ZELTA_VEN.CONTAINER_SHIPING set SHIPING_MARK = :SHIPING_MARK where ID_CONTAINER_SHIPING = :OLD_ID_CONTAINER_SHIPING
/

-- id: container-shipping-mark-delete — delete of a shipping mark
-- fill: the delete matching the update's condition
delete from ZELTA_VEN.CONTAINER_SHIPING where ID_CONTAINER_SHIPING = :OLD_ID_CONTAINER_SHIPING
/

-- id: container-sales-order-situation — situation of the container's sales order
SELECT /*PRG #7312*/ c.sequencial_pedido, p.situacao FROM zelta_ven.container c, zelta_ven.pedido p WHERE c.sequencial_pedido = p.sequencial_pedido AND c.id_container = :id_container
/

-- id: container-freight-title — freight payable title of the container
SELECT /*PRG #7312*/ c.titulo_pagar_frete, t.numero_titulo, t.data_vencimento FROM zelta_ven.container c, zelta_fin.titulo_pagar t WHERE c.Id_Container = :id_container AND c.titulo_pagar_frete = t.sequencial_titulo_pagar
/

-- id: container-warehouse-lookup — export warehouses (container window)
select /*PRG# 7312*/ t.id_armazem_exportacao "Código", t.Nome "Armazem Exportação" from zelta_ven.armazem_exportacao t
/

-- id: container-transporter-lookup — transporters with their entity (container window)
SELECT /*PRG# 7312*/ t.sequencial_transportadora "Transportadora", t.razao_social "Razão Social" FROM zelta_ven.transportadora t, zelta_ven.v_entidade e where t.id_entidade = e.id_entidade 
/

-- id: container-supplier-lookup — suppliers with their entity (container window)
SELECT /*PRG# 7312*/ f.codigo_fornecedor "Fornecedor", f.razao_social "Razão Social" FROM zelta_mat.fornecedor f, zelta_ven.v_entidade e where f.id_entidade = e.id_entidade 
/

-- id: container-shipping-place-choices — shipping places of a product line
SELECT 'L' codigo , 'Local' descricao FROM DUAL union all SELECT 'A' codigo , 'Armazem' descricao FROM DUAL
/

-- id: container-indirect-export-clear — removal of every referenced incoming note of a container
 delete from zelta_ven.container_export_indireta where id_container = :id_container 
/

-- id: incoming-notes-lookup — supplier's incoming notes not yet referenced by the container
-- fill: supplier 1234 and container 77 written as digits, the parts joined as the code joins them
 SELECT N.ESPECIE "Espécie",         N.SERIE "Série",         N.NOTA_ENTRADA "Documento",         N.DATA_ENTRADA "Data Entrada",         N.SEQUENCIAL_NOTA_ENTRADA "Chave"    FROM ZELTA_MAT.NOTA_ENTRADA N,         ZELTA_FIS.MODELO_DOCUMENTO_EFD M   WHERE N.ID_MODELO_DOCUMENTO_EFD = M.ID_MODELO_DOCUMENTO_EFD     AND M.CODIGO = '55'     AND N.SITUACAO = 'F'     AND N.CODIGO_FORNECEDOR =  1234    AND NOT EXISTS (SELECT 1                       FROM ZELTA_VEN.CONTAINER_EXPORT_INDIRETA C                      WHERE C.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA                        AND C.ID_CONTAINER = 77)   ORDER BY N.DATA_ENTRADA DESC 
/

-- id: next-sequence-container-certificado — next id from ZELTA_VEN.SQ_CONTAINER_CERTIFICADO
-- fill: the sequence named by the container window
SELECT ZELTA_VEN.SQ_CONTAINER_CERTIFICADO.NEXTVAL SEQUENCIAL FROM DUAL
/

-- id: next-sequence-container-shiping — next id from ZELTA_VEN.SQ_CONTAINER_SHIPING
-- fill: the sequence named by the container window
SELECT ZELTA_VEN.SQ_CONTAINER_SHIPING.NEXTVAL SEQUENCIAL FROM DUAL
/

-- id: next-sequence-container-export-indireta — next id from zelta_ven.sq_container_export_indireta
-- fill: the sequence named by the container window
SELECT zelta_ven.sq_container_export_indireta.NEXTVAL SEQUENCIAL FROM DUAL
/

-- id: destination-invoice-lookup — invoices of the order for a container move or copy
-- fill: order 250 written as digits
SELECT numero_invoice "Invoice", numero_reserva "Reserva", nome_navio "Navio", numero_bl "No. BL" FROM zelta_ven.invoice WHERE id_ordem_venda = 250
/

-- id: destination-invoice — invoice by number
select id_invoice from zelta_ven.invoice 
 where numero_invoice = :numero_invoice 
/

-- id: container-copy — block that copies a container to another invoice
BEGIN
  zelta_ven.pkg_container.copiar(:id_container, :id_invoice_destino, :quantidade); 
END;
/

-- id: order-container-product-update — update of a container product line (detail window)
-- fill: assembled from the column list in its order in the update object's layout
update /*PROG# 7313*/ zelta_ven.container_produto
set
  ID_CONTAINER = :ID_CONTAINER,
  SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO,
  TIPO_UNIDADE = :TIPO_UNIDADE,
  QUANTIDADE = :QUANTIDADE,
  VALOR = :VALOR,
  VALOR_UNITARIO_FOB = :VALOR_UNITARIO_FOB,
  VALOR_FRETE = :VALOR_FRETE,
  QUANTIDADE_EXPEDIDO = :QUANTIDADE_EXPEDIDO,
  PESO_EXPEDIDO = :PESO_EXPEDIDO,
  PERMITE_CARREGAR_PRODUCAO_DIA = :PERMITE_CARREGAR_PRODUCAO_DIA,
  DESATIVAR_CONTRATO = :DESATIVAR_CONTRATO,
  DESATIVAR_TOLERANCIA_EXPEDICAO = :DESATIVAR_TOLERANCIA_EXPEDICAO,
  SEQUENCIA_EMBARQUE = nvl(:SEQUENCIA_EMBARQUE,1),
  CODIGO_EMPRESA = :CODIGO_EMPRESA,
  VALOR_DESCONTO_TRANSFERENCIA = :VALOR_DESCONTO_TRANSFERENCIA,
  PESO_BRUTO_EXPEDIDO = :PESO_BRUTO_EXPEDIDO
where
  ID_CONTAINER = :OLD_ID_CONTAINER and CODIGO_EMPRESA = :OLD_CODIGO_EMPRESA and SEQUENCIAL_PRODUTO = :OLD_SEQUENCIAL_PRODUTO
/

-- id: order-container-product-insert — insert of a container product line (detail window)
-- fill: assembled from the column list in its order in the update object's layout
insert /*PROG# 7313*/ into zelta_ven.container_produto
  (ID_CONTAINER_PRODUTO, ID_CONTAINER, SEQUENCIAL_PRODUTO, TIPO_UNIDADE, QUANTIDADE, VALOR, VALOR_UNITARIO_FOB, VALOR_FRETE, QUANTIDADE_EXPEDIDO, PESO_EXPEDIDO, PERMITE_CARREGAR_PRODUCAO_DIA, DESATIVAR_CONTRATO, DESATIVAR_TOLERANCIA_EXPEDICAO, SEQUENCIA_EMBARQUE, CODIGO_EMPRESA, VALOR_DESCONTO_TRANSFERENCIA, PESO_BRUTO_EXPEDIDO)
values
  (:ID_CONTAINER_PRODUTO, :ID_CONTAINER, :SEQUENCIAL_PRODUTO, :TIPO_UNIDADE, :QUANTIDADE, :VALOR, :VALOR_UNITARIO_FOB, :VALOR_FRETE, :QUANTIDADE_EXPEDIDO, :PESO_EXPEDIDO, :PERMITE_CARREGAR_PRODUCAO_DIA, :DESATIVAR_CONTRATO, :DESATIVAR_TOLERANCIA_EXPEDICAO, :SEQUENCIA_EMBARQUE, :CODIGO_EMPRESA, :VALOR_DESCONTO_TRANSFERENCIA, :PESO_BRUTO_EXPEDIDO)
/

-- id: order-container-product-delete — delete of a container product line (detail window)
-- fill: assembled from the column list in its order in the update object's layout
delete /*PROG# 7313*/ from zelta_ven.container_produto
where
  ID_CONTAINER = :OLD_ID_CONTAINER and CODIGO_EMPRESA = :OLD_CODIGO_EMPRESA and SEQUENCIAL_PRODUTO = :OLD_SEQUENCIAL_PRODUTO
/

-- id: container-product-company-lookup — companies for a product line
SELECT /*PRG# 7313*/ codigo_empresa "Código", razao_social "Razão Social" FROM zelta_fis.Empresa E
/

-- id: container-product-lookup — products of the order for a product line
-- fill: order 250 written as digits
SELECT /*PRG# 7313*/ codigo_produto "Código", descricao "Descrição" FROM zelta_ven.produto P WHERE EXISTS (select 1 from zelta_ven.ordem_venda_item OI                 where OI.sequencial_produto = P.sequencial_produto                   and OI.id_ordem_venda     = 250 )
/

-- id: order-item-prices-of-product — unit, price and freight of the order item of a product
select /*PRG# 7313*/ oi.tipo_unidade, oi.valor_unitario, oi.valor_unitario_fob, oi.valor_frete
  from zelta_ven.ordem_venda_item oi, zelta_ven.produto p 
 where p.sequencial_produto = oi.sequencial_produto 
   and oi.id_ordem_venda    = :id_ordem_venda 
   and p.codigo_produto     = :codigo_produto 
/

-- id: remittance-note-products — products of a remittance note for the container
select /*PRG# 7313*/ ra.codigo_empresa_armazenagem, 
       i.sequencial_nota_saida, i.sequencial_produto, i.tipo_unidade_medida, i.quantidade, i.peso, 
       pr.codigo_produto, pr.descricao, 
       oi.valor_unitario_fob, oi.valor_frete, oi.valor_unitario, ri.quantidade quantidade_remessa 
  from zelta_ven.remessa_armazenagem ra, 
       zelta_mat.nota_saida n, 
       zelta_ven.item_saida_produto i, 
       zelta_ven.remessa_armazenagem_item ri, 
       zelta_ven.ordem_venda_item oi, 
       zelta_ven.produto pr 
 where ra.id_ordem_venda         = :id_ordem_venda 
   AND ra.sequencial_pedido      = n.sequencial_pedido 
   AND n.sequencial_nota_saida   = i.sequencial_nota_saida 
   AND ra.id_ordem_venda         = oi.id_ordem_venda 
   AND i.sequencial_produto      = oi.sequencial_produto
   AND ra.id_remessa_armazenagem = ri.id_remessa_armazenagem 
   AND i.sequencial_produto      = ri.sequencial_produto (+) 
   AND i.sequencial_produto      = pr.sequencial_produto 
   AND n.sequencial_nota_saida   = :sequencial_nota_saida 
/

-- id: lookup-product-description — descricao of zelta_ven.produto by codigo_produto (BuscaValor)
-- fill: table, column and key column named by the product line
SELECT descricao FROM zelta_ven.produto WHERE codigo_produto = :1
/

-- id: lookup-product-sequence — sequencial_produto of zelta_ven.produto by codigo_produto (BuscaValor)
-- fill: table, column and key column named by the product line
SELECT sequencial_produto FROM zelta_ven.produto WHERE codigo_produto = :1
/

-- id: lookup-company-exists — company code check (BuscaValor)
-- fill: table, column and key column named by the product line
SELECT CODIGO_EMPRESA FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :1
/

-- id: container-product-update — update of a container product line (container window)
-- fill: assembled from the column list in its order in the update object's layout
UPDATE /*PROG# 7313*/ ZELTA_VEN.CONTAINER_PRODUTO SET
  ID_CONTAINER = :ID_CONTAINER,
  SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO,
  TIPO_UNIDADE = :TIPO_UNIDADE,
  QUANTIDADE = :QUANTIDADE,
  VALOR = :VALOR,
  VALOR_UNITARIO_FOB = :VALOR_UNITARIO_FOB,
  VALOR_FRETE = :VALOR_FRETE,
  QUANTIDADE_EXPEDIDO = :QUANTIDADE_EXPEDIDO,
  PESO_EXPEDIDO = :PESO_EXPEDIDO,
  PERMITE_CARREGAR_PRODUCAO_DIA = :PERMITE_CARREGAR_PRODUCAO_DIA,
  DESATIVAR_CONTRATO = :DESATIVAR_CONTRATO,
  DESATIVAR_TOLERANCIA_EXPEDICAO = :DESATIVAR_TOLERANCIA_EXPEDICAO,
  SEQUENCIA_EMBARQUE             = NVL(:SEQUENCIA_EMBARQUE, 1),
  CODIGO_EMPRESA = :CODIGO_EMPRESA,
  VALOR_DESCONTO_TRANSFERENCIA = :VALOR_DESCONTO_TRANSFERENCIA,
  PESO_BRUTO_EXPEDIDO = :PESO_BRUTO_EXPEDIDO,
  DESCRICAO_CLIENTE = :DESCRICAO_CLIENTE,
  NUMERO_RE = :NUMERO_RE,
  DRAWBACK = :DRAWBACK,
  LOCAL_EXPEDICAO = :LOCAL_EXPEDICAO
where
  ID_CONTAINER_PRODUTO = :OLD_ID_CONTAINER_PRODUTO
/

-- id: container-product-insert — insert of a container product line (container window)
-- fill: assembled from the column list in its order in the update object's layout
insert /*PROG# 7313*/ into zelta_ven.container_produto
  (ID_CONTAINER_PRODUTO, ID_CONTAINER, SEQUENCIAL_PRODUTO, TIPO_UNIDADE, QUANTIDADE, VALOR, VALOR_UNITARIO_FOB, VALOR_FRETE, QUANTIDADE_EXPEDIDO, PESO_EXPEDIDO, PERMITE_CARREGAR_PRODUCAO_DIA, DESATIVAR_CONTRATO, DESATIVAR_TOLERANCIA_EXPEDICAO, SEQUENCIA_EMBARQUE, CODIGO_EMPRESA, VALOR_DESCONTO_TRANSFERENCIA, PESO_BRUTO_EXPEDIDO, DESCRICAO_CLIENTE, NUMERO_RE, DRAWBACK, LOCAL_EXPEDICAO)
values
  (:ID_CONTAINER_PRODUTO, :ID_CONTAINER, :SEQUENCIAL_PRODUTO, :TIPO_UNIDADE, :QUANTIDADE, :VALOR, :VALOR_UNITARIO_FOB, :VALOR_FRETE, :QUANTIDADE_EXPEDIDO, :PESO_EXPEDIDO, :PERMITE_CARREGAR_PRODUCAO_DIA, :DESATIVAR_CONTRATO, :DESATIVAR_TOLERANCIA_EXPEDICAO, :SEQUENCIA_EMBARQUE, :CODIGO_EMPRESA, :VALOR_DESCONTO_TRANSFERENCIA, :PESO_BRUTO_EXPEDIDO, :DESCRICAO_CLIENTE, :NUMERO_RE, :DRAWBACK, :LOCAL_EXPEDICAO)
/

-- id: container-product-delete — delete of a container product line (container window)
delete /*PROG# 7313*/ from zelta_ven.container_produto where ID_CONTAINER_PRODUTO = :OLD_ID_CONTAINER_PRODUTO
/

-- id: container-billing-company — billing company of the container's invoice
SELECT /*PROG #7313*/ i.codigo_empresa_faturamento   FROM zelta_ven.invoice i,                zelta_ven.container c         WHERE c.id_invoice = i.id_invoice     AND c.id_container = :id_container
/

-- id: container-company-sequence — shipping sequence a company already has in the container
Select /*PRG #7312*/ DISTINCT cp.sequencia_embarque   FROM zelta_ven.container_produto cp                WHERE cp.id_container   = :id_container               AND cp.codigo_empresa = :codigo_empresa 
/

-- id: container-last-sequence — highest shipping sequence of the container (BuscaValor)
-- fill: table, column expression and key column named by the product line
SELECT max( nvl(sequencia_embarque,0) ) FROM zelta_ven.container_produto WHERE id_container = :1
/

-- id: order-item-of-product — item of the order for the line's product
select /*PRG# 7313*/ 1 
  from zelta_ven.ordem_venda_item 
 where id_ordem_venda     = :id_ordem_venda 
   and sequencial_produto = :sequencial_produto 
/

-- id: product-loads-production-day — product's flag for loading the day's production
 Select /*PRG# 7313*/ permite_carregar_producao_dia from zelta_ven.produto 
  Where sequencial_produto = :sequencial_produto 
/

-- id: container-sequence-in-use — other company of the container using the same sequence
SELECT /*PRG# 7313*/                                                  (e.codigo_empresa || ' - ' || e.razao_social) empresa   FROM zelta_ven.container_produto cp,                              zelta_fis.empresa e                                    WHERE cp.codigo_empresa     = e.codigo_empresa                 AND cp.id_container       = :id_Container                    AND cp.codigo_empresa     <> :codigo_empresa                 AND cp.sequencia_embarque = :sequencia_embarque
/

-- id: container-product-fix-ids — block that gives ids to the product lines without one, with its own commit
BEGIN 
  FOR REG IN (SELECT ZELTA_VEN.SQ_CONTAINER_PRODUTO.NEXTVAL NOVO_ID, 
                     CP.CODIGO_EMPRESA, 
                     CP.SEQUENCIAL_PRODUTO, 
                     CP.ID_CONTAINER, 
                     CP.LOCAL_EXPEDICAO 
                FROM ZELTA_VEN.CONTAINER_PRODUTO CP 
               WHERE CP.ID_CONTAINER = :ID_CONTAINER 
                 AND CP.ID_CONTAINER_PRODUTO IS NULL) LOOP 
 
    UPDATE ZELTA_VEN.CONTAINER_PRODUTO 
       SET ID_CONTAINER_PRODUTO = REG.NOVO_ID 
     WHERE SEQUENCIAL_PRODUTO = REG.SEQUENCIAL_PRODUTO 
       AND ID_CONTAINER = REG.ID_CONTAINER 
       AND CODIGO_EMPRESA = REG.CODIGO_EMPRESA 
       AND LOCAL_EXPEDICAO = REG.LOCAL_EXPEDICAO; 
 
    UPDATE ZELTA_VEN.CRITERIO_EXPEDICAO_CONTAINER 
       SET ID_CONTAINER_PRODUTO = REG.NOVO_ID 
       WHERE ID_CONTAINER = REG.ID_CONTAINER 
         AND SEQUENCIAL_PRODUTO = REG.SEQUENCIAL_PRODUTO 
         AND CODIGO_EMPRESA = REG.CODIGO_EMPRESA; 
 
  END LOOP; 
  COMMIT; 
 
END;
/

-- id: next-sequence-container-product — next container product line id
-- fill: the sequence named by the product lines
SELECT ZELTA_VEN.SQ_CONTAINER_PRODUTO.NEXTVAL SEQUENCIAL FROM DUAL
/

-- id: order-item-field-check-valor-unitario — order item of a product whose valor_unitario equals a value
-- fill: campo = valor_unitario
 SELECT /*PRG #8209*/ 1 
  FROM zelta_ven.ordem_venda_item oi, 
  zelta_ven.produto p 
  WHERE p.sequencial_produto  = oi.sequencial_produto 
  AND oi.id_ordem_venda  = :id_ordem_venda 
  AND p.codigo_produto  = :codigo_produto 
  AND oi.valor_unitario  = :valor_unitario
/

-- id: order-item-field-check-valor-unitario-fob — order item of a product whose valor_unitario_fob equals a value
-- fill: campo = valor_unitario_fob
 SELECT /*PRG #8209*/ 1 
  FROM zelta_ven.ordem_venda_item oi, 
  zelta_ven.produto p 
  WHERE p.sequencial_produto  = oi.sequencial_produto 
  AND oi.id_ordem_venda  = :id_ordem_venda 
  AND p.codigo_produto  = :codigo_produto 
  AND oi.valor_unitario_fob  = :valor_unitario_fob
/

-- id: product-line-company-lookup — companies for a product line (product line window)
SELECT /*PRG #8209*/ codigo_empresa "Código", razao_social "Razão Social" FROM zelta_fis.Empresa E
/

-- id: product-line-product-lookup — products of the order (product line window)
-- fill: order 250 written as digits
SELECT /*PRG #8209*/ codigo_produto "Código", descricao "Descrição" FROM zelta_ven.produto P
 WHERE EXISTS (select 1 from zelta_ven.ordem_venda_item OI where OI.sequencial_produto = P.sequencial_produto and OI.id_ordem_venda = 250 )
/

-- id: product-line-item-data — order item data of a product with its description in a language
select /*PRG #8209*/ oi.sequencial_produto, oi.tipo_unidade, oi.valor_unitario, oi.valor_unitario_fob, oi.valor_frete
 , ( select descricao
  from zelta_ven.produto_pcp pcp
  where p.sequencial_produto = pcp.sequencial_produto
  and pcp.id_idioma = :id_idioma ) descricao_produto_idioma
  from zelta_ven.ordem_venda_item oi, zelta_ven.produto p
 where p.sequencial_produto = oi.sequencial_produto
  and oi.id_ordem_venda  = :id_ordem_venda
  and p.codigo_produto  = :codigo_produto
/

-- id: product-line-price-lookup — unit prices of the order item of a product
-- fill: product 31 and order 250 written as digits
SELECT /*PRG #8209*/  oi.valor_unitario "Valor Unitário",  p.codigo_produto "Código",  p.descricao "Descrição"
  FROM zelta_ven.ordem_venda_item oi  ,zelta_ven.produto p
 WHERE oi.sequencial_produto = p.sequencial_produto  AND oi.sequencial_produto = 31  AND oi.id_ordem_venda  = 250
/

-- id: shipping-criteria — shipping criteria of a container product line
SELECT *
 FROM(
      SELECT C.*
        FROM ZELTA_VEN.CRITERIO_EXPEDICAO_CONTAINER C
       WHERE C.ID_CONTAINER_PRODUTO       = :ID_CONTAINER_PRODUTO
      )
/

-- id: shipping-criterion-insert — insert of a shipping criterion (update object)
-- fill: assembled from the column list in its order in the update object's layout
insert into /*PROG# 7537*/ ZELTA_VEN.CRITERIO_EXPEDICAO_CONTAINER
  (ID_CRITERIO_EXP_CONTAINER, ID_CONTAINER_PRODUTO, ID_CONTAINER, CODIGO_EMPRESA, SEQUENCIAL_PRODUTO, DATA_INICIAL, DATA_FINAL, QUANTIDADE, USUARIO_CRIACAO)
values
  (:ID_CRITERIO_EXP_CONTAINER, :ID_CONTAINER_PRODUTO, :ID_CONTAINER, :CODIGO_EMPRESA, :SEQUENCIAL_PRODUTO, :DATA_INICIAL, :DATA_FINAL, :QUANTIDADE, :USUARIO_CRIACAO)
/

-- id: shipping-criterion-update — update of a shipping criterion (update object)
-- fill: assembled from the column list in its order in the update object's layout
update /*PROG# 7537*/ ZELTA_VEN.CRITERIO_EXPEDICAO_CONTAINER
set
  DATA_INICIAL = :DATA_INICIAL,
  DATA_FINAL = :DATA_FINAL,
  QUANTIDADE = :QUANTIDADE,
  USUARIO_CRIACAO = :USUARIO_CRIACAO
where
  ID_CRITERIO_EXP_CONTAINER = :OLD_ID_CRITERIO_EXP_CONTAINER
/

-- id: shipping-criterion-delete — delete of a shipping criterion (update object)
-- fill: assembled from the column list in its order in the update object's layout
delete from /*PROG# 7537*/ ZELTA_VEN.CRITERIO_EXPEDICAO_CONTAINER
where
  ID_CRITERIO_EXP_CONTAINER = :OLD_ID_CRITERIO_EXP_CONTAINER
/

-- id: container-products-with-criterion — products of the container with a given criterion
SELECT *
 FROM(SELECT /*PROG# 7537*/
             c.id_container, c.codigo_empresa, c.sequencial_produto, p.codigo_produto, p.descricao,
             decode(nvl(a.alterar,0),0,0,1) alterar,
             a.data_inicial, a.Data_Final, a.quantidade
        FROM zelta_ven.container_produto c,
             zelta_ven.produto p,
             (SELECT COUNT(1) alterar,
                     e.id_container, e.codigo_empresa, e.sequencial_produto, e.data_inicial, e.data_final, e.quantidade
                FROM zelta_ven.criterio_expedicao_container e
               WHERE e.data_inicial = :data_inicial
                 AND e.data_final   = :data_final
                 AND e.quantidade   = :quantidade
               GROUP BY e.id_container, e.codigo_empresa, e.sequencial_produto, e.data_inicial, e.Data_Final, e.quantidade) a
       WHERE c.sequencial_produto   = p.sequencial_produto
         AND a.id_container(+)      = c.id_container
         AND a.codigo_empresa(+)    = c.codigo_empresa
         and a.sequencial_produto(+)= c.sequencial_produto
         AND c.id_container         = :id_container
       ORDER BY c.id_container, c.codigo_empresa, p.descricao
     )
/

-- id: shipping-criteria-other-total — quantity of the other criteria of the line
 SELECT /*PROG# 7537*/ SUM(C.QUANTIDADE) QUANTIDADE
   FROM ZELTA_VEN.CRITERIO_EXPEDICAO_CONTAINER C
   WHERE C.ID_CONTAINER_PRODUTO  = :ID_CONTAINER_PRODUTO
   AND C.ID_CRITERIO_EXP_CONTAINER <> :ID_CRITERIO_EXP_CONTAINER
/

-- id: shipping-criterion-copy — insert of a criterion into another product line of the container
 INSERT INTO /*PROG# 7537*/ ZELTA_VEN.CRITERIO_EXPEDICAO_CONTAINER
   (ID_CRITERIO_EXP_CONTAINER,
   ID_CONTAINER,
   ID_CONTAINER_PRODUTO,
   CODIGO_EMPRESA,
   SEQUENCIAL_PRODUTO,
   DATA_INICIAL,
   DATA_FINAL,
   QUANTIDADE)
 VALUES
   (ZELTA_VEN.SQ_CRITERIO_EXP_CONTAINER.NEXTVAL,
   :ID_CONTAINER,
   :ID_CONTAINER_PRODUTO,
   :CODIGO_EMPRESA,
   :SEQUENCIAL_PRODUTO,
   :DATA_INICIAL,
   :DATA_FINAL,
   :QUANTIDADE)
/

-- id: shipping-criterion-remove — removal of a criterion from a product line of the container
DELETE /*PROG# 7537*/ ZELTA_VEN.CRITERIO_EXPEDICAO_CONTAINER
 WHERE ID_CONTAINER = :ID_CONTAINER
  AND ID_CONTAINER_PRODUTO  = :ID_CONTAINER_PRODUTO
  AND CODIGO_EMPRESA  = :CODIGO_EMPRESA
  AND SEQUENCIAL_PRODUTO  = :SEQUENCIAL_PRODUTO
  AND DATA_INICIAL = :DATA_INICIAL
  AND DATA_FINAL  = :DATA_FINAL
  AND QUANTIDADE  = :QUANTIDADE
/

-- id: next-sequence-shipping-criterion — next shipping criterion id
-- fill: the sequence named by the criteria window
SELECT ZELTA_VEN.SQ_CRITERIO_EXP_CONTAINER.NEXTVAL SEQUENCIAL FROM DUAL
/

-- id: invoice-advances — the invoice's exchange-contract advances with contract and bank
SELECT T.ID_MOVIMENTO_CONTRATO_CAMBIO, T.ID_CONTRATO_CAMBIO, T.ID_INVOICE, T.CODIGO_EMPRESA, T.DATA_CRIACAO,
       T.USUARIO_CRIACAO, NVL(T.DATA_MOVIMENTO, TRUNC(T.DATA_CRIACAO)) DATA_MOVIMENTO, T.VALOR, T.ADIANTAMENTO,
       T.OBSERVACAO, T.DATA_LIQUIDACAO, C.NUMERO_CONTRATO, C.CODIGO_BANCO, B.NOME NOME_BANCO,
       MIN(NVL(T.DATA_MOVIMENTO, TRUNC(T.DATA_CRIACAO))) OVER () MENOR_DATA_MOVIMENTO,
       MAX(NVL(T.DATA_MOVIMENTO, TRUNC(T.DATA_CRIACAO))) OVER () MAIOR_DATA_MOVIMENTO
  FROM ZELTA_FIN.MOVIMENTO_CONTRATO_CAMBIO T, ZELTA_FIN.CONTRATO_CAMBIO C, ZELTA_FIN.BANCO B
 WHERE T.ID_CONTRATO_CAMBIO = C.ID_CONTRATO_CAMBIO
   AND C.CODIGO_BANCO = B.CODIGO_BANCO
   AND T.ID_INVOICE = :ID_INVOICE
   AND T.ADIANTAMENTO = 1
/

-- id: invoice-applications — the invoice's exchange-contract applications with rate and national value
SELECT T.ID_MOVIMENTO_CONTRATO_CAMBIO, T.ID_CONTRATO_CAMBIO, T.ID_INVOICE, T.CODIGO_EMPRESA, T.DATA_CRIACAO,
       T.USUARIO_CRIACAO, NVL(T.DATA_MOVIMENTO, TRUNC(T.DATA_CRIACAO)) DATA_MOVIMENTO, T.VALOR, T.ADIANTAMENTO,
       T.OBSERVACAO, T.DATA_LIQUIDACAO, C.NUMERO_CONTRATO, C.CODIGO_BANCO, B.NOME NOME_BANCO,
       C.VALOR_CAMBIO VALOR_TAXA, (T.VALOR * C.VALOR_CAMBIO) VALOR_REAIS,
       MIN(NVL(T.DATA_MOVIMENTO, TRUNC(T.DATA_CRIACAO))) OVER () MENOR_DATA_MOVIMENTO,
       MAX(NVL(T.DATA_MOVIMENTO, TRUNC(T.DATA_CRIACAO))) OVER () MAIOR_DATA_MOVIMENTO
  FROM ZELTA_FIN.MOVIMENTO_CONTRATO_CAMBIO T, ZELTA_FIN.CONTRATO_CAMBIO C, ZELTA_FIN.BANCO B
 WHERE T.ID_CONTRATO_CAMBIO = C.ID_CONTRATO_CAMBIO
   AND C.CODIGO_BANCO = B.CODIGO_BANCO
   AND T.ID_INVOICE = :ID_INVOICE
   AND T.ADIANTAMENTO = 0
/

-- id: invoice-contract-totals — advance, net value, commission, total and balance to apply of the invoice
SELECT NVL(:valor_adiantamento, 0) valor_adiantamento,
       NVL(:valor_invoice - :valor_adiantamento, 0) valor_liquido,
       NVL((:valor_invoice - :valor_adiantamento) * :percentual_comissao / 100, 0) valor_comissao,
       NVL((:valor_invoice - :valor_adiantamento) - (:valor_invoice - :valor_adiantamento) * :percentual_comissao / 100, 0) valor_total,
       NVL((:valor_invoice - :valor_adiantamento) - (:valor_invoice - :valor_adiantamento) * :percentual_comissao / 100 - :valor_aplicacao, 0) valor_saldo
  FROM DUAL
/

-- id: container-list — the containers of every invoice of the order, with their warehouse, notes, carrier, shipment, titles and re-invoicing
SELECT /*PROG# 7313*/ C.id_container, C.id_invoice, C.numero_container, C.data_carregamento, C.lacre, C.lacre_sif,
       C.numero_sd, C.numero_re, C.data_taxa_cambio, C.valor_taxa_cambio, C.valor_previsto, C.data_prevista,
       C.valor_adiantamento, C.data_adiantamento, C.sequencial_titulo_adiantamento, C.sequencial_pedido,
       C.data_liberacao_expedicao, C.usuario_liberacao_expedicao, C.observacao_expedicao, C.valor_frete,
       C.tipo_estufagem, C.id_armazem_exportacao, C.sequencial_nota_remessa, C.sequencial_transportadora,
       C.placa_veiculo, C.certificado_sanitario1, C.certificado_sanitario2, C.certificado_sanitario3,
       C.certificado_sanitario4, C.numero_riex, C.sd_re_diferente_invoice, C.data_saida_armazem, C.cambio,
       C.frete_companhia, C.titulo_pagar_frete, C.situacao, C.marca, C.data_abate, C.data_producao,
       C.data_validade, C.valor_seguro, nvl(c.destaca_frete_seguro_nota,0) destaca_frete_seguro_nota,
       C.faturamento_antecipado, C.exportacao_indireta, C.codigo_fornecedor_ind, C.data_producao_final,
       C.data_validade_final, C.data_abate_final,
       TA.data_baixa data_fechamento,
       zelta_fin.pkg_titulo_pagar.valor_pago(C.sequencial_titulo_adiantamento) valor_fechamento,
       (SELECT count(1)
          FROM zelta_ven.item_pedido_lote ipl, zelta_ven.item_pedido ip
         WHERE ipl.sequencial_item_pedido = ip.sequencial_item_pedido
           AND ip.sequencial_pedido = C.sequencial_pedido) iniciou_expedicao,
       decode(C.sequencial_pedido, NULL, NULL,
              (SELECT substr(wm_concat(distinct(ns.nota_saida)),1,100)
                 FROM zelta_mat.nota_saida ns
                WHERE ns.sequencial_pedido = C.sequencial_pedido)) numero_nota,
       A.nome descricao_armazem,
       NR.nota_saida,
       T.razao_social razao_social_transportadora,
       decode(c.tipo_estufagem, 'L', 'Local', 'T', 'Armazem' , 'Ambos') desc_tipo_estufagem,
       R.placa_veiculo placa_veiculo_container,
       TR.razao_social razao_transportadora_container,
       F.Nome motorista,
       R.placa_carreta,
       I.modo_transporte,
       TF.numero_titulo,
       TF.data_vencimento,
       decode(c.situacao,'F','Faturado','C','Cancelado','D','Devolvido','Aberto') descricao_situacao,
       FO.razao_social razao_fornecedor_ind,
       (SELECT MIN(BPR.SEQUENCIAL_PEDIDO)
          FROM ZELTA_VEN.BOLETIM_OCORRENCIA_DEV BOD, ZELTA_VEN.BOLETIM_PEDIDO_REFATURADO BPR, ZELTA_MAT.NOTA_SAIDA NSR
         WHERE BOD.SEQUENCIAL_PEDIDO = C.sequencial_pedido
           AND BPR.ID_BOLETIM_OCORRENCIA_DEV = BOD.ID_BOLETIM_OCORRENCIA_DEV
           AND BPR.SEQUENCIAL_PEDIDO = NSR.SEQUENCIAL_PEDIDO (+)
           AND NVL(NSR.SITUACAO,'I') NOT IN ('C')) pedido_refaturamento,
       (SELECT MIN(NSR.NOTA_SAIDA)
          FROM ZELTA_VEN.BOLETIM_OCORRENCIA_DEV BOD, ZELTA_VEN.BOLETIM_PEDIDO_REFATURADO BPR, ZELTA_MAT.NOTA_SAIDA NSR
         WHERE BOD.SEQUENCIAL_PEDIDO = C.sequencial_pedido
           AND BPR.ID_BOLETIM_OCORRENCIA_DEV = BOD.ID_BOLETIM_OCORRENCIA_DEV
           AND BPR.SEQUENCIAL_PEDIDO = NSR.SEQUENCIAL_PEDIDO
           AND NVL(NSR.SITUACAO,'I') NOT IN ('C')) nota_refaturamento
  FROM zelta_ven.container C, zelta_ven.invoice I, zelta_fin.titulo_pagar TA, zelta_ven.armazem_exportacao A,
       zelta_mat.nota_saida NR, zelta_ven.transportadora T, zelta_ven.pedido P, zelta_ven.romaneio R,
       zelta_ven.transportadora TR, zelta_rh.funcionario F, zelta_fin.titulo_pagar TF, zelta_mat.fornecedor FO
 WHERE C.id_invoice = I.id_invoice
   AND I.id_ordem_venda = :id_ordem_venda
   AND C.sequencial_titulo_adiantamento = TA.sequencial_titulo_pagar (+)
   AND C.id_armazem_exportacao = A.id_armazem_exportacao (+)
   AND C.sequencial_nota_remessa = NR.sequencial_nota_saida (+)
   AND C.sequencial_transportadora = T.sequencial_transportadora (+)
   AND C.sequencial_pedido = P.sequencial_pedido (+)
   AND P.sequencial_romaneio = R.sequencial_romaneio (+)
   AND R.sequencial_transportadora = TR.sequencial_transportadora (+)
   AND R.codigo_motorista = F.codigo_funcionario (+)
   AND C.titulo_pagar_frete = TF.sequencial_titulo_pagar (+)
   AND C.codigo_fornecedor_ind = FO.codigo_fornecedor (+)
 ORDER BY C.id_invoice
/

-- id: order-container-products — product lines of the order's released containers, stuffed values net of the other companies' transfers (detail window)
   select case when cp.codigo_empresa = pd.codigo_empresa  then 'FATURAMENTO' ELSE 'TRANSFERENCIA' END TIPO_EXPEDICAO,
          cp.id_container_produto, cp.id_container, cp.codigo_empresa, cp.sequencia_embarque, cp.sequencial_produto,
          cp.tipo_unidade, cp.quantidade, cp.valor, cp.sequencial_item_pedido, cp.valor_unitario_fob, cp.valor_frete,
          cp.permite_carregar_producao_dia, cp.desativar_contrato, cp.desativar_tolerancia_expedicao,
          cp.valor_desconto_transferencia, i.id_ordem_venda, p.codigo_produto, p.descricao descricao_produto,
          case when cp.codigo_empresa = pd.codigo_empresa
               then cp.quantidade_expedido - nvl(transferencias.quantidade_expedido, 0)
               else cp.quantidade_expedido end quantidade_expedido,
          case when cp.codigo_empresa = pd.codigo_empresa
               then cp.peso_expedido - nvl(transferencias.peso_expedido, 0)
               else cp.peso_expedido end peso_expedido,
          case when cp.codigo_empresa = pd.codigo_empresa
               then cp.peso_bruto_expedido - nvl(transferencias.peso_bruto_expedido, 0)
               else cp.peso_bruto_expedido end peso_bruto_expedido,
          decode(CP.tipo_unidade, 'P', 'Peso', 'Unidade') descricao_tipo_unidade,
          decode((select count(1)
                    from zelta_ven.criterio_expedicao_container ce
                   where ce.id_container = cp.id_container
                     and ce.codigo_empresa = cp.codigo_empresa
                     and ce.sequencial_produto = cp.sequencial_produto), 0, 'Não', 'Sim') CRITERIOS,
          round(nvl(decode(cp.tipo_unidade, 'P', cp.peso_expedido, cp.quantidade_expedido), cp.quantidade) * cp.valor, 2) valor_total,
          round(nvl(decode(cp.tipo_unidade, 'P', cp.peso_expedido, cp.quantidade_expedido), cp.quantidade) * cp.valor_unitario_fob, 2) valor_total_fob,
          round(nvl(decode(cp.tipo_unidade, 'P', cp.peso_expedido, cp.quantidade_expedido), cp.quantidade) * (cp.valor - nvl(cp.valor_desconto_transferencia, 0)), 2) valor_total_transferencia,
          round(nvl(decode(cp.tipo_unidade, 'P', cp.peso_expedido, cp.quantidade_expedido), cp.quantidade) * (cp.valor_unitario_fob - nvl(cp.valor_desconto_transferencia, 0)), 2) valor_total_fob_transferencia
     from zelta_ven.container_produto cp,
          zelta_ven.container c,
          zelta_ven.invoice i,
          zelta_ven.pedido pd,
          zelta_ven.produto p,
          (select t.id_container, t.sequencial_produto, tpd.codigo_empresa,
                  sum(t.quantidade_expedido) quantidade_expedido,
                  sum(t.peso_expedido) peso_expedido,
                  sum(t.peso_bruto_expedido) peso_bruto_expedido
             from zelta_ven.container_produto t, zelta_ven.container tc, zelta_ven.invoice ti, zelta_ven.pedido tpd
            where t.id_container = tc.id_container
              and tc.id_invoice = ti.id_invoice
              and ti.id_ordem_venda = :id_ordem_venda
              and tc.sequencial_pedido = tpd.sequencial_pedido
              and t.codigo_empresa <> tpd.codigo_empresa
            group by t.id_container, t.sequencial_produto, tpd.codigo_empresa) transferencias
    where cp.id_container = c.id_container
      and c.id_invoice = i.id_invoice
      and i.id_ordem_venda = :id_ordem_venda
      and c.sequencial_pedido = pd.sequencial_pedido
      and cp.sequencial_produto = p.sequencial_produto
      and transferencias.codigo_empresa (+) = cp.codigo_empresa
      and transferencias.id_container (+) = cp.id_container
      and transferencias.sequencial_produto (+) = cp.sequencial_produto
    order by cp.id_container, cp.sequencia_embarque, cp.codigo_empresa
/

-- id: container-products — product lines of a container: every line while it is not released, the lines of its sales order once it is (container window)
select t.* from (
SELECT /*PROG# 7313*/ cp.id_container_produto, cp.id_container, cp.codigo_empresa, cp.sequencia_embarque,
       cp.sequencial_produto, cp.tipo_unidade, cp.quantidade, cp.valor, cp.sequencial_item_pedido,
       cp.valor_unitario_fob, cp.valor_frete, round(cp.quantidade_expedido,3) quantidade_expedido,
       round(cp.peso_expedido,3) peso_expedido, cp.permite_carregar_producao_dia, cp.desativar_contrato,
       cp.desativar_tolerancia_expedicao, cp.valor_desconto_transferencia, cp.descricao_cliente, cp.numero_re,
       cp.drawback, round(cp.peso_bruto_expedido,3) peso_bruto_expedido, cp.local_expedicao,
       I.id_invoice, I.id_ordem_venda,
       decode(C.sequencial_pedido, NULL, NULL, substr(zelta_ven.notas_pedido(C.sequencial_pedido),1,100)) numero_nota,
       P.codigo_produto, P.descricao descricao_produto,
       round(nvl(decode(cp.tipo_unidade, 'P', cp.peso_expedido, cp.quantidade_expedido), cp.quantidade) * cp.valor, 2) valor_total,
       round(nvl(decode(cp.tipo_unidade, 'P', cp.peso_expedido, cp.quantidade_expedido), cp.quantidade) * cp.valor_unitario_fob, 2) valor_total_fob,
       round(nvl(decode(cp.tipo_unidade, 'P', cp.peso_expedido, cp.quantidade_expedido), cp.quantidade) * (cp.valor - nvl(cp.valor_desconto_transferencia, 0)), 2) valor_total_transferencia,
       round(nvl(decode(cp.tipo_unidade, 'P', cp.peso_expedido, cp.quantidade_expedido), cp.quantidade) * (cp.valor_unitario_fob - nvl(cp.valor_desconto_transferencia, 0)), 2) valor_total_fob_transferencia,
       decode(cp.tipo_unidade, 'P', 'Peso', 'Unidade') descricao_tipo_unidade,
       decode((select count(1)
                 from zelta_ven.criterio_expedicao_container ce
                where ce.id_container_produto = cp.id_container_produto), 0, 'Não', 'Sim') CRITERIOS,
       E.razao_social razao_social_empresa,
       decode(cp.local_expedicao, 'L', 'Local', 'Terceiro') descricao_local_expedicao,
       sum(decode(cp.id_container_produto, null, 1, 0)) over() total_sem_id
  FROM zelta_ven.produto P, zelta_fis.empresa E, zelta_ven.invoice I, zelta_ven.container C, zelta_ven.container_produto CP
 WHERE cp.sequencial_produto = p.sequencial_produto
   AND cp.codigo_empresa = e.codigo_empresa (+)
   AND cp.id_container = c.id_container
   AND c.id_invoice = i.id_invoice
   AND c.id_container = :id_container
   and c.usuario_liberacao_expedicao is null
union all
SELECT /*PROG# 7313*/ cp.id_container_produto, cp.id_container, cp.codigo_empresa, cp.sequencia_embarque,
       cp.sequencial_produto, cp.tipo_unidade, cp.quantidade, cp.valor, cp.sequencial_item_pedido,
       cp.valor_unitario_fob, cp.valor_frete, round(cp.quantidade_expedido,3) quantidade_expedido,
       round(cp.peso_expedido,3) peso_expedido, cp.permite_carregar_producao_dia, cp.desativar_contrato,
       cp.desativar_tolerancia_expedicao, cp.valor_desconto_transferencia, cp.descricao_cliente, cp.numero_re,
       cp.drawback, round(cp.peso_bruto_expedido,3) peso_bruto_expedido, cp.local_expedicao,
       I.id_invoice, I.id_ordem_venda,
       decode(C.sequencial_pedido, NULL, NULL, substr(zelta_ven.notas_pedido(C.sequencial_pedido),1,100)) numero_nota,
       P.codigo_produto, P.descricao descricao_produto,
       round(nvl(decode(cp.tipo_unidade, 'P', cp.peso_expedido, cp.quantidade_expedido), cp.quantidade) * cp.valor, 2) valor_total,
       round(nvl(decode(cp.tipo_unidade, 'P', cp.peso_expedido, cp.quantidade_expedido), cp.quantidade) * cp.valor_unitario_fob, 2) valor_total_fob,
       round(nvl(decode(cp.tipo_unidade, 'P', cp.peso_expedido, cp.quantidade_expedido), cp.quantidade) * (cp.valor - nvl(cp.valor_desconto_transferencia, 0)), 2) valor_total_transferencia,
       round(nvl(decode(cp.tipo_unidade, 'P', cp.peso_expedido, cp.quantidade_expedido), cp.quantidade) * (cp.valor_unitario_fob - nvl(cp.valor_desconto_transferencia, 0)), 2) valor_total_fob_transferencia,
       decode(cp.tipo_unidade, 'P', 'Peso', 'Unidade') descricao_tipo_unidade,
       decode((select count(1)
                 from zelta_ven.criterio_expedicao_container ce
                where ce.id_container_produto = cp.id_container_produto), 0, 'Não', 'Sim') CRITERIOS,
       E.razao_social razao_social_empresa,
       decode(cp.local_expedicao, 'L', 'Local', 'Terceiro') descricao_local_expedicao,
       sum(decode(cp.id_container_produto, null, 1, 0)) over() total_sem_id
  FROM zelta_ven.produto P, zelta_fis.empresa E, zelta_ven.invoice I, zelta_ven.container C, zelta_ven.container_produto CP
 WHERE cp.sequencial_produto = p.sequencial_produto
   AND cp.codigo_empresa = e.codigo_empresa (+)
   AND cp.id_container = c.id_container
   AND c.id_invoice = i.id_invoice
   AND c.id_container = :id_container
   and c.usuario_liberacao_expedicao is not null
   and cp.sequencial_pedido = c.sequencial_pedido
) t
 order by id_container, sequencia_embarque, codigo_empresa
/

-- id: order-item-unit-prices — unit prices of the order items of a product, 0 meaning any order or product
SELECT /*PROG# 7313*/  oi.valor_unitario valor, count(*) over() qtde
  FROM zelta_ven.ordem_venda_item oi
 WHERE oi.id_ordem_venda = DECODE(:id_ordem_venda,0,oi.id_ordem_venda,:id_ordem_venda)
   AND oi.sequencial_produto = DECODE(:sequencial_produto,0, oi.sequencial_produto, :sequencial_produto)
/

-- id: order-item-fob-prices — FOB, freight and unit prices of the order items of a product, 0 meaning any order or product
SELECT /*PROG# 7313*/ oi.valor_unitario_fob, oi.valor_frete, oi.valor_unitario, count(*) over() qtde
  FROM zelta_ven.ordem_venda_item oi
 WHERE oi.id_ordem_venda = DECODE(:id_ordem_venda,0,oi.id_ordem_venda,:id_ordem_venda)
   AND oi.sequencial_produto = DECODE(:sequencial_produto,0, oi.sequencial_produto, :sequencial_produto)
/

-- id: product-line-fob-price-lookup — FOB unit prices of the order item of a product
-- fill: product 31 and order 250 written as digits
SELECT /*PRG #8209*/  oi.valor_unitario_fob "Valor Unitário",  p.codigo_produto "Código",  p.descricao "Descrição"
  FROM zelta_ven.ordem_venda_item oi  ,zelta_ven.produto p
 WHERE oi.sequencial_produto = p.sequencial_produto  AND oi.sequencial_produto = 31  AND oi.id_ordem_venda  = 250
/

-- id: destination-invoice-own-order — invoice of the order by number, for a container move or copy
-- mended: the number is looked up among this order's invoices only, so that a container never goes to another order's invoice
select id_invoice from zelta_ven.invoice 
 where numero_invoice = :numero_invoice 
   and id_ordem_venda = :id_ordem_venda 
/

-- id: container-product-fix-ids-own — block that gives each product line without id an id of its own
-- mended: only lines without id are given one, so that lines that have an id keep it, and a company or shipping place left empty still matches; only the criteria of that line without a line id are re-pointed; no COMMIT of its own
BEGIN 
  FOR REG IN (SELECT ZELTA_VEN.SQ_CONTAINER_PRODUTO.NEXTVAL NOVO_ID, 
                     CP.CODIGO_EMPRESA, 
                     CP.SEQUENCIAL_PRODUTO, 
                     CP.ID_CONTAINER, 
                     CP.LOCAL_EXPEDICAO 
                FROM ZELTA_VEN.CONTAINER_PRODUTO CP 
               WHERE CP.ID_CONTAINER = :ID_CONTAINER 
                 AND CP.ID_CONTAINER_PRODUTO IS NULL) LOOP 
 
    UPDATE ZELTA_VEN.CONTAINER_PRODUTO 
       SET ID_CONTAINER_PRODUTO = REG.NOVO_ID 
     WHERE ID_CONTAINER_PRODUTO IS NULL 
       AND ID_CONTAINER = REG.ID_CONTAINER 
       AND SEQUENCIAL_PRODUTO = REG.SEQUENCIAL_PRODUTO 
       AND NVL(CODIGO_EMPRESA, -1) = NVL(REG.CODIGO_EMPRESA, -1) 
       AND NVL(LOCAL_EXPEDICAO, ' ') = NVL(REG.LOCAL_EXPEDICAO, ' '); 
 
    UPDATE ZELTA_VEN.CRITERIO_EXPEDICAO_CONTAINER 
       SET ID_CONTAINER_PRODUTO = REG.NOVO_ID 
       WHERE ID_CONTAINER = REG.ID_CONTAINER 
         AND ID_CONTAINER_PRODUTO IS NULL 
         AND SEQUENCIAL_PRODUTO = REG.SEQUENCIAL_PRODUTO 
         AND NVL(CODIGO_EMPRESA, -1) = NVL(REG.CODIGO_EMPRESA, -1); 
 
  END LOOP; 
 
END;
/
