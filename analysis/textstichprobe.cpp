#include "textstichprobe.h"

#include "analyseobjekte.h"
#include "dateiwerkzeuge.h"
#include "dynmatrix.h"
#include "empirisch.h"
#include "formatkopie.h"
#include "meldung.h"
#include "nachrichten.h"
#include "protokoll.h"
#include "rechenstatus.h"
#include "runden.h"
#include "schaetzschalter.h"
#include "spezialfunktionen.h"
#include "stichprobendienste.h"
#include "stichprobeneingabe.h"
#include "stichvorgaben.h"
#include "sortzahl.h"
#include "stichzahltext.h"
#include "testreihenstichprobe.h"
#include "textbereinigung.h"
#include "textcodec.h"
#include "undefiniert.h"
#include "verteilungsgruppen.h"
#include "zuletztliste.h"

#include <QFile>
#include <QFileInfo>
#include <QStringView>
#include <algorithm>
#include <array>
#include <cmath>

bool EinheitUmrechnen = false;
Extended EinheitFaktor = 1;

namespace {

constexpr Integer UnlesbareAnzahlenMax = 5;
// The validity check looks at this many bytes at the file's beginning first.
constexpr qint64 PruefAnfangBytes = 1 << 20;

// Calls `f` for every line of `text` (without its line end) until it answers false; CR LF,
// LF and a lone CR end a line.
template <typename F>
void Zeilen(const QString& text, F&& f) {
    const QStringView v(text);
    const qsizetype laenge = v.size();
    qsizetype anfang = 0;
    while (anfang <= laenge) {
        qsizetype ende = anfang;
        while (ende < laenge && v[ende] != u'\n' && v[ende] != u'\r')
            ++ende;
        if (!f(v.mid(anfang, ende - anfang))) return;
        if (ende >= laenge) return;
        anfang = ende + (v[ende] == u'\r' && ende + 1 < laenge && v[ende + 1] == u'\n' ? 2 : 1);
        if (anfang >= laenge) return; // a final line end gives no further line
    }
}

// True for a value written as "nan", "inf" or "infinity" (any case, signed, with a count):
// the cleaning would leave nothing of it, yet it is an invalid value, not an empty line.
bool NichtEndlicherWertText(QStringView zeile) {
    const qsizetype kommentar = zeile.indexOf(u"//");
    if (kommentar >= 0) zeile = zeile.left(kommentar);
    const qsizetype dp = zeile.indexOf(u':');
    if (dp >= 0) zeile = zeile.left(dp);
    zeile = zeile.trimmed();
    if (zeile.startsWith(u'-') || zeile.startsWith(u'+')) zeile = zeile.mid(1);
    return zeile.compare(u"nan", Qt::CaseInsensitive) == 0 ||
           zeile.compare(u"inf", Qt::CaseInsensitive) == 0 ||
           zeile.compare(u"infinity", Qt::CaseInsensitive) == 0;
}

// A value line reduced to the characters of a number ("//" comments cut). Plain lines stay
// views of the text; only a line with other characters is copied into `puffer` and cleaned.
QStringView WertZeile(QStringView zeile, QString& puffer) {
    for (QChar c : zeile)
        if (!(c.isDigit() || c == u'.' || c == u',' || c == u'-' || c == u'+' || c == u'e' ||
              c == u'E' || c == u':' || c == u'#')) {
            puffer = zeile.toString();
            ZahlTextBereinigen(puffer, FormatKopie.DecimalSeparator);
            return puffer;
        }
    return zeile;
}

// The group a "#" opens: kind 1 right, 2 left, 3 alternately right and left; kind 0 stays.
Integer GruppeNachTrenner(Integer art, Integer spalte) {
    switch (art) {
    case 1: return 2;
    case 2: return 3;
    case 3: return spalte == 2 ? 3 : 2;
    default: return spalte;
    }
}

} // namespace

Int64 StichReduktionsTeilerFuer(Int64 umfang) {
    Int64 teiler = 1;
    // Each division rounds the size already rounded, as the size is counted down step by step.
    for (Int64 groesse = umfang; groesse > TextStichprobeMax && teiler < 1000000000000000000LL;
         teiler *= 10)
        groesse = RundenGeradeInt64(static_cast<Extended>(groesse) / 10);
    return teiler;
}

