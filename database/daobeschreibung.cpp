/*
 * Answers every DAO request through one chain of calls that ends in `DAOEngineStarten`, whose
 * constant false becomes the result; files and passwords are passed along but not used.
 */
#include "daobeschreibung.h"

bool DAOEngineStarten() {
    return false;
}

// Nothing was started, so nothing is released, and the answer is false as well.
bool DAOEngineFreigeben() {
    return DAOEngineStarten();
}

bool DAOWorkspace() {
    return DAOEngineStarten();
}

bool DAODatenbankOeffnen(const QString&, const QString&) {
    return DAOWorkspace();
}

bool DAODatenbankOeffnenMitErsatz(const QString& datei, const QString& passwort) {
    // Only the caller's password: a stored fallback would open a protected file for anyone.
    return DAODatenbankOeffnen(datei, passwort);
}

// The result of opening is dropped because the text is empty either way.
QString DAOTabellenbeschreibungLesen(const QString& datei, const QString& passwort, const QString&) {
    DAODatenbankOeffnenMitErsatz(datei, passwort);
    return {};
}

bool DAOFeldbeschreibungenSchreiben(const QString& datei, const QString& passwort, const QString&,
                                    const QStringList&) {
    return DAODatenbankOeffnenMitErsatz(datei, passwort);
}

bool DAOFeldlisteLesen(const QString& datei, const QString& passwort, bool, const QString&,
                       TZellenTabelle&, int) {
    return DAODatenbankOeffnenMitErsatz(datei, passwort);
}
