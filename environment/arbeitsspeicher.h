#pragma once
// How much working memory the machine can still give the program.

#include "basistypen.h"
#include "port.h"

// Bytes of working memory available now (the system's estimate of what can be allocated
// without swapping); -1 when the system does not tell.
Int64 VerfuegbarerArbeitsspeicher();
// The figure the readers ask for (default `VerfuegbarerArbeitsspeicher`); tests fix it.
extern Port<Int64()> ArbeitsspeicherAbfrage;
