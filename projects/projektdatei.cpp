/*
 * Reads and writes the project file, lists the recent projects and takes the project and sample
 * pages into the global records `Projektdaten` and `Stichprobendaten`.
 * `ProjektKonfigurationUebernehmen` fills the project record and its path first;
 * `ProjektDateiSchreiben` then prepares the folder for a new project and saves the record, and
 * `ProjektDateiLaden` leads back from the path to the record. The text form lives in two mirrored
 * functions, `ProjektDateiZeilen` and `ProjektDateiZeilenLesen`. Errors of the pages gather in
 * `Projektfehlertext` and are shown together at the end, while file errors are shown at once.
 */
#include "projektdatei.h"

#include "datumtext.h"
#include "homeordner.h"
#include "meldung.h"
#include "projektdateien.h"
#include "projektordner.h"
#include "stringtabelle.h"
#include "textbereinigung.h"
#include "textcodec.h"
#include "textfilter.h"
#include "undefiniert.h"
#include "zahlentext.h"
#include "werkzeuge.h"
#include "zeiteinheiten.h"
#include "zuletztliste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>

Port<bool(const QString&)> InPapierkorb{"InPapierkorb", PortBedarf::Vorgabe,
                                        [](const QString& pfad) { return QFile::moveToTrash(pfad); }};

namespace {

// One-based row of the file-kind table in projektdateien.cpp; row 10 holds the extension TLXP, so
// moving rows there changes the name of every project file.
constexpr int ProjektDateiArt = 10;
constexpr int LetzteProjekteMax = 15;

QString ZahlZeile(Integer n) {
    return QString::number(n);
}

// A number line as a whole number; false when it is none or outside the 32-bit range.
bool GanzzahlLesen(const QString& zeile, Integer& n) {
    // The range is tested before the cast, because converting a double outside the range of
    // Integer is undefined. The fraction is cut toward zero: 3.9 gives 3. The limit is symmetric,
    // so -2147483648 is refused too.
    double wert = 0;
    if (!ProjektZahlLesen(zeile, wert) || !(std::fabs(wert) < 2147483648.0)) return false;
    n = static_cast<Integer>(wert);
    return true;
}

// The project's own files in its folder: the project file, the overall report, the single
// reports, and the three subfolders. Nothing else is ever named.
QStringList EigeneDateien(const QString& ordner, const QString& name, const QString& projektdatei) {
    QStringList eigene{projektdatei};
    const QDir d(ordner);
    const QString bericht = FeldnameBereinigen(name + u'_' + StringTabellenText("Ergebnisreport")) +
                            QStringLiteral(".RTF");
    // The single reports carry a 14-character stamp that differs from file to file. Zeros hold its
    // place while the whole name is cleaned and become `?` only afterwards, so the wildcards never
    // pass through `FeldnameBereinigen`. The search runs from the end because the project name may
    // itself contain fourteen zeros; when no stamp is found, no single report is matched.
    QString einzel = FeldnameBereinigen(name + QStringLiteral("_00000000000000_") +
                                        StringTabellenText("Einzelreport")) +
                     QStringLiteral(".RTF");
    const qsizetype stempel = einzel.lastIndexOf(QStringLiteral("00000000000000"));
    if (stempel >= 0) einzel.replace(stempel, 14, QString(14, u'?'));
    for (const QString& datei : d.entryList(QDir::Files | QDir::Hidden))
        if (datei.compare(bericht, Qt::CaseInsensitive) == 0 || (stempel >= 0 && DateiMusterPasst(einzel, datei)))
            eigene.append(d.filePath(datei));
    for (const char* unter : {"Stichproben", "Tabellen", "Zusatzdokumente"})
        if (QFileInfo(d.filePath(QString::fromLatin1(unter))).isDir())
            eigene.append(d.filePath(QString::fromLatin1(unter)));
    return eigene;
}

// Moves the project's own files to the trash; false (with the file named) when one stays.
bool EigeneDateienLoeschen(const QString& ordner, const QString& name, const QString& projektdatei) {
    // Stops at the first entry that cannot be moved; what came before it, starting with the
    // project file, is already in the trash.
    for (const QString& pfad : EigeneDateien(ordner, name, projektdatei)) {
        if (!QFileInfo::exists(pfad)) continue;
        if (!InPapierkorb(pfad)) {
            Meldung(pfad + crlf + QStringLiteral("kann nicht gelöscht werden !"), 1);
            return false;
        }
    }
    return true;
}

// Makes a missing folder after the question; false when refused or failed (with the message).
bool OrdnerAnlegenNachFrage(const QString& ordner, const QString& frage) {
    if (QFileInfo(ordner).isDir()) return true;
    if (!FrageJaNein(frage)) return false;
    if (QDir().mkpath(ordner)) return true;
    Meldung(QStringLiteral("Projektordner kann nicht angelegt werden"), 1);
    return false;
}

// Steps before a new project is written: the older project's own files, the folder, its check.
bool NeuesProjektVorbereiten(const QString& pfad) {
    const QString ordner = QFileInfo(pfad).absolutePath();
    if (QFileInfo::exists(pfad)) {
        if (!FrageJaNein(QStringLiteral("Projekt") + crlf + pfad + crlf +
                         QStringLiteral("existiert, alle Projektdateien löschen ?")) ||
            !FrageJaNein(QStringLiteral("Projekt: ") + crlf + pfad + crlf +
                         QStringLiteral("mit allen Unterverzeichnissen wirklich löschen ?")))
            return false;
        if (!EigeneDateienLoeschen(ordner, Projektdaten.TLX_Projektname, pfad)) return false;
        if (!QDir().mkpath(ordner)) {
            Meldung(QStringLiteral("Neuer Projektordner kann nicht angelegt werden"), 1);
            return false;
        }
    } else if (!OrdnerAnlegenNachFrage(ordner, QStringLiteral("Projektordner: ") + ordner + crlf +
                                                   QStringLiteral("existiert nicht, anlegen ?"))) {
        return false;
    }
    return ProjektordnerPruefen(ordner, 2);
}

// The three subfolders, each made when missing; a failure is shown.
void UnterordnerSichern() {
    const struct {
        QString (*ordner)();
        const char* fehler;
    } unter[] = {{ProjektStichprobenOrdner, "Stichprobenordner kann nicht angelegt werden"},
                 {TabellenOrdner, "Tabellenordner kann nicht angelegt werden"},
                 {ZusatzdokumenteOrdner, "Zusatzordner kann nicht angelegt werden"}};
    // The folder functions are declared to create the folder themselves; the test catches the case
    // where that did not work, tries once more and reports it. A failure does not end the loop.
    for (const auto& u : unter) {
        const QString ordner = u.ordner();
        if (!QFileInfo(ordner).isDir() && !QDir().mkpath(ordner)) Meldung(QString::fromUtf8(u.fehler), 1);
    }
}

} // namespace

