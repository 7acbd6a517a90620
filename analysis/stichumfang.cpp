/*
 * Computes upper confidence bounds for a failure fraction and hands them out as text, in two ways
 * that rest on the binomial routines. OKGTabelleFuellen lays out a row-major grid of NaN,
 * overwrites the cells that have a result and raises the visible row count as it goes; Wert reads
 * a number from that grid and Zelle turns it into text. OKGSchaetzen works on dialog texts
 * instead: it checks the three given fields, calls the routine for the fourth and returns result
 * or message together. The remaining functions supply the German texts around both.
 */
#include "stichumfang.h"

#include "binomialplanung.h"
#include "zahlformat.h"

#include <cmath>
#include <algorithm>
#include <limits>

QString TOKGTabelle::Zelle(int spalte, int zeile) const {
    // The upper limits are inclusive because row 0 and column 0 are headers: with spalten_ = 3 the
    // columns 0 to 3 exist.
    if (spalte < 0 || zeile < 0 || spalte > spalten_ || zeile > zeilen_) return {};
    // Headers count up from the first preset: with MinEreignisse = 0, column 1 stands for k = 0
    // and column 3 for k = 2.
    if (zeile == 0)
        return spalte == 0 ? QStringLiteral("Stichprobenumfang: ")
                           : EreignisSpaltenText(MinEreignisse + spalte - 1);
    if (spalte == 0) return QString::number(MinUmfang + zeile - 1);
    const double w = Wert(spalte, zeile);
    return std::isnan(w) ? QString() : GleitText(w, TGleitFormat::Fest, 15, 3);
}

void TOKGTabelle::Leeren() {
    spalten_ = zeilen_ = 0;
    werte_.clear();
    // clear() keeps the capacity, so this asks the vector to hand back the memory of a large
    // table.
    werte_.shrink_to_fit();
}

double TOKGTabelle::Wert(int spalte, int zeile) const {
    if (spalte < 1 || zeile < 1 || spalte > spalten_ || zeile > zeilen_)
        return std::numeric_limits<double>::quiet_NaN();
    // Indices are 1-based and rows lie one after another: with 4 columns, column 2 of row 3 is at
    // (3 - 1) * 4 + (2 - 1) = 9. The factors are widened first so that the product cannot overflow
    // int.
    return werte_[size_t(zeile - 1) * size_t(spalten_) + size_t(spalte - 1)];
}

QString EreignisSpaltenText(Integer k) {
    if (k == 1) return QStringLiteral("1") + QStringLiteral(" Ereigniss");
    return QString::number(k) + QStringLiteral(" Ereignisse");
}

QString KonfidenzText(Extended konfidenz) {
    return QStringLiteral("Konfidenzniveau: ") + GleitText(konfidenz, TGleitFormat::Fest, 8, 3);
}

bool OKGTabelleFuellen(const TOKG_Record& v, TOKGTabelle& t,
                       const std::function<bool(Integer, Integer)>& weiter) {
    t.Leeren();
    t.MinUmfang = v.OK_MinUmfang;
    t.MinEreignisse = v.OK_MinEreignisse;
    t.Konfidenz = v.OK_Konfidenz;
    // Both ends count, so 0 to 5 events give 6 columns. A reversed range is cut to 0 and leaves an
    // empty table instead of a negative size.
    const Integer spalten = std::max<Integer>(v.OK_MaxEreignisse - v.OK_MinEreignisse + 1, 0);
    const Integer zeilen = std::max<Integer>(v.OK_MaxUmfang - v.OK_MinUmfang + 1, 0);
    t.werte_.assign(size_t(spalten) * size_t(zeilen), std::numeric_limits<double>::quiet_NaN());
    // The column count is set at once, but zeilen_ grows only as rows are finished, so a reader
    // called from `weiter` sees no half-filled row.
    t.spalten_ = spalten;
    QString meldung;
    for (Integer z = 0; z < zeilen; ++z) {
        const Integer n = v.OK_MinUmfang + z;
        for (Integer s = 0; s < spalten; ++s) {
            const Integer k = v.OK_MinEreignisse + s;
            // k rises along the row, so the cells after this one fail the same test and keep their
            // NaN. For n = 2 and k from 0, just k = 0 and k = 1 are computed.
            if (k >= n) break;
            Extended okg = 0;
            OKGBerechnen(n, k, okg, v.OK_Konfidenz, meldung);
            if (meldung.isEmpty()) t.werte_[size_t(z) * size_t(spalten) + size_t(s)] = double(okg);
        }
        t.zeilen_ = z + 1;
        // Calling an empty std::function throws, hence the test before the call.
        if (weiter && !weiter(z + 1, zeilen)) return false;
    }
    return true;
}

