// Chart files and chart-format files on a full disk and in a read-only folder: the old file
// stays byte for byte and the error names the file.

#include "charts_fixture.h"
#include "grafikdatei.h"
#include "grafikformat.h"
#include "testdatentraeger.h"

namespace {

class GrafikDateiStoerungTest : public ChartsTest {
protected:
    void SetUp() override {
        ChartsTest::SetUp();
        SichereDateiGrenzeSetzen(-1);
    }
    void TearDown() override {
        SichereDateiGrenzeSetzen(-1);
        ChartsTest::TearDown();
    }
    // A chart whose file is well above a page.
    static TGrafikModell Gross() {
        TGrafikModell m;
        m.Titel.Zeilen = {QStringLiteral("Ausfälle")};
        TGrafikReihe r;
        r.Titel = QStringLiteral("Reihe");
        for (int j = 0; j < 400; ++j)
            r.Punkte.push_back(TGrafikPunkt{QStringLiteral("Punkt %1").arg(j), j * 1.5,
                                            1.0 / (j + 1), 0x20000000u, false});
        m.Reihen.push_back(r);
        return m;
    }
};

} // namespace

TEST_F(GrafikDateiStoerungTest, ChartFileKeepsTheOldFile) {
    const TGrafikModell chart = Gross();
    SchreibStoerungenPruefen(QStringLiteral("g.tee"), "alte Grafik",
                             [&chart](const QString& pfad, QString& fehler) {
                                 return GrafikDateiSpeichern(chart, pfad, fehler);
                             });
}

TEST_F(GrafikDateiStoerungTest, ChartFormatFileKeepsTheOldFile) {
    TGrafikModell chart = Gross();
    TChartIni ini;
    ini.Chart = &chart;
    // The look alone is about two pages; a foreign section the file keeps makes it larger.
    QByteArray alt = "[Fremd]\r\n";
    for (int i = 0; i < 300; ++i)
        alt += "Schluessel" + QByteArray::number(i) + "=Wert\r\n";
    SchreibStoerungenPruefen(QStringLiteral("g.teeFormat"), alt,
                             [&ini](const QString& pfad, QString& fehler) {
                                 const bool ok = ini.InDatei(pfad);
                                 if (!ok) fehler = ini.LetzterFehler;
                                 return ok;
                             });
}
