/*
 * Asks for numbers as texts and converts them at the edges. ReelleWerteAbfragen formats its
 * values, sends them through ZahlenFelderAbfragen and parses the answers back, so a cancelled
 * dialog never touches the caller's values on that path. MehrfachEingabe passes the caller's list
 * straight to the dialog function.
 */
#include "wertabfragen.h"

#include "meldung.h"
#include "zahlentext.h"

bool ZahlenFelderAbfragen(const QString& titel1, const QString& titel2, QStringList& werte,
                          const GanzTyp& ganzeZahlen, const GanzTyp& reelleZahlen,
                          const QStringList& labels) {
    // The dialog trims what it shows; the caller's values change only with OK.
    QStringList antworten = werte;
    // The dialog expects the two titles first, so the label of the first value stands at index 2.
    const QStringList texte = QStringList{titel1, titel2} + labels;
    if (!SelDialogZahlenEingabeOhneDatum(antworten, int(werte.size()), texte, ganzeZahlen,
                                         reelleZahlen))
        return false;
    werte = antworten;
    return true;
}

bool MehrfachEingabe(QStringList& werte, int anzahl, const QStringList& texte,
                     const GanzTyp& ganzeZahlen) {
    if (anzahl > 7) Meldung(QStringLiteral("Fragenanzahl zu groß !"), 1);
    // The empty set marks no row as a real number.
    return SelDialogZahlenEingabeOhneDatum(werte, anzahl, texte, ganzeZahlen, GanzTyp{});
}

bool ReelleWerteAbfragen(const QString& titel1, const QString& titel2,
                         std::vector<TReellerWert>& werte, const QStringList& labels) {
    if (werte.size() > 6) {
        Meldung(QStringLiteral("Maximale Anzahl von Eingabewerten überschritten !"), 1);
        return false;
    }
    QStringList texte;
    // Row marks count from 1 but values from 0: the third value, i = 2, sets mark 3, in one of the
    // two sets only.
    GanzTyp ganz{}, reell{};
    for (std::size_t i = 0; i < werte.size(); ++i) {
        const TReellerWert& w = werte[i];
        texte << ZahlFormatierenMitStellen(w.praezision, w.ganzzahlig ? 0 : w.stellen, w.wert);
        (w.ganzzahlig ? ganz : reell)[i + 1] = true;
    }
    if (!ZahlenFelderAbfragen(titel1, titel2, texte, ganz, reell, labels)) return false;
    for (std::size_t i = 0; i < werte.size(); ++i) {
        double x = 0;
        // value() gives an empty text when the answer list is too short, instead of reading past
        // its end. x is read only after a successful conversion.
        werte[i].wert = TextInDouble(texte.value(qsizetype(i)), x) ? x : 0;
    }
    return true;
}
