#pragma once
// One sample kept outside the data matrix, so that the project's sample list can hold several:
// header, values, censoring kind, source name and selection flags. It reads and writes the
// sample text file and copies itself into the current sample and back.
//
// Sample text file: line 1 designation, 2 comment, 3 unit, 4 censoring kind 0..3, then one
// value a line ("23:5" is 23 five times). A line "#" opens the next group: kind 1 the
// right-censored, kind 2 the left-censored values; kind 3 the first "#" the right-censored,
// the second the left-censored group; with kind 0 it is skipped. The four header lines count
// by position (an empty comment or unit is a blank line); blank lines among the values are
// skipped. A file whose line 4 is no kind and whose header has a blank line is refused.

#include "basistypen.h"
#include "dynmatrix.h"
#include "kanalkopf.h"

#include <QString>
#include <QStringList>
#include <memory>

class TParaRech;

class TStichprobenobjekt {
public:
    // Empty sample; takes its index and test-series number from the current state.
    TStichprobenobjekt();
    ~TStichprobenobjekt();
    TStichprobenobjekt(const TStichprobenobjekt&) = delete;
    TStichprobenobjekt& operator=(const TStichprobenobjekt&) = delete;

    Integer awe = 0;                          // values outside the preset limits
    bool ObjektDatenEingelesen = false;       // never set
    Integer fewe = 0;                         // invalid values met while reading
    QStringList UnlesbareZeilen;              // the first lines of a file read as no value
    Integer guwe = 0;                         // valid values stored while reading
    QString NqQuellenName;                    // source name, the key in the sample list
    Integer Zensierungsart = 0;               // censoring kind 0..3
    Integer InternTestReihenNummer = -1;      // built-in test series the sample came from, or -1
    Integer InternStichNummer = 0;            // index in the sample list
    std::unique_ptr<TDynMatrix> InternMatrix; // 8 columns: 1 events, 2 right-, 3 left-censored
    Kanal_Head InternStichKopf;
    TParaRech* InternParaRech = nullptr; // parametric results current when stored (not owned)
    bool StichAusgewaehlt = false;       // ticked in the sample list
    bool StichSichtbar = true;           // shown in the sample list
    Word InternZE_ART = 0;               // censoring kind taken over when stored
    QString Textdateiname;               // name of the sample text file

    // Clears the names and resets the value matrix.
    bool InitStichprobe();
    QString ReadBezeichnung() const { return InternStichKopf.KNam; }
    QString ReadKommentar() const { return InternStichKopf.Komm; }
    QString ReadLDMerkmal() const { return InternStichKopf.Dimension; }
    QString ReadDatenQuelle() const { return NqQuellenName; }
    void WriteDatenQuelle(const QString& pfad) { NqQuellenName = pfad; }
    // File-name part of the source name.
    QString ReadDatenQuelleKurz() const;
    Integer ReadZensierungsArt() const { return Zensierungsart; }
    // "unzensiert", "rechtszensiert", "linkszensiert", "beidseitig zensiert" or "ungültig".
    QString ReadZensierungsArtText() const;
    // Designation, comment and unit joined.
    QString MatrixStichprobenKopf() const;
    // The first three non-empty lines of a sample file joined (empty when it has none).
    QString TextStichprobenKopf(const QString& pfad) const;

    // Lets the user choose a sample file and reads it; the sample then becomes current.
    bool StichprobeFromTextFile();
    // Reads the named sample file the same way (no dialog); the sample then becomes current.
    bool StichprobeAusTextdatei(const QString& pfad);
    // Writes the sample file (through a temporary file); false when it cannot be written.
    bool StichprobeToTextFile(const QString& pfad);
    // Reads the text of a file and counts its non-empty lines; 0 (with a message) when it
    // cannot be opened or is empty.
    Integer TextdateiZeilenZaehlen(const QString& pfad, QString& text);
    // Takes the header, censoring kind and values of a sample text with `zeilenAnzahl`
    // non-empty lines into the own matrix (columns reserved once, progress in steps). False
    // (with a message) for a damaged header, a sample the machine cannot hold, or an abort.
    bool ZeilenEinlesen(const QString& text, Integer zeilenAnzahl);

    // False for an undefined value (counted in `fewe`) or one outside `LaufMin`/`LaufMax`
    // (counted in `awe`).
    bool WertKontrolle(Extended wert);
    // Counts of the own matrix into row 0, the count globals and `StichEin`; false (with a
    // message) below `StiMinimum`.
    bool Stichprobenanzahlen();
    // fUGr/fOGr, drawing limits and class width from the current data matrix.
    void Stichprobengrenzen();
    // Makes the own values current, then limits, sort and empirical distribution.
    bool Stichprobenempirik();
    // Summary of a read; false (with a message) below `StiMinimum`.
    bool Stichprobenkontrolle();
    // Values of the current data matrix outside lower..upper become undefined and are removed.
    bool StichprobengrenzenVorgeben(Extended unten, Extended oben);
    // Removes undefined values from columns 1..3 of the current data matrix.
    void UnbelegteWerteEntfernen();
    // Closes the gap at row r of a column of n rows.
    void LueckeSchliessen(Integer r, Integer spalte, Integer n);

    // Takes over the current sample; false when none is loaded.
    bool StichprobeFromMatrix();
    // Makes the object the current sample; returns `StichDatenGeladen`.
    bool StichprobeToMatrix();

private:
    // Reads the named sample file (the road of `StichprobeFromTextFile` after the dialog).
    bool StichprobeAusDatei(const QString& pfad);
    // Makes the own values, header and kind the current sample (without preparing it).
    void InDatenmatrix();
};
