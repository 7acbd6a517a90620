/*
 * Converts ppm rates, availability characteristics and dates on one tabbed frame that also hosts
 * the fault-tree models. KWUmRechFrameErzeugen creates the frame once; the constructor lays out
 * the pages and FormCreate then puts the four tools into them. In the characteristics tool the
 * input kind, kept in Umrechnungsart, decides which fields are open and which are overwritten:
 * FTAAnsichtanpassen opens them, Werteabfrage checks and reads them into the members, and
 * BitBtn2Click converts and writes the rest back. In the date tool, text and day number update
 * each other, and two flags keep an update from echoing back.
 */
#include "kennwertframe.h"

#include "datetimedlg.h"
#include "datumsarithmetik.h"
#include "datumtext.h"
#include "formanpassung.h"
#include "ftamodelle.h"
#include "ftamodframe.h"
#include "grafikbilder.h"
#include "konvertierung.h"
#include "meldung.h"
#include "ppmframe.h"
#include "radiogruppe.h"
#include "stringtabelle.h"
#include "zahlfelder.h"
#include "zahlformat.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// The field captions as the memo lines name them.
const QString kMUT = QStringLiteral("Mean Up Time (MUT):");
const QString kMDT = QStringLiteral("Mean Down Time (MDT):");
const QString kA = QStringLiteral("Verfügbarkeit (A):");
const QString kU = QStringLiteral("Unverfügbarkeit (U):");
const QString kH = QStringLiteral("Fehlerhäufigkeit (H):");
const QString kLambda = QStringLiteral("Ausfallrate (LAMBDA):");
const QString kMy = QStringLiteral("Instandsetzungsrate (MY):");

// The table of the page "Formeln": characteristic, alternative name, meaning in the alternating
// renewal process.
QString FormelTabelle() {
    // The start values of the frame satisfy these relations: with MUT 8, MDT 2, A 0.8, U 0.2 and H
    // 0.1, H/A = 0.1/0.8 = 0.125 = 1/8 and H/U = 0.1/0.2 = 0.5 = 1/2.
    const char* zeilen[][3] = {
        {"MUT", "MTBF", "mittlere Dauer einer Funktionsphase (Up-Zeit)"},
        {"MDT", "MTTR", "mittlere Dauer einer Ausfallphase (Down-Zeit)"},
        {"A = 1 − U", "Verfügbarkeit", "Anteil der Zeit, die der Prozess im stationären Zustand im Funktionszustand verbringt"},
        {"H", "Fehlerhäufigkeit", "Übergänge von Funktion zu Ausfall je Zeiteinheit, im stationären Zustand gleich den Übergängen von Ausfall zu Funktion"},
        {"H/A = 1/MUT = λ", "Ausfallrate", "nur auf die Funktionszeit bezogen (H dagegen auf die gesamte Zeit)"},
        {"H/U = 1/MDT = μ", "Instandsetzungsrate", "dasselbe, auf die Ausfallzeit bezogen"},
    };
    QString html = QStringLiteral("<table border=1 cellspacing=0 cellpadding=4>"
                                  "<tr><th>FTA-Kennwert</th><th>Alternativ</th><th>Bedeutung im alternierenden Erneuerungsprozess</th></tr>");
    // The texts go into the HTML unescaped, so an entry containing < or & has to be written as an
    // entity. They are UTF-8 literals, hence fromUtf8 for the umlauts and Greek letters.
    for (const auto& z : zeilen)
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>")
                    .arg(QString::fromUtf8(z[0]), QString::fromUtf8(z[1]), QString::fromUtf8(z[2]));
    return html + QStringLiteral("</table>");
}

