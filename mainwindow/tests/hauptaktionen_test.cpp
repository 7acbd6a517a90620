// The one dispatch of the message numbers and the command table.
#include "hauptaktionen.h"
#include "hauptfenster_fixture.h"
#include "nachrichten.h"

#include <set>

namespace {

// Keeps the actions in the order received and carries none of them out, so a test sees the bare
// translation from number to action.
class Aufzeichnung : public THauptfensterAktionen {
public:
    void Ausfuehren(THauptAktion a) override { aktionen.push_back(a); }
    std::vector<THauptAktion> aktionen;
};

TEST_F(HauptfensterTest, MessageNumbersBecomeTheirActionsOthersDoNothing) {
    using A = THauptAktion;
    // Two numbers may lead to the same action, as 1099 and 1125 do for Analyse, but each number
    // leads to exactly one.
    const std::vector<std::pair<Word, A>> tabelle{
        {1041, A::StichAusListe},  {1069, A::Statusleiste},       {1075, A::DateiAusNachricht},
        {1093, A::StichprobeGelesen}, {1094, A::ExponentialGrafik}, {1095, A::DatenblattListe},
        {1096, A::DateiMerken},    {1097, A::DatenblattAbgleichen}, {1098, A::DokumentnameZeigen},
        {1099, A::Analyse},        {1125, A::Analyse},            {1126, A::Vorgaben},
        {1127, A::NeuesDatenblatt}, {1128, A::Update},            {1129, A::ProtokollSenden},
        {1130, A::Internet},       {1131, A::VerteilungsGrafik},  {1132, A::Ppm},
        {1133, A::Dichtefunktionen}, {1134, A::DichteKennwerte},  {1135, A::Standardvorgaben},
        {1136, A::Kalender},       {1152, A::ProgrammReset},      {1251, A::Diagrammfenster},
        {1033, A::OptionenNeuLesen}};
    for (const auto& [nummer, aktion] : tabelle) {
        // A new recorder for each number, so that a size of 1 also rules out a second action.
        Aufzeichnung r;
        EXPECT_TRUE(HauptfensterNachrichtVerteilen(nummer, r));
        ASSERT_EQ(r.aktionen.size(), 1u) << nummer;
        EXPECT_EQ(r.aktionen[0], aktion) << nummer;
    }
    Aufzeichnung r;
    EXPECT_TRUE(HauptfensterNachrichtVerteilen(1047, r)); // accepted, nothing done
    // The result is false for a number that is not the window's. Several lie right beside valid
    // ones, such as 1068 before 1069, and 65535 is the upper end of 16 bits. The recorder is
    // shared with 1047, so the final check covers both groups.
    for (Word n : {1024, 1055, 1059, 1060, 1061, 1067, 1068, 1140, 1141, 1149, 1183, 1184, 1186,
                   1187, 1189, 1195, 1199, 1220, 1237, 65535})
        EXPECT_FALSE(HauptfensterNachrichtVerteilen(n, r)) << n;
    EXPECT_TRUE(r.aktionen.empty());
}

TEST_F(HauptfensterTest, StatusTextIsTrimmedBeforeItIsShown) {
    Aufzeichnung r;
    // The text travels in this global and not with the action. The dispatch trims it in place,
    // which is why 1037 has a test apart from the table.
    StatusZeilenText = "  läuft ";
    HauptfensterNachrichtVerteilen(1037, r);
    EXPECT_EQ(StatusZeilenText, "läuft");
    ASSERT_EQ(r.aktionen.size(), 1u);
    EXPECT_EQ(r.aktionen[0], THauptAktion::StatusText);
    // The global outlives the test, so it is emptied for those that follow.
    StatusZeilenText.clear();
}

TEST_F(HauptfensterTest, CommandTableIsCompleteAndConsistent) {
    // Every name the ribbon, the bars and the menu use is a command, and names are unique.
    std::set<QString> namen;
    // insert() reports false in second when the name is already there, which exposes a duplicate.
    for (const TBefehl& b : Befehle())
        EXPECT_TRUE(namen.insert(b.name).second) << b.name.toStdString();
    QStringList benutzt = SchnellzugriffBefehle() + ArbeitsumgebungBefehle() + AnwendungsmenueBefehle();
    for (const TRibbonGruppe& g : RibbonGruppen())
        benutzt += g.befehle;
    // Entries beginning with '|' are no command names and are exempt from the lookup; any other
    // name must be found.
    for (const QString& n : benutzt)
        EXPECT_TRUE(n.startsWith('|') || BefehlNachName(n)) << n.toStdString();
    // The keys.
    EXPECT_EQ(BefehlNachName("ActionZuvAnalyse")->taste, "F9");
    EXPECT_EQ(BefehlNachName("ActionTextStichprobeEinlesen")->taste, "F3");
    EXPECT_EQ(BefehlNachName("MinimalesFensteAction")->taste, "F12");
    EXPECT_EQ(EinzeiligerText(BefehlNachName("KalenderGesamtreportAction")->caption),
              "Kalendereintrag Gesamtreport");
    // An unknown name gives a null pointer, so callers have to test the result before using it.
    EXPECT_EQ(BefehlNachName("nichts"), nullptr);
}

} // namespace
