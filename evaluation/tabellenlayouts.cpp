#include "tabellenlayouts.h"

#include "meldung.h"
#include "optionswerte.h"
#include "stichvorgaben.h"

#include <initializer_list>

namespace {

struct Spalte {
    QString oben, unten;
    Byte breite;
};

void Belegen(KopfRec& kopf, bool textZeilen, std::initializer_list<Spalte> spalten) {
    kopf.KoSpa = textZeilen;
    kopf.SpaZa = static_cast<Byte>(spalten.size() - 1);
    size_t i = 0;
    for (const Spalte& s : spalten) {
        // Layout column 0 is the record's free element 0 (the row label column of the screen).
        kopf.SpaTi[i] = s.oben;
        kopf.SpaEi[i] = s.unten;
        kopf.SpaBr[i] = s.breite;
        ++i;
    }
}

} // namespace

void FunktionswerteTabelle(KopfRec& kopf) {
    const QString einheit = FIT == 1 ? QStringLiteral(" [fit] ") : FIT == 2 ? QStringLiteral(" [fid] ")
                                                                            : QString();
    Belegen(kopf, false,
            {{{}, {}, 30},
             {QStringLiteral("Kls."), QStringLiteral("Nr. "), 6},
             {QStringLiteral("LD-Wert"), QStringLiteral("t"), 10},
             {QStringLiteral("Verteilung"), Ve_in_pro ? QStringLiteral("F(t) [%]") : QStringLiteral("F(t)"), 10},
             {QStringLiteral("Dichte"), QStringLiteral("f(t)"), 10},
             {QStringLiteral("Ausf.-Rate"), QStringLiteral("Lambda(t)") + einheit, 10}});
}

void KenngroessenKonfidenzTabelle(KopfRec& kopf) {
    Belegen(kopf, true,
            {{{}, {}, 30},
             {QStringLiteral("Untere "), QStringLiteral("Konfidenzgrenze "), 16},
             {QStringLiteral("Schätzwert"), {}, 16},
             {QStringLiteral("Obere "), QStringLiteral("Konfidenzgrenze "), 16},
             {QStringLiteral("Kenngröße"), {}, 15}});
}

void FunktionsKonfidenzTabelle(KopfRec& kopf, Integer art) {
    static const char* const namen[] = {"Verteilung", "Zuverl.Funktion", "Dichte", "Ausfallrate"};
    const QString name = art >= 1 && art <= 4 ? QString::fromUtf8(namen[art - 1]) : QString();
    Belegen(kopf, true,
            {{{}, {}, 30},
             {QStringLiteral("Untere "), QStringLiteral("Konfidenzgrenze "), 16},
             {QStringLiteral("Schätzwert"), name, 16},
             {QStringLiteral("Obere "), QStringLiteral("Konfidenzgrenze "), 16},
             {QStringLiteral("Lebensdauer"), LD_MERKMAL_GRA, 16},
             {QStringLiteral("Fkt.-Art"), {}, 16}});
    if (art >= 0) kopf.SpaZa = 4;
}

void BesteVerteilungTabelle(KopfRec& kopf) {
    Belegen(kopf, true,
            {{{}, {}, 30},
             {QStringLiteral("MK=Minimales Konfidenzniveau"), QStringLiteral("MA=Maximaler Abstand"), 22},
             {QStringLiteral("Reihenfolge"), QStringLiteral("Verteilungen"), 22}});
}

bool MaxZeilenWarnung(Integer zeilen) {
    if (zeilen <= MaxDarstellbareZeilen) return false;
    Meldung(QStringLiteral("Maximal darstellbare Zeilenanzahl von: ") +
                QString::number(MaxDarstellbareZeilen) + QStringLiteral(" überschritten !\r\n") +
                QStringLiteral("Unvollständige Bildschirmausgabe !"),
            0);
    return true;
}
