/*
 * Translates colours between 32-bit values, texts and channels. One name table serves both text
 * directions, so a named colour written by FarbeAlsText comes back as the same value from
 * TextAlsFarbe. System colours stay symbolic in both and become real RGB values in FarbeZerlegen,
 * which asks the SystemFarbe port; StandardSystemFarbe is the answer that port starts with.
 * FarbeRGB packs channels in the same byte order that FarbeZerlegen unpacks.
 */
#include "farben.h"

#include "inidatei.h"

#include <array>

namespace {

struct FarbName {
    TColor farbe;
    const char* name;
};

// Named colours in the order names are looked up (the first name of a value wins).
constexpr std::array<FarbName, 52> kNamen{{
    {0x000000, "clBlack"},
    {0x000080, "clMaroon"},
    {0x008000, "clGreen"},
    {0x008080, "clOlive"},
    {0x800000, "clNavy"},
    {0x800080, "clPurple"},
    {0x808000, "clTeal"},
    {0x808080, "clGray"},
    {0xC0C0C0, "clSilver"},
    {0x0000FF, "clRed"},
    {0x00FF00, "clLime"},
    {0x00FFFF, "clYellow"},
    {0xFF0000, "clBlue"},
    {0xFF00FF, "clFuchsia"},
    {0xFFFF00, "clAqua"},
    {0xFFFFFF, "clWhite"},
    {0xC0DCC0, "clMoneyGreen"},
    {0xF0CAA6, "clSkyBlue"},
    {0xF0FBFF, "clCream"},
    {0xA4A0A0, "clMedGray"},
    {0xFF000000, "clScrollBar"},
    {0xFF000001, "clBackground"},
    {0xFF000002, "clActiveCaption"},
    {0xFF000003, "clInactiveCaption"},
    {0xFF000004, "clMenu"},
    {0xFF000005, "clWindow"},
    {0xFF000006, "clWindowFrame"},
    {0xFF000007, "clMenuText"},
    {0xFF000008, "clWindowText"},
    {0xFF000009, "clCaptionText"},
    {0xFF00000A, "clActiveBorder"},
    {0xFF00000B, "clInactiveBorder"},
    {0xFF00000C, "clAppWorkSpace"},
    {0xFF00000D, "clHighlight"},
    {0xFF00000E, "clHighlightText"},
    {0xFF00000F, "clBtnFace"},
    {0xFF000010, "clBtnShadow"},
    {0xFF000011, "clGrayText"},
    {0xFF000012, "clBtnText"},
    {0xFF000013, "clInactiveCaptionText"},
    {0xFF000014, "clBtnHighlight"},
    {0xFF000015, "cl3DDkShadow"},
    {0xFF000016, "cl3DLight"},
    {0xFF000017, "clInfoText"},
    {0xFF000018, "clInfoBk"},
    {0xFF00001A, "clHotLight"},
    {0xFF00001B, "clGradientActiveCaption"},
    {0xFF00001C, "clGradientInactiveCaption"},
    {0xFF00001D, "clMenuHighlight"},
    {0xFF00001E, "clMenuBar"},
    {0x1FFFFFFF, "clNone"},
    {0x20000000, "clDefault"},
}};

} // namespace

TColor StandardSystemFarbe(int index) {
    switch (index) {
    case 5:
    case 14:
    case 20:
        return 0xFFFFFF; // window, highlight text, button highlight
    case 13:
    case 29:
        // Red is the lowest byte here too: 0xD77800 is red 0, green 120, blue 215.
        return 0xD77800; // highlight
    case 15:
    case 22:
    case 30:
        return 0xF0F0F0; // button face, 3D light, menu bar
    case 16:
        return 0xA0A0A0; // button shadow
    case 17:
        return 0x6D6D6D; // grey text
    case 24:
        return 0xE1FFFF; // info background
    case 12:
        return 0xABABAB; // application workspace
    case 4:
        return 0xF0F0F0; // menu
    default:
        return 0x000000; // texts, frames and the rest
    }
}

Port<TColor(int)> SystemFarbe("SystemFarbe", PortBedarf::Programm, StandardSystemFarbe);

QString FarbeAlsText(TColor farbe) {
    for (const FarbName& n : kNamen)
        if (n.farbe == farbe) return QString::fromLatin1(n.name);
    // The width of 8 pads with zeros, so red 4, green 102, blue 52 (0x346604) becomes "$00346604".
    // A system index without a table entry, such as 0xFF000019, also ends up here.
    return QStringLiteral("$") + QStringLiteral("%1").arg(farbe, 8, 16, QLatin1Char('0')).toUpper();
}

TColor TextAlsFarbe(const QString& text) {
    // Names are tried before numbers and in any letter case, unlike the exact value match in
    // FarbeAlsText.
    for (const FarbName& n : kNamen)
        if (text.compare(QLatin1String(n.name), Qt::CaseInsensitive) == 0) return n.farbe;
    qint64 wert = 0;
    // The range joins the signed and the unsigned 32-bit values, because a system colour may be
    // written as a negative number: -16777211 is cast to 0xFF000005, which is clWindow.
    if (!GanzzahlTextLesen(text, wert) || wert < -2147483648LL || wert > 0xFFFFFFFFLL)
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return static_cast<TColor>(wert);
}

void FarbeZerlegen(TColor farbe, std::uint8_t& rot, std::uint8_t& gruen, std::uint8_t& blau) {
    // The highest byte decides the form. FF is resolved through the port; 0 to 2 keep their lower
    // three bytes as RGB; the rest, such as clNone (1F) and clDefault (20), turns black.
    const TColor hoch = farbe >> 24;
    if (hoch == 0xFF)
        farbe = SystemFarbe(static_cast<int>(farbe & 0xFF)) & 0xFFFFFF;
    else if (hoch > 2)
        farbe = 0;
    rot = static_cast<std::uint8_t>(farbe & 0xFF);
    gruen = static_cast<std::uint8_t>((farbe >> 8) & 0xFF);
    blau = static_cast<std::uint8_t>((farbe >> 16) & 0xFF);
}

TColor FarbeRGB(std::uint8_t rot, std::uint8_t gruen, std::uint8_t blau) {
    return static_cast<TColor>(rot) + static_cast<TColor>(gruen) * 256u +
           static_cast<TColor>(blau) * 65536u;
}

// The sum is 0xC0DCC0, a value in the name table, so FarbeAlsText gives "clMoneyGreen" for it.
TColor Hellgruen() {
    return FarbeRGB(192, 220, 192);
}
TColor Dunkelgruen() {
    return FarbeRGB(4, 102, 52);
}
TColor ReportAkzentfarbe() {
    return Dunkelgruen();
}
