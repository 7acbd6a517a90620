/*
 * Prints and previews grids, memos, pictures and trees along two paths. Tables and memos become
 * HTML (Kopf, TabellenHtml, MemoMitKopf), which DokumentDrucken hands to QTextDocument for page
 * breaking; laid-out pages arrive as lists of TDruckOperation and are replayed by SeitenMalen. The
 * tree print, TabelleDrucken and MemoAufDruckerAusgeben share one job in Auftrag:
 * DruckauftragStarten or BaumDrucken opens it, and printer, painter and first-page flag then live
 * on between calls until DruckauftragBeenden. The grid prints with presets work on the caller's
 * printer instead and keep a first-page flag of their own.
 */
#include "druckwerkzeuge.h"

#include "dialoglauf.h"
#include "druckraender.h"
#include "dateiwerkzeuge.h"
#include "fortschritt.h"
#include "meldung.h"
#include "modellzellentabelle.h"
#include "rechenstatus.h"
#include "schriftpass.h"
#include "werkzeuge.h"

#include <QAbstractItemModel>
#include <QBuffer>
#include <QHeaderView>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTableView>
#include <QTextDocument>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <memory>

Port<bool(QPrinter&, int, int)> DruckDialogAusfuehren{
    "DruckDialogAusfuehren", PortBedarf::Vorgabe, [](QPrinter& drucker, int von, int bis) {
        QPrintDialog d(&drucker);
        // An empty range is lifted to 1..1, so the dialog gets a minimum of at least 1 and, for
        // the calls here, a maximum not below it.
        d.setMinMax(std::max(1, von), std::max(1, bis));
        d.setOption(QAbstractPrintDialog::PrintPageRange, true);
        return DialogLauf(d) == QDialog::Accepted;
    }};

Port<void(QPrinter&, const std::function<void(QPrinter*)>&)> DruckVorschauZeigen{
    "DruckVorschauZeigen", PortBedarf::Vorgabe,
    [](QPrinter& drucker, const std::function<void(QPrinter*)>& malen) {
        QPrintPreviewDialog d(&drucker);
        // paintRequested comes again whenever the preview needs fresh pages, for instance after a
        // change of paper, so `malen` must be repeatable and must paint from the first page each
        // time. Capturing it by reference works because the dialog, and with it the connection,
        // ends inside this call.
        QObject::connect(&d, &QPrintPreviewDialog::paintRequested, &d, [&malen](QPrinter* p) { malen(p); });
        DialogLauf(d);
    }};

