/*
 * Turns the enums into lines and characters per inch, and picks one pitch out of a text's style
 * bits.
 */
#include "platform/textprinter/TextStyle.h"

#include <array>
#include <utility>

namespace zelta::textprinter {

int linesPerInchValue(LinesPerInch lpi)
{
    return lpi == LinesPerInch::Oito ? 8 : 6;
}

double charactersPerInch(Pitch pitch)
{
    switch (pitch) {
    case Pitch::S10cpp: return 10;
    case Pitch::S12cpp: return 12;
    case Pitch::S17cpp: return 17;
    case Pitch::S20cpp: return 20;
    }
    return 10;
}

Pitch pitchOfStyle(int style, Pitch defaultPitch)
{
    static constexpr std::array<std::pair<int, Pitch>, 4> pitchBits{{
        {Style::Cpi10, Pitch::S10cpp},
        {Style::Cpi12, Pitch::S12cpp},
        {Style::Cpi17, Pitch::S17cpp},
        {Style::Cpi20, Pitch::S20cpp},
    }};
    // Table order decides when several pitch bits are set: style 96 holds 32 and 64 and gives
    // S12cpp. Style 9, bold and expanded, holds none and gives the default.
    for (const auto &[bit, pitch] : pitchBits) {
        if (style & bit)
            return pitch;
    }
    return defaultPitch;
}

} // namespace zelta::textprinter
