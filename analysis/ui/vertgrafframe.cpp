#include "vertgrafframe.h"

#include "achsenanpassung.h"
#include "analyseobjekte.h"
#include "dateiwerkzeuge.h"
#include "dichteformeln.h"
#include "grafzeichnen.h"
#include "stichprobeneingabe.h"
#include "dienstoptionen.h"
#include "dynmatrix.h"
#include "formanpassung.h"
#include "grafikframe.h"
#include "grafikregeln.h"
#include "grafikzustand.h"
#include "grafrec.h"
#include "meldung.h"
#include "modellauswertung.h"
#include "optionswerte.h"
#include "parameterbereiche.h"
#include "parametertexte.h"
#include "protokoll.h"
#include "schaetzschalter.h"
#include "simulation.h"
#include "stichprobenwahl.h"
#include "stichvorgaben.h"
#include "stringtabelle.h"
#include "verteilungsgruppen.h"
#include "zahlentext.h"
#include "zahlformat.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// "Prozentausgabe" decides the percent option for the time of a drawing only.
class TProzentKlammer {
public:
    explicit TProzentKlammer(bool prozent) : alt_(Ve_in_pro) { Ve_in_pro = prozent; }
    ~TProzentKlammer() { Ve_in_pro = alt_; }
    TProzentKlammer(const TProzentKlammer&) = delete;
    TProzentKlammer& operator=(const TProzentKlammer&) = delete;

private:
    bool alt_;
};

QLineEdit* Feld(const QString& text, QWidget* eltern)
{
    auto* e = new QLineEdit(text, eltern);
    e->setMaximumWidth(110);
    return e;
}

} // namespace

