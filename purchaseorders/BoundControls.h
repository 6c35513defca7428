// The data-aware control under its caption, bound to a column of a data source: one line of a purchase
// window's component list.
#pragma once

#include "platform/widgets/LayoutBuilder.h"

namespace zelta::data {
class DataSource;
}

namespace zelta::purchaseorders {

template<typename T>
T *bound(QWidget *parent, const char *name, const char *caption, int width, data::DataSource *source,
         const char *column)
{
    T *made = widgets::labelled<T>(parent, QLatin1String(name), QString::fromUtf8(caption), width);
    made->bind(source, QLatin1String(column));
    return made;
}

} // namespace zelta::purchaseorders
