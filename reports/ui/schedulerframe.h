#pragma once
// The analysis calendar frame `TSchedulerBasisFrame` on the main window's page "Kalender": the
// month calendar as date navigator, the list of the events of the chosen day, work week, week,
// month or year, the navigation bar ("Export", "Sychronisation", "Ansicht"), the bar
// "Optionen" (report display, search, switches) and the status bar. The events, the storage
// file and every rule are in reports/kalender.h; `KalendereintragAnlegen` is the main window's
// entry point.

#include "kalender.h"
#include "port.h"
#include "rahmenschnittstellen.h"

#include <QFrame>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;
class QToolBox;
class TKXVCalendar;

// The one-line input of the calendar entry (title, hint, label, preset); the answer, empty
// when cancelled. Headless: "" (no entry).
extern Port<QString(const QString& titel, const QString& hinweis, const QString& beschriftung,
                    const QString& vorgabe)>
    KalenderEingabeAbfrage;
// Number of calendar frames created so far (names "Shedulerframe1" ...).
extern int SchedulerFrameZaehler;

class TSchedulerBasisFrame : public QFrame, public TKalenderRahmenDienst {
    Q_OBJECT
public:
    explicit TSchedulerBasisFrame(QWidget* parent = nullptr);
    ~TSchedulerBasisFrame() override;

    // The events of the calendar (`SchedulerStorage`).
    TKalenderSpeicher SchedulerStorage;
    // The last search hit; -1 none.
    int SuchIndex = -1;
    // Set by "Synchronisation beenden".
    bool SyncEnde = false;
    // The first selected day when a view was switched.
    QDate AnchorDate;
    // The storage file; the home folder's "<program name>.BIN" unless a test sets another.
    QString SpeicherDatei;

    // With `laden` loads the storage file (true when it existed; the store unchanged when not);
    // without saves it (false).
    bool KalenderSpeicherDatei(bool laden) override;
    // Adds one calendar entry (caption, report path, description, start).
    void EventAnlegen(const QString& Titel, const QString& Ort, const QString& Bemerkung, TDateTime StartZeit);
    // The storage's custom field and the second, empty operation of the frame class.
    virtual QString SyncFeld() const { return QStringLiteral("SyncIDField"); }
    virtual void Nichts() {}

    // Commands of the bars and menus by caption ("Tagesansicht", "Neue Suche", "Excel" ...);
    // false for an unknown caption.
    bool Befehl(const QString& caption);
    // The switch of that caption (a check box of the bar "Optionen").
    QCheckBox* Schalter(const QString& caption) const;
    // The view shown and the chosen day.
    TKalenderAnsicht Ansicht() const { return ansicht_; }
    QDate GewaehlterTag() const;
    void TagWaehlen(const QDate& tag);
    // The selected event (nullptr without one), and selecting the event of an index.
    const TKalenderEreignis* AusgewaehltesEreignis() const;
    void EreignisWaehlen(int index);
    // Indexes of the events listed now, in list order.
    const std::vector<int>& Gelistet() const { return gelistet_; }
    // The first panel of the status bar.
    QString StatusText() const;

    QLineEdit* SuchFeld = nullptr;
    QTreeWidget* Liste = nullptr;
    QPlainTextEdit* Memo = nullptr;
    TKXVCalendar* DateNavigator = nullptr;
    QToolBox* NavBar = nullptr;
    QPushButton* SyncBeendenKnopf = nullptr;
    QComboBox* KalenderSeite = nullptr;
    QSpinBox* EreignisseProTag = nullptr;

private:
    void OberflaecheBauen();
    QWidget* OptionenLeisteBauen();
    void AnsichtSetzen(TKalenderAnsicht ansicht);
    void Aktualisieren();
    void StatusAktualisieren();
    void Suchen(bool neu);
    void Exportieren(const QString& art);
    void Synchronisieren(bool hinein);
    void MenueZeigen(const QPoint& p);
    void SchalterAnwenden();

    TKalenderAnsicht ansicht_ = TKalenderAnsicht::Tag;
    std::vector<int> gelistet_;
    int letzteAnzahl_ = -1;
    bool synchronisiert_ = false;
    bool wirdZerstoert_ = false;
    QLabel* statusLabel_ = nullptr;
    QLabel* kopf_ = nullptr;
    QSplitter* teiler_ = nullptr;
    QWidget* navigator_ = nullptr;
};

// Creates the frame on `parent` (docked to it), names it "Shedulerframe" and the counter,
// loads the storage file and sets help context 42.
TSchedulerBasisFrame* SchedulerFrameErzeugen(TSchedulerBasisFrame*& frame, QWidget* owner, QWidget* parent);

// The main window's calendar entry: asks for the designation when `fragen` (an empty answer
// ends without an entry), enters the event in `frame` (or in a hidden frame made for the call,
// which loads the storage file itself), saves the storage file and, when asked, reports the
// entry. True when an event was entered.
bool KalendereintragAnlegen(TSchedulerBasisFrame* frame, const QString& betreff, const QString& datei,
                            bool fragen, const QString& beschreibung, TDateTime datum);
