/*
 * Puts small choices to the user through replaceable dialog services and translates the answers
 * into type numbers, marks or file names. List entries carry only text, so a chosen model is found
 * again by generating the same names and comparing them; the naming must therefore be identical
 * when a list is built and when its answer is read. The last model choice is shared state: it
 * preselects an entry the next time and is overwritten by each model selection, including a
 * cancelled one. The candidate choice works on the marks in the calculation parameters instead and
 * changes them only after confirmation.
 */
#include "auswahldialoge.h"
#include "textcodec.h"

#include "analyseobjekte.h"
#include "ausgabegrenzen.h"
#include "auswertungsdienste.h"
#include "ergebnistexte.h"
#include "meldung.h"
#include "modellvorgaben.h"
#include "protokoll.h"
#include "stichprobendienste.h"
#include "textbereinigung.h"
#include "verteilungsgruppen.h"
#include "werkzeuge.h"
#include "dateiwerkzeuge.h"

// The default 27 matches none of the offered codes, so callers handle a missing dialog through the
// same branch as a cancelled one.
Port<Word(const QString&, const QStringList&, const QList<Word>&, Word)> FrageMitAntworten{
    "FrageMitAntworten", PortBedarf::Programm,
    [](const QString&, const QStringList&, const QList<Word>&, Word) { return Word(27); }};
Port<bool(const QString&, const QString&, const QStringList&, QString&)> EinzelAuswahlDienst{
    "EinzelAuswahlDienst", PortBedarf::Programm,
    [](const QString&, const QString&, const QStringList&, QString&) { return false; }};

Integer LetzteModellWahl = -1;
QString LetzterStichprobendateiname;

namespace {


// The long name of a model as the lists show it.
QString ListenName(Integer typ) {
    // The name later identifies the type, so a type without a text gets a numbered one such as
    // Verteilung12 instead of an empty entry that could not be told apart.
    QString name;
    OemZeichenWandeln(VerteilungsTypText(typ), name);
    return name.isEmpty() ? QStringLiteral("Verteilung") + QString::number(typ) : name;
}

// These numbers lie inside the loops over the types but are not offered. With series included, the
// numbers left above 30 are 37 to 40.
bool Platzhalter(Integer typ) {
    return (typ >= 22 && typ <= 26) || (typ >= 31 && typ <= 36);
}

QString BesteText(Integer art) {
    QString text;
    BesteVerteilungText(art, text);
    return text;
}

} // namespace

bool StichprobenkennzeichnungDialog(QString& beschreibung, QString& kommentar, QString& einheit) {
    const QStringList texte{QStringLiteral("Stichprobenkennzeichnung"),
                            QStringLiteral("(") + StichBegrenzungText() + QStringLiteral(")"),
                            QStringLiteral("Beschreibung (Pflichtangabe)"), QStringLiteral("Kommentar: "),
                            QStringLiteral("Maßeinheit (Pflichtangabe)")};
    QStringList werte{beschreibung, kommentar, einheit};
    for (;;) {
        if (!GrenzenEingabeDialog(werte, texte, 0)) return false;
        // The dialog may hand back fewer rows than it got; padding keeps the fixed indexes below
        // valid.
        while (werte.size() < 3)
            werte.append(QString());
        for (QString& w : werte)
            TextTrimmen(w);
        // The comment in row 1 may stay empty. After a refusal the dialog reopens with the trimmed
        // texts.
        if (!werte[0].isEmpty() && !werte[2].isEmpty()) break;
        AuswertungsMeldung(QStringLiteral("Beschreibung und Maßeinheit") + crlf +
                               QStringLiteral("dürfen nicht frei bleiben"),
                           1, true);
    }
    beschreibung = werte[0];
    kommentar = werte[1];
    einheit = werte[2];
    return true;
}

void StichprobendateiNameWaehlen(QString& datei) {
    for (;;) {
        datei = DateiverweisDialog(false, QStringLiteral("Stichprobe als Textdatei speichern"),
                                   TextDateiFilter(), QStringLiteral("TXT"), InitialDirMerken(QString()), 0);
        // On cancel the remembered file name keeps its old value.
        if (datei.isEmpty()) return;
        // This comes before the overwrite question, so it also happens for a name the user then
        // declines.
        InitialDirMerken(datei);
        if (UeberschreibenBestaetigen(datei)) break;
    }
    LetzterStichprobendateiname = datei;
}

Integer EinEreignisVerteilungWaehlen(const QString& kontext) {
    const Word code = FrageMitAntworten(
        QStringLiteral("Verteilungsauswahl für Stichproben mit einem Ereignis") + crlf + kontext,
        {QStringLiteral("Exponentialverteilung"), QStringLiteral("Weibullverteilung")}, {u'1', u'2'},
        u'1');
    return code == u'1' ? 1 : code == u'2' ? 2 : -1;
}

void VerteilungslisteFuellen(QStringList& liste, QString& vorwahl, Integer& letzterTyp,
                             Integer& ersterTyp, const QString&, bool mitTests, bool besteEintraege,
                             bool ohneBesteReihe, bool mitReihen) {
    liste.clear();
    vorwahl.clear();
    // Type 0 is listed only when the best entries are wanted and the non-parametric one is not
    // excluded.
    ersterTyp = besteEintraege && !ohneBesteReihe ? 0 : 1;
    letzterTyp = mitReihen ? 40 : mitTests ? 30 : 21;
    for (Integer typ = ersterTyp; typ <= letzterTyp; ++typ) {
        // The upper bound alone does not keep test distributions out: with series but without
        // tests the loop runs to 40 and has to skip 27 to 30, leaving 21 plus 37 to 40.
        if (Platzhalter(typ) || (!mitTests && typ >= 27 && typ <= 30)) continue;
        const QString name = ListenName(typ);
        liste.append(name);
        if (typ == LetzteModellWahl) vorwahl = name;
    }
    if (!besteEintraege) return;
    liste.append(BesteText(1));
    // The best entries have no number in the loop range, so 55 and 66 are matched separately. If
    // the last choice is not in this list, the preselection stays empty.
    if (LetzteModellWahl == 55) vorwahl = liste.last();
    if (ohneBesteReihe) return;
    liste.append(BesteText(2));
    if (LetzteModellWahl == 66) vorwahl = liste.last();
}

