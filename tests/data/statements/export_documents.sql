-- Statements of the documents of an export order: document models, images and attached documents,
-- the document generation window and its print log, the documents e-mail, the bank observation
-- texts and the technical sheet report.
-- Statements are separated by lines holding "/".

-- id: order-document-models — document models of the order
SELECT /*PROG# 7313*/ O.*, M.DESCRICAO MODELO, DECODE(M.TIPO, 'R', 'Relatório', 'D', 'Documento') TIPO FROM ZELTA_VEN.ORDEM_VENDA_DOCUMENTO O, ZELTA.MODELO_DOCUMENTO M WHERE O.ID_ORDEM_VENDA = :ID_ORDEM_VENDA AND O.ID_MODELO_DOCUMENTO = M.ID_MODELO_DOCUMENTO ORDER BY O.ID_ORDEM_VENDA_DOCUMENTO
/

-- id: order-document-model-insert — insert of a document model of the order
insert into ZELTA_VEN.ORDEM_VENDA_DOCUMENTO (ID_ORDEM_VENDA_DOCUMENTO, ID_ORDEM_VENDA, ID_MODELO_DOCUMENTO) values (:ID_ORDEM_VENDA_DOCUMENTO, :ID_ORDEM_VENDA, :ID_MODELO_DOCUMENTO)
/

-- id: order-document-model-update — update of a document model of the order
update ZELTA_VEN.ORDEM_VENDA_DOCUMENTO set ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO where ID_ORDEM_VENDA_DOCUMENTO = :OLD_ID_ORDEM_VENDA_DOCUMENTO
/

-- id: order-document-model-delete — delete of a document model of the order
delete from ZELTA_VEN.ORDEM_VENDA_DOCUMENTO where ID_ORDEM_VENDA_DOCUMENTO = :OLD_ID_ORDEM_VENDA_DOCUMENTO
/

-- id: order-images — images of the order
SELECT /*PROG# 7313*/ * FROM ZELTA_VEN.ORDEM_VENDA_ANEXO A WHERE A.ID_ORDEM_VENDA = :ID_ORDEM_VENDA
/

-- id: order-image-insert — insert of an image of the order
insert /*PROG# 7313*/ into ZELTA_VEN.ORDEM_VENDA_ANEXO (ID_ORDEM_VENDA_ANEXO, ID_ORDEM_VENDA, DESCRICAO, NOME_ARQUIVO) values (:ID_ORDEM_VENDA_ANEXO, :ID_ORDEM_VENDA, :DESCRICAO, :NOME_ARQUIVO)
/

-- id: order-image-update — update of an image of the order
update /*PROG# 7313*/ ZELTA_VEN.ORDEM_VENDA_ANEXO set DESCRICAO = :DESCRICAO, NOME_ARQUIVO = :NOME_ARQUIVO where ID_ORDEM_VENDA_ANEXO = :OLD_ID_ORDEM_VENDA_ANEXO
/

-- id: order-image-delete — delete of an image of the order
delete /*PROG# 7313*/ from ZELTA_VEN.ORDEM_VENDA_ANEXO where ID_ORDEM_VENDA_ANEXO = :OLD_ID_ORDEM_VENDA_ANEXO
/

-- id: order-image — one image of the order
SELECT /*PROG# 7313*/ A.* FROM ZELTA_VEN.ORDEM_VENDA_ANEXO A WHERE A.ID_ORDEM_VENDA_ANEXO = :ID_ORDEM_VENDA_ANEXO
/

-- id: order-attached-documents — attached documents of the order
SELECT * FROM ZELTA_VEN.ORDEM_VENDA_DOCUMENTO_ANEXO WHERE ID_ORDEM_VENDA = :ID_ORDEM_VENDA ORDER BY ID_ORDEM_VENDA_DOCUMENTO_ANEXO
/

-- id: order-attached-document-insert — insert of an attached document of the order
insert into ZELTA_VEN.ORDEM_VENDA_DOCUMENTO_ANEXO (ID_ORDEM_VENDA_DOCUMENTO_ANEXO, ID_ORDEM_VENDA, OBSERVACAO, NOME_ARQUIVO) values (:ID_ORDEM_VENDA_DOCUMENTO_ANEXO, :ID_ORDEM_VENDA, :OBSERVACAO, :NOME_ARQUIVO)
/

