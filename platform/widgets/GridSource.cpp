/*
 * Supplies the defaults of a source: a linear search of the field names, and text, insert, append
 * and delete operations that throw std::logic_error, so a source that allows them must override
 * them.
 */
#include "platform/widgets/GridSource.h"

#include <stdexcept>

namespace zelta::widgets {
namespace {

[[noreturn]] void readOnly()
{
    throw std::logic_error("the grid's data cannot be modified");
}

} // namespace

int GridSource::fieldIndex(const QString &name) const
{
    // Where names differ only in case, the lowest index wins.
    for (int i = 0; i < fieldCount(); ++i)
        if (fieldName(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void GridSource::setFieldText(int, const QString &)
{
    readOnly();
}

void GridSource::insertRow()
{
    readOnly();
}

void GridSource::appendRow()
{
    readOnly();
}

void GridSource::deleteRow()
{
    readOnly();
}

} // namespace zelta::widgets
