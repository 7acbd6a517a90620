#include "auswertungsdienste.h"

#include "analyseobjekte.h"
#include "bestesuche.h"
#include "bestesverteilung.h"
#include "erneuerungsrechnung.h"
#include "grafrec.h"
#include "meldung.h"
#include "modellauswertung.h"
#include "parametertexte.h"
#include "protokoll.h"
#include "rechenstatus.h"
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
}

void AuswertungFinalisieren() {
    GrafikObjekteFreigeben();
}

void AuswertungsDiensteZuruecksetzen() {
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
}
