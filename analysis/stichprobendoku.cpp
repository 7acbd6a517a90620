/*
 * Writes the sample head, the model block and the sample table into a report document.
 * StichprobenKopfText puts title and bullet lines first and can pass on to ModellText;
 * StichprobenTabelle works on its own and picks one of three layouts by its mode. The values come
 * from shared state: StichEin and the counters serve the head and the 100 standard classes, the
 * matrix of the current list object serves single values and free classes.
 */
#include "stichprobendoku.h"

#include "analyseobjekte.h"
#include "anpassungstest.h"
#include "ausgabegrenzen.h"
#include "auswertungsdienste.h"
#include "bestesverteilung.h"
#include "dynmatrix.h"
#include "empirisch.h"
#include "ergebnistexte.h"
#include "formeltabellen.h"
#include "parametertexte.h"
#include "reportdokument.h"
#include "reporttext.h"
#include "schaetzschalter.h"
#include "stichprobeneingabe.h"
#include "stichprobenliste.h"
#include "stichvorgaben.h"
#include "stilvorlage.h"
#include "undefiniert.h"
#include "werkzeuge.h"
#include "zahlentext.h"
#include "zensuranpassung.h"

#include <QTextCursor>
#include <QTextTable>
#include <algorithm>
#include <cmath>
#include <vector>

Port<bool(Extended& minKla, Extended& maxKla, Integer& zaKla, Extended& brKla)>
    KlassierungsVorgabeDienst("KlassierungsVorgabeDienst", PortBedarf::Vorgabe,
                              [](Extended& minKla, Extended& maxKla, Integer& zaKla,
                                 Extended& brKla) {
                                  return KlassierungsVorgabeDialog(false, minKla, maxKla, zaKla,
                                                                   brKla);
                              });

namespace {

// The cursor selects from the start of the cell to the end of its first block, so insertText
// replaces what stands there instead of adding to it.
void Zelle(QTextTable* t, int zeile, int spalte, const QString& text) {
    QTextCursor c = t->cellAt(zeile, spalte).firstCursorPosition();
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    c.insertText(text);
}

// One edit block while a table is filled: a shown report lays the finished table out once,
// not after every cell.
class TTabellenBlock {
public:
    explicit TTabellenBlock(TReportDokument& bericht) : cursor_(&bericht.Dokument()) { cursor_.beginEditBlock(); }
    ~TTabellenBlock() { cursor_.endEditBlock(); }
    TTabellenBlock(const TTabellenBlock&) = delete;
    TTabellenBlock& operator=(const TTabellenBlock&) = delete;

private:
    QTextCursor cursor_;
};

void Aufzaehlung(TReportDokument& ansicht, const QString& text, int symbol = -1) {
    RVAddAufzaehlung(ansicht, text);
    if (symbol >= 0) RVAddSymbol(ansicht, symbol, -1);
}

// The density formula line of type d as an RTF document.
QString FormelZeileRtf(Integer d) {
    return RtfDokument(FormelSchriftGroesse(0) + QStringLiteral("f(t)=") + FormelText(d) +
                       QStringLiteral("  ") + GueltigkeitText(d) + QStringLiteral("  ") +
                       BedingungText(d) + QStringLiteral(" (P1=") + ParameterSymbol(d, 0) +
                       QStringLiteral("; P2=") + ParameterSymbol(d, 1) + QStringLiteral("; P3=") +
                       ParameterSymbol(d, 2) + u')');
}

// The class k (1..anzahl) a value v counts in; a value at a class end counts in the next class.
Integer FreieKlasse(Extended v, Extended minKla, Extended brKla, Integer anzahl) {
    // With minKla 0, brKla 10 and three classes, 10 is not below the end of class 1 and counts in
    // class 2. The loop stops before the last class, so 30, the upper limit itself, falls through
    // to class 3. Values outside the limits would land there too, so the caller must drop them
    // first.
    Extended anfang = minKla;
    for (Integer k = 1; k < anzahl; ++k) {
        const Extended ende = anfang + brKla;
        if (anfang <= v && v < ende && !WerteGleich(ende, v)) return k;
        anfang = ende;
    }
    return anzahl;
}

} // namespace

void StichprobenMangelHinweis(TReportDokument& ansicht) {
    if (StichprobeAuswertbar(QString()) <= 1) Aufzaehlung(ansicht, StichprobenMangelText(), 9);
}

