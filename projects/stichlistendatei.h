#pragma once
// The sample list on disk and from a folder: the sample-list file (".SLI", an INI file with
// one section named as the recent-samples section: "Stichprobenanzahl" = n, keys "1".."n" the
// source names, "T1".."Tn" the built-in test-series numbers, 0 for a file), and the reading
// of every sample file of a folder.

#include "basistypen.h"

#include <QString>

// Writes the sample list into `datei` ("Stichproben.ini" of the home folder when empty): the
// count, and the keys i and "T" + i of every sample whose file exists or that is a test series;
// the keys of the others are removed, so their numbers stay gaps. An empty list gives the error
// "Keine gültige Stichprobenliste vorhanden !". False when nothing or not all was written.
bool StichprobenlisteSpeichern(const QString& datei);
// Reads the samples a sample-list file names ("Stichprobenanzahl" missing: 50) that are not in
// the sample list yet: a test series by its number, a file when it exists. Only the keys
// present in the file are visited, in ascending order; Esc stops. The number of samples read.
Integer StichprobenlisteLaden(const QString& datei);

// What `StichprobenVerzeichnisEinlesen` did.
struct TVerzeichnisLesung {
    bool ordnerFehlt = false;  // the folder does not exist (message shown)
    bool abgebrochen = false;  // the user stopped it
    Integer gelesen = 0;       // samples read successfully
};
// Reads every regular file of `ordner` whose name matches `maske` as a sample text file, in
// name order, quietly; Esc stops before each file. Then message 1048 to all windows and the
// information "Einlesen beendet" + CR LF + count + " Stichproben verarbeitet !". A missing
// folder gives "Verzeichnis: " + folder + " existiert nicht !".
TVerzeichnisLesung StichprobenVerzeichnisEinlesen(QString ordner, const QString& maske);
