/*
 * Maps the numbers of the file kinds to names, extensions and base names, builds the paths of the
 * project's subfolders and workbooks, and collects configuration errors. The lookups go through
 * `Art`, which checks the number, into the table `DateiArten`; `DateiArtErmitteln` goes the other
 * way, from a file to its kind. Errors gather in the global `Projektfehlertext` until
 * `ProjektFehlerMelden` reports and empties it. Two readers give preview text for settings files
 * and model-preset records, and `ExternOeffnenErlaubt` decides which files may be opened outside
 * the program.
 */
#include "projektdateien.h"

#include "datumtext.h"
#include "ergebnistexte.h"
#include "fenstereinstellungen.h"
#include "inidatei.h"
#include "meldung.h"
#include "projektdaten.h"
#include "protokoll.h"
#include "stringtabelle.h"
#include "textcodec.h"
#include "werkzeuge.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <cstring>

QString Projektfehlertext;

namespace {

// One row of the file-kind table; `name` and `basis` are looked up in the string table where
// `nameTabelle` / `basisTabelle` say so.
struct TDateiArt {
    const char* endung;
    const char* name;
    bool nameTabelle;
    const char* basis;
    bool basisTabelle;
};

// The row is the kind minus 1, and the code uses fixed numbers such as 8, 10 and 24, so new kinds
// belong at the end, together with a higher `DateiArtAnzahl`. The base name belongs to the number,
// not to the extension: kind 10 pairs TLXP with `Ergebnisreport`.
const TDateiArt DateiArten[DateiArtAnzahl] = {
    {"TXT", "Textdatei (Stichprobe)", true, "_Stichprobe", false},
    {"TLXA", "Analyseoptionen: ", true, "Analysevorgaben_", false},
    {"TLXO", "Programmeinstellungen/Analysevorgaben", true, "Optionen_", false},
    {"TEE", "Teechart-Datei", true, "_TeeGrafik", false},
    {"RTF", "RTF-Datei", true, "Report_", false},
    {"BMP", "BMP-Grafik", true, "_Komplexgrafik", false},
    {"BMP", "BMP-Grafik", true, "_Weibullgrafik", false},
    {"XLS", "XLS-Datei (Datenblätter)", true, "Datenblaetter", true},
    {"TLXM", "Modellvorgaben", true, "Modellvorgaben", true},
    {"TLXP", "TLX-Projektdatei", true, "Ergebnisreport", true},
    {"RVF", "RVF-Datei", true, "_ZipArchiv", false},
    {"DB", "Paradox-Tabelle (*.DB)", true, "Einzelreport", true},
    {"DBF", "DBase-Tabelle (*.DBF)", true, "", false},
    {"MDB", "MS-Access-Datenbank (*.MDB)", true, "", false},
    {"HTM", "HTM-Datei", true, "", false},
    {"GIF", "GIF-Grafik", true, "", false},
    {"JPG", "JPG-Grafik", true, "", false},
    {"OPT", "Optionsdatei (Einstellungen, Filter...)", true, "", false},
    {"ZIP", "", false, "", false},
    {"FPK", "KXV-Programmprotokoll", true, "", false},
    {"INI", "INI-Datei", true, "", false},
    {"FBE", "Feldbeschreibungsdatei für Datentabelle", true, "", false},
    {"GST", "Datei für grafische Stichprobenaufbereitung", true, "", false},
    {"DNT", "Stichprobe mit DownTime-Angaben", true, "", false},
    {"PDF", "PDF-Datei", true, "", false},
    {"HTML", "HTML-Datei", true, "", false},
    {"XML", "XML-Datei", true, "", false},
    {"DOC", "Word-Dokumente", true, "", false},
    {"STB", "Talmira Verbunddateien", false, "", false},
    {"DML", "Talmira Datenmodell", false, "", false},
    {"PAS", "Pascal-Quelltextdatei", false, "", false},
    {"RSCUBE", "Radarcube-OLAP-Datei", false, "", false},
    {"XLSX", "Nicht unterstützter Dateityp", true, "", false},
    {"XLSM", "Nicht unterstützter Dateityp", true, "", false},
    {"CSV", "Nicht unterstützter Dateityp", true, "", false},
};

const TDateiArt* Art(Integer art) {
    return art >= 1 && art <= DateiArtAnzahl ? &DateiArten[art - 1] : nullptr;
}

// The texts above reach the string table by their German wording; the calls name them once
// each so that the table's check finds them.
QString TabellenName(const char* deutsch) { return StringTabellenText(deutsch); }

// Reads the length-prefixed text at `versatz` of a record; false when its length byte is
// above the field's 150 characters.
bool KurzText(const char* satz, int versatz, QString& text) {
    // Read as unsigned, since a plain char may be signed and a byte such as 200 would turn
    // negative and pass the limit. The characters start at `versatz + 1`; a length of 0 gives an
    // empty text.
    const auto laenge = static_cast<unsigned char>(satz[versatz]);
    if (laenge > ModellDatensatzTextMax) return false;
    text.clear();
    text.reserve(laenge);
    for (int i = 1; i <= laenge; ++i)
        text += Windows1252Zeichen(static_cast<unsigned char>(satz[versatz + i]));
    return true;
}

} // namespace

