// The list dialogs, the file-reference dialog and the number prompt driven offscreen.
#include "dateidialoge.h"
#include "listenwahldialog.h"
#include "registrierung.h"
#include "ui_fixture.h"

#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QTest>
#include <QToolButton>

using DialogWahlUi = UiTest;

TEST_F(DialogWahlUi, ListenAuswahlVerschiebtUndGibtDieListenZurueck) {
    QString zaehler;
    fuehren([&](QDialog& d) {
        auto& l = static_cast<TListenauswahl&>(d);
        EXPECT_EQ(l.windowTitle(), QStringLiteral("Bitte auswählen: Kenngrößen"));
        EXPECT_FALSE(l.IncludeBtn->isEnabled()) << "nothing on the right";
        l.DstList->item(1)->setSelected(true);
        l.DstList->item(3)->setSelected(true);
        QTest::mouseClick(l.ExcludeBtn, Qt::LeftButton);
        EXPECT_EQ(l.DstList->currentRow(), 1);
        zaehler = l.Label2->text();
        EXPECT_TRUE(l.IncludeBtn->isEnabled());
        l.accept();
    });
    QStringList links{"1", "2", "3", "4", "5"}, rechts;
    EXPECT_TRUE(ListenAuswahlDialog(QStringLiteral("Kenngrößen"), QStringLiteral("Ausschließen"),
                                    QStringLiteral("Einschließen"), links, rechts));
    EXPECT_EQ(rechts, (QStringList{"4", "2"}));
    EXPECT_EQ(links, (QStringList{"1", "3", "5"}));
    EXPECT_EQ(ListenwahlRechts, rechts);
    EXPECT_EQ(zaehler, QStringLiteral("Ausgewählt 2 von 5"));

    // ">>" then cancel: the lists still come back, the result is false.
    fuehren([](QDialog& d) {
        auto& l = static_cast<TListenauswahl&>(d);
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
    EXPECT_TRUE(EinzelAuswahlDialog(QStringLiteral("Spalte"), QStringLiteral("fehlt"), false, {"a", "b", "c"}));
    EXPECT_EQ(EinzelwahlText, QStringLiteral("c"));
    EXPECT_EQ(hoehe, 158);

    fuehren([](QDialog& d) {
        auto& e = static_cast<TEinzelwahl&>(d);
        EXPECT_EQ(e.windowTitle(), QStringLiteral("Verteilungstyp"));
        EXPECT_EQ(e.Einzelbox->currentRow(), 1);
    });
    EXPECT_FALSE(EinzelAuswahlDialog(QStringLiteral("Verteilungstyp"), QStringLiteral("b"), true, {"a", "b"}));
    EXPECT_EQ(EinzelwahlText, QStringLiteral("b"));
}

TEST_F(DialogWahlUi, DateiverweisMerktDieWahlJeEndung) {
    QTemporaryDir dir;
    const QString vorhanden = dir.filePath(QStringLiteral("a.tee"));
    QFile(vorhanden).open(QIODevice::WriteOnly);
    const QString fehlt = dir.filePath(QStringLiteral("fehlt.tee"));
    QString filterGewaehlt;
    fuehren([&](QDialog& d) {
        auto& f = static_cast<QFileDialog&>(d);
        filterGewaehlt = f.selectedNameFilter();
        f.selectFile(fehlt);
        static_cast<QDialog&>(f).accept();
    });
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
    RegistryProgrammString(false, QStringLiteral("DateiverweisTEE"), QString());
}

TEST_F(DialogWahlUi, ZahlEingabeMitWiederholung) {
    QStringList eingaben{"abc", "12,5"};
    fuehren([&](QDialog& d) {
        auto& e = static_cast<QInputDialog&>(d);
        EXPECT_EQ(e.labelText(), QStringLiteral("Wert:"));
        e.setTextValue(eingaben.takeFirst());
        e.accept();
    });
    dienste.antworten = {MeldungsErgebnis::Ja};
    Extended wert = 1;
    EXPECT_TRUE(ZahlEingabeDialog(QStringLiteral("Zahl"), QStringLiteral("Wert:"), wert, 0, 0, 0, 100));
    EXPECT_EQ(wert, 12.5L);
    ASSERT_EQ(dienste.boxen.size(), 1u);
    EXPECT_EQ(dienste.boxen[0].text, QStringLiteral("Ungültige Zahleneingabe !\r\nEingabe Wiederholen ?"));
}
