/*
 * Runs the PowerPoint export from one dialog instance that is kept between exports.
 * ChartToPowerpoint, GridToPowerpoint and DBGridToPowerpoint first fetch it with
 * PowerpointDialogBereit and fill in title and text, then call PowerpointExport, which fetches the
 * same instance, fits it to the kind of export, runs it and passes Auswahl to
 * PowerpointExportAusfuehren. The kind travels as a number: 1 for a chart, 2 for a grid, 3 for a
 * query. Settings are loaded when the dialog is built and saved when it is destroyed, and errors
 * on the way end in Geschuetzt.
 */
#include "powerpointdialog.h"

#include "dateidialoge.h"
#include "filtersicherung.h"
#include "formanpassung.h"
#include "grafikbilder.h"
#include "grafikmodell.h"
#include "historycombo.h"
#include "homeordner.h"
#include "meldung.h"
#include "schriftpass.h"
#include "stringtabelle.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <memory>

namespace {

// Owns the single dialog. As a widget it must not outlive the application object, so
// PowerpointDialogFreigeben has to run before the program shuts down.
std::unique_ptr<TPowerPointDialog> Dialog;

QGroupBox* RadioGruppe(const char* name, const QString& titel, const QStringList& knoepfe, QWidget* eltern) {
    auto* g = new QGroupBox(titel, eltern);
    g->setObjectName(QLatin1String(name));
    auto* l = new QVBoxLayout(g);
    // The order of `knoepfe` becomes the index that RadioIndex returns and Auswahl passes on, so
    // inserting or moving a caption changes the meaning of the numbers. Buttons with the same
    // parent exclude one another without a button group.
    for (const QString& k : knoepfe) l->addWidget(new QRadioButton(k, g));
    l->addStretch();
    return g;
}

QSpinBox* Zahlfeld(const char* name, int von, int bis, int wert, QWidget* eltern) {
    auto* s = new QSpinBox(eltern);
    s->setObjectName(QLatin1String(name));
    // The range must come before the value: a new spin box ends at 99, and a larger start value
    // would be cut to that.
    s->setRange(von, bis);
    s->setValue(wert);
    return s;
}

QString GliederungsFilter() { return QStringLiteral("Textdateien (*.TXT);;Alle Dateien (*)"); }

// Runs an export step; an error ends it with a message (nothing is half-written: the files are
// replaced only when written whole).
template <class Schritt>
bool Geschuetzt(Schritt schritt) {
    try {
        return schritt();
    } catch (const std::exception& e) {
        MeldungImmer(QStringLiteral("Der Export nach Powerpoint ist fehlgeschlagen: ") + QString::fromLocal8Bit(e.what()), 1);
    } catch (...) {
        MeldungImmer(QStringLiteral("Der Export nach Powerpoint ist fehlgeschlagen."), 1);
    }
    return false;
}

} // namespace

