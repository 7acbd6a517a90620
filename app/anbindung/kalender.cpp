// Wiring of the analysis calendar: its frame on the page "Kalender", the main window's calendar
// entry and the one-line input of the designation.
#include "anbindung.h"

#include "dialoglauf.h"
#include "fensteranbindung.h"
#include "hauptdienste.h"
#include "rahmenregistry.h"
#include "schedulerframe.h"

#include <QInputDialog>

void KalenderAnbinden() {
    RahmenRegistrieren(QStringLiteral("TSchedulerBasisFrame"), [](QWidget* seite) -> QWidget* {
        TSchedulerBasisFrame* frame = nullptr;
        return SchedulerFrameErzeugen(frame, seite, seite);
    });
    KalendereintragPort.installieren([](QObject* kalender, const QString& betreff, const QString& datei,
                                        bool fragen, const QString& beschreibung, TDateTime datum) {
        KalendereintragAnlegen(qobject_cast<TSchedulerBasisFrame*>(kalender), betreff, datei, fragen,
                               beschreibung, datum);
    });
    // A plain prompt until the database layer's one-line input dialog takes its place.
    KalenderEingabeAbfrage.installieren([](const QString& titel, const QString& hinweis,
                                           const QString& beschriftung, const QString& vorgabe) {
        QInputDialog dialog(Hauptfenster());
        dialog.setWindowTitle(titel);
        dialog.setLabelText(QString(hinweis).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) +
                            QStringLiteral("\n\n") + beschriftung);
        dialog.setTextValue(vorgabe);
        dialog.setOkButtonText(QStringLiteral("OK"));
        dialog.setCancelButtonText(QStringLiteral("Abbrechen"));
        if (DialogLauf(dialog) != QDialog::Accepted) return QString();
        return dialog.textValue();
    });
}
