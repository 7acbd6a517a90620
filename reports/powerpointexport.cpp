/*
 * Turns grids, query results and chart pictures into slides and appends them to the presentation
 * held in memory for the program run. An export checks its input and renders its picture first,
 * then takes a copy from Arbeitskopie, adds its slides and passes the copy to Ausgeben, which
 * writes the package and replaces the session's state only on success. A query is first read into
 * an in-memory grid and then goes the way of a grid. Layout choice, paging and fitting depend on
 * their arguments alone. PowerpointInitialisieren has to run before the first table export,
 * because the footers are built from the presets it loads.
 */
#include "powerpointexport.h"

#include "dienstoptionen.h"
#include "grafikmodell.h"
#include "grafzeichnen.h"
#include "meldung.h"
#include "ooxmlpaket.h"
#include "protokoll.h"
#include "registrierung.h"
#include "textbereinigung.h"
#include "textcodec.h"
#include "zahlentext.h"
#include "zahlformat.h"
#include "zellentabelle.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <cmath>
#include <memory>

Port<void(const QString& datei)> PraesentationZeigen{
    "PraesentationZeigen", PortBedarf::Vorgabe, [](const QString& datei) { DateiAnzeigen(datei); }};

TPowerpointVorgaben PowerpointVorgaben;

namespace {

// The lowest a table or picture may reach on a slide (the footer line starts below).
constexpr double UntereGrenze = 500;
// The largest outline text file the dialog reads.
constexpr qint64 GroessteGliederung = 1024 * 1024;
// The largest chart picture side in pixels.
constexpr int GroessteBildSeite = 10000;

// Slides and file belong together: `datei` is the file that `praesentation` was last written to,
// and Ausgeben replaces both in one go.
struct TOffenePraesentation {
    TPraesentation praesentation;
    TOfficeDatei datei{QStringLiteral("Praesentation"), QStringLiteral("pptx")};
    // Set by the first successful write; until then Arbeitskopie starts with an empty
    // presentation.
    bool offen = false;
};

std::unique_ptr<TOffenePraesentation> OffenePraesentation;

// Creates the session on first use. The reference is valid only until the session is reset, so it
// is fetched anew in each function and not kept.
TOffenePraesentation& PraesentationsSitzung() {
    if (!OffenePraesentation) OffenePraesentation = std::make_unique<TOffenePraesentation>();
    return *OffenePraesentation;
}

// The presentation new slides go into: a copy of the open one, or a new one (`neu`) when there
// is none or its file changed on disk since it was written.
TPraesentation Arbeitskopie(bool& neu) {
    TOffenePraesentation& s = PraesentationsSitzung();
    // The flag is tested first, so the file is compared with the disk only after it has been
    // written once.
    neu = !s.offen || !s.datei.Unveraendert();
    return neu ? TPraesentation{} : s.praesentation;
}

// Writes the presentation with its new slides (into a new file when it is `neu`) and makes it
// the open one; false with a message, the open presentation and its file as they were.
bool Ausgeben(TPraesentation&& praesentation, bool neu) {
    TOffenePraesentation& s = PraesentationsSitzung();
    // The file record is changed on a copy too, because Neu() must not lose the session's current
    // file when the write fails afterwards.
    TOfficeDatei datei = s.datei;
    if (neu) datei.Neu();
    QString grund;
    // A reason recorded while packing travels on in `grund` to the write step, whose result alone
    // decides whether the export succeeded.
    const QByteArray paket = PraesentationPaket(praesentation, grund);
    if (!datei.PaketSchreiben(paket, grund, QStringLiteral("Die Präsentation"))) return false;
    // From here on the file is written, so slides, file and flag change together and the next
    // Arbeitskopie finds a matching set.
    s.praesentation = std::move(praesentation);
    s.datei = datei;
    s.offen = true;
    PraesentationZeigen(s.datei.Datei());
    return true;
}

// The buffer writes straight into `png`, which therefore has to be declared before it. The format
// must stay PNG, as the package stores the pictures under names ending in .png.
QByteArray Png(const QImage& bild) {
    QByteArray png;
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    return png;
}

// A picture's size in points (pixels at 96 per inch).
QSizeF BildPunkte(const QImage& bild) { return QSizeF(bild.width() * 0.75, bild.height() * 0.75); }

QString Zeilen(const QString& text) { return SenkrechtstrichZuZeilenumbruch(text).replace(u'\r', u'\n'); }

// The footer and the slide number of a finished slide.
void FolieAbschliessen(TFolie& f) {
    // An empty footer text makes FolieXml leave the footer shape out.
    f.fusszeile = FusszeilenText(PowerpointVorgaben);
    f.foliennummer = PowerpointVorgaben.MitFoliennummer;
}

// A grid of texts filled from a query.
class TAbfrageTabelle : public TZellenTabelle {
public:
    int RowCount() const override { return int(zeilen.size()); }
    int ColCount() const override { return spalten; }
    int FixedRows() const override { return 1; }
    // A column beyond the row's end gives an empty text, but the row must lie within `zeilen`.
    QString Zelle(int c, int r) const override { return zeilen[size_t(r)].value(c); }
    void ZelleSetzen(int c, int r, const QString& t) override { zeilen[size_t(r)][c] = t; }
    int spalten = 0;
    // Row 0 holds the field names, the records follow in query order.
    std::vector<QStringList> zeilen;
};

QString BildFehlerText() { return QStringLiteral("Die Grafik kann nicht als Bild erstellt werden: es wird keine Folie angelegt."); }

} // namespace

