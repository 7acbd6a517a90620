/*
 * Calculates sizes and positions as plain numbers, so that window code passes measurements in and
 * applies the result itself. The form functions run in sequence: first a size is scaled or set as
 * a share of the monitor, then `FormZentrierenRechnen` limits it again and places it. Control
 * scaling depends on the Tag, the alignment and the kind of control. Three globals hold the state:
 * the options in force, the skin name and the layout DPI. A fourth flag records that the table
 * presets are already scaled.
 */
#include "skalierung.h"

#include "dialogtexte.h"
#include "inidatei.h"
#include "runden.h"

#include <algorithm>
#include <cmath>

TAnpassungsOptionen AnpassungsOptionen;
QString SkinName = QStringLiteral("Office2007Green");
int FensterDPI = 96;

namespace {

const QString kSektion = QStringLiteral("Optionen");

} // namespace

// One table per value type serves both directions: each entry binds a key to a reference into the
// global options, plus the default taken from a fresh struct. A new option therefore needs a
// single entry to be both read and written. Only an upper-case 'R' reads; a lower-case 'r' would
// write.
bool AnpassungsOptionenLesenSchreiben(TIniDatei& ini, char modus) {
    // "DPIModusAktivieren" and "TreeStandardZeilenHoehePlus" belong to the program options
    // table (they live in `DienstOptionen`), so they are not read or written here.
    const TAnpassungsOptionen vorgabe;
    struct Schalter {
        const char* schluessel;
        bool& wert;
        bool vorgabe;
    };
    TAnpassungsOptionen& o = AnpassungsOptionen;
    const Schalter schalter[] = {
        {"FontAnpassungAktivieren", o.FontAnpassungAktivieren, vorgabe.FontAnpassungAktivieren},
        {"BitMapsSkalieren", o.BitMapsSkalieren, vorgabe.BitMapsSkalieren},
        {"DoubleBufferedVorgabe", o.DoubleBufferedVorgabe, vorgabe.DoubleBufferedVorgabe},
        {"AlignwithMarginsVorgabe", o.AlignwithMarginsVorgabe, vorgabe.AlignwithMarginsVorgabe},
        {"SkinAnwenden", o.SkinAnwenden, vorgabe.SkinAnwenden},
    };
    struct Zahl {
        const char* schluessel;
        int& wert;
        int vorgabe;
    };
    const Zahl zahlen[] = {
        {"RegisterPositionsIndex", o.RegisterPositionsIndex, vorgabe.RegisterPositionsIndex},
    };
    if (modus == 'R') {
        for (const Schalter& s : schalter)
            s.wert = ini.ReadBool(kSektion, QString::fromLatin1(s.schluessel), s.vorgabe);
        for (const Zahl& z : zahlen)
            z.wert = ini.ReadInteger(kSektion, QString::fromLatin1(z.schluessel), z.vorgabe);
        return true;
    }
    // The writes are bracketed as one batch, and the result of closing it is the only success
    // report the caller gets.
    ini.BatchBeginn();
    for (const Schalter& s : schalter)
        ini.WriteBool(kSektion, QString::fromLatin1(s.schluessel), s.wert);
    for (const Zahl& z : zahlen)
        ini.WriteInteger(kSektion, QString::fromLatin1(z.schluessel), z.wert);
    return ini.BatchEndeMelden();
}

// A pass is closed by its own mark or by the sum of both. Tag 8 closes the font pass but leaves
// scaling open, tag 9 does the reverse, 17 closes both and 0 leaves both open.
bool AnpassungOffen(int tag, TAnpassungsPass pass) {
    if (pass == TAnpassungsPass::Schrift) return tag != 8 && tag != 17;
    return tag != 9 && tag != 17;
}

TSteuerelementGeometrie SteuerelementSkalierenRechnen(TSteuerelementGeometrie g, TSkalierArt art,
                                                      TAusrichtung ausrichtung, int tag, int dpi) {
    // Tag 9 is both the exclusion and the mark of a finished scaling, so a marked control is not
    // enlarged twice.
    if (tag == 9 || !DPIModusAktiv(dpi)) return g;
    const bool ohne = ausrichtung == TAusrichtung::Keine;
    if (art == TSkalierArt::NurLinks) {
        if (ohne) g.links = SkaliertAufrunden(g.links, dpi);
        return g;
    }
    // Only sides the alignment leaves free are scaled: a control aligned left or right keeps its
    // height, one aligned top or bottom keeps its width, and `Client` changes neither, nor the
    // left edge.
    if (ohne || ausrichtung == TAusrichtung::Links || ausrichtung == TAusrichtung::Rechts) {
        const Extended faktor = art == TSkalierArt::Knopf ? 0.95L : 1.0L;
        // The button factor applies after scaling has rounded up: a scaled width of 200 becomes
        // 190.
        const int neu = RundenGeradeInt(SkaliertAufrunden(g.breite, dpi) * faktor);
        // A width equal to the parent's is still accepted. A rejected width does not stop the
        // steps below, and a rejected height then overwrites its value in `DiagnoseText`.
        if (g.elternBreite < neu)
            DiagnoseText = QString::number(neu);
        else
            g.breite = neu;
    }
    if (ohne) g.links = SkaliertAufrunden(g.links, dpi);
    if (art != TSkalierArt::HoeheFest &&
        (ohne || ausrichtung == TAusrichtung::Oben || ausrichtung == TAusrichtung::Unten)) {
        const int neu = SkaliertAufrunden(g.hoehe, dpi);
        if (g.elternHoehe < neu)
            DiagnoseText = QString::number(neu);
        else
            g.hoehe = neu;
    }
    return g;
}

