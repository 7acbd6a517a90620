/*
 * Answers questions about the database behind a dataset or an alias, builds SQL names for it, and
 * wraps opening, editing, posting and sending in routines that report success as a bool. Names
 * follow the bound connection when there is one, otherwise the alias. Reasons for a failure go to
 * the shared DiagnoseText, which later calls overwrite, so it has to be read straight away. An
 * edit runs from DataSetBearbeiten through WertSetzen on the dataset to DataSetPosten, which on
 * request has ADOAenderungenSpeichern send the pending rows.
 */
#include "datenmengenwerkzeuge.h"

#include "adovorgaben.h"
#include "katalog.h"
#include "aliasregister.h"
#include "ausnahme.h"
#include "meldung.h"
#include "nachrichten.h"
#include "protokoll.h"
#include "sqlnamen.h"
#include "textbereinigung.h"
#include "verbindungsarten.h"
#include "werkzeuge.h"


Port<bool(const QString&)> FehlerListeDialog{"FehlerListeDialog", PortBedarf::Programm,
                                             [](const QString&) { return false; }};

namespace {

// The connection behind a dataset: the bound one, else the one its alias resolves to.
TVerbindung* VerbindungDer(TDatenmenge* d) {
    if (!d) return nullptr;
    return d->Connection ? d->Connection : ADOAliasVerbindung(DataSetAliasName(d));
}

// A name for SQL under the dataset's alias (its bound connection when it has one).
QString NameFuer(const TDatenmenge* d, const QString& name) {
    if (d && d->Connection) return NameSQL(d->Connection, name);
    return AliasNameSQL(DataSetAliasName(d), name);
}

// The connection text of a dataset as it may be shown.
QString AnzeigeVerbindungstext(const TDatenmenge* d) {
    // The const Verbindung creates nothing, so a dataset that has not been connected yet shows its
    // own text; the password is removed on both paths.
    const TVerbindung* v = d->Verbindung();
    return VerbindungsTextOhnePasswort(v ? v->ConnectionString : d->ConnectionString);
}

// The save of `ADOAenderungenSpeichern` itself; raises only on unexpected errors.
bool AenderungenSenden(TDatenmenge* d) {
    const TDatenmengeModus& m = d->Modus;
    // With other lock types Post has already written the row, so nothing is left to send and the
    // answer is true.
    if (m.LockType != ltBatchOptimistic || (m.CursorType != ctKeyset && m.CursorType != ctStatic))
        return true;
    // Set before the batch because the handler in ADOAenderungenSpeichern quotes DiagnoseText to
    // say which dataset failed.
    DiagnoseTextSetzen(d->Name);
    try {
        d->UpdateBatch();
        return true;
    } catch (const EDatenbankFehler& e) {
        DiagnoseTextSetzen(ADOEinstellungenText(d) + QStringLiteral(" - ") + e.Message());
        // A change on the current record is the user's own: the details are for developers.
        if (d->UpdateStatus() == usUnmodified || Entwicklerbetrieb) DatenbankFehlerZeigen(DiagnoseText);
        // The rows are still pending after a failed batch, so the caller can try again.
        return false;
    }
}

} // namespace

TVerbindung* AliasVerbindung(const QString& alias) {
    return ADOAliasVerbindung(alias);
}

Integer AliasServerArt(const QString& alias) {
    const TVerbindung* v = ADOAliasVerbindung(alias);
    if (IstOracle(v)) return 1;
    if (IstSQLServer(v)) return 2;
    if (IstAccess(v)) return 3;
    return 0;
}

bool IstSQLServerAlias(const QString& alias) {
    return SQLDialekt(ADOAliasVerbindung(alias)) == 2;
}

bool AliasDatenbankTypName(const QString& alias, QString& name) {
    // Set before the lookup so that the early return leaves a text that can be displayed.
    name = QStringLiteral(" nicht gefunden ");
    const TVerbindung* v = alias.isEmpty() ? nullptr : ADOAliasVerbindung(alias);
    if (!v) return false;
    // The protocol line for an unknown type below reuses this text, so it has to be set first.
    DiagnoseTextSetzen(alias + QStringLiteral(": ") + VerbindungsTextOhnePasswort(v->ConnectionString));
    name = ADOVerbindungsTypName(v);
    const int dialekt = SQLDialekt(v);
    if (dialekt == 0)
        ProgrammprotokollZeile(DiagnoseText + QStringLiteral(" unbekannter Datenbanktyp"));
    return dialekt == 4 || dialekt == 5;
}

