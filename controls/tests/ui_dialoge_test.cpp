// The dialogs driven as a user would: button frame, question dialog, input dialog, error
// list, export size and the wait window.
#include "controlsstart.h"
#include "dialogtexte.h"
#include "fenstergroesse.h"
#include "formanpassung.h"
#include "kritdialog.h"
#include "meldungsfenster.h"
#include "nachrichten.h"
#include "plattformanbindung.h"
#include "runden.h"
#include "seldialog.h"
#include "stepframe.h"
#include "ui_fixture.h"
#include "wartefenster.h"
#include "wertabfragen.h"
#include "werkzeuge.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QListWidget>
#include <QMainWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

using Dialoge = UiTest;

namespace {

// A dialog with a button panel, as the program's dialogs have one.
struct StepDialog : TBasisDialog {
    // The panel is initialised before the constructor body runs, which needs it as the place for
    // the button frame. The dialog is its Qt parent and deletes it.
    QWidget* StepPanel = new QWidget(this);
    TStepByStep* MyStepFrame = nullptr;
    // The frame pointer is passed by reference and must start as null, because a set pointer means
    // that the frame exists already.
    StepDialog() { StepByStepErzeugen(MyStepFrame, this, StepPanel); }
};

} // namespace

TEST_F(Dialoge, KnopfleisteEnterUndEsc) {
    // Both Enter keys end the dialog with 1, Esc ends it with 2. Callers tell the two apart
    // through IstOKErgebnis.
    for (auto [taste, erwartet] : {std::pair{Qt::Key_Return, 1}, std::pair{Qt::Key_Enter, 1},
                                   std::pair{Qt::Key_Escape, 2}}) {
        StepDialog d;
        d.show();
        QTest::keyClick(&d, taste);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.result(), erwartet) << taste;
        EXPECT_EQ(IstOKErgebnis(d.result()), erwartet == 1);
    }
    StepDialog d;
    StepByStepErzeugen(d.MyStepFrame, &d, d.StepPanel);
    EXPECT_EQ(d.findChildren<TStepByStep*>().size(), 1) << "a second call reuses the frame";
    // The dialog has to be shown before the checks below, since Qt reports children of a hidden
    // window as not visible and the negative checks would pass for nothing.
    d.show();
    TStepByStep& f = *d.MyStepFrame;
    EXPECT_TRUE(f.ToolButton4->isVisible());
    EXPECT_TRUE(f.ToolButton5->isVisible());
    for (QWidget* w : {static_cast<QWidget*>(f.ToolButton1), static_cast<QWidget*>(f.ToolButton2),
                       static_cast<QWidget*>(f.ToolButton3), static_cast<QWidget*>(f.SprungBitBtn),
                       static_cast<QWidget*>(f.Label1)})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_TRUE(f.Label1->text().isEmpty());
    EXPECT_EQ(f.ToolButton4->text(), QStringLiteral("OK"));
    EXPECT_EQ(f.ToolButton5->text(), QStringLiteral("Abbruch"));
    EXPECT_EQ(f.ToolButton4->width(), 75);
    // The cancel button gives the same result as the Esc key.
    QTest::mouseClick(f.ToolButton5, Qt::LeftButton);
    EXPECT_EQ(d.result(), 2);
}