QWidget* Ueberschrift(const QString& text, QWidget* eltern) {
    auto* l = new QLabel(text, eltern);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

// ---- TSystemRechnungsFrame ----

TSystemRechnungsFrame::TSystemRechnungsFrame(QWidget* eltern) : QWidget(eltern) {
    // A frame: its controls keep their saved settings under its own name.
    setProperty("DurmexFrame", true);
    // The pages are created without a parent; addTab hands them to the tab widget, which then owns
    // them.
    PageControl1 = new QTabWidget(this);
    TabSheet1 = new QWidget;
    TabSheet2 = new QWidget;
    PageControl1->addTab(TabSheet1, QStringLiteral("Umrechnung"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Formeln"));

    // The position of a caption is the value of Umrechnungsart, so this order must match the
    // switch in FTAAnsichtanpassen and the rows of the two index tables in BitBtn2Click.
    RadioGroupUWahl2 = new TRadioGruppe(QStringLiteral("Eingabe von"),
                                        {QStringLiteral("MUT und MDT"), QStringLiteral("(A oder U) und H"),
                                         QStringLiteral("Lambda und my")},
                                        TabSheet1, 3);
    RadioGroupUWahl2->setObjectName(QStringLiteral("RadioGroupUWahl2"));
    // Selected before the signal is connected further down, because FTAAnsichtanpassen uses the
    // input fields and these do not exist yet.
    RadioGroupUWahl2->SetItemIndex(0);
    // Builds one group box and stores each new field in the member whose address is passed. The
    // names and start values are walked in step with the fields, so the three lists need the same
    // length and order. Start values are written with a point and converted to the current decimal
    // separator: with a comma, "0.125" appears as "0,125".
    auto gruppe = [this](const QString& titel, std::initializer_list<std::pair<QString, QLineEdit**>> felder,
                         std::initializer_list<const char*> namen, std::initializer_list<const char*> werte) {
        auto* g = new QGroupBox(titel, TabSheet1);
        auto* form = new QFormLayout(g);
        auto name = namen.begin();
        auto wert = werte.begin();
        for (const auto& [text, feld] : felder) {
            *feld = ZahlFeld(g, QString::fromLatin1(*name++), QString::fromLatin1(*wert++).replace(u'.', AktuelleZahlTrenner().Dezimal));
            (*feld)->setFixedWidth(150);
            (*feld)->installEventFilter(this);
            form->addRow(text, *feld);
        }
        return g;
    };
    GroupZeit = gruppe(QStringLiteral("Zeitangaben"), {{kMUT, &Edit2}, {kMDT, &Edit7}}, {"Edit2", "Edit7"}, {"8", "2"});
    GroupVerf = gruppe(QStringLiteral("Verfügbarkeitsangaben"), {{kA, &Edit1}, {kU, &Edit4}, {kH, &Edit3}},
                       {"Edit1", "Edit4", "Edit3"}, {"0.8", "0.2", "0.1"});
    GroupRaten = gruppe(QStringLiteral("Angaben zu Raten"), {{kLambda, &cxCalcEdit2}, {kMy, &cxCalcEdit1}},
                        {"cxCalcEdit2", "cxCalcEdit1"}, {"0.125", "0.5"});
    Memo1 = new QPlainTextEdit(TabSheet1);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    BitBtn2 = new QPushButton(QStringLiteral("Umrechnung"), TabSheet1);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));

    auto* gruppen = new QHBoxLayout;
    gruppen->addWidget(GroupZeit);
    gruppen->addWidget(GroupVerf);
    gruppen->addWidget(GroupRaten);
    gruppen->addStretch();
    auto* seite1 = new QVBoxLayout(TabSheet1);
    seite1->addWidget(RadioGroupUWahl2);
    seite1->addLayout(gruppen);
    seite1->addWidget(BitBtn2, 0, Qt::AlignLeft);
    // The stretch factor gives the memo the height left over by the inputs and the button.
    seite1->addWidget(Memo1, 1);

    auto* scroll = new QScrollArea(TabSheet2);
    auto* tabelle = new QLabel(FormelTabelle());
    tabelle->setWordWrap(true);
    tabelle->setMargin(8);
    scroll->setWidget(tabelle);
    // Lets the label follow the width of the viewport, so that its word wrap takes effect and
    // scrolling is mainly vertical.
    scroll->setWidgetResizable(true);
    auto* seite2 = new QVBoxLayout(TabSheet2);
    seite2->addWidget(scroll);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(PageControl1);

    // A change of kind by the user also moves the focus to the first open input, hence true here
    // and false in FormCreate.
    connect(RadioGroupUWahl2, &TRadioGruppe::Umgeschaltet, this, [this] { FTAAnsichtanpassen(true); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

// Checks an input field when it loses the focus. Read-only fields are skipped because they hold
// results or zeros, not entries. The outcome of the check is not used: the message appears, but
// the focus still moves on and the event still reaches the field.
bool TSystemRechnungsFrame::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusOut)
        if (auto* feld = qobject_cast<QLineEdit*>(o); feld && !feld->isReadOnly()) FeldPruefen(feld);
    return QWidget::eventFilter(o, e);
}

// Checks the sign of one field. MUT must be above 0, since the failure rate is 1/MUT; the others
// may be 0. So "0" is refused in Edit2 but accepted in Edit7, and "-1" is refused in both. Text
// that is no number passes without a message, because Werteabfrage checks the inputs again before
// a conversion.
bool TSystemRechnungsFrame::FeldPruefen(QLineEdit* feld) {
    Extended x = 0;
    if (!TextInGleit(feld->text().trimmed(), x)) return true;
    if (feld == Edit2 ? x <= 0 : x < 0) {
        MeldungImmer(feld == Edit2 ? QStringLiteral("Wert muss > 0 sein") : QStringLiteral("Wert muss >= 0 sein"), 1);
        return false;
    }
    return true;
}

// Locks all seven fields first and then opens those of the chosen kind, so that nothing stays open
// from the previous kind. The group boxes remain enabled throughout; the lock is the read-only
// state alone, which eventFilter also relies on.
void TSystemRechnungsFrame::FTAAnsichtanpassen(bool Aktivieren) {
    // A negative index, as with no selection, counts as kind 0.
    Umrechnungsart = std::max(RadioGroupUWahl2->ItemIndex(), 0);
    for (QGroupBox* g : {GroupZeit, GroupVerf, GroupRaten}) g->setEnabled(true);
    QLineEdit* alle[] = {Edit2, Edit7, Edit1, Edit4, Edit3, cxCalcEdit2, cxCalcEdit1};
    for (QLineEdit* e : alle) e->setReadOnly(true);
    auto null = [](std::initializer_list<QLineEdit*> felder) {
        for (QLineEdit* e : felder) e->setText(QStringLiteral("0"));
    };
    QLineEdit* fokus = nullptr;
    switch (Umrechnungsart) {
    case 0:
        Edit2->setReadOnly(false), Edit7->setReadOnly(false);
        null({Edit1, Edit3, Edit4, cxCalcEdit2, cxCalcEdit1});
        fokus = Edit2;
        break;
    case 1:
        // Emptied instead of set to 0, so that A or U can be left blank while the other one is
        // entered together with H.
        for (QLineEdit* e : {Edit1, Edit4, Edit3}) e->setReadOnly(false), e->clear();
        null({Edit2, Edit7, cxCalcEdit1, cxCalcEdit2});
        fokus = Edit1;
        break;
    default:
        // As in kind 0, the opened fields keep their present text; a rate calculated before the
        // switch can thus be used as the new input.
        cxCalcEdit1->setReadOnly(false), cxCalcEdit2->setReadOnly(false);
        null({Edit2, Edit7, Edit1, Edit3, Edit4});
        fokus = cxCalcEdit1;
        break;
    }
    if (Aktivieren && fokus) fokus->setFocus();
}

// Copies the checked inputs into the members. If a field is refused, the members keep their former
// values, and one message lists the refused fields, one per line.
bool TSystemRechnungsFrame::Werteabfrage() {
    Umrechnungsart = std::max(RadioGroupUWahl2->ItemIndex(), 0);
    QStringList ungueltig;
    // The texts are passed by position in the order MUT, MDT, A, U, H, LAMBDA, MY; swapping two of
    // them would check and store a value under the wrong characteristic.
    const TKennwertWerte w = KennwertEingabenPruefen(
        Umrechnungsart,
        {Edit2->text(), Edit7->text(), Edit1->text(), Edit4->text(), Edit3->text(), cxCalcEdit2->text(),
         cxCalcEdit1->text()},
        ungueltig);
    if (!ungueltig.isEmpty()) {
        MeldungImmer(QStringLiteral("Ungültige Vorgaben für:") + QStringLiteral("\r\n") + ungueltig.join(QStringLiteral("\r\n")), 1);
        return false;
    }
    lambda = w.lambda, my = w.my, MUT = w.MUT, MDT = w.MDT, A = w.A, U = w.U, H = w.H;
    return true;
}

// Runs the conversion for the chosen kind and fills the fields and the memo. It stops without
// touching either when the inputs are refused or the conversion fails.
bool TSystemRechnungsFrame::BitBtn2Click() {
    if (!Werteabfrage()) return false;
    // The conversion works on local copies that go back into the members after it has succeeded.
    // After a failure the members therefore still hold the inputs read by Werteabfrage.
    double l = lambda, y = my, h = H, u = U, a = A, mdt = MDT, mut = MUT;
    if (!KennwertUmrechnung(Umrechnungsart, l, y, true, true, h, u, a, mdt, mut, [](const QString& text) {
            TextInZwischenablage(text);
            return true;
        }))
        return false;
    lambda = l, my = y, H = h, U = u, A = a, MDT = mdt, MUT = mut;
    // The position in this array is the index used by the two tables below: 0 MUT, 1 MDT, 2 A, 3
    // U, 4 H, 5 LAMBDA, 6 MY. The titles are references to the constants at the top, which outlive
    // the array.
    const struct {
        QLineEdit* feld;
        const QString& titel;
        double wert;
    } werte[] = {{Edit2, kMUT, MUT}, {Edit7, kMDT, MDT},       {Edit1, kA, A},         {Edit4, kU, U},
                 {Edit3, kH, H},     {cxCalcEdit2, kLambda, lambda}, {cxCalcEdit1, kMy, my}};
    // What each kind writes back, and the memo's order.
    static const std::vector<int> schreiben[] = {{4, 2, 3, 5, 6}, {0, 1, 5, 6, 2, 3}, {0, 1, 4, 2, 3}};
    // Kind 0 takes MUT and MDT, so its rows leave out 0 and 1 and yield A, U, H, LAMBDA and MY.
    // Kind 1 leaves out H but writes both A and U, since one of them may have been blank. Kind 2
    // leaves out the two rates. A further kind needs a row in both tables.
    static const std::vector<int> memo[] = {{2, 3, 4, 5, 6}, {0, 1, 5, 6, 2, 3}, {0, 1, 2, 3, 4}};
    for (int i : schreiben[Umrechnungsart]) werte[i].feld->setText(FeldText(werte[i].wert));
    QStringList zeilen;
    for (int i : memo[Umrechnungsart]) zeilen << werte[i].titel + u' ' + FeldText(werte[i].wert);
    Memo1->setPlainText(zeilen.join(u'\n'));
    return true;
}

// ---- TDateSQLFrame ----

TDateSQLFrame::TDateSQLFrame(QWidget* eltern, bool tagesDifferenz) : QWidget(eltern) {
    // A frame: its controls keep their saved settings under its own name.
    setProperty("DurmexFrame", true);
    auto datum = [this](const char* name) {
        auto* d = new TDateTimeDlg(this);
        d->setObjectName(QString::fromLatin1(name));
        d->setButtons(btnCalendar | btnClock);
        d->setText(DatumZeitText(JetztWert()));
        return d;
    };
    DateTimeDlg1 = datum("DateTimeDlg1");
    cxSpinEdit1 = new QSpinBox(this);
    cxSpinEdit1->setObjectName(QStringLiteral("cxSpinEdit1"));
    // The range is set before any value is assigned, because a spin box clamps values to its range
    // and starts out with 0 to 99.
    cxSpinEdit1->setRange(int(KleinsterDatumsWert), int(GroessterDatumsWert));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    auto* oben = new QFormLayout;
    oben->addRow(QStringLiteral("Datumstext"), DateTimeDlg1);
    oben->addRow(QStringLiteral("Datumszahl"), cxSpinEdit1);
    oben->addRow(QString(), Edit1);

    Panel6 = new QWidget(this);
    DateTimeDlg3 = datum("DateTimeDlg3");
    DateTimeDlg2 = datum("DateTimeDlg2");
    auto* p6 = new QFormLayout(Panel6);
    p6->addRow(QStringLiteral("Startdatum"), DateTimeDlg3);
    p6->addRow(QStringLiteral("Enddatum"), DateTimeDlg2);
    Panel9 = new QWidget(this);
    cxButton1 = new QPushButton(QStringLiteral("Tage"), Panel9);
    cxButton1->setObjectName(QStringLiteral("cxButton1"));
    cxButton1->setToolTip(QStringLiteral("Tagesdifferenz zwischen \r\nStart- und Enddatum bestimmen"));
    Edit2 = new QLineEdit(Panel9);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    auto* p9 = new QHBoxLayout(Panel9);
    p9->addWidget(cxButton1);
    p9->addWidget(Edit2, 1);
    // Both panels are built in either case and merely hidden, so their pointers are valid without
    // the day difference too.
    Panel6->setVisible(tagesDifferenz);
    Panel9->setVisible(tagesDifferenz);

    auto* l = new QVBoxLayout(this);
    l->addLayout(oben);
    l->addWidget(Panel6);
    l->addWidget(Panel9);
    l->addStretch();

    connect(DateTimeDlg1, &QLineEdit::textChanged, this, [this] { DatumstextGeaendert(); });
    connect(cxSpinEdit1, &QSpinBox::valueChanged, this, [this] { DatumszahlGeaendert(); });
    connect(cxButton1, &QPushButton::clicked, this, [this] { TageClick(); });
    // The start text was set before the signals were connected, so the day number has to be
    // derived once by hand.
    DatumstextGeaendert();
}

// Carries the date text over to the day number. Text that is incomplete or out of range, as
// happens while typing, leaves the last valid number in place without a message.
void TDateSQLFrame::DatumstextGeaendert() {
    if (!Anpassung) return;
    TDateTime wert = 0;
    if (!TextInDatumZeit(DateTimeDlg1->text().trimmed(), wert) || !DatumswertGueltig(wert)) return;
    // The flag makes DatumszahlGeaendert ignore this change; otherwise it would replace the typed
    // text by the bare day and lose the time. For the value 45000.75 the spin box gets 45000 and
    // Edit1 the value with its fraction.
    ZuweisungAktiv = true;
    cxSpinEdit1->setValue(int(std::trunc(wert)));
    ZuweisungAktiv = false;
    Edit1->setText(FeldText(wert));
}

void TDateSQLFrame::DatumszahlGeaendert() {
    if (ZuweisungAktiv) return;
    const TDateTime wert = cxSpinEdit1->value();
    // Keeps DatumstextGeaendert from parsing the text just written and setting the spin box again
    // in the middle of its own change.
    Anpassung = false;
    DateTimeDlg1->setText(DatumZeitText(wert));
    Anpassung = true;
    Edit1->setText(cxSpinEdit1->text());
}

bool TDateSQLFrame::TageClick() {
    double tage = 0;
    if (!TagesDifferenz(DateTimeDlg3->text(), DateTimeDlg2->text(), tage)) {
        TDateTime x = 0;
        // Finds the text to name in the message: if the start date can be read, the end date is at
        // fault. If neither can be read, the start date is named.
        const QString falsch = TextInDatumZeit(DateTimeDlg3->text().trimmed(), x) ? DateTimeDlg2->text() : DateTimeDlg3->text();
        MeldungImmer(DatumFehlerText(falsch), 1);
        return false;
    }
    Edit2->setText(FeldText(tage));
    return true;
}

// ---- TKWUmRechFrame ----

TKWUmRechFrame::TKWUmRechFrame(QWidget* eltern) : QWidget(eltern) {
    // A frame: its controls keep their saved settings under its own name.
    setProperty("DurmexFrame", true);
    // Sets up the pages and their hosts; the tools follow in FormCreate, which needs the layouts
    // and panels created here.
    cxPageControl1 = new QTabWidget(this);
    cxPageControl1->setObjectName(QStringLiteral("cxPageControl1"));
    cxPageControl1->setTabPosition(QTabWidget::South);
    cxTabSheet1 = new QWidget;
    cxTabSheet2 = new QWidget;
    cxTabSheet3 = new QWidget;
    Sonstiges = new QWidget;
    cxPageControl1->addTab(cxTabSheet1, QStringLiteral("ppm-Umrechnung"));
    cxPageControl1->addTab(cxTabSheet2, QStringLiteral("FTA-Kennwerte"));
    cxPageControl1->addTab(cxTabSheet3, QStringLiteral("FTA-Modelle"));
    cxPageControl1->addTab(Sonstiges, QStringLiteral("Sonstiges"));
    Panel1 = new QWidget(cxTabSheet1);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* s1 = new QVBoxLayout(cxTabSheet1);
    s1->addWidget(Ueberschrift(QStringLiteral("Umrechnung von ppm-Raten und Fehleranteilen auf Basis Exponentialverteilung"), cxTabSheet1));
    s1->addWidget(Panel1, 1);
    auto* s2 = new QVBoxLayout(cxTabSheet2);
    s2->addWidget(Ueberschrift(QStringLiteral("Umrechnung verschiedenen Kennwerten für FTA BASIC-Events "), cxTabSheet2));
    cxGroupBox1 = new QGroupBox(QStringLiteral("Datumsumrechnung"), Sonstiges);
    cxGroupBox1->setObjectName(QStringLiteral("cxGroupBox1"));
    auto* s4 = new QVBoxLayout(Sonstiges);
    s4->addWidget(cxGroupBox1);
    s4->addStretch();
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(cxPageControl1);
}

// Meant to run once per frame: a second call would create further tools and overwrite the pointers
// to the first ones.
void TKWUmRechFrame::FormCreate() {
    ppmUmrechnungsframeErzeugen(MyppmFrame, Panel1);
    MySystemRechnungsFrame = new TSystemRechnungsFrame(cxTabSheet2);
    MySystemRechnungsFrame->setObjectName(StringTabellenText("FTA_Umrechnungsframe") + cxTabSheet2->objectName());
    cxTabSheet2->layout()->addWidget(MySystemRechnungsFrame);
    // Brings the fields in line with kind 0 without taking the focus. MUT 8 and MDT 2 stay as
    // inputs, while the start values of the other five fields are replaced by 0 until the first
    // conversion.
    MySystemRechnungsFrame->FTAAnsichtanpassen(false);
    MySystemRechnungsFrame->PageControl1->setCurrentIndex(0);
    MyFTAModFrame = FTAModFrameErzeugen(cxTabSheet3);
    MyDateSQLFrame = new TDateSQLFrame(cxGroupBox1, true);
    MyDateSQLFrame->setObjectName(QStringLiteral("SQLDateFrame1"));
    FrameEinsetzen(MyDateSQLFrame, cxGroupBox1, false);
    cxPageControl1->setCurrentWidget(cxTabSheet1);
}

// An existing frame is returned as it is, even if another sheet is passed. A new one is named and
// placed before FormCreate fills it, and FrameAnpassen comes last so that it finds all tools in
// place.
TKWUmRechFrame* KWUmRechFrameErzeugen(TKWUmRechFrame*& frame, QWidget* seite) {
    if (frame) return frame;
    frame = new TKWUmRechFrame(seite);
    frame->setObjectName(QStringLiteral("KWUmrechnung") + (seite ? seite->objectName() : QString()));
    FrameEinsetzen(frame, seite, false);
    frame->FormCreate();
    FrameAnpassen(frame);
    return frame;
}
