// The shared database routines of both generations, on a fresh test database.
#include "SessionFixture.h"
#include "framework/session/DetailedError.h"
#include "framework/session/U_ZELTA.h"
#include "framework/session/U_ZELTA7.h"
#include "platform/data/Param.h"
#include "platform/data/Query.h"

#include <QBuffer>

using namespace zelta;
using data::Variant;
using data::VariantType;

namespace {

// Each test starts with companies 1 and 2, where 2 has no UF, and with branch 7 of company 1. The
// numbers 5, 50 and 99 used below belong to no row. A test that calls U_ZELTA7 has to call
// loginSecondGeneration() first; the set-up does not.
class Routines : public test::SessionTest
{
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        exec(QStringLiteral(
            "INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, UF) VALUES (1, 'Frigorífico Alfa', 'SC')"));
        exec(QStringLiteral(
            "INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, UF) VALUES (2, 'Beta Carnes', NULL)"));
        exec(QStringLiteral("INSERT INTO ZELTA_FIS.FILIAL (CODIGO_EMPRESA_FILIAL, CODIGO_EMPRESA) VALUES (7, 1)"));
        // Forgets the statements of the set-up, so loggedTexts() starts with the test's own
        // statements and can be indexed from 0.
        session->log().clear();
    }

    // Reads one list of ZELTA.CLAUSULA_IN through the session given, not the fixture's, because
    // the tests compare what the two generations' sessions see. A column that was not filled comes
    // back as an empty text. The date mask is fixed in the statement, so the result does not
    // depend on the session's date format. No order is asked for, so whole results can be compared
    // only for lists of at most one row.
    static QList<QStringList> keyList(db::Session &where, int key)
    {
        QList<QStringList> rows;
        db::Cursor cursor = where.select(
            QStringLiteral(
                "SELECT NUMERO, TO_CHAR(DATA, 'DD/MM/YYYY') DATA, CARACTER FROM ZELTA.CLAUSULA_IN WHERE CHAVE = :C"),
            {{QStringLiteral("C"), key}});
        while (cursor.next())
            rows << QStringList{cursor.text(0), cursor.text(1), cursor.text(2)};
        return rows;
    }
};

TEST_F(Routines, BuscaValorSendsTheConditionOnlyWhenGivenAndReturnsTheFirstColumn)
{
    EXPECT_EQ(U_ZELTA::BuscaValor(QStringLiteral("zelta_fis.empresa"), QStringLiteral("razao_social"),
                                  QStringLiteral("codigo_empresa"), QString(), 1),
              Variant(QStringLiteral("Frigorífico Alfa")));
    // Company 2 exists, but its UF is Null, so uf = 'SC' does not hold, no row is left and the
    // result is Null.
    EXPECT_EQ(U_ZELTA::BuscaValor(QStringLiteral("zelta_fis.empresa"), QStringLiteral("razao_social"),
                                  QStringLiteral("codigo_empresa"), QStringLiteral("uf = 'SC'"), 2)
                  .type(),
              VariantType::Null);
    const QStringList texts = loggedTexts();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0], "SELECT razao_social FROM zelta_fis.empresa WHERE codigo_empresa = :1");
    // The condition stands in parentheses after the test of the key, so a condition containing OR
    // would still be limited to the key's row.
    EXPECT_EQ(texts[1], "SELECT razao_social FROM zelta_fis.empresa WHERE codigo_empresa = :1\nAND (uf = 'SC')");
    // The first generation binds the key as text, the second with its own type.
    EXPECT_EQ(session->log().entries()[0].binds.value(QStringLiteral("1")), db::Value(QStringLiteral("1")));
}