namespace {

// The running print job. A set `maler` is the mark that a job runs; DruckauftragLaeuft tests
// nothing else, so printer and painter must be set and cleared together.
struct TDruckauftrag {
    std::unique_ptr<QPrinter> drucker;
    // Declared after `drucker` because members are destroyed in reverse order: the painter has to
    // go before the device it paints on.
    std::unique_ptr<QPainter> maler;
    // True while nothing has been put on the job's first page. SeitenMalen then paints without a
    // page feed; a wrong false would give an empty leading page, a wrong true would print over the
    // previous page.
    bool ersteSeite = true;
};
TDruckauftrag Auftrag;

// Everything that comes from data or titles must pass through here before it enters the HTML;
// otherwise a cell such as "a<b" would be read as the start of a tag.
QString Html(const QString& text) { return text.toHtmlEscaped(); }

// A document for the previews: head line, title, content.
void DokumentDrucken(QPrinter* drucker, const QString& inhalt, const QFont& schrift)
{
    QTextDocument d;
    d.setDefaultFont(schrift);
    // The default font has to be set before the layout is made by print. No page size is set, so
    // QTextDocument breaks the text to fit the printer it is given, and the same content can run
    // to more pages on other paper.
    d.setHtml(inhalt);
    d.print(drucker);
}

// Builds the top of a document as HTML paragraphs: the page head line only with `seitenkopf`, then
// the title with its time in bold. It is part of the running text, so it appears once at the
// start, not on each sheet.
QString Kopf(const QString& titel, bool seitenkopf)
{
    QString k;
    if (seitenkopf)
        k += QStringLiteral("<p>") + Html(DruckKopfzeile(false)) + QStringLiteral("</p>");
    k += QStringLiteral("<p><b>") + Html(DruckTitelMitZeit(titel)) + QStringLiteral("</b></p>");
    return k;
}

void Vorschau(QPrinter& drucker, const QString& inhalt, const QFont& schrift)
{
    // The HTML is built once by the caller and laid out anew on each repaint, so rows, title and
    // time stay the same while the preview is open. The references outlive the call because the
    // preview is modal.
    DruckVorschauZeigen(drucker, [&inhalt, &schrift](QPrinter* p) { DokumentDrucken(p, inhalt, schrift); });
}

// The table of a view's model as HTML: the visible columns, the header as first row.
QString TabellenHtml(QTableView* grid)
{
    // Callers check grid and model for null before they come here.
    QAbstractItemModel* m = grid->model();
    QString h = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">");
    // A grid whose head is its own first rows shows no header.
    if (!grid->horizontalHeader()->isHidden()) {
        h += QStringLiteral("<tr>");
        // Columns run in model order. The same hidden test is used for head and cells, so both
        // rows keep the same number of columns.
        for (int c = 0; c < m->columnCount(); ++c)
            if (!grid->isColumnHidden(c))
                h += QStringLiteral("<th>") + Html(m->headerData(c, Qt::Horizontal).toString()) + QStringLiteral("</th>");
        h += QStringLiteral("</tr>");
    }
    for (int r = 0; r < m->rowCount(); ++r) {
        h += QStringLiteral("<tr>");
        for (int c = 0; c < m->columnCount(); ++c)
            if (!grid->isColumnHidden(c))
                h += QStringLiteral("<td>") + Html(m->index(r, c).data().toString()) + QStringLiteral("</td>");
        h += QStringLiteral("</tr>");
    }
    return h + QStringLiteral("</table>");
}

} // namespace

namespace {

// Pages `von`..`bis` on the painter; `ersteSeite` tells whether the printer is still on its first
// page.
void SeitenMalen(QPainter& maler, QPrinter& drucker, const std::vector<TDruckSeite>& seiten,
                 int von, int bis, bool& ersteSeite, const std::vector<QFont>& schriften)
{
    // A printer whose user chose no range reports 0 to 0. These defaults turn that into all pages:
    // with three pages, 0..0 prints 1 to 3, while 2..3 skips page 1.
    if (von <= 0)
        von = 1;
    if (bis <= 0)
        bis = 1 << 30;
    // Kept to serve operations without a font of their own and to be put back at the end, so a
    // job's painter leaves with the font it came with.
    const QFont grund = maler.font();
    for (int i = 1; i <= int(seiten.size()); ++i) {
        if (i < von || i > bis)
            continue;
        // The feed comes before a page, not after it, so no blank sheet follows the last one.
        // Skipped pages do not reach this point: with the range 2..3, page 2 goes on the printer's
        // first page.
        if (!ersteSeite)
            drucker.newPage();
        ersteSeite = false;
        for (const TDruckOperation& o : seiten[size_t(i - 1)]) {
            // An index outside `schriften` is valid input and means the painter's own font. With
            // three fonts 0 to 2 select one; with the empty default list every operation prints in
            // `grund`.
            const bool eigene = o.schrift >= 0 && o.schrift < int(schriften.size());
            maler.setFont(eigene ? schriften[size_t(o.schrift)] : grund);
            switch (o.art) {
            case TDruckOperation::Art::Text:
                // Drawing at a point puts the baseline there, so the top left corner of a Text
                // operation is the start of the baseline, not the upper edge of the letters.
                // ZellText below uses the whole rectangle instead.
                maler.drawText(o.rechteck.topLeft(), o.text);
                break;
            case TDruckOperation::Art::Linie:
                maler.drawLine(o.rechteck.topLeft(), o.rechteck.bottomRight());
                break;
            case TDruckOperation::Art::Rahmen:
                maler.drawRect(o.rechteck);
                break;
            case TDruckOperation::Art::ZellText:
                maler.drawText(o.rechteck, int(o.ausrichtung) | Qt::TextSingleLine, o.text);
                // Qt::TextSingleLine treats line breaks as spaces, so the text stays on one line,
                // placed in the rectangle by `ausrichtung`.
                break;
            }
        }
    }
    maler.setFont(grund);
}

} // namespace

