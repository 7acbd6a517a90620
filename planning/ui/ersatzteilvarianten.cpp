// The page "Variantenplanung" of the spare-parts tab: variant runs, the P2 forecast, the
// target-cost chart and the two tables.
#include "ersatzteilframe.h"

#include "analyseobjekte.h"
#include "auswahldialoge.h"
#include "ausgabegrenzen.h"
#include "ersatzteilplanung.h"
#include "ersatzteilteilframes.h"
#include "gridschalterframe.h"
#include "grafikzustand.h"
#include "grafrec.h"
#include "meldung.h"
#include "multiwertdialog.h"
#include "nachrichten.h"
#include "rechenstatus.h"
#include "sortgrid.h"
#include "tabellengrafik.h"
#include "undefiniert.h"
#include "zahlentext.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

namespace {

QString VariantenKurz(Extended x) {
    return VariantZahlKurz(QVariant(static_cast<double>(x)));
}

QLineEdit* VariantenFeld(QWidget* eltern, QGridLayout* l, int zeile, const QString& titel, const QString& name,
                const QString& text) {
    auto* e = new QLineEdit(text, eltern);
    e->setObjectName(name);
    auto* lab = new QLabel(titel, eltern);
    lab->setBuddy(e);
    l->addWidget(lab, zeile, 0);
    l->addWidget(e, zeile, 1);
    return e;
}

// Saves the quiet switches, switches them on and puts them back at the end.
class TRuheKlammer {
public:
    // The initialisers copy both switches before the body sets them. Because the destructor
    // restores the saved values instead of writing false, such brackets can be nested.
    TRuheKlammer() : ruhe_(Ruhemodus), fenster_(FensterRuhemodus) { Ruhemodus = FensterRuhemodus = true; }
    ~TRuheKlammer() {
        Ruhemodus = ruhe_;
        FensterRuhemodus = fenster_;
    }

private:
    bool ruhe_, fenster_;
};

} // namespace

// Lays out the page in TabSheet2: entries, buttons and a fixed hint at the top, below them the
// host panels Panel30 and Panel31, which share the remaining height equally. The signals are
// connected last, when the widgets their handlers use on this page exist.
void TErsatzteilDialogFrame::VariantenseiteAufbauen() {
    auto* seite = new QVBoxLayout(TabSheet2);
    auto* oben = new QHBoxLayout;
    seite->addLayout(oben);
    auto* eingaben = new QWidget(TabSheet2);
    auto* l = new QGridLayout(eingaben);
    Edit3 = VariantenFeld(eingaben, l, 0, QStringLiteral("P2 Neu Absolut"), QStringLiteral("Edit3"), QStringLiteral("250"));
    P2Anpassung = new QSpinBox(eingaben);
    P2Anpassung->setObjectName(QStringLiteral("P2Anpassung"));
    // A change of -100 percent would bring P2 down to zero, so -99 is the lowest value that can be
    // set.
    P2Anpassung->setRange(-99, 9999);
    P2Anpassung->setSingleStep(5);
    l->addWidget(new QLabel(QStringLiteral("P2 Neu [%] "), eingaben), 1, 0);
    l->addWidget(P2Anpassung, 1, 1);
    KostenEditNeu = VariantenFeld(eingaben, l, 2, QStringLiteral("Kosten pro Ereignis\nfür Variante"),
                         QStringLiteral("KostenEditNeu"), QStringLiteral("1000"));
    Edit4 = VariantenFeld(eingaben, l, 3, QStringLiteral("Zielkostenvorgabe bei konstantem P1"), QStringLiteral("Edit4"),
                 QStringLiteral("1000"));
    for (QLineEdit* e : {Edit3, KostenEditNeu, Edit4}) ZahlTastenFilterSetzen(e, false);
    oben->addWidget(eingaben);
    auto* knoepfe = new QVBoxLayout;
    BitBtn5 = new QPushButton(QStringLiteral("Variantenplanung"), TabSheet2);
    BitBtn7 = new QPushButton(QStringLiteral("P2-Prognose"), TabSheet2);
    BitBtn1 = new QPushButton(QStringLiteral("Zielkostengrafik"), TabSheet2);
    BitBtn6 = new QPushButton(QStringLiteral("Tabellen löschen"), TabSheet2);
    for (QPushButton* k : {BitBtn5, BitBtn7, BitBtn1, BitBtn6}) knoepfe->addWidget(k);
    knoepfe->addStretch(1);
    oben->addLayout(knoepfe);
    Memo2 = new QPlainTextEdit(TabSheet2);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setReadOnly(true);
    Memo2->setPlainText(QStringLiteral("Die Variantenplanung erfolgt unter der Annahme, dass der "
                                       "Weibull-Steigungsparameter P1\nund der Parameter 3 (t0) in etwa "
                                       "konstant bleiben !"));
    oben->addWidget(Memo2, 1);
    Panel30 = new QWidget(TabSheet2);
    Panel30->setObjectName(QStringLiteral("Panel30"));
    Panel31 = new QWidget(TabSheet2);
    Panel31->setObjectName(QStringLiteral("Panel31"));
    seite->addWidget(Panel30, 1);
    seite->addWidget(Panel31, 1);
    connect(BitBtn5, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
    connect(BitBtn7, &QPushButton::clicked, this, [this] { P2prognoseButtonClick(); });
    // The chart starts only with valid entries; when VarianteOK returns false it has already told
    // the user why.
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        if (VarianteOK()) DatenInputVariante();
    });
    connect(BitBtn6, &QPushButton::clicked, this, [this] { TabButtonClick(); });
    connect(P2Anpassung, &QSpinBox::valueChanged, this, [this] { P2AnpassungChange(); });
    connect(Edit3, &QLineEdit::textEdited, this, [this] { Edit3Change(); });
}

