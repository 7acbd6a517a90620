#include "auswertungsdienste.h"

#include "auswahldialoge.h"
#include "erneuerungsvorgaben.h"

#include "analyseobjekte.h"
#include "bestesuche.h"
#include "bestesverteilung.h"
#include "erneuerungsrechnung.h"
#include "ersatzteilplanung.h"
#include "grafikzustand.h"
#include "grafrec.h"
#include "meldung.h"
#include "modellauswertung.h"
#include "parametertexte.h"
#include "protokoll.h"
#include "rechenstatus.h"
#include "reihengrafik.h"
#include "schaetzschalter.h"
#include "undefiniert.h"
#include "vergleichsgrafik.h"
#include "weibullnetz.h"

#include <QStringLiteral>

Port<bool(bool)> ParameterVorgabenPruefenDienst(ParameterVorgabenPruefen);
Port<void()> ErneuerungsRechnungDienst(ErneuerungsRechnung);
Port<void(bool, Integer, Integer)> ErsatzteilReiheDienst(ErsatzteilReiheRechnen);

Port<QString(Integer)> VerteilungstypHinweisDienst(VerteilungstypHinweis);
Port<void(Integer, Integer)> BesteVerteilungBestimmenDienst([](Integer gruppe, Integer modell) {
    BesteVerteilungBestimmen(gruppe, modell);
});
Port<bool(Extended, Extended)> AktuelleVertrauensgrenzenDienst([](Extended oben, Extended unten) {
    const Integer vorher = RechenStatus;
    AktuelleVertrauensgrenzen(KonfidenzRecord, unten, oben);
    if (RechenStatusZulaessig()) return true;
    RechenStatus = vorher;
    return false;
});
Port<Extended(Extended)> AktuellesQuantilDienst(AktuellesQuantil);
Port<bool()> AnpassungstestAngenommenDienst(AnpassungstestAngenommen);
Port<char16_t(FunktionsKurvenRecord&, bool, Extended&, Extended, Extended&, Extended&)>
    QuantilGrenzenDienst(QuantilMitVertrauensgrenzen);
Port<void(Integer, Integer, FunktionsKurvenRecord&)>
    VerteilungsanpassungDienst(Verteilungsanpassung);
Port<Word(const QString&, Byte, bool)> AuswertungsMeldung([](const QString& text, Byte art,
                                                             bool immer) {
    return immer ? MeldungImmer(text, art) : Meldung(text, art);
});
Port<void(const QString&)> AusnahmeAnzeige([](const QString& text) { Meldung(text, 1); });

void AuswertungInitialisieren() {
    ProgrammprotokollSchritt(QStringLiteral("Auswertung"));
    GrafikObjekteAnlegen();
    AuswertungsVorgabenSetzen();
    GrafikZustandInitialisieren();
    ErsatzteilPlanungInitialisieren();
}

void AuswertungFinalisieren() {
    GrafikObjekteFreigeben();
}

Port<bool()> NurEmpirischDienst([] { return false; });
Port<Extended()> Kennwert69ZeitpunktDienst([] { return UndefiniertWert; });

TQuantilGrenzen QuantilMarken(bool empirisch, bool mitGrenzen, Extended p) {
    TQuantilGrenzen g{UndefiniertWert, UndefiniertWert, UndefiniertWert, u' ', u' ', u' '};
    if (WertUndefiniert(p)) return g;
    const bool empKonf = AnalyseVorgabe->fEmpKonf;
    AnalyseVorgabe->fEmpKonf = empirisch;
    Extended v = UndefiniertWert, u = UndefiniertWert, o = UndefiniertWert;
    char16_t c = u' ';
    if (empirisch) {
        c = QuantilGrenzenDienst(KonfidenzRecord, mitGrenzen, v, p, u, o);
    } else {
        v = AktuellesQuantil(p);
        if (!IstTestverteilung() && !VorgabeModellLaeuft()) {
            Extended q = 0;
            c = QuantilGrenzenDienst(KonfidenzRecord, mitGrenzen, q, p, u, o);
        }
    }
    AnalyseVorgabe->fEmpKonf = empKonf;
    if (WertUndefiniert(v)) return g;
    g.wert = v;
    const char16_t q = EmpirRech->fGroeQ;
    if (q != u' ' && q != 0 && BesteVerteilungGewaehlt()) g.wertMarke = q;
    if (!WertUndefiniert(u)) {
        g.unten = u <= v ? u : v;
        g.untenMarke = u <= v ? GrenzMarke(c, u'L') : QChar(u'<');
    }
    if (!WertUndefiniert(o)) {
        g.oben = o >= v ? o : v;
        g.obenMarke = o >= v ? GrenzMarke(c, u'R') : QChar(u'>');
    }
    return g;
}
Port<TQuantilGrenzen(bool, bool, Extended)> QuantilMarkenDienst(QuantilMarken);

Port<char16_t(const QString&, bool, char16_t)>
    FunktionsArtFrage([](const QString&, bool, char16_t vorwahl) { return vorwahl; });
Port<bool(const QString&, const QString&, Extended&)>
    ZahlEingabeDienst([](const QString&, const QString&, Extended&) { return false; });
Port<bool(const QString&, const QString&, const QString&, QStringList&, QStringList&)>
    ListenAuswahlDienst([](const QString&, const QString&, const QString&, QStringList&,
                           QStringList&) { return false; });

Port<void()> ErneuHilfeDienst{[] {}};

void AuswertungsDiensteZuruecksetzen() {
    ErneuHilfeDienst.zuruecksetzen();
    AuswahlDialogeZuruecksetzen();
    ErneuerungsVorgabenZuruecksetzen();
    ParameterVorgabenPruefenDienst.zuruecksetzen();
    ErneuerungsRechnungDienst.zuruecksetzen();
    ErsatzteilReiheDienst.zuruecksetzen();
    VerteilungstypHinweisDienst.zuruecksetzen();
    BesteVerteilungBestimmenDienst.zuruecksetzen();
    AktuelleVertrauensgrenzenDienst.zuruecksetzen();
    AktuellesQuantilDienst.zuruecksetzen();
    AnpassungstestAngenommenDienst.zuruecksetzen();
    VerteilungsanpassungDienst.zuruecksetzen();
    QuantilGrenzenDienst.zuruecksetzen();
    AuswertungsMeldung.zuruecksetzen();
    AusnahmeAnzeige.zuruecksetzen();
    NurEmpirischDienst.zuruecksetzen();
    Kennwert69ZeitpunktDienst.zuruecksetzen();
    QuantilMarkenDienst.zuruecksetzen();
    GrafikZustandZuruecksetzen();
    ErsatzteilPlanungZuruecksetzen();
    LebensdauerProJahrDienst.zuruecksetzen();
    FunktionsArtFrage.zuruecksetzen();
    ZahlEingabeDienst.zuruecksetzen();
    ListenAuswahlDienst.zuruecksetzen();
}
