/*
 * Turns a chart model into INI text and back, and moves that text through files, a clipboard
 * buffer and a database field. One set of functions serves both directions: the `TFormatGang`
 * passed along decides whether a field is written or read, so the keys cannot drift apart.
 * `GrafikAusText` is the common end of the reading paths; it fills a model of its own and replaces
 * the caller's chart only when everything was accepted. A blob is the same text, compressed behind
 * a short header, and is checked before and while it is unpacked.
 */
#include "grafikdatei.h"

#include "formatgang.h"
#include "grafikaussehen.h"
#include "grafzeichnen.h"
#include "sicheredatei.h"

#include <QFile>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cmath>
#include <zlib.h>

namespace {

// The first bytes of a packed chart; `GrafikAusBlob` uses them to tell a packed chart from plain
// text.
const QByteArray Kennung = QByteArrayLiteral("DMXG");
// Stands in the text as a number and in the blob as one byte. Both readers accept only this exact
// value, so raising it makes them refuse charts stored before, unless they learn to read both.
constexpr char Version = 1;
const QString Kopf = QStringLiteral("DUR-MEX Grafik");

// Percent-encoding leaves only ASCII, so Latin-1 loses nothing. The separators are encoded too:
// "A|B" becomes "A%7CB" and ";" becomes "%3B", so a text cannot break up a list or a point line,
// nor can a line break split a value.
QString Kodiert(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString Dekodiert(const QString& text) {
    return QUrl::fromPercentEncoding(text.toLatin1());
}

// Lists of texts as one value: each text percent-encoded, "|" between them; a leading "|"
// tells an empty list from a list of one empty text.
void ListeGang(TFormatGang& g, const QString& s, const QString& k, QStringList& liste) {
    QString text;
    if (g.Schreibt()) {
        QStringList teile;
        for (const QString& t : liste)
            teile << Kodiert(t);
        // An empty list gives "", a list with one empty text gives "|", and the texts a and b give
        // "|a|b".
        text = liste.isEmpty() ? QString() : u'|' + teile.join(u'|');
    }
    g.Text(s, k, text, QString());
    if (g.Schreibt()) return;
    liste.clear();
    if (text.isEmpty()) return;
    // `mid(1)` drops the leading "|", which would otherwise add an empty first entry.
    for (const QString& t : text.mid(1).split(u'|'))
        liste << Dekodiert(t);
}

// Works on an encoded copy, so the caller's text stays untouched when writing and is replaced only
// when reading.
void KodiertGang(TFormatGang& g, const QString& s, const QString& k, QString& text) {
    QString t = Kodiert(text);
    g.Text(s, k, t, QString());
    if (!g.Schreibt()) text = Dekodiert(t);
}

// The prefix `p` keeps the keys of a gradient apart from others in the same section, for example
// "VerlaufStart" within a series.
void VerlaufGang(TFormatGang& g, const QString& s, const QString& p, TGrafikVerlauf& v) {
    g.Bool(s, p + QStringLiteral("Sichtbar"), v.Sichtbar, false);
    g.Farbe(s, p + QStringLiteral("Start"), v.Start, FarbeWeiss);
    g.Farbe(s, p + QStringLiteral("Mitte"), v.Mitte, FarbeKeine);
    g.Farbe(s, p + QStringLiteral("Ende"), v.Ende, FarbeWeiss);
    g.Int(s, p + QStringLiteral("Richtung"), v.Richtung, 0);
    g.Int(s, p + QStringLiteral("Balance"), v.Balance, 50);
}

// The axis fields that the look keys leave out.
void AchsenRest(TFormatGang& g, const QString& s, TGrafikAchse& a) {
    KodiertGang(g, s, QStringLiteral("Titel"), a.Titel);
    g.Bool(s, QStringLiteral("Kategorien"), a.Kategorien, false);
    g.Bool(s, QStringLiteral("Datum"), a.Datum, false);
    g.Bool(s, QStringLiteral("TitelSichtbar"), a.TitelSichtbar, true);
    g.Bool(s, QStringLiteral("NebenStriche"), a.NebenStriche, true);
}

// An enumeration as its number 0..hoechstens; other numbers are an error.
template <typename E>
void EnumGang(TFormatGang& g, const QString& s, const QString& k, E& e, int hoechstens) {
    int n = static_cast<int>(e);
    g.Int(s, k, n, 0);
    if (n < 0 || n > hoechstens) {
        g.Melden(s, k);
        // After an error the value falls back to 0, so the cast below never produces a number
        // outside the enumeration.
        n = 0;
    }
    e = static_cast<E>(n);
}

// The section name `s` separates the series, so each one uses the same keys. The points are not
// handled here but by `GrafikAlsText` and `GrafikAusText`, which go through them one by one.
void ReihenGang(TFormatGang& g, const QString& s, TGrafikReihe& r) {
    EnumGang(g, s, QStringLiteral("Art"), r.Art, 5);
    EnumGang(g, s, QStringLiteral("Rolle"), r.Rolle, 3);
    KodiertGang(g, s, QStringLiteral("Titel"), r.Titel);
    KodiertGang(g, s, QStringLiteral("Name"), r.Name);
    g.Farbe(s, QStringLiteral("Farbe"), r.Farbe, FarbeStandard);
    g.Int(s, QStringLiteral("StiftBreite"), r.StiftBreite, 1);
    EnumGang(g, s, QStringLiteral("StiftStil"), r.StiftStil, 5);
    g.Bool(s, QStringLiteral("OhneLinie"), r.OhneLinie, false);
    g.Bool(s, QStringLiteral("Treppe"), r.Treppe, false);
    g.Bool(s, QStringLiteral("RechteAchse"), r.RechteAchse, false);
    g.Bool(s, QStringLiteral("Aktiv"), r.Aktiv, true);
    g.Bool(s, QStringLiteral("ImLegende"), r.ImLegende, true);
    g.Bool(s, QStringLiteral("Zeiger"), r.Zeiger, false);
    EnumGang(g, s, QStringLiteral("ZeigerForm"), r.ZeigerForm, 4);
    g.Int(s, QStringLiteral("BalkenBreite"), r.BalkenBreite, 70);
    EnumGang(g, s, QStringLiteral("Anordnung"), r.Anordnung, 5);
    VerlaufGang(g, s, QStringLiteral("Verlauf"), r.Verlauf);
    g.Bool(s, QStringLiteral("Gefuellt"), r.Gefuellt, true);
    g.Int(s, QStringLiteral("Funktion"), r.Funktion, 0);
    QStringList quellen;
    for (int q : r.Quellen)
        quellen << QString::number(q);
    // The source series are written as plain indices, for example "0,2"; no sources give an empty
    // text.
    QString text = quellen.join(u',');
    g.Text(s, QStringLiteral("Quellen"), text, QString());
    if (!g.Schreibt()) {
        r.Quellen.clear();
        for (const QString& t : text.split(u',', Qt::SkipEmptyParts)) {
            bool ok = false;
            const int q = t.toInt(&ok);
            // Only unreadable and negative numbers are caught here. The upper limit needs the
            // number of series and is checked in `GrafikAusText`.
            if (!ok || q < 0) g.Melden(s, QStringLiteral("Quellen"));
            r.Quellen.push_back(q);
        }
    }
    KodiertGang(g, s, QStringLiteral("WerteFormat"), r.WerteFormat);
    TReihenMarken& m = r.Marken;
    g.Bool(s, QStringLiteral("MarkenSichtbar"), m.Sichtbar, false);
    g.Bool(s, QStringLiteral("MarkenWert"), m.ZeigtWert, true);
    g.Bool(s, QStringLiteral("MarkenLabel"), m.ZeigtLabel, false);
    g.Bool(s, QStringLiteral("MarkenProzent"), m.ZeigtProzent, false);
    g.Bool(s, QStringLiteral("MarkenTitel"), m.ZeigtTitel, false);
    g.Int(s, QStringLiteral("MarkenWinkel"), m.Winkel, 0);
    g.Int(s, QStringLiteral("MarkenPfeil"), m.PfeilLaenge, 0);
    g.Bool(s, QStringLiteral("MarkenAutoPosition"), m.AutoPosition, false);
    g.Bool(s, QStringLiteral("MarkenTransparent"), m.Transparent, false);
    g.Farbe(s, QStringLiteral("MarkenFarbe"), m.Farbe, FarbeStandard);
    // The font of the marks gets a section of its own, such as "Series0.Marken", so that its keys
    // stay apart from those of the series.
    SchriftGruppe(g, s + QStringLiteral(".Marken"), m.Schrift);
}

// A point as "x;y;colour;null;label" (label percent-encoded).
QString PunktText(const TGrafikPunkt& p) {
    // 17 significant digits are enough to read back exactly the same double. A point with X 1, Y
    // 2.5, colour 0x8B0000 and label "A;B" becomes "1;2.5;9109504;0;A%3BB".
    return QString::number(p.X, 'g', 17) + u';' + QString::number(p.Y, 'g', 17) + u';' +
           QString::number(static_cast<qint64>(p.Farbe)) + u';' + (p.Null ? u'1' : u'0') + u';' +
           Kodiert(p.Label);
}

// Returns false at the first field that does not fit; `p` may then be partly filled, which does no
// harm because the caller drops the whole model.
bool PunktLesen(const QString& text, TGrafikPunkt& p) {
    const QStringList teile = text.split(u';');
    // Exactly five parts can be demanded because a ";" within the label is stored encoded.
    if (teile.size() != 5) return false;
    bool a = false, b = false, c = false;
    p.X = teile[0].toDouble(&a);
    p.Y = teile[1].toDouble(&b);
    // Read as a 64-bit number, so that a colour outside the 32-bit range is noticed instead of
    // being cut off by the cast below.
    const qint64 farbe = teile[2].toLongLong(&c);
    if (!a || !b || !c || !std::isfinite(p.X) || !std::isfinite(p.Y) || farbe < 0 ||
        farbe > 0xFFFFFFFFll)
        return false;
    if (teile[3] != QStringLiteral("0") && teile[3] != QStringLiteral("1")) return false;
    p.Farbe = static_cast<TFarbe>(farbe);
    p.Null = teile[3] == QStringLiteral("1");
    p.Label = Dekodiert(teile[4]);
    return true;
}

// The fields outside the look and the series.
void ModellGang(TFormatGang& g, TGrafikModell& m) {
    const QString s = QStringLiteral("Chart");
    g.Int(s, QStringLiteral("Breite"), m.Breite, 800);
    g.Int(s, QStringLiteral("Hoehe"), m.Hoehe, 600);
    g.Farbe(s, QStringLiteral("Hintergrund"), m.Hintergrund, FarbeWeiss);
    // The colours travel as decimal texts through `ListeGang`. When reading, this list starts from
    // the palette of the still empty model and is replaced by the stored one.
    QStringList palette;
    for (TFarbe f : m.Palette)
        palette << QString::number(static_cast<qint64>(f));
    ListeGang(g, s, QStringLiteral("Palette"), palette);
    if (!g.Schreibt()) {
        m.Palette.clear();
        for (const QString& t : palette)
            m.Palette.push_back(static_cast<TFarbe>(t.toLongLong()));
    }
    g.Int(s, QStringLiteral("Thema"), m.Thema, -1);
    KodiertGang(g, s, QStringLiteral("Diagnose"), m.Diagnose);
    VerlaufGang(g, s, QStringLiteral("HintergrundVerlauf"), m.HintergrundVerlauf);
    // For title and foot only the text lines are added here, whereas sub-foot and sub-title also
    // pass through `TitelSektion`.
    ListeGang(g, s, QStringLiteral("Titel"), m.Titel.Zeilen);
    ListeGang(g, s, QStringLiteral("Fuss"), m.Fuss.Zeilen);
    TitelSektion(g, QStringLiteral("Titles.SubFoot"), m.UnterFuss);
    ListeGang(g, s, QStringLiteral("UnterFuss"), m.UnterFuss.Zeilen);
    TitelSektion(g, QStringLiteral("Titles.SubTitle"), m.UnterTitel);
    ListeGang(g, s, QStringLiteral("UnterTitel"), m.UnterTitel.Zeilen);
    // Each axis has its own section, so `AchsenRest` can use the same keys for all five.
    const std::pair<const char*, TGrafikAchse*> achsen[] = {
        {"Achse.Unten", &m.Unten}, {"Achse.Links", &m.Links}, {"Achse.Rechts", &m.Rechts},
        {"Achse.Oben", &m.Oben}, {"Achse.Tiefe", &m.Tiefe}};
    for (const auto& [name, achse] : achsen)
        AchsenRest(g, QString::fromLatin1(name), *achse);
    const QString l = QStringLiteral("Legende");
    g.Int(l, QStringLiteral("ObenAbstand"), m.Legende.ObenAbstand, 0);
    g.Bool(l, QStringLiteral("Schatten"), m.Legende.Schatten, false);
    g.Bool(l, QStringLiteral("Checkboxen"), m.Legende.Checkboxen, false);
    g.Bool(l, QStringLiteral("QuadratSymbole"), m.Legende.QuadratSymbole, true);
    const QString mk = QStringLiteral("Markierung");
    g.Bool(mk, QStringLiteral("Sichtbar"), m.Markierung.Sichtbar, false);
    g.Float(mk, QStringLiteral("X"), m.Markierung.X, 0);
    KodiertGang(g, mk, QStringLiteral("Text"), m.Markierung.Text);
    const QString sf = QStringLiteral("Schraffur");
    g.Bool(sf, QStringLiteral("Sichtbar"), m.Schraffur.Sichtbar, false);
    g.Float(sf, QStringLiteral("Von"), m.Schraffur.Von, 0);
    g.Float(sf, QStringLiteral("Bis"), m.Schraffur.Bis, 0);
    g.Farbe(sf, QStringLiteral("Farbe"), m.Schraffur.Farbe, 0x000080);
    EnumGang(g, sf, QStringLiteral("Stil"), m.Schraffur.Stil, 7);
}

// Unpacks zlib data in steps of 64 KiB: the size it claims is not trusted, the unpacking stops
// as soon as the text passes the limit or the claimed size, and a text that ends short of
// the claimed size is damaged as well.
bool Entpacken(const QByteArray& gepackt, quint32 groesse, QByteArray& text, QString& meldung) {
    z_stream strom{};
    if (inflateInit(&strom) != Z_OK) {
        meldung = QStringLiteral("Grafikdaten beschädigt");
        return false;
    }
    // The smaller of claimed size and general limit is the most that may ever come out.
    const qint64 grenze = std::min<qint64>(groesse, GrafikDateiGroesstens);
    text.clear();
    // Reserves at most 1 MiB in advance, so that a large claimed size alone does not claim memory;
    // beyond that the text grows with the data that really arrives.
    text.reserve(qsizetype(std::min<qint64>(grenze, 1 << 20)));
    const char* ein = gepackt.constData();
    qint64 rest = gepackt.size();
    std::array<char, 65536> puffer;
    QString fehler;
    int rc = Z_OK;
    while (fehler.isEmpty() && rc != Z_STREAM_END) {
        if (strom.avail_in == 0 && rest > 0) {
            // zlib counts its input in an unsigned int, so larger data is handed over in pieces of
            // at most 1 GiB.
            const auto stueck = uInt(std::min<qint64>(rest, 1 << 30));
            // The cast is needed only because `next_in` is declared without const; zlib reads the
            // input and does not write to it.
            strom.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(ein));
            strom.avail_in = stueck;
            ein += stueck;
            rest -= stueck;
        }
        strom.next_out = reinterpret_cast<Bytef*>(puffer.data());
        strom.avail_out = uInt(puffer.size());
        rc = inflate(&strom, Z_NO_FLUSH);
        // The output buffer is offered in full each round, so what is no longer free was just
        // written.
        const qint64 neu = qint64(puffer.size()) - strom.avail_out;
        if (rc != Z_OK && rc != Z_STREAM_END)
            fehler = QStringLiteral("gepackte Daten unlesbar");
        else if (text.size() + neu > grenze)
            fehler = groesse > GrafikDateiGroesstens || text.size() + neu > GrafikDateiGroesstens
                         ? QStringLiteral("entpackt größer als 64 MB")
                         : QStringLiteral("entpackt größer als angegeben");
        else if (rc == Z_OK && neu == 0 && strom.avail_in == 0 && rest == 0)
            fehler = QStringLiteral("gepackte Daten abgeschnitten");
        else
            text.append(puffer.data(), qsizetype(neu));
    }
    // The loop is left only through its condition, so zlib's memory is released after success and
    // after each error.
    inflateEnd(&strom);
    // Data that ends early was not caught in the loop, which only looks for too much.
    if (fehler.isEmpty() && text.size() != qsizetype(groesse))
        fehler = QStringLiteral("entpackt kleiner als angegeben");
    if (fehler.isEmpty()) return true;
    text.clear();
    meldung = QStringLiteral("Grafikdatei beschädigt: ") + fehler;
    return false;
}

} // namespace

