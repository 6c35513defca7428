// The application schema: every table and view the system's SQL reads exists with the columns it
// reads, declared types follow the Oracle types, sequences and views work.
#include "TestServer.h"
#include "platform/db/DatabaseError.h"
#include "platform/sql/Catalog.h"

#include <QFile>
#include <QTextStream>

using namespace zelta;
using appdb::testing::AppDbTest;

namespace {

// Checks an application schema through its catalog and through SQL run on it. The catalog tests
// compare columns, their order, their types and sequence names with lists held in the tests or,
// for the widest check, in a text file that referencedTables() parses into these structs. The
// other tests insert rows and read them back, to see that keys, sequences and views behave and not
// merely exist. The tests take their session from freshSession() and use fixed keys and exact
// expected values, so they rely on starting without rows or sequence numbers used up by another
// test.
struct ReferencedTable
{
    QString schema;
    QString name;
    // Only the columns that the SQL reads are listed; the table may have more, since the test
    // looks each one up and doesn't compare whole lists.
    QStringList columns;
};

QList<ReferencedTable> referencedTables()
{
    // ZELTA_TEST_DATA is a macro that must expand to a string literal, because it is joined to the
    // path at compile time.
    QFile file(QStringLiteral(ZELTA_TEST_DATA "/appdb/referenced_columns.txt"));
    // EXPECT and not ASSERT, because ASSERT leaves with a plain return, which a function returning
    // a list can't have. If the file doesn't open, the loop reads nothing and the caller's count
    // check fails on an empty list.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QList<ReferencedTable> tables;
    QTextStream in(&file);
    while (!in.atEnd()) {
        // Trimming comes first, so an indented comment or a line of blanks is skipped as well.
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // The first word is the qualified table name and the rest are its columns:
        // "ZELTA_VEN.INVOICE A B" gives schema ZELTA_VEN, name INVOICE and columns A and B.
        // SkipEmptyParts lets several spaces stand between words without yielding empty column
        // names.
        QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QStringList qualified = words.takeFirst().split(QLatin1Char('.'));
        // Each line needs a dot in its first word; without one there is no qualified[1] to read.
        // takeFirst() has already removed that word, so words now holds columns only.
        tables.append({qualified[0], qualified[1], words});
    }
    return tables;
}

} // namespace

class SchemaTest : public AppDbTest
{
};

TEST_F(SchemaTest, EveryReferencedTableHasTheColumnsTheSqlReads)
{
    auto session = freshSession();
    const sql::Catalog &catalog = session->catalog();
    const QList<ReferencedTable> tables = referencedTables();
    // The exact count keeps a shortened or unread list from passing with fewer checks. A table
    // added to or removed from the text file needs this number changed too.
    ASSERT_EQ(tables.size(), 178);
    for (const ReferencedTable &table : tables) {
        // An empty result means the catalog doesn't know the table. The resolved name, not the
        // schema and name pair, is what columns() takes.
        const QString resolved = catalog.resolveTable(table.schema, table.name);
        // A missing table ends the test here, as its columns can't be looked up. A missing column
        // is only recorded below, so one run reports all the missing columns of a table.
        ASSERT_FALSE(resolved.isEmpty()) << qPrintable(table.schema + u'.' + table.name);
        const QStringList columns = catalog.columns(resolved);
        for (const QString &column : table.columns)
            EXPECT_TRUE(columns.contains(column)) << qPrintable(table.schema + u'.' + table.name + u'.' + column);
    }
}

TEST_F(SchemaTest, ColumnsKeepTheOrderThatAnInsertWithoutColumnListUses)
{
    auto session = freshSession();
    const sql::Catalog &catalog = session->catalog();
    // An INSERT without a column list fills columns by position, so VALUES (1, 5, 9, 3) must put 5
    // in ID_LINHA_PRODUCAO and 9 in ID_ORDEM_VENDA. List equality depends on order, so swapping
    // two columns in the schema fails here even though both still exist.
    EXPECT_EQ(catalog.columns(
                  catalog.resolveTable(QStringLiteral("ZELTA_VEN"), QStringLiteral("ORDEM_VENDA_LINHA_PRODUCAO"))),
              (QStringList{QStringLiteral("ID_ORDEM_VENDA_LINHA_PRODUCAO"), QStringLiteral("ID_LINHA_PRODUCAO"),
                           QStringLiteral("ID_ORDEM_VENDA"), QStringLiteral("CODIGO_EMPRESA")}));
}

