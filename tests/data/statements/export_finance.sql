-- Statements of the financial side of the export orders: exchange-contract movements with their
-- balances and lookups, the discounts of an order and the financial views of the detail window.
-- Statements are separated by lines holding "/".

-- id: contract-movements — exchange-contract movements of a company and period
SELECT * FROM(
SELECT M.ID_MOVIMENTO_CONTRATO_CAMBIO, M.ID_CONTRATO_CAMBIO, M.ID_INVOICE, M.CODIGO_EMPRESA, M.DATA_CRIACAO,
       M.USUARIO_CRIACAO, NVL(M.DATA_MOVIMENTO, TRUNC(M.DATA_CRIACAO)) DATA_MOVIMENTO, M.VALOR, M.ADIANTAMENTO,
       M.OBSERVACAO, M.DATA_LIQUIDACAO, I.NUMERO_INVOICE, IND.CIFRA,
       DECODE(C.OPERACAO,'P', 'Pronto', 'C', 'ACC', 'E', 'ACE')  || ' - ' || C.NUMERO_CONTRATO NUMERO_CONTRATO,
       O.NUMERO_REFERENCIA_FRIGORIFICO ORDEM_VENDA, IND.CODIGO_INDICE,
       DECODE(M.TAXA_CONVERSAO, NULL, (SELECT MI.VALOR FROM ZELTA_FIN.MOVIMENTO_INDICE MI WHERE MI.CODIGO_INDICE = IND.CODIGO_INDICE AND MI.DATA = M.DATA_LIQUIDACAO), M.TAXA_CONVERSAO) TAXA_CONVERSAO,
       M.SEQUENCIAL_NOTA_SAIDA, NS.NOTA_SAIDA,
       decode(nvl(NS.NOTA_SAIDA,0),0,'','NF: '||NS.NOTA_SAIDA||' Serie: '||NS.SERIE||' Valor: '||INDN.CIFRA||' '||TO_CHAR(NS.VALOR_TOTAL, 'fm9G999G999G999D99')) DESC_NOTA_SAIDA
  FROM ZELTA_FIN.MOVIMENTO_CONTRATO_CAMBIO M, ZELTA_VEN.INVOICE I, ZELTA_FIN.CONTRATO_CAMBIO C, ZELTA_FIN.INDICE IND,
       ZELTA_VEN.ORDEM_VENDA O, ZELTA_MAT.NOTA_SAIDA NS, ZELTA_FIN.INDICE INDN
 WHERE M.CODIGO_EMPRESA = DECODE(:CODIGO_EMPRESA, 0, M.CODIGO_EMPRESA, :CODIGO_EMPRESA)
   AND NVL(M.DATA_MOVIMENTO, TRUNC(M.DATA_CRIACAO)) BETWEEN :DATA_INICIAL AND :DATA_FINAL
   AND M.ID_INVOICE = I.ID_INVOICE
   AND C.MOEDA = IND.CODIGO_INDICE (+)
   AND M.ID_CONTRATO_CAMBIO = C.ID_CONTRATO_CAMBIO
   AND M.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA(+)
   AND NS.CODIGO_INDICE = INDN.CODIGO_INDICE (+)
   AND I.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA
  )
/

-- id: contract-movements-of-invoice — exchange-contract movements of one invoice (invoice mode)
-- fill: invoice 345 written as digits
SELECT * FROM(
SELECT M.ID_MOVIMENTO_CONTRATO_CAMBIO, M.ID_CONTRATO_CAMBIO, M.ID_INVOICE, M.CODIGO_EMPRESA, M.DATA_CRIACAO,
       M.USUARIO_CRIACAO, NVL(M.DATA_MOVIMENTO, TRUNC(M.DATA_CRIACAO)) DATA_MOVIMENTO, M.VALOR, M.ADIANTAMENTO,
       M.OBSERVACAO, M.DATA_LIQUIDACAO, I.NUMERO_INVOICE, IND.CIFRA,
       DECODE(C.OPERACAO,'P', 'Pronto', 'C', 'ACC', 'E', 'ACE')  || ' - ' || C.NUMERO_CONTRATO NUMERO_CONTRATO,
       O.NUMERO_REFERENCIA_FRIGORIFICO ORDEM_VENDA, IND.CODIGO_INDICE,
       DECODE(M.TAXA_CONVERSAO, NULL, (SELECT MI.VALOR FROM ZELTA_FIN.MOVIMENTO_INDICE MI WHERE MI.CODIGO_INDICE = IND.CODIGO_INDICE AND MI.DATA = M.DATA_LIQUIDACAO), M.TAXA_CONVERSAO) TAXA_CONVERSAO,
       M.SEQUENCIAL_NOTA_SAIDA, NS.NOTA_SAIDA,
       decode(nvl(NS.NOTA_SAIDA,0),0,'','NF: '||NS.NOTA_SAIDA||' Serie: '||NS.SERIE||' Valor: '||INDN.CIFRA||' '||TO_CHAR(NS.VALOR_TOTAL, 'fm9G999G999G999D99')) DESC_NOTA_SAIDA
  FROM ZELTA_FIN.MOVIMENTO_CONTRATO_CAMBIO M, ZELTA_VEN.INVOICE I, ZELTA_FIN.CONTRATO_CAMBIO C, ZELTA_FIN.INDICE IND,
       ZELTA_VEN.ORDEM_VENDA O, ZELTA_MAT.NOTA_SAIDA NS, ZELTA_FIN.INDICE INDN
 WHERE M.CODIGO_EMPRESA = DECODE(:CODIGO_EMPRESA, 0, M.CODIGO_EMPRESA, :CODIGO_EMPRESA)
   AND NVL(M.DATA_MOVIMENTO, TRUNC(M.DATA_CRIACAO)) BETWEEN :DATA_INICIAL AND :DATA_FINAL
   AND M.ID_INVOICE = I.ID_INVOICE
   AND C.MOEDA = IND.CODIGO_INDICE (+)
   AND M.ID_CONTRATO_CAMBIO = C.ID_CONTRATO_CAMBIO
   AND M.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA(+)
   AND NS.CODIGO_INDICE = INDN.CODIGO_INDICE (+)
   AND I.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA
  )
