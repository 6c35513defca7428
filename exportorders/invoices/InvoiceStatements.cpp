#include "exportorders/invoices/InvoiceStatements.h"

namespace zelta::exportorders::statements::invoices {

// invoice-insert-forwarder
const QString InsereInvoice = QStringLiteral(R"SQL(insert /*PROG# 7313*/ into zelta_ven.invoice
  (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA, NUMERO_RESERVA, NOME_NAVIO, DEAD_LINE_CARGA, NUMERO_BL, DATA_BL, DATA_EXPECTATIVA_SAIDA, DATA_EXPECTATIVA_CHEGADA, DADOS_BANCO, NUMERO_CONTRATO, DATA_TAXA_CAMBIO, VALOR_TAXA_CAMBIO, BANCO_CO_RESPONSAVEL, NUMERO_SD, NUMERO_RE, MODO_TRANSPORTE, ID_COMPANHIA_TRANSPORTE, PORTO_ORIGEM, PORTO_DESTINO, OBSERVACAO, DATA_SD, DATA_AVERBACAO_SD, DATA_APROVACAO_DOCUMENTO, DATA_ASSINATURA_DOCUMENTO, CODIGO_EMPRESA_FATURAMENTO, DEAD_LINE_DRAFT, PERCENTUAL_COMISSAO, TIPO_COMISSAO, DADOS_BANCO_COMISSAO, CODIGO_AGENTE, TIPO_DECLARACAO_EXP, NUMERO_DECLARACAO_EXP, DATA_DECLARACAO_EXP, DATA_ENTREGA_DOCUMENTO, VALOR_PREVISTO, NUMERO_RUC, CODIGO_DESPACHANTE)
values
  (:ID_INVOICE, :NUMERO_INVOICE, :ID_ORDEM_VENDA, :NUMERO_RESERVA, :NOME_NAVIO, :DEAD_LINE_CARGA, :NUMERO_BL, :DATA_BL, :DATA_EXPECTATIVA_SAIDA, :DATA_EXPECTATIVA_CHEGADA, :DADOS_BANCO, :NUMERO_CONTRATO, :DATA_TAXA_CAMBIO, :VALOR_TAXA_CAMBIO, :BANCO_CO_RESPONSAVEL, :NUMERO_SD, :NUMERO_RE, :MODO_TRANSPORTE, :ID_COMPANHIA_TRANSPORTE, :PORTO_ORIGEM, :PORTO_DESTINO, :OBSERVACAO, :DATA_SD, :DATA_AVERBACAO_SD, :DATA_APROVACAO_DOCUMENTO, :DATA_ASSINATURA_DOCUMENTO, :CODIGO_EMPRESA_FATURAMENTO, :DEAD_LINE_DRAFT, :PERCENTUAL_COMISSAO, :TIPO_COMISSAO, :DADOS_BANCO_COMISSAO, :CODIGO_AGENTE, :TIPO_DECLARACAO_EXP, :NUMERO_DECLARACAO_EXP, :DATA_DECLARACAO_EXP, :DATA_ENTREGA_DOCUMENTO, :VALOR_PREVISTO, :NUMERO_RUC, :CODIGO_DESPACHANTE))SQL");

// invoice-update-forwarder
const QString AlteraInvoice = QStringLiteral(R"SQL(update /*PROG# 7313*/ zelta_ven.invoice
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
  ID_INVOICE = :OLD_ID_INVOICE)SQL");

// invoice-delete
const QString ExcluiInvoice = QStringLiteral(R"SQL(delete /*PROG# 7313*/ from zelta_ven.invoice
where
  ID_INVOICE = :OLD_ID_INVOICE)SQL");

// latest-invoice-transport
const QString TransporteUltimaInvoice = QStringLiteral(R"SQL(  SELECT /*PRG# 7313*/ i.modo_transporte, 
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
                           WHERE t.id_ordem_venda = :id_ordem_venda) )SQL");