TEST_F(SchemaTest, ColumnsCarryTheirOracleTypes)
{
    struct Case
    {
        const char *schema, *table, *column, *type;
    };
    // The expected type is the whole declared text, length included, so VARCHAR2(30) and
    // VARCHAR2(20) count as different. SHIPMENTS_DATE is text in spite of its name, which sets it
    // apart from the DATE columns around it.
    const Case cases[] = {
        {"ZELTA_VEN", "ORDEM_VENDA", "DATA_CRIACAO", "DATE"},
        {"ZELTA_VEN", "ORDEM_VENDA", "SHIPMENTS_DATE", "VARCHAR2(100)"},
        {"ZELTA_VEN", "ORDEM_VENDA", "ID_ORDEM_VENDA", "NUMBER"},
        {"ZELTA_VEN", "CRITERIO_EXPEDICAO_CONTAINER", "DATA_INICIAL", "DATE"},
        {"ZELTA_VEN", "ORDEM_VENDA_ITEM", "PREVISAO_EMBARQUE", "DATE"},
        {"ZELTA_VEN", "PRODUTO", "CODIGO_PRODUTO", "NUMBER"},
        {"ZELTA_VEN", "INVOICE", "NUMERO_INVOICE", "VARCHAR2(30)"},
        {"ZELTA_FIS", "EMPRESA", "LOGOTIPO", "BLOB"},
        {"ZELTA", "MODELO_DOCUMENTO_QUERY", "COMANDO_SQL", "CLOB"},
        {"ZELTA", "CLAUSULA_IN", "DATA", "DATE"},
        {"ZELTA_PCP", "LOTE_ENTRADA", "CODIGO_SIF", "VARCHAR2(20)"},
    };
    auto session = freshSession();
    const sql::Catalog &catalog = session->catalog();
    for (const Case &c : cases) {
        const QString table = catalog.resolveTable(QLatin1String(c.schema), QLatin1String(c.table));
        // The resolved table name stays out of the failure text, which gives table and column as
        // written in the case.
        EXPECT_EQ(catalog.columnType(table, QLatin1String(c.column)), QLatin1String(c.type))
            << c.table << '.' << c.column;
    }
}

TEST_F(SchemaTest, PrimaryKeysRefuseDuplicates)
{
    auto session = freshSession();
    const QString insert =
        QStringLiteral("INSERT INTO ZELTA_VEN.INCOTERMS (ID_INCOTERMS, CODIGO_INCOTERMS) VALUES (1, 'FOB')");
    // The first insert stands outside the try block, so an error here fails the test and can't be
    // mistaken for the expected refusal.
    session->execute(insert);
    try {
        session->execute(insert);
        FAIL() << "duplicate key accepted";
    } catch (const db::DatabaseError &error) {
        // The code is compared, not just the fact of an error, so a wrong column name or a missing
        // table wouldn't pass as a duplicate key.
        EXPECT_EQ(error.oraCode(), db::ora::UniqueConstraint);
    }
}