namespace {

// Values the running total of a group keeps when it grows from `vorher` by `n`: every
// `teiler`-th running value.
Int64 Behalten(Int64 vorher, Int64 n, Int64 teiler) {
    return (vorher + n) / teiler - vorher / teiler;
}

struct TLeseStand {
    std::array<Int64, 4> summe{};    // running values per column, before thinning
    std::array<Integer, 4> zeilen{}; // rows written per column
    Integer fehler = 0;              // unreadable value lines
    bool uebergross = false;         // the values passed the writing limit; only counted on
};

// One pass over the value lines of `text` (header already read up to line `erste`). A writing
// pass with a `grenze` above 0 counts on without writing once the sample passes it.
void WerteLesen(const QString& text, qsizetype erste, Integer art, bool zaehlen, Int64 teiler,
                TLeseStand& stand, Int64 grenze = 0) {
    TStichEin& se = *StichEin;
    const bool mitMin = LaufMin != 0, mitMax = LaufMax != 0;
    Integer spalte = 1;
    qsizetype nr = 0;
    bool erster = true;
    QString puffer;
    Zeilen(text, [&](QStringView roh) {
        if (++nr <= erste) return true;
        const QStringView zeile = WertZeile(roh.trimmed(), puffer);
        if (zeile.isEmpty()) {
            if (NichtEndlicherWertText(roh)) ++stand.fehler;
            return true;
        }
        if (zeile == u'#') {
            spalte = GruppeNachTrenner(art, spalte);
            return true;
        }
        QStringView wertText;
        // The one multiplicity rule of the sample readers: 0 marks an invalid count.
        const Int64 n = StichVielfachheit(zeile, wertText);
        Extended wert = SortTextZuZahl(wertText);
        if (EinheitUmrechnen && !WertUndefiniert(wert)) wert *= EinheitFaktor;
        if (n < 1 || WertUndefiniert(wert) || !std::isfinite(wert)) {
            ++stand.fehler;
            return true;
        }
        if ((mitMin && !KleinerGleichTolerant(LaufMin, wert)) ||
            (mitMax && !KleinerGleichTolerant(wert, LaufMax)))
            return true;
        const Int64 neu = Behalten(stand.summe[spalte], n, teiler);
        stand.summe[spalte] += n;
        if (grenze > 0 && stand.summe[1] + stand.summe[2] + stand.summe[3] > grenze)
            stand.uebergross = true;
        if (zaehlen || stand.uebergross) return true;
        for (Int64 k = 0; k < neu; ++k) {
            Integer& z = stand.zeilen[spalte];
            if (z >= StichprobenumfangMax || !DatenMatrixSchreiben(spalte, z + 1, wert)) {
                MaxUmfangMeldung(z + 1);
                return false;
            }
            ++z;
            if (erster || wert < se.fUGr) se.fUGr = wert;
            if (erster || wert > se.fOGr) se.fOGr = wert;
            erster = false;
        }
        return RechenStatus != 98;
    });
}

// Header lines 1..4 (or 5); the number of header lines, 0 when the censoring kind is invalid.
qsizetype KopfLesen(const QString& text, Integer& art) {
    QStringList kopf;
    Zeilen(text, [&kopf](QStringView zeile) {
        kopf.append(zeile.toString());
        return kopf.size() < 5;
    });
    while (kopf.size() < 5)
        kopf.append(QString());
    const auto rein = [](const QString& t) { return NamensTextBereinigen(t).left(255); };
    Kanal_Head& k = AktStichKopf;
    bool ok = false;
    art = kopf[3].trimmed().toInt(&ok);
    if (ok && art >= 0 && art <= 3) {
        k.KNam = rein(kopf[0]);
        k.Komm = rein(kopf[1]);
        k.Dimension = rein(kopf[2]);
        k.M_Dimension = k.Dimension;
        return 4;
    }
    art = NamensTextBereinigen(kopf[4]).toInt(&ok);
    if (ok && art >= 0 && art <= 3) {
        k.KNam = (rein(kopf[0]) + u' ' + rein(kopf[1])).left(255);
        k.Komm = rein(kopf[2]);
        k.Dimension = rein(kopf[3]);
        k.M_Dimension = k.Dimension;
        return 5;
    }
    art = 0;
    return 0;
}

} // namespace

void MaxUmfangMeldung(Integer n) {
    RechenStatus = 98;
    DiagnoseText = QStringLiteral("Maximal zulässige Stichprobengröße von ") +
                   QString::number(n - 1) + QStringLiteral(" überschritten, Abbruch!");
    MeldungImmer(DiagnoseText, 1);
}

