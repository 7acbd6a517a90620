/*
 * Lets the user choose the distribution model of an analysis and keeps that choice in step with
 * the shared settings ModellAuswahl, AnalyseVorgabe and the SVO_ globals. The frame fills its
 * widgets from those settings once, at the end of construction; afterwards the widgets' handlers
 * run a query that checks the input and writes it back at once. Before each query the loaded
 * sample is consulted, since it can lock the choice to one selected distribution. The dialog wraps
 * the frame, repeats the query on OK and refuses to close while it fails. The settings are the
 * real result, so callers read them and not the widgets.
 */
#include "modellauswahlframe.h"

#include "analyseobjekte.h"
#include "dateidialoge.h"
#include "formanpassung.h"
#include "auswahldialoge.h"
#include "kennwerttabellen.h"
#include "kgwdatei.h"
#include "meldung.h"
#include "modellregeln.h"
#include "modellvorgaben.h"
#include "nachrichten.h"
#include "optionsframe.h"
#include "optionswerte.h"
#include "parametertexte.h"
#include "schaetzschalter.h"
#include "stepframe.h"
#include "stringtabelle.h"
#include "undefiniert.h"
#include "vergleich.h"
#include "zahlentext.h"
#include "zahlformat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Both texts go through the string table. The button is appended to the layout, so the order of
// the calls is the order on the tool bar.
QToolButton* ModellKnopf(QWidget* eltern, QHBoxLayout* l, const char* text, const char* hinweis,
                   const char* name) {
    auto* b = new QToolButton(eltern);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(StringTabellenText(text));
    b->setToolTip(StringTabellenText(hinweis));
    l->addWidget(b);
    return b;
}

// The index is the value kept in VertKlasVorgabe and the position in Wahl, so the order of the
// texts must not change. An index outside 0..3, such as the -1 of ModellWahl, gives an empty text.
QString ModellWahlText(int i) {
    static const char* texte[] = {"Beste Verteilung", "Beste parametrische Verteilung",
                                  "Beste nichtparametrische Verteilung", "Ausgewählte Verteilung"};
    return i >= 0 && i < 4 ? StringTabellenText(texte[i]) : QString();
}

// The distribution 1..40 named in the combo box; 0 when the text names none.
Integer NummerImText(const QString& text) {
    // Short and long names both count, and the lowest matching number wins. An empty text, as the
    // combo box gives it at index -1, matches nothing and ends in 0.
    for (Integer n = 1; n <= 40; ++n)
        if (!text.isEmpty() && (text == VerteilungsTypKurztext(n) || text == VerteilungsTypText(n)))
            return n;
    return 0;
}

QLineEdit* Edit(QWidget* eltern, const char* name, const char* hinweis = nullptr) {
    auto* e = new QLineEdit(eltern);
    e->setObjectName(QString::fromLatin1(name));
    if (hinweis) e->setToolTip(StringTabellenText(hinweis));
    return e;
}
} // namespace