QString ProjektZahlText(double wert) {
    // Infinity and NaN have no form that `ProjektZahlLesen` would accept, so they are written as
    // 0.
    if (!std::isfinite(wert)) wert = 0;
    // Qt writes "4.48595000000000e+04"; the file wants a sign place and four exponent digits.
    const QString roh = QString::number(std::fabs(wert), 'e', 14);
    // Splits the text at `e` and rebuilds the exponent: 44859.5 gives `4.48595000000000e+04`,
    // exponent 4, and so ` 4.48595000000000E+0004`; -0.00125 gives `-1.25000000000000E-0003`.
    // `fabs` has taken off the sign, so the mantissa has a fixed width, and a double's exponent
    // fits into four digits.
    const qsizetype e = roh.indexOf(u'e');
    const int exponent = roh.mid(e + 1).toInt();
    return QString(wert < 0 ? u'-' : u' ') + roh.left(e) + u'E' + (exponent < 0 ? u'-' : u'+') +
           QStringLiteral("%1").arg(std::abs(exponent), 4, 10, QChar(u'0'));
}

bool ProjektZahlLesen(const QString& zeile, double& wert) {
    const QString text = zeile.trimmed();
    if (text.isEmpty()) {
        wert = 0;
        return true;
    }
    const QString wort = text.left(text.indexOf(u' ') < 0 ? text.size() : text.indexOf(u' '));
    bool ok = false;
    const double w = wort.toDouble(&ok);
    if (!ok || !std::isfinite(w)) return false;
    wert = w;
    return true;
}