QByteArray GrafikAlsText(const TGrafikModell& chart) {
    // The functions shared with reading take the model by non-const reference, so they work on a
    // copy and the caller's chart stays const.
    TGrafikModell m = chart;
    TIniText text;
    text.Schreiben(QStringLiteral("Grafik"), QStringLiteral("Format"), Kopf);
    text.Schreiben(QStringLiteral("Grafik"), QStringLiteral("Version"), QString::number(Version));
    // The reader learns from this count how many sections "Series0", "Series1" and so on to
    // expect.
    text.Schreiben(QStringLiteral("Grafik"), QStringLiteral("Reihen"),
                   QString::number(m.Reihen.size()));
    TFormatGang g(nullptr, &text, u'.', 17);
    FormatGang(g, m);
    ModellGang(g, m);
    for (std::size_t i = 0; i < m.Reihen.size(); ++i) {
        TGrafikReihe& r = m.Reihen[i];
        const QString s = QStringLiteral("Series%1").arg(i);
        ReihenGang(g, s, r);
        // The count stands beside the points so that a missing point line is noticed on reading
        // instead of silently shortening the series.
        text.Schreiben(s, QStringLiteral("Punkte"), QString::number(r.Punkte.size()));
        for (std::size_t j = 0; j < r.Punkte.size(); ++j)
            text.Schreiben(s, QStringLiteral("P%1").arg(j), PunktText(r.Punkte[j]));
    }
    return text.Text().toUtf8();
}

