// Wiring of the analysis calendar: its frame on the page "Kalender", the main window's calendar
// entry and the one-line input of the designation.
#include "anbindung.h"

#include "fensteranbindung.h"
#include "hauptdienste.h"
#include "rahmenregistry.h"
#include "schedulerframe.h"
#include "sqleingabe.h"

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
    // The designation through the one-line input dialog with Cancel.
    KalenderEingabeAbfrage.installieren([](const QString& titel, const QString& hinweis,
                                           const QString& beschriftung, const QString& vorgabe) {
        QString text;
        EingabeAbfrageMitAbbruch(titel, hinweis, vorgabe, text, beschriftung);
        return text;
    });
}
