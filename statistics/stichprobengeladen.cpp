/*
 * Defines the flag for a loaded sample, false at start.
 */
#include "stichprobengeladen.h"

bool StichDatenGeladen = false;
