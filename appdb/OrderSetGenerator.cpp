/*
 * Fills the database with generated export orders and, through a second entry point, with large
 * numbers of production box labels. Each entry point opens one transaction, lets a generator
 * object insert rows through the session, and commits at the end. The order generator writes the
 * order row first, then the rows that copy it or point to it, passing product, quantity and price
 * along in item lines so that labels and containers agree with the items. The label generator
 * reads its starting numbers and the other orders first, then inserts boxes in runs. Both take
 * their choices from one seeded random engine, so adding, removing or reordering a draw changes
 * what is drawn after it.
 */
#include "appdb/OrderSetGenerator.h"

#include "platform/db/Session.h"
#include "platform/db/Transaction.h"

#include <QDateTime>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <random>
#include <stdexcept>
#include <vector>

namespace zelta::appdb {
namespace {

// A destination of the demo: importer (also consignee and notify party), country, port, currency.
struct Destination
{
    // Used by importerFor whenever no generated importer is chosen for the destination.
    int client;
    // Stored on the order, and also the key by which the order's INSERT looks up its slaughter
    // destination.
    int country;
    int port;
    int currency;
    // UTF-8 text with accents, so it is read with QString::fromUtf8; a Latin-1 conversion would
    // garble the last city.
    const char *city;
};

// Generated importers remember their destination as an index into this array, and addOrder draws
// an index too. The two are compared directly, so both must refer to the same array.
constexpr std::array<Destination, 5> Destinations{{
    {101, 2, 10, 2, "XANGAI"},
    {102, 3, 11, 2, "HONG KONG"},
    {103, 4, 12, 2, "SANTIAGO"},
    {104, 5, 13, 2, "JEBEL ALI"},
    {105, 6, 14, 3, "SÃO PETERSBURGO"},
}};

// A demo product with its box weight and its price band (per kilo, in the sale currency).
struct Product
{
    // The product id written by the inserts. It is not the array position: the last entry has id 6
    // at index 4.
    int sequencial;
    const char *exportName;
    const char *shortName;
    // Kilos in one box. A weight of 1000 or more makes addItem choose a far smaller number of
    // boxes.
    double boxWeight;
    double minPrice;
    double maxPrice;
};

// Has static storage, so the pointers to its entries kept in order item lists and in ItemLine stay
// valid for the whole run.
constexpr std::array<Product, 5> Products{{
    {1, "FROZEN BONELESS BEEF STRIPLOIN", "CONTRAFILÉ", 25, 7.20, 8.90},
    {2, "FROZEN BONELESS BEEF CHUCK", "ACÉM", 27, 4.60, 5.60},
    {3, "FROZEN BEEF LIVER", "FÍGADO", 20, 2.10, 2.70},
    {4, "INEDIBLE BEEF TALLOW", "SEBO", 1000, 0.85, 1.05},
    {6, "WET SALTED CATTLE HIDES", "COUROS", 30, 1.40, 1.90},
}};

// An item of a generated order: what the containers carry of it and at what price.
struct ItemLine
{
    // Points into Products and is not owned.
    const Product *product;
    double quantity; // kilos
    double price;    // per kilo
};

// What differs between the demo companies: reference prefix, production line and inspection number
// of the labels.
struct CompanyStyle
{
    int productionLine;
    const char *sif;
};

// Gives the label values that depend on the company; addLabels reads them once and puts the same
// pair on every box of the order.
CompanyStyle companyStyle(int company)
{
    switch (company) {
    case 1: return {1, "1234"};
    case 2: return {3, "2345"};
    // Company 3 and any company without a case of its own end up here.
    default: return {4, "3456"};
    }
}

// Large sets spread their orders over generated importers as well: one for every LargeSetOrdersPerClient
// orders, beside the demo's five.
constexpr int LargeSet = 1000;
// Divides the order count to get the number of importers: 2500 orders give 2500 / 200 = 12, the
// remainder being dropped.
constexpr int LargeSetOrdersPerClient = 200;

// Decides how many importers are generated before the first order. An explicit number in the
// options, zero included, wins over the rule by size.
int importerCount(const OrderSetOptions &options)
{
    if (options.importers >= 0)
        return options.importers;
    // A negative option means choose by size: 999 orders get no generated importers, 1000 orders
    // get 5.
    return options.count >= LargeSet ? options.count / LargeSetOrdersPerClient : 0;
}

// Names of generated importers: a trade word, the destination's city, a company form.
constexpr const char *ImporterWords[] = {"ORIENT", "GOLDEN", "PACIFIC", "GLOBAL", "PRIME", "ROYAL", "UNITED", "STAR"};
constexpr const char *ImporterForms[] = {"MEAT IMPORT CO., LTD.", "FOODS LIMITED", "TRADING LLC", "PROVISIONS SA"};

// Reference prefix of each demo company ("ZT-0123/24" for company 1).
QString referencePrefix(int company)
{
    // Must follow the same company numbers as companyStyle, which also sends unlisted companies to
    // its last branch.
    switch (company) {
    case 1: return QStringLiteral("ZT");
    case 2: return QStringLiteral("ZA");
    default: return QStringLiteral("ZC");
    }
}

// Writes one set of orders. The importers have to exist before the first order, because
// importerFor picks from the list that addImporters fills.
class Generator
{
public:
    // Keeps references to the session and the options rather than copies, so both must outlive the
    // generator.
    Generator(db::Session &session, const OrderSetOptions &options)
        : m_session(session), m_options(options), m_random(options.seed)
    {}

    void run()
    {
        // Runs before the loop so that every order can draw from the complete list of importers.
        // With a count of zero it only reads the two highest codes and inserts nothing.
        addImporters(importerCount(m_options));
        for (int i = 0; i < m_options.count; ++i) {
            addOrder();
            // Reports after every thousandth order and after the last one, so 2500 orders give
            // 1000, 2000 and 2500. The callback is optional. The reported orders are inserted but
            // not yet committed, since the caller commits after run returns.
            if (m_options.progress && ((i + 1) % 1000 == 0 || i + 1 == m_options.count))
                m_options.progress(i + 1);
        }
    }

private:
    // Returns 0 to n - 1. The argument must be above zero, as it is the divisor of the remainder.
    int pick(int n) { return int(m_random() % quint32(n)); }
    // True for the draws 0 to percent - 1 out of 100, so 0 is never true and 100 is always true.
    bool chance(int percent) { return pick(100) < percent; }
    // Picks one of 10001 evenly spaced values, both ends included: between(0.97, 1.03) gives 0.97
    // for a draw of 0, 1.00 for 5000 and 1.03 for 10000. Callers round the result where they need
    // cents.
    double between(double low, double high) { return low + (high - low) * double(m_random() % 10001) / 10000.0; }

    // The next value of a sequence of ZELTA_VEN, or of another schema when `sequence` names it.
    qint64 next(const char *sequence)
    {
        // A sequence name cannot be a bind value, so it is placed into the statement text. A dot
        // marks a name that already has its schema: SQ_INVOICE becomes ZELTA_VEN.SQ_INVOICE, while
        // ZELTA_PCP.SQ_LOTE_ENTRADA stays as it is. Each call is a query of its own and uses up a
        // value even if no row follows.
        const QString name = QLatin1String(sequence);
        return m_session
            .selectValue(QStringLiteral("SELECT %1.NEXTVAL FROM DUAL")
                             .arg(name.contains(QLatin1Char('.')) ? name : QStringLiteral("ZELTA_VEN.") + name))
            .toInteger();
    }

