#include "dashboardfenster.h"

#include "auswahldialoge.h"
#include "datumtext.h"
#include "grafikaussehen.h"
#include "grafikdatei.h"
#include "grafikframe.h"
#include "meldung.h"
#include "protokoll.h"
#include "stichprobendienste.h"
#include "werkzeuge.h"
#include "zvgrafikframe.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <cmath>

TDashboardForm* DashboardForm = nullptr;

namespace {

int FensterZaehler = 0;

} // namespace

namespace {

// Columns of the arranged grid: the square root of the count, rounded up.
int SpaltenAnzahl(int anzahl) {
    return std::max(1, int(std::ceil(std::sqrt(double(std::max(anzahl, 1))))));
}

} // namespace

QPoint DashboardRasterPlatz(int index, int anzahl) {
    const int spalten = SpaltenAnzahl(anzahl);
    return {index % spalten, index / spalten};
}

TDashboardForm::TDashboardForm(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Dashboard"));
    setObjectName(QStringLiteral("DashFrame") + QString::number(++FensterZaehler));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* spalte = new QVBoxLayout(this);
    auto* leiste = new QToolBar(this);
    auto knopf = [this, leiste](const QString& text, auto aktion) {
        leiste->addAction(text, this, aktion);
    };
    knopf(QStringLiteral("Grafiken anordnen"), [this] { Anordnen(); });
    knopf(QStringLiteral("Ausgewählte Grafik formatieren"),
          [this] { AusgewaehlteGrafikFormatieren(); });
    knopf(QStringLiteral("Alle Charts in Standarddarstellung"),
          [this] { AlleChartsinStandarddarstellung(); });
    knopf(QStringLiteral("Teechart-Datei hinzufügen"), [this] { TeeDateiHinzufuegen(); });
    knopf(QStringLiteral("Dashboard löschen"), [this] { DasboardReset(); });
    knopf(QStringLiteral("Schrift vergrößern"), [this] { DashboardfontAnpassen(-1); });
    knopf(QStringLiteral("Schrift verkleinern"), [this] { DashboardfontAnpassen(1); });
    knopf(QStringLiteral("Dashboard speichern"), [this] { DashboardTransfer(false); });
    knopf(QStringLiteral("Dashboard laden"), [this] { DashboardTransfer(true); });
    spalte->addWidget(leiste);
    cxPageControl1 = new QTabWidget(this);
    cxPageControl1->setTabPosition(QTabWidget::South);
    auto* seite1 = new QWidget;
    auto* s1 = new QVBoxLayout(seite1);
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(new QLabel(QStringLiteral("  Grafik auswählen")));
    cxComboBox1 = new QComboBox;
    kopf->addWidget(cxComboBox1, 1);
    s1->addLayout(kopf);
    board_ = new QWidget;
    raster_ = new QGridLayout(board_);
    s1->addWidget(board_, 1);
    cxPageControl1->addTab(seite1, QStringLiteral("Dashboard"));
    // The four single charts: the reliability-graphics frame without its own dashboard entries.
    auto* seite2 = new QWidget;
    cxPageControl1->addTab(seite2, QStringLiteral("Einzelgrafiken"));
    KomplexGrafikFrameErzeugen(false, MyZVGrafikFrame, seite2);
    MyZVGrafikFrame->DashboardAusschalten();
    MyZVGrafikFrame->InternenTitelZuweisen(QStringLiteral("Kennwertegrafik"));
    spalte->addWidget(cxPageControl1, 1);
    resize(1000, 700);
}

TDashboardForm::~TDashboardForm() {
    if (DashboardForm == this) DashboardForm = nullptr;
}

bool TDashboardForm::AddGrafik(const TGrafikModell& grafik, const QString& quelle) {
    if (!::AddGrafik(Dashboard, grafik, quelle)) return false;
    auto* frame = new TGrafikFrame(board_);
    frame->setObjectName(Dashboard.Board.back().Name);
    frame->setToolTip(quelle);
    frame->CustomChart = grafik;
    frame->Neuzeichnen();
    BoardFrames.push_back(frame);
    Anordnen();
    return true;
}

void TDashboardForm::EinzelAnzeigen() {
    for (size_t i = 0; i < Dashboard.Einzel.size(); ++i) {
        TGrafikFrame* f = MyZVGrafikFrame->GrafikFrames[i];
        if (!f) continue;
        f->CustomChart = Dashboard.EinzelBelegt[i] ? Dashboard.Einzel[i] : TGrafikModell();
        f->Neuzeichnen();
    }
}

void TDashboardForm::AddEinzelGrafik(const TGrafikModell& grafik) {
    ::AddEinzelGrafik(Dashboard, grafik);
    EinzelAnzeigen();
}

void TDashboardForm::Anordnen() {
    const int n = int(BoardFrames.size());
    for (int i = 0; i < n; ++i) {
        raster_->removeWidget(BoardFrames[size_t(i)]);
        const QPoint p = DashboardRasterPlatz(i, n);
        raster_->addWidget(BoardFrames[size_t(i)], p.y(), p.x());
        BoardFrames[size_t(i)]->show();
    }
    // Every used row and column of the grid gets the same share of the board.
    const QPoint letzte = DashboardRasterPlatz(std::max(n - 1, 0), n);
    const int spalten = SpaltenAnzahl(n);
    for (int k = 0; k < DashboardPlaetze; ++k) {
        raster_->setRowStretch(k, k <= letzte.y() ? 1 : 0);
        raster_->setColumnStretch(k, k < spalten ? 1 : 0);
    }
    raster_->activate();
    cxComboBox1->clear();
    cxComboBox1->addItems(ChartListe(Dashboard));
}