namespace {

// The check's verdict on a text: decided (valid or refused with its message shown), or open
// when the text ended first.
enum class TPruefung { Gueltig, Ungueltig, Offen };

// The validity check over the lines of `text`; `zeilen` the lines it saw.
TPruefung StichprobentextPruefen(const QString& text, const QString& datei, qsizetype& zeilen) {
    Integer unlesbar = 0;
    TPruefung ergebnis = TPruefung::Offen;
    zeilen = 0;
    Zeilen(text, [&](QStringView roh) {
        const QStringView zeile = roh.trimmed();
        if (++zeilen < 4) return true;
        if (zeilen == 4) {
            bool ok = false;
            const Integer art = zeile.toInt(&ok);
            if (ok && art >= 0 && art <= 3) return true;
            Meldung(QStringLiteral("Ungültige Zensierungsart in ") + crlf + datei, 1);
            ergebnis = TPruefung::Ungueltig;
            return false;
        }
        if (zeile.isEmpty()) return true;
        const qsizetype dp = zeile.indexOf(u':');
        bool ok = dp < 0;
        if (!ok) static_cast<void>(zeile.mid(dp + 1).trimmed().toLongLong(&ok));
        if (ok) {
            ergebnis = TPruefung::Gueltig;
            return false;
        }
        if (++unlesbar > UnlesbareAnzahlenMax) {
            Meldung(QStringLiteral("'") + zeile.mid(dp + 1).trimmed().toString() +
                        QStringLiteral("' ist kein gültiger Integerwert"),
                    1);
            ergebnis = TPruefung::Ungueltig;
            return false;
        }
        return true;
    });
    return ergebnis;
}

} // namespace

bool StichprobendateiGueltig(const QString& datei) {
    if (!QFileInfo::exists(datei)) return false;
    // A file too large to be read whole is refused before anything of it is read.
    if (const qint64 groesse = QFileInfo(datei).size(); groesse > StichprobenDateiGroesstens) {
        Meldung(DateiZuGrossText(datei, groesse, StichprobenDateiGroesstens), 1);
        return false;
    }
    // The check decodes the text as the reader does (UTF-16 and UTF-32 too). It needs only the
    // lines up to the first value line: the beginning of the file is enough unless the check
    // is still open at its end.
    QFile quelle(datei);
    if (!quelle.open(QIODevice::ReadOnly)) {
        Meldung(QStringLiteral("Die Stichprobendatei %1 kann nicht gelesen werden: %2")
                    .arg(datei, quelle.errorString()),
                1);
        return false;
    }
    const QByteArray anfang = quelle.read(PruefAnfangBytes);
    const bool ganz = quelle.atEnd();
    quelle.close();
    QString text;
    bool ok = false;
    if (!ganz) {
        text = TextDekodieren(anfang, &ok);
        // The last line may be cut: it is left to the check of the whole file.
        const qsizetype ende = std::max(text.lastIndexOf(u'\n'), text.lastIndexOf(u'\r'));
        text.truncate(std::max<qsizetype>(ende, 0));
    }
    qsizetype zeilen = 0;
    if (ok) {
        const TPruefung p = StichprobentextPruefen(text, datei, zeilen);
        if (p != TPruefung::Offen) return p == TPruefung::Gueltig;
    }
    QString fehler;
    if (!TextDateiLesen(datei, text, &fehler, StichprobenDateiGroesstens)) {
        Meldung(fehler, 1);
        return false;
    }
    const TPruefung p = StichprobentextPruefen(text, datei, zeilen);
    if (p != TPruefung::Offen) return p == TPruefung::Gueltig;
    const QString grund = text.trimmed().isEmpty() ? QStringLiteral("ist leer")
                          : zeilen < 4 ? QStringLiteral("endet vor der Zensierungsart (Zeile 4)")
                                       : QStringLiteral("enthält keinen Wert");
    Meldung(QStringLiteral("Die Stichprobendatei %1 %2.").arg(datei, grund), 1);
    return false;
}