TPowerPointDialog::TPowerPointDialog(QWidget* parent) : TBasisDialog(parent) {
    setObjectName(QStringLiteral("PowerPointDialog"));
    setWindowTitle(StringTabellenText("Ergebnisexport Powerpoint"));
    auto* haupt = new QVBoxLayout(this);

    auto* titelZeile = new QHBoxLayout;
    titelZeile->addWidget(new QLabel(StringTabellenText("Folientitel"), this));
    HistoryComboBox5 = new THistoryComboBox(this);
    HistoryComboBox5->setObjectName(QStringLiteral("HistoryComboBox5"));
    HistoryComboBox5->setEditable(true);
    HistoryComboBox5->setHistoryId(QStringLiteral("PowerpointFolientitel"));
    HistoryComboBox5->setMinimumWidth(360);
    titelZeile->addWidget(HistoryComboBox5, 1);
    cxButton1 = new QPushButton(StringTabellenText("Achsen"), this);
    cxButton1->setObjectName(QStringLiteral("cxButton1"));
    cxButton1->setToolTip(QStringLiteral("Achsenbezeichnung als\nTitel übernehmen"));
    // TempTitel is read at the click, not when the connection is made, so the button offers the
    // axis titles that ChartToPowerpoint stored last.
    connect(cxButton1, &QPushButton::clicked, this, [this] { ComboBoxTextWaehlen(HistoryComboBox5, TempTitel); });
    titelZeile->addWidget(cxButton1);
    haupt->addLayout(titelZeile);

    auto* gruppen = new QHBoxLayout;
    RadioGroup1 = RadioGruppe("RadioGroup1", StringTabellenText("Text- /Tabellenposition"),
                              {StringTabellenText("Links"), StringTabellenText("Rechts"), StringTabellenText("Unten"),
                               StringTabellenText("Oben"), StringTabellenText("Ohne Text/Tabelle")},
                              this);
    RadioGroup2 = RadioGruppe("RadioGroup2", StringTabellenText("Aufzählungsformat für Text"),
                              {StringTabellenText("Nummerierung"), StringTabellenText("Unnummeriert"), StringTabellenText("Ohne")},
                              this);
    RadioGroup3 = RadioGruppe("RadioGroup3", StringTabellenText("Export als"),
                              {StringTabellenText("Tabelle"), StringTabellenText("Grafik")}, this);
    // Start values by index: 2 is "Unten", 1 is "Unnummeriert", 0 is "Tabelle". They hold unless
    // the settings loaded at the end of the constructor replace them.
    RadioSetzen(RadioGroup1, 2);
    RadioSetzen(RadioGroup2, 1);
    RadioSetzen(RadioGroup3, 0);
    gruppen->addWidget(RadioGroup1);
    gruppen->addWidget(RadioGroup2);
    gruppen->addWidget(RadioGroup3);
    haupt->addLayout(gruppen);

    // The number fields sit in a container of their own so that ArtEinrichten can hide them with
    // one call.
    TabellenVorgaben = new QWidget(this);
    auto* raster = new QGridLayout(TabellenVorgaben);
    raster->setContentsMargins(0, 0, 0, 0);
    SpinEdit1 = Zahlfeld("SpinEdit1", 1, 72, 10, TabellenVorgaben);
    SpinEdit2 = Zahlfeld("SpinEdit2", 0, 100, 1, TabellenVorgaben);
    // The lower bound of 0 is a value with a meaning, all rows on one slide, as the label beside
    // it says.
    SpinEdit3 = Zahlfeld("SpinEdit3", 0, 100000, 12, TabellenVorgaben);
    SpinEdit4 = Zahlfeld("SpinEdit4", 0, 18, 2, TabellenVorgaben);
    KopfzeilenLabel = new QLabel(StringTabellenText("Kopfzeilen"), TabellenVorgaben);
    AlleLabel = new QLabel(StringTabellenText("0=alle"), TabellenVorgaben);
    raster->addWidget(new QLabel(StringTabellenText("Schriftgröße"), TabellenVorgaben), 0, 0);
    raster->addWidget(SpinEdit1, 0, 1);
    raster->addWidget(KopfzeilenLabel, 0, 2);
    raster->addWidget(SpinEdit2, 0, 3);
    raster->addWidget(new QLabel(StringTabellenText("Zeilen pro Folie\n(ohne Kopfzeilen)"), TabellenVorgaben), 1, 0);
    raster->addWidget(SpinEdit3, 1, 1);
    raster->addWidget(AlleLabel, 1, 2);
    raster->addWidget(new QLabel(StringTabellenText("Genauigkeit"), TabellenVorgaben), 2, 0);
    raster->addWidget(SpinEdit4, 2, 1);
    haupt->addWidget(TabellenVorgaben);

    cxCheckBoxPowerpointGrafikFormat = new QCheckBox(StringTabellenText("Grafiken in Bildschirmgröße exportieren"), this);
    cxCheckBoxPowerpointGrafikFormat->setObjectName(QStringLiteral("cxCheckBoxPowerpointGrafikFormat"));
    haupt->addWidget(cxCheckBoxPowerpointGrafikFormat);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The actions belong to the dialog and are only lent to the menu, which is built on the stack
    // at each right click and is gone after exec.
    AlsTextdateiSpeichern = new QAction(StringTabellenText("Als Textdatei speichern"), this);
    AusTextdateiEinlesen = new QAction(StringTabellenText("Aus Textdatei einlesen"), this);
    connect(Memo1, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu menue(Memo1);
        menue.addAction(AlsTextdateiSpeichern);
        menue.addAction(AusTextdateiEinlesen);
        menue.exec(Memo1->mapToGlobal(p));
    });
    connect(AlsTextdateiSpeichern, &QAction::triggered, this, [this] {
        const QString datei = DateiDialogMitModus(false, QStringLiteral("Gliederung speichern"), GliederungsFilter(),
                                                  QStringLiteral("TXT"), QString());
        // An empty file name means the file dialog was cancelled; nothing is written then.
        if (!datei.isEmpty()) GliederungSpeichern(datei, Memo1->toPlainText().split(u'\n'));
    });
    connect(AusTextdateiEinlesen, &QAction::triggered, this, [this] {
        const QString datei = DateiDialogMitModus(true, QStringLiteral("Gliederung einlesen"), GliederungsFilter(),
                                                  QStringLiteral("TXT"), QString());
        QStringList zeilen;
        // The memo is replaced only after the file was read successfully, so a cancel or a failed
        // read leaves the text as it was.
        if (!datei.isEmpty() && GliederungEinlesen(datei, zeilen)) Memo1->setPlainText(zeilen.join(u'\n'));
    });
    haupt->addWidget(Memo1, 1);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    OKBtn = new QPushButton(StringTabellenText("OK"), this);
    CancelBtn = new QPushButton(StringTabellenText("Abbrechen"), this);
    OKBtn->setDefault(true);
    // accept gives the result 1 that PowerpointExport tests for; reject gives 0.
    connect(OKBtn, &QPushButton::clicked, this, &TPowerPointDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &TPowerPointDialog::reject);
    knoepfe->addWidget(OKBtn);
    knoepfe->addWidget(CancelBtn);
    haupt->addLayout(knoepfe);
    // Has to stay the last step: the controls must exist, and the loaded settings must come after
    // the start values set above.
    einstellungen(true);
}

