/*
 * Asks for numeric limits in text rows, turns the rows into numbers, checks them and writes
 * accepted values to shared presets. Each dialog is a loop: offer figures, read them back, run a
 * check function that has no side effects, then either store and return true or show the refusal
 * and ask again. The output-limit and class dialogs share the analysis presets and the remembered
 * limits, so what one accepts is what the next one offers. The spare-parts class table also keeps
 * its own limits, width and count between calls. The check functions report through their return
 * value, so they can be used without a dialog.
 */
#include "ausgabegrenzen.h"

#include "analyseobjekte.h"
#include "auswertungsdienste.h"
#include "binomialplanung.h"
#include "ergebnistexte.h"
#include "grafikzustand.h"
#include "meldung.h"
#include "runden.h"
#include "undefiniert.h"
#include "verteilungsgruppen.h"
#include "zahlentext.h"
#include "zahlformat.h"

#include <cmath>

// Without an installed dialog the port answers false, which the loops below take as cancel, so
// none of them can spin without a user.
Port<bool(QStringList&, const QStringList&, int)> GrenzenEingabeDialog{
    "GrenzenEingabeDialog", PortBedarf::Programm,
    [](QStringList&, const QStringList&, int) { return false; }};

// Equal limits mark this state as empty, which is how AusgabeKlassenVorbelegen and
// AusgabeKlassenDialog test it.
Extended KlassenUGr = 0, KlassenOGr = 0, KlassenBreite = 0;
Integer KlassenAnzahl = 0;

void AusgabeKlassenZuruecksetzen()
{
    KlassenUGr = KlassenOGr = KlassenBreite = 0;
    KlassenAnzahl = 0;
}

namespace {

// The shown text is also what is read back on OK, so the format decides the stored precision: this
// one is for the plain limits and messages, while the class fields use Fest and take only the
// decimals it shows.
QString Allgemein(Extended x) { return GleitText(x, TGleitFormat::Allgemein, 16, 0); }
QString Fest(Extended x) { return GleitText(x, TGleitFormat::Fest, 16, int(DezZahl)); }

void Fehler(const QString& text) { AuswertungsMeldung(text, 1, true); }

// A text that is a finite number; false for "", "abc", "1e9999", "nan".
bool Zahl(const QString& text, Extended& wert)
{
    // The target is written only on success. Callers rely on this: what they put into it
    // beforehand is the value an unreadable field ends up with.
    Extended x = 0;
    if (!TextInWert(text.trimmed(), x) || WertUndefiniert(x))
        return false;
    wert = x;
    return true;
}

QString GrenzMerkmal()
{
    QString m;
    LDMerkmalGrafik(m);
    return m;
}

// The output-limit loop shared by the three dialogs.
bool GrenzenSchleife(const QString& zeile2, bool monate, bool positiv, Extended faktor, const QString& titel1)
{
    TAnalyseVorgabe& av = *AnalyseVorgabe;
    // Two zeros mean nothing is remembered yet, and offering them would fail the check because the
    // limits must differ.
    if (WertIstNull(LetzteUGrZeich) && WertIstNull(LetzteOGrZeich))
        LetzteOGrZeich = 500;
    // The factor is a divisor when the upper limit is stored, so zero has to become 1 first.
    if (faktor == 0)
        faktor = 1;
    // The upper limit is remembered without the factor: 500 with factor 12 is offered as 6000, and
    // accepting 6000 stores 500 again.
    Extended unten = LetzteUGrZeich, oben = faktor * LetzteOGrZeich;
    for (;;) {
        // The month dialog offers 0 and 48 on each round, whatever the remembered limits hold.
        QStringList werte = monate ? QStringList{QStringLiteral("0"), QStringLiteral("48")}
                                   : QStringList{Allgemein(unten), Allgemein(oben)};
        const QStringList texte{titel1.isEmpty() ? QStringLiteral("Eingabe von Ausgabegrenzen") : titel1, zeile2,
                                QStringLiteral("Untere Ausgabegrenze"), QStringLiteral("Obere Ausgabegrenze")};
        if (!GrenzenEingabeDialog(werte, texte, 1))
            return false;
        Extended u = unten, o = oben;
        Zahl(werte.value(0), u);
        Zahl(werte.value(1), o);
        const QString fehler = AusgabegrenzenFehler(u, o, positiv);
        if (!fehler.isEmpty()) {
            Fehler(fehler);
            // The refused figures become the next suggestion, so the user corrects them instead of
            // starting over.
            unten = u;
            oben = o;
            continue;
        }
        av.fUGrZeich = u;
        av.fOGrZeich = o;
        ZeichenSchrittweiteSetzen();
        // The presets above take the upper limit as typed, but the remembered one has the factor
        // divided out, so another dialog can apply a different factor to it.
        LetzteUGrZeich = u;
        LetzteOGrZeich = o / faktor;
        return true;
    }
}

// The three class fields with their titles; false when cancelled.
bool KlassenFelderFragen(Extended u, Extended o, Extended b, QStringList& werte)
{
    // The order lower, upper, width is fixed here; both class dialogs read the rows back by these
    // positions.
    werte = {Fest(u), Fest(o), Fest(b)};
    const QStringList texte{QStringLiteral("Analysevorgaben "), QStringLiteral("Ausgabegrenzen und Klassierungsbreite"),
                            QStringLiteral("Untere Grenze: "), QStringLiteral("Obere Grenze: "),
                            QStringLiteral("Klassenbreite")};
    return GrenzenEingabeDialog(werte, texte, 0);
}

// Accepted limits into the presets and the remembered limits.
void GrenzenUebernehmen(Extended u, Extended o)
{
    // No factor is involved in the class dialogs, so the presets and the remembered limits receive
    // identical figures.
    AnalyseVorgabe->fUGrZeich = u;
    AnalyseVorgabe->fOGrZeich = o;
    LetzteUGrZeich = u;
    LetzteOGrZeich = o;
    ZeichenSchrittweiteSetzen();
}

} // namespace

