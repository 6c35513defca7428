#include "exportorders/containers/ContainerStatements.h"

namespace zelta::exportorders::statements::containers {

// container-list
const QString Containers = QStringLiteral(
    R"SQL(SELECT /*PROG# 7313*/ C.id_container, C.id_invoice, C.numero_container, C.data_carregamento, C.lacre, C.lacre_sif,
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
 ORDER BY C.id_invoice)SQL");

// container-insert
const QString InsereContainer = QStringLiteral(R"SQL(insert /*PROG# 7313*/ into zelta_ven.container
  (ID_CONTAINER, ID_INVOICE, NUMERO_CONTAINER, DATA_CARREGAMENTO, LACRE, LACRE_SIF, NUMERO_SD, NUMERO_RE, DATA_TAXA_CAMBIO, VALOR_TAXA_CAMBIO, VALOR_PREVISTO, DATA_PREVISTA, VALOR_ADIANTAMENTO, DATA_ADIANTAMENTO, OBSERVACAO_EXPEDICAO, TIPO_ESTUFAGEM, ID_ARMAZEM_EXPORTACAO, SEQUENCIAL_NOTA_REMESSA, SEQUENCIAL_TRANSPORTADORA, PLACA_VEICULO, CERTIFICADO_SANITARIO1, CERTIFICADO_SANITARIO2, CERTIFICADO_SANITARIO3, CERTIFICADO_SANITARIO4, NUMERO_RIEX, SD_RE_DIFERENTE_INVOICE, VALOR_FRETE, DATA_SAIDA_ARMAZEM, CAMBIO, FRETE_COMPANHIA, MARCA, DATA_ABATE, DATA_PRODUCAO, DATA_VALIDADE, VALOR_SEGURO, DESTACA_FRETE_SEGURO_NOTA, FATURAMENTO_ANTECIPADO, EXPORTACAO_INDIRETA, CODIGO_FORNECEDOR_IND, DATA_ABATE_FINAL, DATA_PRODUCAO_FINAL, DATA_VALIDADE_FINAL)
values
  (:ID_CONTAINER, :ID_INVOICE, :NUMERO_CONTAINER, :DATA_CARREGAMENTO, :LACRE, :LACRE_SIF, :NUMERO_SD, :NUMERO_RE, :DATA_TAXA_CAMBIO, :VALOR_TAXA_CAMBIO, :VALOR_PREVISTO, :DATA_PREVISTA, :VALOR_ADIANTAMENTO, :DATA_ADIANTAMENTO, :OBSERVACAO_EXPEDICAO, :TIPO_ESTUFAGEM, :ID_ARMAZEM_EXPORTACAO, :SEQUENCIAL_NOTA_REMESSA, :SEQUENCIAL_TRANSPORTADORA, :PLACA_VEICULO, :CERTIFICADO_SANITARIO1, :CERTIFICADO_SANITARIO2, :CERTIFICADO_SANITARIO3, :CERTIFICADO_SANITARIO4, :NUMERO_RIEX, :SD_RE_DIFERENTE_INVOICE, :VALOR_FRETE, :DATA_SAIDA_ARMAZEM, :CAMBIO, :FRETE_COMPANHIA, :MARCA, :DATA_ABATE, :DATA_PRODUCAO, :DATA_VALIDADE, :VALOR_SEGURO, :DESTACA_FRETE_SEGURO_NOTA, :FATURAMENTO_ANTECIPADO, :EXPORTACAO_INDIRETA, :CODIGO_FORNECEDOR_IND, :DATA_ABATE_FINAL, :DATA_PRODUCAO_FINAL, :DATA_VALIDADE_FINAL))SQL");

// container-update
const QString AlteraContainer = QStringLiteral(R"SQL(update /*PROG# 7313*/ zelta_ven.container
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
  ID_CONTAINER = :OLD_ID_CONTAINER)SQL");

// container-delete
const QString ExcluiContainer =
    QStringLiteral(R"SQL(delete /*PROG# 7313*/ from zelta_ven.container where ID_CONTAINER = :OLD_ID_CONTAINER)SQL");

// container-product-line-count
const QString VerificaProduto = QStringLiteral(
    R"SQL(SELECT /*PROG# 7313*/ COUNT(1) QUANTIDADE FROM ZELTA_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER = :ID_CONTAINER)SQL");

// warehouse-lookup
const QString PesquisaArmazem = QStringLiteral(
    R"SQL(select /*PRG# 7313*/ t.id_armazem_exportacao "Código", t.Nome "Armazem Exportação" from zelta_ven.armazem_exportacao t)SQL");

// remittance-note-lookup
const QString PesquisaNotaRemessa = QStringLiteral(
    R"SQL(SELECT /*PRG# 7313*/ n.nota_saida "Nota Saída",  n.Data_Emissao "Emissão", n.sequencial_pedido "Pedido", n.codigo_cliente "Cliente", c.razao_social "Razão Social", n.sequencial_nota_saida "Código"   FROM zelta_mat.nota_saida n, zelta_fin.cliente c, zelta_ven.remessa_armazenagem r  WHERE n.codigo_cliente = c.codigo_cliente AND r.sequencial_pedido = n.sequencial_pedido AND r.id_ordem_venda = %1   AND r.Id_Armazem_Exportacao = %2)SQL");

// transporter-lookup
const QString PesquisaTransportadora = QStringLiteral(
    R"SQL(SELECT /*PRG# 7313*/ t.sequencial_transportadora "Transportadora", t.razao_social "Razão Social" FROM zelta_ven.transportadora t )SQL");

// container-release-state
const QString EstadoLiberacao = QStringLiteral(R"SQL( SELECT /*PROG #7313*/ c.tipo_estufagem  
       ,c.sequencial_pedido 
       ,decode(c.sequencial_pedido,NULL,NULL,substr(zelta_ven.notas_pedido(c.sequencial_pedido),1,100)) nota 
       ,(SELECT count(1) 
           FROM zelta_ven.item_pedido_lote ipl 
               ,zelta_ven.item_pedido ip 
          WHERE ipl.sequencial_item_pedido = ip.sequencial_item_pedido 
            AND ip.sequencial_pedido = c.sequencial_pedido) iniciou_expedicao 
   FROM zelta_ven.container c 
  WHERE c.id_container = :id_container )SQL");

// container-undo-release
const QString DesfazLiberacao = QStringLiteral(R"SQL(BEGIN
  zelta_ven.pkg_container.desfazer_liberar_exped_fat(:id_container); 
END;)SQL");

// container-release-shipping
const QString LiberaExpedicao = QStringLiteral(R"SQL(BEGIN
  zelta_ven.pkg_container.liberar_expedicao_faturamento(:id_invoice,:id_container,1); 
END;)SQL");

// container-release-billing
const QString LiberaFaturamento = QStringLiteral(R"SQL(BEGIN
  zelta_ven.pkg_container.liberar_expedicao_faturamento(:id_invoice, :id_container, 0); 
END;)SQL");

// container-certificates
const QString Certificados = QStringLiteral(
    R"SQL(SELECT  /*PRG# 7312*/  C.*, DECODE(C.TIPO,'SA','Sanitário') DESCRICAO_TIPO FROM ZELTA_VEN.CONTAINER_CERTIFICADO C WHERE C.ID_CONTAINER = :ID_CONTAINER)SQL");

// container-certificate-insert
const QString InsereCertificado = QStringLiteral(
    R"SQL(insert into ZELTA_VEN.CONTAINER_CERTIFICADO (ID_CONTAINER_CERTIFICADO, ID_CONTAINER, TIPO, NUMERO)
values
  (:ID_CONTAINER_CERTIFICADO, :ID_CONTAINER, :TIPO, :NUMERO))SQL");

// container-certificate-update
const QString AlteraCertificado = QStringLiteral(
    R"SQL(update ZELTA_VEN.CONTAINER_CERTIFICADO set TIPO = :TIPO, NUMERO = :NUMERO where ID_CONTAINER_CERTIFICADO = :OLD_ID_CONTAINER_CERTIFICADO)SQL");

// container-certificate-delete
const QString ExcluiCertificado = QStringLiteral(
    R"SQL(delete from ZELTA_VEN.CONTAINER_CERTIFICADO where ID_CONTAINER_CERTIFICADO = :OLD_ID_CONTAINER_CERTIFICADO)SQL");

// container-indirect-export-notes
const QString ExportIndireta = QStringLiteral(
    R"SQL(select /*prg #7312*/ e.*, n.especie, n.serie, n.nota_entrada, n.data_entrada, decode(f.cgc, null, n.codigo_cliente, n.codigo_fornecedor) codigo_cliente_fornecedor, decode(f.cgc, null, c.razao_social, f.razao_social) nome_cliente_fornecedor from zelta_ven.container_export_indireta e, zelta_mat.nota_entrada n, zelta_mat.fornecedor f, zelta_fin.cliente c where e.sequencial_nota_entrada = n.sequencial_nota_entrada and n.codigo_fornecedor = f.codigo_fornecedor(+) and n.codigo_cliente = c.codigo_cliente (+) and e.id_container = :id_container)SQL");

// container-indirect-export-insert
const QString InsereExportIndireta = QStringLiteral(
    R"SQL(insert into zelta_ven.container_export_indireta (ID_CONTAINER_EXPORT_INDIRETA, ID_CONTAINER, SEQUENCIAL_NOTA_ENTRADA)
values
  (:ID_CONTAINER_EXPORT_INDIRETA, :ID_CONTAINER, :SEQUENCIAL_NOTA_ENTRADA))SQL");

// container-indirect-export-update
const QString AlteraExportIndireta = QStringLiteral(R"SQL(update zelta_ven.container_export_indireta
set
  SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
where
  ID_CONTAINER_EXPORT_INDIRETA = :OLD_ID_CONTAINER_EXPORT_INDIRETA)SQL");

// container-indirect-export-delete
const QString ExcluiExportIndireta = QStringLiteral(R"SQL(delete from zelta_ven.container_export_indireta
where
  ID_CONTAINER_EXPORT_INDIRETA = :OLD_ID_CONTAINER_EXPORT_INDIRETA)SQL");

// container-indirect-export-clear
const QString LimpaExportIndireta =
    QStringLiteral(R"SQL( delete from zelta_ven.container_export_indireta where id_container = :id_container )SQL");

// container-shipping-marks
const QString ShipingMarks =
    QStringLiteral(R"SQL(select * from zelta_ven.container_shiping where id_container = :id_container)SQL");

// container-shipping-mark-insert
const QString InsereShipingMark =
    QStringLiteral(R"SQL(insert into ZELTA_VEN.CONTAINER_SHIPING (ID_CONTAINER_SHIPING, ID_CONTAINER, SHIPING_MARK )
values
  (:ID_CONTAINER_SHIPING, :ID_CONTAINER, :SHIPING_MARK))SQL");

// container-shipping-mark-update
const QString AlteraShipingMark = QStringLiteral(
    R"SQL(update ZELTA_VEN.CONTAINER_SHIPING set SHIPING_MARK = :SHIPING_MARK where ID_CONTAINER_SHIPING = :OLD_ID_CONTAINER_SHIPING)SQL");

// container-shipping-mark-delete
const QString ExcluiShipingMark = QStringLiteral(
    R"SQL(delete from ZELTA_VEN.CONTAINER_SHIPING where ID_CONTAINER_SHIPING = :OLD_ID_CONTAINER_SHIPING)SQL");

// container-sales-order-situation
const QString ConsultaPedido = QStringLiteral(
    R"SQL(SELECT /*PRG #7312*/ c.sequencial_pedido, p.situacao FROM zelta_ven.container c, zelta_ven.pedido p WHERE c.sequencial_pedido = p.sequencial_pedido AND c.id_container = :id_container)SQL");

// container-freight-title
const QString TituloPagar = QStringLiteral(
    R"SQL(SELECT /*PRG #7312*/ c.titulo_pagar_frete, t.numero_titulo, t.data_vencimento FROM zelta_ven.container c, zelta_fin.titulo_pagar t WHERE c.Id_Container = :id_container AND c.titulo_pagar_frete = t.sequencial_titulo_pagar)SQL");

// container-warehouse-lookup
const QString PesquisaArmazemContainer = QStringLiteral(
    R"SQL(select /*PRG# 7312*/ t.id_armazem_exportacao "Código", t.Nome "Armazem Exportação" from zelta_ven.armazem_exportacao t)SQL");

// container-transporter-lookup
const QString PesquisaTransportadoraContainer = QStringLiteral(
    R"SQL(SELECT /*PRG# 7312*/ t.sequencial_transportadora "Transportadora", t.razao_social "Razão Social" FROM zelta_ven.transportadora t, zelta_ven.v_entidade e where t.id_entidade = e.id_entidade )SQL");

// container-supplier-lookup
const QString PesquisaFornecedor = QStringLiteral(
    R"SQL(SELECT /*PRG# 7312*/ f.codigo_fornecedor "Fornecedor", f.razao_social "Razão Social" FROM zelta_mat.fornecedor f, zelta_ven.v_entidade e where f.id_entidade = e.id_entidade )SQL");

// container-shipping-place-choices
const QString LocaisExpedicao = QStringLiteral(
    R"SQL(SELECT 'L' codigo , 'Local' descricao FROM DUAL union all SELECT 'A' codigo , 'Armazem' descricao FROM DUAL)SQL");

// incoming-notes-lookup
const QString PesquisaNotaEntrada = QStringLiteral(
    R"SQL( SELECT N.ESPECIE "Espécie",         N.SERIE "Série",         N.NOTA_ENTRADA "Documento",         N.DATA_ENTRADA "Data Entrada",         N.SEQUENCIAL_NOTA_ENTRADA "Chave"    FROM ZELTA_MAT.NOTA_ENTRADA N,         ZELTA_FIS.MODELO_DOCUMENTO_EFD M   WHERE N.ID_MODELO_DOCUMENTO_EFD = M.ID_MODELO_DOCUMENTO_EFD     AND M.CODIGO = '55'     AND N.SITUACAO = 'F'     AND N.CODIGO_FORNECEDOR =  %1    AND NOT EXISTS (SELECT 1                       FROM ZELTA_VEN.CONTAINER_EXPORT_INDIRETA C                      WHERE C.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA                        AND C.ID_CONTAINER = %2)   ORDER BY N.DATA_ENTRADA DESC )SQL");

// destination-invoice-lookup
const QString PesquisaInvoiceDestino = QStringLiteral(
    R"SQL(SELECT numero_invoice "Invoice", numero_reserva "Reserva", nome_navio "Navio", numero_bl "No. BL" FROM zelta_ven.invoice WHERE id_ordem_venda = %1)SQL");

// destination-invoice-own-order
const QString InvoiceDestino = QStringLiteral(R"SQL(select id_invoice from zelta_ven.invoice 
 where numero_invoice = :numero_invoice 
   and id_ordem_venda = :id_ordem_venda )SQL");

// container-copy
const QString CopiaContainer = QStringLiteral(R"SQL(BEGIN
  zelta_ven.pkg_container.copiar(:id_container, :id_invoice_destino, :quantidade); 
END;)SQL");

// order-container-products
const QString ProdutosContainersOrdem = QStringLiteral(
    R"SQL(   select case when cp.codigo_empresa = pd.codigo_empresa  then 'FATURAMENTO' ELSE 'TRANSFERENCIA' END TIPO_EXPEDICAO,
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
    order by cp.id_container, cp.sequencia_embarque, cp.codigo_empresa)SQL");

// order-container-product-update
const QString AlteraProdutoOrdem = QStringLiteral(R"SQL(update /*PROG# 7313*/ zelta_ven.container_produto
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
  ID_CONTAINER = :OLD_ID_CONTAINER and CODIGO_EMPRESA = :OLD_CODIGO_EMPRESA and SEQUENCIAL_PRODUTO = :OLD_SEQUENCIAL_PRODUTO)SQL");

// order-container-product-insert
const QString InsereProdutoOrdem = QStringLiteral(R"SQL(insert /*PROG# 7313*/ into zelta_ven.container_produto
  (ID_CONTAINER_PRODUTO, ID_CONTAINER, SEQUENCIAL_PRODUTO, TIPO_UNIDADE, QUANTIDADE, VALOR, VALOR_UNITARIO_FOB, VALOR_FRETE, QUANTIDADE_EXPEDIDO, PESO_EXPEDIDO, PERMITE_CARREGAR_PRODUCAO_DIA, DESATIVAR_CONTRATO, DESATIVAR_TOLERANCIA_EXPEDICAO, SEQUENCIA_EMBARQUE, CODIGO_EMPRESA, VALOR_DESCONTO_TRANSFERENCIA, PESO_BRUTO_EXPEDIDO)
values
  (:ID_CONTAINER_PRODUTO, :ID_CONTAINER, :SEQUENCIAL_PRODUTO, :TIPO_UNIDADE, :QUANTIDADE, :VALOR, :VALOR_UNITARIO_FOB, :VALOR_FRETE, :QUANTIDADE_EXPEDIDO, :PESO_EXPEDIDO, :PERMITE_CARREGAR_PRODUCAO_DIA, :DESATIVAR_CONTRATO, :DESATIVAR_TOLERANCIA_EXPEDICAO, :SEQUENCIA_EMBARQUE, :CODIGO_EMPRESA, :VALOR_DESCONTO_TRANSFERENCIA, :PESO_BRUTO_EXPEDIDO))SQL");

// order-container-product-delete
const QString ExcluiProdutoOrdem = QStringLiteral(R"SQL(delete /*PROG# 7313*/ from zelta_ven.container_produto
where
  ID_CONTAINER = :OLD_ID_CONTAINER and CODIGO_EMPRESA = :OLD_CODIGO_EMPRESA and SEQUENCIAL_PRODUTO = :OLD_SEQUENCIAL_PRODUTO)SQL");

// order-item-unit-prices
const QString LocalizaItem = QStringLiteral(R"SQL(SELECT /*PROG# 7313*/  oi.valor_unitario valor, count(*) over() qtde
  FROM zelta_ven.ordem_venda_item oi
 WHERE oi.id_ordem_venda = DECODE(:id_ordem_venda,0,oi.id_ordem_venda,:id_ordem_venda)
   AND oi.sequencial_produto = DECODE(:sequencial_produto,0, oi.sequencial_produto, :sequencial_produto))SQL");

// order-item-fob-prices
const QString LocalizaProduto = QStringLiteral(
    R"SQL(SELECT /*PROG# 7313*/ oi.valor_unitario_fob, oi.valor_frete, oi.valor_unitario, count(*) over() qtde
  FROM zelta_ven.ordem_venda_item oi
 WHERE oi.id_ordem_venda = DECODE(:id_ordem_venda,0,oi.id_ordem_venda,:id_ordem_venda)
   AND oi.sequencial_produto = DECODE(:sequencial_produto,0, oi.sequencial_produto, :sequencial_produto))SQL");

// container-product-company-lookup
const QString PesquisaEmpresaProduto = QStringLiteral(
    R"SQL(SELECT /*PRG# 7313*/ codigo_empresa "Código", razao_social "Razão Social" FROM zelta_fis.Empresa E)SQL");

// container-product-lookup
const QString PesquisaProdutoOrdem = QStringLiteral(
    R"SQL(SELECT /*PRG# 7313*/ codigo_produto "Código", descricao "Descrição" FROM zelta_ven.produto P WHERE EXISTS (select 1 from zelta_ven.ordem_venda_item OI                 where OI.sequencial_produto = P.sequencial_produto                   and OI.id_ordem_venda     = %1 ))SQL");

// order-item-prices-of-product
const QString DadosProdutoOrdem =
    QStringLiteral(R"SQL(select /*PRG# 7313*/ oi.tipo_unidade, oi.valor_unitario, oi.valor_unitario_fob, oi.valor_frete
  from zelta_ven.ordem_venda_item oi, zelta_ven.produto p 
 where p.sequencial_produto = oi.sequencial_produto 
   and oi.id_ordem_venda    = :id_ordem_venda 
   and p.codigo_produto     = :codigo_produto )SQL");

// remittance-note-products
const QString ProdutosNotaRemessa = QStringLiteral(R"SQL(select /*PRG# 7313*/ ra.codigo_empresa_armazenagem, 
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
   AND n.sequencial_nota_saida   = :sequencial_nota_saida )SQL");

// container-products
const QString ProdutosContainer = QStringLiteral(R"SQL(select t.* from (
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
 order by id_container, sequencia_embarque, codigo_empresa)SQL");

// container-product-insert
const QString InsereContainerProduto = QStringLiteral(R"SQL(insert /*PROG# 7313*/ into zelta_ven.container_produto
  (ID_CONTAINER_PRODUTO, ID_CONTAINER, SEQUENCIAL_PRODUTO, TIPO_UNIDADE, QUANTIDADE, VALOR, VALOR_UNITARIO_FOB, VALOR_FRETE, QUANTIDADE_EXPEDIDO, PESO_EXPEDIDO, PERMITE_CARREGAR_PRODUCAO_DIA, DESATIVAR_CONTRATO, DESATIVAR_TOLERANCIA_EXPEDICAO, SEQUENCIA_EMBARQUE, CODIGO_EMPRESA, VALOR_DESCONTO_TRANSFERENCIA, PESO_BRUTO_EXPEDIDO, DESCRICAO_CLIENTE, NUMERO_RE, DRAWBACK, LOCAL_EXPEDICAO)
values
  (:ID_CONTAINER_PRODUTO, :ID_CONTAINER, :SEQUENCIAL_PRODUTO, :TIPO_UNIDADE, :QUANTIDADE, :VALOR, :VALOR_UNITARIO_FOB, :VALOR_FRETE, :QUANTIDADE_EXPEDIDO, :PESO_EXPEDIDO, :PERMITE_CARREGAR_PRODUCAO_DIA, :DESATIVAR_CONTRATO, :DESATIVAR_TOLERANCIA_EXPEDICAO, :SEQUENCIA_EMBARQUE, :CODIGO_EMPRESA, :VALOR_DESCONTO_TRANSFERENCIA, :PESO_BRUTO_EXPEDIDO, :DESCRICAO_CLIENTE, :NUMERO_RE, :DRAWBACK, :LOCAL_EXPEDICAO))SQL");

// container-product-update
const QString AlteraContainerProduto = QStringLiteral(R"SQL(UPDATE /*PROG# 7313*/ ZELTA_VEN.CONTAINER_PRODUTO SET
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
  ID_CONTAINER_PRODUTO = :OLD_ID_CONTAINER_PRODUTO)SQL");

// container-product-delete
const QString ExcluiContainerProduto = QStringLiteral(
    R"SQL(delete /*PROG# 7313*/ from zelta_ven.container_produto where ID_CONTAINER_PRODUTO = :OLD_ID_CONTAINER_PRODUTO)SQL");

// container-billing-company
const QString EmpresaFaturamentoContainer = QStringLiteral(
    R"SQL(SELECT /*PROG #7313*/ i.codigo_empresa_faturamento   FROM zelta_ven.invoice i,                zelta_ven.container c         WHERE c.id_invoice = i.id_invoice     AND c.id_container = :id_container)SQL");

// container-company-sequence
const QString SequenciaEmpresa = QStringLiteral(
    R"SQL(Select /*PRG #7312*/ DISTINCT cp.sequencia_embarque   FROM zelta_ven.container_produto cp                WHERE cp.id_container   = :id_container               AND cp.codigo_empresa = :codigo_empresa )SQL");

// order-item-of-product
const QString ItemOrdemProduto = QStringLiteral(R"SQL(select /*PRG# 7313*/ 1 
  from zelta_ven.ordem_venda_item 
 where id_ordem_venda     = :id_ordem_venda 
   and sequencial_produto = :sequencial_produto )SQL");

// product-loads-production-day
const QString CarregaProducaoDia =
    QStringLiteral(R"SQL( Select /*PRG# 7313*/ permite_carregar_producao_dia from zelta_ven.produto 
  Where sequencial_produto = :sequencial_produto )SQL");

// container-sequence-in-use
const QString SequenciaEmUso = QStringLiteral(
    R"SQL(SELECT /*PRG# 7313*/                                                  (e.codigo_empresa || ' - ' || e.razao_social) empresa   FROM zelta_ven.container_produto cp,                              zelta_fis.empresa e                                    WHERE cp.codigo_empresa     = e.codigo_empresa                 AND cp.id_container       = :id_Container                    AND cp.codigo_empresa     <> :codigo_empresa                 AND cp.sequencia_embarque = :sequencia_embarque)SQL");

// container-product-fix-ids-own
const QString CorrigeIdProdutos = QStringLiteral(R"SQL(BEGIN 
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
 
END;)SQL");

// order-item-field-check-valor-unitario
const QString VerificaValorUnitario = QStringLiteral(R"SQL( SELECT /*PRG #8209*/ 1 
  FROM zelta_ven.ordem_venda_item oi, 
  zelta_ven.produto p 
  WHERE p.sequencial_produto  = oi.sequencial_produto 
  AND oi.id_ordem_venda  = :id_ordem_venda 
  AND p.codigo_produto  = :codigo_produto 
  AND oi.valor_unitario  = :valor_unitario)SQL");

// order-item-field-check-valor-unitario-fob
const QString VerificaValorUnitarioFob = QStringLiteral(R"SQL( SELECT /*PRG #8209*/ 1 
  FROM zelta_ven.ordem_venda_item oi, 
  zelta_ven.produto p 
  WHERE p.sequencial_produto  = oi.sequencial_produto 
  AND oi.id_ordem_venda  = :id_ordem_venda 
  AND p.codigo_produto  = :codigo_produto 
  AND oi.valor_unitario_fob  = :valor_unitario_fob)SQL");

// product-line-company-lookup
const QString PesquisaEmpresaLinha = QStringLiteral(
    R"SQL(SELECT /*PRG #8209*/ codigo_empresa "Código", razao_social "Razão Social" FROM zelta_fis.Empresa E)SQL");

// product-line-product-lookup
const QString PesquisaProdutoLinha =
    QStringLiteral(R"SQL(SELECT /*PRG #8209*/ codigo_produto "Código", descricao "Descrição" FROM zelta_ven.produto P
 WHERE EXISTS (select 1 from zelta_ven.ordem_venda_item OI where OI.sequencial_produto = P.sequencial_produto and OI.id_ordem_venda = %1 ))SQL");

// product-line-item-data
const QString DadosItemLinha = QStringLiteral(
    R"SQL(select /*PRG #8209*/ oi.sequencial_produto, oi.tipo_unidade, oi.valor_unitario, oi.valor_unitario_fob, oi.valor_frete
 , ( select descricao
  from zelta_ven.produto_pcp pcp
  where p.sequencial_produto = pcp.sequencial_produto
  and pcp.id_idioma = :id_idioma ) descricao_produto_idioma
  from zelta_ven.ordem_venda_item oi, zelta_ven.produto p
 where p.sequencial_produto = oi.sequencial_produto
  and oi.id_ordem_venda  = :id_ordem_venda
  and p.codigo_produto  = :codigo_produto)SQL");

// product-line-price-lookup
const QString PesquisaPrecoLinha = QStringLiteral(
    R"SQL(SELECT /*PRG #8209*/  oi.valor_unitario "Valor Unitário",  p.codigo_produto "Código",  p.descricao "Descrição"
  FROM zelta_ven.ordem_venda_item oi  ,zelta_ven.produto p
 WHERE oi.sequencial_produto = p.sequencial_produto  AND oi.sequencial_produto = %1  AND oi.id_ordem_venda  = %2)SQL");

// product-line-fob-price-lookup
const QString PesquisaPrecoFobLinha = QStringLiteral(
    R"SQL(SELECT /*PRG #8209*/  oi.valor_unitario_fob "Valor Unitário",  p.codigo_produto "Código",  p.descricao "Descrição"
  FROM zelta_ven.ordem_venda_item oi  ,zelta_ven.produto p
 WHERE oi.sequencial_produto = p.sequencial_produto  AND oi.sequencial_produto = %1  AND oi.id_ordem_venda  = %2)SQL");

// shipping-criteria
const QString CriteriosExpedicao = QStringLiteral(R"SQL(SELECT *
 FROM(
      SELECT C.*
        FROM ZELTA_VEN.CRITERIO_EXPEDICAO_CONTAINER C
       WHERE C.ID_CONTAINER_PRODUTO       = :ID_CONTAINER_PRODUTO
      ))SQL");

// shipping-criterion-insert
const QString InsereCriterio = QStringLiteral(R"SQL(insert into /*PROG# 7537*/ ZELTA_VEN.CRITERIO_EXPEDICAO_CONTAINER
  (ID_CRITERIO_EXP_CONTAINER, ID_CONTAINER_PRODUTO, ID_CONTAINER, CODIGO_EMPRESA, SEQUENCIAL_PRODUTO, DATA_INICIAL, DATA_FINAL, QUANTIDADE, USUARIO_CRIACAO)
values
  (:ID_CRITERIO_EXP_CONTAINER, :ID_CONTAINER_PRODUTO, :ID_CONTAINER, :CODIGO_EMPRESA, :SEQUENCIAL_PRODUTO, :DATA_INICIAL, :DATA_FINAL, :QUANTIDADE, :USUARIO_CRIACAO))SQL");

// shipping-criterion-update
const QString AlteraCriterio = QStringLiteral(R"SQL(update /*PROG# 7537*/ ZELTA_VEN.CRITERIO_EXPEDICAO_CONTAINER
set
  DATA_INICIAL = :DATA_INICIAL,
  DATA_FINAL = :DATA_FINAL,
  QUANTIDADE = :QUANTIDADE,
  USUARIO_CRIACAO = :USUARIO_CRIACAO
where
  ID_CRITERIO_EXP_CONTAINER = :OLD_ID_CRITERIO_EXP_CONTAINER)SQL");

// shipping-criterion-delete
const QString ExcluiCriterio = QStringLiteral(R"SQL(delete from /*PROG# 7537*/ ZELTA_VEN.CRITERIO_EXPEDICAO_CONTAINER
where
  ID_CRITERIO_EXP_CONTAINER = :OLD_ID_CRITERIO_EXP_CONTAINER)SQL");

// container-products-with-criterion
const QString ProdutosComCriterio = QStringLiteral(R"SQL(SELECT *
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
     ))SQL");