WHERE ID_INVOICE = 345
/

-- id: contract-movement-of-invoice — one exchange-contract movement of an invoice (invoice mode)
-- fill: invoice 345 and movement 9 written as digits
SELECT * FROM(
SELECT M.ID_MOVIMENTO_CONTRATO_CAMBIO, M.ID_CONTRATO_CAMBIO, M.ID_INVOICE, M.CODIGO_EMPRESA, M.DATA_CRIACAO,
       M.USUARIO_CRIACAO, NVL(M.DATA_MOVIMENTO, TRUNC(M.DATA_CRIACAO)) DATA_MOVIMENTO, M.VALOR, M.ADIANTAMENTO,
       M.OBSERVACAO, M.DATA_LIQUIDACAO, I.NUMERO_INVOICE, IND.CIFRA,
       DECODE(C.OPERACAO,'P', 'Pronto', 'C', 'ACC', 'E', 'ACE')  || ' - ' || C.NUMERO_CONTRATO NUMERO_CONTRATO,
       O.NUMERO_REFERENCIA_FRIGORIFICO ORDEM_VENDA, IND.CODIGO_INDICE,
       DECODE(M.TAXA_CONVERSAO, NULL, (SELECT MI.VALOR FROM ZELTA_FIN.MOVIMENTO_INDICE MI WHERE MI.CODIGO_INDICE = IND.CODIGO_INDICE AND MI.DATA = M.DATA_LIQUIDACAO), M.TAXA_CONVERSAO) TAXA_CONVERSAO,
       M.SEQUENCIAL_NOTA_SAIDA, NS.NOTA_SAIDA,
       decode(nvl(NS.NOTA_SAIDA,0),0,'','NF: '||NS.NOTA_SAIDA||' Serie: '||NS.SERIE||' Valor: '||INDN.CIFRA||' '||TO_CHAR(NS.VALOR_TOTAL, 'fm9G999G999G999D99')) DESC_NOTA_SAIDA
  FROM ZELTA_FIN.MOVIMENTO_CONTRATO_CAMBIO M, ZELTA_VEN.INVOICE I, ZELTA_FIN.CONTRATO_CAMBIO C, ZELTA_FIN.INDICE IND,
       ZELTA_VEN.ORDEM_VENDA O, ZELTA_MAT.NOTA_SAIDA NS, ZELTA_FIN.INDICE INDN
 WHERE M.CODIGO_EMPRESA = DECODE(:CODIGO_EMPRESA, 0, M.CODIGO_EMPRESA, :CODIGO_EMPRESA)
   AND NVL(M.DATA_MOVIMENTO, TRUNC(M.DATA_CRIACAO)) BETWEEN :DATA_INICIAL AND :DATA_FINAL
   AND M.ID_INVOICE = I.ID_INVOICE
   AND C.MOEDA = IND.CODIGO_INDICE (+)
   AND M.ID_CONTRATO_CAMBIO = C.ID_CONTRATO_CAMBIO
   AND M.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA(+)
   AND NS.CODIGO_INDICE = INDN.CODIGO_INDICE (+)
   AND I.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA
  )
WHERE ID_INVOICE = 345
AND ID_MOVIMENTO_CONTRATO_CAMBIO = 9
/

-- id: contract-movement-insert — insert of an exchange-contract movement
-- fill: assembled from the column list in its order in the update object's layout
insert into /*PROG# 7548*/  ZELTA_FIN.MOVIMENTO_CONTRATO_CAMBIO
  (ID_MOVIMENTO_CONTRATO_CAMBIO, ID_CONTRATO_CAMBIO, ID_INVOICE, CODIGO_EMPRESA, DATA_MOVIMENTO, VALOR, ADIANTAMENTO, DATA_LIQUIDACAO, TAXA_CONVERSAO, SEQUENCIAL_NOTA_SAIDA)
values
  (:ID_MOVIMENTO_CONTRATO_CAMBIO, :ID_CONTRATO_CAMBIO, :ID_INVOICE, :CODIGO_EMPRESA, :DATA_MOVIMENTO, :VALOR, :ADIANTAMENTO, :DATA_LIQUIDACAO, :TAXA_CONVERSAO, :SEQUENCIAL_NOTA_SAIDA)
/

-- id: contract-movement-update — update of an exchange-contract movement
-- fill: assembled from the column list in its order in the update object's layout
update /*PROG# 7548*/ ZELTA_FIN.MOVIMENTO_CONTRATO_CAMBIO
set
  ID_CONTRATO_CAMBIO = :ID_CONTRATO_CAMBIO,
  ID_INVOICE = :ID_INVOICE,
  DATA_MOVIMENTO = :DATA_MOVIMENTO,
  VALOR = :VALOR,
  ADIANTAMENTO = :ADIANTAMENTO,
  DATA_LIQUIDACAO = :DATA_LIQUIDACAO,
  TAXA_CONVERSAO = :TAXA_CONVERSAO,
  SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
where
  ID_MOVIMENTO_CONTRATO_CAMBIO = :OLD_ID_MOVIMENTO_CONTRATO_CAMBIO
/

-- id: contract-movement-delete — delete of an exchange-contract movement
-- fill: assembled from the column list in its order in the update object's layout
delete /*PROG# 7548*/ from ZELTA_FIN.MOVIMENTO_CONTRATO_CAMBIO
where
  ID_MOVIMENTO_CONTRATO_CAMBIO = :OLD_ID_MOVIMENTO_CONTRATO_CAMBIO
/

-- id: movement-companies — companies of the movement list
select * from(
select codigo_empresa,
       uf,
       '('||to_char(codigo_empresa,'09')||') '||razao_social razao_social
from zelta_fis.empresa
where zelta.permissao_empresa(empresa.codigo_empresa) = 1
)order by razao_social
/

-- id: movement-balances — financial, contract and application balances of a movement
SELECT ZELTA_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.RETORNA_SALDO_INVOICE_FINANC(:ID_MOVIMENTO_CONTRATO_CAMBIO, :ID_INVOICE, :DATA_MOVIMENTO) VALOR_SALDO_FINANCEIRO,
       ZELTA_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.RETORNA_SALDO_CONTRATO(:ID_MOVIMENTO_CONTRATO_CAMBIO, :ID_CONTRATO_CAMBIO) VALOR_SALDO_CONTRATO,
       ZELTA_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.RETORNA_SALDO_APLICACAO(:ID_INVOICE, :ID_MOVIMENTO_CONTRATO_CAMBIO) VALOR_SALDO_APLICACAO
  FROM DUAL T