TPowerPointDialog::~TPowerPointDialog() {
    // The child widgets are still there in this body, as QWidget deletes them later, so the
    // settings can be read from them. An exception leaving a destructor would end the program,
    // hence the catch that drops it: failing to save costs only the settings.
    try {
        einstellungen(false);
    } catch (...) {
    }
}

void TPowerPointDialog::showEvent(QShowEvent* e) {
    TBasisDialog::showEvent(e);
    SchriftFormAnpassen(this);
}

// Loads or saves through the same call and the same file name, so both directions stay in step;
// only `laden` and the caption differ. `beschreibung` is required by the call and not used
// afterwards.
void TPowerPointDialog::einstellungen(bool laden) {
    QString beschreibung;
    FilterSicherung(1, true, HomeDateiName(false, QStringLiteral(".OPT"), QStringLiteral("_PowerpointVorgaben")),
                    QString(), this, laden, beschreibung,
                    laden ? StringTabellenText("Filter laden") : StringTabellenText("Filter speichern"));
}

void TPowerPointDialog::ArtEinrichten(int art) {
    // Everything is shown first because the dialog is reused: after a chart export the table
    // fields would otherwise still be hidden in the next grid export.
    for (QWidget* w : std::initializer_list<QWidget*>{RadioGroup1, RadioGroup2, RadioGroup3, TabellenVorgaben,
                                                      AlleLabel, KopfzeilenLabel, SpinEdit2})
        w->setVisible(true);
    if (art == 1) {
        RadioGroup3->setVisible(false);
        TabellenVorgaben->setVisible(false);
        AlleLabel->setVisible(false);
    }
    // A query export has no choice of head rows. The hidden box keeps its value, and Auswahl still
    // reads it.
    if (art == 3) {
        KopfzeilenLabel->setVisible(false);
        SpinEdit2->setVisible(false);
    }
}

TFolienAuswahl TPowerPointDialog::Auswahl() const {
    TFolienAuswahl a;
    a.Titel = HistoryComboBox5->currentText();
    a.Text = Memo1->toPlainText();
    // RadioIndex gives -1 when no button is checked; max turns that into 0, the first entry, so
    // the numbers are never negative. AlsGrafik needs no such step, since -1 is not 1.
    a.Position = std::max(0, RadioIndex(RadioGroup1));
    a.Aufzaehlung = std::max(0, RadioIndex(RadioGroup2));
    a.AlsGrafik = RadioIndex(RadioGroup3) == 1;
    a.Schriftgroesse = SpinEdit1->value();
    a.Kopfzeilen = SpinEdit2->value();
    a.ZeilenProFolie = SpinEdit3->value();
    a.Genauigkeit = SpinEdit4->value();
    a.Bildschirmgroesse = cxCheckBoxPowerpointGrafikFormat->isChecked();
    return a;
}

int TPowerPointDialog::RadioIndex(const QGroupBox* gruppe) {
    // Only direct children count, in the order RadioGruppe created them. With "Rechts" checked in
    // RadioGroup1 the result is 1.
    const auto knoepfe = gruppe->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    for (int i = 0; i < knoepfe.size(); ++i)
        if (knoepfe[i]->isChecked()) return i;
    return -1;
}

void TPowerPointDialog::RadioSetzen(QGroupBox* gruppe, int index) {
    const auto knoepfe = gruppe->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    // An index out of range leaves the selection as it is. Checking one button unchecks its
    // neighbours by itself.
    if (index >= 0 && index < knoepfe.size()) knoepfe[index]->setChecked(true);
}