namespace {

// One field of the dialog: read when it is not the target.
struct TFeld {
    // gelesen stays false for the target field, which keeps it out of the validity check.
    bool gelesen = false, gueltig = false;
    Extended wert = 0;
};

// Starts as read but invalid and turns valid only when the whole trimmed text is an integer of at
// least `minimum`; an empty text or "12.5" stays invalid.
TFeld GanzLesen(const QString& text, Integer minimum) {
    TFeld f{true, false, 0};
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (ok && n >= minimum) {
        f.gueltig = true;
        f.wert = n;
    }
    return f;
}

TFeld AnteilLesen(const QString& text) {
    TFeld f{true, false, 0};
    Extended x = 0;
    if (TextInGleit(text.trimmed(), x) && x > 0 && x < 1) {
        f.gueltig = true;
        f.wert = x;
    }
    return f;
}

} // namespace

TOKGSchaetzung OKGSchaetzen(TOKGGroesse ziel, const QStringList& texte) {
    TOKGSchaetzung e;
    TFeld pa, bea, kn, okg;
    // QStringList::value gives an empty string past the end, so a list that is too short yields
    // invalid fields, not an access error.
    if (ziel != TOKGGroesse::Probandenanzahl) pa = GanzLesen(texte.value(0), 1);
    if (ziel != TOKGGroesse::Ereignisse) bea = GanzLesen(texte.value(1), 0);
    // The counts are compared only when both are valid by themselves. 5 subjects with 6 events
    // mark both fields invalid; equal counts pass.
    if (pa.gelesen && bea.gelesen && pa.gueltig && bea.gueltig && pa.wert < bea.wert)
        pa.gueltig = bea.gueltig = false;
    if (ziel != TOKGGroesse::Konfidenz) kn = AnteilLesen(texte.value(2));
    if (ziel != TOKGGroesse::OKG) okg = AnteilLesen(texte.value(3));
    e.korrekt = true;
    for (const TFeld* f : {&pa, &bea, &kn, &okg})
        if (f->gelesen && !f->gueltig) e.korrekt = false;
    if (!e.korrekt) return e;

    QString meldung;
    // The target's field still holds 0 here, but its own branch below does not use it.
    const Integer n = Integer(pa.wert), k = Integer(bea.wert);
    QString name;
    switch (ziel) {
    case TOKGGroesse::Probandenanzahl: {
        Integer ergebnis = 0;
        SPUmfangBerechnen(k, ergebnis, meldung, kn.wert, okg.wert);
        if (meldung.isEmpty()) e.ziel = QString::number(ergebnis);
        name = QStringLiteral("PA");
        break;
    }
    case TOKGGroesse::Ereignisse: {
        Integer ergebnis = 0;
        EreigAnzahlBerechnen(n, ergebnis, meldung, kn.wert, okg.wert);
        if (meldung.isEmpty()) e.ziel = QString::number(ergebnis);
        name = QStringLiteral("BEA");
        break;
    }
    case TOKGGroesse::Konfidenz: {
        Extended ergebnis = 0;
        KonfNivBerechnen(n, k, ergebnis, okg.wert, meldung);
        // A real result must also be finite; otherwise ziel stays empty and the failure text below
        // is built.
        if (meldung.isEmpty() && std::isfinite(ergebnis)) e.ziel = GleitTextAllgemein(ergebnis);
        name = QStringLiteral("KN");
        break;
    }
    case TOKGGroesse::OKG: {
        Extended ergebnis = 0;
        OKGBerechnen(n, k, ergebnis, kn.wert, meldung);
        if (meldung.isEmpty() && std::isfinite(ergebnis)) e.ziel = GleitTextAllgemein(ergebnis);
        name = QStringLiteral("OKG");
        break;
    }
    }
    // An empty ziel is the sign of failure. korrekt stays true in that case, because it speaks for
    // the inputs alone.
    if (e.ziel.isEmpty())
        e.meldung = meldung + QStringLiteral("\r") + QStringLiteral("Die Berechnung oder die Typumwandlung von ") +
                    name + QStringLiteral(" ist fehlgeschlagen");
    return e;
}