void TErsatzteilDialogFrame::P2AnpassungChange() {
    // True while Edit3Change is writing the spin box. Without this return the percentage just
    // derived from the text would at once be turned back into a text.
    if (kopplung_) return;
    kopplung_ = true;
    // The base is the P2 in the slider frame and not the old content of Edit3, so successive steps
    // do not build on one another.
    Edit3->setText(ProzentAufschlag(MyParSchiebFrame->Par2Edit->text(), P2Anpassung->value()));
    kopplung_ = false;
}

void TErsatzteilDialogFrame::Edit3Change() {
    if (kopplung_) return;
    // setValue emits valueChanged also when called from code, which would run P2AnpassungChange
    // and replace what the user is typing. The opposite direction raises no echo, since setText
    // does not emit textEdited.
    kopplung_ = true;
    // int() cuts off the fraction and the spin box limits the value to its range, so it may be
    // coarser than Edit3: a deviation of 12.7 percent is shown as 12, while Edit3 keeps the exact
    // text.
    P2Anpassung->setValue(int(ProzentAbweichung(Edit3->text(), MyParSchiebFrame->Par2Edit->text())));
    kopplung_ = false;
}

// Has the rules check the entries and slider values. An empty list means no objection; otherwise
// its lines are joined into one message, so callers simply stop on false and need no message of
// their own.
bool TErsatzteilDialogFrame::VarianteOK() {
    const QStringList meldung = R.VarianteOK(Eingabe(), Schieber());
    if (meldung.isEmpty()) return true;
    Meldung(meldung.join(u'\n'), 1);
    return false;
}

// Writes one result row, matching cells to columns by position; cells beyond the last column are
// dropped. `zaehler` is the index of the last used row and is raised first, so a counter of 0 puts
// the first result in row 1, below the heading.
void TErsatzteilDialogFrame::TabelleZeileAnhaengen(TStringGridSchalterFrame* f, int& zaehler,
                                                   const QStringList& zellen) {
    TStringAlignGrid* g = f->FrameStringGrid;
    ++zaehler;
    // Row index `zaehler` needs one row more than its number: the third result goes to row 3 and
    // requires 4 rows. The grid only grows here and is never shortened.
    if (g->RowCount() < zaehler + 1) g->setRowCount(zaehler + 1);
    for (int s = 0; s < zellen.size() && s < g->ColCount(); ++s) g->setCells(s, zaehler, zellen[s]);
    f->SpaltenbreiteAnpassen();
}

