/*
 * Prepares and clears the process-wide state around a report-database case. Aufbauen moves the
 * registry store into a temporary folder, clears leftovers and installs a question handler that
 * notes the question and answers from a queue; Abbauen clears again and switches the store back.
 * This lives in a plain base class, so a plain and a parameterised fixture can share it by
 * forwarding SetUp and TearDown. Test bodies reach the database through KWB() and read the
 * recorded questions and boxes from the members.
 */
#pragma once
// Fixture of the report-database tests: a store of its own per case, the boxes recorded, the
// question dialog answered from a queue, and the report folder, the settings file, the named
// connections and every global of the report database put back afterwards.

#include "adovorgaben.h"
#include "aliasregister.h"
#include "auswahldialoge.h"
#include "dienstattrappen.h"
#include "homeordner.h"
#include "kwbbasis.h"
#include "kwbdatenmodul.h"
#include "protokoll.h"
#include "registry.h"
#include "sqlnamen.h"
#include "testdatenbanken.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>

class KWBGrundTest {
protected:
    void Aufbauen() {
        ASSERT_TRUE(ordner.isValid());
        RegistrySpeicherSetzen(ordner.filePath(QStringLiteral("Registrierung.ini")));
        ADOVorgabenZuruecksetzen();
        // Clearing before the case as well keeps files and globals of an aborted run out of it.
        Aufraeumen();
        FrageMitAntworten.installieren(
            [this](const QString& frage, const QStringList&, const QList<Word>&, Word) {
                fragen << frage;
                // With no answer queued the dialog returns 27, which the dropping test uses as
                // Cancel.
                if (loeschWahl.empty()) return Word(27);
                const Word w = loeschWahl.front();
                loeschWahl.pop_front();
                return w;
            });
    }
    void Abbauen() {
        Aufraeumen();
        // The INI file disappears with ordner when the fixture is destroyed, so the store must
        // leave it first.
        RegistrySpeicherSetzen(QString());
        ADOVorgabenZuruecksetzen();
        DiagnoseText.clear();
        AllePortsZuruecksetzen();
    }
    static void Aufraeumen() {
        // Database and aliases are let go before the folder is deleted: it holds the SQLite file,
        // and Windows refuses to delete a file that is open.
        KWBEnde();
        AliasListeFreigeben();
        QDir(HomeVerzeichnis() + QStringLiteral("rep_kwb")).removeRecursively();
        for (const QString& bem : QDir(HomeVerzeichnis()).entryList({QStringLiteral("*.BEM")}))
            QFile::remove(HomeVerzeichnis() + bem);
        QFile::remove(ProgrammIniDatei());
        KWBVerweisReport.clear();
        KWBServerArt = 0;
        KWBZellenSpeichernAus = false;
    }
    // The alias's connection, opened.
    static TVerbindung* KWB() {
        TVerbindung* v = ADOAliasVerbindung(KWBAliasName());
        QString fehler;
        if (!v || !v->Oeffnen(fehler)) {
            // ASSERT macros need a void function, so the failure is recorded here and callers must
            // check for null.
            ADD_FAILURE() << "report database not open: " << fehler.toStdString();
            return nullptr;
        }
        return v;
    }
    // Runs statements on the connection; the first failure fails the case.
    static void Ausfuehren(TVerbindung* v, const QStringList& befehle) {
        // A failed ASSERT leaves just this function; callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        QSqlQuery q(v->Datenbank());
        for (const QString& b : befehle)
            ASSERT_TRUE(q.exec(b)) << b.toStdString() << ": " << q.lastError().text().toStdString();
    }
    // Returns -1 when the query fails, so a missing table differs from an empty one, which gives
    // 0.
    static qint64 Anzahl(TVerbindung* v, const char* tabelle) {
        QSqlQuery q(v->Datenbank());
        if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM ") +
                    NameSQL(v, QString::fromLatin1(tabelle))) ||
            !q.next())
            return -1;
        return q.value(0).toLongLong();
    }

    QTemporaryDir ordner;
    DienstAttrappen dienste;
    QStringList fragen;
    std::deque<Word> loeschWahl;
};

class KWBTest : public testing::Test, protected KWBGrundTest {
protected:
    void SetUp() override { Aufbauen(); }
    void TearDown() override { Abbauen(); }
};

// TestWithParam already derives from testing::Test. KWBGrundTest must therefore not derive from it
// too, or the class would have two Test bases.
class KWBMaschinenTest : public testing::TestWithParam<TTestMaschine>, protected KWBGrundTest {
protected:
    void SetUp() override { Aufbauen(); }
    void TearDown() override { Abbauen(); }
};