void SeitenAusgeben(QPainter& maler, QPrinter& drucker, const std::vector<TDruckSeite>& seiten,
                    int von, int bis, const std::vector<QFont>& schriften)
{
    // Passing the job's flag by reference lets the next call on the same job continue on a new
    // page.
    SeitenMalen(maler, drucker, seiten, von, bis, Auftrag.ersteSeite, schriften);
}

bool DruckauftragLaeuft() { return Auftrag.maler != nullptr; }

// Makes sure a job runs and returns its measures in printer pixels. With a job already open there
// is no dialog and no new counter window; `seiten` is then ignored and only the measures are
// filled. On false the output values are untouched. Both line heights get the same value.
bool DruckauftragStarten(int& zeilenHoehe, int& zeilenHoehe2, int& seitenBreite, int& seitenHoehe, int seiten)
{
    if (!DruckauftragLaeuft()) {
        auto drucker = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (!DruckDialogAusfuehren(*drucker, 1, std::max(1, seiten)))
            return false;
        ZaehlfensterOeffnen(QStringLiteral("\r\nEs wird gedruckt !\r\nAbbrechen mit Taste !"), 3,
                            {QStringLiteral("Anzahl Kopien:"), QStringLiteral("Laufende Kopie:"),
                             QStringLiteral("Laufende Seite:")});
        // The order of the values follows the three labels given to the counter window: copies,
        // current copy, current page.
        ZaehlerWerte[0] = drucker->copyCount();
        ZaehlerWerte[1] = 1;
        ZaehlerWerte[2] = 1;
        ZaehlerAnzeigen();
        auto maler = std::make_unique<QPainter>();
        // Printer and painter stay local until begin has succeeded. A failure therefore leaves
        // Auftrag without a painter, DruckauftragLaeuft stays false, and the counter window opened
        // above is closed before the message.
        if (!maler->begin(drucker.get())) {
            ZaehlfensterSchliessen();
            Auftrag.ersteSeite = true;
            MeldungImmer(QStringLiteral("Der Druckauftrag kann nicht gestartet werden."), 1);
            return false;
        }
        Auftrag.drucker = std::move(drucker);
        Auftrag.maler = std::move(maler);
        Auftrag.ersteSeite = true;
    }
    // Measured against the printer, since the same font has far more pixels per line there than on
    // the screen. The painter's current font counts, which an earlier call on the job may have
    // changed.
    const QFontMetrics m(Auftrag.maler->font(), Auftrag.drucker.get());
    zeilenHoehe = zeilenHoehe2 = m.height();
    seitenBreite = Auftrag.drucker->width();
    seitenHoehe = Auftrag.drucker->height();
    return true;
}

void DruckauftragBeenden()
{
    // The next print starts on its first page, whether this job printed, failed or never ran.
    Auftrag.ersteSeite = true;
    if (!DruckauftragLaeuft())
        return;
    // Ending the painter completes the last page, so it must come first; the printer may be
    // released only when no painter is active on it.
    Auftrag.maler->end();
    Auftrag.maler.reset();
    Auftrag.drucker.reset();
    ZaehlfensterSchliessen();
}