void ASCWerte(bool zaehlen) {
    TStichEin& se = *StichEin;
    const QString datei = Stichprobenfile;
    QString text;
    if (!TextDateiLesen(datei, text, nullptr, StichprobenDateiGroesstens)) {
        RechenStatus = 17;
        return;
    }
    Integer art = 0;
    const qsizetype kopf = KopfLesen(text, art);
    if (kopf == 0) {
        AktZensArt = 0;
        RechenStatus = 17;
        DatenmatrixArt = u'&';
        return;
    }
    RechenStatus = 0;
    TLeseStand stand;
    if (zaehlen) {
        WerteLesen(text, kopf, art, true, 1, stand);
        return;
    }
    // A sample within the limit is written in the one pass that counts it; only a larger one
    // is read again, thinned by the power of ten the count found, into columns reserved for
    // it, so memory stays what the thinned sample needs.
    StichReduktionZuruecksetzen();
    WerteLesen(text, kopf, art, false, 1, stand, TextStichprobeMax);
    if (stand.uebergross && RechenStatus != 98) {
        const Int64 umfang = stand.summe[1] + stand.summe[2] + stand.summe[3];
        const Int64 teiler = StichReduktionsTeilerFuer(umfang);
        StichReduktionsTeiler = static_cast<Integer>(std::min<Int64>(teiler, 1000000000));
        StichUmfangVorReduktion = static_cast<Integer>(std::min<Int64>(umfang, 2000000000));
        for (Integer s = 1; s <= 3; ++s) {
            std::vector<Extended>& spalte = DatenMatrix->SpalteBearbeiten(s, 0);
            spalte.resize(1);
            spalte.shrink_to_fit();
            DatenMatrix->SpalteReservieren(
                s, static_cast<Integer>(std::min<Int64>(stand.summe[static_cast<size_t>(s)] / teiler + 1,
                                                        TextStichprobeMax + 1)));
        }
        RechenStatus = 0;
        stand = TLeseStand{};
        WerteLesen(text, kopf, art, false, teiler, stand);
    }
    AktZensArt = static_cast<Word>(art);
    AnalyseVorgabe->fZe = art;
    AnzahlAusfaelle = stand.zeilen[1];
    AnzahlRechtszens = stand.zeilen[2];
    AnzahlLinkszens = stand.zeilen[3];
    for (Integer s = 1; s <= 3; ++s)
        DatenMatrixSchreiben(s, 0, stand.zeilen[static_cast<size_t>(s)]);
    se.fUmfang = AnzahlAusfaelle + AnzahlRechtszens + AnzahlLinkszens;
    if (RechenStatus != 98) StichprobenumfangAusreichend();
    if (stand.fehler > 0)
        Meldung(QStringLiteral("Anzahl fehlerhafter Werte") + crlf + QStringLiteral("in ") + datei +
                    QStringLiteral(" : ") + crlf + QString::number(stand.fehler),
                1);
    DatenmatrixArt = RechenStatusZulaessig() ? u'A' : u'&';
}

void StichprobenquelleUebernehmen() {
    if (!RechenStatusZulaessig()) return;
    StichprobeZuletztVerwendet(Stichprobenfile);
}

void DateiOeffnenFrage(const QString& startname, const QString& titel, QString& datei) {
    datei.clear();
    Stichprobenfile.clear();
    const QString name = DateiverweisDialog(true, titel, QStringLiteral("*.*"), QString(),
                                            startname, 0);
    Stichprobenfile = datei = name;
}

void DateiSpeichernFrage(const QString& startname, const QString& titel, QString& datei) {
    datei.clear();
    Stichprobenfile.clear();
    const QString name = DateiverweisDialog(false, titel, QStringLiteral("*.*"), QString(),
                                            startname, 0);
    Stichprobenfile = datei = name;
}

QStringList ZuletztStichprobenDateien() {
    QStringList dateien;
    for (int n = 1; n <= 50; ++n) {
        const QString e = ListenEintragLesen(n, StichprobenSektion(), false);
        if (!e.isEmpty() && QFileInfo::exists(e)) dateien.append(e);
    }
    return dateien;
}

void StichprobeAuswaehlen(QString& datei) {
    datei.clear();
    const QStringList eintraege =
        QStringList{QStringLiteral("Beliebige Stichprobe ...")} + ZuletztStichprobenDateien();
    const Integer wahl = EinzelwahlDienst(QStringLiteral("Stichprobe auswählen"), eintraege, 0);
    if (wahl >= 0 && wahl < eintraege.size()) datei = eintraege[wahl];
}

