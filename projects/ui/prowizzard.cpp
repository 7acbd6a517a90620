/*
 * Runs the start dialog, which creates or opens a project and sets the layout of a new sample
 * sheet. KonfigurationsArt selects the use and has to be set before the dialog runs: 1 starts on
 * the project page, other values show the sample page without it. Zusatzanzeige fills the controls
 * from Projektdaten and Stichprobendaten, and the click handlers then show only the fields that
 * fit the choices made. On OK, done lets SchliessenErlaubt write the controls back and keeps the
 * dialog open if that fails.
 */
#include "prowizzard.h"
#include "textcodec.h"

#include "datetimedlg.h"
#include "datumtext.h"
#include "dialogregeln.h"
#include "dialoglauf.h"
#include "fensteranbindung.h"
#include "filtersicherung.h"
#include "formanpassung.h"
#include "historycombo.h"
#include "meldung.h"
#include "optionswerte.h"
#include "projektdateien.h"
#include "projektordner.h"
#include "rahmenschnittstellen.h"
#include "radiogruppe.h"
#include "undefiniert.h"
#include "werkzeuge.h"
#include "zeiteinheiten.h"
#include "zahlentext.h"
#include "zuletztliste.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <memory>

// Points to the dialog while one exists: the constructor sets it and the destructor clears it.
TTLX_Prowizz_Dlg* TLX_Prowizz_Dlg = nullptr;

namespace {


// The box is made editable first, because a QComboBox has no line edit before that and ignores
// setEditText. A `laenge` of 0 means no length limit, and the preset comes last so that it is what
// the field shows.
THistoryComboBox* Verlauf(QWidget* eltern, const char* name, const char* id, const QString& vorgabe = {},
                          int laenge = 0) {
    auto* b = new THistoryComboBox(eltern);
    b->setObjectName(QString::fromLatin1(name));
    b->setEditable(true);
    b->setHistoryId(QString::fromLatin1(id));
    if (laenge > 0 && b->lineEdit()) b->lineEdit()->setMaxLength(laenge);
    b->setEditText(vorgabe);
    return b;
}

// The range is set before the value, since a QSpinBox cuts values to its current range and starts
// with a maximum of 99. Stored values are cut in the same way later: a 0 shows as 1.
QSpinBox* Zahlfeld(QWidget* eltern, const char* name, int wert) {
    auto* s = new QSpinBox(eltern);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(1, 10000);
    s->setSingleStep(10);
    s->setValue(wert);
    return s;
}

QString WizzardZahl(Extended x) {
    return ZahlFormatieren(x);
}

void Zeigen(QWidget* w, bool an) {
    w->setVisible(an);
}

// True (with the error) when the data sheet already holds the new sample sheet's name.
bool BlattVorhanden(TDatenblattRahmenDienst& datenblatt) {
    // The name comes from Stichprobendaten, not from the dialog, so it must have been stored
    // before the check. BlattnameAnzeigen does that on each edit of the description.
    const QString name = Stichprobendaten.TLX_StichprobenbeschreibungKurz;
    // Upper and lower case count as equal, as they do for sheet names in Excel: "Motor" clashes
    // with "MOTOR".
    for (const QString& blatt : datenblatt.BlattNamen())
        if (blatt.compare(name, Qt::CaseInsensitive) == 0) {
            Meldung(QStringLiteral("Tabellenblatt") + crlf + name + crlf +
                        QStringLiteral("existiert bereits, bitte andere Stichprobenbeschreibung wählen !"),
                    1);
            return true;
        }
    return false;
}

} // namespace

TTLX_Prowizz_Dlg::TTLX_Prowizz_Dlg(QWidget* parent) : TTLX_Std_Dlg(parent) {
    setObjectName(QStringLiteral("TLX_Prowizz_Dlg"));
    setWindowTitle(QStringLiteral("Projekt-Startdialog"));
    setProperty("HelpContext", 7);
    TLX_Prowizz_Dlg = this;
    BeginnMitProjektwizzard = false;
    // The order of these three calls fixes the tab numbers 0 (project), 1 (samples) and 2
    // (Nevada), which other methods use as plain numbers.
    ProjektSeiteAnlegen();
    StichprobenSeiteAnlegen();
    NevadaSeiteAnlegen();
    ProjektBitBtn = new QPushButton(QStringLiteral("Erstellen"), SchalterPanel);
    ProjektBitBtn->setObjectName(QStringLiteral("ProjektBitBtn"));
    ProjektBitBtn->setToolTip(QStringLiteral("Projekt erstellen\r\nohne Stichprobenblatt"));
    ProjektBitBtn->setFixedWidth(90);
    SchalterPanel->layout()->addWidget(ProjektBitBtn);
    connect(ProjektBitBtn, &QPushButton::clicked, this, [this] {
        // Creates the project without a sample sheet: with the flag off, SchliessenErlaubt neither
        // stores nor checks the sample page.
        mitStichprobenblatt_ = false;
        accept();
    });
    // Connected last, so a page change during construction can't reach the handler while controls
    // are still missing.
    connect(BasisPageControl, &QTabWidget::currentChanged, this, [this] { SeiteGewechselt(); });
}

// The pointer is cleared only if it still refers to this dialog, because a second one may have
// taken its place.
TTLX_Prowizz_Dlg::~TTLX_Prowizz_Dlg() {
    BeginnMitProjektwizzard = false;
    if (TLX_Prowizz_Dlg == this) TLX_Prowizz_Dlg = nullptr;
}

