#pragma once
// The sample-size tab without widgets: the table of upper confidence bounds (OKG) of the
// failure fraction over sample sizes n and event counts k at a confidence level, and the rule
// of the proportion estimate dialog that finds one of n, k, confidence and OKG from the other
// three. The binomial routines themselves are those of binomialplanung.h.

#include "basistypen.h"
#include "zellentabelle.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct TOKG_Record;

// The OKG table as a cell table: row 0 the headers ("Stichprobenumfang: " and one column per
// event count), column 0 the sample size; cells with k >= n stay empty. Values are kept as
// numbers and written as text (fixed, 3 decimals) when a cell is read, so a million rows stay
// small.
class TOKGTabelle : public TZellenTabelle {
public:
    int RowCount() const override { return zeilen_ + 1; }
    int ColCount() const override { return spalten_ + 1; }
    QString Zelle(int spalte, int zeile) const override;
    // The table is computed, not typed: writing changes nothing.
    void ZelleSetzen(int, int, const QString&) override {}
    int FixedRows() const override { return 1; }
    int FixedCols() const override { return 1; }

    // Empties the table.
    void Leeren();
    // The value of a cell (row 1.. size, column 1.. event count); NaN for an empty cell.
    double Wert(int spalte, int zeile) const;

    Integer MinUmfang = 0, MinEreignisse = 0;
    Extended Konfidenz = 0;

private:
    friend bool OKGTabelleFuellen(const TOKG_Record&, TOKGTabelle&,
                                  const std::function<bool(Integer, Integer)>&);
    int spalten_ = 0, zeilen_ = 0;
    std::vector<double> werte_; // row-major, NaN for empty cells
};

// The header of the column of k events: "1" + " Ereigniss" for one, else k + " Ereignisse".
QString EreignisSpaltenText(Integer k);
// "Konfidenzniveau: " + the level in fixed form (8 significant digits, 3 decimals).
QString KonfidenzText(Extended konfidenz);
// Fills the table from the presets; `weiter(zeile, zeilen)` is asked after each row and stops
// the filling by answering false (the rows done stay). False when stopped.
bool OKGTabelleFuellen(const TOKG_Record& vorgaben, TOKGTabelle& tabelle,
                       const std::function<bool(Integer zeile, Integer zeilen)>& weiter = {});

// The four quantities of the proportion estimate dialog, in the order of its target choice.
enum class TOKGGroesse { Probandenanzahl = 0, Ereignisse = 1, Konfidenz = 2, OKG = 3 };

// What the dialog shows after a calculation.
struct TOKGSchaetzung {
    bool korrekt = false;  // every read field was valid
    QString ziel;          // text of the target field (empty without result)
    QString meldung;       // collected messages; shown when not empty
};

// Reads the three fields other than the target (texts in the order of `TOKGGroesse`; the
// target's text is ignored): Probandenanzahl an integer > 0, Beobachtete Ereignisse an integer
// >= 0 and not above Probandenanzahl, Konfidenzniveau and Obere Konfidenzgrenze reals strictly
// between 0 and 1. With all three valid it computes the target.
TOKGSchaetzung OKGSchaetzen(TOKGGroesse ziel, const QStringList& texte);
// "Eingaben korrekt" or "Eingaben nicht korrekt!".
QString OKGKorrektText(bool korrekt);

// The explanation of the sample-size tab, one entry a line.
QStringList StichUmfangErlaeuterung();
// The lines of the tab's short description.
QStringList StichUmfangHinweis();
