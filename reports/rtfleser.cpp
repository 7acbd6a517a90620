#include "rtfleser.h"

#include "meldung.h"
#include "reportdokument.h"
#include "reporttext.h"
#include "stilvorlage.h"
#include "textcodec.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

QString RTFFehlerText(const QString& datei, const QString& grund) {
    return QStringLiteral("Die Datei %1 ist keine lesbare RTF-Datei").arg(datei) +
           QStringLiteral("\r\n") + grund;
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
    quint64 version = 0; // equal versions have equal properties
};

// Paragraph properties of a group.
struct TAbsatzWerte {
    int stil = 0;
    Qt::Alignment ausrichtung = Qt::AlignLeft;
    bool inTabelle = false, seitenumbruch = false, regel = false;
    int regelBreite = 15, regelFarbe = 0;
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

// Builds the document paragraph by paragraph, tables row by row.
class TAufbau {
public:
    TAufbau(QTextDocument& doc, const QTextDocument* ziel) : doc_(doc), ziel_(ziel), c_(&doc) {}

    void AbsatzBeginnen(const QTextBlockFormat& bf, const QTextCharFormat& zf, bool inTabelle) {
        QTextBlockFormat f = bf;
        if (seitenumbruch_) f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        seitenumbruch_ = false;
        if (inTabelle) {
            ZelleSicherstellen();
            QTextTableCell zelle = tabelle_->cellAt(zeile_, zelle_);
            c_ = zelle.lastCursorPosition();
            if (zelleBenutzt_) {
                c_.insertBlock(f, zf);
            } else {
                c_.setBlockFormat(f);
                c_.mergeBlockCharFormat(zf);
            }
            zelleBenutzt_ = true;
        } else {
            if (tabelle_) TabelleBeenden();
            c_.movePosition(QTextCursor::End);
            if (platzFrei_) {
                c_.setBlockFormat(f);
                c_.setBlockCharFormat(zf);
            } else {
                c_.insertBlock(f, zf);
            }
            platzFrei_ = false;
        }
        offen_ = true;
        inTabelle_ = inTabelle;
    }
    bool Offen() const { return offen_; }
    bool InTabelle() const { return inTabelle_; }
    QTextCursor& Cursor() { return c_; }

    void AbsatzEnde(const QTextBlockFormat& bf, const QTextCharFormat& zf) {
        QTextBlockFormat f = bf;
        f.setPageBreakPolicy(c_.blockFormat().pageBreakPolicy());
        c_.setBlockFormat(f);
        if (inTabelle_)
            c_.mergeBlockCharFormat(zf);
        else
            c_.setBlockCharFormat(zf);
        offen_ = false;
    }
    void Seitenumbruch() { seitenumbruch_ = true; }

    void ZelleEnde() {
        ZelleSicherstellen();
        offen_ = false;
        zelleBenutzt_ = false;
        if (zelle_ + 1 < 64) ++zelle_; // more cells go into the last one
    }
    void ZeileEnde(const std::vector<std::pair<int, int>>& zellen, const std::vector<QColor>& farben) {
        TabelleSicherstellen();
        // Cell widths and shading of the row definition, put on the table when it ends.
        int links = 0;
        for (size_t i = 0; i < zellen.size() && int(i) < tabelle_->columns(); ++i) {
            const int rechts = zellen[i].first;
            if (breiten_.size() <= qsizetype(i)) breiten_.resize(qsizetype(i) + 1);
            if (rechts > links) breiten_[qsizetype(i)] = QTextLength(QTextLength::FixedLength, (rechts - links) / 15.0);
            links = qMax(links, rechts);
            if (zellen[i].second > 0 && size_t(zellen[i].second) < farben.size() &&
                farben[size_t(zellen[i].second)].isValid())
                schattierung_.push_back({zeile_, int(i), farben[size_t(zellen[i].second)]});
        }
        tabellenBreite_ = qMax(tabellenBreite_, links);
        ++zeile_;
        zelle_ = 0;
        zelleBenutzt_ = false;
        offen_ = false;
        zeileFertig_ = true;
    }
    void TabelleBeenden() {
        if (!tabelle_) return;
        if (zeileFertig_ && zeile_ < tabelle_->rows()) tabelle_->removeRows(zeile_, tabelle_->rows() - zeile_);
        QTextTableFormat tf = tabelle_->format();
        if (tabellenBreite_ > 0) tf.setWidth(QTextLength(QTextLength::FixedLength, tabellenBreite_ / 15.0));
        tf.setColumnWidthConstraints(breiten_.mid(0, tabelle_->columns()));
        tabelle_->setFormat(tf);
        for (const auto& [z, sp, farbe] : schattierung_) {
            if (z >= tabelle_->rows()) continue;
            QTextTableCell zelle = tabelle_->cellAt(z, sp);
            QTextCharFormat cf = zelle.format();
            cf.setBackground(farbe);
            zelle.setFormat(cf);
        }
        tabellenBearbeitung_.endEditBlock();
        // The table was built in a document of its own (a large document would be scanned
        // for its frames after every row); it goes to the end of the document as a whole.
        c_ = QTextCursor(&doc_);
        c_.movePosition(QTextCursor::End);
        c_.insertFragment(QTextDocumentFragment(tabellenDoc_.get()));
        for (const QString& name : std::as_const(tabellenBilder_))
            doc_.addResource(QTextDocument::ImageResource, QUrl(name),
                             tabellenDoc_->resource(QTextDocument::ImageResource, QUrl(name)));
        tabellenBilder_.clear();
        tabelle_ = nullptr;
        tabellenDoc_.reset();
        c_.movePosition(QTextCursor::End);
        platzFrei_ = true; // the paragraph Qt keeps after the table
        offen_ = false;
        inTabelle_ = false;
    }