    // Importers of the destinations' cities beside the demo's, numbered after the clients and entities there.
    void addImporters(int count)
    {
        // Numbering continues from the highest code found, not from a sequence, so it holds only
        // while no other session adds clients or entities. NVL turns the null of an empty table
        // into 0, which makes the first new code 1.
        qint64 client =
            m_session.selectValue(QStringLiteral("SELECT NVL(MAX(CODIGO_CLIENTE), 0) FROM ZELTA_FIN.CLIENTE"))
                .toInteger();
        qint64 entity = m_session.selectValue(QStringLiteral("SELECT NVL(MAX(ID_ENTIDADE), 0) FROM ZELTA_VEN.ENTIDADE"))
                            .toInteger();
        for (int i = 0; i < count; ++i) {
            const int destination = pick(int(Destinations.size()));
            const QString name = QStringLiteral("%1 %2 %3")
                                     .arg(QLatin1String(ImporterWords[pick(int(std::size(ImporterWords)))]),
                                          QString::fromUtf8(Destinations[size_t(destination)].city),
                                          QLatin1String(ImporterForms[pick(int(std::size(ImporterForms)))]));
            // One set of binds serves both inserts, each statement naming only the values it
            // needs. The codes are incremented before use, so the stored maximum itself is never
            // reused.
            db::Binds binds;
            binds.set(QStringLiteral("CLIENTE"), ++client);
            binds.set(QStringLiteral("ENTIDADE"), ++entity);
            binds.set(QStringLiteral("NOME"), name);
            binds.set(QStringLiteral("PAIS"), Destinations[size_t(destination)].country);
            binds.set(QStringLiteral("CIDADE"), QString::fromUtf8(Destinations[size_t(destination)].city));
            // The entity goes in before the client because the client row carries its id. The
            // entity's id also serves as its code.
            m_session.execute(QStringLiteral("INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, "
                                             "ID_PAIS, ATIVA) VALUES (:ENTIDADE, :ENTIDADE, :NOME, :PAIS, 1)"),
                              binds);
            m_session.execute(QStringLiteral("INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, "
                                             "RAZAO_SOCIAL, CIDADE) VALUES (:CLIENTE, :ENTIDADE, :NOME, :CIDADE)"),
                              binds);
            // Keeps the destination index next to the client code, so that importerFor can match
            // city and client without asking the database.
            m_importers.push_back({client, destination});
        }
    }

    // The importer of an order to `destination`: the demo's, or, in a large set, often a generated one.
    qint64 importerFor(int destination)
    {
        // With no generated importers the check ends before chance is called, so no random number
        // is spent on it. Otherwise 40 orders in 100 go straight to the destination's fixed
        // client.
        if (m_importers.empty() || chance(40))
            return Destinations[size_t(destination)].client;
        // Draws from all generated importers and accepts one only if its city fits. With importers
        // spread evenly over five destinations, eight draws all miss about 17 times in 100 (0.8 to
        // the eighth power); the limit also ends the search when the destination has no generated
        // importer.
        for (int tries = 0; tries < 8; ++tries) {
            const auto &[client, city] = m_importers[size_t(pick(int(m_importers.size())))];
            if (city == destination)
                return client;
        }
        return Destinations[size_t(destination)].client;
    }

    // Gives a creation time inside the requested period and inside a working day, with zero
    // seconds.
    QDateTime randomMoment()
    {
        // Never below zero, so a period whose end lies before its start gives the start date
        // instead of passing pick a number it cannot take.
        const qint64 days = std::max<qint64>(0, m_options.from.daysTo(m_options.to));
        // The added one makes the last day reachable: a period of 10 days' difference draws 0 to
        // 10.
        const QDate day = m_options.from.addDays(pick(int(days) + 1));
        // The hour runs from 7 to 17, which makes 17:59 the latest moment.
        return QDateTime(day, QTime(7 + pick(11), pick(60), 0));
    }

