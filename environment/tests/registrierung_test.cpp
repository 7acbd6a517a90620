// Registry values in the per-user store: defaults, key paths, Booleans, types, case.
#include "registrierung.h"
#include "umgebung_fixture.h"

#include "inidatei.h"
#include "meldung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

TEST_F(UmgebungTest, LesenFehlenderWerteGibtVorgabeUndLegtNichtsAn) {
    EXPECT_EQ(RegistryStringWert(true, true, QStringLiteral("Server"), QStringLiteral("std")),
              QStringLiteral("std"));
    EXPECT_EQ(RegistryIntegerWert(false, true, QStringLiteral("Port"), 42), 42);
    EXPECT_TRUE(RegistryBoolWert(false, true, QStringLiteral("An"), true));
    EXPECT_FALSE(QFileInfo::exists(RegistrySpeicherDatei()));
    TRegistry reg;
    EXPECT_FALSE(reg.KeyExists(TRegistrierung::RegistrySchluessel(false)));
}

TEST_F(UmgebungTest, SchreibenLegtDenProgrammschluesselAnUndGibtDenWert) {
    EXPECT_EQ(TRegistrierung::RegistrySchluessel(false),
              QStringLiteral("SOFTWARE\\KXV Orlenz\\durmex.exe"));
    const QString wert = QStringLiteral(" C:\\Daten, 2; a=b ");
    EXPECT_EQ(RegistryProgrammString(false, QStringLiteral("Pfad"), wert), wert);
    EXPECT_EQ(RegistryIntegerWert(true, false, QStringLiteral("Zahl"), -7), -7);

    // The store keeps the key path as given.
    QSettings roh(RegistrySpeicherDatei(), QSettings::IniFormat);
    EXPECT_EQ(roh.value(QStringLiteral("SOFTWARE/KXV Orlenz/durmex.exe/Pfad")).toString(), wert);
    EXPECT_EQ(roh.value(QStringLiteral("SOFTWARE/KXV Orlenz/Zahl")).toInt(), -7);

    EXPECT_EQ(RegistryProgrammString(true, QStringLiteral("Pfad"), QString()), wert);
    // Key paths and value names are found without regard to case, as in the registry.
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly(QStringLiteral("software\\kxv orlenz\\DURMEX.EXE")));
    EXPECT_EQ(reg.ReadString(QStringLiteral("PFAD")), wert);
    EXPECT_THROW(reg.WriteString(QStringLiteral("x"), QStringLiteral("y")), ERegistryException);
}

// One open key answers from the names it read once: writes under another spelling keep the
// stored one, deletes are seen at once, and values written by others before it opened count.
TEST_F(UmgebungTest, EinOffenerSchluesselSiehtSeineSchreibUndLoeschvorgaenge) {
    RegistryStringWert(false, false, QStringLiteral("Vorher"), QStringLiteral("v"));
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(TRegistrierung::RegistrySchluessel(false), false));
    EXPECT_TRUE(reg.ValueExists(QStringLiteral("VORHER")));
    EXPECT_FALSE(reg.ValueExists(QStringLiteral("Wert")));
    reg.WriteString(QStringLiteral("Wert"), QStringLiteral("a"));
    reg.WriteString(QStringLiteral("WERT"), QStringLiteral("b"));
    EXPECT_TRUE(reg.ValueExists(QStringLiteral("wert")));
    EXPECT_EQ(reg.ReadString(QStringLiteral("wErT")), QStringLiteral("b"));
    EXPECT_TRUE(reg.DeleteValue(QStringLiteral("wert")));
    EXPECT_FALSE(reg.ValueExists(QStringLiteral("Wert")));
    EXPECT_FALSE(reg.DeleteValue(QStringLiteral("Wert")));
    EXPECT_EQ(reg.ReadString(QStringLiteral("Wert")), QString());
    reg.CloseKey();
    QSettings roh(RegistrySpeicherDatei(), QSettings::IniFormat);
    roh.beginGroup(TRegistrierung::RegistrySchluessel(false).replace(u'\\', u'/'));
    EXPECT_EQ(roh.childKeys(), QStringList{QStringLiteral("Vorher")});
}

TEST_F(UmgebungTest, BoolAlsZweiIstWahrFalscherTypWirft) {
    RegistryIntegerWert(false, false, QStringLiteral("Flag"), 2);
    EXPECT_TRUE(RegistryBoolWert(false, true, QStringLiteral("Flag"), false));
    RegistryIntegerWert(false, false, QStringLiteral("Flag"), 0);
    EXPECT_FALSE(RegistryBoolWert(false, true, QStringLiteral("Flag"), true));

    RegistryStringWert(false, false, QStringLiteral("Text"), QStringLiteral("abc"));
    TRegistrierung r;
    EXPECT_THROW(r.IntegerWertLesen(false, true, QStringLiteral("Text"), 1), ERegistryException);
    EXPECT_FALSE(r.RegOpen); // closed before the error reached the caller
    EXPECT_EQ(r.MyReg, nullptr);
}

// A store file far beyond any real size is left as it is: the session works on an empty
// store of its own and the file is named once.
TEST_F(UmgebungTest, UebergrosserSpeicherBleibtUnberuehrt) {
    QDir().mkpath(QFileInfo(RegistrySpeicherDatei()).path());
    {
        QFile f(RegistrySpeicherDatei());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(qint64{1} << 30)); // sparse
    }
    EinstellungsdateiMeldungenZuruecksetzen();
    QStringList meldungen;
    MeldungsFenster.installieren([&](const TMeldungsBox& box) {
        meldungen << box.text;
        return Word(1);
    });
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(QStringLiteral("SOFTWARE\\KXV Orlenz"), true));
        EXPECT_FALSE(reg.ValueExists(QStringLiteral("Zahl")));
        reg.WriteInteger(QStringLiteral("Zahl"), 5);
        reg.CloseKey();
    }
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly(QStringLiteral("SOFTWARE\\KXV Orlenz")));
    EXPECT_EQ(reg.ReadInteger(QStringLiteral("Zahl")), 5);
    MeldungsFenster.zuruecksetzen();
    EinstellungsdateiMeldungenZuruecksetzen();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].contains(RegistrySpeicherDatei()));
    EXPECT_EQ(QFileInfo(RegistrySpeicherDatei()).size(), qint64{1} << 30);
}
