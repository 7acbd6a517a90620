// Wiring of the projects: files opened by their kind, and the database grid's office commands.
#include "anbindung.h"

#include "dateivorschau.h"
#include "erweiterterexportdialog.h"
#include "hauptdienste.h"
#include "meldung.h"
#include "powerpointdialog.h"
#include "schalterframe.h"
#include "zellentabelle.h"

#include <QTableView>
#include <exception>

bool DatenbankGridBefehl(const QString& befehl, TSchalterFrame& frame) {
    if (befehl != QLatin1String("Powerpoint") && befehl != QLatin1String("ErweiterterExport")) return false;
    const std::unique_ptr<TZellenTabelle> zellen = frame.Zellen();
    if (!zellen) return false;
    if (befehl == QLatin1String("ErweiterterExport")) {
        ErweiterterExportZeigen(*zellen, frame.GridTitel);
        return true;
    }
    // An error of the export ends it with a message; the file is replaced only when written whole.
    try {
        const QStringList memo = frame.SQLMemo.isEmpty() ? QStringList() : frame.SQLMemo.split(u'\n');
        GridToPowerpoint(frame.GridTitel, &memo, *zellen, frame.TableGrid, nullptr);
    } catch (const std::exception& e) {
        MeldungImmer(QStringLiteral("Der Export ist fehlgeschlagen: ") + QString::fromLocal8Bit(e.what()), 1);
    }
    return true;
}

void ProjekteAnbinden() {
    // A file the main window is to open: a sample is read, an OLAP cube handed on; every other
    // file goes to the preview.
    DateiNachArtOeffnen.installieren(DateiDirektOeffnen);
    SchalterBefehlDienst.installieren(DatenbankGridBefehl);
}
