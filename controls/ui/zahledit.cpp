/*
 * Implements line edits for numbers, floating-point values and times that let rule functions
 * decide what a key does. A key press is turned into a character, the edit's text, caret and
 * selection are read into a state, and the rule's answer is written back; releasing a key runs a
 * second rule over the result. The floating-point edit also holds a value apart from its text, and
 * a change flag tells whether the text must be read again. The time edit overwrites in place and
 * keeps its text at a fixed length.
 */
#include "zahledit.h"

#include "datumtext.h"
#include "formatkopie.h"
#include "konvertierung.h"
#include "meldung.h"
#include "schriftpass.h"
#include "stringtabelle.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

namespace {

// The character a key press types (Backspace as character 8); null for keys without one.
QChar TastenZeichen(const QKeyEvent* e) {
    // Backspace and Return are tested before the modifiers, so they give their character even with
    // Ctrl held.
    if (e->key() == Qt::Key_Backspace) return QChar(8);
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return QChar(13);
    // Shortcuts such as Ctrl+C give no character, which makes the callers leave them to the base
    // class.
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return {};
    const QString t = e->text();
    return t.size() == 1 && t.at(0).unicode() >= 32 ? t.at(0) : QChar();
}

// Applies a key result to the edit: the rewrite, then the typed character.
void ErgebnisAnwenden(QLineEdit* e, const TTastenErgebnis& r) {
    // The rewrite comes first because the character is then typed at the caret, or over the
    // selection, that the rule has set. Character 13 is dropped.
    if (r.zustand != EditZustandLesen(e)) EditZustandSetzen(e, r.zustand);
    if (r.zeichen == QChar(8))
        e->backspace();
    else if (!r.zeichen.isNull() && r.zeichen != QChar(13))
        e->insert(QString(r.zeichen));
}

} // namespace

TEditZustand EditZustandLesen(const QLineEdit* e) {
    // Without a selection, caret and selection start are the same position and the length is 0.
    TEditZustand z{e->text(), e->cursorPosition(), e->cursorPosition(), 0};
    if (e->hasSelectedText()) {
        z.selStart = e->selectionStart();
        z.selLaenge = int(e->selectedText().size());
    }
    return z;
}

void EditZustandSetzen(QLineEdit* e, const TEditZustand& z) {
    // setText moves the caret to the end and clears the undo history, so it is skipped when the
    // text is unchanged.
    if (e->text() != z.text) e->setText(z.text);
    // With a selection z.caret is not used. Start 1 and length 1 put the cursor at 2 and move it
    // back by one, which selects the character at position 1.
    if (z.selLaenge > 0) {
        // The anchor at the end leaves the caret at the start of the selection.
        e->setCursorPosition(z.selStart + z.selLaenge);
        e->cursorBackward(true, z.selLaenge);
    } else {
        e->setCursorPosition(z.caret);
    }
}

void NachKommaFehlerZeigen() {
    MeldungImmer(StringTabellenText(3837, "Der Wert muß größer %d sein!")
                     .replace(QStringLiteral("%d"), QStringLiteral("-1")),
                 0);
}

// ---------------------------------------------------------------------------------------------

TZahlEdit::TZahlEdit(QWidget* parent) : QLineEdit(parent) {
    setObjectName(QStringLiteral("ZahlEdit"));
    setText(QStringLiteral("0"));
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Dropped text would enter the edit without passing the key or paste rules.
    setAcceptDrops(false);
}

void TZahlEdit::setDecimalSeparatorKind(TDecimalSeparatorKind kind) {
    if (kind == art_.kind) return;
    const QChar alt = DezimalTrenner(art_.kind);
    art_.kind = kind;
    const QChar neu = DezimalTrenner(kind);
    // If either kind has no separator the text stays as it is; otherwise going from comma to point
    // turns "1,5" into "1.5".
    if (!neu.isNull() && !alt.isNull()) setText(TrennerErsetzen(text(), alt, neu));
}

