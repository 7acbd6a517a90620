#include "stichprobenobjekt.h"

#include "analyseobjekte.h"
#include "empirisch.h"
#include "formatkopie.h"
#include "nachrichten.h"
#include "rechenstatus.h"
#include "runden.h"
#include "schaetzschalter.h"
#include "sortzahl.h"
#include "stichprobendienste.h"
#include "stichprobeneingabe.h"
#include "stichprobenliste.h"
#include "stichvorgaben.h"
#include "stichzahltext.h"
#include "stichzugriff.h"
#include "stringtabelle.h"
#include "textbereinigung.h"
#include "textcodec.h"
#include "undefiniert.h"

#include "werkzeuge.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

namespace {


Word ObjektFehler(const QString& text) {
    return StichprobenMeldung(text, 1, false);
}
Word Information(const QString& text) {
    return StichprobenMeldung(text, 0, false);
}

// Trims blanks, tabs and NUL characters at both ends.
QStringView ZeileTrimmen(QStringView zeile) {
    const auto weg = [](QChar c) { return c == u' ' || c == u'\t' || c == QChar(0); };
    qsizetype a = 0, e = zeile.size();
    while (a < e && weg(zeile[a]))
        ++a;
    while (e > a && weg(zeile[e - 1]))
        --e;
    return zeile.sliced(a, e - a);
}

// Calls f(line) for every trimmed line of `text` (lines end at CR LF, LF or CR; with
// `mitLeeren` also the blank ones, else only the others), as views into the text, so a large
// file is never held a second time as a list of lines. A text ending in a line end has no
// blank line after it.
template <class F> void ZeilenDurchgehen(QStringView alles, bool mitLeeren, F f) {
    qsizetype start = 0;
    const qsizetype n = alles.size();
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && alles[i] != u'\r' && alles[i] != u'\n') continue;
        if (i == n && start == n) return;
        const QStringView zeile = ZeileTrimmen(alles.sliced(start, i - start));
        if (i + 1 < n && alles[i] == u'\r' && alles[i + 1] == u'\n') ++i;
        start = i + 1;
        if ((mitLeeren || !zeile.isEmpty()) && !f(zeile)) return;
    }
}

template <class F> void NichtleereZeilen(QStringView text, F f) {
    ZeilenDurchgehen(text, false, f);
}

// The four header lines of a sample text (designation, comment, unit, censoring kind).
struct TKopfZeilen {
    QStringView zeile[4];
    Integer gefunden = 0;   // header lines present (blank ones included)
    Integer leer = 0;       // the first blank header line (1..4), 0 for none
    qsizetype werteAb = 0;  // where the value lines start in the text
    bool artGueltig = false; // line 4 is a censoring kind 0..3
};

// The header as the program writes it: the first four lines as they stand, blank ones
// included, so an empty comment or unit stays empty and never shifts the kind.
TKopfZeilen KopfFinden(QStringView text) {
    TKopfZeilen k;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i <= n && k.gefunden < 4; ++i) {
        if (i < n && text[i] != u'\r' && text[i] != u'\n') continue;
        if (i == n && start == n) break;
        const QStringView zeile = ZeileTrimmen(text.sliced(start, i - start));
        if (i + 1 < n && text[i] == u'\r' && text[i + 1] == u'\n') ++i;
        start = i + 1;
        k.zeile[k.gefunden++] = zeile;
        if (zeile.isEmpty() && k.leer == 0) k.leer = k.gefunden;
    }
    k.werteAb = std::min(start, n);
    if (k.gefunden == 4) {
        bool ok = false;
        const Integer art = k.zeile[3].toInt(&ok);
        k.artGueltig = ok && art >= 0 && art <= 3;
    }
    return k;
}

// The column a "#" line opens: it follows from the censoring kind; kind 3 alternates.
Integer GruppeNachTrenner(Integer zensierungsart, Integer spalte) {
    switch (zensierungsart) {
    case 1:
        return 2;
    case 2:
        return 3;
    case 3:
        return spalte == 2 ? 3 : 2;
    default:
        return spalte;
    }
}


