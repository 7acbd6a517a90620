#include "wertabfragen.h"

bool ZahlenFelderAbfragen(const QString& titel1, const QString& titel2, QStringList& werte,
                          const GanzTyp& ganzeZahlen, const GanzTyp& reelleZahlen,
                          const QStringList& labels) {
    // The dialog trims what it shows; the caller's values change only with OK.
    QStringList antworten = werte;
    const QStringList texte = QStringList{titel1, titel2} + labels;
    if (!SelDialogZahlenEingabeOhneDatum(antworten, int(werte.size()), texte, ganzeZahlen,
                                         reelleZahlen))
        return false;
    werte = antworten;
    return true;
}
