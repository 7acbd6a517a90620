/*
 * Builds a small modal prompt for one line of text, and paints text turned a quarter to the left
 * in a free rectangle or a grid cell. Both prompt functions end in the same dialog, which lives on
 * the stack of the call: the captions go in before it runs and the text is read out before it is
 * destroyed. The painting functions get a position from the grid routines, move and turn the
 * painter there and restore its state before they return.
 */
#include "sqleingabe.h"

#include "formanpassung.h"
#include "gridroutinen.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A QRect at x 0 with width 20 has right() 19; the added 1 gives 20, so right minus left is the
// true width.
TRandRechteck Rand(const QRect& r) {
    // Right and bottom just outside, as the drawing rules count them.
    return {r.left(), r.top(), r.right() + 1, r.bottom() + 1};
}

} // namespace

TSQLEingabe::TSQLEingabe(QWidget* parent)
    : TBasisDialog(parent),
      GroupBox1(new QGroupBox(this)),
      Label1(new QLabel(QStringLiteral("SQL-Abfrage"), GroupBox1)),
      Panel2(new QLabel(QStringLiteral("Bezeichnung"), GroupBox1)),
      Edit1(new QLineEdit(GroupBox1)),
      OKBtn(new QPushButton(QStringLiteral("OK"), this)),
      CancelBtn(new QPushButton(QStringLiteral("Abbrechen"), this)) {
    setObjectName(QStringLiteral("SQLEingabe"));
    setWindowTitle(QStringLiteral("SQL-Abfrage editieren"));
    setWindowFlag(Qt::Tool);
    setSizeGripEnabled(true);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    Panel2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Panel2->setWordWrap(true);
    auto* gruppe = new QVBoxLayout(GroupBox1);
    gruppe->addWidget(Label1);
    gruppe->addWidget(Panel2);
    gruppe->addWidget(Edit1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(OKBtn);
    knoepfe->addWidget(CancelBtn);
    auto* ganz = new QVBoxLayout(this);
    ganz->addWidget(GroupBox1);
    ganz->addLayout(knoepfe);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &TSQLEingabe::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &TSQLEingabe::reject);
    resize(420, sizeHint().height());
}

void TSQLEingabe::showEvent(QShowEvent* e) {
    SchriftFormAnpassen(this);
    // The field takes the focus at each show, so typing goes there and not to a button.
    Edit1->setFocus();
    TBasisDialog::showEvent(e);
}

bool EingabeAbfrage(bool abbruchSichtbar, const QString& titel, const QString& hinweis,
                    QString& text, const QString& label, const QString& vorgabe) {
    TSQLEingabe dialog(HauptFormular);
    dialog.setWindowTitle(titel);
    dialog.Panel2->setText(QString(hinweis).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    dialog.Label1->setText(label);
    dialog.Edit1->setText(vorgabe);
    dialog.CancelBtn->setVisible(abbruchSichtbar);
    const bool ok = DialogLauf(dialog) == 1;
    // On a cancelled prompt the caller's earlier text is overwritten too, so only the return value
    // tells it from an empty line confirmed with OK.
    text = ok ? dialog.Edit1->text() : QString();
    return ok;
}

bool EingabeAbfrageMitAbbruch(const QString& titel, const QString& hinweis, const QString& vorgabe,
                              QString& text, const QString& label) {
    return EingabeAbfrage(true, titel, hinweis, text, label, vorgabe);
}

void SenkrechtenTextZeichnen(QPainter& maler, const QFont& schrift, const QRect& rechteck,
                             const QString& text) {
    if (text.isEmpty()) return;
    maler.save();
    maler.setFont(schrift);
    const QFontMetrics m(schrift);
    // Text length and height are measured unturned in the font being drawn; after the turn the
    // length runs along the vertical side.
    const TPunkt p = SenkrechterTextPunkt(Rand(rechteck), m.horizontalAdvance(text), m.height());
    // The turned text's top left at p: the baseline lies one ascent to the right of it.
    maler.translate(p.x, p.y);
    maler.rotate(-90);
    maler.drawText(0, m.ascent(), text);
    maler.restore();
}

int GridZelleSenkrechtZeichnen(QPainter& maler, const QString& text, int ausrichtung,
                               const QColor& farbe, int groesse, const QString& schriftName,
                               const QRect& rechteck, int spaltenbreite) {
    // The lower limit of 1 is needed because a pixel size must be above zero, which a very narrow
    // column could otherwise miss.
    const int g = std::max(1, SenkrechteSchriftgroesse(groesse, spaltenbreite));
    maler.save();
    // The background is whatever brush the caller has set; with Qt::NoBrush nothing is filled
    // beneath the text.
    maler.fillRect(rechteck, maler.brush());
    QFont schrift(schriftName);
    schrift.setPixelSize(g);
    maler.setFont(schrift);
    maler.setPen(farbe);
    const TPunkt p = SenkrechterZellPunkt(Rand(rechteck), ausrichtung, g, spaltenbreite);
    // The base of the turned text at p; the text reads upward from there.
    maler.translate(p.x + QFontMetrics(schrift).ascent(), p.y);
    maler.rotate(-90);
    maler.drawText(0, 0, text);
    maler.restore();
    return g;
}
