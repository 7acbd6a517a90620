#pragma once
// What a chart shows, as plain data: series with their points, the four axes, titles, legend,
// reference marks, marker line, hatched region, backdrop and the look of the chart-format file.
// Drawing, chart files, filters and exports work on this model; it needs no display.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <vector>

// A colour as $00BBGGRR (blue-green-red), or one of the two marks below.
using TFarbe = std::uint32_t;
// The chart's default colour: the renderer picks the series colour.
inline constexpr TFarbe FarbeStandard = 0x20000000;
// No colour at all (for example no middle colour of a gradient).
inline constexpr TFarbe FarbeKeine = 0x1FFFFFFF;
// White and black in the model's byte order.
inline constexpr TFarbe FarbeWeiss = 0xFFFFFF;
inline constexpr TFarbe FarbeSchwarz = 0x000000;

// Series kinds the program draws.
enum class TReihenArt { Linie, Balken, Querbalken, Flaeche, Punkte, Torte };
// Pen styles (in the order of the chart-format file's names).
enum class TStiftStil { Voll, Strich, Punkt, StrichPunkt, StrichPunktPunkt, Keiner };
// Brush styles (in the order of the chart-format file's names).
enum class TPinselStil { Voll, Keiner, Waagrecht, Senkrecht, Diagonal, GegenDiagonal, Kreuz, DiagKreuz };
// Arrangement of bar series: none (behind each other), side by side, stacked, stacked to 100 %,
// side by side over all, each stacked on itself.
enum class TBalkenAnordnung { Keine, Nebeneinander, Gestapelt, Gestapelt100, Seite, SelbstGestapelt };
// Label kind of an axis: automatic, none, values, point values, point texts.
enum class TLabelStil { Auto, Keine, Wert, Marke, Text };
// Shape of a point pointer.
enum class TZeigerForm { Rechteck, Kreis, Dreieck, DreieckUnten, Karo };
// What a series stands for besides plain data.
enum class TReihenRolle { Daten, Bezugspunkt, Markierungslinie, Statistik };

// A font.
struct TGrafikSchrift {
    QString Name = QStringLiteral("Arial"); // face
    int Groesse = 10;                       // points (pixels while `Pixel` is set)
    bool Pixel = false;                     // `Groesse` is a height in pixels (pictures)
    bool Fett = false, Kursiv = false, Unterstrichen = false, Durchgestrichen = false;
    TFarbe Farbe = FarbeSchwarz;
    bool operator==(const TGrafikSchrift&) const = default;
};

// A pen (frame, axis line, ticks, grid).
struct TGrafikStift {
    bool Sichtbar = true;
    TFarbe Farbe = FarbeSchwarz;
    TStiftStil Stil = TStiftStil::Voll;
    int Breite = 1;
    bool operator==(const TGrafikStift&) const = default;
};

// A brush.
struct TGrafikPinsel {
    TFarbe Farbe = FarbeWeiss;
    TPinselStil Stil = TPinselStil::Voll;
    bool operator==(const TGrafikPinsel&) const = default;
};

// A linear colour gradient (top to bottom unless `Richtung` says otherwise: 0 top-bottom,
// 1 bottom-top, 2 left-right, 3 right-left).
struct TGrafikVerlauf {
    bool Sichtbar = false;
    TFarbe Start = FarbeWeiss, Mitte = FarbeKeine, Ende = FarbeWeiss;
    int Richtung = 0;
    int Balance = 50;
    bool operator==(const TGrafikVerlauf&) const = default;
};

// One point of a series.
struct TGrafikPunkt {
    QString Label;               // category or mark text
    double X = 0, Y = 0;         // position
    TFarbe Farbe = FarbeStandard; // the series colour unless set
    bool Null = false;           // a gap: not drawn, not counted
    bool operator==(const TGrafikPunkt&) const = default;
};

