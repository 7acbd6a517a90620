/*
 * Builds the texts and tree nodes that show the samples and their calculations, and removes
 * samples from the shared list. The functions work on the globals Stichprobenliste,
 * StichprobenlisteAnzahl and AktStichNummer. Tree nodes go into a flat vector and name their
 * parent by its position there, so a parent has to be added before its children. A calculation is
 * matched to a sample by the sample's index in the list.
 */
#include "stichlisten.h"

#include "nachrichten.h"
#include "stichprobeneingabe.h"
#include "stichprobenliste.h"

QString StichListenEintragText(Integer index, const QString& kurzname) {
    return QString::number(index + 1) + QStringLiteral(" = ") + kurzname;
}

QString AuswahlAnzahlText(Integer anzahl) {
    return QStringLiteral("Auswahlanzahl:  ") + QString::number(anzahl);
}

QString AnzahlWahlText(Integer listenAnzahl, Integer markiert, Integer minimum, Integer vorgabe,
                       Integer maximum) {
    if (listenAnzahl <= 0) return QStringLiteral("Keine Stichprobenliste vorhanden !");
    if (markiert <= 0) return QStringLiteral("Keine Stichproben aus Stichprobenliste ausgewählt");
    // Later checks overwrite earlier ones: with 2 marked, a minimum of 3 and a preset of 4, the
    // text asks for 4.
    QString text;
    if (minimum > 0 && markiert < minimum)
        text = QStringLiteral("Mindestens ") + QString::number(minimum) +
               QStringLiteral(" ausgewählte Stichproben erforderlich");
    if (maximum > 0 && markiert > maximum)
        text = QStringLiteral("Höchstens ") + QString::number(maximum) +
               QStringLiteral(" ausgewählte Stichproben erlaubt");
    if (vorgabe > 0 && markiert != vorgabe)
        text = QStringLiteral("Es sind ") + QString::number(vorgabe) +
               QStringLiteral(" ausgewählte Stichproben erforderlich");
    return text;
}

namespace {

TStichBaumKnoten Wurzel(const QString& text, int bild) {
    return {-1, text, 1, -1, text, text, bild};
}

TStichBaumKnoten AnalyseKnoten(int eltern, const TBerechnung& b, int index) {
    return {eltern, b.BBezeichnung, 3, index, b.BBezeichnung, b.BBezeichnung, StichBaumBild::Analyse};
}

} // namespace

std::vector<TStichBaumKnoten> StichBaumKnoten(bool analysen, const TBerechnungsliste* liste) {
    std::vector<TStichBaumKnoten> knoten;
    // This node takes position 0, the parent number given to the sample nodes below.
    knoten.push_back(Wurzel(QStringLiteral("Stichprobenliste"), StichBaumBild::Stichprobenliste));
    const bool mitAnalysen = analysen && liste;
    int analyseWurzel = -1;
    if (mitAnalysen) {
        // Taken before the push, so it is the position the new node gets.
        analyseWurzel = static_cast<int>(knoten.size());
        knoten.push_back(Wurzel(QStringLiteral("Analyseliste"), StichBaumBild::Analyseliste));
    }
    // A negative count becomes 0 before the cast, which would otherwise turn it into a huge
    // number; the smaller of count and list size bounds the access.
    const auto anzahl = std::min<size_t>(static_cast<size_t>(std::max(StichprobenlisteAnzahl, 0)),
                                         Stichprobenliste.size());
    for (size_t i = 0; i < anzahl; ++i) {
        const TStichprobenobjekt& s = *Stichprobenliste[i];
        const int probe = static_cast<int>(knoten.size());
        knoten.push_back({0, s.ReadDatenQuelleKurz(), 2, static_cast<int>(i),
                          QStringLiteral("Stichprobe: ") + s.ReadDatenQuelle(), s.ReadDatenQuelle(),
                          StichBaumBild::Stichprobe});
        if (!mitAnalysen) continue;
        for (size_t j = 0; j < liste->size(); ++j) {
            const TBerechnung* b = (*liste)[j].get();
            if (b && BerechnungAngezeigt(*b) && b->BStichprobeInternNummer == static_cast<Integer>(i))
                knoten.push_back(AnalyseKnoten(probe, *b, static_cast<int>(j)));
        }
    }
    // One sample with two shown calculations gives positions 0 and 1 to the roots, 2 to the
    // sample, 3 and 4 to its calculations, and 5 and 6 to the same two under position 1.
    if (mitAnalysen && anzahl > 0)
        for (size_t j = 0; j < liste->size(); ++j) {
            const TBerechnung* b = (*liste)[j].get();
            if (b && BerechnungAngezeigt(*b))
                knoten.push_back(AnalyseKnoten(analyseWurzel, *b, static_cast<int>(j)));
        }
    return knoten;
}

bool AnalyseZuStichprobe(const TBerechnungsliste& liste, Integer stichprobe) {
    for (const auto& b : liste)
        if (b && BerechnungAngezeigt(*b) && b->BStichprobeInternNummer == stichprobe) return true;
    return false;
}

void StichprobenEntfernen(bool alle) {
    if (StichprobenlisteAnzahl <= 0) return;
    if (alle) {
        StichprobenlisteFreigeben();
    } else if (AktStichNummer >= 0 && AktStichNummer < StichprobenlisteAnzahl &&
               static_cast<size_t>(AktStichNummer) < Stichprobenliste.size()) {
        Stichprobenliste.erase(Stichprobenliste.begin() + AktStichNummer);
        StichprobenlisteAnzahl = static_cast<Integer>(Stichprobenliste.size());
        // The samples that moved down are found by their new place.
        for (size_t i = 0; i < Stichprobenliste.size(); ++i)
            Stichprobenliste[i]->InternStichNummer = static_cast<Integer>(i);
    }
    // Reset after the erase, which still needs the index, and before the windows are told, so that
    // they find the list already in its new state.
    AktStichNummer = -1;
    AlleFensterNachricht(alle ? Nachricht::StichprobenAlleEntfernt : Nachricht::DatenmatrixLeer);
    LeereDatenMatrix();
}
