#include "appdb/FinancePackages.h"

#include "platform/db/Server.h"
#include "platform/db/Session.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zelta::appdb {
namespace {

// The fixed national holidays, as (month, day).
constexpr std::array<std::pair<int, int>, 8> NationalHolidays = {
    {{1, 1}, {4, 21}, {5, 1}, {9, 7}, {10, 12}, {11, 2}, {11, 15}, {12, 25}}};

bool isWorkingDay(QDate date)
{
    if (date.dayOfWeek() >= Qt::Saturday)
        return false;
    return std::ranges::none_of(NationalHolidays, [&](const auto &holiday) {
        return date.month() == holiday.first && date.day() == holiday.second;
    });
}

} // namespace

QDate nextWorkingDay(QDate date)
{
    while (!isWorkingDay(date))
        date = date.addDays(1);
    return date;
}

void registerFinancePackages(db::RoutineRegistry &registry)
{
    // (codigo_empresa, data): the company does not change the calendar in the stand-in.
    registry.addFunction(QStringLiteral("ZELTA_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO"),
                         [](db::Session &, const QList<db::Value> &arguments) {
                             if (arguments.size() < 2 || arguments[1].isNull())
                                 return db::Value();
                             const QDateTime due = arguments[1].toDateTime();
                             return db::Value(QDateTime(nextWorkingDay(due.date()), QTime(0, 0)));
                         });
}

} // namespace zelta::appdb