// One key list serves both directions: each helper passes the current value in and assigns the
// result back, so a new preset needs just one line here.
void PowerpointVorgabenLesenSchreiben(bool lesen) {
    TPowerpointVorgaben& v = PowerpointVorgaben;
    // The reset comes first so that a missing key yields the empty default and not a value left
    // from an earlier read.
    if (lesen) v = TPowerpointVorgaben{};
    auto text = [lesen](const char* key, QString& wert) { wert = RegistryStringWert(true, lesen, QLatin1String(key), wert); };
    auto flag = [lesen](const char* key, bool& wert) { wert = RegistryBoolWert(true, lesen, QLatin1String(key), wert); };
    text("KXVPowerPointStandardVorlage", v.StandardVorlage);
    flag("KXVPowerPointVorlagefortschreiben", v.Vorlagefortschreiben);
    text("KXVPowerPointStandardFusszeile", v.Fusszeile);
    text("KXVPowerPointStandardUnternehmen", v.Unternehmen);
    text("KXVPowerPointStandardAutor", v.Autor);
    text("KXVPowerPointStandardOrt", v.Ort);
    text("KXVPowerPointStandardStand", v.Stand);
    flag("KXVFusszeileMitDatum", v.MitDatum);
    flag("KXVFusszeileMitUnternehmen", v.MitUnternehmen);
    flag("KXVFusszeileMitAutor", v.MitAutor);
    flag("KXVFusszeileMitOrt", v.MitOrt);
    flag("KXVFusszeileMitFoliennummer", v.MitFoliennummer);
    v.Datumskennzeichnung = RegistryIntegerWert(true, lesen, QStringLiteral("KXVDatumskennzeichnung"), v.Datumskennzeichnung);
    text("KXVPowerPointStandardTitel", v.Titel);
    text("KXVPowerPointGliederungsTitel", v.GliederungsTitel);
    text("KXVPowerPointGliederungsPunkte", v.GliederungsPunkte);
    text("KXVPowerPointLetztePraesentation", v.LetztePraesentation);
}