void TTLX_Prowizz_Dlg::ProjektSeiteAnlegen() {
    // Tab 0 and TabSheet1 exist already, so this page is renamed and filled, while the other two
    // are added.
    BasisPageControl->setTabText(0, QStringLiteral("Projekt"));
    auto* l = new QVBoxLayout(TabSheet1);
    RadioGroup1 = new TRadioGruppe(QStringLiteral("Was wollen Sie tun?"),
                                   {QStringLiteral("Neues Projekt erstellen"), QStringLiteral("Vorhandenes Projekt öffnen")},
                                   TabSheet1, 2);
    RadioGroup1->setToolTip(QStringLiteral("Bitte wählen Sie eine Option aus."));
    // Index 0 means a new project and 1 an existing one. The visible fields, the checks on leaving
    // the page and the work done on closing all depend on it.
    RadioGroup1->SetItemIndex(0);
    RadioGroup1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    l->addWidget(RadioGroup1);
    auto* felder = new QFormLayout;
    HistoryComboBox3 = Verlauf(TabSheet1, "HistoryComboBox3", "TLX_Projektname");
    HistoryComboBox4 = Verlauf(TabSheet1, "HistoryComboBox4", "TLX_Projektbeschreibung");
    HistoryComboBox5 = Verlauf(TabSheet1, "HistoryComboBox5", "TLX_Projektbearbeiter");
    HistoryComboBox6 = Verlauf(TabSheet1, "HistoryComboBox6", "TLX_Projektauftraggeber");
    DateTimeDlg1 = new TDateTimeDlg(TabSheet1);
    DateTimeDlg2 = new TDateTimeDlg(TabSheet1);
    // The date of the last change is for display only; ProjektKonfiguration doesn't read it back.
    DateTimeDlg2->setEnableEditor(false);
    DateTimeDlg2->setEnabled(false);
    felder->addRow(QStringLiteral("Bezeichnung"), HistoryComboBox3);
    felder->addRow(QStringLiteral("Beschreibung"), HistoryComboBox4);
    felder->addRow(QStringLiteral("Bearbeiter"), HistoryComboBox5);
    felder->addRow(QStringLiteral("Auftraggeber"), HistoryComboBox6);
    felder->addRow(QStringLiteral("Angelegt am"), DateTimeDlg1);
    felder->addRow(QStringLiteral("Letzte Änderung"), DateTimeDlg2);
    l->addLayout(felder);

    ProjektauswahlGroupBox = new QGroupBox(QStringLiteral("Projektauswahl"), TabSheet1);
    auto* a = new QGridLayout(ProjektauswahlGroupBox);
    BitBtn6 = new QPushButton(QStringLiteral("Projekt"), ProjektauswahlGroupBox);
    BitBtn6->setToolTip(QStringLiteral("Vorhandenes Projekt\r\nauswählen"));
    HistoryComboBox8 = Verlauf(ProjektauswahlGroupBox, "HistoryComboBox8", "TLX_Projektdatei");
    ListBox1 = new QListWidget(ProjektauswahlGroupBox);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setToolTip(QStringLiteral("Projektauswahl\r\ndurch Doppelklick"));
    a->addWidget(BitBtn6, 0, 0);
    a->addWidget(HistoryComboBox8, 0, 1);
    a->addWidget(ListBox1, 1, 0, 1, 2);
    l->addWidget(ProjektauswahlGroupBox, 1);

    Panel5 = new QWidget(TabSheet1);
    auto* o = new QHBoxLayout(Panel5);
    o->setContentsMargins(0, 0, 0, 0);
    HistoryComboBoxProOrdner = Verlauf(Panel5, "HistoryComboBoxProOrdner", "TLX_Projektordner");
    o->addWidget(HistoryComboBoxProOrdner, 1);
    // Panel8 lies inside Panel5 and can only be seen while Panel5 is shown.
    Panel8 = new QWidget(Panel5);
    auto* p8 = new QHBoxLayout(Panel8);
    p8->setContentsMargins(0, 0, 0, 0);
    p8->addWidget(new QLabel(QStringLiteral("Für neues Projekt bitte leeren Ordner auswählen oder erstellen lassen"), Panel8));
    BitBtn4 = new QPushButton(QStringLiteral("Ordner"), Panel8);
    BitBtn4->setToolTip(QStringLiteral("Neuen leeren \r\nProjektordner\r\nauswählen bzw. erstellen"));
    p8->addWidget(BitBtn4);
    o->addWidget(Panel8);
    l->addWidget(Panel5);

    connect(RadioGroup1, &TRadioGruppe::Geklickt, this, [this] { RadioGroup1Click(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { OrdnerWaehlen(); });
    connect(BitBtn6, &QPushButton::clicked, this, [this] { ProjektWaehlen(); });
    // One click loads the project into the fields. A double click also closes the dialog, but only
    // if the file could be loaded, and accept still passes through the checks in done.
    connect(ListBox1, &QListWidget::itemClicked, this, [this] { VorhandenesProjektLaden(); });
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] {
        if (VorhandenesProjektLaden()) accept();
    });
}