// U_ZELTA answers Null both for a Null column and for a missing row, while U_ZELTA7 gives an empty
// text for the first and Null for the second. A caller moved from one to the other has to allow
// for this, and for numbers arriving as text: codigo_empresa of company 1 is 1.0 in the first and
// "1" in the second.
TEST_F(Routines, BuscaValorResultByGeneration)
{
    loginSecondGeneration();
    struct Case
    {
        const char *column;
        // A Null key is accepted: in SQL nothing equals Null, so it finds no row and raises no
        // error.
        Variant key;
        Variant first;  // U_ZELTA: the column's own value
        Variant second; // U_ZELTA7: its text
    };
    const Case cases[] = {
        {"codigo_empresa", 1, Variant(1.0), Variant(QStringLiteral("1"))}, // a NUMBER column is a float field
        {"razao_social", 2, Variant(QStringLiteral("Beta Carnes")), Variant(QStringLiteral("Beta Carnes"))},
        {"uf", 2, Variant::null(), Variant(QString())}, // a Null column of an existing row
        {"uf", 99, Variant::null(), Variant::null()},   // no row
        {"uf", Variant::null(), Variant::null(), Variant::null()},
    };
    for (const Case &c : cases) {
        const QString column = QLatin1String(c.column);
        const Variant first = U_ZELTA::BuscaValor(QStringLiteral("zelta_fis.empresa"), column,
                                                  QStringLiteral("codigo_empresa"), {}, c.key);
        const Variant second = U_ZELTA7::BuscaValor(QStringLiteral("zelta_fis.empresa"), column,
                                                    QStringLiteral("codigo_empresa"), {}, c.key);
        // The types are compared apart from the values, so the test does not rest on how Variant's
        // equality treats Null beside an empty text.
        EXPECT_EQ(first.type(), c.first.type()) << c.column << " " << c.key.toText().toStdString();
        EXPECT_EQ(first, c.first) << c.column;
        EXPECT_EQ(second.type(), c.second.type()) << c.column << " " << c.key.toText().toStdString();
        EXPECT_EQ(second, c.second) << c.column;
    }
}

TEST_F(Routines, BuscaRegistroGivesTheRowAsTextParameters)
{
    // Both functions have the same signature, so one loop can run the same checks over their
    // pointers. The second login waits for the second pass, which shows that the first generation
    // works without it.
    for (auto busca : {&U_ZELTA::BuscaRegistro, &U_ZELTA7::BuscaRegistro}) {
        if (busca == &U_ZELTA7::BuscaRegistro)
            loginSecondGeneration();
        const auto params =
            busca(QStringLiteral("zelta_fis.empresa"), QStringLiteral("codigo_empresa, uf, razao_social"),
                  QStringLiteral("codigo_empresa"), {}, 2);
        ASSERT_TRUE(params);
        ASSERT_EQ(params->count(), 3);
        // Names come back in upper case although the columns were asked for in lower case, and the
        // order is that of the request. The data type follows the column, numeric here, while the
        // value is text.
        EXPECT_EQ((*params)[0].name(), "CODIGO_EMPRESA");
        EXPECT_TRUE(data::isNumericType((*params)[0].dataType()));
        EXPECT_EQ((*params)[0].value(), Variant(QStringLiteral("2")));
        EXPECT_EQ((*params)[0].paramType(), data::ParamType::InputOutput);
        EXPECT_EQ((*params)[1].value(), Variant(QString())); // Null as an empty text
        EXPECT_EQ((*params)[2].value(), Variant(QStringLiteral("Beta Carnes")));
        // A missing row gives an empty result rather than parameters without values, so callers
        // have to test the result before they use it.
        EXPECT_FALSE(
            busca(QStringLiteral("zelta_fis.empresa"), QStringLiteral("uf"), QStringLiteral("codigo_empresa"), {}, 99));
    }
}

TEST_F(Routines, LeConfiguracao)
{
    EXPECT_TRUE(U_ZELTA::LeConfiguracao(QStringLiteral("calculo_faturamento")).isNull());
    exec(QStringLiteral(
        "INSERT INTO ZELTA.CONFIG_ZELTA (CALCULO_FATURAMENTO, MOEDA_NACIONAL) VALUES ('METODO_C', 790)"));
    EXPECT_EQ(U_ZELTA::LeConfiguracao(QStringLiteral("calculo_faturamento")), Variant(QStringLiteral("METODO_C")));
    loginSecondGeneration();
    EXPECT_EQ(U_ZELTA7::LeConfiguracao(QStringLiteral("MOEDA_NACIONAL")).toInt(), 790);
    // A column that is no name never reaches the statement.
    session->log().clear();
    try {
        U_ZELTA::LeConfiguracao(QStringLiteral("1 FROM DUAL UNION SELECT RAZAO_SOCIAL"));
        FAIL() << "no error";
    } catch (const db::DatabaseError &error) {
        // The error carries the code for an invalid identifier, yet the empty log below shows that
        // the name was refused before a statement was executed.
        EXPECT_EQ(error.oraCode(), db::ora::InvalidIdentifier);
    }
    EXPECT_TRUE(session->log().entries().isEmpty());
}

