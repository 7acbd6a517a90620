/*
 * Shows the calendar storage as a list of events for a chosen period and carries out the commands
 * around it. Buttons and menu entries pass their caption to Befehl, which picks the action by
 * comparing that text. Changes of the day, the view, a switch or the storage end in Aktualisieren,
 * which rebuilds the list from the storage. Rows hold only an event's index in the storage, so
 * selection, search and report opening all go through that index. The free functions at the end
 * create a frame with its file loaded, or add a single entry with or without a visible frame.
 */
#include "schedulerframe.h"

#include "datetimedlg.h"
#include "dateidialoge.h"
#include "datumtext.h"
#include "dialoglauf.h"
#include "formanpassung.h"
#include "fortschritt.h"
#include "homeordner.h"
#include "kxvcalendar.h"
#include "meldung.h"
#include "rechenanbindung.h"
#include "rechenstatus.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBox>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <map>
#include <memory>

// The default answer is an empty text, which KalendereintragAnlegen takes as cancelled, so with
// this default a call that asks creates no entry.
Port<QString(const QString&, const QString&, const QString&, const QString&)> KalenderEingabeAbfrage{
    "KalenderEingabeAbfrage", PortBedarf::Vorgabe,
    [](const QString&, const QString&, const QString&, const QString&) { return QString(); }};

// SchedulerFrameErzeugen raises this before it names a frame, so the first one ends in 1. The
// hidden frame of KalendereintragAnlegen is not counted.
int SchedulerFrameZaehler = 0;

namespace {

// The navigation bar's groups and their commands.
const std::vector<std::pair<QString, QStringList>>& NavGruppen() {
    // The captions double as command names: Befehl and ExportVonCaption compare them literally, so
    // a changed text must be changed there too. The order matters as well, because the group at
    // index 2 is opened at the start and MenueZeigen takes its first seven entries.
    static const std::vector<std::pair<QString, QStringList>> gruppen{
        {QStringLiteral("Export"),
         {QStringLiteral("Excel"), QStringLiteral("HTML"), QStringLiteral("XML"), QStringLiteral("TEXT"),
          QStringLiteral("Outlook")}},
        {QStringLiteral("Sychronisation"), {QStringLiteral("Kalender mit Outlook"), QStringLiteral("Outlook mit Kalender")}},
        {QStringLiteral("Ansicht"),
         {QStringLiteral("Tagesansicht"), QStringLiteral("Arbeitswoche"), QStringLiteral("Woche"),
          QStringLiteral("Monatsansicht"), QStringLiteral("Jahresansicht"), QStringLiteral("Gehe zu Datum..."),
          QStringLiteral("Termine aktualisieren"), QStringLiteral("Analysereport anzeigen")}},
    };
    return gruppen;
}

// The switches of the bar "Optionen": caption and whether on at first.
const std::vector<std::pair<QString, bool>>& SchalterListe() {
    // Each caption also becomes the object name by which Schalter finds the check box, so renaming
    // one means changing its lookups too.
    static const std::vector<std::pair<QString, bool>> liste{
        {QStringLiteral("Kalenderleiste"), true},   {QStringLiteral("Zusatzinfos"), true},
        {QStringLiteral("Tagesüberblick"), true},   {QStringLiteral("Zeit anzeigen"), true},
        {QStringLiteral("Nur Arbeitszeit"), false}, {QStringLiteral("Minuten anzeigen"), true},
        {QStringLiteral("Auswahl über rechte Maustaste"), false},
    };
    return liste;
}

// Export kinds of the navigation bar's group "Export": file extension and filter.
bool ExportVonCaption(const QString& caption, TKalenderExportArt& art, QString& endung, QString& filter) {
    // For a caption that is no export kind the three output arguments stay as they were.
    static const std::map<QString, std::tuple<TKalenderExportArt, QString, QString>> arten{
        {QStringLiteral("Excel"), {TKalenderExportArt::Excel, QStringLiteral("xlsx"), QStringLiteral("Excel-Arbeitsmappe (*.xlsx)")}},
        {QStringLiteral("HTML"), {TKalenderExportArt::Html, QStringLiteral("html"), QStringLiteral("HTML-Datei (*.html)")}},
        {QStringLiteral("XML"), {TKalenderExportArt::Xml, QStringLiteral("xml"), QStringLiteral("XML-Datei (*.xml)")}},
        {QStringLiteral("TEXT"), {TKalenderExportArt::Text, QStringLiteral("txt"), QStringLiteral("Textdatei (*.txt)")}},
        {QStringLiteral("Outlook"), {TKalenderExportArt::Ics, QStringLiteral("ics"), QStringLiteral("iCalendar-Datei (*.ics)")}},
    };
    const auto it = arten.find(caption);
    if (it == arten.end()) return false;
    std::tie(art, endung, filter) = it->second;
    return true;
}

const QString& IcsFilter() {
    static const QString filter = QStringLiteral("iCalendar-Datei (*.ics)");
    return filter;
}

} // namespace

