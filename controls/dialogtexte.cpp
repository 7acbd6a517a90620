/*
 * Defines the shared dialog text and a call without effect.
 */
#include "dialogtexte.h"

QString LetzterDialogText;

void UmschaltStrgLoesen() {}
