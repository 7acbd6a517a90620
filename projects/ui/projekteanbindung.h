#pragma once
// Start-up of the project frames: hands the creators of the project panel, the options frame,
// the data sheet, the sample list, the file explorer and the file preview to the main window's
// frame registry.

#include <QString>
#include <functional>

class QWidget;

// How a frame class is registered: class name and creator (the registry puts the frame on
// its page).
using TRahmenRegistrierung =
    std::function<void(const QString& klasse, std::function<QWidget*(QWidget*)> erzeuger)>;

// Registers the creators of "TTLX_Pro_Frame", "TOptionsFrame", "TFeaturesMainForm",
// "TStichListenFrame" and of the explorer tab's "TShellBasisFrame" and "TTLXDateiFrame".
void ProjekteUiAnschliessen(const TRahmenRegistrierung& registrieren);
