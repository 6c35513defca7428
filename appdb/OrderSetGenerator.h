// Realistic sets of export orders for the demo database and the benchmarks: orders of the demo's
// companies for the demo's importers and products, with their items and, optionally, their shipments
// (invoices, containers and the products loaded in them). Ids come from the sequences the windows use,
// so generated orders sit beside the hand-written ones and beside the orders the user creates.
#pragma once

#include <QDate>
#include <QList>

namespace zelta::db {
class Session;
}

namespace zelta::appdb {

struct OrderSetOptions
{
    int count = 150;
    // The same seed gives the same orders on the same database.
    quint32 seed = 1;
    // Creation dates fall in [from, to]; orders created more than 90 days before `to` are mostly closed.
    QDate from = QDate::currentDate().addYears(-2);
    QDate to = QDate::currentDate();
    QList<int> companies{1, 2, 3};
    bool withShipments = true;
};

// Adds the orders in one transaction (nothing is added when a statement fails). Needs the demo data
// (clients, countries, ports, products, currencies) in the database.
void addOrderSet(db::Session &session, const OrderSetOptions &options);

} // namespace zelta::appdb