TVerteilungsGrafikFrame::TVerteilungsGrafikFrame(QWidget* eltern) : QWidget(eltern)
{
    PanelOben = new QWidget(this);
    auto* oben = new QHBoxLayout(PanelOben);

    auto* auswahl = new QGroupBox(QStringLiteral("Verteilungsauswahl"), PanelOben);
    ListBox1 = new QListWidget(auswahl);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setToolTip(QStringLiteral("Verteilungstyp auswählen"));
    ListBox1->setDragEnabled(true);
    (new QVBoxLayout(auswahl))->addWidget(ListBox1);
    oben->addWidget(auswahl);

    auto* parameter = new QGroupBox(QStringLiteral("Parameter"), PanelOben);
    auto* pl = new QGridLayout(parameter);
    LabelP1 = new QLabel(QStringLiteral("P1"), parameter);
    LabelP2 = new QLabel(QStringLiteral("P2"), parameter);
    LabelP3 = new QLabel(QStringLiteral("tø"), parameter);
    LabelOGr = new QLabel(QStringLiteral("OGr."), parameter);
    LabelT = new QLabel(QStringLiteral("T"), parameter);
    LabelIH = new QLabel(QStringLiteral("E(Y)"), parameter);
    Par1Edit = Feld(QStringLiteral("2"), parameter);
    Par2Edit = Feld(QStringLiteral("250"), parameter);
    Par3Edit = Feld(QStringLiteral("0"), parameter);
    Edit2 = Feld(QStringLiteral("500"), parameter);
    NutzEdit = Feld(QStringLiteral("0"), parameter);
    IHEdit = Feld(QStringLiteral("0"), parameter);
    const std::pair<QLabel*, QLineEdit*> zeilen[] = {{LabelP1, Par1Edit}, {LabelP2, Par2Edit}, {LabelP3, Par3Edit},
                                                     {LabelOGr, Edit2},   {LabelT, NutzEdit},   {LabelIH, IHEdit}};
    for (int i = 0; i < 6; ++i) {
        pl->addWidget(zeilen[i].first, i, 0);
        pl->addWidget(zeilen[i].second, i, 1);
    }
    oben->addWidget(parameter);

    auto* zeichnung = new QGroupBox(QStringLiteral("Zeichnungsvorgaben"), PanelOben);
    auto* zl = new QGridLayout(zeichnung);
    VonEdit = Feld(QStringLiteral("0"), zeichnung);
    BisEDit = Feld(QStringLiteral("500"), zeichnung);
    Edit1 = new QLineEdit(zeichnung);
    IntervallHinweis = new QLabel(QStringLiteral("(Ugr./ OGr. = Intervallgrenzen für Berechnung)"), zeichnung);
    ZusatztextBox = new QCheckBox(QStringLiteral("Zusatztext für Grafik"), zeichnung);
    ZusatztextEdit = new QLineEdit(zeichnung);
    ZusatztextEdit->setMaxLength(80);
    zl->addWidget(new QLabel(QStringLiteral("Linke Grenze"), zeichnung), 0, 0);
    zl->addWidget(VonEdit, 0, 1);
    zl->addWidget(new QLabel(QStringLiteral("Rechte Grenze"), zeichnung), 1, 0);
    zl->addWidget(BisEDit, 1, 1);
    zl->addWidget(IntervallHinweis, 2, 0, 1, 2);
    zl->addWidget(new QLabel(QStringLiteral("Maßeinheit x-Achse"), zeichnung), 3, 0);
    zl->addWidget(Edit1, 3, 1);
    zl->addWidget(ZusatztextBox, 4, 0);
    zl->addWidget(ZusatztextEdit, 4, 1);
    oben->addWidget(zeichnung);

    auto* sonst = new QGroupBox(QStringLiteral("Sonstiges"), PanelOben);
    auto* sl = new QGridLayout(sonst);
    ZweiAchsen = new QCheckBox(QStringLiteral("2-Achsen"), sonst);
    ZweiAchsen->setChecked(true);
    Prozentausgabe = new QCheckBox(QStringLiteral("Prozentausgabe"), sonst);
    Kennwerte = new QCheckBox(QStringLiteral("Kennwerte"), sonst);
    Edit3 = Feld(QStringLiteral("1"), sonst);
    WeiBayesBox = new QCheckBox(QStringLiteral("WeiBayes"), sonst);
    WeiBayesBox->hide();
    StandardBtn = new QPushButton(QStringLiteral("Standard"), sonst);
    ParameterBtn = new QPushButton(QStringLiteral("Parameter"), sonst);
    sl->addWidget(ZweiAchsen, 0, 0);
    sl->addWidget(Prozentausgabe, 1, 0);
    sl->addWidget(Kennwerte, 2, 0);
    sl->addWidget(new QLabel(QStringLiteral("Stressfaktor ( > 0)"), sonst), 3, 0);
    sl->addWidget(Edit3, 3, 1);
    sl->addWidget(WeiBayesBox, 4, 0);
    sl->addWidget(StandardBtn, 5, 0);
    sl->addWidget(ParameterBtn, 5, 1);
    oben->addWidget(sonst);

    auto* ausgabe = new QGroupBox(QStringLiteral("Ausgabe von"), PanelOben);
    auto* al = new QVBoxLayout(ausgabe);
    AusgabeVon = new QButtonGroup(this);
    const QStringList arten = GrafikAusgabeArten();
    for (int i = 0; i < arten.size(); ++i) {
        auto* r = new QRadioButton(arten[i], ausgabe);
        AusgabeVon->addButton(r, i);
        al->addWidget(r);
    }
    AusgabeVon->button(0)->setChecked(true);
    oben->addWidget(ausgabe);

    // The lower half: formula panel, buttons, stress line, error panel, chart.
    Panel1 = new QWidget(this);
    FormelText = new QLabel(Panel1);
    FormelText->setWordWrap(true);
    (new QVBoxLayout(Panel1))->addWidget(FormelText);
    Panel1->hide();
    auto* knoepfe = new QHBoxLayout;
    OKBtn = new QPushButton(QStringLiteral("Neue Grafik"), this);
    OKBtn->setDefault(true);
    BitBtn1 = new QPushButton(QStringLiteral("Hinzufügen"), this);
    EmpirikBtn = new QPushButton(QStringLiteral("Empirik hinzufügen"), this);
    SimulationBtn = new QPushButton(QStringLiteral("Stichprobensimulation"), this);
    VorgabenBox = new QCheckBox(QStringLiteral("Vorgaben"), this);
    VorgabenBox->setChecked(true);
    FormelnBox = new QCheckBox(QStringLiteral("Formeln"), this);
    for (QWidget* w : std::initializer_list<QWidget*>{OKBtn, BitBtn1, EmpirikBtn, SimulationBtn, VorgabenBox, FormelnBox})
        knoepfe->addWidget(w);
    knoepfe->addStretch();
    Panel2 = new QWidget(this);
    StressZeile = new QLabel(Panel2);
    TestBtn = new QPushButton(QStringLiteral("Test"), Panel2);
    auto* stress = new QHBoxLayout(Panel2);
    stress->addWidget(StressZeile, 1);
    stress->addWidget(TestBtn);
    FehlerPanel = new QLabel(QStringLiteral("Fehler"), this);
    FehlerPanel->setObjectName(QStringLiteral("FehlerPanel"));
    FehlerPanel->hide();
    GrafikPlatz = new QWidget(this);
    GrafikPlatz->setMinimumHeight(200);

    auto* ganz = new QVBoxLayout(this);
    ganz->addWidget(PanelOben);
    ganz->addWidget(Panel1);
    ganz->addLayout(knoepfe);
    ganz->addWidget(Panel2);
    ganz->addWidget(FehlerPanel);
    ganz->addWidget(GrafikPlatz, 1);

    connect(ListBox1, &QListWidget::currentRowChanged, this, [this] { ListBox1Click(); });
    connect(AusgabeVon, &QButtonGroup::idClicked, this, [this] {
        ListBox1Click();
        SchalterAbfrage();
        WeiBayesAnpassen();
    });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(EmpirikBtn, &QPushButton::clicked, this, [this] { EmpirikBtnClick(); });
    connect(SimulationBtn, &QPushButton::clicked, this, [this] { SimulationBtnClick(); });
    connect(StandardBtn, &QPushButton::clicked, this, [this] {
        StandardWerte(0);
        OKBtnClick();
    });
    connect(TestBtn, &QPushButton::clicked, this, [this] {
        StandardWerte(4);
        OKBtnClick();
    });
    connect(ParameterBtn, &QPushButton::clicked, this, [this] {
        if (ParameterEinlesen(true))
            OKBtnClick();
    });
    connect(WeiBayesBox, &QCheckBox::toggled, this, [this] {
        const bool an = WeiBayesBox->isVisible() && WeiBayesBox->isChecked();
        if (an)
            ListBox1->setCurrentRow(ListenIndexAusVerteilung(2));
        Par2Edit->setEnabled(!an);
        Par3Edit->setEnabled(!an);
        ListBox1->setEnabled(!an);
    });
    connect(FormelnBox, &QCheckBox::toggled, Panel1, &QWidget::setVisible);
    connect(VorgabenBox, &QCheckBox::toggled, PanelOben, &QWidget::setVisible);

    // The form's creation.
    AnalyseArtMerk = -1;
    QString merkmal;
    LDMerkmalGrafik(merkmal);
    Edit1->setText(merkmal);
    ListBox1->addItems(VerteilungsListenNamen());
    ListBox1->setCurrentRow(1);
    Panel2->hide();
}