    void Bild(const QByteArray& daten, QSize pixel, int breite, int hoehe) {
        const auto frei = [&](const QString& n) {
            const QUrl url(QStringLiteral("rvbild:") + QString::fromLatin1(QUrl::toPercentEncoding(n)));
            for (const QTextDocument* d : {static_cast<const QTextDocument*>(&doc_), ziel_,
                                           static_cast<const QTextDocument*>(tabellenDoc_.get())})
                if (d && d->resource(QTextDocument::ImageResource, url).isValid()) return false;
            return true;
        };
        QString name = QStringLiteral("Bild");
        for (int n = 2; !frei(name); ++n)
            name = QStringLiteral("Bild (%1)").arg(n);
        BildDatenEinfuegen(c_, daten, pixel, name, breite, hoehe, ziel_);
        const QString url = c_.charFormat().toImageFormat().name();
        bilder_.append(url);
        if (tabelle_) tabellenBilder_.append(url);
    }
    void Text(const QString& t, const QTextCharFormat& f) { c_.insertText(t, f); }
    const QStringList& Bilder() const { return bilder_; }

private:
    void ZelleSicherstellen() {
        TabelleSicherstellen();
        if (zelle_ >= tabelle_->columns()) tabelle_->appendColumns(zelle_ - tabelle_->columns() + 1);
    }
    void TabelleSicherstellen() {
        if (!tabelle_) {
            tabellenDoc_ = std::make_unique<QTextDocument>();
            tabellenDoc_->setUndoRedoEnabled(false);
            c_ = QTextCursor(tabellenDoc_.get());
            // The table's frames are looked at once when it is finished, not after each cell.
            tabellenBearbeitung_ = QTextCursor(tabellenDoc_.get());
            tabellenBearbeitung_.beginEditBlock();
            QTextTableFormat tf;
            tf.setBorder(1);
            tf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            tf.setBorderBrush(QColor(212, 208, 200));
            tf.setCellSpacing(0);
            tf.setCellPadding(2);
            tf.setAlignment(Qt::AlignLeft);
            // Rows are added in steps; the unused ones go when the table ends.
            tabelle_ = c_.insertTable(16, 1, tf);
            zeile_ = zelle_ = 0;
            zeileFertig_ = false;
            platzFrei_ = false;
            breiten_.clear();
            schattierung_.clear();
            tabellenBreite_ = 0;
            return;
        }
        if (zeileFertig_) {
            if (zeile_ >= tabelle_->rows()) tabelle_->appendRows(qMax(16, tabelle_->rows() / 2));
            zeileFertig_ = false;
        }
    }

