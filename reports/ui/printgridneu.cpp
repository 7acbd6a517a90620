/*
 * Turns the model behind DBGrid into either tab-separated lines or painted pages. PrintDialog
 * loads the options and fonts and then hands over to Print, which also works when called directly
 * with the fields set by the caller. Print first copies the model into string lists; the file
 * branch writes them and returns before a printer is opened. The paper branch measures fonts on
 * the printer, fixes the column edges once, lets GridDruckSeiten split the record indices into
 * pages and paints those inside FromPage to ToPage.
 */
#include "printgridneu.h"

#include "druckraender.h"
#include "dateiwerkzeuge.h"
#include "druckwerkzeuge.h"
#include "homeordner.h"
#include "inidatei.h"
#include "meldung.h"
#include "textcodec.h"
#include "werkzeuge.h"

#include <QAbstractItemModel>
#include <QDateTime>
#include <QFileInfo>
#include <QHeaderView>
#include <QPainter>
#include <QPrinter>
#include <QTableView>

TPrintGridNeu::TPrintGridNeu(QObject* eltern) : QObject(eltern) {}

// Missing ini entries count as true. Since PrintDialog calls this, values a caller put into FKopf,
// RowLines or ColLines before it are overwritten; a direct Print() keeps them.
void TPrintGridNeu::RandRead()
{
    TIniDatei ini(ProgrammIniDatei());
    FKopf = ini.ReadBool(QStringLiteral("Optionen"), QStringLiteral("FKopf"), true);
    RowLines = ini.ReadBool(QStringLiteral("Optionen"), QStringLiteral("FRowLines"), true);
    ColLines = ini.ReadBool(QStringLiteral("Optionen"), QStringLiteral("FColLines"), true);
}

void TPrintGridNeu::PrintDialog(const QString& Titel)
{
    Titelbez = Titel;
    RandRead();
    if (DBGrid) {
        LinesFont = DBGrid->font();
        TitleFont = HeaderFont = DBGrid->horizontalHeader()->font();
    }
    if (PrintToFile) {
        Print();
        return;
    }
    QPrinter drucker(QPrinter::HighResolution);
    const int saetze = DBGrid && DBGrid->model() ? DBGrid->model()->rowCount() : 0;
    // Rounds up to whole pages: 95 records at 40 per page give (95 + 39) / 40 = 3. No records
    // still give one page, and the inner max avoids a division by zero.
    const int seiten = std::max(1, (saetze + std::max(1, ZeilenProSeite) - 1) / std::max(1, ZeilenProSeite));
    if (!DruckDialogAusfuehren(drucker, 1, seiten))
        return;
    fp_ = drucker.fromPage();
    tp_ = drucker.toPage();
    // QPrinter reports 0 when no page range was chosen; FromPage and ToPage then keep their
    // values.
    if (fp_ > 0) {
        FromPage = fp_;
        ToPage = tp_;
    }
    Print();
}

