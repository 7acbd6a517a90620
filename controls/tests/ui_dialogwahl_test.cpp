// The list dialogs, the file-reference dialog and the number prompt driven offscreen.
#include "ankreuzen.h"
#include "dateidialoge.h"
#include "multiwert.h"
#include "multiwertdialog.h"
#include "standarddialog.h"
#include "wertgitterdialog.h"
#include "listenwahldialog.h"
#include "registrierung.h"
#include "ui_fixture.h"
#include "formatkopie.h"
#include "inidatei.h"
#include "homeordner.h"
#include "werkzeuge.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QMessageBox>
#include <QTest>
#include <QToolButton>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

using DialogWahlUi = UiTest;

// The callback handed to fuehren runs while the dialog is open, so it has to be set before the
// call that opens the dialog and blocks. A callback that neither accepts nor rejects ends in a
// false result, as the second half of this test relies on.
TEST_F(DialogWahlUi, ListenAuswahlVerschiebtUndGibtDieListenZurueck) {
    QString zaehler;
    fuehren([&](QDialog& d) {
        auto& l = static_cast<TListenauswahl&>(d);
        EXPECT_EQ(l.windowTitle(), QStringLiteral("Bitte auswählen: Kenngrößen"));
        // DstList is the left list and shows links, SrcList is the right one and shows rechts.
        // IncludeBtn moves entries back from the right, so it has nothing to act on until
        // ExcludeBtn has moved something there.
        EXPECT_FALSE(l.IncludeBtn->isEnabled()) << "nothing on the right";
        l.DstList->item(1)->setSelected(true);
        l.DstList->item(3)->setSelected(true);
        QTest::mouseClick(l.ExcludeBtn, Qt::LeftButton);
        // Taking rows 1 and 3 out of "1" to "5" leaves "1", "3", "5". The current row stays at the
        // first gap, so it now points at "3".
        EXPECT_EQ(l.DstList->currentRow(), 1);
        zaehler = l.Label2->text();
        EXPECT_TRUE(l.IncludeBtn->isEnabled());
        l.accept();
    });
    QStringList links{"1", "2", "3", "4", "5"}, rechts;
    EXPECT_TRUE(ListenAuswahlDialog(QStringLiteral("Kenngrößen"), QStringLiteral("Ausschließen"),
                                    QStringLiteral("Einschließen"), links, rechts));
    // Rows 1 and 3 hold "2" and "4", yet they arrive on the right as "4", "2": a multiple move
    // reverses the order of the rows.
    EXPECT_EQ(rechts, (QStringList{"4", "2"}));
    EXPECT_EQ(links, (QStringList{"1", "3", "5"}));
    // The right-hand list is also left in the global ListenwahlRechts, which has to match the
    // output argument.
    EXPECT_EQ(ListenwahlRechts, rechts);
    EXPECT_EQ(zaehler, QStringLiteral("Ausgewählt 2 von 5"));

    // ">>" then cancel: the lists still come back, the result is false.
    fuehren([](QDialog& d) {
        auto& l = static_cast<TListenauswahl&>(d);
        // This run starts from the lists the first one returned. Moving everything appends "1",
        // "3", "5" in their own order behind "4", "2", unlike the move of a selection above.
        QTest::mouseClick(l.ExAllBtn, Qt::LeftButton);
        EXPECT_FALSE(l.ExcludeBtn->isEnabled());
        EXPECT_FALSE(l.SrcList->AblageErlaubt(l.SrcList)) << "no drop within the same list";
        EXPECT_TRUE(l.SrcList->AblageErlaubt(l.DstList));
    });
    EXPECT_FALSE(ListenAuswahlDialog(QString(), QString(), QString(), links, rechts));
    EXPECT_EQ(rechts, (QStringList{"4", "2", "1", "3", "5"}));
    EXPECT_TRUE(links.isEmpty());
}

