#pragma once
// Names of results: labels and units of the result items -10..86, the items each result kind
// admits, captions of output kinds, methods, model choices, function kinds and time units,
// file-dialog filters of the settings files, the build-date text and the drawing step.

#include "basistypen.h"

#include <QString>
#include <array>

// Step of function tables and curves.
extern Extended ZeichenSchrittweite;
// Drawing limits remembered by the project and preset dialogs (lower, upper).
extern std::array<Extended, 2> GemerkteZeichenGrenzen;
// The copy of the drawing limits kept for the chart dialogs (lower, upper).
extern std::array<Extended, 2> GrafikZeichenGrenzen;

// Start values of the usage presets: zero, 1 lifetime unit per hour, 24 hours a day, 365
// days a year, the two lifetime-characteristic texts, today as project period; `GWEnde` and
// `GrundIS` 0.
void LDVorgabenSetzen();

// The build date in the user's date format; with time followed by "/" time "/" build number.
QString ProgrammDatumText(bool mitZeit);
// "Keine Begrenzung der Stichprobenwerte" or the limits `LaufMin`/`LaufMax`.
QString StichBegrenzungText();
// "RND-Kennwert: " and the residual-life measure of the renewal presets.
QString RNDKennwertText();
// Caption of distribution class 1..6; other classes leave the text unchanged.
void VerteilungsKlassenText(Integer klasse, QString& text);
// Caption of a model choice 0..3 (test plan and given parameters first).
QString ModellwahlText(Integer klasse, Integer typ, bool mitKonfidenz);
// `ModellwahlText` of the model-selection presets.
QString AktuellerModellwahlText();
// Label of result item n (-10..86); empty for other numbers.
QString ErgebnisBezeichnung(Integer n, bool mitTest);
// The label with its reference ("1.Standard-Quantil", "N pro  Flotte (EW)", ...).
QString ErgebnisBezeichnungMitBezug(Integer n, bool mitTest);
// The first item 0..86 whose label (either form) equals the text, -1 when none.
Integer ErgebnisNummer(const QString& text);
// Whether item n can be shown with the current sample and estimation state.
bool ErgebnisZulaessig(Integer n);
// Whether item n belongs to result kind 0..10 (kind 0 also needs the item selected and, with
// `pruefen`, admissible; kind 99 is the set of model items without sample).
bool ErgebnisArtZulaessig(Integer art, Integer n, bool pruefen);
// Position of a value in the first `letzterIndex` + 1 entries of a list, -1 when absent.
Integer IndexInListe(Integer wert, const Integer* liste, Integer letzterIndex);
// Unit of item n: the lifetime characteristic, its square, "Anzahl", "FID", the failure-rate
// unit, "Wkt." or empty.
QString ErgebnisEinheitText(Integer n);
// Caption of function kind 1..6, "Unbekannt" otherwise.
QString FunktionsArtText(Integer art);
// Long and short texts of the failure-rate unit (1 fit, 2 fid).
QString FitFidText(Integer einheit);
QString FitFidKurz(Integer einheit);
// "Lambda", "FIT" or "FID" by the option `FIT`.
QString LambdaEinheitText();
// Caption of output kind 0..14.
QString AusgabeArtText(Integer art);
// Caption of an analysis method; with `mitPlan` the test-plan kind after "Versuchsplanung".
QString AnalyseMethodeText(Integer methode, bool mitPlan);
// Caption of distribution choice 1..6 (the last one when parameters are given).
QString VerteilungsauswahlText(Integer wahl);
// A blank and the caption of model choice 1..5 (choice 4 with the type's long name).
QString ModellBezeichnung(Integer wahl, Integer typ);
// "Zahlen", "Tage", ... "Jahre" for units 0..6.
QString ZeiteinheitText(Integer einheit);
// Operating-time units 0..6; 99 the units 1 to 4 joined by ", ".
QString BetriebsZeiteinheitText(Integer einheit);
// 0 when the text equals the alternative (ignoring case), 1 + unit 0..5 by exact name, -1.
Integer BetriebsZeiteinheitIndex(const QString& text, const QString& alternative);
QString TextVerteilungsvergleich();
QString TextStichprobenvergleich();
QString TextElement();
// "Testdaten (nn)" of test series 1..11.
QString TextTestdaten(Integer nummer);
// TextTestdaten01() .. TextTestdaten11(): "Testdaten (01)" .. "Testdaten (11)".
// clang-format off
inline QString TextTestdaten01() { return TextTestdaten(1); }
inline QString TextTestdaten02() { return TextTestdaten(2); }
inline QString TextTestdaten03() { return TextTestdaten(3); }
inline QString TextTestdaten04() { return TextTestdaten(4); }
inline QString TextTestdaten05() { return TextTestdaten(5); }
inline QString TextTestdaten06() { return TextTestdaten(6); }
inline QString TextTestdaten07() { return TextTestdaten(7); }
inline QString TextTestdaten08() { return TextTestdaten(8); }
inline QString TextTestdaten09() { return TextTestdaten(9); }
inline QString TextTestdaten10() { return TextTestdaten(10); }
inline QString TextTestdaten11() { return TextTestdaten(11); }
// clang-format on

// "Testdaten (" number ")".
QString TextTestdatenNr(Integer nummer);
QString TextSPMin();
QString TextSPMax();
QString TextSPUmfang();
QString TextErwartungswert();
QString TextParameter3();
QString TextZeitpunktBeobachtungsende();
QString TextZeitpunktErwartungswert();
QString TextZeitpunktGewaehrleistungsende();
QString TextZeitpunktGrundinstandhaltung();
// Option QW1, QW2 or QW3 followed by " %-Quantil".
QString QuantilProzentText(Integer nummer);
// The option `NFaktor` as text.
QString NFaktorText();
QString TextFlotte();
// "DNT" or ".DNT".
QString DNTEndung(bool mitPunkt);
// The file name with the extension ".DNT"; with `pruefen` empty unless both files exist.
QString DNTDateiName(bool pruefen, const QString& dateiname);
// File-dialog filter of a settings-file kind.
QString DateiFilterText(Integer art);
// Step = |upper - lower drawing limit| / (`ZeiKlaZaNeu` + 1).
void ZeichenSchrittweiteSetzen();
// Takes the remembered drawing limits; true when the upper exceeds the lower.
bool ZeichenGrenzenUebernehmen();
