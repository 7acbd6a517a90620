// File, date, print-margin and diagnostic utilities.
#include "dateiwerkzeuge.h"
#include "dienstattrappen.h"
#include "druckraender.h"
#include "homeordner.h"
#include "inidatei.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(Dateiwerkzeuge, PfadZerlegen) {
    struct Fall {
        const char *pfad, *ordner, *name, *endung;
    };
    // The folder keeps its closing slash. A trailing dot is reported as the extension and also
    // stays in the name, and a dot in a folder name does not start an extension.
    const Fall faelle[] = {
        {"/daten/probe.txt", "/daten/", "probe", ".txt"},
        {"/daten/probe.", "/daten/", "probe.", "."},
        {"probe", "", "probe", ""},
        {"/a.b/c", "/a.b/", "c", ""},
    };
    for (const Fall& f : faelle) {
        QString o, n, e;
        DateiPfadZerlegen(f.pfad, o, n, e);
        EXPECT_EQ(o, f.ordner) << f.pfad;
        EXPECT_EQ(n, f.name) << f.pfad;
        EXPECT_EQ(e, f.endung) << f.pfad;
    }
}

TEST(Dateiwerkzeuge, GroesseUndExcelFormat) {
    QTemporaryDir dir;
    EXPECT_EQ(DateiGroesse(dir.filePath("fehlt")), -1);
    // A folder is answered like a missing file, with -1, so 0 is left for an empty file.
    EXPECT_EQ(DateiGroesse(dir.path()), -1);
    QFile f(dir.filePath("x.bin"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("12345");
    f.close();
    EXPECT_EQ(DateiGroesse(f.fileName()), 5);
    // Upper-case extensions are recognized too; .csv, which is none of the three workbook
    // extensions here, gives 51.
    EXPECT_EQ(ExcelDateiFormat("BUCH.XLSM"), 52);
    EXPECT_EQ(ExcelDateiFormat("a.xlsb"), 50);
    EXPECT_EQ(ExcelDateiFormat("a.xls"), 56);
    EXPECT_EQ(ExcelDateiFormat("daten.csv"), 51);
    EXPECT_EQ(OrdnerAufProgrammLaufwerk(dir.path()), dir.path());
    // A folder that does not exist gives an empty string, not the path passed in.
    EXPECT_EQ(OrdnerAufProgrammLaufwerk(dir.filePath("fehlt")), "");
}

TEST(Dateiwerkzeuge, DruckRaender) {
    DienstAttrappen fakes;
    // 600 dpi: 600 × 100 / 25.4 = 2362 pixels per 100 mm; 20 mm margin: 2362 × 15 / 100 = 354.
    DruckerPunkteJeZoll.installieren([](int) { return 600; });
    EXPECT_EQ(DruckerPunkteJe100mm(72), 2362);
    EXPECT_EQ(DruckRandPixel(72, 20), 354);
    // 5 mm are deducted from the margin, as in 20 - 5 = 15 above. For 3 mm that would be negative,
    // and the result is 5 pixels instead.
    EXPECT_EQ(DruckRandPixel(0, 3), 5);
    LiRandMM = 20;
    EXPECT_EQ(DruckRandLinks(), 354);
    DruckerPunkteJeZoll.installieren([](int) { return 0; });
    // A printer that reports 0 dpi gets the substitute 100, so later calculations do not work with
    // 0.
    EXPECT_EQ(DruckerPunkteJe100mm(0), 100);
    DruckerPunkteJeZoll.zuruecksetzen();
    EXPECT_EQ(ZollNachMetrisch(5), 13);   // 12.7
    EXPECT_EQ(ZollNachMetrisch(1.25), 3); // 3.175
    EXPECT_EQ(SchriftFaktor(10), 66);
    EXPECT_EQ(GroessererWert(3, 4), 4);
    EXPECT_EQ(KleinererWert(3, 4), 3);
}

TEST(Dateiwerkzeuge, DruckEinstellungenLesenUndSchreiben) {
    // Without the file, 'R' has to deliver the default values checked below.
    QFile::remove(ProgrammIniDatei());
    DruckEinstellungen('R');
    EXPECT_EQ(LiRandMM, 20);
    EXPECT_EQ(ObRandMM, 10);
    EXPECT_EQ(ReRand, 20);
    EXPECT_EQ(UnRand, 10);
    EXPECT_EQ(ZeilenProSeite, 56);
    LiRandMM = 25;
    ZeilenProSeite = 40;
    DruckEinstellungen('W');
    // Read through a new TIniDatei, which shows that 'W' stored the value in the file and did not
    // just keep it in the variable.
    EXPECT_EQ(TIniDatei(ProgrammIniDatei()).ReadString("Optionen", "LiRandMM", ""), "25");
    // Zeroed so that the 25 and 40 expected next can only come from the file.
    LiRandMM = 0;
    ZeilenProSeite = 0;
    DruckEinstellungen('R');
    EXPECT_EQ(LiRandMM, 25);
    EXPECT_EQ(ZeilenProSeite, 40);
    // Margins and line count are shared variables; defaults and a missing file are restored for
    // later tests.
    LiRandMM = 20;
    ZeilenProSeite = 56;
    QFile::remove(ProgrammIniDatei());
}

TEST(Dateiwerkzeuge, DatumUndZeitTexte) {
    DienstAttrappen fakes;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The expected texts are the fixed time of the fake clock in German notation.
    EXPECT_EQ(DatumText(), "16.12.2026");
    EXPECT_EQ(ZeitText(), "06:00:56");
    EXPECT_EQ(DatumZeitText(), "16.12.2026/06:00:56");
    QLocale::setDefault(QLocale::c());
}

TEST(Dateiwerkzeuge, DiagnoseSchritteUndSchalter) {
    DienstAttrappen fakes;
    DiagnoseSchrittOptional("leise");
    EXPECT_EQ(DiagnoseText, "leise");
    EXPECT_TRUE(ImportSchalterIR(QStringList{"/ir"}));
    // The switch counts in first place only; as the second argument it is ignored.
    EXPECT_FALSE(ImportSchalterIR(QStringList{"x", "/IR"}));
    EXPECT_EQ(ProduktVariante(), "durmex.exe");
    try {
        throw std::runtime_error("kaputt");
    } catch (...) {
        // The text is that of the exception being handled at the moment, so the call belongs
        // inside the catch block; after it the result is empty.
        EXPECT_TRUE(AusnahmeText().endsWith(": kaputt"));
    }
    EXPECT_EQ(AusnahmeText(), "");
}

} // namespace