// shipping-criteria-other-total
const QString TotalOutrosCriterios = QStringLiteral(R"SQL( SELECT /*PROG# 7537*/ SUM(C.QUANTIDADE) QUANTIDADE
   FROM ZELTA_VEN.CRITERIO_EXPEDICAO_CONTAINER C
   WHERE C.ID_CONTAINER_PRODUTO  = :ID_CONTAINER_PRODUTO
   AND C.ID_CRITERIO_EXP_CONTAINER <> :ID_CRITERIO_EXP_CONTAINER)SQL");

// shipping-criterion-copy
const QString CopiaCriterio = QStringLiteral(R"SQL( INSERT INTO /*PROG# 7537*/ ZELTA_VEN.CRITERIO_EXPEDICAO_CONTAINER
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
   :QUANTIDADE))SQL");

// shipping-criterion-remove
const QString RemoveCriterio = QStringLiteral(R"SQL(DELETE /*PROG# 7537*/ ZELTA_VEN.CRITERIO_EXPEDICAO_CONTAINER
 WHERE ID_CONTAINER = :ID_CONTAINER
  AND ID_CONTAINER_PRODUTO  = :ID_CONTAINER_PRODUTO
  AND CODIGO_EMPRESA  = :CODIGO_EMPRESA
  AND SEQUENCIAL_PRODUTO  = :SEQUENCIAL_PRODUTO
  AND DATA_INICIAL = :DATA_INICIAL
  AND DATA_FINAL  = :DATA_FINAL
  AND QUANTIDADE  = :QUANTIDADE)SQL");

} // namespace zelta::exportorders::statements::containers