// The interface has to exist before anything else runs here, because the storage callback,
// TagWaehlen and SchalterAnwenden all work on its widgets. The calendar file is not read here;
// creators call KalenderSpeicherDatei(true) afterwards.
TSchedulerBasisFrame::TSchedulerBasisFrame(QWidget* parent) : QFrame(parent) {
    SpeicherDatei = KalenderSpeicherPfad();
    OberflaecheBauen();
    SchedulerStorage.Geaendert = [this] {
        if (wirdZerstoert_) return;
        StatusAktualisieren();
        Aktualisieren();
    };
    TagWaehlen(QDate::currentDate());
    SchalterAnwenden();
    StatusAktualisieren();
}

// The flag comes first because Aktualisieren and StatusAktualisieren return at once when it is
// set. Then the callback, which holds this frame, is taken out of the storage.
TSchedulerBasisFrame::~TSchedulerBasisFrame() {
    wirdZerstoert_ = true;
    SchedulerStorage.Geaendert = nullptr;
    // A running synchronisation stops as with "Synchronisation beenden".
    if (synchronisiert_) Befehl(QStringLiteral("Synchronisation beenden"));
}

QWidget* TSchedulerBasisFrame::OptionenLeisteBauen() {
    auto* leiste = new QWidget(this);
    leiste->setObjectName(QStringLiteral("Optionen"));
    auto* spalten = new QVBoxLayout(leiste);
    spalten->setContentsMargins(2, 2, 2, 2);
    auto* oben = new QHBoxLayout;
    auto* unten = new QHBoxLayout;
    spalten->addLayout(oben);
    spalten->addLayout(unten);
    // Makes a button in the upper row whose caption is at once its label, its object name and the
    // command it sends.
    auto knopf = [this, oben](const QString& caption) {
        auto* k = new QPushButton(caption, this);
        k->setObjectName(caption);
        connect(k, &QPushButton::clicked, this, [this, caption] { Befehl(caption); });
        oben->addWidget(k);
        return k;
    };
    knopf(QStringLiteral("Analysereport anzeigen"));
    // Kept in a member because Synchronisieren enables it only for the length of a run.
    SyncBeendenKnopf = knopf(QStringLiteral("Synchronisation beenden"));
    SyncBeendenKnopf->setEnabled(false);
    SuchFeld = new QLineEdit(this);
    SuchFeld->setPlaceholderText(QStringLiteral("Ereignis suchen"));
    SuchFeld->setToolTip(QStringLiteral("Ereignis suchen"));
    oben->addWidget(SuchFeld, 1);
    knopf(QStringLiteral("Neue Suche"));
    knopf(QStringLiteral("Weiter suchen"));
    for (const auto& [caption, an] : SchalterListe()) {
        auto* s = new QCheckBox(caption, this);
        s->setObjectName(caption);
        s->setChecked(an);
        // Connected only after setChecked. Switches that start as on would otherwise call
        // SchalterAnwenden now, while the navigator and the memo it shows or hides are not built
        // yet.
        connect(s, &QCheckBox::toggled, this, [this] { SchalterAnwenden(); });
        unten->addWidget(s);
    }
    KalenderSeite = new QComboBox(this);
    KalenderSeite->setToolTip(QStringLiteral("Kalender"));
    KalenderSeite->addItems({QStringLiteral("Kalender links"), QStringLiteral("Kalender rechts")});
    // Connected after addItems for the same reason: filling an empty combo box changes its index
    // from -1 to 0.
    connect(KalenderSeite, &QComboBox::currentIndexChanged, this, [this] { SchalterAnwenden(); });
    unten->addWidget(new QLabel(QStringLiteral("Kalender"), this));
    unten->addWidget(KalenderSeite);
    EreignisseProTag = new QSpinBox(this);
    EreignisseProTag->setRange(1, 20);
    EreignisseProTag->setValue(3);
    connect(EreignisseProTag, &QSpinBox::valueChanged, this, [this] { Aktualisieren(); });
    unten->addWidget(new QLabel(QStringLiteral("Ereignisse pro Tag"), this));
    unten->addWidget(EreignisseProTag);
    unten->addStretch(1);
    return leiste;
}

