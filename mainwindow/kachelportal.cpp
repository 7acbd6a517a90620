/*
 * Defines the home portal's tiles and computes their size, order and rectangles. Kacheln is the
 * fixed table; a layout is a separate list of TKachelLage that refers to it by tile name and
 * starts from KachelDesignLage or a layout file. KachelLageOrdnen brings such a list into group
 * and place order with gapless places, and moving, reading and arranging rely on it.
 * KachelnAnordnen then turns the layout and a tile size, such as one from KachelGroesse, into
 * rectangles. The portal's display settings are kept apart from the layout, in the global
 * MetroEinstellungen, which is loaded from and stored to the program's INI file.
 */
#include "kachelportal.h"

#include "homeordner.h"
#include "inidatei.h"
#include "nachrichten.h"
#include "sicheredatei.h"

#include <QFile>
#include <QSet>
#include <QStringList>
#include <algorithm>

namespace {

const QString kPortalOptionen = QStringLiteral("Optionen");
const QString LayoutSektion = QStringLiteral("KachelLayout");
// KachelLayoutLesen accepts no other version, so raising this discards the layouts already stored.
const QString LayoutVersion = QStringLiteral("1");

// The tiles of the fault tree, the life-cycle costs and the KWB view are built in by their own
// switches, all off in this build.
constexpr bool KwbEingebaut = false;
constexpr bool FehlerbaumEingebaut = false;
constexpr bool LebenszykluskostenEingebaut = false;

} // namespace

// Rows give name, caption, group, place, large, message, settings key and whether the tile is
// offered. Rows with message 0 carry a settings key instead. Tiles not offered stay in the table
// and in layouts; only KachelnAnordnen leaves them out. Adding, removing or renaming a row makes
// KachelLayoutLesen reject files written before. The table is built once at the first call, so
// pointers from KachelNachName stay valid while the program runs.
const std::vector<TKachel>& Kacheln() {
    namespace N = Nachricht;
    static const std::vector<TKachel> kacheln{
        {"EinstellungenPanel", "Analyse-\r\nVorgaben", 0, 0, false, N::KachelVorgaben, "", true},
        {"DatenblattPanel", "Datenblatt\r\nerzeugen", 0, 1, false, N::KachelNeuesDatenblatt, "", true},
        {"tlPhotos", "", 0, 2, true, N::KachelInternet, "", true},
        {"SupportPanel", "Protokoll \r\nsenden", 0, 3, false, N::KachelProtokollSenden, "", true},
        {"InternetPanel", "KXV im Web", 0, 4, false, N::KachelInternet, "", true},
        {"FacebookPanel", "KXV auf\r\nFacebook", 0, 5, false, 0, "FacebookAdresse", true},
        {"UpdatePanel", "\r\nUpdates", 0, 6, false, N::KachelUpdate, "", true},
        {"AnalysePanel", "Projekt öffnen \r\noder erstellen", 0, 7, true, N::KachelAnalyse, "", true},
        {"dxTileControl1ItemKWB", "KWB\r\nanzeigen\r\n", 0, 8, true, N::KachelKwb, "", KwbEingebaut},
        {"dxTileControl1ItemFTA", "Fehlerbaum", 0, 9, true, N::KachelFehlerbaum, "", FehlerbaumEingebaut},
        {"dxTileControl1ItemLCC", "Life Cycle Cost/\r\nMaintenance Task Analysis ", 0, 10, true, N::KachelLebenszykluskosten, "",
         LebenszykluskostenEingebaut},
        {"NeuigkeitenPanel", "Neuigkeiten von der KXV", 0, 11, true, 0, "NeuigkeitenAdresse", true},
        {"dxTileControl1ItemOlap", "OLAP", 0, 12, true, N::KachelOlap, "", false},
        {"FehleranteilePanel", "Kennwerte-\r\nUmrechnung", 0, 13, false, N::KachelPpm, "", true},
        {"DichtePanel", "Formeln \r\nDichte", 1, 0, false, N::KachelDichtefunktionen, "", true},
        {"VerteilungsgrafikPanel", "Grafik \r\nVerteilungen", 1, 1, false, N::KachelVerteilungsGrafik, "", true},
        {"KenngroessenPanel", "Kenngrößen", 1, 2, false, N::KachelDichteKennwerte, "", true},
        {"StandardVorgabenPanel", "Standard-\r\nVorgaben", 1, 3, false, N::KachelStandardvorgaben, "", true},
        {"KalenderPanel", "Kalender", 1, 4, false, N::KachelKalender, "", false},
        {"dxTileControl1Itemhelp", "Hilfe-\r\nSystem", 1, 5, false, N::KachelHilfe, "", true},
        {"TestversionPanel", "Testversion", 1, 7, false, N::KachelTestversion, "", false},
    };
    return kacheln;
}

