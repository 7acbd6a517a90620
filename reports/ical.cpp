/*
 * Converts calendar events to iCalendar text and back. Writing turns each event into a VEVENT
 * block of escaped and folded content lines. Reading is a chain: the raw bytes are split, decoded
 * and unfolded by ZeilenLesen, each logical line goes to TICalLeser, which follows the nesting of
 * components, and TEreignisAufbau collects the properties of one event until its END line. Times
 * are held as local day numbers, durations as fractions of a day. A refusal anywhere in the chain
 * empties the result list, so a caller gets either the events of the whole file or none and a
 * message.
 */
#include "ical.h"

#include "datumtext.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTimeZone>
#include <QUuid>
#include <cmath>

namespace {

constexpr qsizetype kFaltBreite = 75; // octets of a physical line without its CR LF

// Appends one content line, folded at 75 octets without splitting a UTF-8 sequence.
void ZeileAnhaengen(QByteArray& aus, const QString& zeile) {
    // Folding counts UTF-8 octets, not characters, so the cut positions are found on the encoded
    // bytes.
    const QByteArray u = zeile.toUtf8();
    qsizetype pos = 0;
    qsizetype breite = kFaltBreite;
    while (u.size() - pos > breite) {
        qsizetype ende = pos + breite;
        // Bytes of the form 10xxxxxx continue a character; stepping back over them puts the cut
        // before its first byte. With a two-byte character at octets 74 and 75 the cut moves from
        // 75 to 74.
        while (ende > pos && (static_cast<unsigned char>(u[ende]) & 0xC0) == 0x80)
            --ende;
        aus += u.mid(pos, ende - pos);
        aus += "\r\n ";
        pos = ende;
        // A line of 160 octets is therefore split into 75, 74 and 11 octets of content.
        breite = kFaltBreite - 1; // the leading space of a continuation counts
    }
    aus += u.mid(pos);
    aus += "\r\n";
}

// Local date-time of a day number, rounded to the whole second.
QDateTime ZeitGerundet(TDateTime wert) {
    // Half a second is added and the fraction then cut off: 12:00:59.7 becomes 12:01:00. Date and
    // time both come from the shifted value, so rounding over midnight also moves the date.
    const QDateTime z = WertInDatumZeit(wert + 0.5 / 86400.0);
    return QDateTime(z.date(), QTime(z.time().hour(), z.time().minute(), z.time().second()));
}

// Builds an ISO 8601 duration from a day fraction, rounded to seconds; negative values count as
// zero. 1.5 days are 129600 s and give P1DT12H, one hour gives PT1H.
QString DauerText(TDateTime dauer) {
    qint64 s = std::llround(std::max<TDateTime>(dauer, 0) * 86400.0);
    QString text = QStringLiteral("P");
    if (s >= 86400) text += QString::number(s / 86400) + u'D';
    s %= 86400;
    // Whole days end after the D part. Without a day part the T section is needed even for zero,
    // which gives PT0S, because a bare P names no duration.
    if (s > 0 || text.size() == 1) {
        text += u'T';
        if (s >= 3600) text += QString::number(s / 3600) + u'H';
        if (s % 3600 >= 60) text += QString::number(s % 3600 / 60) + u'M';
        if (s % 60 > 0 || s == 0) text += QString::number(s % 60) + u'S';
    }
    return text;
}

// One content line split into name, parameters (upper-case names) and value.
struct TInhaltszeile {
    QString name;
    QList<std::pair<QString, QString>> parameter;
    QString wert;