void TZahlEdit::setKomma(bool an) {
    setDecimalSeparatorKind(an ? TDecimalSeparatorKind::dsComma : TDecimalSeparatorKind::dsNone);
}

void TZahlEdit::setPunkt(bool an) {
    setDecimalSeparatorKind(an ? TDecimalSeparatorKind::dsPoint : TDecimalSeparatorKind::dsNone);
}

void TZahlEdit::setNachKommaCount(int n) {
    if (n < -1) {
        NachKommaFehlerZeigen();
        return;
    }
    art_.nachKomma = n;
    // Runs the key-release rule at once with the new count, so the existing text is adapted
    // without waiting for a key.
    EditZustandSetzen(this, ZahlEditLoslassen(EditZustandLesen(this), art_));
}

void TZahlEdit::setNegativ(bool an) {
    if (an == art_.negativ) return;
    art_.negativ = an;
    if (!an) setText(MinusEntfernen(text()));
}

void TZahlEdit::setEmpty(bool leer) { setText(leer ? QString() : QStringLiteral("0")); }

void TZahlEdit::Einfuegen() {
    if (isReadOnly()) return;
    QString meldung;
    // The result is either a complete new state or nothing plus a message; in the second case the
    // edit is left untouched.
    const auto neu = ZahlEditEinfuegen(EditZustandLesen(this),
                                       QApplication::clipboard()->text(), art_, meldung);
    if (neu)
        EditZustandSetzen(this, *neu);
    else
        MeldungImmer(meldung, 0);
}

void TZahlEdit::keyPressEvent(QKeyEvent* e) {
    // Must come before TastenZeichen: Ctrl+V has no character there and would reach the base
    // class, which pastes without the rule.
    if (e->matches(QKeySequence::Paste)) return Einfuegen();
    const QChar c = TastenZeichen(e);
    if (c.isNull() || isReadOnly()) return QLineEdit::keyPressEvent(e);
    ErgebnisAnwenden(this, ZahlEditTaste(EditZustandLesen(this), c, art_));
}

void TZahlEdit::keyReleaseEvent(QKeyEvent* e) {
    // Tab moves the focus on press, so its release arrives in the edit just entered and must not
    // alter it.
    if (e->key() != Qt::Key_Tab) {
        const TEditZustand z = EditZustandLesen(this);
        const TEditZustand neu = ZahlEditLoslassen(z, art_);
        // Writing back an unchanged state could still turn round the direction of a selection the
        // user is making, so only differences are applied.
        if (neu != z) EditZustandSetzen(this, neu);
    }
    QLineEdit::keyReleaseEvent(e);
}

void TZahlEdit::contextMenuEvent(QContextMenuEvent* e) {
    QMenu* menu = createStandardContextMenu();
    // The menu's paste goes through the paste rule as Ctrl+V does.
    if (QAction* a = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
        // Removes the line edit's own paste slot; otherwise the action would paste twice, once
        // without the rule.
        disconnect(a, &QAction::triggered, nullptr, nullptr);
        connect(a, &QAction::triggered, this, &TZahlEdit::Einfuegen);
    }
    // popup returns while the menu is still open, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
}

// ---------------------------------------------------------------------------------------------

TZahlEditExpo::TZahlEditExpo(QWidget* parent) : QLineEdit(parent) {
    setObjectName(QStringLiteral("ZahlEditExpo"));
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Anzeigen();
    // textEdited is emitted for user edits but not for setText, so showing a value through
    // Anzeigen does not mark it as changed.
    connect(this, &QLineEdit::textEdited, this, [this] { Change = true; });
}

// The leading :: is needed because this member hides the free function of the same name.
QString TZahlEditExpo::FormatExtend(Extended wert) const { return ::FormatExtend(wert, art_); }

Extended TZahlEditExpo::Value() {
    WertUebernehmen();
    return wert_;
}

void TZahlEditExpo::setValue(Extended wert) {
    // An equal value is skipped only when no edit is pending: with 5 stored and 7 typed, setting 5
    // must still bring the 5 back.
    if (wert == wert_ && !Change) return;
    wert_ = wert;
    Anzeigen();
    Change = false;
}