void TTLX_Prowizz_Dlg::StichprobenSeiteAnlegen() {
    TabSheet2 = new QWidget(BasisPageControl);
    BasisPageControl->addTab(TabSheet2, QStringLiteral("Stichproben"));
    auto* l = new QVBoxLayout(TabSheet2);
    auto* merkmale = new QGroupBox(QStringLiteral("Stichprobenmerkmale"), TabSheet2);
    auto* f = new QFormLayout(merkmale);
    HistoryComboBox7 = Verlauf(merkmale, "HistoryComboBox7", "TLX_Ereignisbezeichnung", QStringLiteral("Ereignis"));
    HistoryComboBox9 = Verlauf(merkmale, "HistoryComboBox9", "TLX_Stichprobenbeschreibung",
                               QStringLiteral("Auswertung Motorausfälle"));
    HistoryComboBox11 = Verlauf(merkmale, "HistoryComboBox11", "TLX_Stichprobenkommentar", {}, 80);
    HistoryComboBox12 = Verlauf(merkmale, "HistoryComboBox12", "TLX_LDMerkmal", QStringLiteral("TKM"), 80);
    cxLabel1 = new QLabel(merkmale);
    f->addRow(QStringLiteral("Ereignisbezeichnung (Ausfälle, Störungen...)"), HistoryComboBox7);
    f->addRow(QStringLiteral("Beschreibung"), HistoryComboBox9);
    f->addRow(QStringLiteral("Kommentar"), HistoryComboBox11);
    f->addRow(QStringLiteral("Lebensdauereinheit"), HistoryComboBox12);
    f->addRow(QStringLiteral("Tabellenblatt:"), cxLabel1);
    l->addWidget(merkmale);
    auto* arten = new QHBoxLayout;
    // For this group and the others on the page the position of a button is the stored value, so
    // adding or moving a text changes the meaning of saved configurations.
    RadioGroup5 = new TRadioGruppe(QStringLiteral("Zensierungsart"),
                                   {QStringLiteral("Unzensiert"), QStringLiteral("Rechtszensiert"),
                                    QStringLiteral("Linkszensiert"), QStringLiteral("Beidseitig zensiert")}, TabSheet2);
    RadioGroup2 = new TRadioGruppe(QStringLiteral("Klassierungsart"),
                                   {QStringLiteral("Unklassiert"), QStringLiteral("Feste Klassenbreite"),
                                    QStringLiteral("Variable Klassenbreite")}, TabSheet2);
    RadioGroup3 = new TRadioGruppe(QStringLiteral("Werteübergabeart"),
                                   {QStringLiteral("Lebensdauerwerte"), QStringLiteral("Objekt-Historie mit Lebensdauer"),
                                    QStringLiteral("Objekt-Historie mit Datum"),
                                    QStringLiteral("Verkäufe/Rückläufe (Nevada-Format)")}, TabSheet2);
    for (TRadioGruppe* g : {RadioGroup5, RadioGroup2, RadioGroup3}) {
        g->SetItemIndex(0);
        arten->addWidget(g);
    }
    l->addLayout(arten);

    KlassenGroupBox = new QGroupBox(QStringLiteral("Vorgaben für feste Klassenbreite"), TabSheet2);
    auto* k = new QFormLayout(KlassenGroupBox);
    Edit1 = new QLineEdit(KlassenGroupBox);
    Edit1->setMaxLength(80);
    HistoryComboBox1 = Verlauf(KlassenGroupBox, "HistoryComboBox1", "Obere_Klassengrenze", {}, 80);
    HistoryComboBox2 = Verlauf(KlassenGroupBox, "HistoryComboBox2", "Klassenbreite", {}, 80);
    RadioGroup4 = new TRadioGruppe(QStringLiteral("Klassierungswert"),
                                   {QStringLiteral("Klassenmitte"), QStringLiteral("Linke Klassengrenze"),
                                    QStringLiteral("Rechte Klassengrenze")}, KlassenGroupBox);
    RadioGroup4->SetItemIndex(0);
    k->addRow(QStringLiteral("Untere Grenze"), Edit1);
    k->addRow(QStringLiteral("Obere Grenze"), HistoryComboBox1);
    k->addRow(QStringLiteral("Klassenbreite"), HistoryComboBox2);
    k->addRow(RadioGroup4);
    l->addWidget(KlassenGroupBox);

    ObjektGroupBox = new QGroupBox(QStringLiteral("Vorgaben für Objekthistorie"), TabSheet2);
    auto* ob = new QHBoxLayout(ObjektGroupBox);
    RadioGroup7 = new TRadioGruppe(QStringLiteral("LD-Merkmal"),
                                   {QStringLiteral("Tag"), QStringLiteral("Monat"), QStringLiteral("Quartal"),
                                    QStringLiteral("Halbjahr"), QStringLiteral("Jahr"), QStringLiteral("Stunden")},
                                   ObjektGroupBox, 2);
    RadioGroup7->SetItemIndex(0);
    ob->addWidget(RadioGroup7);
    auto* vorgaben = new QGroupBox(QStringLiteral("Objektvorgaben"), ObjektGroupBox);
    auto* v = new QFormLayout(vorgaben);
    HistoryComboBox10 = Verlauf(vorgaben, "HistoryComboBox10", "TLX_Objektbezeichnung", QStringLiteral("Fahrzeug"));
    SpinEdit1 = Zahlfeld(vorgaben, "SpinEdit1", 10);
    SpinEdit3 = Zahlfeld(vorgaben, "SpinEdit3", 10);
    Anfangsdatum = new QLineEdit(vorgaben);
    v->addRow(QStringLiteral("Objektbezeichnung"), HistoryComboBox10);
    v->addRow(QStringLiteral("Anzahl Objekte"), SpinEdit1);
    v->addRow(QStringLiteral("Max. Ereignisse"), SpinEdit3);
    v->addRow(QStringLiteral("Beobachtungsbeginn"), Anfangsdatum);
    ob->addWidget(vorgaben);
    l->addWidget(ObjektGroupBox);
    auto* hinweis = new QLabel(QStringLiteral("Legen Sie die Standardkonfiguration für die Stichprobeneingabe fest.\r\n"
                                              "(Im Projekt können Einstellungen geändert und vorhandene Stichproben "
                                              "eingelesen werden)\r\n     "),
                               TabSheet2);
    hinweis->setObjectName(QStringLiteral("Label14"));
    l->addWidget(hinweis);
    l->addStretch(1);
    // Both groups use the same handler, because the fields to show follow from the classification
    // and the kind of transfer together.
    connect(RadioGroup2, &TRadioGruppe::Umgeschaltet, this, [this] { RadioGroup2Click(); });
    connect(RadioGroup3, &TRadioGruppe::Umgeschaltet, this, [this] { RadioGroup2Click(); });
    connect(HistoryComboBox9, &QComboBox::editTextChanged, this, [this] { BlattnameAnzeigen(); });
}

