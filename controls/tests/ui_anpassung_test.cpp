// Form and frame adaptation, the look pass on Qt widgets, user fonts and PNG files.
#include "bildskalierung.h"
#include "formanpassung.h"
#include "homeordner.h"
#include "schriftpass.h"
#include "ui_fixture.h"

#include <QAbstractItemView>
#include <QBuffer>
#include <QComboBox>
#include <QFile>
#include <QFontDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

using Anpassung = UiTest;

namespace {

// Encodes the image in memory. The PNG colour type follows from the image format, and
// PngDateienSkalieren relies on this to get RGBA, palette and greyscale files. The buffer must be
// open for writing before the image is saved into it.
QByteArray AlsPng(const QImage& bild) {
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    return daten;
}

} // namespace

TEST_F(Anpassung, FormularNachTypUndTagMarken) {
    QWidget form;
    form.setObjectName("Form1");
    auto* knopf = new QPushButton("OK", &form);
    form.show();
    // Type 1 is the scaling pass and type 2 the font pass, as the status texts below show. They
    // run as two calls, the way a form's creation and show handlers would make them.
    FormAnpassenNachTyp(&form, 1);
    FormAnpassenNachTyp(&form, 2);
    // Qt scales every window itself, so the form gets the font mark only.
    EXPECT_EQ(KomponentenTag(&form), 8);
    EXPECT_EQ(HilfeKontext(&form), 5);
    // Each pass sets its status text and clears it again at the end, hence an empty entry after
    // each message.
    EXPECT_EQ(statusTexte(),
              (QStringList{"Skalierung für Form1 ...", "", "Schriftanpassung für Form1 ...", ""}));
    EXPECT_EQ(knopf->font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(knopf->font().pointSize(), 10);
    EXPECT_TRUE(form.updatesEnabled()) << "the redraw lock is released";
}

TEST_F(Anpassung, HauptschalterAus) {
    AnpassungsOptionen.FontAnpassungAktivieren = false;
    QWidget form;
    form.setObjectName("F");
    QFont fett = form.font();
    // Bold is set on purpose: its removal below proves that the form's own font is reset even with
    // the switch off.
    fett.setBold(true);
    form.setFont(fett);
    auto* l = new QLabel("x", &form);
    // Only the family is compared later, because a label without a font of its own follows the
    // weight of its parent, and that changes here.
    const QString vorher = l->font().family();
    SkinFormAnpassen(&form, true, true);
    EXPECT_EQ(HilfeKontext(&form), 5);
    EXPECT_FALSE(form.font().bold()) << "form-level steps still run";
    ASSERT_FALSE(statusTexte().isEmpty());
    EXPECT_EQ(statusTexte().first(), QStringLiteral("Skalierung und Schriftanpassung für F ..."));
    EXPECT_EQ(l->font().family(), vorher);
    // No mark is left, since the walk over the components did not run.
    EXPECT_EQ(KomponentenTag(&form), 0);
}

TEST_F(Anpassung, FrameErzeugerUndFrameAnpassen) {
    // A null frame is accepted and ignored.
    FrameAnpassen(nullptr);
    QWidget form;
    auto* behaelter = new QWidget(&form);
    behaelter->setObjectName("PanelA");
    // The container starts hidden so that the check below can show that creating the frame makes
    // it visible.
    behaelter->hide();
    QFrame* frame = nullptr;
    int einrichtungen = 0;
    // The frame pointer is passed by reference and filled in. The name is the prefix followed by
    // the container's object name, which keeps frames of one kind apart when they sit in different
    // containers.
    FrameErzeugen(frame, behaelter, FrameNameNachBehaelter("WertFrame", behaelter),
                  [&](QFrame&) { ++einrichtungen; });
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->objectName(), QStringLiteral("WertFramePanelA"));
    EXPECT_EQ(frame->parentWidget(), behaelter);
    EXPECT_FALSE(behaelter->isHidden());
    EXPECT_EQ(KomponentenTag(frame), 9);
    // Puts the frame in the state that both adaptation passes leave behind, to see the next call
    // undo it.
    KomponentenTagSetzen(frame, 17);
    QFrame* erster = frame;
    // The pointer is no longer null, so the existing frame is used again and no second child or
    // layout entry appears. The set-up function still runs on each call, so it must cope with a
    // frame that is already set up.
    FrameErzeugen(frame, behaelter, "X", [&](QFrame&) { ++einrichtungen; });
    EXPECT_EQ(frame, erster);
    EXPECT_EQ(behaelter->findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    EXPECT_EQ(behaelter->layout()->count(), 1);
    EXPECT_EQ(KomponentenTag(frame), 9) << "Tag 17 reset to 0, then 9";
    EXPECT_EQ(einrichtungen, 2);
    int zaehler = 0;
    // The counter belongs to the caller and is raised before use, so numbering starts at 1.
    EXPECT_EQ(FrameNameLaufend("RVFrame", zaehler), QStringLiteral("RVFrame1"));
    EXPECT_EQ(FrameNameLaufend("RVFrame", zaehler), QStringLiteral("RVFrame2"));
    new QLabel(frame);
    FrameKomponentenMarkieren(frame);
    EXPECT_EQ(KomponentenTag(frame->findChild<QLabel*>()), 66);
}

TEST_F(Anpassung, LookPassJeKlasse) {
    // Index 1 selects tabs at the bottom, checked below as South.
    AnpassungsOptionen.RegisterPositionsIndex = 1;
    QWidget form;
    auto* label = new QLabel("Titel", &form);
    QFont fett(QStringLiteral("DejaVu Sans"), 7);
    fett.setBold(true);
    label->setFont(fett);
    auto* baum = new QTreeWidget(&form);
    auto* tabelle = new QTableWidget(2, 2, &form);
    auto* memo = new QPlainTextEdit(&form);
    auto* register_ = new QTabWidget(&form);
    register_->addTab(new QWidget, "Daten");
    register_->addTab(new QWidget, "Meine Daten");
    // This title is as short as the first one but has an icon, and a tab with an icon gets no
    // padding.
    register_->addTab(new QWidget, QIcon(QPixmap(8, 8)), "Bild");
    auto* auswahl = new QComboBox(&form);
    auswahl->addItem("a");
    auswahl->view(); // creates the pop-up
    auto* euro = new QLabel("€", &form);
    euro->setFont(QFont(QStringLiteral("Euro Collection Sans"), 7));
    SchriftFormAnpassen(&form);
    EXPECT_EQ(label->font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(label->font().pointSize(), 10);
    EXPECT_TRUE(label->font().bold()) << "style kept";
    EXPECT_TRUE(label->alignment() & Qt::AlignVCenter);
    EXPECT_EQ(baum->font().pointSize(), 12);
    // The row height is 16 + 12 - 5 = 23 for a 12-point tree font. It is stored as a dynamic
    // property on the widget.
    EXPECT_EQ(baum->property("Zeilenhoehe").toInt(), 16 + 12 - 5);
    EXPECT_EQ(tabelle->font().family(), QStringLiteral("DejaVu Sans Mono"));
    // The header has a font size of its own, so it has to be checked apart from the table body.
    EXPECT_EQ(tabelle->horizontalHeader()->font().pointSize(), 11);
    EXPECT_EQ(memo->font().pointSize(), 12);
    EXPECT_EQ(register_->tabPosition(), QTabWidget::South);
    // The short title is padded with three blanks, the longer one below is left alone.
    EXPECT_EQ(register_->tabText(0), QStringLiteral("Daten   "));
    EXPECT_EQ(register_->tabText(1), QStringLiteral("Meine Daten"));
    EXPECT_EQ(register_->tabText(2), QStringLiteral("Bild"));
    EXPECT_EQ(euro->font().family(), QStringLiteral("Euro Collection Sans"));
    // The euro face stays, yet its size goes from 7 to 10 like that of the other label.
    EXPECT_EQ(euro->font().pointSize(), 10);
    // The combo box's pop-up is a window of its own and keeps its frame.
    int popups = 0;
    for (QFrame* f : auswahl->findChildren<QFrame*>()) {
        // The search also returns frames inside the pop-up, so anything that is not a window is
        // skipped. The count afterwards makes sure the loop did check a pop-up.
        if (!f->isWindow()) continue;
        ++popups;
        EXPECT_NE(f->frameShape(), QFrame::NoFrame);
    }
    EXPECT_EQ(popups, 1);
    // A second pass does not append the blanks again.
    SchriftFormAnpassen(&form);
    EXPECT_EQ(register_->tabText(0), QStringLiteral("Daten   "));
    // A top-level widget is skipped with its name as the diagnostic text.
    QLabel allein("x");
    allein.setObjectName("Allein");
    KomponenteSchriftAnpassen(&allein);
    EXPECT_EQ(DiagnoseText, QStringLiteral("Allein"));
}

TEST_F(Anpassung, LookRegelRegistrierenGehtVor) {
    QWidget form;
    auto* knopf = new QPushButton("x", &form);
    // Without a rule for the exact class, the one for the base class applies.
    EXPECT_EQ(LookRegelKlasse(knopf), QStringLiteral("QAbstractButton"));
    int gerufen = 0;
    // The rule refers to a local counter, so it has to be removed before this test returns;
    // otherwise a later pass would call into a dead variable.
    LookRegelRegistrieren("QPushButton", [&](QWidget*) { ++gerufen; });
    KomponenteSchriftAnpassen(knopf);
    EXPECT_EQ(gerufen, 1);
    EXPECT_EQ(LookRegelKlasse(knopf), QStringLiteral("QPushButton"));
    LookRegelEntfernen("QPushButton");
    EXPECT_EQ(LookRegelKlasse(knopf), QStringLiteral("QAbstractButton"));
    KomponenteSchriftAnpassen(knopf);
    EXPECT_EQ(gerufen, 1);
}

TEST_F(Anpassung, FensterGroesseRelativAufMonitor) {
    QWidget form;
    form.resize(800, 600);
    // The size is 0.8 x 1920 = 1536 by 0.95 x 1080 = 1026, and centring then cuts the height to 90
    // %, 972. The position is 10 + (1920 - 1536) / 2 = 202 and 10 + (1080 - 972) / 2 = 64.
    FensterGroesseRelativ(&form, 0.8, 0.95, TRechteck{0, 0, 1920, 1080});
    EXPECT_EQ(form.size(), QSize(1536, 972));
    EXPECT_EQ(form.pos(), QPoint(202, 64));
    // No form is needed when the monitor rectangle is passed in.
    EXPECT_TRUE(KleinerBildschirm(nullptr, TRechteck{0, 0, 1024, 768}));
    EXPECT_FALSE(KleinerBildschirm(nullptr, TRechteck{0, 0, 1920, 1080}));
}

TEST_F(Anpassung, SchriftDialogSpeichertImmer) {
    // The chosen font becomes user font 1 and the output font; the INI file is written.
    fuehren([](QDialog& d) {
        // The cast holds because the call below opens a font dialog. The handler must be installed
        // before that call, which blocks until the dialog ends.
        static_cast<QFontDialog&>(d).setCurrentFont(QFont(QStringLiteral("DejaVu Serif"), 14));
        d.done(QDialog::Accepted);
    });
    QFontDialog dialog;
    EXPECT_TRUE(SchriftDialogAusfuehren(dialog, 1));
    EXPECT_EQ(DatenBasisKomponenten->Schrift(1)->name, QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(DatenBasisKomponenten->Schrift(1)->groesse, 14);
    EXPECT_EQ(Ausgabefont, QStringLiteral("DejaVu Serif"));
    TIniDatei ini(ProgrammIniDatei());
    EXPECT_EQ(ini.ReadInteger("Optionen", "FontSize1", 0), 14);
    // Cancelling keeps the font and still writes the fonts.
    QFile::remove(ProgrammIniDatei());
    fuehren([](QDialog& d) { d.done(QDialog::Rejected); });
    EXPECT_FALSE(SchriftDialogAusfuehren(dialog, 9));
    EXPECT_EQ(DatenBasisKomponenten->Schrift(3)->groesse, 12);
    EXPECT_EQ(TIniDatei(ProgrammIniDatei()).ReadInteger("Optionen", "FontSize3", 0), 12);
    // The output font is global, so the values are put back for the tests that follow.
    Ausgabefont = QStringLiteral("Arial");
    AusgabeFontSize = 8;
}

TEST_F(Anpassung, PngDateienSkalieren) {
    QImage rgba(16, 16, QImage::Format_ARGB32);
    // The half-transparent fill checks that alpha survives the scaling. Since the image has one
    // colour throughout, smoothing must give exactly that colour, right up to the last corner
    // pixel.
    rgba.fill(QColor(10, 20, 30, 128));
    const QImage gross = PngDateiGlattSkalieren(AlsPng(rgba), 32, 32);
    EXPECT_EQ(gross.size(), QSize(32, 32));
    EXPECT_EQ(gross.pixelColor(31, 31), QColor(10, 20, 30, 128));
    QImage palette(4, 4, QImage::Format_Indexed8);
    palette.setColorTable({qRgb(0, 0, 0), qRgb(255, 0, 0)});
    palette.fill(1);
    QImage grau(4, 4, QImage::Format_Grayscale8);
    grau.fill(7);
    for (const QImage& bild : {palette, grau}) {
        TPngBild kopf;
        // The decoder itself accepts palette and greyscale files. It is the scaling that refuses
        // them, so the exception below cannot be blamed on reading.
        ASSERT_TRUE(PngDekodieren(AlsPng(bild), kopf));
        EXPECT_NE(kopf.farbTyp, PngFarbtypRGB);
        try {
            PngDateiGlattSkalieren(AlsPng(bild), 8, 8);
            FAIL() << "colour type " << kopf.farbTyp;
        } catch (const EPngFehler& e) {
            EXPECT_STREQ(e.what(), "Only COLOR_RGBALPHA and COLOR_RGB formats are supported");
        }
    }
    // Bytes that are no PNG at all raise the same exception type.
    EXPECT_THROW(PngDateiGlattSkalieren("kein png", 8, 8), EPngFehler);
}