    // Draws the features of one order, inserts its row, then adds the dependent rows. Later steps
    // read what earlier ones wrote or returned, so the order of the calls matters: the proforma
    // copies the stored items, and labels and shipments use the item lines.
    void addOrder()
    {
        const int company = m_options.companies.value(pick(int(m_options.companies.size())), 1);
        const int destinationIndex = pick(int(Destinations.size()));
        const Destination &destination = Destinations[size_t(destinationIndex)];
        const qint64 client = importerFor(destinationIndex);
        const QDateTime created = randomMoment();
        // Measured against the end of the requested period, not against today, so the same options
        // give the same split on any day.
        const bool old = created.date().daysTo(m_options.to) > 90;
        // Only old orders can be closed, at 85 in 100; a recent order never is. The flag later
        // decides on the conclusion fields, the labels, and the invoices and containers.
        const bool closed = old && chance(85);
        const QString category = chance(85) ? QStringLiteral("C") : QStringLiteral("S");
        // Repeated entries serve as weights: six of the nine are ED, so two orders in three get
        // that type. The number passed to pick must equal the length of the array.
        static const char *const types[] = {"ED", "ED", "ED", "ED", "ED", "ED", "IE", "IC", "FE"};
        const QString type = QLatin1String(types[pick(9)]);
        // Shipping starts two to four weeks after the week of creation. The value may pass 52 here
        // and is capped where it is bound.
        const int week = created.date().weekNumber() + 2 + pick(3);
        // Taken from the sequence before the insert because the reference number and all dependent
        // rows need it.
        const qint64 id = next("SQ_ORDEM_VENDA");

        // One to four items. Products are drawn independently, so the same product may appear on
        // several lines of an order.
        const int itemCount = 1 + pick(4);
        QList<const Product *> items;
        for (int i = 0; i < itemCount; ++i)
            items << &Products[size_t(pick(int(Products.size())))];

        db::Binds binds;
        binds.set(QStringLiteral("ID"), id);
        binds.set(QStringLiteral("EMPRESA"), company);
        // Named after the first item only, whatever the other lines hold. The list is never empty
        // here, as at least one item is drawn.
        binds.set(QStringLiteral("DESCRICAO"),
                  QStringLiteral("%1 PARA %2")
                      .arg(QString::fromUtf8(items.first()->shortName), QString::fromUtf8(destination.city)));
        binds.set(QStringLiteral("TIPO"), type);
        binds.set(QStringLiteral("CATEGORIA"), category);
        binds.set(QStringLiteral("CRIACAO"), created);
        binds.set(QStringLiteral("USUARIO"), chance(70) ? QStringLiteral("VENDAS") : QStringLiteral("ZELTA"));
        binds.set(QStringLiteral("CLIENTE"), client);
        binds.set(QStringLiteral("MOEDA"), destination.currency);
        binds.set(QStringLiteral("INCOTERMS"), 1 + pick(3));
        binds.set(QStringLiteral("PAGAMENTO"), 1 + pick(2));
        binds.set(QStringLiteral("PAIS"), destination.country);
        binds.set(QStringLiteral("PORTO"), destination.port);
        // Takes the last four digits of the id and two digits of the year, both padded with zeros:
        // order 10123 of company 1 created in 2024 gives ZT-0123/24. Ids that are 10000 apart
        // share the four digits.
        binds.set(QStringLiteral("REFERENCIA"), QStringLiteral("%1-%2/%3")
                                                    .arg(referencePrefix(company))
                                                    .arg(id % 10000, 4, 10, QLatin1Char('0'))
                                                    .arg(created.date().year() % 100, 2, 10, QLatin1Char('0')));
        // Both weeks are capped at 52 because they are stored with the year of creation. A start
        // of 52 gives an end of 53 or 54 before the cap and 52 after it, so the end never comes
        // before the start.
        binds.set(QStringLiteral("SEMANA_INICIO"), std::min(week, 52));
        binds.set(QStringLiteral("SEMANA_FINAL"), std::min(week + 1 + pick(2), 52));
        binds.set(QStringLiteral("ANO"), created.date().year());
        // Falls 30 to 69 days after creation. A closed order was created at least 91 days before
        // the end of the period, so its conclusion always lies inside the period.
        binds.set(QStringLiteral("CONCLUSAO"), closed ? db::Value(created.addDays(30 + pick(40))) : db::Value());
        // Null for open orders. The INSERT derives the conclusion status from this bind: Oracle's
        // DECODE treats two nulls as equal, so an open order gets a null status and a closed one
        // gets 1.
        binds.set(QStringLiteral("USUARIO_CONCLUSAO"), closed ? db::Value("VENDAS") : db::Value());
        m_session.execute(
            QStringLiteral(
                "INSERT INTO ZELTA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA, DESCRICAO, TIPO, "
                "CATEGORIA, DATA_CRIACAO,"
                " USUARIO_CRIACAO, CODIGO_CLIENTE, CODIGO_CONSIGNATARIO, CODIGO_NOTIFICADO, "
                "TIPO_CONSIGNATARIO, CODIGO_MOEDA,"
                " ID_INCOTERMS, ID_FORMA_PAGAMENTO_EXPORTACAO, PRE_PAGAMENTO, PAIS_DESTINO, PORTO_DESTINO,"
                " NUMERO_REFERENCIA_FRIGORIFICO, SHIP_SEMANA_INICIO, SHIP_ANO_INICIO, SHIP_SEMANA_FINAL, "
                "SHIP_ANO_FINAL,"
                " TIPO_COMISSAO, PERCENTUAL_COMISSAO, VALOR_ADIANTAMENTO, EXIGENCIA, TIPO_EXPORTACAO_DUZA,"
                " DATA_CONCLUSAO_EXPEDICAO, USUARIO_CONCLUSAO_EXPEDICAO, SITUACAO_CONCLUSAO_EXPEDICAO, ID_DESTINO_ABATE)"
                " VALUES (:ID, :EMPRESA, :DESCRICAO, :TIPO, :CATEGORIA, :CRIACAO, :USUARIO, :CLIENTE, "
                ":CLIENTE, :CLIENTE, 'N',"
                " :MOEDA, :INCOTERMS, :PAGAMENTO, 'P', :PAIS, :PORTO, :REFERENCIA, :SEMANA_INICIO, :ANO, "
                ":SEMANA_FINAL, :ANO,"
                " 'G', 0, 0, 0, '01', :CONCLUSAO, :USUARIO_CONCLUSAO, DECODE(:USUARIO_CONCLUSAO, NULL, NULL, "
                "1),"
                // the slaughter destination the sale tab proposes for the country
                " (SELECT MIN(DP.ID_DESTINO_ABATE) FROM ZELTA_PEC.DESTINO_ABATE_PAIS DP WHERE DP.ID_PAIS = :PAIS))"),
            binds);

        // Filled in the order of the items and reused below, so that labels and containers repeat
        // the stored quantities and prices instead of drawing new ones.
        QList<ItemLine> lines;
        for (const Product *product : items)
            lines << addItem(id, *product);
        if (type == QLatin1String("ED"))
            addProductionCompanies(id, company);
        // Has to come after the order row and its items, since the proforma is built by selecting
        // both back from the tables.
        if (company == 1 && category == QLatin1String("C"))
            addProforma(id);
        if (company == 3)
            addQueueRow(id, company, created);
        // Closed orders get no boxes in stock here; their goods appear only as shipped quantities
        // on containers.
        if (!closed)
            addLabels(id, company, lines, created);
        if (m_options.withShipments)
            addShipments({id, company, client, created, closed}, lines);
    }

    // Inserts one item and returns what later steps need of it. The argument must be an entry of
    // Products, as its address is kept in the returned line.
    ItemLine addItem(qint64 order, const Product &product)
    {
        // Heavy units come in 20 to 25 pieces, ordinary boxes in 400 to 1000 by hundreds. A
        // product of 1000 kilos thus gives 20000 to 25000 kilos, and one of 25 kilos gives 10000
        // to 25000.
        const int boxes = product.boxWeight >= 1000 ? 20 + pick(6) : 400 + 100 * pick(7);
        const double quantity = boxes * product.boxWeight;
        // Rounded to cents before it is stored and returned, so the containers use exactly the
        // price of the item.
        const double price = std::round(between(product.minPrice, product.maxPrice) * 100) / 100;
        db::Binds binds;
        binds.set(QStringLiteral("ID"), next("SQ_ORDEM_VENDA_ITEM"));
        binds.set(QStringLiteral("ORDEM"), order);
        binds.set(QStringLiteral("PRODUTO"), product.sequencial);
        binds.set(QStringLiteral("DESCRICAO"), QString::fromUtf8(product.exportName));
        binds.set(QStringLiteral("QUANTIDADE"), quantity);
        binds.set(QStringLiteral("CAIXAS"), boxes);
        binds.set(QStringLiteral("PRECO"), price);
        binds.set(QStringLiteral("PESO"), product.boxWeight);
        m_session.execute(QStringLiteral("INSERT INTO ZELTA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, "
                                         "ID_ORDEM_VENDA, SEQUENCIAL_PRODUTO, DESCRICAO_PRODUTO,"
                                         " QUANTIDADE, QUANTIDADE_PECAS, TIPO_UNIDADE, VALOR_UNITARIO, "
                                         "VALOR_UNITARIO_FOB, PESO_PADRAO)"
                                         " VALUES (:ID, :ORDEM, :PRODUTO, :DESCRICAO, :QUANTIDADE, :CAIXAS, "
                                         "'P', :PRECO, :PRECO, :PESO)"),
                          binds);
        return {&product, quantity, price};
    }

    // Lists the order's own company first and, for 30 orders in 100, a second producer.
    void addProductionCompanies(qint64 order, int company)
    {
        QList<int> producers{company};
        // The second company is 2 for company 1 and 1 for the others, so it never repeats the
        // first.
        if (chance(30))
            producers << (company == 1 ? 2 : 1);
        for (int producer : producers) {
            db::Binds binds;
            binds.set(QStringLiteral("ID"), next("SQ_ORDEM_VENDA_LINHA_PRODUCAO"));
            binds.set(QStringLiteral("ORDEM"), order);
            binds.set(QStringLiteral("EMPRESA"), producer);
            m_session.execute(
                QStringLiteral("INSERT INTO ZELTA_VEN.ORDEM_VENDA_LINHA_PRODUCAO (ID_ORDEM_VENDA_LINHA_PRODUCAO,"
                               " ID_ORDEM_VENDA, CODIGO_EMPRESA) VALUES (:ID, :ORDEM, :EMPRESA)"),
                binds);
        }
    }

