#pragma once
// The small input routines that ask the limits of a table or chart before an evaluation:
// output limits (plain, positive, in months), limits with class width for class tables (the
// analysis presets and the spare-parts class table), and the presets of the minimal sample-size
// table. The checks are plain functions; each dialog repeats until its input passes or the user
// cancels, and stores only what passed.

#include "basistypen.h"
#include "port.h"

#include <QString>
#include <QStringList>

struct TOKG_Record;

// The input rows: `texte` holds the two title lines and one label per row; `werte` come in and
// go back. Kind 0 text rows, 1 list rows, 2 typed rows (integers, the last one real). True on
// OK. Headless: cancelled.
extern Port<bool(QStringList& werte, const QStringList& texte, int art)> GrenzenEingabeDialog;

// The class state of the spare-parts class table.
extern Extended KlassenUGr, KlassenOGr, KlassenBreite;
extern Integer KlassenAnzahl;
// Back to empty (tests, program start).
void AusgabeKlassenZuruecksetzen();

// The refusal of an output-limit pair: "Ungültige Grenzenvorgabe !", with `positiv` also
// "Grenzwerte müssen > 0 sein !"; empty when the pair passes.
QString AusgabegrenzenFehler(Extended unten, Extended oben, bool positiv);

// The check of limits with class width. A width giving more than 2000 classes is replaced by
// round(range / 2000) + 1, or range / 2000 where that would not lie below the upper limit, with
// "Klassenbreite ungeeignet !" and "Minimale Breite: " and the width.
struct TKlassenPruefung {
    bool ok = false;
    QString meldung;    // shown when not ok (empty: nothing to show)
    Extended breite = 0; // the width to show next
    Integer anzahl = 0;  // the class count when ok
};
TKlassenPruefung KlassierungPruefen(Extended ugr, Extended ogr, Extended breite, bool t0Pruefung);
// The same for the spare-parts class table: beyond 2000 classes or below 1 the width becomes
// range / 100 with "Vorgeschlagene Klassenbreite: ".
TKlassenPruefung AusgabeKlassenPruefen(Extended ugr, Extended ogr, Extended breite, bool t0Pruefung);
// The lines the sample-size presets fail (empty when they pass).
QStringList StichprobenumfangFehler(const TOKG_Record& r);

bool AusgabegrenzenDialog(const QString& titel1, const QString& titel2, Extended faktor);
bool AusgabegrenzenPositivDialog(const QString& titel, bool positiv, Extended faktor);
bool AusgabegrenzenMonateDialog(Extended faktor);
bool KlassierungsVorgabeDialog(bool t0Pruefung, Extended& ugr, Extended& ogr, Integer& anzahl, Extended& breite);
// Fills the class state from the presets when it is empty.
void AusgabeKlassenVorbelegen();
bool AusgabeKlassenDialog(bool t0Pruefung);
bool StichprobenumfangVorgabenDialog();
