#pragma once
// The project fixture for the project file and the wizard: a temporary folder, the message
// boxes recorded (answered with `antwort`), the recent-projects list emptied, and the trash
// replaced by a recorder that deletes what it is given.

#include "projekte_fixture.h"

#include "meldung.h"
#include "projektdatei.h"
#include "projektdateien.h"
#include "textcodec.h"
#include "zuletztliste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

class ProjektdateiTest : public ProjekteTest {
protected:
    void SetUp() override {
        ProjekteTest::SetUp();
        ASSERT_TRUE(ordner.isValid());
        Ruhemodus = false;
        Projektfehlertext.clear();
        StichprobenIniLoeschen();
        MeldungsFenster.installieren([this](const TMeldungsBox& box) -> Word {
            boxen.append(box.text);
            return antwort;
        });
        InPapierkorb.installieren([this](const QString& pfad) {
            papierkorb.append(QFileInfo(pfad).fileName());
            return QFileInfo(pfad).isDir() ? QDir(pfad).removeRecursively() : QFile::remove(pfad);
        });
    }
    void TearDown() override {
        Projektfehlertext.clear();
        StichprobenIniLoeschen();
        ProjekteTest::TearDown();
    }
    // A text file below the temporary folder (its folders made).
    QString Datei(const QString& name, const QStringList& zeilen) const {
        const QString pfad = ordner.filePath(name);
        QDir().mkpath(QFileInfo(pfad).path());
        EXPECT_TRUE(TextDateiZeilenSchreiben(pfad, zeilen));
        return pfad;
    }
    QTemporaryDir ordner;
    QStringList boxen, papierkorb; // the boxes shown; the names given to the trash
    Word antwort = MeldungsErgebnis::Ja;
};