void TTLX_Prowizz_Dlg::NevadaSeiteAnlegen() {
    TabSheet3 = new QWidget(BasisPageControl);
    BasisPageControl->addTab(TabSheet3, QStringLiteral("Vorgaben Nevada-Format"));
    auto* l = new QVBoxLayout(TabSheet3);
    // Builds one block of four fields and stores them in the members passed by reference. `namen`
    // must hold four object names separated by single spaces, in the order start number, start
    // date, number of periods, interval; they are taken by index without a check.
    const auto gruppe = [this, l](const char* titel, QSpinBox*& start, QLineEdit*& datum, QSpinBox*& anzahl,
                                  QSpinBox*& intervall, const char* namen) {
        auto* g = new QGroupBox(QString::fromUtf8(titel), TabSheet3);
        auto* f = new QFormLayout(g);
        const QStringList n = QString::fromLatin1(namen).split(u' ');
        // The temporary byte array lives until the call is over, which is long enough because
        // Zahlfeld copies the name into a QString.
        start = Zahlfeld(g, n[0].toLatin1().constData(), 1);
        datum = new QLineEdit(g);
        datum->setObjectName(n[1]);
        anzahl = Zahlfeld(g, n[2].toLatin1().constData(), 10);
        intervall = Zahlfeld(g, n[3].toLatin1().constData(), 1);
        f->addRow(QStringLiteral("Startzahl"), start);
        f->addRow(QStringLiteral("Startdatum"), datum);
        f->addRow(QStringLiteral("Anzahl Perioden"), anzahl);
        f->addRow(QStringLiteral("Intervall"), intervall);
        l->addWidget(g);
    };
    gruppe("Vorgaben für Verkäufe/Lieferungen", SpinEdit2, DateEdit1, SpinEdit4, SpinEdit5,
           "SpinEdit2 DateEdit1 SpinEdit4 SpinEdit5");
    gruppe("Vorgaben für Rückläufer/Ausfälle", SpinEdit6, DateEdit2, SpinEdit7, SpinEdit8,
           "SpinEdit6 DateEdit2 SpinEdit7 SpinEdit8");
    RadioGroup6 = new TRadioGruppe(QStringLiteral("Bezugsbasis (Periode)"),
                                   {QStringLiteral("Zahlen"), QStringLiteral("Tage"), QStringLiteral("Wochen"),
                                    QStringLiteral("Monate"), QStringLiteral("Quartale"), QStringLiteral("Halbjahre"),
                                    QStringLiteral("Jahre")},
                                   TabSheet3, 4);
    // Index 3 is "Monate". Index 0 is the special case that counts with start numbers instead of
    // dates, see RadioGroup6Click.
    RadioGroup6->SetItemIndex(3);
    l->addWidget(RadioGroup6);
    auto* hinweis = new QLabel(QStringLiteral("Das Nevada-Format ermöglicht die Eingabe von\r\nLiefereinheiten und "
                                              "Rückläufern (aus Garantie- und Kulanzfällen)\r\nin frei wählbaren "
                                              "Zeitintervallen"),
                               TabSheet3);
    hinweis->setObjectName(QStringLiteral("Label9"));
    l->addWidget(hinweis);
    l->addStretch(1);
    connect(RadioGroup6, &TRadioGruppe::Umgeschaltet, this, [this] { RadioGroup6Click(); });
}

// Tabs 0 and 1 are switched on first, whatever state they were left in, and then reduced to what
// KonfigurationsArt needs. Tab 2 is left to RadioGroup2Click, since it depends on the kind of
// transfer.
void TTLX_Prowizz_Dlg::WizzardAnsichtAnpassen() {
    for (int i = 0; i < 2; ++i) {
        BasisPageControl->setTabVisible(i, true);
        BasisPageControl->setTabEnabled(i, true);
    }
    if (KonfigurationsArt == 1) {
        BasisPageControl->setCurrentIndex(0);
        setWindowTitle(QStringLiteral("Projektkonfiguration"));
        RadioGroup1Click();
    } else {
        // The sample page becomes current before tab 0 is hidden, so Qt doesn't have to choose
        // another page itself.
        BasisPageControl->setCurrentWidget(TabSheet2);
        BasisPageControl->setTabVisible(0, false);
        setWindowTitle(QStringLiteral("Stichprobenkonfiguration"));
    }
    Schalterabfrage();
}

// Switches the project page between "new" and "open". Everything that depends on the choice is
// hidden first, and each branch then shows its own part. Without a project page only the buttons
// are updated.
void TTLX_Prowizz_Dlg::RadioGroup1Click() {
    if (KonfigurationsArt != 1) {
        Schalterabfrage();
        return;
    }
    const bool oeffnen = RadioGroup1->ItemIndex() == 1;
    // A hidden tab 1 is also what tells SchliessenErlaubt that there is no sample configuration to
    // store.
    BasisPageControl->setTabVisible(1, false);
    Zeigen(ProjektauswahlGroupBox, false);
    Zeigen(Panel5, false);
    Zeigen(Panel8, false);
    Zeigen(ProjektBitBtn, false);
    if (oeffnen) BasisPageControl->setTabVisible(2, false);
    if (!oeffnen) {
        ProjektVorgabenSetzen();
        BasisPageControl->setTabVisible(1, true);
        BasisPageControl->setTabEnabled(1, true);
        RadioGroup2Click();
        Zeigen(Panel5, true);
        Zeigen(Panel8, true);
        // A new project starts with the same time for creation and last change.
        DateTimeDlg1->setText(DatumZeitText(JetztWert()));
        DateTimeDlg2->setText(DatumZeitText(JetztWert()));
        Zeigen(ProjektBitBtn, true);
    } else {
        Zeigen(ProjektauswahlGroupBox, true);
        Zeigen(Panel8, true);
        // The first recent project is suggested only while no file is entered, so going back and
        // forth between the two choices keeps an earlier selection.
        if (HistoryComboBox8->currentText().isEmpty()) ErstesProjektAuswaehlen();
    }
    Schalterabfrage();
}

