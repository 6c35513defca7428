-- Tables of the stand-in database server itself (not of the application): logins, roles,
-- per-user permission flags and the companies each user may see. Passwords are stored only as
-- salted PBKDF2 hashes. Oracle DDL; statements end at lines holding only "/".

CREATE TABLE ZELTA.SERVIDOR_USUARIO (
  USUARIO    VARCHAR2(30)  NOT NULL,
  SENHA_HASH VARCHAR2(200) NOT NULL,
  CONSTRAINT PK_SERVIDOR_USUARIO PRIMARY KEY (USUARIO)
)
/

CREATE TABLE ZELTA.SERVIDOR_PAPEL (
  PAPEL      VARCHAR2(30)  NOT NULL,
  SENHA_HASH VARCHAR2(200) NOT NULL,
  CONSTRAINT PK_SERVIDOR_PAPEL PRIMARY KEY (PAPEL)
)
/

-- 1 forbids the operation to the user (GET_NO_INSERT / GET_NO_UPDATE / GET_NO_DELETE).
CREATE TABLE ZELTA.USUARIO_PERMISSAO (
  USUARIO   VARCHAR2(30) NOT NULL,
  NO_INSERT NUMBER,
  NO_UPDATE NUMBER,
  NO_DELETE NUMBER,
  CONSTRAINT PK_USUARIO_PERMISSAO PRIMARY KEY (USUARIO)
)
/

-- The companies a user may see (PERMISSAO_EMPRESA, EMPRESAS_PERMITIDAS).
CREATE TABLE ZELTA.USUARIO_EMPRESA (
  USUARIO        VARCHAR2(30) NOT NULL,
  CODIGO_EMPRESA NUMBER       NOT NULL,
  CONSTRAINT PK_USUARIO_EMPRESA PRIMARY KEY (USUARIO, CODIGO_EMPRESA)
)
/

-- What built the database: one row with the fingerprint of the scripts and code that made it
-- (appdb/DatabaseStamp.h). A database without it was made before the fingerprint existed.
CREATE TABLE ZELTA.SERVIDOR_CARIMBO (
  CARIMBO VARCHAR2(64) NOT NULL,
  CONSTRAINT PK_SERVIDOR_CARIMBO PRIMARY KEY (CARIMBO)
)
/

-- The reader row of a workstation while zelta-host orders --fake-reader points it at its stand-in
-- device: whether the row existed and the port it named. The run puts the row back and deletes this one;
-- a run that was killed leaves it for the next run to put back.
CREATE TABLE ZELTA.LEITOR_SUBSTITUIDO (
  CODIGO_EMPRESA NUMBER        NOT NULL,
  ESTACAO        VARCHAR2(100) NOT NULL,
  LINHA_EXISTIA  NUMBER(1)     NOT NULL,
  PORTA_LEITOR   VARCHAR2(10),
  CONSTRAINT PK_LEITOR_SUBSTITUIDO PRIMARY KEY (CODIGO_EMPRESA, ESTACAO)
)
/
