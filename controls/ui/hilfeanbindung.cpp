/*
 * Connects the help module to the windows by installing functions for opening pages, showing
 * popups, reading the memo selection and showing messages. An event filter on the application
 * turns F1 into a help request, whichever widget receives the key. Connecting needs an existing
 * application object, and `HilfeLoesen` takes both the functions and the filter back.
 */
#include "hilfeanbindung.h"

#include "dialoglauf.h"
#include "fensteranbindung.h"
#include "formanpassung.h"
#include "hilfe.h"

#include <QApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextEdit>
#include <QToolTip>
#include <QUrl>

namespace {

// F1 asks for the topic of the focused widget's help context (command 1: a context topic).
class TF1Filter : public QObject {
protected:
    // Returning true consumes F1, so the focused widget does not see the key; other events pass on
    // unchanged.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != Qt::Key_F1)
            return false;
        QWidget* w = QApplication::focusWidget();
        // Without a focused widget the active form supplies the help context.
        if (!w) w = AktivesFormular();
        HilfeBefehl(1, HilfeKontextVon(w));
        return true;
    }
};

TF1Filter* F1Filter = nullptr;

bool SeiteOeffnen(const QString& seite) {
    // A query or anchor after the file name stays part of the address.
    const auto trenner = seite.indexOf(QRegularExpression(QStringLiteral("[#?]")));
    // "seite.htm#kap2" becomes the local file "seite.htm" with the fragment "kap2". Left in the
    // path, the "#" would be escaped as part of the file name.
    QUrl url = QUrl::fromLocalFile(trenner < 0 ? seite : seite.left(trenner));
    if (trenner >= 0) {
        const QString rest = seite.mid(trenner + 1);
        if (seite[trenner] == u'#')
            url.setFragment(rest);
        else
            url.setQuery(rest);
    }
    return QDesktopServices::openUrl(url);
}

void PopupZeigen(const QString& text, int x, int y) {
    // The position is in global screen coordinates. The text is escaped because it is placed
    // inside markup, where a "<" in it would otherwise start a tag.
    QToolTip::showText(QPoint(x, y),
                       QStringLiteral("<span style=\"color:#ff0000\">") + text.toHtmlEscaped() +
                           QStringLiteral("</span>"),
                       AktivesFormular());
}

void MeldungMitTitel(const QString& titel, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, titel, text, QMessageBox::Ok, AktivesFormular());
    DialogLauf(box);
}

} // namespace

int HilfeKontextVon(const QWidget* w) {
    // The search starts at the widget itself, so its own context wins over those of its parents. A
    // null widget gives 0.
    for (; w; w = w->parentWidget())
        if (HilfeKontext(w) > 0) return HilfeKontext(w);
    return 0;
}

QString FokusMemoAuswahl() {
    QWidget* w = QApplication::focusWidget();
    // Stays empty when the focus is on neither kind of memo, or nowhere.
    QString text;
    if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        text = p->textCursor().selectedText();
    else if (auto* t = qobject_cast<QTextEdit*>(w))
        text = t->textCursor().selectedText();
    // Line breaks inside a selection come as paragraph separators.
    return text.replace(QChar::ParagraphSeparator, u' ').trimmed();
}

void HilfeAnschliessen() {
    // The filter is created once, so a repeated call does not send the same F1 through two
    // filters.
    if (!F1Filter) {
        F1Filter = new TF1Filter;
        QCoreApplication::instance()->installEventFilter(F1Filter);
    }
    HilfeSeiteOeffnen.installieren(SeiteOeffnen);
    HilfePopupZeigen.installieren(PopupZeigen);
    HilfeMemoAuswahl.installieren(FokusMemoAuswahl);
    HilfeMeldung.installieren(MeldungMitTitel);
    HilfeDateiWaehlen();
}

void HilfeLoesen() {
    HilfeSeiteOeffnen.zuruecksetzen();
    HilfePopupZeigen.zuruecksetzen();
    HilfeMemoAuswahl.zuruecksetzen();
    HilfeMeldung.zuruecksetzen();
    // Qt removes a destroyed object from the event filters by itself. Clearing the pointer lets a
    // later `HilfeAnschliessen` create a new one.
    delete F1Filter;
    F1Filter = nullptr;
}