// Shows the fields for the chosen classification and transfer. Unclassified data (0) offers the
// kinds of transfer and, for the two object histories, their presets; fixed class width (1) offers
// the class limits; variable width (2) offers neither.
void TTLX_Prowizz_Dlg::RadioGroup2Click() {
    for (QWidget* w : {static_cast<QWidget*>(RadioGroup3), static_cast<QWidget*>(KlassenGroupBox),
                       static_cast<QWidget*>(ObjektGroupBox), static_cast<QWidget*>(RadioGroup7)})
        Zeigen(w, false);
    Zeigen(RadioGroup5, true);
    Zeigen(RadioGroup2, true);
    const int klasse = RadioGroup2->ItemIndex();
    const int uebergabe = RadioGroup3->ItemIndex();
    if (klasse == 0) {
        Zeigen(ObjektGroupBox, uebergabe == 1 || uebergabe == 2);
        Zeigen(RadioGroup3, true);
    } else if (klasse == 1) {
        Zeigen(KlassenGroupBox, true);
    }
    // The time unit matters only for histories with dates. RadioGroup7 sits in ObjektGroupBox,
    // which a plain history (1) shows without it.
    if (uebergabe == 2) Zeigen(RadioGroup7, true);
    // isHidden asks whether the group itself was hidden. isVisible would also be false while the
    // page is in the background or the dialog isn't shown yet.
    if (!RadioGroup3->isHidden()) {
        // Object histories and the Nevada format leave no choice of censoring or classification.
        // Only the kind of transfer stays open then, and it leads back to plain lifetimes.
        if (uebergabe > 0) {
            Zeigen(RadioGroup5, false);
            Zeigen(RadioGroup2, false);
        }
        BasisPageControl->setTabVisible(2, uebergabe == 3);
        if (uebergabe == 3) BasisPageControl->setTabEnabled(2, true);
        // Each kind of transfer has its own help page: index 0 gives 8 and index 3 gives 11. The
        // clamp turns a missing selection (-1) into 8.
        setProperty("HelpContext", 8 + std::clamp(uebergabe, 0, 3));
    }
    Schalterabfrage();
}

// With "Zahlen" as basis the periods begin at a number, otherwise at a date. The field that
// doesn't apply is disabled but keeps its value; number of periods and interval apply to both.
void TTLX_Prowizz_Dlg::RadioGroup6Click() {
    const bool zahlen = RadioGroup6->ItemIndex() == 0;
    for (QWidget* w : {SpinEdit2, SpinEdit6})
        w->setEnabled(zahlen);
    for (QWidget* w : {DateEdit1, DateEdit2})
        w->setEnabled(!zahlen);
}

// Runs on each edit of the description, so the label and the name that BlattVorhanden compares
// always come from the same text.
void TTLX_Prowizz_Dlg::BlattnameAnzeigen() {
    Stichprobendaten.TLX_Stichprobenbeschreibung = HistoryComboBox9->currentText();
    Stichprobendaten.TLX_StichprobenbeschreibungKurz = BlattnameBereinigen(HistoryComboBox9->currentText());
    cxLabel1->setText(QStringLiteral("Excel-Blatt: ") + Stichprobendaten.TLX_StichprobenbeschreibungKurz);
}

// The leading colons call the free function of the same name; without them the method would call
// itself without end. Afterwards the fields follow Projektdaten, and the dialog turns to "open" if
// the project file exists, or to "new" if not.
void TTLX_Prowizz_Dlg::BeispielprojektSetzen(bool erzwingen) {
    ::BeispielprojektSetzen(erzwingen);
    HistoryComboBox3->setEditText(Projektdaten.TLX_Projektname);
    HistoryComboBoxProOrdner->setEditText(Projektdaten.TLX_Projektordner);
    HistoryComboBox8->setEditText(Projektdaten.TLX_Projektpfadkomplett);
    RadioGroup1->SetItemIndex(DateiVorhanden(Projektdaten.TLX_Projektpfadkomplett) ? 1 : 0);
}

// With `lesen` the fields are filled from Projektdaten and `fragen` has no effect; otherwise the
// fields are handed over for storing. Reading can also switch RadioGroup1, because it goes through
// BeispielprojektSetzen, so the caller has to refresh the view afterwards.
bool TTLX_Prowizz_Dlg::ProjektKonfiguration(bool lesen, bool fragen) {
    Projektfehlertext.clear();
    if (lesen) {
        BeispielprojektSetzen(false);
        HistoryComboBox4->setEditText(Projektdaten.TLX_Projektbeschreibung);
        HistoryComboBox5->setEditText(Projektdaten.TLX_Projektbearbeiter);
        HistoryComboBox6->setEditText(Projektdaten.TLX_Projektauftraggeber);
        DateTimeDlg1->setText(DatumZeitText(Projektdaten.TLX_Projektstartdatum));
        DateTimeDlg2->setText(DatumZeitText(Projektdaten.TLX_Projektstand));
        return true;
    }
    TDateTime angelegt = 0;
    // A creation date that can't be read is replaced by the current time rather than refused.
    if (!TextInDatumZeit(DateTimeDlg1->text(), angelegt)) angelegt = JetztWert();
    return ProjektKonfigurationUebernehmen({HistoryComboBox3->currentText(), HistoryComboBox4->currentText(),
                                            HistoryComboBox5->currentText(), HistoryComboBox6->currentText(),
                                            HistoryComboBoxProOrdner->currentText(), angelegt},
                                           fragen);
}

