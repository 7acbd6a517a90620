/*
 * Keeps the charts of a dashboard in memory and moves them to and from disk. Board charts are
 * appended up to a limit, while single charts go round a fixed ring of slots in which a new one
 * replaces the old. Saving writes one file per chart and then a small head file; loading reads the
 * head with DashboardKopfLesen first and passes the result to DashboardLaden, which rebuilds the
 * board through AddGrafik.
 */
#include "dashboardmodell.h"

#include "achsenanpassung.h"
#include "grafikaussehen.h"
#include "grafikdatei.h"
#include "textcodec.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

bool AddGrafik(TDashboard& d, const TGrafikModell& quelle, const QString& quellname) {
    if (int(d.Board.size()) >= DashboardPlaetze) return false;
    // Raised before the name is built, so the first chart after a reset is "Chart1".
    ++d.DashBoardNummer;
    d.Board.push_back(
        {QStringLiteral("Chart") + QString::number(d.DashBoardNummer), quellname, quelle});
    ChartAnzeigeAnpassen(d.Board.back().Modell);
    return true;
}

int NaechsterEinzelplatz(TDashboard& d) {
    ++d.DashBoardNummerEinzel;
    // After slot 4 the counter reaches 5 and returns to 1; a value below the range ends at 1 as
    // well.
    if (d.DashBoardNummerEinzel > DashboardEinzelplaetze || d.DashBoardNummerEinzel < 1)
        d.DashBoardNummerEinzel = 1;
    return d.DashBoardNummerEinzel;
}

int AddEinzelGrafik(TDashboard& d, const TGrafikModell& quelle) {
    const int platz = NaechsterEinzelplatz(d);
    // Slots are numbered from 1 and the arrays from 0, hence the - 1. A chart already in the slot
    // is overwritten.
    d.Einzel[size_t(platz - 1)] = quelle;
    ChartAnzeigeAnpassen(d.Einzel[size_t(platz - 1)]);
    d.EinzelBelegt[size_t(platz - 1)] = true;
    return platz;
}

void DasboardReset(TDashboard& d) {
    d.Board.clear();
    d.DashBoardNummer = 0;
    d.Einzel = {};
    d.EinzelBelegt = {};
    d.DashBoardNummerEinzel = 0;
}

void DashboardfontAnpassen(TDashboard& d, int abzug) {
    for (TBoardGrafik& g : d.Board)
        SchriftGroesseAendern(g.Modell, abzug);
    for (size_t i = 0; i < d.Einzel.size(); ++i)
        if (d.EinzelBelegt[i]) SchriftGroesseAendern(d.Einzel[i], abzug);
}

bool GrafikAchsenAnpassen(TGrafikModell& chart, int tag) {
    if (tag == GrafikAchsenFest) return false;
    chart.Unten.Automatisch = chart.Unten.AutoMin = chart.Unten.AutoMax = true;
    YGrenzenAnpassenChartAllgemein(chart, false);
    return true;
}

void ChartAnzeigeAnpassen(TGrafikModell& chart) {
    chart.Titel.Sichtbar = true;
}

QStringList ChartListe(const TDashboard& d) {
    QStringList liste;
    for (size_t i = 0; i < d.Board.size(); ++i)
        liste << d.Board[i].Modell.Titel.Zeilen.join(u' ') + QStringLiteral(" (") +
                     QString::number(i + 1) + u')';
    return liste;
}

QString TeeDateiname(const QString& dashDatei, bool einzel, int nummer) {
    const QFileInfo info(dashDatei);
    // completeBaseName cuts only the last extension: board chart 0 of "Lager.neu.DASH" is stored
    // as "DB_0_Lager.neu.TEE" in the same folder.
    return info.dir().filePath((einzel ? QStringLiteral("DBE_") : QStringLiteral("DB_")) +
                               QString::number(nummer) + u'_' + info.completeBaseName() +
                               QStringLiteral(".TEE"));
}

QString DashKopfzeile(const QString& name, const QString& zeit, const QString& praefix) {
    return name + u'|' + zeit + u'|' + praefix;
}

bool DashboardSpeichern(const TDashboard& d, const QString& datei, const QString& name,
                        QString& fehler) {
    const int e = d.DashBoardNummerEinzel;
    for (size_t i = 0; i < d.Board.size(); ++i)
        if (!GrafikDateiSpeichern(d.Board[i].Modell, TeeDateiname(datei, false, int(i)), fehler))
            return false;
    for (int j = 1; j <= e; ++j)
        if (d.EinzelBelegt[size_t(j - 1)] &&
            !GrafikDateiSpeichern(d.Einzel[size_t(j - 1)], TeeDateiname(datei, true, j), fehler))
            return false;
    // The head file comes last, so a chart that cannot be written leaves an existing head file as
    // it was.
    return TextDateiZeilenSchreiben(
        datei, {name, QString::number(d.Board.size()), QString::number(e)}, true, &fehler);
}

bool DashboardKopfLesen(const QString& datei, TDashKopf& kopf, QString& fehler) {
    QStringList zeilen;
    if (!TextDateiZeilenLesen(datei, zeilen, &fehler, DashboardDateiGroesstens)) return false;
    bool nOk = false, eOk = false;
    // value() gives an empty text for a missing line, so a short file fails the conversion instead
    // of reading past the list.
    const qlonglong n = zeilen.value(1).trimmed().toLongLong(&nOk);
    const qlonglong e = zeilen.value(2).trimmed().toLongLong(&eOk);
    if (zeilen.size() < 3 || !nOk || !eOk) {
        fehler = datei + QStringLiteral(": keine Dashboard-Datei");
        return false;
    }
    kopf.Kopf = zeilen[0];
    // The wide type lets an oversized number reach the limits instead of failing to parse. An N of
    // 20 becomes 16, but an E of 7 becomes 0.
    kopf.N = int(std::clamp<qlonglong>(n, 0, DashboardPlaetze));
    kopf.E = e >= 0 && e <= DashboardEinzelplaetze ? int(e) : 0;
    return true;
}

void DashboardLaden(TDashboard& d, const QString& datei, const TDashKopf& kopf,
                    QStringList& uebersprungen) {
    DasboardReset(d);
    QString meldung;
    for (int i = 0; i < kopf.N; ++i) {
        TGrafikModell m;
        const QString tee = TeeDateiname(datei, false, i);
        // AddGrafik counts anew, so if file 1 of 0..2 is missing, the other two become "Chart1"
        // and "Chart2". The loader's message is not handed on, only the file name.
        if (QFileInfo(tee).isFile() && GrafikDateiLaden(tee, m, meldung))
            AddGrafik(d, m, QString());
        else
            uebersprungen << tee;
    }
    for (int j = 1; j <= kopf.E; ++j) {
        TGrafikModell m;
        const QString tee = TeeDateiname(datei, true, j);
        if (QFileInfo(tee).isFile() && GrafikDateiLaden(tee, m, meldung)) {
            d.Einzel[size_t(j - 1)] = m;
            d.EinzelBelegt[size_t(j - 1)] = true;
        } else {
            uebersprungen << tee;
        }
        // Set even for a skipped file, so the next single chart goes into the slot after the saved
        // one: with E = 2 that is slot 3.
        d.DashBoardNummerEinzel = j;
    }
}