void TErsatzteilDialogFrame::SpeedButton3Click() {
    if (!VarianteOK()) return;
    const TSchieberWerte s = Schieber();
    const Extended p2 = TextInWertUndefiniert(Edit3->text());
    const Extended kostenNeu = TextInWertUndefiniert(KostenEditNeu->text());
    if (WertUndefiniert(kostenNeu)) {
        Meldung(QStringLiteral("Ungültige Vorgabe für\nKosten pro Ereignis für Variante\nAbbruch !"), 1);
        return;
    }
    // An unreadable P2 goes in as 0, while an undefined cost has already ended the run above.
    // Whether a result came out is known only from ErgDa, so it must be tested before values are
    // read from R.
    R.Variantenwert(false, WertUndefiniert(p2) ? 0 : p2, s, kostenNeu);
    if (!R.ErgDa) {
        Meldung(QStringLiteral("Fehler bei Berechnung !"), 0);
        return;
    }
    // Reached only with a result; the failing exits above leave the flag as it was.
    R.ErsteRechnung = false;
    // Edit1 holds the currency, which is appended to amounts: 1000 with "EUR" becomes "1000 EUR".
    const QString w = QStringLiteral(" ") + Edit1->text();
    // The order must match VariantenKopfzeile, because cells have no link to their heading other
    // than position. The values come from R, ParaRech and ErneuRech as the run just left them, so
    // no other calculation may come between.
    TabelleZeileAnhaengen(MyStringGridSchalterFrame2, VarZa,
                          {VariantenKurz(s[0]), VariantenKurz(s[1]), VariantenKurz(s[2]), ZeitEdit->text(), SicherheitEdit->text(),
                           KostenEdit->text() + w, VariantenKurz(R.Ersatzteilwert), VariantenKurz(R.Kostenwert) + w,
                           VariantenKurz(ParaRech->fPar2), QString::number(P2Anpassung->value()),
                           QString::number(ErneuRech->fStuckInt), VariantenKurz(R.KostenwertNeu) + w,
                           VariantenKurz(R.ProzentKosten)});
}

// Searches for the P2 at which the target cost is met and adds it to the forecast table. The cost
// target is first turned into a target quantity, because the search compares quantities.
void TErsatzteilDialogFrame::P2prognoseButtonClick() {
    if (!VarianteOK()) return;
    const TSchieberWerte s = Schieber();
    const Extended kosten = TextInWertUndefiniert(KostenEdit->text());
    // Target cost divided by cost per event gives the quantity aimed at: 1000 at a cost of 250
    // makes 4. A cost of 0 would give infinity or NaN, which the isfinite test before the search
    // keeps out.
    const Extended ziel = TextInWertUndefiniert(Edit4->text()) / kosten;
    const Extended kostenNeu = TextInWertUndefiniert(KostenEditNeu->text());
    Extended p2 = 0;
    Integer laeufe = 0;
    bool gefunden = false;
    {
        // The inner block ends before the messages below, so the quiet switches hold for the trial
        // runs and have their former values again when a failure is reported.
        TRuheKlammer ruhe;
        CursorSetzen(1);
        if (!WertUndefiniert(ziel) && std::isfinite(static_cast<double>(ziel)) && ziel > 0 &&
            !WertUndefiniert(kostenNeu))
            gefunden = P2PrognoseSuchen(
                ziel, s[1],
                [&](Extended d) {
                    // Each trial runs the full variant calculation with the candidate P2 and hands
                    // back the resulting quantity; UndefiniertWert tells the search that this
                    // candidate gave none. The trials overwrite R, so the table row below shows
                    // Ersatzteilwert and Kostenwert as the search left them.
                    R.Variantenwert(false, d, s, kostenNeu);
                    return R.ErgDa ? PlanungsVorgaben.stueck : UndefiniertWert;
                },
                p2, laeufe);
        CursorSetzen(0);
    }
    if (!gefunden) {
        Meldung(QStringLiteral("Fehlprognose"), 1);
        return;
    }
    const QString w = QStringLiteral(" ") + Edit1->text();
    TabelleZeileAnhaengen(MyStringGridSchalterFrame3, P2Za,
                          {VariantenKurz(s[0]), VariantenKurz(s[1]), VariantenKurz(s[2]), ZeitEdit->text(), SicherheitEdit->text(),
                           KostenEdit->text() + w, VariantenKurz(R.Ersatzteilwert), VariantenKurz(R.Kostenwert) + w,
                           Edit4->text() + w, VariantenKurz(ziel), VariantenKurz(p2)});
}