// Collects the sample and Nevada pages into one value without changing anything. Choices are
// passed as button indices, and class limits and Nevada start dates as typed, so turning them into
// numbers and dates is left to the receiver.
TStichprobenEingabe TTLX_Prowizz_Dlg::StichprobenEingabe() const {
    TStichprobenEingabe e;
    e.zensierung = RadioGroup5->ItemIndex();
    e.klassierung = RadioGroup2->ItemIndex();
    e.uebergabe = RadioGroup3->ItemIndex();
    e.klassenwert = RadioGroup4->ItemIndex();
    e.ldMerkmal = RadioGroup7->ItemIndex();
    e.ereignis = HistoryComboBox7->currentText();
    e.beschreibung = HistoryComboBox9->currentText();
    e.kommentar = HistoryComboBox11->currentText();
    e.einheit = HistoryComboBox12->currentText();
    e.objekt = HistoryComboBox10->currentText();
    e.objekte = SpinEdit1->value();
    e.ereignisse = SpinEdit3->value();
    const TDateTime beginn = DatumAusText(Anfangsdatum->text());
    // An empty or unreadable date keeps the start of observation that is already stored.
    e.beobachtungsbeginn = WertUndefiniert(beginn) ? Stichprobendaten.TLX_Beobachtungsbeginn : beginn;
    // Tells whether the class limits apply at all. isHidden is used because OK can be pressed
    // while another page is in front, where isVisible would be false.
    e.klassenSichtbar = !KlassenGroupBox->isHidden();
    e.untereGrenze = Edit1->text();
    e.obereGrenze = HistoryComboBox1->currentText();
    e.klassenbreite = HistoryComboBox2->currentText();
    e.nevadaBasis = RadioGroup6->ItemIndex();
    e.startzahlVerkauf = SpinEdit2->value();
    e.periodenVerkauf = SpinEdit4->value();
    e.intervallVerkauf = SpinEdit5->value();
    e.startzahlAusfall = SpinEdit6->value();
    e.periodenAusfall = SpinEdit7->value();
    e.intervallAusfall = SpinEdit8->value();
    e.startdatumVerkauf = DateEdit1->text();
    e.startdatumAusfall = DateEdit2->text();
    return e;
}

bool TTLX_Prowizz_Dlg::StichprobenKonfiguration(bool lesen) {
    Projektfehlertext.clear();
    if (!lesen) {
        // The sheet name is derived again even when the transfer fails, so it matches the
        // description field in either case.
        const bool ok = StichprobenKonfigurationUebernehmen(StichprobenEingabe());
        BlattnameAnzeigen();
        return ok;
    }
    // Works on a copy, because filling the fields sets off handlers that write to
    // Stichprobendaten: setting HistoryComboBox9 runs BlattnameAnzeigen, for instance.
    const TTLX_Stichprobenkonfiguration s = Stichprobendaten;
    RadioGroup5->SetItemIndex(s.TLX_Zensierungsart);
    RadioGroup2->SetItemIndex(s.TLX_Klassierungsart);
    RadioGroup3->SetItemIndex(s.TLX_WertUebergabe);
    RadioGroup4->SetItemIndex(s.TLX_Klassenwertart);
    // TLX_Klassenwertart has two uses. For unclassified histories with dates it is the time unit,
    // so 1 means "Monat" here, while for fixed classes it means "Linke Klassengrenze".
    if (s.TLX_Klassierungsart == 0 && s.TLX_WertUebergabe == 2) RadioGroup7->SetItemIndex(s.TLX_Klassenwertart);
    Edit1->setText(WizzardZahl(s.TLX_UntereKlassenGrenze));
    HistoryComboBox1->setEditText(WizzardZahl(s.TLX_ObereKlassenGrenze));
    HistoryComboBox2->setEditText(WizzardZahl(s.TLX_KlassenBreite));
    HistoryComboBox7->setEditText(s.TLX_Ereignisbeschreibung);
    HistoryComboBox9->setEditText(s.TLX_Stichprobenbeschreibung);
    HistoryComboBox11->setEditText(s.TLX_Stichprobenkommentar);
    HistoryComboBox12->setEditText(s.TLX_LDMerkmal);
    HistoryComboBox10->setEditText(s.TLX_Objektbeschreibung);
    SpinEdit1->setValue(s.TLX_Objektanzahl);
    SpinEdit3->setValue(s.TLX_Ereignisanzahl);
    Anfangsdatum->setText(DatumText(s.TLX_Beobachtungsbeginn));
    RadioGroup6->SetItemIndex(s.TLX_Nevada_Periodenart);
    SpinEdit2->setValue(s.TLX_Nevada_Startzahl_Verkauf);
    DateEdit1->setText(DatumText(s.TLX_Nevada_Startdatum_Verkauf));
    SpinEdit4->setValue(s.TLX_Nevada_Periodenanzahl_Verkauf);
    SpinEdit5->setValue(s.TLX_Nevada_Periodenintervall_Verkauf);
    SpinEdit6->setValue(s.TLX_Nevada_Startzahl_Ausfall);
    DateEdit2->setText(DatumText(s.TLX_Nevada_Startdatum_Ausfall));
    SpinEdit7->setValue(s.TLX_Nevada_Periodenanzahl_Ausfall);
    SpinEdit8->setValue(s.TLX_Nevada_Periodenintervall_Ausfall);
    BlattnameAnzeigen();
    return true;
}