-- id: order-attached-document-update — update of an attached document of the order
update ZELTA_VEN.ORDEM_VENDA_DOCUMENTO_ANEXO set ID_ORDEM_VENDA_DOCUMENTO_ANEXO = :ID_ORDEM_VENDA_DOCUMENTO_ANEXO, ID_ORDEM_VENDA = :ID_ORDEM_VENDA, OBSERVACAO = :OBSERVACAO where ID_ORDEM_VENDA_DOCUMENTO_ANEXO = :OLD_ID_ORDEM_VENDA_DOCUMENTO_ANEXO
/

-- id: order-attached-document-delete — delete of an attached document of the order
delete from ZELTA_VEN.ORDEM_VENDA_DOCUMENTO_ANEXO where ID_ORDEM_VENDA_DOCUMENTO_ANEXO = :OLD_ID_ORDEM_VENDA_DOCUMENTO_ANEXO
/

-- id: order-attached-document-content — file content of an attached document
UPDATE ZELTA_VEN.ORDEM_VENDA_DOCUMENTO_ANEXO SET ANEXO = :ANEXO WHERE ID_ORDEM_VENDA = :ID_ORDEM_VENDA AND ID_ORDEM_VENDA_DOCUMENTO_ANEXO = :ID_ORDEM_VENDA_DOCUMENTO_ANEXO
/

-- id: order-image-content — file content of an image of the order
UPDATE ZELTA_VEN.ORDEM_VENDA_ANEXO 
SET ARQUIVO = :ARQUIVO
WHERE ID_ORDEM_VENDA_ANEXO = :ID_ORDEM_VENDA_ANEXO
/

-- id: document-model-lookup — document models the user may attach to the order (lookup)
-- fill: the order id written as an integer in place of :ID_ORDEM_VENDA
SELECT /*PRG# 7313*/ M.ID_MODELO_DOCUMENTO "Código", M.DESCRICAO "Modelo", DECODE(M.TIPO, 'R', 'Relatório', 'D', 'Documento') "Tipo" FROM ZELTA.MODELO_DOCUMENTO M, ZELTA.GRUPO_DOCUMENTO_PASTA P WHERE M.ID_GRUPO_DOCUMENTO_PASTA = P.ID_GRUPO_DOCUMENTO_PASTA AND EXISTS (SELECT 1 FROM ZELTA.GRUPO_DOCUMENTO_USUARIO U WHERE U.ID_GRUPO_DOCUMENTO = P.ID_GRUPO_DOCUMENTO AND U.USUARIO = TRIM(USER)) AND NOT EXISTS (SELECT 1 FROM ZELTA_VEN.ORDEM_VENDA_DOCUMENTO O WHERE O.ID_MODELO_DOCUMENTO = M.ID_MODELO_DOCUMENTO AND O.ID_ORDEM_VENDA = :ID_ORDEM_VENDA)
/

-- id: lookup-document-model-description — description of a document model (BuscaValor)
-- fill: table, column and key column named by the documents tab
SELECT DESCRICAO FROM ZELTA.MODELO_DOCUMENTO WHERE ID_MODELO_DOCUMENTO = :1
/

-- id: next-sequence-ordem-venda-documento — next id from zelta_ven.sq_ordem_venda_documento
-- fill: the sequence named by the documents tab
SELECT zelta_ven.sq_ordem_venda_documento.NEXTVAL SEQUENCIAL FROM DUAL
/

-- id: next-sequence-ordem-venda-anexo — next id from ZELTA_VEN.SQ_ORDEM_VENDA_ANEXO
-- fill: the sequence named by the documents tab
SELECT ZELTA_VEN.SQ_ORDEM_VENDA_ANEXO.NEXTVAL SEQUENCIAL FROM DUAL
/

-- id: next-sequence-ordem-venda-documento-anexo — next id from ZELTA_VEN.SQ_ORDEM_VENDA_DOCUMENTO_ANEXO
-- fill: the sequence named by the documents tab
SELECT ZELTA_VEN.SQ_ORDEM_VENDA_DOCUMENTO_ANEXO.NEXTVAL SEQUENCIAL FROM DUAL
/