// invoice-number-take
const QString ProximoNumeroInvoice = QStringLiteral(R"SQL(Begin
   UPDATE ZELTA_VEN.PARAMETRO_EXPORTACAO 
      SET ULTIMO_NUMERO_INVOICE = NVL(ULTIMO_NUMERO_INVOICE, 0) + 1
    WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA;
   DELETE FROM ZELTA.ZELTA_SESSION WHERE NAME = 'ULTIMO_NUMERO_INVOICE';
   INSERT INTO ZELTA.ZELTA_SESSION (NAME, N_VALUE)
   SELECT 'ULTIMO_NUMERO_INVOICE', ULTIMO_NUMERO_INVOICE
     FROM ZELTA_VEN.PARAMETRO_EXPORTACAO
    WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA;
Commit;
end;)SQL");

// invoice-number-taken
const QString NumeroInvoiceTomado = QStringLiteral(
    R"SQL(SELECT N_VALUE ULTIMO_NUMERO_INVOICE FROM ZELTA.ZELTA_SESSION WHERE NAME = 'ULTIMO_NUMERO_INVOICE')SQL");

// invoice-number-exists-own
const QString NumeroInvoiceExiste = QStringLiteral(R"SQL(SELECT 1 existe 
  FROM zelta_ven.invoice i 
 WHERE i.numero_invoice = :numero_invoice )SQL");

// invoice-billed-container
const QString InvoiceFaturada = QStringLiteral(R"SQL(  SELECT /*PRG# 7313*/ 1 
    FROM ZELTA_VEN.CONTAINER C,
         ZELTA_VEN.PEDIDO P
   WHERE C.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
     AND P.SITUACAO          = 'F'
     AND C.ID_INVOICE        = :ID_INVOICE)SQL");

// invoice-totals-per-order
const QString TotaisInvoice = QStringLiteral(R"SQL( select /*PRG# 7313*/ 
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
        ) v )SQL");

// invoice-billed-commission
const QString VerificaPedFaturado = QStringLiteral(R"SQL(SELECT /*PROG# 7313*/ c.id_container, 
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
 ORDER BY h.data_fechamento DESC, h.id_historico_calculo_comissao DESC)SQL");

// default-agent
const QString AgentePadrao = QStringLiteral(
    R"SQL(SELECT codigo_agente_padrao FROM zelta_ven.parametro_exportacao WHERE codigo_empresa = :codigo_empresa)SQL");

// invoice-order-summary
const QString OrdemVendaInvoice = QStringLiteral(R"SQL(SELECT /*PRG #7309*/ o.id_ordem_venda, 
       o.descricao, 
       o.codigo_empresa || ' - ' || e.razao_social empresa, 
       o.numero_referencia_frigorifico, 
       o.numero_referencia_cliente, 
       o.shipping_marks 
  FROM zelta_ven.ordem_venda o, 
       zelta_fis.empresa e 
 WHERE e.codigo_empresa = o.codigo_empresa 
   AND o.id_ordem_venda = :id_ordem_venda)SQL");

// export-declaration-types
const QString TipoExportacao = QStringLiteral(R"SQL(SELECT 0 "Código", 'Declaração de Exportação' "Descrição" FROM DUAL 
UNION ALL 
SELECT 1, 'Declaração Simplificada de Exportação' FROM DUAL 
UNION ALL 
SELECT 2, 'Declaração Única de Exportação' FROM DUAL)SQL");

// invoice-carrier-lookup
const QString PesquisaCompanhia = QStringLiteral(
    R"SQL(SELECT /*PROG# 7309*/ Id_Companhia_Transporte "Código", descricao "Companhia de Transporte" FROM zelta_ven.companhia_transporte WHERE tipo = 'M')SQL");

// invoice-port-lookup
const QString PesquisaPorto = QStringLiteral(
    R"SQL(SELECT /*PROG# 7309*/ sequencial_porto "Código", descricao "Porto" FROM zelta_ven.porto WHERE modo_transporte = 'M')SQL");

// invoice-forwarder-lookup
const QString PesquisaDespachante = QStringLiteral(
    R"SQL(SELECT /*PRG# 7309*/ F.codigo_fornecedor "Código", F.razao_social "Razão Social" FROM zelta_mat.fornecedor F, zelta_ven.v_entidade E WHERE F.id_entidade = E.id_entidade)SQL");