void ModellText(TReportDokument& ansicht, bool mitFormel) {
    RVAddRegel(ansicht);
    RVAddNL(ansicht, QStringLiteral("Verwendetes Modell: ") + VerteilungsTypText(AnalyseVorgabe->fIVert),
            TextStil::Heading, 0);
    if (mitFormel && !IstNipaTyp(AnalyseVorgabe->fIVert)) {
        Integer d = AnalyseVorgabe->fIVert;
        // Type numbers above 21 move down by five for the formula line only: 22 becomes 17, while
        // 21 stays as it is.
        if (d > 21) d -= 5;
        // A new cursor stands at the start of the document; without the move to the end the
        // formula would be put before the text already written.
        QTextCursor ende(&ansicht.Dokument());
        ende.movePosition(QTextCursor::End);
        ende.insertBlock();
        ende.insertHtml(FormelRtfNachHtml(FormelZeileRtf(d)));
        QString parameter;
        ParameterText(parameter);
        Aufzaehlung(ansicht, parameter);
        if (StichDatenGeladen) {
            Aufzaehlung(ansicht, ErgebnisBezeichnung(-1, true));
            QString test;
            AnpassungstestText(true, test);
            // The undefined significance is tested first, so acceptance is only asked when there
            // is a result to judge. Undefined gives icon 9, an accepted fit 6, a rejected one 5.
            const int symbol = WertUndefiniert(ParaRech->fSicherErg) ? 9
                               : WegAufruf(AuswertungsWeg.anpassungstest, AnpassungstestAngenommen)
                                   ? 6
                                   : 5;
            Aufzaehlung(ansicht, test, symbol);
        }
    }
    RVFormatieren(ansicht);
}

// Besides writing, this call sets the diagnostic text and can reset the sample reduction, both
// only when a sample is read.
void StichprobenKopfText(bool immer, const QString& quellentext, Kanal_Head kopf,
                         TReportDokument& ansicht, const QString& titel, bool mitModell,
                         bool mitFormel) {
    if (immer || StichDatenGeladen) {
        RVAddNL(ansicht, titel.isEmpty() ? QStringLiteral("Stichprobe: ") : titel, TextStil::Heading, 0);
        RVAddNL(ansicht, quellentext.isEmpty() ? AktuelleStichprobenbezeichnungKurz() : quellentext,
                TextStil::Subheading, 0);
    }
    if (StichDatenGeladen) {
        Aufzaehlung(ansicht, QStringLiteral("Bezeichnung: ") + kopf.KNam);
        Aufzaehlung(ansicht, QStringLiteral("Kommentar: ") + kopf.Komm);
        Aufzaehlung(ansicht, QStringLiteral("Lebensdauereinheit: ") + kopf.Dimension);
        Aufzaehlung(ansicht, QStringLiteral("Zensierungsart: ") + ZensierungsartBezeichnung(AktZensArt));
        Aufzaehlung(ansicht, QStringLiteral("Stichprobenumfang: ") + GanzzahlMitTausendern(StichEin->fUmfang));
        // The reset comes after both lines because they still read the divisor and the original
        // size.
        if (StichReduktionsTeiler > 1) {
            Aufzaehlung(ansicht, QStringLiteral("Stauchungswert für Stichprobe: ") +
                                     QString::number(StichReduktionsTeiler));
            Aufzaehlung(ansicht, QStringLiteral("Stichprobenumfang original: ") +
                                     GanzzahlMitTausendern(StichUmfangVorReduktion));
            StichReduktionZuruecksetzen();
        }
        const auto anzahlZeile = [&](Integer art, Integer anzahl) {
            Aufzaehlung(ansicht, WerteartBezeichnung(art) + QStringLiteral(": ") + QString::number(anzahl));
        };
        anzahlZeile(0, AnzahlAusfaelle);
        // Censoring kind 1 stands for right, 2 for left and 3 for both, so a count line appears
        // only for values that the kind allows.
        if (AktZensArt == 1 || AktZensArt == 3) anzahlZeile(1, AnzahlRechtszens);
        if (AktZensArt == 2 || AktZensArt == 3) anzahlZeile(2, AnzahlLinkszens);
        if (LaufMin != 0)
            Aufzaehlung(ansicht, QStringLiteral("Vorgabe für zulässiges Stichprobenminimum: ") +
                                     ZahlFormatieren(LaufMin));
        if (LaufMax != 0)
            Aufzaehlung(ansicht, QStringLiteral("Vorgabe für zulässiges Stichprobenmaximum: ") +
                                     ZahlFormatieren(LaufMax));
        Aufzaehlung(ansicht, QStringLiteral("Stichprobenminimum: ") + ZahlFormatieren(StichEin->fUGr));
        Aufzaehlung(ansicht, QStringLiteral("Stichprobenmaximum: ") + ZahlFormatieren(StichEin->fOGr));
        StichprobenMangelHinweis(ansicht);
        const QString ausreisser = AusreisserText();
        Aufzaehlung(ansicht, ausreisser, StichEin->fAusReiExist != 0 ? 9 : 6);
        DiagnoseTextSetzen(ausreisser);
        const QString warnung = AnpassungsWarnung(false);
        if (!warnung.isEmpty()) Aufzaehlung(ansicht, warnung, 9);
    }
    if (mitModell) ModellText(ansicht, mitFormel);
    RVFormatieren(ansicht);
}

