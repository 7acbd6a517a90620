#pragma once
// One walk over keys of an INI text that reads or writes the same fields: the order, sections,
// keys and defaults are decided once for both directions.

#include "grafikformat.h"
#include "inidatei.h"
#include "undefiniert.h"
#include "zahlformat.h"

#include <QStringList>
#include <climits>
#include <cmath>
#include <cstdint>

// One walk over every look key, reading or writing: the same code decides order, sections,
// keys and defaults in both directions.
class TFormatGang {
public:
    // Reads from `quelle` or writes to `ziel`; floats with `dezimal` and `stellen` digits.
    // `streng`: a key whose text does not convert is an error (`Fehler`), not its default.
    TFormatGang(const TFormatSpeicher* quelle, TFormatSpeicher* ziel, QChar dezimal,
                int stellen = 15, bool streng = false)
        : quelle_(quelle), ziel_(ziel), dezimal_(dezimal), stellen_(stellen), streng_(streng) {}
    QString Fehler; // first key that did not convert (strict reading)

    void Bool(const QString& s, const QString& k, bool& v, bool vorgabe) {
        if (ziel_) return schreiben(s, k, v ? QStringLiteral("1") : QStringLiteral("0"));
        qint64 n = 0;
        QString t;
        v = lesen(s, k, t) ? (GanzzahlTextLesen(t, n) ? n != 0 : fehlt(s, k, vorgabe)) : vorgabe;
    }
    // A whole number; a number beyond the 32 bits of `int` is not cut to them but treated as
    // one that does not convert.
    void Int(const QString& s, const QString& k, int& v, int vorgabe) {
        if (ziel_) return schreiben(s, k, QString::number(v));
        qint64 n = 0;
        v = GanzzahlLesen(s, k, n, INT_MIN, INT_MAX) ? static_cast<int>(n) : vorgabe;
    }
    // A colour: signed or unsigned 32 bits ($00BBGGRR and the marks above it).
    void Farbe(const QString& s, const QString& k, TFarbe& v, TFarbe vorgabe) {
        if (ziel_) return schreiben(s, k, QString::number(static_cast<int>(v)));
        qint64 n = 0;
        v = GanzzahlLesen(s, k, n, INT_MIN, UINT32_MAX) ? static_cast<TFarbe>(n) : vorgabe;
    }
    void Float(const QString& s, const QString& k, double& v, double vorgabe) {
        TZahlTrenner trenner;
        trenner.Dezimal = dezimal_;
        if (ziel_) return schreiben(s, k, GleitText(v, TGleitFormat::Allgemein, stellen_, 0, trenner));
        QString t;
        Extended w = 0;
        if (!lesen(s, k, t))
            v = vorgabe;
        else if ((TextInGleit(t, w, dezimal_) || TextInGleit(t, w, AndererDezimal())) &&
                 std::isfinite(static_cast<double>(w)))
            v = static_cast<double>(w);
        else
            v = fehlt(s, k, vorgabe);
    }
    void Text(const QString& s, const QString& k, QString& v, const QString& vorgabe) {
        if (ziel_) return schreiben(s, k, v);
        QString t;
        v = lesen(s, k, t) ? t : vorgabe;
    }
    // One of the listed identifiers; on reading an identifier not in the list leaves the value,
    // unless `sonst` >= 0 names the index it takes.
    void Name(const QString& s, const QString& k, int& v, const QStringList& namen, int vorgabe,
              int sonst = -1) {
        if (ziel_) {
            if (v >= 0 && v < namen.size()) schreiben(s, k, namen[v]);
            return;
        }
        QString t;
        if (!lesen(s, k, t)) t = namen.value(vorgabe);
        const qsizetype i = namen.indexOf(t);
        if (i >= 0)
            v = static_cast<int>(i);
        else if (sonst >= 0)
            v = sonst;
    }
    // Keys the drawing does not use: kept as their text in the chart's extra keys.
    void Zusatz(TGrafikModell& m, const QString& s, const QString& k, const QString& vorgabe) {
        if (ziel_) {
            const auto it = m.FormatZusatz.find(s + u'|' + k);
            schreiben(s, k, it == m.FormatZusatz.end() ? vorgabe : it->second);
            return;
        }
        QString& v = m.FormatZusatz[s + u'|' + k];
        QString t;
        if (lesen(s, k, t) && t != vorgabe)
            v = t;
        else
            m.FormatZusatz.erase(s + u'|' + k); // defaults are not kept
    }
    bool Schreibt() const { return ziel_ != nullptr; }
    // Notes a key whose value is out of its range (strict reading).
    void Melden(const QString& s, const QString& k) { fehlt(s, k, 0); }

private:
    template <typename T> T fehlt(const QString& s, const QString& k, T vorgabe) {
        if (streng_ && Fehler.isEmpty()) Fehler = u'[' + s + QStringLiteral("] ") + k;
        return vorgabe;
    }
    bool lesen(const QString& s, const QString& k, QString& t) const { return quelle_->Lesen(s, k, t); }
    // Reads a whole number of the range; false when the key is missing or (noted) does not fit.
    bool GanzzahlLesen(const QString& s, const QString& k, qint64& n, qint64 von, qint64 bis) {
        QString t;
        if (!lesen(s, k, t)) return false;
        if (GanzzahlTextLesen(t, n) && n >= von && n <= bis) return true;
        fehlt(s, k, 0);
        return false;
    }
    // Files written under another language setting carry the other decimal separator: a
    // number is read with either.
    QChar AndererDezimal() const { return dezimal_ == u',' ? u'.' : u','; }
    void schreiben(const QString& s, const QString& k, const QString& t) { ziel_->Schreiben(s, k, t); }
    const TFormatSpeicher* quelle_;
    TFormatSpeicher* ziel_;
    QChar dezimal_;
    int stellen_;
    bool streng_;
};

// Key groups shared by the chart-format file and the chart files.
void SchriftGruppe(TFormatGang& g, const QString& s, TGrafikSchrift& f);
void StiftGruppe(TFormatGang& g, const QString& s, TGrafikStift& p);
void PinselGruppe(TFormatGang& g, const QString& s, TGrafikPinsel& b);
void TitelSektion(TFormatGang& g, const QString& s, TGrafikTitel& t);
// The whole look of a chart in the order of the chart-format file.
void FormatGang(TFormatGang& g, TGrafikModell& m);

