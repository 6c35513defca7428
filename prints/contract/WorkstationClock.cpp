/*
 * Holds a replaceable time source in a function-local static; while it is empty the system clock
 * answers, and Date() follows Now() in both cases.
 */
#include "prints/contract/WorkstationClock.h"

namespace zelta::prints {
namespace {

std::function<QDateTime()> &clock()
{
    static std::function<QDateTime()> current;
    return current;
}

} // namespace

QDateTime Now()
{
    return clock() ? clock()() : QDateTime::currentDateTime();
}

QDate Date()
{
    return Now().date();
}

void setWorkstationClock(std::function<QDateTime()> clockFunction)
{
    clock() = std::move(clockFunction);
}

} // namespace zelta::prints