    // Gives the first parameter of that name; a missing parameter and an empty one both come back
    // as an empty text.
    QString param(const QString& n) const {
        for (const auto& p : parameter)
            if (p.first == n) return p.second;
        return {};
    }
};

// Cuts a line at its first colon outside quotes. A line without such a colon or without a name is
// refused; the value keeps its blanks, as they may belong to a text.
bool ZeileZerlegen(const QString& zeile, TInhaltszeile& z) {
    qsizetype i = 0;
    while (i < zeile.size() && zeile[i] != u';' && zeile[i] != u':')
        ++i;
    z.name = zeile.left(i).trimmed().toUpper();
    while (i < zeile.size() && zeile[i] == u';') {
        const qsizetype start = ++i;
        bool inAnfuehrung = false;
        // Inside quotes a semicolon or colon belongs to the parameter value, so TZID="A:B" stays
        // in one piece.
        while (i < zeile.size() && (inAnfuehrung || (zeile[i] != u';' && zeile[i] != u':'))) {
            if (zeile[i] == u'"') inAnfuehrung = !inAnfuehrung;
            ++i;
        }
        const QString p = zeile.mid(start, i - start);
        const qsizetype gleich = p.indexOf(u'=');
        QString wert = gleich < 0 ? QString() : p.mid(gleich + 1);
        if (wert.size() >= 2 && wert.startsWith(u'"') && wert.endsWith(u'"'))
            wert = wert.mid(1, wert.size() - 2);
        // Without an equals sign the position is -1 and left(-1) yields the whole text: the
        // parameter keeps its name and gets an empty value.
        z.parameter.append({p.left(gleich).trimmed().toUpper(), wert});
    }
    if (i >= zeile.size() || z.name.isEmpty()) return false;
    z.wert = zeile.mid(i + 1);
    return true;
}

// A DATE or DATE-TIME value as local time; `nurDatum` for a DATE. False for a bad value.
bool ZeitLesen(const TInhaltszeile& z, TDateTime& wert, bool& nurDatum) {
    // yyyyMMdd or yyyyMMddTHHmmss, with Z for UTC; read by hand (a large import reads many).
    const QString w = z.wert.trimmed();
    auto zahl = [&w](qsizetype von, qsizetype laenge, int& n) {
        n = 0;
        for (qsizetype i = von; i < von + laenge; ++i) {
            // isDigit also accepts digits of other scripts; the comparison with '9' leaves only
            // ASCII digits, on which the subtraction of '0' relies.
            if (i >= w.size() || !w[i].isDigit() || w[i].unicode() > '9') return false;
            n = n * 10 + (w[i].unicode() - '0');
        }
        return true;
    };
    int j = 0, mo = 0, t = 0, h = 0, mi = 0, se = 0;
    // The length alone decides the form: 8 characters are a date, 15 a local date-time, 16 with a
    // final Z a UTC time. The VALUE parameter is not consulted.
    nurDatum = w.size() == 8;
    const bool utc = w.size() == 16 && w[15] == u'Z';
    if (!zahl(0, 4, j) || !zahl(4, 2, mo) || !zahl(6, 2, t)) return false;
    if (!nurDatum && (w.size() != 15 + int(utc) || w[8] != u'T' || !zahl(9, 2, h) ||
                      !zahl(11, 2, mi) || !zahl(13, 2, se)))
        return false;
    const QDate datum(j, mo, t);
    // Catches digits that form no calendar day, such as 20230230.
    if (!datum.isValid()) return false;
    if (nurDatum) {
        wert = DatumZeitInWert(datum);
        return true;
    }
    const QTime zeit(h, mi, std::min(se, 59)); // a leap second counts as :59
    if (!zeit.isValid()) return false;
    const QString tzid = z.param(QStringLiteral("TZID"));
    if (!utc && tzid.isEmpty()) { // floating: local time as it stands
        wert = DatumZeitInWert(datum, zeit);
        return true;
    }
    QDateTime dt(datum, zeit); // an unknown zone counts as local time
    // UTC wins over a TZID. 20240701T100000Z becomes 12:00 on a machine two hours ahead of UTC.
    if (utc) {
        dt = QDateTime(datum, zeit, Qt::UTC).toLocalTime();
    } else {
        const QTimeZone zone(tzid.toUtf8());
        if (zone.isValid()) dt = QDateTime(datum, zeit, zone).toLocalTime();
    }
    wert = DatumZeitInWert(dt.date(), dt.time());
    return true;
}

// Sums weeks, days, hours, minutes and seconds into a signed day fraction; absent parts are empty
// captures and count as 0. P1DT2H30M is 86400 + 7200 + 1800 = 95400 s, about 1.104 days.
bool DauerLesen(const QString& text, TDateTime& dauer) {
    static const QRegularExpression muster(QStringLiteral(
        "^([+-])?P(?:(\\d+)W)?(?:(\\d+)D)?(?:T(?:(\\d+)H)?(?:(\\d+)M)?(?:(\\d+)S)?)?$"));
    const QRegularExpressionMatch m = muster.match(text.trimmed());
    if (!m.hasMatch()) return false;
    const qint64 s = m.captured(2).toLongLong() * 7 * 86400 + m.captured(3).toLongLong() * 86400 +
                     m.captured(4).toLongLong() * 3600 + m.captured(5).toLongLong() * 60 +
                     m.captured(6).toLongLong();
    dauer = (m.captured(1) == QStringLiteral("-") ? -s : s) / 86400.0;
    return true;
}

// An event built property by property as the lines come: only what the event keeps is held,
// so a long run of properties takes no memory. Later properties replace earlier ones.
class TEreignisAufbau {
public:
    // Resets the flags as well as the texts; otherwise an event without a DTSTART would take over
    // the start of the one before it.
    void Beginnen() { *this = TEreignisAufbau{}; }

