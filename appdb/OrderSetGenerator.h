// Realistic sets of export orders for the demo database and the benchmarks: orders of the demo's
// companies for the demo's importers (large sets also for importers of their own) and products, with
// their items, the labels of the boxes produced for open orders and, optionally, their shipments
// (invoices, containers and the products loaded in them; released containers with the sales order that
// billed them and its outgoing note). Ids come from the sequences the windows use,
// so generated orders sit beside the hand-written ones and beside the orders the user creates.
#pragma once

#include <QDate>
#include <QList>

#include <functional>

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
    // Importers generated beside the demo's five; -1: one per 200 orders in a set of 1000 orders or more.
    int importers = -1;
    // Called after every thousandth order and after the last, with the number of orders added so far.
    std::function<void(int added)> progress;
};

// Adds the orders in one transaction (nothing is added when a statement fails). Needs the demo data
// (clients, countries, ports, products, currencies) in the database.
void addOrderSet(db::Session &session, const OrderSetOptions &options);

} // namespace zelta::appdb
