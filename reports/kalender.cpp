/*
 * Keeps the calendar's events in a store that reports its changes through a callback, and moves
 * them between that store and files. Loading, saving and the exchange with .ics files go through
 * ICalDateiLesen and ICalSchreiben. Both merge directions share Abgleichen, which matches events
 * by partner identifier and leaves to a passed function which identifiers the result carries.
 * Merges work on a copy and hand it over with Setzen, so a whole import raises one change report.
 * The table exports build on one header list and one row function and differ only in how they
 * encode the cells.
 */
#include "kalender.h"

#include "datumtext.h"
#include "excelmappe.h"
#include "fortschritt.h"
#include "homeordner.h"
#include "meldung.h"
#include "nachrichten.h"
#include "rechenanbindung.h"
#include "rechenstatus.h"
#include "sicheredatei.h"
#include "textbereinigung.h"
#include "textcodec.h"
#include "werkzeuge.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamWriter>
#include <cmath>

// ---------------------------------------------------------------------------------------------
// The store

const TKalenderEreignis& TKalenderSpeicher::EventAnlegen(const QString& titel, const QString& ort,
                                                         const QString& bemerkung, TDateTime start) {
    // Appends the event and reports the change before returning. The returned reference points
    // into the vector, so it holds only until the store is next changed; copy the event to keep it
    // longer.
    TKalenderEreignis e;
    e.uid = NeueEreignisUid();
    e.titel = titel;
    e.ort = ort;
    e.bemerkung = bemerkung;
    // Brings the start to whole seconds, as the field promises: 0.3 s past noon gives 43200.3,
    // rounded to 43200, stored as 0.5. The file form has no fractions, so an unrounded start would
    // differ after saving and loading.
    e.start = std::round(start * 86400.0) / 86400.0;
    ereignisse_.push_back(std::move(e));
    melden();
    return ereignisse_.back();
}

// Stores the event as given and fills in only a missing UID. The start is not rounded here, unlike
// in EventAnlegen.
void TKalenderSpeicher::Hinzufuegen(const TKalenderEreignis& e) {
    ereignisse_.push_back(e);
    if (ereignisse_.back().uid.isEmpty()) ereignisse_.back().uid = NeueEreignisUid();
    melden();
}

// An index outside the list is ignored and raises no change report. The new event replaces the old
// one entirely, UID and syncId included, so the caller must carry them over to keep the identity.
void TKalenderSpeicher::Ersetzen(int index, const TKalenderEreignis& e) {
    if (index < 0 || index >= Anzahl()) return;
    ereignisse_[static_cast<size_t>(index)] = e;
    melden();
}

void TKalenderSpeicher::Setzen(std::vector<TKalenderEreignis> ereignisse) {
    ereignisse_ = std::move(ereignisse);
    melden();
}

// Closes one level of a nested lock. Only the step from 1 to 0 reports, and only if a change came
// in meanwhile; a surplus call at 0 does nothing.
void TKalenderSpeicher::UpdateEnde() {
    if (sperre_ > 0 && --sperre_ == 0 && offen_) melden();
}

// While a lock is held the change is only noted in offen_; otherwise the note is cleared and the
// callback runs, if one is set. Three changes under one lock thus give a single call, made from
// UpdateEnde.
void TKalenderSpeicher::melden() {
    offen_ = sperre_ > 0;
    if (!offen_ && Geaendert) Geaendert();
}

// ---------------------------------------------------------------------------------------------
// The storage file

QString KalenderSpeicherPfad() {
    return HomeDateiName(false, QStringLiteral(".BIN"), QString());
}

// False means only that there is no file. An unreadable file also gives true, after the user was
// told and the store emptied, so true does not prove that events were loaded.
bool KalenderDateiLaden(TKalenderSpeicher& speicher, const QString& datei) {
    if (!QFileInfo::exists(datei)) return false;
    std::vector<TKalenderEreignis> ereignisse;
    QString fehler;
    if (ICalDateiLesen(datei, ereignisse, fehler)) {
        speicher.Setzen(std::move(ereignisse));
        return true;
    }
    // The damaged file is moved aside before the next save could replace it.
    const QString defekt = datei + QStringLiteral(".defekt");
    // QFile's rename and copy both refuse an existing target, so an older set-aside file has to go
    // first; only the latest one is kept. The copy is the fallback when renaming fails and leaves
    // the original in place.
    QFile::remove(defekt);
    const bool gesichert = QFile::rename(datei, defekt) || QFile::copy(datei, defekt);
    speicher.Leeren();
    MeldungImmer(QStringLiteral("Die Kalenderdatei ") + datei +
                     QStringLiteral(" kann nicht gelesen werden:\r\n") + fehler + QStringLiteral("\r\n") +
                     (gesichert ? QStringLiteral("Sie wurde als ") + defekt + QStringLiteral(" aufbewahrt.")
                                : QStringLiteral("Sie konnte nicht als ") + defekt +
                                      QStringLiteral(" aufbewahrt werden.")),
                 1);
    return true;
}

