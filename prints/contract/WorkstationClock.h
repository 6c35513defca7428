// "Today" as the prints see it: the workstation's clock, which tests replace with a fixed one.
#pragma once

#include <QDateTime>

#include <functional>

namespace zelta::prints {

QDateTime Now();
QDate Date();

// Replaces the workstation clock; an empty function restores the real one.
void setWorkstationClock(std::function<QDateTime()> clock);

} // namespace zelta::prints