// billing-company-lookup
const QString PesquisaEmpresaFaturamento = QStringLiteral(
    R"SQL(select /*PROG# 7309*/ codigo_empresa, razao_social from zelta_fis.empresa where zelta.permissao_empresa(empresa.codigo_empresa) = 1 order by razao_social)SQL");

// invoice-agent-lookup
const QString PesquisaAgente = QStringLiteral(
    R"SQL(SELECT /*PRG# 7313*/ R.codigo_representante "Código", R.razao_social "Razão Social" FROM zelta_fin.representante R, zelta_ven.v_entidade E WHERE R.id_entidade = E.id_entidade ORDER BY R.razao_social)SQL");

// invoice-bank-sending
const QString EnvioBanco = QStringLiteral(R"SQL(SELECT /*PROG# 7309*/ * FROM(
SELECT i.*
  FROM zelta_ven.invoice_envio_banco i
 WHERE i.Id_Invoice = :Id_Invoice
  ))SQL");

// invoice-bank-sending-insert
const QString InsereEnvioBanco = QStringLiteral(R"SQL(insert /*PROG# 7309*/ into ZELTA_VEN.INVOICE_ENVIO_BANCO
  (ID_INVOICE_ENVIO_BANCO, ID_INVOICE, NUMERO_COURRIER, DETALHES)
values
  (:ID_INVOICE_ENVIO_BANCO, :ID_INVOICE, :NUMERO_COURRIER, :DETALHES))SQL");

// invoice-bank-sending-update
const QString AlteraEnvioBanco = QStringLiteral(R"SQL(update /*PROG# 7309*/ ZELTA_VEN.INVOICE_ENVIO_BANCO
set
  NUMERO_COURRIER = :NUMERO_COURRIER,
  DETALHES = :DETALHES
where
  ID_INVOICE_ENVIO_BANCO = :OLD_ID_INVOICE_ENVIO_BANCO)SQL");

// invoice-bank-sending-delete
const QString ExcluiEnvioBanco = QStringLiteral(R"SQL(delete /*PROG# 7309*/ from ZELTA_VEN.INVOICE_ENVIO_BANCO
where
  ID_INVOICE_ENVIO_BANCO = :OLD_ID_INVOICE_ENVIO_BANCO)SQL");

// invoice-history-by-date
const QString Historico = QStringLiteral(R"SQL(SELECT /*PRG #7309*/ ovh.*,
       s.descricao descricao_situacao
  FROM zelta_ven.ordem_venda_historico ovh
      ,zelta_ven.situacao_invoice s
 WHERE ovh.id_situacao_invoice = s.id_situacao_invoice(+)
   AND ovh.id_invoice          = :id_invoice
 ORDER BY ovh.data)SQL");

// invoice-history-insert
const QString InsereHistorico = QStringLiteral(R"SQL(insert /*PRG #7309*/ into zelta_ven.ordem_venda_historico
  (ID_ORDEM_VENDA_HISTORICO, ID_INVOICE, DESCRICAO, DATA, DATA_CRIACAO, USUARIO_CRIACAO, DATA_ALTERACAO, USUARIO_ALTERACAO, ID_SITUACAO_INVOICE)
values
  (:ID_ORDEM_VENDA_HISTORICO, :ID_INVOICE, :DESCRICAO, :DATA, :DATA_CRIACAO, :USUARIO_CRIACAO, :DATA_ALTERACAO, :USUARIO_ALTERACAO, :ID_SITUACAO_INVOICE))SQL");

// invoice-history-update
const QString AlteraHistorico = QStringLiteral(R"SQL(update /*PRG #7309*/ zelta_ven.ordem_venda_historico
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
  ID_ORDEM_VENDA_HISTORICO = :OLD_ID_ORDEM_VENDA_HISTORICO)SQL");

// invoice-history-delete
const QString ExcluiHistorico = QStringLiteral(R"SQL(delete /*PRG #7309*/ from zelta_ven.ordem_venda_historico
where
  ID_ORDEM_VENDA_HISTORICO = :OLD_ID_ORDEM_VENDA_HISTORICO)SQL");

