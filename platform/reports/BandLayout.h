// Lays out one band for one printing: what each visible element shows, how far memos grow and push
// the elements below them down, and the band's height. Used by the report generator only.
#pragma once

#include "platform/reports/RenderedDocument.h"
#include "platform/reports/RowSource.h"

#include <QHash>

#include <optional>

namespace zelta::reports {

// Where the layout gets its data: fields of the current rows and the running calculations.
class BandData
{
public:
    virtual ~BandData() = default;
    virtual db::Value value(const QString &pipeline, const QString &field) const = 0;
    // The field's text: through `format` when given, else as its dataset shows it.
    virtual QString text(const QString &pipeline, const QString &field, const QString &format) const = 0;
    virtual QString calcText(const Element &calc) const = 0;
};

// A system field whose text is known only when all pages are laid out.
struct PendingSystemField
{
    std::size_t item = 0; // index into LaidOutBand::items
    SystemValue value = SystemValue::PageNumber;
    QString format;
};

struct LaidOutBand
{
    double height = 0;
    std::vector<PageItem> items; // relative to the band's top-left corner
    std::vector<PendingSystemField> systemFields;
};

// Decoded pictures, kept for the whole report so that a logo on every page is decoded once.
class ImageCache
{
public:
    QImage image(const QByteArray &encoded);

private:
    QHash<QByteArray, QImage> m_images;
};

// `pipeline` is the band's section pipeline, used by data elements that name none; `width` is the
// width of the band's background.
LaidOutBand layoutBand(const Band &band, const QString &pipeline, double width, const BandData &data,
                       ImageCache &images);

// Moves every item by (dx, dy).
void translateItem(PageItem &item, double dx, double dy);

// Breaks a band that needs more than `room` mm of page at the top of its first element (from the top)
// that reaches below `room`: `band` keeps the elements above the break, and the rest of the band, moved
// up to start at the break, is returned. Elements are never cut, so a box with its contents goes on
// whole. Nothing is returned, and the band is left alone, when not even its topmost element fits.
std::optional<LaidOutBand> splitBand(LaidOutBand &band, double room);

} // namespace zelta::reports