bool KalenderDateiSpeichern(const TKalenderSpeicher& speicher, const QString& datei) {
    QString fehler;
    if (DateiSicherSchreiben(datei, ICalSchreiben(speicher.Ereignisse()), &fehler)) return true;
    MeldungImmer(fehler, 1);
    return false;
}

QString KalenderStatusText(int anzahl) {
    return QStringLiteral("Data Storage contains %1 events").arg(anzahl);
}

// ---------------------------------------------------------------------------------------------
// Search and reports

int EreignisFinden(const std::vector<TKalenderEreignis>& ereignisse, const QString& text, int ab) {
    const QString gesucht = text.toUpper();
    for (int i = std::max(ab, 0); i < static_cast<int>(ereignisse.size()); ++i) {
        const TKalenderEreignis& e = ereignisse[static_cast<size_t>(i)];
        for (const QString* feld : {&e.titel, &e.ort, &e.bemerkung})
            if (feld->toUpper().contains(gesucht)) return i;
    }
    return -1;
}

// `suchIndex` carries the last hit from call to call and changes only on a new hit; an empty text
// or a miss leaves it as it was.
bool KalenderSuchen(const std::vector<TKalenderEreignis>& ereignisse, const QString& text, bool neu,
                    int& suchIndex) {
    if (text.isEmpty()) {
        Meldung(QStringLiteral("Suchtext darf nicht leer sein!"), 1);
        return false;
    }
    // After a hit on the last event (or none yet) the search starts again at the first.
    const int n = static_cast<int>(ereignisse.size());
    // With 5 events, a last hit at 1 continues at 2, while a last hit at 4 starts again at 0. With
    // an empty list the start is 0 and nothing is found.
    const int ab = (neu || suchIndex < 0 || suchIndex >= n - 1) ? 0 : suchIndex + 1;
    const int treffer = EreignisFinden(ereignisse, text, ab);
    if (treffer < 0) {
        Meldung(QStringLiteral("Kein passendes Ereignis gefunden!"), 1);
        return false;
    }
    suchIndex = treffer;
    return true;
}