// Clearing the list also drops the selection; VorhandenesProjektLaden then returns false until a
// row is chosen again.
void TTLX_Prowizz_Dlg::Letzte_Projekte_Lesen() {
    ListBox1->clear();
    ListBox1->addItems(LetzteProjekte());
}

// Loads a project by its path and enters it in the recent list. The path goes into Projektdaten
// first, since ProjektDateiLaden takes no argument. If loading fails, the fields and the list stay
// as they were.
void TTLX_Prowizz_Dlg::ProjektOeffnen(const QString& pfad) {
    Projektdaten.TLX_Projektpfadkomplett = pfad;
    if (!ProjektDateiLaden()) return;
    HistoryComboBoxProOrdner->setEditText(Projektdaten.TLX_Projektordner);
    HistoryComboBox8->setEditText(Projektdaten.TLX_Projektpfadkomplett);
    ListenDatei = Projektdaten.TLX_Projektpfadkomplett;
    ListenEintragSchreiben(ProjekteSektion(), QString());
    ProjektKonfiguration(true, false);
    // Read again only after the entry was written, so that the list shows the project just opened.
    Letzte_Projekte_Lesen();
}

// Loads the selected row, and returns false if there is none or the file can't be loaded. Unlike
// ProjektOeffnen it doesn't rebuild the list, so the row the user has just clicked stays selected.
bool TTLX_Prowizz_Dlg::VorhandenesProjektLaden() {
    const QListWidgetItem* e = ListBox1->currentItem();
    if (!e) return false;
    Projektdaten.TLX_Projektpfadkomplett = e->text();
    if (!ProjektDateiLaden()) return false;
    HistoryComboBox8->setEditText(Projektdaten.TLX_Projektpfadkomplett);
    ProjektKonfiguration(true, false);
    return true;
}

// Does nothing for a new project or an empty list. Setting the row from code doesn't send
// itemClicked, so the project is loaded explicitly.
void TTLX_Prowizz_Dlg::ErstesProjektAuswaehlen() {
    if (RadioGroup1->ItemIndex() != 1 || ListBox1->count() == 0) return;
    ListBox1->setCurrentRow(0);
    VorhandenesProjektLaden();
}

// Checks only while the project page is current and set to "open"; in other situations the answer
// is true. Callers that want the check must therefore make page 0 current first, as
// SeiteGewechselt does.
bool TTLX_Prowizz_Dlg::ProjektAuswahlOK() {
    if (BasisPageControl->currentIndex() != 0 || RadioGroup1->ItemIndex() != 1 || KonfigurationsArt != 1)
        return true;
    if (DateiVorhanden(HistoryComboBox8->currentText())) return true;
    MeldungImmer(QStringLiteral("Kein gültiges Projekt ausgewählt !"), 1);
    return false;
}

bool TTLX_Prowizz_Dlg::ExcelStichprobenKontrolle() {
    // Without a data sheet there are no names to compare, so the check passes.
    // StichprobenblattPruefen is where the sheet is handed to the dialog.
    if (!Datenblatt || !BlattVorhanden(*Datenblatt)) return true;
    BasisPageControl->setCurrentWidget(TabSheet2);
    HistoryComboBox9->setFocus();
    Schalterabfrage();
    return false;
}

void TTLX_Prowizz_Dlg::OrdnerWaehlen() {
    // Starts one level above the entered folder, so that it appears among its neighbours:
    // "/projekte/alt" opens "/projekte". With an empty field the folder of the first recent
    // project is used, or an empty start if there is none.
    QString start = QFileInfo(HistoryComboBoxProOrdner->currentText()).path();
    if (HistoryComboBoxProOrdner->currentText().isEmpty()) {
        const QStringList letzte = LetzteProjekte();
        start = letzte.isEmpty() ? QString() : QFileInfo(letzte.first()).path();
    }
    const QString ordner = ProjektordnerWaehlen(start);
    // An empty result means that no folder was chosen; the field then keeps its text.
    if (ordner.isEmpty()) return;
    LoeschenOK = true;
    HistoryComboBoxProOrdner->setEditText(ordner);
}

void TTLX_Prowizz_Dlg::ProjektWaehlen() {
    QFileDialog d(this, QStringLiteral("TLX-Projekt öffnen"), DialogStartOrdner());
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setFileMode(QFileDialog::ExistingFile);
    d.setNameFilters({QStringLiteral("TLX-Projekte (*.TLXP)"), QStringLiteral("Alle Dateien (*)")});
    // The second test protects the calls of first() below, which need a list with at least one
    // entry.
    if (DialogLauf(d) != QDialog::Accepted || d.selectedFiles().isEmpty()) return;
    InitialDirMerken(d.selectedFiles().first());
    ProjektOeffnen(d.selectedFiles().first());
}

void TTLX_Prowizz_Dlg::SeiteGewechselt() {
    const int neu = BasisPageControl->currentIndex();
    // Applies only when the user leaves page 0 of a shown dialog; page changes during the setup
    // pass without the check.
    if (neu != vorigeSeite_ && vorigeSeite_ == 0 && isVisible()) {
        // Leaving "Projekt" in mode "open" needs a chosen project.
        const QSignalBlocker sperre(BasisPageControl);
        // The page has already changed when this handler runs, but ProjektAuswahlOK looks at the
        // current page. So page 0 is restored for the check and `ziel` is set after it passes; if
        // not, the user stays on page 0. The blocked signals keep the handler from calling itself.
        const int ziel = neu;
        BasisPageControl->setCurrentIndex(0);
        if (!ProjektAuswahlOK()) return;
        BasisPageControl->setCurrentIndex(ziel);
    }
    vorigeSeite_ = BasisPageControl->currentIndex();
    // "Erstellen" skips the sample sheet and so isn't offered on the sample page. On the other
    // pages RadioGroup1Click decides again whether it shows.
    if (BasisPageControl->currentWidget() == TabSheet2) Zeigen(ProjektBitBtn, false);
    else if (KonfigurationsArt == 1) RadioGroup1Click();
    RadioGroup6Click();
    // Must come last: RadioGroup1Click above can reach RadioGroup2Click, which sets the help page
    // of the sample configuration.
    if (vorigeSeite_ == 0) setProperty("HelpContext", 22);
}

