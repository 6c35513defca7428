// The PL/SQL block parser: the tree of the blocks the system sends, and its errors.
#include "platform/db/DatabaseError.h"
#include "platform/sql/Lexer.h"
#include "platform/sql/PlsqlParser.h"

#include <gtest/gtest.h>

namespace zelta::sql {
namespace {

using Kind = plsql::Statement::Kind;

// Runs the two stages in order, text to tokens and then tokens to tree. Errors pass through to the
// caller. The tests keep the returned pointer in a local variable, because the references they
// take into the tree are valid just as long as the block lives.
std::shared_ptr<const plsql::AnonymousBlock> parse(const char *text)
{
    return parseBlock(TokenList(QString::fromUtf8(text)));
}

// Turns a QString into a std::string, which GoogleTest compares with literals and prints readably
// when an expectation fails.
std::string str(const QString &s)
{
    return s.toStdString();
}

// One realistic block exercises nesting: a cursor loop holds a block, the block an IF, and that IF
// another one with an ELSE. The test walks down level by level.
TEST(PlsqlParser, ReadsTheDistributionBlock)
{
    const auto block = parse(R"(begin
for reg in (  select t.sequencial_produto, sum(t.quantidade) quantidade
                from( select (select codigo_empresa from x o1 where rownum = 1) codigo_empresa from y ) T
               group by t.sequencial_produto )
  loop
    begin
      if reg.qtd_empresa = 1 then
        if reg.quantidade = 0 then --apagar lançamento pois zerou a quantidade
           delete /*PRG #7314*/ zelta_ven.item_distribuicao_producao i
            where i.codigo_empresa = reg.codigo_empresa;
           commit;
        else --lançar quantidade
           update zelta_ven.item_distribuicao_producao i set i.quantidade = reg.quantidade;
           if sql%notfound THEN
              insert into zelta_ven.item_distribuicao_producao(id) values(zelta_ven.sq_x.nextval);
           end if;
        end if;
        commit;
      end if;
    end;
  end loop;
end;)");
    // ASSERT rather than EXPECT guards sizes and kinds that later lines depend on, since indexing
    // past the end or following the wrong pointer would crash the test.
    ASSERT_EQ(block->body.size(), 1u);
    const plsql::Statement &loop = block->body[0];
    ASSERT_EQ(loop.kind, Kind::ForLoop);
    EXPECT_EQ(str(loop.forLoop->variable), "REG");
    // The query is kept in the user's case, without the enclosing parentheses and the blanks next
    // to them. The nested parentheses of the inline views must not end it early.
    EXPECT_TRUE(loop.forLoop->selectText.startsWith(u"select t.sequencial_produto"));
    EXPECT_TRUE(loop.forLoop->selectText.endsWith(u"group by t.sequencial_produto"));
    ASSERT_EQ(loop.forLoop->body.size(), 1u);
    ASSERT_EQ(loop.forLoop->body[0].kind, Kind::Block);
    const plsql::Statement &outerIf = loop.forLoop->body[0].block->body.at(0);
    ASSERT_EQ(outerIf.kind, Kind::If);
    EXPECT_EQ(str(outerIf.ifStatement->branches.at(0).condition), "reg.qtd_empresa = 1");
    const plsql::Body &thenBody = outerIf.ifStatement->branches[0].body;
    // Two statements are expected, the inner IF and the COMMIT after its END IF; the COMMIT inside
    // the inner IF belongs to that branch.
    ASSERT_EQ(thenBody.size(), 2u);
    EXPECT_EQ(thenBody[1].kind, Kind::Commit);
    const plsql::If &innerIf = *thenBody[0].ifStatement;
    ASSERT_EQ(innerIf.branches[0].body.size(), 2u);
    // SQL text is kept as written, with its comment and line break, but without the closing
    // semicolon. The line comment after THEN stands before the statement and is not part of it.
    EXPECT_EQ(str(innerIf.branches[0].body[0].sql.oracleText),
              "delete /*PRG #7314*/ zelta_ven.item_distribuicao_producao i\n"
              "            where i.codigo_empresa = reg.codigo_empresa");
    EXPECT_EQ(innerIf.branches[0].body[1].kind, Kind::Commit);
    ASSERT_EQ(innerIf.elseBody.size(), 2u);
    EXPECT_EQ(innerIf.elseBody[0].kind, Kind::Sql);
    // A condition ends just before THEN and keeps the case of the source, so the upper-case THEN
    // here does not matter.
    EXPECT_EQ(str(innerIf.elseBody[1].ifStatement->branches[0].condition), "sql%notfound");
}

TEST(PlsqlParser, ReadsCallsAssignmentsAndTextsJoinedWithoutLineBreaks)
{
    const auto calls = parse("BEGIN  ZELTA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  "
                             "DELETE ZELTA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;");
    ASSERT_EQ(calls->body.size(), 2u);
    EXPECT_EQ(calls->body[0].kind, Kind::Call);
    // Call names are folded to upper case, while SQL texts are left as written. A call without
    // parentheses has an empty argument list.
    EXPECT_EQ(str(calls->body[0].call.name), "ZELTA_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA");
    EXPECT_TRUE(calls->body[0].call.arguments.isEmpty());
    EXPECT_EQ(str(calls->body[1].sql.oracleText), "DELETE ZELTA_FIS.INCONSISTENCIA_CONTABILIZACAO");
    // Positions count from 0: "BEGIN" and two blanks take 7 characters, the call name 57, the
    // semicolon 1 and two more blanks 2, which makes 67.
    EXPECT_EQ(calls->body[1].position, 67); // the offset of DELETE

    // Commas split arguments at the outer level alone. The one inside nvl(...) and the one inside
    // 'x,y' are kept, so there are three arguments and not five.
    const auto args = parse("begin zelta_ven.pkg_container.copiar(:id_container, nvl(:a, 1), 'x,y'); commit; end;");
    EXPECT_EQ(args->body[0].call.arguments,
              (QStringList{QStringLiteral(":id_container"), QStringLiteral("nvl(:a, 1)"), QStringLiteral("'x,y'")}));
    EXPECT_EQ(args->body[1].kind, Kind::Commit);

    const auto declared =
        parse("DECLARE v_total NUMBER := 0; v_nome VARCHAR2(100); "
              "BEGIN v_total := v_total + 1; IF v_total > 1 THEN NULL; ELSIF v_total < 0 THEN ROLLBACK; "
              "ELSE v_nome := 'x'; END IF; END;");
    ASSERT_EQ(declared->declarations.size(), 2u);
    EXPECT_EQ(str(declared->declarations[0].name), "V_TOTAL");
    EXPECT_EQ(str(declared->declarations[0].type), "NUMBER");
    EXPECT_EQ(str(declared->declarations[0].defaultExpression), "0");
    EXPECT_EQ(str(declared->declarations[1].type), "VARCHAR2(100)");
    EXPECT_EQ(declared->body[0].kind, Kind::Assignment);
    EXPECT_EQ(str(declared->body[0].assignment.expression), "v_total + 1");
    const plsql::If &branches = *declared->body[1].ifStatement;
    // IF and ELSIF each add an entry to the branches, in source order; the ELSE statements are
    // held apart in elseBody.
    ASSERT_EQ(branches.branches.size(), 2u);
    EXPECT_EQ(branches.branches[0].body[0].kind, Kind::Null);
    EXPECT_EQ(branches.branches[1].body[0].kind, Kind::Rollback);
    EXPECT_EQ(branches.elseBody[0].kind, Kind::Assignment);
}

// Malformed text gives 6550 and names what was expected, while valid PL/SQL that the parser does
// not support gives 3001 and names the construct.
TEST(PlsqlParserErrors, NameTheConstructOrWhatWasExpected)
{
    struct Case
    {
        const char *id;
        const char *text;
        int code;
        // A fragment that the message has to contain, so the rest of the wording can change
        // without breaking the test.
        const char *message;
    };
    const Case cases[] = {
        {"B1 missing END", "BEGIN NULL;", 6550, "END"},
        {"B2 missing semicolon", "BEGIN NULL END;", 6550, "\";\""},
        {"B3 exception handler", "BEGIN NULL; EXCEPTION WHEN OTHERS THEN NULL; END;", 3001, "EXCEPTION"},
        {"B4 SELECT INTO", "BEGIN SELECT 1 INTO x FROM DUAL; END;", 3001, "SELECT INTO"},
        {"B5 numeric FOR loop", "BEGIN FOR i IN 1..3 LOOP NULL; END LOOP; END;", 3001, "FOR loop over a range"},
        {"B6 EXECUTE IMMEDIATE", "BEGIN EXECUTE IMMEDIATE 'x'; END;", 3001, "EXECUTE"},
        {"B7 empty body", "BEGIN END;", 6550, "a statement"},
        {"B8 text after the block", "BEGIN NULL; END; x", 6550, "end of text"},
        {"B9 missing THEN", "BEGIN IF 1 = 1 NULL; END IF; END;", 6550, "THEN"},
        {"B10 %TYPE", "DECLARE v t.c%TYPE; BEGIN NULL; END;", 3001, "%TYPE"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        try {
            parse(c.text);
            // Without this line a text that parses would pass unnoticed. The failure is not fatal,
            // so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const db::SqlError &e) {
            EXPECT_EQ(e.oraCode(), c.code) << str(e.message());
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.message))) << str(e.message());
        }
    }
}

} // namespace
} // namespace zelta::sql