// Returns the shared dialog, building it on first use. The pointer is borrowed and valid until
// PowerpointDialogFreigeben. If the constructor throws, the result is null and the exports end
// with false.
TPowerPointDialog* PowerpointDialogBereit() {
    try {
        if (!Dialog) Dialog = std::make_unique<TPowerPointDialog>();
    } catch (...) {
        Dialog.reset();
        return nullptr;
    }
    // PowerpointExport runs the dialog anew, so one still on the screen is hidden first.
    if (Dialog->isVisible()) Dialog->hide();
    return Dialog.get();
}

// Destroying the dialog also saves its settings; the next export builds a new one and loads them
// again.
void PowerpointDialogFreigeben() { Dialog.reset(); }

bool PowerpointExport(int art, const TZellenTabelle* grid, QSqlQuery* abfrage, const QImage& bild,
                      const TGrafikModell* chart) {
    return Geschuetzt([&] {
        // Gives the same instance the calling export has just filled, so title, memo and axis
        // title are still in place.
        TPowerPointDialog* d = PowerpointDialogBereit();
        if (!d) return false;
        d->ArtEinrichten(art);
        if (DialogLauf(*d) != 1) return false;
        // Only a confirmed title goes into the history. It is added before the export runs, so it
        // is kept even when the export then throws.
        d->HistoryComboBox5->HistoryAdd();
        PowerpointExportAusfuehren(art, d->Auswahl(), grid, abfrage, bild, chart);
        return true;
    });
}

namespace {

// A non-empty title into the title box (added to its items when missing), memo lines into the
// memo.
void TitelUndMemo(TPowerPointDialog& d, const QString& titel, const QStringList* memo) {
    // An empty title or memo changes nothing, so the dialog keeps what it held from the last
    // export.
    if (!titel.isEmpty()) ComboBoxTextWaehlen(d.HistoryComboBox5, titel);
    if (memo && !memo->isEmpty()) d.Memo1->setPlainText(memo->join(u'\n'));
}

} // namespace

bool ChartToPowerpoint(const TGrafikModell& chart, bool verkleinert) {
    return Geschuetzt([&] {
        // The picture is made before the dialog is fetched; if that throws, the dialog's fields
        // are still unchanged.
        const QImage bild = PowerpointGrafikBild(chart, verkleinert);
        TPowerPointDialog* d = PowerpointDialogBereit();
        if (!d) return false;
        // With a left axis "Umsatz" and a bottom axis "Monat" the button "Achsen" offers "Umsatz -
        // Monat".
        d->TempTitel = chart.Links.Titel + QStringLiteral(" - ") + chart.Unten.Titel;
        QStringList reihen;
        for (const auto& r : chart.Reihen) reihen << r.Titel;
        d->LegendenTitel = reihen.join(u'/');
        // Joins the title lines by blanks and adds the series names: lines "Absatz" and "Inland"
        // with series "A" and "B" give "Absatz Inland/A/B". The memo gets the same title lines one
        // below the other.
        ComboBoxTextWaehlen(d->HistoryComboBox5, chart.Titel.Zeilen.join(u' ') + u'/' + d->LegendenTitel);
        d->Memo1->setPlainText(chart.Titel.Zeilen.join(u'\n'));
        return PowerpointExport(1, nullptr, nullptr, bild, &chart);
    });
}

namespace {

// The grid or query export: the grid's picture for "Grafik", title and memo into the dialog.
bool TabellenExport(int art, const QString& titel, const QStringList* memo, const TZellenTabelle* grid,
                    QSqlQuery* abfrage, QWidget* bildQuelle, const TGrafikModell* chart) {
    return Geschuetzt([&] {
        // Taken before the dialog opens, whatever the user then chooses. Without a source widget
        // an empty picture goes on to the export.
        const QImage bild = bildQuelle ? GetMyFormImage(bildQuelle) : QImage();
        TPowerPointDialog* d = PowerpointDialogBereit();
        if (!d) return false;
        TitelUndMemo(*d, titel, memo);
        return PowerpointExport(art, grid, abfrage, bild, chart);
    });
}

} // namespace

bool GridToPowerpoint(const QString& titel, const QStringList* memo, const TZellenTabelle& grid, QWidget* bildQuelle,
                      const TGrafikModell* chart) {
    // Kind 2 goes with a grid and no query; DBGridToPowerpoint does the reverse with kind 3. Grid
    // and query are passed as addresses, so both must live until the export returns.
    return TabellenExport(2, titel, memo, &grid, nullptr, bildQuelle, chart);
}

bool DBGridToPowerpoint(const QString& titel, const QStringList* memo, QSqlQuery& abfrage, QWidget* bildQuelle,
                        const TGrafikModell* chart) {
    return TabellenExport(3, titel, memo, nullptr, &abfrage, bildQuelle, chart);
}
