#pragma once
// Descriptions of Access tables and fields through the DAO engine. There is no DAO engine
// here: it never starts, and every operation answers false or an empty text, the path the
// program takes on a machine without DAO. No fallback password is read or kept.

#include "zellentabelle.h"

#include <QString>
#include <QStringList>

// False for the whole run.
bool DAOEngineStarten();
bool DAOEngineFreigeben();
bool DAOWorkspace();
bool DAODatenbankOeffnen(const QString& datei, const QString& passwort);
bool DAODatenbankOeffnenMitErsatz(const QString& datei, const QString& passwort);
// Empty.
QString DAOTabellenbeschreibungLesen(const QString& datei, const QString& passwort,
                                     const QString& tabelle);
// False; nothing written.
bool DAOFeldbeschreibungenSchreiben(const QString& datei, const QString& passwort,
                                    const QString& tabelle, const QStringList& beschreibungen);
// False; the grid stays as it is.
bool DAOFeldlisteLesen(const QString& datei, const QString& passwort, bool namenFuellen,
                       const QString& tabelle, TZellenTabelle& tabelleGitter, int beschreibungsSpalte);