Integer VerteilungstypWaehlen(const QString& kontext, bool mitTests, bool besteEintraege,
                              bool ohneBesteReihe, bool mitReihen) {
    QStringList liste;
    QString vorwahl;
    Integer letzter = 0, erster = 0;
    VerteilungslisteFuellen(liste, vorwahl, letzter, erster, kontext, mitTests, besteEintraege,
                            ohneBesteReihe, mitReihen);
    // A type set in the analysis presets takes precedence over the last choice as preselection.
    if (AnalyseVorgabe->fIVert > 0) vorwahl = ListenName(AnalyseVorgabe->fIVert);
    QString gewaehlt;
    if (!EinzelAuswahlDienst(QStringLiteral("Verteilungstyp wählen für :") + kontext, vorwahl, liste,
                             gewaehlt)) {
        LetzteModellWahl = -1;
        return LetzteModellWahl;
    }
    // Zero stands for no match, but it is also the result when the entry of type 0 is chosen.
    LetzteModellWahl = 0;
    for (Integer typ = erster; typ <= letzter; ++typ)
        if (!Platzhalter(typ) && ListenName(typ) == gewaehlt) {
            // The first type with the chosen name wins, so two types sharing a name cannot be told
            // apart.
            LetzteModellWahl = typ;
            break;
        }
    // Checked after the loop, so a best entry overrides a type that happens to have the same name.
    if (besteEintraege && gewaehlt == BesteText(1)) LetzteModellWahl = 55;
    if (besteEintraege && !ohneBesteReihe && gewaehlt == BesteText(2)) LetzteModellWahl = 66;
    return LetzteModellWahl;
}

Integer BesteVerteilungKandidatenWaehlen(const QString& kontext, Integer gruppe) {
    const auto name = [gruppe](Integer typ) {
        // An empty name means the type does not belong to the group or has no text; both loops use
        // this one test to leave it out.
        return VerteilungsTypGueltig(gruppe, typ, false) ? VerteilungsTypText(typ) : QString();
    };
    QStringList rechts, links;
    for (Integer typ = 1; typ <= 40; ++typ) {
        const QString n = name(typ);
        // Only a mark of exactly 1 puts a type on the included side.
        if (!n.isEmpty()) (ParaRech->fFuMark[size_t(typ)] == 1 ? rechts : links).append(n);
    }
    const QString titel = kontext.isEmpty() ? QStringLiteral("Verteilungstypen für Beste Verteilung") : kontext;
    // Cancelling returns before any mark is touched. The result 0 can also mean that the user
    // confirmed with nothing included.
    if (!ListenAuswahlDienst(titel, QStringLiteral("Ausschließen"), QStringLiteral("Einschließen"), links,
                             rechts))
        return 0;
    Integer anzahl = 0;
    for (Integer typ = 1; typ <= 40; ++typ) {
        // Placeholder marks are cleared whatever the group, so they cannot take part through an
        // old value.
        if (Platzhalter(typ)) ParaRech->fFuMark[size_t(typ)] = 0;
        const QString n = name(typ);
        // Types outside the group keep their marks, so choosing candidates for one group does not
        // disturb another.
        if (n.isEmpty()) continue;
        const bool drin = rechts.contains(n);
        ParaRech->fFuMark[size_t(typ)] = drin ? 1 : 0;
        if (drin) ++anzahl;
    }
    return anzahl;
}

Integer KandidatenGruppeDerModellwahl() {
    const Integer wahl = ModellAuswahl.VertKlasVorgabe;
    return wahl >= 0 && wahl <= 2 ? wahl : 0;
}

bool DateiFuerEditorZuGross(const QString& datei) {
    const qint64 groesse = DateiGroesse(datei);
    return groesse < 0 || groesse > EditorMaxGroesse;
}

bool TextdateiBearbeiten(const QString& datei, Word vorgabeCode) {
    // Yes is the starting value because a file too large for the editor skips the question and
    // goes straight to the viewer.
    Word code = MeldungsErgebnis::Ja;
    // An empty name is tested first; otherwise its unreadable size would count as too large and no
    // question would be asked.
    if (datei.isEmpty() || !DateiFuerEditorZuGross(datei)) {
        const Word antwort =
            FrageMitAntworten(QStringLiteral("Bearbeitung über ?"),
                              {QStringLiteral("Internen Editor"), QStringLiteral("Windows-Write ")},
                              {u'I', u'W'}, u'I');
        // Any answer other than W, a cancel included, falls back to the caller's code.
        code = antwort == u'W' ? MeldungsErgebnis::Ja : vorgabeCode;
    }
    // The file goes to the desktop's viewer by its name, never through a command line; without
    // a name there is nothing to hand over and the caller's editor opens.
    if (code != MeldungsErgebnis::Ja || datei.isEmpty()) return false;
    DateiAnzeigen(datei);
    return true;
}

void AuswahlDialogeZuruecksetzen() {
    FrageMitAntworten.zuruecksetzen();
    EinzelAuswahlDienst.zuruecksetzen();
    LetzteModellWahl = -1;
    LetzterStichprobendateiname.clear();
}
