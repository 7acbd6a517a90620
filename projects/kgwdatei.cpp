/*
 * Saves and loads the selection flags of the result items. Loading fills a copy of the global
 * `ErgebnisAuswahl` and assigns it back as the last step, so a refusal halfway through the keys
 * leaves the selection in use as it was.
 */
#include "kgwdatei.h"

#include "inidatei.h"
#include "modellvorgaben.h"
#include "statistikoptionen.h"
#include "stringtabelle.h"

#include <QFileInfo>

namespace {
const QString KgwSektion = QStringLiteral("Optionen");
QString Schluessel(Integer k) { return QStringLiteral("DEWE%1").arg(k); }

QString UngueltigText(const QString& pfad) {
    return StringTabellenText("Keine gültige KG-Auswahl-Datei: ") + QStringLiteral("\r\n") + pfad;
}
} // namespace

bool KGAuswahlSpeichern(const QString& pfad) { return KenngroessenAuswahlSichern(u'W', pfad); }

bool KGAuswahlLaden(const QString& pfad, QString& fehler) {
    if (!QFileInfo(pfad).isFile() || !EinstellungsdateiGroesseOk(pfad)) {
        fehler = UngueltigText(pfad);
        return false;
    }
    const TIniDatei ini(pfad);
    TErgebnisAuswahl neu = ErgebnisAuswahl;
    bool gefunden = false;
    for (Integer k = TErgebnisAuswahl::Erstes; k <= TErgebnisAuswahl::Letztes; ++k) {
        // A file may name just some of the items: a flag without a key keeps its current value.
        if (!ini.ValueExists(KgwSektion, Schluessel(k))) continue;
        const QString text = ini.ReadString(KgwSektion, Schluessel(k), {}).trimmed();
        // The trimmed text is compared, not a number, so "01" or "true" refuses the file too.
        if (text != QStringLiteral("0") && text != QStringLiteral("1")) {
            fehler = UngueltigText(pfad);
            return false;
        }
        neu[k] = static_cast<Byte>(text.toInt());
        gefunden = true;
    }
    if (!gefunden) {
        fehler = UngueltigText(pfad);
        return false;
    }
    ErgebnisAuswahl = neu;
    return true;
}