int TVerteilungsGrafikFrame::Ausgabe() const { return std::max(0, AusgabeVon->checkedId()); }

TGrafikEingaben TVerteilungsGrafikFrame::Eingaben() const
{
    TGrafikEingaben e;
    e.verteilung = VerteilungAusListenIndex(ListBox1->currentRow());
    e.p1 = Par1Edit->text();
    e.p2 = Par2Edit->text();
    e.p3 = Par3Edit->text();
    e.p3Sichtbar = !Par3Edit->isHidden();
    e.ogr = Edit2->text();
    e.unten = VonEdit->text();
    e.oben = BisEDit->text();
    e.stress = Edit3->text();
    e.nutzung = NutzEdit->text();
    e.ih = IHEdit->text();
    e.einheit = Edit1->text();
    e.ausgabe = Ausgabe();
    e.zweiAchsen = ZweiAchsen->isChecked();
    e.kennwerte = Kennwerte->isChecked();
    return e;
}

void TVerteilungsGrafikFrame::ParameterEdit()
{
    const Integer typ = VerteilungAusListenIndex(ListBox1->currentRow());
    AnalyseVorgabe->fIVert = typ;
    bool p1 = true, p2 = true, t0 = true;
    ParameterBelegung(p1, p2, t0);
    LabelP1->setVisible(p1);
    Par1Edit->setVisible(p1);
    LabelP2->setVisible(p2);
    Par2Edit->setVisible(p2);
    const bool betaI = typ == 19;
    LabelP3->setText(betaI ? StringTabellenText("UGr.") : QStringLiteral("tø"));
    LabelOGr->setVisible(betaI);
    Edit2->setVisible(betaI);
    IntervallHinweis->setVisible(betaI);
    const bool p3 = t0 || betaI;
    LabelP3->setVisible(p3);
    Par3Edit->setVisible(p3);
    if (!p3)
        Par3Edit->setText(QStringLiteral("0"));
}