bool TPrintGridNeu::Print()
{
    if (!DBGrid || !DBGrid->model()) {
        MeldungImmer(QStringLiteral("PrintGrid. DBGrid Property Was Not Specified."), 1);
        return false;
    }
    QAbstractItemModel* m = DBGrid->model();
    // Columns beyond the first 100 are left out, on paper and in the file alike.
    const int felder = std::min(m->columnCount(), 100);
    QStringList titel;
    for (int c = 0; c < felder; ++c)
        titel << m->headerData(c, Qt::Horizontal).toString();
    std::vector<QStringList> saetze;
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList s;
        for (int c = 0; c < felder; ++c)
            s << m->index(r, c).data().toString();
        saetze.push_back(s);
    }
    TGridDruckMasse masse;
    masse.zeilenProSeite = ZeilenProSeite;
    if (PrintToFile) {
        const QStringList zeilen = GridDruckTextdatei(saetze, titel, Header, masse);
        QString fehler;
        // An empty file name and a failed write end in the same message.
        if (PrintFileName.isEmpty() || !TextDateiZeilenSchreiben(PrintFileName, zeilen, true, &fehler)) {
            MeldungImmer(QStringLiteral("Error Creating Report."), 1);
            return false;
        }
        return true;
    }
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setDocName(PrintMgrTitle);
    if (!DruckDialogAusfuehren(drucker, FromPage, ToPage))
        return false;
    QPainter maler;
    if (!maler.begin(&drucker)) {
        MeldungImmer(QStringLiteral("Der Druckauftrag kann nicht gestartet werden."), 1);
        return false;
    }
    // The configured margins replace whatever the margin fields held before.
    LeftMargin = DruckRandLinks();
    TopMargin = DruckRandOben();
    RightMargin = DruckRandRechts();
    BottomMargin = DruckRandUnten();
    // Metrics taken on the printer give heights and widths in its own dots, the unit of all
    // painting below.
    const QFontMetrics zm(LinesFont, &drucker), tm(TitleFont, &drucker), km(HeaderFont, &drucker);
    const int abstand = VertAbstandBegrenzt(FVertGap);
    // The gap is a percentage on top of the font height: height 50 with a gap of 20 gives 60.
    masse.zeilenHoehe = zm.height() * (100 + abstand) / 100;
    masse.titelHoehe = tm.height() * (100 + abstand) / 100;
    masse.kopfHoehe = km.height();
    masse.obererRand = TopMargin;
    masse.untererRand = BottomMargin;
    masse.seitenHoehe = drucker.height();
    const int zeichen = std::max(zm.horizontalAdvance(u'O'), zm.horizontalAdvance(u'M')) * 103 / 100;
    // Column edges: the wider of the title and the grid column's characters.
    std::vector<int> rechts;
    int x = LeftMargin + (Border ? 1 : 0);
    const QFontMetrics gm(DBGrid->horizontalHeader()->font());
    for (int c = 0; c < felder; ++c) {
        // The screen width becomes a character count, which is then scaled by the printer's
        // character width: 120 pixels with an "M" of 12 give room for 10 characters.
        const int zeichenZahl = DBGrid->columnWidth(c) / std::max(1, gm.horizontalAdvance(u'M'));
        x += std::max(tm.horizontalAdvance(titel[c]), zeichenZahl * zeichen) + FHorizGap;
        rechts.push_back(x);
    }
    const auto seiten = GridDruckSeiten(int(saetze.size()), masse);
    bool erste = true;
    for (int s = 0; s < int(seiten.size()); ++s) {
        // FromPage and ToPage count from 1, s from 0.
        if (s + 1 < FromPage || s + 1 > ToPage)
            continue;
        // The painter starts on an open page, so a new one is needed only before the second
        // printed page; skipped pages leave no blank sheet.
        if (!erste)
            drucker.newPage();
        erste = false;
        const int kopfY = TopMargin + masse.kopfHoehe;
        maler.setFont(HeaderFont);
        maler.drawText(QPoint(LeftMargin, kopfY - km.descent()),
                       ProduktName + QStringLiteral("/") + QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm"))
                           + QStringLiteral("/") + Titelbez + QStringLiteral("-") + FPageNLabel + QString::number(s + 1));
        const int titelY = kopfY;
        maler.setFont(TitleFont);
        int links = LeftMargin + (Border ? 1 : 0);
        for (int c = 0; c < felder; ++c) {
            maler.drawText(QRect(links, titelY, rechts[size_t(c)] - links, masse.titelHoehe), Qt::AlignCenter, titel[c]);
            links = rechts[size_t(c)];
        }
        const int ersteZeile = titelY + masse.titelHoehe;
        maler.drawLine(LeftMargin, ersteZeile, rechts.empty() ? LeftMargin : rechts.back(), ersteZeile);
        maler.setFont(LinesFont);
        int zeile = 0;
        // Each page holds indices into saetze, while zeile counts the rows from the top of this
        // page.
        for (int i : seiten[size_t(s)]) {
            const int y = ersteZeile + zeile * masse.zeilenHoehe;
            links = LeftMargin + (Border ? 1 : 0);
            for (int c = 0; c < felder; ++c) {
                maler.drawText(QRect(links + FHorizGap, y, rechts[size_t(c)] - links, masse.zeilenHoehe),
                               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, saetze[size_t(i)][c]);
                links = rechts[size_t(c)];
            }
            ++zeile;
            if (RowLines)
                maler.drawLine(LeftMargin, y + masse.zeilenHoehe, rechts.empty() ? LeftMargin : rechts.back(),
                               y + masse.zeilenHoehe);
        }
        // Frame and column lines run down to the bottom margin, even on a page that is not full.
        const int unten = drucker.height() - BottomMargin;
        if (FKopf)
            maler.drawRect(QRect(QPoint(LeftMargin, FHeaderInTitle ? TopMargin : titelY),
                                 QPoint(rechts.empty() ? LeftMargin : rechts.back(), unten)));
        if (ColLines)
            for (int r : rechts)
                maler.drawLine(r, titelY, r, unten);
    }
    maler.end();
    return true;
}