QString AusgabegrenzenFehler(Extended unten, Extended oben, bool positiv)
{
    // The negated comparison refuses equal limits as well as reversed ones.
    if (WertUndefiniert(unten) || WertUndefiniert(oben) || !(unten < oben))
        return QStringLiteral("Ungültige Grenzenvorgabe !");
    // A lower limit that is positive but so small that WertIstNull takes it for zero is refused
    // too.
    if (positiv && (!(unten > 0) || !(oben > 0) || WertIstNull(unten)))
        return QStringLiteral("Grenzwerte müssen > 0 sein !");
    return {};
}

TKlassenPruefung KlassierungPruefen(Extended ugr, Extended ogr, Extended breite, bool t0Pruefung)
{
    TKlassenPruefung p;
    // The entered width is set first, so a refusal that has nothing to do with the width hands it
    // back unchanged.
    p.breite = breite;
    // The width must be positive and below the upper limit, which means the upper limit must
    // itself be positive: -10 to -5 is refused whatever the width.
    if (WertUndefiniert(ugr) || WertUndefiniert(ogr) || WertUndefiniert(breite) || !(ugr < ogr) || !(breite < ogr)
        || !(breite > 0)) {
        p.meldung = QStringLiteral("Ungültige Grenzenvorgabe für Klassierung!");
        return p;
    }
    const Extended spanne = ogr - ugr;
    // The count is rounded to a whole number, so the width need not divide the range: 0 to 10 with
    // width 3 gives 3 classes.
    const Extended anzahl = RundenGerade(spanne / breite);
    if (anzahl > 2000) {
        // Adding 1 keeps the new width above range / 2000 even when rounding went down. For 0 to
        // 6000 with width 1 it is 3 + 1 = 4, or 1500 classes. For 0 to 0.5 with width 0.0001 it
        // would be 1, which is not below 0.5, so 0.00025 is used.
        Extended neu = RundenGerade(spanne / 2000) + 1;
        // A width that would not lie below the upper limit could never pass.
        if (!(neu < ogr))
            neu = spanne / 2000;
        p.breite = neu;
        p.meldung = QStringLiteral("Klassenbreite ungeeignet !\nMinimale Breite: ") + Allgemein(neu);
        return p;
    }
    // This runs last, so the lower bound is reported only once limits and width are acceptable.
    // Being a negated comparison, it also refuses when fPar3 is NaN.
    if (t0Pruefung && !(ugr >= ParaRech->fPar3)) {
        p.meldung = QStringLiteral("Untere Grenze muß >= sein als\n") + Allgemein(ParaRech->fPar3);
        return p;
    }
    p.ok = true;
    p.anzahl = Integer(anzahl);
    return p;
}