QString ZuGeringText(Integer umfang) {
    return StringTabellenText("Stichprobenumfang: ") + QString::number(umfang) +
           StringTabellenText(" zu gering !") + crlf + StringTabellenText("Mindestumfang: ") +
           QString::number(StiMinimum);
}

// At most this many unreadable lines are quoted in a message.
constexpr qsizetype kUnlesbareZeilenMax = 5;

// A line naming the first unreadable lines of a file; empty when every line was read.
QString UnlesbareZeilenText(const QStringList& zeilen, Integer anzahl) {
    if (zeilen.isEmpty()) return QString();
    QStringList zitate;
    for (const QString& z : zeilen) zitate << u'"' + ZitatKuerzen(z, 40) + u'"';
    QString text =
        crlf + QStringLiteral("Nicht lesbare Zeilen: ") + zitate.join(QStringLiteral(", "));
    if (anzahl > zeilen.size()) text += QStringLiteral(", ...");
    return text;
}

} // namespace

TStichprobenobjekt::TStichprobenobjekt() : InternMatrix(std::make_unique<TDynMatrix>(8)) {
    InitStichprobe();
    StichAusgewaehlt = false;
    StichSichtbar = true;
    Textdateiname.clear();
    InternTestReihenNummer = DatenmatrixArt == u'T' ? Testreihe : -1;
    if (DatenmatrixArt == u'A') Textdateiname = Stichprobenfile;
    InternStichNummer = AktStichNummer = StichprobenlisteAnzahl - 1;
}

TStichprobenobjekt::~TStichprobenobjekt() = default;

bool TStichprobenobjekt::InitStichprobe() {
    Textdateiname.clear();
    NqQuellenName.clear();
    return InternMatrix->MatrixReset();
}

QString TStichprobenobjekt::ReadDatenQuelleKurz() const {
    return QFileInfo(NqQuellenName).fileName();
}

QString TStichprobenobjekt::ReadZensierungsArtText() const {
    static const char* const texte[] = {"unzensiert", "rechtszensiert", "linkszensiert",
                                        "beidseitig zensiert"};
    if (Zensierungsart < 0 || Zensierungsart > 3) return StringTabellenText("ungültig");
    return StringTabellenText(texte[Zensierungsart]);
}

QString TStichprobenobjekt::MatrixStichprobenKopf() const {
    return InternStichKopf.KNam + InternStichKopf.Komm + InternStichKopf.Dimension;
}

QString TStichprobenobjekt::TextStichprobenKopf(const QString& pfad) const {
    QString text;
    if (!TextDateiLesen(pfad, text, nullptr, StichprobenDateiGroesstens)) return QString();
    const TKopfZeilen k = KopfFinden(text);
    QString kopf;
    if (k.artGueltig) {
        for (int i = 0; i < 3; ++i)
            kopf += k.zeile[i];
        return kopf;
    }
    // Not a sample file as the program writes it: the first three non-empty lines.
    int n = 0;
    NichtleereZeilen(text, [&](QStringView z) {
        kopf += z;
        return ++n < 3;
    });
    return kopf;
}

Integer TStichprobenobjekt::TextdateiZeilenZaehlen(const QString& pfad, QString& text) {
    QString grund;
    if (!TextDateiLesen(pfad, text, &grund, StichprobenDateiGroesstens)) {
        // A file that is there but unreadable (no permission, damaged UTF-16) says why.
        QString meldung = pfad + crlf + StringTabellenText("kann nicht geöffnet werden !");
        if (QFileInfo::exists(pfad) && !grund.isEmpty()) meldung += crlf + grund;
        ObjektFehler(meldung);
        return 0;
    }
    Integer n = 0;
    NichtleereZeilen(text, [&n](QStringView) { return ++n, true; });
    if (n == 0) ObjektFehler(pfad + crlf + StringTabellenText("ist leer !"));
    return n;
}