// A shape number less 1 is the index into LayoutPlatzhalter: position 0 gives object 3 and text 2,
// so indices 2 (right half) and 1 (left half).
TLayoutWahl FolienLayoutWaehlen(int position, bool mitGrafik) {
    if (mitGrafik) return {TFolienLayout::ZweiObjekteUeberText, 2, position == 4 ? 0 : 4};
    switch (position) {
    case 0: return {TFolienLayout::TextUndObjekt, 3, 2};
    case 1: return {TFolienLayout::ObjektUndText, 2, 3};
    case 2: return {TFolienLayout::ObjektUeberText, 2, 3};
    case 3: return {TFolienLayout::TextUeberObjekt, 3, 2};
    // Position 4 and unknown positions end here, with text 0 for no text placeholder.
    default: return {TFolienLayout::Objekt, 2, 0};
    }
}

QString PowerpointZellText(const QString& text, int dezimalen) {
    Extended wert = 0;
    if (!TextInWertPruefen(text, wert)) return Zeilen(text);
    const int d = std::clamp(dezimalen, 0, 18);
    // Whole numbers such as "1234" keep their plain form even with two decimals set, so
    // identifiers and years get no separators.
    if (d == 0 || IstGanzzahlText(text.trimmed())) return GleitText(wert, TGleitFormat::Fest, 16, 0);
    return GleitText(wert, TGleitFormat::Zahl, 16, d);
}

QString FusszeilenText(const TPowerpointVorgaben& v) {
    QString t;
    auto teil = [&t](const QString& s) {
        // Skipping an empty part here also skips its blank, so no double blanks arise between the
        // parts.
        if (s.isEmpty()) return;
        if (!t.isEmpty()) t += u' ';
        t += s;
    };
    teil(v.Fusszeile);
    if (v.MitUnternehmen) teil(v.Unternehmen);
    if (v.MitAutor) teil(v.Autor);
    if (v.MitOrt) teil(v.Ort);
    // The label is never empty, so it appears even without a status date.
    if (v.MitDatum) teil(QStringLiteral(" Stand: ") + v.Stand);
    return t;
}

// Ten rows with one head row and four data rows per slide give (1,4), (5,4) and (9,1). At least
// one page is always returned, so the caller gets its first slide even from an empty table.
std::vector<std::pair<int, int>> TabellenSeiten(int zeilen, int kopf, int proFolie) {
    const int n = std::max(0, zeilen);
    const int h = std::clamp(kopf, 0, n);
    const int r = std::max(0, proFolie);
    // The limit is compared with all rows, head rows included; values from the row count upwards
    // mean one page.
    if (r == 0 || r >= n) return {{h, n - h}};
    std::vector<std::pair<int, int>> seiten;
    for (int start = h; start < n; start += r) seiten.emplace_back(start, std::min(r, n - start));
    if (seiten.empty()) seiten.emplace_back(h, 0); // head rows only
    return seiten;
}

// With the object at 126 and a table 600 high, the height is cut to 374. Position 2 with a text
// 174.6 high leaves 199.4; position 3 with that text at 126 starts at 310.6 and leaves 189.4.
QRectF TabelleEinpassen(const QRectF& objekt, double hoehe, int position, const QRectF& text) {
    double y = objekt.y(), h = hoehe;
    if (y + h > UntereGrenze) h = UntereGrenze - y;
    if (position == 2) h -= text.height();
    if (position == 3) {
        y = text.y() + text.height() + 10;
        h = UntereGrenze - y;
    }
    // Position 2 can take more off than a short table has (100 less 174.6), hence the floor at 0.
    return QRectF(objekt.x(), y, objekt.width(), std::max(0.0, h));
}

