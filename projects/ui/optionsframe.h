#pragma once
// The editor of the program settings and analysis presets on six pages, hosted on the main
// window's page "Vorgaben" and in the options dialog. Each control is one row of a table
// (page, group, caption, kind, the option or field it edits, conversions); loading and
// applying walk that table.

#include "dialoglauf.h"
#include "rahmenschnittstellen.h"

#include <QVariant>
#include <QWidget>
#include <functional>
#include <vector>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;
class TStepByStep;
class TTeeExportFrame;

// One control of the options editor.
struct TOptionsZeile {
    enum class Art { Haken, Ganz, Zahl, Komma, Gruppe, Auswahl, Text, Liste };
    QString seite, gruppe, name, beschriftung;
    Art art = Art::Haken;
    double min = 0, max = 0, schritt = 1;
    QStringList eintraege;                          // radio or combo items
    std::function<QVariant()> lesen;                // the stored value as the control shows it
    std::function<void(const QVariant&)> schreiben; // stores the control's value (null: kept)
};

class TOptionsFrame : public QWidget, public TOptionsRahmenDienst {
    Q_OBJECT
public:
    explicit TOptionsFrame(QWidget* parent = nullptr);
    ~TOptionsFrame() override;

    QTabWidget* PageControl1;
    QWidget* Panel1;       // button bar
    QWidget* Panel2;       // graphic-export settings ("Modellgrafik")
    QLabel* Panel4;        // graphic export size text
    QPlainTextEdit* Memo4; // comment of the last settings file (hidden)
    TTeeExportFrame* MyGrafikExportFrame = nullptr;
    QPushButton* BitBtn1;  // "Standard #"
    QPushButton* BitBtn4;  // "Speichern"
    QPushButton* BitBtn5;  // "Laden"

    bool Zens_NEU = false, Klassierung_Neu = false, P3_Neu = false, Konf_Neu = false;

    // The control of a row by its name; null when none.
    QWidget* Control(const QString& name) const;
    // The control's value as it would be applied.
    QVariant Wert(const QString& name) const;
    // Sets a control's value (as the user would).
    void WertSetzen(const QString& name, const QVariant& wert);

    // Loads every control from its option or field and clears the change flags.
    void OptionenAbfragen();
    // Applies the controls. Refused (messages, nothing applied, the two usage edits back to
    // their stored values) when operating hours per day or usage days per year are invalid.
    // Every other options frame then shows the applied values, so it never writes back
    // values it showed before.
    void OptionenSetzen() override;
    // True when the usage presets pass; with `melden` each refusal shows its message.
    bool NutzungPruefen(bool melden) const;
    // Sets the change flags and takes the sample-related settings.
    void KontrolleEmpirik();
    // The standard values, applied; with `anzeige` the information.
    void StandardSetzen(bool anzeige);
    void StandardSetzen() override { StandardSetzen(true); }
    // Sets the controls marked "#" to their standard values.
    void StandardKnopf();
    // The layout standard values.
    void StandardAnzeigeVorgaben(bool anzeige);
    // Hides the database settings.
    void DatenbankOptionenAusblenden() override;
    // Saves or loads the controls as a settings file of kind "OPT"; `datei` empty asks.
    bool EinstellungenSichern(bool laden, const QString& datei = {});

private:
    void Aufbauen();
    QWidget* ControlErzeugen(const TOptionsZeile& z, QWidget* eltern);
    std::vector<TOptionsZeile> zeilen_;
    std::vector<QWidget*> controls_;
    QGroupBox* adoGruppe_ = nullptr;
};

// The dialog "Programmeinstellungen und Analysevorgaben"; accepting needs valid usage presets.
class TOptionsDialog : public TBasisDialog {
    Q_OBJECT
public:
    explicit TOptionsDialog(QWidget* parent = nullptr);
    void done(int r) override;
    QScrollArea* ScrollBox;
    QWidget* Panel1;
    QWidget* StepPanel;
    TOptionsFrame* Frame = nullptr;
    TStepByStep* MyStepFrame = nullptr;
};

// Creates the frame once on `eltern` ("OPtDiaframe" + the parent's name), tabs as given.
TOptionsFrame* OptionsframeAnlegen(TOptionsFrame*& frame, QWidget* eltern, int tabPosition);
// The options dialog; with `standard` the standard values are applied without showing it.
void OptionenDialogZeigen(bool standard);
// The standard presets without the dialog, the result-item check and, with `anzeige`, the
// information; then message 1053.
void AnalyseStandardVorgaben(bool anzeige);