QString AliasDatenquelleText(const QString& alias) {
    return DatenquelleText(ADOAliasVerbindung(alias));
}

void ADOQueryAliasZuweisen(TDatenmenge* abfrage, const QString& alias) {
    if (!abfrage || !AliasGeaendert(abfrage, alias)) return;
    DataSetAliasSetzen(abfrage, alias);
    VerbindungsEinstellungenSetzen(alias, ADOCursorTypeVorgabe, ADOTimeOutVorgabe);
}

void VerbindungUebernehmen(TDatenmenge* d, const TDatenmenge* quelle) {
    if (!d || !quelle || !AliasGeaendert(d, DataSetAliasName(quelle))) return;
    d->Connection = quelle->Connection ? quelle->Connection
                                       : ADOAliasVerbindung(DataSetAliasName(quelle));
    // With a connection the text is cleared, so the dataset keeps a single origin. The source's
    // text is taken over only when the source has no connection and its alias resolves to none.
    d->ConnectionString = d->Connection ? QString() : quelle->ConnectionString;
}

void ADOLeseVorgaben(TDatenmenge* abfrage) {
    if (abfrage) ADOVorgabenZuweisen(abfrage);
}

void ADOZugriffsModusMitTimeout(TDatenmenge* abfrage, Integer modus) {
    if (!abfrage) return;
    if (modus > 0) ADOZugriffsModusSetzen(abfrage, modus);
    // Tested after the mode is set, so a timeout changed by the mode is covered as well: 30
    // becomes 3600, 7200 stays. Tables and plain datasets keep theirs.
    if (abfrage->Art == TDatenmengenArt::Abfrage && abfrage->Modus.CommandTimeout < 3600)
        abfrage->Modus.CommandTimeout = 3600;
}

QString DataSetKommandoText(const TDatenmenge* d) {
    return d ? d->KommandoText() : QString();
}

QString DataSetTabellenname(const TDatenmenge* d) {
    return d && d->Art == TDatenmengenArt::Tabelle ? d->TableName : QString();
}

QString TabellennameSQL(const TDatenmenge* d) {
    const QString text = DataSetKommandoText(d);
    // A null dataset also gives an empty text, so d can be dereferenced below.
    if (text.isEmpty()) return {};
    const QString name = TabellenNameAusDatei(text);
    const TVerbindung* v = d->Connection ? d->Connection : ADOAliasVerbindung(DataSetAliasName(d));
    if (IstOracle(v)) return name;
    return NameFuer(d, name);
}

QString DataSetNameSQL(const TDatenmenge* d, const QString& name) {
    return NameFuer(d, name);
}

QString QueryNameSQL(const TDatenmenge* d, const QString& name) {
    return name.isEmpty() ? name : NameFuer(d, name);
}

QString FeldnameSQL(const TDatenmenge* d, const QString& feld, bool ohneTest) {
    if (!d) return feld;
    // The test can cost database queries and sets the diagnostic text when the field is missing;
    // ohneTest avoids both. The cast is needed because the test takes a dataset it may open, which
    // it does for queries but not for the tables that get here.
    if (!ohneTest && d->Art == TDatenmengenArt::Tabelle &&
        !DataSetFeldVorhanden(const_cast<TDatenmenge*>(d), DataSetAliasName(d), d->TableName, feld))
        return feld;
    return NameFuer(d, feld);
}

QString FeldnameSQL(const TDatenmenge* d, const QString& feld) {
    return FeldnameSQL(d, feld, false);
}

