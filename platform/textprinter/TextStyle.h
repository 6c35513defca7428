// Style bits, pitches and line spacing of the text printer: what a written text asks the printer for.
#pragma once

#include <QtGlobal>

namespace zelta::textprinter {

// Lines per inch of the report.
enum class LinesPerInch { Seis, Oito };

// Character pitch: 10, 12, 17 or 20 characters per inch.
enum class Pitch { S10cpp, S12cpp, S17cpp, S20cpp };

// The style bits of a written text, in the order of the printer's control codes. The four pitch bits
// form one group; a style without any of them is printed at the report's default pitch.
namespace Style {
enum : int {
    Bold = 1,
    Italic = 2,
    Underline = 4,
    Expanded = 8,
    Cpi10 = 16,
    Cpi12 = 32,
    Cpi17 = 64,
    Cpi20 = 128,
};
} // namespace Style

// The colour the prints pass: the printer's own text colour.
constexpr quint32 OwnColour = 0x1FFFFFFF;

int linesPerInchValue(LinesPerInch lpi);
double charactersPerInch(Pitch pitch);

// The pitch a style asks for: its first pitch bit in control-code order (16, 32, 64, 128), else the
// default pitch.
Pitch pitchOfStyle(int style, Pitch defaultPitch);

} // namespace zelta::textprinter
