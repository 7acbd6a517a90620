#pragma once
// Characteristic values of the current analysis by result item (-10..86): the value, its
// confidence bounds as numbers with their marks and as texts, the decimals each item is shown
// with, the not-rated note, and the renewal-based figures (spare parts between two times,
// residual useful life, maintenance, availability and recurrence figures). Works on the global
// analysis objects; a call leaves the user's model, parameters and presets as they were.

#include "basistypen.h"

#include <QChar>
#include <QString>

// One confidence bound: its number (undefined when there is none) and the mark shown in
// front of it (blank, '<' or '>').
struct TKennwertGrenze {
    Extended wert;
    QChar marke;
};

// Result slots of the last `KennwerteBerechnung` call, read by the caller right afterwards.
extern QString KennwertText;         // value text where the item builds one, else empty
extern QString UntereGrenzeText;     // lower bound text, "ohne" when there is none
extern QString ObereGrenzeText;      // upper bound text, "ohne" when there is none
extern QChar KennwertGrenzZeichen;   // blank exact, '<' lower bound only, '>' upper bound only
extern TKennwertGrenze UntereGrenze; // the lower bound behind `UntereGrenzeText`
extern TKennwertGrenze ObereGrenze;  // the upper bound behind `ObereGrenzeText`

// The result of the last `FunktionsWertBerechnen` and its caption ("F(t) bei t = ... = ...").
extern Extended FunktionsWertErgebnis;
extern QString FunktionsWertText;

// The value of item `nr` (undefined where it cannot be computed); with `mitGrenzen` also its
// confidence bounds. Fills the result slots above.
Extended KennwerteBerechnung(Integer nr, bool mitGrenzen);

// Decimal places with which item `nr` is shown for the value `wert`; never below 0.
Integer KennwertStellen(Integer nr, Extended wert);

// True when a time-like value lies beyond the last failure of an evaluable sample.
bool IstUnbewertet(Integer nr, Extended wert);
// " (unbewertet)" when `IstUnbewertet`, else empty.
QString UnbewertetText(Integer nr, Extended wert);
// Item 79: the largest failure (with "BewertungsGrenzenArt" also censored values) of an
// evaluable sample; undefined unless `berechnen`.
Extended BewertungsgrenzeWert(bool berechnen);

// Mean number of spare parts needed between the times `von` and `bis` for "NFaktor" objects.
Extended ErsatzteilAnzahl(Extended von, Extended bis);
// Mean residual useful life at age t.
Extended RND_Wert(Extended t);
// Kind 1 optimal maintenance interval, 2 instantaneous and 3 interval availability,
// 4 forward and 5 backward recurrence, 6 long-run availability, 7 renewal function, at t.
Extended IHOPT_Wert(Integer art, Extended t);

// Function value of the current model at t. Kind letters: 'A' failure rate in the "FIT" unit,
// 'I' failure rate in [fid], 'V'/'B' distribution, 'D' density, 'Z' reliability. With
// `fragen` the user chooses the kind and t (`art` and `t` are updated); 0 when cancelled.
// Undefined in the empirical-only model. Sets `FunktionsWertErgebnis` and its text.
Extended FunktionsWertBerechnen(bool modellDefiniert, bool alleArten, bool fragen, QChar& art,
                                Extended& t);
// The core: `art` of the current model at t; negative values become 0.
Extended ModellFunktionsWert(QChar art, Extended t);
// As `ModellFunktionsWert`, also accepting 'E' as the distribution; undefined in the
// empirical-only model and for a failing computation (status 0 first).
Extended ModellFunktionsWertGeschuetzt(QChar art, Extended t);