QStringList ProjektDateiZeilen(const TTLX_Projektkonfiguration& p) {
    // The position alone identifies a field, so this order has to match the indexes 0 to 7 in
    // `ProjektDateiZeilenLesen`. Folder and path are not stored; loading derives the folder from
    // where the file lies.
    return {p.TLX_Projektname,
            p.TLX_Projektbeschreibung,
            p.TLX_Projektbearbeiter,
            p.TLX_Projektauftraggeber,
            ProjektZahlText(p.TLX_Projektstartdatum),
            ProjektZahlText(p.TLX_Projektstand),
            ZahlZeile(p.TLX_Stichprobenanzahl),
            ZahlZeile(p.TLX_Analyseanzahl)};
}

bool ProjektDateiZeilenLesen(const QStringList& zeilen, TTLX_Projektkonfiguration& p) {
    // Lines past the end read as empty, which `ProjektZahlLesen` takes as 0; a short or empty file
    // is thus accepted, and lines after the eighth are ignored.
    const auto zeile = [&zeilen](int i) { return i < zeilen.size() ? zeilen[i] : QString(); };
    // Works on a copy so that a bad number in the last line cannot leave a half-filled record.
    // Starting from `p` keeps the fields that the file does not hold.
    TTLX_Projektkonfiguration neu = p;
    neu.TLX_Projektname = zeile(0);
    neu.TLX_Projektbeschreibung = zeile(1);
    neu.TLX_Projektbearbeiter = zeile(2);
    neu.TLX_Projektauftraggeber = zeile(3);
    if (!ProjektZahlLesen(zeile(4), neu.TLX_Projektstartdatum) ||
        !ProjektZahlLesen(zeile(5), neu.TLX_Projektstand) ||
        !GanzzahlLesen(zeile(6), neu.TLX_Stichprobenanzahl) ||
        !GanzzahlLesen(zeile(7), neu.TLX_Analyseanzahl))
        return false;
    p = neu;
    return true;
}

QString ProjektPfad(const QString& ordner, const QString& name) {
    return PfadVerbinden(ordner, FeldnameBereinigen(name)) + DateiArtEndung(ProjektDateiArt);
}

bool ProjektDateiLaden() {
    QString pfad = Projektdaten.TLX_Projektpfadkomplett;
    pfad.remove(u'&');
    pfad = pfad.trimmed();
    // The tidied path is stored before the checks, so it stays even when loading fails; the other
    // fields change only on success.
    Projektdaten.TLX_Projektpfadkomplett = pfad;
    if (!DateiVorhanden(pfad)) {
        Meldung(QStringLiteral("Projektdatei:") + crlf + pfad + crlf + QStringLiteral(" existiert nicht !"), 1);
        return false;
    }
    QStringList zeilen;
    QString fehler;
    if (!TextDateiZeilenLesen(pfad, zeilen, &fehler, ProjektDateiGroesstens) ||
        !ProjektDateiZeilenLesen(zeilen, Projektdaten)) {
        Meldung(QStringLiteral("Projektdatei:") + crlf + pfad + crlf + QStringLiteral(" ist fehlerhaft !") +
                    (fehler.isEmpty() ? QString() : crlf + fehler),
                1);
        return false;
    }
    Projektdaten.TLX_Projektordner = QFileInfo(pfad).absolutePath() + u'/';
    return true;
}

bool ProjektDateiSchreiben(bool anlegen) {
    const QString pfad = Projektdaten.TLX_Projektpfadkomplett;
    // Comes before any change to `Projektdaten`: a refused question or a failed removal leaves
    // times and counts as they were.
    if (anlegen && !NeuesProjektVorbereiten(pfad)) return false;
    const TDateTime jetzt = JetztWert();
    if (anlegen) {
        Projektdaten.TLX_Projektstartdatum = jetzt;
        Projektdaten.TLX_Stichprobenanzahl = Projektdaten.TLX_Analyseanzahl = 0;
    }
    Projektdaten.TLX_Projektstand = jetzt;
    QString fehler;
    const bool ok = TextDateiZeilenSchreiben(pfad, ProjektDateiZeilen(Projektdaten), true, &fehler);
    if (ok) {
        // `ListenEintragSchreiben` gets no path as an argument; the file reaches it through
        // `ListenDatei`, which therefore has to be set first.
        ListenDatei = pfad;
        ListenEintragSchreiben(ProjekteSektion(), QString());
    } else {
        Meldung(fehler, 1);
    }
    UnterordnerSichern();
    return ok;
}