// Reads in stages: header and version, the number of series, the fields of the model, then each
// series with its points. Any failure sets `meldung` and returns before `chart` is touched.
bool GrafikAusText(const QByteArray& bytes, TGrafikModell& chart, QString& meldung) {
    TIniText text;
    text.TextLesen(QString::fromUtf8(bytes));
    QString kopf, version, anzahlText;
    if (!text.Lesen(QStringLiteral("Grafik"), QStringLiteral("Format"), kopf) || kopf != Kopf ||
        !text.Lesen(QStringLiteral("Grafik"), QStringLiteral("Reihen"), anzahlText)) {
        meldung = QStringLiteral("Keine Grafikdatei");
        return false;
    }
    // Only the version this reader knows: a later one may mean its keys differently.
    text.Lesen(QStringLiteral("Grafik"), QStringLiteral("Version"), version);
    // If the key is missing, `version` stays empty and the text is refused as well.
    if (version.trimmed() != QString::number(Version)) {
        meldung = QStringLiteral("Grafikdatei beschädigt: Version ") + version;
        return false;
    }
    bool ok = false;
    const int anzahl = anzahlText.toInt(&ok);
    // The limits for series and points are checked before anything is sized by them, so a wrong
    // count cannot demand huge amounts of memory.
    if (!ok || anzahl < 0 || anzahl > GrafikDateiReihenHoechstens) {
        meldung = QStringLiteral("Grafikdatei beschädigt: Reihenzahl ") + anzahlText;
        return false;
    }
    TGrafikModell m;
    // Field errors do not stop the reading; they gather in `g` and are examined once after the
    // last series.
    TFormatGang g(&text, nullptr, u'.', 17, true);
    FormatGang(g, m);
    ModellGang(g, m);
    for (int i = 0; i < anzahl; ++i) {
        const QString s = QStringLiteral("Series%1").arg(i);
        TGrafikReihe r;
        QString punkteText;
        if (!text.Lesen(s, QStringLiteral("Punkte"), punkteText)) {
            meldung = QStringLiteral("Grafikdatei beschädigt: ") + s + QStringLiteral(" fehlt");
            return false;
        }
        // Comes after the test for "Punkte", which doubles as the test whether the section of the
        // series exists at all.
        ReihenGang(g, s, r);
        const int punkte = punkteText.toInt(&ok);
        if (!ok || punkte < 0 || punkte > GrafikDateiPunkteHoechstens) {
            meldung = QStringLiteral("Grafikdatei beschädigt: Punktzahl ") + s;
            return false;
        }
        r.Punkte.resize(static_cast<std::size_t>(punkte));
        for (int j = 0; j < punkte; ++j) {
            QString p;
            if (!text.Lesen(s, QStringLiteral("P%1").arg(j), p) ||
                !PunktLesen(p, r.Punkte[static_cast<std::size_t>(j)])) {
                meldung = QStringLiteral("Grafikdatei beschädigt: ") + s + QStringLiteral(" P%1").arg(j);
                return false;
            }
        }
        // Compared with the announced number of series and not with those read so far, so a series
        // may name a later one as its source. With 3 series the valid indices are 0 to 2.
        for (int q : r.Quellen)
            if (q >= anzahl) {
                meldung = QStringLiteral("Grafikdatei beschädigt: Quellen ") + s;
                return false;
            }
        m.Reihen.push_back(std::move(r));
    }
    // Must stay ahead of the assignment to `chart`: reported values were replaced or stored
    // anyway, so the model must not get out with them.
    if (!g.Fehler.isEmpty()) {
        meldung = QStringLiteral("Grafikdatei beschädigt: ") + g.Fehler;
        return false;
    }
    chart = std::move(m);
    // An empty message belongs to success; `GrafikAusFeldLaden` derives `sichtbar` from it.
    meldung.clear();
    return true;
}