void GridDruckvorschau(const QString& titel, QTableView* grid)
{
    if (!grid || !grid->model())
        return;
    QPrinter drucker(QPrinter::HighResolution);
    // Adds up the visible columns from a start of 1: columns of 100 and 200 pixels with a hidden
    // third give 301. GridSeiteEinrichten picks the orientation from this sum.
    int breite = 1;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        if (!grid->isColumnHidden(c))
            breite += grid->columnWidth(c);
    GridSeiteEinrichten(drucker, breite);
    drucker.setDocName(DruckTitelMitZeit(titel));
    Vorschau(drucker, Kopf(titel, true) + TabellenHtml(grid), grid->font());
}

void StringGridDrucken(const QString& titel, QTableView* grid) { GridDruckvorschau(titel, grid); }

void MemoDruckvorschau(const QString& titel, const QStringList& memo, const QFont& schrift)
{
    if (memo.isEmpty()) {
        MeldungImmer(QStringLiteral("Memo ist leer, kein Ausdruck möglich !"), 1);
        return;
    }
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setPageSize(QPageSize(QPageSize::A4));
    drucker.setPageOrientation(QPageLayout::Portrait);
    // The pre element keeps the spaces and line ends of the memo, so text aligned by blanks stays
    // aligned in a fixed-pitch font.
    QString inhalt = Kopf(titel, false) + QStringLiteral("<pre>");
    for (const QString& z : memo)
        inhalt += Html(z) + u'\n';
    Vorschau(drucker, inhalt + QStringLiteral("</pre>"), schrift);
}

void MemoDrucken(bool, QPrinter*, int, const QStringList& memo, int, const QString& titel, const QFont& schrift)
{
    MemoDruckvorschau(titel, memo, schrift);
}

namespace {

// The memo as a document with the page head line and the title.
QString MemoMitKopf(const QString& titel, const QStringList& memo)
{
    QString inhalt = Kopf(titel, true) + QStringLiteral("<pre>");
    for (const QString& z : memo)
        inhalt += Html(z) + u'\n';
    return inhalt + QStringLiteral("</pre>");
}

} // namespace

void MemoMitSeitenkopfDrucken(const QString& titel, const QStringList& memo, const QFont& schrift)
{
    QPrinter drucker(QPrinter::HighResolution);
    // Unlike MemoDruckvorschau there is no test for an empty memo: the preview then shows head
    // line and title alone.
    Vorschau(drucker, MemoMitKopf(titel, memo), schrift);
}

void MemoAufDruckerDrucken(QPrinter& drucker, const QString& titel, const QStringList& memo, const QFont& schrift)
{
    DokumentDrucken(&drucker, MemoMitKopf(titel, memo), schrift);
}

void BildDruckvorschau(const QString& titel, const QImage& bild)
{
    if (bild.isNull())
        return;
    QPrinter drucker(QPrinter::HighResolution);
    DruckVorschauZeigen(drucker, [&](QPrinter* p) {
        // The painter lives inside the callback so that its destructor finishes the page before
        // the preview goes on. A second painter on the same printer could not begin while this one
        // is active.
        QPainter maler(p);
        const QRect seite = maler.viewport();
        const int h = maler.fontMetrics().height();
        maler.drawText(QPoint(0, h), DruckKopfzeile(false));
        maler.drawText(QPoint(0, 2 * h), DruckTitelMitZeit(titel));
        // Two text lines have their baselines at h and 2h, and the picture starts at 3h. On a page
        // of 4000 x 6000 with h = 100 the free area is 4000 x 5700; a picture of 800 x 600 is
        // scaled by 5 to 4000 x 3000, so small pictures are enlarged too.
        const QRect ziel(0, 3 * h, seite.width(), seite.height() - 3 * h);
        const QSize passend = bild.size().scaled(ziel.size(), Qt::KeepAspectRatio);
        maler.drawImage(QRect(ziel.topLeft(), passend), bild);
    });
}