    // Company 1 demands a proforma on its contract orders: each gets its own, approved and regularized,
    // numbered after the order, with the order's header, items and production companies.
    void addProforma(qint64 order)
    {
        // All four statements use this single value. Each must therefore name ORDEM and no other
        // bind.
        db::Binds binds;
        binds.set(QStringLiteral("ORDEM"), order);
        // The statements run in this order: the proforma, its items, its production company, and
        // last the link from the order back to it. The proforma and its items reuse the ids of the
        // order and its items, so no sequence is needed. Quantities are divided by 1000 and prices
        // multiplied by 1000, which leaves the total unchanged: 10000 kilos at 7.50 become 10
        // tonnes at 7500, both 75000.
        for (const char *statement :
             {"INSERT INTO ZELTA_VEN.PROFORMA (ID_PROFORMA, CODIGO_EMPRESA, CODIGO_IMPORTADOR, CODIGO_MOEDA,"
              " DATA_EMISSAO, ID_FORMA_PAGAMENTO_EXPORTACAO, ID_INCOTERMS, ID_ORDEM_VENDA, IMPORTADOR, NUMERO_PROFORMA,"
              " PAIS_DESTINO, PORTO_DESTINO, PORTO_ORIGEM, PRE_PAGAMENTO, REGULARIZADO, SITUACAO, SITUACAO_APROVACAO)"
              " SELECT O.ID_ORDEM_VENDA, O.CODIGO_EMPRESA, O.CODIGO_CLIENTE, O.CODIGO_MOEDA, O.DATA_CRIACAO,"
              " O.ID_FORMA_PAGAMENTO_EXPORTACAO, O.ID_INCOTERMS, O.ID_ORDEM_VENDA,"
              " (SELECT C.RAZAO_SOCIAL FROM ZELTA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = O.CODIGO_CLIENTE),"
              " 'PG' || O.ID_ORDEM_VENDA,"
              " O.PAIS_DESTINO, O.PORTO_DESTINO, 1, O.PRE_PAGAMENTO, 'S', 'V', 'A'"
              " FROM ZELTA_VEN.ORDEM_VENDA O WHERE O.ID_ORDEM_VENDA = :ORDEM",
              "INSERT INTO ZELTA_VEN.PROFORMA_ITEM (ID_PROFORMA_ITEM, ID_PROFORMA, SEQUENCIAL_PRODUTO,"
              " DESCRICAO_PRODUTO, PESO_LIQUIDO, VALOR)"
              " SELECT I.ID_ORDEM_VENDA_ITEM, I.ID_ORDEM_VENDA, I.SEQUENCIAL_PRODUTO, I.DESCRICAO_PRODUTO,"
              " I.QUANTIDADE / 1000, I.VALOR_UNITARIO * 1000"
              " FROM ZELTA_VEN.ORDEM_VENDA_ITEM I WHERE I.ID_ORDEM_VENDA = :ORDEM",
              "INSERT INTO ZELTA_VEN.PROFORMA_LINHA_PRODUCAO (ID_PROFORMA, CODIGO_EMPRESA)"
              " SELECT :ORDEM, 1 FROM DUAL",
              "UPDATE ZELTA_VEN.ORDEM_VENDA SET ID_PROFORMA = ID_ORDEM_VENDA WHERE ID_ORDEM_VENDA = :ORDEM"})
            m_session.execute(QString::fromLatin1(statement), binds);
    }

    // The DUZA queue: mostly done, some pending, a few in error.
    void addQueueRow(qint64 order, int company, const QDateTime &created)
    {
        // One roll settles the status: 0 to 79 give I, 80 to 94 give P and 95 to 99 give E, so 80,
        // 15 and 5 in 100.
        const int roll = pick(100);
        const char *status = roll < 80 ? "I" : roll < 95 ? "P" : "E";
        db::Binds binds;
        binds.set(QStringLiteral("ID"), next("SQ_INTEGRACAO_DUZA"));
        binds.set(QStringLiteral("CHAVE"), order);
        binds.set(QStringLiteral("EMPRESA"), company);
        // One minute after the order was created, so the queue row never predates its order.
        binds.set(QStringLiteral("DATA"), created.addSecs(60));
        binds.set(QStringLiteral("STATUS"), status);
        m_session.execute(
            QStringLiteral("INSERT INTO ZELTA_VEN.INTEGRACAO_DUZA (ID_INTEGRACAO_DUZA, CHAVE, "
                           "CODIGO_EMPRESA, DATA_TRANSACAO,"
                           " STATUS_INTEGRACAO, TABELA, TIPO_TRANSACAO, USUARIO)"
                           " VALUES (:ID, :CHAVE, :EMPRESA, :DATA, :STATUS, 'ORDEM_VENDA', 'I', 'VENDAS')"),
            binds);
    }

    // Some boxes of an open order already produced and labelled, waiting in stock.
    void addLabels(qint64 order, int company, const QList<ItemLine> &lines, const QDateTime &created)
    {
        const CompanyStyle style = companyStyle(company);
        // One production day, 3 to 12 days after creation, is shared by all boxes of the order;
        // only the label time differs between boxes.
        const QDate produced = created.date().addDays(3 + pick(10));
        for (const ItemLine &line : lines) {
            // Two to seven boxes per item line, far fewer than the item orders, so the stock
            // covers only part of the order.
            const int boxes = 2 + pick(6);
            for (int box = 0; box < boxes; ++box) {
                const qint64 id = next("ZELTA_PCP.SQ_LOTE_ENTRADA");
                // Varies by up to 3 percent around the nominal weight: a box of 25 kilos weighs
                // between 24.25 and 25.75.
                const double weight = line.product->boxWeight * between(0.97, 1.03);
                db::Binds binds;
                binds.set(QStringLiteral("ID"), id);
                binds.set(QStringLiteral("PRODUTO"), line.product->sequencial);
                binds.set(QStringLiteral("ORDEM"), order);
                binds.set(QStringLiteral("LINHA"), style.productionLine);
                binds.set(QStringLiteral("SIF"), style.sif);
                // Puts the production date in front of a three-digit counter: the first box
                // produced on 15 March 2024 is 240315 * 1000 + 1 = 240315001. At most seven boxes
                // are made per line, so the counter never runs into the date.
                binds.set(QStringLiteral("CAIXA"),
                          produced.toString(QStringLiteral("yyMMdd")).toLongLong() * 1000 + box + 1);
                // A QDateTime built from a valid date and an empty QTime starts at midnight, so
                // this column holds the bare day.
                binds.set(QStringLiteral("PRODUCAO"), QDateTime(produced, QTime()));
                binds.set(QStringLiteral("ETIQUETA"), QDateTime(produced, QTime(8 + pick(9), pick(60), pick(60))));
                binds.set(QStringLiteral("PESO"), std::round(weight * 100) / 100);
                m_session.execute(
                    QStringLiteral("INSERT INTO ZELTA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, SEQUENCIAL_PRODUTO, "
                                   "ID_ORDEM_VENDA, ID_LINHA_PRODUCAO, CODIGO_SIF, CODIGO_ALMOXARIFADO, NUMERO_CAIXA,"
                                   " DATA_PRODUCAO, DATA_ETIQUETA, PESO, TARA_TOTAL, QUANTIDADE, EXPEDIDO, CANCELADO,"
                                   " LIBERADO, USUARIO_CRIACAO) VALUES (:ID, :PRODUTO, :ORDEM, :LINHA, :SIF, 11,"
                                   " :CAIXA, :PRODUCAO, :ETIQUETA, :PESO, 0.9, 1, 0, 0, 1, 'ZELTA')"),
                    binds);
            }
        }
    }