// invoice-situation-lookup
const QString PesquisaSituacao = QStringLiteral(
    R"SQL(SELECT /*PRG #8120*/ s.id_situacao_invoice "Código", s.descricao "Descrição" FROM zelta_ven.situacao_invoice s)SQL");

// invoice-situation
const QString SituacaoInvoice = QStringLiteral(
    R"SQL(SELECT /*PRG #7309*/ i.id_situacao_invoice, s.descricao   FROM zelta_ven.invoice i                ,zelta_ven.situacao_invoice s  WHERE i.id_invoice          = :id_invoice              AND i.id_situacao_invoice = s.id_situacao_invoice )SQL");

// invoice-generated-orders
const QString PedidosGerados = QStringLiteral(R"SQL(SELECT /*PRG #7309*/ DISTINCT g.* 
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
 ORDER BY g.data_emissao)SQL");

// invoice-planned-expenses
const QString DespesasPrevisao = QStringLiteral(R"SQL(SELECT /*PRG #7309*/ d.*, 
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
 ORDER BY d.codigo_conta_contabil)SQL");

// planned-expense-insert
const QString InsereDespesaPrevisao = QStringLiteral(R"SQL(insert into zelta_ven.invoice_despesa_previsao
  (id_invoice_despesa_previsao, id_invoice, codigo_empresa, codigo_conta_contabil, data_criacao, data_previsao, usuario_criacao, valor)
values
  (:id_invoice_despesa_previsao, :id_invoice, :codigo_empresa, :codigo_conta_contabil, :data_criacao, :data_previsao, :usuario_criacao, :valor))SQL");

// planned-expense-update
const QString AlteraDespesaPrevisao = QStringLiteral(R"SQL(update zelta_ven.invoice_despesa_previsao
set
  id_invoice = :id_invoice,
  codigo_empresa = :codigo_empresa,
  codigo_conta_contabil = :codigo_conta_contabil,
  data_previsao = :data_previsao,
  valor = :valor
where
  id_invoice_despesa_previsao = :OLD_id_invoice_despesa_previsao)SQL");

// planned-expense-delete
const QString ExcluiDespesaPrevisao = QStringLiteral(R"SQL(delete from zelta_ven.invoice_despesa_previsao
where
  id_invoice_despesa_previsao = :OLD_id_invoice_despesa_previsao)SQL");

// expense-account
const QString ContaDespesa = QStringLiteral(R"SQL(SELECT codigo_conta_contabil, descricao 
  FROM zelta_fis.conta_contabil         
 WHERE conta          = :conta          
   AND ativa          = 1 
   AND (     (codigo_empresa = :codigo_empresa)                               
          OR (codigo_empresa IN (SELECT e.codigo_empresa                      
                                   FROM zelta_fis.filial e                    
                                  WHERE e.codigo_empresa_filial = :codigo_empresa))  
       )
   AND zelta_fis.pkg_conta_contabil.possui_filhos(codigo_conta_contabil) = 0 )SQL");

// expense-account-lookup
const QString PesquisaContaDespesa =
    QStringLiteral(R"SQL(SELECT Conta "Conta", Classificacao "Classificação", Descricao "Descrição" 
  FROM zelta_fis.conta_contabil 
 WHERE ativa = 1 
   AND (codigo_empresa = :codigo_empresa 
        OR codigo_empresa IN (SELECT e.codigo_empresa FROM zelta_fis.filial e WHERE e.codigo_empresa_filial = :codigo_empresa)) 
   AND zelta_fis.pkg_conta_contabil.possui_filhos(codigo_conta_contabil) = 0 
 ORDER BY Classificacao)SQL");

// invoice-realised-expenses
const QString NotasDespesa = QStringLiteral(R"SQL(SELECT /*PRG #7309*/ cc.codigo_empresa, 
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
 ORDER BY cc.codigo_conta_contabil)SQL");

// invoice-expense-summary
const QString Despesas = QStringLiteral(R"SQL(SELECT /*PRG #7309*/ t.codigo_conta_contabil, 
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
 ORDER BY t.codigo_conta_contabil)SQL");

} // namespace zelta::exportorders::statements::invoices