    struct TSchattierung {
        int zeile, spalte;
        QColor farbe;
    };
    std::unique_ptr<QTextDocument> tabellenDoc_;
    QTextCursor tabellenBearbeitung_;
    QStringList tabellenBilder_;
    QList<QTextLength> breiten_;
    std::vector<TSchattierung> schattierung_;
    int tabellenBreite_ = 0;
    QTextDocument& doc_;
    const QTextDocument* ziel_;
    QTextCursor c_;
    QTextTable* tabelle_ = nullptr;
    int zeile_ = 0, zelle_ = 0;
    bool zeileFertig_ = false, zelleBenutzt_ = false;
    bool offen_ = false, inTabelle_ = false, platzFrei_ = true, seitenumbruch_ = false;
    QStringList bilder_;
};

class TRTFLeser {
public:
    TRTFLeser(const QByteArray& rtf, QTextDocument& doc, const QTextDocument* ziel, TRVStyle& stile)
        : p_(rtf.constData()), e_(rtf.constData() + rtf.size()), doc_(doc), aufbau_(doc, ziel),
          stile_(stile) {}

    void Lesen() {
        if (e_ - p_ < 5 || std::memcmp(p_, "{\\rtf", 5) != 0)
            throw TRTFFehler{QStringLiteral("Der Anfang \"{\\rtf\" fehlt.")};
        farben_.push_back(QColor()); // index 0: automatic, replaced when the table says so
        // One edit block: the document looks for its tables once at the end, not after each.
        QTextCursor bearbeitung(&doc_);
        bearbeitung.beginEditBlock();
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
        bearbeitung.endEditBlock();
    }
    const QStringList& Bilder() const { return aufbau_.Bilder(); }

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
                if (e_ - p_ > 4 && std::memcmp(p_, "\\bin", 4) == 0 && (p_[4] == '-' || std::isdigit(uchar(p_[4])))) {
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
        while (p_ < e_ && std::isdigit(uchar(*p_))) {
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
        for (const char* q = anfang; q < p_; ++q) {
            if (ueberspringen_ > 0) {
                --ueberspringen_;
                continue;
            }
            Zeichen(Windows1252Zeichen(uchar(*q)));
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
        aufbau_.Text(puffer_, Format(pufferZeichen_, pufferFeld_));
        puffer_.clear();
    }

    void AbsatzBeginnen() {
        aufbau_.AbsatzBeginnen(Blockformat(), Format(Z().z, -1), Z().a.inTabelle);
    }

    void AbsatzEnde() {
        Ausgeben();
        if (!aufbau_.Offen()) AbsatzBeginnen();
        aufbau_.AbsatzEnde(Blockformat(), Format(Z().z, -1));
    }

    QTextBlockFormat Blockformat() const {
        const TAbsatzWerte& a = zustaende_.back().a;
        QTextBlockFormat f = stile_.Absatzformat(a.stil >= 0 && a.stil < stile_.AbsatzStilAnzahl() ? a.stil : 0);
        f.setAlignment(a.ausrichtung);
        if (a.seitenumbruch) f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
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
        const auto f = schriften_.find(z.schrift >= 0 ? z.schrift : standardSchrift_);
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

    QTextCharFormat Format(const TZeichen& z, int feld) {
        const QString href = feld >= 0 ? felder_[size_t(feld)].ziel : QString();
        const std::array<int, 7> werte{z.schrift, z.halbpunkte, z.farbe, z.unterstrichFarbe, z.stil,
                                       int(z.fett) | int(z.kursiv) << 1 | int(z.unter) << 2 | int(z.durch) << 3,
                                       href.isEmpty() ? 0 : 1};
        const QByteArray schluessel(reinterpret_cast<const char*>(werte.data()), sizeof(werte));
        auto it = stilCache_.constFind(schluessel);
        int nr;
        if (it != stilCache_.constEnd()) {
            nr = *it;
        } else {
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
            nr = stile_.TextSuchenOderAnhaengen(s, bevorzugt);
            stilCache_.insert(schluessel, nr);
        }
        QTextCharFormat f = stile_.Zeichenformat(nr);
        if (!href.isEmpty()) {
            f.setAnchor(true);
            f.setAnchorHref(href);
        }
        return f;
    }

    // The name of a style-sheet entry ends (its properties are kept as they come).
    void StilEintragEnde() {
        if (stilEintrag_ >= 0) dateiStile_[stilEintrag_].name = sammler_.trimmed();
        sammler_.clear();
    }

    void SchriftEintragEnde() {
        const QString name = sammler_.trimmed();
        if (schriftEintrag_ >= 0 && !name.isEmpty()) schriften_[schriftEintrag_] = name;
        sammler_.clear();
    }

    void FeldBefehlEnde(int feld) {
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
        int breite = b.goalw > 0 ? qRound(b.goalw / 15.0) : pixel.width();
        int hoehe = b.goalh > 0 ? qRound(b.goalh / 15.0) : pixel.height();
        breite = breite * b.skalaX / 100;
        hoehe = hoehe * b.skalaY / 100;
        for (const int seite : {pixel.width(), pixel.height(), breite, hoehe})
            if (seite > RTFGroessteBildseite)
                throw TRTFFehler{QStringLiteral("Ein Bild ist größer als %1 Pixel.").arg(RTFGroessteBildseite)};
        breite = qMax(1, breite);
        hoehe = qMax(1, hoehe);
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
        if (!std::isalpha(uchar(n))) {
            p_ += 2;
            Steuerzeichen(n);
            return;
        }
        ++p_;
        const char* wortAnfang = p_;
        while (p_ < e_ && std::isalpha(uchar(*p_)) && p_ - wortAnfang < 32)
            ++p_;
        const QByteArray wort(wortAnfang, p_ - wortAnfang);
        bool mitZahl = false;
        qint64 zahl = 0;
        if (p_ < e_ && (*p_ == '-' || std::isdigit(uchar(*p_)))) {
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
        if (erstes && Ziel(wort, z)) {
            if (Z().ziel == TZiel::Ueberspringen) GruppeUeberspringenNachWort();
            return;
        }
        const int wert = int(std::clamp<qint64>(zahl, -2000000000, 2000000000));
        Wort(wort, mitZahl, wert);
    }

    // The group turned out to be skipped after its first word: skip its rest.
    void GruppeUeberspringenNachWort() {
        --p_; // GruppeUeberspringen starts on the character before the rest
        GruppeUeberspringen();
    }

    // Destination words at the start of a group; true when the word was one.
    bool Ziel(const QByteArray& w, TZustand& z) {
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
            return false;
        }
        if (w == "fonttbl" || w == "stylesheet") tabellenTiefe_ = tiefe;
        if (w == "fonttbl") { z.ziel = TZiel::Schriften; return true; }
        if (w == "colortbl") { z.ziel = TZiel::Farben; return true; }
        if (w == "stylesheet") { z.ziel = TZiel::Stile; return true; }
        if (w == "pict") {
            Ausgeben();
            z.ziel = TZiel::Bild;
            bild_ = TBildDaten{};
            return true;
        }
        if (w == "field") { felder_.push_back({}); z.feld = -1; feldOffen_ = int(felder_.size()) - 1; return true; }
        if (w == "fldinst") { z.ziel = TZiel::FeldBefehl; z.feld = feldOffen_; return true; }
        if (w == "fldrslt") { z.ziel = TZiel::Text; z.feld = feldOffen_; return true; }
        if (w == "shppict") return true; // the picture inside is read
        if (w == "object") { z.ziel = TZiel::Objekt; return true; }
        if (w == "result") { z.ziel = TZiel::Text; return true; }
        if (w == "rvlink" && zustaende_.size() >= 2) {
            if (stilEintrag_ >= 0) dateiStile_[stilEintrag_].link = true;
            z.ziel = TZiel::Stil;
            return true;
        }
        if (z.stern) { z.ziel = TZiel::Ueberspringen; return true; }
        static const char* const ueberspringen[] = {
            "info", "header", "footer", "headerl", "headerr", "headerf", "footerl", "footerr",
            "footerf", "footnote", "annotation", "nonshppict", "filetbl", "revtbl", "pn",
            "listtable", "listoverridetable", "xmlnstbl", "template", "txe", "xe", "tc", "rxe",
            "private", "atnid", "atnauthor", "comment", "objdata", "datafield", "fontemb"};
        for (const char* u : ueberspringen)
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
            if (h >= 0 && l >= 0) Zeichen(Windows1252Zeichen(uchar(h << 4 | l)));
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

    void Wort(const QByteArray& w, bool mitZahl, int n) {
        TZustand& z = Z();
        const bool ein = !mitZahl || n != 0;
        const TZiel ziel = z.ziel;
        if (ziel == TZiel::Bild) {
            if (w == "pngblip") bild_.art = 1;
            else if (w == "jpegblip") bild_.art = 2;
            else if (w == "wmetafile" || w == "emfblip" || w == "macpict" || w == "pmmetafile") bild_.metadatei = true;
            else if (w == "picw") bild_.picw = n;
            else if (w == "pich") bild_.pich = n;
            else if (w == "picwgoal") bild_.goalw = n;
            else if (w == "pichgoal") bild_.goalh = n;
            else if (w == "picscalex") bild_.skalaX = qBound(1, n, 1000);
            else if (w == "picscaley") bild_.skalaY = qBound(1, n, 1000);
            if ((w == "picw" || w == "pich") && n > RTFGroessteBildseite * 100)
                throw TRTFFehler{QStringLiteral("Ein Bild ist größer als %1 Pixel.").arg(RTFGroessteBildseite)};
            return;
        }
        if (ziel == TZiel::Farben) {
            if (w == "red") { rot_ = qBound(0, n, 255); farbeGesetzt_ = true; }
            else if (w == "green") { gruen_ = qBound(0, n, 255); farbeGesetzt_ = true; }
            else if (w == "blue") { blau_ = qBound(0, n, 255); farbeGesetzt_ = true; }
            return;
        }
        if (ziel == TZiel::Schriften) {
            if (w == "f") schriftEintrag_ = n;
            return;
        }
        if (ziel == TZiel::Stil) {
            if (w == "cs") stilEintrag_ = n;
            else if (w == "s" || w == "ds" || w == "ts") stilEintrag_ = -1 - n - 1000000;
            else if (w == "rvhover") { if (stilEintrag_ >= 0) dateiStile_[stilEintrag_].hover = n; }
            else Zeichenwort(w, mitZahl, n, ein);
            if (stilEintrag_ >= 0 && w != "rvhover") dateiStile_[stilEintrag_].z = z.z;
            return;
        }
        if (w == "deff") { standardSchrift_ = n; return; }
        if (w == "uc") { z.uc = qBound(0, n, 10); return; }
        if (w == "u") {
            Zeichen(QChar(char16_t(n < 0 ? n + 65536 : n)));
            ueberspringen_ = z.uc;
            return;
        }
        if (ziel != TZiel::Text) return;
        if (Zeichenwort(w, mitZahl, n, ein)) return;
        if (w == "par" || w == "sect") AbsatzEnde();
        else if (w == "line") Zeichen(QChar::LineSeparator);
        else if (w == "tab") Zeichen(u'\t');
        else if (w == "emdash") Zeichen(QChar(0x2014));
        else if (w == "endash") Zeichen(QChar(0x2013));
        else if (w == "bullet") Zeichen(QChar(0x2022));
        else if (w == "lquote") Zeichen(QChar(0x2018));
        else if (w == "rquote") Zeichen(QChar(0x2019));
        else if (w == "ldblquote") Zeichen(QChar(0x201C));
        else if (w == "rdblquote") Zeichen(QChar(0x201D));
        else if (w == "emspace" || w == "enspace" || w == "qmspace") Zeichen(u' ');
        else if (w == "pard") {
            z.a = TAbsatzWerte{};
            rand_ = 0;
        } else if (w == "s") z.a.stil = n;
        else if (w == "ql") z.a.ausrichtung = Qt::AlignLeft;
        else if (w == "qc") z.a.ausrichtung = Qt::AlignHCenter;
        else if (w == "qr") z.a.ausrichtung = Qt::AlignRight;
        else if (w == "qj") z.a.ausrichtung = Qt::AlignJustify;
        else if (w == "intbl") z.a.inTabelle = true;
        else if (w == "pagebb") z.a.seitenumbruch = true;
        else if (w == "page") {
            AbsatzEnde();
            aufbau_.Seitenumbruch();
        } else if (w == "brdrb") {
            rand_ = 1;
            z.a.regel = true;
        } else if (w == "brdrt" || w == "brdrl" || w == "brdrr" || w == "box") rand_ = 0;
        else if (w.startsWith("clbrdr") || w.startsWith("trbrdr")) rand_ = 2;
        else if (w == "brdrw") { if (rand_ == 1) z.a.regelBreite = n; }
        else if (w == "brdrcf") { if (rand_ == 1) z.a.regelFarbe = n; }
        else if (w == "trowd") {
            zellen_.clear();
            schattierung_ = -1;
        } else if (w == "clcbpat") schattierung_ = n;
        else if (w == "cellx") {
            if (zellen_.size() < 64) zellen_.emplace_back(n, schattierung_);
            schattierung_ = -1;
        } else if (w == "cell") {
            Ausgeben();
            if (aufbau_.Offen()) aufbau_.AbsatzEnde(Blockformat(), Format(z.z, -1));
            aufbau_.ZelleEnde();
        } else if (w == "row") {
            Ausgeben();
            aufbau_.ZeileEnde(zellen_, farben_);
        }
    }

    // Character properties; true when the word was one.
    bool Zeichenwort(const QByteArray& w, bool mitZahl, int n, bool ein) {
        TZeichen& z = Z().z;
        if (w == "plain") {
            const int stil = -1;
            z = TZeichen{};
            z.stil = stil;
        } else if (w == "f") z.schrift = n;
        else if (w == "fs") z.halbpunkte = mitZahl ? qBound(2, n, 3276) : 24;
        else if (w == "b") z.fett = ein;
        else if (w == "i") z.kursiv = ein;
        else if (w == "ul") z.unter = ein;
        else if (w == "ulnone") z.unter = false;
        else if (w == "strike") z.durch = ein;
        else if (w == "cf") z.farbe = n;
        else if (w == "ulc") z.unterstrichFarbe = n;
        else if (w == "cs") z.stil = n;
        else return false;
        NeueVersion();
        return true;
    }

    const char* p_;
    const char* e_;
    QTextDocument& doc_;
    TAufbau aufbau_;
    TRVStyle& stile_;
    std::vector<TZustand> zustaende_;
    int ueberspringen_ = 0;
    QString puffer_;
    TZeichen pufferZeichen_;
    int pufferFeld_ = -1;
    quint64 versionen_ = 0;
    std::map<int, QString> schriften_;
    int standardSchrift_ = 0, schriftEintrag_ = -1;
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
    QHash<QByteArray, int> stilCache_;
};

} // namespace

namespace {

// Reads the RTF text into `gelesen`; the names of its pictures go to `bilder`.
bool RTFLesenIn(const QByteArray& rtf, QTextDocument& gelesen, const QTextDocument* ziel,
                TRVStyle& stile, QString* fehler, QStringList& bilder) {
    const int stilAnzahl = stile.TextStilAnzahl();
    gelesen.setUndoRedoEnabled(false);
    try {
        if (rtf.size() > RTFGroessteDatei)
            throw TRTFFehler{QStringLiteral("Die Datei ist größer als 200 MB.")};
        TRTFLeser leser(rtf, gelesen, ziel, stile);
        leser.Lesen();
        bilder = leser.Bilder();
        return true;
    } catch (const TRTFFehler& f) {
        if (fehler) *fehler = f.grund;
    } catch (const std::bad_alloc&) {
        if (fehler) *fehler = QStringLiteral("Zu wenig Speicher.");
    }
    stile.TextStileKuerzen(stilAnzahl);
    return false;
}

// Inserts what was read at the cursor, with its pictures.
void Uebernehmen(QTextCursor& ziel, const QTextDocument& gelesen, const QStringList& bilder) {
    QTextDocument* zielDoc = ziel.document();
    for (const QString& name : bilder)
        zielDoc->addResource(QTextDocument::ImageResource, QUrl(name),
                             gelesen.resource(QTextDocument::ImageResource, QUrl(name)));
    ziel.beginEditBlock();
    ziel.insertFragment(QTextDocumentFragment(&gelesen));
    ziel.endEditBlock();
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
    QTextDocument gelesen;
    QStringList bilder;
    if (!RTFLesenIn(rtf, gelesen, ziel.document(), stile, fehler, bilder)) return false;
    Uebernehmen(ziel, gelesen, bilder);
    return true;
}

bool RTFDateiEinfuegen(QTextCursor& ziel, const QString& pfad, TRVStyle& stile, QString* fehler) {
    QByteArray inhalt;
    return DateiLesen(pfad, inhalt, fehler) && RTFEinfuegen(ziel, inhalt, stile, fehler);
}

bool RTFDateiEinlesen(TReportDokument& dok, const QString& pfad) {
    QByteArray inhalt;
    QString fehler;
    QTextDocument gelesen;
    QStringList bilder;
    if (!DateiLesen(pfad, inhalt, &fehler) ||
        !RTFLesenIn(inhalt, gelesen, nullptr, ReportStile(), &fehler, bilder)) {
        Meldung(RTFFehlerText(QFileInfo(pfad).fileName(), fehler), 1);
        return false;
    }
    RVLeeren(dok);
    QTextCursor ziel(&dok.Dokument());
    Uebernehmen(ziel, gelesen, bilder);
    RVFormatieren(dok);
    dok.RVSpeicherPfad = pfad;
    dok.Geaendert = false;
    RVEnde(dok);
    return true;
}