// The size is limited before the position is derived from it. A form 2000 wide on a monitor 1920
// wide is cut to 1728, and its left edge lands at 10 + 96 = 106 from the monitor's left.
TRechteck FormZentrierenRechnen(TRechteck form, const TRechteck& monitor) {
    form.breite = std::min(form.breite, RundenGeradeInt(monitor.breite * 0.9L));
    form.hoehe = std::min(form.hoehe, RundenGeradeInt(monitor.hoehe * 0.9L));
    // Offsets of the monitor keep the form on the monitor that shows it.
    form.links = monitor.links + 10 + RundenGeradeInt((monitor.breite - form.breite) / 2.0L);
    form.oben = monitor.oben + 10 + RundenGeradeInt((monitor.hoehe - form.hoehe) / 2.0L);
    return form;
}

TRechteck FormGroesseSkalierenRechnen(TRechteck form, const TRechteck& monitor,
                                      bool formSkaliertSelbst, int dpi) {
    // Below high scaling the form comes back untouched, without the 90 % limit; above it the limit
    // also holds for forms that scale themselves.
    if (!HoheSkalierung(dpi)) return form;
    if (!formSkaliertSelbst) {
        const Extended f = SkalierungsFaktor(dpi);
        form.hoehe = RundenGeradeInt(form.hoehe * f);
        form.breite = RundenGeradeInt(form.breite * f);
    }
    form.hoehe = std::min(form.hoehe, RundenGeradeInt(monitor.hoehe * 0.9L));
    form.breite = std::min(form.breite, RundenGeradeInt(monitor.breite * 0.9L));
    return form;
}

TRechteck FensterGroesseRelativRechnen(TRechteck form, const TRechteck& monitor,
                                       double breitenAnteil, double hoehenAnteil) {
    const int b = RundenGeradeInt(monitor.breite * static_cast<Extended>(breitenAnteil));
    // A fraction of 1.0 or more changes nothing, because the result must be strictly smaller than
    // the monitor: 0.5 of 1920 sets 960, 1.0 keeps the old width.
    if (b < monitor.breite) form.breite = b;
    const int h = RundenGeradeInt(monitor.hoehe * static_cast<Extended>(hoehenAnteil));
    if (h < monitor.hoehe) form.hoehe = h;
    form.links = std::max(form.links, 20);
    form.oben = std::max(form.oben, 20);
    return form;
}

// Both limits are exclusive: 1024 x 800 still counts as small, 1025 x 747 no longer does.
bool KleinerBildschirmRechnen(int breite, int hoehe) {
    return !(breite > 1024 && hoehe > 746);
}

int SkalierteDPI(int dpi) {
    return SkaliertRunden(96, dpi);
}

bool GroessenVorgabenSkaliert = false;

// The arguments are overwritten in place, so a second run would enlarge already scaled values; the
// shared flag prevents that. Code that clears the flag must supply unscaled presets again.
void GroessenVorgabenSkalieren(int& zellenEinheit, int& tabellenBreite, int& spaltenBreite,
                               int dpi) {
    bool& skaliert = GroessenVorgabenSkaliert;
    if (skaliert) return;
    zellenEinheit = SkaliertAufrunden(zellenEinheit, dpi);
    tabellenBreite = SkaliertAufrunden(tabellenBreite, dpi);
    spaltenBreite = SkaliertAufrunden(spaltenBreite, dpi);
    skaliert = true;
}

int GridPanelMass(const std::vector<int>& masse, int linienBreite, int linienFaktor, int aussenMass,
                  int dpi) {
    int summe = 0;
    for (int m : masse)
        summe += m + SkaliertAufrunden(linienFaktor, dpi) * linienBreite;
    // An outer size of 0 counts as given; only a negative one asks for the plain sum. With an
    // unscaled factor 2, line width 1 and columns 50 and 60, the sum is 52 + 62 = 114, and an
    // outer size of 300 leaves 186.
    const int ergebnis = aussenMass >= 0 ? aussenMass - summe : summe;
    return std::max(ergebnis, SkaliertAufrunden(3, dpi));
}
