/*
 * Lets the user choose where the current sample comes from and reads it, or builds a sample file
 * from database records. StichprobenWahl fills a TStichAuswahl, hands it to the dialog port and
 * sends the confirmed source to one of three readers. DatenbankStichprobeErstellen writes its
 * values to a text file and reads that back with the same reader as the text source. The last
 * source, series and header texts stay in variables between calls until
 * StichprobenWahlZuruecksetzen puts them back.
 */
#include "stichprobenwahl.h"

#include "auswahldialoge.h"

#include "analyseobjekte.h"
#include "dialogregeln.h"
#include "fortschritt.h"
#include "meldung.h"
#include "nachrichten.h"
#include "parametervorgabe.h"
#include "protokoll.h"
#include "rechenstatus.h"
#include "schaetzschalter.h"
#include "simulation.h"
#include "stichprobendienste.h"
#include "stichprobeneingabe.h"
#include "stichvorgaben.h"
#include "stichzahltext.h"
#include "testreihen.h"
#include "testreihenstichprobe.h"
#include "textcodec.h"
#include "textstichprobe.h"
#include "undefiniert.h"
#include "zuletztliste.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>
#include <array>
#include <vector>

Port<int(TStichAuswahl&)> StichAuswahlDialogDienst{"StichAuswahlDialogDienst", PortBedarf::Programm,
                                                   [](TStichAuswahl&) { return 2; }};
// With this default a database sample ends at the field choice, before a file name is asked for or
// anything is written.
Port<bool(const QString&, const QStringList&, QStringList&)> FeldAuswahlDienst{
    "FeldAuswahlDienst", PortBedarf::Programm,
    [](const QString&, const QStringList&, QStringList&) { return false; }};
Port<QString(const QStringList&)> ZensierungsfeldDienst{
    "ZensierungsfeldDienst", PortBedarf::Programm, [](const QStringList&) { return QString(); }};

Integer GemerkteDatenquelle = 0;
QString DatenbankBezeichnung = QStringLiteral("Stichprobenbezeichnung");
QString DatenbankKommentar = QStringLiteral("Stichprobenkommentar");
QString DatenbankEinheit = QStringLiteral("Lebensdauereinheit");

namespace {

constexpr int ErgebnisBeibehalten = 5;
constexpr int ErgebnisSprung = 99;

// The dialog keeps its state between calls: the source and the series it showed last.
Integer DialogQuelle = 0;
Integer DialogTestreihe = 8;

// Sets the diagnostic text when the choice ends, on every path.
struct TNachWahl {
    ~TNachWahl() { DiagnoseText = QStringLiteral("Nach StichprobenWahl"); }
};

} // namespace

bool StichprobenWahl(const QString& kontext, Integer vorgabe, Integer angebot) {
    StichReduktionZuruecksetzen();
    DiagnoseText = QStringLiteral("Vor StichprobenWahl");
    // The object needs a name to live until the function returns; a temporary would be destroyed
    // at once and set the closing text too early.
    const TNachWahl nachher;
    // The preset counts from 1 and the source from 0: preset 2 selects source 1, the text file. It
    // is stored even if the dialog is then cancelled.
    if (vorgabe > 0) GemerkteDatenquelle = vorgabe - 1;
    TStichAuswahl auswahl;
    auswahl.angebot = angebot;
    if (angebot == 1 && StichDatenGeladen) auswahl.eingelesen = AktuelleStichprobenbezeichnung();
    // Of the three sources only the first two are preselected; otherwise the dialog stays on
    // the source it showed last.
    auswahl.quelle = GemerkteDatenquelle < 2 ? GemerkteDatenquelle : DialogQuelle;
    auswahl.testreihe = DialogTestreihe;
    auswahl.zensierungsart = AktZensArt;
    auswahl.datei = Stichprobenfile;
    auswahl.titel = kontext.isEmpty() ? QStringLiteral("Datenquelle auswählen")
                                      : QStringLiteral("Datenquelle auswählen: ") + kontext;
    const int ergebnis = StichAuswahlDialogDienst(auswahl);
    if (!IstOKErgebnis(ergebnis)) return false;
    DiagnoseText = QStringLiteral("StichprobenWahl 1");
    // Only a confirmed dialog gets here, so a cancelled one leaves DialogQuelle and
    // DialogTestreihe as they were.
    GemerkteDatenquelle = DialogQuelle = auswahl.quelle;
    DialogTestreihe = auswahl.testreihe;
    // This way out reads nothing and sends no StichprobeGelesen message.
    if (auswahl.sprung || ergebnis == ErgebnisSprung || ergebnis == ErgebnisBeibehalten) {
        DiagnoseText = QStringLiteral("StichprobenWahl 2");
        return true;
    }
    StatusTextSetzen(QStringLiteral("Stichprobe wird eingelesen und anlysiert, bitte warten..."));
    bool gelesen = false;
    switch (auswahl.quelle) {
    case 0:
        // TestreiheEinlesen is told not to ask, so the kind chosen in the dialog must be in place
        // before the call.
        AktZensArt = static_cast<Word>(auswahl.zensierungsart);
        gelesen = TestreiheEinlesen(false, auswahl.testreihe);
        break;
    case 1:
        // The reader takes no file name and works on Stichprobenfile, so that is set first and
        // keeps the new name even when reading fails. The folder is remembered only after success.
        Stichprobenfile = auswahl.datei;
        gelesen = TextStichprobeEinlesen(false);
        if (gelesen) MerkInitialDir = QFileInfo(Stichprobenfile).path();
        break;
    default:
        gelesen = SimulierteStichprobeErstellen();
        break;
    }
    StatusTextLoeschen();
    DiagnoseText = QStringLiteral("StichprobenWahl 3");
    // A failed reading has told why; the caller must not go on as if a sample were there.
    if (gelesen) AlleFensterNachricht(Nachricht::StichprobeGelesen);
    return gelesen;
}