TEST_F(DialogWahlUi, EinzelAuswahl) {
    int hoehe = 0;
    fuehren([&](QDialog& d) {
        auto& e = static_cast<TEinzelwahl&>(d);
        EXPECT_EQ(e.windowTitle(), QStringLiteral("Größe auswählen für: Spalte"));
        EXPECT_EQ(e.Einzelbox->currentRow(), 0) << "a pre-selection not listed selects the first";
        hoehe = e.height();
        EXPECT_GE(e.width(), 520);
        e.Einzelbox->setCurrentRow(2);
        e.accept();
    });
    // With the third argument false the first one is set behind the fixed words "Größe auswählen
    // für: ". With true, as in the call further down, it becomes the whole window title.
    EXPECT_TRUE(EinzelAuswahlDialog(QStringLiteral("Spalte"), QStringLiteral("fehlt"), false, {"a", "b", "c"}));
    EXPECT_EQ(EinzelwahlText, QStringLiteral("c"));
    EXPECT_EQ(hoehe, 158);

    fuehren([](QDialog& d) {
        auto& e = static_cast<TEinzelwahl&>(d);
        EXPECT_EQ(e.windowTitle(), QStringLiteral("Verteilungstyp"));
        EXPECT_EQ(e.Einzelbox->currentRow(), 1);
    });
    EXPECT_FALSE(EinzelAuswahlDialog(QStringLiteral("Verteilungstyp"), QStringLiteral("b"), true, {"a", "b"}));
    // The first call left "c" in this global, so "b" shows that it is rewritten even when the
    // dialog is not accepted. Callers must go by the return value, not by a change of the text.
    EXPECT_EQ(EinzelwahlText, QStringLiteral("b"));
}

TEST_F(DialogWahlUi, DateiverweisMerktDieWahlJeEndung) {
    QTemporaryDir dir;
    const QString vorhanden = dir.filePath(QStringLiteral("a.tee"));
    // The temporary QFile creates an empty file and closes it again when it is destroyed at the
    // end of the statement. All that counts is that a.tee exists and fehlt.tee does not.
    QFile(vorhanden).open(QIODevice::WriteOnly);
    const QString fehlt = dir.filePath(QStringLiteral("fehlt.tee"));
    QString filterGewaehlt;
    fuehren([&](QDialog& d) {
        auto& f = static_cast<QFileDialog&>(d);
        filterGewaehlt = f.selectedNameFilter();
        f.selectFile(fehlt);
        // QFileDialog declares accept() as protected while QDialog has it public. The call through
        // the base class compiles, and being virtual it still runs the override of the file
        // dialog.
        static_cast<QDialog&>(f).accept();
    });
    // Choosing a file that does not exist returns an empty string, but the path is remembered all
    // the same. The registry entry is "Dateiverweis" followed by the extension argument, here
    // DateiverweisTEE.
    EXPECT_EQ(DateiverweisDialogAusfuehren(QStringLiteral("Tee"), QStringLiteral("Tee (*.tee)|*.tee"),
                                           QStringLiteral("TEE"), QString(), false),
              QString());
    EXPECT_EQ(filterGewaehlt, QStringLiteral("Tee (*.tee)"));
    EXPECT_EQ(RegistryProgrammString(true, QStringLiteral("DateiverweisTEE"), QString()), fehlt);

    fuehren([&](QDialog& d) {
        auto& f = static_cast<QFileDialog&>(d);
        f.selectFile(vorhanden);
        static_cast<QDialog&>(f).accept();
    });
    EXPECT_EQ(DateiverweisDialogAusfuehren(QString(), QStringLiteral("Tee (*.tee)|*.tee"),
                                           QStringLiteral("TEE"), QString(), false),
              vorhanden);
    // With false as first argument the function writes instead of reading. The empty value clears
    // the entry, so that no path in the deleted temporary folder is left for a later test.
    RegistryProgrammString(false, QStringLiteral("DateiverweisTEE"), QString());
}

