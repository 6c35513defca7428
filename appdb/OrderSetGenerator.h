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

// A plant's production labels for the label benchmarks: boxes of production tables and their items, on
// production lines or in a store-room, some on pallets of 40, some shipped or cancelled, most of them for
// other orders, and `forOrder` of them counting for `order` through the four ways a box belongs to an
// order (the production item names it, the production table names it, the box names it on a line, the
// box names it without a line), a quarter each.
struct ProductionLabelOptions
{
    qint64 order = 0;
    int labels = 300000;
    int forOrder = 2000;
    quint32 seed = 1;
};

// Adds the labels in one transaction. Needs the demo data and at least one other order.
void addProductionLabels(db::Session &session, const ProductionLabelOptions &options);

} // namespace zelta::appdb