void TDashboardForm::DasboardReset() {
    for (TGrafikFrame* f : BoardFrames)
        delete f;
    BoardFrames.clear();
    ::DasboardReset(Dashboard);
    EinzelAnzeigen();
    Anordnen();
}

void TDashboardForm::DashboardfontAnpassen(int abzug) {
    ::DashboardfontAnpassen(Dashboard, abzug);
    for (size_t i = 0; i < BoardFrames.size(); ++i) {
        BoardFrames[i]->CustomChart = Dashboard.Board[i].Modell;
        BoardFrames[i]->Neuzeichnen();
    }
    EinzelAnzeigen();
}

bool TDashboardForm::AusgewaehlteGrafikFormatieren() {
    if (BoardFrames.empty()) return false;
    const int i = std::clamp(cxComboBox1->currentIndex(), 0, int(BoardFrames.size()) - 1);
    TGrafikFrame* frame = BoardFrames[size_t(i)];
    frame->EditorAnzeigen();
    Dashboard.Board[size_t(i)].Modell = frame->CustomChart;
    return true;
}

void TDashboardForm::AlleChartsinStandarddarstellung() {
    for (TBoardGrafik& g : Dashboard.Board)
        StandardAnsicht(g.Modell);
    for (size_t i = 0; i < Dashboard.Einzel.size(); ++i)
        if (Dashboard.EinzelBelegt[i]) StandardAnsicht(Dashboard.Einzel[i]);
    for (size_t i = 0; i < BoardFrames.size(); ++i) {
        BoardFrames[i]->CustomChart = Dashboard.Board[i].Modell;
        BoardFrames[i]->Neuzeichnen();
    }
    EinzelAnzeigen();
}

void TDashboardForm::DashboardSeiteAktivieren(int seite) {
    if (seite >= 1 && seite <= cxPageControl1->count()) cxPageControl1->setCurrentIndex(seite - 1);
}

bool TDashboardForm::DashboardTransfer(bool oeffnen) {
    const QString titel = QStringLiteral("Dashboard ") +
                          (oeffnen ? QStringLiteral(" öffnen") : QStringLiteral(" speichern"));
    const QString datei =
        DateiverweisDialog(oeffnen, titel, QStringLiteral("Dashboard-Dateien (*.DASH)|*.DASH"),
                           QStringLiteral("DASH"), QString(), 0);
    if (datei.isEmpty()) return false;
    QString fehler;
    if (!oeffnen) {
        if (QFileInfo::exists(datei) && !UeberschreibenBestaetigen(datei)) return false;
        return DashboardSpeichern(
            Dashboard, datei,
            DashKopfzeile(objectName(), DatumZeitText(JetztWert()), RechnerBenutzerPraefix()),
            fehler);
    }
    TDashKopf kopf;
    if (!DashboardKopfLesen(datei, kopf, fehler)) return false;
    if (FrageJaNein(kopf.Kopf + QStringLiteral("\r\n") + datei + QStringLiteral("\r\neinlesen?"))) {
        DasboardReset();
        QStringList uebersprungen;
        TDashboard geladen;
        DashboardLaden(geladen, datei, kopf, uebersprungen);
        for (const TBoardGrafik& g : geladen.Board)
            AddGrafik(g.Modell, g.Hinweis);
        Dashboard.Einzel = geladen.Einzel;
        Dashboard.EinzelBelegt = geladen.EinzelBelegt;
        Dashboard.DashBoardNummerEinzel = geladen.DashBoardNummerEinzel;
        EinzelAnzeigen();
    }
    Anordnen();
    return true;
}

void TDashboardForm::TeeDateiHinzufuegen() {
    const QString datei = DateiverweisDialog(true, QStringLiteral("Teechart-Datei hinzufügen"),
                                             QStringLiteral("Teechart-Dateien (*.TEE)|*.TEE"),
                                             QStringLiteral("TEE"), QString(), 0);
    if (datei.isEmpty() || !QFileInfo(datei).isFile()) return;
    const Word wahl = FrageMitAntworten(
        QStringLiteral("Tee-Datei hinzufügen als"),
        {QStringLiteral("Einzelgrafik"), QStringLiteral("Board-Grafik")}, {69, 68}, 68);
    if (wahl != 68 && wahl != 69) return;
    TGrafikModell m;
    QString meldung;
    if (!GrafikDateiLaden(datei, m, meldung)) return;
    if (wahl == 68) {
        AddGrafik(m, datei);
        DashboardSeiteAktivieren(1);
    } else {
        AddEinzelGrafik(m);
        DashboardSeiteAktivieren(2);
    }
}

bool DashboardAnzeigen(bool reset, const TGrafikModell* grafik, const QString& quelle,
                       bool einzel) {
    if (!DashboardForm) DashboardForm = new TDashboardForm;
    if (reset) DashboardForm->DasboardReset();
    if (grafik) {
        if (einzel) {
            DashboardForm->AddEinzelGrafik(*grafik);
            DashboardForm->DashboardSeiteAktivieren(2);
        } else {
            DashboardForm->AddGrafik(*grafik, quelle);
            DashboardForm->DashboardSeiteAktivieren(1);
        }
    } else if (FrageJaNein(QStringLiteral("Vorhandenes Dashboard einlesen?"))) {
        DashboardForm->DashboardTransfer(true);
    }
    DashboardForm->show();
    DashboardForm->raise();
    return true;
}

QString ChartQuellname(const TGrafikFrame& frame) {
    const QWidget* fenster = frame.window();
    if (fenster && fenster != &frame && !fenster->windowTitle().isEmpty())
        return fenster->windowTitle();
    return frame.CustomChart.Titel.Zeilen.join(u' ');
}

void DashboardUebernehmen(TGrafikFrame& frame, bool einzel) {
    DashboardAnzeigen(false, &frame.CustomChart, ChartQuellname(frame), einzel);
}