    // The order a shipment belongs to.
    struct Shipment
    {
        // Links the invoices to the order; the other fields are copies of what addOrder drew,
        // which saves reading the order back.
        qint64 order;
        int company;
        qint64 client;
        QDateTime created;
        bool closed;
    };

    // Zero to three invoices (closed orders at least one), each with one to three containers that carry
    // the items' quantities spread over them.
    void addShipments(const Shipment &shipment, const QList<ItemLine> &lines)
    {
        const int invoices = shipment.closed ? 1 + pick(3) : pick(4);
        // Drawn once per order, so all its invoices have the same number of containers. That is
        // why invoices times containers is the number of parts the quantities are divided into.
        const int containers = 1 + pick(3);
        for (int i = 0; i < invoices; ++i) {
            const qint64 invoice = next("SQ_INVOICE");
            // Drawn for every invoice and turned into the transport mode below: 90 in 100 get M, 5
            // get A and 5 get R.
            const int mode = pick(100);
            db::Binds binds;
            binds.set(QStringLiteral("ID"), invoice);
            binds.set(QStringLiteral("ORDEM"), shipment.order);
            binds.set(QStringLiteral("NUMERO"), QStringLiteral("%1/%2").arg(invoice).arg(shipment.company));
            binds.set(QStringLiteral("EMPRESA"), shipment.company);
            // A closed order has its invoices in situation 3; an open one gets 1 or 2, drawn
            // separately for each invoice.
            binds.set(QStringLiteral("SITUACAO"), shipment.closed ? 3 : 1 + pick(2));
            binds.set(QStringLiteral("MODO"), mode < 90 ? "M" : mode < 95 ? "A" : "R");
            m_session.execute(QStringLiteral("INSERT INTO ZELTA_VEN.INVOICE (ID_INVOICE, ID_ORDEM_VENDA, "
                                             "NUMERO_INVOICE, CODIGO_EMPRESA_FATURAMENTO,"
                                             " ID_SITUACAO_INVOICE, MODO_TRANSPORTE, PORTO_ORIGEM)"
                                             " VALUES (:ID, :ORDEM, :NUMERO, :EMPRESA, :SITUACAO, :MODO, 1)"),
                              binds);
            // Reads the situation back from the binds because it was drawn inline there; a second
            // draw could give the history a different one.
            addFollowUp(invoice, shipment, binds.value(QStringLiteral("SITUACAO")).toInteger());
            // Each container gets an equal part. With 2 invoices of 3 containers the divisor is 6,
            // so an item of 12000 kilos puts 2000 in each.
            for (int c = 0; c < containers; ++c)
                addContainer(invoice, shipment, lines, double(invoices * containers));
            if (invoice % 3 == 0)
                addContractMovement(invoice, shipment);
        }
    }

    // Every third invoice takes an application, ten days after the order, on the first exchange contract of
    // its company whose balance still covers it (a movement above the balance is refused on save); none when
    // no contract does. Drawn from the invoice's id so the rest of the set stays as it was.
    void addContractMovement(qint64 invoice, const Shipment &shipment)
    {
        // Between 1000 and 1900 in steps of 100, by the last digit of the id: invoice 27 gives
        // 1700.
        const qint64 value = 1000 + (invoice % 10) * 100;
        const db::Value contract = m_session.selectValue(
            QStringLiteral("SELECT MIN(C.ID_CONTRATO_CAMBIO) FROM ZELTA_FIN.CONTRATO_CAMBIO C "
                           " WHERE C.CODIGO_EMPRESA = :EMPRESA "
                           "   AND ZELTA_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.RETORNA_SALDO_CONTRATO(0, "
                           "       C.ID_CONTRATO_CAMBIO) >= :VALOR"),
            {{QStringLiteral("EMPRESA"), shipment.company}, {QStringLiteral("VALOR"), value}});
        // MIN over no rows still returns one row holding null. Leaving here also avoids using up a
        // movement id.
        if (contract.isNull())
            return;
        db::Binds binds;
        binds.set(QStringLiteral("ID"), next("ZELTA_FIN.SQ_MOVIMENTO_CONTRATO_CAMBIO"));
        binds.set(QStringLiteral("CONTRATO"), contract);
        binds.set(QStringLiteral("INVOICE"), invoice);
        binds.set(QStringLiteral("EMPRESA"), shipment.company);
        binds.set(QStringLiteral("DATA"), QDateTime(shipment.created.date().addDays(10), QTime()));
        binds.set(QStringLiteral("VALOR"), value);
        m_session.execute(
            QStringLiteral("INSERT INTO ZELTA_FIN.MOVIMENTO_CONTRATO_CAMBIO (ID_MOVIMENTO_CONTRATO_CAMBIO, "
                           "ID_CONTRATO_CAMBIO, ID_INVOICE, CODIGO_EMPRESA, DATA_MOVIMENTO, VALOR, "
                           "ADIANTAMENTO) VALUES (:ID, :CONTRATO, :INVOICE, :EMPRESA, :DATA, :VALOR, 0)"),
            binds);
    }

