// The (+) outer joins and ROWNUM limits: text tables, then their errors.
#include "tests/platform/sql/TranslatorCases.h"

namespace zelta::sql::test {
namespace {

// A predicate carrying (+) leaves WHERE and becomes the ON condition of its table, while an
// unmarked predicate stays behind. In J1 the customer comparison moves and the :ID filter remains;
// in J2 nothing remains, so the word WHERE goes too. Each query block is rewritten by itself,
// which J5 checks in one branch of a UNION ALL and J6 in a scalar subquery.
TEST(TranslatorOuterJoins, BecomeLeftJoinsPerBlock)
{
    // An optional table has to stand after the tables its ON condition names. J3 lists B, CB, O,
    // but B needs CB and CB needs O, so the output order is O, CB, B. J8 names no other table in
    // its condition, so B goes behind the preserved one. J9 has nothing to join to, so its
    // condition stays in WHERE with the marker removed.
    const TextCase cases[] = {
        {"J1 optional table after its preserved one",
         "select o.id_ordem_venda, c.razao_social from zelta_ven.ordem_venda o, zelta_fin.cliente c "
         "where c.codigo_cliente(+) = o.codigo_cliente and o.id_ordem_venda = :id",
         "SELECT O.ID_ORDEM_VENDA, C.RAZAO_SOCIAL FROM ZELTA_VEN__ORDEM_VENDA O LEFT JOIN ZELTA_FIN__CLIENTE C "
         "ON C.CODIGO_CLIENTE = O.CODIGO_CLIENTE WHERE O.ID_ORDEM_VENDA = :ID"},
        {"J2 optional table listed first, marker after a blank, on the right side",
         "select 1 x from zelta_fin.cliente c, zelta_ven.ordem_venda o where o.codigo_cliente = c.codigo_cliente (+)",
         "SELECT 1 X FROM ZELTA_VEN__ORDEM_VENDA O LEFT JOIN ZELTA_FIN__CLIENTE C ON O.CODIGO_CLIENTE = C.CODIGO_CLIENTE"},
        {"J3 chain in dependency order",
         "select 1 x from zelta_fin.banco b, zelta_fin.contrato_cambio cb, zelta_ven.ordem_venda o "
         "where b.codigo_banco(+) = cb.codigo_banco and cb.id_contrato(+) = o.id_contrato",
         "SELECT 1 X FROM ZELTA_VEN__ORDEM_VENDA O LEFT JOIN ZELTA_FIN__CONTRATO_CAMBIO CB ON CB.ID_CONTRATO = O.ID_CONTRATO "
         "LEFT JOIN ZELTA_FIN__BANCO B ON B.CODIGO_BANCO = CB.CODIGO_BANCO"},
        {"J4 several columns and a constant in one ON; a plain predicate on the optional table stays in WHERE",
         "select 1 x from zelta_ven.ordem_venda o, zelta_ven.ordem_venda_item i\n"
         " where i.id_ordem_venda(+) = o.id_ordem_venda\n   and i.sequencial_produto (+) = 7\n   and i.quantidade > 0",
         "SELECT 1 X FROM ZELTA_VEN__ORDEM_VENDA O LEFT JOIN ZELTA_VEN__ORDEM_VENDA_ITEM I ON I.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA\n"
         "   AND I.SEQUENCIAL_PRODUTO = 7\n WHERE I.QUANTIDADE > 0"},
        {"J5 inline view as the optional side, in a compound branch",
         "select 1 x from dual union all select e.codigo_empresa from zelta.empresa e, "
         "(select o.codigo_empresa from zelta_ven.ordem_venda o) v where e.codigo_empresa = v.codigo_empresa(+)",
         "SELECT 1 X FROM DUAL UNION ALL SELECT E.CODIGO_EMPRESA FROM ZELTA__EMPRESA E LEFT JOIN "
         "(SELECT O.CODIGO_EMPRESA FROM ZELTA_VEN__ORDEM_VENDA O) V ON E.CODIGO_EMPRESA = V.CODIGO_EMPRESA"},
        {"J6 markers in a subquery belong to its block",
         "select (select max(c.razao_social) from zelta_fin.cliente c, zelta_fin.banco b where b.codigo_banco(+) = c.codigo_cliente) r from dual",
         "SELECT (SELECT MAX(C.RAZAO_SOCIAL) FROM ZELTA_FIN__CLIENTE C LEFT JOIN ZELTA_FIN__BANCO B ON B.CODIGO_BANCO = C.CODIGO_CLIENTE) R FROM DUAL"},
        {"J7 unqualified marked column found through the catalog",
         "select 1 x from zelta_ven.ordem_venda o, zelta_fin.banco where codigo_banco(+) = o.id_contrato",
         "SELECT 1 X FROM ZELTA_VEN__ORDEM_VENDA O LEFT JOIN ZELTA_FIN__BANCO AS BANCO ON CODIGO_BANCO = O.ID_CONTRATO"},
        {"J8 a table joined only to a constant follows the preserved tables",
         "select 1 x from zelta_fin.banco b, zelta_ven.ordem_venda o where b.codigo_banco(+) = 3",
         "SELECT 1 X FROM ZELTA_VEN__ORDEM_VENDA O LEFT JOIN ZELTA_FIN__BANCO B ON B.CODIGO_BANCO = 3"},
        {"J9 alone in its block the marker is a plain filter",
         "select 1 x from zelta_fin.banco b where b.codigo_banco(+) = 3",
         "SELECT 1 X FROM ZELTA_FIN__BANCO B WHERE B.CODIGO_BANCO = 3"},
        {"J10 comments stay",
         "select 1 x from zelta_ven.ordem_venda o, /*c*/ zelta_fin.cliente c where /*w*/ c.codigo_cliente(+) = o.codigo_cliente",
         "SELECT 1 X FROM ZELTA_VEN__ORDEM_VENDA O /*c*/ LEFT JOIN ZELTA_FIN__CLIENTE C ON /*w*/ C.CODIGO_CLIENTE = O.CODIGO_CLIENTE"},
        {"J11 * keeps its order when the tables need not move",
         "select * from zelta_ven.ordem_venda o, zelta_fin.cliente c where c.codigo_cliente(+) = o.codigo_cliente",
         "SELECT * FROM ZELTA_VEN__ORDEM_VENDA O LEFT JOIN ZELTA_FIN__CLIENTE C ON C.CODIGO_CLIENTE = O.CODIGO_CLIENTE"},
    };
    expectTexts(cases);
}

// Moving an optional table must not disturb the rest of the FROM list, because the preserved
// tables stay separated by commas in the order they were written.
TEST(TranslatorOuterJoins, KeepOtherItemsInTheUsersOrder)
{
    // C is listed second but depends on O, which is third. It is therefore taken out and attached
    // directly behind O, before the comma that leads to P, giving E, O LEFT JOIN C, P. The
    // comparison of E with O has no marker and stays in WHERE.
    const TextCase cases[] = {
        {"J12 preserved tables keep their order around the moved one",
         "select 1 x from zelta.empresa e, zelta_fin.cliente c, zelta_ven.ordem_venda o, zelta_ven.produto p "
         "where c.codigo_cliente(+) = o.codigo_cliente and e.codigo_empresa = o.codigo_empresa",
         "SELECT 1 X FROM ZELTA__EMPRESA E, ZELTA_VEN__ORDEM_VENDA O LEFT JOIN ZELTA_FIN__CLIENTE C ON C.CODIGO_CLIENTE = O.CODIGO_CLIENTE, "
         "ZELTA_VEN__PRODUTO P WHERE E.CODIGO_EMPRESA = O.CODIGO_EMPRESA"},
    };
    expectTexts(cases);
}

// Breaking an Oracle rule for (+) must give the Oracle error number for that rule, so callers see
// the code they would get from the server. 3001 is used for text the translator does not support,
// and 904 for a name it cannot resolve in the place where it stands.
TEST(TranslatorOuterJoinErrors, OneErrorPerBrokenRule)
{
    // JE6 is the counterpart of J11. C is listed first but would have to follow O, and that would
    // change the column order that * yields, so the query is refused; in J11 nothing moves and *
    // is accepted. In JE8 the column exists, but its table belongs to the enclosing block, and a
    // marker may name just the tables of its own block.
    const ErrorCase cases[] = {
        {"JE1 (+) in OR",
         "select 1 x from zelta_ven.ordem_venda o, zelta_fin.cliente c where c.codigo_cliente(+) = o.codigo_cliente or 1 = 1",
         1719, "OR or IN"},
        {"JE2 (+) in IN",
         "select 1 x from zelta_ven.ordem_venda o, zelta_fin.cliente c where c.codigo_cliente(+) in (1, 2)", 1719,
         "OR or IN"},
        {"JE3 two optional tables in one predicate",
         "select 1 x from zelta_ven.ordem_venda o, zelta_fin.cliente c where c.codigo_cliente(+) = o.codigo_cliente(+)",
         1468, "only one"},
        {"JE4 tables optional to each other",
         "select 1 x from zelta_ven.ordem_venda o, zelta_fin.cliente c where c.codigo_cliente(+) = o.codigo_cliente and o.codigo_cliente(+) = c.numero",
         1416, "O, C"},
        {"JE5 with ANSI joins",
         "select 1 x from zelta_ven.ordem_venda o join zelta_fin.cliente c on 1 = 1, zelta_fin.banco b "
         "where b.codigo_banco(+) = o.id_contrato",
         25156, "ANSI"},
        {"JE6 * over reordered tables",
         "select * from zelta_fin.cliente c, zelta_ven.ordem_venda o where c.codigo_cliente(+) = o.codigo_cliente",
         3001, "SELECT *"},
        {"JE7 (+) in the select list", "select o.id_ordem_venda(+) from zelta_ven.ordem_venda o", 3001, "(+)"},
        {"JE8 (+) on a column of an outer block",
         "select (select 1 from dual d where o.id_ordem_venda(+) = 1) x from zelta_ven.ordem_venda o", 904,
         "own query block"},
        {"JE9 (+) on an unknown column",
         "select 1 x from zelta_ven.ordem_venda o, zelta_fin.banco b where nada(+) = o.id_ordem_venda", 904, "NADA"},
    };
    expectErrors(cases);
}

// The ROWNUM condition is cut out of WHERE and its bound is written as a LIMIT at the end of the
// same block, after ORDER BY where there is one, as SQLite's grammar requires.
TEST(TranslatorRownum, BecomesLimit)
{
    // Several bounds combine to the smallest. In W4 rownum <= 5 allows five rows and 3 > rownum
    // allows two, so the result is LIMIT 2. W5 gives LIMIT 0 because Oracle numbers the first
    // candidate row 1, that row fails the test, and no row ever becomes number 2. W6 wraps its
    // block in SELECT * FROM (...) because SQLite accepts no LIMIT on an inner part of a compound
    // query.
    const TextCase cases[] = {
        {"W1 ROWNUM = 1 in a correlated scalar subquery",
         "select (select o1.codigo_empresa from zelta_ven.ordem_venda o1 where o1.id_ordem_venda = o.id_ordem_venda and rownum = 1) c "
         "from zelta_ven.ordem_venda o",
         "SELECT (SELECT O1.CODIGO_EMPRESA FROM ZELTA_VEN__ORDEM_VENDA O1 WHERE O1.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA LIMIT 1) C "
         "FROM ZELTA_VEN__ORDEM_VENDA O"},
        {"W2 with ORDER BY in the same block",
         "select o.descricao from zelta_ven.ordem_venda o where o.situacao = 'A' and rownum = 1 order by o.data_criacao desc",
         "SELECT O.DESCRICAO FROM ZELTA_VEN__ORDEM_VENDA O WHERE O.SITUACAO = 'A' ORDER BY O.DATA_CRIACAO DESC NULLS FIRST LIMIT 1"},
        {"W3 over UNION ALL",
         "select codigo_empresa from (select 1 codigo_empresa from dual union all select 2 from dual) where rownum = 1",
         "SELECT CODIGO_EMPRESA FROM (SELECT 1 CODIGO_EMPRESA FROM DUAL UNION ALL SELECT 2 AS \"2\" FROM DUAL) LIMIT 1"},
        {"W4 bounds", "select 1 x from dual where rownum <= 5 and 3 > rownum", "SELECT 1 X FROM DUAL LIMIT 2"},
        {"W5 ROWNUM = 2 gives no row", "select 1 x from dual where rownum = 2", "SELECT 1 X FROM DUAL LIMIT 0"},
        {"W6 in a block of a compound query", "select 1 x from dual where rownum = 1 union all select 2 from dual",
         "SELECT * FROM (SELECT 1 X FROM DUAL LIMIT 1) UNION ALL SELECT 2 AS \"2\" FROM DUAL"},
    };
    expectTexts(cases);
}

// A ROWNUM condition is refused when a LIMIT would mean something else or when its bound cannot be
// read from the text.
TEST(TranslatorRownumErrors, OtherUsesAreRejected)
{
    // Oracle applies ROWNUM before grouping and DISTINCT, but LIMIT cuts the finished result: in
    // WE1 it would keep the single count row and leave the count itself unlimited. In WE3 the
    // condition is one side of an OR, so it does not bound the block. The value of :n in WE4 is
    // not known while translating, and WE5 gives no upper bound.
    const ErrorCase cases[] = {
        {"WE1 in a grouped block", "select count(1) from dual where rownum = 1", 3001, "ROWNUM in a block that groups"},
        {"WE2 DISTINCT", "select distinct dummy from dual where rownum <= 2", 3001, "DISTINCT"},
        {"WE3 in OR", "select 1 x from dual where rownum = 1 or 1 = 1", 3001, "ROWNUM"},
        {"WE4 a bind as limit", "select 1 x from dual where rownum <= :n", 3001, "ROWNUM"},
        {"WE5 greater than", "select 1 x from dual where rownum > 1", 3001, "ROWNUM"},
    };
    expectErrors(cases);
}

} // namespace
} // namespace zelta::sql::test