void TSchedulerBasisFrame::OberflaecheBauen() {
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(OptionenLeisteBauen());

    teiler_ = new QSplitter(Qt::Horizontal, this);
    NavBar = new QToolBox(teiler_);
    for (const auto& [gruppe, befehle] : NavGruppen()) {
        auto* seite = new QWidget(NavBar);
        auto* sl = new QVBoxLayout(seite);
        for (const QString& caption : befehle) {
            auto* k = new QPushButton(caption, seite);
            k->setFlat(true);
            // The prefix keeps these names apart from the option bar's buttons, since
            // "Analysereport anzeigen" occurs in both places.
            k->setObjectName(QStringLiteral("Nav ") + caption);
            connect(k, &QPushButton::clicked, this, [this, caption] { Befehl(caption); });
            sl->addWidget(k);
        }
        sl->addStretch(1);
        NavBar->addItem(seite, gruppe);
    }
    NavBar->setCurrentIndex(2);

    navigator_ = new QWidget(teiler_);
    auto* nl = new QVBoxLayout(navigator_);
    nl->setContentsMargins(0, 0, 0, 0);
    DateNavigator = new TKXVCalendar(navigator_);
    DateNavigator->setMinimumSize(220, 180);
    nl->addWidget(DateNavigator);
    nl->addStretch(1);
    // This is the path by which a newly chosen day reaches the list; TagWaehlen relies on it too.
    connect(DateNavigator->MonthGrid(), &TKXVMonthGrid::OnChange, this, [this] { Aktualisieren(); });

    auto* ansicht = new QWidget(teiler_);
    auto* al = new QVBoxLayout(ansicht);
    al->setContentsMargins(0, 0, 0, 0);
    kopf_ = new QLabel(ansicht);
    kopf_->setStyleSheet(QStringLiteral("font-weight: bold; padding: 3px;"));
    al->addWidget(kopf_);
    Liste = new QTreeWidget(ansicht);
    Liste->setRootIsDecorated(false);
    Liste->setHeaderLabels({QStringLiteral("Beginn"), QStringLiteral("Ende"), QStringLiteral("Betreff"),
                            QStringLiteral("Ort")});
    Liste->setContextMenuPolicy(Qt::CustomContextMenu);
    Liste->header()->setSectionResizeMode(QHeaderView::Interactive);
    Liste->setColumnWidth(0, 130);
    Liste->setColumnWidth(1, 130);
    Liste->setColumnWidth(2, 220);
    al->addWidget(Liste, 1);
    Memo = new QPlainTextEdit(ansicht);
    Memo->setReadOnly(true);
    Memo->setMaximumHeight(90);
    al->addWidget(Memo);
    // Without a usable event, as on a "..." row or after the list is cleared, the memo is emptied.
    connect(Liste, &QTreeWidget::currentItemChanged, this, [this] {
        const TKalenderEreignis* e = AusgewaehltesEreignis();
        Memo->setPlainText(e ? e->titel + QStringLiteral("\n") + e->ort + QStringLiteral("\n") + e->bemerkung
                             : QString());
    });
    // A click on an event offers to open its report.
    connect(Liste, &QTreeWidget::itemClicked, this, [this] { EreignisReportOeffnen(AusgewaehltesEreignis(), true); });
    connect(Liste, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& p) { MenueZeigen(p); });
    // At this moment index 2 is the event view. The splitter stores the factor with the widget, so
    // the view keeps taking the spare width after SchalterAnwenden has moved the navigator.
    teiler_->setStretchFactor(2, 1);
    lay->addWidget(teiler_, 1);

    auto* status = new QStatusBar(this);
    status->setSizeGripEnabled(false);
    statusLabel_ = new QLabel(status);
    status->addWidget(statusLabel_, 1);
    lay->addWidget(status);
}