/

-- id: movement-invoice-balance — invoice of a movement with its balance
SELECT I.NUMERO_INVOICE
      ,CASE WHEN :CADASTRO_INVOICE = 1 THEN 1 ELSE ROUND(ZELTA_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.RETORNA_SALDO_INVOICE(:ID_MOVIMENTO_CONTRATO_CAMBIO, I.ID_INVOICE, :DATA, :OPERCAO) ,2) END SALDO
  FROM ZELTA_VEN.INVOICE I, ZELTA_VEN.ORDEM_VENDA O
 WHERE I.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA
   AND I.ID_INVOICE = :ID_INVOICE
/

-- id: currency-rate — rate of a currency at the liquidation date
SELECT ZELTA_FIN.VALOR_INDICE(:INDICE, :DATA_LIQUIDACAO) VALOR FROM DUAL
/

-- id: movement-contract — exchange contract of a movement in the chosen company
SELECT DECODE(CC.OPERACAO,'P', 'Pronto', 'C', 'ACC', 'E', 'ACE')  || ' - ' || CC.NUMERO_CONTRATO NUMERO_CONTRATO,
       I.CIFRA, I.CODIGO_INDICE
  FROM ZELTA_FIN.CONTRATO_CAMBIO CC,
       ZELTA_FIN.INDICE I
 WHERE I.CODIGO_INDICE (+) = CC.MOEDA
   AND CC.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND CC.ID_CONTRATO_CAMBIO = :ID_CONTRATO_CAMBIO
/

-- id: movement-contract-rate — exchange rate of the contract of a movement
-- fill: "SELECT CC.VALOR_CAMBIO," followed by the rest of the contract query
SELECT CC.VALOR_CAMBIO,
       DECODE(CC.OPERACAO,'P', 'Pronto', 'C', 'ACC', 'E', 'ACE')  || ' - ' || CC.NUMERO_CONTRATO NUMERO_CONTRATO,
       I.CIFRA, I.CODIGO_INDICE
  FROM ZELTA_FIN.CONTRATO_CAMBIO CC,
       ZELTA_FIN.INDICE I
 WHERE I.CODIGO_INDICE (+) = CC.MOEDA
   AND CC.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND CC.ID_CONTRATO_CAMBIO = :ID_CONTRATO_CAMBIO
/

-- id: movement-contract-lookup — contracts of the chosen company with a free balance
-- fill: movement 9 and company 1 written as numbers
SELECT T.ID_CONTRATO_CAMBIO "Código", T.CONTRATO "Contrato", TO_CHAR(TRUNC(T.SALDO,2),'FM9999999999999990.00') "Saldo"
  FROM ( SELECT /*PRG# 7549*/ c.ID_CONTRATO_CAMBIO ,DECODE(C.OPERACAO,'P', 'Pronto', 'C', 'ACC', 'E', 'ACE') || ' - ' || C.NUMERO_CONTRATO CONTRATO
         ,ZELTA_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.RETORNA_SALDO_CONTRATO(9 ,C.ID_CONTRATO_CAMBIO) Saldo
         FROM ZELTA_FIN.Contrato_Cambio c where c.codigo_empresa = 1 ) T WHERE T.Saldo > 0
/

-- id: movement-invoice-lookup — invoices of the company or of its head office (list mode)
-- fill: company 1 written as a number
select t.id_invoice "Código" , Numero_Invoice "Invoice" from ( SELECT /*PRG# 7549*/ c.id_invoice , c.Numero_Invoice
  FROM ZELTA_VEN.INVOICE c, ZELTA_VEN.ORDEM_VENDA O WHERE O.ID_ORDEM_VENDA = C.ID_ORDEM_VENDA AND ( (O.CODIGO_EMPRESA = 1) OR
  (O.CODIGO_EMPRESA IN (SELECT E.CODIGO_EMPRESA
  FROM ZELTA_FIS.FILIAL E
  WHERE E.CODIGO_EMPRESA_FILIAL = 1 ) ) )
  ) t
  order by Numero_Invoice
/

-- id: movement-invoice-lookup-invoice-mode — invoices of the company or of its head office (invoice mode)
-- fill: company 1 written as a number
SELECT /*PRG# 7549*/ c.id_invoice "Código", c.Numero_Invoice "Invoice" FROM ZELTA_VEN.INVOICE c, zelta_ven.Ordem_Venda o
  WHERE c.id_ordem_venda = o.Id_Ordem_Venda AND ( (O.CODIGO_EMPRESA = 1)  OR
  (O.CODIGO_EMPRESA IN (SELECT E.CODIGO_EMPRESA
  FROM ZELTA_FIS.FILIAL E
  WHERE E.CODIGO_EMPRESA_FILIAL = 1) ) )
/