void DBGridDrucken(QTableView* grid, const QString& titel, bool vorschau)
{
    if (!grid || !grid->model())
        return;
    QPrinter drucker(QPrinter::HighResolution);
    // One content serves both ways, so preview and paper show the same rows and the same title
    // time.
    const QString inhalt = Kopf(titel, true) + TabellenHtml(grid);
    if (vorschau) {
        Vorschau(drucker, inhalt, grid->font());
        return;
    }
    if (DruckDialogAusfuehren(drucker, 1, 1))
        DokumentDrucken(&drucker, inhalt, grid->font());
}

void BaumDrucken(QTreeWidget* baum)
{
    if (!baum)
        return;
    std::vector<TBaumKnoten> knoten;
    // The iterator visits parents before their children, collapsed branches included, which is the
    // order in which BaumLayout receives the nodes. The level is 1 plus the number of ancestors: a
    // top node has 1, its grandchild 3.
    for (QTreeWidgetItemIterator it(baum); *it; ++it) {
        int ebene = 1;
        for (QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent())
            ++ebene;
        knoten.push_back({ebene, (*it)->text(0)});
    }
    const int seiten = BaumSeitenzahl(int(knoten.size()));
    // Auftrag holds a single job, so an open one is finished before the tree sets up its own. This
    // happens ahead of the dialog; cancelling there does not bring the earlier job back.
    if (DruckauftragLaeuft())
        DruckauftragBeenden();
    QPrinter* drucker = nullptr;
    {
        auto neu = std::make_unique<QPrinter>(QPrinter::HighResolution);
        neu->setPageOrientation(QPageLayout::Portrait);
        if (!DruckDialogAusfuehren(*neu, 1, std::max(1, seiten)))
            return;
        ZaehlfensterOeffnen(QStringLiteral("\r\nEs wird gedruckt !\r\nAbbrechen mit Taste !"), 3,
                            {QStringLiteral("Anzahl Kopien:"), QStringLiteral("Laufende Kopie:"),
                             QStringLiteral("Laufende Seite:")});
        auto maler = std::make_unique<QPainter>();
        if (!maler->begin(neu.get())) {
            ZaehlfensterSchliessen();
            MeldungImmer(QStringLiteral("Der Druckauftrag kann nicht gestartet werden."), 1);
            return;
        }
        Auftrag.drucker = std::move(neu);
        Auftrag.maler = std::move(maler);
        Auftrag.ersteSeite = true;
        // A borrowed pointer into Auftrag, valid until DruckauftragBeenden below releases the
        // printer.
        drucker = Auftrag.drucker.get();
    }
    QPainter& maler = *Auftrag.maler;
    // The font must be on the painter before the metrics are taken, because the layout positions
    // are worked out from them. SeitenMalen then uses this font for operations that name none.
    maler.setFont(baum->font());
    const QFontMetrics m(maler.font(), drucker);
    TBaumMasse masse;
    masse.zeilenhoehe = m.height();
    // The indent per level follows the font: a line height of 50 gives 150.
    masse.tabBreite = 3 * masse.zeilenhoehe;
    masse.linkerRand = DruckRandLinks();
    masse.obererRand = DruckRandOben();
    masse.zeichenBreite = m.horizontalAdvance(u'M');
    DruckSeitenZaehler = 0;
    ZaehlerWerte[0] = 1;
    ZaehlerWerte[1] = 1;
    ZaehlerWerte[2] = 1;
    ZaehlerAnzeigen();
    // Only an abort during this print stops it, not one that earlier work left.
    AbbruchVorStartVerwerfen();
    // Latches the abort: once AbbruchPruefen has said yes, it is not asked again and the answer
    // stays yes, so the test after the print still knows about it.
    bool abgebrochen = false;
    const std::vector<TDruckSeite> layout = BaumLayout(
        knoten, masse, [] { return DruckKopfzeile(true); },
        [&abgebrochen] { return abgebrochen = abgebrochen || AbbruchPruefen(); });
    // The whole layout is finished before painting starts. After an abort the pages BaumLayout
    // returned are still painted; the message comes last, when job and counter window are closed.
    SeitenAusgeben(maler, *drucker, layout, drucker->fromPage(), drucker->toPage());
    DruckauftragBeenden();
    if (abgebrochen)
        AbbruchMelden();
}

