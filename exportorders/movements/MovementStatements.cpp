/*
 * Holds the Oracle statements for exchange-contract movements, invoice advances and applications,
 * order discounts and payment orders. Callers bind the :name parameters, while %1 and %2 are
 * replaced in the text before it runs. Result columns are reached by alias, so renaming one breaks
 * its readers. A movement without a date counts on its creation day, and ADIANTAMENTO separates
 * advances (1) from applications (0). In TotalContratosInvoice, an invoice of 1000 with a 200
 * advance, 5% commission and 300 applied gives net 800, commission 40, total 760 and balance 460;
 * a null input turns the results that use it into 0.
 */
#include "exportorders/movements/MovementStatements.h"

namespace zelta::exportorders::statements {

// contract-movements
const QString Movimentos = QStringLiteral(R"SQL(SELECT * FROM(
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
  ))SQL");

// contract-movement-insert
const QString InsereMovimento = QStringLiteral(R"SQL(insert into /*PROG# 7548*/  ZELTA_FIN.MOVIMENTO_CONTRATO_CAMBIO
  (ID_MOVIMENTO_CONTRATO_CAMBIO, ID_CONTRATO_CAMBIO, ID_INVOICE, CODIGO_EMPRESA, DATA_MOVIMENTO, VALOR, ADIANTAMENTO, DATA_LIQUIDACAO, TAXA_CONVERSAO, SEQUENCIAL_NOTA_SAIDA)
values
  (:ID_MOVIMENTO_CONTRATO_CAMBIO, :ID_CONTRATO_CAMBIO, :ID_INVOICE, :CODIGO_EMPRESA, :DATA_MOVIMENTO, :VALOR, :ADIANTAMENTO, :DATA_LIQUIDACAO, :TAXA_CONVERSAO, :SEQUENCIAL_NOTA_SAIDA))SQL");

// contract-movement-update
const QString AlteraMovimento = QStringLiteral(R"SQL(update /*PROG# 7548*/ ZELTA_FIN.MOVIMENTO_CONTRATO_CAMBIO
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
  ID_MOVIMENTO_CONTRATO_CAMBIO = :OLD_ID_MOVIMENTO_CONTRATO_CAMBIO)SQL");

// contract-movement-delete
const QString ExcluiMovimento = QStringLiteral(R"SQL(delete /*PROG# 7548*/ from ZELTA_FIN.MOVIMENTO_CONTRATO_CAMBIO
where
  ID_MOVIMENTO_CONTRATO_CAMBIO = :OLD_ID_MOVIMENTO_CONTRATO_CAMBIO)SQL");

// movement-companies
const QString EmpresasMovimento = QStringLiteral(R"SQL(select * from(
select codigo_empresa,
       uf,
       '('||to_char(codigo_empresa,'09')||') '||razao_social razao_social
from zelta_fis.empresa
where zelta.permissao_empresa(empresa.codigo_empresa) = 1
)order by razao_social)SQL");

// movement-balances
const QString SaldosMovimento = QStringLiteral(
    R"SQL(SELECT ZELTA_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.RETORNA_SALDO_INVOICE_FINANC(:ID_MOVIMENTO_CONTRATO_CAMBIO, :ID_INVOICE, :DATA_MOVIMENTO) VALOR_SALDO_FINANCEIRO,
       ZELTA_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.RETORNA_SALDO_CONTRATO(:ID_MOVIMENTO_CONTRATO_CAMBIO, :ID_CONTRATO_CAMBIO) VALOR_SALDO_CONTRATO,
       ZELTA_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.RETORNA_SALDO_APLICACAO(:ID_INVOICE, :ID_MOVIMENTO_CONTRATO_CAMBIO) VALOR_SALDO_APLICACAO
  FROM DUAL T)SQL");

