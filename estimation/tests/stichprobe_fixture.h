#pragma once
// Resets the statistics core and the sample state around a test, records every message and
// main-window notification, and gives a private folder for sample files.

#include "../../statistics/tests/statistik_fixture.h"

#include "schaetzschalter.h"
#include "stichproben.h"
#include "stichprobendienste.h"
#include "stichprobenobjekt.h"
#include "textcodec.h"

#include <QTemporaryDir>
#include <vector>

class StichprobeTest : public StatistikTest {
protected:
    struct TMeldung {
        QString text;
        Byte art;
    };
    std::vector<TMeldung> meldungen;
    std::vector<Integer> nachrichten;
    QTemporaryDir ordner;

    void SetUp() override {
        StatistikTest::SetUp();
        StichprobenInitialisieren();
        StichprobenDiensteZuruecksetzen();
        StichprobenMeldung.installieren([this](const QString& text, Byte art, bool) {
            meldungen.push_back({text, art});
            return Word(6);
        });
        HauptfensterNachricht.installieren([this](Integer n, bool) { nachrichten.push_back(n); });
    }
    void TearDown() override {
        StichprobenFinalisieren();
        StichprobenDiensteZuruecksetzen();
        StatistikTest::TearDown();
    }

    QString Pfad(const QString& name) const { return ordner.filePath(name); }

    // Writes a sample file line by line (CR LF) and returns its path.
    QString Datei(const QString& name, const QStringList& zeilen) const {
        const QString pfad = Pfad(name);
        EXPECT_TRUE(TextDateiZeilenSchreiben(pfad, zeilen));
        return pfad;
    }

    // Reads a file into the object as if the user had chosen it in the file dialog.
    static bool Lesen(TStichprobenobjekt& objekt, const QString& pfad) {
        DateiverweisDialog.installieren([pfad](bool, const QString&, const QString&, const QString&,
                                               const QString&, Integer) { return pfad; });
        return objekt.StichprobeFromTextFile();
    }

    // The error messages (kind 1) in order.
    QStringList Fehlermeldungen() const {
        QStringList t;
        for (const TMeldung& m : meldungen)
            if (m.art == 1) t << m.text;
        return t;
    }

    // Values of rows 1..count (row 0) of a column.
    static std::vector<Extended> Werte(TDynMatrix& m, Integer spalte) {
        std::vector<Extended> w;
        const auto n = static_cast<Integer>(m.WertLesen(spalte, 0));
        for (Integer r = 1; r <= n; ++r)
            w.push_back(m.WertLesen(spalte, r));
        return w;
    }
};