void MemoAufDruckerAusgeben(bool voll, bool neueSeite, const QStringList& memo, const QFont& schrift)
{
    // Only needed to call DruckauftragStarten; the layout below measures with `schrift` instead.
    int h1 = 0, h2 = 0, breite = 0, hoehe = 0;
    if (!DruckauftragLaeuft()) {
        if (!DruckauftragStarten(h1, h2, breite, hoehe, 1))
            return;
    }
    QPainter& maler = *Auftrag.maler;
    // The font stays on the job's painter after this call, so a later DruckauftragStarten on the
    // same job returns the line height of `schrift`.
    maler.setFont(schrift);
    const QFontMetrics m(schrift, Auftrag.drucker.get());
    const TMemoDruck d = MemoDruckLayout(voll, neueSeite, memo, Auftrag.drucker->width(), m.height(),
                                         DruckKopfzeile(false), BenutzerAngabenText());
    // With nothing to print the job remains open, the page is not advanced and the first-page flag
    // keeps its value.
    if (d.operationen.empty())
        return;
    // The page feed is made here and not in SeitenMalen, because memo lines may continue on a page
    // already begun. If the flag is false and a new page is wanted, newPage runs once; setting the
    // flag to true below prevents a second feed, and SeitenMalen resets it to false after
    // painting.
    if (d.neueSeite && !Auftrag.ersteSeite)
        Auftrag.drucker->newPage();
    Auftrag.ersteSeite = true; // the lines go on the current page
    SeitenAusgeben(maler, *Auftrag.drucker, {d.operationen});
}

void TabelleDrucken(const QString& titel, QTableView* grid, bool einzelJob)
{
    if (!grid || !grid->model())
        return;
    DruckEinstellungen(u'R');
    // Only an abort during this print stops it, not one that earlier work left.
    AbbruchVorStartVerwerfen();
    QAbstractItemModel* modell = grid->model();
    std::vector<bool> sichtbar;
    for (int c = 0; c < modell->columnCount(); ++c) {
        const QRect r = grid->visualRect(modell->index(0, c));
        // Only columns lying wholly inside the viewport count. In a viewport 500 pixels wide, a
        // column from 450 to 549 is not visible here.
        sichtbar.push_back(r.isValid() && grid->viewport()->rect().contains(r));
    }
    if (ErsteSichtbareKopfspalte(sichtbar) < 0) {
        Meldung(TabelleZuBreitText(), 1);
        return;
    }
    int h1 = 0, h2 = 0, breite = 0, hoehe = 0;
    if (!DruckauftragStarten(h1, h2, breite, hoehe, 1))
        return;
    QPainter& maler = *Auftrag.maler;
    const QFontMetrics m(maler.font(), Auftrag.drucker.get());
    TModellZellenTabelle tabelle(*modell, false);
    TTabellenDruckMasse masse;
    for (int c = 0; c < modell->columnCount(); ++c)
        masse.spaltenBreiten.push_back(grid->columnWidth(c));
    // The height of the first row stands for all rows of the print.
    masse.zeilenHoehe = grid->rowHeight(0);
    masse.festeZeilen = 1;
    // On a shared job the place of the grid in its window goes into the layout as origin, so
    // several tables of one window can keep their arrangement.
    if (!einzelJob) {
        const QPoint p = grid->mapTo(grid->window(), QPoint(0, 0));
        masse.ursprungX = p.x();
        masse.ursprungY = p.y();
    }
    // The lower bound of 1 keeps the divisions below defined. With 96 dpi on the screen and 1200
    // on the printer the factor is 12.5, so a column of 80 pixels becomes 1000.
    const double bildschirmX = std::max(1, grid->logicalDpiX()), bildschirmY = std::max(1, grid->logicalDpiY());
    masse.faktorX = Auftrag.drucker->logicalDpiX() / bildschirmX;
    masse.faktorY = Auftrag.drucker->logicalDpiY() / bildschirmY;
    masse.seitenBreite = breite;
    masse.seitenHoehe = hoehe;
    masse.untererRand = DruckRandUnten();
    masse.textHoehe = m.height();
    masse.liRandMM = LiRandMM;
    masse.obRandMM = ObRandMM;
    masse.zeilenProSeite = ZeilenProSeite;
    DruckSeitenZaehler = 0;
    bool abgebrochen = false;
    const auto seiten = TabellenDruckLayout(
        tabelle, titel, masse, [] { return DruckKopfzeile(true); },
        [&abgebrochen] { return abgebrochen = abgebrochen || AbbruchPruefen(); });
    SeitenAusgeben(maler, *Auftrag.drucker, seiten, Auftrag.drucker->fromPage(), Auftrag.drucker->toPage());
    // Without `einzelJob` the job stays open for further output, and the caller has to end it with
    // DruckauftragBeenden.
    if (einzelJob)
        DruckauftragBeenden();
    if (abgebrochen)
        AbbruchMelden();
}