QString QualifizierterFeldnameSQL(const TDatenmenge* d, const QString& tabelle, const QString& feld) {
    if (feld.isEmpty() || !d) return {};
    // The field test may open a closed query, so this routine can change the state of a dataset
    // passed as const.
    auto* dm = const_cast<TDatenmenge*>(d);
    const QString alias = DataSetAliasName(d);
    const bool tabellenDatenmenge = d->Art == TDatenmengenArt::Tabelle;
    // A table dataset is qualified by its own table, whatever the parameter says; for other kinds
    // the parameter counts.
    const QString eigeneTabelle = tabellenDatenmenge ? DataSetTabellenname(d) : tabelle;
    const QString praefix = tabellenDatenmenge ? TabellennameSQL(d) : TabellenNameAusDatei(tabelle);
    // A name stays bare when the field is not found under the table and needs no quotes.
    auto bleibtBlank = [&](const QString& t) {
        const bool vorhanden =
            !alias.isEmpty() && !t.isEmpty() && DataSetFeldVorhanden(dm, alias, t, feld);
        // NameFuer changes a name that needs quoting, so an unchanged result means that the field
        // can stand alone. A field found under the table answers false at once and so gets its
        // prefix.
        return !vorhanden && NameFuer(d, feld) == feld.trimmed();
    };
    QString vorsatz;
    if (!bleibtBlank(eigeneTabelle)) {
        // With no table passed in, a query falls back to the table its edits are written to.
        const QString p = praefix.isEmpty() ? TabellenNameAusDatei(d->TableName) : praefix;
        vorsatz = FeldnameSQL(d, p, true) + u'.';
    }
    // Tested again with the table passed in: a table dataset may have the field in its own table
    // while the parameter's table lacks it, and then the field goes out alone.
    if (bleibtBlank(tabelle)) return feld;
    // On a query with table Kunden that has a field Ort, both tests answer false and the result is
    // Kunden.Ort, each part in the form the name helpers return.
    return vorsatz + FeldnameSQL(d, feld, false);
}

bool DataSetFeldVorhanden(TDatenmenge* d, const QString& alias, const QString& tabelle,
                          const QString& felder) {
    QString f = felder;
    TextTrimmen(f);
    if (f.isEmpty()) return false;
    bool ergebnis = false;
    try {
        if (!alias.isEmpty() && !tabelle.isEmpty()) ergebnis = FelderAbfragbar(alias, tabelle, f);
        if (!ergebnis && d) {
            // A closed query is opened to learn its columns and stays open afterwards; a closed
            // table is left closed.
            if (d->Art == TDatenmengenArt::Abfrage && !d->SQL.isEmpty() && !d->Active()) {
                try {
                    d->Open();
                } catch (const EDatenbankFehler&) {
                    // Tested below on the fields it has, if any.
                }
            }
            // The whole text is compared with one field name at a time, ignoring case. A list such
            // as "Name,Ort" therefore finds no match here and depends on the tests before and
            // after.
            if (d->Active())
                for (const QString& name : d->FeldNamen())
                    if (name.toUpper() == f.toUpper() ||
                        name.toUpper() == TabellennameOhneSchema(f).toUpper())
                        ergebnis = true;
        }
        if (!ergebnis) ergebnis = ADOFeldVorhanden(alias, tabelle, f);
    } catch (...) {
        // An error other than EDatenbankFehler while opening also ends here, and ADOFeldVorhanden
        // is then not asked.
        ergebnis = false;
    }
    if (!ergebnis)
        DiagnoseTextSetzen(alias + u'|' + tabelle + u'|' + felder + QStringLiteral(" Feld existiert nicht"));
    return ergebnis;
}

bool DataSetActive(TDatenmenge* d) {
    if (!d) return false;
    const QString alias = DataSetAliasName(d);
    // Without an alias, or for a table without a name, no opening is tried and the present state
    // is the answer.
    if (alias.isEmpty() || (d->Art == TDatenmengenArt::Tabelle && d->TableName.isEmpty()))
        return d->Active();
    if (d->Active()) return true;
    if (d->KommandoText().trimmed().isEmpty()) return false;
    try {
        d->Open();
        return d->Active();
    } catch (const EDatenbankFehler&) {
        // The first failure is only noted, since the recovery below may still open the dataset.
        DiagnoseTextSetzen(d->Name);
    }
    // Recovery: only where the connection and the table are there.
    TVerbindung* v = VerbindungDer(d);
    if (!v) return false;
    // A table that cannot be queried ends the recovery before the dataset's modes are touched.
    if (d->Art == TDatenmengenArt::Tabelle && !TabelleAbfragbar(alias, d->TableName, v)) return false;
    SanduhrAn();
    try {
        // This works on the dataset's own settings, and nothing here restores the earlier ones,
        // even if the second opening fails too.
        ADOVorgabenZuweisen(d);
        // Has to follow the defaults so that these modes win for a table with master fields.
        if (d->Art == TDatenmengenArt::Tabelle && !d->MasterFields.isEmpty()) {
            d->Modus.CursorLocation = clUseClient;
            d->Modus.CursorType = ctStatic;
            d->Modus.LockType = ltOptimistic;
            DiagnoseTextSetzen(d->TableName);
        }
        d->Open();
    } catch (const EDatenbankFehler& e) {
        // A database error is only noted in the diagnostic text, while other exceptions are also
        // shown and logged. Both handlers fall through to SanduhrAus; a return from one of them
        // would leave the hourglass on.
        DiagnoseTextSetzen(d->KommandoText() + QStringLiteral("\r\n") + e.Message());
    } catch (const std::exception& e) {
        QString text = d->Name + u' ' + alias;
        if (d->Art == TDatenmengenArt::Tabelle)
            text += QStringLiteral(" Tabelle: ") + d->TableName + QStringLiteral(" Masterfelder: ") +
                    d->MasterFields;
        DiagnoseTextSetzen(text + QStringLiteral(" kann nicht geöffnet werden"));
        DatenbankFehlerZeigen(AusnahmeMeldung(e));
        ProgrammprotokollSchritt(DiagnoseText);
    }
    SanduhrAus();
    return d->Active();
}

