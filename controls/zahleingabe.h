#pragma once
// Rules of the number prompts and the shared file dialogs: the prompt loop (repeat until a
// number within the limits or the user gives up; a limit of 0 means none), the range text,
// and the filters, filter index and default extension of the file dialogs.

#include "basistypen.h"

#include <QString>
#include <QStringList>
#include <functional>

// Shows the input query with the text to edit; false when the user cancels.
using TEingabeAbfrage = std::function<bool(QString& text)>;
// Asks a Yes/No question; true for Yes.
using TJaNeinFrage = std::function<bool(const QString& frage)>;

// "Bereichsvorgabe: >=<lower> und <upper>" in the general number format.
QString BereichsText(Extended unten, Extended oben);
// Outside when below a lower limit other than 0 or above an upper limit other than 0.
bool AusserhalbGrenzen(Extended wert, Extended unten, Extended oben);

// The prompt of an Extended value: start text fixed with `stellen` decimals when
// `praezision` > 0, else general; text read by `TextInWert`. Not a number or outside the
// limits asks whether to repeat; No or cancel gives false and leaves `wert`.
bool ZahlEingabeAblauf(const TEingabeAbfrage& abfrage, const TJaNeinFrage& frage, Extended& wert,
                       int praezision, int stellen, Extended unten, Extended oben);
// The same for a double value: the start text always fixed, the text read by `TextInDouble`
// (numbers beyond the double range are no numbers).
bool ZahlEingabeAblaufDouble(const TEingabeAbfrage& abfrage, const TJaNeinFrage& frage,
                             double& wert, int praezision, int stellen, double unten, double oben);
// The integer prompt: the double prompt with precision 16 and no decimals; a number outside
// the integer range shows "Wert ist außerhalb des zulässigen Bereichs !" (error, skipped in
// quiet mode) and gives false.
bool GanzzahlEingabeAblauf(const TEingabeAbfrage& abfrage, const TJaNeinFrage& frage,
                           Integer& wert, Integer unten, Integer oben);

// The filter of the file-reference dialog: the standard text filter (with the given one in
// front) when asked for or when none is given, else the given one.
QString DateiverweisFilter(const QString& filter, bool standardFilter);
// The filter index (from 1) of the pair that names the extension: 1 + the "|" up to and
// including its first occurrence (any case), halved; 1 when it does not occur.
int DateiverweisFilterIndex(const QString& filter, const QString& endung);
// The filter of the shared save dialog; an extra filter other than "" and "*.*" goes in front
// (filter index 1).
QString SpeichernFilter(const QString& zusatzFilter);
// The default extension of the open dialog: the last three characters of the filter.
QString FilterEndung(const QString& filter);
// "Text (*.X)|*.X|..." as a list of file-dialog filters "Text (*.X)".
QStringList DialogFilterListe(const QString& filter);