QByteArray GrafikAlsBlob(const TGrafikModell& chart) {
    // The layout is 4 bytes of mark, 1 byte of version, then the output of `qCompress`, which is a
    // 4-byte size followed by zlib data. Level 9 packs most tightly at the cost of time.
    return Kennung + QByteArray(1, Version) + qCompress(GrafikAlsText(chart), 9);
}

bool GrafikAusBlob(const QByteArray& blob, TGrafikModell& chart, QString& meldung) {
    // Data without the mark is read as plain text, so this function takes both forms.
    // `GrafikDateiLaden` and `GrafikAusFeldLaden` rely on that.
    if (!blob.startsWith(Kennung)) return GrafikAusText(blob, chart, meldung);
    const QByteArray gepackt = blob.mid(Kennung.size() + 1);
    // At least 9 bytes are needed. The length has to be tested before the version byte and the
    // four size bytes are read.
    if (blob.size() < Kennung.size() + 1 + 4 || blob[Kennung.size()] != Version) {
        meldung = QStringLiteral("Grafikdaten beschädigt");
        return false;
    }
    // The packed form starts with the unpacked size (big-endian): checked before unpacking.
    const quint32 groesse = qFromBigEndian<quint32>(gepackt.constData());
    if (groesse > GrafikDateiGroesstens) {
        meldung = QStringLiteral("Grafikdaten zu groß");
        return false;
    }
    QByteArray text;
    // The 4 size bytes are Qt's addition and not part of the zlib stream, so they are skipped.
    if (!Entpacken(gepackt.mid(4), groesse, text, meldung)) return false;
    return GrafikAusText(text, chart, meldung);
}