// With no folder remembered the first file dialog opens in the result folder below the
// user's documents, not in the program's folder.
TEST_F(DialogWahlUi, ErsterDateidialogStartetUnterDenDokumenten) {
    QTemporaryDir dir;
    // The old values are kept because the environment belongs to the whole process and later tests
    // would otherwise see the temporary folder. qgetenv returns a null array for an unset
    // variable, which is how the end of the test tells unset from empty.
    const QByteArray home = qgetenv("HOME"), konfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", dir.path().toUtf8());
    // On Unix, Qt reads a relocated documents folder from user-dirs.dirs below XDG_CONFIG_HOME.
    // Pointing that at a fresh folder rules out the settings of the machine and leaves Documents
    // below HOME.
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("konfig")).toUtf8());
    const QString ergebnisse = dir.filePath(QStringLiteral("Documents/RESULTS"));
    // The folder has to exist before the dialog opens, or the dialog could not start in it.
    QDir().mkpath(ergebnisse);
    TIniDatei(ProgrammIniDatei())
        .WriteString(QStringLiteral("Optionen"), QStringLiteral("MerkInitialDir"), QString());
    QString start;
    fuehren([&](QDialog& d) {
        start = static_cast<QFileDialog&>(d).directory().absolutePath();
        d.reject();
    });
    QString datei;
    EXPECT_FALSE(DateiOeffnenDialog(QStringLiteral("Öffnen"), QStringLiteral("Text (*.txt)|*.txt"),
                                    datei, QString()));
    EXPECT_EQ(start, ergebnisse);
    qputenv("HOME", home);
    if (konfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", konfig);
}

TEST_F(DialogWahlUi, ZahlEingabeMitWiederholung) {
    // The same callback serves both prompts, and takeFirst hands each one the next text: "abc" is
    // refused, "12,5" is taken with the comma as decimal separator.
    QStringList eingaben{"abc", "12,5"};
    fuehren([&](QDialog& d) {
        auto& e = static_cast<QInputDialog&>(d);
        EXPECT_EQ(e.labelText(), QStringLiteral("Wert:"));
        e.setTextValue(eingaben.takeFirst());
        e.accept();
    });
    // The question whether to repeat goes through dienste and not through a dialog of its own, so
    // the callback sees input dialogs only. The answer Ja is what brings up the second prompt.
    dienste.antworten = {MeldungsErgebnis::Ja};
    Extended wert = 1;
    EXPECT_TRUE(ZahlEingabeDialog(QStringLiteral("Zahl"), QStringLiteral("Wert:"), wert, 0, 0, 0, 100));
    // 12.5 has an exact binary form, so the comparison needs no tolerance. The start value 1 makes
    // sure the result was really written.
    EXPECT_EQ(wert, 12.5L);
    ASSERT_EQ(dienste.boxen.size(), 1u);
    EXPECT_EQ(dienste.boxen[0].text, QStringLiteral("Ungültige Zahleneingabe !\r\nEingabe Wiederholen ?"));
}

TEST_F(DialogWahlUi, SeitendialogSchritte) {
    // A new dialog already has one page. With a single page there is nothing to step through: the
    // arrows and the step label are hidden, and BitBtn1 is enabled because the first page is also
    // the last. isVisible() is true only for widgets in a shown window, hence the show() first.
    TTLX_Std_Dlg einzeln;
    einzeln.show();
    EXPECT_FALSE(einzeln.ToolButton1->isVisible());
    EXPECT_FALSE(einzeln.ToolButton2->isVisible());
    EXPECT_FALSE(einzeln.Label1->isVisible());
    EXPECT_TRUE(einzeln.BitBtn1->isEnabled());

    TTLX_Std_Dlg d;
    // The numbering starts at 2 because the first page comes with the dialog, so two added tabs
    // make three steps.
    for (int i = 2; i <= 3; ++i) d.BasisPageControl->addTab(new QWidget, QStringLiteral("Seite %1").arg(i));
    d.show();
    // ToolButton2 steps forward and ToolButton1 back. BitBtn1 stays disabled on step 2 and is
    // released on step 3, where ToolButton2 is disabled in turn.
    QTest::mouseClick(d.ToolButton2, Qt::LeftButton);
    EXPECT_EQ(d.Label1->text(), QStringLiteral("Schritt 2 von 3"));
    EXPECT_TRUE(d.ToolButton1->isEnabled());
    EXPECT_TRUE(d.ToolButton2->isEnabled());
    EXPECT_FALSE(d.BitBtn1->isEnabled());
    QTest::mouseClick(d.ToolButton2, Qt::LeftButton);
    EXPECT_TRUE(d.BitBtn1->isEnabled());
    EXPECT_FALSE(d.ToolButton2->isEnabled());
    QTest::mouseClick(d.ToolButton1, Qt::LeftButton);
    EXPECT_EQ(d.BasisPageControl->currentIndex(), 1);
    EXPECT_FALSE(d.BasisPageControl->isTabEnabled(2)) << "closed until the next step";
    // Going back from step 3 to step 2 has closed tab index 2. Schalterabfrage evaluates the state
    // anew and opens the tab that follows the current page.
    d.Schalterabfrage();
    EXPECT_TRUE(d.BasisPageControl->isTabEnabled(2));
}

