/*
 * Moves the look of a chart between a `TGrafikModell` and sections of named text keys. One walk,
 * `FormatGang`, ties section, key, field and default together and serves both directions: the
 * `TFormatGang` it is given holds either a source or a target, so a key added to the walk is
 * written and read alike. The group functions such as `SchriftGruppe` and `StiftGruppe` are shared
 * parts of that walk. The keys end in a `TFormatSpeicher`, either an INI file or a text in memory.
 * `TChartIni` puts dialogs, the file and the error text around `FormatSchreiben` and
 * `FormatLesen`.
 */
#include "grafikformat.h"

#include "formatgang.h"

#include "zahlformat.h"
#include "inidatei.h"
#include "meldung.h"
#include "stichprobendienste.h"
#include "zahlformat.h"

#include <array>
#include <functional>

// Asks whether the key exists before reading it, so a key that is present but empty gives true
// with an empty text, while a missing one gives false and leaves `wert` untouched.
bool TIniFormatSpeicher::Lesen(const QString& sektion, const QString& schluessel,
                               QString& wert) const {
    if (!ini_.ValueExists(sektion, schluessel)) return false;
    wert = ini_.ReadString(sektion, schluessel, QString());
    return true;
}

void TIniFormatSpeicher::Schreiben(const QString& sektion, const QString& schluessel,
                                   const QString& wert) {
    ini_.WriteString(sektion, schluessel, wert);
}

// The pointer leads into `sektionen_` and holds only until the next section is added, because the
// vector may then move its elements. The index stores positions instead, which stay right since
// sections are only appended or cleared all together.
TIniText::Sektion* TIniText::finde(const QString& sektion) {
    const auto it = sektionsIndex_.constFind(sektion.toLower());
    return it == sektionsIndex_.cend() ? nullptr : &sektionen_[*it];
}

const TIniText::Sektion* TIniText::finde(const QString& sektion) const {
    const auto it = sektionsIndex_.constFind(sektion.toLower());
    return it == sektionsIndex_.cend() ? nullptr : &sektionen_[*it];
}

// Two lookups by lower-case name, first the section, then the key; if either fails, `wert` keeps
// what it had.
bool TIniText::Lesen(const QString& sektion, const QString& schluessel, QString& wert) const {
    const Sektion* s = finde(sektion);
    if (!s) return false;
    const auto it = s->index.constFind(schluessel.toLower());
    if (it == s->index.cend()) return false;
    wert = s->werte[*it].second;
    return true;
}

// Changes a value in place or appends at the end, so `Text` gives sections and keys in the order
// of their first writing. They also keep their first spelling: after "Size" = 10, writing "SIZE" =
// 12 leaves the single line "Size=12".
void TIniText::Schreiben(const QString& sektion, const QString& schluessel, const QString& wert) {
    Sektion* ziel = finde(sektion);
    if (!ziel) {
        // `size()` is the new section's position only before the append, so the index entry comes
        // first. The pointer is fetched afterwards because the append may move the vector.
        sektionsIndex_.insert(sektion.toLower(), sektionen_.size());
        sektionen_.push_back(Sektion{sektion, {}, {}});
        ziel = &sektionen_.back();
    }
    const QString klein = schluessel.toLower();
    const auto it = ziel->index.constFind(klein);
    if (it != ziel->index.cend()) {
        ziel->werte[*it].second = wert;
        return;
    }
    // Same order as for a section: the index entry needs `size()` as it stands before the value is
    // appended.
    ziel->index.insert(klein, ziel->werte.size());
    ziel->werte.emplace_back(schluessel, wert);
}

