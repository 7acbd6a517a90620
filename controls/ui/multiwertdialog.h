#pragma once
// The multi-value input dialog: a list of captioned fields (number fields and list fields),
// each with an optional OK test; OK closes the dialog only when every test passes, a refused
// test shows its message and keeps the dialog open.

#include "dialoglauf.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;

enum class TDatenTyp { dtFloat, dtTextLookup };

class TMEingabe;
// OK test of a field: the field, its index and its tag; false refuses with the message.
using TOKTest = std::function<bool(TMEingabe& feld, int index, int tag, QString& meldung)>;

// One input field; its widget lives in the dialog while it runs.
class TMEingabe {
public:
    virtual ~TMEingabe();
    QString Caption;   // shown before the field
    int Tag = 0;
    int Index = 0;     // position in the list
    TOKTest FOKTest;   // may be empty
    // The entered text (for a list field the chosen entry; empty when none).
    virtual void GetErgebnis(QString& text) const = 0;
    // The field's editing widget.
    virtual QWidget* Widget() const = 0;
};

class TMEingabeFloat : public TMEingabe {
public:
    TMEingabeFloat();
    ~TMEingabeFloat() override;
    QLineEdit* GetZahlEdit() const { return edit_; }
    void GetErgebnis(QString& text) const override;
    QWidget* Widget() const override;

private:
    QLineEdit* edit_;
};

class TMEingabeTextLookup : public TMEingabe {
public:
    TMEingabeTextLookup();
    ~TMEingabeTextLookup() override;
    QListWidget* ListBox;
    void GetErgebnis(QString& text) const override;
    QWidget* Widget() const override;
};

class TMEingabeFeldListe {
public:
    // Creates a field of the type, appends and numbers it.
    TMEingabe* Add(TDatenTyp typ);
    TMEingabe* GetItem(int index) const { return felder_.at(static_cast<std::size_t>(index)).get(); }
    int Count() const { return static_cast<int>(felder_.size()); }

private:
    std::vector<std::unique_ptr<TMEingabe>> felder_;
};

// The dialog the list is shown in.
class TMultiWertDialog : public TBasisDialog {
    Q_OBJECT
public:
    TMultiWertDialog(TMEingabeFeldListe& liste, const QString& titel, QWidget* parent);
    ~TMultiWertDialog() override;
    // OK runs every field's test; the first refusal shows its message and keeps the dialog.
    void accept() override;

private:
    TMEingabeFeldListe& liste_;
};

// Shows the dialog modally; true when closed with OK. Throws "EingabeListe nicht definiert"
// without a list.
bool MultiWertDialogAusfuehren(TMEingabeFeldListe* liste, const QString& titel);