QStringList LetzteProjekte() {
    QStringList liste;
    // Entries that are blank or whose file is gone do not count toward the 15, so later ones move
    // up; the order of the list is kept.
    for (int n = 1; n <= 50 && liste.size() < LetzteProjekteMax; ++n) {
        QString eintrag = ListenEintragLesen(n, ProjekteSektion(), false);
        eintrag.remove(u'&');
        eintrag = eintrag.trimmed();
        if (!eintrag.isEmpty() && DateiVorhanden(eintrag)) liste.append(eintrag);
    }
    return liste;
}

void BeispielprojektSetzen(bool erzwingen) {
    if (erzwingen || !QFileInfo(Projektdaten.TLX_Projektordner).isDir() ||
        !DateiVorhanden(Projektdaten.TLX_Projektpfadkomplett)) {
        Projektdaten.TLX_Projektname = QStringLiteral("KXV - Beispielprojekt");
        Projektdaten.TLX_Projektordner = HomeUnterordner(QStringLiteral("BEISPIELPROJEKT"), true);
    }
    // Rebuilt in both cases, so a kept project also ends with the path that its folder and name
    // give.
    Projektdaten.TLX_Projektpfadkomplett = ProjektPfad(Projektdaten.TLX_Projektordner, Projektdaten.TLX_Projektname);
}

bool ProjektKonfigurationUebernehmen(const TProjektEingabe& e, bool fragen) {
    Projektfehlertext.clear();
    // The values go straight into the global record and are not taken back when an error is found;
    // callers have to go by the result.
    TTLX_Projektkonfiguration& p = Projektdaten;
    p.TLX_Projektstartdatum = e.angelegt;
    const struct {
        QString TTLX_Projektkonfiguration::*feld;
        const QString& wert;
        const char* fehler;
    } felder[] = {{&TTLX_Projektkonfiguration::TLX_Projektname, e.name, "Ungültiger Projektname"},
                  {&TTLX_Projektkonfiguration::TLX_Projektbeschreibung, e.beschreibung, "Ungültige Projektbeschreibung"},
                  {&TTLX_Projektkonfiguration::TLX_Projektbearbeiter, e.bearbeiter, "Ungültiger Projektbearbeiter"},
                  {&TTLX_Projektkonfiguration::TLX_Projektauftraggeber, e.auftraggeber, "Ungültiger Projektauftraggeber"}};
    for (const auto& f : felder) {
        p.*f.feld = f.wert;
        if (f.wert.trimmed().isEmpty()) ProjektFehlerMerken(QString::fromUtf8(f.fehler));
    }
    p.TLX_Projektordner = e.ordner;
    if (e.ordner.trimmed().isEmpty()) {
        ProjektFehlerMerken(QStringLiteral("Ungültiger Projektordner"));
    } else if (!QFileInfo(e.ordner).isDir()) {
        if (!FrageJaNein(QStringLiteral("Ordner: ") + e.ordner + crlf + QStringLiteral("existiert nicht, anlegen ?")))
            ProjektFehlerMerken(QStringLiteral("Ungültiger Projektordner"));
        else if (!QDir().mkpath(e.ordner))
            ProjektFehlerMerken(QStringLiteral("Projektordner kann nicht angelegt werden"));
    }
    p.TLX_Projektstand = JetztWert();
    p.TLX_Projektpfadkomplett = ProjektPfad(p.TLX_Projektordner, p.TLX_Projektname);
    return ProjektFehlerMelden(fragen, QStringLiteral("Projektkonfiguration"));
}