-- id: movement-note-lookup — outgoing notes of the invoice and of its re-invoiced orders
-- fill: invoice 345 written as a number
 SELECT NS.NOTA_SAIDA "Número" , NS.SERIE "Série" , NS.DATA_EMISSAO "Data Emissão" , IND.CIFRA "Moeda" , NS.VALOR_TOTAL "Valor Nota" ,
   decode(DEcode(c.cambio, 'N', C.valor_taxa_cambio, case when (o.codigo_moeda = e.codigo_indice) and (o.codigo_moeda = e.codigo_indice) THEN 1 ELSE zelta_fin.valor_indice(o.codigo_moeda, NS.DATA_EMISSAO)end)
   ,0,1,DEcode(c.cambio, 'N', C.valor_taxa_cambio, case when (o.codigo_moeda = e.codigo_indice) and (o.codigo_moeda = e.codigo_indice) THEN 1 ELSE zelta_fin.valor_indice(O.Codigo_Moeda, NS.DATA_EMISSAO)end)) "Valor Taxa Cambio"
   FROM ZELTA_MAT.NOTA_SAIDA NS, ZELTA_VEN.PEDIDO P, ZELTA_VEN.CONTAINER C, ZELTA_FIN.INDICE IND, ZELTA_VEN.INVOICE I, ZELTA_VEN.ORDEM_VENDA O, ZELTA_FIS.EMPRESA E
   WHERE I.ID_INVOICE = C.ID_INVOICE AND P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO AND C.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
   AND NS.CODIGO_INDICE = IND.CODIGO_INDICE (+) AND I.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA AND P.CODIGO_EMPRESA = E.CODIGO_EMPRESA AND I.ID_INVOICE = 345
   UNION ALL
 SELECT NSR.NOTA_SAIDA "Número" ,
   NSR.SERIE "Série" ,
   NSR.DATA_EMISSAO "Data Emissão" ,
   IND.CIFRA "Moeda" ,
   NSR.VALOR_TOTAL "Valor Nota" ,
   decode(DEcode(c.cambio, 'N', C.valor_taxa_cambio,
   case when (o.codigo_moeda = e.codigo_indice) and
   (o.codigo_moeda = e.codigo_indice) THEN 1 ELSE
   zelta_fin.valor_indice(o.codigo_moeda, NSR.DATA_EMISSAO)end)
   ,0,1,DEcode(c.cambio, 'N', C.valor_taxa_cambio,
   case when (o.codigo_moeda = e.codigo_indice) and
   (o.codigo_moeda = e.codigo_indice) THEN 1 ELSE
   zelta_fin.valor_indice(O.Codigo_Moeda, NSR.DATA_EMISSAO)end))
   "Valor Taxa Cambio"
   FROM ZELTA_MAT.NOTA_SAIDA NS,
   ZELTA_VEN.PEDIDO P,
   ZELTA_VEN.CONTAINER C,
   ZELTA_VEN.INVOICE I,
   ZELTA_VEN.BOLETIM_OCORRENCIA_DEV BO,
   ZELTA_VEN.BOLETIM_PEDIDO_REFATURADO RA,
   ZELTA_FIN.INDICE IND,
   ZELTA_MAT.NOTA_SAIDA NSR,
   ZELTA_VEN.ORDEM_VENDA O,
   ZELTA_FIS.EMPRESA E
   WHERE I.ID_INVOICE = C.ID_INVOICE
   AND P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
   AND C.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
   AND P.SEQUENCIAL_PEDIDO = BO.SEQUENCIAL_PEDIDO
   AND RA.ID_BOLETIM_OCORRENCIA_DEV = BO.ID_BOLETIM_OCORRENCIA_DEV
   AND RA.Sequencial_Pedido = NSR.Sequencial_Pedido
   AND NSR.CODIGO_INDICE = IND.CODIGO_INDICE (+)
   AND I.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA
   AND P.CODIGO_EMPRESA = E.CODIGO_EMPRESA
   AND I.ID_INVOICE = 345
/

-- id: movement-note — outgoing note of the invoice by number
 SELECT NS.SEQUENCIAL_NOTA_SAIDA ,
   NS.NOTA_SAIDA ,
   'NF: '||NS.NOTA_SAIDA||' Serie: '||NS.SERIE||' Valor: '||IND.CIFRA||' '||TO_CHAR(NS.VALOR_TOTAL, 'fm9G999G999G999D99')  DESC_NOTA_SAIDA,
   NS.VALOR_TOTAL ,
   C.VALOR_TAXA_CAMBIO
   FROM ZELTA_MAT.NOTA_SAIDA NS,
   ZELTA_VEN.PEDIDO P,
   ZELTA_VEN.CONTAINER C,
   ZELTA_VEN.INVOICE I,
   ZELTA_FIN.INDICE IND
   WHERE I.ID_INVOICE = C.ID_INVOICE
   AND P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
   AND C.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
   AND NS.CODIGO_INDICE = IND.CODIGO_INDICE
   AND I.ID_INVOICE = :ID_INVOICE
   AND NS.NOTA_SAIDA = :NOTA_SAIDA
   UNION ALL
 SELECT NSR.SEQUENCIAL_NOTA_SAIDA ,
   NSR.NOTA_SAIDA ,
   'NF: '||NSR.NOTA_SAIDA||' Serie: '||NSR.SERIE||' Valor: '||IND.CIFRA||' '||TO_CHAR(NSR.VALOR_TOTAL, 'fm9G999G999G999D99') DESC_NOTA_SAIDA,
   NSR.VALOR_TOTAL ,
   C.VALOR_TAXA_CAMBIO
   FROM ZELTA_MAT.NOTA_SAIDA NS,
   ZELTA_VEN.PEDIDO P,
   ZELTA_VEN.CONTAINER C,
   ZELTA_VEN.INVOICE I,
   ZELTA_VEN.BOLETIM_OCORRENCIA_DEV BO,
   ZELTA_VEN.BOLETIM_PEDIDO_REFATURADO RA,
   ZELTA_MAT.NOTA_SAIDA NSR,
   ZELTA_FIN.INDICE IND
   WHERE I.ID_INVOICE = C.ID_INVOICE
   AND P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
   AND C.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
   AND P.SEQUENCIAL_PEDIDO = BO.SEQUENCIAL_PEDIDO
   AND RA.ID_BOLETIM_OCORRENCIA_DEV = BO.ID_BOLETIM_OCORRENCIA_DEV
   AND RA.Sequencial_Pedido = NSR.Sequencial_Pedido
   AND NSR.CODIGO_INDICE = IND.CODIGO_INDICE
   AND I.ID_INVOICE = :ID_INVOICE
   AND NSR.NOTA_SAIDA = :NOTA_SAIDA
/