TEST_F(Routines, SessionValues)
{
    exec(QStringLiteral("BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(2); END;"));
    const QDateTime frozen(QDate(2024, 3, 15), QTime(10, 30, 5));
    // The lambda keeps its own copy of the moment, so each reading of the clock gives the same
    // value and DataServidor() can be compared exactly.
    session->state().clock = [frozen] { return frozen; };
    EXPECT_EQ(U_ZELTA::EmpresaAtual().type(), VariantType::Int32);
    EXPECT_EQ(U_ZELTA::EmpresaAtual().toInt(), 2);
    EXPECT_EQ(U_ZELTA::DataServidor(), frozen);
    EXPECT_EQ(U_ZELTA::UsuarioBanco(), "ZELTA");
    // The stored name Frigorífico Alfa comes back in upper case, accented letter included; an
    // unknown number gives an empty text.
    EXPECT_EQ(U_ZELTA::NomeEmpresa(1), "FRIGORÍFICO ALFA");
    EXPECT_EQ(U_ZELTA::NomeEmpresa(99), "");
    session->log().clear();
    // Zero and negative numbers stand for all companies and are answered without a query, as the
    // empty log shows.
    EXPECT_EQ(U_ZELTA::NomeEmpresa(0), "<Todas>");
    EXPECT_EQ(U_ZELTA::NomeEmpresa(-3), "<Todas>");
    EXPECT_TRUE(session->log().entries().isEmpty());
}

TEST_F(Routines, EmpresaMatrizAndEntidadeAtiva)
{
    EXPECT_EQ(U_ZELTA::EmpresaMatriz(7), 1); // a branch: its head office
    EXPECT_EQ(U_ZELTA::EmpresaMatriz(2), 2); // a company: itself
    // 50 is neither a branch nor a company, so callers have to treat 0 as not found.
    EXPECT_EQ(U_ZELTA::EmpresaMatriz(50), 0);
    exec(QStringLiteral("INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, ATIVA) VALUES (11, 1)"));
    EXPECT_EQ(U_ZELTA::EntidadeAtiva(11), 1);
    EXPECT_EQ(U_ZELTA::EntidadeAtiva(12), 0);
}

TEST_F(Routines, ProximaSequenciaTrimsTheNameAndReportsAnyFailureAsAMissingSequence)
{
    // The blanks around the name are removed before the statement is built, as the logged text
    // shows. Each call takes a number from the sequence, so first + 1 holds only while nothing
    // else draws from it between the two calls.
    const double first = U_ZELTA::ProximaSequencia(QStringLiteral("  ZELTA.SQ_NOTIFICACAO "));
    EXPECT_EQ(U_ZELTA::ProximaSequencia(QStringLiteral("ZELTA.SQ_NOTIFICACAO")), first + 1);
    EXPECT_EQ(loggedTexts().first(), "SELECT ZELTA.SQ_NOTIFICACAO.NEXTVAL SEQUENCIAL FROM DUAL");

    struct Case
    {
        const char *name;
        const char *message;
        const char *detail; // part of the technical detail
    };
    // Both failures give the same message with the trimmed name, and the cause is kept in
    // detail(). The first name is well formed and fails in the database, where ORA-02289 means
    // that the sequence does not exist. The second is refused for its form.
    const Case cases[] = {
        {" ZELTA.SQ_NADA ", "Sequence ZELTA.SQ_NADA não existe!", "ORA-02289"},
        {"SQ_X FROM DUAL; --", "Sequence SQ_X FROM DUAL; -- não existe!", "not a sequence name"},
    };
    for (const Case &c : cases) {
        try {
            U_ZELTA::ProximaSequencia(QString::fromUtf8(c.name));
            ADD_FAILURE() << "no error for " << c.name;
        } catch (const DetailedError &error) {
            EXPECT_EQ(QString::fromUtf8(error.what()), QString::fromUtf8(c.message));
            EXPECT_TRUE(error.detail().contains(QLatin1String(c.detail))) << error.detail().toStdString();
        }
    }
}

