/*
 * One table ties each INI key to its global and its default, so a single loop loads or stores the
 * margins and page length.
 */
#include "druckraender.h"

#include "homeordner.h"
#include "inidatei.h"

// These start values repeat the defaults in the table below; change both together.
int LiRandMM = 20;
int ObRandMM = 10;
int ReRand = 20;
int UnRand = 10;
int ZeilenProSeite = 56;

void DruckEinstellungen(QChar modus) {
    struct Schluessel {
        const char* name;
        int* wert;
        int vorgabe;
    };
    const Schluessel tabelle[] = {
        {"ZeilenProSeite", &ZeilenProSeite, 56},
        {"LiRandMM", &LiRandMM, 20},
        {"ObRandMM", &ObRandMM, 10},
        {"ReRand", &ReRand, 20},
        {"UnRand", &UnRand, 10},
    };
    const QString sektion = QStringLiteral("Optionen");
    TIniDatei ini(ProgrammIniDatei());
    // "r" and "R" read; any other letter writes the current globals to the INI file.
    const bool lesen = modus.toUpper() == u'R';
    if (!lesen) ini.BatchBeginn();
    for (const Schluessel& s : tabelle) {
        const QString name = QString::fromLatin1(s.name);
        if (lesen)
            *s.wert = ini.ReadInteger(sektion, name, s.vorgabe);
        else
            ini.WriteInteger(sektion, name, *s.wert);
    }
    if (!lesen) ini.BatchEnde();
}