void TVerteilungsGrafikFrame::ListBox1Click()
{
    const bool erneuerung = Ausgabe() > 4;
    for (QWidget* w : std::initializer_list<QWidget*>{LabelT, NutzEdit, LabelIH, IHEdit})
        w->setVisible(erneuerung);
    ParameterEdit();
    const Integer typ = VerteilungAusListenIndex(ListBox1->currentRow());
    FormelText->setText(QStringLiteral("Dichte-") + VerteilungsTypText(typ) + QStringLiteral(" f(t)=")
                        + DichteFormelText(typ));
    delete frm;
    frm = nullptr;
    if (const Integer formel = FormelTypAusVerteilung(typ); formel >= 1) {
        Tvt_Types typen;
        typen.set(size_t(formel));
        frm = new TDichteformelnRichTextForm(this, Panel1);
        frm->ErzeugePage(typen, FormelPanelSpalten(), true, false);
        frm->show();
    }
    WeiBayesAnpassen();
}

void TVerteilungsGrafikFrame::WeiBayesAnpassen()
{
    const bool sichtbar = StichprobeVorhanden();
    WeiBayesBox->setVisible(sichtbar);
    if (!sichtbar) {
        WeiBayesBox->setChecked(false);
        Par2Edit->setEnabled(true);
        Par3Edit->setEnabled(true);
        ListBox1->setEnabled(true);
    }
}

bool TVerteilungsGrafikFrame::ParameterAbfrage()
{
    const QString fehler = GrafikEingabenUebernehmen(Eingaben());
    FehlerPanel->setText(fehler);
    FehlerPanel->setVisible(!fehler.isEmpty());
    if (MyFormDia)
        MyFormDia->setVisible(fehler.isEmpty());
    return fehler.isEmpty();
}

void TVerteilungsGrafikFrame::FrameInit()
{
    delete MyFormDia;
    MyFormDia = nullptr;
    GrafikFrameErzeugen(MyFormDia, GrafikPlatz);
}