    // False with `fehler` for a bad start.
    bool Eigenschaft(const TInhaltszeile& z, QString& fehler) {
        if (z.name == QLatin1String("UID"))
            e_.uid = ICalTextLesen(z.wert);
        else if (z.name == QLatin1String("SUMMARY"))
            e_.titel = ICalTextLesen(z.wert);
        else if (z.name == QLatin1String("LOCATION"))
            e_.ort = ICalTextLesen(z.wert);
        else if (z.name == QLatin1String("DESCRIPTION"))
            e_.bemerkung = ICalTextLesen(z.wert);
        else if (z.name == QLatin1String("X-DURMEX-SYNCIDFIELD"))
            e_.syncId = ICalTextLesen(z.wert);
        else if (z.name == QLatin1String("X-DURMEX-FARBE")) {
            bool ok = false;
            const uint farbe = z.wert.trimmed().toUInt(&ok);
            // A colour that is no number or exceeds 24 bits is ignored and the event keeps its
            // default.
            if (ok && farbe <= 0xFFFFFF) e_.farbe = farbe;
        } else if (z.name == QLatin1String("DTSTART")) {
            startDa_ = ZeitLesen(z, e_.start, e_.ganzerTag);
            // Only an unreadable start refuses the file. An unreadable DTEND or DURATION merely
            // leaves its flag false, and Fertig falls back to the next source; unknown properties
            // are passed over.
            if (!startDa_) {
                fehler = QStringLiteral("Ungültiger Beginn: ") + z.wert.left(80);
                return false;
            }
        } else if (z.name == QLatin1String("DTEND")) {
            endeDa_ = ZeitLesen(z, ende_, endeNurDatum_);
        } else if (z.name == QLatin1String("DURATION")) {
            dauerDa_ = DauerLesen(z.wert, dauer_);
        }
        return true;
    }

    // The event; false with `fehler` for a missing start.
    bool Fertig(TKalenderEreignis& e, QString& fehler) {
        if (!startDa_) {
            fehler = QStringLiteral("Ein Termin hat keinen Beginn (DTSTART).");
            return false;
        }
        // DTEND takes precedence over DURATION. With neither, an all-day event lasts one day and a
        // timed one has no length. An all-day event from 20240501 to 20240503 lasts 2 days, the
        // end date itself not included.
        if (endeDa_)
            e_.dauer = ende_ - e_.start;
        else if (dauerDa_)
            e_.dauer = dauer_;
        else
            e_.dauer = e_.ganzerTag ? 1.0 : 0.0;
        // An end before the start or a negative duration becomes zero.
        e_.dauer = std::max<TDateTime>(e_.dauer, 0);
        if (e_.uid.isEmpty()) e_.uid = NeueEreignisUid();
        // The collected event is moved out, so Beginnen must run before the next event is built.
        e = std::move(e_);
        return true;
    }

private:
    TKalenderEreignis e_;
    bool startDa_ = false, endeDa_ = false, dauerDa_ = false, endeNurDatum_ = false;
    TDateTime ende_ = 0, dauer_ = 0;
};

// The memory an event takes: its own size, its texts and what each text costs besides.
qint64 EreignisSpeicher(const TKalenderEreignis& e) {
    constexpr qint64 jeText = 48;
    const qint64 zeichen =
        e.uid.size() + e.titel.size() + e.ort.size() + e.bemerkung.size() + e.syncId.size();
    // Texts are UTF-16 with two bytes per unit: 100 units over the five texts count as the struct
    // size + 240 + 200 bytes.
    return qint64(sizeof(TKalenderEreignis)) + 5 * jeText + 2 * zeichen;
}

// Reads the content lines one by one into events: the components open, the event being built
// and the events kept. Any refusal is final.
class TICalLeser {
public:
    // Events are appended straight to the caller's list, which must outlive the reader.
    TICalLeser(std::vector<TKalenderEreignis>& ereignisse, qint64 speicher)
        : ereignisse_(ereignisse), speicher_(speicher) {}

