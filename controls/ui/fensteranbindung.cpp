/*
 * Finds the main window and the active form, delivers numbered messages to them and supplies Qt
 * dialogs, screen and printer data to ports. A message goes from a port through FormularNachricht,
 * which picks the receivers, or straight to ControlNachricht, which sends the event and returns
 * once it has been handled. Windows are looked up anew for each call, so no window pointer is kept
 * here. The ports set by FensterAnbindungAnschliessen are the same ones that
 * FensterAnbindungLoesen resets.
 */
#include "fensteranbindung.h"

#include "appumgebung.h"
#include "bildschirm.h"
#include "dateiwerkzeuge.h"
#include "dialoglauf.h"
#include "formanpassung.h"
#include "lageparameter.h"
#include "nachrichten.h"
#include "parametertexte.h"
#include "protokoll.h"
#include "werkzeuge.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QPrinter>
#include <QScreen>
#include <QUrl>

QEvent::Type TNachrichtEvent::Typ() {
    // The static registers the type once; a new registration per call would give each event a
    // different type, and no receiver could recognise it.
    static const auto typ = static_cast<QEvent::Type>(QEvent::registerEventType());
    return typ;
}

QWidget* Hauptfenster() {
    if (HauptFormular) return HauptFormular.data();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) && w->isVisible()) return w;
    return nullptr;
}

QWidget* AktivesFormular() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
}

QWidget* HauptfensterHandle() {
    QWidget* haupt = Hauptfenster();
    return haupt ? haupt : AktivesFormular();
}

void ControlNachricht(QWidget* control, Word nummer) {
    if (!control) return;
    // May live on the stack because sendEvent returns only after the receiver is done; a posted
    // event would have to be on the heap.
    TNachrichtEvent e(nummer);
    try {
        QCoreApplication::sendEvent(control, &e);
    } catch (...) {
        // A failing receiver never stops the sender.
    }
}

namespace {

// True when no other frame lies between the frame and the form: the form owns it directly.
bool DirektImFormular(const QWidget* frame, const QWidget* form) {
    // Climbs from the frame's parent until it meets the form or another frame. For a frame B
    // inside frame A, A is met first, so only A gets the form's message.
    for (const QWidget* p = frame->parentWidget(); p; p = p->parentWidget()) {
        if (p == form) return true;
        if (IstFrame(p)) return false;
    }
    return false;
}

QMdiArea* MdiBereich() {
    QWidget* haupt = Hauptfenster();
    return haupt ? haupt->findChild<QMdiArea*>() : nullptr;
}

} // namespace

void FormularNachricht(Word nummer, QWidget* form) {
    if (!form) return;
    ControlNachricht(form, nummer);
    // Child forms inside the main window are not reached from here; AlleFenster sends to them one
    // by one.
    if (form == Hauptfenster()) return;
    for (QWidget* w : form->findChildren<QWidget*>())
        if (IstFrame(w) && DirektImFormular(w, form)) ControlNachricht(w, nummer);
}

QList<QWidget*> KindFenster() {
    QList<QWidget*> kinder;
    if (QMdiArea* mdi = MdiBereich())
        for (QMdiSubWindow* s : mdi->subWindowList(QMdiArea::CreationOrder))
            if (s->widget()) kinder.append(s->widget());
    return kinder;
}