bool ADOAenderungenSpeichern(TDatenmenge* d) {
    if (!d) return true;
    try {
        return AenderungenSenden(d);
    } catch (const std::exception& e) {
        const QString text = QStringLiteral("Fehler beim Speichern von ") + d->Name +
                             QStringLiteral("\r\n") + AusnahmeMeldung(e) +
                             QStringLiteral("\r\nDatenmenge: ") + DiagnoseText +
                             QStringLiteral(" konnte nicht aktualisiert werden");
        ProgrammprotokollZeile(text);
        if (Entwicklerbetrieb) MeldungImmer(text, 1);
        return false;
    }
}

bool DataSetFehlerMelden(TDatenmenge* d, const QString& fehler) {
    if (!Entwicklerbetrieb || !d) return false;
    const QString text = fehler + QStringLiteral("\r\nDataset-Name: ") + d->Name +
                         QStringLiteral("\r\nAlias: ") + DataSetAliasName(d) +
                         QStringLiteral("\r\n") + AnzeigeVerbindungstext(d);
    // Set before the dialog, so the text is there whatever the user answers.
    DiagnoseTextSetzen(text);
    return FehlerListeDialog(text);
}

void DatenanzeigeErneuern(TDatenmenge*) {}

bool DataSetPosten(TDatenmenge* d, bool melden, bool senden) {
    // Without an edit in the buffer the routine ends here, also with senden; rows posted earlier
    // go out through ADOAenderungenSpeichern.
    if (!d || !d->Active() || (d->State() != dsEdit && d->State() != dsInsert)) return true;
    try {
        d->Post();
        // When sending fails after a successful Post, the false comes from here and not from the
        // handler: the edit is then already in the row list and is not cancelled.
        return !senden || ADOAenderungenSpeichern(d);
    } catch (const std::exception& e) {
        const QString fehler = AusnahmeMeldung(e);
        DiagnoseTextSetzen(d->Name);
        // Post keeps the edit state when it raises, so with melden the entered values remain for
        // correction; otherwise Cancel drops them.
        if (melden && (d->State() == dsEdit || d->State() == dsInsert)) {
            QString text = d->Name;
            if (d->Art == TDatenmengenArt::Tabelle) text += u'-' + d->TableName;
            DiagnoseTextSetzen(text);
        } else {
            d->Cancel();
        }
        // The reason stays beside the name.
        DiagnoseZusatzText = fehler;
        return false;
    }
}

bool DataSetSpeichern(TDatenmenge* d) {
    return DataSetPosten(d, true, true);
}

bool DataSetBearbeiten(TDatenmenge* d) {
    if (!d) return false;
    try {
        if (!d->Active()) d->Open();
        // An insert in progress counts as well, and the values entered so far are kept.
        if (d->State() == dsEdit || d->State() == dsInsert) return true;
        try {
            d->Edit();
        } catch (const EDatenbankFehler& e) {
            if (Entwicklerbetrieb) DatenbankFehlerZeigen(e.Message());
            // A dataset that holds records gets no new row: if it is read-only or has no table to
            // write to, the answer is false.
            if (!d->IsEmpty()) return false;
            // If the empty dataset is read-only or has no table name, Append raises for the same
            // reason as Edit and the outer handler answers false.
            d->Append();
        }
        return true;
    } catch (...) {
        return false;
    }
}
