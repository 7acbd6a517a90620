#include "rtfleser.h"

#include "meldung.h"
#include "reportdokument.h"
#include "reporttext.h"
#include "stilvorlage.h"
#include "textbereinigung.h"
#include "textcodec.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

QString RTFFehlerText(const QString& datei, const QString& grund) {
    return QStringLiteral("Die Datei %1 ist keine lesbare RTF-Datei").arg(datei) +
           QStringLiteral("\r\n") + grund;
}

namespace {

// A control word of up to 8 letters as a number (longer words give 0): words compare as numbers.
constexpr quint64 Wortzahl(std::string_view w) {
    if (w.size() > 8) return 0;
    quint64 k = 0;
    for (const char c : w)
        k = k << 8 | quint64(uchar(c));
    return k;
}
constexpr quint64 operator""_w(const char* s, size_t n) { return Wortzahl({s, n}); }

constexpr bool Buchstabe(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool Ziffer(char c) { return c >= '0' && c <= '9'; }

// The Symbol font's codes 0x20..0xFF as Unicode (0: no character there). Pieces of brackets,
// integrals and arrows that Unicode has only as private characters take their nearest
// standard form.
constexpr std::array<char16_t, 224> SymbolTabelle{
    // 0x20
    0x0020, 0x0021, 0x2200, 0x0023, 0x2203, 0x0025, 0x0026, 0x220B,
    0x0028, 0x0029, 0x2217, 0x002B, 0x002C, 0x2212, 0x002E, 0x002F,
    // 0x30
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    // 0x40
    0x2245, 0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393,
    0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C, 0x039D, 0x039F,
    // 0x50
    0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9,
    0x039E, 0x03A8, 0x0396, 0x005B, 0x2234, 0x005D, 0x22A5, 0x005F,
    // 0x60
    0x203E, 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3,
    0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF,
    // 0x70
    0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9,
    0x03BE, 0x03C8, 0x03B6, 0x007B, 0x007C, 0x007D, 0x223C, 0,
    // 0x80
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 0x90
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 0xA0
    0x20AC, 0x03D2, 0x2032, 0x2264, 0x2044, 0x221E, 0x0192, 0x2663,
    0x2666, 0x2665, 0x2660, 0x2194, 0x2190, 0x2191, 0x2192, 0x2193,
    // 0xB0
    0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022,
    0x00F7, 0x2260, 0x2261, 0x2248, 0x2026, 0x23D0, 0x23AF, 0x21B5,
    // 0xC0
    0x2135, 0x2111, 0x211C, 0x2118, 0x2297, 0x2295, 0x2205, 0x2229,
    0x222A, 0x2283, 0x2287, 0x2284, 0x2282, 0x2286, 0x2208, 0x2209,
    // 0xD0
    0x2220, 0x2207, 0x00AE, 0x00A9, 0x2122, 0x220F, 0x221A, 0x22C5,
    0x00AC, 0x2227, 0x2228, 0x21D4, 0x21D0, 0x21D1, 0x21D2, 0x21D3,
    // 0xE0
    0x25CA, 0x2329, 0x00AE, 0x00A9, 0x2122, 0x2211, 0x239B, 0x239C,
    0x239D, 0x23A1, 0x23A2, 0x23A3, 0x23A7, 0x23A8, 0x23A9, 0x23AA,
    // 0xF0
    0, 0x232A, 0x222B, 0x2320, 0x23AE, 0x2321, 0x239E, 0x239F,
    0x23A0, 0x23A4, 0x23A5, 0x23A6, 0x23AB, 0x23AC, 0x23AD, 0,
};

} // namespace

QChar SymbolSchriftZeichen(uchar code) {
    const char16_t c = code >= 0x20 ? SymbolTabelle[code - 0x20] : 0;
    return c ? QChar(c) : Windows1252Zeichen(code);
}

namespace {

int HexWert(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A damaged file: the reason.
struct TRTFFehler {
    QString grund;
};

// Where the text of a group goes.
enum class TZiel { Text, Ueberspringen, Schriften, Farben, Stile, Stil, Bild, FeldBefehl, Objekt };

// Character properties of a group.
struct TZeichen {
    int schrift = -1, halbpunkte = 24, farbe = 0, unterstrichFarbe = -1, stil = -1;
    bool fett = false, kursiv = false, unter = false, durch = false;
    int hoch = 0; // 1 superscript, -1 subscript
    quint64 version = 0; // equal versions have equal properties
};

// Paragraph properties of a group.
struct TAbsatzWerte {
    int stil = 0;
    Qt::Alignment ausrichtung = Qt::AlignLeft;
    bool inTabelle = false, seitenumbruch = false, regel = false;
    int regelBreite = 15, regelFarbe = 0;
    bool operator==(const TAbsatzWerte&) const = default;
};

struct TZustand {
    TZeichen z;
    TAbsatzWerte a;
    TZiel ziel = TZiel::Text;
    int uc = 1;
    int feld = -1;      // index of the field whose result this group shows
    bool neu = true;    // no control word read in this group yet
    bool stern = false; // the group began with \*
};

// One character style of the file's style sheet.
struct TDateiStil {
    QString name;
    TZeichen z;
    bool link = false;
    int hover = -1;
};

struct TFeld {
    QString befehl;
    QString ziel; // link target of a HYPERLINK field
};

struct TBildDaten {
    QByteArray daten;
    int art = 0; // 1 PNG, 2 JPEG, 0 other
    int picw = 0, pich = 0, goalw = 0, goalh = 0, skalaX = 100, skalaY = 100;
    bool metadatei = false;
    int halbesByte = -1;
};

// A hash of the properties in which the formats of a read document differ (equal formats
// have equal hashes; unequal ones may share one).
struct TFormatHash {
    size_t operator()(const QTextFormat& f) const {
        const QColor vorne = f.foreground().color(), hinten = f.background().color();
        return qHashMulti(size_t(f.type()), f.intProperty(TextStilEigenschaft),
                          f.intProperty(AbsatzStilEigenschaft),
                          f.stringProperty(QTextFormat::AnchorHref),
                          f.property(QTextFormat::FontFamilies).toStringList(),
                          f.doubleProperty(QTextFormat::FontPointSize),
                          f.intProperty(QTextFormat::FontWeight), vorne.rgba(), hinten.rgba(),
                          f.intProperty(QTextFormat::BlockAlignment));
    }
};

// What was read, kept until the whole file proved readable and then put into the target in
// one pass: paragraphs with their runs, and tables whose cells refer to their paragraphs.
class TAufbau {
public:
    // A paragraph begins; a page break asked for before it goes onto it.
    void AbsatzBeginnen(const QTextBlockFormat& bf) {
        TAbsatz a;
        a.ersterLauf = int(laeufe_.size());
        a.umbruch = seitenumbruch_ ? QTextFormat::PageBreak_AlwaysBefore : bf.pageBreakPolicy();
        seitenumbruch_ = false;
        absaetze_.push_back(std::move(a));
        offen_ = true;
    }
    bool Offen() const { return offen_; }
    // Paragraphs of a table that wait for the end of their cell.
    bool ZelleWartet() const { return wartend_ < int(absaetze_.size()); }

    // The paragraph ends with the properties it has now; a table paragraph waits for its cell,
    // another one ends the table.
    void AbsatzEnde(const QTextBlockFormat& bf, const QTextCharFormat& zf, bool inTabelle) {
        TAbsatz& a = absaetze_.back();
        a.bf = bf;
        if (bf.pageBreakPolicy() != a.umbruch) a.bf.setPageBreakPolicy(a.umbruch);
        a.zf = zf;
        a.laeufe = int(laeufe_.size()) - a.ersterLauf;
        offen_ = false;
        if (inTabelle) {
            tabelleOffen_ = true;
            return;
        }
        const int nr = int(absaetze_.size()) - 1;
        TabelleBeenden(nr);
        eintraege_.push_back({false, nr});
        wartend_ = nr + 1;
    }
    void Seitenumbruch() { seitenumbruch_ = true; }

    // The waiting paragraphs form a cell; cells beyond the 64th go into the last one.
    void ZelleEnde() {
        tabelleOffen_ = true;
        const int ende = int(absaetze_.size());
        if (zeile_.size() < 64)
            zeile_.push_back({wartend_, ende - wartend_});
        else
            zeile_.back().anzahl += ende - wartend_;
        wartend_ = ende;
    }
    // The row ends with the cell widths and shading of its definition. A row without cells
    // shows nothing and is left out (so a file of bare row ends builds no huge table).
    void ZeileEnde(const std::vector<std::pair<int, int>>& zellen, const std::vector<QColor>& farben) {
        if (zeile_.empty()) return;
        tabelleOffen_ = true;
        ZeileAnhaengen();
        TTabelle& t = tabelle_;
        const int zeile = int(t.zeilen.size()) - 1;
        int links = 0;
        for (size_t i = 0; i < zellen.size() && int(i) < t.spalten; ++i) {
            const int rechts = zellen[i].first;
            if (t.breiten.size() <= qsizetype(i)) t.breiten.resize(qsizetype(i) + 1);
            if (rechts > links) t.breiten[qsizetype(i)] = QTextLength(QTextLength::FixedLength, (rechts - links) / 15.0);
            links = qMax(links, rechts);
            if (zellen[i].second > 0 && size_t(zellen[i].second) < farben.size() &&
                farben[size_t(zellen[i].second)].isValid())
                t.schattierung.push_back({zeile, int(i), farben[size_t(zellen[i].second)]});
        }
        t.breite = qMax(t.breite, links);
    }
    // The table ends: a row without its end keeps the cells it has; paragraphs that never
    // reached the end of a cell (up to paragraph `bis`) follow the table as paragraphs of
    // their own.
    void TabelleBeenden(int bis = -1) {
        if (!tabelleOffen_) return;
        if (bis < 0) bis = int(absaetze_.size());
        tabelleOffen_ = false;
        if (!zeile_.empty()) ZeileAnhaengen();
        TabelleAblegen();
        for (int i = wartend_; i < bis; ++i)
            eintraege_.push_back({false, i});
        wartend_ = bis;
    }

    void Bild(const QByteArray& daten, QSize pixel, int breite, int hoehe) {
        laeufe_.push_back({QString(), QTextCharFormat(), int(bilder_.size())});
        bilder_.push_back({daten, pixel, breite, hoehe});
    }
    void Text(QString& t, const QTextCharFormat& f) {
        laeufe_.push_back({std::move(t), f, -1});
        t.clear();
    }

    // Puts what was read at the cursor (in place of its selection), which then stands behind
    // it. The first paragraph takes the cursor's paragraph (and its look when the cursor
    // stands at its start).
    void Einsetzen(QTextCursor& c) const {
        c.beginEditBlock();
        c.removeSelectedText();
        bool erster = true, formatSetzen = c.atBlockStart();
        for (const TEintrag& e : eintraege_) {
            if (e.tabelle) {
                TabelleEinsetzen(c, tabellen_[size_t(e.index)]);
                erster = formatSetzen = true; // the paragraph Qt keeps after the table
                continue;
            }
            const TAbsatz& a = absaetze_[size_t(e.index)];
            if (!erster) {
                c.insertBlock(a.bf, a.zf);
            } else if (formatSetzen) {
                c.setBlockFormat(a.bf);
                c.setBlockCharFormat(a.zf);
            }
            erster = false;
            LaeufeEinsetzen(c, a);
        }
        c.endEditBlock();
    }

private:
    // The row read goes into the table; a row that would pad the table's rows by more than
    // `RTFZeilenPolster` cells each on average and `RTFTabellenPolster` besides begins a table
    // of its own. The cells the tables make are counted against `RTFGroessteZellenzahl`.
    void ZeileAnhaengen() {
        const auto passt = [this](const TTabelle& t) {
            const qint64 zeilen = qint64(t.zeilen.size()) + 1;
            const qint64 spalten = qMax(t.spalten, int(zeile_.size()));
            return zeilen * spalten <= t.zellen + qint64(zeile_.size()) +
                                           RTFZeilenPolster * zeilen + RTFTabellenPolster;
        };
        if (!tabelle_.zeilen.empty() && !passt(tabelle_)) TabelleAblegen();
        TTabelle& t = tabelle_;
        const qint64 vorher = qint64(t.zeilen.size()) * t.spalten;
        t.spalten = qMax(t.spalten, int(zeile_.size()));
        t.zellen += qint64(zeile_.size());
        t.zeilen.push_back(std::move(zeile_));
        zeile_.clear();
        zellenGesamt_ += qint64(t.zeilen.size()) * t.spalten - vorher;
        if (zellenGesamt_ > RTFGroessteZellenzahl)
            throw TRTFFehler{QStringLiteral("Die Tabellen haben mehr als %1 Zellen.").arg(RTFGroessteZellenzahl)};
    }

    // The table read so far goes into the document, a new one begins.
    void TabelleAblegen() {
        if (!tabelle_.zeilen.empty()) {
            eintraege_.push_back({true, int(tabellen_.size())});
            tabellen_.push_back(std::move(tabelle_));
        }
        tabelle_ = TTabelle{};
    }

    struct TAbsatz {
        QTextBlockFormat bf;
        QTextCharFormat zf; // format of the paragraph mark
        QTextFormat::PageBreakFlags umbruch;
        int ersterLauf = 0, laeufe = 0;
    };
    struct TLauf {
        QString text;
        QTextCharFormat f;
        int bild = -1;
    };
    struct TBild {
        QByteArray daten;
        QSize pixel;
        int breite = 0, hoehe = 0;
    };
    struct TZelle {
        int erster = 0, anzahl = 0; // its paragraphs
    };
    struct TSchattierung {
        int zeile, spalte;
        QColor farbe;
    };
    struct TTabelle {
        int spalten = 1;
        qint64 zellen = 0; // cells of the file in its rows
        std::vector<std::vector<TZelle>> zeilen;
        QList<QTextLength> breiten;
        int breite = 0;
        std::vector<TSchattierung> schattierung;
    };
    struct TEintrag {
        bool tabelle;
        int index;
    };

    void LaeufeEinsetzen(QTextCursor& c, const TAbsatz& a) const {
        for (int i = a.ersterLauf; i < a.ersterLauf + a.laeufe; ++i) {
            const TLauf& l = laeufe_[size_t(i)];
            if (l.bild < 0) {
                c.insertText(l.text, l.f);
                continue;
            }
            const TBild& b = bilder_[size_t(l.bild)];
            BildDatenEinfuegen(c, b.daten, b.pixel, QStringLiteral("Bild"), b.breite, b.hoehe, nullptr);
        }
    }

    // The table with all its cells at once; then cell after cell, each following its
    // predecessor's end by one position (the cell mark).
    void TabelleEinsetzen(QTextCursor& c, const TTabelle& t) const {
        QTextTableFormat tf;
        tf.setBorder(1);
        tf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        tf.setBorderBrush(QColor(212, 208, 200));
        tf.setCellSpacing(0);
        tf.setCellPadding(2);
        tf.setAlignment(Qt::AlignLeft);
        if (t.breite > 0) tf.setWidth(QTextLength(QTextLength::FixedLength, t.breite / 15.0));
        tf.setColumnWidthConstraints(t.breiten.mid(0, t.spalten));
        const int zeilen = int(t.zeilen.size());
        QTextTable* tabelle = c.insertTable(zeilen, t.spalten, tf);
        const int n = zeilen * t.spalten, anfang = c.position();
        std::vector<QColor> farben(static_cast<size_t>(n));
        for (const TSchattierung& s : t.schattierung)
            if (s.spalte < t.spalten) farben[size_t(s.zeile) * size_t(t.spalten) + size_t(s.spalte)] = s.farbe;
        // Each cell's paragraph format and format (that of its first paragraph mark).
        std::vector<TZelle> zellen(static_cast<size_t>(n));
        std::vector<QTextBlockFormat> absatzformate(static_cast<size_t>(n));
        std::vector<QTextCharFormat> zellformate(static_cast<size_t>(n));
        for (int k = 0; k < n; ++k) {
            const std::vector<TZelle>& zeile = t.zeilen[size_t(k / t.spalten)];
            const int sp = k % t.spalten;
            const TZelle zelle = sp < int(zeile.size()) ? zeile[size_t(sp)] : TZelle{};
            zellen[size_t(k)] = zelle;
            if (zelle.anzahl > 0) absatzformate[size_t(k)] = absaetze_[size_t(zelle.erster)].bf;
            zellformate[size_t(k)] = Zellformat(zelle.anzahl > 0 ? absaetze_[size_t(zelle.erster)].zf : QTextCharFormat(),
                                                farben[size_t(k)]);
        }
        // The commonest formats go onto all cells in one step each (each cell on its own
        // would cost a search through the whole document); the other cells follow.
        const QTextBlockFormat absatzformat = Haeufigstes(absatzformate);
        const QTextCharFormat zellformat = Haeufigstes(zellformate);
        AlleZellen(c, anfang, n, absatzformat, zellformat);
        for (int k = 0; k < n; ++k) {
            if (k > 0) c.setPosition(c.position() + 1);
            if (absatzformate[size_t(k)] != absatzformat) c.setBlockFormat(absatzformate[size_t(k)]);
            if (zellformate[size_t(k)] != zellformat) c.setBlockCharFormat(zellformate[size_t(k)]);
            const TZelle zelle = zellen[size_t(k)];
            for (int i = zelle.erster; i < zelle.erster + zelle.anzahl; ++i) {
                const TAbsatz& a = absaetze_[size_t(i)];
                if (i > zelle.erster) c.insertBlock(a.bf, a.zf);
                LaeufeEinsetzen(c, a);
            }
        }
        c.setPosition(tabelle->lastPosition() + 1);
    }

    // The commonest format (the first of equally common ones).
    template <typename F>
    static F Haeufigstes(const std::vector<F>& formate) {
        std::unordered_map<F, int, TFormatHash> zaehler;
        const F* bestes = nullptr;
        int meiste = 0;
        for (const F& f : formate)
            if (const int n = ++zaehler[f]; n > meiste) {
                meiste = n;
                bestes = &f;
            }
        return bestes ? *bestes : F();
    }

    // Gives the n empty cells of a new table (the first at `anfang`) one paragraph format and
    // one cell format. The selection reaches beyond the table, so it takes in the paragraphs
    // before and after it, whose formats are put back.
    static void AlleZellen(QTextCursor& c, int anfang, int n, const QTextBlockFormat& absatzformat,
                           const QTextCharFormat& zellformat) {
        QTextDocument* doc = c.document();
        const QTextBlock vor = doc->findBlock(anfang - 1), nach = doc->findBlock(anfang + n);
        const QTextBlockFormat vorFormat = vor.blockFormat(), nachFormat = nach.blockFormat();
        const QTextCharFormat nachZeichen = nach.charFormat();
        QTextCursor auswahl(doc);
        auswahl.setPosition(anfang - 1); // the table's start mark: the first cell's format
        auswahl.setPosition(anfang + n, QTextCursor::KeepAnchor);
        auswahl.setBlockFormat(absatzformat);
        auswahl.setCharFormat(zellformat);
        auswahl.setPosition(vor.position());
        auswahl.setBlockFormat(vorFormat);
        auswahl.setPosition(anfang + n);
        auswahl.setBlockFormat(nachFormat);
        auswahl.setBlockCharFormat(nachZeichen);
    }

    // The format of a cell: the format of its first paragraph mark and its shading.
    // Equal formats are handed out as one shared copy.
    const QTextCharFormat& Zellformat(const QTextCharFormat& zf, const QColor& farbe) const {
        QTextCharFormat f = zf;
        f.setObjectType(QTextFormat::TableCellObject);
        if (farbe.isValid()) f.setBackground(farbe);
        return *zellformate_.insert(std::move(f)).first;
    }

    mutable std::unordered_set<QTextCharFormat, TFormatHash> zellformate_;
    std::vector<TAbsatz> absaetze_;
    std::vector<TLauf> laeufe_;
    std::vector<TBild> bilder_;
    std::vector<TTabelle> tabellen_;
    std::vector<TEintrag> eintraege_;
    TTabelle tabelle_;              // the table being read
    std::vector<TZelle> zeile_;     // its row being read
    int wartend_ = 0;               // first paragraph not yet placed in a cell
    qint64 zellenGesamt_ = 0;       // cells the tables read so far make
    bool tabelleOffen_ = false, offen_ = false, seitenumbruch_ = false;
};

class TRTFLeser {
public:
    TRTFLeser(const QByteArray& rtf, TAufbau& aufbau, TRVStyle& stile)
        : p_(rtf.constData()), e_(rtf.constData() + rtf.size()), aufbau_(aufbau), stile_(stile) {}

    void Lesen() {
        if (e_ - p_ < 5 || std::memcmp(p_, "{\\rtf", 5) != 0)
            throw TRTFFehler{QStringLiteral("Der Anfang \"{\\rtf\" fehlt.")};
        farben_.push_back(QColor()); // index 0: automatic, replaced when the table says so
        zustaende_.reserve(64);
        zustaende_.push_back(TZustand{});
        bool fertig = false;
        while (p_ < e_ && !fertig) {
            const char ch = *p_;
            if (ch == '{') {
                GruppeAuf();
                ++p_;
            } else if (ch == '}') {
                ++p_;
                fertig = GruppeZu();
            } else if (ch == '\\') {
                Steuerwort();
            } else if (ch == '\r' || ch == '\n') {
                ++p_;
            } else {
                Zeichenfolge();
            }
        }
        while (fertig && p_ < e_ && (*p_ == '\r' || *p_ == '\n' || *p_ == ' ' || *p_ == '\0'))
            ++p_;
        if (!fertig || (p_ < e_ && *p_ == '}'))
            throw TRTFFehler{QStringLiteral("Geschweifte Klammern sind nicht ausgeglichen.")};
        Ausgeben();
        if (aufbau_.Offen()) AbsatzEnde();
        aufbau_.TabelleBeenden();
    }

private:
    TZustand& Z() { return zustaende_.back(); }

    void GruppeAuf() {
        Ausgeben();
        if (int(zustaende_.size()) >= RTFGroessteTiefe)
            throw TRTFFehler{QStringLiteral("Gruppen sind tiefer als %1 Ebenen geschachtelt.").arg(RTFGroessteTiefe)};
        TZustand neu = Z();
        neu.neu = true;
        neu.stern = false;
        ueberspringen_ = 0;
        zustaende_.push_back(neu);
        if (neu.ziel == TZiel::Ueberspringen) GruppeUeberspringen();
    }

    // True when the outermost group closed.
    bool GruppeZu() {
        Ausgeben();
        ueberspringen_ = 0;
        const TZustand alt = Z();
        zustaende_.pop_back();
        if (zustaende_.size() == 1) return true; // the document group closed
        if (zustaende_.empty()) throw TRTFFehler{QStringLiteral("Zu viele schließende Klammern.")};
        switch (alt.ziel) {
        case TZiel::Bild:
            if (Z().ziel != TZiel::Bild) BildEnde();
            break;
        case TZiel::FeldBefehl:
            if (Z().ziel != TZiel::FeldBefehl && alt.feld >= 0) FeldBefehlEnde(alt.feld);
            break;
        default: break;
        }
        return false;
    }

    // Skips the rest of the group just opened, its nested groups and binary data included.
    void GruppeUeberspringen() {
        int tiefe = 1;
        ++p_;
        while (p_ < e_) {
            const char ch = *p_;
            if (ch == '{') {
                if (int(zustaende_.size()) + tiefe >= RTFGroessteTiefe)
                    throw TRTFFehler{QStringLiteral("Gruppen sind tiefer als %1 Ebenen geschachtelt.").arg(RTFGroessteTiefe)};
                ++tiefe;
                ++p_;
            } else if (ch == '}') {
                if (--tiefe == 0) return; // the closing brace is read by the main loop
                ++p_;
            } else if (ch == '\\') {
                if (e_ - p_ > 4 && std::memcmp(p_, "\\bin", 4) == 0 && (p_[4] == '-' || Ziffer(p_[4]))) {
                    p_ += 4;
                    const qint64 n = Zahl();
                    if (p_ < e_ && *p_ == ' ') ++p_;
                    Binaer(n);
                } else {
                    p_ += 2;
                }
            } else {
                ++p_;
            }
        }
    }

    qint64 Zahl() {
        bool minus = false;
        if (p_ < e_ && *p_ == '-') {
            minus = true;
            ++p_;
        }
        qint64 n = 0;
        int ziffern = 0;
        while (p_ < e_ && Ziffer(*p_)) {
            if (++ziffern <= 12) n = n * 10 + (*p_ - '0');
            ++p_;
        }
        return minus ? -n : n;
    }

    void Binaer(qint64 n) {
        if (n < 0 || n > e_ - p_)
            throw TRTFFehler{QStringLiteral("Binärdaten reichen über das Dateiende hinaus.")};
        if (Z().ziel == TZiel::Bild) bild_.daten.append(p_, qsizetype(n));
        p_ += n;
    }

    // Plain text bytes.
    void Zeichenfolge() {
        const TZiel ziel = Z().ziel;
        if (ziel == TZiel::Bild) {
            for (; p_ < e_; ++p_) {
                const int w = HexWert(*p_);
                if (w < 0) {
                    if (*p_ == '\\' || *p_ == '{' || *p_ == '}') return;
                    continue;
                }
                if (bild_.halbesByte < 0) {
                    bild_.halbesByte = w;
                } else {
                    bild_.daten.append(char(bild_.halbesByte << 4 | w));
                    bild_.halbesByte = -1;
                }
            }
            return;
        }
        const char* anfang = p_;
        while (p_ < e_ && *p_ != '\\' && *p_ != '{' && *p_ != '}' && *p_ != '\r' && *p_ != '\n')
            ++p_;
        const bool symbol = SymbolSchrift();
        for (const char* q = anfang; q < p_; ++q) {
            if (ueberspringen_ > 0) {
                --ueberspringen_;
                continue;
            }
            Zeichen(symbol ? SymbolSchriftZeichen(uchar(*q)) : Windows1252Zeichen(uchar(*q)));
        }
    }

    void Zeichen(QChar c) {
        switch (Z().ziel) {
        case TZiel::Text:
            if (!puffer_.isEmpty() && (pufferZeichen_.version != Z().z.version || pufferFeld_ != Z().feld))
                Ausgeben();
            if (puffer_.isEmpty()) {
                pufferZeichen_ = Z().z;
                pufferFeld_ = Z().feld;
            }
            puffer_ += c;
            break;
        case TZiel::Schriften:
            if (c == u';')
                SchriftEintragEnde();
            else
                sammler_ += c;
            break;
        case TZiel::Stil:
            if (c == u';')
                StilEintragEnde();
            else
                sammler_ += c;
            break;
        case TZiel::Farben:
            if (c == u';') {
                letzteAbsatzWerte_.reset(); // rule colours are looked up in the table
                if (farbeGesetzt_)
                    farben_.push_back(QColor(rot_, gruen_, blau_));
                else if (farben_.size() > 1 || farbenGelesen_)
                    farben_.push_back(QColor());
                farbenGelesen_ = true;
                rot_ = gruen_ = blau_ = 0;
                farbeGesetzt_ = false;
            }
            break;
        case TZiel::FeldBefehl:
            if (Z().feld >= 0) felder_[size_t(Z().feld)].befehl += c;
            break;
        default: break;
        }
    }

    void Ausgeben() {
        if (puffer_.isEmpty()) return;
        if (!aufbau_.Offen()) AbsatzBeginnen();
        puffer_ = SurrogatePaaren(puffer_); // half a pair written as \u is no character
        aufbau_.Text(puffer_, Format(pufferZeichen_, pufferFeld_));
    }

    void AbsatzBeginnen() {
        aufbau_.AbsatzBeginnen(Blockformat());
    }

    void AbsatzEnde() {
        Ausgeben();
        if (!aufbau_.Offen()) AbsatzBeginnen();
        aufbau_.AbsatzEnde(Blockformat(), Format(Z().z, -1), Z().a.inTabelle);
    }

    // The paragraph format of the current properties; the last one is remembered.
    const QTextBlockFormat& Blockformat() {
        TAbsatzWerte a = zustaende_.back().a;
        a.inTabelle = false;
        if (letzteAbsatzWerte_ && *letzteAbsatzWerte_ == a) return letztesBlockformat_;
        letzteAbsatzWerte_ = a;
        QTextBlockFormat& f = letztesBlockformat_;
        f = stile_.Absatzformat(a.stil >= 0 && a.stil < stile_.AbsatzStilAnzahl() ? a.stil : 0);
        f.setAlignment(a.ausrichtung);
        f.setPageBreakPolicy(a.seitenumbruch ? QTextFormat::PageBreak_AlwaysBefore : QTextFormat::PageBreak_Auto);
        if (a.regel) {
            f.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                          QTextLength(QTextLength::PercentageLength, 100));
            f.setProperty(RegelFarbeEigenschaft, static_cast<qlonglong>(FarbeVon(a.regelFarbe, clBlack)));
            f.setProperty(RegelBreiteEigenschaft, qMax(1, qRound(a.regelBreite / 15.0)));
        }
        return f;
    }

    TColor FarbeVon(int index, TColor automatisch) const {
        if (index <= 0 || size_t(index) >= farben_.size() || !farben_[size_t(index)].isValid())
            return automatisch;
        return QColorAlsTColor(farben_[size_t(index)]);
    }

    TTextStil StilVon(const TZeichen& z) const {
        TTextStil s;
        // Text of a symbol font was read as Unicode: it takes the document's font.
        int schrift = z.schrift >= 0 ? z.schrift : standardSchrift_;
        if (symbolSchriften_.count(schrift)) schrift = symbolSchriften_.count(standardSchrift_) ? -1 : standardSchrift_;
        const auto f = schriften_.find(schrift);
        s.schrift.name = f != schriften_.end() ? f->second : QStringLiteral("Tahoma");
        s.schrift.groesse = qMax(1, (z.halbpunkte + 1) / 2);
        s.schrift.fett = z.fett;
        s.schrift.kursiv = z.kursiv;
        s.schrift.unterstrichen = z.unter;
        s.schrift.durchgestrichen = z.durch;
        s.schrift.farbe = FarbeVon(z.farbe, clWindowText);
        s.unterstrichFarbe = z.unterstrichFarbe >= 0 ? FarbeVon(z.unterstrichFarbe, clNone) : clNone;
        return s;
    }

    // The format of a run; the last one is remembered (runs of one group repeat it).
    const QTextCharFormat& Format(const TZeichen& z, int feld) {
        if (z.version == letzteVersion_ && feld == letztesFeld_) return letztesFormat_;
        letzteVersion_ = z.version;
        letztesFeld_ = feld;
        letztesFormat_ = NeuesFormat(z, feld);
        return letztesFormat_;
    }

    QTextCharFormat NeuesFormat(const TZeichen& z, int feld) {
        const QString href = feld >= 0 ? felder_[size_t(feld)].ziel : QString();
        const std::array<int, 8> werte{z.schrift, z.halbpunkte, z.farbe, z.unterstrichFarbe, z.stil,
                                       int(z.fett) | int(z.kursiv) << 1 | int(z.unter) << 2 | int(z.durch) << 3,
                                       href.isEmpty() ? 0 : 1, z.hoch};
        const QByteArray schluessel(reinterpret_cast<const char*>(werte.data()), sizeof(werte));
        auto it = stilCache_.constFind(schluessel);
        if (it == stilCache_.constEnd()) {
            TTextStil s = StilVon(z);
            int bevorzugt = -1;
            const auto d = dateiStile_.find(z.stil);
            if (d != dateiStile_.end()) {
                TTextStil def = StilVon(d->second.z);
                def.hyperlink = d->second.link;
                def.hoverFarbe = d->second.hover >= 0 ? FarbeVon(d->second.hover, clNone) : clNone;
                if (def.schrift == s.schrift && def.unterstrichFarbe == s.unterstrichFarbe &&
                    (def.hyperlink || href.isEmpty())) {
                    s = def;
                    s.name = d->second.name;
                    bevorzugt = z.stil - 10;
                }
            }
            if (!href.isEmpty()) s.hyperlink = true;
            // New looks fill the style sheet only up to its bound; the rest keep their look
            // without a style, so a file of many looks does not pile them up in the sheet.
            int nr = stile_.TextSuchen(s, bevorzugt);
            if (nr < 0 && stile_.TextStilAnzahl() < RTFGroessteStilzahl)
                nr = stile_.TextSuchenOderAnhaengen(s, bevorzugt);
            it = stilCache_.insert(schluessel, nr >= 0 ? stile_.Zeichenformat(nr) : TRVStyle::Zeichenformat(s));
        }
        QTextCharFormat f = *it;
        if (!href.isEmpty()) {
            f.setAnchor(true);
            f.setAnchorHref(href);
        }
        // Raised and lowered text (exponents of formulas) is no part of the style sheet.
        if (z.hoch != 0)
            f.setVerticalAlignment(z.hoch > 0 ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignSubScript);
        return f;
    }

    // The name of a style-sheet entry ends (its properties are kept as they come).
    void StilEintragEnde() {
        if (stilEintrag_ >= 0) dateiStile_[stilEintrag_].name = sammler_.trimmed();
        sammler_.clear();
    }

    // A font-table entry ends; fonts of the symbol character set (such as "Symbol") are
    // marked, their codes are read through the Symbol font's table.
    void SchriftEintragEnde() {
        const QString name = sammler_.trimmed();
        if (schriftEintrag_ >= 0 && !name.isEmpty()) {
            schriften_[schriftEintrag_] = name;
            if (zeichensatz_ == 2 || name.compare(QStringLiteral("Symbol"), Qt::CaseInsensitive) == 0)
                symbolSchriften_.insert(schriftEintrag_);
            else
                symbolSchriften_.erase(schriftEintrag_);
        }
        sammler_.clear();
    }

    // The text being read is in a symbol font.
    bool SymbolSchrift() const {
        const TZustand& z = zustaende_.back();
        return z.ziel == TZiel::Text && !symbolSchriften_.empty() &&
               symbolSchriften_.count(z.z.schrift >= 0 ? z.z.schrift : standardSchrift_) > 0;
    }

    void FeldBefehlEnde(int feld) {
        letzteVersion_ = ~quint64(0); // the field's target goes into the formats of its runs
        TFeld& f = felder_[size_t(feld)];
        const QString b = f.befehl.trimmed();
        if (!b.startsWith(QStringLiteral("HYPERLINK"), Qt::CaseInsensitive)) return;
        QString rest = b.mid(9).trimmed();
        QString anker;
        if (rest.startsWith(QStringLiteral("\\l"))) {
            rest = rest.mid(2).trimmed();
            anker = QStringLiteral("#");
        }
        if (rest.startsWith(u'"')) {
            const qsizetype ende = rest.indexOf(u'"', 1);
            rest = rest.mid(1, ende > 0 ? ende - 1 : -1);
        } else {
            rest = rest.section(u' ', 0, 0);
        }
        f.ziel = anker + rest;
    }

    void BildEnde() {
        const TBildDaten b = std::move(bild_);
        bild_ = TBildDaten{};
        QSize pixel(b.picw, b.pich);
        if (b.metadatei) pixel = QSize(qRound(b.picw * 96 / 2540.0), qRound(b.pich * 96 / 2540.0));
        QByteArray daten;
        if (b.art != 0) {
            QByteArray kopie = b.daten;
            QBuffer puffer(&kopie);
            QImageReader leser(&puffer);
            const QSize echt = leser.size();
            if (echt.isValid()) {
                pixel = echt;
                daten = b.daten;
            }
        }
        // In 64 bits: goal sizes and scales of a file may together pass 32 bits.
        const qint64 breite64 = (b.goalw > 0 ? qRound64(b.goalw / 15.0) : pixel.width()) * b.skalaX / 100;
        const qint64 hoehe64 = (b.goalh > 0 ? qRound64(b.goalh / 15.0) : pixel.height()) * b.skalaY / 100;
        for (const qint64 seite : {qint64(pixel.width()), qint64(pixel.height()), breite64, hoehe64})
            if (seite > RTFGroessteBildseite)
                throw TRTFFehler{QStringLiteral("Ein Bild ist größer als %1 Pixel.").arg(RTFGroessteBildseite)};
        // A picture whose pixels pass what an image may take would be drawn blank.
        const qint64 grenze = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
        if (!daten.isEmpty() && grenze > 0 && qint64(pixel.width()) * pixel.height() * 4 > grenze)
            throw TRTFFehler{QStringLiteral("Ein Bild hat mit %1 × %2 Pixeln mehr Bildpunkte, als sich zeigen lassen.")
                                 .arg(pixel.width())
                                 .arg(pixel.height())};
        const int breite = int(qMax<qint64>(1, breite64));
        const int hoehe = int(qMax<qint64>(1, hoehe64));
        if (daten.isEmpty()) {
            // Other kinds of picture: an empty placeholder of their size.
            static const QByteArray leer = QByteArray::fromBase64(
                "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg==");
            daten = leer;
            pixel = QSize(1, 1);
        }
        Ausgeben();
        if (!aufbau_.Offen()) AbsatzBeginnen();
        aufbau_.Bild(daten, pixel, breite, hoehe);
    }

    void NeueVersion() { Z().z.version = ++versionen_; }

    void Steuerwort() {
        if (e_ - p_ < 2) {
            ++p_;
            return;
        }
        const char n = p_[1];
        if (!Buchstabe(n)) {
            p_ += 2;
            Steuerzeichen(n);
            return;
        }
        ++p_;
        const char* wortAnfang = p_;
        while (p_ < e_ && Buchstabe(*p_) && p_ - wortAnfang < 32)
            ++p_;
        const std::string_view wort(wortAnfang, size_t(p_ - wortAnfang));
        bool mitZahl = false;
        qint64 zahl = 0;
        if (p_ < e_ && (*p_ == '-' || Ziffer(*p_))) {
            mitZahl = true;
            zahl = Zahl();
        }
        if (p_ < e_ && *p_ == ' ') ++p_;
        if (wort == "bin") {
            Binaer(mitZahl ? zahl : 0);
            return;
        }
        if (ueberspringen_ > 0) {
            --ueberspringen_;
            return;
        }
        TZustand& z = Z();
        const bool erstes = z.neu;
        z.neu = false;
        const quint64 k = Wortzahl(wort);
        if (erstes && Ziel(wort, k, z)) {
            if (Z().ziel == TZiel::Ueberspringen) GruppeUeberspringenNachWort();
            return;
        }
        const int wert = int(std::clamp<qint64>(zahl, -2000000000, 2000000000));
        Wort(wort, k, mitZahl, wert);
    }

    // The group turned out to be skipped after its first word: skip its rest.
    void GruppeUeberspringenNachWort() {
        --p_; // GruppeUeberspringen starts on the character before the rest
        GruppeUeberspringen();
    }

    // Destination words at the start of a group; true when the word was one.
    bool Ziel(std::string_view w, quint64 k, TZustand& z) {
        const int tiefe = int(zustaende_.size());
        // Entries of the font table and the style sheet: groups right inside them.
        if (z.ziel == TZiel::Stile && tiefe == tabellenTiefe_ + 1) {
            z.ziel = TZiel::Stil;
            z.z = TZeichen{};
            z.z.version = ++versionen_;
            sammler_.clear();
            stilEintrag_ = -1;
            return false;
        }
        if (z.ziel == TZiel::Schriften && tiefe == tabellenTiefe_ + 1 && !z.stern) {
            sammler_.clear();
            schriftEintrag_ = -1;
            zeichensatz_ = 0;
            return false;
        }
        if (k == "fonttbl"_w || w == "stylesheet") tabellenTiefe_ = tiefe;
        if (k == "fonttbl"_w) { z.ziel = TZiel::Schriften; return true; }
        if (k == "colortbl"_w) { z.ziel = TZiel::Farben; return true; }
        if (w == "stylesheet") { z.ziel = TZiel::Stile; return true; }
        if (k == "pict"_w) {
            Ausgeben();
            z.ziel = TZiel::Bild;
            bild_ = TBildDaten{};
            return true;
        }
        if (k == "field"_w) { felder_.push_back({}); z.feld = -1; feldOffen_ = int(felder_.size()) - 1; return true; }
        if (k == "fldinst"_w) { z.ziel = TZiel::FeldBefehl; z.feld = feldOffen_; return true; }
        if (k == "fldrslt"_w) { z.ziel = TZiel::Text; z.feld = feldOffen_; return true; }
        if (k == "shppict"_w) return true; // the picture inside is read
        if (k == "object"_w) { z.ziel = TZiel::Objekt; return true; }
        if (k == "result"_w) { z.ziel = TZiel::Text; return true; }
        if (k == "rvlink"_w && zustaende_.size() >= 2) {
            if (stilEintrag_ >= 0) dateiStile_[stilEintrag_].link = true;
            z.ziel = TZiel::Stil;
            return true;
        }
        if (z.stern) { z.ziel = TZiel::Ueberspringen; return true; }
        static constexpr std::string_view ueberspringen[] = {
            "info", "header", "footer", "headerl", "headerr", "headerf", "footerl", "footerr",
            "footerf", "footnote", "annotation", "nonshppict", "filetbl", "revtbl", "pn",
            "listtable", "listoverridetable", "xmlnstbl", "template", "txe", "xe", "tc", "rxe",
            "private", "atnid", "atnauthor", "comment", "objdata", "datafield", "fontemb"};
        for (const std::string_view u : ueberspringen)
            if (w == u) { z.ziel = TZiel::Ueberspringen; return true; }
        return false;
    }

    void Steuerzeichen(char n) {
        if (n == '*') {
            if (Z().neu) Z().stern = true;
            return;
        }
        if (n == '\'') {
            if (e_ - p_ < 2) throw TRTFFehler{QStringLiteral("Unvollständiges Zeichen am Dateiende.")};
            const int h = HexWert(p_[0]), l = HexWert(p_[1]);
            p_ += 2;
            if (ueberspringen_ > 0) {
                --ueberspringen_;
                return;
            }
            if (h >= 0 && l >= 0) {
                const uchar b = uchar(h << 4 | l);
                Zeichen(SymbolSchrift() ? SymbolSchriftZeichen(b) : Windows1252Zeichen(b));
            }
            return;
        }
        Z().neu = false;
        if (ueberspringen_ > 0 && n != '\\' && n != '{' && n != '}') {
            --ueberspringen_;
            return;
        }
        switch (n) {
        case '\\': case '{': case '}': Zeichen(QChar::fromLatin1(n)); break;
        case '~': Zeichen(QChar(0x00A0)); break;
        case '_': Zeichen(QChar(0x2011)); break;
        case '\r': case '\n': if (Z().ziel == TZiel::Text) AbsatzEnde(); break;
        default: break;
        }
    }

    void Wort(std::string_view w, quint64 k, bool mitZahl, int n) {
        TZustand& z = Z();
        const bool ein = !mitZahl || n != 0;
        const TZiel ziel = z.ziel;
        if (ziel == TZiel::Bild) {
            if (k == "pngblip"_w) bild_.art = 1;
            else if (k == "jpegblip"_w) bild_.art = 2;
            else if (w == "wmetafile" || k == "emfblip"_w || k == "macpict"_w || w == "pmmetafile") bild_.metadatei = true;
            else if (k == "picw"_w) bild_.picw = n;
            else if (k == "pich"_w) bild_.pich = n;
            else if (k == "picwgoal"_w) bild_.goalw = n;
            else if (k == "pichgoal"_w) bild_.goalh = n;
            else if (w == "picscalex") bild_.skalaX = qBound(1, n, 1000);
            else if (w == "picscaley") bild_.skalaY = qBound(1, n, 1000);
            if ((k == "picw"_w || k == "pich"_w) && n > RTFGroessteBildseite * 100)
                throw TRTFFehler{QStringLiteral("Ein Bild ist größer als %1 Pixel.").arg(RTFGroessteBildseite)};
            return;
        }
        if (ziel == TZiel::Farben) {
            if (k == "red"_w) { rot_ = qBound(0, n, 255); farbeGesetzt_ = true; }
            else if (k == "green"_w) { gruen_ = qBound(0, n, 255); farbeGesetzt_ = true; }
            else if (k == "blue"_w) { blau_ = qBound(0, n, 255); farbeGesetzt_ = true; }
            return;
        }
        if (ziel == TZiel::Schriften) {
            if (k == "f"_w) {
                schriftEintrag_ = n;
                zeichensatz_ = 0;
            } else if (k == "fcharset"_w) {
                zeichensatz_ = n;
            }
            return;
        }
        if (ziel == TZiel::Stil) {
            if (k == "cs"_w) stilEintrag_ = n;
            else if (k == "s"_w || k == "ds"_w || k == "ts"_w) stilEintrag_ = -1 - n - 1000000;
            else if (k == "rvhover"_w) { if (stilEintrag_ >= 0) dateiStile_[stilEintrag_].hover = n; }
            else Zeichenwort(k, mitZahl, n, ein);
            if (stilEintrag_ >= 0 && k != "rvhover"_w) dateiStile_[stilEintrag_].z = z.z;
            return;
        }
        if (k == "deff"_w) { standardSchrift_ = n; return; }
        if (k == "uc"_w) { z.uc = qBound(0, n, 10); return; }
        if (k == "u"_w) {
            // A 16-bit code, written negative above 32767; other numbers name no character.
            const char16_t c = n >= -32768 && n <= 65535 ? char16_t(n < 0 ? n + 65536 : n)
                                                         : char16_t(QChar::ReplacementCharacter);
            // Symbol-font codes written as private characters U+F020..U+F0FF.
            const bool symbol = c >= 0xF020 && c <= 0xF0FF && SymbolSchrift();
            Zeichen(symbol ? SymbolSchriftZeichen(uchar(c & 0xFF)) : QChar(c));
            ueberspringen_ = z.uc;
            return;
        }
        if (ziel != TZiel::Text) return;
        if (Zeichenwort(k, mitZahl, n, ein)) return;
        if (k == "par"_w || k == "sect"_w) AbsatzEnde();
        else if (k == "line"_w) Zeichen(QChar::LineSeparator);
        else if (k == "tab"_w) Zeichen(u'\t');
        else if (k == "emdash"_w) Zeichen(QChar(0x2014));
        else if (k == "endash"_w) Zeichen(QChar(0x2013));
        else if (k == "bullet"_w) Zeichen(QChar(0x2022));
        else if (k == "lquote"_w) Zeichen(QChar(0x2018));
        else if (k == "rquote"_w) Zeichen(QChar(0x2019));
        else if (w == "ldblquote") Zeichen(QChar(0x201C));
        else if (w == "rdblquote") Zeichen(QChar(0x201D));
        else if (k == "emspace"_w || k == "enspace"_w || k == "qmspace"_w) Zeichen(u' ');
        else if (k == "pard"_w) {
            z.a = TAbsatzWerte{};
            rand_ = 0;
        } else if (k == "s"_w) z.a.stil = n;
        else if (k == "ql"_w) z.a.ausrichtung = Qt::AlignLeft;
        else if (k == "qc"_w) z.a.ausrichtung = Qt::AlignHCenter;
        else if (k == "qr"_w) z.a.ausrichtung = Qt::AlignRight;
        else if (k == "qj"_w) z.a.ausrichtung = Qt::AlignJustify;
        else if (k == "intbl"_w) z.a.inTabelle = true;
        else if (k == "pagebb"_w) z.a.seitenumbruch = true;
        else if (k == "page"_w) {
            AbsatzEnde();
            aufbau_.Seitenumbruch();
        } else if (k == "brdrb"_w) {
            rand_ = 1;
            z.a.regel = true;
        } else if (k == "brdrt"_w || k == "brdrl"_w || k == "brdrr"_w || k == "box"_w) rand_ = 0;
        else if (w.starts_with("clbrdr") || w.starts_with("trbrdr")) rand_ = 2;
        else if (k == "brdrw"_w) { if (rand_ == 1) z.a.regelBreite = n; }
        else if (k == "brdrcf"_w) { if (rand_ == 1) z.a.regelFarbe = n; }
        else if (k == "trowd"_w) {
            zellen_.clear();
            schattierung_ = -1;
        } else if (k == "clcbpat"_w) schattierung_ = n;
        else if (k == "cellx"_w) {
            if (zellen_.size() < 64) zellen_.emplace_back(n, schattierung_);
            schattierung_ = -1;
        } else if (k == "cell"_w) {
            Ausgeben();
            if (aufbau_.Offen()) aufbau_.AbsatzEnde(Blockformat(), Format(z.z, -1), true);
            aufbau_.ZelleEnde();
        } else if (k == "row"_w) {
            Ausgeben();
            // A row ends its last cell when that was not ended (nothing is lost).
            if (aufbau_.Offen()) aufbau_.AbsatzEnde(Blockformat(), Format(z.z, -1), true);
            if (aufbau_.ZelleWartet()) aufbau_.ZelleEnde();
            aufbau_.ZeileEnde(zellen_, farben_);
        }
    }

    // Character properties; true when the word was one.
    bool Zeichenwort(quint64 k, bool mitZahl, int n, bool ein) {
        TZeichen& z = Z().z;
        if (k == "plain"_w) {
            const int stil = -1;
            z = TZeichen{};
            z.stil = stil;
        } else if (k == "f"_w) z.schrift = n;
        else if (k == "fs"_w) z.halbpunkte = mitZahl ? qBound(2, n, 3276) : 24;
        else if (k == "b"_w) z.fett = ein;
        else if (k == "i"_w) z.kursiv = ein;
        else if (k == "ul"_w) z.unter = ein;
        else if (k == "ulnone"_w) z.unter = false;
        else if (k == "strike"_w) z.durch = ein;
        else if (k == "super"_w) z.hoch = ein ? 1 : 0;
        else if (k == "sub"_w) z.hoch = ein ? -1 : 0;
        else if (k == "nosupersub"_w) z.hoch = 0;
        else if (k == "cf"_w) z.farbe = n;
        else if (k == "ulc"_w) z.unterstrichFarbe = n;
        else if (k == "cs"_w) z.stil = n;
        else return false;
        NeueVersion();
        return true;
    }

    const char* p_;
    const char* e_;
    TAufbau& aufbau_;
    TRVStyle& stile_;
    std::vector<TZustand> zustaende_;
    int ueberspringen_ = 0;
    QString puffer_;
    TZeichen pufferZeichen_;
    int pufferFeld_ = -1;
    quint64 versionen_ = 0;
    std::map<int, QString> schriften_;
    std::set<int> symbolSchriften_;
    int standardSchrift_ = 0, schriftEintrag_ = -1, zeichensatz_ = 0;
    std::vector<QColor> farben_;
    int rot_ = 0, gruen_ = 0, blau_ = 0;
    bool farbeGesetzt_ = false, farbenGelesen_ = false;
    std::map<int, TDateiStil> dateiStile_;
    int stilEintrag_ = -1;
    int tabellenTiefe_ = -1;
    QString sammler_;
    std::vector<TFeld> felder_;
    int feldOffen_ = -1;
    TBildDaten bild_;
    int rand_ = 0;
    std::vector<std::pair<int, int>> zellen_;
    int schattierung_ = -1;
    QHash<QByteArray, QTextCharFormat> stilCache_;
    quint64 letzteVersion_ = ~quint64(0);
    std::optional<TAbsatzWerte> letzteAbsatzWerte_;
    QTextBlockFormat letztesBlockformat_;
    int letztesFeld_ = -2;
    QTextCharFormat letztesFormat_;
};

} // namespace

namespace {

// Reads the RTF text into `aufbau`; false with the reason when it is no readable RTF, and
// the style sheet as it was.
bool RTFLesenIn(const QByteArray& rtf, TAufbau& aufbau, TRVStyle& stile, QString* fehler) {
    const int stilAnzahl = stile.TextStilAnzahl();
    try {
        if (rtf.size() > RTFGroessteDatei)
            throw TRTFFehler{QStringLiteral("Die Datei ist größer als 200 MB.")};
        TRTFLeser(rtf, aufbau, stile).Lesen();
        return true;
    } catch (const TRTFFehler& f) {
        if (fehler) *fehler = f.grund;
    } catch (const std::bad_alloc&) {
        if (fehler) *fehler = QStringLiteral("Zu wenig Speicher.");
    }
    stile.TextStileKuerzen(stilAnzahl);
    return false;
}

bool DateiLesen(const QString& pfad, QByteArray& inhalt, QString* fehler) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        if (fehler) *fehler = datei.errorString();
        return false;
    }
    if (datei.size() > RTFGroessteDatei) {
        if (fehler) *fehler = QStringLiteral("Die Datei ist größer als 200 MB.");
        return false;
    }
    inhalt = datei.readAll();
    return true;
}

} // namespace