void TZahlEditExpo::WertUebernehmen() {
    if (text().isEmpty()) setText(QStringLiteral("0"));
    // Unedited text is not parsed, since the display may hold fewer digits than the value: 1.2345
    // shown with two decimals still reads back as 1.2345.
    if (Change) {
        Extended x = 0;
        QString meldung;
        if (ExpoTextLesen(text(), art_, x, meldung)) {
            wert_ = x;
        } else {
            MeldungImmer(meldung, 0);
            Anzeigen();
        }
    }
    Change = false;
}

void TZahlEditExpo::setWithExpo(bool an) {
    if (an == art_.mitExpo) return;
    // Typed text is taken under the old notation before the flag changes, because the flag is part
    // of the settings used for reading it.
    WertUebernehmen();
    art_.mitExpo = an;
    Anzeigen();
    // An E left in the text means fixed notation cannot show the value. Flag and display are
    // restored before the throw, so the edit is consistent when the caller catches it.
    if (!an && text().contains(u'E')) {
        art_.mitExpo = true;
        Anzeigen();
        throw EZahlEditExpoError(StringTabellenText(
            4468, "Anzeige nur in Exponentenschreibweise möglich, Wert ist zu groß!"));
    }
}

void TZahlEditExpo::setNachKommaCount(int n) {
    if (n == art_.nachKomma) return;
    if (n < -1) {
        NachKommaFehlerZeigen();
        return;
    }
    // A pending edit is read before the display is rebuilt with the new count; otherwise Anzeigen
    // would overwrite what was typed.
    WertUebernehmen();
    art_.nachKomma = n;
    Anzeigen();
}

void TZahlEditExpo::setNegativ(bool an) {
    if (an == art_.negativ) return;
    art_.negativ = an;
    if (!an) setText(MinusEntfernen(text()));
}

void TZahlEditExpo::setDecimalSeparatorKind(TDecimalSeparatorKind kind) {
    if (kind == art_.kind) return;
    const QChar alt = ExpoTrenner(art_.kind);
    art_.kind = kind;
    // Only the text changes here. A pending edit stays pending and is later read with the new
    // separator.
    setText(TrennerErsetzen(text(), alt, ExpoTrenner(kind)));
}

void TZahlEditExpo::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // The value is taken before the base class emits returnPressed, so a connected slot finds
        // it up to date.
        WertUebernehmen();
        return QLineEdit::keyPressEvent(e);
    }
    const QChar c = TastenZeichen(e);
    if (c.isNull() || isReadOnly()) return QLineEdit::keyPressEvent(e);
    const TTastenErgebnis r = ExpoEditTaste(EditZustandLesen(this), c, art_);
    ErgebnisAnwenden(this, r);
    // A rewrite through setText does not emit textEdited, so the change reported by the rule is
    // recorded by hand.
    if (r.geaendert) Change = true;
}

void TZahlEditExpo::keyReleaseEvent(QKeyEvent* e) {
    if (e->key() != Qt::Key_Tab) {
        const TEditZustand z = EditZustandLesen(this);
        const TEditZustand neu = ExpoEditLoslassen(z, art_);
        if (neu != z) EditZustandSetzen(this, neu);
        if (e->key() == Qt::Key_Delete) Change = true;
    }
    QLineEdit::keyReleaseEvent(e);
}

void TZahlEditExpo::focusOutEvent(QFocusEvent* e) {
    // Comes before the base class, which emits editingFinished, so its receivers see the checked
    // value and text.
    WertUebernehmen();
    QLineEdit::focusOutEvent(e);
}

// ---------------------------------------------------------------------------------------------

TZeitEdit::TZeitEdit(QWidget* parent) : QLineEdit(parent), trenner_(FormatKopie.TimeSeparator) {
    setObjectName(QStringLiteral("ZeitEdit"));
    if (trenner_.isNull()) trenner_ = u':';
    setText(NullZeit(trenner_));
    resize(40, height());
    setAcceptDrops(false);
}

