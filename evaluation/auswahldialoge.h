#pragma once
// The small choice dialogs of the evaluation: description and file name of a sample, the model
// of a sample with one event, one model type from the list of types, the candidates of the
// best-distribution search, and the editor of a text file. The rules are plain functions; the
// dialogs they show are ports (headless: cancelled) that the widgets install at start-up.

#include "basistypen.h"
#include "port.h"

#include <QList>
#include <QString>
#include <QStringList>

// The question dialog with named answers: question, answer texts and their codes, the code
// preselected; the chosen code, 27 when cancelled. Headless: 27.
extern Port<Word(const QString& frage, const QStringList& antworten, const QList<Word>& codes,
                 Word vorwahl)>
    FrageMitAntworten;
// The single-choice list dialog: caption, preselected entry, entries; the chosen entry in
// `gewaehlt`; true when confirmed. Headless: false.
extern Port<bool(const QString& titel, const QString& vorwahl, const QStringList& liste,
                 QString& gewaehlt)>
    EinzelAuswahlDienst;

// The model type chosen last (-1 none yet; 55 and 66 the best parametric and non-parametric
// entries).
extern Integer LetzteModellWahl;
// The file name chosen last for saving a sample.
extern QString LetzterStichprobendateiname;
// Files above this size (bytes) go to the desktop's viewer without a question.
inline constexpr qint64 EditorMaxGroesse = 61999;

// Asks description, comment and unit of a sample; description and unit must not be empty
// (the dialog opens again). The trimmed texts are stored only when accepted; false when
// cancelled.
bool StichprobenkennzeichnungDialog(QString& beschreibung, QString& kommentar, QString& einheit);
// The save dialog for a sample text file; asks again when the user declines to overwrite an
// existing file. Empty when cancelled.
void StichprobendateiNameWaehlen(QString& datei);
// Exponential (1) or Weibull (2) for a sample with one event; -1 when cancelled.
Integer EinEreignisVerteilungWaehlen(const QString& kontext);
// The entries of the model list: the long names of the types from `ersterTyp` to `letzterTyp`
// (placeholders skipped, test distributions only with `mitTests`, series with `mitReihen`),
// with `besteEintraege` also the best entries (the non-parametric one unless
// `ohneBesteReihe`). `vorwahl` is the entry of `LetzteModellWahl`.
void VerteilungslisteFuellen(QStringList& liste, QString& vorwahl, Integer& letzterTyp,
                             Integer& ersterTyp, const QString& kontext, bool mitTests,
                             bool besteEintraege, bool ohneBesteReihe, bool mitReihen);
// Lets the user choose one model type from that list ("Verteilungstyp wählen für :" +
// `kontext`); the chosen type (0 when no name matched, 55/66 for the best entries) or -1 when
// cancelled, also stored in `LetzteModellWahl`.
Integer VerteilungstypWaehlen(const QString& kontext, bool mitTests, bool besteEintraege,
                              bool ohneBesteReihe, bool mitReihen);
// The include/exclude dialog of the models of `gruppe` taking part in the best-distribution
// search; sets their function marks. The number included, 0 when cancelled.
Integer BesteVerteilungKandidatenWaehlen(const QString& kontext, Integer gruppe);
// The candidate group of the model selection's choice (0 best, 1 parametric, 2 series; a
// chosen single model offers every group, 0).
Integer KandidatenGruppeDerModellwahl();
// True when `datei` is above `EditorMaxGroesse` bytes or its size cannot be read.
bool DateiFuerEditorZuGross(const QString& datei);
// Chooses the editor of a text file: a large file, or the answer "Windows-Write ", opens it in
// the desktop's viewer (true); otherwise false and the caller opens its own editor
// (`vorgabeCode` 6 also means the viewer).
bool TextdateiBearbeiten(const QString& datei, Word vorgabeCode);

// Restores the ports and the remembered choices (tests).
void AuswahlDialogeZuruecksetzen();
