#include "meldung.h"

bool Ruhemodus = false;
bool FensterRuhemodus = false;

Word MeldungZeigen(bool, const QString&, Byte) { return 6; }
Word Meldung(const QString& text, Byte art) { return MeldungZeigen(true, text, art); }
Word MeldungImmer(const QString& text, Byte art) { return MeldungZeigen(false, text, art); }
bool FrageJaNein(const QString& text) { return !text.isEmpty() && Meldung(text, 2) == 6; }
void HinweisMeldung(const QString&) {}
