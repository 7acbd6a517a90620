/*
 * Keeps the settings for adjusting censored samples, supplies their texts and file prefixes, and
 * derives the figures on which the warning rests. `StichprobenKennzahlenSetzen` reads the data
 * matrix and refreshes `StichEin` and `GruppenGrenzen`; `AnpassungsWarnung` runs it first and then
 * judges the result. The folder functions start from and update `StichprobenOrdner`.
 */
#include "zensuranpassung.h"

#include "analyseobjekte.h"
#include "dynmatrix.h"
#include "runden.h"
#include "stichprobendienste.h"
#include "stringtabelle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cmath>

// 0 means no adjustment, 1 pessimistic, 2 optimistic.
Integer AnpassungsModus = 0;
Integer AnpassungsProzent = 3;
Integer EreignisanteilSchwelle = 40;
TGruppenGrenzen GruppenGrenzen;
QString StichprobenOrdner;

// Repeats the initial values of the definitions above, so a changed default has to be entered in
// both places.
void ZensuranpassungInitialisieren() {
    AnpassungsModus = 0;
    AnpassungsProzent = 3;
    EreignisanteilSchwelle = 40;
    GruppenGrenzen = TGruppenGrenzen{};
    StichprobenOrdner.clear();
}

QString AnpassungsPraefix() {
    if (AnpassungsModus == 1) return QStringLiteral("P_");
    if (AnpassungsModus == 2) return QStringLiteral("O_");
    return QStringLiteral("B_");
}

// The percentage comes from the global setting, not from the argument. Mode 1 with 3 percent adds
// the pessimistic text with "3 %"; a mode above 2 gets the first part alone.
QString AnpassungsText(Integer modus) {
    if (modus <= 0) return QString();
    QString t = StringTabellenText(" angepasst");
    if (modus == 1)
        t += StringTabellenText(" pessimistisch (") + QString::number(AnpassungsProzent) +
             QStringLiteral(" %)");
    else if (modus == 2)
        t += StringTabellenText(" optimistisch");
    return t;
}

QString AnpassungsartText(Integer modus) {
    switch (modus) {
    case 0:
        return StringTabellenText("Keine Anpassung");
    case 1:
        return StringTabellenText("Pessimistisch: Alle Ereignisse nach letzter Rechtszensierung "
                                  "werden vor letzte Rechtszensierung verschoben");
    case 2:
        return StringTabellenText("Optimistisch: Alle Ereignisse nach letzter Zensierung werden in "
                                  "Zensierungen umgewandelt");
    default:
        return QString();
    }
}

void StichprobenKennzahlenSetzen(bool alleSchalter) {
    TGruppenGrenzen& g = GruppenGrenzen;
    TStichEin& se = *StichEin;
    g.EreignisAnteil = g.RechtsZensAnteil = g.LinksZensAnteil = 0;
    if (alleSchalter)
        g.EreignisseUnten = g.EreignisseOben = g.RechtsZensUnten = g.RechtsZensOben =
            g.LinksZensUnten = g.LinksZensOben = true;
    // Row 0 of columns 1 to 3 holds the group sizes, and the values start at row 1. Taking row 1
    // as first and row n as last value relies on columns in ascending order.
    se.fNa = RundenGeradeInt(DatenMatrixLesen(1, 0));
    se.fNr = RundenGeradeInt(DatenMatrixLesen(2, 0));
    se.fNl = RundenGeradeInt(DatenMatrixLesen(3, 0));
    se.fUmfang = se.fNa + se.fNr + se.fNl;
    // Called just for groups with values, which keeps the division by the size away from zero. 30
    // failures in a sample of 100 give 30.
    const auto anteil = [&se](Integer n) { return static_cast<Extended>(n) / se.fUmfang * 100; };
    // Without failures the first and last event keep their former values, so `fNa` has to be
    // checked before they are used.
    if (se.fNa > 0) {
        g.ErstesEreignis = DatenMatrixLesen(1, 1);
        g.LetztesEreignis = DatenMatrixLesen(1, se.fNa);
        g.EreignisAnteil = anteil(se.fNa);
    }
    // A censored group without values spans the whole sample.
    const auto gruppe = [&se, &anteil](Integer spalte, Integer n, Extended& erste, Extended& letzte,
                                       Extended& gruppenAnteil) {
        if (n > 0) {
            erste = DatenMatrixLesen(spalte, 1);
            letzte = DatenMatrixLesen(spalte, n);
            gruppenAnteil = anteil(n);
        } else {
            erste = se.fUGr;
            letzte = se.fOGr;
        }
    };
    gruppe(2, se.fNr, g.ErsteRechtsZens, g.LetzteRechtsZens, g.RechtsZensAnteil);
    gruppe(3, se.fNl, g.ErsteLinksZens, g.LetzteLinksZens, g.LinksZensAnteil);
}

QString AnpassungsWarnung(bool zeigen) {
    QString ergebnis;
    StichprobenKennzahlenSetzen(true);
    const TGruppenGrenzen& g = GruppenGrenzen;
    // An example that warns: 30 percent failures against the threshold 40, last failure at 950,
    // last right-censored value at 900. The test of `fNr` matters because an empty group reports
    // the upper sample limit as its last value.
    if (g.EreignisAnteil < EreignisanteilSchwelle && StichEin->fNa > 0 && StichEin->fNr > 0 &&
        g.LetztesEreignis > g.LetzteRechtsZens) {
        ergebnis = StringTabellenText("Größtes Ereignis ist größer als letzte Rechtszensierung und "
                                      "Ereignisanteil < ") +
                   QString::number(EreignisanteilSchwelle) +
                   StringTabellenText("%, ggf. Stichprobe anpassen!");
        if (zeigen) StichprobenMeldung(ergebnis, 6, true);
    }
    return ergebnis;
}

QString AktuellerOrdner() {
    QString ordner = QDir::currentPath();
    if (!ordner.endsWith(u'/')) ordner += u'/';
    return ordner;
}

QString VerzeichnisWaehlen(const QString& titel, const QString& start) {
    // The folder of the start path when it exists outside the users' folders, else the
    // program folder.
    const QFileInfo info(start);
    // A path that is no folder stands for its parent, so a file path opens the folder that holds
    // it.
    QString ordner = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    if (start.isEmpty() || !QFileInfo(ordner).isDir() ||
        ordner.toLower().contains(QStringLiteral("/users/")))
        ordner = QCoreApplication::applicationDirPath();
    const QString wahl = OrdnerDialog(titel, ordner);
    // An empty result means that no choice was made; a chosen file is reduced to its folder.
    if (wahl.isEmpty()) return QString();
    return QFileInfo(wahl).isDir() ? wahl : QFileInfo(wahl).absolutePath();
}

QString StichprobenVerzeichnisWaehlen() {
    const QString wahl =
        VerzeichnisWaehlen(StringTabellenText("Verzeichnis auswählen"), StichprobenOrdner);
    // Without a choice the remembered folder stays, and the caller receives the empty string.
    if (!wahl.isEmpty()) StichprobenOrdner = wahl;
    return wahl;
}