bool TStichprobenobjekt::StichprobeFromTextFile() {
    if (!InitStichprobe()) return false;
    const QString pfad = DateiverweisDialog(true, StringTabellenText("Textstichprobe auswählen"),
                                            QString(), QStringLiteral("TXT"), QString(), 0);
    if (pfad.isEmpty()) return false;
    return StichprobeAusDatei(pfad);
}

bool TStichprobenobjekt::StichprobeAusTextdatei(const QString& pfad) {
    return InitStichprobe() && StichprobeAusDatei(pfad);
}

bool TStichprobenobjekt::StichprobeAusDatei(const QString& pfad) {
    Textdateiname = NqQuellenName = pfad;
    // A second read starts from empty counts and an empty matrix.
    fewe = guwe = awe = 0;
    UnlesbareZeilen.clear();
    InternMatrix->MatrixReset();
    QString text;
    const Integer n = TextdateiZeilenZaehlen(pfad, text);
    if (n == 0) return false;
    const bool gelesen = ZeilenEinlesen(text, n);
    // The text is no longer needed; the empirical distribution must not find it still held.
    text = QString();
    if (!gelesen || !Stichprobenkontrolle() || !Stichprobenempirik()) return false;
    AktStichNummer = InternStichNummer;
    return true;
}

bool TStichprobenobjekt::ZeilenEinlesen(const QString& text, Integer zeilenAnzahl) {
    const TKopfZeilen kopf = KopfFinden(text);
    if (kopf.gefunden < 4 || (!kopf.artGueltig && kopf.leer > 0)) {
        // A missing or blank header line: the kind would be read from another line.
        QString grund = kopf.gefunden < 4
                            ? StringTabellenText("Kopfzeilen fehlen: ") + QString::number(kopf.gefunden) +
                                  StringTabellenText(" von 4")
                            : StringTabellenText("Kopfzeile ") + QString::number(kopf.leer) +
                                  StringTabellenText(" ist leer");
        ObjektFehler(Textdateiname + crlf + StringTabellenText("hat ungültige Struktur !") + crlf + grund);
        return false;
    }
    InternStichKopf.KNam = KanalText(kopf.zeile[0].toString());
    InternStichKopf.Komm = KanalText(kopf.zeile[1].toString());
    InternStichKopf.Dimension = KanalText(kopf.zeile[2].toString());
    bool ok = false;
    Zensierungsart = kopf.zeile[3].toInt(&ok);
    if (!ok) {
        Zensierungsart = -1;
        ObjektFehler(QStringLiteral("'%1' ist kein gültiger Integerwert")
                   .arg(ZitatKuerzen(kopf.zeile[3].toString())));
    }
    if (Zensierungsart < 0 || Zensierungsart > 3) {
        ObjektFehler(StringTabellenText("Ungültige Zensierungsart !"));
        return false;
    }
    const QStringView werteText = QStringView(text).sliced(kopf.werteAb);
    // A first pass counts the values of each column, so the columns are reserved once and
    // never grow with spare room, and a sample the machine cannot hold is refused before
    // anything is expanded.
    {
        Integer spalte = 1;
        Int64 werte[4] = {0, 0, 0, 0};
        NichtleereZeilen(werteText, [&](QStringView zeile) {
            if (zeile == u'#') {
                spalte = GruppeNachTrenner(Zensierungsart, spalte);
                return true;
            }
            QStringView wertText;
            werte[spalte] += StichVielfachheit(zeile, wertText);
            return true;
        });
        const Int64 summe = werte[1] + werte[2] + werte[3];
        if (!StichprobenumfangTragbar(summe)) return false;
        for (Integer w = 1; w <= 3; ++w)
            InternMatrix->SpalteReservieren(w, static_cast<Integer>(werte[w]) + 1);
    }
    const QString schritt =
        StringTabellenText("Stichprobenerstellung") + crlf + StringTabellenText("Zeile");
    // Progress in steps of many lines (or values of a long multiplicity): one report per line
    // would cost more than the reading.
    const Integer weite = FortschrittSchrittweite(zeilenAnzahl);
    constexpr Integer kWerteJeMeldung = 1 << 20;
    Integer spalte = 1;
    Integer zeilenNr[4] = {0, 0, 0, 0}; // rows filled per column
    Integer j = 4;
    bool weiter = true;
    NichtleereZeilen(werteText, [&](QStringView zeile) {
        ++j;
        if (j % weite == 0 && !SchritteMelden(schritt, weite)) return weiter = false;
        if (zeile == u'#') {
            spalte = GruppeNachTrenner(Zensierungsart, spalte);
            return true;
        }
        QStringView wertText;
        const Integer anzahl = StichVielfachheit(zeile, wertText);
        const Extended wert = SortTextZuZahl(wertText);
        const auto unlesbar = [&] {
            if (UnlesbareZeilen.size() < kUnlesbareZeilenMax)
                UnlesbareZeilen << zeile.trimmed().toString();
            return true;
        };
        if (WertUndefiniert(wert)) unlesbar();
        if (!WertKontrolle(wert)) return true;
        if (anzahl == 0 || anzahl > StichprobenumfangMax - guwe) {
            ++fewe; // a multiplicity that is no small whole number counts as an invalid value
            return unlesbar();
        }
        Integer& nr = zeilenNr[spalte];
        for (Integer k = 0; k < anzahl; ++k) {
            InternMatrix->WertSchreiben(spalte, ++nr, wert);
            ++guwe;
            if ((k + 1) % kWerteJeMeldung == 0 && !SchritteMelden(schritt, 0)) return weiter = false;
        }
        return true;
    });
    return weiter;
}

