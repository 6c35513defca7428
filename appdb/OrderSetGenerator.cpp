#include "appdb/OrderSetGenerator.h"

#include "platform/db/Session.h"
#include "platform/db/Transaction.h"

#include <QDateTime>

#include <array>
#include <cmath>
#include <random>

namespace zelta::appdb {
namespace {

// A destination of the demo: importer (also consignee and notify party), country, port, currency.
struct Destination
{
    int client;
    int country;
    int port;
    int currency;
    const char *city;
};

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
    int sequencial;
    const char *exportName;
    const char *shortName;
    double boxWeight;
    double minPrice;
    double maxPrice;
};

constexpr std::array<Product, 5> Products{{
    {1, "FROZEN BONELESS BEEF STRIPLOIN", "CONTRAFILÉ", 25, 7.20, 8.90},
    {2, "FROZEN BONELESS BEEF CHUCK", "ACÉM", 27, 4.60, 5.60},
    {3, "FROZEN BEEF LIVER", "FÍGADO", 20, 2.10, 2.70},
    {4, "INEDIBLE BEEF TALLOW", "SEBO", 1000, 0.85, 1.05},
    {6, "WET SALTED CATTLE HIDES", "COUROS", 30, 1.40, 1.90},
}};

// Reference prefix of each demo company ("ZT-0123/24" for company 1).
QString referencePrefix(int company)
{
    switch (company) {
    case 1: return QStringLiteral("ZT");
    case 2: return QStringLiteral("ZA");
    default: return QStringLiteral("ZC");
    }
}

class Generator
{
public:
    Generator(db::Session &session, const OrderSetOptions &options)
        : m_session(session), m_options(options), m_random(options.seed)
    {}

    void run()
    {
        for (int i = 0; i < m_options.count; ++i)
            addOrder();
    }

private:
    int pick(int n) { return int(m_random() % quint32(n)); }
    bool chance(int percent) { return pick(100) < percent; }
    double between(double low, double high) { return low + (high - low) * double(m_random() % 10001) / 10000.0; }

    qint64 next(const char *sequence)
    {
        return m_session
            .selectValue(QStringLiteral("SELECT ZELTA_VEN.%1.NEXTVAL FROM DUAL").arg(QLatin1String(sequence)))
            .toInteger();
    }

    QDateTime randomMoment()
    {
        const qint64 days = std::max<qint64>(0, m_options.from.daysTo(m_options.to));
        const QDate day = m_options.from.addDays(pick(int(days) + 1));
        return QDateTime(day, QTime(7 + pick(11), pick(60), 0));
    }

    void addOrder()
    {
        const int company = m_options.companies.value(pick(int(m_options.companies.size())), 1);
        const Destination &destination = Destinations[size_t(pick(int(Destinations.size())))];
        const QDateTime created = randomMoment();
        const bool old = created.date().daysTo(m_options.to) > 90;
        const bool closed = old && chance(85);
        const QString category = chance(85) ? QStringLiteral("C") : QStringLiteral("S");
        static const char *const types[] = {"ED", "ED", "ED", "ED", "ED", "ED", "IE", "IC", "FE"};
        const QString type = QLatin1String(types[pick(9)]);
        const int week = created.date().weekNumber() + 2 + pick(3);
        const qint64 id = next("SQ_ORDEM_VENDA");

        const int itemCount = 1 + pick(4);
        QList<const Product *> items;
        for (int i = 0; i < itemCount; ++i)
            items << &Products[size_t(pick(int(Products.size())))];

        db::Binds binds;
        binds.set(QStringLiteral("ID"), id);
        binds.set(QStringLiteral("EMPRESA"), company);
        binds.set(QStringLiteral("DESCRICAO"),
                  QStringLiteral("%1 PARA %2")
                      .arg(QString::fromUtf8(items.first()->shortName), QString::fromUtf8(destination.city)));
        binds.set(QStringLiteral("TIPO"), type);
        binds.set(QStringLiteral("CATEGORIA"), category);
        binds.set(QStringLiteral("CRIACAO"), created);
        binds.set(QStringLiteral("USUARIO"), chance(70) ? QStringLiteral("VENDAS") : QStringLiteral("ZELTA"));
        binds.set(QStringLiteral("CLIENTE"), destination.client);
        binds.set(QStringLiteral("MOEDA"), destination.currency);
        binds.set(QStringLiteral("INCOTERMS"), 1 + pick(3));
        binds.set(QStringLiteral("PAGAMENTO"), 1 + pick(2));
        binds.set(QStringLiteral("PAIS"), destination.country);
        binds.set(QStringLiteral("PORTO"), destination.port);
        binds.set(QStringLiteral("REFERENCIA"), QStringLiteral("%1-%2/%3")
                                                    .arg(referencePrefix(company))
                                                    .arg(id % 10000, 4, 10, QLatin1Char('0'))
                                                    .arg(created.date().year() % 100, 2, 10, QLatin1Char('0')));
        binds.set(QStringLiteral("SEMANA_INICIO"), std::min(week, 52));
        binds.set(QStringLiteral("SEMANA_FINAL"), std::min(week + 1 + pick(2), 52));
        binds.set(QStringLiteral("ANO"), created.date().year());
        binds.set(QStringLiteral("CONCLUSAO"), closed ? db::Value(created.addDays(30 + pick(40))) : db::Value());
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

        QList<std::pair<const Product *, double>> quantities;
        for (const Product *product : items)
            quantities << std::pair{product, addItem(id, *product)};
        if (type == QLatin1String("ED"))
            addProductionCompanies(id, company);
        if (company == 1 && category == QLatin1String("C"))
            addProforma(id);
        if (company == 3)
            addQueueRow(id, company, created);
        if (m_options.withShipments)
            addShipments(id, company, quantities, closed);
    }