// movement-invoice-balance
const QString InvoiceMovimento = QStringLiteral(R"SQL(SELECT I.NUMERO_INVOICE
      ,CASE WHEN :CADASTRO_INVOICE = 1 THEN 1 ELSE ROUND(ZELTA_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.RETORNA_SALDO_INVOICE(:ID_MOVIMENTO_CONTRATO_CAMBIO, I.ID_INVOICE, :DATA, :OPERCAO) ,2) END SALDO
  FROM ZELTA_VEN.INVOICE I, ZELTA_VEN.ORDEM_VENDA O
 WHERE I.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA
   AND I.ID_INVOICE = :ID_INVOICE)SQL");

// currency-rate
const QString CotacaoMoeda =
    QStringLiteral(R"SQL(SELECT ZELTA_FIN.VALOR_INDICE(:INDICE, :DATA_LIQUIDACAO) VALOR FROM DUAL)SQL");

// movement-contract
const QString ContratoMovimento = QStringLiteral(
    R"SQL(SELECT DECODE(CC.OPERACAO,'P', 'Pronto', 'C', 'ACC', 'E', 'ACE')  || ' - ' || CC.NUMERO_CONTRATO NUMERO_CONTRATO,
       I.CIFRA, I.CODIGO_INDICE
  FROM ZELTA_FIN.CONTRATO_CAMBIO CC,
       ZELTA_FIN.INDICE I
 WHERE I.CODIGO_INDICE (+) = CC.MOEDA
   AND CC.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND CC.ID_CONTRATO_CAMBIO = :ID_CONTRATO_CAMBIO)SQL");

// movement-contract-rate
const QString TaxaContratoMovimento = QStringLiteral(R"SQL(SELECT CC.VALOR_CAMBIO,
       DECODE(CC.OPERACAO,'P', 'Pronto', 'C', 'ACC', 'E', 'ACE')  || ' - ' || CC.NUMERO_CONTRATO NUMERO_CONTRATO,
       I.CIFRA, I.CODIGO_INDICE
  FROM ZELTA_FIN.CONTRATO_CAMBIO CC,
       ZELTA_FIN.INDICE I
 WHERE I.CODIGO_INDICE (+) = CC.MOEDA
   AND CC.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND CC.ID_CONTRATO_CAMBIO = :ID_CONTRATO_CAMBIO)SQL");

// movement-contract-lookup
const QString PesquisaContrato = QStringLiteral(
    R"SQL(SELECT T.ID_CONTRATO_CAMBIO "Código", T.CONTRATO "Contrato", TO_CHAR(TRUNC(T.SALDO,2),'FM9999999999999990.00') "Saldo"
  FROM ( SELECT /*PRG# 7549*/ c.ID_CONTRATO_CAMBIO ,DECODE(C.OPERACAO,'P', 'Pronto', 'C', 'ACC', 'E', 'ACE') || ' - ' || C.NUMERO_CONTRATO CONTRATO
         ,ZELTA_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.RETORNA_SALDO_CONTRATO(%1 ,C.ID_CONTRATO_CAMBIO) Saldo
         FROM ZELTA_FIN.Contrato_Cambio c where c.codigo_empresa = %2 ) T WHERE T.Saldo > 0)SQL");

// movement-invoice-lookup
const QString PesquisaInvoice = QStringLiteral(
    R"SQL(select t.id_invoice "Código" , Numero_Invoice "Invoice" from ( SELECT /*PRG# 7549*/ c.id_invoice , c.Numero_Invoice
  FROM ZELTA_VEN.INVOICE c, ZELTA_VEN.ORDEM_VENDA O WHERE O.ID_ORDEM_VENDA = C.ID_ORDEM_VENDA AND ( (O.CODIGO_EMPRESA = %1) OR
  (O.CODIGO_EMPRESA IN (SELECT E.CODIGO_EMPRESA
  FROM ZELTA_FIS.FILIAL E
  WHERE E.CODIGO_EMPRESA_FILIAL = %1 ) ) )
  ) t
  order by Numero_Invoice)SQL");