-- id: movement-note-check — outgoing note of the invoice by number, unformatted (save check)
-- fill: the note query with both descriptions using the plain VALOR_TOTAL
 SELECT NS.SEQUENCIAL_NOTA_SAIDA ,
   NS.NOTA_SAIDA ,
   'NF: '||NS.NOTA_SAIDA||' Serie: '||NS.SERIE||' Valor: '||IND.CIFRA||' '||NS.VALOR_TOTAL  DESC_NOTA_SAIDA,
   NS.VALOR_TOTAL ,
   C.VALOR_TAXA_CAMBIO
   FROM ZELTA_MAT.NOTA_SAIDA NS,
   ZELTA_VEN.PEDIDO P,
   ZELTA_VEN.CONTAINER C,
   ZELTA_VEN.INVOICE I,
   ZELTA_FIN.INDICE IND
   WHERE I.ID_INVOICE = C.ID_INVOICE
   AND P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
   AND C.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
   AND NS.CODIGO_INDICE = IND.CODIGO_INDICE
   AND I.ID_INVOICE = :ID_INVOICE
   AND NS.NOTA_SAIDA = :NOTA_SAIDA
   UNION ALL
 SELECT NSR.SEQUENCIAL_NOTA_SAIDA ,
   NSR.NOTA_SAIDA ,
   'NF: '||NSR.NOTA_SAIDA||' Serie: '||NSR.SERIE||' Valor: '||IND.CIFRA||' '||NSR.VALOR_TOTAL DESC_NOTA_SAIDA,
   NSR.VALOR_TOTAL ,
   C.VALOR_TAXA_CAMBIO
   FROM ZELTA_MAT.NOTA_SAIDA NS,
   ZELTA_VEN.PEDIDO P,
   ZELTA_VEN.CONTAINER C,
   ZELTA_VEN.INVOICE I,
   ZELTA_VEN.BOLETIM_OCORRENCIA_DEV BO,
   ZELTA_VEN.BOLETIM_PEDIDO_REFATURADO RA,
   ZELTA_MAT.NOTA_SAIDA NSR,
   ZELTA_FIN.INDICE IND
   WHERE I.ID_INVOICE = C.ID_INVOICE
   AND P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
   AND C.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
   AND P.SEQUENCIAL_PEDIDO = BO.SEQUENCIAL_PEDIDO
   AND RA.ID_BOLETIM_OCORRENCIA_DEV = BO.ID_BOLETIM_OCORRENCIA_DEV
   AND RA.Sequencial_Pedido = NSR.Sequencial_Pedido
   AND NSR.CODIGO_INDICE = IND.CODIGO_INDICE
   AND I.ID_INVOICE = :ID_INVOICE
   AND NSR.NOTA_SAIDA = :NOTA_SAIDA
/

-- id: movement-contract-check — contract of the movement in the chosen company (save check)
 SELECT /*PRG# 7548*/ c.ID_CONTRATO_CAMBIO "Código", DECODE(C.OPERACAO,'P', 'Pronto', 'C', 'ACC', 'E', 'ACE')  || ' - ' || C.NUMERO_CONTRATO "Contrato" FROM ZELTA_FIN.Contrato_Cambio c
  where c.codigo_empresa = decode(:codigo_empresa, 0, c.codigo_empresa, :codigo_empresa) and c.ID_CONTRATO_CAMBIO = :ID_CONTRATO_CAMBIO
/

-- id: movement-parameters — export-integration and liquidation parameters of the movement's company
SELECt p.utiliza_integracao_duza ,
P.DUZA_PERMITE_EDITAR_CONTRATO,
NVL(P.UTILIZA_LIQ_INVOICE_CONTRATO,0) UTILIZA_LIQ_INVOICE_CONTRATO
from zelta_ven.parametro_exportacao p
where p.codigo_empresa = :codigo_empresa
/

-- id: next-sequence-contract-movement — next exchange-contract movement id
-- fill: the sequence of the exchange-contract movements
SELECT zelta_fin.sq_movimento_contrato_cambio.NEXTVAL SEQUENCIAL FROM DUAL
/

-- id: order-discounts — discounts of the order
SELECT /*PROG# 7313*/ D.*,
       I.numero_invoice,
       T.numero_titulo,
       (D.valor * D.valor_taxa_cambio) valor_moeda_nacional
  FROM zelta_ven.invoice I,
       zelta_fin.titulo_receber T,
       zelta_ven.ordem_venda_desconto D
 WHERE I.id_invoice                = D.id_invoice
   AND T.sequencial_titulo_receber = D.sequencial_titulo_receber
   AND D.id_ordem_venda            = :id_ordem_venda
/

-- id: order-discount-insert — insert of a discount
-- fill: assembled from the column list in its order in the update object's layout
insert /*PROG# 7313*/ into zelta_ven.ordem_venda_desconto
  (ID_ORDEM_VENDA_DESCONTO, ID_ORDEM_VENDA, ID_INVOICE, SEQUENCIAL_TITULO_RECEBER, VALOR, DATA_TAXA_CAMBIO, VALOR_TAXA_CAMBIO, MOTIVO)
values
  (:ID_ORDEM_VENDA_DESCONTO, :ID_ORDEM_VENDA, :ID_INVOICE, :SEQUENCIAL_TITULO_RECEBER, :VALOR, TRUNC(:DATA_TAXA_CAMBIO), :VALOR_TAXA_CAMBIO, :MOTIVO)
/

-- id: order-discount-update — update of a discount
-- fill: assembled from the column list in its order in the update object's layout
update /*PROG# 7313*/ zelta_ven.ordem_venda_desconto
set
  ID_ORDEM_VENDA_DESCONTO = :ID_ORDEM_VENDA_DESCONTO,
  ID_ORDEM_VENDA = :ID_ORDEM_VENDA,
  ID_INVOICE = :ID_INVOICE,
  SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER,
  VALOR = :VALOR,
  DATA_TAXA_CAMBIO = TRUNC(:DATA_TAXA_CAMBIO),
  VALOR_TAXA_CAMBIO = :VALOR_TAXA_CAMBIO,
  MOTIVO = :MOTIVO
where
  ID_ORDEM_VENDA_DESCONTO = :OLD_ID_ORDEM_VENDA_DESCONTO
/

-- id: order-discount-delete — delete of a discount
-- fill: assembled from the column list in its order in the update object's layout
delete /*PROG# 7313*/ from zelta_ven.ordem_venda_desconto
where
  ID_ORDEM_VENDA_DESCONTO = :OLD_ID_ORDEM_VENDA_DESCONTO
/

-- id: discount-rate-today — today's rate of the order currency
select /*PRG# 7313*/ nvl(zelta_fin.valor_indice(:codigo_indice, trunc(sysdate)),0) valor_taxa, trunc(sysdate) data_atual from dual 
/

