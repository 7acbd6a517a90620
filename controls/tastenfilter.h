#pragma once
// Key filter of the input dialog's rows. A key is a character; a null QChar means "no key"
// (dropped). The number filters themselves are the environment's (textbereinigung.h), applied
// with the decimal separator of the format settings in force (`FormatKopie`).

#include <QChar>
#include <QString>

// Filter of one row of the multi-field input dialog: integer rows (and not real rows) take
// signs, digits and a few controls; real rows take number keys; other rows every key.
QChar SelZeileTasteFiltern(QChar taste, bool ganzeZahl, bool realZahl, const QString& text);