TKlassenPruefung AusgabeKlassenPruefen(Extended ugr, Extended ogr, Extended breite, bool t0Pruefung)
{
    // Unlike KlassierungPruefen, the width is not compared with the upper limit, so ranges below
    // zero can pass; the class count alone judges the width.
    TKlassenPruefung p;
    p.breite = breite;
    if (WertUndefiniert(ugr) || WertUndefiniert(ogr)) {
        p.meldung = QStringLiteral("Unzulässige Zahlenwerte für Ausgabegrenzen !");
        return p;
    }
    if (!(ugr < ogr)) {
        p.meldung = QStringLiteral("Untere Grenze >= Obere Grenze !");
        return p;
    }
    const Extended spanne = ogr - ugr;
    // The division happens only for a positive width. Otherwise the count is 0, which the next
    // test refuses.
    const Extended anzahl = breite > 0 ? RundenGerade(spanne / breite) : 0;
    if (!(breite > 0) || WertUndefiniert(breite) || anzahl > 2000 || anzahl < 1) {
        // A hundredth of the range always yields 100 classes. For 0 to 250, width 0.1 would give
        // 2500 classes and width 600 would round to 0, and both lead to the suggestion 2.5.
        p.breite = spanne / 100;
        p.meldung = QStringLiteral("Klassenbreite ungeeignet !\nVorgeschlagene Klassenbreite: ") + Allgemein(p.breite);
        return p;
    }
    if (t0Pruefung && !(ugr >= ParaRech->fPar3)) {
        p.meldung = QStringLiteral("Untere Grenze muß >= sein als\n") + Allgemein(ParaRech->fPar3);
        return p;
    }
    p.ok = true;
    p.anzahl = Integer(anzahl);
    return p;
}

QStringList StichprobenumfangFehler(const TOKG_Record& r)
{
    // The tests do not stop at the first failure, so the user sees all problems at once. Equal
    // bounds fail too; a passing record therefore has a maximum event count of at least 1 and a
    // maximum size above that.
    QStringList f;
    if (r.OK_MaxEreignisse >= r.OK_MaxUmfang)
        f << QStringLiteral("Maximaler Umfang <= Maximale Ereignisanzahl");
    if (r.OK_MinUmfang >= r.OK_MaxUmfang)
        f << QStringLiteral("Minimale Umfang >= Maximaler Umfang");
    if (r.OK_MinUmfang < 0)
        f << QStringLiteral("Minimale Umfang < 0");
    if (r.OK_MinEreignisse >= r.OK_MaxEreignisse)
        f << QStringLiteral("Minimale Ereignisanzahl >= Maximale Ereignisanzahl");
    if (r.OK_MinEreignisse < 0)
        f << QStringLiteral("Minimale Ereignisanzahl < 0");
    if (WertUndefiniert(r.OK_Konfidenz) || r.OK_Konfidenz < 0.001L || r.OK_Konfidenz > 0.999L)
        f << QStringLiteral("Ungültiges Konfidenzniveau");
    return f;
}

bool AusgabegrenzenDialog(const QString& titel1, const QString& titel2, Extended faktor)
{
    const QString zeile2 = titel2.isEmpty() ? QStringLiteral("Angaben in ") + GrenzMerkmal() : titel2;
    return GrenzenSchleife(zeile2, false, false, faktor, titel1);
}

bool AusgabegrenzenPositivDialog(const QString& titel, bool positiv, Extended faktor)
{
    // The title goes into the second line together with the unit; the empty last argument keeps
    // the standard first line.
    return GrenzenSchleife(titel + QStringLiteral("\nAngaben in ") + GrenzMerkmal(), false, positiv, faktor, {});
}

