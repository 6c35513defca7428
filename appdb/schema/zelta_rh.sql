-- Schema ZELTA_RH: human resources: employees.
-- Oracle DDL; statements end at lines holding only "/".

CREATE TABLE ZELTA_RH.FUNCIONARIO (
  ID_ENTIDADE NUMBER,
  CODIGO_FUNCIONARIO NUMBER,
  NOME        VARCHAR2(100),
  USERNAME    VARCHAR2(30)
)
/