    double addItem(qint64 order, const Product &product)
    {
        const int boxes = product.boxWeight >= 1000 ? 20 + pick(6) : 400 + 100 * pick(7);
        const double quantity = boxes * product.boxWeight;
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
                                         "'K', :PRECO, :PRECO, :PESO)"),
                          binds);
        return quantity;
    }

    void addProductionCompanies(qint64 order, int company)
    {
        QList<int> producers{company};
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
        db::Binds binds;
        binds.set(QStringLiteral("ORDEM"), order);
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
        const int roll = pick(100);
        const char *status = roll < 80 ? "I" : roll < 95 ? "P" : "E";
        db::Binds binds;
        binds.set(QStringLiteral("ID"), next("SQ_INTEGRACAO_DUZA"));
        binds.set(QStringLiteral("CHAVE"), order);
        binds.set(QStringLiteral("EMPRESA"), company);
        binds.set(QStringLiteral("DATA"), created.addSecs(60));
        binds.set(QStringLiteral("STATUS"), status);
        m_session.execute(
            QStringLiteral("INSERT INTO ZELTA_VEN.INTEGRACAO_DUZA (ID_INTEGRACAO_DUZA, CHAVE, "
                           "CODIGO_EMPRESA, DATA_TRANSACAO,"
                           " STATUS_INTEGRACAO, TABELA, TIPO_TRANSACAO, USUARIO)"
                           " VALUES (:ID, :CHAVE, :EMPRESA, :DATA, :STATUS, 'ORDEM_VENDA', 'I', 'VENDAS')"),
            binds);
    }

    // Zero to three invoices (closed orders at least one), each with one to three containers that carry
    // the items' quantities spread over them.
    void addShipments(qint64 order, int company, const QList<std::pair<const Product *, double>> &items, bool closed)
    {
        const int invoices = closed ? 1 + pick(3) : pick(4);
        const int containers = 1 + pick(3);
        for (int i = 0; i < invoices; ++i) {
            const qint64 invoice = next("SQ_INVOICE");
            const int mode = pick(100);
            db::Binds binds;
            binds.set(QStringLiteral("ID"), invoice);
            binds.set(QStringLiteral("ORDEM"), order);
            binds.set(QStringLiteral("NUMERO"), QStringLiteral("%1/%2").arg(invoice).arg(company));
            binds.set(QStringLiteral("EMPRESA"), company);
            binds.set(QStringLiteral("SITUACAO"), closed ? 3 : 1 + pick(2));
            binds.set(QStringLiteral("MODO"), mode < 90 ? "M" : mode < 95 ? "A" : "R");
            m_session.execute(QStringLiteral("INSERT INTO ZELTA_VEN.INVOICE (ID_INVOICE, ID_ORDEM_VENDA, "
                                             "NUMERO_INVOICE, CODIGO_EMPRESA_FATURAMENTO,"
                                             " ID_SITUACAO_INVOICE, MODO_TRANSPORTE, PORTO_ORIGEM)"
                                             " VALUES (:ID, :ORDEM, :NUMERO, :EMPRESA, :SITUACAO, :MODO, 1)"),
                              binds);
            for (int c = 0; c < containers; ++c)
                addContainer(invoice, company, items, double(invoices * containers), closed);
        }
    }

    void addContainer(qint64 invoice, int company, const QList<std::pair<const Product *, double>> &items, double share,
                      bool released)
    {
        const qint64 container = next("SQ_CONTAINER");
        db::Binds binds;
        binds.set(QStringLiteral("ID"), container);
        binds.set(QStringLiteral("INVOICE"), invoice);
        binds.set(QStringLiteral("NUMERO"),
                  QStringLiteral("ZLTU %1-%2").arg(100000 + container % 900000).arg(container % 10));
        binds.set(QStringLiteral("SITUACAO"), released ? "F" : "A");
        m_session.execute(QStringLiteral("INSERT INTO ZELTA_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, "
                                         "NUMERO_CONTAINER, TIPO_ESTUFAGEM, SITUACAO, MARCA,"
                                         " CAMBIO, EXPORTACAO_INDIRETA, FATURAMENTO_ANTECIPADO) VALUES (:ID, "
                                         ":INVOICE, :NUMERO, 'L', :SITUACAO, 'ZELTA', 'N', 0, 0)"),
                          binds);
        for (const auto &[product, quantity] : items) {
            db::Binds line;
            line.set(QStringLiteral("ID"), next("SQ_CONTAINER_PRODUTO"));
            line.set(QStringLiteral("EMPRESA"), company);
            line.set(QStringLiteral("CONTAINER"), container);
            line.set(QStringLiteral("PRODUTO"), product->sequencial);
            line.set(QStringLiteral("QUANTIDADE"), std::round(quantity / share));
            m_session.execute(QStringLiteral("INSERT INTO ZELTA_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, "
                                             "CODIGO_EMPRESA, ID_CONTAINER,"
                                             " SEQUENCIAL_PRODUTO, QUANTIDADE, TIPO_UNIDADE) VALUES (:ID, "
                                             ":EMPRESA, :CONTAINER, :PRODUTO, :QUANTIDADE, 'K')"),
                              line);
        }
    }

    db::Session &m_session;
    const OrderSetOptions &m_options;
    std::mt19937 m_random;
};

} // namespace

void addOrderSet(db::Session &session, const OrderSetOptions &options)
{
    db::Transaction transaction(session);
    Generator(session, options).run();
    transaction.commit();
}

} // namespace zelta::appdb