QRectF GrafikEinpassen(const QRectF& objekt, const QSizeF& bild, int position, const QRectF& text) {
    // The aspect ratio is locked: setting one side sets the other.
    const double verhaeltnis = bild.width() > 0 && bild.height() > 0 ? bild.height() / bild.width() : 0.75;
    // The picture starts at the placeholder's full width, so small ones are enlarged. A 4:3
    // picture in a field 648 wide at 126 would be 486 high and is cut to 374, which makes it about
    // 498.7 wide.
    double x = objekt.x(), y = objekt.y(), b = objekt.width(), h = b * verhaeltnis;
    // The ratio is above 0 here because an empty picture size falls back to 0.75, so the division
    // holds.
    auto hoeheSetzen = [&](double neu) {
        h = neu;
        b = neu / verhaeltnis;
    };
    if (y + h > UntereGrenze) hoeheSetzen(UntereGrenze - y);
    if (position == 2) hoeheSetzen(h - text.height());
    if (position == 3) {
        y = text.y() + text.height() + 10;
        hoeheSetzen(UntereGrenze - y);
    }
    // The minimums are applied last and therefore outrank the lower limit.
    if (h < 150) hoeheSetzen(150);
    if (b < 200) {
        b = 200;
        h = b * verhaeltnis;
    }
    return QRectF(x, y, b, h);
}

QImage PowerpointGrafikBild(const TGrafikModell& chart, bool verkleinert) {
    const int breite = verkleinert ? int(std::lround(0.75 * chart.Breite)) : DienstOptionen.grafikExportBreite;
    const int hoehe = verkleinert ? int(std::lround(0.75 * chart.Hoehe)) : DienstOptionen.grafikExportHoehe;
    // Checked before allocating: at four bytes a pixel the largest permitted picture already takes
    // 400 million bytes.
    if (breite < 1 || hoehe < 1 || breite > GroessteBildSeite || hoehe > GroessteBildSeite) return {};
    QImage bild(breite, hoehe, QImage::Format_ARGB32);
    if (bild.isNull()) return {};
    // A new QImage has undefined pixels, so the background is set before the chart is drawn.
    bild.fill(Qt::white);
    QPainter maler(&bild);
    const bool gemalt = GrafikMalen(chart, maler, QRectF(0, 0, breite, hoehe));
    // Painting has to end before the image is copied into the result.
    maler.end();
    return gemalt ? bild : QImage();
}