// movement-invoice-lookup-invoice-mode
const QString PesquisaInvoiceModoInvoice = QStringLiteral(
    R"SQL(SELECT /*PRG# 7549*/ c.id_invoice "Código", c.Numero_Invoice "Invoice" FROM ZELTA_VEN.INVOICE c, zelta_ven.Ordem_Venda o
  WHERE c.id_ordem_venda = o.Id_Ordem_Venda AND ( (O.CODIGO_EMPRESA = %1)  OR
  (O.CODIGO_EMPRESA IN (SELECT E.CODIGO_EMPRESA
  FROM ZELTA_FIS.FILIAL E
  WHERE E.CODIGO_EMPRESA_FILIAL = %1) ) ))SQL");

// movement-note-lookup
const QString PesquisaNotaFiscal = QStringLiteral(
    R"SQL( SELECT NS.NOTA_SAIDA "Número" , NS.SERIE "Série" , NS.DATA_EMISSAO "Data Emissão" , IND.CIFRA "Moeda" , NS.VALOR_TOTAL "Valor Nota" ,
   decode(DEcode(c.cambio, 'N', C.valor_taxa_cambio, case when (o.codigo_moeda = e.codigo_indice) and (o.codigo_moeda = e.codigo_indice) THEN 1 ELSE zelta_fin.valor_indice(o.codigo_moeda, NS.DATA_EMISSAO)end)
   ,0,1,DEcode(c.cambio, 'N', C.valor_taxa_cambio, case when (o.codigo_moeda = e.codigo_indice) and (o.codigo_moeda = e.codigo_indice) THEN 1 ELSE zelta_fin.valor_indice(O.Codigo_Moeda, NS.DATA_EMISSAO)end)) "Valor Taxa Cambio"
   FROM ZELTA_MAT.NOTA_SAIDA NS, ZELTA_VEN.PEDIDO P, ZELTA_VEN.CONTAINER C, ZELTA_FIN.INDICE IND, ZELTA_VEN.INVOICE I, ZELTA_VEN.ORDEM_VENDA O, ZELTA_FIS.EMPRESA E
   WHERE I.ID_INVOICE = C.ID_INVOICE AND P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO AND C.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
   AND NS.CODIGO_INDICE = IND.CODIGO_INDICE (+) AND I.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA AND P.CODIGO_EMPRESA = E.CODIGO_EMPRESA AND I.ID_INVOICE = %1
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
   AND I.ID_INVOICE = %1)SQL");

// movement-note
const QString NotaFiscalMovimento = QStringLiteral(R"SQL( SELECT NS.SEQUENCIAL_NOTA_SAIDA ,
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
   AND NSR.NOTA_SAIDA = :NOTA_SAIDA)SQL");

// movement-note-check
const QString NotaFiscalConferencia = QStringLiteral(R"SQL( SELECT NS.SEQUENCIAL_NOTA_SAIDA ,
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
   AND NSR.NOTA_SAIDA = :NOTA_SAIDA)SQL");

// movement-contract-check
const QString ContratoConferencia = QStringLiteral(
    R"SQL( SELECT /*PRG# 7548*/ c.ID_CONTRATO_CAMBIO "Código", DECODE(C.OPERACAO,'P', 'Pronto', 'C', 'ACC', 'E', 'ACE')  || ' - ' || C.NUMERO_CONTRATO "Contrato" FROM ZELTA_FIN.Contrato_Cambio c
  where c.codigo_empresa = decode(:codigo_empresa, 0, c.codigo_empresa, :codigo_empresa) and c.ID_CONTRATO_CAMBIO = :ID_CONTRATO_CAMBIO)SQL");

// movement-parameters
const QString ParametroMovimento = QStringLiteral(R"SQL(SELECt p.utiliza_integracao_duza ,
P.DUZA_PERMITE_EDITAR_CONTRATO,
NVL(P.UTILIZA_LIQ_INVOICE_CONTRATO,0) UTILIZA_LIQ_INVOICE_CONTRATO
from zelta_ven.parametro_exportacao p
where p.codigo_empresa = :codigo_empresa)SQL");