// Prepares the dialog for display. The order counts: first the tabs for the mode, then the data,
// and then the click handlers, which read the groups just filled to decide what shows.
void TTLX_Prowizz_Dlg::Zusatzanzeige() {
    WizzardAnsichtAnpassen();
    if (KonfigurationsArt == 2) Tabwechsel(true);
    mitStichprobenblatt_ = true;
    // The key must be the same as in done, so that the window settings kept there are found again.
    FensterEinstellungSichern(true, true, QString(), this, QStringLiteral("TLX_Projektkonfig3"));
    const bool projekt = BasisPageControl->isTabVisible(0);
    if (projekt) {
        Letzte_Projekte_Lesen();
        ErstesProjektAuswaehlen();
        ProjektKonfiguration(true, false);
    }
    StichprobenKonfiguration(true);
    if (projekt) {
        RadioGroup1Click();
        // A project file that no longer exists isn't offered, and a folder that doesn't exist is
        // replaced by the one taken from the project field.
        if (!DateiVorhanden(HistoryComboBox8->currentText())) HistoryComboBox8->setEditText(QString());
        if (!QFileInfo(HistoryComboBoxProOrdner->currentText()).isDir())
            HistoryComboBoxProOrdner->setEditText(QFileInfo(HistoryComboBox8->currentText()).path());
    }
    // Called here in every case, because RadioGroup1Click reaches it only for a new project.
    RadioGroup2Click();
    BasisPageControl->setCurrentWidget(projekt ? TabSheet1 : TabSheet2);
    // Set by hand, so that the next page change is compared with the page really shown.
    vorigeSeite_ = BasisPageControl->currentIndex();
    BlattnameAnzeigen();
    Schalterabfrage();
    FensterGroesseRelativ(this, 0.5, 0.8);
}

// Does the work of OK and returns false to keep the dialog open. The sample page comes first, then
// the project choice, and the project file is written or loaded last, when the other checks have
// passed.
bool TTLX_Prowizz_Dlg::SchliessenErlaubt() {
    // Storing comes before the name check, because ExcelStichprobenKontrolle compares the sheet
    // name that storing puts into Stichprobendaten. If storing fails, the name isn't checked.
    if (BasisPageControl->isTabVisible(1) && mitStichprobenblatt_ &&
        (!StichprobenKonfiguration(false) || !ExcelStichprobenKontrolle()))
        return false;
    if (!ProjektAuswahlOK()) return false;
    if (BasisPageControl->isTabVisible(0) && KonfigurationsArt == 1) {
        if (RadioGroup1->ItemIndex() == 0) {
            if (!ProjektKonfiguration(false, true) || !ProjektDateiSchreiben(true)) return false;
        } else {
            // The path is taken from the field and not from the list, so a typed path counts as
            // well.
            Projektdaten.TLX_Projektpfadkomplett = HistoryComboBox8->currentText();
            if (!ProjektDateiLaden()) return false;
        }
    }
    return true;
}

// Both accept and reject end here. Only an OK result is checked, and returning without the base
// call leaves the dialog open. The window settings are kept after a cancel too.
void TTLX_Prowizz_Dlg::done(int ergebnis) {
    if (IstOKErgebnis(ergebnis) && !SchliessenErlaubt()) return;
    FensterEinstellungSichern(true, false, QString(), this, QStringLiteral("TLX_Projektkonfig3"));
    BeginnMitProjektwizzard = false;
    TTLX_Std_Dlg::done(ergebnis);
}

// Kinds 1 and 2 run the dialog and return whether it ended with OK. Kind 3 opens `pfad` without
// showing anything and returns false if the file doesn't exist. The dialog is deleted on each way
// out, although the main window is its parent.
bool ProjektwizardZeigen(int art, const QString& pfad) {
    auto dialog = std::make_unique<TTLX_Prowizz_Dlg>(Hauptfenster());
    dialog->KonfigurationsArt = art;
    if (art == 3) {
        if (!DateiVorhanden(pfad)) return false;
        // Any value but 1 keeps RadioGroup1Click from rearranging a project page that is never
        // shown.
        dialog->KonfigurationsArt = 2;
        dialog->RadioGroup1->SetItemIndex(1);
        dialog->ProjektOeffnen(pfad);
        return true;
    }
    return IstOKErgebnis(DialogLauf(*dialog));
}

// Asks for the sample configuration, unless `ohneDialog` is set, and inserts the sheet. A
// cancelled dialog or a sheet name already in use gives false, and nothing is inserted.
bool StichprobenblattPruefen(TDatenblattRahmenDienst& datenblatt, bool ohneDialog) {
    if (!ohneDialog) {
        auto dialog = std::make_unique<TTLX_Prowizz_Dlg>(Hauptfenster());
        dialog->KonfigurationsArt = 2;
        // With the sheet at hand the dialog can report a clash while it is still open, so the user
        // can change the description at once.
        dialog->Datenblatt = &datenblatt;
        if (!IstOKErgebnis(DialogLauf(*dialog))) return false;
    }
    // Needed for the way without a dialog, where the name in Stichprobendaten hasn't been compared
    // with the sheets yet.
    if (BlattVorhanden(datenblatt)) return false;
    datenblatt.StichprobenBlattEinfuegen();
    return true;
}