-- id: discount-invoice-lookup — invoices of the order for a discount
-- fill: order 250 written as a number
SELECT /*PRG# 7313*/ numero_invoice "Invoice", numero_reserva "Reserva", nome_navio "Navio", numero_bl "No. BL" FROM zelta_ven.invoice WHERE id_ordem_venda = 250
/

-- id: discount-title-lookup — receivable titles of the containers of the chosen invoice (grid)
-- fill: order 250 as a number and invoice number 120/2024 as a quoted text literal
SELECT /*PRG# 7313*/ T.numero_titulo "Número", T.data_emissao "Emissão", T.data_vencimento "Vencimento", T.valor "Valor" FROM zelta_fin.titulo_receber T, zelta_fin.relacionamento_titulo_receber R, zelta_ven.container C, zelta_ven.invoice I WHERE T.sequencial_titulo_receber = R.sequencial_titulo_receber  AND R.sequencial_pedido  = C.sequencial_pedido  AND C.id_invoice  = I.id_invoice  AND I.id_ordem_venda  = 250
  AND I.numero_invoice  = '120/2024'
/

-- id: discount-title-lookup-window — receivable titles of the containers of the chosen invoice (discount window)
-- fill: order 250 as a number and invoice number 120/2024 as a quoted text literal
-- fill: the discount window's text, without the program comment
SELECT T.numero_titulo "Número", T.data_emissao "Emissão", T.data_vencimento "Vencimento", T.valor "Valor" FROM zelta_fin.titulo_receber T, zelta_fin.relacionamento_titulo_receber R, zelta_ven.container C, zelta_ven.invoice I WHERE T.sequencial_titulo_receber = R.sequencial_titulo_receber  AND R.sequencial_pedido  = C.sequencial_pedido  AND C.id_invoice  = I.id_invoice  AND I.id_ordem_venda  = 250
  AND I.numero_invoice  = '120/2024'
/

-- id: discount-invoice-lookup-window — invoices of the order for a discount (discount window)
-- fill: order 250 written as a number
-- fill: the discount window's text, without the program comment
SELECT numero_invoice "Invoice", numero_reserva "Reserva", nome_navio "Navio", numero_bl "No. BL" FROM zelta_ven.invoice WHERE id_ordem_venda = 250
/

-- id: discount-invoice — invoice of the order by number
select /*PRG# 7313*/ I.id_invoice from zelta_ven.invoice I
 where I.id_ordem_venda = :id_ordem_venda 
  and I.numero_invoice = :numero_invoice 
/

-- id: discount-title — receivable title of the invoice by number
select /*PRG# 7313*/ T.sequencial_titulo_receber from zelta_fin.titulo_receber T, zelta_fin.relacionamento_titulo_receber R, zelta_ven.container C
 where T.sequencial_titulo_receber = R.sequencial_titulo_receber
  and R.sequencial_pedido  = C.sequencial_pedido
  and C.id_invoice  = :id_invoice
  and T.numero_titulo  = :numero_titulo
/

-- id: next-sequence-discount — next discount id
-- fill: the sequence of the discounts
SELECT zelta_ven.sq_ordem_venda_desconto.NEXTVAL SEQUENCIAL FROM DUAL
/

-- id: order-financial-summary — financial summary of the order
SELECT TMP.VALOR_ESTIMADO_PREVISTO
      ,TMP.VALOR_ADTO_PREVISTO
      ,TMP.VALOR_ADTO_RECEBIDO
      ,TMP.VALOR_SLD_RECEBIDO
      ,TMP.VALOR_MOV_DEBITO
      ,TMP.VALOR_MOV_CREDITO
      ,TMP.VALOR_ESTIMADO_PREVISTO - TMP.VALOR_ADTO_PREVISTO VALOR_SALDO_PREVISTO
      ,TMP.VALOR_ESTIMADO_PREVISTO - TMP.VALOR_ADTO_RECEBIDO - TMP.VALOR_SLD_RECEBIDO VALOR_SALDO_RECEBIDO
      ,(TMP.VALOR_ADTO_RECEBIDO + (TMP.VALOR_ESTIMADO_PREVISTO - TMP.VALOR_ADTO_RECEBIDO)) - TMP.VALOR_MOV_DEBITO + TMP.VALOR_MOV_CREDITO VALOR_TOTAL_LIQUIDO
      ,((TMP.VALOR_ADTO_RECEBIDO + TMP.VALOR_SLD_RECEBIDO) - TMP.VALOR_MOV_DEBITO + TMP.VALOR_MOV_CREDITO) VALOR_TOTAL_LIQUIDO_OP
  FROM (SELECT NVL((SELECT SUM(OI.QUANTIDADE * OI.VALOR_UNITARIO)
                     FROM ZELTA_VEN.ORDEM_VENDA_ITEM OI
                    WHERE OI.ID_ORDEM_VENDA = :ID_ORDEM_VENDA), 0) VALOR_ESTIMADO_PREVISTO
              ,NVL((SELECT ROUND(SUM(OI.QUANTIDADE * OI.VALOR_UNITARIO) * (FPE.PERCENTUAL_ADIANTAMENTO/100),2)
                     FROM ZELTA_VEN.ORDEM_VENDA_ITEM OI,ZELTA_VEN.ORDEM_VENDA OV, ZELTA_VEN.FORMA_PAGAMENTO_EXPORTACAO FPE
                    WHERE FPE.ID_FORMA_PAGAMENTO_EXPORTACAO = OV.ID_FORMA_PAGAMENTO_EXPORTACAO
                      AND OI.ID_ORDEM_VENDA = OV.ID_ORDEM_VENDA
                      AND OV.ID_ORDEM_VENDA = :ID_ORDEM_VENDA
                 GROUP BY FPE.PERCENTUAL_ADIANTAMENTO ), 0) VALOR_ADTO_PREVISTO
              ,NVL((SELECT SUM(OPI.VALOR_VINCULADO)
                     FROM ZELTA_FIN.ORDEM_PAGAMENTO_ITEM OPI
                    WHERE OPI.ID_ORDEM_VENDA = :ID_ORDEM_VENDA
                      AND NVL(OPI.TIPO,'A') = 'A'), 0) VALOR_ADTO_RECEBIDO
              ,NVL((SELECT SUM(OPI.VALOR_VINCULADO)
                     FROM ZELTA_FIN.ORDEM_PAGAMENTO_ITEM OPI
                    WHERE OPI.ID_ORDEM_VENDA = :ID_ORDEM_VENDA
                      AND NVL(OPI.TIPO,'A') = 'S'), 0) VALOR_SLD_RECEBIDO
              ,NVL((SELECT SUM(OPM.VALOR)
                     FROM ZELTA_FIN.ORDEM_PAGAMENTO_MOVIMENTO OPM,
                          ZELTA_FIN.HISTORICO_BANCARIO HB,
                          ZELTA_FIN.ESPECIE_MOVIMENTO EM
                    WHERE OPM.CODIGO_HISTORICO = HB.CODIGO_HISTORICO_BANCARIO
                      AND OPM.ID_ORDEM_VENDA = :ID_ORDEM_VENDA
                      AND HB.CODIGO_ESPECIE_MOVIMENTO = EM.CODIGO_ESPECIE_MOVIMENTO
                      AND EM.TIPO = 'D'
                    ), 0) VALOR_MOV_DEBITO
              ,NVL((SELECT SUM(OPM.VALOR)
                     FROM ZELTA_FIN.ORDEM_PAGAMENTO_MOVIMENTO OPM,
                          ZELTA_FIN.HISTORICO_BANCARIO HB,
                          ZELTA_FIN.ESPECIE_MOVIMENTO EM
                    WHERE OPM.CODIGO_HISTORICO = HB.CODIGO_HISTORICO_BANCARIO
                      AND OPM.ID_ORDEM_VENDA = :ID_ORDEM_VENDA
                      AND HB.CODIGO_ESPECIE_MOVIMENTO = EM.CODIGO_ESPECIE_MOVIMENTO
                      AND EM.TIPO = 'C'
                    ), 0) VALOR_MOV_CREDITO
          FROM DUAL) TMP