    // One logical line; false with `fehler` when the file is refused.
    bool Zeile(const QString& zeile, QString& fehler) {
        static const QString keinKalender = QStringLiteral("Die Datei ist keine iCalendar-Datei.");
        TInhaltszeile z;
        // Once the outermost component is closed, a further line refuses the file.
        if (fertig_ || !ZeileZerlegen(zeile, z)) return scheitern(keinKalender, fehler);
        const bool beginn = z.name == QLatin1String("BEGIN");
        const bool schluss = z.name == QLatin1String("END");
        // Component names are compared in upper case. Property values are left alone, because
        // their case matters.
        const QString wert = beginn || schluss ? z.wert.trimmed().toUpper() : QString();
        if (stapel_.isEmpty() && !(beginn && wert == QLatin1String("VCALENDAR")))
            return scheitern(keinKalender, fehler);
        if (beginn) {
            // Bounds the stack for files that open components without closing them.
            if (stapel_.size() >= ICalMaxTiefe)
                return scheitern(QStringLiteral("Die Bestandteile der Datei sind tiefer als %1 "
                                                "Ebenen geschachtelt.")
                                     .arg(ICalMaxTiefe),
                                 fehler);
            stapel_.append(wert);
            // Depth 2 means directly inside VCALENDAR; an event nested deeper is not collected.
            if (wert == QLatin1String("VEVENT") && stapel_.size() == 2) aufbau_.Beginnen();
        } else if (schluss) {
            // The stack cannot be empty here, since a line outside VCALENDAR was refused above. An
            // END must close the innermost open component.
            if (stapel_.last() != wert) return scheitern(keinKalender, fehler);
            stapel_.removeLast();
            // The component has just been removed, so depth 1 matches the depth 2 tested at its
            // BEGIN.
            if (wert == QLatin1String("VEVENT") && stapel_.size() == 1 && !EreignisAblegen(fehler))
                return false;
            fertig_ = stapel_.isEmpty();
        } else if (stapel_.size() == 2 && stapel_.last() == QLatin1String("VEVENT")) {
            if (!aufbau_.Eigenschaft(z, fehler)) return scheitern(fehler, fehler);
        }
        return true;
    }

    bool Fertig() const { return fertig_; }

private:
    bool scheitern(const QString& grund, QString& fehler) {
        fehler = grund;
        return false;
    }

    bool EreignisAblegen(QString& fehler) {
        TKalenderEreignis e;
        if (!aufbau_.Fertig(e, fehler)) return false;
        // The event is counted before it is stored, so the one that breaks the bound is not kept,
        // and the message names the number stored so far.
        belegt_ += EreignisSpeicher(e);
        if (belegt_ > speicher_)
            return scheitern(QStringLiteral("Die Termine der Datei brauchen mehr als %1 MB "
                                            "Speicher (nach %2 Terminen).")
                                 .arg(speicher_ >> 20)
                                 .arg(ereignisse_.size()),
                             fehler);
        ereignisse_.push_back(std::move(e));
        return true;
    }