// Callers use the result without testing it, so the caption must match an entry of SchalterListe
// exactly.
QCheckBox* TSchedulerBasisFrame::Schalter(const QString& caption) const {
    return findChild<QCheckBox*>(caption);
}

// Sets the visibility and place of the panes itself. The switches for times, minutes and working
// hours are read by Aktualisieren at the end, and the one for the right mouse button only when
// MenueZeigen runs.
void TSchedulerBasisFrame::SchalterAnwenden() {
    navigator_->setVisible(Schalter(QStringLiteral("Kalenderleiste"))->isChecked());
    Memo->setVisible(Schalter(QStringLiteral("Zusatzinfos"))->isChecked());
    kopf_->setVisible(Schalter(QStringLiteral("Tagesüberblick"))->isChecked());
    // Calendar left: the views right of the date navigator; calendar right: the other way.
    teiler_->insertWidget(KalenderSeite->currentIndex() == 0 ? 1 : 2, navigator_);
    Aktualisieren();
}

// The result speaks of loading only; after saving it is false in every case.
bool TSchedulerBasisFrame::KalenderSpeicherDatei(bool laden) {
    if (laden) return KalenderDateiLaden(SchedulerStorage, SpeicherDatei);
    KalenderDateiSpeichern(SchedulerStorage, SpeicherDatei);
    return false;
}

// KalendereintragAnlegen follows this with KalenderSpeicherDatei(false) to bring the new event
// into the file.
void TSchedulerBasisFrame::EventAnlegen(const QString& Titel, const QString& Ort, const QString& Bemerkung,
                                        TDateTime StartZeit) {
    SchedulerStorage.UpdateBeginn();
    SchedulerStorage.EventAnlegen(Titel, Ort, Bemerkung, StartZeit);
    SchedulerStorage.UpdateEnde();
}

QDate TSchedulerBasisFrame::GewaehlterTag() const {
    return DateNavigator->MonthGrid()->CalendarDate();
}

// The list is refreshed on both paths: setting the day already shown is no change to report, so
// that case calls Aktualisieren itself.
void TSchedulerBasisFrame::TagWaehlen(const QDate& tag) {
    if (GewaehlterTag() == tag) Aktualisieren();
    else DateNavigator->MonthGrid()->setCalendarDate(tag); // refreshes through OnChange
}

// The pointer leads into the storage's own list, so use it at once and don't keep it across
// changes to the events. It is null without a selected row, for a "..." row, which carries no
// index, and for an index the storage no longer has.
const TKalenderEreignis* TSchedulerBasisFrame::AusgewaehltesEreignis() const {
    const QTreeWidgetItem* item = Liste->currentItem();
    if (!item || !item->isSelected()) return nullptr;
    bool ok = false;
    const int index = item->data(0, Qt::UserRole).toInt(&ok);
    if (!ok || index < 0 || index >= SchedulerStorage.Anzahl()) return nullptr;
    return &SchedulerStorage.Ereignisse()[static_cast<size_t>(index)];
}