bool TStichprobenobjekt::StichprobeToTextFile(const QString& pfad) {
    Textdateiname = pfad;
    if (pfad.isEmpty()) return false;
    if (Zensierungsart < 0 || Zensierungsart > 3) {
        ObjektFehler(StringTabellenText("Ungültige Zensierungsart !"));
        return false;
    }
    // The header lines as they stand, blank ones included (the reader takes the first four
    // lines by position); a line break inside a field would shift the lines after it.
    const auto einzeilig = [](QString t) {
        for (QChar& c : t)
            if (c == u'\r' || c == u'\n') c = u' ';
        return t;
    };
    QStringList zeilen = {einzeilig(InternStichKopf.KNam), einzeilig(InternStichKopf.Komm),
                          einzeilig(InternStichKopf.Dimension), QString::number(Zensierungsart)};
    Integer anzahl[4] = {0, 0, 0, 0};
    for (Integer spalte = 1; spalte <= 3; ++spalte)
        anzahl[spalte] = std::max<Integer>(RundenGeradeInt(InternMatrix->WertLesen(spalte, 0)), 0);
    const auto werteAnfuegen = [this, &zeilen, &anzahl](Integer spalte) {
        for (Integer r = 1; r <= anzahl[spalte]; ++r)
            zeilen.append(StichWertText(InternMatrix->WertLesen(spalte, r)));
    };
    // Separators as the reader needs them for this kind: kind 3 writes both "#" lines as soon
    // as there are left-censored values, so they do not come back as right-censored.
    const QString trenner = QStringLiteral("#");
    werteAnfuegen(1);
    const bool rechts = Zensierungsart == 1 || Zensierungsart == 3;
    const bool links = Zensierungsart == 2 || Zensierungsart == 3;
    if (rechts && (anzahl[2] > 0 || (links && anzahl[3] > 0))) {
        zeilen.append(trenner);
        werteAnfuegen(2);
    }
    if (links && anzahl[3] > 0) {
        zeilen.append(trenner);
        werteAnfuegen(3);
    }
    const QString ordner = QFileInfo(pfad).absolutePath();
    QString fehler;
    if (!QDir().mkpath(ordner)) {
        ObjektFehler(StringTabellenText("Ordner: ") + ordner +
               StringTabellenText(" kann nicht angelegt werden !"));
        return false;
    }
    if (!TextDateiZeilenSchreiben(pfad, zeilen, true, &fehler)) {
        ObjektFehler(StringTabellenText("Datei ") + pfad +
               StringTabellenText(" kann nicht angelegt werden !"));
        return false;
    }
    return true;
}