const TKachel* KachelNachName(const QString& name) {
    for (const TKachel& k : Kacheln())
        if (k.name == name) return &k;
    return nullptr;
}

// The width picks a first size, then the height left under the panel can only lower it. For 1600 x
// 900 without a panel, width gives 200; the ratio 1.78 exceeds 1.5 and 900 is not above 950, so
// the result is 135. For 1300 x 800 it is 160, which the ratio rule leaves alone, and the limit
// for heights up to 840 makes it 125. A fixed width skips all this and is only clamped.
int KachelGroesse(int breite, int hoehe, bool fest, int festeBreite, int panelHoehe) {
    if (fest) return std::clamp(festeBreite, KachelBreiteMin, KachelBreiteMax);
    int s = breite >= 1500 ? 200 : breite >= 1290 ? 160 : breite >= 1100 ? 130 : 90;
    const int h = hoehe - std::max(0, panelHoehe);
    // Testing h first avoids a division by zero when the panel takes the whole height; such a
    // height then falls under the 520 limit and gives 80.
    if (h > 0 && double(breite) / h > 1.5 && s > 160) s = h > 950 ? 170 : 135;
    if (h <= 520) s = std::min(s, 80);
    else if (h <= 750) s = std::min(s, 110);
    else if (h <= 840) s = std::min(s, 125);
    return s;
}

// Smaller is offered only when every selected tile is large, larger only when none is. A mixed
// selection gets neither, just the reset; an empty one gets the default TAktionsleiste, and must
// return early because both tests are true for an empty range.
TAktionsleiste KachelAktionsleiste(const std::vector<bool>& auswahlGross) {
    TAktionsleiste a;
    if (auswahlGross.empty()) return a;
    const bool alleGross = std::all_of(auswahlGross.begin(), auswahlGross.end(), [](bool g) { return g; });
    const bool alleKlein = std::none_of(auswahlGross.begin(), auswahlGross.end(), [](bool g) { return g; });
    a.kleiner = alleGross;
    a.groesser = alleKlein;
    a.zuruecksetzen = true;
    return a;
}

// Places are copied as designed, gaps included: group 1 has no place 6, so "TestversionPanel"
// stands at 7 until KachelLageOrdnen makes it 6.
std::vector<TKachelLage> KachelDesignLage() {
    std::vector<TKachelLage> lage;
    for (const TKachel& k : Kacheln())
        lage.push_back({k.name, k.gruppe, k.platz, k.gross});
    return lage;
}

// Sorts by group, then place, and renumbers each group from 0, so places 0, 3, 7 become 0, 1, 2.
// The sort is stable: tiles with equal places keep their order in the list.
void KachelLageOrdnen(std::vector<TKachelLage>& lage) {
    std::stable_sort(lage.begin(), lage.end(), [](const TKachelLage& a, const TKachelLage& b) {
        return a.gruppe != b.gruppe ? a.gruppe < b.gruppe : a.platz < b.platz;
    });
    int platz[2] = {0, 0};
    for (TKachelLage& l : lage)
        l.platz = platz[l.gruppe == 1 ? 1 : 0]++;
}

