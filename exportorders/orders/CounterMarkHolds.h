// An order item that a counter-mark holds is not deleted, neither by the user nor by a proforma change
// (the schema refuses it as well): the refusal names the item's product and the counter-mark, so that the
// user knows what to take out of which counter-mark first.
#pragma once

#include "platform/data/Variant.h"

#include <QString>

#include <optional>

namespace zelta::exportorders {

// The refusal of deleting the order item `itemId`; nullopt when no counter-mark holds it.
std::optional<QString> counterMarkHoldingItem(const data::Variant &itemId);
// The same for the items a proforma change deletes: the order's items of the products of its old proforma.
std::optional<QString> counterMarkHoldingProformaItems(const data::Variant &orderId, const data::Variant &company,
                                                       const QString &oldProforma);

} // namespace zelta::exportorders