void TSchedulerBasisFrame::EreignisWaehlen(int index) {
    for (int i = 0; i < Liste->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = Liste->topLevelItem(i);
        // The validity test is needed because a "..." row has no data and toInt turns that into 0,
        // which would pass for the event at index 0.
        if (item->data(0, Qt::UserRole).toInt() == index && item->data(0, Qt::UserRole).isValid()) {
            Liste->setCurrentItem(item);
            Liste->scrollToItem(item);
            return;
        }
    }
}

QString TSchedulerBasisFrame::StatusText() const {
    return statusLabel_->text();
}

// The text is rebuilt only when the number of events differs from the last one shown, so a change
// that keeps the count leaves the label alone.
void TSchedulerBasisFrame::StatusAktualisieren() {
    if (wirdZerstoert_ || SchedulerStorage.Anzahl() == letzteAnzahl_) return;
    letzteAnzahl_ = SchedulerStorage.Anzahl();
    statusLabel_->setText(KalenderStatusText(letzteAnzahl_));
}

// Rebuilds the list from scratch: work out the period from view and day, collect the matching
// indices, write the heading, fill the rows and restore the selection. It may be called at any
// time, hence the guard for a list that does not exist yet.
void TSchedulerBasisFrame::Aktualisieren() {
    if (wirdZerstoert_ || !Liste) return;
    const TKalenderZeitraum zeitraum = KalenderZeitraum(ansicht_, GewaehlterTag(), QDate::currentDate());
    const bool tagesansicht = ansicht_ == TKalenderAnsicht::Tag || ansicht_ == TKalenderAnsicht::Arbeitswoche;
    // The working-hours switch counts only in the day and work week views; in the others it has no
    // effect even when checked.
    const bool nurArbeit = tagesansicht && Schalter(QStringLiteral("Nur Arbeitszeit"))->isChecked();
    const std::vector<int> alle = EreignisseImZeitraum(SchedulerStorage.Ereignisse(), zeitraum, nurArbeit);
    // A period of one day is headed by its long date, a longer one by its first and last day.
    kopf_->setText(zeitraum.von == zeitraum.bis
                       ? QLocale().toString(zeitraum.von, QLocale::LongFormat)
                       : DatumText(DatumZeitInWert(zeitraum.von)) + QStringLiteral(" - ") +
                             DatumText(DatumZeitInWert(zeitraum.bis)));
    const bool zeit = Schalter(QStringLiteral("Zeit anzeigen"))->isChecked();
    // With minutes 14:30 reads " 14:30", without them " 14 Uhr". The quotes make Qt take the word
    // literally instead of as format letters.
    const QString zeitFormat = Schalter(QStringLiteral("Minuten anzeigen"))->isChecked() ? QStringLiteral(" hh:mm")
                                                                                         : QStringLiteral(" hh 'Uhr'");
    auto text = [zeit, &zeitFormat](TDateTime t, bool ganzerTag) {
        const QDateTime dt = WertInDatumZeit(t);
        return DatumText(t) + (zeit && !ganzerTag ? dt.toString(zeitFormat) : QString());
    };
    // The selection is saved as an index before the list is cleared, because it can only be read
    // from the rows. Subtracting the start of the storage's array from the event pointer gives
    // that index, and -1 stands for no selection.
    const int wahl = [this] {
        const TKalenderEreignis* e = AusgewaehltesEreignis();
        return e ? static_cast<int>(e - SchedulerStorage.Ereignisse().data()) : -1;
    }();
    // Month and year views list at most "Ereignisse pro Tag" events a day, then one line for the rest.
    const bool begrenzt = !tagesansicht && ansicht_ != TKalenderAnsicht::Woche;
    std::map<QDate, int> jeTag;
    Liste->clear();
    gelistet_.clear();
    for (int index : alle) {
        const TKalenderEreignis& e = SchedulerStorage.Ereignisse()[static_cast<size_t>(index)];
        const QDate tag = WertInDatumZeit(e.start).date();
        // An event counts for the day it starts on, even if it lasts longer. With a limit of 3 and
        // five events on one day, the first three get rows, the fourth adds the "..." row and the
        // fifth adds nothing.
        const int n = ++jeTag[tag];
        if (begrenzt && n > EreignisseProTag->value()) {
            if (n == EreignisseProTag->value() + 1) {
                auto* mehr = new QTreeWidgetItem(Liste, {DatumText(e.start), QString(), QStringLiteral("...")});
                // Enabled but not selectable, so the row cannot be taken for an event.
                mehr->setFlags(Qt::ItemIsEnabled);
            }
            continue;
        }
        auto* item = new QTreeWidgetItem(
            Liste, {text(e.start, e.ganzerTag), text(e.start + e.dauer, e.ganzerTag), e.titel, e.ort});
        // This index links the row to its event; AusgewaehltesEreignis and EreignisWaehlen both
        // depend on it.
        item->setData(0, Qt::UserRole, index);
        // Red sits in the lowest byte: $FF8000 gives red 0, green 128 and blue 255.
        item->setBackground(2, QColor(int(e.farbe & 0xFF), int((e.farbe >> 8) & 0xFF),
                                      int((e.farbe >> 16) & 0xFF))); // a $BBGGRR value
        // Holds the indices that really got a row, without those cut off by the daily limit.
        gelistet_.push_back(index);
    }
    // If the event is no longer listed, for example after a change of period, nothing gets
    // selected.
    if (wahl >= 0) EreignisWaehlen(wahl);
}

