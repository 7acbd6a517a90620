/*
 * Keeps three user fonts in memory and moves them between the INI file and the program.
 * DatenBasisInitialisieren has to run first: it creates the instance and loads the fonts. After
 * that, callers reach it through the global pointer until DatenBasisFinalisieren clears it.
 */
#include "datenbasis.h"

#include "inidatei.h"

#include <memory>

TDatenBasisKomponenten* DatenBasisKomponenten = nullptr;

namespace {

const QString kSektion = QStringLiteral("Optionen");

QString Schluessel(const char* basis, int art) {
    return QString::fromLatin1(basis) + QString::number(art);
}

// Owns the instance; the global DatenBasisKomponenten is only a plain view of it and must never be
// deleted.
std::unique_ptr<TDatenBasisKomponenten>& Instanz() {
    static std::unique_ptr<TDatenBasisKomponenten> instanz;
    return instanz;
}

} // namespace

TDatenBasisKomponenten::TDatenBasisKomponenten(const TSchriftDaten& plattformSchrift)
    : datenBasisFont_(plattformSchrift) {
    schriften_.fill(plattformSchrift);
}

const TSchriftDaten* TDatenBasisKomponenten::Schrift(int art) const {
    if (art < 1 || art > 3) return nullptr;
    return &schriften_[static_cast<std::size_t>(art - 1)];
}

void TDatenBasisKomponenten::SchriftSetzen(int art, const TSchriftDaten& schrift) {
    if (art >= 1 && art <= 3) schriften_[static_cast<std::size_t>(art - 1)] = schrift;
}

bool TDatenBasisKomponenten::SchriftenLesenSchreiben(TIniDatei& ini, char modus) {
    if (modus == 'W') {
        // The nine writes form one batch, so its end gives a single result for all three fonts.
        ini.BatchBeginn();
        for (int art = 1; art <= 3; ++art) {
            const TSchriftDaten& s = *Schrift(art);
            ini.WriteString(kSektion, Schluessel("Font", art), s.name);
            ini.WriteInteger(kSektion, Schluessel("FontSize", art), s.groesse);
            ini.WriteString(kSektion, Schluessel("FontString", art), SchriftAlsText(s));
        }
        return ini.BatchEndeMelden();
    }
    for (int art = 1; art <= 3; ++art)
        SchriftAusIni(ini, art, schriften_[static_cast<std::size_t>(art - 1)]);
    return true;
}

const TSchriftDaten& TDatenBasisKomponenten::SchriftNachArt(int art) {
    // Another kind number leaves the shared font as the last valid call set it. The reference
    // returned is to that shared member, so the next valid call changes what earlier callers see.
    if (const TSchriftDaten* s = Schrift(art)) datenBasisFont_ = *s;
    return datenBasisFont_;
}

QString TDatenBasisKomponenten::SchriftNameNachArt(int art, const QString& bisher) const {
    const TSchriftDaten* s = Schrift(art);
    return s ? s->name : bisher;
}

int TDatenBasisKomponenten::SchriftGroesseNachArt(int art, int abzug) const {
    const TSchriftDaten* s = Schrift(art);
    // Kind 0 with an offset of 2 gives 11 - 2 = 9.
    return (s ? s->groesse : 11) - abzug;
}

void SchriftAusIni(TIniDatei& ini, int art, TSchriftDaten& schrift) {
    // A damaged font text leaves the font partly set, as far as it could be read.
    try {
        TextAlsSchrift(
            ini.ReadString(kSektion, Schluessel("FontString", art), SchriftAlsText(schrift)),
            schrift);
    } catch (const EConvertError&) {
    }
    // Face and size are read after the font text and therefore win over the values it contains.
    schrift.name = ini.ReadString(kSektion, Schluessel("Font", art), schrift.name);
    schrift.groesse = ini.ReadInteger(kSektion, Schluessel("FontSize", art), schrift.groesse);
}

void DatenBasisInitialisieren(const TSchriftDaten& plattformSchrift, TIniDatei& ini) {
    Instanz() = std::make_unique<TDatenBasisKomponenten>(plattformSchrift);
    DatenBasisKomponenten = Instanz().get();
    DatenBasisKomponenten->SchriftenLesenSchreiben(ini, 'R');
}

void DatenBasisFinalisieren() {
    // The pointer is cleared before the instance is freed, so it never refers to a destroyed
    // object.
    DatenBasisKomponenten = nullptr;
    Instanz().reset();
}
