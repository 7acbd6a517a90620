/*
 * Keeps the two paper limits in the globals LDNetzUnten and LDNetzOben, which nearly all functions
 * here read or write directly. They are filled from the INI file, the sample, quantiles or a
 * caller's values. ZeichengrenzenUngueltig judges whatever the globals hold, so limits must be
 * stored before they can be checked. GrenzenFuerLauf chains these sources until a valid pair is
 * found and then saves it.
 */
#include "zeichengrenzen.h"

#include "analyseobjekte.h"
#include "homeordner.h"
#include "inidatei.h"
#include "meldung.h"
#include "stichzugriff.h"
#include "undefiniert.h"
#include "vertrauensgrenzen.h"
#include "zahlentext.h"

#include <cmath>

Extended LDNetzUnten = 0, LDNetzOben = 0;

namespace {

const QString Sektion = "Optionen";

Extended IniWert(const TIniDatei& ini, const QString& schluessel) {
    bool ok = false;
    const double v = ini.ReadString(Sektion, schluessel, "-1").trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? v : -1;
}

} // namespace

void LDNetzGrenzenIni(QChar modus) {
    TIniDatei ini(ProgrammIniDatei());
    if (modus == 'W') {
        ini.BatchBeginn();
        // 17 significant digits bring a double back unchanged; digits of Extended beyond double
        // are lost.
        ini.WriteString(Sektion, "LDNetz_Ugrzeich", QString::number(static_cast<double>(LDNetzUnten), 'g', 17));
        ini.WriteString(Sektion, "LDNetz_Ogrzeich", QString::number(static_cast<double>(LDNetzOben), 'g', 17));
        ini.BatchEnde();
    } else {
        LDNetzUnten = IniWert(ini, "LDNetz_Ugrzeich");
        LDNetzOben = IniWert(ini, "LDNetz_Ogrzeich");
    }
}

bool ZeichengrenzenUngueltig() {
    if (WertUndefiniert(LDNetzUnten) || WertUndefiniert(LDNetzOben)) return true;
    return !(LDNetzUnten > 0 && !WertIstNull(LDNetzUnten) && LDNetzUnten < LDNetzOben &&
             !WerteGleich(LDNetzUnten, LDNetzOben));
}

void UntereGrenzeErgaenzen() {
    if (!(LDNetzUnten <= 0 || WertIstNull(LDNetzUnten))) return;
    if (!(LDNetzOben > 0) || WertUndefiniert(LDNetzOben)) return;
    // Ends within the exponent range of Extended; the cap guards against anything else.
    Extended b = 10;
    // The search starts at 10 and only goes down: an upper limit of 0.5 stops at 0.1 and gives
    // 0.01, while 500 stops at once and gives 1. The tolerance lets an exact power of ten count as
    // reached.
    for (int k = 0; k < 6000 && !(LDNetzOben > b - 1e-14L); ++k) b /= 10;
    LDNetzUnten = b / 10;
}

std::vector<double> StichprobenZeiten() {
    const Integer n = StichEin ? StichEin->fIEnd : 0;
    std::vector<double> zeiten(static_cast<size_t>(std::max<Integer>(n, 0)) + 1, 0.0);
    if (!StichEin) return zeiten;
    // Column 7 is scaled as a percentage of the estimate range: a range of 2000 gives factor 20,
    // so 25 becomes 500.
    const Extended faktor = (StichEin->fOGrSchaetz - StichEin->fUGrSchaetz) / 100;
    for (Integer j = 1; j <= n; ++j) zeiten[j] = static_cast<double>(StichWert(7, j) * faktor);
    return zeiten;
}

void ZeichengrenzenAusStichprobe(bool erzwingen) {
    // Overwrites the limits in memory, so unsaved ones are lost; without sample rows the values
    // read here stay.
    LDNetzGrenzenIni('R');
    const std::vector<double> zeiten = StichprobenZeiten();
    if (zeiten.size() < 2) return;
    if (erzwingen || LDNetzUnten < 0 || WertUndefiniert(LDNetzUnten)) LDNetzUnten = zeiten[1];
    if (erzwingen || LDNetzOben < 0 || WertUndefiniert(LDNetzOben)) LDNetzOben = zeiten.back();
}

bool GrenzenAusQuantilen(Integer art, int a, int b) {
    if (!(a < b && a > 0 && b < 100)) {
        MeldungImmer("Ungültige Quantilvorgaben", 1);
        return false;
    }
    LDNetzUnten = Quantilwert(art, a / 100.0L);
    LDNetzOben = Quantilwert(art, b / 100.0L);
    return true;
}

QString GrenzenBestaetigen(Integer art, Extended unten, Extended oben) {
    const QString fehler = "Ungültige Zeichengrenzen!";
    // Kind 6 accepts zero and negative limits; they only have to ascend and differ by more than
    // 1e-14.
    if (art == 6) {
        if (WertUndefiniert(unten) || WertUndefiniert(oben) || !(unten <= oben) || WerteGleich(unten, oben) ||
            std::fabs(static_cast<double>(oben - unten)) <= 1e-14)
            return fehler;
        LDNetzUnten = unten;
        LDNetzOben = oben;
        return {};
    }
    // The check reads the globals, so the new limits are stored on trial and the old ones put back
    // on refusal.
    const Extended altU = LDNetzUnten, altO = LDNetzOben;
    LDNetzUnten = unten;
    LDNetzOben = oben;
    if (ZeichengrenzenUngueltig()) {
        LDNetzUnten = altU;
        LDNetzOben = altO;
        return fehler;
    }
    UntereGrenzeErgaenzen();
    return {};
}

void GrenzenFuerLauf(Extended unten, Extended oben) {
    LDNetzUnten = unten;
    LDNetzOben = oben;
    UntereGrenzeErgaenzen();
    if (ZeichengrenzenUngueltig()) ZeichengrenzenAusStichprobe(true);
    if (ZeichengrenzenUngueltig()) {
        // Smallest positive and largest sample time, else one decade below the upper limit.
        double klein = 0, gross = 0;
        const std::vector<double> zeiten = StichprobenZeiten();
        for (size_t j = 1; j < zeiten.size(); ++j) {
            const double t = zeiten[j];
            if (!std::isfinite(t) || t <= 0) continue;
            // 0 can mean "none yet" because times up to 0 are skipped above.
            if (klein == 0 || t < klein) klein = t;
            if (t > gross) gross = t;
        }
        if (klein > 0 && klein < gross) {
            LDNetzUnten = klein;
            LDNetzOben = gross;
        } else {
            // Reached when no two different positive times exist: a single time of 300 gives 30 to
            // 300, and with no usable value at all the limits become 0.1 and 1.
            const Extended o = LDNetzOben > 0 && !WertUndefiniert(LDNetzOben) ? LDNetzOben : (gross > 0 ? gross : 1);
            LDNetzOben = o;
            LDNetzUnten = o / 10;
        }
    }
    LDNetzGrenzenIni('W');
}