bool TVerteilungsGrafikFrame::AddGrafikReihe(bool NeueReihe)
{
    StressZeile->clear();
    const bool weiBayes = WeiBayesBox->isVisible() && WeiBayesBox->isChecked();
    const TKurvenErgebnis e = GrafikKurveBerechnen(Kurven, Eingaben(), NeueReihe, weiBayes);
    if (!e.fehler.isEmpty()) {
        Meldung(e.fehler, 1);
        return false;
    }
    FehlerPanel->setText(e.eingabeFehler);
    FehlerPanel->setVisible(!e.eingabeFehler.isEmpty());
    if (!e.eingabeFehler.isEmpty()) {
        if (MyFormDia)
            MyFormDia->hide();
        return false;
    }
    Panel2->setVisible(!e.stressZeile.isEmpty());
    StressZeile->setText(e.stressZeile);
    ModellTitel = e.modellTitel;
    if (!e.gezeichnet)
        return false;
    FrameInit();
    SchalterAbfrage();
    if (Empirik)
        EmpirikZeichnen();
    if (MyFormDia) {
        MyFormDia->show();
        AchsenNachReihenAnpassen(MyFormDia->CustomChart);
        MyFormDia->Neuzeichnen();
    }
    return true;
}

void TVerteilungsGrafikFrame::OKBtnClick()
{
    TProzentKlammer prozent(Prozentausgabe->isChecked());
    ResetVergleich();
    BitBtn1Click();
}

void TVerteilungsGrafikFrame::BitBtn1Click()
{
    TProzentKlammer prozent(Prozentausgabe->isChecked());
    SchaetzVorgabenMerken(true);
    ParameterVorgabeEinstellen();
    GrafikZusatztext = ZusatztextEdit->text();
    GrafikZusatztextAn = ZusatztextBox->isChecked();
    const bool ok = AddGrafikReihe(true);
    SchaetzVorgabenMerken(false);
    GrafikZusatztextAn = false;
    if (ok)
        WeiBayesAnpassen();
}

void TVerteilungsGrafikFrame::EmpirikZeichnen()
{
    if (!MyFormDia || EmpirDataX.empty())
        return;
    TGrafikModell& m = MyFormDia->CustomChart;
    TGrafikReihe r;
    r.Titel = EmpirTitel;
    r.Treppe = true;
    r.StiftBreite = std::max(1, int(Liniendicke));
    r.Farbe = ReihenFarbe(21, m);
    for (size_t i = 0; i < EmpirDataX.size(); ++i)
        r.Punkte.push_back({QString::number(EmpirDataX[i]), EmpirDataX[i], EmpirDataY[i], r.Farbe, false});
    m.Reihen.push_back(r);
    LegendeNachReihenzahl(m);
    MyFormDia->Neuzeichnen();
}

bool TVerteilungsGrafikFrame::EmpirikBtnClick()
{
    if (!MyFormDia)
        return false;
    TProzentKlammer prozent(Prozentausgabe->isChecked());
    if (!StichprobeWaehlen(StringTabellenText("Datenquelle für Empirische Verläufe"), 0))
        return false;
    EmpirTitel = AktStichKopf.KNam + u' ' + AktStichKopf.Komm + u' ' + AktStichKopf.Dimension;
    static const int arten[] = {0, 1, 2, 3};
    Empirik = EmpirischeKurve(arten[std::min(3, Ausgabe())], EmpirDataX, EmpirDataY);
    if (Empirik)
        EmpirikZeichnen();
    LeereDatenMatrix();
    return Empirik;
}

void TVerteilungsGrafikFrame::SimulationBtnClick()
{
    LeereDatenMatrix();
    LDMerkmalGrafikSetzen(Edit1->text(), false);
    const Integer typ = VerteilungAusListenIndex(ListBox1->currentRow());
    const Extended p1 = TextInZahl(Par1Edit->text()), p2 = TextInZahl(Par2Edit->text()),
                   p3 = TextInZahl(Par3Edit->text());
    QString text;
    ParameterText(text);
    VerteilungsStichprobeErzeugen(typ, QString(), text + StringTabellenText(" Stressfaktor: ") + Edit3->text(), p1, p2, p3,
                                  QString());
}

