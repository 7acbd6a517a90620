/*
 * Decides how a selected project file is previewed and builds the text lines for it. VorschauArt
 * maps the file type number to a page and a kind of content; the line builders for projects, file
 * heads and model presets then read the file and return either lines or, with false, a message for
 * the user. DateiDirektOeffnen stands apart from this path: it hands samples and OLAP files to the
 * main form, and its result tells whether a preview is still needed.
 */
#include "dateivorschau.h"

#include "datumtext.h"
#include "meldung.h"
#include "nachrichten.h"
#include "projektdatei.h"
#include "projektdateien.h"
#include "projektdaten.h"
#include "stichprobenobjekt.h"
#include "textcodec.h"
#include "textstichprobe.h"
#include "werkzeuge.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

// Largest model-preset file the preview lists (about 32,000 records).
constexpr qint64 ModellVorschauGroesstens = 16 * 1024 * 1024;

// File name first, reason on the next line; the reason is taken as UTF-8.
QString DateiText(const QString& datei, const char* was) {
    return datei + QStringLiteral("\r\n") + QString::fromUtf8(was);
}

// False for a file that cannot be read or holds a NUL byte (no text in the program's code page).
bool TextOhneNullBytes(const QString& datei) {
    QFile f(datei);
    // Reads the whole file into memory, so a caller has to check the size beforehand.
    return f.open(QIODevice::ReadOnly) && !f.readAll().contains('\0');
}

} // namespace

QString VorschauSeitenName(TVorschauSeite seite) {
    switch (seite) {
    case TVorschauSeite::Teechart: return QStringLiteral("Teechart");
    case TVorschauSeite::XlsDatei: return QStringLiteral("XLS-Datei");
    case TVorschauSeite::TextDatei: return QStringLiteral("Text-Datei");
    case TVorschauSeite::RtfDatei: return QStringLiteral("RTF-/RTV-Datei");
    case TVorschauSeite::Datenbank: return QStringLiteral("Datenbank");
    case TVorschauSeite::Grafik: return QStringLiteral("Grafik");
    // Leaves the switch for the text at the end, which also serves a value outside the
    // enumeration. Without a default branch, compilers can warn about an enumerator that is not
    // handled.
    case TVorschauSeite::PdfHtml: break;
    }
    return QStringLiteral("PDF/HTML...");
}

// Only types 1 and 24 set the last flag. A number not listed here, 32 among them, falls through to
// "not supported"; DateiDirektOeffnen deals with 32 itself.
TVorschauArt VorschauArt(Integer dateiArt) {
    using S = TVorschauSeite;
    using I = TVorschauInhalt;
    switch (dateiArt) {
    case 1:
    case 24: return {S::TextDatei, I::Text, true};
    case 20:
    case 21:
    case 22:
    case 23:
    case 29:
    case 30:
    case 31:
    case 35: return {S::TextDatei, I::Text, false};
    case 2:
    case 3: return {S::TextDatei, I::Kopfzeilen, false};
    case 4: return {S::Teechart, I::Grafikdatei, false};
    case 5: return {S::RtfDatei, I::Rtf, false};
    case 6:
    case 7:
    case 16:
    case 17: return {S::Grafik, I::Bild, false};
    case 8:
    case 33:
    case 34: return {S::XlsDatei, I::Arbeitsmappe, false};
    case 9: return {S::TextDatei, I::Modellvorgaben, false};
    case 10: return {S::TextDatei, I::Projektzeilen, false};
    case 12:
    case 13:
    case 14: return {S::Datenbank, I::DatenbankDatei, false};
    default: break;
    }
    return {S::TextDatei, I::NichtUnterstuetzt, false};
}

QString KeineDateiZeile() { return QStringLiteral("Keine Datei ausgewählt"); }

QString KeineDateiTitel() { return QStringLiteral("Dateiauswahl"); }

QStringList NichtUnterstuetztZeilen(const QString& datei) {
    return {QStringLiteral("Vom Programm nicht unterstützter Dateityp"), datei,
            DateiVersionsText(false, false, datei, QStringLiteral("Geändert am: "))};
}

QString VorschauTitel(Integer dateiArt, const QString& datei) {
    return DateiArtName(dateiArt) + QStringLiteral(": ") + QFileInfo(datei).fileName();
}