bool RTFEinfuegen(QTextCursor& ziel, const QByteArray& rtf, TRVStyle& stile, QString* fehler) {
    TAufbau aufbau;
    if (!RTFLesenIn(rtf, aufbau, stile, fehler)) return false;
    aufbau.Einsetzen(ziel);
    return true;
}

bool RTFDateiEinfuegen(QTextCursor& ziel, const QString& pfad, TRVStyle& stile, QString* fehler) {
    QByteArray inhalt;
    return DateiLesen(pfad, inhalt, fehler) && RTFEinfuegen(ziel, inhalt, stile, fehler);
}

bool RTFDateiEinlesen(TReportDokument& dok, const QString& pfad) {
    QByteArray inhalt;
    QString fehler;
    TAufbau aufbau;
    if (!DateiLesen(pfad, inhalt, &fehler) || !RTFLesenIn(inhalt, aufbau, ReportStile(), &fehler)) {
        Meldung(RTFFehlerText(QFileInfo(pfad).fileName(), fehler), 1);
        return false;
    }
    inhalt.clear();
    // A shown report is laid out once, when the caret goes to its end, and not a second time
    // while its content is put in: without a page size its layout rests.
    QTextDocument& doc = dok.Dokument();
    const QSizeF seite = doc.pageSize();
    doc.setPageSize(QSizeF(0, 0));
    RVLeeren(dok);
    QTextCursor ziel(&doc);
    aufbau.Einsetzen(ziel);
    doc.setPageSize(seite);
    RVFormatieren(dok);
    dok.RVSpeicherPfad = pfad;
    dok.Geaendert = false;
    RVEnde(dok);
    return true;
}