// The target place counts in the target group without the moved tile. Moving A to place 2 in A B C
// D first leaves B0 C1 D2, then D goes to 3 and A takes 2, giving B C A D. A place beyond the end
// puts the tile last, a negative one first. An unknown name or group returns false and leaves the
// list untouched.
bool KachelVerschieben(std::vector<TKachelLage>& lage, const QString& name, int gruppe, int platz) {
    if (gruppe != 0 && gruppe != 1) return false;
    const auto it = std::find_if(lage.begin(), lage.end(), [&](const TKachelLage& l) { return l.name == name; });
    if (it == lage.end()) return false;
    // Copied before the erase, which invalidates the iterator.
    TKachelLage bewegt = *it;
    lage.erase(it);
    KachelLageOrdnen(lage);
    // The tile takes the place; those from there on in the target group move one further.
    for (TKachelLage& l : lage)
        if (l.gruppe == gruppe && l.platz >= platz) ++l.platz;
    bewegt.gruppe = gruppe;
    bewegt.platz = std::max(0, platz);
    lage.push_back(bewegt);
    KachelLageOrdnen(lage);
    return true;
}

QString KachelLayoutDatei() { return HomeDateiName(false, QStringLiteral(".INI"), QStringLiteral("KXVHomePortal3_")); }

// Accepts a file as a whole or not at all: any malformed line, unknown or repeated tile, or doubly
// used place gives an empty list. Known names without repeats, together with the final comparison
// of counts, prove that each tile of the table occurs exactly once.
std::vector<TKachelLage> KachelLayoutLesen(const QString& datei) {
    QFile f(datei);
    if (f.size() > KachelLayoutMaxBytes || !f.open(QIODevice::ReadOnly)) return {};
    // One byte more than allowed is requested, so that a file that grew after the size check is
    // noticed.
    const QByteArray inhalt = f.read(KachelLayoutMaxBytes + 1);
    if (inhalt.size() > KachelLayoutMaxBytes) return {};
    QString sektion;
    QString version;
    std::vector<TKachelLage> lage;
    QSet<QString> namen;
    QSet<int> plaetze;
    for (const QString& roh : QString::fromUtf8(inhalt).split(QLatin1Char('\n'))) {
        const QString zeile = roh.trimmed();
        if (zeile.isEmpty() || zeile.startsWith(QLatin1Char(';'))) continue;
        if (zeile.startsWith(QLatin1Char('[')) && zeile.endsWith(QLatin1Char(']'))) {
            sektion = zeile.mid(1, zeile.size() - 2).trimmed();
            continue;
        }
        const qsizetype gleich = zeile.indexOf(QLatin1Char('='));
        // An entry before the first section header, or in any section other than the layout's,
        // rejects the file; an extra section without entries does no harm.
        if (gleich <= 0 || sektion.compare(LayoutSektion, Qt::CaseInsensitive) != 0) return {};
        const QString schluessel = zeile.left(gleich).trimmed();
        const QString wert = zeile.mid(gleich + 1).trimmed();
        if (schluessel.compare(QStringLiteral("Version"), Qt::CaseInsensitive) == 0) {
            version = wert;
            continue;
        }
        // "<tile>=<group>,<place>,<large 0/1>"
        const QStringList teile = wert.split(QLatin1Char(','));
        bool ok[3] = {false, false, false};
        if (teile.size() != 3 || !KachelNachName(schluessel) || namen.contains(schluessel)) return {};
        TKachelLage l{schluessel, teile[0].trimmed().toInt(&ok[0]), teile[1].trimmed().toInt(&ok[1]),
                      teile[2].trimmed().toInt(&ok[2]) != 0};
        // Joins group and place into one number, for instance group 1 place 3 into 1003. It is
        // unique only because places from 1000 up are refused below.
        const int platzSchluessel = l.gruppe * 1000 + l.platz;
        if (!ok[0] || !ok[1] || !ok[2] || (l.gruppe != 0 && l.gruppe != 1) || l.platz < 0 || l.platz >= 1000 ||
            plaetze.contains(platzSchluessel))
            return {};
        namen.insert(schluessel);
        plaetze.insert(platzSchluessel);
        lage.push_back(l);
    }
    // The version is tested at the end because its line may stand anywhere in the section.
    if (version != LayoutVersion || lage.size() != Kacheln().size()) return {};
    // Places in the file need only be distinct; gaps are closed here.
    KachelLageOrdnen(lage);
    return lage;
}