// The closing CR LF is added apart from the join, so the last line is ended too. With no sections
// the result is one CR LF.
QString TIniText::Text() const {
    QStringList zeilen;
    for (const Sektion& s : sektionen_) {
        zeilen << u'[' + s.name + u']';
        for (const auto& [k, v] : s.werte)
            zeilen << k + u'=' + v;
    }
    return zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// Replaces the whole content rather than merging into it. A key line counts only below a section
// heading and with at least one character before its first equals sign.
void TIniText::TextLesen(const QString& text) {
    sektionen_.clear();
    sektionsIndex_.clear();
    QString aktuell;
    bool inSektion = false;
    for (const QStringView roh : QStringView(text).split(u'\n')) {
        // Trimming removes the CR that splitting at LF leaves behind, along with blanks at both
        // ends of the line.
        const QStringView z = roh.trimmed();
        if (z.startsWith(u'[') && z.endsWith(u']')) {
            aktuell = z.mid(1, z.size() - 2).trimmed().toString();
            inSektion = true;
            // A heading that comes again further down, in whatever case, continues the section
            // already there. Its keys are merged into that section, and for a repeated key the
            // last value wins.
            if (!finde(aktuell)) {
                sektionsIndex_.insert(aktuell.toLower(), sektionen_.size());
                sektionen_.push_back(Sektion{aktuell, {}, {}});
            }
            continue;
        }
        // The first equals sign divides the line: "a=b=c" gives the key "a" and the value "b=c".
        // Blanks around the key are dropped, while those directly after the sign belong to the
        // value.
        const qsizetype gleich = z.indexOf(u'=');
        if (inSektion && gleich > 0)
            Schreiben(aktuell, z.left(gleich).trimmed().toString(), z.mid(gleich + 1).toString());
    }
}

QStringList TIniText::Sektionen() const {
    QStringList namen;
    for (const Sektion& s : sektionen_)
        namen << s.name;
    return namen;
}

namespace {

// The position of a name is the number of its `TStiftStil`, because `StiftGruppe` casts between
// the two. Names may be inserted or moved here only together with the enum.
const QStringList StiftNamen = {QStringLiteral("psSolid"), QStringLiteral("psDash"),
                                QStringLiteral("psDot"), QStringLiteral("psDashDot"),
                                QStringLiteral("psDashDotDot"), QStringLiteral("psClear")};
// Bound to the numbers of `TPinselStil` in the same way, through `PinselGruppe`.
const QStringList PinselNamen = {QStringLiteral("bsSolid"), QStringLiteral("bsClear"),
                                 QStringLiteral("bsHorizontal"), QStringLiteral("bsVertical"),
                                 QStringLiteral("bsFDiagonal"), QStringLiteral("bsBDiagonal"),
                                 QStringLiteral("bsCross"), QStringLiteral("bsDiagCross")};

} // namespace

void SchriftGruppe(TFormatGang& g, const QString& s, TGrafikSchrift& f) {
    g.Text(s, QStringLiteral("Font"), f.Name, QStringLiteral("Arial"));
    g.Int(s, QStringLiteral("Size"), f.Groesse, 10);
    // The character height in pixels at 96 dots per inch, negative as the platform keeps it;
    // read after the size, it decides the size.
    int hoehe = -static_cast<int>(std::lround(f.Groesse * 96.0 / 72.0));
    g.Int(s, QStringLiteral("Height"), hoehe, 12);
    // Only reading converts back; when writing, the model's size stays as it is. Whole point sizes
    // survive the round trip: 10 points give round(13.33) = 13 pixels, and 13 x 72 / 96 = 9.75
    // rounds to 10 again. The sign does not matter, and a height of 0 ends at 1 point.
    if (!g.Schreibt()) f.Groesse = std::max(1, static_cast<int>(std::lround(std::abs(hoehe) * 72.0 / 96.0)));
    g.Bool(s, QStringLiteral("Bold"), f.Fett, false);
    g.Bool(s, QStringLiteral("Italic"), f.Kursiv, false);
    g.Bool(s, QStringLiteral("Underline"), f.Unterstrichen, false);
    g.Bool(s, QStringLiteral("Strikeout"), f.Durchgestrichen, false);
    g.Farbe(s, QStringLiteral("FontColor"), f.Farbe, 0);
}

// The key names are fixed, so two pens in one section would overwrite each other. A caller with
// several pens has to give each a section of its own.
void StiftGruppe(TFormatGang& g, const QString& s, TGrafikStift& p) {
    g.Bool(s, QStringLiteral("FrameVisible"), p.Sichtbar, false);
    g.Farbe(s, QStringLiteral("FrameColor"), p.Farbe, 0);
    // `Name` works on an int, so the style goes through a local variable and is stored back as the
    // enum afterwards.
    int stil = static_cast<int>(p.Stil);
    g.Name(s, QStringLiteral("FrameStyle"), stil, StiftNamen, 0);
    p.Stil = static_cast<TStiftStil>(stil);
    g.Int(s, QStringLiteral("FrameWidth"), p.Breite, 1);
}

// The "Pattern" keys differ from the "Frame" keys of `StiftGruppe`, which lets titles and walls
// keep pen and brush in one section.
void PinselGruppe(TFormatGang& g, const QString& s, TGrafikPinsel& b) {
    g.Farbe(s, QStringLiteral("PatternColor"), b.Farbe, 0);
    int stil = static_cast<int>(b.Stil);
    g.Name(s, QStringLiteral("PatternStyle"), stil, PinselNamen, 0);
    b.Stil = static_cast<TPinselStil>(stil);
}

// Font, frame and fill of a title share the section `s` with the title's own keys. A new key must
// therefore differ from those of all three groups, "Size" and "Height" of the font included.
void TitelSektion(TFormatGang& g, const QString& s, TGrafikTitel& t) {
    SchriftGruppe(g, s, t.Schrift);
    g.Bool(s, QStringLiteral("Visible"), t.Sichtbar, true);
    g.Bool(s, QStringLiteral("AdjustFrame"), t.RahmenAnpassen, true);
    // Alignment: 0 left, 1 centred, 2 right; an unknown text reads as left.
    static const QStringList namen = {QStringLiteral("taLeftJustify"), QStringLiteral("taCenter"),
                                      QStringLiteral("taRightJustify")};
    // The 1 is the default for a missing key (centred), the 0 the place taken for a text that is
    // not in the list.
    g.Name(s, QStringLiteral("Alignment"), t.Ausrichtung, namen, 1, 0);
    g.Farbe(s, QStringLiteral("Color"), t.Farbe, 0);
    StiftGruppe(g, s, t.Rahmen);
    PinselGruppe(g, s, t.Pinsel);
}

namespace {

// Spreads one axis over several sections whose names start with the prefix `p`, such as
// "LeftAxisScales" and "LeftAxisTitle". The key texts are the file format and must keep their
// exact letters, odd spellings included: a renamed key would not be found in existing files, and
// its field would fall back to the default.
void AchsenSektionen(TFormatGang& g, const QString& p, TGrafikAchse& a) {
    const QString skalen = p + QStringLiteral("Scales");
    g.Bool(skalen, QStringLiteral("Visible"), a.Sichtbar, true);
    g.Bool(skalen, QStringLiteral("Automatic"), a.Automatisch, true);
    g.Bool(skalen, QStringLiteral("AutomaticMaximum"), a.AutoMax, true);
    g.Bool(skalen, QStringLiteral("AutomaticMinimum"), a.AutoMin, true);
    // Minimum and maximum are applied so that the minimum never passes the maximum on the way;
    // in the model both are plain values, so reading takes them as they stand.
    g.Float(skalen, QStringLiteral("Minimum"), a.Min, 0);
    g.Float(skalen, QStringLiteral("Maximum"), a.Max, 100);
    g.Bool(skalen, QStringLiteral("Logarithmic"), a.Logarithmisch, false);
    g.Bool(skalen, QStringLiteral("Inverted"), a.Invertiert, false);
    g.Float(skalen, QStringLiteral("Increment"), a.Schritt, 0);

    const QString titel = p + QStringLiteral("Title");
    g.Int(titel, QStringLiteral("TitleAngle"), a.TitelWinkel, 90);
    g.Int(titel, QStringLiteral("TitleSize"), a.TitelGroesse, 0);
    SchriftGruppe(g, titel, a.TitelSchrift);

    const QString labels = p + QStringLiteral("Labels");
    g.Bool(labels, QStringLiteral("LabelsVsible"), a.Beschriftung, true);
    g.Bool(labels, QStringLiteral("LabelsMultiLine"), a.LabelsMehrzeilig, false);
    g.Bool(labels, QStringLiteral("LabelsOnAxis"), a.LabelsAufAchse, true);
    g.Bool(labels, QStringLiteral("LabelsRoundFirst"), a.LabelsErstesRunden, true);
    g.Int(labels, QStringLiteral("LabelsSeparation"), a.LabelAbstand, 10);
    g.Int(labels, QStringLiteral("LabelsSize"), a.LabelGroesse, 0);
    g.Int(labels, QStringLiteral("LabelsAngle"), a.LabelWinkel, 0);
    // The default mask depends on `a.Datum`, which this walk does not set. A date axis must
    // already be marked as one before `FormatLesen`, or a missing mask gives it the number format.
    g.Text(labels, QStringLiteral("AxisValuesFormat"), a.Maske,
           a.Datum ? QStringLiteral("dd.MM.yyyy") : QStringLiteral("#.##0,###"));
    SchriftGruppe(g, labels, a.LabelSchrift);
    static const QStringList stile = {QStringLiteral("talAuto"), QStringLiteral("talNone"),
                                      QStringLiteral("talValue"), QStringLiteral("talMark"),
                                      QStringLiteral("talText")};
    // The number of the label style is its position in `stile`, so that list follows the order of
    // `TLabelStil`.
    int stil = static_cast<int>(a.LabelStil);
    g.Name(labels, QStringLiteral("LabelStyle"), stil, stile, 0);
    a.LabelStil = static_cast<TLabelStil>(stil);

    // Each pen gets a section of its own, for example "LeftAxisTicksGrid", because `StiftGruppe`
    // repeats its key names. Lengths, counts and flags stay in the plain "LeftAxisTicks".
    const QString striche = p + QStringLiteral("Ticks");
    StiftGruppe(g, striche + QStringLiteral("Axis"), a.Linie);
    StiftGruppe(g, striche + QStringLiteral("Ticks"), a.Striche);
    StiftGruppe(g, striche + QStringLiteral("TicksInner"), a.InnenStriche);
    StiftGruppe(g, striche + QStringLiteral("MinorTicks"), a.NebenStricheStift);
    StiftGruppe(g, striche + QStringLiteral("Grid"), a.Gitter);
    g.Bool(striche, QStringLiteral("GridCentered"), a.GitterZentriert, false);
    g.Bool(striche, QStringLiteral("TicksOnLAbelsOnly"), a.StricheNurAnLabels, true);
    g.Int(striche, QStringLiteral("TickInnerLength"), a.InnenStrichLaenge, 0);
    g.Int(striche, QStringLiteral("TicksLength"), a.StrichLaenge, 4);
    g.Int(striche, QStringLiteral("MinorTickLength"), a.NebenStrichLaenge, 2);
    g.Int(striche, QStringLiteral("MinorTickCount"), a.NebenStrichZahl, 3);

    const QString lage = p + QStringLiteral("Position");
    g.Float(lage, QStringLiteral("PositionPercent"), a.PositionProzent, 0);
    // The accented letter is part of the stored key. Writing it as an escape keeps it independent
    // of the encoding of the source file.
    g.Float(lage, QStringLiteral("StartPos\u00EDtion"), a.StartPosition, 0);
    g.Float(lage, QStringLiteral("EndPosition"), a.EndPosition, 100);
}

// "WallColor" and the brush's "PatternColor" are two separate colours of the wall, kept side by
// side in one section.
void WandSektion(TFormatGang& g, const QString& s, TGrafikWand& w) {
    g.Farbe(s, QStringLiteral("WallColor"), w.Farbe, 0);
    StiftGruppe(g, s, w.Rahmen);
    PinselGruppe(g, s, w.Pinsel);
    g.Bool(s, QStringLiteral("Dark3D"), w.Dunkel3D, true);
    g.Int(s, QStringLiteral("WallSize"), w.Groesse, 1);
}

} // namespace

// The order of the calls is the order in which sections and keys appear in a freshly written
// `TIniText`. The section names are part of the file format, just like the keys.
void FormatGang(TFormatGang& g, TGrafikModell& m) {
    const QString allg = QStringLiteral("General");
    g.Bool(allg, QStringLiteral("ShowAxis"), m.AchsenZeigen, true);
    g.Bool(allg, QStringLiteral("ClipPoints"), m.PunkteKappen, true);
    g.Int(allg, QStringLiteral("MarginLeft"), m.RandLinks, 3);
    g.Int(allg, QStringLiteral("MarginTop"), m.RandOben, 4);
    g.Int(allg, QStringLiteral("MarginRight"), m.RandRechts, 3);
    g.Int(allg, QStringLiteral("MarginBottom"), m.RandUnten, 4);
    g.Bool(allg, QStringLiteral("AllowZoom"), m.ZoomErlaubt, true);
    // `Zusatz` carries settings for which the walk names no field: it gets the model itself, the
    // key and a default text.
    g.Zusatz(m, allg, QStringLiteral("AnimatedZoom"), QStringLiteral("1"));
    g.Zusatz(m, allg, QStringLiteral("AnimatedZoomSteps"), QStringLiteral("5"));
    g.Zusatz(m, allg, QStringLiteral("AllowPanning"), QStringLiteral("pmBoth"));

    TitelSektion(g, QStringLiteral("Titles.Title"), m.Titel);
    TitelSektion(g, QStringLiteral("Titles.Foot"), m.Fuss);

    // The axes differ only in prefix and target; keys added to `AchsenSektionen` therefore appear
    // for all five at once.
    AchsenSektionen(g, QStringLiteral("LeftAxis"), m.Links);
    AchsenSektionen(g, QStringLiteral("RightAxis"), m.Rechts);
    AchsenSektionen(g, QStringLiteral("TopAxis"), m.Oben);
    AchsenSektionen(g, QStringLiteral("BottomAxis"), m.Unten);
    AchsenSektionen(g, QStringLiteral("DephtAxis"), m.Tiefe);

    const QString leg = QStringLiteral("Legend");
    // The default is the present value, so a file without this key leaves the legend shown or
    // hidden as it was. The other legend fields fall back to fixed defaults.
    g.Bool(leg, QStringLiteral("LegendVisible"), m.Legende.Sichtbar, m.Legende.Sichtbar);
    g.Zusatz(m, leg, QStringLiteral("LegendStyle"), QStringLiteral("lsAuto"));
    g.Zusatz(m, leg, QStringLiteral("LegendTextStyle"), QStringLiteral("ltsLeftValue"));
    g.Farbe(leg, QStringLiteral("LegendColor"), m.Legende.Farbe, 0);
    SchriftGruppe(g, leg, m.Legende.Schrift);
    g.Zusatz(m, leg, QStringLiteral("LegendResizeChart"), QStringLiteral("1"));
    g.Bool(leg, QStringLiteral("LegendInverted"), m.Legende.Invertiert, false);
    // The model numbers the places 0 top, 1 bottom, 2 left, 3 right.
    static const QStringList platz = {QStringLiteral("laTop"), QStringLiteral("laBottom"),
                                      QStringLiteral("laLeft"), QStringLiteral("laRight")};
    g.Name(leg, QStringLiteral("LegendAlignment"), m.Legende.Position, platz, 3);
    g.Zusatz(m, leg, QStringLiteral("LegendMargin"), QStringLiteral("0"));
    g.Int(leg, QStringLiteral("LegendTopPosition"), m.Legende.VertPosition, 10);
    g.Int(leg, QStringLiteral("LegendColorWidth"), m.Legende.FarbBoxBreite, 12);
    g.Zusatz(m, leg, QStringLiteral("ShadowColor"), QStringLiteral("0"));
    g.Zusatz(m, leg, QStringLiteral("ShadowSize"), QStringLiteral("3"));
    // Frame and dividing lines are both pens with the same key names, hence two sections beside
    // "Legend".
    StiftGruppe(g, QStringLiteral("LegendFrame"), m.Legende.Rahmen);
    StiftGruppe(g, QStringLiteral("LegendLegendDividingLines"), m.LegendenTrennlinien);

    const QString panel = QStringLiteral("Panel");
    g.Zusatz(m, panel, QStringLiteral("BevelInner"), QStringLiteral("bvNone"));
    g.Zusatz(m, panel, QStringLiteral("BevelInnerWidth"), QStringLiteral("0"));
    g.Zusatz(m, panel, QStringLiteral("BevelOuter"), QStringLiteral("bvNone"));
    g.Zusatz(m, panel, QStringLiteral("BevelOuterWidth"), QStringLiteral("1"));
    g.Farbe(panel, QStringLiteral("PanelColor"), m.PanelFarbe, 0);
    g.Zusatz(m, panel, QStringLiteral("PanelBorder"), QStringLiteral("bsNone"));
    g.Zusatz(m, panel, QStringLiteral("BackImageInside"), QStringLiteral("0"));
    g.Zusatz(m, panel, QStringLiteral("BackImageMode"), QStringLiteral("pbmStretch"));
    g.Bool(panel, QStringLiteral("GradientVisible"), m.HintergrundVerlauf.Sichtbar, false);
    g.Farbe(panel, QStringLiteral("GradientStartColor"), m.HintergrundVerlauf.Start, 0);
    g.Farbe(panel, QStringLiteral("GradientEndColor"), m.HintergrundVerlauf.Ende, 0);
    // `Richtung` is a position in this list, so 0 stands for "gdTopBottom" and 3 for
    // "gdRightLeft"; the order must not change.
    static const QStringList richtungen = {QStringLiteral("gdTopBottom"), QStringLiteral("gdBottomTop"),
                                           QStringLiteral("gdLeftRight"), QStringLiteral("gdRightLeft")};
    g.Name(panel, QStringLiteral("GradientDirection"), m.HintergrundVerlauf.Richtung, richtungen, 0);

    // `SeitenZahl` and `SeiteAusschneiden` divide the chart by this number; there 0 or less means
    // a single page.
    g.Int(QStringLiteral("Paging"), QStringLiteral("MaxPointsPerPage"), m.PunkteProSeite, 1);
    g.Zusatz(m, QStringLiteral("Paging"), QStringLiteral("ScaleLastPage"), QStringLiteral("0"));
    g.Bool(QStringLiteral("Walls"), QStringLiteral("WallsVisible"), m.WaendeSichtbar, true);
    WandSektion(g, QStringLiteral("LeftWall"), m.WandLinks);
    WandSektion(g, QStringLiteral("BottomWall"), m.WandUnten);
    WandSektion(g, QStringLiteral("BackWall"), m.WandHinten);

    const QString d3 = QStringLiteral("3D");
    // Only the switch and the percentage have model fields here; the rest of the view goes through
    // `Zusatz`.
    g.Bool(d3, QStringLiteral("3Dimensions"), m.DreiD, true);
    g.Int(d3, QStringLiteral("3DPercent"), m.DreiDProzent, 15);
    g.Zusatz(m, d3, QStringLiteral("3DOrthogonal"), QStringLiteral("1"));
    g.Zusatz(m, d3, QStringLiteral("3DZoomPercent"), QStringLiteral("100"));
    g.Zusatz(m, d3, QStringLiteral("3DRotation"), QStringLiteral("345"));
    g.Zusatz(m, d3, QStringLiteral("3DElevation"), QStringLiteral("345"));
    g.Zusatz(m, d3, QStringLiteral("3DHorizontalOffset"), QStringLiteral("0"));
    g.Zusatz(m, d3, QStringLiteral("3DVerticalOffset"), QStringLiteral("0"));
    g.Zusatz(m, d3, QStringLiteral("3DPerspective"), QStringLiteral("15"));
}

void FormatSchreiben(const TGrafikModell& chart, TFormatSpeicher& ziel, QChar dezimal) {
    TGrafikModell kopie = chart; // the walk takes references in both directions
    // No source and a target make this a writing walk; `FormatLesen` passes the two the other way
    // round.
    TFormatGang g(nullptr, &ziel, dezimal);
    FormatGang(g, kopie);
}

// Works directly on the caller's chart and reports nothing about missing keys. An empty source
// thus resets the fields of the walk to their defaults, apart from the legend's visibility.
void FormatLesen(TGrafikModell& chart, const TFormatSpeicher& quelle, QChar dezimal) {
    TFormatGang g(&quelle, nullptr, dezimal);
    FormatGang(g, chart);
}

namespace {
const QString FormatFilter = QStringLiteral("TeeChart-Format|*.teeFormat");
} // namespace

bool TChartIni::InDatei(const QString& pfad) {
    if (!Chart || pfad.isEmpty()) return false;
    TIniDatei ini(pfad);
    // The keys are written between `BatchBeginn` and `BatchEnde`, and the result of `BatchEnde`
    // alone decides whether the save counts as done.
    ini.BatchBeginn();
    TIniFormatSpeicher speicher(ini);
    FormatSchreiben(*Chart, speicher, AktuelleZahlTrenner().Dezimal);
    const bool ok = ini.BatchEnde();
    // Success clears the text of an earlier failure. On failure it is copied now, since `ini` ends
    // with this method.
    LetzterFehler = ok ? QString() : ini.LetzterFehler();
    return ok;
}

// True says that a chart and a path were given and the walk has run, not that the file held any of
// the keys. Numbers are read with the decimal separator in force now, as `InDatei` writes them.
bool TChartIni::AusDatei(const QString& pfad) {
    if (!Chart || pfad.isEmpty()) return false;
    TIniDatei ini(pfad);
    TIniFormatSpeicher speicher(ini);
    FormatLesen(*Chart, speicher, AktuelleZahlTrenner().Dezimal);
    return true;
}

// The first argument `false` asks for the save dialog. An empty path means cancel and ends without
// a message, while a failed save shows the text from `LetzterFehler`.
bool TChartIni::teeFormatInIni() {
    const QString pfad = DateiverweisDialog(false, QString(), FormatFilter,
                                            QStringLiteral("teeFormat"), DirName, 0);
    if (pfad.isEmpty()) return false;
    if (InDatei(pfad)) return true;
    MeldungImmer(LetzterFehler, 1);
    return false;
}

// `true` selects the open dialog; cancelling leaves the chart unchanged.
bool TChartIni::teeFormatFromIni() {
    const QString pfad = DateiverweisDialog(true, QString(), FormatFilter,
                                            QStringLiteral("teeFormat"), DirName, 0);
    if (pfad.isEmpty()) return false;
    return AusDatei(pfad);
}
