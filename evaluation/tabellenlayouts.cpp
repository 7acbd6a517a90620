/*
 * Fills a KopfRec with the column layout of one result table: two heading lines, format code,
 * width and decimals per column. The table functions write their columns through Setzen, either
 * one by one or as a list handed to Belegen, and SpaZa holds the index of the last shown column.
 * Except in the renewal table, Abschliessen then adds up the format codes of the shown columns, so
 * it has to run once SpaZa and those columns are final. Headings and decimals are taken from the
 * global options and the current sample at the moment of the call; a later change needs a new
 * layout.
 */
#include "tabellenlayouts.h"

#include "meldung.h"
#include "modellvorgaben.h"
#include "optionswerte.h"
#include "analyseobjekte.h"
#include "verteilungsgruppen.h"
#include "zahlentext.h"

#include <initializer_list>

namespace {

struct LayoutSpalte {
    QString oben, unten;
    Byte format, breite;
    Integer stellen;
};

// Decimals given by the option "DezZahl".
constexpr Integer Option = -1;
// Decimals of the sample's values.
constexpr Integer Stichprobe = -2;

// Resolves the two negative markers to real decimals; other values pass through unchanged. Only
// Stichprobe reads StichEin, so a layout using it needs a sample record in place. For example,
// Option with DezZahl 4 gives 4, and a plain 5 stays 5.
Byte LayoutStellen(Integer stellen) {
    if (stellen == Option) return static_cast<Byte>(DezZahl);
    if (stellen == Stichprobe) return static_cast<Byte>(StichNachkommastellen(StichEin->fOGr));
    return static_cast<Byte>(stellen);
}

// Writes one column into the parallel arrays of the record. SpaZa and FoSumme stay untouched,
// which lets a caller prepare a column beyond the shown ones or overwrite an earlier one.
void Setzen(KopfRec& kopf, size_t i, const LayoutSpalte& s) {
    kopf.SpaTi[i] = s.oben;
    kopf.SpaEi[i] = s.unten;
    kopf.SpaFo[i] = s.format;
    kopf.SpaBr[i] = s.breite;
    kopf.SpaNk[i] = LayoutStellen(s.stellen);
}

// Columns 0, 1, ... as listed; the shown columns end at the last one listed.
void Belegen(KopfRec& kopf, bool textZeilen, std::initializer_list<LayoutSpalte> spalten) {
    kopf.KoSpa = textZeilen;
    // SpaZa is an index, not a count: six listed columns give 5. The list must hold at least one
    // column, since the subtraction would wrap for an empty one.
    kopf.SpaZa = static_cast<Byte>(spalten.size() - 1);
    size_t i = 0;
    for (const LayoutSpalte& s : spalten)
        Setzen(kopf, i++, s);
}

// The summary byte: 1 + the format codes of the shown columns.
void Abschliessen(KopfRec& kopf) {
    // The sum starts at 1 and runs up to and including SpaZa. Three shown columns of format 3, as
    // in BesteVerteilungTabelle, give 1 + 9 = 10.
    Integer summe = 1;
    for (size_t i = 0; i <= kopf.SpaZa && i < kopf.SpaFo.size(); ++i)
        summe += kopf.SpaFo[i];
    kopf.FoSumme = static_cast<Byte>(summe);
}

// The text is decoded as UTF-8, and the unit is added only while probabilities are shown in
// percent.
QString MitProzent(const char* text) {
    return QString::fromUtf8(text) + (Ve_in_pro ? QStringLiteral(" [%]") : QString());
}

} // namespace