// invoice-advances
const QString AdiantamentosInvoice = QStringLiteral(
    R"SQL(SELECT T.ID_MOVIMENTO_CONTRATO_CAMBIO, T.ID_CONTRATO_CAMBIO, T.ID_INVOICE, T.CODIGO_EMPRESA, T.DATA_CRIACAO,
       T.USUARIO_CRIACAO, NVL(T.DATA_MOVIMENTO, TRUNC(T.DATA_CRIACAO)) DATA_MOVIMENTO, T.VALOR, T.ADIANTAMENTO,
       T.OBSERVACAO, T.DATA_LIQUIDACAO, C.NUMERO_CONTRATO, C.CODIGO_BANCO, B.NOME NOME_BANCO,
       MIN(NVL(T.DATA_MOVIMENTO, TRUNC(T.DATA_CRIACAO))) OVER () MENOR_DATA_MOVIMENTO,
       MAX(NVL(T.DATA_MOVIMENTO, TRUNC(T.DATA_CRIACAO))) OVER () MAIOR_DATA_MOVIMENTO
  FROM ZELTA_FIN.MOVIMENTO_CONTRATO_CAMBIO T, ZELTA_FIN.CONTRATO_CAMBIO C, ZELTA_FIN.BANCO B
 WHERE T.ID_CONTRATO_CAMBIO = C.ID_CONTRATO_CAMBIO
   AND C.CODIGO_BANCO = B.CODIGO_BANCO
   AND T.ID_INVOICE = :ID_INVOICE
   AND T.ADIANTAMENTO = 1)SQL");

// invoice-applications
const QString AplicacoesInvoice = QStringLiteral(
    R"SQL(SELECT T.ID_MOVIMENTO_CONTRATO_CAMBIO, T.ID_CONTRATO_CAMBIO, T.ID_INVOICE, T.CODIGO_EMPRESA, T.DATA_CRIACAO,
       T.USUARIO_CRIACAO, NVL(T.DATA_MOVIMENTO, TRUNC(T.DATA_CRIACAO)) DATA_MOVIMENTO, T.VALOR, T.ADIANTAMENTO,
       T.OBSERVACAO, T.DATA_LIQUIDACAO, C.NUMERO_CONTRATO, C.CODIGO_BANCO, B.NOME NOME_BANCO,
       C.VALOR_CAMBIO VALOR_TAXA, (T.VALOR * C.VALOR_CAMBIO) VALOR_REAIS,
       MIN(NVL(T.DATA_MOVIMENTO, TRUNC(T.DATA_CRIACAO))) OVER () MENOR_DATA_MOVIMENTO,
       MAX(NVL(T.DATA_MOVIMENTO, TRUNC(T.DATA_CRIACAO))) OVER () MAIOR_DATA_MOVIMENTO
  FROM ZELTA_FIN.MOVIMENTO_CONTRATO_CAMBIO T, ZELTA_FIN.CONTRATO_CAMBIO C, ZELTA_FIN.BANCO B
 WHERE T.ID_CONTRATO_CAMBIO = C.ID_CONTRATO_CAMBIO
   AND C.CODIGO_BANCO = B.CODIGO_BANCO
   AND T.ID_INVOICE = :ID_INVOICE
   AND T.ADIANTAMENTO = 0)SQL");

// invoice-contract-totals
const QString TotalContratosInvoice = QStringLiteral(R"SQL(SELECT NVL(:valor_adiantamento, 0) valor_adiantamento,
       NVL(:valor_invoice - :valor_adiantamento, 0) valor_liquido,
       NVL((:valor_invoice - :valor_adiantamento) * :percentual_comissao / 100, 0) valor_comissao,
       NVL((:valor_invoice - :valor_adiantamento) - (:valor_invoice - :valor_adiantamento) * :percentual_comissao / 100, 0) valor_total,
       NVL((:valor_invoice - :valor_adiantamento) - (:valor_invoice - :valor_adiantamento) * :percentual_comissao / 100 - :valor_aplicacao, 0) valor_saldo
  FROM DUAL)SQL");