// Remembers the chosen day when leaving any view except the week, so the week view does not move
// the anchor. Going from the month view on the 10th to the week, picking the 20th there and then
// switching to the day view shows the 10th again.
void TSchedulerBasisFrame::AnsichtSetzen(TKalenderAnsicht ansicht) {
    if (ansicht_ != TKalenderAnsicht::Woche) AnchorDate = GewaehlterTag();
    // Set before TagWaehlen, whose refresh must already use the new view.
    ansicht_ = ansicht;
    TagWaehlen(AnchorDate.isValid() ? AnchorDate : GewaehlterTag());
    Aktualisieren();
}

// The position of the hit is kept in SuchIndex, which goes into the next call so that "Weiter
// suchen" can carry on from it.
void TSchedulerBasisFrame::Suchen(bool neu) {
    if (!KalenderSuchen(SchedulerStorage.Ereignisse(), SuchFeld->text(), neu, SuchIndex)) return;
    const TKalenderEreignis& e = SchedulerStorage.Ereignisse()[static_cast<size_t>(SuchIndex)];
    // The day has to be chosen first, since that fills the list with the period of the hit and
    // only then can its row be found. A hit hidden by the daily limit or the working-hours switch
    // is left without a selection.
    TagWaehlen(WertInDatumZeit(e.start).date());
    EreignisWaehlen(SuchIndex);
}

void TSchedulerBasisFrame::Exportieren(const QString& caption) {
    TKalenderExportArt art{};
    QString endung, filter;
    if (!ExportVonCaption(caption, art, endung, filter)) return;
    const QString datei =
        DateiDialogMitModus(false, QStringLiteral("Kalender exportieren"), filter, endung, QString());
    // An empty name means the dialog was cancelled, which ends the export without a message.
    if (datei.isEmpty()) return;
    QString fehler;
    if (!KalenderExportieren(SchedulerStorage.Ereignisse(), datei, art, fehler)) MeldungImmer(fehler, 1);
}

