/*
 * Builds the about box and runs it. The constructor creates the widgets and sets the fixed texts;
 * AboutBoxZeigen() then fills in the version, language and maker's data and hands the box to
 * DialogLauf(). AboutBoxDU points to the box from just after its construction until its destructor
 * clears it.
 */
#include "aboutbox.h"

#include "dateidialoge.h"
#include "fensteranbindung.h"
#include "werkzeuge.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSvgRenderer>

TAboutBoxDU* AboutBoxDU = nullptr;

namespace {

// The product family's logo from the resources, painted at `seite` pixels.
QPixmap Logo(int seite) {
    QPixmap bild(seite, seite);
    // A new pixmap's content is undefined, so without this fill stray pixels could show around the
    // logo.
    bild.fill(Qt::transparent);
    QSvgRenderer svg(QStringLiteral(":/reports/bilder/kxvlogo.svg"));
    QPainter maler(&bild);
    svg.render(&maler);
    return bild;
}

// With `punkte` at 0 the label keeps its default font size.
QLabel* Fett(const QString& text, QWidget* eltern, int punkte = 0) {
    auto* l = new QLabel(text, eltern);
    QFont f = l->font();
    f.setBold(true);
    if (punkte > 0) f.setPointSize(punkte);
    l->setFont(f);
    return l;
}

} // namespace

TAboutBoxDU::TAboutBoxDU(QWidget* parent) : TBasisDialog(parent) {
    setWindowTitle(QStringLiteral("Über ") + ProduktName);
    setSizeGripEnabled(false);
    auto* raster = new QGridLayout(this);
    ProductName = Fett(ProduktName, this, 16);
    Label2 = Fett(QStringLiteral("Verfahren"), this);
    // This text is replaced by the edition at the end of the constructor.
    Label1 = Fett(QStringLiteral("Programmversion"), this);
    VersionsLabel = Fett(QStringLiteral("Programmversion"), this);
    Label4 = new QLineEdit(this);
    Label4->setReadOnly(true);
    Label4->setFrame(false);
    SprachLabel = Fett(QStringLiteral("Windows-Sprache"), this);
    Copyright = Fett(QStringLiteral("Copyright © ") + HerstellerText, this);

    Panel5 = new QWidget(this);
    auto* panel = new QHBoxLayout(Panel5);
    panel->setContentsMargins(0, 0, 0, 0);
    Image_TLX = new QLabel(Panel5);
    Image_TLX->setPixmap(Logo(64));
    Image_TLX->setAlignment(Qt::AlignTop);
    // Stays hidden until showEvent(); a hidden widget takes no room in the layout.
    Image_TLX->hide();
    Memo1 = new QPlainTextEdit(Panel5);
    Memo1->setReadOnly(true);
    // Five line spacings, so 80 pixels for a spacing of 16; longer text scrolls.
    Memo1->setFixedHeight(Memo1->fontMetrics().lineSpacing() * 5);
    panel->addWidget(Image_TLX);
    panel->addWidget(Memo1, 1);

    OKButton = new QPushButton(QStringLiteral("Schließen"), this);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, [this] {
        LeereInfoProzedur(0);
        accept();
    });

    raster->addWidget(ProductName, 0, 0, 1, 2);
    raster->addWidget(Label2, 1, 0);
    raster->addWidget(Label1, 1, 1);
    raster->addWidget(VersionsLabel, 2, 0);
    raster->addWidget(Label4, 2, 1);
    raster->addWidget(SprachLabel, 3, 0, 1, 2);
    raster->addWidget(Copyright, 4, 0, 1, 2);
    raster->addWidget(Panel5, 5, 0, 1, 2);
    raster->addWidget(OKButton, 6, 1, Qt::AlignRight);
    raster->setColumnStretch(1, 1);
    // The edition.
    Label1->setText(QStringLiteral("Standard"));
    setMinimumWidth(420);
}

TAboutBoxDU::~TAboutBoxDU() {
    // The comparison keeps one box's destruction from clearing a pointer that has since been set
    // to another box.
    if (AboutBoxDU == this) AboutBoxDU = nullptr;
}

void TAboutBoxDU::showEvent(QShowEvent* e) {
    TBasisDialog::showEvent(e);
    Image_TLX->show();
}

QString SystemSprachText() {
    const QLocale system = QLocale::system();
    // The C locale has no native name: its language's name stands in.
    QString name = system.nativeLanguageName();
    if (name.isEmpty()) name = QLocale::languageToString(system.language());
    return QStringLiteral("System: ") + name.left(100);
}

QString HerstellerDatenText(const QString& webAdresse, const QString& supportAdresse) {
    // Joining a list leaves no blank line for a missing address: with only the support address
    // given, the name is followed directly by "E-Mail: ".
    QStringList zeilen{HerstellerText};
    if (!webAdresse.isEmpty()) zeilen << QStringLiteral("Web: ") + webAdresse;
    if (!supportAdresse.isEmpty()) zeilen << QStringLiteral("E-Mail: ") + supportAdresse;
    return zeilen.join(u'\n');
}

void AboutBoxZeigen(const QString& webAdresse, const QString& supportAdresse) {
    // The box lives on the stack and is destroyed on return, before its parent could delete it, so
    // it has to stay in scope for the whole dialog run.
    TAboutBoxDU box(Hauptfenster());
    AboutBoxDU = &box;
    box.Label4->setText(ProgrammVersionsText(true, false));
    box.SprachLabel->setText(SystemSprachText());
    box.Memo1->setPlainText(HerstellerDatenText(webAdresse, supportAdresse));
    // Comes after the texts are set, so that the size is computed from them.
    box.adjustSize();
    DialogLauf(box);
}
