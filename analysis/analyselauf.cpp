/*
 * Holds the settings shared by a run's steps and puts them back to initial values.
 */
#include "analyselauf.h"

Integer Analyseart = 1;
Integer Versuchsplanart = 0;
Integer Stichprobenausgabeart = 0;
bool AnalyseLaeuft = false;

void LaufEinstellungenZuruecksetzen()
{
    Analyseart = 1;
    ProzessArt = 0;
    Versuchsplanart = 0;
    Stichprobenausgabeart = 0;
    AnalyseLaeuft = false;
}