bool StichprobeWaehlen(const QString& kontext, Integer angebot) {
    RechenStatus = 0;
    return StichprobenWahl(kontext, 0, angebot);
}

bool TestreiheEinlesen(bool fragen, Integer nummer) {
    // The data matrix is emptied first, so a later failure does not bring the previous sample
    // back. StichprobeGeaendert goes out only when both series steps have succeeded.
    LeereDatenMatrix();
    if (!ZensierungsartAbfragen(fragen)) return false;
    Testreihe = nummer;
    if (!TestreiheMitZensierung(nummer) || !TestreiheAlsStichprobe()) return false;
    AlleFensterNachricht(Nachricht::StichprobeGeaendert);
    return true;
}

bool SimulierteStichprobeErstellen() {
    LeereDatenMatrix();
    RechenStatus = 0;
    if (!SimulationStarten(true, true, false, false)) return false;
    AlleFensterNachricht(Nachricht::StichprobeGeaendert);
    Meldung(QStringLiteral("Simulierte Stichprobe") + crlf + QStringLiteral("in Datei ") +
                SimulationsVorgabe.datei + crlf + QStringLiteral(" gespeichert und eingelesen !"),
            0);
    return true;
}

TQuellenAnsicht QuellenAnsicht(Integer quelle) {
    return {quelle == 0, quelle == 1, quelle == 0 || quelle == 1};
}

TAngebotsAnzeige AngebotsAnzeige(const TStichAuswahl& auswahl) {
    TAngebotsAnzeige a;
    // Offer 1 needs a name and no jump, and it keeps the button caption preset in the struct;
    // offer 2 shows whether or not a jump was chosen.
    if (auswahl.angebot == 1 && !auswahl.eingelesen.isEmpty() && !auswahl.sprung) {
        a.zeigen = a.eingelesenZeigen = true;
        a.eingelesen = QStringLiteral(" Eingelesen: ") + auswahl.eingelesen;
    } else if (auswahl.angebot == 2) {
        a.zeigen = true;
        a.knopf = QStringLiteral("Weitere Stichprobe einlesen");
    }
    return a;
}

QStringList TestreihenListe() {
    QStringList liste;
    for (Integer i = 1; i <= TestreihenAnzahl; ++i) {
        QString t;
        TestreiheText(i, 0, t);
        liste.append(t);
    }
    return liste;
}

bool StichprobendateiWaehlen(QString& datei) {
    DateiOeffnenFrage(MerkInitialDir, QStringLiteral("Eindimensionale Stichproben-Textdatei"),
                      datei);
    if (datei.isEmpty()) return false;
    Stichprobenfile = datei;
    StichprobeZuletztVerwendet(datei);
    return true;
}

void StichprobenListeLoeschen() {
    StichprobenIniLoeschen();
    AlleFensterNachricht(Nachricht::StichprobenListeGeloescht);
}