-- id: document-invoices — invoices of the order with their sending state
SELECT /*PROG# 7521*/ I.ID_INVOICE, I.NUMERO_INVOICE, DECODE(COUNT(L.ID_INVOICE),0,1,0) ENVIAR FROM ZELTA_VEN.INVOICE I, ZELTA_VEN.LOG_IMPRESSAO_DOC_INVOICE L WHERE I.ID_ORDEM_VENDA = :ID_ORDEM_VENDA AND I.ID_INVOICE = L.ID_INVOICE (+) GROUP BY I.ID_INVOICE, I.NUMERO_INVOICE
/

-- id: invoice-documents — documents of an invoice with their last sending
SELECT /*PROG# 7521*/ M.ID_GRUPO_DOCUMENTO_PASTA, P.DESCRICAO PASTA, I.ID_INVOICE, M.DESCRICAO, MAX(L.DATA_IMPRESSAO) ENVIO, L.USUARIO, DECODE(L.FORMA_ENVIO, 'E', 'E-mail', 'I', 'Impresso') DESCRICAO_FORMA_ENVIO, L.FORMA_ENVIO, DECODE(L.ID_INVOICE,I.ID_INVOICE,0,1) ENVIAR, M.ID_MODELO_DOCUMENTO, M.TIPO FROM ZELTA_VEN.ORDEM_VENDA_DOCUMENTO O, ZELTA_VEN.INVOICE I, ZELTA_VEN.LOG_IMPRESSAO_DOC_INVOICE L, ZELTA.MODELO_DOCUMENTO M, ZELTA.GRUPO_DOCUMENTO_PASTA P WHERE O.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA AND I.ID_INVOICE = L.ID_INVOICE (+) AND O.ID_MODELO_DOCUMENTO = M.ID_MODELO_DOCUMENTO AND M.ID_GRUPO_DOCUMENTO_PASTA = P.ID_GRUPO_DOCUMENTO_PASTA AND O.ID_ORDEM_VENDA = :ID_ORDEM_VENDA AND I.ID_INVOICE = :ID_INVOICE AND EXISTS (SELECT 1 FROM ZELTA.GRUPO_DOCUMENTO_USUARIO U WHERE U.ID_GRUPO_DOCUMENTO = P.ID_GRUPO_DOCUMENTO) GROUP BY M.ID_GRUPO_DOCUMENTO_PASTA, P.DESCRICAO, I.ID_INVOICE, M.DESCRICAO, L.USUARIO, DECODE(L.FORMA_ENVIO, 'E', 'E-mail', 'I', 'Impresso'), L.FORMA_ENVIO, DECODE(L.ID_INVOICE,I.ID_INVOICE,0,1), M.ID_MODELO_DOCUMENTO, M.TIPO ORDER BY M.ID_GRUPO_DOCUMENTO_PASTA
/

-- id: invoice-documents-latest-sending — documents of an invoice, once each, with the invoice's latest sending
-- fill: invoice-documents with one row per model: the log joined is the invoice's latest row (highest id), so two users' sendings no longer repeat a model
SELECT /*PROG# 7521*/ M.ID_GRUPO_DOCUMENTO_PASTA, P.DESCRICAO PASTA, I.ID_INVOICE, M.DESCRICAO, L.DATA_IMPRESSAO ENVIO, L.USUARIO, DECODE(L.FORMA_ENVIO, 'E', 'E-mail', 'I', 'Impresso') DESCRICAO_FORMA_ENVIO, L.FORMA_ENVIO, DECODE(L.ID_INVOICE,I.ID_INVOICE,0,1) ENVIAR, M.ID_MODELO_DOCUMENTO, M.TIPO FROM ZELTA_VEN.ORDEM_VENDA_DOCUMENTO O, ZELTA_VEN.INVOICE I, (SELECT L1.* FROM ZELTA_VEN.LOG_IMPRESSAO_DOC_INVOICE L1 WHERE L1.ID_LOG_IMPRESSAO_DOC_INVOICE = (SELECT MAX(L2.ID_LOG_IMPRESSAO_DOC_INVOICE) FROM ZELTA_VEN.LOG_IMPRESSAO_DOC_INVOICE L2 WHERE L2.ID_INVOICE = L1.ID_INVOICE)) L, ZELTA.MODELO_DOCUMENTO M, ZELTA.GRUPO_DOCUMENTO_PASTA P WHERE O.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA AND I.ID_INVOICE = L.ID_INVOICE (+) AND O.ID_MODELO_DOCUMENTO = M.ID_MODELO_DOCUMENTO AND M.ID_GRUPO_DOCUMENTO_PASTA = P.ID_GRUPO_DOCUMENTO_PASTA AND O.ID_ORDEM_VENDA = :ID_ORDEM_VENDA AND I.ID_INVOICE = :ID_INVOICE AND EXISTS (SELECT 1 FROM ZELTA.GRUPO_DOCUMENTO_USUARIO U WHERE U.ID_GRUPO_DOCUMENTO = P.ID_GRUPO_DOCUMENTO) ORDER BY M.ID_GRUPO_DOCUMENTO_PASTA
/

