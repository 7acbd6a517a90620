/*
 * Runs the modal file and folder dialogs over the main window and connects the number prompts to
 * their input routines. `DateiOeffnenDialog` and `DateiSpeichernDialog` finish in `Bestaetigt`,
 * which remembers the folder before handing out the name. `DateiverweisDialogAusfuehren` stores
 * the chosen file itself under a key per extension, while the mode and folder dialogs return the
 * choice without remembering anything. The number prompts pass a text prompt and a yes/no question
 * as callbacks, so the routines that receive them need no window code of their own.
 */
#include "dateidialoge.h"

#include "dialoglauf.h"
#include "fensteranbindung.h"
#include "meldung.h"
#include "registrierung.h"
#include "stringtabelle.h"
#include "textbereinigung.h"
#include "werkzeuge.h"
#include "zahleingabe.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// A file dialog over the main window, run through the dialog runner.
struct TDateiDialog : QFileDialog {
    // `filterIndex` counts from 1, so 2 selects the second entry of the list; a value outside the
    // list leaves the dialog's own choice.
    TDateiDialog(bool oeffnen, const QString& titel, const QString& ordner, const QString& filter,
                 int filterIndex, const QString& endung)
        : QFileDialog(Hauptfenster(), titel, ordner) {
        setAcceptMode(oeffnen ? AcceptOpen : AcceptSave);
        // This mode also accepts names of files that do not exist, even when opening, so a caller
        // that needs an existing file must check for it.
        setFileMode(AnyFile);
        const QStringList filterListe = DialogFilterListe(filter);
        setNameFilters(filterListe);
        if (filterIndex >= 1 && filterIndex <= filterListe.size())
            selectNameFilter(filterListe[filterIndex - 1]);
        setDefaultSuffix(endung);
    }
    // The chosen name; empty when cancelled.
    QString Ausfuehren() {
        // An accepted dialog without a selected file counts as cancelled.
        if (DialogLauf(*this) != QDialog::Accepted || selectedFiles().isEmpty()) return QString();
        return selectedFiles().first();
    }
};

// On cancel neither `datei` nor the remembered folder changes.
bool Bestaetigt(TDateiDialog& d, QString& datei) {
    const QString gewaehlt = d.Ausfuehren();
    if (gewaehlt.isEmpty()) return false;
    InitialDirMerken(gewaehlt);
    datei = gewaehlt;
    return true;
}

bool Abfragen(const QString& titel, const QString& prompt, QString& text) {
    return EingabeBoxZeigen(titel, prompt, text);
}

// Any answer other than `Ja` counts as no.
bool JaNein(const QString& frage) {
    return Meldung(frage, 2) == MeldungsErgebnis::Ja;
}

} // namespace

bool DateiOeffnenDialog(const QString& titel, const QString& filter, QString& datei,
                        const QString& startordner) {
    // The first filter is preselected. A name already in `datei` is offered as the preset.
    TDateiDialog d(true, titel, startordner.isEmpty() ? DialogStartOrdner() : startordner,
                   filter, 1, FilterEndung(filter));
    if (!datei.isEmpty()) d.selectFile(datei);
    return Bestaetigt(d, datei);
}

// The default extension is added when the user types a name without one.
bool DateiSpeichernDialog(bool oeffnen, const QString& zusatzFilter, const QString& titel,
                          QString& datei, const QString&) {
    TDateiDialog d(oeffnen, titel, DialogStartOrdner(), SpeichernFilter(zusatzFilter), 1,
                   QStringLiteral("TXT"));
    if (!datei.isEmpty()) d.selectFile(datei);
    return Bestaetigt(d, datei);
}