// ---- grid print with the print presets of a result table ----

TGridDruckSatz GridDruckVorgabenSetzen(const QString& analysetext, const QFont& gridSchrift)
{
    TGridDruckSatz satz;
    satz.texte = GridDruckVorgabenBilden(analysetext, BenutzerAngabenText(), DruckKopfzeile(false));
    satz.textSchrift = gridSchrift;
    satz.festeSchrift = BenutzerQFont(1);
    satz.zellSchrift = BenutzerQFont(2);
    return satz;
}

void GridSeiteEinrichten(QPrinter& drucker, int gridBreite)
{
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    const int seite = a4.fullRectPixels(96).width();
    const bool quer = GridQuerformat(gridBreite, seite);
    const QPageLayout alt = drucker.pageLayout();
    QMarginsF r = alt.margins();
    // When the orientation changes, left trades with top and right with bottom: left 10, top 20,
    // right 30, bottom 40 become left 20, top 10, right 40, bottom 30. The units of the old layout
    // are passed on, since the numbers mean nothing without them.
    if ((alt.orientation() == QPageLayout::Landscape) != quer)
        r = QMarginsF(r.top(), r.left(), r.bottom(), r.right());
    drucker.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                      quer ? QPageLayout::Landscape : QPageLayout::Portrait, r,
                                      alt.units()));
}

std::vector<TDruckSeite> GridDruckSeiten(QPrinter& drucker, const TZellenTabelle& tabelle,
                                         const std::vector<int>& spaltenBreiten, int dpi,
                                         const TGridDruckSatz& satz,
                                         const std::function<bool()>& abbruch)
{
    // Screen pixels to printer pixels: 1200 over 96 gives 12.5, so the inset below is 25 and a
    // column needs 75 more than its longest text.
    const double faktor = double(drucker.logicalDpiX()) / std::max(1, dpi);
    TGridSeitenMasse m;
    m.seitenBreite = drucker.width();
    m.seitenHoehe = drucker.height();
    const QFontMetrics fest(satz.festeSchrift, &drucker), zelle(satz.zellSchrift, &drucker),
        text(satz.textSchrift, &drucker);
    m.einzug = int(std::lround(2 * faktor));
    m.festeZeilen = tabelle.FixedRows();
    // A column is as wide as on the screen, and wide enough for its longest printed line.
    for (int c = 0; c < std::min(tabelle.ColCount(), int(spaltenBreiten.size())); ++c) {
        int b = int(std::lround(spaltenBreiten[size_t(c)] * faktor));
        // Every row is measured, with the fixed font for head rows and the cell font for the rest.
        // A cell counts with its first 2600 characters and each of its lines with 255, which
        // bounds the work for very long texts.
        for (int r = 0; r < tabelle.RowCount(); ++r)
            for (const QString& z : tabelle.Zelle(c, r).left(2600).split(u'\n'))
                b = std::max(b, (r < m.festeZeilen ? fest : zelle).horizontalAdvance(z.left(255))
                                    + 3 * m.einzug);
        // No column may be wider than the page.
        m.spaltenBreiten.push_back(std::min(b, m.seitenBreite));
    }
    // A row takes the taller of the two cell fonts plus a fifth: heights of 160 and 150 give 192.
    m.zeilenHoehe = int(std::lround(1.2 * std::max(fest.height(), zelle.height())));
    m.textHoehe = int(std::lround(1.2 * text.height()));
    return GridSeitenLayout(tabelle, satz.texte, m, abbruch);
}

