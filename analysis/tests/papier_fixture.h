#pragma once
// A recording canvas and a fixture that resets the paper globals and the statistics core.

#include "papiermodell.h"
#include "statistik_fixture.h"

#include <QString>
#include <vector>

// Records every drawing call; texts are 8 pixels per character and 12 pixels high.
class TMerkFlaeche : public TZeichenflaeche {
public:
    struct Aufruf {
        char art; // 'M' move, 'L' line, 'E' ellipse, 'T' text, 'R' rotated text
        int x1, y1, x2, y2;
        QString text;
        TFarbe farbe;
    };
    std::vector<Aufruf> aufrufe;
    int stiftX = 0, stiftY = 0;
    void MoveTo(int x, int y) override { aufrufe.push_back({'M', x, y, x, y, {}, stiftFarbe}); stiftX = x; stiftY = y; }
    void LineTo(int x, int y) override {
        aufrufe.push_back({'L', stiftX, stiftY, x, y, {}, stiftFarbe});
        stiftX = x;
        stiftY = y;
    }
    void Ellipse(int x1, int y1, int x2, int y2) override { aufrufe.push_back({'E', x1, y1, x2, y2, {}, stiftFarbe}); }
    void TextOut(int x, int y, const QString& t) override { aufrufe.push_back({'T', x, y, x, y, t, schriftFarbe}); }
    void TextGedreht(int x, int y, const QString& t, int, double) override {
        aufrufe.push_back({'R', x, y, x, y, t, schriftFarbe});
    }
    int TextBreite(const QString& t) override { return 8 * static_cast<int>(t.size()); }
    int TextHoehe(const QString&) override { return 12; }
};

class PapierTest : public StatistikTest {
protected:
    void SetUp() override {
        StatistikTest::SetUp();
        PapMod = TPapierGeometrie{};
        Gitterfarbe = 0x008000;
    }
    void TearDown() override {
        PapMod = TPapierGeometrie{};
        Gitterfarbe = 0x008000;
        StatistikTest::TearDown();
    }
    // A paper of the kind with the given decades (logarithmic) or axis ends (normal).
    static TWeibullPapierRec Papier(Integer art, int minExp, int maxExp) {
        TWeibullPapierRec rec;
        rec.MinExp27 = minExp;
        rec.MaxExp27 = maxExp;
        rec.MinExp6 = minExp;
        rec.MaxExp6 = maxExp;
        GitterAufbauen(art, rec);
        return rec;
    }
};
