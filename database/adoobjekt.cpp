/*
 * Ties the block-wise reading of a dataset to the user interface. FetchInit installs two
 * callbacks: one counts blocks, refreshes the status text and polls the Esc key, the other resets
 * cursor, text and button at the end. Abort flag, block counter and button pointer sit in one
 * shared object, so they describe one running read at a time. ADOObjectAnlegen has to run before
 * the global pointer is used, and ADOObjectFreigeben sets it back to null.
 */
#include "adoobjekt.h"

#include "nachrichten.h"
#include "optionswerte.h"
#include "rechenstatus.h"
#include "verbindungsarten.h"

TADOObject* ADOObject = nullptr;

bool TADOObject::Query1FetchProgress(TDatenmenge& d) {
    if (!d.Active()) return false;
    const bool esc = NachrichtenVerarbeitenTaste(27);
    if (esc || FCancelAsyncLoad) {
        StatusTextSetzen(QStringLiteral("Abfrage wird abgebrochen, bitte warten ..."));
        CursorSetzen(0);
        // Keeps the abort standing after the key press is consumed: a further callback stops as
        // well, until FetchInit or ADOObjectInit clears the flag.
        FCancelAsyncLoad = true;
        // The result is cut off: it must not read as complete.
        RechenStatus = StatusNutzerAbbruch;
        if (CancelBtn) CancelBtn->Enabled = false;
        return false;
    }
    ++SatzNummer;
    if (SatzNummer == 1 || SatzNummer % 1000 == 0) {
        if (CancelBtn) {
            CancelBtn->Visible = true;
            CancelBtn->Enabled = true;
        }
        FetchStatusZeigen(d);
    }
    NachrichtVerarbeiten();
    return true;
}

void TADOObject::Query1EndProgress(TDatenmenge& d) {
    AbfrageEnde(&d, true);
}

void TADOObject::ADOObjectInit() {
    FCancelAsyncLoad = false;
    CancelBtn = nullptr;
}

void TADOObject::FetchInit(TDatenmenge* abfrage) {
    if (!ADOFetchNutzen || !abfrage) return;
    FCancelAsyncLoad = false;
    SatzNummer = 0;
    if (!FetchingAktivieren(abfrage)) return;
    abfrage->Modus.AsyncFetch = true;
    // Both lambdas hold a bare pointer to this object, so it has to outlive the dataset's use of
    // them.
    abfrage->OnFetchProgress = [this](TDatenmenge& d) { return Query1FetchProgress(d); };
    abfrage->OnFetchComplete = [this](TDatenmenge& d) { Query1EndProgress(d); };
}

void TADOObject::FetchEnde(TDatenmenge* d) {
    if (!ADOFetchNutzen) return;
    if (d) d->Modus.AsyncFetch = false;
    if (CancelBtn) {
        CancelBtn->Visible = false;
        CancelBtn->Enabled = false;
    }
}

bool TADOObject::FetchingAktivieren(TDatenmenge* d) {
    if (!ADOFetchNutzen || !d) return false;
    if (CancelBtn) CancelBtn->Visible = false;
    d->Close();
    if (FetchingMoeglich(d)) {
        d->Modus.AsyncFetch = true;
        return true;
    }
    FetchEnde(d);
    return false;
}

bool TADOObject::FetchingMoeglich(const TDatenmenge* d) const {
    // The lines are joined and upper-cased first, so a lower-case "select" on the third line is
    // found too.
    if (d && d->Art == TDatenmengenArt::Abfrage &&
        !d->SQL.join(u'\n').toUpper().contains(QStringLiteral("SELECT")))
        return false;
    return ADOFetchNutzen && d && IsServerDataset(d);
}

bool TADOObject::IsServerDataset(const TDatenmenge* d) const {
    if (!d) return false;
    const TVerbindung* v = d->Verbindung();
    return IstSQLServer(v) || IstOracle(v);
}

void TADOObject::AbfrageEnde(TDatenmenge* d, bool) {
    // The dataset's controls are the frames' own; they follow the status message.
    CursorSetzen(0);
    StatusTextSetzen(QString());
    FetchEnde(d);
}

bool TADOObject::FetchAktiviert(const TDatenmenge* d) const {
    return d && d->Modus.AsyncFetch;
}

bool TADOObject::KXVDataSetIsFetching(const TDatenmenge*) const {
    return false;
}

// KXVDataSetIsFetching returns false for every dataset, so the loop body is not entered and the
// call returns at once.
void TADOObject::KXVFetchPause(TDatenmenge* d) {
    while (KXVDataSetIsFetching(d)) NachrichtenVerarbeitenTaste(0);
}

void TADOObject::FetchStatusZeigen(const TDatenmenge& d) {
    StatusTextSetzen(QStringLiteral("Abfrage läuft ") + QStringLiteral(" - ") +
                     QStringLiteral("%1 Sätze geladen").arg(d.RecordCount()) +
                     QStringLiteral(" <ESC=Abbruch>"));
}

void ADOObjectAnlegen() {
    // A second call keeps the existing object with its counter and button.
    if (ADOObject) return;
    ADOObject = new TADOObject();
    ADOObject->ADOObjectInit();
}

void ADOObjectFreigeben() {
    delete ADOObject;
    ADOObject = nullptr;
}
