/*
 * Keeps the sample options and the state of the current sample in globals, with two separate
 * resets. StichVorgabenZuruecksetzen returns the globals here to their start values and leaves
 * StichEin and ParaRech alone. StichprobeLoeschen clears those two objects and the three groups of
 * counts, but keeps the options and headers.
 */
#include "stichvorgaben.h"

#include "analyseobjekte.h"
#include "dynmatrix.h"
#include "rechenstatus.h"
#include "stringtabelle.h"
#include "undefiniert.h"

double LaufMin = 0, LaufMax = 0;
Integer StiMinimum = 1;
bool MinusZensierung = true;
Integer Testreihe = 1;
QString Stichprobenfile;
// Empty until StichVorgabenZuruecksetzen first runs and fetches both captions from the string
// table.
QString LD_MERKMAL, LD_MERKMAL_GRA;
Integer FIT_Umrechnungsart = 0;
QString MerkInitialDir;

Kanal_Head AktStichKopf, TestreihenStichKopf;
Word TestreihenNummer = 0;
bool StichAuswertungBereit = false;
Extended ErsterStichWert = UndefiniertWert;

void StichVorgabenZuruecksetzen() {
    LaufMin = LaufMax = 0;
    StiMinimum = 1;
    MinusZensierung = true;
    Testreihe = 1;
    Stichprobenfile.clear();
    LD_MERKMAL = StringTabellenText("LD-Merkmal: ");
    LD_MERKMAL_GRA = StringTabellenText("Lebensdauer");
    FIT_Umrechnungsart = 0;
    MerkInitialDir.clear();
    KanalKopfLoeschen(AktStichKopf);
    KanalKopfLoeschen(TestreihenStichKopf);
    TestreihenNummer = 0;
    StichAuswertungBereit = false;
    ErsterStichWert = UndefiniertWert;
}

void AusfallKlassenLoeschen() {
    AnzahlAusfaelle = 0;
    TestreihenNummer = 0;
    StichEin->fAusfall.fill(0);
}

void RechtsZensLoeschen() {
    AnzahlRechtszens = 0;
    StichEin->fReZens.fill(0);
}

void LinksZensLoeschen() {
    AnzahlLinkszens = 0;
    StichEin->fLiZens.fill(0);
}

void StichprobeLoeschen() {
    ErsterStichWert = UndefiniertWert;
    StichAuswertungBereit = false;
    StichEin->fUGr = StichEin->fOGr = StichEin->fKlaBr = 0;
    // Discards an earlier error, so callers must read the status before clearing the sample.
    RechenStatus = 0;
    TParaRech& p = *ParaRech;
    p.fEW = p.fStreu = p.fStandAb = p.fVariaKoeff = p.fSchiefe = p.fExzess = 0;
    p.fEta3 = p.fEta4 = p.fModal = 0;
    AusfallKlassenLoeschen();
    RechtsZensLoeschen();
    LinksZensLoeschen();
}

void TestreiheText(Integer nummer, Integer zensArt, QString& text) {
    text = StringTabellenText("Testreihe ") + QString::number(nummer);
    static const char* const arten[] = {"unzens.", "Rechtszens.", "Linkszens.", "beidseitigzens."};
    // A kind outside 0..3 adds no caption, and the text ends after the number.
    if (zensArt >= 0 && zensArt <= 3) text += u' ' + StringTabellenText(arten[zensArt]);
}
