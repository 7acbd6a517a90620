#pragma once
// The multi-value dialog built at run time from a list of typed fields: captions in a column
// on the left, the controls beside them; OK checks every field (must-fill, the field's own
// check, then its OK test) and the dialog stays open until all pass. The fields own their
// controls, so results (and a lookup's entries and choice) can be read after the dialog.

#include "ausnahme.h"
#include "dialoglauf.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimeEdit;
class QToolButton;

class QKeyEvent;

// The number-key filter of number fields: drops keys a number cannot take and turns "," and
// "." into the decimal separator; true when the key was handled here.
bool ZahlTasteFiltern(QLineEdit* edit, const QKeyEvent* e, bool ganzzahl);
// Puts that filter on a line edit for good (whole numbers only, or floating point).
void ZahlTastenFilterSetzen(QLineEdit* edit, bool ganzzahl);

enum class TDatenTyp { dtText, dtTextLookup, dtWithDlg, dtInteger, dtFloat, dtDatum, dtZeit, dtBoolean };

// Raised without a field list; its descendant carries a check failure for the user.
class MultiWertDlgException : public Exception {
public:
    using Exception::Exception;
};
class MultiWertDlgUserException : public MultiWertDlgException {
public:
    using MultiWertDlgException::MultiWertDlgException;
};

class TMEingabe;
// OK test of a field: the field, its index and its tag; false refuses with the message.
using TOKTest = std::function<bool(TMEingabe& feld, int index, int tag, QString& meldung)>;

// One input field; it creates and owns its control.
class TMEingabe {
public:
    explicit TMEingabe(TDatenTyp typ) : DatenTyp(typ) {}
    virtual ~TMEingabe();
    TMEingabe(const TMEingabe&) = delete;
    TMEingabe& operator=(const TMEingabe&) = delete;

    const TDatenTyp DatenTyp;
    int Index = 0;    // position in the list
    int Tag = 0;      // handed to the OK test
    QString Caption;  // shown left of the control
    bool Zwang = false; // must be filled (caption underlined)
    TOKTest FOKTest;  // may be empty

    // The field's input control.
    virtual QWidget* WinControl() const = 0;
    // The result text.
    virtual void GetErgebnis(QString& text) const = 0;
    // The type's own check, then the OK test; raises `MultiWertDlgUserException`.
    void EingabePruefen();
    // Puts the control (and its extra controls) on the form at the given place.
    virtual void ParentSetzen(QWidget* form, int links, int oben);
    // Width the field needs.
    virtual int ControlBreite() const;

protected:
    // The type's own check; raises on failure.
    virtual void EigenePruefung() const;
    bool LeerUndPflicht() const;
};

class TMEingabeText : public TMEingabe {
public:
    TMEingabeText();
    ~TMEingabeText() override;
    bool TrimText = false;
    QLineEdit* Edit;
    QWidget* WinControl() const override;
    void GetErgebnis(QString& text) const override;
};

// Number fields (integer and float) take number keys only.
class TMEingabeFloat : public TMEingabe {
public:
    explicit TMEingabeFloat(TDatenTyp typ = TDatenTyp::dtFloat);
    ~TMEingabeFloat() override;
    QLineEdit* GetZahlEdit() const { return edit_; }
    QWidget* WinControl() const override;
    void GetErgebnis(QString& text) const override;

private:
    QLineEdit* edit_;
};
class TMEingabeInteger : public TMEingabeFloat {
public:
    TMEingabeInteger() : TMEingabeFloat(TDatenTyp::dtInteger) {}
};

class TMEingabeTextLookup : public TMEingabe {
public:
    TMEingabeTextLookup();
    ~TMEingabeTextLookup() override;
    QStringList Items;     // copied into the list when the field is placed
    QLineEdit* Edit;
    QListWidget* ListBox;  // owned by the field: the choice stays readable
    QToolButton* SpB;
    QWidget* WinControl() const override;
    void GetErgebnis(QString& text) const override;
    void ParentSetzen(QWidget* form, int links, int oben) override;
    int ControlBreite() const override;
    // List size from the item count and height.
    void ListenGroesseSetzen();
    // Shows or hides the list under the edit.
    void ListeUmschalten();
    // Takes the selected entry into the edit and hides the list.
    void AuswahlUebernehmen();
};

class TMEingabeWithDlg : public TMEingabe {
public:
    TMEingabeWithDlg();
    ~TMEingabeWithDlg() override;
    std::function<void(TMEingabe&)> OnGetDlg;
    QLineEdit* Edit;
    QToolButton* SpB;
    QWidget* WinControl() const override;
    void GetErgebnis(QString& text) const override;
    void ParentSetzen(QWidget* form, int links, int oben) override;
    int ControlBreite() const override;
};

class TMEingabeDatum : public TMEingabe {
public:
    TMEingabeDatum();
    ~TMEingabeDatum() override;
    QDateEdit* Edit;
    QWidget* WinControl() const override;
    void GetErgebnis(QString& text) const override;

protected:
    void EigenePruefung() const override;
};

class TMEingabeZeit : public TMEingabe {
public:
    TMEingabeZeit();
    ~TMEingabeZeit() override;
    QTimeEdit* Edit;
    QWidget* WinControl() const override;
    void GetErgebnis(QString& text) const override;

protected:
    void EigenePruefung() const override {}
};

class TMEingabeBoolean : public TMEingabe {
public:
    TMEingabeBoolean();
    ~TMEingabeBoolean() override;
    QCheckBox* Box;
    QWidget* WinControl() const override;
    void GetErgebnis(QString& text) const override;

protected:
    void EigenePruefung() const override;
};

class TMEingabeFeldListe {
public:
    bool OKIsDefault = true;
    // Creates a field of the type, appends and numbers it.
    TMEingabe* Add(TDatenTyp typ);
    TMEingabe* GetItem(int index) const { return felder_.at(static_cast<std::size_t>(index)).get(); }
    int Count() const { return static_cast<int>(felder_.size()); }
    // Takes every field's control off its parent.
    void SetWinControlParentNil();
    // Checks the fields in order; the first refusal is shown and gives false.
    bool EingabenPruefen();

private:
    std::vector<std::unique_ptr<TMEingabe>> felder_;
};

// A button panel that spreads its (visible) controls with equal gaps on every resize.
class TSelfAlignControlPanel : public QWidget {
    Q_OBJECT
public:
    explicit TSelfAlignControlPanel(QWidget* parent = nullptr);
    bool OnlyVisibleControls = false;
    void arrange();

protected:
    void resizeEvent(QResizeEvent* e) override;
};

class TMultiWertDlgForm : public TBasisDialog {
    Q_OBJECT
public:
    TMultiWertDlgForm(TMEingabeFeldListe& liste, const QString& titel, QWidget* parent);
    ~TMultiWertDlgForm() override;
    TMEingabeFeldListe& EingabeListe;
    TSelfAlignControlPanel* SelfAlignControlPanel1;
    QPushButton* BtnOK;
    QPushButton* BtnAbort;
    QPushButton* BtnTest;
    // OK: the modal result 1 only when every field passes.
    void accept() override;

protected:
    void showEvent(QShowEvent* e) override;
};

// Shows the dialog built from the list; true when it ended with OK. Raises
// `MultiWertDlgException` "EingabeListe nicht definiert" without a list.
bool MultiWertDialogAusfuehren(TMEingabeFeldListe* liste, const QString& titel);