// invoice-movement-insert
const QString InsereMovimentoInvoice = QStringLiteral(R"SQL(insert into zelta_fin.movimento_contrato_cambio
  (ID_MOVIMENTO_CONTRATO_CAMBIO, ID_CONTRATO_CAMBIO, ID_INVOICE, CODIGO_EMPRESA, DATA_MOVIMENTO, VALOR, ADIANTAMENTO, OBSERVACAO)
values
  (:ID_MOVIMENTO_CONTRATO_CAMBIO, :ID_CONTRATO_CAMBIO, :ID_INVOICE, :CODIGO_EMPRESA, :DATA_MOVIMENTO, :VALOR, :ADIANTAMENTO, :OBSERVACAO))SQL");

// invoice-movement-update
const QString AlteraMovimentoInvoice = QStringLiteral(R"SQL(update zelta_fin.movimento_contrato_cambio
set
  ID_CONTRATO_CAMBIO = :ID_CONTRATO_CAMBIO,
  DATA_MOVIMENTO = :DATA_MOVIMENTO,
  VALOR = :VALOR,
  OBSERVACAO = :OBSERVACAO
where
  ID_MOVIMENTO_CONTRATO_CAMBIO = :OLD_ID_MOVIMENTO_CONTRATO_CAMBIO)SQL");

// invoice-movement-delete
const QString ExcluiMovimentoInvoice = QStringLiteral(R"SQL(delete from zelta_fin.movimento_contrato_cambio
where
  ID_MOVIMENTO_CONTRATO_CAMBIO = :OLD_ID_MOVIMENTO_CONTRATO_CAMBIO)SQL");

// order-exchange-contracts
const QString ContratosCambioOrdem =
    QStringLiteral(R"SQL(SELECT TMP.*, ROUND((TMP.VALOR_LIQUIDACAO_MOEDA - TMP.VALOR_ORIGINAL),2) VARIACAO_CAMBIO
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
 ORDER BY TMP.numero_invoice, TMP.data_movimento)SQL");

namespace {
// The company group of :codigo_empresa: the company, its head office and every branch of that head office.
const QString GrupoEmpresa = QStringLiteral(R"SQL(
   AND (   C.codigo_empresa = :codigo_empresa
        OR C.codigo_empresa IN (SELECT f.codigo_empresa FROM zelta_fis.filial f WHERE f.codigo_empresa_filial = :codigo_empresa)
        OR C.codigo_empresa IN (SELECT r.codigo_empresa_filial FROM zelta_fis.filial r
                                 WHERE r.codigo_empresa IN (SELECT f.codigo_empresa FROM zelta_fis.filial f
                                                             WHERE f.codigo_empresa_filial = :codigo_empresa))))SQL");
// Picks a grid row's contract by bank and number together, so the same number at another bank does
// not match. The fragment opens with its own space and WHERE and relies on the contract table
// having the alias C. GrupoEmpresa starts with AND, so it can only follow this text, and the
// joined statement then needs :codigo_empresa bound as well as the two parameters here. Both
// fragments must stay above the statements built from them, because constants in one source file
// are initialised in the order they are written.
const QString ContratoDaLinha = QStringLiteral(R"SQL( WHERE C.codigo_banco = :codigo_banco
   AND C.numero_contrato = :numero_contrato)SQL");
} // namespace

// invoice-grid-bank-lookup
const QString PesquisaBancoContrato =
    QStringLiteral(R"SQL(SELECT /*PRG# 7309*/ codigo_banco "Código", nome "Nome" FROM zelta_fin.banco)SQL");

// invoice-grid-contract-lookup
const QString PesquisaContratoBanco =
    QStringLiteral(
        R"SQL(SELECT /*PRG# 7309*/ c.numero_contrato "Número", DECODE(C.OPERACAO,'P', 'Pronto', 'C', 'ACC', 'E', 'ACE') "Operação"
  FROM ZELTA_FIN.Contrato_Cambio C
 WHERE C.codigo_banco = :codigo_banco)SQL") +
    GrupoEmpresa;