// Builds all widgets first, then connects the option fields, and fills them last through
// FormCreate.
TModellAuswahlFrm::TModellAuswahlFrm(QWidget* parent) : QWidget(parent) {
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    ToolBar1 = new QWidget(this);
    auto* leiste = new QHBoxLayout(ToolBar1);
    leiste->setContentsMargins(0, 0, 0, 0);
    ToolButton1 = ModellKnopf(ToolBar1, leiste, "Vorgaben", "Analysevorgaben\r\nbearbeiten", "ToolButton1");
    ToolButton2 = ModellKnopf(ToolBar1, leiste, "Standard", "Analysevorgaben\r\nauf Standardwerte setzen",
                        "ToolButton2");
    ToolButton5 = ModellKnopf(ToolBar1, leiste, "Weibull", "Weibullverteilung \r\nauswählen", "ToolButton5");
    ToolButton5->hide();
    ToolButton4 = ModellKnopf(ToolBar1, leiste, "Verteilungen", "Verteilungsauswahl\r\nfür beste Verteilung",
                        "ToolButton4");
    ToolButton3 = ModellKnopf(ToolBar1, leiste, "Kenngrößen", "Analysekenngrößen\r\nauswählen", "ToolButton3");
    ToolButton6 = ModellKnopf(ToolBar1, leiste, "Speichern",
                        "Auswahl der\r\nAnalysekenngrößen\r\nspeichern", "ToolButton6");
    ToolButton7 = ModellKnopf(ToolBar1, leiste, "Laden", "Auswahl der\r\nAnalysekenngrößen\r\nladen",
                        "ToolButton7");
    leiste->addStretch();
    ToolBar1->hide();
    haupt->addWidget(ToolBar1);

    Panel2 = new QLabel(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->hide();
    haupt->addWidget(Panel2);
    RadioGroup1 = new QGroupBox(StringTabellenText("Modell (zulässige Verteilungen)"), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto* rl = new QVBoxLayout(RadioGroup1);
    for (int i = 0; i < 4; ++i) {
        Wahl[i] = new QRadioButton(ModellWahlText(i), RadioGroup1);
        rl->addWidget(Wahl[i]);
        // clicked comes only from the user, not from setChecked, so the methods below can switch
        // the radio buttons without running this handler again. The same holds for activated on
        // the combo box.
        connect(Wahl[i], &QRadioButton::clicked, this, [this] { OptionenAktualisieren(); });
    }
    haupt->addWidget(RadioGroup1);
    cxGroupBox1 = new QGroupBox(StringTabellenText("Verteilung"), this);
    auto* vl = new QVBoxLayout(cxGroupBox1);
    ComboBox1 = new QComboBox(cxGroupBox1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    vl->addWidget(ComboBox1);
    haupt->addWidget(cxGroupBox1);
    connect(ComboBox1, &QComboBox::activated, this, [this] { OptionenAktualisieren(); });

    GroupboxT = new QGroupBox(StringTabellenText("Testoptionen"), this);
    auto* tl = new QVBoxLayout(GroupboxT);
    // Builds one row of label, field and optional check box and takes over their parentage. The
    // row widget is returned so that a whole row can be hidden later; `c` may be null.
    const auto zeile = [&](const char* text, QLineEdit* e, QCheckBox* c) {
        auto* w = new QWidget(GroupboxT);
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(new QLabel(StringTabellenText(text), w));
        e->setParent(w);
        l->addWidget(e, 1);
        if (c) {
            c->setParent(w);
            l->addWidget(c);
        }
        tl->addWidget(w);
        return w;
    };
    MinEdit = Edit(GroupboxT, "MinEdit");
    cxCheckBoxGrenzen = new QCheckBox(StringTabellenText("Stichprobengrenzen"));
    cxCheckBoxGrenzen->setObjectName(QStringLiteral("cxCheckBoxGrenzen"));
    cxCheckBoxGrenzen->setToolTip(StringTabellenText("Grenzen aus\rStichprobe übernehmen"));
    MinZeile = zeile("Vergleich ab LD-Punkt   ", MinEdit, cxCheckBoxGrenzen);
    Irtum = Edit(GroupboxT, "Irtum", "Signifikanzniveau \r(>0 und <1) ");
    cxCheckBoxHT = new QCheckBox(StringTabellenText("HG-Test"));
    cxCheckBoxHT->setObjectName(QStringLiteral("cxCheckBoxHT"));
    cxCheckBoxHT->setToolTip(StringTabellenText("Homogenitätstest durchführen"));
    zeile("Signifikanzniveau", Irtum, cxCheckBoxHT);
    MaxEdit = Edit(GroupboxT, "MaxEdit");
    MaxZeile = zeile("Vergleich bis LD-Punkt  ", MaxEdit, nullptr);
    GroupboxT->hide();
    haupt->addWidget(GroupboxT);

    GroupboxV = new QGroupBox(StringTabellenText("Vergleichsoptionen"), this);
    auto* gl = new QGridLayout(GroupboxV);
    gl->addWidget(new QLabel(StringTabellenText("Stichprobenverwendung"), GroupboxV), 0, 0);
    StichSpin = new QSpinBox(GroupboxV);
    StichSpin->setObjectName(QStringLiteral("StichSpin"));
    StichSpin->setRange(1, 100);
    StichSpin->setValue(1);
    StichSpin->setToolTip(StringTabellenText("Verwendungsanzahl für Stichprobe"));
    gl->addWidget(StichSpin, 0, 1);
    ModellCheckBox = new QCheckBox(StringTabellenText("Modellauswahl"), GroupboxV);
    ModellCheckBox->setObjectName(QStringLiteral("ModellCheckBox"));
    ModellCheckBox->setToolTip(StringTabellenText("Verschiedene Modelle \r\nfür Stichproben auswählen"));
    GrenzCheckBox = new QCheckBox(StringTabellenText("Grenzenvorgabe"), GroupboxV);
    GrenzCheckBox->setObjectName(QStringLiteral("GrenzCheckBox"));
    GrenzCheckBox->setToolTip(StringTabellenText("Manuelle Vorgabe\r\nvon Stichprobengrenzen"));
    gl->addWidget(ModellCheckBox, 1, 0);
    gl->addWidget(GrenzCheckBox, 1, 1);
    GroupboxV->hide();
    haupt->addWidget(GroupboxV);
    haupt->addStretch();

    // Each change of an option is checked and stored immediately, with messages. Unlike the
    // clicked signals of the check boxes, valueChanged also fires when code sets a different
    // value.
    const auto abfrage = [this] { Modelloptionsabfrage(true); };
    connect(StichSpin, &QSpinBox::valueChanged, this, abfrage);
    for (QCheckBox* c : {ModellCheckBox, GrenzCheckBox, cxCheckBoxHT, cxCheckBoxGrenzen})
        connect(c, &QCheckBox::clicked, this, abfrage);
    connect(Irtum, &QLineEdit::editingFinished, this, abfrage);
    connect(ToolButton1, &QToolButton::clicked, this, [] {
        OptionenDialogZeigen(false);
        SchaetzVorgabenMerken(true);
    });
    connect(ToolButton2, &QToolButton::clicked, this, [] {
        if (Meldung(StringTabellenText("Analysevorgaben auf Standardwerte setzen?"), 2) ==
            MeldungsErgebnis::Ja)
            OptionenDialogZeigen(true);
    });
    connect(ToolButton3, &QToolButton::clicked, this, [] { KennwerteAuswahlDialog(); });
    connect(ToolButton4, &QToolButton::clicked, this,
            [] { BesteVerteilungKandidatenWaehlen(QString(), KandidatenGruppeDerModellwahl()); });
    // Distribution 2 with choice 3, the selected distribution.
    connect(ToolButton5, &QToolButton::clicked, this, [this] { ManuelleModellVorgabe(2, 3); });
    connect(ToolButton6, &QToolButton::clicked, this, [] { KGAuswahlDateiDialog(false); });
    connect(ToolButton7, &QToolButton::clicked, this, [] { KGAuswahlDateiDialog(true); });
    // Has to come last: it writes to the radio buttons, the combo box and the option fields, which
    // must all exist by then.
    FormCreate();
}

// Angelegt stays false while the widgets are filled, which keeps OptionenAktualisieren from taking
// a number from the combo box in its own step.
void TModellAuswahlFrm::FormCreate() {
    Angelegt = false;
    if (AnalyseVorgabe->fPSchaetzVer == 4) AnalyseVorgabe->fPSchaetzVer = 0;
    // A stored choice above 3 has no radio button and is shown as 0; a negative one checks none.
    // The stored value itself is not changed here.
    const int wahl = ModellAuswahl.VertKlasVorgabe > 3 ? 0 : ModellAuswahl.VertKlasVorgabe;
    if (wahl >= 0) Wahl[wahl]->setChecked(true);
    // The list must be filled before OptionenInit, because ModellTextAnpassung looks up the stored
    // distribution among its entries.
    VerteilungslisteAnpassen(false, false, true, false);
    OptionenInit();
    Angelegt = true;
}

// Returns -1 when no button is checked; callers treat that as no choice made.
int TModellAuswahlFrm::ModellWahl() const {
    for (int i = 0; i < 4; ++i)
        if (Wahl[i]->isChecked()) return i;
    return -1;
}

// Applies the restriction that the loaded sample puts on the choice. Returns true when the user
// may choose freely, false when the selected distribution is forced.
bool TModellAuswahlFrm::StichUmfangAbfragen() {
    const TEreignisBeschraenkung b = EreignisBeschraenkung(StichDatenGeladen, StichEin->fNa);
    TModellWahl zurueck;
    // Must run before the buttons are changed below, because it is handed the choice as it stands
    // now. It reports the moment a lock ends and then supplies the choice to restore in `zurueck`.
    const bool wiederFrei = ModellWahlSperreFolgen(
        sperre_, b.frei, TModellWahl{ModellWahl(), ModellAuswahl.IVertVorgabe}, zurueck);
    RadioGroup1->setEnabled(b.frei);
    Panel2->setVisible(!b.frei);
    Panel2->setText(b.hinweis);
    if (wiederFrei) EigeneWahlZurueck(zurueck);
    if (b.frei) return true;
    // While locked, every call sets choice 3 and the first list entry again. The combo box itself
    // stays enabled, so another entry picked there is undone by the next query.
    Wahl[3]->setChecked(true);
    if (ComboBox1->count() > 0) ComboBox1->setCurrentIndex(0);
    cxGroupBox1->show();
    return false;
}

// The sample allows the choice again: the user's choice from before the lock returns.
void TModellAuswahlFrm::EigeneWahlZurueck(const TModellWahl& wahl) {
    // Without a valid earlier choice, for instance -1 because no button was checked, the present
    // state stays.
    if (wahl.wahl < 0 || wahl.wahl > 3) return;
    Wahl[wahl.wahl]->setChecked(true);
    ModellAuswahl.VertKlasVorgabe = wahl.wahl;
    // Only choice 3 carries a distribution number; for 0..2 the number is 0. fIVert has to hold
    // the same value.
    ModellAuswahl.IVertVorgabe = wahl.wahl == 3 ? wahl.verteilung : 0;
    AnalyseVorgabe->fIVert = ModellAuswahl.IVertVorgabe;
    // Must precede ModellTextAnpassung, which does nothing while the group is hidden.
    cxGroupBox1->setVisible(wahl.wahl == 3);
    if (wahl.wahl == 3)
        ModellTextAnpassung();
    else
        ComboBox1->setCurrentIndex(-1);
}

// Reads the widgets into the shared settings; `anzeige` allows messages and the fallback to a
// default distribution. Returns false for an invalid significance level or when choice 3 has no
// recognisable distribution. Values stored before the failing check remain stored.
bool TModellAuswahlFrm::Modelloptionsabfrage(bool anzeige) {
    // The lock comes first, so that the choice read next is already the forced one.
    StichUmfangAbfragen();
    const int wahl = ModellWahl();
    // With no button checked there is nothing to store, and this counts as success.
    if (wahl < 0) return true;
    ModellAuswahl.VertKlasVorgabe = wahl;
    ModellAuswahl.KonfSchVorgabe = false;
    SVO_Kennwertedatei = false;
    // isHidden tells whether the group itself was switched off, not whether it is on screen. The
    // fields are therefore also read before the dialog appears and after it has closed, while a
    // group that was switched off leaves its settings alone.
    if (!GroupboxV->isHidden()) {
        SVO_Modellauswahl = ModellCheckBox->isChecked();
        SVO_Stichgrenzen = GrenzCheckBox->isChecked();
        SVO_StichAnzahl = StichSpin->value();
    }
    if (!GroupboxT->isHidden()) {
        const Extended niveau = TextInZahl(Irtum->text().trimmed());
        // Checked before anything else in this group is stored, so a bad level also leaves the
        // limits and both check box settings as they were.
        if (WertUndefiniert(niveau) || !SignifikanzGueltig(static_cast<double>(niveau))) {
            if (anzeige) Meldung(SignifikanzFehlerText(), 0);
            return false;
        }
        ModellAuswahl.IrtumsWktVorgabe = static_cast<double>(niveau);
        // Each limit is stored only if its text can be read. An empty or unreadable field keeps
        // the previous limit without a message.
        Extended x = 0;
        if (!MinEdit->text().trimmed().isEmpty() && TextInWert(MinEdit->text().trimmed(), x))
            ModellAuswahl.LDMinVorgabe = x;
        if (!MaxEdit->text().trimmed().isEmpty() && TextInWert(MaxEdit->text().trimmed(), x))
            ModellAuswahl.LDMaxVorgabe = x;
        ModellAuswahl.GrenzenAusStichprobe = cxCheckBoxGrenzen->isChecked();
        HomogenitaetsTestAn = cxCheckBoxHT->isChecked();
    }
    if (wahl != 3) {
        ModellAuswahl.IVertVorgabe = 0;
        AnalyseVorgabe->fIVert = 0;
        return true;
    }
    // The number is found from the displayed text, not from the position in the list, because the
    // list holds only part of the numbers. At index -1 the text is empty, the result is 0 and the
    // code goes on to the placeholder.
    const Integer nummer = NummerImText(ComboBox1->currentText());
    if (nummer >= 1 && nummer <= 40) {
        ModellAuswahl.IVertVorgabe = nummer;
        AnalyseVorgabe->fIVert = nummer;
        return true;
    }
    ComboBox1->setPlaceholderText(StringTabellenText("Keine gültige Verteilung gewählt"));
    ComboBox1->setCurrentIndex(-1);
    // Preselects distribution 2 if no number is stored. This query still answers false; the next
    // one can read the new entry.
    if (anzeige) ModellAnpassen();
    return false;
}

// Runs after a click on a radio button or a pick in the combo box: stores the choice, then fits
// the distribution group to it.
bool TModellAuswahlFrm::OptionenAktualisieren() {
    StichUmfangAbfragen();
    const bool ok = Modelloptionsabfrage(true);
    if (ok && ModellWahl() == 3) {
        cxGroupBox1->show();
        if (Angelegt && !ManuelleAnpassung && isVisible()) {
            const Integer n = NummerImText(ComboBox1->currentText());
            if (n > 0) ModellAuswahl.IVertVorgabe = n;
        }
        ModellTextAnpassung();
    } else if (ModellWahl() != 3) {
        // Clearing the selection leaves the combo box text empty, so no old distribution remains
        // readable under choices 0..2.
        ComboBox1->setCurrentIndex(-1);
        cxGroupBox1->hide();
        ModellAuswahl.IVertVorgabe = 0;
    }
    return ok;
}

// The opposite direction of Modelloptionsabfrage: shared settings into widgets.
void TModellAuswahlFrm::OptionenInit() {
    const int wahl = ModellAuswahl.VertKlasVorgabe;
    if (wahl >= 0 && wahl < 4) Wahl[wahl]->setChecked(true);
    // Visibility first, since ModellTextAnpassung returns at once for a hidden group.
    cxGroupBox1->setVisible(wahl == 3);
    ModellTextAnpassung();
    Irtum->setText(VariantZahlKurz(QVariant(ModellAuswahl.IrtumsWktVorgabe)));
    MinEdit->setText(GleitTextAllgemein(ModellAuswahl.LDMinVorgabe));
    MaxEdit->setText(GleitTextAllgemein(ModellAuswahl.LDMaxVorgabe));
    ModellCheckBox->setChecked(SVO_Modellauswahl);
    GrenzCheckBox->setChecked(SVO_Stichgrenzen);
    // A value that differs from the current one fires valueChanged and so runs
    // Modelloptionsabfrage. When FormCreate calls this, both option groups are still switched off,
    // so that query does not read their fields back. Values outside 1..100 are limited by the spin
    // box.
    StichSpin->setValue(SVO_StichAnzahl);
    cxCheckBoxGrenzen->setChecked(ModellAuswahl.GrenzenAusStichprobe);
    cxCheckBoxHT->setChecked(HomogenitaetsTestAn);
    // Last, so that a lock by the sample overrides the choice just shown.
    StichUmfangAbfragen();
}

// Selects the entry of the stored distribution. While the group is hidden nothing happens, so the
// 0 that belongs to choices 0..2 survives; when it is shown, a number outside 1..40 becomes 2. A
// number missing from the list leaves the selection unchanged.
void TModellAuswahlFrm::ModellTextAnpassung() {
    if (cxGroupBox1->isHidden()) return;
    if (ModellAuswahl.IVertVorgabe < 1 || ModellAuswahl.IVertVorgabe > 40)
        ModellAuswahl.IVertVorgabe = 2;
    const int i = ComboBox1->findText(VerteilungsTypKurztext(ModellAuswahl.IVertVorgabe));
    if (i >= 0) ComboBox1->setCurrentIndex(i);
}

// Rebuilds the list and tries to keep the stored distribution selected. The two unnamed parameters
// have no effect.
void TModellAuswahlFrm::VerteilungslisteAnpassen(bool mitTV, bool /*mitBeste*/, bool mitNipa,
                                                 bool /*erneuerung*/) {
    ComboBox1->clear();
    for (Integer d : AuswahlVerteilungsNummern(mitTV, mitNipa))
        ComboBox1->addItem(VerteilungsTypKurztext(d));
    const Integer ivert = ModellAuswahl.IVertVorgabe;
    const int i = ivert > 0 ? ComboBox1->findText(VerteilungsTypKurztext(ivert)) : -1;
    if (i >= 0) {
        ComboBox1->setCurrentIndex(i);
    } else {
        // With the stored number 0 or no longer in the list, the first entry is displayed but 0 is
        // stored; a later query with choice 3 takes over the displayed entry.
        ComboBox1->setCurrentIndex(ComboBox1->count() > 0 ? 0 : -1);
        ModellAuswahl.IVertVorgabe = 0;
    }
}

// Makes the stored number fit the choice: choice 3 without a number gets 2, any other choice gets
// 0. An existing number under choice 3 is kept.
void TModellAuswahlFrm::ModellAnpassen() {
    if (ModellWahl() == 3 && ModellAuswahl.IVertVorgabe <= 0) {
        ModellAuswahl.IVertVorgabe = 2;
        ModellTextAnpassung();
        // Repeated here because ModellTextAnpassung does not touch the combo box while the group
        // is hidden.
        const int i = ComboBox1->findText(VerteilungsTypKurztext(2));
        if (i >= 0) ComboBox1->setCurrentIndex(i);
    } else if (ModellWahl() != 3) {
        ModellAuswahl.IVertVorgabe = 0;
    }
}

// Sets choice and distribution from code. For (2, 3), button 3 is checked and the entry of
// distribution 2 selected; the query then reads that entry back and stores 2 in IVertVorgabe and
// fIVert.
void TModellAuswahlFrm::ManuelleModellVorgabe(Integer verteilung, int wahl) {
    ManuelleAnpassung = true;
    ModellAuswahl.IVertVorgabe = verteilung;
    ModellAuswahl.VertKlasVorgabe = wahl;
    if (wahl >= 0 && wahl < 4) Wahl[wahl]->setChecked(true);
    if (wahl == 3) {
        cxGroupBox1->show();
        // Must happen before OptionenAktualisieren, which takes the number from the combo box
        // text. If the list lacks the distribution, the entry shown so far decides instead.
        const int i = ComboBox1->findText(VerteilungsTypKurztext(verteilung));
        if (i >= 0) ComboBox1->setCurrentIndex(i);
    }
    OptionenAktualisieren();
    ModellTextAnpassung();
    ManuelleAnpassung = false;
}

// Also decides what is stored: Modelloptionsabfrage skips the fields of a group that is switched
// off here.
void TModellAuswahlFrm::ModellAnsichtanpassen(bool vergleich, bool test) {
    GroupboxV->setVisible(vergleich);
    GroupboxT->setVisible(test);
}

// Hides only the two rows. Their texts are still read as long as the test group itself is on.
void TModellAuswahlFrm::TestGrenzenAnzeigen(bool zeigen) {
    MinZeile->setVisible(zeigen);
    MaxZeile->setVisible(zeigen);
}

// The test is fixed to on, not dropped. setChecked does not fire clicked, so the value reaches
// HomogenitaetsTestAn with the next query that reads the test group.
void TModellAuswahlFrm::AbfrageHTAusblenden() {
    cxCheckBoxHT->hide();
    cxCheckBoxHT->setChecked(true);
}

QString TModellAuswahlFrm::VerteilungsText() const {
    if (ModellWahl() != 3) return {};
    return QStringLiteral(": ") + VerteilungsTypKurztext(ModellAuswahl.IVertVorgabe);
}

// Choice 3 gives its text, a colon and the short name of the distribution; choices 0..2 give their
// text alone, and no choice gives an empty text.
QString TModellAuswahlFrm::VerteilungsAuswahlText() const {
    return ModellWahlText(ModellWahl()) + VerteilungsText();
}

TModellAuswahlFrm* ModellauswahlAnlegen(bool mitToolbar, TModellAuswahlFrm*& frame,
                                        QWidget* eltern) {
    // The name is built from the parent's object name, so the parent must be named before the
    // call. In the dialog below it becomes ModellAuswahlFrm_ModellPanel.
    const QString name = QStringLiteral("ModellAuswahlFrm_") + eltern->objectName();
    return FrameErzeugen(frame, eltern, name, [&](TModellAuswahlFrm& f) {
        f.ManuelleAnpassung = false;
        f.ToolBar1->setVisible(mitToolbar);
        f.ModellTextAnpassung();
        f.TestGrenzenAnzeigen(false);
    });
}

TModellAuswahlDlg::TModellAuswahlDlg(QWidget* parent) : TBasisDialog(parent) {
    setWindowTitle(StringTabellenText("Bitte das gewünschte Analysemodell auswählen !"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* l = new QVBoxLayout(this);
    ModellPanel = new QWidget(this);
    ModellPanel->setObjectName(QStringLiteral("ModellPanel"));
    StepPanel = new QWidget(this);
    l->addWidget(ModellPanel, 1);
    l->addWidget(StepPanel);
    ModellauswahlAnlegen(true, Frame, ModellPanel);
    StepByStepErzeugen(MyStepFrame, this, StepPanel);
}

// Returning without calling the base method keeps the dialog open, so the user can correct the
// input. Results other than OK skip the checks.
void TModellAuswahlDlg::done(int r) {
    if (IstOKErgebnis(r)) {
        if (!Frame->Modelloptionsabfrage(true)) return;
        // The range check uses the stored limits and so has to follow the query that stores them.
        if (!Frame->GroupboxT->isHidden() &&
            !LDBereichGueltig(ModellAuswahl.LDMinVorgabe, ModellAuswahl.LDMaxVorgabe)) {
            Meldung(LDBereichFehlerText(), 1);
            return;
        }
    }
    TBasisDialog::done(r);
}

// Shows the dialog with the comparison and test options asked for. True means OK was given and the
// settings hold the choice.
bool ModellAuswahlDialogZeigen(bool vergleich, bool test, bool ohneHT) {
    TModellAuswahlDlg dlg;
    dlg.Frame->ModellAnsichtanpassen(vergleich, test);
    if (ohneHT) dlg.Frame->AbfrageHTAusblenden();
    // The limit rows, hidden when the frame was created, appear only in the variant without the
    // homogeneity question.
    dlg.Frame->TestGrenzenAnzeigen(ohneHT);
    const int r = DialogLauf(dlg);
    if (!IstOKErgebnis(r)) return false;
    // The final state is read once more without messages; the option groups still count as
    // switched on although the dialog has closed.
    dlg.Frame->Modelloptionsabfrage(false);
    return true;
}

// Saves or loads the selection of characteristic values through a file dialog; an empty file name
// means none was picked and changes nothing.
void KGAuswahlDateiDialog(bool laden) {
    const QString filter = StringTabellenText("KG-Auswahl|*.KGW|Alle Dateien|*.*");
    const QString titel = laden ? StringTabellenText("KG-Auswahl laden")
                                : StringTabellenText("KG-Auswahl speichern");
    const QString datei = DateiDialogMitModus(laden, titel, filter, QStringLiteral("KGW"), {});
    if (datei.isEmpty()) return;
    if (!laden) {
        KGAuswahlSpeichern(datei);
        return;
    }
    QString fehler;
    if (!KGAuswahlLaden(datei, fehler)) {
        Meldung(fehler, 1);
        return;
    }
    // Sent only after a successful load, so the main form does not react to a failed or cancelled
    // one.
    HauptformNachricht(Nachricht::KennwertAuswahlGeladen);
}