    std::vector<TKalenderEreignis>& ereignisse_;
    const qint64 speicher_;
    qint64 belegt_ = 0;
    QStringList stapel_; // open components
    TEreignisAufbau aufbau_;
    bool fertig_ = false;
};

// Unfolds the file's physical lines and hands each logical line to `leser`; false with `fehler`
// for a line above the bound, bytes that are not UTF-8 or a line the reader refuses.
bool ZeilenLesen(const QByteArray& daten, TICalLeser& leser, bool& leer, QString& fehler) {
    // Skips a UTF-8 byte order mark, which would otherwise stand before BEGIN and spoil the first
    // name.
    qsizetype pos = daten.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString zuLang = QStringLiteral("Eine Zeile ist länger als 1 MB.");
    QString logisch;
    leer = true;
    while (pos < daten.size()) {
        qsizetype ende = daten.indexOf('\n', pos);
        // The last line may lack its line feed.
        if (ende < 0) ende = daten.size();
        qsizetype laenge = ende - pos;
        // Accepts both CR LF and bare LF as line ends.
        if (laenge > 0 && daten[ende - 1] == '\r') --laenge;
        // Checked on the raw bytes before decoding, so an overlong line costs no conversion. The
        // unfolded line is checked again below, as many short continuations can add up.
        if (laenge > ICalMaxZeilenLaenge) {
            fehler = zuLang;
            return false;
        }
        const QString zeile = utf8(QByteArrayView(daten.constData() + pos, laenge));
        if (utf8.hasError()) {
            fehler = QStringLiteral("Die Datei ist nicht in UTF-8 geschrieben.");
            return false;
        }
        pos = ende + 1;
        if (!logisch.isEmpty() && (zeile.startsWith(u' ') || zeile.startsWith(u'\t'))) {
            if (logisch.size() + zeile.size() - 1 > ICalMaxZeilenLaenge) {
                fehler = zuLang;
                return false;
            }
            // Only the one folding character is dropped; further blanks are part of the text.
            logisch += QStringView(zeile).mid(1);
            continue;
        }
        // An empty line does not end the logical line, so a continuation after it still attaches.
        if (zeile.isEmpty()) continue;
        // A logical line is complete only when the next line turns out not to continue it, so it
        // is handed over one step late and the last one after the loop.
        if (!logisch.isEmpty() && !leser.Zeile(logisch, fehler)) return false;
        logisch = zeile;
        leer = false;
    }
    return logisch.isEmpty() || leser.Zeile(logisch, fehler);
}

} // namespace

QString NeueEreignisUid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral("@durmex");
}

// Escapes in a single pass, so backslashes it adds are not escaped again. CR LF, a lone CR and a
// lone LF each become one \n sequence.
QString ICalTextMaskieren(const QString& text) {
    QString aus;
    aus.reserve(text.size() + 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Control characters but the tab and line breaks have no form in iCalendar text.
        const bool steuerzeichen = c.unicode() < 0x20 || c.unicode() == 0x7F;
        if (steuerzeichen && c != u'\t' && c != u'\r' && c != u'\n') continue;
        if (c == u'\\') aus += QStringLiteral("\\\\");
        else if (c == u';') aus += QStringLiteral("\\;");
        else if (c == u',') aus += QStringLiteral("\\,");
        else if (c == u'\r') {
            aus += QStringLiteral("\\n");
            if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        } else if (c == u'\n') aus += QStringLiteral("\\n");
        else aus += c;
    }
    return aus;
}

// Undoes ICalTextMaskieren from left to right, consuming each escape pair whole: two backslashes
// followed by n give a backslash and an n, not a line break. A single backslash at the end is
// kept.
QString ICalTextLesen(const QString& wert) {
    QString aus;
    aus.reserve(wert.size());
    for (qsizetype i = 0; i < wert.size(); ++i) {
        if (wert[i] != u'\\' || i + 1 == wert.size()) {
            aus += wert[i];
            continue;
        }
        const QChar n = wert[++i];
        aus += (n == u'n' || n == u'N') ? QChar(u'\n') : n;
    }
    return aus;
}