bool GrafikDateiSpeichern(const TGrafikModell& chart, const QString& pfad, QString& meldung) {
    // Files hold the readable text, not the packed form.
    return DateiSicherSchreiben(pfad, GrafikAlsText(chart), &meldung);
}

bool GrafikDateiLaden(const QString& pfad, TGrafikModell& chart, QString& meldung) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        meldung = datei.errorString();
        return false;
    }
    // Tested before `readAll`, so that an oversized file is not brought into memory first.
    if (datei.size() > GrafikDateiGroesstens) {
        meldung = QStringLiteral("Grafikdatei zu groß");
        return false;
    }
    return GrafikAusBlob(datei.readAll(), chart, meldung);
}

// Loads the theme as a complete chart into a temporary model and takes over only its look, so the
// series data of `chart` is not replaced. If loading fails, `chart` stays as it was; `meldung` may
// be null.
bool ThemaDateiLaden(TGrafikModell& chart, const QString& pfad, QString* meldung) {
    TGrafikModell thema;
    QString fehler;
    if (!GrafikDateiLaden(pfad, thema, fehler)) {
        if (meldung) *meldung = fehler;
        return false;
    }
    TIniText look;
    // The look passes through an INI text, so exactly the fields covered by the look format are
    // carried over.
    FormatSchreiben(thema, look, u'.');
    FormatLesen(chart, look, u'.');
    // The palette is not among the look keys, since `ModellGang` stores it separately, and so has
    // to be copied by hand.
    chart.Palette = thema.Palette;
    return true;
}

