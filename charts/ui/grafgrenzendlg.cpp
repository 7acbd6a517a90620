/*
 * Lets the user type the axis limits and increments of a chart and applies them in one step.
 * AusgabebereichDialog fills the fields from the chart, runs the form, collects the texts and
 * hands them on for conversion. While typing, each field's key presses pass through the form's
 * event filter, which drops or replaces single characters. The rounding buttons rewrite only the
 * text of their field, so the chart is not touched before the dialog is confirmed.
 */
#include "grafgrenzendlg.h"

#include "achsenanpassung.h"
#include "achsenregeln.h"
#include "formanpassung.h"
#include "meldung.h"
#include "zahlentext.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The field is created without a parent; addRow gives it to the widget that holds the form layout,
// which then owns and deletes it.
QLineEdit* Feld(QFormLayout* form, const QString& text, const QString& name) {
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    form->addRow(text, edit);
    return edit;
}

QPushButton* RundenKnopf(QFormLayout* form, const QString& hinweis, QLineEdit* edit,
                         const QString& name) {
    auto* knopf = new QPushButton(QStringLiteral("Runden"));
    knopf->setObjectName(name);
    knopf->setToolTip(hinweis);
    // The field serves as context object, so the connection ends with it and the captured pointer
    // is never used after the field is gone.
    QObject::connect(knopf, &QPushButton::clicked, edit,
                     [edit] { edit->setText(EditRundenText(edit->text())); });
    form->addRow(QString(), knopf);
    return knopf;
}

} // namespace

TGrafGrenzenDlg::TGrafGrenzenDlg(QWidget* parent) : TBasisDialog(parent) {
    setWindowTitle(QStringLiteral("Grafikkonfiguration"));
    auto* gruppe = new QGroupBox(QStringLiteral("Ausgabegrenzen für Grafik"));
    auto* felder = new QHBoxLayout(gruppe);
    PanelX = new QWidget;
    PanelX->setObjectName(QStringLiteral("PanelX"));
    auto* formX = new QFormLayout(PanelX);
    Edit2 = Feld(formX, QStringLiteral("Minimum X-Achse"), QStringLiteral("Edit2"));
    Edit3 = Feld(formX, QStringLiteral("Maximum X-Achse"), QStringLiteral("Edit3"));
    Edit6 = Feld(formX, QStringLiteral("Schrittweite X-Achse\r\n(0=autoamtisch)"),
                 QStringLiteral("Edit6"));
    cxButton1 = RundenKnopf(formX, QStringLiteral("Maximum X-Achse \r\naufrunden"), Edit3,
                            QStringLiteral("cxButton1"));
    PanelY = new QWidget;
    PanelY->setObjectName(QStringLiteral("PanelY"));
    auto* formY = new QFormLayout(PanelY);
    Edit4 = Feld(formY, QStringLiteral("Minimum Y-Achse"), QStringLiteral("Edit4"));
    Edit5 = Feld(formY, QStringLiteral("Maximum Y-Achse"), QStringLiteral("Edit5"));
    Edit1 = Feld(formY, QStringLiteral("Schrittweite Y-Achse\r\n(0=autoamtisch)"),
                 QStringLiteral("Edit1"));
    cxButton2 = RundenKnopf(formY, QStringLiteral("Maximum Y-Achse \r\naufrunden"), Edit5,
                            QStringLiteral("cxButton2"));
    cxButton3 = RundenKnopf(formY, QStringLiteral("Schrittweite Y-Achse \r\naufrunden"), Edit1,
                            QStringLiteral("cxButton3"));
    felder->addWidget(PanelX);
    felder->addWidget(PanelY);
    BitBtn6 = new QPushButton(QStringLiteral("Grafik anpassen"));
    BitBtn6->setObjectName(QStringLiteral("BitBtn6"));
    // Enter in a field confirms the dialog through this button.
    BitBtn6->setDefault(true);
    BitBtn1 = new QPushButton(QStringLiteral("Abbrechen"));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    connect(BitBtn6, &QPushButton::clicked, this, &TGrafGrenzenDlg::accept);
    connect(BitBtn1, &QPushButton::clicked, this, &TGrafGrenzenDlg::reject);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(BitBtn6);
    knoepfe->addWidget(BitBtn1);
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(gruppe);
    haupt->addLayout(knoepfe);
    // Comes after both panels are built, since all six fields must exist. A field left out here
    // would accept any character.
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6})
        e->installEventFilter(this);
    FormAnpassenNachTyp(this, 1);
}