// Works with one slide in hand: `folie` is filled, moved into the presentation when the next page
// begins, and the last one is added after the loop. All refusals happen before Arbeitskopie is
// called.
bool TabellenFolien(const TFolienAuswahl& a, const TZellenTabelle& grid, const TGrafikModell* chart) {
    const int zeilen = grid.RowCount(), spalten = grid.ColCount();
    // At position 4 only the chart is placed, so an empty grid is acceptable there.
    const bool mitTabelle = a.Position != 4;
    if (mitTabelle && (zeilen < 1 || spalten < 1)) {
        MeldungImmer(QStringLiteral("Die Tabelle hat keine Zeilen oder Spalten für den Export."), 1);
        return false;
    }
    QImage bild;
    if (chart) {
        bild = PowerpointGrafikBild(*chart, a.Bildschirmgroesse);
        if (bild.isNull()) {
            DiagnoseText = QStringLiteral("TabellenFolien: Grafik");
            MeldungImmer(BildFehlerText(), 1);
            return false;
        }
    }
    TLayoutWahl wahl = FolienLayoutWaehlen(a.Position, chart != nullptr);
    const auto platz = LayoutPlatzhalter(wahl.layout);
    const QRectF textOrt = wahl.text > 0 ? platz[size_t(wahl.text - 1)].ort : QRectF();
    const double schrift = a.Schriftgroesse < 4 ? 14 : a.Schriftgroesse;
    const int kopf = std::clamp(a.Kopfzeilen, 0, std::max(0, zeilen));

    bool neueDatei = false;
    TPraesentation neu = Arbeitskopie(neueDatei);
    // Marks where the new slides begin, so that slides of earlier exports keep their footers.
    const size_t erste = neu.folien.size();
    TFolie folie;
    folie.layout = wahl.layout;
    folie.titel = Zeilen(a.Titel);
    if (chart && !a.Text.isEmpty()) folie.titel += u'\n' + Zeilen(a.Text);
    if (wahl.text > 0 && !a.Text.isEmpty()) {
        // CR LF is reduced first, otherwise each paragraph would end in a stray carriage return.
        folie.text = QString(a.Text).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(u'\n');
        // Bullet format: "Nummerierung" numbers, "Unnummeriert" bullets, "Ohne" none.
        folie.aufzaehlung = a.Aufzaehlung == 0 ? 2 : a.Aufzaehlung == 1 ? 1 : 0;
    }
    const auto seiten = TabellenSeiten(zeilen, kopf, a.ZeilenProFolie);
    for (size_t p = 0; p < seiten.size(); ++p) {
        if (p > 0) {
            if (!mitTabelle) break;
            neu.folien.push_back(std::move(folie));
            // The moved-from slide is replaced by a fresh one; later pages thus carry neither the
            // text nor the chart.
            folie = TFolie{};
            folie.layout = wahl.layout;
            folie.titel = Zeilen(a.Titel) + QStringLiteral(" Seite: ") + QString::number(p + 1);
        }
        if (mitTabelle) {
            TFolienTabelle t;
            t.spalten = spalten;
            t.kopfzeilen = kopf;
            // For one head row and page (5,4) this is 5 rows, filled from grid rows 0 and 5 to 8.
            // The cells lie row by row, and TabelleSchreiben relies on there being rows times
            // columns of them.
            t.zeilen = kopf + seiten[p].second;
            t.schrift = schrift;
            t.zeilenHoehe = schrift + 5;
            t.zellen.reserve(size_t(t.zeilen) * size_t(spalten));
            auto zeileAnhaengen = [&](int r) {
                for (int c = 0; c < spalten; ++c) t.zellen.push_back(PowerpointZellText(grid.Zelle(c, r), a.Genauigkeit));
            };
            for (int r = 0; r < kopf; ++r) zeileAnhaengen(r);
            for (int r = seiten[p].first; r < seiten[p].first + seiten[p].second; ++r) zeileAnhaengen(r);
            t.ort = TabelleEinpassen(platz[size_t(wahl.objekt - 1)].ort, t.zeilen * t.zeilenHoehe, a.Position, textOrt);
            folie.tabellen.push_back(std::move(t));
        }
        // This has to follow the table of the first slide, because it changes the placeholder
        // number that the table has just used.
        if (p == 0 && chart) {
            // The chart takes the other object placeholder, which later tables then use too.
            wahl.objekt = a.Position == 4 ? 2 : (wahl.objekt == 2 ? 3 : 2);
            folie.bilder.push_back({GrafikEinpassen(platz[size_t(wahl.objekt - 1)].ort, BildPunkte(bild), a.Position, textOrt),
                                    Png(bild)});
        }
    }
    neu.folien.push_back(std::move(folie));
    // Every slide of the export carries the footer and the slide number.
    for (size_t i = erste; i < neu.folien.size(); ++i) FolieAbschliessen(neu.folien[i]);
    return Ausgeben(std::move(neu), neueDatei);
}

bool DBTabellenFolien(const TFolienAuswahl& auswahl, QSqlQuery& abfrage, const TGrafikModell* chart) {
    if (!abfrage.isActive() && !abfrage.exec()) {
        DiagnoseText = QStringLiteral("DBTabellenFolien: ") + abfrage.lastQuery();
        MeldungImmer(QStringLiteral("Die Abfrage kann nicht geöffnet werden: ") + abfrage.lastError().text(), 1);
        return false;
    }
    TAbfrageTabelle tabelle;
    // The record describes the fields even when the query returns no rows, so the head row is
    // always there.
    const QSqlRecord satz = abfrage.record();
    tabelle.spalten = satz.count();
    QStringList namen;
    for (int c = 0; c < satz.count(); ++c) namen << satz.fieldName(c);
    tabelle.zeilen.push_back(namen);
    // A forward-only query cannot jump back, so a fresh one is entered with next(). Otherwise
    // first() rewinds a query that was already read from.
    bool weiter = abfrage.isForwardOnly() && abfrage.at() == QSql::BeforeFirstRow ? abfrage.next() : abfrage.first();
    for (; weiter; weiter = abfrage.next()) {
        QStringList werte;
        for (int c = 0; c < tabelle.spalten; ++c) werte << abfrage.value(c).toString();
        tabelle.zeilen.push_back(werte);
    }
    TFolienAuswahl a = auswahl;
    // Row 0 is the field names, whatever number of head rows was chosen.
    a.Kopfzeilen = 1;
    return TabellenFolien(a, tabelle, chart);
}