QString DateiArtName(Integer art) {
    const TDateiArt* a = Art(art);
    if (!a) return StringTabellenText("Nicht unterstützter Dateityp");
    if (!a->nameTabelle) return QString::fromUtf8(a->name);
    return TabellenName(a->name);
}

QString DateiArtErweiterung(Integer art) {
    const TDateiArt* a = Art(art);
    if (!a) return {};
    // Kind 24 takes its extension from `DNTEndung` and not from its table row; `DateiArtErmitteln`
    // follows suit, because it gets its extensions through here.
    if (art == 24) return DNTEndung(false);
    return QString::fromLatin1(a->endung);
}

QString DateiArtEndung(Integer art) {
    const QString e = DateiArtErweiterung(art);
    return e.isEmpty() ? QString() : u'.' + e;
}

QString DateiArtBasisname(Integer art) {
    const TDateiArt* a = Art(art);
    if (!a || art > 12) return {};
    return a->basisTabelle ? TabellenName(a->basis) : QString::fromUtf8(a->basis);
}

Integer DateiArtErmitteln(const QString& datei) {
    if (datei.isEmpty() || !DateiVorhanden(datei)) return -1;
    const QString suffix = QFileInfo(datei).suffix();
    if (suffix.isEmpty()) return -1;
    // `suffix` is the part after the last dot: `Bild.neu.bmp` gives `.BMP`, first found at kind 6.
    // Kind 7 shares that extension and is therefore never returned.
    const QString endung = u'.' + suffix.toUpper();
    for (Integer k = 1; k <= DateiArtAnzahl; ++k)
        if (DateiArtEndung(k) == endung) return k;
    return -1;
}

QString ProjektStichprobenOrdner() {
    // The three subfolder names are fixed literals, because `EigeneDateien` in projektdatei.cpp
    // looks for the same names when an old project is replaced; change them in both places.
    return ProjektDateiPfad(QStringLiteral("Stichproben"), {}, {}, true, true);
}

QString TabellenOrdner() { return ProjektDateiPfad(QStringLiteral("Tabellen"), {}, {}, true, true); }

QString ZusatzdokumenteOrdner() {
    return ProjektDateiPfad(QStringLiteral("Zusatzdokumente"), {}, {}, true, true);
}

QString DatenblaetterDatei() {
    return ProjektDateiPfad(StringTabellenText("Tabellen"), DateiArtBasisname(8), QStringLiteral("XLS"),
                            true, true);
}

QString DatenblaetterDateiXlsx() {
    // The base name is borrowed from kind 8, since kind 33, the row for XLSX, has none.
    return ProjektDateiPfad(StringTabellenText("Tabellen"), DateiArtBasisname(8),
                            QStringLiteral("XLSX"), true, true);
}

void ProjektFehlerMerken(const QString& text) { ZeileErgaenzen(text, Projektfehlertext); }

bool ProjektFehlerMelden(bool anzeigen, const QString& titel) {
    if (Projektfehlertext.isEmpty()) return true;
    if (anzeigen) {
        TMeldungsBox box;
        box.text = titel + QStringLiteral(" Fehlerhaft: \r\n") + Projektfehlertext;
        box.knoepfe = {MeldungsErgebnis::Ok};
        box.standard = MeldungsErgebnis::Ok;
        box.aufHauptfenster = false;
        MeldungsFenster(box);
    }
    // Emptied even when nothing was shown, so the texts are gone once this returns and the next
    // check starts empty.
    Projektfehlertext.clear();
    return false;
}