    // The invoice's history up to its situation, a courier shipment once it left "EM ABERTO", and a planned
    // freight expense where the company has the account. Drawn from the invoice's id, so that the random
    // sequence of the rest of the set stays as it was.
    void addFollowUp(qint64 invoice, const Shipment &shipment, qint64 situation)
    {
        // Writes one history row dated a number of days after the order. It captures by reference
        // and is called only inside this method, while the captured arguments still exist.
        const auto addEntry = [&](qint64 state, int days, const char *text) {
            db::Binds entry;
            entry.set(QStringLiteral("ID"), next("SQ_ORDEM_VENDA_HISTORICO"));
            entry.set(QStringLiteral("INVOICE"), invoice);
            entry.set(QStringLiteral("SITUACAO"), state);
            entry.set(QStringLiteral("DATA"), shipment.created.addDays(days));
            entry.set(QStringLiteral("DESCRICAO"), QString::fromUtf8(text));
            m_session.execute(QStringLiteral("INSERT INTO ZELTA_VEN.ORDEM_VENDA_HISTORICO (ID_ORDEM_VENDA_HISTORICO, "
                                             "ID_INVOICE, ID_SITUACAO_INVOICE, DATA, DESCRICAO, DATA_CRIACAO, "
                                             "USUARIO_CRIACAO) VALUES (:ID, :INVOICE, :SITUACAO, :DATA, :DESCRICAO, "
                                             ":DATA, 'VENDAS')"),
                              entry);
        };
        // Every invoice starts its history in situation 1, one day after the order, whatever its
        // present situation.
        addEntry(1, 1, "INVOICE EMITIDA");
        if (situation > 1) {
            // Follows 20 to 29 days after the order, depending on the last digit of the id. An
            // invoice in situation 3 goes straight from 1 to 3, without a row for 2.
            addEntry(situation, 20 + int(invoice % 10), situation == 2 ? "EMBARQUE CONFIRMADO" : "CÂMBIO LIQUIDADO");
            db::Binds sending;
            sending.set(QStringLiteral("ID"), next("SQ_INVOICE_ENVIO_BANCO"));
            sending.set(QStringLiteral("INVOICE"), invoice);
            // The base number is beyond 32 bits, so the sum is computed in 64 bits; adding the
            // invoice id gives each invoice its own number.
            sending.set(QStringLiteral("COURRIER"), QStringLiteral("DHL %1").arg(4470000000 + invoice));
            m_session.execute(QStringLiteral("INSERT INTO ZELTA_VEN.INVOICE_ENVIO_BANCO (ID_INVOICE_ENVIO_BANCO, "
                                             "ID_INVOICE, NUMERO_COURRIER, DETALHES) VALUES (:ID, :INVOICE, "
                                             ":COURRIER, 'ORIGINAIS')"),
                              sending);
        }
        // Zero stands for a company without an account. It ends the method before an expense id is
        // drawn, while the history and courier rows are already written.
        const int account = shipment.company == 1 ? 101 : shipment.company == 2 ? 201 : 0;
        if (account == 0)
            return;
        db::Binds planned;
        planned.set(QStringLiteral("ID"), next("SQ_INVOICE_DESPESA_PREVISAO"));
        planned.set(QStringLiteral("INVOICE"), invoice);
        planned.set(QStringLiteral("EMPRESA"), shipment.company);
        planned.set(QStringLiteral("CONTA"), account);
        planned.set(QStringLiteral("DATA"), shipment.created.addDays(15));
        // Seven steps of 250 chosen by the id: from 1500 for a remainder of 0 up to 3000 for a
        // remainder of 6.
        planned.set(QStringLiteral("VALOR"), 1500.0 + double(invoice % 7) * 250);
        m_session.execute(QStringLiteral("INSERT INTO ZELTA_VEN.INVOICE_DESPESA_PREVISAO (ID_INVOICE_DESPESA_PREVISAO, "
                                         "ID_INVOICE, CODIGO_EMPRESA, CODIGO_CONTA_CONTABIL, DATA_CRIACAO, "
                                         "DATA_PREVISAO, USUARIO_CRIACAO, VALOR) VALUES (:ID, :INVOICE, :EMPRESA, "
                                         ":CONTA, :DATA, :DATA, 'VENDAS', :VALOR)"),
                          planned);
    }

    // A container with its share of every item. Containers of closed orders, and some of open ones, are
    // released: shipped quantities, a billed sales order and its outgoing note.
    void addContainer(qint64 invoice, const Shipment &shipment, const QList<ItemLine> &lines, double share)
    {
        const qint64 container = next("SQ_CONTAINER");
        // For a closed order the second half is not evaluated, so no random number is drawn. Open
        // orders release one container in four.
        const bool released = shipment.closed || chance(25);
        // Drawn for every container, 20 to 39 days after the order, but stored only if the
        // container is released.
        const QDateTime releasedAt = shipment.created.addDays(20 + pick(20));
        // The sales order's id is taken now because the container and its products store it, while
        // addBilledOrder writes the sales order itself only at the end. Containers that are not
        // released keep null.
        const db::Value order = released ? db::Value(next("SQ_PEDIDO")) : db::Value();
        db::Binds binds;
        binds.set(QStringLiteral("ID"), container);
        binds.set(QStringLiteral("INVOICE"), invoice);
        // Six digits and a last one repeated from the id: container 42 gives ZLTU 100042-2. The
        // remainder keeps the first part between 100000 and 999999.
        binds.set(QStringLiteral("NUMERO"),
                  QStringLiteral("ZLTU %1-%2").arg(100000 + container % 900000).arg(container % 10));
        binds.set(QStringLiteral("SITUACAO"), released ? "F" : "A");
        binds.set(QStringLiteral("FRETE"), std::round(between(2200, 4800)));
        binds.set(QStringLiteral("LIBERACAO"), released ? db::Value(releasedAt) : db::Value());
        binds.set(QStringLiteral("USUARIO"), released ? db::Value("VENDAS") : db::Value());
        binds.set(QStringLiteral("PEDIDO"), order);
        m_session.execute(QStringLiteral("INSERT INTO ZELTA_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, "
                                         "NUMERO_CONTAINER, TIPO_ESTUFAGEM, SITUACAO, MARCA, CAMBIO, VALOR_FRETE,"
                                         " EXPORTACAO_INDIRETA, FATURAMENTO_ANTECIPADO, DATA_LIBERACAO_EXPEDICAO,"
                                         " USUARIO_LIBERACAO_EXPEDICAO, SEQUENCIAL_PEDIDO) VALUES (:ID, :INVOICE,"
                                         " :NUMERO, 'L', :SITUACAO, 'ZELTA', 'N', :FRETE, 0, 0, :LIBERACAO, :USUARIO,"
                                         " :PEDIDO)"),
                          binds);
        // Adds up the lines in the sale currency and is used only if the container is released.
        double saleValue = 0;
        for (const ItemLine &line : lines) {
            // Rounded to whole kilos for each container, so the parts may add up to slightly more
            // or less than the item: 10000 kilos over 6 containers give 1667 each, 10002 in all.
            const double quantity = std::round(line.quantity / share);
            // Freight per kilo in whole cents, 0.05 to 0.15. The lowest product price is 0.85, so
            // the price less freight stays positive.
            const double freight = std::round(between(0.05, 0.15) * 100) / 100;
            db::Binds product;
            product.set(QStringLiteral("ID"), next("SQ_CONTAINER_PRODUTO"));
            product.set(QStringLiteral("EMPRESA"), shipment.company);
            product.set(QStringLiteral("CONTAINER"), container);
            product.set(QStringLiteral("PRODUTO"), line.product->sequencial);
            product.set(QStringLiteral("QUANTIDADE"), quantity);
            product.set(QStringLiteral("VALOR"), line.price);
            product.set(QStringLiteral("FRETE"), freight);
            product.set(QStringLiteral("FOB"), line.price - freight);
            product.set(QStringLiteral("EXPEDIDO"), released ? db::Value(quantity) : db::Value());
            // Gross weight adds 3.5 percent to the net and is rounded to whole kilos: 1667 gives
            // 1725. Like the shipped quantity, it stays null until release.
            product.set(QStringLiteral("BRUTO"), released ? db::Value(std::round(quantity * 1.035)) : db::Value());
            product.set(QStringLiteral("PEDIDO"), order);
            m_session.execute(QStringLiteral("INSERT INTO ZELTA_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, "
                                             "CODIGO_EMPRESA, ID_CONTAINER, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR,"
                                             " VALOR_FRETE, VALOR_UNITARIO_FOB, TIPO_UNIDADE, QUANTIDADE_EXPEDIDO,"
                                             " PESO_EXPEDIDO, PESO_BRUTO_EXPEDIDO, SEQUENCIAL_PEDIDO) VALUES (:ID,"
                                             " :EMPRESA, :CONTAINER, :PRODUTO, :QUANTIDADE, :VALOR, :FRETE, :FOB, 'P',"
                                             " :EXPEDIDO, :EXPEDIDO, :BRUTO, :PEDIDO)"),
                              product);
            // Each line is rounded to cents before it is added, so the sum consists of line values
            // as a document would show them.
            saleValue += std::round(quantity * line.price * 100) / 100;
        }
        // Runs after the loop, because the outgoing note needs the finished sum. The order value
        // is null for other containers and is not converted for them.
        if (released)
            addBilledOrder(order.toInteger(), shipment, lines, releasedAt, saleValue);
    }