namespace {

// The Nevada presets of the sales/returns table and their order check.
void NevadaUebernehmen(const TStichprobenEingabe& e, TTLX_Stichprobenkonfiguration& s) {
    // Overrides the censoring chosen on the page, so this function has to run after the general
    // assignments in `StichprobenKonfigurationUebernehmen`.
    s.TLX_Zensierungsart = 1;
    s.TLX_Nevada_Periodenart = e.nevadaBasis;
    s.TLX_Nevada_Startzahl_Verkauf = e.startzahlVerkauf;
    s.TLX_Nevada_Periodenanzahl_Verkauf = e.periodenVerkauf;
    s.TLX_Nevada_Periodenintervall_Verkauf = e.intervallVerkauf;
    s.TLX_Nevada_Startzahl_Ausfall = e.startzahlAusfall;
    s.TLX_Nevada_Periodenanzahl_Ausfall = e.periodenAusfall;
    s.TLX_Nevada_Periodenintervall_Ausfall = e.intervallAusfall;
    const TDateTime verkauf = DatumAusText(e.startdatumVerkauf);
    const TDateTime ausfall = DatumAusText(e.startdatumAusfall);
    if (!WertUndefiniert(verkauf)) s.TLX_Nevada_Startdatum_Verkauf = verkauf;
    if (!WertUndefiniert(ausfall)) s.TLX_Nevada_Startdatum_Ausfall = ausfall;
    // Only the pair that the basis uses is compared, dates above 0 and numbers at 0; equal values
    // pass. With basis 0, sales starting at 5 and returns at 3 give the second message.
    if (e.nevadaBasis > 0 && s.TLX_Nevada_Startdatum_Ausfall < s.TLX_Nevada_Startdatum_Verkauf)
        ProjektFehlerMerken(QStringLiteral("Startdatum Verkäufe > Startdatum Rückläufer"));
    if (e.nevadaBasis == 0 && e.startzahlAusfall < e.startzahlVerkauf)
        ProjektFehlerMerken(QStringLiteral("Startzahl Verkäufe > Startzahl Rückläufer"));
}

// The fixed class width's limits and width.
void KlassenUebernehmen(const TStichprobenEingabe& e, TTLX_Stichprobenkonfiguration& s) {
    const Extended unten = TextInZahl(e.untereGrenze);
    if (WertUndefiniert(unten)) ProjektFehlerMerken(QStringLiteral("Untere Klassengrenze ungültig"));
    else s.TLX_UntereKlassenGrenze = unten;
    const Extended oben = TextInZahl(e.obereGrenze);
    if (WertUndefiniert(oben)) {
        ProjektFehlerMerken(QStringLiteral("Obere Klassengrenze ungültig"));
    } else {
        s.TLX_ObereKlassenGrenze = oben;
        if (!WertUndefiniert(unten) && oben <= unten)
            ProjektFehlerMerken(QStringLiteral("Obere Klassengrenze <= Untere Klassengrenze"));
    }
    const Extended breite = TextInZahl(e.klassenbreite);
    // The width needs a usable upper limit to be checked against; one that cannot be read or is
    // not above 0 therefore brings this message too, and the stored width stays.
    if (WertUndefiniert(breite) || WertUndefiniert(oben) || breite > oben || oben <= 0)
        ProjektFehlerMerken(QStringLiteral("Klassenbreite ungültig"));
    else s.TLX_KlassenBreite = breite;
}

} // namespace

bool StichprobenKonfigurationUebernehmen(const TStichprobenEingabe& e) {
    Projektfehlertext.clear();
    TTLX_Stichprobenkonfiguration& s = Stichprobendaten;
    s.TLX_Zensierungsart = e.zensierung;
    s.TLX_Klassierungsart = e.klassierung;
    s.TLX_WertUebergabe = e.uebergabe;
    s.TLX_Klassenwertart = e.klassenwert;
    if (e.uebergabe == 3) NevadaUebernehmen(e, s);
    // Without classing (0) the class value follows the transfer kind instead of `e.klassenwert`:
    // with `uebergabe` 3 and `intervallAusfall` 4 it becomes 4. A classing other than 0 keeps the
    // value set above.
    if (e.klassierung == 0 && e.uebergabe == 2) s.TLX_Klassenwertart = e.ldMerkmal;
    if (e.klassierung == 0 && e.uebergabe == 3) s.TLX_Klassenwertart = e.intervallAusfall;
    s.TLX_Ereignisbeschreibung = e.ereignis;
    s.TLX_Stichprobenbeschreibung = e.beschreibung;
    // The short form is the description made fit for a worksheet name: `Pumpe A/B: Feld` becomes
    // `Pumpe A_B_ Feld`.
    s.TLX_StichprobenbeschreibungKurz = BlattnameBereinigen(e.beschreibung);
    s.TLX_Stichprobenkommentar = e.kommentar;
    s.TLX_LDMerkmal = e.einheit;
    s.TLX_Objektbeschreibung = e.objekt;
    s.TLX_Objektanzahl = e.objekte;
    s.TLX_Ereignisanzahl = e.ereignisse;
    s.TLX_Beobachtungsbeginn = e.beobachtungsbeginn;
    // Hidden fields are neither checked nor taken over, so the earlier limits and width remain.
    if (e.klassenSichtbar) KlassenUebernehmen(e, s);
    if (e.klassierung == 2) s.TLX_KlassenAnzahl = 10;
    return ProjektFehlerMelden(true, QStringLiteral("Stichprobenkonfiguration"));
}