void TSchedulerBasisFrame::Synchronisieren(bool hinein) {
    const QString datei = DateiDialogMitModus(
        hinein, hinein ? QStringLiteral("Kalender mit Outlook") : QStringLiteral("Outlook mit Kalender"), IcsFilter(),
        QStringLiteral("ics"), QString());
    if (datei.isEmpty()) return;
    SyncEnde = false;
    // The destructor looks at this flag to decide whether a run has to be stopped.
    synchronisiert_ = true;
    // Keeps the list from repainting while the transfer runs, though the storage callback may
    // still rebuild its rows.
    Liste->setUpdatesEnabled(false);
    StatusZuruecksetzen();
    SyncBeendenKnopf->setEnabled(true);
    if (hinein) KalenderMitIcs(SchedulerStorage, datei);
    else IcsMitKalender(SchedulerStorage, datei);
    synchronisiert_ = false;
    if (wirdZerstoert_) return;
    SyncBeendenKnopf->setEnabled(false);
    Liste->setUpdatesEnabled(true);
}

// Central dispatcher for all buttons and menu entries. False means the caption is unknown; true
// says only that it was recognised, so a cancelled export also gives true.
bool TSchedulerBasisFrame::Befehl(const QString& caption) {
    static const std::map<QString, TKalenderAnsicht> ansichten{
        {QStringLiteral("Tagesansicht"), TKalenderAnsicht::Tag},
        {QStringLiteral("Arbeitswoche"), TKalenderAnsicht::Arbeitswoche},
        {QStringLiteral("Woche"), TKalenderAnsicht::Woche},
        {QStringLiteral("Monatsansicht"), TKalenderAnsicht::Monat},
        {QStringLiteral("Jahresansicht"), TKalenderAnsicht::Jahr}};
    // Needed only as output arguments: ExportVonCaption serves as a test here, and Exportieren
    // looks the kind up again.
    TKalenderExportArt art{};
    QString endung, filter;
    if (const auto it = ansichten.find(caption); it != ansichten.end()) {
        AnsichtSetzen(it->second);
    } else if (ExportVonCaption(caption, art, endung, filter)) {
        Exportieren(caption);
    } else if (caption == QLatin1String("Kalender mit Outlook") || caption == QLatin1String("Outlook mit Kalender")) {
        Synchronisieren(caption == QLatin1String("Kalender mit Outlook"));
    } else if (caption == QLatin1String("Synchronisation beenden")) {
        // Stopping only sets the marks for a user's cancellation. The button and the list are put
        // back by Synchronisieren once the transfer has returned.
        NutzerAbbruchMelden();
        RechenStatus = NutzerAbbruchCode;
        FortschrittBeenden();
        SyncEnde = true;
    } else if (caption == QLatin1String("Gehe zu Datum...")) {
        TFormCalendar dialog(this);
        dialog.SetDateTime(DatumZeitInWert(GewaehlterTag()));
        // 1 is the result of an accepted dialog; after a cancel the day stays as it was.
        if (DialogLauf(dialog) == 1) TagWaehlen(WertInDatumZeit(dialog.GetDateTime()).date());
    } else if (caption == QLatin1String("Termine aktualisieren")) {
        // Reads the storage file again.
        KalenderSpeicherDatei(true);
    } else if (caption == QLatin1String("Analysereport anzeigen")) {
        EreignisReportOeffnen(AusgewaehltesEreignis(), false);
    } else if (caption == QLatin1String("Neue Suche") || caption == QLatin1String("Weiter suchen")) {
        Suchen(caption == QLatin1String("Neue Suche"));
    } else {
        return false;
    }
    return true;
}