// invoice-grid-contract-of-bank
const QString ContratoDoBanco = QStringLiteral(R"SQL(SELECT /*PRG# 7309*/ C.valor_cambio, B.nome nome_banco
  FROM zelta_fin.contrato_cambio C, zelta_fin.banco B
 WHERE C.codigo_banco = B.codigo_banco
   AND C.numero_contrato = :numero_contrato
   AND C.codigo_banco = :codigo_banco)SQL");

// invoice-grid-typed-contract: among the contracts of the company and of the branches of its head office
const QString ContratoDigitado = QStringLiteral(R"SQL(SELECT /*PRG# 7309*/ C.valor_cambio, B.nome nome_banco
  FROM zelta_fin.contrato_cambio C, zelta_fin.banco B
 WHERE C.codigo_banco = B.codigo_banco
   AND C.numero_contrato = :numero_contrato
   AND (   C.codigo_empresa = :codigo_empresa
        OR C.codigo_empresa IN (SELECT r.codigo_empresa_filial FROM zelta_fis.filial r
                                 WHERE r.codigo_empresa IN (SELECT f.codigo_empresa FROM zelta_fis.filial f
                                                             WHERE f.codigo_empresa_filial = :codigo_empresa))))SQL");

// invoice-grid-advance-contract
const QString ContratoAdiantamento =
    QStringLiteral("SELECT /*PRG# 7309*/ id_contrato_cambio FROM zelta_fin.contrato_cambio C ") + ContratoDaLinha +
    GrupoEmpresa;

// invoice-grid-application-contract
const QString ContratoAplicacao = QStringLiteral("select /*PRG# 7309*/ C.id_contrato_cambio, C.valor_cambio ") +
                                  QStringLiteral(" from zelta_fin.contrato_cambio C ") + ContratoDaLinha + GrupoEmpresa;

// order-payment-order-invoices
const QString InvoicesOrdemPagamento = QStringLiteral(
    R"SQL(SELECT OPI.ID_ORDEM_PAGAMENTO_ITEM, OPI.ID_ORDEM_PAGAMENTO, OPI.ID_ORDEM_VENDA, OPI.ID_INVOICE, I.NUMERO_INVOICE,
       OPI.TIPO, DECODE(OPI.TIPO, NULL, NULL, 'A', 'Adiantamento', 'Saldo') DESCRICAO_CLASSE,
       OPI.VALOR_VINCULADO VALOR_VINCULADO_INVOICE
  FROM ZELTA_FIN.ORDEM_PAGAMENTO_ITEM OPI, ZELTA_FIN.ORDEM_PAGAMENTO OP, ZELTA_VEN.INVOICE I
 WHERE OPI.ID_ORDEM_PAGAMENTO = OP.ID_ORDEM_PAGAMENTO
   AND OPI.ID_INVOICE = I.ID_INVOICE (+)
   AND OPI.ID_ORDEM_VENDA = :ID_ORDEM_VENDA
   AND OP.ID_ORDEM_PAGAMENTO = :ID_ORDEM_PAGAMENTO
 ORDER BY I.NUMERO_INVOICE, OPI.TIPO, OPI.VALOR_VINCULADO)SQL");

// order-payment-order-contracts
const QString ContratosOrdemPagamento = QStringLiteral(
    R"SQL(SELECT OPC.ID_ORDEM_PAGAMENTO_ITEM, OPC.ID_CONTRATO_CAMBIO, C.NUMERO_CONTRATO,
       OPC.VALOR_VINCULADO VALOR_VINCULADO_CONTRATO
  FROM ZELTA_FIN.ORDEM_PAGAMENTO_CONTRATO OPC, ZELTA_FIN.ORDEM_PAGAMENTO_ITEM OPI, ZELTA_FIN.CONTRATO_CAMBIO C
 WHERE OPC.ID_ORDEM_PAGAMENTO_ITEM = OPI.ID_ORDEM_PAGAMENTO_ITEM
   AND OPC.ID_CONTRATO_CAMBIO = C.ID_CONTRATO_CAMBIO (+)
   AND OPI.ID_ORDEM_VENDA = :ID_ORDEM_VENDA
   AND OPI.ID_ORDEM_PAGAMENTO = :ID_ORDEM_PAGAMENTO
 ORDER BY C.NUMERO_CONTRATO, OPC.VALOR_VINCULADO)SQL");

