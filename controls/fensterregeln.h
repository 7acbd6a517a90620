#pragma once
// Texts and numbers of the wait window and of the graphic export size.

#include <QString>
#include <QStringList>

// Seconds since the start for the wait window: elapsed milliseconds / 1000, halves to even.
int WarteSekunden(long long vergangeneMs);
// Text of the seconds panel: seconds, " Sek." and the preset text.
QString WarteSekundenText(int sekunden, const QString& vorgabeText);
// Caption of the start wait window.
QString StartFensterTitel();
// Text of the start wait window: file name, program folder and "Bitte warten...".
QString StartFensterText(const QString& dateiname, const QString& programmordner);

// The export size options and the size in force are the environment's (bildschirm.h:
// `GrafikExportGroesseSetzen`, `DienstOptionen.grafikExportBreite/Hoehe`).

// The resolutions the export size dialog offers, in list order ("2560 x 1440", ...).
QStringList AufloesungsListe();
// Resolution at list position 0..6; false for no or another position.
bool AufloesungNachIndex(int index, int& breite, int& hoehe);
