/*
 * Keeps the combo boxes of one history id in step through a static register that maps each id to
 * its boxes. Setting an id enters the box there and fills its items; a text newly accepted by the
 * history is then appended to every box registered under the id. Key presses seen by the line
 * edit's filter decide whether the following text change may be completed.
 */
#include "historycombo.h"

#include "historie.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMultiHash>

namespace {

// The boxes joined to each history id.
QMultiHash<QString, THistoryComboBox*>& Register() {
    static QMultiHash<QString, THistoryComboBox*> boxen;
    return boxen;
}

} // namespace

THistoryComboBox::THistoryComboBox(QWidget* parent) : QComboBox(parent) {
    setObjectName(QStringLiteral("HistoryComboBox"));
    setEditable(true);
    setCompleter(nullptr);
    // Qt must not insert entries on Enter; new texts come in through `HistoryAdd`.
    setInsertPolicy(QComboBox::NoInsert);
    lineEdit()->installEventFilter(this);
    connect(lineEdit(), &QLineEdit::textEdited, this, &THistoryComboBox::Ergaenzen);
}

THistoryComboBox::~THistoryComboBox() {
    // The text is added while the id is still set. Leaving the history then takes this box out of
    // the register, which would otherwise keep a pointer to a destroyed object.
    HistoryAdd();
    setHistoryId(QString());
}

void THistoryComboBox::setHistoryId(const QString& id) {
    if (id == id_) return;
    if (!id_.isEmpty()) {
        Register().remove(id_, this);
        HistorieAbmelden(id_);
    }
    id_ = id;
    if (id_.isEmpty()) return;
    Register().insert(id_, this);
    // `clear()` also empties the edit field, so the typed text is saved and put back after the
    // items are loaded.
    const QString text = currentText();
    clear();
    addItems(HistorieAnmelden(id_));
    setEditText(text);
}

bool THistoryComboBox::KeepGlobalHistory() const { return HistorieBehalten; }
void THistoryComboBox::setKeepGlobalHistory(bool an) { HistorieBehalten = an; }

void THistoryComboBox::HistoryAdd() {
    const QString text = currentText();
    if (id_.isEmpty() || !HistorieHinzufuegen(id_, text)) return;
    // Includes this box. Adding the first item to an empty box can change its edit text, so each
    // box gets its own text back.
    for (THistoryComboBox* b : Register().values(id_)) {
        const QString eigen = b->currentText();
        b->addItem(text);
        b->setEditText(eigen);
    }
}

void THistoryComboBox::HistoryClear() {
    if (id_.isEmpty() || !HistorieLoeschen(id_)) return;
    clear();
}

void THistoryComboBox::focusOutEvent(QFocusEvent* e) {
    HistoryAdd();
    QComboBox::focusOutEvent(e);
}

bool THistoryComboBox::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == lineEdit()) {
        if (ereignis->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(ereignis);
            // Backspace must not trigger completion, or the part just deleted would come straight
            // back.
            wartet_ = !k->text().isEmpty() && k->key() != Qt::Key_Backspace &&
                      k->key() != Qt::Key_Escape;
        } else if (ereignis->type() == QEvent::MouseButtonDblClick) {
            setEditText(QString());
            HistoryClear();
            return true;
        } else if (ereignis->type() == QEvent::FocusOut) {
            HistoryAdd();
        }
    }
    return QComboBox::eventFilter(objekt, ereignis);
}

void THistoryComboBox::Ergaenzen() {
    // The flag serves one change only, so a change without a key press, such as a paste from the
    // menu, is not completed.
    const bool warten = wartet_;
    wartet_ = false;
    if (!warten || !EnabledTypeHelp || id_.isEmpty()) return;
    const QString text = currentText();
    const QString eintrag = HistorieErgaenzung(HistorieEintraege(id_), text);
    if (eintrag.isEmpty()) return;
    // The completed part stays selected, so typing on replaces it.
    setEditText(eintrag);
    // Typing "Ham" with the entry "Hammer" selects 3 characters from position 3. `setEditText`
    // does not emit `textEdited`, so this does not call itself again.
    lineEdit()->setSelection(int(text.size()), int(eintrag.size() - text.size()));
}
