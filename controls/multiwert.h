#pragma once
// Rules of the multi-value dialog built from a field list: the column of the controls, the
// dialog's client size, the height of a lookup list, the check of a must-fill field, the
// result text of a check box and the placing of a self-aligning button panel.

#include <QList>
#include <QString>

// Left edge of the controls: widest caption + 20, at least 100.
int MultiWertSpalte(const QList<int>& beschriftungsBreiten);
// Top of field i: 10 + 50 × i.
int MultiWertZeile(int i);
// Client width: rightmost control edge + 10, at least 250.
int MultiWertBreite(int rechterRand);
// Client height: 10 + 50 × fields + button panel, then 20 more.
int MultiWertHoehe(int felder, int panelHoehe);
// Height of a lookup list: (items + 1) × (item height + 2) below 9 items, else
// 9 × item height + 18.
int LookupListenHoehe(int eintraege, int eintragHoehe);
// "Sie müssen in das Feld »<caption>« einen Wert eingeben!"
QString PflichtfeldMeldung(const QString& beschriftung);
// "Feld <caption> ist nicht definiert!"
QString UndefiniertMeldung(const QString& beschriftung);
// Check state 0 unchecked, 1 checked, 2 undetermined as "0", "1", "-1".
QString KontrollkaestchenText(int zustand);
// Left edges of controls of the given widths (in their left-to-right order) spread over the
// width: equal gaps of (width − sum) / (count + 1), a negative rest taken as 0.
QList<int> SelbstAusrichten(const QList<int>& breiten, int clientBreite);