TEST_F(DialogWahlUi, KreuzDialogUndListenModus) {
    int hoehe = 0;
    fuehren([&](QDialog& d) {
        auto& k = static_cast<TKreuzDialog&>(d);
        hoehe = k.height();
        EXPECT_TRUE(k.CheckBox[1]->isVisible());
        EXPECT_FALSE(k.CheckBox[4]->isVisible());
        EXPECT_TRUE(k.CheckBox[2]->isChecked());
        k.CheckBox[3]->setChecked(true);
        k.accept();
    });
    // The fields count from 1, as the check boxes do. The first two texts form the heading, so
    // field n takes its caption from texte[n + 1]: field 1 is "a", field 3 is "c".
    TKreuzFeld felder{};
    felder[2] = true;
    EXPECT_TRUE(KreuzDialogAusfuehren(felder, 3, {"Spalten", "wählen", "a", "b", "c"}));
    // The dialog is designed for more boxes than the three in use, and its height is cut by what
    // the unused ones would take. CheckBox[4] is hidden for the same reason.
    EXPECT_EQ(hoehe, TKreuzDialog::DesignHoehe - KreuzDialogKuerzung(TKreuzDialog::DesignHoehe, 3));
    EXPECT_TRUE(felder[2]);
    EXPECT_TRUE(felder[3]);

    QStringList texte{"T1", "T2"};
    // Eight choices bring up the two-list dialog instead of check boxes. Its title joins the two
    // heading texts with a slash.
    for (int i = 1; i <= 8; ++i) texte << QStringLiteral("Wahl %1").arg(i);
    felder = {};
    felder[5] = true;
    QStringList rechtsGezeigt;
    fuehren([&](QDialog& d) {
        auto& l = static_cast<TListenauswahl&>(d);
        EXPECT_EQ(l.windowTitle(), QStringLiteral("Bitte auswählen: T1/T2"));
        rechtsGezeigt = l.Eintraege(l.SrcList);
        // Field 5 was set, so "Wahl 5" starts on the right and the left list begins with "Wahl 1".
        // Moving row 0 therefore sets field 1, and the lists are translated back into fields when
        // the dialog is accepted.
        l.DstList->item(0)->setSelected(true);
        QTest::mouseClick(l.ExcludeBtn, Qt::LeftButton);
        l.accept();
    });
    EXPECT_TRUE(KreuzDialogAusfuehren(felder, 8, texte));
    EXPECT_EQ(rechtsGezeigt, QStringList{"Wahl 5"});
    EXPECT_TRUE(felder[1]);
    EXPECT_TRUE(felder[5]);
    EXPECT_FALSE(felder[2]);

    // Counts of 0 and 101 are both refused with false. back() looks at the most recent message,
    // the one that is left after the call with 101.
    EXPECT_FALSE(KreuzDialogAusfuehren(felder, 0, texte));
    EXPECT_FALSE(KreuzDialogAusfuehren(felder, 101, texte));
    EXPECT_EQ(dienste.boxen.back().text, QStringLiteral("Auswahlmenge zu groß "));
}