-- id: document-model-query — stored query and file of a document model
SELECT /*PROG# 7521*/ q.comando_sql, m.nome_arquivo, m.modelo, m.descricao FROM zelta.Modelo_Documento_Query q, zelta.Modelo_Documento m WHERE q.Id_Modelo_Documento = m.Id_Modelo_Documento AND q.id_modelo_documento = :id_modelo_documento
/

-- id: document-model-by-name — document model by description
SELECT  /*PROG# 7521*/ M.* FROM ZELTA.MODELO_DOCUMENTO M WHERE M.DESCRICAO = :NOME
/

-- id: document-model-queries — stored queries of a document model, masters first
SELECT * FROM( SELECT  /*PROG# 7521*/Q.ID_MODELO_DOCUMENTO_QUERY, Q.NOME, Q.COMANDO_SQL, QM.NOME MASTER_NAME, NVL(Q.ID_QUERY_MASTER,0) ID_QUERY_MASTER FROM ZELTA.MODELO_DOCUMENTO_QUERY Q, ZELTA.MODELO_DOCUMENTO_QUERY QM WHERE Q.ID_MODELO_DOCUMENTO =  :ID_MODELO_DOCUMENTO AND QM.ID_MODELO_DOCUMENTO_QUERY(+) = Q.ID_QUERY_MASTER AND Q.PESQUISA = 0 ) ORDER BY ID_QUERY_MASTER
/

-- id: document-model-parameters — parameters of a document model
SELECT /*PRG# 7491*/ M.* FROM ZELTA.MODELO_DOCUMENTO_PARAMETRO M WHERE M.ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO
/

-- id: document-print-log — print log entry of an invoice document
INSERT INTO ZELTA_VEN.LOG_IMPRESSAO_DOC_INVOICE (ID_LOG_IMPRESSAO_DOC_INVOICE, ID_INVOICE, USUARIO, DATA_IMPRESSAO, FORMA_ENVIO) VALUES (ZELTA_VEN.SQ_LOG_IMPRESSAO_DOC_INVOICE.NEXTVAL, :ID_INVOICE, TRIM(USER), SYSDATE, :FORMA_ENVIO)
/

-- id: email-company-data — mail server and sender data of the company and the session user
SELECT /*PRG# 7522*/ EMP.CODIGO_EMPRESA, EMP.SMTP HOST_SMTP, EMP.PORTA PORTA_SMTP, EMP.POSSUI_CONEXAO_SEGURA_SSL, EMP.E_MAIL, EMP.SMTP HOST_POP3, EMP.POP3 PORTA_POP3, EMP.UTILIZA_AUTENTICACAO_SERVIDOR, EN.SENHA_AUTENTICACAO_MAIL SENHA_AUTENTICACAO, EN.GRAVAR_SENHA_AUTENTICACAO_MAIL GRAVAR_SENHA_AUTENTICACAO, EMP.FONE FONE_EMPRESA, EMP.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, EMP.ENDERECO||' '||EMP.NUMERO ENDERECO_EMPRESA, EN.ID_ENTIDADE, EN.NOME NOME_FUNCIONARIO, EN.E_MAIL E_MAIL_FUNCIONARIO, EMP.E_MAIL FROM ZELTA_FIS.EMPRESA EMP, ZELTA_VEN.ENTIDADE EN, ZELTA_RH.FUNCIONARIO FU WHERE EMP.CODIGO_EMPRESA = :CODIGO_EMPRESA AND EN.ID_ENTIDADE = FU.ID_ENTIDADE AND FU.USERNAME = USER
/

