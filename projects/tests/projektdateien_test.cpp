// The project's file kinds and paths, the sales/returns period labels, the error collector, the
// two preview readers and the project-folder check, on temporary folders.
#include "projekte_fixture.h"

#include "datumtext.h"
#include "fenstereinstellungen.h"
#include "homeordner.h"
#include "inidatei.h"
#include "meldung.h"
#include "nevada.h"
#include "projektdateien.h"
#include "projektordner.h"
#include "stichprobendienste.h"
#include "werkzeuge.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstring>

namespace {

// Checks file kinds, project paths, period labels, the collected error text, the preview readers
// and the choice of a project folder against fixed results. The functions for paths and periods
// take much of their input from the shared records Projektdaten and Stichprobendaten, so a case
// sets those fields before the call. Message boxes end up in `boxen` and are answered with the
// value `antwort` has at that moment, so a case can change its answer between two calls. Files are
// made below a temporary folder that goes away with the fixture.
class ProjektdateienTest : public ProjekteTest {
protected:
    void SetUp() override {
        ProjekteTest::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no case runs without
        // its folder.
        ASSERT_TRUE(ordner.isValid());
        Projektfehlertext.clear();
        MeldungsFenster.installieren([this](const TMeldungsBox& box) -> Word {
            boxen.append(box.text);
            return antwort;
        });
    }
    void TearDown() override {
        Projektfehlertext.clear();
        // The error text and the dialog hook outlive the fixture; left as they are, they would
        // reach the next test.
        OrdnerDialog.zuruecksetzen();
        ProjekteTest::TearDown();
    }
    // Writes the bytes unchanged and makes no folders, so a subfolder in `name` must exist
    // already. The file is closed on return and can be read at once.
    QString Datei(const QString& name, const QByteArray& inhalt = "x") const {
        const QString pfad = ordner.filePath(name);
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        return pfad;
    }
    QTemporaryDir ordner;
    QStringList boxen;
    Word antwort = MeldungsErgebnis::Ja;
};

TEST_F(ProjektdateienTest, DateiArtNachEndungInTabellenfolge) {
    // The result is the position in the table of kinds, so moving an entry changes these numbers.
    // Case does not matter: ".Csv" and ".tlxp" are found as well.
    EXPECT_EQ(DateiArtErmitteln(Datei(QStringLiteral("bild.bmp"))), 6);
    EXPECT_EQ(DateiArtErmitteln(Datei(QStringLiteral("p.tlxp"))), 10);
    EXPECT_EQ(DateiArtErmitteln(Datei(QStringLiteral("liste.Csv"))), 35);
    EXPECT_EQ(DateiArtErmitteln(Datei(QStringLiteral("s.DNT"))), 24);
    EXPECT_EQ(DateiArtErmitteln(Datei(QStringLiteral("a.xyz"))), -1);
    EXPECT_EQ(DateiArtErmitteln(Datei(QStringLiteral("ohneendung"))), -1);
    // ".bmp" is kind 6 above, but the file has to exist; otherwise the answer is -1.
    EXPECT_EQ(DateiArtErmitteln(ordner.filePath(QStringLiteral("fehlt.bmp"))), -1);
    EXPECT_EQ(DateiArtErmitteln(QString()), -1);
    // A folder with a file-like name is not a file and gets no kind.
    QDir(ordner.path()).mkdir(QStringLiteral("ordner.txt"));
    EXPECT_EQ(DateiArtErmitteln(ordner.filePath(QStringLiteral("ordner.txt"))), -1);

    EXPECT_EQ(DateiArtEndung(9), QStringLiteral(".TLXM"));
    EXPECT_EQ(DateiArtName(8), QStringLiteral("XLS-Datei (Datenblätter)"));
    // A kind may have no name, which gives an empty text, while 36 has a text saying that the type
    // is not supported.
    EXPECT_EQ(DateiArtName(19), QString());
    EXPECT_EQ(DateiArtName(36), QStringLiteral("Nicht unterstützter Dateityp"));
    EXPECT_EQ(DateiArtErweiterung(0), QString());
    EXPECT_EQ(DateiArtBasisname(1), QStringLiteral("_Stichprobe"));
    EXPECT_EQ(DateiArtBasisname(12), QStringLiteral("Einzelreport"));
    EXPECT_EQ(DateiArtBasisname(13), QString());
}

TEST_F(ProjektdateienTest, UnterordnerUndDatenblattmappeImProjektordner) {
    Projektdaten.TLX_Projektname = QStringLiteral("Motor");
    // Set without a closing slash on purpose: the path functions have to put in the separator
    // themselves.
    Projektdaten.TLX_Projektordner = ordner.filePath(QStringLiteral("Projekt"));
    const QString basis = Projektdaten.TLX_Projektordner + u'/';
    EXPECT_EQ(DatenblaetterDateiXlsx(), basis + QStringLiteral("Tabellen/Motor_Datenblaetter.XLSX"));
    // Asking for the workbook's path has already made its folder.
    EXPECT_TRUE(QFileInfo(basis + QStringLiteral("Tabellen")).isDir());
    EXPECT_EQ(DatenblaetterDatei(), basis + QStringLiteral("Tabellen/Motor_Datenblaetter.XLS"));
    EXPECT_EQ(ProjektStichprobenOrdner(), basis + QStringLiteral("Stichproben/"));
    EXPECT_EQ(ZusatzdokumenteOrdner(), basis + QStringLiteral("Zusatzdokumente/"));
    EXPECT_TRUE(QFileInfo(basis + QStringLiteral("Zusatzdokumente")).isDir());
    // Separators in the project name do not lead out of the folder.
    Projektdaten.TLX_Projektname = QString(1000, u'x') + QStringLiteral("/..\\:");
    const QString lang = DatenblaetterDateiXlsx();
    EXPECT_TRUE(lang.startsWith(basis + QStringLiteral("Tabellen/xxx")));
    // "Tabellen/" has 9 characters, so this looks at the bare file name, where no separator may be
    // left.
    EXPECT_FALSE(lang.mid(basis.size() + 9).contains(u'/'));
}

TEST_F(ProjektdateienTest, Blattnamen) {
    EXPECT_EQ(BlattnameBereinigen(QStringLiteral("Motor/Lager")), QStringLiteral("Motor_Lager"));
    EXPECT_EQ(BlattnameBereinigen(QStringLiteral("a*b:c\\d")), QStringLiteral("a_b_c_d"));
    // The name is cut to 25 characters: "Größe Lager " takes 12 and 13 digits follow. The umlaut
    // and the "ß" count as one character each.
    EXPECT_EQ(BlattnameBereinigen(QStringLiteral("Größe Lager 012345678901234567")),
              QStringLiteral("Größe Lager 0123456789012"));
    EXPECT_EQ(BlattnameBereinigen(QString()), QString());
}

// One row: the period kind, the first number, the interval, the period asked for, the start date
// and the label expected. The rows show kind 0 as plain numbers, 2 as ISO weeks, 3 as months, 4 as
// quarters, 5 as half-years and 6 as years.
struct TNevadaFall {
    Integer basis, startzahl, intervall, n;
    QDate start;
    const char* text;
};

TEST_F(ProjektdateienTest, NevadaPeriodenbeschriftung) {
    // The step from the start is (n - 1) times the interval. The first row gives 1 + 2 * 2 = 5
    // without brackets; the last gives 2021 + 2 * 2 = 2025. Period 13 of the months is 12 months
    // on, so 31 January 2021 leads to January 2022.
    const TNevadaFall faelle[] = {
        {0, 1, 2, 3, QDate(2021, 1, 1), "5"},
        {3, 1, 1, 3, QDate(2021, 1, 15), "[3-2021]"},
        {3, 1, 1, 13, QDate(2021, 1, 31), "[1-2022]"},
        {2, 1, 1, 1, QDate(2021, 1, 1), "[53-2020]"},  // ISO week 53 of 2020
        {2, 1, 2, 2, QDate(2021, 1, 1), "[2-2021]"},   // two weeks on: 15 January
        {4, 1, 1, 2, QDate(2021, 11, 1), "[1-2022]"},
        {5, 1, 1, 2, QDate(2021, 1, 1), "[2-2021]"},
        {6, 1, 2, 3, QDate(2021, 6, 1), "[2025]"},
    };
    for (const TNevadaFall& f : faelle) {
        Stichprobendaten.TLX_Nevada_Periodenart = f.basis;
        Stichprobendaten.TLX_Nevada_Startzahl_Verkauf = f.startzahl;
        Stichprobendaten.TLX_Nevada_Periodenintervall_Verkauf = f.intervall;
        Stichprobendaten.TLX_Nevada_Startdatum_Verkauf = DatumZeitInWert(f.start);
        EXPECT_EQ(NevadaPeriodenText(f.n, 1), QString::fromUtf8(f.text)) << f.basis << " " << f.n;
    }
    // Days: the date text of the start date plus (n - 1) intervals.
    QString text;
    const TDateTime start = DatumZeitInWert(QDate(2021, 1, 1));
    // Period 3 with an interval of 5 days lies (3 - 1) * 5 = 10 days after the start.
    EXPECT_EQ(NevadaPeriodenDatum(1, 3, 5, text, start), start + 10);
    EXPECT_EQ(text, u'[' + DatumText(start + 10) + u']');
    // Dates beyond the valid range: the start date back and no label.
    EXPECT_EQ(NevadaPeriodenDatum(6, 2000000000, 2000000000, text, start), start);
    EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(NevadaPeriodenDatum(1, 2000000000, 2000000000, text, start), start);
    EXPECT_TRUE(text.isEmpty());
    // Here the start value itself is no valid date; it comes back unchanged.
    EXPECT_EQ(NevadaPeriodenDatum(3, 1, 1, text, 1e12), 1e12);
    EXPECT_TRUE(text.isEmpty());
}

TEST_F(ProjektdateienTest, NevadaPositionUndVersatz) {
    Stichprobendaten.TLX_Nevada_Periodenart = 0;
    Stichprobendaten.TLX_Nevada_Startzahl_Verkauf = 1;
    Stichprobendaten.TLX_Nevada_Startzahl_Ausfall = 3;
    Stichprobendaten.TLX_Nevada_Periodenintervall_Ausfall = 2;
    // The returns begin at 3 in steps of 2, so period 1 covers 3 and 4 and period 2 covers 5 and
    // 6. The result is 6 with false and one more, 7, with true. The two dates, here 0, play no
    // part for plain numbers.
    EXPECT_EQ(NevadaPeriodenPosition(2, false, 0, 0), 3 + 2 * 2 - 1);
    EXPECT_EQ(NevadaPeriodenPosition(2, true, 0, 0), 7);
    // The offset is the returns' first number less that of the sales: 3 - 1 = 2.
    EXPECT_EQ(NevadaPeriodenVersatz(), 2);
    // Months: 1 March to 1 June is 92 days, 92 / 30.4375 = 3.02 months, rounded 3.
    Stichprobendaten.TLX_Nevada_Periodenart = 3;
    Stichprobendaten.TLX_Nevada_Startdatum_Verkauf = DatumZeitInWert(QDate(2021, 3, 1));
    Stichprobendaten.TLX_Nevada_Startdatum_Ausfall = DatumZeitInWert(QDate(2021, 6, 1));
    EXPECT_EQ(NevadaPeriodenVersatz(), 3);
    // With months the position comes from the two dates: three months apart, plus 1 because
    // counting starts at 1. The 9 does not show in the result.
    EXPECT_EQ(NevadaPeriodenPosition(9, true, DatumZeitInWert(QDate(2021, 6, 1)),
                                     DatumZeitInWert(QDate(2021, 3, 1))),
              4);
    Stichprobendaten.TLX_Klassierungsart = 0;
    Stichprobendaten.TLX_WertUebergabe = 3;
    EXPECT_TRUE(UnklassierteUebergabeArt3());
    // Both conditions are needed: the transfer kind is still 3, and the classing alone turns the
    // answer to false.
    Stichprobendaten.TLX_Klassierungsart = 1;
    EXPECT_FALSE(UnklassierteUebergabeArt3());
}

TEST_F(ProjektdateienTest, ProjektfehlerEinmalGemeldet) {
    ProjektFehlerMerken(QStringLiteral("Klassenbreite 0"));
    // The same text again must not lengthen the message; the box below shows it once.
    ProjektFehlerMerken(QStringLiteral("Klassenbreite 0"));
    EXPECT_FALSE(ProjektFehlerMelden(true, QStringLiteral("Projekt")));
    ASSERT_EQ(boxen.size(), 1);
    EXPECT_EQ(boxen[0], QStringLiteral("Projekt Fehlerhaft: \r\nKlassenbreite 0"));
    // Reporting empties the collected text, so a second call finds nothing and returns true.
    EXPECT_TRUE(ProjektFehlerMelden(true, QStringLiteral("Projekt")));
    ProjektFehlerMerken(QStringLiteral("a"));
    // With false no box appears, but the result still tells of the error and the text is cleared
    // all the same.
    EXPECT_FALSE(ProjektFehlerMelden(false, QStringLiteral("Projekt")));
    EXPECT_EQ(boxen.size(), 1);
    EXPECT_TRUE(Projektfehlertext.isEmpty());
}

TEST_F(ProjektdateienTest, FormularkopfEinerEinstellungsdatei) {
    const QString pfad = ordner.filePath(QStringLiteral("f.OPT"));
    {
        // The block ends the life of `ini` before the file is read again by its path.
        TIniDatei ini(pfad);
        TFormularKopf kopf;
        kopf.formularname = QStringLiteral("Form1");
        kopf.beschreibung = QStringLiteral("Filter Motor");
        kopf.testName = QStringLiteral("Test A");
        FormularKopfSchreiben(ini, kopf);
    }
    EXPECT_EQ(FormularKopfText(pfad),
              QStringLiteral("Formular:Form1\r\nProgramm: ") + ProduktName +
                  QStringLiteral("\r\nBeschreibung:Filter Motor\r\nZusatztext:Test A"));
    // A missing file gives an empty text, not a header with empty fields.
    EXPECT_EQ(FormularKopfText(ordner.filePath(QStringLiteral("fehlt.OPT"))), QString());
}

// A record as the model-preset file holds it: three texts with a length byte at 0, 151 and
// 302, the date as a little-endian 8-byte day number at 456.
QByteArray Datensatz(const QByteArray& a, const QByteArray& b, const QByteArray& c, double datum) {
    // The zero bytes fill up whatever the texts leave free. A text field takes 1 + 150 bytes,
    // which is why the offsets lie 151 apart; a longer text would run into the next field.
    QByteArray satz(ModellDatensatzGroesse, '\0');
    const int versatz[] = {0, 151, 302};
    const QByteArray* texte[] = {&a, &b, &c};
    for (int i = 0; i < 3; ++i) {
        satz[versatz[i]] = static_cast<char>(texte[i]->size());
        std::memcpy(satz.data() + versatz[i] + 1, texte[i]->constData(), size_t(texte[i]->size()));
    }
    quint64 bits = 0;
    // The double's bits are copied into an integer so that they can be stored in little-endian
    // order whatever the machine uses.
    std::memcpy(&bits, &datum, 8);
    qToLittleEndian(bits, satz.data() + 456);
    return satz;
}

TEST_F(ProjektdateienTest, ModellDatensaetzeLesen) {
    const double tag = DatumZeitInWert(QDate(2021, 3, 4));
    // The byte FC is "ü" in Windows-1252, one byte and so counted once in the length byte.
    const QByteArray zwei = Datensatz("Motor", "M\xfcller", "ok", tag) + Datensatz("B", "", "C", tag);
    // The old entry must be gone afterwards: the reader replaces the list and does not append to
    // it.
    QStringList liste{QStringLiteral("alt")};
    ASSERT_TRUE(DatensatzDateiLesen(liste, Datei(QStringLiteral("m.TLXM"), zwei)));
    ASSERT_EQ(liste.size(), 2);
    EXPECT_EQ(liste[0], QStringLiteral("Motor|Müller|ok|") + DatumZeitText(tag));
    // An empty text keeps its place between the separators, so the fields can still be told apart
    // by position.
    EXPECT_EQ(liste[1], QStringLiteral("B||C|") + DatumZeitText(tag));

    // 519 bytes do not make a whole record. The call still succeeds, with an empty list.
    ASSERT_TRUE(DatensatzDateiLesen(liste, Datei(QStringLiteral("k.TLXM"), zwei.left(519))));
    EXPECT_TRUE(liste.isEmpty());
    // A length byte above 150 ends the list: the record is not one of ours.
    QByteArray kaputt = zwei;
    // This is the second text's length in the second record, one above the limit, so the first
    // record is still listed.
    kaputt[ModellDatensatzGroesse + 151] = char(151);
    ASSERT_TRUE(DatensatzDateiLesen(liste, Datei(QStringLiteral("b.TLXM"), kaputt)));
    EXPECT_EQ(liste.size(), 1);
    // Now the first record is bad as well, and reading ends before anything is listed.
    kaputt[0] = char(255);
    ASSERT_TRUE(DatensatzDateiLesen(liste, Datei(QStringLiteral("c.TLXM"), kaputt)));
    EXPECT_TRUE(liste.isEmpty());
    EXPECT_FALSE(DatensatzDateiLesen(liste, ordner.filePath(QStringLiteral("fehlt.TLXM"))));
}

TEST_F(ProjektdateienTest, ProjektordnerMitAltemTestfileGiltAlsLeer) {
    const QString projekt = ordner.filePath(QStringLiteral("P"));
    ASSERT_TRUE(QDir().mkpath(projekt));
    Datei(QStringLiteral("P/dummy.dat"));
    // This is where the folder's path and "dummy.dat" would lead if joined without a slash; the
    // file must survive the check.
    const QString daneben = Datei(QStringLiteral("Pdummy.dat"));
    EXPECT_TRUE(ProjektordnerPruefen(projekt, 1));
    EXPECT_FALSE(QFileInfo::exists(projekt + QStringLiteral("/dummy.dat")));
    EXPECT_TRUE(QFileInfo::exists(daneben));
    EXPECT_TRUE(VerzeichnisLeer(projekt));
    EXPECT_TRUE(boxen.isEmpty());
}

TEST_F(ProjektdateienTest, NichtLeererOrdnerNurNachJaUndOhneLoeschen) {
    const QString projekt = ordner.filePath(QStringLiteral("P"));
    ASSERT_TRUE(QDir().mkpath(projekt));
    // A name with a leading dot is hidden on Unix, but it still makes the folder count as not
    // empty.
    Datei(QStringLiteral("P/.versteckt"));
    EXPECT_FALSE(VerzeichnisLeer(projekt + u'/'));
    antwort = MeldungsErgebnis::Nein;
    EXPECT_FALSE(ProjektordnerPruefen(projekt, 1));
    antwort = MeldungsErgebnis::Ja;
    // Yes accepts the folder as it is: the file inside is still there afterwards, and the question
    // does not speak of deleting.
    EXPECT_TRUE(ProjektordnerPruefen(projekt, 1));
    ASSERT_EQ(boxen.size(), 2);
    EXPECT_TRUE(boxen[1].contains(QStringLiteral("ist nicht leer !")));
    EXPECT_FALSE(boxen[1].contains(QStringLiteral("löschen")));
    EXPECT_TRUE(QFileInfo::exists(projekt + QStringLiteral("/.versteckt")));
    // Mode 2 asks in other words. `antwort` is still Yes, and this third box lands at index 2.
    EXPECT_TRUE(ProjektordnerPruefen(projekt, 2));
    EXPECT_TRUE(boxen[2].endsWith(QStringLiteral("Verzeichnis als Projektordner verwenden ?")));
    EXPECT_TRUE(boxen[2].contains(QStringLiteral("Nur die Projektdateien")));
}

TEST_F(ProjektdateienTest, OrdnerwahlFragtBisAngenommenOderAbgebrochen) {
    const QString voll = ordner.filePath(QStringLiteral("voll"));
    const QString leer = ordner.filePath(QStringLiteral("leer"));
    ASSERT_TRUE(QDir().mkpath(voll) && QDir().mkpath(leer));
    Datei(QStringLiteral("voll/a.txt"));
    QStringList antworten{voll, leer};
    QStringList titel;
    // The handler refers to local variables, so it must not be called once the test body has
    // ended; TearDown resets it.
    OrdnerDialog.installieren([&](const QString& t, const QString&) {
        titel.append(t);
        // With the queue used up, the empty path stands for a cancelled dialog.
        return antworten.isEmpty() ? QString() : antworten.takeFirst();
    });
    antwort = MeldungsErgebnis::Nein; // "voll" is refused, the dialog comes again
    // The empty folder is accepted without a question, so the No in `antwort` affects "voll"
    // alone.
    EXPECT_EQ(ProjektordnerWaehlen(ordner.path()), leer);
    // Two titles mean the dialog was shown twice. The extra parentheses keep the macro from
    // splitting the list at its comma.
    EXPECT_EQ(titel, (QStringList{QStringLiteral("Projektordner wählen"), QStringLiteral("Projektordner wählen")}));
    // Cancelling ends the asking and returns an empty path.
    EXPECT_EQ(ProjektordnerWaehlen(ordner.path()), QString());
}

} // namespace