bool ProjektVorschauZeilen(const QString& datei, QStringList& zeilen, QString& meldung) {
    zeilen.clear();
    meldung.clear();
    const QFileInfo info(datei);
    // A missing file gets its own message, so that it is not reported as a damaged one. A folder
    // is refused here too.
    if (!info.isFile()) {
        meldung = QStringLiteral("Projektdatei:\r\n") + datei + QStringLiteral("\r\n existiert nicht !");
        return false;
    }
    QStringList inhalt;
    QString fehler;
    // The previewed file fills a record of its own: the open project is not touched.
    TTLX_Projektkonfiguration p;
    // The order matters: the size is checked before anything is read, the NUL test keeps binary
    // files from the line reader, and the parser sees only lines that were read without error.
    if (info.size() > ProjektVorschauGroesstens || !TextOhneNullBytes(datei) ||
        !TextDateiZeilenLesen(datei, inhalt, &fehler) || !ProjektDateiZeilenLesen(inhalt, p)) {
        meldung = QStringLiteral("Projektdatei:\r\n") + datei + QStringLiteral("\r\n ist fehlerhaft !") +
                  (fehler.isEmpty() ? QString() : QStringLiteral("\r\n") + fehler);
        return false;
    }
    zeilen = {QStringLiteral("Projektname: ") + p.TLX_Projektname,
              QStringLiteral("Projektbeschreibung: ") + p.TLX_Projektbeschreibung,
              QStringLiteral("Projektbearbeiter: ") + p.TLX_Projektbearbeiter,
              QStringLiteral("Projektauftraggeber: ") + p.TLX_Projektauftraggeber,
              QStringLiteral("Projekt angelegt am: ") + DatumZeitText(p.TLX_Projektstartdatum),
              QStringLiteral("Letzte Änderung am: ") + DatumZeitText(p.TLX_Projektstand),
              QStringLiteral("Stichprobenanzahl: ") + QString::number(p.TLX_Stichprobenanzahl),
              QStringLiteral("Analyseanzahl: ") + QString::number(p.TLX_Analyseanzahl),
              QStringLiteral("Projektordner: ") + info.absolutePath() + u'/'};
    return true;
}

bool KopfVorschauZeilen(const QString& datei, QStringList& zeilen, QString& meldung) {
    meldung.clear();
    const QString kopf = FormularKopfText(datei);
    // The head reader has no separate error result: an empty text counts as unreadable.
    if (kopf.isEmpty()) {
        zeilen.clear();
        meldung = DateiText(datei, "kann nicht gelesen werden!");
        return false;
    }
    zeilen = kopf.split(QStringLiteral("\r\n"));
    return true;
}

bool ModellVorschauZeilen(const QString& datei, QStringList& zeilen, QString& meldung) {
    meldung.clear();
    zeilen.clear();
    // A missing file has size 0 and passes the limit, so refusing it is left to the reader.
    if (QFileInfo(datei).size() > ModellVorschauGroesstens || !DatensatzDateiLesen(zeilen, datei)) {
        meldung = DateiText(datei, "kann nicht gelesen werden!");
        return false;
    }
    return true;
}

// Estimates the decoded size at 4 bytes per pixel and compares it with Qt's limit for image
// memory, which is given in megabytes; 0 means no limit. With a limit of 256, 8192 x 8192 pixels
// just fit and one more column does not.
bool BildGroesseErlaubt(const QSize& groesse) {
    if (groesse.width() <= 0 || groesse.height() <= 0) return false;
    const qint64 grenze = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    // The width is widened before multiplying, since 50000 x 50000 would already overflow an int.
    return grenze <= 0 || qint64(groesse.width()) * groesse.height() * 4 <= grenze;
}

// True means that nothing is left to preview, which includes a file that no longer exists; false
// sends the caller on to the preview.
bool DateiDirektOeffnen(const QString& datei, bool lesen) {
    if (!DateiVorhanden(datei)) return true;
    switch (DateiArtErmitteln(datei)) {
    case 1: {
        // A sample is opened only on request; merely selecting it leads to the preview.
        if (!lesen) return false;
        // Asked to read it, the user learns why a file is no sample; it is then previewed.
        if (!StichprobendateiGueltig(datei)) return false;
        // Read as the window reads a sample it opens: the object reader with its summary.
        TStichprobenobjekt objekt;
        if (!objekt.StichprobeAusTextdatei(datei)) return false;
        HauptformNachricht(Nachricht::StichprobeGelesen);
        return true;
    }
    case 32:
        // The message carries no file name, so the name must be stored before it is sent.
        NachrichtDateiName = datei;
        HauptformNachricht(Nachricht::OlapDatei);
        return true;
    default: break;
    }
    return false;
}