bool AusgabegrenzenMonateDialog(Extended faktor)
{
    return GrenzenSchleife(QStringLiteral("Angaben in Monaten"), true, false, faktor, {});
}

bool KlassierungsVorgabeDialog(bool t0Pruefung, Extended& ugr, Extended& ogr, Integer& anzahl, Extended& breite)
{
    TAnalyseVorgabe& av = *AnalyseVorgabe;
    // At least one class, because this number divides the range below.
    const Integer klassen = std::max<Integer>(1, av.fHistKla);
    Extended u = ugr, o = ogr, b = breite;
    // Equal limits count as no suggestion and are replaced by 0 to 250; with 10 classes the width
    // becomes 25.
    if (WertIstNull(o - u)) {
        u = 0;
        o = 250;
        b = std::fabs(o - u) / klassen;
    }
    if (!(b > 0))
        b = std::fabs(o - u) / klassen;
    for (;;) {
        QStringList werte;
        if (!KlassenFelderFragen(u, o, b, werte))
            return false;
        bool ok = Zahl(werte.value(0), u);
        // The call stands before the && so that this field is read even if the previous one
        // failed; the other way round it would be skipped.
        ok = Zahl(werte.value(1), o) && ok;
        ok = Zahl(werte.value(2), b) && ok;
        if (!ok)
            Fehler(QStringLiteral("Ungültige Zahlenwerte !"));
        const TKlassenPruefung p = KlassierungPruefen(u, o, b, t0Pruefung);
        if (!p.ok) {
            if (!p.meldung.isEmpty())
                Fehler(p.meldung);
            // The next round shows the replacement width if the check made one, otherwise the
            // width just entered.
            b = p.breite;
            continue;
        }
        // The caller's variables are written only here, so cancelling leaves them as they were.
        ugr = u;
        ogr = o;
        breite = b;
        anzahl = p.anzahl;
        GrenzenUebernehmen(u, o);
        return true;
    }
}

void AusgabeKlassenVorbelegen()
{
    TAnalyseVorgabe& av = *AnalyseVorgabe;
    // One undefined limit is enough to replace both, so the pair always fits together.
    if (WertUndefiniert(av.fUGrZeich) || WertUndefiniert(av.fOGrZeich)) {
        av.fUGrZeich = 0;
        av.fOGrZeich = 250;
    }
    // Class limits that already differ are kept. Only an empty state is filled: presets 0 to 250
    // with 10 classes give width 25.
    if (WertIstNull(KlassenOGr - KlassenUGr)) {
        KlassenUGr = av.fUGrZeich;
        KlassenOGr = av.fOGrZeich;
        KlassenBreite = std::fabs(KlassenOGr - KlassenUGr) / std::max<Integer>(1, av.fHistKla);
    }
}

bool AusgabeKlassenDialog(bool t0Pruefung)
{
    TAnalyseVorgabe& av = *AnalyseVorgabe;
    // The presets take the remembered limits before anything else, because
    // AusgabeKlassenVorbelegen draws on the presets when it fills an empty class state.
    av.fUGrZeich = LetzteUGrZeich;
    av.fOGrZeich = LetzteOGrZeich;
    Extended u = KlassenUGr, o = KlassenOGr, b = KlassenBreite;
    if (WertIstNull(o - u)) {
        u = av.fUGrZeich;
        o = av.fOGrZeich;
    }
    for (;;) {
        // Tested on each round, since an entry with equal limits comes back here after its refusal
        // and is then replaced by the class state.
        if (WertUndefiniert(u) || WertUndefiniert(o) || WertIstNull(o - u)) {
            AusgabeKlassenVorbelegen();
            u = KlassenUGr;
            o = KlassenOGr;
            b = KlassenBreite;
        }
        // A missing, zero or negative width is derived from the limits about to be shown.
        if (!(b > 0))
            b = std::fabs(o - u) / std::max<Integer>(1, av.fHistKla);
        QStringList werte;
        if (!KlassenFelderFragen(u, o, b, werte))
            return false;
        Extended nu = UndefiniertWert, no = UndefiniertWert, nb = UndefiniertWert;
        // The single & evaluates all three reads. The results go to separate variables, so a typo
        // in one field brings back the previous figures in all of them.
        const bool gelesen = Zahl(werte.value(0), nu) & Zahl(werte.value(1), no) & Zahl(werte.value(2), nb);
        if (!gelesen) {
            Fehler(QStringLiteral("Ungültige Zahlenwerte !"));
            continue;
        }
        u = nu;
        o = no;
        b = nb;
        const TKlassenPruefung p = AusgabeKlassenPruefen(u, o, b, t0Pruefung);
        if (!p.ok) {
            Fehler(p.meldung);
            b = p.breite;
            continue;
        }
        // Keeping the accepted figures makes them the starting point of the next call.
        KlassenUGr = u;
        KlassenOGr = o;
        KlassenBreite = b;
        KlassenAnzahl = p.anzahl;
        GrenzenUebernehmen(u, o);
        return true;
    }
}