-- id: email-password-store — stored mail password of the employee entity
-- fill: the quoted text laid out as four lines with leading blanks
  UPDATE zelta_ven.entidade
     SET senha_autenticacao_mail = :senha_autenticacao,
         gravar_senha_autenticacao_mail = :gravar_senha_autenticacao
   WHERE id_entidade = :id_entidade
/

-- id: bank-observations — bank observation texts with the bank name
SELECT /*PRG# 8212*/ * FROM( SELECT O.*, B.NOME NOME_BANCO FROM ZELTA_VEN.ORDEM_VENDA_OBS_BANCO O, ZELTA_FIN.BANCO B WHERE O.CODIGO_BANCO = B.CODIGO_BANCO )
/

-- id: bank-observation-insert — insert of a bank observation text
insert into /*PRG# 8212*/ ZELTA_VEN.ORDEM_VENDA_OBS_BANCO (ID_ORDEM_VENDA_OBS_BANCO, CODIGO_BANCO, OBSERVACAO) values (:ID_ORDEM_VENDA_OBS_BANCO, :CODIGO_BANCO, :OBSERVACAO)
/

-- id: bank-observation-update — update of a bank observation text
update /*PRG# 8212*/ ZELTA_VEN.ORDEM_VENDA_OBS_BANCO set CODIGO_BANCO = :CODIGO_BANCO, OBSERVACAO = :OBSERVACAO where ID_ORDEM_VENDA_OBS_BANCO = :OLD_ID_ORDEM_VENDA_OBS_BANCO
/

-- id: bank-observation-delete — delete of a bank observation text
delete from /*PRG# 8212*/ ZELTA_VEN.ORDEM_VENDA_OBS_BANCO where ID_ORDEM_VENDA_OBS_BANCO = :OLD_ID_ORDEM_VENDA_OBS_BANCO
/

-- id: bank-observation-bank-lookup — banks for a bank observation text
-- fill: the described text: its first part, the two column aliases and the FROM clause
SELECT /*PRG# 8213*/ codigo_banco "Código", nome "Nome" FROM zelta_fin.banco
/

-- id: beneficiary-bank-text-lookup — observation texts of the order's bank
-- fill: the described text, with the order's bank 237 written as a number
-- fill: its columns as in the client's bank text lookup of the sale tab
SELECT /*PRG #7313*/ o.codigo_banco "Banco", substr(o.observacao,1,250) "Observação" FROM zelta_ven.ordem_venda_obs_banco o WHERE o.codigo_banco = 237
/

-- id: co-responsible-bank-text-lookup — client's bank texts of all orders
-- fill: the described text: its first part, the column alias and its FROM and WHERE
SELECT /*PRG #7313*/ DISTINCT substr( o.banco_exterior, 1,250) "Observação" FROM zelta_ven.ordem_venda o WHERE o.banco_exterior IS NOT NULL
/

-- id: next-sequence-bank-observation — next bank observation text id
-- fill: the sequence named by the bank observation window
SELECT ZELTA_VEN.SQ_ORDEM_VENDA_OBS_BANCO.NEXTVAL SEQUENCIAL FROM DUAL
/

-- id: product-fiscal-log — product's fiscal changes awaiting approval
SELECT LPF.* FROM ZELTA_VEN.LOG_PRODUTO_FISCAL LPF WHERE LPF.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO AND NVL(LPF.SITUACAO_APROVACAO, 'A') = 'P'
/

-- id: product-by-code — product by code
SELECT PR.SEQUENCIAL_PRODUTO, PR.DESCRICAO FROM ZELTA_VEN.PRODUTO PR WHERE PR.CODIGO_PRODUTO = :CODIGO_PRODUTO
/

-- id: beneficiary-bank-text-lookup-by-id — beneficiary bank text lookup with the row's id as a last column
-- fill: the order's bank 237 written as a number
-- mended: the chosen row's id picks the text, so that a bank with several texts gives the one chosen
SELECT /*PRG #7313*/ o.codigo_banco "Banco", substr(o.observacao,1,250) "Observação", o.id_ordem_venda_obs_banco "Id" FROM zelta_ven.ordem_venda_obs_banco o WHERE o.codigo_banco = 237
/
