#pragma once
// The number, exponent and time edits: line edits that filter every key through the rules of
// editregeln.h, so their text keeps the shapes those rules allow.

#include "ausnahme.h"
#include "editregeln.h"

#include <QLineEdit>

class QMenu;

// Raised when exponent notation is switched off for a value that needs it.
class EZahlEditExpoError : public Exception {
public:
    using Exception::Exception;
    QString ClassName() const override { return QStringLiteral("EZahlEditExpoError"); }
};

// Text, caret and selection of a line edit (the caret at the selection's start when the rules
// made the selection).
TEditZustand EditZustandLesen(const QLineEdit* e);
// Sets text, caret and selection of a line edit.
void EditZustandSetzen(QLineEdit* e, const TEditZustand& z);

// An edit for a number with optional sign and decimal part; its own decimal separator.
class TZahlEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TZahlEdit(QWidget* parent = nullptr);

    // Separator kind; switching replaces the old separator in the text. The program-wide
    // format copy is never changed.
    TDecimalSeparatorKind DecimalSeparatorKind() const { return art_.kind; }
    void setDecimalSeparatorKind(TDecimalSeparatorKind kind);
    // True for `dsComma` / `dsPoint`; writing true sets that kind, false `dsNone`.
    bool Komma() const { return art_.kind == TDecimalSeparatorKind::dsComma; }
    void setKomma(bool an);
    bool Punkt() const { return art_.kind == TDecimalSeparatorKind::dsPoint; }
    void setPunkt(bool an);
    // Most decimals kept while typing (below 1: no limit); below -1 is refused with a message.
    int NachKommaCount() const { return art_.nachKomma; }
    void setNachKommaCount(int n);
    // Negative numbers allowed; switching off removes one '-'.
    bool Negativ() const { return art_.negativ; }
    void setNegativ(bool an);
    // Text empty; writing true empties it, false sets "0".
    bool Empty() const { return text().isEmpty(); }
    void setEmpty(bool leer);
    // Pastes the clipboard text through the paste rule (a bad text gives the message).
    void Einfuegen();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    TZahlEditArt art_;
};

// An edit for a floating-point value in fixed or exponent notation.
class TZahlEditExpo : public QLineEdit {
    Q_OBJECT
public:
    explicit TZahlEditExpo(QWidget* parent = nullptr);

    // The value; reading takes the typed text first.
    Extended Value();
    void setValue(Extended wert);
    // Exponent notation shown and accepted; switching off for a value that needs it raises
    // `EZahlEditExpoError` and the flag stays on.
    bool WithExpo() const { return art_.mitExpo; }
    void setWithExpo(bool an);
    // Decimal places shown; below -1 refused with a message.
    int NachKommaCount() const { return art_.nachKomma; }
    void setNachKommaCount(int n);
    bool Negativ() const { return art_.negativ; }
    void setNegativ(bool an);
    TDecimalSeparatorKind DecimalSeparatorKind() const { return art_.kind; }
    void setDecimalSeparatorKind(TDecimalSeparatorKind kind);
    // Display text of a value under the current settings.
    QString FormatExtend(Extended wert) const;
    // The text was edited since the value was last taken.
    bool Change = false;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    // Takes the text as the value (bad text: message and the previous value shown again).
    void WertUebernehmen();
    void Anzeigen() { setText(FormatExtend(wert_)); }
    TExpoEditArt art_;
    Extended wert_ = 0;
};

// An edit for a time of day "hh:mm" in overwrite mode.
class TZeitEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TZeitEdit(QWidget* parent = nullptr);

    // The text; writing validates (with the message) and puts the zero time for a bad text.
    QString TextZeit() const { return text(); }
    void setTextZeit(const QString& text);
    // The text as a time; raises `EConvertError` for the blank or a bad text.
    TDateTime Zeit() const;
    void setZeit(TDateTime wert);
    // The blank time "  :  " is allowed.
    bool WithBlank() const { return mitLeer_; }
    void setWithBlank(bool an) { mitLeer_ = an; }
    bool isBlank() const { return text() == LeerZeit(trenner_); }
    QChar Separator() const { return trenner_; }
    // "hh:mm" of a time.
    QString DateTimeToText(TDateTime wert) const { return ZeitEditText(wert, trenner_); }
    // The blank time (with `WithBlank`) or the zero time.
    void Clear();
    // Validates the text; a bad text gives the message with caret on the hour units.
    bool Pruefen();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    bool mitLeer_ = false;
    QChar trenner_;
};

// The message "Der Wert muß größer -1 sein!" of a decimal count below -1.
void NachKommaFehlerZeigen();
// Look rule of the exponent edit: user font 2, global separator, negatives, no decimal limit.
void ZahlEditLookRegelnRegistrieren();