// order-discounts
const QString Descontos = QStringLiteral(R"SQL(SELECT /*PROG# 7313*/ D.*,
       I.numero_invoice,
       T.numero_titulo,
       (D.valor * D.valor_taxa_cambio) valor_moeda_nacional
  FROM zelta_ven.invoice I,
       zelta_fin.titulo_receber T,
       zelta_ven.ordem_venda_desconto D
 WHERE I.id_invoice                = D.id_invoice
   AND T.sequencial_titulo_receber = D.sequencial_titulo_receber
   AND D.id_ordem_venda            = :id_ordem_venda)SQL");

// order-discount-insert
const QString InsereDesconto = QStringLiteral(R"SQL(insert /*PROG# 7313*/ into zelta_ven.ordem_venda_desconto
  (ID_ORDEM_VENDA_DESCONTO, ID_ORDEM_VENDA, ID_INVOICE, SEQUENCIAL_TITULO_RECEBER, VALOR, DATA_TAXA_CAMBIO, VALOR_TAXA_CAMBIO, MOTIVO)
values
  (:ID_ORDEM_VENDA_DESCONTO, :ID_ORDEM_VENDA, :ID_INVOICE, :SEQUENCIAL_TITULO_RECEBER, :VALOR, TRUNC(:DATA_TAXA_CAMBIO), :VALOR_TAXA_CAMBIO, :MOTIVO))SQL");

// order-discount-update
const QString AlteraDesconto = QStringLiteral(R"SQL(update /*PROG# 7313*/ zelta_ven.ordem_venda_desconto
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
  ID_ORDEM_VENDA_DESCONTO = :OLD_ID_ORDEM_VENDA_DESCONTO)SQL");

// order-discount-delete
const QString ExcluiDesconto = QStringLiteral(R"SQL(delete /*PROG# 7313*/ from zelta_ven.ordem_venda_desconto
where
  ID_ORDEM_VENDA_DESCONTO = :OLD_ID_ORDEM_VENDA_DESCONTO)SQL");

// discount-rate-today
const QString TaxaDescontoHoje = QStringLiteral(
    R"SQL(select /*PRG# 7313*/ nvl(zelta_fin.valor_indice(:codigo_indice, trunc(sysdate)),0) valor_taxa, trunc(sysdate) data_atual from dual )SQL");

// discount-invoice-lookup
const QString PesquisaInvoiceDesconto = QStringLiteral(
    R"SQL(SELECT /*PRG# 7313*/ numero_invoice "Invoice", numero_reserva "Reserva", nome_navio "Navio", numero_bl "No. BL" FROM zelta_ven.invoice WHERE id_ordem_venda = %1)SQL");

// discount-invoice-lookup-window
const QString PesquisaInvoiceDescontoJanela = QStringLiteral(
    R"SQL(SELECT numero_invoice "Invoice", numero_reserva "Reserva", nome_navio "Navio", numero_bl "No. BL" FROM zelta_ven.invoice WHERE id_ordem_venda = %1)SQL");

// discount-title-lookup
const QString PesquisaTituloDesconto = QStringLiteral(
    R"SQL(SELECT /*PRG# 7313*/ T.numero_titulo "Número", T.data_emissao "Emissão", T.data_vencimento "Vencimento", T.valor "Valor" FROM zelta_fin.titulo_receber T, zelta_fin.relacionamento_titulo_receber R, zelta_ven.container C, zelta_ven.invoice I WHERE T.sequencial_titulo_receber = R.sequencial_titulo_receber  AND R.sequencial_pedido  = C.sequencial_pedido  AND C.id_invoice  = I.id_invoice  AND I.id_ordem_venda  = %1
  AND I.numero_invoice  = %2)SQL");