TEST_F(Routines, LogotipoEmpresaGivesNoneForEverythingButAnImage)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Writes a real PNG into the byte array through the buffer, which has to be open for writing
    // first. The pixels are left unset, because only the size is compared later.
    QImage(8, 4, QImage::Format_RGB32).save(&buffer, "PNG");
    exec(QStringLiteral("BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(1); END;"));
    EXPECT_FALSE(U_ZELTA::LogotipoEmpresa()); // a Null logo

    session->execute(QStringLiteral("UPDATE ZELTA_FIS.EMPRESA SET LOGOTIPO = :L WHERE CODIGO_EMPRESA = 1"),
                     {{QStringLiteral("L"), png}});
    const auto logo = U_ZELTA::LogotipoEmpresa();
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->size(), QSize(8, 4));

    session->execute(QStringLiteral("UPDATE ZELTA_FIS.EMPRESA SET LOGOTIPO = :L WHERE CODIGO_EMPRESA = 1"),
                     {{QStringLiteral("L"), QByteArray("not an image")}});
    // Bytes that cannot be decoded as an image give the same answer as a Null column, and no
    // exception reaches the caller.
    EXPECT_FALSE(U_ZELTA::LogotipoEmpresa());
    exec(QStringLiteral("BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(5); END;"));
    EXPECT_FALSE(U_ZELTA::LogotipoEmpresa()); // no such company
}

// The variant's type decides, not its value: 200 as UInt8 goes into NUMERO, while 1 as Int8 or
// UInt32 is refused although the number would fit. In the same way String goes into CARACTER and
// OleStr is refused. Each case runs on both generations, so a type added to one has to be added to
// the other.
TEST_F(Routines, GravaClausulaInChoosesTheColumnByTheVariantType)
{
    loginSecondGeneration();
    const QDateTime date(QDate(2024, 2, 29), QTime(0, 0));
    struct Case
    {
        Variant value;
        QStringList row; // NUMERO, DATA, CARACTER; empty: "Tipo de dado inválido!"
    };
    const Case cases[] = {
        {Variant(42), {"42", "", ""}},
        {Variant::integer(VariantType::Int16, 7), {"7", "", ""}},
        {Variant::integer(VariantType::UInt8, 200), {"200", "", ""}},
        {Variant(1.5), {"1.5", "", ""}}, // the number itself, whatever the workstation's decimal separator
        {Variant::real(VariantType::Single, 2.25), {"2.25", "", ""}},
        {Variant::real(VariantType::Currency, 10.75), {"10.75", "", ""}},
        {Variant(date), {"", "29/02/2024", ""}},
        {Variant(QStringLiteral("OV-1,5")), {"", "", "OV-1,5"}},
        {Variant::text(VariantType::String, QStringLiteral("abc")), {"", "", "abc"}},
        {Variant(true), {}},
        {Variant(qint64(5)), {}},
        {Variant::integer(VariantType::Int8, 1), {}},
        {Variant::integer(VariantType::UInt16, 1), {}},
        {Variant::integer(VariantType::UInt32, 1), {}},
        {Variant::text(VariantType::OleStr, QStringLiteral("x")), {}},
        {Variant::null(), {}},
        {Variant(), {}},
    };
    struct Generation
    {
        void (*grava)(int, const Variant &);
        void (*limpa)(int);
        db::Session *session;
    };
    // Built after loginSecondGeneration(), because the second entry reaches its session through
    // Global_Library at once. The struct only borrows the sessions.
    const Generation generations[] = {
        {&U_ZELTA::GravaClausulaIn, &U_ZELTA::LimpaClausulaIn, session.get()},
        {&U_ZELTA7::GravaClausulaIn, &U_ZELTA7::LimpaClausulaIn, &Global_Library->DBXConnection->session()}};
    for (const Generation &generation : generations) {
        for (const Case &c : cases) {
            // Empties the list before each case, so the row read back is the one this case wrote,
            // and a refused value can be shown to leave none.
            generation.limpa(3);
            if (c.row.isEmpty()) {
                try {
                    generation.grava(3, c.value);
                    ADD_FAILURE() << "no error for type " << int(c.value.type());
                } catch (const std::runtime_error &error) {
                    EXPECT_EQ(QString::fromUtf8(error.what()), QStringLiteral("Tipo de dado inválido!"));
                }
                EXPECT_TRUE(keyList(*generation.session, 3).isEmpty());
                continue;
            }
            generation.grava(3, c.value);
            EXPECT_EQ(keyList(*generation.session, 3), (QList<QStringList>{c.row})) << "type " << int(c.value.type());
        }
    }
    // Each session sees only the lists it wrote itself.
    U_ZELTA::LimpaClausulaIn(3);
    U_ZELTA7::GravaClausulaIn(3, 1);
    // The value 1 was written under the same key through the other session, so this one still has
    // to see an empty list.
    EXPECT_TRUE(keyList(*session, 3).isEmpty());
}