TEST_F(DialogWahlUi, KreuzFrameListenUndWerte) {
    QWidget behaelter;
    TKreuzFrame* frame = nullptr;
    // The two flags allow multiple choice in the first and the second list: false makes list 1
    // single choice, true lets list 2 keep several ticks. Kind 3 shows the lists together with the
    // grid. The frame comes back through the pointer reference.
    KreuzFrameErzeugen(false, true, 3, frame, &behaelter);
    ASSERT_TRUE(frame);
    behaelter.resize(600, 400);
    behaelter.show();
    EXPECT_TRUE(frame->AuswahlPanel2->isVisible());
    EXPECT_FALSE(frame->Panel11->isVisible()) << "no buttons for a single-selection list";

    frame->AddAuswahListe(1, QStringLiteral("Kurven"), {"a", "b", "c"});
    frame->CheckListBox1->item(0)->setCheckState(Qt::Checked);
    frame->CheckListBox1->item(2)->setCheckState(Qt::Checked);
    EXPECT_EQ(frame->ErsteAuswahl(1), 2) << "single selection: ticking 3 unticks 1";
    // Ticks are kept by row and not by text: row 2 stays ticked although "c" has become "z".
    // Filling in a different number of entries drops them, and ErsteAuswahl then gives -1. Its
    // result counts from 0.
    frame->AddAuswahListe(1, QStringLiteral("Kurven"), {"x", "y", "z"});
    EXPECT_EQ(frame->ErsteAuswahl(1), 2) << "same count keeps the ticks";
    frame->AddAuswahListe(1, QStringLiteral("Kurven"), {"x", "y"});
    EXPECT_EQ(frame->ErsteAuswahl(1), -1);

    TKreuzwahlArray kreuze{1, 0, 1};
    frame->AddAuswahListe(2, QStringLiteral("Zwei"), {"p", "q", "r"});
    // The row is disabled after the list has been filled. Ticking all entries has to pass it over,
    // so the array read back is 1, 0, 1 and not 1, 1, 1.
    frame->CheckListBox2->item(1)->setFlags(frame->CheckListBox2->item(1)->flags() & ~Qt::ItemIsEnabled);
    EXPECT_TRUE(frame->AuswahlUebergabe(2, kreuze, true));
    CxCheckListBoxAlleSetzen(frame->CheckListBox2, true);
    // With true the array is written to the list, with false it is read from it. Clearing it in
    // between proves that the values come from the list and not from the earlier contents.
    kreuze.clear();
    EXPECT_TRUE(frame->AuswahlUebergabe(2, kreuze, false));
    EXPECT_EQ(kreuze, (TKreuzwahlArray{1, 0, 1})) << "disabled entries end unticked";

    frame->AddAuswahGrid(QStringLiteral("Werte"), {"u", "v"});
    // Two names give three rows, because row 0 is the header. The values stand in column 1, so the
    // first one is at item(1, 1).
    EXPECT_EQ(frame->StringAlignGrid1->rowCount(), 3);
    TKreuzwahlGridArray werte{1.5L, 2};
    EXPECT_TRUE(frame->AuswahlGridUebergabe(werte, true));
    EXPECT_EQ(frame->StringAlignGrid1->item(1, 1)->text(), QStringLiteral("1,5"));
    werte.clear();
    EXPECT_TRUE(frame->AuswahlGridUebergabe(werte, false));
    EXPECT_EQ(werte, (TKreuzwahlGridArray{1.5L, 2}));
    // A cell that is no number makes the transfer fail with a message, while the array still holds
    // two values afterwards.
    frame->StringAlignGrid1->item(2, 1)->setText(QStringLiteral("zwei"));
    EXPECT_FALSE(frame->AuswahlGridUebergabe(werte, false));
    EXPECT_EQ(werte.size(), 2u);
    ASSERT_FALSE(dienste.boxen.empty());

    // The existing frame is handed in again, and its panels follow the new kind. Kind 2 hides the
    // grid panel and the second list, which leaves the first list alone.
    KreuzFrameErzeugen(true, true, 1, frame, &behaelter);
    EXPECT_FALSE(frame->Panel2->isVisible()) << "kind 1: the grid only";
    KreuzFrameErzeugen(true, true, 2, frame, &behaelter);
    EXPECT_FALSE(frame->Panel3->isVisible());
    EXPECT_FALSE(frame->AuswahlPanel2->isVisible());
}

