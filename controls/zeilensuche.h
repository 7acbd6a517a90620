#pragma once
// The line-list search of the trees: a list of text lines searched for a pattern line by line,
// going on after the last match, with Esc abort every 100 lines.

#include <QList>
#include <QString>
#include <QStringList>

class TmTSearchKXV {
public:
    QStringList SuchListe;
    QList<double> SuchListeDouble; // collected numbers; no search reads them
    int SuchZeile = 0;             // line where the next search starts
    int SuchPosition = 0;          // position of the last match in its line (1-based; 0: none)
    QString SearchText;
    QString aPattern;

    // Empties lines and numbers; line and position back to 0.
    void ClearSuchListe();
    void AddSuchZeile(const QString& zeile) { SuchListe.append(zeile); }
    void AddSuchZeileDouble(double wert) { SuchListeDouble.append(wert); }
    // Sets the next start line unless it lies behind the last line.
    void GotoSuchZeile(int nr);
    // Searches the lines from line 0 (`anfang`) or on after the last match; true on a match.
    // An empty filter gives "Ungültiger Suchfilter !" (shown with `anzeige`); with `abbruch` an
    // Esc found at every 100th line raises `EUserAbort` "Abbruch der Suche durch Nutzer";
    // `gleicheLaenge` searches only lines of the filter's length, in its letter case.
    bool ZeilenSuche(bool anzeige, bool anfang, const QString& suchFilter, bool abbruch,
                     bool gleicheLaenge);
};
