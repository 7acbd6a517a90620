#pragma once
// The user's three fonts for the whole run: 1 the table font, 2 the label font, 3 the memo
// and tree font. They are read from and written to section "Optionen" of the program INI
// file and handed out by kind number; other kind numbers select no user font.

#include "schrifttext.h"

#include <QString>
#include <QStringList>
#include <array>

class TIniDatei;

class TDatenBasisKomponenten {
public:
    // `plattformSchrift` is the face and size a new font of the platform has; all three user
    // fonts start from it until the INI file says otherwise.
    explicit TDatenBasisKomponenten(const TSchriftDaten& plattformSchrift);

    // Five lists kept for the run (no operation here uses them).
    QStringList DatbasMemo1, DatbasMemo2, DatbasMemo3, DatbasMemo4, DatbasMemoFilter;

    // User font 1..3; nullptr for other kinds.
    const TSchriftDaten* Schrift(int art) const;
    // Replaces user font 1..3 (other kinds are ignored).
    void SchriftSetzen(int art, const TSchriftDaten& schrift);

    // Mode 'W' writes the three fonts ("FontN", "FontSizeN", "FontStringN"); any other mode
    // reads them (font text first, then face and size). A damaged font text is skipped; a
    // failed save is shown and logged and gives false.
    bool SchriftenLesenSchreiben(TIniDatei& ini, char modus);

    // The shared font, first set to user font `art` when art is 1..3.
    const TSchriftDaten& SchriftNachArt(int art);
    // Face of user font 1..3; for other kinds `bisher` unchanged.
    QString SchriftNameNachArt(int art, const QString& bisher = QString()) const;
    // Size of user font 1..3 minus the offset; 11 minus the offset for other kinds.
    int SchriftGroesseNachArt(int art, int abzug) const;

private:
    std::array<TSchriftDaten, 3> schriften_;
    TSchriftDaten datenBasisFont_;
};

// The one instance (nullptr before `DatenBasisInitialisieren` and after finalisation).
extern TDatenBasisKomponenten* DatenBasisKomponenten;
// Start-up: creates the instance and reads the fonts from the INI file.
void DatenBasisInitialisieren(const TSchriftDaten& plattformSchrift, TIniDatei& ini);
// Exit: frees the instance.
void DatenBasisFinalisieren();

// Loads user font n (1..3) from the INI file onto any font: font text, then face, then size,
// each defaulting to what the font has.
void SchriftAusIni(TIniDatei& ini, int art, TSchriftDaten& schrift);
