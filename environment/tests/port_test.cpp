// The port registry: every port enters it with its name, library and need; the needed ones
// left uninstalled are named; one call restores every default.
#include "meldung.h"
#include "port.h"
#include "uhr.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

bool Enthalten(const std::vector<std::string>& liste, const std::string& eintrag) {
    return std::find(liste.begin(), liste.end(), eintrag) != liste.end();
}

const PortEintrag* Eintrag(const std::string& name) {
    for (const PortEintrag* p : PortListe())
        if (name == p->name()) return p;
    return nullptr;
}

TEST(PortRegister, PortsOfTheLibrariesAreListedWithNameLibraryAndNeed) {
    const PortEintrag* box = Eintrag("MeldungsFenster");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->bibliothek(), "durmex_environment");
    EXPECT_EQ(box->bedarf(), PortBedarf::Programm);
    const PortEintrag* uhr = Eintrag("JetztZeit");
    ASSERT_NE(uhr, nullptr);
    EXPECT_EQ(uhr->bedarf(), PortBedarf::Vorgabe); // the real clock is its default
    // Names are unique: the start-up check could not tell two ports apart otherwise.
    std::vector<std::string> namen;
    for (const PortEintrag* p : PortListe())
        namen.push_back(p->name());
    std::sort(namen.begin(), namen.end());
    EXPECT_EQ(std::adjacent_find(namen.begin(), namen.end()), namen.end());
}

TEST(PortRegister, NeededPortLeftUninstalledIsNamedUntilInstalled) {
    AllePortsZuruecksetzen();
    {
        Port<int()> bedarf("TestBedarfsPort", PortBedarf::Programm, [] { return 1; });
        Port<int()> vorgabe("TestVorgabePort", PortBedarf::Vorgabe, [] { return 2; });
        EXPECT_TRUE(Enthalten(FehlendePorts(), "TestBedarfsPort (durmex_environment)"));
        EXPECT_FALSE(Enthalten(FehlendePorts(), "TestVorgabePort (durmex_environment)"));
        EXPECT_EQ(bedarf(), 1);
        bedarf.installieren([] { return 3; });
        EXPECT_EQ(bedarf(), 3);
        EXPECT_FALSE(Enthalten(FehlendePorts(), "TestBedarfsPort (durmex_environment)"));
    }
    // A port that no longer exists leaves the registry.
    EXPECT_EQ(Eintrag("TestBedarfsPort"), nullptr);
}

TEST(PortRegister, OneCallRestoresEveryDefault) {
    MeldungsFenster.installieren([](const TMeldungsBox&) { return Word{7}; });
    JetztZeit.installieren([] { return QDateTime(QDate(2000, 1, 1), QTime(0, 0)); });
    AllePortsZuruecksetzen();
    EXPECT_FALSE(MeldungsFenster.installiert());
    EXPECT_FALSE(JetztZeit.installiert());
    for (const PortEintrag* p : PortListe())
        EXPECT_FALSE(p->installiert()) << p->name();
}

} // namespace
