#pragma once
// The rules of the renewal set-up dialog: where the distributions F (lifetime of the renewed
// items), F1 (first renewal) and G (repair time) come from. The dialog's state is a plain record
// (items, visible and enabled controls, texts) that the rules below change; the dialog widget
// only mirrors it. The run `ErneuerungsVorgabenAusfuehren` prepares the record, shows it through
// the given runner and writes the choices into the analysis presets and `ErneuMerk`.

#include "basistypen.h"

#include <QString>
#include <array>
#include <functional>

// Visible and enabled state of one control (its own, not its parent's).
struct TSchalterZustand {
    bool sichtbar = true;
    bool aktiv = true;
};

// The controls of the dialog that carry behaviour. Radio groups 1..7 (element 0 unused):
// 1 source of F, 2 source of F1, 3 source of G, 4..6 evaluation of the sample of F, F1, G,
// 7 the residual-life characteristic.
struct TENInitZustand {
    Integer frage = 0;                   // the renewal question of the run
    QString titel;                       // window caption
    std::array<Integer, 8> item{};       // chosen item of each radio group
    std::array<TSchalterZustand, 8> gruppe{};
    TSchalterZustand panelF, panelF1, panelG, panel2, panel5, panel6, rndPanel, sicherheitsPanel;
    TSchalterZustand label2, edit1, label4, label9, label3, edit2, label5, begriffe, bitBtn5;
    TSchalterZustand beibehaltenBox;     // "Vorgaben beibehalten"
    QString label2Text;                  // "ab T" or "Restnutzungsdauer ab"
    QString edit1Text, edit2Text, edit3Text, edit4Text, sicherheitText; // T, E(Y), characteristic,
                                                                        // reference, level
    std::array<QString, 3> memo;         // data sources of F, F1, G
    bool beibehalten = false;            // "Vorgaben beibehalten" ticked
    bool gruppe7Fokus = false;           // "Erwartungsw." takes the focus
};

// Remembered between runs: the state of "Vorgaben beibehalten", the best-distribution flags of
// F, F1, G, and the residual-life start T of the last dialog.
extern bool ENVorgabenBeibehalten;
extern std::array<bool, 3> ENBesteVerteilung;
extern Extended ENRestnutzungMerk;
// Set by the spare-parts planning: the next run takes the presets without showing the dialog
// (keeping F); F1 is fixed to the residual life from 0 (interval planning).
extern bool ENEinmalUebernehmen;
extern bool ENIntervallplanung;

// Steps before the dialog shows: layout by question (fixing F1 and G for 8, 9, 20, 21 in the
// presets), the remembered items brought into range, the edit texts and the window rules.
void ENInitVorbereiten(TENInitZustand& z);
// The rules of showing: interval planning, click rules, caption, memos and the check box.
void ENInitZeigen(TENInitZustand& z);
// Click rules of radio groups 1..3, 7 and of the sample-evaluation groups 4..6 (and their
// buttons "F(t)", "F1(t)", "G(t)"), and of "Vorgaben beibehalten".
void ENGruppe1Klick(TENInitZustand& z);
void ENGruppe2Klick(TENInitZustand& z);
void ENGruppe3Klick(TENInitZustand& z);
void ENAuswertungKlick(TENInitZustand& z, Integer verteilung); // 0 F, 1 F1, 2 G
void ENBeibehaltenKlick(TENInitZustand& z);
void ENGruppe7Klick(TENInitZustand& z);
// Each memo shows its remembered source; its keep flag is set exactly when that is not empty.
void ENMemoInit(TENInitZustand& z);
// Clears every memo whose keep flag is off.
void ENMemoKontrolle(TENInitZustand& z);
// The keys the T, reference and E(Y) fields take: "+" to "9", "E", "e", the decimal separator,
// "!" to "(" and control codes 1..27.
bool ENTasteZulassen(QChar taste);
// A key the field took: clears the keep flag of F1 (`verteilung` 1) or G (2) and runs the
// memo rule.
void ENFeldTaste(TENInitZustand& z, Integer verteilung);
// The check on "Start": stores the visible fields; every invalid one shows its message
// (skipped in quiet mode). False keeps the dialog open, also for a level outside
// (0.001; 0.999] with question 21.
bool ENInitPruefen(TENInitZustand& z);
// Closing in any way: the items into `ErneuMerk`; unticked "Vorgaben beibehalten" clears the
// keep flags; its state is remembered.
void ENInitSchliessen(const TENInitZustand& z);
// After acceptance: the choices into the presets; false with a message for a negative T or
// E(Y). `f1NichtMerken` leaves the remembered items of F1 as they were.
bool ENInitUebernehmen(const TENInitZustand& z, bool f1NichtMerken);
// The whole set-up: prepare, show through `zeigen` (true when closed by "Start"), take over.
// True when accepted and valid. The remembered T is written on every path.
bool ErneuerungsVorgabenAusfuehren(bool f1NichtMerken,
                                   const std::function<bool(TENInitZustand&)>& zeigen);
// Back to the start values (tests, program start).
void ErneuerungsVorgabenZuruecksetzen();
// Unticks and disables "Vorgaben beibehalten".
void ENBeibehaltenAus(TENInitZustand& z);
