// Glyphs the style has no icon for, drawn: the printer of printing (never the floppy disk of saving) and the
// page under a magnifier of previewing.
#pragma once

#include <QIcon>

namespace zelta::widgets {

enum class DrawnGlyph { Printer, Preview };
QIcon drawnGlyph(DrawnGlyph glyph);

} // namespace zelta::widgets
