-- Statements of the session and window framework: the session hand-over, the connect-time
-- statements, the shared database routines and the key list, the error window, the lookup and
-- criteria-filter dialogs, the list windows and record editors, and the notification queue.
-- Each statement is kept exactly as the system sends it; "-- fill:" notes name the sample values
-- written where the code builds a text at run time. Statements are separated by lines holding "/".

-- id: session-rows-read — session hand-over rows written by the host
select * from zelta.zelta_session where name like '*BDE*%' order by n_value
/

-- id: session-rows-delete — removal of the session hand-over rows once read
delete zelta.zelta_session where name like '*BDE*%'
/

-- id: connect-set-role — enabling of the database role at connect time
-- fill: the role password is an installation setting; a sample of its shape (29 upper-case letters and digits) stands in
SET ROLE ZELTA_USER IDENTIFIED BY ROLEPASSWORD00000000000000000
/

-- id: connect-nls-parameters — session NLS settings block run at connect time
BEGIN ZELTA.SET_NLS_PARAMETERS; END;
/

-- id: connect-set-company — session company block run at connect time and by SetEmpresa
BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:empresa); END;
/

-- id: company-name — legal name of a company (NomeEmpresa)
select RAZAO_SOCIAL NOME from ZELTA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa
/

-- id: company-logo — logo of the session's company (LogotipoEmpresa)
SELECT LOGOTIPO FROM ZELTA_FIS.EMPRESA
 WHERE CODIGO_EMPRESA = ZELTA.PKG_ZELTA.GET_EMPRESA
/

-- id: database-user — database user of the session (UsuarioBanco)
select user "USER" from dual
/

-- id: current-company — session's current company (EmpresaAtual)
select ZELTA.PKG_ZELTA.Get_Empresa EMPRESA from dual
/

-- id: server-date — database server's clock (DataServidor)
SELECT SYSDATE "Data" FROM DUAL
/

-- id: key-list-clear — emptying of one key list (LimpaClausulaIn)
DELETE ZELTA.CLAUSULA_IN WHERE CHAVE = :Chave
/

-- id: key-list-write-number — one number value written into a key list (GravaClausulaIn)
INSERT INTO ZELTA.CLAUSULA_IN ( CHAVE , 
NUMERO ) 
VALUES ( :CHAVE , :DADOS )
/

-- id: key-list-write-date — one date value written into a key list (GravaClausulaIn)
INSERT INTO ZELTA.CLAUSULA_IN ( CHAVE , 
DATA )
VALUES ( :CHAVE , :DADOS )
/

-- id: key-list-write-text — one text value written into a key list (GravaClausulaIn)
INSERT INTO ZELTA.CLAUSULA_IN ( CHAVE , 
CARACTER ) 
VALUES ( :CHAVE , :DADOS )
/

-- id: head-office — head office of a company or branch (EmpresaMatriz)
 select codigo_empresa from ( 
select codigo_empresa
from zelta_fis.filial
where codigo_empresa_filial = :codigo_empresa
union all
select codigo_empresa
from zelta_fis.empresa
where codigo_empresa = :codigo_empresa
 ) where rownum = 1 
/

-- id: entity-active — active flag of an entity (EntidadeAtiva)
select ativa
from zelta_ven.entidade
where id_entidade = :id_entidade
/

-- id: lookup-value — single value lookup by key (BuscaValor)
-- fill: table, column and key column of the billing-company lookup
SELECT razao_social FROM zelta_fis.empresa WHERE codigo_empresa = :1
/

-- id: lookup-value-with-condition — single value lookup by key with a condition (BuscaValor)
-- fill: table, column, key column and condition of the cost-object lookup
SELECT DESCRICAO FROM ZELTA_GER.OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = :1
AND ( ATIVO = 1 )
/

-- id: configuration-value — one column of the installation settings (LeConfiguracao)
-- fill: the column the plant prints read
SELECT calculo_faturamento FROM ZELTA.CONFIG_ZELTA
/

-- id: configuration-value-calculo-faturamento — installation setting CALCULO_FATURAMENTO (LeConfiguracao)
-- fill: the column a window reads
SELECT CALCULO_FATURAMENTO FROM ZELTA.CONFIG_ZELTA
/

-- id: configuration-value-ativa-cad-produto-suprimento — installation setting ATIVA_CAD_PRODUTO_SUPRIMENTO (LeConfiguracao)
-- fill: the column a window reads
SELECT ATIVA_CAD_PRODUTO_SUPRIMENTO FROM ZELTA.CONFIG_ZELTA
/

-- id: configuration-value-layout-ordem-venda — installation setting Layout_Ordem_Venda (LeConfiguracao)
-- fill: the column a window reads
SELECT Layout_Ordem_Venda FROM ZELTA.CONFIG_ZELTA
/

-- id: configuration-value-plano-contas-unificado — installation setting plano_contas_unificado (LeConfiguracao)
-- fill: the column a window reads
SELECT plano_contas_unificado FROM ZELTA.CONFIG_ZELTA
/

