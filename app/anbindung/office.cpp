// Wiring of the office files: the result table's word-processor and slide commands.
#include "anbindung.h"

#include "grafikframe.h"
#include "gridschalterframe.h"
#include "meldung.h"
#include "powerpointdialog.h"
#include "sortgrid.h"
#include "wordtools.h"

#include <QPlainTextEdit>
#include <exception>

bool OfficeTabellenBefehl(const QString& befehl, TStringGridSchalterFrame& frame) {
    if (befehl != QLatin1String("Powerpoint") && befehl != QLatin1String("Word")) return false;
    // An error of the export ends it with a message; the files are replaced only when written whole.
    try {
        if (befehl == QLatin1String("Powerpoint")) {
            const QString text = frame.Memo1 ? frame.Memo1->toPlainText() : QString();
            const QStringList memo = text.isEmpty() ? QStringList() : text.split(u'\n');
            GridToPowerpoint(frame.Analysetext, &memo, frame.Zellen(), frame.FrameStringGrid,
                             frame.InternChart ? &frame.InternChart->CustomChart : nullptr);
        } else {
            TWordDokument* dokument = nullptr;
            GridToWordTabelle(QString(), frame.Zellen(), 0, dokument, 1, frame.Gliederung);
        }
    } catch (const std::exception& e) {
        MeldungImmer(QStringLiteral("Der Export ist fehlgeschlagen: ") + QString::fromLocal8Bit(e.what()), 1);
    }
    return true;
}