TEST_F(DialogWahlUi, CheckListRoutinesAndTheNumberKeyWithItsTick) {
    QListWidget liste;
    for (const char* t : {"a", "b", "c"}) {
        auto* item = new QListWidgetItem(QString::fromLatin1(t), &liste);
        item->setCheckState(Qt::Checked);
    }
    // Multiple choice, or an entry unticked: the others keep their ticks.
    CheckListBoxEinzelauswahl(&liste, 1, Qt::Checked, true);
    CheckListBoxEinzelauswahl(&liste, 1, Qt::Unchecked, false);
    EXPECT_EQ(liste.item(0)->checkState(), Qt::Checked);
    // The entry passed in is the one just ticked, and in single choice the ticks of the others are
    // removed. All three were ticked until here, since neither of the calls before changes
    // anything.
    CheckListBoxEinzelauswahl(&liste, 1, Qt::Checked, false);
    EXPECT_EQ(liste.item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(liste.item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(liste.item(2)->checkState(), Qt::Unchecked);
    CheckListBoxAlleSetzen(&liste, true);
    // Ticking everything first makes the check meaningful: the routine must clear rows 0 and 1 as
    // well as leave the last one ticked.
    CheckListBoxLetztenWaehlen(&liste);
    EXPECT_EQ(liste.item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(liste.item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(liste.item(2)->checkState(), Qt::Checked);
    QListWidget leer;
    // An empty list has no last entry, so the routine has to cope with a missing item.
    CheckListBoxLetztenWaehlen(&leer);

    // The field holds a separator already: a second one is refused, the box ticked all the same.
    const QChar trenner = FormatKopie.DecimalSeparator;
    // The separator is taken from FormatKopie, so the test holds whichever character is set there.
    QLineEdit feld(QStringLiteral("1") + trenner + QStringLiteral("5"));
    QCheckBox haken;
    QChar taste = trenner;
    // The key is passed by reference, and a null character means that it was swallowed. The check
    // box is optional: the second call passes nullptr, and the digit comes through unchanged.
    EditZahlTasteFiltern(&feld, taste, &haken);
    EXPECT_TRUE(taste.isNull());
    EXPECT_TRUE(haken.isChecked());
    taste = u'7';
    EditZahlTasteFiltern(&feld, taste, nullptr);
    EXPECT_EQ(taste, QChar(u'7'));
}

TEST_F(DialogWahlUi, MultiWertDialogPrueftDieFelder) {
    TMEingabeFeldListe liste;
    // Add creates the field class that belongs to the data type and returns it as a base pointer.
    // The cast is valid only if it matches the type passed in. Index counts from 0 in the order of
    // adding.
    auto* zahl = static_cast<TMEingabeFloat*>(liste.Add(TDatenTyp::dtFloat));
    zahl->Caption = QStringLiteral("Wert");
    zahl->Zwang = true;
    auto* kreuz = static_cast<TMEingabeBoolean*>(liste.Add(TDatenTyp::dtBoolean));
    kreuz->Caption = QStringLiteral("Aktiv");
    kreuz->Zwang = true;
    auto* wahl = static_cast<TMEingabeTextLookup*>(liste.Add(TDatenTyp::dtTextLookup));
    wahl->Caption = QStringLiteral("Art");
    wahl->Items = {"eins", "zwei", "drei"};
    auto* text = static_cast<TMEingabeText*>(liste.Add(TDatenTyp::dtText));
    text->Caption = QStringLiteral("Name");
    text->TrimText = true;
    EXPECT_EQ(text->Index, 3);

    QStringList meldungen;
    int spalte = 0, listenHoehe = 0, zeilenHoehe = 0;
    // Message boxes raised by the checks come through this same callback while the outer run is
    // still inside d.accept(). They are told apart by type, and only their text is recorded.
    fuehren([&](QDialog& d) {
        if (auto* box = qobject_cast<QMessageBox*>(&d)) {
            meldungen << box->text();
            return;
        }
        spalte = zahl->GetZahlEdit()->x();
        listenHoehe = wahl->ListBox->height();
        zeilenHoehe = wahl->ListBox->fontMetrics().height();
        EXPECT_EQ(wahl->Edit->text(), QStringLiteral("eins"));
        // A failed check keeps the dialog open, so the callback can correct one field after
        // another and try again. Checking stops at the first bad field: three attempts give two
        // messages, first the number, then the check box.
        d.accept(); // empty must-fill number
        // The field filters the keys as they are typed: "x" is dropped and "." turns into the
        // decimal comma, so "1x.5" becomes "1,5". setText would bypass the keys, therefore
        // keyClicks.
        QTest::keyClicks(zahl->GetZahlEdit(), QStringLiteral("1x.5"));
        d.accept(); // undetermined check box
        kreuz->Box->setCheckState(Qt::Unchecked);
        text->Edit->setText(QStringLiteral("  Pumpe \t"));
        wahl->ListBox->setCurrentRow(2);
        // Setting the row alone is not the user's choice yet; this call takes the selected entry
        // over into the field.
        wahl->AuswahlUebernehmen();
        d.accept();
    });
    ASSERT_TRUE(MultiWertDialogAusfuehren(&liste, QStringLiteral("Werte")));
    EXPECT_EQ(meldungen, (QStringList{"Sie müssen in das Feld »Wert« einen Wert eingeben!",
                                      "Feld Aktiv ist nicht definiert!"}));
    EXPECT_GE(spalte, 100);
    // The list is four rows high, each the font height plus 2 pixels: with a font height of 16
    // that is 4 * 18 = 72.
    EXPECT_EQ(listenHoehe, 4 * (zeilenHoehe + 2));
    QString ergebnis;
    zahl->GetErgebnis(ergebnis);
    EXPECT_EQ(ergebnis, QStringLiteral("1,5")) << "number keys only, '.' as the decimal separator";
    kreuz->GetErgebnis(ergebnis);
    EXPECT_EQ(ergebnis, QStringLiteral("0"));
    wahl->GetErgebnis(ergebnis);
    EXPECT_EQ(ergebnis, QStringLiteral("drei"));
    EXPECT_EQ(wahl->ListBox->currentRow(), 2) << "the choice stays readable after the dialog";
    text->GetErgebnis(ergebnis);
    EXPECT_EQ(ergebnis, QStringLiteral("Pumpe"));
    EXPECT_EQ(text->Edit->text(), QStringLiteral("Pumpe"));

    // Abort: false, the fields keep what they had.
    fuehren([&](QDialog& d) {
        zahl->GetZahlEdit()->setText(QStringLiteral("9"));
        static_cast<TMultiWertDlgForm&>(d).BtnAbort->click();
    });
    EXPECT_FALSE(MultiWertDialogAusfuehren(&liste, QString()));
    // The input widgets belong to the field objects and are only lent to the dialog. They must
    // have no parent once it is gone, because Qt deletes children with their parent and the
    // results could not be read afterwards.
    EXPECT_FALSE(zahl->GetZahlEdit()->parent());
    EXPECT_THROW(MultiWertDialogAusfuehren(nullptr, QString()), MultiWertDlgException);
}

TEST_F(DialogWahlUi, SelbstAusrichtendeKnopfleiste) {
    TSelfAlignControlPanel p;
    p.OnlyVisibleControls = true;
    auto* a = new QPushButton(&p);
    auto* b = new QPushButton(&p);
    auto* c = new QPushButton(&p);
    for (QPushButton* k : {a, b, c}) k->setFixedWidth(90);
    // The positions set only the order: b lies left of a although a was created first, and
    // arrange() has to go by x.
    b->move(50, 0);
    a->move(100, 0);
    // The panel is not shown, so isVisible() is false for all three buttons. What sets c apart is
    // the explicit hide().
    c->hide();
    p.resize(300, 35);
    p.arrange();
    // Two buttons of 90 leave 300 - 180 = 120 pixels, split into three equal gaps of 40. So b
    // starts at 40 and a at 40 + 90 + 40 = 170. Counting c would leave only 30 pixels for four
    // gaps.
    EXPECT_EQ(b->x(), 40);
    EXPECT_EQ(a->x(), 170);
}

TEST_F(DialogWahlUi, WertGitterDialoge) {
    fuehren([](QDialog& d) {
        auto& m = static_cast<TMultiEingabe&>(d);
        EXPECT_EQ(m.windowTitle(), QStringLiteral("Lose"));
        EXPECT_EQ(m.Panel4->text(), QStringLiteral("Kopf"));
        // VornKnopf puts the text of Edit1 in front of every value. The cells are still empty, so
        // each one ends up as ">" alone.
        m.Edit1->setText(QStringLiteral(">"));
        m.VornKnopf->click();
        m.accept();
    });
    ASSERT_TRUE(MultiEingabeDialog(3, QStringLiteral("Lose"), QStringLiteral("Los"), QStringLiteral("Kopf"), 1));
    // This dialog outlives its call so that the caller can read the values from it. The caller
    // then has to delete it, as done below, which also resets the guarded pointer.
    ASSERT_TRUE(MultiEingabeFenster);
    EXPECT_EQ(MultiEingabeFenster->Tabelle->item(2, 0)->text(), QStringLiteral("Los 3"));
    EXPECT_EQ(MultiEingabeFenster->Werte(), (QStringList{">", ">", ">"}));
    delete MultiEingabeFenster.data();

    // Four values and no row names do not fit the five rows asked for, so the call is refused
    // before a grid appears. The class name is recorded to show that the only dialog was the
    // message box.
    QStringList werte{"1", "2", "3", "4"};
    QStringList gezeigt;
    fuehren([&](QDialog& d) { gezeigt << d.metaObject()->className() + QStringLiteral(":") +
                                             static_cast<QMessageBox&>(d).text(); });
    EXPECT_FALSE(ListenEingabeDialog(5, QStringLiteral("L"), werte, {}));
    EXPECT_EQ(gezeigt, QStringList{"QMessageBox:Ungültige Übergabewerte für Listendialog !"});

    werte << QStringLiteral("5");
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("werte.txt"));
    int zeilen = 0;
    fuehren([&](QDialog& d) {
        if (auto* box = qobject_cast<QMessageBox*>(&d)) return box->accept();
        auto& m = static_cast<TMultiEingabe&>(d);
        zeilen = m.Tabelle->rowCount();
        // Column 0 holds the row names and column 1 the values. Saving, clearing and reading back
        // must restore the changed "zwei" too, which shows that the file carries the current cells
        // and not the values passed in.
        m.Tabelle->item(1, 1)->setText(QStringLiteral("zwei"));
        ASSERT_TRUE(m.TabelleSpeichern(datei));
        m.Loeschen();
        EXPECT_EQ(m.Werte(), (QStringList{"", "", "", "", ""}));
        ASSERT_TRUE(m.TabelleEinlesen(datei));
        m.Edit1->clear();
        // HintenKnopf appends the text of Edit1 to the values. With an empty text it reports
        // through dienste and leaves the values as they were.
        m.HintenKnopf->click(); // no supplement: refused
        m.accept();
    });
    EXPECT_TRUE(ListenEingabeDialog(5, QStringLiteral("L"), werte, {"a", "b", "c", "d", "e"}));
    EXPECT_EQ(zeilen, 5);
    EXPECT_EQ(werte, (QStringList{"1", "zwei", "3", "4", "5"}));
    // Unlike MultiEingabeDialog, this call writes the values back into werte and removes its
    // window itself, so there is nothing for the caller to delete.
    EXPECT_FALSE(MultiEingabeFenster);
    ASSERT_EQ(dienste.boxen.size(), 1u);
    EXPECT_EQ(dienste.boxen[0].text, QStringLiteral("Kein Ergänzungswert vorgegeben !"));
}