bool TStichprobenobjekt::WertKontrolle(Extended wert) {
    if (WertUndefiniert(wert)) {
        ++fewe;
        return false;
    }
    if (ZahlGrenzePruefen('<', LaufMin, wert) && ZahlGrenzePruefen('>', LaufMax, wert)) return true;
    ++awe;
    return false;
}

bool TStichprobenobjekt::Stichprobenanzahlen() {
    Integer anzahl[4] = {0, 0, 0, 0};
    for (Integer spalte = 1; spalte <= 3; ++spalte) {
        anzahl[spalte] = InternMatrix->GetMatrixheight(spalte) - 1;
        InternMatrix->WertSchreiben(spalte, 0, anzahl[spalte]);
    }
    AnzahlAusfaelle = StichEin->fNa = anzahl[1];
    AnzahlRechtszens = StichEin->fNr = anzahl[2];
    AnzahlLinkszens = StichEin->fNl = anzahl[3];
    AnalyseVorgabe->fZe = Zensierungsart;
    StichEin->fUmfang = NutzAnzahl = anzahl[1] + anzahl[2] + anzahl[3];
    // The object's values are all in use: the counts by kind that chart titles and the sample
    // documentation show are this sample's, not those of the sample read before.
    NutzAusfaelle = anzahl[1];
    NutzRechtsZens = anzahl[2];
    NutzLinksZens = anzahl[3];
    if (StichEin->fUmfang >= StiMinimum) return true;
    ObjektFehler(ZuGeringText(StichEin->fUmfang));
    StichDatenGeladen = false;
    return false;
}

void TStichprobenobjekt::Stichprobengrenzen() {
    TStichEin& se = *StichEin;
    se.fUGr = se.fOGr = UndefiniertWert;
    for (Integer spalte = 1; spalte <= 3; ++spalte) {
        const Integer n = RundenGeradeInt(InternMatrix->WertLesen(spalte, 0));
        for (Integer r = 1; r <= n; ++r) {
            const Extended x = InternMatrix->WertLesen(spalte, r);
            if (WertUndefiniert(x)) continue;
            if (WertUndefiniert(se.fUGr) || x < se.fUGr) se.fUGr = x;
            if (WertUndefiniert(se.fOGr) || x > se.fOGr) se.fOGr = x;
        }
    }
    AnalyseVorgabe->fUGrZeich = se.fUGr;
    AnalyseVorgabe->fOGrZeich = se.fOGr;
    se.fKlaBr = (AnalyseVorgabe->fOGrZeich - AnalyseVorgabe->fUGrZeich) / 100;
}

void TStichprobenobjekt::InDatenmatrix() {
    StichMatrixKopieren(*InternMatrix, *DatenMatrix);
    AktStichKopf = InternStichKopf;
    AktZensArt = static_cast<Word>(Zensierungsart);
    AktQuellenName = NqQuellenName;
}

bool TStichprobenobjekt::Stichprobenempirik() {
    if (!Stichprobenanzahlen()) return false;
    Stichprobengrenzen();
    // The object's own values become the current sample, so the sort and the empirical
    // distribution work on them (they read the data matrix).
    InDatenmatrix();
    DatenmatrixArt = u'A';
    Stichprobenfile = Textdateiname;
    StichprobeSortieren(1);
    return EmpirischeVerteilungBerechnen(0);
}