-- id: configuration-value-mascara-cnpj — installation setting mascara_cnpj (LeConfiguracao)
-- fill: the column a window reads
SELECT mascara_cnpj FROM ZELTA.CONFIG_ZELTA
/

-- id: next-sequence — next value of a sequence (ProximaSequencia)
-- fill: the sequence of the notification queue, blanks around the name trimmed as the routine does
SELECT ZELTA.SQ_NOTIFICACAO.NEXTVAL SEQUENCIAL FROM DUAL
/

-- id: accounting-inconsistencies — accounting inconsistencies shown by the error window
select i.*,
substr(i.descricao_erro, 1, 250) descricao
from zelta_fis.inconsistencia_contabilizacao i
order by i.data,
i.especie
/

-- id: error-message — user text of a database error
select zelta.pkg_erro.mensagem_erro(:1) mensagem from dual
/

-- id: accounting-inconsistency-record — block that records the accounting inconsistencies (one line)
BEGIN  ZELTA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;
/

-- id: accounting-inconsistency-clear — block that clears the accounting inconsistencies (one line)
BEGIN  ZELTA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE ZELTA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;
/

-- id: lookup-dialog-open — lookup dialog text as opened, around the importer lookup
-- fill: caller text: the importer lookup of the export order sale tab
SELECT * FROM (
SELECT /*PRG# 7313*/ C.codigo_cliente "Código", C.razao_social "Razão Social" FROM zelta_fin.cliente C, zelta_ven.v_entidade e where c.id_entidade = e.id_entidade 
)
/* Clausula WHERE */
/* Clausula ORDER BY */
/

-- id: lookup-dialog-search-sorted — lookup dialog text after a search and a title click
-- fill: caller text: the importer lookup; search "Contendo" in upper case on "Razão Social", sorted by "Código"
-- fill: the bound search parameter is named VALOR
SELECT * FROM (
SELECT /*PRG# 7313*/ C.codigo_cliente "Código", C.razao_social "Razão Social" FROM zelta_fin.cliente C, zelta_ven.v_entidade e where c.id_entidade = e.id_entidade 
)
/* Clausula WHERE */
WHERE Upper("Razão Social") LIKE :VALOR
/* Clausula ORDER BY */
ORDER BY "Código"
/

-- id: lookup-dialog-search-identical — lookup dialog text after a search with identical case and an operator
-- fill: caller text: the importer lookup; search ">=" on "Código", sorted by "Razão Social"
SELECT * FROM (
SELECT /*PRG# 7313*/ C.codigo_cliente "Código", C.razao_social "Razão Social" FROM zelta_fin.cliente C, zelta_ven.v_entidade e where c.id_entidade = e.id_entidade 
)
/* Clausula WHERE */
WHERE "Código" >= :VALOR
/* Clausula ORDER BY */
ORDER BY "Razão Social"
/

-- id: notification-insert — notification block with its own commit
BEGIN
insert into zelta.notificacao
(id_notificacao,
id_processo_notificacao,
data_criacao,
usuario_criacao,
tipo,
remetente,
destinatario,
assunto,
mensagem,
enviado,
tabela ,
chave,
codigo_empresa)
values
(:id_notificacao,
:id_processo_notificacao,
trunc(sysdate),
trim(user),
:tipo,
:remetente,
:destinatario,
:assunto,
:mensagem,
0 ,
:tabela ,
:chave,
:codigo_empresa);
COMMIT;
END;
/

-- id: notification-attachment-insert — attachment of a notification
INSERT INTO zelta.notificacao_anexo
(ID_NOTIFICACAO_ANEXO,
ID_NOTIFICACAO,
ANEXO,
NOME_ARQUIVO)
VALUES(ZELTA.SQ_NOTIFICACAO_ANEXO.NEXTVAL,
:ID_NOTIFICACAO,
:ANEXO,
:NOME_ARQUIVO)
/

-- id: session-permissions — insert, update and delete permissions of the session user
SELECT NVL(zelta.pkg_zelta.get_NO_INSERT,0) NO_INSERT, NVL(zelta.pkg_zelta.get_NO_UPDATE,0) NO_UPDATE, NVL(zelta.pkg_zelta.get_NO_DELETE,0) NO_DELETE from DUAL
/

-- id: permitted-companies — companies the user may see (second-generation list window)
select codigo_empresa,
       uf,
       '('||to_char(codigo_empresa,'09')||') '||razao_social razao_social,
       razao_social desc_empresa_faturamento,
       nome_fantasia
from zelta_fis.empresa
where zelta.permissao_empresa(codigo_empresa) = 1
order by razao_social
/

-- id: filter-criteria-layout — empty criteria rows that give the criteria filter its column layout
select  rpad(' ',2) conector, 
           rpad(' ',30) campo,
           rpad(' ',15) operador,
           rpad(' ',40) valor1,
           rpad(' ',40) valor2
    from dual
where 1 = 0
/