bool StichprobenumfangVorgabenDialog()
{
    // Editing a copy leaves the stored presets untouched until the whole entry passes.
    TOKG_Record r = OKGVorgaben;
    for (;;) {
        // Row order matters: the pointers and names further down, and the labels after the two
        // title lines, follow the same sequence.
        QStringList werte{QString::number(r.OK_MinUmfang), QString::number(r.OK_MaxUmfang),
                          QString::number(r.OK_MinEreignisse), QString::number(r.OK_MaxEreignisse),
                          Allgemein(r.OK_Konfidenz)};
        const QStringList texte{QStringLiteral("Minimaler Stichprobenumfang"), QStringLiteral("Berechnungsvorgaben"),
                                QStringLiteral("Minimaler Umfang"),         QStringLiteral("Maximaler Umfang"),
                                QStringLiteral("Minimale Ereignisanzahl"),  QStringLiteral("Maximale Ereignisanzahl"),
                                QStringLiteral("Konfidenzniveau (0,001..0,999)")};
        if (!GrenzenEingabeDialog(werte, texte, 2))
            return false;
        // An empty or unreadable count is refused like an invalid one.
        QStringList fehler;
        Integer* zaehler[] = {&r.OK_MinUmfang, &r.OK_MaxUmfang, &r.OK_MinEreignisse, &r.OK_MaxEreignisse};
        const char* namen[] = {"Minimaler Umfang", "Maximaler Umfang", "Minimale Ereignisanzahl", "Maximale Ereignisanzahl"};
        for (int i = 0; i < 4; ++i) {
            bool ok = false;
            // toInt refuses empty text, decimals and numbers beyond the int range. The record then
            // keeps its former count, which the following checks use and the next round shows.
            const int n = werte.value(i).trimmed().toInt(&ok);
            if (ok)
                *zaehler[i] = n;
            else
                fehler << QStringLiteral("Ungültige Eingabe: ") + QString::fromUtf8(namen[i]);
        }
        // Starting from undefined makes an unreadable level fail the range check instead of
        // passing with the old value.
        Extended k = UndefiniertWert;
        Zahl(werte.value(4), k);
        r.OK_Konfidenz = k;
        fehler << StichprobenumfangFehler(r);
        if (fehler.isEmpty()) {
            // Only the five asked values are copied, not the whole record.
            OKGVorgaben.OK_MinUmfang = r.OK_MinUmfang;
            OKGVorgaben.OK_MaxUmfang = r.OK_MaxUmfang;
            OKGVorgaben.OK_MinEreignisse = r.OK_MinEreignisse;
            OKGVorgaben.OK_MaxEreignisse = r.OK_MaxEreignisse;
            OKGVorgaben.OK_Konfidenz = r.OK_Konfidenz;
            return true;
        }
        // Answering no ends the dialog like a cancel, with nothing stored.
        if (!FrageJaNein(fehler.join(u'\n') + QStringLiteral("\n Eingabe wiederholen ?")))
            return false;
        // An undefined level cannot be offered for editing, so the stored one takes its place; the
        // typed counts stay.
        if (WertUndefiniert(r.OK_Konfidenz))
            r.OK_Konfidenz = OKGVorgaben.OK_Konfidenz;
    }
}