TEST_F(Routines, LimpaClausulaInEmptiesOneList)
{
    U_ZELTA::GravaClausulaIn(0, 10);
    U_ZELTA::GravaClausulaIn(0, 11);
    U_ZELTA::GravaClausulaIn(1, 12);
    // Key 0 is an ordinary key: its two rows go, while the row under key 1 has to stay.
    U_ZELTA::LimpaClausulaIn(0);
    EXPECT_EQ(loggedTexts().last(), "DELETE ZELTA.CLAUSULA_IN WHERE CHAVE = :Chave");
    EXPECT_TRUE(keyList(*session, 0).isEmpty());
    EXPECT_EQ(keyList(*session, 1).size(), 1);
}

TEST_F(Routines, RegistroAlteradoByStateAndField)
{
    loginSecondGeneration();
    data::Query query(data::Generation::Second);
    query.setConnection(Global_Library->DBXConnection);
    query.setCachedUpdates(true);
    // Ordered by company, so the first record is company 1 and the 1.0 set below is the value it
    // already has. The edits in this test are cancelled, not posted.
    query.sql().setText(
        QStringLiteral("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL, LOGOTIPO FROM ZELTA_FIS.EMPRESA ORDER BY 1"));

    // A missing dataset and a closed one count as unchanged, so callers need no check of their own
    // before asking.
    EXPECT_FALSE(U_ZELTA::RegistroAlterado(nullptr));
    EXPECT_FALSE(U_ZELTA::RegistroAlterado(&query)); // closed
    query.open();
    EXPECT_FALSE(U_ZELTA7::RegistroAlterado(&query)); // browsing

    query.edit();
    query.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(1.0); // 1 -> 1.0: the same text
    EXPECT_FALSE(U_ZELTA7::RegistroAlterado(&query));
    query.fieldByName(QStringLiteral("RAZAO_SOCIAL")).setAsString(QStringLiteral("Outra"));
    EXPECT_TRUE(U_ZELTA7::RegistroAlterado(&query));
    query.cancel();

    query.edit();
    query.fieldByName(QStringLiteral("LOGOTIPO")).setAsBytes(QByteArray("x"));
    EXPECT_TRUE(U_ZELTA::RegistroAlterado(&query)); // a modified blob
    query.cancel();

    query.append();
    EXPECT_FALSE(U_ZELTA::RegistroAlterado(&query)); // a new record with nothing in it
    query.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(9);
    EXPECT_TRUE(U_ZELTA::RegistroAlterado(&query));
    query.cancel();

    query.sql().setText(QStringLiteral("SELECT CODIGO_EMPRESA FROM ZELTA_FIS.EMPRESA WHERE 1 = 0"));
    query.open();
    EXPECT_FALSE(U_ZELTA::RegistroAlterado(&query)); // no current record
}

TEST_F(Routines, SecondGenerationNeedsItsModule)
{
    // There is no second login in this test: the absent module shows as std::logic_error, not as a
    // database error.
    EXPECT_THROW(U_ZELTA7::EmpresaAtual(), std::logic_error);
}

} // namespace
