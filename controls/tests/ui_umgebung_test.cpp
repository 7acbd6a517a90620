// The window side of the environment driven offscreen: settings files of forms and frames,
// numbered messages to the windows, the counter window, the value-entry frame and F1 help.
#include "ausnahme.h"
#include "fensteranbindung.h"
#include "fenstereinstellungen.h"
#include "filtersicherung.h"
#include "formanpassung.h"
#include "hilfe.h"
#include "hilfeanbindung.h"
#include "lageparameter.h"
#include "parametertexte.h"
#include "appumgebung.h"
#include "inidatei.h"
#include "multiwertdialog.h"
#include "nachrichten.h"
#include "rechenanbindung.h"
#include "ui_fixture.h"
#include "wertvorgabeframe.h"
#include "zahllauf.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QInputDialog>
#include <QMessageBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <map>

namespace {

// A form with one control of each kind the tests need.
struct Formular : QWidget {
    QCheckBox* check;
    QLineEdit* edit;
    QSpinBox* spin;
    QDoubleSpinBox* zahl;
    QComboBox* auswahl;
    QGroupBox* radio;
    QPlainTextEdit* memo;
    QTableWidget* tabelle;
    QWidget* frame;
    QCheckBox* frameCheck;

    // The object names matter: the settings file uses them as section names, and the form's own
    // name decides whether a file belongs to it. The controls are owned by the form through their
    // parent.
    explicit Formular(const QString& name) {
        setObjectName(name);
        const auto benennen = [](QWidget* w, const char* n) {
            w->setObjectName(QString::fromLatin1(n));
            return w;
        };
        check = new QCheckBox(this);
        benennen(check, "CheckBox1");
        edit = new QLineEdit(this);
        benennen(edit, "Edit1");
        spin = new QSpinBox(this);
        benennen(spin, "SpinEdit1");
        // The default range of a QSpinBox starts at 0 and would turn the saved -7 into 0.
        spin->setRange(-100, 100);
        zahl = new QDoubleSpinBox(this);
        benennen(zahl, "cxSpinEdit1");
        auswahl = new QComboBox(this);
        benennen(auswahl, "cxComboBox1");
        auswahl->addItems({"A", "B", "C"});
        radio = new QGroupBox(this);
        benennen(radio, "RadioGroup1");
        // The buttons are direct children of the group, so findChildren returns them in creation
        // order and the tests can address them by index.
        for (int i = 0; i < 3; ++i) new QRadioButton(QString::number(i), radio);
        memo = new QPlainTextEdit(this);
        benennen(memo, "Memo1");
        tabelle = new QTableWidget(2, 2, this);
        benennen(tabelle, "StringGrid1");
        frame = new QWidget(this);
        benennen(frame, "ParameterFrame1");
        // This property marks a widget as a frame. Controls inside it are saved under the frame's
        // name, a hyphen and their own name.
        frame->setProperty("DurmexFrame", true);
        frameCheck = new QCheckBox(frame);
        benennen(frameCheck, "CheckBox2");
    }
};

// Gives each test its own temporary folder and removes what the tests hook into the process:
// control rules, window, counter and help connections. sichern wraps FilterSicherung with fixed
// texts, so the tests vary just the direction, the kind, the questions and the file.
class Umgebung : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        // A global, like the monitor flag below; a value left by an earlier test would carry over
        // into this one.
        EinstellungsBeschreibung.clear();
        GleicherMonitor = false;
    }
    void TearDown() override {
        // One test registers a throwing rule for spin boxes, which must not stay in force.
        ControlZustandRegelnZuruecksetzen();
        FensterAnbindungLoesen();
        ZaehlfensterLoesen();
        HilfeLoesen();
        HilfeZuruecksetzen();
        // The pointer may be null. Zeroing the status keeps a user abort raised in one test from
        // stopping the next.
        if (RechenAnbindung.status) *RechenAnbindung.status = 0;
        UiTest::TearDown();
    }
    QString datei(const char* name = "f.SFI") const { return dir.filePath(QString::fromLatin1(name)); }
    // laden false writes the file, true reads it. With direkt true no file dialog or question
    // appears. An empty name stands for f.SFI in the test folder.
    bool sichern(QWidget* w, bool laden, Integer art = 1, bool direkt = true,
                 const QString& name = QString()) {
        QString beschreibung = QStringLiteral("Test");
        return FilterSicherung(art, direkt, name.isEmpty() ? datei() : name, QString(), w, laden,
                               beschreibung, QStringLiteral("Titel"));
    }
    static QByteArray inhalt(const QString& pfad) {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Writes the bytes unchanged, so a test can plant old or damaged settings files.
    static void schreiben(const QString& pfad, const QByteArray& bytes) {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(Umgebung, SichernUndLadenStelltDieControlsWiederHer) {
    Formular f(QStringLiteral("Form2"));
    f.check->setChecked(true);
    // The equals sign and the semicolon have a meaning in ini files and must survive as plain
    // text.
    f.edit->setText(QStringLiteral("Text mit = und ;"));
    f.spin->setValue(-7);
    f.zahl->setValue(2.5);
    f.auswahl->setCurrentIndex(2);
    f.radio->findChildren<QRadioButton*>()[1]->setChecked(true);
    // The empty middle line must come back as a line of its own.
    f.memo->setPlainText(QStringLiteral("Zeile 1\n\nZeile 3"));
    f.tabelle->setItem(1, 0, new QTableWidgetItem(QStringLiteral("Zelle")));
    f.frameCheck->setChecked(true);
    f.resize(400, 300);
    ASSERT_TRUE(sichern(&f, false));

    TIniDatei ini(datei());
    EXPECT_EQ(ini.ReadString("FORMULARKOPF", "Formularname", ""), QStringLiteral("Form2"));
    EXPECT_EQ(ini.ReadString("FORMULARKOPF", "Programm:", ""), QStringLiteral("DUR-MEX"));
    EXPECT_EQ(ini.ReadString("FORMULARKOPF", "Beschreibung:", ""), QStringLiteral("Test"));
    EXPECT_EQ(ini.ReadInteger("FORMULARKOPF", "Formularname_Breite", 0), 400);
    // The prefix keeps controls of the same name in different frames apart.
    EXPECT_EQ(ini.ReadString("ParameterFrame1-CheckBox2", "Name", ""), QStringLiteral("ParameterFrame1-CheckBox2"));
    EXPECT_EQ(ini.ReadString("CheckBox1", "Name", ""), QStringLiteral("CheckBox1"));
    // The key holds the column and then the row, five digits each and counted from 1: the item at
    // row 1, column 0 becomes 00001 and 00002.
    EXPECT_EQ(ini.ReadString("StringGrid1", "Cells0000100002", ""), QStringLiteral("Zelle"));
    // The number is stored with a decimal comma.
    EXPECT_EQ(ini.ReadString("cxSpinEdit1", "Value", ""), QStringLiteral("2,5"));
    EXPECT_FALSE(ini.SectionExists("ParameterFrame1")) << "frames are not saved themselves";

    // A form named alike ("Form1": digits do not count) loads it directly without a question.
    Formular g(QStringLiteral("Form1"));
    // Differs from the saved 400 x 300, so a size taken over from the file would show.
    g.resize(200, 100);
    ASSERT_TRUE(sichern(&g, true));
    EXPECT_TRUE(dienste.boxen.empty());
    EXPECT_TRUE(g.check->isChecked());
    EXPECT_EQ(g.edit->text(), QStringLiteral("Text mit = und ;"));
    EXPECT_EQ(g.spin->value(), -7);
    EXPECT_DOUBLE_EQ(g.zahl->value(), 2.5);
    EXPECT_EQ(g.auswahl->currentIndex(), 2);
    EXPECT_TRUE(g.radio->findChildren<QRadioButton*>()[1]->isChecked());
    EXPECT_EQ(g.memo->toPlainText(), QStringLiteral("Zeile 1\n\nZeile 3"));
    ASSERT_TRUE(g.tabelle->item(1, 0));
    EXPECT_EQ(g.tabelle->item(1, 0)->text(), QStringLiteral("Zelle"));
    EXPECT_TRUE(g.frameCheck->isChecked());
    EXPECT_EQ(g.size(), QSize(200, 100)) << "size keys are never applied";
}

TEST_F(Umgebung, ZweitesSichernLaesstNurDenNeuenInhalt) {
    Formular f(QStringLiteral("Form1"));
    auto* extra = new QLineEdit(&f);
    extra->setObjectName(QStringLiteral("Zusatz"));
    ASSERT_TRUE(sichern(&f, false));
    EXPECT_TRUE(TIniDatei(datei()).SectionExists("Zusatz"));
    // Deleting the control takes it out of the form, so the second save no longer visits it. Its
    // old section must then be gone too.
    delete extra;
    ASSERT_TRUE(sichern(&f, false));
    EXPECT_FALSE(TIniDatei(datei()).SectionExists("Zusatz"));

    // An error in one control is caught there: the walk goes on and the file is written.
    ControlZustandRegelRegistrieren("QSpinBox", [](QObject*, const QString&, bool, TIniDatei&) {
        throw std::runtime_error("kaputt");
    });
    f.edit->setText(QStringLiteral("neu"));
    EXPECT_TRUE(sichern(&f, false));
    EXPECT_EQ(TIniDatei(datei()).ReadString("Edit1", "Text", ""), QStringLiteral("neu"));
    // The name is in the section although the rule threw, so a failing rule costs the control's
    // values but not its section.
    EXPECT_EQ(TIniDatei(datei()).ReadString("SpinEdit1", "Name", ""), QStringLiteral("SpinEdit1"));
}

TEST_F(Umgebung, FremdesFormularFragtNurOhneDirekt) {
    Formular f(QStringLiteral("Form2"));
    f.check->setChecked(true);
    ASSERT_TRUE(sichern(&f, false));

    Formular d(QStringLiteral("Dialog1"));
    // Not direct: the open dialog picks the file, then the foreign-form question comes; No stops.
    fuehren([this](QDialog& dlg) {
        if (auto* fd = qobject_cast<QFileDialog*>(&dlg)) {
            fd->selectFile(datei());
            // accept() is protected in QFileDialog and public in QDialog, hence the cast; the call
            // is virtual and still runs the file dialog's version.
            static_cast<QDialog*>(fd)->accept();
        }
    });
    // Answers the question that follows the file dialog.
    dienste.antworten = {MeldungsErgebnis::Nein};
    EXPECT_FALSE(sichern(&d, true, 1, false));
    ASSERT_EQ(dienste.boxen.size(), 1u);
    EXPECT_EQ(dienste.boxen[0].text,
              QStringLiteral("Einstellungen für: Form2\nEinstellungen gehören nicht zu:\nDialog1\nTrotzdem laden ?"));
    EXPECT_FALSE(d.check->isChecked());

    // Not direct into a form of the same name: the question names the file and its date.
    dienste.boxen.clear();
    dienste.antworten = {MeldungsErgebnis::Ja};
    // Form1 and Form2 count as the same form, so the question is the plain one about reading the
    // file.
    Formular g(QStringLiteral("Form1"));
    EXPECT_TRUE(sichern(&g, true, 1, false));
    ASSERT_EQ(dienste.boxen.size(), 1u);
    // The description saved in the file comes first. Only the two ends are compared because the
    // date between them changes.
    EXPECT_TRUE(dienste.boxen[0].text.startsWith(QStringLiteral("Test\n")));
    EXPECT_TRUE(dienste.boxen[0].text.endsWith(QStringLiteral("Einstellungen aus: ") + datei() + QStringLiteral("\neinlesen ?")));
    EXPECT_TRUE(g.check->isChecked());

    // Direct: no question in any case.
    dienste.boxen.clear();
    EXPECT_TRUE(sichern(&d, true));
    EXPECT_TRUE(dienste.boxen.empty());
    EXPECT_TRUE(d.check->isChecked());
}

TEST_F(Umgebung, Art9UndFehlendeDatei) {
    Formular f(QStringLiteral("Form1"));
    f.check->setChecked(true);
    ASSERT_TRUE(sichern(&f, false, 9));
    // Kind 9 writes the header and no control sections.
    EXPECT_EQ(TIniDatei(datei()).ReadSections(), QStringList{"FORMULARKOPF"});
    // A normal save brings the check box's section back, so the kind-9 load below has something it
    // could wrongly apply.
    ASSERT_TRUE(sichern(&f, false));
    f.check->setChecked(false);
    EXPECT_TRUE(sichern(&f, true, 9));
    EXPECT_FALSE(f.check->isChecked()) << "a kind-9 load changes no control";
    // In direct mode a missing file or a missing form just returns false, without a box.
    EXPECT_FALSE(sichern(&f, true, 1, true, datei("fehlt.SFI")));
    EXPECT_FALSE(sichern(nullptr, true));
    EXPECT_TRUE(dienste.boxen.empty());
    // The same missing form without direct mode is reported to the user.
    EXPECT_FALSE(sichern(nullptr, true, 1, false));
    ASSERT_EQ(dienste.boxen.size(), 1u);
    EXPECT_EQ(dienste.boxen[0].text, QStringLiteral("Keine Bearbeitung möglich !\nFenster existiert nicht !"));
}

TEST_F(Umgebung, SektionenTagsUndFehlendeSchluessel) {
    Formular f(QStringLiteral("Form1"));
    // A control with tag 3 is left out of the file, while tag 55 makes no difference.
    KomponentenTagSetzen(f.edit, 3);
    KomponentenTagSetzen(f.check, 55);
    f.edit->setText(QStringLiteral("x"));
    ASSERT_TRUE(sichern(&f, false));
    TIniDatei ini(datei());
    EXPECT_FALSE(ini.SectionExists("Edit1"));
    EXPECT_TRUE(ini.SectionExists("CheckBox1"));

    // A file written under bare names: the frame's check box reads its bare section.
    schreiben(datei(), "[FORMULARKOPF]\r\nFormularname=Form1\r\n[CheckBox2]\r\nchecked=1\r\n");
    Formular g(QStringLiteral("Form1"));
    // The values set from here on differ from those of a new control, so keeping a value can be
    // told from resetting it.
    g.spin->setValue(9);
    g.zahl->setValue(4.5);
    g.radio->findChildren<QRadioButton*>()[2]->setChecked(true);
    g.auswahl->setCurrentIndex(1);
    g.memo->setPlainText(QStringLiteral("alt"));
    g.edit->setText(QStringLiteral("bleibt"));
    ASSERT_TRUE(sichern(&g, true));
    EXPECT_TRUE(g.frameCheck->isChecked());
    EXPECT_EQ(g.spin->value(), 0) << "a spin box without key gets 0";
    EXPECT_DOUBLE_EQ(g.zahl->value(), 4.5) << "a number spin box keeps its value";
    EXPECT_TRUE(g.radio->findChildren<QRadioButton*>()[2]->isChecked());
    EXPECT_EQ(g.auswahl->currentIndex(), 1);
    EXPECT_EQ(g.memo->toPlainText(), QString()) << "a memo without section ends empty";
    EXPECT_EQ(g.edit->text(), QStringLiteral("bleibt"));

    // A combo text no longer among the items keeps the selection; a section without key keeps
    // the frame's check box as it is.
    schreiben(datei(), "[FORMULARKOPF]\r\nFormularname=Form1\r\n[cxComboBox1]\r\nItemIndex=0\r\nText=Z\r\n"
                       "[ParameterFrame1-CheckBox2]\r\nName=ParameterFrame1-CheckBox2\r\n");
    g.frameCheck->setChecked(true);
    ASSERT_TRUE(sichern(&g, true));
    // The saved text decides, not the saved index: "Z" is not among A, B and C, so ItemIndex=0 is
    // ignored as well and "B" stays selected.
    EXPECT_EQ(g.auswahl->currentIndex(), 1);
    EXPECT_TRUE(g.frameCheck->isChecked());
}

TEST_F(Umgebung, GrosseTabelleUndBeschaedigteDateien) {
    Formular f(QStringLiteral("Form1"));
    f.tabelle->setRowCount(2000);
    f.tabelle->setColumnCount(3);
    ASSERT_TRUE(sichern(&f, false));
    TIniDatei ini(datei());
    // None of the 6000 cells, all empty here, gets a key.
    EXPECT_EQ(ini.ReadSection("StringGrid1"), (QStringList{"Name", "ColCount", "RowCount"}));

    Formular g(QStringLiteral("Form1"));
    g.tabelle->setItem(0, 0, new QTableWidgetItem(QStringLiteral("bleibt")));
    ASSERT_TRUE(sichern(&g, true));
    // The column count is applied before the row count stops the load, so the table ends with
    // three columns and its old two rows.
    EXPECT_EQ(g.tabelle->columnCount(), 3);
    EXPECT_EQ(g.tabelle->rowCount(), 2) << "2000 rows stop the load";
    EXPECT_EQ(g.tabelle->item(0, 0)->text(), QStringLiteral("bleibt"));

    // Damaged values: only what the file holds within the limits; the rest stays.
    schreiben(datei(), "[Memo1]\r\nMemocount=1000000000\r\nMemozeile1=a\r\nMemozeile2=b\r\n"
                       "[StringGrid1]\r\nColCount=10000000\r\nRowCount=5\r\n"
                       "[SpinEdit1]\r\nValue=abc\r\n[cxSpinEdit1]\r\nValue=1e9999999\r\n"
                       "[RadioGroup1]\r\nItemIndex=x\r\n");
    g.spin->setValue(4);
    g.zahl->setValue(1.5);
    // The file has no header section either; a direct load does not insist on one.
    ASSERT_TRUE(sichern(&g, true));
    // The count claims a billion lines, but the memo takes just the two that are in the file.
    EXPECT_EQ(g.memo->toPlainText(), QStringLiteral("a\nb"));
    // Ten million columns are refused, and the three from the load before remain.
    EXPECT_EQ(g.tabelle->columnCount(), 3);
    // An unreadable value keeps the old one, unlike a missing key, which sets a spin box to 0.
    EXPECT_EQ(g.spin->value(), 4);
    // 1e9999999 is beyond the range of a double and is not taken over.
    EXPECT_DOUBLE_EQ(g.zahl->value(), 1.5);

    QByteArray binaer(4096, '\0');
    // 37 shares no factor with 256, so the pattern runs through all 256 byte values, zero bytes
    // and line breaks among them.
    for (int i = 0; i < binaer.size(); ++i) binaer[i] = static_cast<char>((i * 37) % 256);
    schreiben(datei(), binaer);
    EXPECT_TRUE(sichern(&g, true));
    // The bytes contain no section for the spin box, so it is treated like one whose key is
    // missing.
    EXPECT_EQ(g.spin->value(), 0);
}

TEST_F(Umgebung, FensterEinstellungUndFilterDateien) {
    Formular f(QStringLiteral("DurMexMain"));
    f.check->setChecked(true);
    EXPECT_TRUE(FensterEinstellungSichern(true, false, QStringLiteral("KXV_DurMex"), &f, QStringLiteral("MainForm")));
    EXPECT_TRUE(FilterLaden(&f, false));
    EXPECT_TRUE(QFile::exists(EinstellungsDateiName(QStringLiteral("MainForm"))));
    // FilterLaden is given no file name, so this file is named after the form's object name, while
    // the one above has the name passed in.
    EXPECT_TRUE(QFile::exists(EinstellungsDateiName(QStringLiteral("DurMexMain"))));
    EXPECT_TRUE(EinstellungsDateiName(QStringLiteral("MainForm")).endsWith(QStringLiteral(".OPT")));
    f.check->setChecked(false);
    EXPECT_TRUE(FensterEinstellungSichern(true, true, QStringLiteral("KXV_DurMex"), &f, QStringLiteral("MainForm")));
    EXPECT_TRUE(f.check->isChecked());
    // A load also leaves its duration in the global diagnosis text.
    EXPECT_TRUE(DiagnoseText.startsWith(QStringLiteral("Zeit für laden der Fenstereinstellungen: ")));
    EXPECT_FALSE(FensterEinstellungSichern(true, true, QString(), nullptr, QStringLiteral("MainForm")));
}

namespace {

// Counts the numbered messages a widget receives.
struct Empfaenger : QObject {
    std::map<QObject*, int> anzahl;
    bool eventFilter(QObject* o, QEvent* e) override {
        // The type must be checked first, since the cast is valid just for this event class.
        if (e->type() == TNachrichtEvent::Typ() && static_cast<TNachrichtEvent*>(e)->Nummer() == 1048)
            ++anzahl[o];
        // Returning false passes the event on, so counting does not change who receives it.
        return false;
    }
    void beobachten(QWidget* w) { w->installEventFilter(this); }
};

// Builds a form with one marked frame inside, named after the form with "Frame" appended. Without
// a parent the caller must hand the form to an owner.
QWidget* MitFrame(QWidget* eltern, const QString& name) {
    auto* form = new QWidget(eltern);
    form->setObjectName(name);
    auto* frame = new QWidget(form);
    frame->setObjectName(name + QStringLiteral("Frame"));
    frame->setProperty("DurmexFrame", true);
    return form;
}

} // namespace

TEST_F(Umgebung, AlleFensterNachrichtErreichtJedesFensterEinmal) {
    FensterAnbindungAnschliessen();
    QMainWindow haupt;
    auto* mdi = new QMdiArea(&haupt);
    haupt.setCentralWidget(mdi);
    QWidget* kind1 = MitFrame(nullptr, QStringLiteral("Kind1"));
    QWidget* kind2 = MitFrame(nullptr, QStringLiteral("Kind2"));
    // The MDI area wraps the widget in a subwindow, which becomes its parent and deletes it.
    mdi->addSubWindow(kind1);
    mdi->addSubWindow(kind2);
    HauptFormular = &haupt;
    haupt.show();
    TBasisDialog dialog;
    QWidget* dframe = MitFrame(&dialog, QStringLiteral("Innen"))->findChild<QWidget*>(QStringLiteral("InnenFrame"));
    // Moves the frame out of its form, so the dialog has a frame as a direct child.
    dframe->setParent(&dialog); // a frame the dialog owns directly
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    // The message also goes to the active form, so the test is pointless unless the dialog really
    // is active.
    ASSERT_EQ(AktivesFormular(), &dialog);

    Empfaenger e;
    for (QWidget* w : {static_cast<QWidget*>(&haupt), static_cast<QWidget*>(&dialog), dframe, kind1, kind2,
                       kind1->findChild<QWidget*>(), kind2->findChild<QWidget*>()})
        e.beobachten(w);
    AlleFensterNachricht(1048);
    // Seven receivers are watched: the main window, the dialog, its frame, two MDI children and
    // their frames. Seven map entries mean that none was missed; the loop then shows that none was
    // reached twice.
    EXPECT_EQ(e.anzahl.size(), 7u);
    for (const auto& [o, n] : e.anzahl) EXPECT_EQ(n, 1) << o->objectName().toStdString();

    mdi->setActiveSubWindow(mdi->subWindowList().at(1));
    EXPECT_EQ(AktivesKindFensterTitel(), mdi->subWindowList().at(1)->windowTitle());
    // The global points to a local window and has to be cleared before that window is destroyed.
    HauptFormular = nullptr;
}

TEST_F(Umgebung, MonitorDesHauptfensters) {
    FensterAnbindungAnschliessen();
    QMainWindow haupt;
    HauptFormular = &haupt;
    QScreen* s = haupt.screen();
    const TMonitorAngaben m = MonitorAbfrage();
    // The values are in physical pixels: with 96 logical dpi and a ratio of 1.5, 144 dpi are
    // expected.
    EXPECT_EQ(m.dpi, qRound(s->logicalDotsPerInch() * s->devicePixelRatio()));
    EXPECT_EQ(m.breite, qRound(s->geometry().width() * s->devicePixelRatio()));
    EXPECT_EQ(HauptfensterHandle(), &haupt);
    HauptFormular = nullptr;
}

TEST_F(Umgebung, Zaehlfenster) {
    ZaehlfensterAnschliessen();
    ASSERT_TRUE(ZaehlfensterOeffnen(QStringLiteral("Rechnen"), 7, {"a", "b", "c", "d", "e", "f", "g"}));
    ASSERT_TRUE(Zaehlfenster);
    TZahlLauf& z = *Zaehlfenster;
    EXPECT_TRUE(z.isVisible());
    // Seven texts are passed, but the window has five text labels, counted from 1.
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(z.Label[i]->isVisible()) << i;
    EXPECT_EQ(z.Label[5]->text(), QStringLiteral("e"));
    EXPECT_EQ(z.height(), TZahlLauf::DesignHoehe);
    EXPECT_EQ(z.windowTitle(), QStringLiteral("DUR-MEX arbeitet, bitte warten !"));
    ZaehlerWerte[1] = 12;
    ZaehlerAnzeigen();
    // Label[7] shows the first counter value; the three blanks at its end are part of the text.
    EXPECT_EQ(z.Label[7]->text(), QStringLiteral("12   "));
    ZaehlfensterSchliessen();
    // Closing clears the global pointer, so the reference z must not be used from here on.
    EXPECT_FALSE(Zaehlfenster);

    ASSERT_TRUE(ZaehlfensterOeffnen(QStringLiteral("Leer"), 0, {}));
    EXPECT_FALSE(Zaehlfenster->Panel2->isVisible());
    // Without counters the panel is hidden and the window shrinks to half its height.
    EXPECT_EQ(Zaehlfenster->height(), TZahlLauf::DesignHoehe / 2);
    // Opened while the previous window is still there; the new call must adapt the layout to two
    // counters.
    ASSERT_TRUE(ZaehlfensterOeffnen(QStringLiteral("Zwei"), 2, {"a", "b"}));
    // A fifth of the panel is rounded down first and then taken twice; multiplying first could
    // give a different height.
    EXPECT_EQ(Zaehlfenster->Panel2->height(), 2 * (TZahlLauf::DesignPanelHoehe / 5));

    // Cancel: the user abort at once, and the window goes.
    QTest::mouseClick(Zaehlfenster->CancelBtn, Qt::LeftButton);
    EXPECT_TRUE(AbbruchPruefen());
    // The cancel click already ends the open state, so the closing call after it meets a window
    // that has gone.
    EXPECT_FALSE(ZaehlfensterOffen);
    ZaehlfensterSchliessen();

    FensterRuhemodus = true;
    ASSERT_TRUE(ZaehlfensterOeffnen(QStringLiteral("Still"), 3, {"a", "b", "c"}));
    // In quiet mode opening reports success without creating a window, so code using the pointer
    // has to test it.
    EXPECT_FALSE(Zaehlfenster);
}

TEST_F(Umgebung, WertVorgabeFrameNimmtQuantileAuf) {
    QWidget form;
    auto* behaelter = new QWidget(&form);
    behaelter->setObjectName(QStringLiteral("Projekt"));
    TWertVorgabeFrame* frame = nullptr;
    // The call creates the frame and stores it in the pointer passed in. The container's object
    // name becomes the end of the frame's name.
    WertVorgabeFrameAnlegen(false, QStringLiteral("Quantil"), 1, frame, behaelter);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->objectName(), QStringLiteral("WertFrameProjekt"));
    EXPECT_EQ(frame->GroupBox1->title(), QStringLiteral("Zusätzliche Quantile:"));
    EXPECT_EQ(frame->Modell->columnCount(), 2);

    // 150 is refused as a quantile in percent, 5 is accepted.
    QStringList eingaben{"150", "5"};
    QStringList meldungen;
    fuehren([&](QDialog& d) {
        // The refusal comes as a plain message box over the dialog, which stays open.
        if (auto* box = qobject_cast<QMessageBox*>(&d)) {
            meldungen << box->text();
            return;
        }
        auto* edit = d.findChild<QLineEdit*>();
        ASSERT_TRUE(edit);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Quantil Neu"));
        // accept() with 150 brings up the message box, for which this handler is entered again.
        // The dialog then stays open, so the next round can enter 5 in the same edit field.
        for (const QString& e : eingaben) {
            edit->setText(e);
            d.accept();
        }
    });
    frame->cxButton2->click();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Ungültige Vorgabe !")));
    // Quantiles are kept as fractions and shown in percent: the input 5 is stored as 0.05 and
    // displayed as 5,00%.
    EXPECT_EQ(frame->FQuantile.QuantilArray(), std::vector<double>{0.05});
    EXPECT_EQ(frame->Modell->index(0, 1).data().toString(), QStringLiteral("5,00%"));
    EXPECT_EQ(frame->Modell->index(0, 0).data().toString(), QStringLiteral("1"));
    // The accepted value notifies the active form once; the refused one sends nothing.
    EXPECT_EQ(std::count(dienste.aktivesFormular.begin(), dienste.aktivesFormular.end(), Nachricht::QuantileNeu), 1);

    // Removes the single entry from the values and from the table.
    frame->cxButton1->click();
    EXPECT_EQ(frame->FQuantile.Count(), 0);
    EXPECT_EQ(frame->Modell->rowCount(), 0);
}

TEST_F(Umgebung, WertVorgabeFrameMitFunktionsart) {
    QWidget behaelter;
    behaelter.setObjectName(QStringLiteral("Zeiten"));
    TWertVorgabeFrame* frame = nullptr;
    WertVorgabeFrameAnlegen(true, QStringLiteral("Zeit"), 0, frame, &behaelter);
    // With function kinds the table gets a third column.
    EXPECT_EQ(frame->Modell->columnCount(), 3);
    EXPECT_EQ(frame->Modell->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Fkt."));
    fuehren([](QDialog& d) {
        d.findChild<QLineEdit*>()->setText(QStringLiteral("100"));
        // List rows count from 0 and kinds from 1, so row 3 is stored as kind 4.
        d.findChild<QListWidget*>()->setCurrentRow(3);
        d.accept();
    });
    frame->cxButton2->click();
    EXPECT_EQ(frame->funktionstext, QStringLiteral("Lambda(t)"));
    EXPECT_EQ(frame->Modell->index(0, 0).data().toString(), QStringLiteral("1 Lambda(t)"));
    EXPECT_EQ(frame->Modell->index(0, 2).data().toString(), QStringLiteral("4"));
    // No kind chosen: kind 0, so the kinds stay as long as the values.
    fuehren([](QDialog& d) {
        d.findChild<QLineEdit*>()->setText(QStringLiteral("200"));
        d.findChild<QListWidget*>()->setCurrentRow(-1);
        d.accept();
    });
    frame->cxButton2->click();
    // Row -1 becomes kind 0 by the same shift. Both lists thus have two elements, which keeps the
    // kind at the index of its value.
    EXPECT_EQ(frame->FW_Typen, (TIntegerArray{4, 0}));
    // This button empties the whole table, here two rows.
    frame->cxButton3->click();
    EXPECT_EQ(frame->Modell->rowCount(), 0);
    // Without a frame the dialog routine throws instead of returning a result.
    EXPECT_THROW(MultiWertDialogAusfuehren(nullptr, QString()), Exception);
}

TEST_F(Umgebung, F1ImMemoSuchtDieMarkierungOhneZwischenablage) {
    HilfeAnschliessen();
    QStringList gesucht;
    // Takes the place of the message box and collects its text.
    HilfeMeldung.installieren([&](const QString&, const QString& text) { gesucht << text; });
    // No such file is created, so the search must end in the message that nothing was found.
    HilfeDatei = dir.filePath(QStringLiteral("durmex.chm"));
    // A marker value: if F1 copied the selection by way of the clipboard, it would be overwritten.
    QApplication::clipboard()->setText(QStringLiteral("vorher"));

    QWidget form;
    auto* memo = new QPlainTextEdit(QStringLiteral("Die Weibull Verteilung"), &form);
    form.show();
    QApplication::setActiveWindow(&form);
    memo->setFocus();
    QTextCursor c = memo->textCursor();
    // Positions 4 to 11 cover the seven letters of "Weibull" after "Die ".
    c.setPosition(4);
    c.setPosition(11, QTextCursor::KeepAnchor);
    memo->setTextCursor(c);
    // Without the focus the key press would prove nothing about the help for the active control.
    ASSERT_EQ(QApplication::focusWidget(), memo);
    QTest::keyClick(memo, Qt::Key_F1);
    EXPECT_EQ(gesucht, QStringList{QStringLiteral("Markierter Text\r\nWeibull\r\nwurde nicht gefunden !")});
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("vorher"));
    // The key must not alter the text, such as by replacing the selection.
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Die Weibull Verteilung"));
}

TEST_F(Umgebung, DiensteDerUnterenBibliothekenZeigenIhreDialoge) {
    FensterAnbindungAnschliessen();
    QStringList gezeigt;
    // Serves the three kinds of dialog in turn and notes them, so the list at the end shows which
    // appeared, and in which order.
    fuehren([&](QDialog& d) {
        if (auto* fd = qobject_cast<QFileDialog*>(&d)) {
            gezeigt << QStringLiteral("Ordner:") + fd->windowTitle();
            fd->setDirectory(dir.path());
            fd->selectFile(dir.path());
            static_cast<QDialog*>(fd)->accept();
        } else if (auto* box = qobject_cast<QMessageBox*>(&d)) {
            gezeigt << QStringLiteral("Meldung:") + box->text();
            // The messages are expected as plain boxes without an icon.
            EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
            box->button(QMessageBox::Ok)->click();
        } else if (auto* ein = qobject_cast<QInputDialog*>(&d)) {
            gezeigt << QStringLiteral("Eingabe:") + ein->labelText();
            ein->setTextValue(QStringLiteral("2,5"));
            ein->accept();
        }
    });
    QString pfad;
    // The calls from here on go to services of lower libraries, whose dialogs are supplied by
    // FensterAnbindungAnschliessen above.
    EXPECT_TRUE(VerzeichnisWaehlenPort(QStringLiteral("Verzeichnis auswählen"), pfad));
    // Compared as QDir, so a different spelling of the same folder, such as a trailing slash, does
    // not matter.
    EXPECT_EQ(QDir(pfad), QDir(dir.path()));
    LageEingabeMeldung(QStringLiteral("Ungültiger Zahlenwert !"));
    ParameterHinweisDialog(QStringLiteral("Ungültige Parametervorgaben"));
    // The variable serves as input and output: the dialog is called with "1" and hands back the
    // text entered.
    QString text = QStringLiteral("1");
    EXPECT_TRUE(LageEingabeDialog(QStringLiteral("Kriterien"), QStringLiteral("Parameter3"), text));
    EXPECT_EQ(text, QStringLiteral("2,5"));
    EXPECT_EQ(gezeigt, (QStringList{"Ordner:Verzeichnis auswählen", "Meldung:Ungültiger Zahlenwert !",
                                    "Meldung:Ungültige Parametervorgaben", "Eingabe:Parameter3"}));
}