// discount-title-lookup-window
const QString PesquisaTituloDescontoJanela = QStringLiteral(
    R"SQL(SELECT T.numero_titulo "Número", T.data_emissao "Emissão", T.data_vencimento "Vencimento", T.valor "Valor" FROM zelta_fin.titulo_receber T, zelta_fin.relacionamento_titulo_receber R, zelta_ven.container C, zelta_ven.invoice I WHERE T.sequencial_titulo_receber = R.sequencial_titulo_receber  AND R.sequencial_pedido  = C.sequencial_pedido  AND C.id_invoice  = I.id_invoice  AND I.id_ordem_venda  = %1
  AND I.numero_invoice  = %2)SQL");

// discount-invoice
const QString InvoiceDesconto = QStringLiteral(R"SQL(select /*PRG# 7313*/ I.id_invoice from zelta_ven.invoice I
 where I.id_ordem_venda = :id_ordem_venda 
  and I.numero_invoice = :numero_invoice )SQL");

// discount-title
const QString TituloDesconto = QStringLiteral(
    R"SQL(select /*PRG# 7313*/ T.sequencial_titulo_receber from zelta_fin.titulo_receber T, zelta_fin.relacionamento_titulo_receber R, zelta_ven.container C
 where T.sequencial_titulo_receber = R.sequencial_titulo_receber
  and R.sequencial_pedido  = C.sequencial_pedido
  and C.id_invoice  = :id_invoice
  and T.numero_titulo  = :numero_titulo)SQL");

// order-financial-summary
const QString ResumoFinanceiro = QStringLiteral(R"SQL(SELECT TMP.VALOR_ESTIMADO_PREVISTO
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
          FROM DUAL) TMP)SQL");

// order-payment-orders
const QString OrdensPagamentoOrdem =
    QStringLiteral(R"SQL(SELECT OP.DATA, OP.NUMERO_ORDEM_PAGAMENTO, OP.CODIGO_BANCO, B.NOME DESCRICAO_BANCO,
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
          CONTA.NOME)SQL");

// order-payment-order-movements
const QString MovimentacaoFinanceira = QStringLiteral(
    R"SQL(SELECT OPM.ID_ORDEM_PAGAMENTO, OPM.ID_ORDEM_PAGAMENTO_MOVIMENTO, OPM.ID_ORDEM_VENDA, OPM.ID_INVOICE,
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
 ORDER BY OPM.ID_ORDEM_PAGAMENTO, HB.DESCRICAO, EM.TIPO)SQL");

// order-financial-history-summary
const QString ResumoFinanceiroHistorico =
    QStringLiteral(R"SQL(SELECT HB.CODIGO_HISTORICO_BANCARIO, HB.CODIGO_HISTORICO, HB.DESCRICAO DESC_HISTORICO, EM.TIPO,
       DECODE(EM.TIPO, 'D', 'DEB', 'C', 'CRE', NULL) DESC_TIPO_ESPECIE, SUM(OPM.VALOR) VALOR
  FROM ZELTA_FIN.ORDEM_PAGAMENTO_MOVIMENTO OPM, ZELTA_FIN.HISTORICO_BANCARIO HB, ZELTA_FIN.ESPECIE_MOVIMENTO EM
 WHERE OPM.CODIGO_HISTORICO = HB.CODIGO_HISTORICO_BANCARIO
   AND HB.CODIGO_ESPECIE_MOVIMENTO = EM.CODIGO_ESPECIE_MOVIMENTO (+)
   AND OPM.ID_ORDEM_VENDA = :ID_ORDEM_VENDA
 GROUP BY HB.CODIGO_HISTORICO_BANCARIO, HB.CODIGO_HISTORICO, HB.DESCRICAO, EM.TIPO
 ORDER BY HB.DESCRICAO, EM.TIPO)SQL");

} // namespace zelta::exportorders::statements
