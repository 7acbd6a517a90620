// Skin colours of the standard controls: the colour sets, the current skin name, what each
// kind of control takes, and the pass over a component tree.
#include "controls_fixture.h"
#include "skinfarben.h"

#include <map>
#include <stdexcept>

namespace {

using Skin = ControlsTest;

TEST_F(Skin, FarbSaetzeUndName) {
    EXPECT_EQ(SkinFarbSatzNamen().first(), QStringLiteral("Office2007Green"));
    // Each skin its own colours; an unknown name the default skin's, but no skin painter.
    EXPECT_NE(SkinFarbSatz("Office2007Blue"), SkinFarbSatz("Office2007Green"));
    EXPECT_EQ(SkinFarbSatz("Unbekannt"), SkinFarbSatz("Office2007Green"));
    EXPECT_TRUE(SkinFarbSatzVorhanden("Office2007Black"));
    EXPECT_FALSE(SkinFarbSatzVorhanden("Unbekannt"));
    // Colours are $00BBGGRR: the green skin's content is RGB(246, 249, 245).
    EXPECT_EQ(SkinFarbSatz("Office2007Green").Inhalt, FarbeRGB(246, 249, 245));
    SkinName.clear();
    EXPECT_EQ(SkinNameLesen(), QStringLiteral("Office2007Green"));
    EXPECT_EQ(SkinName, QStringLiteral("Office2007Green"));
}

TEST_F(Skin, RegelFarben) {
    const TSkinFarbSatz s = SkinFarbSatz("Office2007Blue");
    const auto farbe = [](TColor f) {
        TSkinFarbwahl w;
        w.farbeSetzen = true;
        w.farbe = f;
        return w;
    };
    TSkinFarbwahl fortschritt = farbe(s.Inhalt);
    fortschritt.balkenSetzen = true;
    fortschritt.balken = s.InhaltGerade;
    TSkinFarbwahl gitter = farbe(s.Inhalt);
    gitter.festSetzen = true;
    gitter.fest = s.FesteTrennlinie;
    TSkinFarbwahl kxv;
    kxv.festSetzen = true;
    kxv.fest = s.Inhalt;
    TSkinFarbwahl transparent;
    transparent.transparent = true;
    const struct {
        TSkinRegel regel;
        bool standard;
        TSkinFarbwahl erwartet;
    } faelle[] = {
        {TSkinRegel::Keine, true, {}},
        {TSkinRegel::BildKnopf, true, {}},
        {TSkinRegel::Transparent, true, transparent},
        {TSkinRegel::Panel, true, farbe(s.Inhalt)},
        {TSkinRegel::Panel, false, {}}, // a panel with a colour of its own keeps it
        {TSkinRegel::Inhalt, false, farbe(s.Inhalt)},
        {TSkinRegel::Fortschritt, true, fortschritt},
        {TSkinRegel::Gitter, true, gitter},
        {TSkinRegel::DatenGitterKXV, true, kxv},
        {TSkinRegel::Editor, true, farbe(s.EditorHintergrund)},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(SkinRegelFarben(f.regel, s, f.standard), f.erwartet)
            << static_cast<int>(f.regel) << " " << f.standard;
}

// A tree of named components: "b" a button with a glyph holding "c", "p" a panel holding "q".
struct TBaum {
    std::map<QString, std::vector<QString>> kinder{{"form", {"b", "p"}}, {"b", {"c"}}, {"p", {"q"}}};
    std::map<QString, TSkinRegel> regeln{{"b", TSkinRegel::BildKnopf},
                                         {"c", TSkinRegel::Inhalt},
                                         {"p", TSkinRegel::Panel},
                                         {"q", TSkinRegel::Editor}};
    QStringList angewendet;
    QString fehlerBei;
    TSkinZugriff<QString> zugriff() {
        return {[this](QString k) {
                    if (k == fehlerBei) throw std::runtime_error("defekt");
                    return regeln.count(k) ? regeln[k] : TSkinRegel::Keine;
                },
                [this](QString k, TSkinRegel) { angewendet << k; },
                [this](QString k) { return kinder.count(k) ? kinder[k] : std::vector<QString>{}; },
                [](QString k) { return k; }};
    }
};

TEST_F(Skin, PassBesuchtBesitzteKomponenten) {
    TBaum baum;
    // A button with a glyph gets no colour, but what it owns is visited.
    SkinKomponenteVerarbeiten(QStringLiteral("form"), baum.zugriff());
    EXPECT_EQ(baum.angewendet, (QStringList{"c", "p", "q"}));
    // A failing component ends there with its name as the diagnostic text; the rest goes on.
    TBaum defekt;
    defekt.fehlerBei = "b";
    SkinKomponenteVerarbeiten(QStringLiteral("form"), defekt.zugriff());
    EXPECT_EQ(defekt.angewendet, (QStringList{"p", "q"}));
    EXPECT_EQ(DiagnoseText, QStringLiteral("b"));
    // With the option off nothing is touched.
    AnpassungsOptionen.SkinAnwenden = false;
    TBaum aus;
    SkinKomponenteVerarbeiten(QStringLiteral("form"), aus.zugriff());
    EXPECT_TRUE(aus.angewendet.isEmpty());
}

} // namespace
