#pragma once
// Colour values as the program stores them: 32 bits, red in the lowest byte, then green and
// blue; highest byte FF names a system colour by its lowest byte; 1 and 2 are
// palette-relative forms. Colour texts are names such as "clBlack" or "$" and 8 hex digits.

#include "konvertierung.h"
#include "port.h"

#include <QString>
#include <cstdint>
#include <stdexcept>

using TColor = std::uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clSystemColor = 0xFF000000;
constexpr TColor clBtnFace = clSystemColor | 15;
constexpr TColor clWindow = clSystemColor | 5;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

// The usual light scheme's RGB value of system colour `index`.
TColor StandardSystemFarbe(int index);

// The current RGB value of system colour `index` (0..30). Headless: the usual light scheme;
// the UI installs the palette of the running style.
extern Port<TColor(int index)> SystemFarbe;

// Colour text: the colour's name when it has one, else "$" and 8 upper-case hex digits.
QString FarbeAlsText(TColor farbe);
// Colour from a text: a colour name, or an integer ("$"/"0x" hex or decimal).
// Raises EConvertError for anything else.
TColor TextAlsFarbe(const QString& text);

// Channels of a colour; a system colour is first replaced by its current value, and a value
// whose highest byte is above 2 and that is no system colour gives black.
void FarbeZerlegen(TColor farbe, std::uint8_t& rot, std::uint8_t& gruen, std::uint8_t& blau);
// Red + green x 256 + blue x 65536.
TColor FarbeRGB(std::uint8_t rot, std::uint8_t gruen, std::uint8_t blau);
// Light green of sample rows: RGB(192, 220, 192).
TColor Hellgruen();
// Dark green of report headings and separator lines: RGB(4, 102, 52).
TColor Dunkelgruen();
// Accent colour of reports: the dark green.
TColor ReportAkzentfarbe();