/

-- id: order-exchange-contracts — the exchange-contract movements of every invoice of the order with their exchange variation
SELECT TMP.*, ROUND((TMP.VALOR_LIQUIDACAO_MOEDA - TMP.VALOR_ORIGINAL),2) VARIACAO_CAMBIO
  FROM (SELECT --PRG# 7313
               NVL(M.DATA_MOVIMENTO, TRUNC(M.DATA_CRIACAO)) data_movimento, I.numero_invoice, I.Id_Invoice, M.valor,
               M.adiantamento, C.numero_contrato, C.valor_cambio valor_taxa, (M.valor * C.valor_cambio) valor_reais,
               B.nome nome_banco, SUM(M.valor) OVER () valor_total_aplicado, M.DATA_LIQUIDACAO,
               DECODE(M.DATA_LIQUIDACAO, NULL, 0, M.VALOR) VALOR_LIQUIDACAO_MOV,
               (M.VALOR * C.VALOR_CAMBIO) VALOR_ORIGINAL,
               zelta_fin.pkg_recebimento_fatura.valor_recebimento_moeda(R.SEQUENCIAL_RECEBIMENTO_FATURA) VALOR_LIQUIDACAO_MOEDA
          FROM zelta_fin.movimento_contrato_cambio M, zelta_ven.invoice I, zelta_fin.contrato_cambio C,
               zelta_fin.banco B, zelta_fin.recebimento_fatura R
         WHERE M.id_invoice = I.id_invoice
           AND M.id_contrato_cambio = C.id_contrato_cambio
           AND C.codigo_banco = B.codigo_banco (+)
           AND M.id_movimento_contrato_cambio = R.id_movimento_contrato_cambio (+)
           AND I.id_ordem_venda = :id_ordem_Venda) TMP
 ORDER BY TMP.numero_invoice, TMP.data_movimento
/

-- id: order-payment-order-invoices — invoices linked to a payment order of the order, with their class and linked value
SELECT OPI.ID_ORDEM_PAGAMENTO_ITEM, OPI.ID_ORDEM_PAGAMENTO, OPI.ID_ORDEM_VENDA, OPI.ID_INVOICE, I.NUMERO_INVOICE,
       OPI.TIPO, DECODE(OPI.TIPO, NULL, NULL, 'A', 'Adiantamento', 'Saldo') DESCRICAO_CLASSE,
       OPI.VALOR_VINCULADO VALOR_VINCULADO_INVOICE
  FROM ZELTA_FIN.ORDEM_PAGAMENTO_ITEM OPI, ZELTA_FIN.ORDEM_PAGAMENTO OP, ZELTA_VEN.INVOICE I
 WHERE OPI.ID_ORDEM_PAGAMENTO = OP.ID_ORDEM_PAGAMENTO
   AND OPI.ID_INVOICE = I.ID_INVOICE (+)
   AND OPI.ID_ORDEM_VENDA = :ID_ORDEM_VENDA
   AND OP.ID_ORDEM_PAGAMENTO = :ID_ORDEM_PAGAMENTO
 ORDER BY I.NUMERO_INVOICE, OPI.TIPO, OPI.VALOR_VINCULADO
/

-- id: order-payment-order-contracts — exchange contracts linked to the invoice links of a payment order of the order
SELECT OPC.ID_ORDEM_PAGAMENTO_ITEM, OPC.ID_CONTRATO_CAMBIO, C.NUMERO_CONTRATO,
       OPC.VALOR_VINCULADO VALOR_VINCULADO_CONTRATO
  FROM ZELTA_FIN.ORDEM_PAGAMENTO_CONTRATO OPC, ZELTA_FIN.ORDEM_PAGAMENTO_ITEM OPI, ZELTA_FIN.CONTRATO_CAMBIO C
 WHERE OPC.ID_ORDEM_PAGAMENTO_ITEM = OPI.ID_ORDEM_PAGAMENTO_ITEM
   AND OPC.ID_CONTRATO_CAMBIO = C.ID_CONTRATO_CAMBIO (+)
   AND OPI.ID_ORDEM_VENDA = :ID_ORDEM_VENDA
   AND OPI.ID_ORDEM_PAGAMENTO = :ID_ORDEM_PAGAMENTO
 ORDER BY C.NUMERO_CONTRATO, OPC.VALOR_VINCULADO