// `fragen` selects between two manners: with it, a missing event or report is passed over silently
// and the user is asked before opening; without it, the obstacle is reported and the report opens
// unasked. True means that the request was sent to the windows, not that one has shown the report.
bool EreignisReportOeffnen(const TKalenderEreignis* ereignis, bool fragen) {
    if (!ereignis) {
        if (!fragen) Meldung(QStringLiteral("Kein Ereignis ausgewählt !"), 1);
        return false;
    }
    const QString pfad = ereignis->ort;
    if (pfad.isEmpty() || !DateiVorhanden(pfad)) {
        if (!fragen)
            Meldung(QStringLiteral("Report\r\n") + pfad + QStringLiteral("\r\nexistiert nicht !"), 1);
        return false;
    }
    if (fragen && !FrageJaNein(pfad + QStringLiteral("\r\nanzeigen ?"))) return false;
    // The path must be set before the message goes out, since the message itself does not carry
    // it.
    NachrichtDateiName = pfad;
    AlleFensterNachricht(Nachricht::DateiUebergeben);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Exchange with .ics files

namespace {

// The identifier an event is known by in an .ics file.
QString PartnerUid(const TKalenderEreignis& e) {
    return e.syncId.isEmpty() ? e.uid : e.syncId;
}

// Merges `quelle` into `ziel` by partner UID, with progress and Esc. `uebernehmen` makes the
// event to store from a source event and the target event it replaces (or none).
TKalenderAbgleich Abgleichen(
    std::vector<TKalenderEreignis>& ziel, const std::vector<TKalenderEreignis>& quelle,
    const std::function<TKalenderEreignis(const TKalenderEreignis&, const TKalenderEreignis*)>& uebernehmen) {
    TKalenderAbgleich ergebnis;
    // Maps identifiers to positions, not pointers, because push_back below may move the events in
    // memory.
    QHash<QString, qsizetype> index;
    for (size_t i = 0; i < ziel.size(); ++i) {
        // An event can be found under its own UID and its partner's. An empty syncId is left out,
        // or all unpaired events would share one key.
        index.insert(ziel[i].uid, static_cast<qsizetype>(i));
        if (!ziel[i].syncId.isEmpty()) index.insert(ziel[i].syncId, static_cast<qsizetype>(i));
    }
    // Has to come before the loop: an abort code still standing in RechenStatus would end the
    // merge after the first event.
    StatusZuruecksetzen();
    FortschrittStarten(static_cast<Integer>(quelle.size()), QStringLiteral("Termine werden importiert"));
    for (const TKalenderEreignis& e : quelle) {
        const QString uid = PartnerUid(e);
        const auto treffer = index.constFind(uid);
        if (treffer != index.constEnd()) {
            TKalenderEreignis& alt = ziel[static_cast<size_t>(*treffer)];
            // The function returns a new event by value, so the old one is read completely before
            // it is overwritten.
            alt = uebernehmen(e, &alt);
            // Counts every match, even if the event's content stayed the same.
            ++ergebnis.geaendert;
        } else {
            ziel.push_back(uebernehmen(e, nullptr));
            // Makes the new event findable at once. If the source holds the same identifier twice,
            // the second replaces the first instead of being added, and the counts are one new and
            // one changed.
            index.insert(uid, static_cast<qsizetype>(ziel.size() - 1));
            ++ergebnis.neu;
        }
        FortschrittSchritt();
        if (RechenStatus == NutzerAbbruchCode) {
            // What was merged up to the abort stays in `ziel`; the callers store it and pass the
            // flag on.
            ergebnis.abgebrochen = true;
            break;
        }
    }
    FortschrittBeenden();
    return ergebnis;
}

} // namespace

// The foreign events win in content, while calendar events without a counterpart remain untouched.
// An aborted merge is stored too, as far as it got.
TKalenderAbgleich KalenderUebernehmen(TKalenderSpeicher& speicher,
                                      const std::vector<TKalenderEreignis>& fremde) {
    std::vector<TKalenderEreignis> ziel = speicher.Ereignisse();
    const TKalenderAbgleich ergebnis =
        Abgleichen(ziel, fremde, [](const TKalenderEreignis& f, const TKalenderEreignis* alt) {
            // A known event keeps its calendar UID: foreign "A" meeting calendar event "K1" with
            // syncId "A" yields UID "K1" and syncId "A". If it is new, both become "A", so the
            // next import finds it again.
            TKalenderEreignis e = f;
            e.syncId = PartnerUid(f);
            e.uid = alt ? alt->uid : e.syncId;
            return e;
        });
    speicher.Setzen(std::move(ziel));
    return ergebnis;
}

// If the file can't be read, the store and `ergebnis` stay as they were. A user abort still
// returns true and shows only in `ergebnis`.
bool KalenderMitIcs(TKalenderSpeicher& speicher, const QString& datei, TKalenderAbgleich* ergebnis) {
    std::vector<TKalenderEreignis> fremde;
    QString fehler;
    if (!ICalDateiLesen(datei, fremde, fehler)) {
        Meldung(QStringLiteral("Die Datei ") + datei + QStringLiteral(" wird nicht importiert:\r\n") + fehler, 1);
        return false;
    }
    const TKalenderAbgleich e = KalenderUebernehmen(speicher, fremde);
    if (ergebnis) *ergebnis = e;
    return true;
}

// The opposite direction: the calendar's events win, and events found only in the file are kept. A
// missing file counts as empty and is created; an unreadable one is left alone, since writing
// would replace its content.
bool IcsMitKalender(TKalenderSpeicher& speicher, const QString& datei, TKalenderAbgleich* ergebnis) {
    std::vector<TKalenderEreignis> ziel;
    QString fehler;
    if (QFileInfo::exists(datei) && !ICalDateiLesen(datei, ziel, fehler)) {
        Meldung(QStringLiteral("Die Datei ") + datei + QStringLiteral(" wird nicht ergänzt:\r\n") + fehler, 1);
        return false;
    }
    // The file's events are their own partners: their UID is what the calendar's events keep.
    for (TKalenderEreignis& e : ziel)
        e.syncId.clear();
    const TKalenderAbgleich e = Abgleichen(
        ziel, speicher.Ereignisse(), [](const TKalenderEreignis& eigen, const TKalenderEreignis*) {
            // In the file the event goes under its partner identifier as UID, the same key
            // Abgleichen matched it by. The replaced file event isn't needed, as nothing of it is
            // kept.
            TKalenderEreignis f = eigen;
            f.uid = PartnerUid(eigen);
            f.syncId.clear();
            return f;
        });
    // Set before writing, so the counts are filled in even if the write then fails.
    if (ergebnis) *ergebnis = e;
    if (!DateiSicherSchreiben(datei, ICalSchreiben(ziel), &fehler)) {
        MeldungImmer(fehler, 1);
        return false;
    }
    // Every event written now knows its partner.
    std::vector<TKalenderEreignis> eigene = speicher.Ereignisse();
    // Reached only after a successful write. The syncId becomes the event's own UID, exactly what
    // PartnerUid had supplied for the file; the flag spares a change report when all events were
    // paired already.
    bool geaendert = false;
    for (TKalenderEreignis& eigen : eigene)
        if (eigen.syncId.isEmpty()) {
            eigen.syncId = eigen.uid;
            geaendert = true;
        }
    if (geaendert) speicher.Setzen(std::move(eigene));
    return true;
}

// ---------------------------------------------------------------------------------------------
// Exports

namespace {

// The order must match ExportZeile, which fills the columns by position. XmlExport also uses the
// names from the second on as element names, so they may hold no blanks or other characters XML
// forbids there.
const QStringList& ExportSpalten() {
    static const QStringList spalten{QStringLiteral("Ereignis"), QStringLiteral("Betreff"),
                                     QStringLiteral("Ort"),      QStringLiteral("Beginn"),
                                     QStringLiteral("Ende"),     QStringLiteral("Beschreibung")};
    return spalten;
}

// One row per event: "Event %d", caption, location, start, end, message.
QStringList ExportZeile(const TKalenderEreignis& e, int nummer) {
    return {QStringLiteral("Event %1").arg(nummer), e.titel, e.ort, DatumZeitText(e.start),
            DatumZeitText(e.start + e.dauer), e.bemerkung};
}

// Keeps a field from breaking the table, where tabs part the columns and line breaks the rows. CR
// LF is replaced first so that it gives one blank, not two.
QString EinZeilig(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar& c : text)
        if (c == u'\r' || c == u'\n' || c == u'\t') c = u' ';
    return text;
}

QString TextExport(const std::vector<TKalenderEreignis>& ereignisse) {
    QStringList zeilen{ExportSpalten().join(u'\t')};
    int nummer = 0;
    for (const TKalenderEreignis& e : ereignisse) {
        QStringList felder = ExportZeile(e, ++nummer);
        for (QString& f : felder)
            f = EinZeilig(f);
        zeilen.append(felder.join(u'\t'));
    }
    return zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

QByteArray HtmlExport(const std::vector<TKalenderEreignis>& ereignisse) {
    QString html = QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
                                  "<title>Kalender</title>\n</head>\n<body>\n<table border=\"1\">\n<tr>");
    for (const QString& s : ExportSpalten())
        html += QStringLiteral("<th>") + s.toHtmlEscaped() + QStringLiteral("</th>");
    html += QStringLiteral("</tr>\n");
    int nummer = 0;
    for (const TKalenderEreignis& e : ereignisse) {
        html += QStringLiteral("<tr>");
        for (const QString& f : ExportZeile(e, ++nummer)) {
            // Cleaning and escaping come before the break tags are put in; the other way round the
            // tags would be escaped and appear as text. CR LF goes before the single LF so that no
            // CR is left beside the tag.
            QString zelle = XmlZeichenBereinigen(f).toHtmlEscaped();
            zelle.replace(QStringLiteral("\r\n"), QStringLiteral("<br>")).replace(u'\n', QStringLiteral("<br>"));
            html += QStringLiteral("<td>") + zelle + QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</table>\n</body>\n</html>\n");
    return html.toUtf8();
}

QByteArray XmlExport(const std::vector<TKalenderEreignis>& ereignisse) {
    QByteArray daten;
    QXmlStreamWriter xml(&daten);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("Kalender"));
    int nummer = 0;
    for (const TKalenderEreignis& e : ereignisse) {
        const QStringList felder = ExportZeile(e, ++nummer);
        xml.writeStartElement(QStringLiteral("Event"));
        xml.writeAttribute(QStringLiteral("Name"), felder[0]);
        xml.writeTextElement(QStringLiteral("UID"), XmlZeichenBereinigen(e.uid));
        // Starts at 1 because field 0, the running number, is already the Name attribute. The
        // writer escapes markup itself, but characters that XML does not allow have to be removed
        // beforehand.
        for (int i = 1; i < felder.size(); ++i)
            xml.writeTextElement(ExportSpalten()[i], XmlZeichenBereinigen(felder[i]));
        xml.writeTextElement(QStringLiteral("Farbe"), QString::number(e.farbe));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return daten;
}

// Writes all values as text cells, dates included, and cuts texts at ExcelMaxTextLaenge. Row 1 is
// the header, so event n stands in row n + 1.
bool ExcelExport(const std::vector<TKalenderEreignis>& ereignisse, const QString& datei, QString& fehler) {
    TExcelMappe mappe;
    mappe.blaetter.push_back({});
    mappe.aktiv = 0;
    // Refers into the vector of sheets; adding another sheet while it is in use could leave it
    // dangling.
    TExcelBlatt& blatt = mappe.blaetter.front();
    blatt.name = QStringLiteral("Kalender");
    auto setzen = [&blatt](int zeile, const QStringList& felder) {
        for (int s = 0; s < felder.size(); ++s) {
            TExcelZelle& z = blatt.zelle(zeile, s + 1);
            z.art = TExcelZelle::Art::Text;
            z.text = felder[s].left(ExcelMaxTextLaenge);
        }
    };
    // The 1 stands for the header row. The test comes before any cell is filled, so too long a
    // list leaves no file.
    if (ereignisse.size() + 1 > static_cast<size_t>(ExcelMaxZeilen)) {
        fehler = QStringLiteral("Zu viele Ereignisse für eine Tabelle.");
        return false;
    }
    setzen(1, ExportSpalten());
    int nummer = 0;
    for (const TKalenderEreignis& e : ereignisse) {
        ++nummer;
        setzen(nummer + 1, ExportZeile(e, nummer));
    }
    return ExcelMappeSchreiben(mappe, datei, fehler);
}

} // namespace

// Only the part after the last dot counts, in any case: "Plan.alt.HTM" gives Html. For an unknown
// or missing ending `art` keeps its value.
bool KalenderExportArtAusEndung(const QString& datei, TKalenderExportArt& art) {
    const QString endung = QFileInfo(datei).suffix().toLower();
    if (endung == QLatin1String("xlsx")) art = TKalenderExportArt::Excel;
    else if (endung == QLatin1String("txt")) art = TKalenderExportArt::Text;
    else if (endung == QLatin1String("html") || endung == QLatin1String("htm")) art = TKalenderExportArt::Html;
    else if (endung == QLatin1String("xml")) art = TKalenderExportArt::Xml;
    else if (endung == QLatin1String("ics")) art = TKalenderExportArt::Ics;
    else return false;
    return true;
}

// Shows no message itself; the reason for a failure goes back in `fehler`, cleared first so that
// no earlier text remains.
bool KalenderExportieren(const std::vector<TKalenderEreignis>& ereignisse, const QString& datei,
                         TKalenderExportArt art, QString& fehler) {
    fehler.clear();
    switch (art) {
    case TKalenderExportArt::Excel: return ExcelExport(ereignisse, datei, fehler);
    case TKalenderExportArt::Text: return TextDateiSchreiben(datei, TextExport(ereignisse), &fehler);
    case TKalenderExportArt::Html: return DateiSicherSchreiben(datei, HtmlExport(ereignisse), &fehler);
    case TKalenderExportArt::Xml: return DateiSicherSchreiben(datei, XmlExport(ereignisse), &fehler);
    // Writes the given events as a new file content with UID and syncId as they stand; merging
    // into an existing file is IcsMitKalender's work.
    case TKalenderExportArt::Ics: return DateiSicherSchreiben(datei, ICalSchreiben(ereignisse), &fehler);
    }
    return false;
}