bool GrafikInAblage(QByteArray& ablage, const TGrafikModell& chart) {
    ablage = GrafikAlsText(chart);
    return !ablage.isEmpty();
}

bool GrafikAusAblage(const QByteArray& ablage, TGrafikModell& chart, QString& meldung) {
    // Goes straight to the text reader, matching `GrafikInAblage`, which stores unpacked text.
    return GrafikAusText(ablage, chart, meldung);
}

namespace {

// Table and field names cannot be bound as values, so they have to stand in the SQL text; the
// driver quotes them by the rules of its database.
QString Bezeichner(const QSqlDatabase& db, const QString& name) {
    return db.driver()->escapeIdentifier(name, QSqlDriver::FieldName);
}

} // namespace

bool GrafikInFeldSpeichern(const TGrafikFeld& feld, const TGrafikModell& chart, QString& meldung) {
    meldung.clear();
    // Refused before the query is built, so a chart without series never overwrites a stored
    // picture.
    if (chart.Reihen.empty()) {
        meldung = QStringLiteral("Kein Bild vorhanden !");
        return false;
    }
    QSqlQuery abfrage(feld.Datenbank);
    // All three names are passed in one `arg` call, which replaces them in a single pass; with
    // chained calls a "%2" inside a name would be taken for a placeholder.
    abfrage.prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                        .arg(feld.Datenbank.driver()->escapeIdentifier(feld.Tabelle,
                                                                       QSqlDriver::TableName),
                             Bezeichner(feld.Datenbank, feld.Feld),
                             Bezeichner(feld.Datenbank, feld.SchluesselFeld)));
    // Values are bound by position: first the picture for SET, then the key for WHERE.
    abfrage.addBindValue(GrafikAlsBlob(chart));
    abfrage.addBindValue(feld.Schluessel);
    // An update that finds no record runs without an SQL error, so the number of changed rows has
    // to be checked too. The error text is then empty, and the fixed message below takes its
    // place.
    if (!abfrage.exec() || abfrage.numRowsAffected() == 0) {
        meldung = abfrage.lastError().text();
        if (meldung.trimmed().isEmpty()) meldung = QStringLiteral("Kein Bild vorhanden !");
        return false;
    }
    return true;
}