QString StichprobenTabellenTitel(Integer modus) {
    switch (modus) {
    case 0: return QStringLiteral("Unklassierte Stichprobe:");
    case 2: return QStringLiteral("Klassierte Stichprobe mit 100 Standardklassen:");
    case 3: return QStringLiteral("Klassierte Stichprobe mit freier Klassenwahl");
    default: return {};
    }
}

void StichprobenTabelle(Integer modus, TReportDokument& bericht, Extended& minKla,
                        Extended& maxKla, Extended& brKla, Integer& zaKla) {
    // Each check guards the next: the number must lie within count and vector size before the
    // entry is read. A failed check leaves the report without even a heading.
    if (AktStichNummer < 0 || AktStichNummer >= StichprobenlisteAnzahl ||
        size_t(AktStichNummer) >= Stichprobenliste.size() || !Stichprobenliste[size_t(AktStichNummer)] ||
        !Stichprobenliste[size_t(AktStichNummer)]->InternMatrix)
        return;
    TStichprobenobjekt& objekt = *Stichprobenliste[size_t(AktStichNummer)];
    TDynMatrix& matrix = *objekt.InternMatrix;
    // A column the matrix lacks counts as empty, so the code below can ask for columns 1 to 3
    // without reading outside the matrix.
    const auto hoehe = [&matrix](Integer spalte) {
        return spalte < matrix.GetMatrixWidth() ? matrix.GetMatrixheight(spalte) : 0;
    };
    RVAddLeerzeile(bericht);
    RVAddNL(bericht, StichprobenTabellenTitel(modus), TextStil::Heading, 0);
    QTextTable* t = nullptr;
    if (modus == 0) {
        // Row 0 of each matrix column holds the number of values, and the values follow from row
        // 1. A longest column of height 4 thus gives five table rows: header, Anzahl and Wert 1 to
        // Wert 3.
        const Integer h = std::max({hoehe(1), hoehe(2), hoehe(3)});
        t = RVTabelleAnlegen(bericht, 1, 1, h + 1, 4, 0, false);
        if (!t) return;
        const TTabellenBlock block(bericht);
        for (Integer i = 1; i <= 3; ++i)
            Zelle(t, 0, i, WerteartBezeichnung(i - 1));
        for (Integer j = 0; j < h; ++j)
            Zelle(t, j + 1, 0, j == 0 ? QStringLiteral("Anzahl") : QStringLiteral("Wert ") + QString::number(j));
        for (Integer i = 1; i <= 3; ++i)
            for (Integer j = 0; j < hoehe(i); ++j)
                Zelle(t, j + 1, i, ZahlFormatieren(matrix.WertLesen(i, j)));
    } else if (modus == 2) {
        t = RVTabelleAnlegen(bericht, 1, 1, 101, 7, 0, false);
        if (!t) return;
        const TTabellenBlock block(bericht);
        const QStringList kopf{WerteartBezeichnung(0), WerteartBezeichnung(1), WerteartBezeichnung(2),
                               QStringLiteral(" Kl.-Mitte"), QStringLiteral("Kl.-Anfang"),
                               QStringLiteral(" Kl.-Ende")};
        for (int i = 0; i < kopf.size(); ++i)
            Zelle(t, 0, i + 1, kopf[i]);
        for (int n = 1; n <= 100; ++n) {
            // Each start is computed from the lower limit, not added up, so rounding does not grow
            // from class to class. With fUGr 50 and fKlaBr 2, class 3 runs from 54 to 56 with its
            // middle at 55.
            const Extended anfang = StichEin->fUGr + (n - 1) * StichEin->fKlaBr;
            Zelle(t, n, 0, QStringLiteral("Klasse ") + QString::number(n));
            Zelle(t, n, 1, GanzzahlMitTausendern(StichEin->fAusfall[size_t(n)]));
            Zelle(t, n, 2, GanzzahlMitTausendern(StichEin->fReZens[size_t(n)]));
            Zelle(t, n, 3, GanzzahlMitTausendern(StichEin->fLiZens[size_t(n)]));
            Zelle(t, n, 4, ZahlFormatieren(anfang + StichEin->fKlaBr / 2));
            Zelle(t, n, 5, ZahlFormatieren(anfang));
            Zelle(t, n, 6, ZahlFormatieren(anfang + StichEin->fKlaBr));
        }
    } else if (modus == 3) {
        // Limits, count and width are checked only after the dialog had its chance to change them.
        // When it is cancelled or the values are unusable, the heading already written stays and
        // no table follows.
        if (!KlassierungsVorgabeDienst(minKla, maxKla, zaKla, brKla) || zaKla < 1 ||
            zaKla > DatMatZeilen || !std::isfinite(static_cast<double>(brKla)) || brKla <= 0) {
            RVFormatieren(bericht);
            return;
        }
        const Integer art = objekt.Zensierungsart;
        // One count column for kind 0, three for kind 3, two otherwise; class name and class start
        // take two more. Kind 3 thus needs five columns, the width of the count array below.
        const Integer zaehlSpalten = art == 0 ? 1 : art == 3 ? 3 : 2;
        t = RVTabelleAnlegen(bericht, 1, 1, zaKla + 1, zaehlSpalten + 2, 0, false);
        if (!t) return;
        const TTabellenBlock block(bericht);
        Zelle(t, 0, 0, QStringLiteral("Klasse "));
        Zelle(t, 0, 1, objekt.InternStichKopf.Dimension);
        Zelle(t, 0, 2, WerteartBezeichnung(0));
        if (art == 1 || art == 3) Zelle(t, 0, 3, WerteartBezeichnung(1));
        if (art == 2) Zelle(t, 0, 3, WerteartBezeichnung(2));
        if (art == 3) Zelle(t, 0, 4, WerteartBezeichnung(2));
        // The first index is the class number, so entry 0 stays unused, and the second is the
        // table column the count is written to. The vector starts all counts at zero.
        std::vector<std::array<Integer, 5>> anzahl(size_t(zaKla) + 1);
        const Integer laengste = std::max({hoehe(1), hoehe(2), hoehe(3)});
        for (Integer c = 1; c <= 3; ++c) {
            // Left censored values, matrix column 3, go to table column 3 for kind 2 and otherwise
            // to column 4. The next line drops a target the table does not have, such as column 4
            // for kind 1.
            const Integer ziel = c == 1 ? 2 : c == 2 ? 3 : art == 2 ? 3 : 4;
            if (ziel >= zaehlSpalten + 2) continue;
            const Integer werte = hoehe(c) > 0 ? static_cast<Integer>(matrix.WertLesen(c, 0)) : 0;
            for (Integer j = 1; j < laengste && j <= werte && j < hoehe(c); ++j) {
                const Extended v = matrix.WertLesen(c, j);
                // Values outside the limits are left out here, as FreieKlasse would count them in
                // the last class. A value equal to maxKla stays in.
                if (v < minKla || v > maxKla) continue;
                ++anzahl[size_t(FreieKlasse(v, minKla, brKla, zaKla))][size_t(ziel)];
            }
        }
        for (Integer n = 1; n <= zaKla; ++n) {
            Zelle(t, n, 0, QStringLiteral("Klasse ") + QString::number(n) + QStringLiteral(" ab"));
            Zelle(t, n, 1, ZahlFormatieren(minKla + (n - 1) * brKla));
            for (Integer s = 2; s < zaehlSpalten + 2; ++s)
                Zelle(t, n, s, QString::number(anzahl[size_t(n)][size_t(s)]));
        }
    }
    // The edit block has ended with its branch by now, so formatting works on the finished table.
    RVFormatieren(bericht);
}