QString StichAuswahlPruefen(const TStichAuswahl& auswahl, qsizetype listenEintraege,
                            bool& ablehnen) {
    // Cleared first so that an old value from the caller cannot refuse a good choice; source 2
    // meets neither test and passes.
    ablehnen = false;
    if (auswahl.quelle == 0 && (auswahl.testreihe < 1 || auswahl.testreihe > TestreihenAnzahl)) {
        ablehnen = true;
        return QStringLiteral("Keine gültige Testdatenreihe ausgewählt !");
    }
    if (auswahl.quelle == 1 && !QFileInfo::exists(auswahl.datei)) {
        ablehnen = true;
        return listenEintraege > 0 ? QStringLiteral("Keine gültige Textstichprobe ausgewählt !")
                                   : QString();
    }
    return QString();
}

QStringList StichprobenVorschau(const QString& datei, bool komplett) {
    QStringList zeilen;
    // The size is checked before anything is loaded. A missing file has size 0 here and is caught
    // by the next test.
    if (QFileInfo(datei).size() > StichprobenDateiGroesstens)
        return {DateiZuGrossText(datei, QFileInfo(datei).size(), StichprobenDateiGroesstens)};
    if (!QFileInfo::exists(datei) ||
        !TextDateiZeilenLesen(datei, zeilen, nullptr, StichprobenDateiGroesstens))
        return {datei + QStringLiteral(" existiert nicht !")};
    // The full count is kept before the cut, as both notes depend on it. Twelve lines show nine
    // and the note on further values, nine show all without it, and four get the invalid note.
    // Three header lines, the censoring kind and one value make five.
    const qsizetype alle = zeilen.size();
    if (!komplett && alle > 9) zeilen = zeilen.mid(0, 9);
    if (alle < 5) zeilen.append(QStringLiteral("Ungültige Stichprobendatei !"));
    if (!komplett && alle > 9) zeilen.append(QStringLiteral("... weitere Werte folgen"));
    return zeilen;
}