TEST_F(Dialoge, KritDialogVorauswahlBeschriftungUndBreite) {
    int breite = 0;
    QStringList beschriftungen;
    int sichtbar = 0;
    fuehren([&](QDialog& d) {
        auto& a = static_cast<TAuswahlDialog&>(d);
        breite = a.width();
        // The dialog holds a fixed set of radio buttons and shows only as many as there are
        // answers, so the visible ones are filtered out here.
        for (QRadioButton* r : a.RadioButton)
            if (r->isVisible()) {
                ++sichtbar;
                beschriftungen << r->text();
            }
        EXPECT_TRUE(a.RadioButton[0]->isChecked());
        EXPECT_EQ(a.Label1->text(), QStringLiteral("Art der Zeilensortierung"));
        QTest::keyClick(&d, Qt::Key_Return);
    });
    Word ergebnis = 4711; // matches no code
    // Five answer texts are followed by their five codes, then the variable for the result and the
    // number of answers in use. Tilde marks are stripped wherever they stand in a text, so Da~tum
    // shows as Datum. With no matching code coming in, the first answer is preselected, and Enter
    // returns its code 78.
    KritDialogAnzeigen("Art der Zeilensortierung", "~Numerisch", "Da~tum", "Text", "", "", 78, 68,
                       84, 38, 38, ergebnis, 3);
    EXPECT_EQ(ergebnis, 78);
    EXPECT_EQ(beschriftungen, (QStringList{"Numerisch", "Datum", "Text"}));
    EXPECT_EQ(sichtbar, 3);
    EXPECT_EQ(breite, 780) << "max(text, 600) x 1.3";

    // The preselected answer is the one whose code came in; another choice returns its code.
    fuehren([](QDialog& d) {
        auto& a = static_cast<TAuswahlDialog&>(d);
        // Code 84 is the third in the list, so the button with index 2 is checked; the array
        // counts from 0.
        EXPECT_TRUE(a.RadioButton[2]->isChecked());
        a.RadioButton[1]->setChecked(true);
        QTest::mouseClick(a.MyStepFrame->ToolButton4, Qt::LeftButton);
    });
    // The variable works both ways: it selects the answer before the call and holds the chosen
    // code after it, so it must be set anew each time.
    ergebnis = 84;
    KritDialogAnzeigen("", "N", "D", "T", "", "", 78, 68, 84, 38, 38, ergebnis, 3);
    EXPECT_EQ(ergebnis, 68);

    // Closing the window cancels.
    fuehren([](QDialog& d) { d.close(); });
    ergebnis = 68;
    KritDialogAnzeigen("Löschen von ?", "A", "B", "", "", "", 65, 66, 38, 38, 38, ergebnis, 2);
    // Cancelling overwrites the incoming code with 27. An answer must therefore not use 27 as its
    // own code.
    EXPECT_EQ(ergebnis, 27);
    fuehren([](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); });
    ergebnis = 65;
    KritDialogAnzeigen("", "A", "B", "", "", "", 65, 66, 38, 38, 38, ergebnis, 2);
    EXPECT_EQ(ergebnis, 27);
}

TEST_F(Dialoge, KritDialogAnzahlUndLangeAntwort) {
    struct Fall {
        int anzahl, sichtbar;
    };
    // The number of answers is held between 1 and 5: 0 shows one button and 6 shows five.
    for (Fall f : {Fall{0, 1}, Fall{6, 5}, Fall{5, 5}}) {
        int sichtbar = 0;
        fuehren([&](QDialog& d) {
            for (QRadioButton* r : static_cast<TAuswahlDialog&>(d).RadioButton)
                sichtbar += r->isVisible();
            QTest::keyClick(&d, Qt::Key_Return);
        });
        // 0 matches none of the codes, so the first answer is preselected and its code 1 comes
        // back.
        Word ergebnis = 0;
        KritDialogAnzeigen("?", "1", "2", "3", "4", "5", 1, 2, 3, 4, 5, ergebnis,
                           static_cast<Byte>(f.anzahl));
        EXPECT_EQ(sichtbar, f.sichtbar) << f.anzahl;
        EXPECT_EQ(ergebnis, 1);
    }
    int breite = 0, bildschirm = 0;
    fuehren([&](QDialog& d) {
        breite = d.width();
        bildschirm = d.screen()->geometry().width();
        QTest::keyClick(&d, Qt::Key_Return);
    });
    Word ergebnis = 2;
    // The answer of 400 letters would need more room than the screen has, so the width stops at
    // the limit. The incoming 2 preselects this long answer and Enter returns it unchanged.
    KritDialogAnzeigen("?", "kurz", QString(400, u'W'), "", "", "", 1, 2, 38, 38, 38, ergebnis, 2);
    EXPECT_EQ(ergebnis, 2);
    EXPECT_EQ(breite, RundenGeradeInt(bildschirm * 0.9L)) << "90 % of the screen";
}