namespace {

// The active form is the main window's active child window when the main window is active.
QWidget* AktivesFormularMitKind() {
    // A modal dialog is returned as it is, because only the main window is replaced by its active
    // child.
    QWidget* aktiv = AktivesFormular();
    if (aktiv && aktiv == Hauptfenster())
        if (QMdiArea* mdi = MdiBereich())
            if (QMdiSubWindow* s = mdi->activeSubWindow(); s && s->widget()) return s->widget();
    return aktiv;
}

void AlleFenster(Word nummer) {
    // Determined once before sending, as a receiver may change the activation. The active form
    // comes first, then the main window, then the child forms from last to first; the comparisons
    // with aktiv stop it from being served twice.
    QWidget* aktiv = AktivesFormularMitKind();
    FormularNachricht(nummer, aktiv);
    QWidget* haupt = Hauptfenster();
    if (haupt && haupt != aktiv) ControlNachricht(haupt, nummer);
    const QList<QWidget*> kinder = KindFenster();
    for (auto it = kinder.rbegin(); it != kinder.rend(); ++it)
        if (*it != aktiv) FormularNachricht(nummer, *it);
}

QString KindTitel() {
    QMdiArea* mdi = MdiBereich();
    QMdiSubWindow* s = mdi ? mdi->activeSubWindow() : nullptr;
    return s ? s->windowTitle() : QString();
}

// Logical dpi times the device-pixel ratio of the main window's screen (the active form's or
// the primary one before it exists).
TMonitorAngaben Monitor() {
    QWidget* w = HauptfensterHandle();
    QScreen* s = w ? w->screen() : QGuiApplication::primaryScreen();
    if (!s) return {};
    // Qt's geometry is in logical pixels: 1536 by 864 at a ratio of 1.25 gives 1920 by 1080, and
    // 96 dpi becomes 120.
    const QSize g = s->geometry().size() * s->devicePixelRatio();
    return {g.width(), g.height(),
            static_cast<int>(std::lround(s->logicalDotsPerInch() * s->devicePixelRatio()))};
}

bool VerzeichnisWaehlenQt(const QString& titel, QString& pfad) {
    QFileDialog d(AktivesFormular(), titel, pfad);
    d.setFileMode(QFileDialog::Directory);
    d.setOption(QFileDialog::ShowDirsOnly);
    // pfad is the start folder and the result, and keeps its old value unless a folder was chosen.
    if (DialogLauf(d) != QDialog::Accepted || d.selectedFiles().isEmpty()) return false;
    pfad = d.selectedFiles().first();
    return true;
}

void DateiZeigen(const QString& datei) {
    if (QFileInfo::exists(datei)) QDesktopServices::openUrl(QUrl::fromLocalFile(datei));
}

} // namespace

void EinfacheMeldungZeigen(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, ProduktName, text, QMessageBox::Ok, Hauptfenster());
    DialogLauf(box);
}

bool EingabeBoxZeigen(const QString& titel, const QString& frage, QString& text) {
    QInputDialog d(AktivesFormular());
    d.setWindowTitle(titel);
    d.setLabelText(frage);
    d.setTextValue(text);
    if (DialogLauf(d) != QDialog::Accepted) return false;
    text = d.textValue();
    return true;
}

int DruckerAufloesung(int achse) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return 0;
    // HighResolution makes the dpi values those of the printer and not of the screen.
    QPrinter drucker(info, QPrinter::HighResolution);
    return achse == 0 ? drucker.logicalDpiX() : drucker.logicalDpiY();
}

void FensterAnbindungAnschliessen() {
    // The lambda looks up the main window per message, so the port can be installed before that
    // window exists.
    HauptformNachrichtPort.installieren([](Word n) { ControlNachricht(Hauptfenster(), n); });
    AktivesFormularPort.installieren([](Word n) { FormularNachricht(n, AktivesFormular()); });
    AlleFensterPort.installieren(AlleFenster);
    AktivesKindFensterTitel.installieren(KindTitel);
    MonitorAbfrage.installieren(Monitor);
    VerzeichnisWaehlenPort.installieren(VerzeichnisWaehlenQt);
    DateiAnzeigen.installieren(DateiZeigen);
    DruckerPunkteJeZoll.installieren(DruckerAufloesung);
    LageEingabeMeldung.installieren(EinfacheMeldungZeigen);
    LageEingabeDialog.installieren(EingabeBoxZeigen);
    ParameterHinweisDialog.installieren(EinfacheMeldungZeigen);
}

// A port added to the function above needs its reset here, or it keeps calling into the windows.
void FensterAnbindungLoesen() {
    HauptformNachrichtPort.zuruecksetzen();
    AktivesFormularPort.zuruecksetzen();
    AlleFensterPort.zuruecksetzen();
    AktivesKindFensterTitel.zuruecksetzen();
    MonitorAbfrage.zuruecksetzen();
    VerzeichnisWaehlenPort.zuruecksetzen();
    DateiAnzeigen.zuruecksetzen();
    DruckerPunkteJeZoll.zuruecksetzen();
    LageEingabeMeldung.zuruecksetzen();
    LageEingabeDialog.zuruecksetzen();
    ParameterHinweisDialog.zuruecksetzen();
}