TEST_F(SchemaTest, SequencesExistAndStartAboveTheDemoIds)
{
    auto session = freshSession();
    // Names are given with their schema and in upper case, the form in which isSequence() is
    // asked.
    const QStringList sequences{QStringLiteral("ZELTA.SQ_NOTIFICACAO"),
                                QStringLiteral("ZELTA.SQ_NOTIFICACAO_ANEXO"),
                                QStringLiteral("ZELTA_FIN.SQ_MOVIMENTO_CONTRATO_CAMBIO"),
                                QStringLiteral("ZELTA_MAT.SQ_ITEM_COMPRA"),
                                QStringLiteral("ZELTA_MAT.SQ_ITEM_COMPRA_CUSTO"),
                                QStringLiteral("ZELTA_MAT.SQ_NUMERO_ORDEM_COMPRA"),
                                QStringLiteral("ZELTA_MAT.SQ_PAGAMENTO_ORDEM"),
                                QStringLiteral("ZELTA_VEN.SQ_CONTAINER"),
                                QStringLiteral("ZELTA_VEN.SQ_CONTAINER_CERTIFICADO"),
                                QStringLiteral("ZELTA_VEN.SQ_CONTAINER_EXPORT_INDIRETA"),
                                QStringLiteral("ZELTA_VEN.SQ_CONTAINER_PRODUTO"),
                                QStringLiteral("ZELTA_VEN.SQ_CONTAINER_SHIPING"),
                                QStringLiteral("ZELTA_VEN.SQ_CRITERIO_EXP_CONTAINER"),
                                QStringLiteral("ZELTA_VEN.SQ_INTEGRACAO_DUZA"),
                                QStringLiteral("ZELTA_VEN.SQ_INVOICE"),
                                QStringLiteral("ZELTA_VEN.SQ_INVOICE_DESPESA_PREVISAO"),
                                QStringLiteral("ZELTA_VEN.SQ_INVOICE_ENVIO_BANCO"),
                                QStringLiteral("ZELTA_VEN.SQ_ITEM_DISTRIBUICAO_PRODUCAO"),
                                QStringLiteral("ZELTA_VEN.SQ_LOG_IMPRESSAO_DOC_INVOICE"),
                                QStringLiteral("ZELTA_VEN.SQ_ORDEM_VENDA"),
                                QStringLiteral("ZELTA_VEN.SQ_ORDEM_VENDA_ANEXO"),
                                QStringLiteral("ZELTA_VEN.SQ_ORDEM_VENDA_CONTRA_MARCA"),
                                QStringLiteral("ZELTA_VEN.SQ_ORDEM_VENDA_DESCONTO"),
                                QStringLiteral("ZELTA_VEN.SQ_ORDEM_VENDA_DOCUMENTO"),
                                QStringLiteral("ZELTA_VEN.SQ_ORDEM_VENDA_DOCUMENTO_ANEXO"),
                                QStringLiteral("ZELTA_VEN.SQ_ORDEM_VENDA_HISTORICO"),
                                QStringLiteral("ZELTA_VEN.SQ_ORDEM_VENDA_ITEM"),
                                QStringLiteral("ZELTA_VEN.SQ_ORDEM_VENDA_LINHA_PRODUCAO"),
                                QStringLiteral("ZELTA_VEN.SQ_ORDEM_VENDA_OBS_BANCO"),
                                QStringLiteral("ZELTA_VEN.SQ_OV_CONTRA_MARCA_ITEM"),
                                QStringLiteral("ZELTA_VEN.SQ_PERMISSAO_PRODUTO")};
    for (const QString &sequence : sequences)
        EXPECT_TRUE(session->catalog().isSequence(sequence)) << qPrintable(sequence);
    // NEXTVAL uses up a number, so the two reads depend on their order and on nothing having drawn
    // from this sequence before. The first gives 1000, the start value that leaves lower ids to
    // the demo rows.
    EXPECT_EQ(
        session->selectValue(QStringLiteral("SELECT ZELTA_VEN.SQ_INVOICE.NEXTVAL SEQUENCIAL FROM DUAL")).toInteger(),
        1000);
    // The lower-case spelling must reach the same sequence: 1001 shows that it went on counting,
    // where a separate sequence would start again at 1000.
    EXPECT_EQ(
        session->selectValue(QStringLiteral("SELECT zelta_ven.sq_invoice.nextval SEQUENCIAL FROM DUAL")).toInteger(),
        1001);
}

TEST_F(SchemaTest, DualHasOneRow)
{
    auto session = freshSession();
    EXPECT_EQ(session->selectValue(QStringLiteral("SELECT COUNT(1) FROM DUAL")).toInteger(), 1);
    // The alias T checks that DUAL can be named like an ordinary table.
    EXPECT_EQ(session->selectValue(QStringLiteral("SELECT DUMMY FROM DUAL T")).toText(), QStringLiteral("X"));
}