// There are three outcomes: loaded (true, no message), failed (false, with message and `sichtbar`
// false), and no record for the key (false, but no message and `sichtbar` true). The return value
// alone therefore does not tell a failure from a missing record.
bool GrafikAusFeldLaden(const TGrafikFeld& feld, TGrafikModell& chart, bool automatisch,
                        QString& meldung, bool& sichtbar) {
    meldung.clear();
    QSqlQuery abfrage(feld.Datenbank);
    abfrage.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                        .arg(Bezeichner(feld.Datenbank, feld.Feld),
                             feld.Datenbank.driver()->escapeIdentifier(feld.Tabelle,
                                                                       QSqlDriver::TableName),
                             Bezeichner(feld.Datenbank, feld.SchluesselFeld)));
    abfrage.addBindValue(feld.Schluessel);
    bool ok = false;
    if (!abfrage.exec()) {
        meldung = abfrage.lastError().text();
    } else if (abfrage.next()) {
        const QByteArray blob = abfrage.value(0).toByteArray();
        // An empty or NULL field is caught here, so the user reads that there is no chart instead
        // of a message about an invalid file.
        if (blob.isEmpty())
            meldung = QStringLiteral("Keine Grafik vorhanden im Feld ") + feld.Feld;
        else if (GrafikAusBlob(blob, chart, meldung)) {
            ok = true;
            // With `automatisch` set the axes are made automatic in any case; otherwise a bottom
            // axis that shows values keeps its stored range.
            AchsenAutomatischSetzen(chart, automatisch);
            LegendeNachReihenzahl(chart);
        }
    }
    // Without a current record nothing is loaded and nothing said.
    sichtbar = meldung.isEmpty();
    return ok;
}
