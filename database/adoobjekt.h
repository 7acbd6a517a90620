#pragma once
// The one object of the database layer, `TADOObject`: while the option "ADOFetchNutzen" is on,
// queries on SQL Server and Oracle are read in blocks; between two blocks pending window
// messages are processed, the status text shows the records loaded (at the first and at every
// 1000th block) and Esc stops the reading: the records so far stay, and the status code is 97
// (user abort), so a cut-off result never passes for a complete one.

#include "basistypen.h"
#include "datenmenge.h"

// The cancel button a frame may hand over: the object shows and enables it through this record
// and the frame mirrors it.
struct TAbbruchSchalter {
    bool Visible = false;
    bool Enabled = false;
};

class TADOObject {
public:
    // Blocks fetched so far.
    Integer SatzNummer = 0;
    // The frame's cancel button, or none.
    TAbbruchSchalter* CancelBtn = nullptr;
    // Abort requested.
    bool FCancelAsyncLoad = false;

    // After every block: Esc (or an abort request) stops the reading with the status text
    // "Abfrage wird abgebrochen, bitte warten ..." and status 97; else the count goes up and
    // the status text shows it at the first and every 1000th block. False stops.
    bool Query1FetchProgress(TDatenmenge& datenmenge);
    // The reading ended: `AbfrageEnde` with display.
    void Query1EndProgress(TDatenmenge& datenmenge);
    // Clears the abort flag and the cancel button.
    void ADOObjectInit();
    // With the option on: clears the flag and the count and, when fetching can be switched on,
    // installs the two events on the query.
    void FetchInit(TDatenmenge* abfrage);
    // With the option on: clears the block reading and hides and disables the cancel button.
    void FetchEnde(TDatenmenge* datenmenge);
    // Option off: false. Hides the cancel button, closes the dataset and switches the block
    // reading on when `FetchingMoeglich`, else `FetchEnde` and false.
    bool FetchingAktivieren(TDatenmenge* datenmenge);
    // False for a query without "SELECT"; else the option is on, the dataset exists and it is
    // a server dataset.
    bool FetchingMoeglich(const TDatenmenge* datenmenge) const;
    // Its connection is SQL Server or Oracle.
    bool IsServerDataset(const TDatenmenge* datenmenge) const;
    // The default cursor, an empty status text and `FetchEnde`.
    void AbfrageEnde(TDatenmenge* datenmenge, bool anzeigen);
    // The block reading is switched on.
    bool FetchAktiviert(const TDatenmenge* datenmenge) const;
    // Reading runs inside `Open` here: a dataset is never still fetching afterwards.
    bool KXVDataSetIsFetching(const TDatenmenge* datenmenge) const;
    void KXVFetchPause(TDatenmenge* datenmenge);

private:
    void FetchStatusZeigen(const TDatenmenge& datenmenge);
};

// The object of the program run (null before the start-up and after the exit).
extern TADOObject* ADOObject;
void ADOObjectAnlegen();
void ADOObjectFreigeben();