bool DatenbankStichprobeErstellen(QSqlQuery& daten) {
    Integer datensaetze = 0;
    // The records are walked once to count them for the progress display and again to read them,
    // so the query must allow going back to the first record; a forward-only one does not.
    if (daten.isActive() && daten.first()) {
        do
            ++datensaetze;
        while (daten.next());
    }
    DiagnoseText = daten.lastQuery();
    if (datensaetze == 0) {
        MeldungImmer(QStringLiteral("Datenmenge ist leer !"), 1);
        return false;
    }
    // The query stands past its last record here; only the names and positions of the fields are
    // used.
    const QSqlRecord satz = daten.record();
    QStringList felder;
    for (int i = 0; i < satz.count(); ++i)
        felder.append(satz.fieldName(i));
    QStringList gewaehlt = felder;
    if (!FeldAuswahlDienst(QStringLiteral("Feldauswahl für ") + QStringLiteral("Stichprobenerstellung"),
                           felder, gewaehlt) ||
        gewaehlt.isEmpty())
        return false;
    const Word art = AuswahlFrageDienst(
        QStringLiteral("Zensierungsoptionen"),
        {QStringLiteral("Alle Werte sind Ereignisse"), QStringLiteral("Alle Werte sind Rechtszensierungen"),
         QStringLiteral("Alle Werte sind Linkszensierungen"),
         QStringLiteral("Feld für Zensierungskennzeichnung vorhanden")},
        {u'E', u'R', u'L', u'F'}, u'E');
    if (art != u'E' && art != u'R' && art != u'L' && art != u'F') return false;
    QString zensFeld;
    if (art == u'F') {
        zensFeld = ZensierungsfeldDienst(felder);
        if (zensFeld.isEmpty()) return false;
    }
    const Extended minimum = LaufMin, maximum = LaufMax;
    QString datei;
    StichprobendateiNameWaehlen(datei);
    if (datei.isEmpty()) return false;
    RechenStatus = 0;
    QStringList kopf{DatenbankBezeichnung, DatenbankKommentar, DatenbankEinheit};
    if (!StichprobenkennzeichnungDialog(kopf[0], kopf[1], kopf[2])) return false;
    // Stored only after the dialog is confirmed, and cut to 255 characters; the next database
    // sample starts with these texts.
    DatenbankBezeichnung = kopf.value(0).left(255);
    DatenbankKommentar = kopf.value(1).left(255);
    DatenbankEinheit = kopf.value(2).left(255);

    // The index is the censoring code: 0 uncensored, 1 right, 2 left.
    std::array<std::vector<Extended>, 3> werte;
    Integer gesamt = 0, ungueltig = 0;
    const int zensIndex = zensFeld.isEmpty() ? -1 : satz.indexOf(zensFeld);
    std::vector<int> indizes;
    for (const QString& f : gewaehlt)
        if (satz.indexOf(f) >= 0) indizes.push_back(satz.indexOf(f));
    FortschrittStarten(datensaetze, QStringLiteral("Stichprobe wird erstellt, bitte warten..."));
    for (bool weiter = daten.first(); weiter; weiter = daten.next()) {
        FortschrittSchritt();
        // A cancel ends only the reading; the values collected so far are still written and read
        // below.
        if (AbbruchPruefen()) break;
        Integer code = art == u'R' ? 1 : art == u'L' ? 2 : 0;
        if (zensIndex >= 0) {
            // A censoring mark that is no whole number makes the record invalid, not the run.
            bool ok = false;
            code = daten.value(zensIndex).toString().trimmed().toInt(&ok);
            if (!ok) {
                // One unreadable mark counts once for each chosen field: with three fields it adds
                // 3.
                ungueltig += static_cast<Integer>(indizes.size());
                continue;
            }
        }
        for (int i : indizes) {
            const QVariant v = daten.value(i);
            Extended x = UndefiniertWert;
            if (v.isNull() || !StichTextInWert(v.toString().trimmed(), x)) {
                ++ungueltig;
                continue;
            }
            // A limit of 0 means none. Values outside the limits are skipped without counting as
            // valid or invalid.
            if ((minimum != 0 && x < minimum) || (maximum != 0 && x > maximum)) continue;
            ++gesamt;
            if (code >= 0 && code <= 2) werte[static_cast<size_t>(code)].push_back(x);
        }
    }
    FortschrittBeenden();
    StatusTextSetzen(QStringLiteral("Daten werden in Stichprobe geschrieben, bitte warten..."));
    const bool rechts = !werte[1].empty(), links = !werte[2].empty();
    // The kind follows from the values found, not from the option chosen: a mark field that yields
    // only codes 0 and 1 gives kind 1.
    const Integer zensart = rechts && links ? 3 : rechts ? 1 : links ? 2 : 0;
    QStringList zeilen{DatenbankBezeichnung, DatenbankKommentar, DatenbankEinheit,
                       QString::number(zensart)};
    for (size_t s = 0; s < 3; ++s) {
        // Each censored block that has values starts with a # line. For uncensored 5 and left
        // censored 7 the lines from the kind on are 2, 5, #, 7; the kind tells which side a single
        // block belongs to.
        if (s > 0 && werte[s].empty()) continue;
        if (s > 0) zeilen.append(QStringLiteral("#"));
        for (Extended x : werte[s])
            zeilen.append(StichWertText(x));
    }
    QString fehler;
    const bool geschrieben = TextDateiZeilenSchreiben(datei, zeilen, true, &fehler);
    StatusTextLoeschen();
    if (!geschrieben) {
        // Nothing was saved: the old file stays and is not read as if it were the new one.
        MeldungImmer(fehler, 1);
        return false;
    }
    // The current file changes only after a successful write; reading it back then makes it the
    // current sample.
    Stichprobenfile = datei;
    const bool gelesen = TextStichprobeEinlesen(false);
    QString schluss = gelesen ? QStringLiteral(" gespeichert und eingelesen !")
                              : QStringLiteral(" gespeichert, Einlesen nicht möglich!");
    if (ungueltig > 0) schluss += crlf + QStringLiteral("Ungültige Werte: ") + QString::number(ungueltig);
    Meldung(QStringLiteral("Stichprobe mit ") + QString::number(gesamt) + QStringLiteral(" Werten") +
                crlf + QStringLiteral("Unzensierte Werte:") + QString::number(werte[0].size()) +
                crlf + QStringLiteral("Rechtszensierte Werte:") +
                QString::number(werte[1].size()) + crlf + QStringLiteral("Linkszensierte Werte:") +
                QString::number(werte[2].size()) + crlf + QStringLiteral("in Datei ") + datei +
                schluss,
            gelesen ? 0 : 1);
    return gelesen;
}

void StichprobenWahlZuruecksetzen() {
    StichAuswahlDialogDienst.zuruecksetzen();
    FeldAuswahlDienst.zuruecksetzen();
    ZensierungsfeldDienst.zuruecksetzen();
    // These must match the initial values at the definitions above, or a reset would not give the
    // starting state.
    GemerkteDatenquelle = DialogQuelle = 0;
    DialogTestreihe = 8;
    DatenbankBezeichnung = QStringLiteral("Stichprobenbezeichnung");
    DatenbankKommentar = QStringLiteral("Stichprobenkommentar");
    DatenbankEinheit = QStringLiteral("Lebensdauereinheit");
}