// Writes the list as given, without checking it. It has to hold every tile of Kacheln, including
// those not offered, or KachelLayoutLesen will reject the file.
bool KachelLayoutSchreiben(const QString& datei, const std::vector<TKachelLage>& lage, QString* fehler) {
    QByteArray text = "[" + LayoutSektion.toUtf8() + "]\nVersion=" + LayoutVersion.toUtf8() + "\n";
    for (const TKachelLage& l : lage)
        text += QStringLiteral("%1=%2,%3,%4\n").arg(l.name).arg(l.gruppe).arg(l.platz).arg(l.gross ? 1 : 0).toUtf8();
    return DateiSicherSchreiben(datei, text, fehler);
}

TMetroEinstellungen MetroEinstellungen;

// Keys that are missing when reading take the defaults of a fresh TMetroEinstellungen, not the
// values already in e. Reading also corrects ranges: any arrangement other than 1 becomes 0 and
// the tile width is clamped. Writing stores e unchanged.
void MetroEinstellungenLesenSchreiben(TIniDatei& ini, char modus, TMetroEinstellungen& e) {
    if (modus == 'R') {
        const TMetroEinstellungen v;
        e.Gruppenanordnung = ini.ReadInteger(kPortalOptionen, QStringLiteral("MetroGruppenanordnung"), v.Gruppenanordnung);
        if (e.Gruppenanordnung != 1) e.Gruppenanordnung = 0;
        e.KachelBreiteFest = ini.ReadBool(kPortalOptionen, QStringLiteral("MetroKachelBreiteFest"), v.KachelBreiteFest);
        e.KachelBreite = std::clamp(ini.ReadInteger(kPortalOptionen, QStringLiteral("MetroKachelBreite"), v.KachelBreite),
                                    KachelBreiteMin, KachelBreiteMax);
        e.HorizontalZentrieren =
            ini.ReadBool(kPortalOptionen, QStringLiteral("MetroKachelHorizontalZentrieren"), v.HorizontalZentrieren);
        e.VertikalZentrieren =
            ini.ReadBool(kPortalOptionen, QStringLiteral("MetroKachelVertikalZentrieren"), v.VertikalZentrieren);
        return;
    }
    ini.BatchBeginn();
    ini.WriteInteger(kPortalOptionen, QStringLiteral("MetroGruppenanordnung"), e.Gruppenanordnung);
    ini.WriteBool(kPortalOptionen, QStringLiteral("MetroKachelBreiteFest"), e.KachelBreiteFest);
    ini.WriteInteger(kPortalOptionen, QStringLiteral("MetroKachelBreite"), e.KachelBreite);
    ini.WriteBool(kPortalOptionen, QStringLiteral("MetroKachelHorizontalZentrieren"), e.HorizontalZentrieren);
    ini.WriteBool(kPortalOptionen, QStringLiteral("MetroKachelVertikalZentrieren"), e.VertikalZentrieren);
    ini.BatchEnde();
}

void HomePortalInitialisieren() {
    TIniDatei ini(ProgrammIniDatei());
    MetroEinstellungenLesenSchreiben(ini, 'R', MetroEinstellungen);
}

// Every exception ends here, so a failing INI access cannot stop the caller's shutdown; the
// settings are then not sure to be stored.
void HomePortalFinalisieren() {
    try {
        TIniDatei ini(ProgrammIniDatei());
        MetroEinstellungenLesenSchreiben(ini, 'W', MetroEinstellungen);
    } catch (...) {
    }
}

// Returns only tiles whose key, such as "Metro_KalenderPanel", exists. A tile absent from the
// result therefore has no stored size, which differs from one stored as small.
std::map<QString, bool> KachelFormatLesen(const TIniDatei& ini) {
    std::map<QString, bool> format;
    for (const TKachel& k : Kacheln()) {
        const QString schluessel = QStringLiteral("Metro_") + k.name;
        if (ini.ValueExists(kPortalOptionen, schluessel)) format[k.name] = ini.ReadBool(kPortalOptionen, schluessel, k.gross);
    }
    return format;
}