TEST_F(Dialoge, SelDialogZeilenTastenUndDialogText) {
    QStringList sichtbareZeilen;
    fuehren([&](QDialog& d) {
        auto& s = static_cast<TSelDialog&>(d);
        // Rows count from 1 to 7 in the panel, label and edit arrays, so index 0 is not used for a
        // row.
        for (std::size_t i = 1; i <= 7; ++i)
            if (s.PanelE[i]->isVisible()) sichtbareZeilen << s.PanelE[i]->objectName();
        // The first two texts form the title, with an empty line ahead of them; the row labels
        // start with the third text.
        EXPECT_EQ(s.Titel->text(), QStringLiteral("\r\nAusgabegrenzen\r\nbitte eingeben"));
        EXPECT_EQ(s.Label[1]->text(), QStringLiteral("Klassen"));
        EXPECT_EQ(s.EditE[1]->text(), QStringLiteral("5")) << "shown trimmed";
        s.EditE[1]->clear();
        // Real key events are sent because the filter works on typing. Of the seven characters
        // only the four digits get through.
        QTest::keyClicks(s.EditE[1], "1a2.3,4");
        EXPECT_EQ(s.EditE[1]->text(), QStringLiteral("1234"))
            << "integer row drops letters and separators";
        s.EditE[2]->clear();
        // The first point turns into a comma, the x is dropped, and the last point is refused
        // because the number already has its separator.
        QTest::keyClicks(s.EditE[2], "2.5E3x.");
        EXPECT_EQ(s.EditE[2]->text(), QStringLiteral("2,5E3")) << "real row: '.' becomes ',' once";
        // Row 3 has neither mark, so it takes free text, added here behind the preset abc.
        QTest::keyClicks(s.EditE[3], " frei!");
        QTest::keyClick(&d, Qt::Key_Return);
    });
    QStringList werte{"  5 ", "1", "abc"};
    // The braces clear all marks; each row is then marked by its own index, starting at 1.
    GanzTyp ganz{}, real{};
    ganz[1] = true;
    real[2] = true;
    const QStringList texte{"Ausgabegrenzen", "bitte eingeben", "Klassen", "Grenze", "Text"};
    ASSERT_TRUE(SelDialogZahlenEingabeOhneDatum(werte, 3, texte, ganz, real));
    EXPECT_EQ(sichtbareZeilen, (QStringList{"PanelE1", "PanelE2", "PanelE3"}));
    EXPECT_EQ(werte, (QStringList{"1234", "2,5E3", "abc frei!"}));
    // A line break follows each value, the last one included, so anyone splitting this text gets
    // an empty piece at the end.
    EXPECT_EQ(LetzterDialogText, QStringLiteral("1234\r\n2,5E3\r\nabc frei!\r\n"));

    fuehren([](QDialog& d) { QTest::keyClick(&d, Qt::Key_Return); });
    QStringList zwei{"v1", "v2"};
    ASSERT_TRUE(SelDialogTextEingabe(zwei, 2, {"T1", "T2", "a", "b"}));
    EXPECT_EQ(LetzterDialogText, QStringLiteral("v1\r\nv2\r\n"));
}