QString DateiverweisDialogAusfuehren(const QString& titel, const QString& filter,
                                     const QString& endung, const QString& vorgabe,
                                     bool standardFilter) {
    // Each extension has its own entry: "csv" is kept under "Dateiverweiscsv". A preset file takes
    // precedence, and the entry is then not read.
    const QString schluessel = QStringLiteral("Dateiverweis") + endung;
    const QString start = vorgabe.isEmpty() ? RegistryProgrammString(true, schluessel, QString()) : vorgabe;
    const QString filterText = DateiverweisFilter(filter, standardFilter);
    // A remembered file that no longer exists falls back to the remembered folder.
    const QFileInfo startDatei(start);
    // A folder or a missing file does not count as present.
    const bool vorhanden = !start.isEmpty() && startDatei.isFile();
    TDateiDialog d(true, titel, vorhanden ? startDatei.absolutePath() : DialogStartOrdner(),
                   filterText, DateiverweisFilterIndex(filter, endung), endung);
    // The bare name is enough, because the dialog already starts in the file's folder.
    if (vorhanden) d.selectFile(startDatei.fileName());
    const QString gewaehlt = d.Ausfuehren();
    if (gewaehlt.isEmpty()) return QString();
    // The first argument is false for writing and true for reading, as above. The name is stored
    // before the existence check, so a name that does not exist yet is remembered although the
    // result is empty.
    RegistryProgrammString(false, schluessel, gewaehlt);
    return QFileInfo(gewaehlt).isFile() ? gewaehlt : QString();
}

// An empty filter is replaced by the standard one. The caller gets the name as chosen and must
// check for itself whether the file exists.
QString DateiDialogMitModus(bool oeffnen, const QString& titel, const QString& filter,
                            const QString& endung, const QString& startordner,
                            bool ohneUeberschreibfrage) {
    TDateiDialog d(oeffnen, titel, startordner.isEmpty() ? DialogStartOrdner() : startordner,
                   filter.isEmpty() ? DateiverweisFilter(QString(), true) : filter, 1, endung);
    d.setOption(QFileDialog::DontConfirmOverwrite, ohneUeberschreibfrage);
    return d.Ausfuehren();
}

QString OrdnerDialogAusfuehren(const QString& titel, const QString& startordner) {
    QFileDialog d(Hauptfenster(), titel, startordner.isEmpty() ? DialogStartOrdner() : startordner);
    d.setFileMode(QFileDialog::Directory);
    // This option takes effect only together with the directory mode set before it.
    d.setOption(QFileDialog::ShowDirsOnly);
    if (DialogLauf(d) != QDialog::Accepted || d.selectedFiles().isEmpty()) return QString();
    return d.selectedFiles().first();
}

// Title and prompt pass through `AnzeigeText` here, each time the prompt is shown. The `double`
// and integer versions show them as given, so their callers must supply text ready for display.
bool ZahlEingabeDialog(const QString& titel, const QString& prompt, Extended& wert,
                       int praezision, int stellen, Extended unten, Extended oben) {
    // The callback holds references to the parameters, which is enough because it is used only
    // during the call below.
    const auto abfrage = [&](QString& text) { return Abfragen(AnzeigeText(titel), AnzeigeText(prompt), text); };
    return ZahlEingabeAblauf(abfrage, JaNein, wert, praezision, stellen, unten, oben);
}

bool ZahlEingabeDialogDouble(const QString& titel, const QString& prompt, double& wert,
                             int praezision, int stellen, double unten, double oben) {
    const auto abfrage = [&](QString& text) { return Abfragen(titel, prompt, text); };
    return ZahlEingabeAblaufDouble(abfrage, JaNein, wert, praezision, stellen, unten, oben);
}

bool GanzzahlEingabeDialog(const QString& titel, const QString& prompt, Integer& wert,
                           Integer unten, Integer oben) {
    const auto abfrage = [&](QString& text) { return Abfragen(titel, prompt, text); };
    return GanzzahlEingabeAblauf(abfrage, JaNein, wert, unten, oben);
}

// Behaves exactly like `GanzzahlEingabeDialog`, so a change there applies here too.
bool GanzzahlEingabeDialogTabelle(const QString& titel, const QString& prompt, Integer& wert,
                                  Integer unten, Integer oben) {
    return GanzzahlEingabeDialog(titel, prompt, wert, unten, oben);
}

void LeereInfoProzedur(int) {}