    // The sales order that billed a released container, its items, and the outgoing note of its value in
    // the national currency.
    void addBilledOrder(qint64 order, const Shipment &shipment, const QList<ItemLine> &lines, const QDateTime &billedAt,
                        double saleValue)
    {
        // Used by two statements: first for the sales order, then, with more values added, for the
        // note, which needs the same order and company.
        db::Binds binds;
        binds.set(QStringLiteral("PEDIDO"), order);
        binds.set(QStringLiteral("EMPRESA"), shipment.company);
        m_session.execute(QStringLiteral("INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SITUACAO)"
                                         " VALUES (:PEDIDO, :EMPRESA, 'F')"),
                          binds);
        // Only products are recorded here; quantities and prices stay on the container's products,
        // which share the order number.
        for (const ItemLine &line : lines) {
            db::Binds item;
            item.set(QStringLiteral("ID"), next("SQ_ITEM_PEDIDO"));
            item.set(QStringLiteral("PEDIDO"), order);
            item.set(QStringLiteral("PRODUTO"), line.product->sequencial);
            m_session.execute(QStringLiteral("INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, "
                                             "SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO) VALUES (:ID, :PEDIDO, :PRODUTO)"),
                              item);
        }
        const qint64 note = next("ZELTA_MAT.SQ_NOTA_SAIDA");
        binds.set(QStringLiteral("NOTA"), note);
        binds.set(QStringLiteral("NUMERO"), 20000 + note);
        binds.set(QStringLiteral("EMISSAO"), billedAt);
        binds.set(QStringLiteral("CLIENTE"), shipment.client);
        // Converts with a rate drawn between 4.8 and 5.4 for each note, whatever the sale
        // currency, then rounds to cents: a sale of 12000 becomes 57600 to 64800.
        binds.set(QStringLiteral("VALOR"), std::round(saleValue * between(4.8, 5.4) * 100) / 100);
        m_session.execute(QStringLiteral("INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA,"
                                         " NOTA_SAIDA, SERIE, DATA_EMISSAO, CODIGO_CLIENTE, CODIGO_INDICE,"
                                         " SEQUENCIAL_PEDIDO, SITUACAO, VALOR_TOTAL, MARCA) VALUES (:NOTA, :EMPRESA,"
                                         " :NUMERO, '1', :EMISSAO, :CLIENTE, 1, :PEDIDO, 'N', :VALOR, 'ZELTA')"),
                          binds);
    }

    db::Session &m_session;
    // A reference to the caller's options, not a copy.
    const OrderSetOptions &m_options;
    std::mt19937 m_random;
    std::vector<std::pair<qint64, int>> m_importers; // generated importers: client code, destination
};

} // namespace

void addOrderSet(db::Session &session, const OrderSetOptions &options)
{
    // Opened before the first read and insert, so the whole set becomes visible to other sessions
    // at once. An exception from the generator leaves the function before the commit.
    db::Transaction transaction(session);
    Generator(session, options).run();
    transaction.commit();
}

namespace {

// How a box belongs to an order (the four sources of an order's produced boxes).
enum class LabelSource { ProductionItem, ProductionTable, LabelOnLine, LabelWithoutLine };
// Boxes on a pallet before the next one is started; the last pallet of a run may hold fewer.
constexpr int BoxesPerPallet = 40;
// The largest run of boxes that shares one production table, one item, one product and one source.
constexpr int BoxesPerTable = 500;

// Adds boxes for one chosen order, all in stock, amid boxes of other orders. How a box leads to
// its order varies: through its production item, its production table or the box row itself.
class ProductionLabelGenerator
{
public:
    ProductionLabelGenerator(db::Session &session, const ProductionLabelOptions &options)
        : m_session(session), m_options(options), m_random(options.seed)
    {
        // The chosen order is left out so that none of the surrounding boxes can be counted for
        // it.
        db::Cursor orders = m_session.select(QStringLiteral("SELECT ID_ORDEM_VENDA FROM ZELTA_VEN.ORDEM_VENDA "
                                                            "WHERE ID_ORDEM_VENDA <> :ORDEM"),
                                             {{QStringLiteral("ORDEM"), options.order}});
        while (orders.next())
            m_otherOrders.push_back(orders.value(0).toInteger());
        // Thrown before anything is inserted, and also when the options ask for no boxes of other
        // orders.
        if (m_otherOrders.empty())
            throw std::runtime_error("production labels need an order besides the one counted");
        // Tables, items and pallets are numbered on from the highest id present, so no other
        // session may add rows to them meanwhile. An empty table gives 0 and a start at 1.
        m_nextTable = maxId(QStringLiteral("ZELTA_PCP.TABELA_PCP"), QStringLiteral("ID_TABELA_PCP")) + 1;
        m_nextItem = maxId(QStringLiteral("ZELTA_PCP.ITEM_TABELA_PCP"), QStringLiteral("ID_ITEM_TABELA_PCP")) + 1;
        m_nextPallet = maxId(QStringLiteral("ZELTA_PCP.PALLET"), QStringLiteral("ID_PALLET")) + 1;
        // This is the printed box number, not the row id, which comes from a sequence. The high
        // base keeps it clear of the date-based numbers made by addLabels, such as 240315001.
        m_nextBox = 900000000 + maxId(QStringLiteral("ZELTA_PCP.LOTE_ENTRADA"), QStringLiteral("ID_LOTE_ENTRADA"));
    }

    void run()
    {
        // Must equal the number of LabelSource values, because plain integers below it are cast to
        // the enum.
        const int sources = 4;
        for (int i = 0; i < m_options.forOrder; i += BoxesPerTable) {
            const int boxes = std::min(BoxesPerTable, m_options.forOrder - i);
            // Runs go through the sources in turn: 1200 boxes give 500 by production item, 500 by
            // production table and 200 by label on a line. More than 1500 boxes are needed before
            // all four sources occur.
            addBoxes(m_options.order, LabelSource(i / BoxesPerTable % sources), boxes, false);
        }
        // The requested total includes the chosen order's boxes. If it does not exceed them, the
        // loop below does not run.
        const int others = m_options.labels - m_options.forOrder;
        for (int i = 0; i < others; i += BoxesPerTable) {
            // Order and source are drawn anew for each run, so an order may get several runs or
            // none.
            const qint64 order = m_otherOrders[size_t(pick(int(m_otherOrders.size())))];
            addBoxes(order, LabelSource(pick(sources)), std::min(BoxesPerTable, others - i), true);
        }
    }

private:
    int pick(int n) { return int(m_random() % quint32(n)); }