// Works on one typed character at a time. Keys without text, such as the arrows, and events with
// several characters are left to the normal handling.
bool ZahlTasteBehandeln(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() != QEvent::KeyPress) return false;
    auto* edit = qobject_cast<QLineEdit*>(objekt);
    const QString text = static_cast<QKeyEvent*>(ereignis)->text();
    if (!edit || text.size() != 1) return false;
    QChar taste = text.at(0);
    // The key is passed by reference and carries the verdict: null means refuse, a different
    // character means replace, and an unchanged one lets the field process the event itself.
    ZahlTasteFuerControl(edit, taste);
    if (taste.isNull()) return true;
    if (taste != text.at(0)) {
        // insert works at the cursor and replaces a selection, just as typing would. Returning
        // true keeps the original key from being entered as well.
        edit->insert(QString(taste));
        return true;
    }
    return false;
}

// The base class sees an event only if the key filter did not handle it.
bool TGrafGrenzenDlg::eventFilter(QObject* objekt, QEvent* ereignis) {
    return ZahlTasteBehandeln(objekt, ereignis) || TBasisDialog::eventFilter(objekt, ereignis);
}

void TGrafGrenzenDlg::showEvent(QShowEvent* e) {
    FormAnpassenNachTyp(this, 2);
    TBasisDialog::showEvent(e);
}

void TGrafGrenzenDlg::resizeEvent(QResizeEvent* e) {
    // Keeps the Y panel at about half the form: a width of 600 gives at least 280.
    PanelY->setMinimumWidth(width() / 2 - 20);
    TBasisDialog::resizeEvent(e);
}

bool AusgabebereichDialog(TGrafikModell& chart) {
    TGrafGrenzenDlg dlg;
    TGrafGrenzenTexte t = GrafGrenzenVorbelegen(chart);
    dlg.Edit2->setText(t.XMin);
    dlg.Edit3->setText(t.XMax);
    dlg.Edit6->setText(t.XSchritt);
    // Without an X axis to set, the X panel is hidden and the form narrowed by the panel's
    // preferred width, but not below 200. A form 640 wide with a panel of 250 becomes 390. The
    // hidden fields keep their preset texts, which are read back unchanged below.
    if (!t.MitX) {
        dlg.PanelX->hide();
        dlg.resize(std::max(200, dlg.width() - dlg.PanelX->sizeHint().width()), dlg.height());
    }
    dlg.Edit4->setText(t.YMin);
    dlg.Edit5->setText(t.YMax);
    dlg.Edit1->setText(t.YSchritt);
    if (DialogLauf(dlg) != 1) return false;
    // The texts go back into the prefilled record, so its MitX flag still tells the conversion
    // whether the X axis takes part.
    t.XMin = dlg.Edit2->text();
    t.XMax = dlg.Edit3->text();
    t.XSchritt = dlg.Edit6->text();
    t.YMin = dlg.Edit4->text();
    t.YMax = dlg.Edit5->text();
    t.YSchritt = dlg.Edit1->text();
    QString fehler;
    // A failed conversion shows its message and ends the call with false. The dialog is not opened
    // again, so the typed texts are gone.
    if (!GrafGrenzenAnwenden(chart, t, fehler)) {
        MeldungImmer(fehler, 1);
        return false;
    }
    return true;
}