void ErneuerungsTabelle(KopfRec& kopf, Integer frage) {
    // Columns 0 to 2 get a common layout first, and the branches below overwrite what differs.
    // Setzen replaces a whole column, so the later call wins.
    kopf.SpaZa = 4;
    Setzen(kopf, 0, {{}, {}, 3, 30, 0});
    Setzen(kopf, 1, {QStringLiteral("Kls."), QStringLiteral("Nr. "), 1, 6, 0});
    Setzen(kopf, 2, {QStringLiteral("LD-Wert"), QStringLiteral("t"), 2, 10, Stichprobe});
    const QString prozent = Ve_in_pro ? QStringLiteral("[%]") : QString();
    switch (frage) {
    case 1:
    case 2:
    case 3:
    case 4:
        kopf.KoSpa = true;
        // Planning rows hold texts instead of class number and lifetime, hence the wide text
        // columns in place of the defaults for 1 and 2.
        Setzen(kopf, 1, {QStringLiteral("Wert"), {}, 3, 20, 0});
        Setzen(kopf, 2, {QStringLiteral("Planungsgröße"), {}, 3, 40, 0});
        Setzen(kopf, 4, {{}, {}, 3, 25, 0});
        break;
    case 5:
        Setzen(kopf, 3, {QStringLiteral("Funktion"), QStringLiteral("H(t)"), 3, 16, Option});
        Setzen(kopf, 4, {QStringLiteral("Dichte"), QStringLiteral("h(t)"), 3, 16, Option});
        break;
    case 6:
        Setzen(kopf, 3, {QStringLiteral("Vorwärtsrek."), prozent, 3, 16, Option});
        Setzen(kopf, 4, {QStringLiteral("Rückwärtsrek."), prozent, 3, 16, Option});
        break;
    case 7:
        Setzen(kopf, 3, {MitProzent("Momentanverf."), {}, 3, 16, Option});
        Setzen(kopf, 4, {MitProzent("Intervallverf."), {}, 3, 16, Option});
        break;
    case 10:
        // A single probability is shown here, so the table ends one column earlier than the
        // default of 4.
        kopf.SpaZa = 3;
        Setzen(kopf, 3, {MitProzent("Aufgabenverf."), {}, 3, 16, Option});
        break;
    case 20:
        Setzen(kopf, 3, {QStringLiteral("Verteilung"),
                         Ve_in_pro ? QStringLiteral("Fr(t) in [%]") : QStringLiteral("Fr(t)"), 2, 10,
                         Option});
        Setzen(kopf, 4, {QStringLiteral("Dichte"), QStringLiteral("Fr(t)"), 2, 10, Option});
        break;
    case 21:
        kopf.SpaZa = 3;
        // Replaces the heading "LD-Wert" by the usage time; the residual life next to it uses the
        // sample's decimals as well, so both times are printed alike.
        Setzen(kopf, 2, {QStringLiteral("Nutzungs-"), QStringLiteral("dauer"), 2, 10, Stichprobe});
        Setzen(kopf, 3, {RestnutzungQuantilText(), QStringLiteral("RND"), 2, 10, Stichprobe});
        break;
    default: break;
    }
}

// Lays out columns 0 to 12 in both variants and lets SpaZa decide how many are shown. With the
// remark the table ends at 9, the third quantile; without it at 5, the expected value "EW".
void ParameterTabelle(bool mitBemerkung, KopfRec& kopf, Integer ersteSpalte) {
    const QString name = ersteSpalte == 1 ? QStringLiteral("Stichprobe: ") : QStringLiteral("Verteilung");
    kopf.KoSpa = false;
    kopf.SpezialKopfArt = LangtextKopfArt;
    Setzen(kopf, 0, {name, {}, 20, 40, 0});
    if (mitBemerkung) {
        kopf.SpaZa = 9;
        Setzen(kopf, 1, {name, QStringLiteral("Bemerkung"), 3, 16, 0});
    } else {
        kopf.SpaZa = 5;
        Setzen(kopf, 1, {QStringLiteral("Nr."), {}, 1, 3, 0});
    }
    const QString titel[] = {QStringLiteral("P1"),
                             QStringLiteral("P2"),
                             QStringLiteral("tø"),
                             QStringLiteral("EW"),
                             QStringLiteral("Std.Abw."),
                             QString::number(QW1) + QStringLiteral("%-Q."),
                             QString::number(QW2) + QStringLiteral("%-Q."),
                             QString::number(QW3) + QStringLiteral("%-Q.")};
    // The eight titles fill columns 2 to 9, directly after the name and the remark or number.
    size_t i = 2;
    for (const QString& t : titel)
        Setzen(kopf, i++, {t, {}, 2, 16, Option});
    Setzen(kopf, 10, {QStringLiteral("Var.K."), {}, 1, 6, 3});
    Setzen(kopf, 11, {QStringLiteral(" Modalw."), {}, 2, 16, Option});
    Setzen(kopf, 12, {QStringLiteral("Char."), {}, 1, 6, 3});
    // Only shown columns count: without the remark 1 + 20 + 1 + 4 * 2 = 30, with it 1 + 20 + 3 + 8
    // * 2 = 40.
    Abschliessen(kopf);
}