QByteArray ICalSchreiben(const std::vector<TKalenderEreignis>& ereignisse) {
    QByteArray aus;
    // One UTC stamp is taken for the whole export, so all events carry the same DTSTAMP.
    const QString stempel =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    ZeileAnhaengen(aus, QStringLiteral("BEGIN:VCALENDAR"));
    ZeileAnhaengen(aus, QStringLiteral("VERSION:2.0"));
    ZeileAnhaengen(aus, QStringLiteral("PRODID:-//KXV Orlenz//DUR-MEX Kalender//DE"));
    for (const TKalenderEreignis& e : ereignisse) {
        ZeileAnhaengen(aus, QStringLiteral("BEGIN:VEVENT"));
        // The fresh identifier goes only into the output; the event itself is unchanged and gets
        // another one at the next export.
        ZeileAnhaengen(aus, QStringLiteral("UID:") +
                                ICalTextMaskieren(e.uid.isEmpty() ? NeueEreignisUid() : e.uid));
        ZeileAnhaengen(aus, QStringLiteral("DTSTAMP:") + stempel);
        // All-day events are written as a bare date and read back as such by their 8 characters.
        // Timed ones carry neither Z nor TZID, so ZeitLesen takes the clock time as it stands.
        if (e.ganzerTag)
            ZeileAnhaengen(aus, QStringLiteral("DTSTART;VALUE=DATE:") +
                                    WertInDatumZeit(e.start).date().toString(QStringLiteral("yyyyMMdd")));
        else
            ZeileAnhaengen(aus, QStringLiteral("DTSTART:") +
                                    ZeitGerundet(e.start).toString(QStringLiteral("yyyyMMdd'T'HHmmss")));
        ZeileAnhaengen(aus, QStringLiteral("DURATION:") + DauerText(e.dauer));
        ZeileAnhaengen(aus, QStringLiteral("SUMMARY:") + ICalTextMaskieren(e.titel));
        ZeileAnhaengen(aus, QStringLiteral("LOCATION:") + ICalTextMaskieren(e.ort));
        ZeileAnhaengen(aus, QStringLiteral("DESCRIPTION:") + ICalTextMaskieren(e.bemerkung));
        // Written as a decimal number, the form Eigenschaft reads back.
        ZeileAnhaengen(aus, QStringLiteral("X-DURMEX-FARBE:") + QString::number(e.farbe));
        if (!e.syncId.isEmpty())
            ZeileAnhaengen(aus, QStringLiteral("X-DURMEX-SYNCIDFIELD:") + ICalTextMaskieren(e.syncId));
        ZeileAnhaengen(aus, QStringLiteral("END:VEVENT"));
    }
    ZeileAnhaengen(aus, QStringLiteral("END:VCALENDAR"));
    return aus;
}

bool ICalLesen(const QByteArray& daten, std::vector<TKalenderEreignis>& ereignisse, QString& fehler,
               qint64 speicher) {
    ereignisse.clear();
    fehler.clear();
    // Events read before the failure are dropped and their memory is given back, since the list
    // may already have grown up to the bound.
    auto scheitern = [&](const QString& grund) {
        ereignisse.clear();
        ereignisse.shrink_to_fit();
        fehler = grund;
        return false;
    };
    if (daten.size() > ICalMaxDateiGroesse)
        return scheitern(QStringLiteral("Die Datei ist größer als 100 MB."));
    TICalLeser leser(ereignisse, speicher);
    bool leer = true;
    if (!ZeilenLesen(daten, leser, leer, fehler)) return scheitern(fehler);
    // A file of no bytes or only blank lines passes ZeilenLesen without a single line reaching the
    // reader, so it is caught here.
    if (leer) return scheitern(QStringLiteral("Die Datei ist keine iCalendar-Datei."));
    // Without the closing END:VCALENDAR the file counts as cut off, even if complete events were
    // read.
    if (!leser.Fertig()) return scheitern(QStringLiteral("Die Datei ist unvollständig."));
    return true;
}

bool ICalDateiLesen(const QString& datei, std::vector<TKalenderEreignis>& ereignisse,
                    QString& fehler) {
    ereignisse.clear();
    if (QFileInfo(datei).size() > ICalMaxDateiGroesse) {
        fehler = QStringLiteral("Die Datei ist größer als 100 MB.");
        return false;
    }
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) {
        fehler = QStringLiteral("Die Datei kann nicht gelesen werden: ") + f.errorString();
        return false;
    }
    // Reads at most one byte beyond the limit: a file that grew after the size check stays bounded
    // in memory, and the extra byte makes ICalLesen refuse it.
    const QByteArray daten = f.read(ICalMaxDateiGroesse + 1);
    return ICalLesen(daten, ereignisse, fehler);
}