/

-- id: order-payment-orders — payment orders with an item or a movement for the order, one row each
SELECT OP.DATA, OP.NUMERO_ORDEM_PAGAMENTO, OP.CODIGO_BANCO, B.NOME DESCRICAO_BANCO,
       ID.CIFRA || ' - ' || ID.DESCRICAO DESCRICAO_MOEDA, OP.VALOR,
       DECODE(CONTA.NUMERO_CONTA, NULL, NULL, CONTA.NUMERO_CONTA ||'-'|| NVL(CONTA.DIGITO,0)) NUMERO_CONTA,
       CONTA.NOME NOME_CONTA_CORRENTE, VINCULO.ID_ORDEM_VENDA, OP.ID_ORDEM_PAGAMENTO, ID.CIFRA
  FROM (SELECT OPI.ID_ORDEM_PAGAMENTO, OPI.ID_ORDEM_VENDA
          FROM ZELTA_FIN.ORDEM_PAGAMENTO_ITEM OPI
         WHERE OPI.ID_ORDEM_VENDA = :ID_ORDEM_VENDA
        UNION ALL
        SELECT OPM.ID_ORDEM_PAGAMENTO, OPM.ID_ORDEM_VENDA
          FROM ZELTA_FIN.ORDEM_PAGAMENTO_MOVIMENTO OPM
         WHERE OPM.ID_ORDEM_VENDA = :ID_ORDEM_VENDA) VINCULO,
       ZELTA_FIN.ORDEM_PAGAMENTO OP, ZELTA_FIN.BANCO B, ZELTA_FIN.INDICE ID, ZELTA_FIN.CONTA_CORRENTE CONTA
 WHERE OP.ID_ORDEM_PAGAMENTO = VINCULO.ID_ORDEM_PAGAMENTO
   AND OP.CODIGO_BANCO = B.CODIGO_BANCO (+)
   AND OP.CODIGO_INDICE = ID.CODIGO_INDICE (+)
   AND OP.SEQUENCIAL_CONTA_CORRENTE = CONTA.SEQUENCIAL_CONTA_CORRENTE (+)
 GROUP BY OP.DATA, OP.NUMERO_ORDEM_PAGAMENTO, OP.CODIGO_BANCO, B.NOME, ID.CIFRA, ID.DESCRICAO, OP.VALOR,
          CONTA.NUMERO_CONTA, CONTA.DIGITO, CONTA.NOME, VINCULO.ID_ORDEM_VENDA, OP.ID_ORDEM_PAGAMENTO
 ORDER BY OP.DATA, OP.NUMERO_ORDEM_PAGAMENTO, OP.CODIGO_BANCO, B.NOME, DESCRICAO_MOEDA, OP.VALOR, NUMERO_CONTA,
          CONTA.NOME
/

-- id: order-payment-order-movements — the order's financial movements of one payment order
SELECT OPM.ID_ORDEM_PAGAMENTO, OPM.ID_ORDEM_PAGAMENTO_MOVIMENTO, OPM.ID_ORDEM_VENDA, OPM.ID_INVOICE,
       HB.CODIGO_HISTORICO, HB.DESCRICAO DESC_HISTORICO, EM.TIPO,
       DECODE(EM.TIPO, 'D', 'DEB', 'C', 'CRE', NULL) DESC_TIPO_ESPECIE, OPM.DATA,
       DECODE(CONTA.NUMERO_CONTA, NULL, NULL, CONTA.NUMERO_CONTA ||'-'|| NVL(CONTA.DIGITO,0)) NUMERO_CONTA,
       OPM.VALOR, OPM.TIPO TIPO_MOVIMENTO
  FROM ZELTA_FIN.ORDEM_PAGAMENTO_MOVIMENTO OPM, ZELTA_FIN.HISTORICO_BANCARIO HB, ZELTA_FIN.ESPECIE_MOVIMENTO EM,
       ZELTA_FIN.MOVIMENTO_BANCARIO MB, ZELTA_FIN.CONTA_CORRENTE CONTA
 WHERE OPM.CODIGO_HISTORICO = HB.CODIGO_HISTORICO_BANCARIO (+)
   AND HB.CODIGO_ESPECIE_MOVIMENTO = EM.CODIGO_ESPECIE_MOVIMENTO (+)
   AND OPM.SEQUENCIAL_MOVIMENTO_BANCARIO = MB.SEQUENCIAL_MOVIMENTO_BANCARIO (+)
   AND MB.SEQUENCIAL_CONTA_CORRENTE = CONTA.SEQUENCIAL_CONTA_CORRENTE (+)
   AND OPM.ID_ORDEM_VENDA = :ID_ORDEM_VENDA
   AND OPM.ID_ORDEM_PAGAMENTO = :ID_ORDEM_PAGAMENTO
 ORDER BY OPM.ID_ORDEM_PAGAMENTO, HB.DESCRICAO, EM.TIPO
/

-- id: order-financial-history-summary — the order's movements of all payment orders summed per bank history and kind
SELECT HB.CODIGO_HISTORICO_BANCARIO, HB.CODIGO_HISTORICO, HB.DESCRICAO DESC_HISTORICO, EM.TIPO,
       DECODE(EM.TIPO, 'D', 'DEB', 'C', 'CRE', NULL) DESC_TIPO_ESPECIE, SUM(OPM.VALOR) VALOR
  FROM ZELTA_FIN.ORDEM_PAGAMENTO_MOVIMENTO OPM, ZELTA_FIN.HISTORICO_BANCARIO HB, ZELTA_FIN.ESPECIE_MOVIMENTO EM
 WHERE OPM.CODIGO_HISTORICO = HB.CODIGO_HISTORICO_BANCARIO
   AND HB.CODIGO_ESPECIE_MOVIMENTO = EM.CODIGO_ESPECIE_MOVIMENTO (+)
   AND OPM.ID_ORDEM_VENDA = :ID_ORDEM_VENDA
 GROUP BY HB.CODIGO_HISTORICO_BANCARIO, HB.CODIGO_HISTORICO, HB.DESCRICAO, EM.TIPO
 ORDER BY HB.DESCRICAO, EM.TIPO
/