QString OKGKorrektText(bool korrekt) {
    return korrekt ? QStringLiteral("Eingaben korrekt") : QStringLiteral("Eingaben nicht korrekt!");
}

QStringList StichUmfangHinweis() {
    return {QStringLiteral("Bis zum Zeitpunkt x werden"), QStringLiteral("unter n Stichprobenelementen"),
            QStringLiteral("k Ereignisse registriert."), QStringLiteral("Ermittelt wird die obere Konfidenzgrenze"),
            QStringLiteral("für F(x) zum Konfidenzniveau Gamma.")};
}

// The n = 36 of step 5 fits Gamma = 0.95 with no event: 0.92^36 is about 0.0497 and so just below
// 0.05, while 0.92^35 is about 0.054.
QStringList StichUmfangErlaeuterung() {
    return {
        QStringLiteral("Bis zum Zeitpunkt x werden unter n Stichprobenelementen k Ereignisse mit einer bestimmten (unerwünschten) Eigenschaft beobachtet. "),
        QStringLiteral("Gesucht ist die obere Konfidenzgrenze (OKG) für den Fehleranteil F(x) zum Konfidenzniveau Gamma."),
        QString(),
        QStringLiteral("Zur Schätzung des Anteils p dieser Ereignisse wird ein Wert p_OKG mit folgender Eigenschaft angegeben: "),
        QStringLiteral("Der tatsächliche Wert für p ist mit der Sicherheit Gamma (Konfidenzniveau) kleiner als p_OKG."),
        QString(),
        QStringLiteral("Zur Berechnung von p_OKG werden Gamma, der Stichprobenumfang und die Anzahl der beobachteten Ereignisse benötigt."),
        QStringLiteral("Mit dieser Methodik lassen sich zum Beispiel Mindeststichprobenumfänge ermitteln."),
        QStringLiteral(" "),
        QStringLiteral("Beispiel:"),
        QStringLiteral("Gesucht ist der Mindeststichprobenumfang, wenn ein Fehler von 8% noch toleriert werden kann (höchstzulässiger Fehler) "),
        QStringLiteral("und im Testumfeld im entsprechenden Zeitraum kein Ereignis (Ausfall) erwartet wird?"),
        QString(),
        QStringLiteral("1. Schritt: Erzeuge ein Diagramm zum vorzugebenden Konfidenzniveau Gamma."),
        QStringLiteral("2. Schritt: Ermittle Kurve, die der Ereigniszahl 0 entspricht."),
        QStringLiteral("3. Schritt: Suche den Wert für 8% auf der Ordinate."),
        QStringLiteral("4. Schritt: Ermittle den durch die Kurve festgelegten entsprechenden Abszissenwert -> liegt etwa bei Mitte 30."),
        QStringLiteral("5. Schritt: Der exakte Wert für den Mindeststichprobenumfang ergibt sich aus der Tabelle -> n=36."),
    };
}