bool StichprobendateiEinlesen(bool auswaehlen, bool vorbereiten) {
    Q_UNUSED(vorbereiten);
    AnalyseZuruecksetzen();
    DiagnoseText = QStringLiteral("Vor Datenmatrix leeren");
    LeereDatenMatrix();
    DiagnoseText = QStringLiteral("Nach Datenmatrix leeren");
    EmpirAktuell = false;
    RechenStatus = 0;
    if (auswaehlen) {
        QString wahl;
        StichprobeAuswaehlen(wahl);
        if (wahl == QStringLiteral("Beliebige Stichprobe ..."))
            DateiOeffnenFrage(Stichprobenfile,
                              QStringLiteral("Eindimensionale Stichproben-Textdatei"), wahl);
        Stichprobenfile = QFileInfo::exists(wahl) ? wahl : QString();
    } else if (!QFileInfo::exists(Stichprobenfile)) {
        RechenStatus = 10;
        if (!Stichprobenfile.isEmpty())
            Meldung(QStringLiteral("Stichprobendatei:") + crlf + Stichprobenfile + crlf +
                        QStringLiteral("existiert nicht !"),
                    1);
        Stichprobenfile.clear();
        return false;
    }
    const QString name = Stichprobenfile;
    if (name.isEmpty()) return false;
    if (!StichprobendateiGueltig(name)) {
        RechenStatus = 17;
        DatenmatrixArt = u'&';
        return false;
    }
    DatenmatrixArt = u'A';
    DiagnoseText = QStringLiteral("Vor ASCWerte");
    ASCWerte(false);
    DiagnoseText = QStringLiteral("Nach ASCWerte");
    DiagnoseSchrittOptional(QStringLiteral("Stichprobenerstellung Resul=") +
                            QString::number(RechenStatus) + QStringLiteral("..."));
    if (RechenStatusZulaessig()) {
        DiagnoseText = QStringLiteral("Vor ErstelleStichManuell");
        StichWerteNeu();
        DiagnoseText = QStringLiteral("Nach ErstelleStichManuell");
    }
    if (RechenStatusZulaessig()) {
        EmpirAktuell = true;
        if (auswaehlen) StichprobenquelleUebernehmen();
        DatenmatrixArt = u'A';
        return true;
    }
    DiagnoseText = name + QStringLiteral(" : ") + EmpirFehlerText(RechenStatus);
    DiagnoseSchritt(DiagnoseText);
    if (!MeldungenUnterdrueckt()) Meldung(name + crlf + EmpirFehlerText(RechenStatus), 1);
    EmpirAktuell = false;
    DatenmatrixArt = u'&';
    LeereDatenMatrix();
    return false;
}

bool TextStichprobeEinlesen(bool auswaehlen) {
    LeereDatenMatrix();
    if (!auswaehlen && (Stichprobenfile.isEmpty() || !QFileInfo::exists(Stichprobenfile))) {
        RechenStatus = 10;
        Meldung(Stichprobenfile + QStringLiteral("existiert nicht !") + crlf +
                    EmpirFehlerText(RechenStatus),
                1);
        return false;
    }
    if (!StichprobendateiEinlesen(auswaehlen, true)) return false;
    AlleFensterNachricht(Nachricht::StichprobeGeaendert);
    AlleFensterNachricht(Nachricht::StichprobeGelesen);
    return true;
}

bool StichprobeSpeichern(bool direkt) {
    if (StichEin->fUmfang == 0) {
        Meldung(QStringLiteral("Keine Stichprobe eingelesen !"), 1);
        return false;
    }
    if (!direkt) {
        const QString name = DateiverweisDialog(false, QStringLiteral("Stichprobe speichern"),
                                                QStringLiteral("Textdateien|*.TXT"),
                                                QStringLiteral("TXT"), Stichprobenfile, 0);
        if (name.isEmpty()) {
            Stichprobenfile.clear();
            return false;
        }
        Stichprobenfile = name;
        if (QFileInfo::exists(name) && !FrageJaNein(QStringLiteral("Datei ") + name +
                                                    QStringLiteral(" existiert !") + crlf +
                                                    QStringLiteral(" Überschreiben ?")))
            return false;
    }
    const Integer art = AktZensArt;
    QStringList zeilen{AktStichKopf.KNam, AktStichKopf.Komm, AktStichKopf.Dimension,
                       QString::number(art)};
    const auto spalte = [&zeilen](Integer s, Integer n) {
        for (Integer i = 1; i <= n; ++i)
            zeilen.append(StichWertText(DatenMatrixLesen(s, i)));
    };
    spalte(1, AnzahlAusfaelle);
    if (art == 1 || art == 3) {
        zeilen.append(QStringLiteral("#"));
        spalte(2, AnzahlRechtszens);
    }
    if (art == 2 || art == 3) {
        zeilen.append(QStringLiteral("#"));
        spalte(3, AnzahlLinkszens);
    }
    QString fehler;
    if (TextDateiZeilenSchreiben(Stichprobenfile, zeilen, true, &fehler)) return true;
    MeldungImmer(fehler, 1);
    return false;
}
