/*
 * Creates number edits and reads them; both readers write to the caller's variable only after a
 * successful conversion, so it keeps its old value on failure.
 */
#include "zahlfelder.h"

#include "grafgrenzendlg.h"
#include "konvertierung.h"
#include "meldung.h"
#include "zahlformat.h"

#include <QLineEdit>
#include <cmath>

namespace {

// Number keys only; "," and "." become the decimal separator.
class TZahlFeldFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override { return ZahlTasteBehandeln(o, e); }
};

} // namespace

QLineEdit* ZahlFeld(QWidget* eltern, const QString& name, const QString& text) {
    auto* e = new QLineEdit(text, eltern);
    e->setObjectName(name);
    // The edit is the filter's parent, so the filter is deleted together with it.
    e->installEventFilter(new TZahlFeldFilter(e));
    return e;
}

bool FeldLesen(const QLineEdit* feld, Extended& wert) {
    Extended x = 0;
    // Infinity and NaN are refused like text that is no number.
    if (!TextInGleit(feld->text().trimmed(), x) || !std::isfinite(x)) {
        MeldungImmer(GleitFehlerText(feld->text()), 1);
        return false;
    }
    wert = x;
    return true;
}

bool GanzFeldLesen(const QLineEdit* feld, Integer& wert) {
    int n = 0;
    if (!TextInGanz(feld->text(), n)) {
        MeldungImmer(GanzFehlerText(feld->text()), 1);
        return false;
    }
    wert = n;
    return true;
}

QString FeldText(Extended wert) { return GleitTextAllgemein(wert); }