bool GrafikFolie(const QString& titel, const QImage& bild) {
    if (bild.isNull()) {
        DiagnoseText = QStringLiteral("GrafikFolie");
        MeldungImmer(BildFehlerText(), 1);
        return false;
    }
    bool neueDatei = false;
    TPraesentation neu = Arbeitskopie(neueDatei);
    TFolie f;
    f.layout = TFolienLayout::Objekt;
    f.titel = Zeilen(titel);
    // Pasted at its own size, smaller when the object placeholder is too small, and centred there.
    const QRectF feld = LayoutPlatzhalter(f.layout)[1].ort;
    QSizeF groesse = BildPunkte(bild);
    // A picture of 1600 by 900 pixels is 1200 by 675 points; in a field of 648 by 356.4 it shrinks
    // by 0.528 to 633.6 by 356.4.
    if (groesse.width() > feld.width() || groesse.height() > feld.height())
        groesse.scale(feld.size(), Qt::KeepAspectRatio);
    QRectF ort(QPointF(), groesse);
    ort.moveCenter(feld.center());
    f.bilder.push_back({ort, Png(bild)});
    neu.folien.push_back(std::move(f));
    return Ausgeben(std::move(neu), neueDatei);
}

bool PowerpointExportAusfuehren(int art, const TFolienAuswahl& auswahl, const TZellenTabelle* grid,
                                QSqlQuery* abfrage, const QImage& bild, const TGrafikModell* chart) {
    int typ = art;
    // A query with a chart but no grid also becomes a picture slide when "Grafik" is chosen.
    if ((art == 2 || art == 3) && auswahl.AlsGrafik && !(grid && chart)) typ = 1;
    if (typ == 1) return GrafikFolie(auswahl.Titel, bild);
    if (typ == 2 && grid) return TabellenFolien(auswahl, *grid, chart);
    if (typ == 3 && abfrage) return DBTabellenFolien(auswahl, *abfrage, chart);
    // An unknown kind or a missing source ends here without a message.
    return false;
}

bool GliederungEinlesen(const QString& datei, QStringList& zeilen) {
    // A missing file has size 0, passes this test and is reported by the read below.
    if (QFileInfo(datei).size() > GroessteGliederung) {
        MeldungImmer(QStringLiteral("Die Datei ") + datei + QStringLiteral(" ist größer als 1 MB und wird nicht eingelesen."), 1);
        return false;
    }
    QString fehler;
    // Read into a local list, so the caller's lines stay as they were on failure.
    QStringList gelesen;
    if (!TextDateiZeilenLesen(datei, gelesen, &fehler)) {
        MeldungImmer(fehler, 1);
        return false;
    }
    zeilen = gelesen;
    return true;
}

bool GliederungSpeichern(const QString& datei, const QStringList& zeilen) {
    QString fehler;
    if (TextDateiZeilenSchreiben(datei, zeilen, true, &fehler)) return true;
    MeldungImmer(fehler, 1);
    return false;
}

// Looks at the pointer directly, since asking for the name should not create a session.
QString PraesentationDatei() { return OffenePraesentation ? OffenePraesentation->datei.Datei() : QString(); }

void PraesentationSchliessen() { OffenePraesentation.reset(); }

void PowerpointInitialisieren() {
    OffenePraesentation.reset();
    PowerpointVorgabenLesenSchreiben(true);
}

void PowerpointFinalisieren() {
    // Stores the presets as they stand now, including changes made during the run.
    PowerpointVorgabenLesenSchreiben(false);
    OffenePraesentation.reset();
}
