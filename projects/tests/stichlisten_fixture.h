#pragma once
// The project fixture for the sample list: a temporary folder with sample text files, the
// message boxes and the messages to all windows recorded, and the sample list and the current
// sample put back afterwards. Like the main window, the recorder stores a sample just read in
// the sample list (message 1093).

#include "projekte_fixture.h"

#include "meldung.h"
#include "nachrichten.h"
#include "stichprobenbegrenzung.h"
#include "stichprobendienste.h"
#include "stichprobeneingabe.h"
#include "stichprobenliste.h"
#include "stichprobenwahl.h"
#include "testreihenstichprobe.h"
#include "textcodec.h"
#include "textstichprobe.h"
#include "rechenstatus.h"
#include "schaetzschalter.h"
#include "stichvorgaben.h"

#include <QTemporaryDir>

class StichListenTest : public ProjekteTest {
protected:
    void SetUp() override {
        ProjekteTest::SetUp();
        ASSERT_TRUE(ordner.isValid());
        kopf_ = AktStichKopf;
        testreihe_ = Testreihe;
        Ruhemodus = false;
        StichprobenlisteFreigeben();
        LeereDatenMatrix();
        MeldungsFenster.installieren([this](const TMeldungsBox& box) -> Word {
            boxen.append(box.text);
            return antwort;
        });
        AlleFensterPort.installieren([this](Word n) {
            alle.append(n);
            if (n == Nachricht::StichprobeGelesen) {
                gelesen.append(Stichprobenfile);
                AktuelleStichprobeMerken();
            }
        });
    }
    void TearDown() override {
        StichprobenlisteFreigeben();
        StichprobenWahlZuruecksetzen();
        TestreihenStichprobeZuruecksetzen();
        StichprobenDiensteZuruecksetzen();
        AktStichKopf = kopf_;
        Testreihe = testreihe_;
        TestreihenNummer = 0;
        Stichprobenfile.clear();
        AnzahlAusfaelle = AnzahlRechtszens = AnzahlLinkszens = 0;
        AktZensArt = 0;
        DatenmatrixArt = u'&';
        AktStichNummer = -1;
        StichDatenGeladen = false;
        RechenStatus = 0;
        StichReduktionZuruecksetzen();
        NachrichtenZuruecksetzen();
        ProjekteTest::TearDown();
    }
    // A sample text file of ten failures named `name` in the temporary folder (or below it).
    QString Probe(const QString& name, Extended skala = 1) const {
        QStringList zeilen{name, QStringLiteral("Kommentar"), QStringLiteral("h"), QStringLiteral("0")};
        for (int i = 1; i <= 10; ++i)
            zeilen.append(QString::number(static_cast<double>(i * 10 * skala)));
        const QString pfad = ordner.filePath(name);
        EXPECT_TRUE(TextDateiZeilenSchreiben(pfad, zeilen));
        return pfad;
    }
    // Reads the files one after another into the sample list, as the window does.
    void Einlesen(const QStringList& dateien) {
        for (const QString& d : dateien) {
            Stichprobenfile = d;
            ASSERT_TRUE(TextStichprobeEinlesen(false)) << d.toStdString();
        }
        gelesen.clear();
        alle.clear();
    }
    QTemporaryDir ordner;
    QStringList boxen;
    QStringList gelesen; // the sample file at each message 1093
    QList<Word> alle;
    Word antwort = MeldungsErgebnis::Ja;

private:
    Kanal_Head kopf_;
    Integer testreihe_ = 1;
};