void TZeitEdit::setTextZeit(const QString& t) {
    setText(t);
    // Pruefen reads the edit's text, so the new text has to be set first; a bad one stays visible
    // during the message and is then replaced.
    if (!Pruefen()) setText(NullZeit(trenner_));
}

TDateTime TZeitEdit::Zeit() const {
    TDateTime wert = 0;
    // trenner_ is fixed at construction while the conversion works with the current FormatKopie
    // separator, so the text is translated first. With '.' here and ':' there, "08.30" is read as
    // "08:30".
    if (!TextInZeit(TrennerErsetzen(text(), trenner_, FormatKopie.TimeSeparator), wert))
        throw EConvertError(ZeitFehlerText(text()));
    return wert;
}

void TZeitEdit::setZeit(TDateTime wert) { setText(DateTimeToText(wert)); }

void TZeitEdit::Clear() { setText(mitLeer_ ? LeerZeit(trenner_) : NullZeit(trenner_)); }

bool TZeitEdit::Pruefen() {
    QString meldung;
    if (ZeitTextPruefen(text(), trenner_, meldung)) return true;
    // Selects the single character at position 1, the 8 in "08:30", so that the next digit typed
    // replaces it.
    EditZustandSetzen(this, {text(), 1, 1, 1});
    MeldungImmer(meldung, 0);
    return false;
}

void TZeitEdit::keyPressEvent(QKeyEvent* e) {
    if (isReadOnly()) return QLineEdit::keyPressEvent(e);
    // Delete is swallowed because it would shorten the fixed "hh:mm" text.
    if (e->key() == Qt::Key_Delete) return;
    const QChar c = TastenZeichen(e);
    if (c.isNull() || c == QChar(13)) return QLineEdit::keyPressEvent(e);
    const TTastenErgebnis r = ZeitEditTaste(EditZustandLesen(this), c, mitLeer_, trenner_);
    EditZustandSetzen(this, r.zustand);
    // The character replaces whatever the new state has selected, which gives the overwriting.
    // Backspace is not carried out, as removing a character would break the length; its effect is
    // limited to the state set above.
    if (!r.zeichen.isNull() && r.zeichen != QChar(8)) insert(QString(r.zeichen));
}

void TZeitEdit::keyReleaseEvent(QKeyEvent* e) {
    if (isReadOnly()) return;
    if (e->key() != 0) {
        // Left and Up tell the rule that the caret is moving backwards; other keys count as
        // forwards.
        const bool zurueck = e->key() == Qt::Key_Left || e->key() == Qt::Key_Up;
        EditZustandSetzen(this, ZeitEditLoslassen(EditZustandLesen(this), zurueck));
    }
    QLineEdit::keyReleaseEvent(e);
}

void TZeitEdit::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    TEditZustand z = EditZustandLesen(this);
    // The base class runs first because it may change the selection on entry. A caret behind the
    // last character, position 5, wraps to the first hour digit, while a caret at 3 selects the
    // first minute digit.
    if (z.caret >= 5) z.caret = 0;
    z.selStart = z.caret;
    z.selLaenge = z.caret < z.text.size() ? 1 : 0;
    EditZustandSetzen(this, z);
}

void TZeitEdit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    // The focus comes back once the box is gone, so a bad time cannot be left behind.
    if (!Pruefen()) QTimer::singleShot(0, this, [this] { setFocus(); });
}

void ZahlEditLookRegelnRegistrieren() {
    // The flag makes repeated calls harmless, so the rule is registered once per program run.
    static bool registriert = false;
    if (registriert) return;
    registriert = true;
    LookRegelRegistrieren("TZahlEditExpo", [](QWidget* w) {
        // The unchecked cast relies on the rule being applied only to widgets of the class named
        // in the registration.
        auto* e = static_cast<TZahlEditExpo*>(w);
        SchriftAnpassen(w, 2);
        e->setDecimalSeparatorKind(TDecimalSeparatorKind::dsGlobal);
        e->setNegativ(true);
        e->setNachKommaCount(-1);
    });
}
