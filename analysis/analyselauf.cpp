#include "analyselauf.h"

Integer Analyseart = 1;
Integer Prozessart = 0;
Integer Versuchsplanart = 0;
Integer Stichprobenausgabeart = 0;
bool AnalyseLaeuft = false;

void LaufEinstellungenZuruecksetzen()
{
    Analyseart = 1;
    Prozessart = 0;
    Versuchsplanart = 0;
    Stichprobenausgabeart = 0;
    AnalyseLaeuft = false;
}