namespace {

// The fonts of the grid print in the order of `TGridDruckSchrift`.
std::vector<QFont> GridSchriften(const TGridDruckSatz& satz)
{
    // SeitenMalen uses the font number of an operation as index into this list, so 0 is the text
    // font, 1 the fixed one and 2 the cell font. Another order would print in the wrong fonts
    // without an error.
    return {satz.textSchrift, satz.festeSchrift, satz.zellSchrift};
}

// Paints the pages in the printer's range; false with a message when the printer does not start.
bool GridSeitenMalen(QPrinter& drucker, const std::vector<TDruckSeite>& seiten,
                     const TGridDruckSatz& satz)
{
    QPainter maler;
    if (!maler.begin(&drucker)) {
        MeldungImmer(QStringLiteral("Der Druckauftrag kann nicht gestartet werden."), 1);
        return false;
    }
    // A flag of its own, because this print does not belong to the job in Auftrag and must not
    // move that job's pages.
    bool erste = true;
    SeitenMalen(maler, drucker, seiten, drucker.fromPage(), drucker.toPage(), erste,
                GridSchriften(satz));
    return maler.end();
}

} // namespace

void GridVorschauMitVorgaben(QPrinter& drucker, const TZellenTabelle& tabelle,
                             const std::vector<int>& spaltenBreiten, int dpi,
                             const TGridDruckSatz& satz)
{
    drucker.setDocName(satz.texte.linkTitel);
    DruckVorschauZeigen(drucker, [&](QPrinter* p) {
        QPainter maler(p);
        bool erste = true;
        // The pages are laid out inside the callback, since paper and orientation can change in
        // the preview and the column widths and page breaks depend on them.
        const auto seiten = GridDruckSeiten(*p, tabelle, spaltenBreiten, dpi, satz);
        SeitenMalen(maler, *p, seiten, 1, 1 << 30, erste, GridSchriften(satz));
    });
}

bool GridDruckenMitVorgaben(QPrinter& drucker, const TZellenTabelle& tabelle,
                            const std::vector<int>& spaltenBreiten, int dpi,
                            const TGridDruckSatz& satz)
{
    drucker.setDocName(satz.texte.linkTitel);
    // The caller's printer may still carry a range from an earlier print. Resetting it makes "all
    // pages" the starting choice; 0 to 0 is what SeitenMalen reads as no limit.
    drucker.setPrintRange(QPrinter::AllPages);
    drucker.setFromTo(0, 0);
    // This first layout only supplies the page count for the dialog, say 7 for a range of 1..7;
    // its pages are not painted.
    const int seiten = int(GridDruckSeiten(drucker, tabelle, spaltenBreiten, dpi, satz).size());
    if (!DruckDialogAusfuehren(drucker, 1, std::max(1, seiten)))
        return false;
    // The dialog may have changed paper or orientation. Only a key pressed now stops the print,
    // not the status an earlier calculation left.
    const auto seitenJetzt =
        GridDruckSeiten(drucker, tabelle, spaltenBreiten, dpi, satz, [] { return EscGedrueckt(); });
    return GridSeitenMalen(drucker, seitenJetzt, satz);
}