TEST_F(SchemaTest, PurchaseOrderViewJoinsSchemasAndDerivesTheSituation)
{
    auto session = freshSession();
    // The four orders differ in WORKFLOW and APROVADO, which lead to the situations expected
    // below: 0 with NULL is Pendente, 1 with 'S' Aprovado, 1 with 'N' Reprovado, and 1 with NULL
    // Liberado Aprovação. The supplier name is stored with blanks at both ends to show that the
    // view trims it. No order names a category.
    const QStringList fixture{
        QStringLiteral(
            "INSERT INTO ZELTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL) VALUES (7, ' FORNECEDOR SETE ')"),
        QStringLiteral(
            "INSERT INTO ZELTA_MAT.CATEGORIA_COMPRA_DIRETA (ID_CATEGORIA_COMPRA_DIRETA, CODIGO, DESCRICAO) VALUES (2, 'MC', 'MATERIAL DE CONSUMO')"),
        QStringLiteral("INSERT INTO ZELTA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA) VALUES (1, 'REAL', 'R$')"),
        QStringLiteral("INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'PLANTA UM')"),
        QStringLiteral(
            "INSERT INTO ZELTA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_FORNECEDOR, CODIGO_INDICE, CODIGO_EMPRESA, WORKFLOW, APROVADO, ENVIADA, ORIGEM) VALUES (2024, 1, 7, 1, 1, 0, NULL, 0, 'O')"),
        QStringLiteral(
            "INSERT INTO ZELTA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_FORNECEDOR, CODIGO_INDICE, CODIGO_EMPRESA, WORKFLOW, APROVADO, ENVIADA, ORIGEM) VALUES (2024, 2, 7, 1, 1, 1, 'S', 0, 'C')"),
        QStringLiteral(
            "INSERT INTO ZELTA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_FORNECEDOR, CODIGO_INDICE, CODIGO_EMPRESA, WORKFLOW, APROVADO, ENVIADA) VALUES (2024, 3, 7, 1, 1, 1, 'N', 0)"),
        QStringLiteral(
            "INSERT INTO ZELTA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_FORNECEDOR, CODIGO_INDICE, CODIGO_EMPRESA, WORKFLOW, APROVADO, ENVIADA) VALUES (2024, 4, 7, 1, 1, 1, NULL, 0)"),
    };
    for (const QString &statement : fixture)
        session->execute(statement);
    // Columns are read below by position from 0, so a change to this select list shifts the
    // indexes. ORDER BY matters as much, since the expected situations are matched to orders 1 to
    // 4 by their sequence.
    db::Cursor rows = session->select(QStringLiteral(
        "SELECT NUMERO_ORDEM_COMPRA, SITUACAO_COMPRA, ORIGEM_DESCRICAO, RAZAO_SOCIAL_FORNECEDOR, DESCRICAO_CATEGORIA, CIFRA, REDESPACHO "
        "FROM ZELTA_MAT.V_ORDEM_COMPRA_DIRETA ORDER BY NUMERO_ORDEM_COMPRA"));
    const QStringList expected{QStringLiteral("Pendente"), QStringLiteral("Aprovado"), QStringLiteral("Reprovado"),
                               QStringLiteral("Liberado Aprovação")};
    for (const QString &situation : expected) {
        // ASSERT, because reading columns without a current row would make no sense. The order
        // number is printed with a wrong situation to tell which of the four failed.
        ASSERT_TRUE(rows.next());
        EXPECT_EQ(rows.text(1), situation) << rows.integer(0);
        EXPECT_EQ(rows.text(3), QStringLiteral("FORNECEDOR SETE"));
        // The category text must appear although the order inserts leave the category out.
        EXPECT_EQ(rows.text(4), QStringLiteral("MATERIAL DE CONSUMO"));
        EXPECT_EQ(rows.text(5), QStringLiteral("R$"));
        // REDESPACHO isn't set by the fixture either and must still read as 0.
        EXPECT_EQ(rows.integer(6), 0);
    }
    // A fifth row would mean that one of the view's joins multiplies orders.
    EXPECT_FALSE(rows.next());
}

TEST_F(SchemaTest, EveryViewOpens)
{
    auto session = freshSession();
    for (const char *view :
         {"ZELTA.EMPRESAS_PERMITIDAS", "ZELTA_VEN.V_ENTIDADE", "ZELTA_VEN.V_TIPO_EXPORTACAO_DUZA",
          "ZELTA_VEN.V_PRODUTO", "ZELTA_MAT.V_BRC_HOMOLOG_FORNCEDOR", "ZELTA_MAT.V_ORDEM_COMPRA_DIRETA"})
        EXPECT_NO_THROW(session->select(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(view))).next()) << view;
}