// Value marks (labels beside the points) of a series.
struct TReihenMarken {
    bool Sichtbar = false;
    bool ZeigtWert = true;     // the value
    bool ZeigtLabel = false;   // the point's label
    bool ZeigtProzent = false; // the share of a pie slice
    bool ZeigtTitel = false;   // the series title
    int Winkel = 0;            // degrees
    int PfeilLaenge = 0;       // pixels; negative below the point
    bool AutoPosition = false; // placed by the chart
    bool Transparent = false;
    TFarbe Farbe = FarbeStandard; // backdrop of the mark
    TGrafikSchrift Schrift;
    bool operator==(const TReihenMarken&) const = default;
};

// One series.
struct TGrafikReihe {
    TReihenArt Art = TReihenArt::Linie;
    TReihenRolle Rolle = TReihenRolle::Daten;
    QString Titel;                 // legend text
    QString Name;                  // component name
    TFarbe Farbe = FarbeStandard;
    int StiftBreite = 1;
    TStiftStil StiftStil = TStiftStil::Voll;
    bool OhneLinie = false;        // marks only
    bool Treppe = false;           // step shape
    bool RechteAchse = false;      // bound to the right axis (else the left)
    bool Aktiv = true;
    bool ImLegende = true;
    bool Zeiger = false;           // point pointers shown
    TZeigerForm ZeigerForm = TZeigerForm::Rechteck;
    int BalkenBreite = 70;         // percent of the room of a category
    TBalkenAnordnung Anordnung = TBalkenAnordnung::Nebeneinander;
    TGrafikVerlauf Verlauf;        // gradient fill of bars, pies and areas
    bool Gefuellt = true;          // filled by the program (not a computed series)
    int Funktion = 0;              // statistics line kind 1..10; 0: plain values
    std::vector<int> Quellen;      // source series of a computed series
    QString WerteFormat;           // mask of the value marks
    TReihenMarken Marken;
    std::vector<TGrafikPunkt> Punkte;
    bool operator==(const TGrafikReihe&) const = default;
};

// One axis.
struct TGrafikAchse {
    QString Titel;
    bool Sichtbar = true;
    double Min = 0, Max = 100;
    bool Automatisch = true, AutoMin = true, AutoMax = true;
    double Schritt = 0;          // increment; 0 automatic
    QString Maske;               // label mask ("#,##0.00", "0.000E+00"); empty: general form
    bool Logarithmisch = false, Invertiert = false;
    TLabelStil LabelStil = TLabelStil::Auto;
    bool Kategorien = false;     // the bottom axis names categories (point labels)
    bool Datum = false;          // the values are day numbers shown as dates
    bool TitelSichtbar = true;
    bool Beschriftung = true;    // labels shown
    int LabelWinkel = 0;
    int LabelAbstand = 10;       // separation in percent
    int LabelGroesse = 0;        // 0 automatic
    bool LabelsMehrzeilig = false, LabelsAufAchse = true, LabelsErstesRunden = true;
    int TitelWinkel = 90;
    int TitelGroesse = 0;
    bool NebenStriche = true;    // minor ticks shown
    TGrafikSchrift TitelSchrift, LabelSchrift;
    TGrafikStift Linie, Striche, InnenStriche, NebenStricheStift, Gitter;
    bool GitterZentriert = false, StricheNurAnLabels = true;
    int InnenStrichLaenge = 0, StrichLaenge = 4, NebenStrichLaenge = 2, NebenStrichZahl = 3;
    double PositionProzent = 0, StartPosition = 0, EndPosition = 100;
    bool operator==(const TGrafikAchse&) const = default;
};

// A title, foot, sub-foot or sub-title.
struct TGrafikTitel {
    QStringList Zeilen;
    bool Sichtbar = true;
    int Ausrichtung = 1; // 0 left, 1 centred, 2 right
    bool RahmenAnpassen = true;
    TFarbe Farbe = FarbeKeine; // backdrop
    TGrafikStift Rahmen{false};
    TGrafikPinsel Pinsel;
    TGrafikSchrift Schrift;
    bool operator==(const TGrafikTitel&) const = default;
};