    qint64 maxId(const QString &table, const QString &column)
    {
        return m_session.selectValue(QStringLiteral("SELECT NVL(MAX(%1), 0) FROM %2").arg(column, table)).toInteger();
    }

    // A run of boxes of one product for `order`: a production table with its item (naming the order as
    // the source says), the boxes, and for other orders' stock every third run on pallets.
    void addBoxes(qint64 order, LabelSource source, int boxes, bool otherOrder)
    {
        const int product = Products[size_t(pick(int(Products.size())))].sequencial;
        const qint64 table = m_nextTable++;
        const qint64 item = m_nextItem++;
        // Of this flag and the two like it, exactly one is true for any source. The order id
        // therefore stands in a single place among table, item and box, and the other two hold
        // null.
        const bool tableNamesOrder = source == LabelSource::ProductionTable;
        const bool itemNamesOrder = source == LabelSource::ProductionItem;
        m_session.execute(QStringLiteral("INSERT INTO ZELTA_PCP.TABELA_PCP (ID_TABELA_PCP, ID_ORDEM_VENDA) "
                                         "VALUES (:ID, :ORDEM)"),
                          {{QStringLiteral("ID"), table},
                           {QStringLiteral("ORDEM"), tableNamesOrder ? db::Value(order) : db::Value()}});
        m_session.execute(QStringLiteral("INSERT INTO ZELTA_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP,"
                                         " ID_ORDEM_VENDA, SEQUENCIAL_PRODUTO, QUANTIDADE_PRODUZIR, SITUACAO) "
                                         "VALUES (:ID, :TABELA, :ORDEM, :PRODUTO, :QUANTIDADE, 'A')"),
                          {{QStringLiteral("ID"), item},
                           {QStringLiteral("TABELA"), table},
                           {QStringLiteral("ORDEM"), itemNamesOrder ? db::Value(order) : db::Value()},
                           {QStringLiteral("PRODUTO"), product},
                           {QStringLiteral("QUANTIDADE"), boxes * 25}});
        // The chosen order never gets pallets, since a pallet row names its order and would add
        // another link to it. For the others, one run in three on average is palletized.
        const bool onPallets = otherOrder && pick(3) == 0;
        const bool boxNamesOrder = source == LabelSource::LabelOnLine || source == LabelSource::LabelWithoutLine;
        // One moment for the whole run: 8:00 on a day from 1 January to 30 December 2024.
        const QDateTime produced(QDate(2024, 1, 1).addDays(pick(365)), QTime(8, 0));
        for (int box = 0; box < boxes; ++box) {
            db::Value pallet;
            // Creates the pallet before the first box that points to it. A run of 500 boxes makes
            // 13 pallets, the last with 20 boxes.
            if (onPallets && box % BoxesPerPallet == 0)
                addPallet(order, product);
            // addPallet has already moved the counter on, so the pallet being filled is one below
            // it.
            if (onPallets)
                pallet = db::Value(m_nextPallet - 1);
            // Other orders' stock is partly shipped or cancelled already.
            const int state = otherOrder ? pick(10) : 9;
            db::Binds binds;
            binds.set(QStringLiteral("ID"), m_session.selectValue(QStringLiteral("SELECT ZELTA_PCP.SQ_LOTE_ENTRADA."
                                                                                 "NEXTVAL FROM DUAL")));
            binds.set(QStringLiteral("TABELA"), table);
            binds.set(QStringLiteral("ITEM"), item);
            binds.set(QStringLiteral("PRODUTO"), product);
            binds.set(QStringLiteral("ORDEM"), boxNamesOrder ? db::Value(order) : db::Value());
            // Null is what sets the two label sources apart; with a line in both they would differ
            // only in the store number bound below.
            binds.set(QStringLiteral("LINHA"),
                      source == LabelSource::LabelWithoutLine ? db::Value() : db::Value(1 + pick(3)));
            binds.set(QStringLiteral("ALMOXARIFADO"), source == LabelSource::LabelWithoutLine ? 11 : 21);
            binds.set(QStringLiteral("PALLET"), pallet);
            binds.set(QStringLiteral("CAIXA"), m_nextBox++);
            binds.set(QStringLiteral("PRODUCAO"), produced);
            binds.set(QStringLiteral("EXPEDIDO"), state == 0 ? 1 : 0);
            binds.set(QStringLiteral("CANCELADO"), state == 1 ? 1 : 0);
            m_session.execute(
                QStringLiteral("INSERT INTO ZELTA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_TABELA_PCP, ID_ITEM_TABELA_PCP,"
                               " SEQUENCIAL_PRODUTO, ID_ORDEM_VENDA, ID_LINHA_PRODUCAO, CODIGO_ALMOXARIFADO, ID_PALLET,"
                               " CODIGO_SIF, NUMERO_CAIXA, DATA_PRODUCAO, DATA_ETIQUETA, PESO, TARA_TOTAL, QUANTIDADE,"
                               " EXPEDIDO, CANCELADO, LIBERADO, USUARIO_CRIACAO) VALUES (:ID, :TABELA, :ITEM,"
                               " :PRODUTO, :ORDEM, :LINHA, :ALMOXARIFADO, :PALLET, '1234', :CAIXA, :PRODUCAO,"
                               " :PRODUCAO, 25, 0.9, 1, :EXPEDIDO, :CANCELADO, 1, 'ZELTA')"),
                binds);
        }
    }

    // Inserts one pallet and advances the counter, on which addBoxes relies to find the current
    // pallet. One in four on average gets status E, the others A.
    void addPallet(qint64 order, int product)
    {
        m_session.execute(QStringLiteral("INSERT INTO ZELTA_PCP.PALLET (ID_PALLET, ID_ORDEM_VENDA, SEQUENCIAL_PRODUTO,"
                                         " SITUACAO, TIPO) VALUES (:ID, :ORDEM, :PRODUTO, :SITUACAO, 'N')"),
                          {{QStringLiteral("ID"), m_nextPallet++},
                           {QStringLiteral("ORDEM"), order},
                           {QStringLiteral("PRODUTO"), product},
                           {QStringLiteral("SITUACAO"), pick(4) == 0 ? "E" : "A"}});
    }

    db::Session &m_session;
    const ProductionLabelOptions &m_options;
    std::mt19937 m_random;
    // Filled once in the constructor and never empty afterwards, so drawing an index from its size
    // is always possible.
    std::vector<qint64> m_otherOrders;
    qint64 m_nextTable = 0;
    qint64 m_nextItem = 0;
    qint64 m_nextPallet = 0;
    qint64 m_nextBox = 0;
};

} // namespace

void addProductionLabels(db::Session &session, const ProductionLabelOptions &options)
{
    // The generator's constructor reads its starting numbers inside this transaction, and the
    // boxes are committed together. If it throws for lack of another order, nothing has been
    // inserted yet.
    db::Transaction transaction(session);
    ProductionLabelGenerator(session, options).run();
    transaction.commit();
}

} // namespace zelta::appdb
