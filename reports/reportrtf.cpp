/*
 * Appends one report to another by way of an RTF file in the home directory. The source is written
 * out first, so a failed write adds no text to the target. Then come the optional heading and the
 * file's content, read in at the target's caret.
 */
#include "reportrtf.h"

#include "homeordner.h"
#include "reportdokument.h"
#include "reporttext.h"
#include "rtfleser.h"
#include "rtfschreiber.h"
#include "stilvorlage.h"

#include <QTextBlock>
#include <QTextCursor>

QString TempRTFDatei() {
    const QString home = HomeVerzeichnis();
    // The name is joined on without adding a separator; an empty result means there is no home
    // directory.
    return home.isEmpty() ? QString() : home + QStringLiteral("_TempRTF.RTF");
}

bool RVRTFEinfuegen(TReportDokument& quelle, TReportDokument& ziel, const QString& titel) {
    RVEnde(ziel);
    const QString pfad = TempRTFDatei();
    QString fehler;
    if (pfad.isEmpty()) {
        ReportFehlerMeldung(QStringLiteral("Kein Home-Verzeichnis für \"_TempRTF.RTF\""));
        return false;
    }
    if (!RTFDateiSchreiben(quelle.Dokument(), pfad, &fehler)) {
        ReportFehlerMeldung(pfad + QStringLiteral(" kann nicht angelegt werden !\r\n") + fehler);
        return false;
    }
    if (!titel.isEmpty()) {
        RVAddNL(ziel, titel, TextStil::Heading, 0);
        RVFormatieren(ziel);
    }
    RVEnde(ziel);
    // The inserted report starts a paragraph of its own.
    QTextCursor& c = ziel.Caret();
    const QTextBlock b = c.block();
    // QTextBlock::length() counts the paragraph separator, so an empty paragraph has length 1 and
    // is reused unless it carries a paragraph style.
    if (b.length() > 1 || b.blockFormat().hasProperty(AbsatzStilEigenschaft)) c.insertBlock();
    if (!RTFDateiEinfuegen(c, pfad, ReportStile(), &fehler)) {
        ReportFehlerMeldung(RTFFehlerText(pfad, fehler));
        return false;
    }
    ziel.Geaendert = true;
    RVFormatieren(ziel);
    return true;
}