void FunktionswerteTabelle(KopfRec& kopf) {
    // The unit follows the failure rate's heading only; a FIT other than 1 or 2 adds nothing.
    const QString einheit = FIT == 1 ? QStringLiteral(" [fit] ") : FIT == 2 ? QStringLiteral(" [fid] ")
                                                                            : QString();
    Belegen(kopf, false,
            {{{}, {}, 3, 30, 0},
             {QStringLiteral("Kls."), QStringLiteral("Nr. "), 1, 6, 0},
             {QStringLiteral("LD-Wert"), QStringLiteral("t"), 2, 10, 2},
             {QStringLiteral("Verteilung"), Ve_in_pro ? QStringLiteral("F(t) [%]") : QStringLiteral("F(t)"),
              2, 10, Option},
             {QStringLiteral("Dichte"), QStringLiteral("f(t)"), 2, 10, Option},
             {QStringLiteral("Ausf.-Rate"), QStringLiteral("Lambda(t)") + einheit, 2, 10, Option}});
    // The frequency column is laid out but not shown.
    Setzen(kopf, 6, {QStringLiteral("Häufigkt"), QStringLiteral("U+R+L"), 4, 10, 0});
    // Column 6 lies beyond SpaZa 5, so its format code 4 stays out of the sum: 1 + 3 + 1 + 4 * 2 =
    // 13.
    Abschliessen(kopf);
}

void KenngroessenKonfidenzTabelle(KopfRec& kopf) {
    Belegen(kopf, true,
            {{{}, {}, 3, 30, 0},
             {QStringLiteral("Untere "), QStringLiteral("Konfidenzgrenze "), 2, 16, 5},
             {QStringLiteral("Schätzwert"), {}, 2, 16, 5},
             {QStringLiteral("Obere "), QStringLiteral("Konfidenzgrenze "), 2, 16, 5},
             {QStringLiteral("Kenngröße"), {}, 2, 15, 0}});
    Abschliessen(kopf);
}

void FunktionsKonfidenzTabelle(KopfRec& kopf, Integer art) {
    static const char* const namen[] = {"Verteilung", "Zuverl.Funktion", "Dichte", "Ausfallrate"};
    // The range check guards the array access. Kinds outside 1 to 4, negative ones included, leave
    // the second heading line of the estimate empty.
    const QString name = art >= 1 && art <= 4 ? QString::fromUtf8(namen[art - 1]) : QString();
    QString merkmal;
    LDMerkmalGrafik(merkmal);
    Belegen(kopf, true,
            {{{}, {}, 3, 30, 0},
             {QStringLiteral("Untere "), QStringLiteral("Konfidenzgrenze "), 2, 16, 5},
             {QStringLiteral("Schätzwert"), name, 2, 16, 5},
             {QStringLiteral("Obere "), QStringLiteral("Konfidenzgrenze "), 2, 16, 5},
             {QStringLiteral("Lebensdauer"), merkmal, 2, 16, 2}});
    if (art < 0) {
        // SpaZa must be raised before Abschliessen so that the extra column is counted: the sum
        // becomes 14 instead of 12.
        kopf.SpaZa = 5;
        Setzen(kopf, 5, {QStringLiteral("Fkt.-Art"), {}, 2, 16, 2});
    }
    Abschliessen(kopf);
}

void BesteVerteilungTabelle(KopfRec& kopf) {
    Belegen(kopf, true,
            {{{}, {}, 3, 30, 0},
             {QStringLiteral("MK=Minimales Konfidenzniveau"), QStringLiteral("MA=Maximaler Abstand"), 3, 22, 5},
             {QStringLiteral("Reihenfolge"), QStringLiteral("Verteilungen"), 3, 22, 5}});
    Abschliessen(kopf);
}

bool MaxZeilenWarnung(Integer zeilen) {
    // The limit itself is still allowed: 500 rows pass, 501 give the warning.
    if (zeilen <= MaxDarstellbareZeilen) return false;
    Meldung(QStringLiteral("Maximal darstellbare Zeilenanzahl von: ") +
                QString::number(MaxDarstellbareZeilen) + QStringLiteral(" überschritten !\r\n") +
                QStringLiteral("Unvollständige Bildschirmausgabe !"),
            0);
    return true;
}
