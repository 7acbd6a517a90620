#include "auswertungsdienste.h"

#include "analyseobjekte.h"
#include "erneuerungsrechnung.h"
#include "meldung.h"
#include "parameterbereiche.h"
#include "rechenstatus.h"
#include "schaetzschalter.h"
#include "undefiniert.h"
#include "vertrauensgrenzen.h"
#include "weibullnetz.h"

#include <QStringLiteral>

Port<bool(bool)> ParameterVorgabenPruefenDienst([](bool zeigen) {
    const bool ok = ParameterZulaessig(AnalyseVorgabe->fIVert, ParaRech->fPar1, ParaRech->fPar2);
    if (!ok && zeigen) Meldung(QStringLiteral("Ungültige Parametervorgaben"), 1);
    return ok;
});
Port<void()> ErneuerungsRechnungDienst(ErneuerungsRechnung);
Port<void(bool, Integer, Integer)> ErsatzteilReiheDienst(ErsatzteilReiheRechnen);

Port<QString(Integer)> VerteilungstypHinweisDienst([](Integer) { return QString(); });
Port<void(Integer, Integer)> BesteVerteilungBestimmenDienst([](Integer, Integer) {
    RechenStatus = 11;
});
Port<bool(Extended, Extended)> AktuelleVertrauensgrenzenDienst([](Extended oben, Extended unten) {
    const Integer vorher = RechenStatus;
    FunktionsVertrauensgrenzen(KonfidenzRecord, unten, oben);
    if (RechenStatusZulaessig()) return true;
    RechenStatus = vorher;
    return false;
});
Port<Extended(Extended)> AktuellesQuantilDienst([](Extended p) {
    return Quantilwert(AnalyseVorgabe->fIVert, p);
});
Port<bool()> AnpassungstestAngenommenDienst([] {
    return ParaRech->fSicherErg <= AnalyseVorgabe->fSicherVor;
});

Port<bool()> NurEmpirischDienst([] { return false; });
Port<bool()> VorgabeModellLaeuftDienst([] { return false; });
Port<Extended()> Kennwert69ZeitpunktDienst([] { return UndefiniertWert; });

QChar GrenzMarkeZeichen(char16_t c, char16_t seite) {
    const bool links = seite == u'L';
    switch (c) {
    case u'#':
        return links ? u'<' : u'>';
    case u'-':
        return u'>';
    case u'+':
        return u'<';
    case u'<':
        return links ? u'<' : u' ';
    case u'>':
        return links ? u' ' : u'>';
    default:
        return u' ';
    }
}

Port<TQuantilGrenzen(bool, bool, Extended)> QuantilGrenzenDienst([](bool empirisch, bool mitGrenzen,
                                                                    Extended p) {
    TQuantilGrenzen g{UndefiniertWert, UndefiniertWert, UndefiniertWert, u' ', u' ', u' '};
    if (WertUndefiniert(p)) return g;
    const bool empKonf = AnalyseVorgabe->fEmpKonf;
    AnalyseVorgabe->fEmpKonf = empirisch;
    Extended v = UndefiniertWert, u = UndefiniertWert, o = UndefiniertWert;
    char16_t c = u' ';
    if (empirisch) {
        c = QuantilMitVertrauensgrenzen(KonfidenzRecord, mitGrenzen, v, p, u, o);
    } else {
        v = AktuellesQuantilDienst(p);
        const bool testVerteilung = AnalyseVorgabe->fIVert >= 27 && AnalyseVorgabe->fIVert <= 30;
        if (!testVerteilung && !VorgabeModellLaeuftDienst()) {
            Extended q = 0;
            c = QuantilMitVertrauensgrenzen(KonfidenzRecord, mitGrenzen, q, p, u, o);
        }
    }
    AnalyseVorgabe->fEmpKonf = empKonf;
    if (WertUndefiniert(v)) return g;
    g.wert = v;
    const char16_t q = EmpirRech->fGroeQ;
    if (q != u' ' && q != 0 && BesteVerteilungGewaehlt()) g.wertMarke = q;
    if (!WertUndefiniert(u)) {
        g.unten = u <= v ? u : v;
        g.untenMarke = u <= v ? GrenzMarkeZeichen(c, u'L') : QChar(u'<');
    }
    if (!WertUndefiniert(o)) {
        g.oben = o >= v ? o : v;
        g.obenMarke = o >= v ? GrenzMarkeZeichen(c, u'R') : QChar(u'>');
    }
    return g;
});

Port<char16_t(const QString&, bool, char16_t)>
    FunktionsArtFrage([](const QString&, bool, char16_t vorwahl) { return vorwahl; });
Port<bool(const QString&, const QString&, Extended&)>
    ZahlEingabeDienst([](const QString&, const QString&, Extended&) { return false; });
Port<bool(const QString&, const QString&, const QString&, QStringList&, QStringList&)>
    ListenAuswahlDienst([](const QString&, const QString&, const QString&, QStringList&,
                           QStringList&) { return false; });

void AuswertungsDiensteZuruecksetzen() {
    ParameterVorgabenPruefenDienst.zuruecksetzen();
    ErneuerungsRechnungDienst.zuruecksetzen();
    ErsatzteilReiheDienst.zuruecksetzen();
    VerteilungstypHinweisDienst.zuruecksetzen();
    BesteVerteilungBestimmenDienst.zuruecksetzen();
    AktuelleVertrauensgrenzenDienst.zuruecksetzen();
    AktuellesQuantilDienst.zuruecksetzen();
    AnpassungstestAngenommenDienst.zuruecksetzen();
    NurEmpirischDienst.zuruecksetzen();
    VorgabeModellLaeuftDienst.zuruecksetzen();
    Kennwert69ZeitpunktDienst.zuruecksetzen();
    QuantilGrenzenDienst.zuruecksetzen();
    FunktionsArtFrage.zuruecksetzen();
    ZahlEingabeDienst.zuruecksetzen();
    ListenAuswahlDienst.zuruecksetzen();
}
