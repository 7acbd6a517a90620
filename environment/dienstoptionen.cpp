/*
 * Defines the one global options object, which starts with its in-class defaults.
 */
#include "dienstoptionen.h"

TDienstOptionen DienstOptionen;