void TSchedulerBasisFrame::MenueZeigen(const QPoint& p) {
    // With this switch on, a right click first selects the row under the mouse, so the menu's
    // report command acts on that event. Otherwise, and on empty space, the earlier selection
    // counts.
    if (Schalter(QStringLiteral("Auswahl über rechte Maustaste"))->isChecked())
        if (QTreeWidgetItem* item = Liste->itemAt(p)) Liste->setCurrentItem(item);
    QMenu menue(this);
    auto befehl = [this, &menue](const QString& caption) {
        menue.addAction(caption, this, [this, caption] { Befehl(caption); });
    };
    befehl(QStringLiteral("Analysereport anzeigen"));
    menue.addSeparator();
    // The group's eighth entry is the report command, which already stands at the top of the menu.
    for (const QString& c : NavGruppen()[2].second.mid(0, 7))
        befehl(c);
    menue.addSeparator();
    // The day view's options, as the switches of the bar.
    for (const char* caption : {"Kalenderleiste", "Zusatzinfos", "Tagesüberblick", "Zeit anzeigen",
                                "Nur Arbeitszeit", "Minuten anzeigen"}) {
        QCheckBox* s = Schalter(QString::fromUtf8(caption));
        QAction* a = menue.addAction(s->text());
        a->setCheckable(true);
        a->setChecked(s->isChecked());
        // The menu entry drives the check box in the bar, whose own signal then runs
        // SchalterAnwenden. Bar and menu so share one state, and the menu needs no code for
        // applying it.
        connect(a, &QAction::toggled, s, &QCheckBox::setChecked);
    }
    // The list reports the click in coordinates of its viewport, so the viewport does the
    // conversion to the screen.
    menue.exec(Liste->viewport()->mapToGlobal(p));
}

// The caller's variable is set before FrameErzeugen runs, so it already points to the frame while
// that sets it up. The owner serves as the widget's parent only when no parent is given.
TSchedulerBasisFrame* SchedulerFrameErzeugen(TSchedulerBasisFrame*& frame, QWidget* owner, QWidget* parent) {
    ++SchedulerFrameZaehler;
    frame = new TSchedulerBasisFrame(parent ? parent : owner);
    FrameErzeugen(frame, parent, QStringLiteral("Shedulerframe") + QString::number(SchedulerFrameZaehler),
                  [](TSchedulerBasisFrame& f) {
                      f.KalenderSpeicherDatei(true);
                      f.setProperty("HelpContext", 42);
                  });
    return frame;
}

// Adds one event and writes the storage file. With `fragen` the user may change the title first
// and gets a confirmation at the end; without it neither dialog appears. False is returned only
// when the title comes back empty, and then nothing has been created or saved.
bool KalendereintragAnlegen(TSchedulerBasisFrame* frame, const QString& betreff, const QString& datei,
                            bool fragen, const QString& beschreibung, TDateTime datum) {
    QString titel = betreff;
    const QString zeitpunkt = RegionalDatumZeitText(datum);
    if (fragen) {
        titel = KalenderEingabeAbfrage(QStringLiteral("Analysebezeichnung anpassen"),
                                       beschreibung + QStringLiteral("\r\nZeitpunk: ") + zeitpunkt +
                                           QStringLiteral("\r\nReport: ") + datei,
                                       QStringLiteral("Analysebezeichnung:"), betreff);
        if (titel.isEmpty()) return false;
    }
    // Without a frame a hidden one serves the call; it reads the storage file itself.
    std::unique_ptr<TSchedulerBasisFrame> verborgen;
    // The frame pointer is a copy, so the caller's own variable stays null, and the hidden frame
    // is freed on return.
    if (!frame) {
        verborgen = std::make_unique<TSchedulerBasisFrame>();
        verborgen->KalenderSpeicherDatei(true);
        frame = verborgen.get();
    }
    // The report's file name is stored as the event's place, so it shows up in the list's "Ort"
    // column.
    frame->EventAnlegen(titel, datei, beschreibung, datum);
    frame->KalenderSpeicherDatei(false);
    if (fragen)
        MeldungImmer(QStringList{QStringLiteral("Kalendereintrag für"), titel, datei, beschreibung,
                                 QStringLiteral("vom ") + zeitpunkt, QStringLiteral("erfolgt")}
                         .join(QStringLiteral("\r\n")),
                     0);
    return true;
}