// The legend.
struct TGrafikLegende {
    bool Sichtbar = true;
    int Position = 0;        // 0 top, 1 bottom, 2 left, 3 right
    int ObenAbstand = 0;     // top offset
    int VertPosition = 10;   // vertical position of a side legend
    int FarbBoxBreite = 20;
    bool Schatten = false;
    bool Checkboxen = false;
    bool QuadratSymbole = true;
    bool Invertiert = false;
    TFarbe Farbe = FarbeWeiss;
    TGrafikSchrift Schrift;
    TGrafikStift Rahmen;
    bool operator==(const TGrafikLegende&) const = default;
};

// The vertical marker line of a drawing.
struct TMarkierung {
    bool Sichtbar = false;
    double X = 0;
    QString Text;
    bool operator==(const TMarkierung&) const = default;
};

// A hatched region of the bottom axis (for example a drawing limit).
struct TSchraffur {
    bool Sichtbar = false;
    double Von = 0, Bis = 0;
    TFarbe Farbe = 0x000080;
    TPinselStil Stil = TPinselStil::Diagonal;
    bool operator==(const TSchraffur&) const = default;
};

// A wall of the chart's box (kept for the chart-format file; drawn flat).
struct TGrafikWand {
    TFarbe Farbe = 0;
    TGrafikStift Rahmen;
    TGrafikPinsel Pinsel;
    bool Dunkel3D = true;
    int Groesse = 1;
    bool operator==(const TGrafikWand&) const = default;
};

// The chart: everything it shows.
struct TGrafikModell {
    TGrafikModell() { Rechts.Sichtbar = Oben.Sichtbar = Tiefe.Sichtbar = false; }
    int Breite = 800, Hoehe = 600;   // size in pixels the chart is laid out for
    std::vector<TGrafikReihe> Reihen;
    TGrafikAchse Unten, Links, Rechts, Oben, Tiefe;
    TGrafikTitel Titel, Fuss, UnterFuss, UnterTitel;
    TGrafikLegende Legende;
    TMarkierung Markierung;
    TSchraffur Schraffur;
    TFarbe Hintergrund = FarbeWeiss; // backdrop of the plot
    std::vector<TFarbe> Palette;     // colours of the applied layout theme; empty: none
    int Thema = -1;                  // applied layout theme; -1 none
    TGrafikVerlauf HintergrundVerlauf;
    bool DreiD = false;              // kept; drawn flat
    int DreiDProzent = 15;
    int PunkteProSeite = 0;          // 0: all points on one page
    QString Diagnose;                // last note of a chart routine
    // Look of the chart-format file that has no other place.
    bool AchsenZeigen = true, PunkteKappen = true;
    int RandLinks = 3, RandOben = 4, RandRechts = 3, RandUnten = 4;
    bool ZoomErlaubt = true;
    TFarbe PanelFarbe = FarbeWeiss;
    bool WaendeSichtbar = true;
    TGrafikWand WandLinks, WandUnten, WandHinten;
    TGrafikStift LegendenTrennlinien;
    // Keys of the chart-format file that the drawing does not use, "Section|Key" -> text.
    std::map<QString, QString> FormatZusatz;
    bool operator==(const TGrafikModell&) const = default;
};

// Index of the first series with exactly this title, -1 when none.
int ReiheMitTitel(const TGrafikModell& m, const QString& titel);
// Number of points of all series.
std::size_t PunkteGesamt(const TGrafikModell& m);
// Smallest and largest Y of the defined points of one series; false when it has none.
bool ReihenSpanne(const TGrafikReihe& r, double& min, double& max);
// The vertical axis a series is bound to.
TGrafikAchse& AchseDerReihe(TGrafikModell& m, const TGrafikReihe& r);
// Makes an axis automatic at both ends, or fixed at both ends.
void AchseAutomatisch(TGrafikAchse& achse, bool automatisch);
// The range an axis shows: its limits where fixed, at an automatic end the values of the
// active series bound to it (the left or right axis; the bottom axis takes the X values);
// an axis without values keeps its limits.
void AchsenBereich(const TGrafikModell& m, const TGrafikAchse& achse, double& min, double& max);