QString BlattnameBereinigen(const QString& text) {
    QString name = text;
    for (QChar& c : name)
        if (c == u'*' || c == u'/' || c == u':' || c == u'\\') c = u'_';
    // Descriptions alike in their first 25 characters give the same name.
    return name.left(25);
}

QString FormularKopfText(const QString& datei) {
    if (!DateiVorhanden(datei)) return {};
    const TIniDatei ini(datei);
    // The file keeps keys trimmed: "Programm: " is found as "Programm:".
    const QString programm = StringTabellenText("Programm: ").trimmed();
    const QString beschreibung = StringTabellenText("Beschreibung:");
    // A missing key gives an empty value, so an existing file still yields all four lines. The
    // labels are fixed, while the keys for program and description come from the string table.
    return QStringLiteral("Formular:") + ini.ReadString(FormularKopf, SchluesselFormularname, {}) +
           QStringLiteral("\r\nProgramm: ") + ini.ReadString(FormularKopf, programm, {}) +
           QStringLiteral("\r\nBeschreibung:") + ini.ReadString(FormularKopf, beschreibung, {}) +
           QStringLiteral("\r\nZusatztext:") +
           ini.ReadString(FormularKopf, SchluesselZusatzTestName, {});
}

bool DatensatzDateiLesen(QStringList& liste, const QString& datei) {
    liste.clear();
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return false;
    char satz[ModellDatensatzGroesse];
    // Only whole records are read; the loop ends with the file.
    while (f.read(satz, ModellDatensatzGroesse) == ModellDatensatzGroesse) {
        // A record starts with three text fields of 151 bytes, each a length byte and up to 150
        // characters, at 0, 151 and 302. They end at 453; the date follows at 456. A length above
        // 150 ends the reading, and the lines gathered so far are kept with the result true.
        QString beschreibung, bearbeiter, kommentar;
        if (!KurzText(satz, 0, beschreibung) || !KurzText(satz, 151, bearbeiter) ||
            !KurzText(satz, 302, kommentar))
            break;
        double datum = 0;
        static_assert(sizeof datum == 8);
        // The date is an 8-byte little-endian double. Its bytes are brought into the machine's
        // order as an integer and then copied, which avoids reading a double through a pointer of
        // another type.
        const quint64 bits = qFromLittleEndian<quint64>(satz + 456);
        std::memcpy(&datum, &bits, sizeof datum);
        liste.append(beschreibung + u'|' + bearbeiter + u'|' + kommentar + u'|' +
                     DatumZeitText(datum));
    }
    return true;
}

bool ExternOeffnenErlaubt(const QString& datei) {
    const QFileInfo info(datei);
    if (!info.isFile() || info.isExecutable()) return false;
    // Kinds the desktop would run rather than show.
    static const QStringList ausfuehrbar{
        QStringLiteral("sh"),   QStringLiteral("bash"),     QStringLiteral("zsh"),
        QStringLiteral("csh"),  QStringLiteral("ksh"),      QStringLiteral("fish"),
        QStringLiteral("py"),   QStringLiteral("pyw"),      QStringLiteral("pl"),
        QStringLiteral("rb"),   QStringLiteral("php"),      QStringLiteral("js"),
        QStringLiteral("jar"),  QStringLiteral("desktop"),  QStringLiteral("run"),
        QStringLiteral("bin"),  QStringLiteral("appimage"), QStringLiteral("exe"),
        QStringLiteral("com"),  QStringLiteral("bat"),      QStringLiteral("cmd"),
        QStringLiteral("msi"),  QStringLiteral("vbs"),      QStringLiteral("vbe"),
        QStringLiteral("wsf"),  QStringLiteral("ps1"),      QStringLiteral("scr"),
        QStringLiteral("lnk"),  QStringLiteral("deb"),      QStringLiteral("rpm"),
        QStringLiteral("command"), QStringLiteral("so"),    QStringLiteral("dll")};
    // Only the last suffix counts, in lower case like the list: `bericht.pdf.EXE` is tested as
    // `exe` and refused. A file without a suffix passes when it has no execute permission.
    return !ausfuehrbar.contains(info.suffix().toLower());
}
