#pragma once
// Resets the globals of the reports around a test (module, chart item, row texts, ports, the
// statistics core) and reads report documents back as a list of paragraphs and tables.

#include "zipteil.h"
#include "aktionsmodul.h"
#include "datenbasis.h"
#include "dienstoptionen.h"
#include "modellvorgaben.h"
#include "werkzeuge.h"
#include "dienstattrappen.h"
#include "grafikelement.h"
#include "grafzeichnen.h"
#include "reportdokument.h"
#include "reporttext.h"
#include "statistik_fixture.h"
#include "stilvorlage.h"

#include <QFile>
#include <QPainter>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextTable>
#include <memory>
#include <ostream>
#include <vector>

// Readable texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

class ReportsTest : public StatistikTest {
protected:
    void SetUp() override {
        StatistikTest::SetUp();
        attrappen = std::make_unique<DienstAttrappen>();
        zuruecksetzen();
        ReportsInitialisieren();
    }
    void TearDown() override {
        ReportsFinalisieren();
        zuruecksetzen();
        attrappen.reset();
        StatistikTest::TearDown();
    }
    static void zuruecksetzen() {
        ReportsFinalisieren();
        ErgebnisZeilentexteLeeren();
        ReportGrafikBild.zuruecksetzen();
        GrafikMalen.zuruecksetzen();
        ReportFehlerMeldung.zuruecksetzen();
        HerstellerName = QStringLiteral("KXV Orlenz");
        HerstellerWebadresse.clear();
        DienstOptionen = TDienstOptionen{};
        GrafikExportGroesseSetzen(false);
        DatenBasisFinalisieren();
        DiagnoseText.clear();
    }

    std::unique_ptr<DienstAttrappen> attrappen;
};

// One top-level item of a report: a paragraph ('P'), a rule ('R') or a table ('T').
struct TEintrag {
    char art = 'P';
    QString text;       // paragraph text (line breaks as U+2028)
    int stil = -1;      // text style of the first run (of the paragraph's own format when empty)
    int absatz = -1;    // paragraph style
    QTextTable* tabelle = nullptr;
};

inline int BlockStil(const QTextBlock& b) {
    for (auto it = b.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().hasProperty(TextStilEigenschaft))
            return it.fragment().charFormat().intProperty(TextStilEigenschaft);
    return b.charFormat().hasProperty(TextStilEigenschaft)
               ? b.charFormat().intProperty(TextStilEigenschaft)
               : -1;
}

// The items of a report; the empty paragraph a document keeps after a table is left out.
inline std::vector<TEintrag> Eintraege(const QTextDocument& doc) {
    std::vector<TEintrag> liste;
    for (auto it = doc.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (auto* t = qobject_cast<QTextTable*>(it.currentFrame())) {
            liste.push_back({'T', {}, -1, -1, t});
            continue;
        }
        const QTextBlock b = it.currentBlock();
        if (!b.isValid()) continue;
        const QTextBlockFormat f = b.blockFormat();
        if (!f.hasProperty(AbsatzStilEigenschaft) && b.text().isEmpty()) continue;
        const char art = f.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth) ? 'R' : 'P';
        liste.push_back({art, b.text(), BlockStil(b), f.intProperty(AbsatzStilEigenschaft), nullptr});
    }
    return liste;
}

// The plain text of a cell (paragraphs joined by "\n").
inline QString Zelle(QTextTable* t, int z, int s) {
    QTextCursor c = t->cellAt(z, s).firstCursorPosition();
    c.setPosition(t->cellAt(z, s).lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return c.selectedText().replace(QChar::ParagraphSeparator, u'\n');
}

// A chart that paints a blue frame and a red diagonal as vectors.
class TTestGrafik : public TReportGrafik {
public:
    bool Zeichnen(QPainter& maler, const QRectF& r, int) const override {
        ++gezeichnet;
        maler.setPen(QPen(Qt::blue, 2));
        maler.drawRect(r);
        maler.setPen(QPen(Qt::red, 3));
        maler.drawLine(r.topLeft(), r.bottomRight());
        return true;
    }
    mutable int gezeichnet = 0;
    int angepasst = 0;
    void YAchseAnpassen() override { ++angepasst; }
};

