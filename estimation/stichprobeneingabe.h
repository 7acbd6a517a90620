#pragma once
// The current sample: its state globals, emptying it, taking a sample from a text memo, the
// classification into 100 classes within the limits, the preparation for the analyses, its
// name, its evaluability and the sample lines of chart headings.

#include "basistypen.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>

// Largest sample size a reader accepts; a multiplicity beyond it is refused, so a mistyped
// count cannot exhaust the memory or overflow the 32-bit counts.
inline constexpr Integer StichprobenumfangMax = 100000000;
// Largest sample text file that is read whole (a value per line: about ten million values).
// Its text takes twice that in memory, so a larger file is refused before it is read.
inline constexpr qint64 StichprobenDateiGroesstens = 100LL * 1024 * 1024;
// Bytes of working memory one sample value takes through reading, preparing and analysing
// (the sample object's columns, the data matrix with its empirical columns, sort space).
inline constexpr Int64 SpeicherJeStichwert = 256;

// The multiplicity k of a sample line "x:k" (1 without a colon); `wertText` becomes the part
// before the colon. 0 when k is not a whole number from 1 to `StichprobenumfangMax`
// ("3.5", "1e20", "0", "-1", "3:4"): the line then counts as an invalid value.
Integer StichVielfachheit(QStringView zeile, QStringView& wertText);
// Most values a sample may have now: `StichprobenumfangMax`, and at most half of the working
// memory available now at `SpeicherJeStichwert` bytes each.
Int64 StichprobenumfangGrenze();
// True when `anzahl` values stay within `grenze`; otherwise false with a message naming the
// count and the memory.
bool StichprobenumfangTragbar(Int64 anzahl, Int64 grenze = StichprobenumfangGrenze());

// Source kind of the current sample: '&' empty, 'A' text file, 'M' text memo, 'O' object of
// the sample list, 'T' built-in test series, 'X' data sheet.
extern char16_t DatenmatrixArt;
// Source name of the current sample (file path or sheet name).
extern QString AktQuellenName;
// Censoring kind 0..3 of the current sample.
extern Word AktZensArt;
// Index of the current sample in the sample list, -1 for none.
extern Integer AktStichNummer;
// Values inside the sample limits: all, events, right-censored, left-censored.
extern Integer NutzAnzahl, NutzAusfaelle, NutzRechtsZens, NutzLinksZens;
// Smallest and largest value, for chart headings.
extern Extended AktStichMin, AktStichMax;
// The name last given by `AktuelleStichprobenbezeichnung`.
extern QString AktStichBezeichnung;
// Name of the last memo sample and the number of memo samples read.
extern QString MemoStichName;
extern Integer MemoStichZaehler;
// Name of a sample taken from a data sheet.
extern QString DatenblattStichName;
// Time-unit index of the current sample.
extern Integer StichZeiteinheit;
// Drawing limits of the charts.
extern Extended ZeichenUGrenze, ZeichenOGrenze;
// Why the current sample cannot be used, or empty.
extern QString StichprobenHinweis;
// The step last reached by the routines here (diagnosis only).
extern QString LetzterSchritt;

// Empirical summary values 1..9 (4 mean, 5 median, 6 variance, 7 deviation, 9 range) and a count.
struct TEmpirKennwerte {
    std::array<Extended, 10> wert{};
    Integer anzahl = 0;
};
extern TEmpirKennwerte EmpirKennwerte;

// Sample heading of the charts (texts 1..9) and the four chart caption texts.
extern std::array<QString, 10> GrafikStichKopf;
extern std::array<QString, 4> GrafikBeschriftung;

// Start-up state of the globals above; the parametric presets P1 = 2, P2 = 250, P3 = 0 and the
// best-distribution model.
void StichprobeEingabeInitialisieren();

// Empties the current sample.
void LeereDatenMatrix();
// Takes a sample in the sample text format from a list of lines; false (with a message and
// the status code) when it is refused, the current sample then left as it was. `quelle` 'X'
// takes it as the sample of a data sheet: source kind 'X', the memo name and count untouched
// and no message sent (the sheet reader names the sample and reports it itself).
bool StichprobeAusStringliste(const QStringList& zeilen, const QString& name, char16_t quelle = u'M');
// With kind 1 replaces the list by the format help; other kinds leave it empty.
void StichprobenStrukturListe(QStringList& zeilen, Integer art);
// Keeps the values inside fUGr..fOGr and classifies them into the 100 classes.
void StichWerte();
// Resets the status, then `StichWerte`.
void StichWerteNeu();
// `AktStichMax`, `AktStichMin` and the class width from the sample limits.
void KlassenbreiteSetzen();
// Clears the status, the characteristic values and all 300 class counts.
void KlassenLeeren();
// Prepares the loaded data matrix: counts, sort, limits, classes, empirical distribution.
bool StichprobeAufbereiten();
// Drawing limits from the presets when they form a range, else from the sample limits.
void ZeichengrenzenSetzen();
// `StichDatenGeladen`.
bool StichprobeEingelesen();
// False for an empty data matrix; otherwise whether the status lets the analysis go on.
bool DatenmatrixKontrolle();
// True when the sample has more than one value; otherwise status 9.
bool StichprobenumfangAusreichend();
// Why the events are not enough for an analysis, or empty.
QString StichprobenMangelText();
// Usable event count (-1 without a sample); warns with the context text when not usable.
Integer StichprobeAuswertbar(const QString& kontext);
// Name of the current sample ("Datenmatrix ist leer" when there is none).
QString AktuelleStichprobenbezeichnung();
// As above, the file-name part for file samples.
QString AktuelleStichprobenbezeichnungKurz();
// Fills the sample heading of the charts.
void GrafikStichprobenKopf();
// Caption of a censoring kind 0..5 (with a leading blank for 0..3 and 5).
QString ZensierungsartBezeichnung(Integer art);
// Column caption of a value kind 0..5.
QString WerteartBezeichnung(Integer art);
// The first existing file among the path and the folders the program would look in.
QString DateiPfadSuchen(const QString& pfad);
// false: saves both quiet switches and turns them on; true: restores them.
void SchalterSichern(bool wiederherstellen);
