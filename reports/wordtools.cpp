/*
 * Appends grids as tables to one document held in memory for the program run and rewrites its
 * whole file on each export. GridToWordTabelle builds the next state in copies of the document and
 * its file record and moves them into the session only once the package is written, so a failed
 * export leaves the open document untouched. The session object comes into being on first use and
 * is dropped by the start-up and the closing step.
 */
#include "wordtools.h"

#include "meldung.h"
#include "ooxmlpaket.h"
#include "protokoll.h"
#include "zellentabelle.h"

#include <QFileInfo>
#include <algorithm>
#include <memory>

Port<void(const QString& datei)> WordDateiZeigen{
    "WordDateiZeigen", PortBedarf::Vorgabe, [](const QString& datei) { DateiAnzeigen(datei); }};

namespace {

struct TOffenesDokument {
    TWordDokument dokument;
    TOfficeDatei datei{QStringLiteral("Dokument"), QStringLiteral("docx")};
    bool offen = false;
};

std::unique_ptr<TOffenesDokument> Offen;

TOffenesDokument& Sitzung() {
    if (!Offen) Offen = std::make_unique<TOffenesDokument>();
    return *Offen;
}

TWordTabelle TabelleAusGrid(const TZellenTabelle& grid, int spalten) {
    TWordTabelle t;
    t.zeilen = grid.RowCount();
    t.spalten = spalten;
    // The bounds need at least one row, which the caller has checked. No fixed rows still give one
    // head row; five fixed rows in a grid of three give three.
    t.kopfzeilen = std::clamp(grid.FixedRows(), 1, t.zeilen);
    t.zellen.resize(size_t(t.zeilen) * size_t(t.spalten));
    for (int r = 0; r < t.zeilen; ++r)
        for (int c = 0; c < t.spalten; ++c) t.zelle(r, c) = grid.Zelle(c, r);
    return t;
}

} // namespace

bool GridToWordTabelle(const QString& Dateiname, const TZellenTabelle& grid, int ausgelasseneSpalten,
                       TWordDokument*& Dokument, int Ebene, const QString& Gliederung) {
    Dokument = nullptr;
    const int spalten = grid.ColCount() - std::max(0, ausgelasseneSpalten);
    if (grid.RowCount() < 1 || spalten < 1) {
        MeldungImmer(QStringLiteral("Die Tabelle hat keine Zeilen oder Spalten für den Export."), 1);
        return false;
    }
    TOffenesDokument& s = Sitzung();
    // The user's own copy on disk is never overwritten: a changed file starts a new document.
    bool neu = !s.offen || !s.datei.Unveraendert();
    TOfficeDatei datei = s.datei;
    if (neu) datei.Neu();
    // Both sides are made absolute, so a relative spelling of the open file's path still continues
    // that document.
    if (!Dateiname.isEmpty() && QFileInfo(Dateiname).absoluteFilePath() != QFileInfo(datei.Datei()).absoluteFilePath()) {
        if (QFileInfo::exists(Dateiname)) {
            MeldungImmer(QStringLiteral("Das Dokument ") + Dateiname
                             + QStringLiteral(" kann nicht fortgeschrieben werden: nur Dokumente dieses "
                                              "Programmlaufs werden ergänzt."),
                         1);
            return false;
        }
        datei = TOfficeDatei(QStringLiteral("Dokument"), QStringLiteral("docx"));
        datei.Festlegen(Dateiname);
        neu = true;
    }
    TWordDokument d = neu ? TWordDokument{} : s.dokument;
    if (neu) d.Absatz(QStringLiteral("Normal"));
    if (Ebene > 0 && !Gliederung.isEmpty()) d.Absatz(WordAbsatzformat(Ebene), Gliederung);
    d.inhalt.push_back({true, {}, TabelleAusGrid(grid, spalten)});
    // The number is counted up in the copy, so a failed export uses none up.
    if (Ebene == 0) d.inhalt.push_back({false, {QStringLiteral("Caption"), Gliederung, ++d.tabellen}, {}});
    d.Absatz(QStringLiteral("Normal"));

    QString grund;
    const QByteArray paket = WordDokumentPaket(d, grund);
    if (!datei.PaketSchreiben(paket, grund, QStringLiteral("Das Dokument"))) return false;
    s.dokument = std::move(d);
    s.datei = datei;
    s.offen = true;
    // Points into the session: later exports change what it shows, and the reset at start-up or
    // closing ends its life.
    Dokument = &s.dokument;
    WordDateiZeigen(s.datei.Datei());
    return true;
}

QString WordDokumentDatei() { return Offen ? Offen->datei.Datei() : QString(); }

void WordToolsInitialisieren() {
    ProgrammprotokollSchritt(QStringLiteral("Wordtools initialization"));
    Offen.reset();
}

void WordToolsFinalisieren() { Offen.reset(); }
