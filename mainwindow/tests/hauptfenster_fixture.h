#pragma once
// Resets what the main window's rules touch: the project ports, the periods, the protocol
// state and the message fakes; gives each test a folder for its files.

#include "dienstattrappen.h"
#include "hauptfensterregeln.h"
#include "optionswerte.h"
#include "werkzeuge.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

class HauptfensterTest : public ::testing::Test {
protected:
    void SetUp() override { zuruecksetzen(); }
    void TearDown() override { zuruecksetzen(); }
    static void zuruecksetzen() {
        DateiArtAusDatei.zuruecksetzen();
        MethodenString.zuruecksetzen();
        Analysestart = Analyseende = 0;
        ProSTART.clear();
        ProENDE.clear();
        Entwicklungsumgebung = false;
        Testbenutzermodus = false;
    }
    // Writes a small file below the test folder and returns its path.
    QString Datei(const QString& name, const QByteArray& inhalt = "Probe\n") const {
        const QString pfad = ordner.filePath(name);
        QDir().mkpath(QFileInfo(pfad).absolutePath());
        QFile f(pfad);
        if (f.open(QIODevice::WriteOnly)) f.write(inhalt);
        return pfad;
    }
    DienstAttrappen dienste;
    QTemporaryDir ordner;
};