void TVerteilungsGrafikFrame::StandardWerte(int Art)
{
    if (Art == 0 || Art == 1) {
        VonEdit->setText(QStringLiteral("0"));
        BisEDit->setText(QStringLiteral("500"));
        Edit1->setText(QStringLiteral("Tausendkilometer"));
    }
    if (Art == 0 || Art == 2) {
        Par1Edit->setText(QStringLiteral("2"));
        Par2Edit->setText(QStringLiteral("250"));
        Par3Edit->setText(QStringLiteral("0"));
        ListBox1->setCurrentRow(ListenIndexAusVerteilung(2));
    }
    AusgabeVon->button(0)->setChecked(true);
    if (Art == 4) {
        AusgabeVon->button(1)->setChecked(true);
        ListBox1->setCurrentRow(0);
        Par1Edit->setText(VorgabeZahlText(QStringLiteral("6.14258e-07")));
        Par2Edit->setText(QStringLiteral("0"));
        Par3Edit->setText(VorgabeZahlText(QStringLiteral("1278.988")));
        VonEdit->setText(QStringLiteral("0"));
        BisEDit->setText(QStringLiteral("4878269"));
        Edit1->setText(QStringLiteral("Kilometer"));
    }
    ListBox1Click();
}

bool TVerteilungsGrafikFrame::ParameterEinlesen(bool Anzeige)
{
    QString p1, p2, p3, unten, oben, einheit;
    Integer nr = 0;
    if (!GrafikParameterTexte(Anzeige, p1, p2, p3, unten, oben, einheit, nr))
        return false;
    const int index = ListenIndexAusVerteilung(nr + 1);
    if (index >= 0)
        ListBox1->setCurrentRow(index);
    Par1Edit->setText(p1);
    Par2Edit->setText(p2);
    Par3Edit->setText(p3);
    VonEdit->setText(unten);
    BisEDit->setText(oben);
    Edit1->setText(einheit);
    return true;
}

void TVerteilungsGrafikFrame::ResetVergleich()
{
    StressZeile->clear();
    Panel2->hide();
    Kurven.Reset();
    Empirik = false;
    SchalterAbfrage();
    WeiBayesAnpassen();
}

void TVerteilungsGrafikFrame::SchalterAbfrage()
{
    EmpirikBtn->setEnabled(false);
    BitBtn1->setEnabled(false);
    if (Kurven.GrafReihen > 0) {
        BitBtn1->setEnabled(true);
        if (Ausgabe() <= 3)
            EmpirikBtn->setEnabled(true);
        else
            Empirik = false;
    }
    AnalyseArtMerk = Ausgabe();
}

void TVerteilungsGrafikFrame::FormShow()
{
    DiagnoseSchritt(QStringLiteral("FormShow"));
    Prozentausgabe->setChecked(Ve_in_pro);
    ParameterEinlesen(false);
    ListBox1Click();
    OKBtnClick();
    AnalyseArtMerk = Ausgabe();
}

void TVerteilungsGrafikFrame::ErsteEintraegeWaehlen()
{
    ListBox1->setCurrentRow(0);
    AusgabeVon->button(0)->setChecked(true);
}

void TVerteilungsGrafikFrame::ParameterSetzen(int nummer, const QString& text)
{
    QLineEdit* edits[] = {Par1Edit, Par2Edit, Par3Edit};
    if (nummer >= 1 && nummer <= 3)
        edits[nummer - 1]->setText(text);
}

void TVerteilungsGrafikFrame::GrenzeSetzen(bool obere, const QString& text)
{
    (obere ? BisEDit : VonEdit)->setText(text);
}

TVerteilungsGrafikFrame* VertGrafFrameAnlegen(TVerteilungsGrafikFrame*& frame, QWidget* seite, bool mitZeigen)
{
    if (!frame) {
        frame = new TVerteilungsGrafikFrame(seite);
        frame->setObjectName(QStringLiteral("VertGrafframe") + (seite ? seite->objectName() : QString()));
        FrameEinsetzen(frame, seite, true);
        frame->ParameterBtn->setVisible(Entwicklerbetrieb);
        if (mitZeigen)
            frame->FormShow();
        FrameAnpassen(frame);
        if (!frame->ParameterAbfrage())
            frame->StandardWerte(0);
        frame->OKBtnClick();
    }
    return frame;
}