namespace {

// Flows one group's tiles into rows of `spalten` cells from (x0, y0); returns its height.
int GruppeFliessen(const std::vector<const TKachelLage*>& gruppe, int s, int spalten, int x0, int y0,
                   std::map<QString, QRect>& rechtecke, int& breiteMax) {
    int spalte = 0, zeile = 0;
    for (const TKachelLage* l : gruppe) {
        const int zellen = l->gross ? 2 : 1;
        // A large tile is never split: with 5 columns, two large tiles fill 4 cells and a third
        // starts the next row, leaving one cell free. The test for spalte > 0 prevents an empty
        // row before a tile that is wider than the row.
        if (spalte > 0 && spalte + zellen > spalten) {
            spalte = 0;
            ++zeile;
        }
        // A large tile also covers the gap between its two cells, so its right edge lines up with
        // small tiles in other rows.
        const QRect r(x0 + spalte * (s + KachelAbstand), y0 + zeile * (s + KachelAbstand),
                      zellen * s + (zellen - 1) * KachelAbstand, s);
        rechtecke[l->name] = r;
        // QRect::right() is the last pixel inside, hence the 1: breiteMax is the first x after the
        // widest row and grows over all groups of one arrangement.
        breiteMax = std::max(breiteMax, r.right() + 1);
        spalte += zellen;
    }
    return gruppe.empty() ? 0 : (zeile + 1) * s + zeile * KachelAbstand;
}

} // namespace

// Arrangement 1 puts the two groups side by side, any other value one below the other. The
// caller's layout is not changed; the rectangles are keyed by tile name and contain offered tiles
// only.
TKachelAnordnung KachelnAnordnen(const std::vector<TKachelLage>& lage, int s, int breite, int hoehe,
                                 int anordnung, bool horizontalZentrieren, bool vertikalZentrieren) {
    std::vector<TKachelLage> geordnet = lage;
    KachelLageOrdnen(geordnet);
    // These pointers refer into geordnet, which must not be changed or resized from here on.
    std::vector<const TKachelLage*> gruppen[2];
    for (const TKachelLage& l : geordnet) {
        const TKachel* k = KachelNachName(l.name);
        if (k && k->angeboten) gruppen[l.gruppe == 1 ? 1 : 0].push_back(&l);
    }
    s = std::max(1, s);
    const int gruppenAbstand = 2 * KachelRand;
    // n cells need n * s plus n - 1 gaps; adding one gap to the width makes the division exact.
    // With s 100 and a gap of 10, a width of 540 gives 550 / 110 = 5. At least 2 columns are kept
    // so that a large tile fits, even if the content becomes wider than the area.
    const auto zellenFuer = [&](int platz) { return std::max(2, (platz + KachelAbstand) / (s + KachelAbstand)); };
    TKachelAnordnung a;
    int breiteMax = 0;
    int hoeheMax = 0;
    if (anordnung == 1) {
        // Each group gets half of the width left after both margins and the space between the
        // groups.
        const int spalten = zellenFuer((breite - 2 * KachelRand - gruppenAbstand) / 2);
        int x = KachelRand;
        for (const auto& g : gruppen) {
            if (g.empty()) continue;
            const int h = GruppeFliessen(g, s, spalten, x, KachelRand, a.rechtecke, breiteMax);
            hoeheMax = std::max(hoeheMax, KachelRand + h);
            // The second group starts after the real width of the first, not at the middle. An
            // empty first group leaves x at the margin, so the second moves to the left edge.
            x = breiteMax + gruppenAbstand;
        }
    } else {
        const int spalten = zellenFuer(breite - 2 * KachelRand);
        int y = KachelRand;
        for (const auto& g : gruppen) {
            if (g.empty()) continue;
            y += GruppeFliessen(g, s, spalten, KachelRand, y, a.rechtecke, breiteMax) + gruppenAbstand;
        }
        // Takes back the space that was added after the last group.
        hoeheMax = y - gruppenAbstand;
    }
    a.groesse = QSize(breiteMax + KachelRand, hoeheMax + KachelRand);
    // Half of the spare space is used as the shift. Content larger than the area is not shifted,
    // as a negative offset would push its start out of view. The size is computed before and does
    // not include the shift.
    const int dx = horizontalZentrieren ? std::max(0, (breite - a.groesse.width()) / 2) : 0;
    const int dy = vertikalZentrieren ? std::max(0, (hoehe - a.groesse.height()) / 2) : 0;
    if (dx || dy)
        for (auto& [name, r] : a.rechtecke)
            r.translate(dx, dy);
    return a;
}