TEST_F(Dialoge, SelDialogAbbruchUndFelder) {
    // Cancelling still leaves the values trimmed; the shared text stays as it was.
    LetzterDialogText = QStringLiteral("alt");
    fuehren([](QDialog& d) {
        auto& s = static_cast<TSelDialog&>(d);
        s.EditE[1]->setText(QStringLiteral("geändert"));
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    QStringList werte{"  a\t", " b "};
    // The changed text of row 1 is thrown away on Esc, but the caller's list has already been
    // trimmed by then. Code that needs the original blanks must keep a copy.
    EXPECT_FALSE(SelDialogListenEingabe(werte, {"T1", "T2", "L1", "L2"}));
    EXPECT_EQ(werte, (QStringList{"a", "b"}));
    EXPECT_EQ(LetzterDialogText, QStringLiteral("alt"));

    // A row that does not take part shows nothing and keeps its value.
    fuehren([](QDialog& d) {
        auto& s = static_cast<TSelDialog&>(d);
        EXPECT_TRUE(s.EditE[2]->text().isEmpty());
        EXPECT_TRUE(s.Label[2]->text().isEmpty());
        s.EditE[1]->setText(QStringLiteral("7"));
        // Row 2 has no mark in the field list, so the 99 typed here is ignored and the caller's 2
        // stays.
        s.EditE[2]->setText(QStringLiteral("99"));
        QTest::keyClick(&d, Qt::Key_Return);
    });
    GanzTyp felder{};
    felder[1] = true;
    QStringList zahlen{"1", "2"};
    ASSERT_TRUE(
        SelDialogZahlenEingabe(zahlen, 2, {"A", "B", "x", "y"}, GanzTyp{}, GanzTyp{}, felder));
    EXPECT_EQ(zahlen, (QStringList{"7", "2"}));

    // Fewer values than rows: the missing ones are empty, no crash.
    fuehren([](QDialog& d) { QTest::keyClick(&d, Qt::Key_Return); });
    // One value for three rows: the list is filled up to three entries and comes back longer than
    // it went in.
    QStringList kurz{"x"};
    ASSERT_TRUE(SelDialogTextEingabe(kurz, 3, {}));
    EXPECT_EQ(kurz, (QStringList{"x", "", ""}));
}

TEST_F(Dialoge, ZahlenFelderAbfragenErsetztNurMitOK) {
    // OK: the titles, labels and presets show; the marks hold per row; the texts come back.
    fuehren([](QDialog& d) {
        auto& s = static_cast<TSelDialog&>(d);
        EXPECT_EQ(s.Titel->text(), QStringLiteral("\r\nKopf\r\nFrage ?"));
        EXPECT_EQ(s.Label[2]->text(), QStringLiteral("X: "));
        EXPECT_EQ(s.EditE[2]->text(), QStringLiteral("1,5"));
        EXPECT_TRUE(s.PanelE[3]->isVisible());
        EXPECT_FALSE(s.PanelE[4]->isVisible());
        s.EditE[1]->clear();
        // Row 1 takes whole numbers, so the letter and the point vanish and 7 and 5 close up to
        // 75.
        QTest::keyClicks(s.EditE[1], "7x.5");
        s.EditE[2]->clear();
        // Row 2 takes real numbers: the point becomes a comma and the letter is dropped.
        QTest::keyClicks(s.EditE[2], "2.5a");
        s.EditE[3]->setText(QStringLiteral(" u "));
        QTest::keyClick(&d, Qt::Key_Return);
    });
    GanzTyp ganz{}, real{};
    ganz[1] = real[2] = true;
    const QStringList labels{"N: ", "X: ", "Lage"};
    QStringList werte{"3", "1,5", "O"};
    ASSERT_TRUE(ZahlenFelderAbfragen(QStringLiteral("Kopf"), QStringLiteral("Frage ?"), werte, ganz,
                                     real, labels));
    EXPECT_EQ(werte, (QStringList{"75", "2,5", "u"}));

    // Cancel: false and the values as they were, untrimmed.
    fuehren([](QDialog& d) {
        static_cast<TSelDialog&>(d).EditE[1]->setText(QStringLiteral("9"));
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    // The blanks around the 3 are there to show that this function leaves the list alone on
    // cancel, whereas SelDialogListenEingabe trims it.
    QStringList vorher{" 3 ", "1,5", "O"};
    QStringList abgebrochen = vorher;
    EXPECT_FALSE(ZahlenFelderAbfragen(QStringLiteral("Kopf"), QString(), abgebrochen, ganz, real,
                                      labels));
    EXPECT_EQ(abgebrochen, vorher);
}

TEST_F(Dialoge, MehrfachEingabeUndReelleWerte) {
    // Eight fields: the message, and the dialog all the same with seven rows.
    int dialoge = 0;
    // This handler stays in place for the next query too, so the counter would notice a dialog
    // that should not open.
    fuehren([&](QDialog& d) {
        ++dialoge;
        auto& s = static_cast<TSelDialog&>(d);
        EXPECT_TRUE(s.PanelE[7]->isVisible());
        EXPECT_EQ(s.EditE[7]->text(), QStringLiteral("g"));
        QTest::keyClick(&d, Qt::Key_Return);
    });
    QStringList acht{"a", "b", "c", "d", "e", "f", "g", "h"};
    GanzTyp keine{};
    EXPECT_TRUE(MehrfachEingabe(acht, 8, {"T1", "T2"}, keine));
    EXPECT_EQ(dialoge, 1);
    // The list must not be empty before its last entry is read, so this check stops the test if no
    // message came.
    ASSERT_FALSE(dienste.boxen.empty());
    EXPECT_EQ(dienste.boxen.back().text, QStringLiteral("Fragenanzahl zu groß !"));
    EXPECT_TRUE(LetzterDialogText.startsWith(QStringLiteral("a\r\nb\r\n")));

    // Seven real values: the message, no dialog, false, the values kept.
    std::vector<TReellerWert> sieben(7, TReellerWert{1.5});
    // The count is taken first because the message about too many fields is already in the list.
    const std::size_t boxenVorher = dienste.boxen.size();
    // Here too many values stop the query altogether, while MehrfachEingabe only warns and goes on
    // with seven rows.
    EXPECT_FALSE(ReelleWerteAbfragen(QStringLiteral("K"), QString(), sieben, {}));
    EXPECT_EQ(dialoge, 1);
    ASSERT_EQ(dienste.boxen.size(), boxenVorher + 1);
    EXPECT_EQ(dienste.boxen.back().text,
              QStringLiteral("Maximale Anzahl von Eingabewerten überschritten !"));
    EXPECT_EQ(sieben[0].wert, 1.5);

    // Two values: the whole one in a whole-number row without decimals, a text that is no
    // number gives 0.
    fuehren([&](QDialog& d) {
        auto& s = static_cast<TSelDialog&>(d);
        EXPECT_EQ(s.EditE[1]->text(), QStringLiteral("3"));
        EXPECT_TRUE(s.GanzeZahlen[1]);
        EXPECT_TRUE(s.RealZahlen[2]);
        s.EditE[1]->setText(QStringLiteral("4"));
        s.EditE[2]->setText(QStringLiteral("-"));
        QTest::keyClick(&d, Qt::Key_Return);
    });
    // The second member marks a whole number. It decides which filter the row gets and that 3 is
    // shown without a decimal part.
    std::vector<TReellerWert> zwei{{3, true, 15, 4}, {2.25, false, 15, 2}};
    ASSERT_TRUE(ReelleWerteAbfragen(QStringLiteral("K"), QString(), zwei, {"N", "X"}));
    EXPECT_EQ(zwei[0].wert, 4);
    // The call still returns true, so the caller cannot tell an unreadable entry from a real 0.
    EXPECT_EQ(zwei[1].wert, 0);
}

TEST_F(Dialoge, SelDialogHoeheFolgtDenZeilen) {
    int hoehe3 = 0, hoehe7 = 0;
    fuehren([&](QDialog& d) { hoehe3 = d.height(); });
    QStringList w3{"", "", ""};
    SelDialogTextEingabe(w3, 3, {});
    fuehren([&](QDialog& d) { hoehe7 = d.height(); });
    // Nine rows are asked for, but the dialog stops at seven. The difference to the first dialog
    // is therefore four rows of 25 pixels, not six.
    QStringList w9(9);
    SelDialogTextEingabe(w9, 9, {});
    EXPECT_EQ(hoehe7 - hoehe3, 4 * 25);
}

TEST_F(Dialoge, FehlerListe) {
    QString memo;
    QString titel, reiter;
    // The same handler serves both accepted calls below and overwrites the three variables each
    // time.
    fuehren([&](QDialog& d) {
        auto& f = static_cast<TFehlerAnzeigeDlg&>(d);
        memo = f.Memo1->toPlainText();
        titel = f.windowTitle();
        reiter = f.PageControl1->tabText(0);
        QTest::keyClick(&d, Qt::Key_Return);
    });
    // Empty texts for title and tab are replaced by the defaults checked below.
    EXPECT_TRUE(FehlerListeAnzeigen("Zeile 1\r\nZeile 2", "", ""));
    // The text widget returns plain line feeds, although the message came in with CR and LF.
    EXPECT_EQ(memo, QStringLiteral("Zeile 1\nZeile 2"));
    EXPECT_EQ(titel, QStringLiteral("Fehlermeldungen"));
    EXPECT_TRUE(reiter.startsWith(QStringLiteral("Fehler")));
    EXPECT_TRUE(FehlerListeAnzeigen("", "Import", "Liste"));
    // An empty text also proves that the second dialog was opened, since the variable still held
    // the two lines.
    EXPECT_EQ(memo, QString());
    EXPECT_EQ(titel, QStringLiteral("Import"));
    EXPECT_TRUE(reiter.startsWith(QStringLiteral("Liste")));
    fuehren([](QDialog& d) { d.close(); });
    // Closing the window without the button counts as not confirmed.
    EXPECT_FALSE(FehlerListeAnzeigen("x", "", ""));
}

TEST_F(Dialoge, ExportGroesse) {
    int b = 0, h = 0;
    fuehren([&](QDialog& d) {
        auto& f = static_cast<TFensterGroesseDlg&>(d);
        b = f.BreiteSpin->value();
        h = f.HoeheSpin->value();
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Größe für Grafikexport vorgeben"));
        EXPECT_FALSE(f.Button1->isVisible());
        // Choosing a list entry alone changes nothing yet: the first button clicked below takes
        // its size over, the second confirms the dialog. Row 6 is the entry for 1366 x 768.
        f.ListBox1->setCurrentRow(6);
        QTest::mouseClick(f.cxButton2, Qt::LeftButton);
        QTest::mouseClick(f.Button3, Qt::LeftButton);
    });
    GrafikExportGroesseSetzen(true);
    EXPECT_TRUE(GrafikExportGroesseVorgeben());
    EXPECT_EQ(std::pair(b, h), std::pair(800, 600));
    EXPECT_EQ(std::pair(DienstOptionen.grafikExportBreite, DienstOptionen.grafikExportHoehe),
              std::pair(1366, 768));
    EXPECT_EQ(std::pair(GrafikExportBreiteAktuell, GrafikExportHoeheAktuell), std::pair(1366, 768));
    // Cancel keeps the options and still sets the export size from them.
    fuehren([](QDialog& d) {
        // The 10 must not get into the options, because the dialog is closed without confirming.
        static_cast<TFensterGroesseDlg&>(d).BreiteSpin->setValue(10);
        d.close();
    });
    GrafikExportGroesseSetzen(true);
    EXPECT_FALSE(GrafikExportGroesseVorgeben());
    EXPECT_EQ(DienstOptionen.grafikExportBreite, 1366);
    EXPECT_EQ(GrafikExportBreiteAktuell, 1366);
    // The screen button takes the monitor size.
    TFensterGroesseDlg d;
    // Called directly on a dialog that is not running, so no button or handler is needed.
    d.BildschirmAufloesungUebernehmen();
    EXPECT_EQ(d.BreiteSpin->value(), d.screen()->geometry().width());
}

TEST_F(Dialoge, WartefensterZaehltSekunden) {
    dienste.tick = 1000; // the environment's tick counter, set by the test
    WarteFensterZeigen("Bitte warten", "Daten werden gelesen", true);
    ASSERT_TRUE(Fwait);
    EXPECT_TRUE(Fwait->isVisible());
    EXPECT_EQ(Fwait->Label1->text(), QStringLiteral("Daten werden gelesen"));
    // The panel with the seconds stays hidden until the timer has fired for the first time.
    EXPECT_FALSE(Fwait->Panel2->isVisible());
    for (auto [ms, text] :
         {std::pair{2400, "2 Sek."}, std::pair{2500, "2 Sek."}, std::pair{3500, "4 Sek."}}) {
        // Elapsed time is the tick count less the 1000 at opening, rounded to whole seconds with
        // halves going to the even number: 2500 ms gives 2, 3500 ms gives 4.
        dienste.tick = 1000 + ms;
        // The timer handler is called by hand, so the test needs no real waiting.
        Fwait->Timer1Timer();
        EXPECT_EQ(Fwait->Panel2->text(), QString::fromLatin1(text));
    }
    EXPECT_TRUE(Fwait->Panel2->isVisible());
    StartAbgeschlossen = false;
    WarteFensterSchliessen();
    EXPECT_FALSE(Fwait);
    EXPECT_TRUE(StartAbgeschlossen);
    // Without an open window the flag and the status text are still set.
    StartAbgeschlossen = false;
    // Earlier status texts are cleared so that the single empty text below can only come from the
    // second closing call.
    dienste.hauptform.clear();
    WarteFensterSchliessen();
    EXPECT_TRUE(StartAbgeschlossen);
    EXPECT_EQ(statusTexte(), QStringList{QString()});
    StartWarteFensterZeigen();
    ASSERT_TRUE(Fwait);
    EXPECT_EQ(Fwait->windowTitle(), QStringLiteral("Programm  wird gestartet"));
    EXPECT_TRUE(Fwait->Label1->text().endsWith(QStringLiteral("Bitte warten...")));
    WarteFensterSchliessen();
}

TEST_F(Dialoge, StartFensterUeberDenUmgebungsPort) {
    // The environment's start-up calls its port; the controls answer it with their window.
    TIniDatei ini(ini_dir.filePath("t.INI"));
    // This connects the window functions to the start-up port; before the matching exit call, the
    // port opens the real wait window.
    ControlsInitialisieren(ini);
    StartFensterZeigen();
    ASSERT_TRUE(Fwait);
    WarteFensterSchliessen();
    ControlsFinalisieren();
    StartFensterZeigen();
    EXPECT_FALSE(Fwait) << "after the exit the port is headless again";
}

TEST_F(Dialoge, WartefensterMittigUeberHauptfenster) {
    QWidget haupt;
    haupt.setGeometry(100, 50, 1000, 700);
    // The global points to a widget on the stack, so it must be set back to null before the test
    // returns.
    HauptFormular = &haupt;
    WarteFensterZeigen("t", "x", false);
    ASSERT_TRUE(Fwait);
    // QRect::center rounds down, so the two centres may differ by one pixel each way.
    EXPECT_LE((Fwait->geometry().center() - haupt.frameGeometry().center()).manhattanLength(), 2);
    WarteFensterSchliessen();
    HauptFormular = nullptr;
}

TEST_F(Dialoge, MeldungsfensterZeigtDieArtUndGibtDenKnopfZurueck) {
    MeldungsFensterAnschliessen();
    // A Yes/No question: caption, text and the pressed button's result.
    QString titel, text;
    fuehren([&](QDialog& d) {
        auto& box = static_cast<QMessageBox&>(d);
        titel = box.windowTitle();
        text = box.text();
        // The button is clicked inside the handler, because the question blocks until the box is
        // closed.
        box.button(QMessageBox::No)->click();
    });
    EXPECT_FALSE(FrageJaNein(QStringLiteral("Weiter?")));
    EXPECT_EQ(titel, QStringLiteral("Bestätigen"));
    EXPECT_EQ(text, QStringLiteral("Weiter?"));

    fuehren([](QDialog& d) { static_cast<QMessageBox&>(d).button(QMessageBox::Yes)->click(); });
    EXPECT_TRUE(FrageJaNein(QStringLiteral("Weiter?")));

    // An error box always shown: OK; closed without a button it still answers OK.
    fuehren([&](QDialog& d) {
        titel = d.windowTitle();
        d.close();
    });
    // The second argument selects the kind of message, here the one with the error caption.
    EXPECT_EQ(MeldungImmer(QStringLiteral("Kaputt"), 1), MeldungsErgebnis::Ok);
    EXPECT_EQ(titel, QStringLiteral("Fehler"));
    // Takes the message window off again, so that later tests do not open real boxes.
    MeldungsFensterLoesen();
}

TEST_F(Dialoge, PlattformPumpeErkenntEscUndSetztDenWarteCursor) {
    PlattformAnschliessen();
    QWidget w;
    w.show();
    EXPECT_FALSE(NachrichtenVerarbeitenTaste(27));
    // The event is only queued, so it is still waiting when the next call processes messages, like
    // a key pressed during long work. Qt takes over the event and deletes it, which is why it must
    // come from the heap.
    QCoreApplication::postEvent(&w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    EXPECT_TRUE(NachrichtenVerarbeitenTaste(27));
    // The key is handed over once.
    EXPECT_FALSE(NachrichtenVerarbeitenTaste(27));
    // An Esc handled before the work asks (closing a dialog, leaving an edit) stops nothing.
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(NachrichtenVerarbeitenTaste(27));

    CursorSetzen(1);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    CursorSetzen(0);
    // A null cursor shows that the wait cursor was really removed and none is left on Qt's stack.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // The plain widget from above is still visible, but it does not count as a main window.
    EXPECT_FALSE(HauptfensterVorhanden());
    QMainWindow haupt;
    haupt.show();
    EXPECT_TRUE(HauptfensterVorhanden());
    PlattformLoesen();
}