bool TStichprobenobjekt::Stichprobenkontrolle() {
    SchrittMelden(StringTabellenText("Zeile"));
    if (guwe < StiMinimum) {
        ObjektFehler(ZuGeringText(guwe) + UnlesbareZeilenText(UnlesbareZeilen, fewe));
        return false;
    }
    StichDatenGeladen = true;
    Information(Textdateiname + crlf + StringTabellenText("Stichprobenwerte: ") +
                QString::number(guwe) + crlf +
                StringTabellenText("Werte außerhalb Vorgabegrenzen: ") + QString::number(awe) +
                crlf + StringTabellenText("Ungültige Werte: ") + QString::number(fewe) +
                UnlesbareZeilenText(UnlesbareZeilen, fewe));
    return true;
}

bool TStichprobenobjekt::StichprobengrenzenVorgeben(Extended unten, Extended oben) {
    awe = 0;
    for (Integer spalte = 1; spalte <= 3; ++spalte) {
        const Integer n = RundenGeradeInt(InternMatrix->WertLesen(spalte, 0));
        for (Integer r = 1; r <= n; ++r) {
            const Extended x = InternMatrix->WertLesen(spalte, r);
            if (WertUndefiniert(x) || (x >= unten && x <= oben)) continue;
            ++awe;
            InternMatrix->WertSchreiben(spalte, r, UndefiniertWert);
        }
    }
    UnbelegteWerteEntfernen();
    Information(StringTabellenText("Werte außerhalb Vorgabegrenzen: ") + QString::number(awe));
    return Stichprobenempirik();
}

void TStichprobenobjekt::UnbelegteWerteEntfernen() {
    // One pass per column keeps the defined values in order (the same result as closing each
    // gap in turn, without the quadratic shifting).
    for (Integer spalte = 1; spalte <= 3; ++spalte) {
        const Integer n = RundenGeradeInt(InternMatrix->WertLesen(spalte, 0));
        Integer ziel = 0;
        for (Integer r = 1; r <= n; ++r) {
            const Extended x = InternMatrix->WertLesen(spalte, r);
            if (!WertUndefiniert(x)) InternMatrix->WertSchreiben(spalte, ++ziel, x);
        }
        InternMatrix->MatrixSpaltenReset(spalte, ziel + 1);
        InternMatrix->WertSchreiben(spalte, 0, ziel);
    }
}

void TStichprobenobjekt::LueckeSchliessen(Integer r, Integer spalte, Integer n) {
    Integer verschoben = 0;
    while (WertUndefiniert(InternMatrix->WertLesen(spalte, r)) && verschoben < n - r) {
        for (Integer k = r; k < n; ++k)
            InternMatrix->WertSchreiben(spalte, k, InternMatrix->WertLesen(spalte, k + 1));
        InternMatrix->WertSchreiben(spalte, n, UndefiniertWert);
        ++verschoben;
    }
}

bool TStichprobenobjekt::StichprobeFromMatrix() {
    if (!StichDatenGeladen) return false;
    Textdateiname = AktQuellenName;
    NqQuellenName = AktuelleStichprobenbezeichnung();
    InternStichKopf = AktStichKopf;
    Zensierungsart = AktZensArt;
    StichMatrixKopieren(*DatenMatrix, *InternMatrix);
    InternParaRech = ParaRech;
    InternZE_ART = AktZensArt;
    AktStichNummer = InternStichNummer;
    return true;
}

bool TStichprobenobjekt::StichprobeToMatrix() {
    if (NqQuellenName == AktuelleStichprobenbezeichnung() && StichDatenGeladen) return true;
    StichDatenGeladen = false;
    StichprobeZuletztVerwendet(NqQuellenName);
    AktStichNummer = InternStichNummer;
    // An object read from a file has no stored result object; the current one stays.
    if (InternParaRech != nullptr) ParaRech = InternParaRech;
    InDatenmatrix();
    if (Stichprobenanzahlen()) {
        DatenmatrixArt = u'O';
        StichDatenGeladen = true;
        StichprobeAufbereiten();
        InternParaRech = ParaRech;
        KlassenbreiteSetzen();
        HauptfensterNachricht(Nachricht::StichprobeGeaendert, true);
    } else {
        DatenmatrixArt = u'&';
    }
    return StichDatenGeladen;
}