void TErsatzteilDialogFrame::DatenInputVariante() {
    const Word wahl = FrageMitAntworten(QStringLiteral("Grafische Anzeige von ?"),
                                        {QStringLiteral("Zielkosten"), QStringLiteral("Ersatzteilen/Kapazitäten"),
                                         QStringLiteral("Kostenänderung im Vergleich zur Basisplanung")},
                                        {Word(u'Z'), Word(u'E'), Word(u'K')}, Word(u'Z'));
    // Any other answer ends here, before the limits or the chart are touched.
    if (wahl != u'Z' && wahl != u'E' && wahl != u'K') return;
    TZielkostenVorgabe v;
    v.art = char16_t(wahl);
    v.schieber = Schieber();
    v.kostenNeu = TextInWertUndefiniert(KostenEditNeu->text());
    v.ldMerkmal = Edit2->text();
    v.waehrung = Edit1->text();
    v.kostenText = KostenEdit->text();
    // Written as !(x > 0) because this also catches NaN, which x <= 0 would let through. The
    // limits below are multiples of this P2 and are meant to be positive.
    if (WertUndefiniert(v.kostenNeu) || !(v.schieber[1] > 0)) {
        Meldung(QStringLiteral("Fehler bei Berechnung !"), 0);
        return;
    }
    // Sets the range around the current P2 to half and one and a half times its value: 250 gives
    // 125 to 375. This has to happen before the dialog; the limits finally used are read from
    // AnalyseVorgabe after it.
    LetzteUGrZeich = 0.5L * v.schieber[1];
    LetzteOGrZeich = 1.5L * v.schieber[1];
    if (!AusgabegrenzenPositivDialog(QStringLiteral("Grenzen für Parameter 2 vorgeben (>0)"), true, 1)) return;
    v.unten = AnalyseVorgabe->fUGrZeich;
    v.oben = AnalyseVorgabe->fOGrZeich;
    // GrafRec is dereferenced for the labelling dialog below, so the chart objects must exist by
    // then.
    if (!GrafRec) GrafikObjekteAnlegen();
    ZielkostenGrafikVorbereiten(R, v);
    // The labels are asked for before the points are calculated, so cancelling costs no
    // calculation.
    if (!GrafikBeschriftungDialog(*GrafRec)) return;
    const Integer punkte = ZielkostenPunkteRechnen(R, v);
    // Only status 97 is cleared; any other value stays for whoever reads it next.
    if (RechenStatus == 97) RechenStatus = 0;
    // Without a single point no chart window is requested.
    if (punkte > 0) HauptformNachricht(Nachricht::Diagrammfenster);
}

// Puts both result tables back to their heading and one blank data row. Resetting the counters
// belongs to it: with VarZa left at 5, the next variant would land in row 6 beneath empty rows.
void TErsatzteilDialogFrame::TabButtonClick() {
    const std::pair<TStringGridSchalterFrame*, QStringList> tabellen[] = {
        {MyStringGridSchalterFrame2, VariantenKopfzeile()}, {MyStringGridSchalterFrame3, P2PrognoseKopfzeile()}};
    for (const auto& [f, kopf] : tabellen) {
        f->FrameTabelleInitialisieren(int(kopf.size()), 2, 0, 1);
        for (int s = 0; s < kopf.size(); ++s) {
            f->FrameStringGrid->setCells(s, 0, kopf[s]);
            f->FrameStringGrid->setCells(s, 1, QString());
        }
        f->SpaltenbreiteAnpassen();
    }
    VarZa = P2Za = 0;
}
