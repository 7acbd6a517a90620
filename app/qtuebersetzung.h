#pragma once
// Qt's own texts (standard buttons, file, print and colour dialogs) in the edition's language.

// Installs Qt's German translations in the German edition; the English edition keeps Qt's own
// English texts. False when the German edition finds no translation (package
// qt6-translations-l10n missing): Qt's texts then stay English.
bool QtUebersetzungLaden();
// Removes what `QtUebersetzungLaden` installed.
void QtUebersetzungLoesen();
