// The chart frame's commands: the entries of the popup menu and the filter panel. The rules
// live in the chart routines (grafikbefehle.h and the look, axis and export routines); here
// they are bound to the entries and boxes.
#include "grafikframe.h"

#include "achsenanpassung.h"
#include "dateidialoge.h"
#include "grafikaussehen.h"
#include "grafikbilder.h"
#include "grafikdatei.h"
#include "grafikexport.h"
#include "grafikformat.h"
#include "grafrec.h"
#include "kritdialog.h"
#include "fenstergroesse.h"
#include "meldung.h"
#include "nachrichten.h"
#include "stringtabelle.h"
#include "zellentabelle.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

Port<bool(const TGrafikModell&, const TZellenSchrift&)>
    GrafikDatenInTabelle("GrafikDatenInTabelle", PortBedarf::Programm,
                         [](const TGrafikModell&, const TZellenSchrift&) { return false; });
Port<bool(const TGrafikModell&, bool)>
    GrafikInPraesentation("GrafikInPraesentation", PortBedarf::Programm,
                          [](const TGrafikModell&, bool) { return false; });

TDashboardUebergabe DashboardUebergabe;

Port<void(TGrafikFrame&, bool)> GrafikAnDashboard(
    "GrafikAnDashboard", PortBedarf::Vorgabe, [](TGrafikFrame& frame, bool einzel) {
        // The frame and both flags are stored before the message goes out, because the message
        // carries only its number and the receiver reads the rest from `DashboardUebergabe`.
        // `Frame` is a QPointer: it takes no ownership and turns null when the frame is destroyed.
        DashboardUebergabe.Frame = &frame;
        DashboardUebergabe.Erste = false;
        DashboardUebergabe.Einzel = einzel;
        HauptformNachricht(Nachricht::GrafikAnDashboard);
    });

namespace {
// At file scope, so one value serves all chart frames of the run: a file picked in one frame is
// the preset in the next frame's dialog.
QString letzteGrafikDatei; // last file of "TEE-Grafik laden"
QString letzteThemaDatei;  // last file of "Layout (Theme) laden und zuweisen"

// The memo's lines as a list of lines: a final line break starts no line of its own.
QStringList MemoZeilen(const QPlainTextEdit& memo) {
    // "a\nb\n" splits into "a", "b" and "", and the last is dropped, leaving two lines. An empty
    // memo splits into one empty string and so yields an empty list. Only one trailing empty line
    // goes: "a\n\n" keeps "a" and "".
    QStringList zeilen = memo.toPlainText().split(u'\n');
    if (!zeilen.isEmpty() && zeilen.last().isEmpty()) zeilen.removeLast();
    return zeilen;
}
} // namespace

void TGrafikFrame::FilterPanelAufbauen() {
    PanelGF3 = new QWidget;
    PanelGF3->setObjectName(QStringLiteral("PanelGF3"));
    auto* l = new QVBoxLayout(PanelGF3);
    auto* wahl = new QLabel(QStringLiteral("Filter"));
    wahl->setObjectName(QStringLiteral("PanelGFWahl"));
    l->addWidget(wahl);
    GrafikFilterMemo = new QPlainTextEdit;
    GrafikFilterMemo->setObjectName(QStringLiteral("GrafikFilterMemo"));
    GrafikFilterMemo->setToolTip(QStringLiteral("Filterwerte für\nGrafik vorgeben"));
    l->addWidget(GrafikFilterMemo, 1);
    auto* leiste = new QToolBar;
    leiste->setObjectName(QStringLiteral("ToolBar4"));
    // The action belongs to the toolbar, which becomes a child of the panel through the layout.
    // `FilterPanelVerbinden` therefore reaches it with a recursive `findChild` on the panel, by
    // the object name set below.
    QAction* loeschen = leiste->addAction(QStringLiteral("Filter aufheben"));
    loeschen->setObjectName(QStringLiteral("ToolButtonGFD"));
    loeschen->setToolTip(QStringLiteral("Grafik- und\nTabellenfilter\nlöschen"));
    QAction* anwenden = leiste->addAction(QStringLiteral("Filter anwenden"));
    anwenden->setObjectName(QStringLiteral("ToolButtonGFA"));
    anwenden->setToolTip(QStringLiteral("Grafik- und\nTabellenfilter\naktivieren"));
    l->addWidget(leiste);
    // The names are the keys by which `FilterBox` finds the boxes, so a change here must be
    // repeated at its callers. The start states are set while nothing is connected yet, so no
    // command runs during construction.
    const struct {
        const char* name;
        const char* text;
        bool an;
    } boxen[] = {{"cxCheckBoxAnonym", "Anonym", false}, {"cxCheckBoxVergleich", "Vergleich", false},
                 {"cxCheckBox1", "Y-Achse", true},      {"cxCheckBoxPareto", "Pareto", false},
                 {"cxCheckBox2", "Titel", true},        {"cxCheckBoxMark", "Marker", true}};
    for (const auto& b : boxen) {
        auto* box = new QCheckBox(QString::fromUtf8(b.text));
        box->setObjectName(QString::fromUtf8(b.name));
        box->setChecked(b.an);
        l->addWidget(box);
    }
    auto* pseudonym = new QLabel(QStringLiteral("Pseudonym"));
    pseudonym->setObjectName(QStringLiteral("Label1"));
    l->addWidget(pseudonym);
    Edit1 = new QLineEdit(QStringLiteral("Wert"));
    Edit1->setObjectName(QStringLiteral("Edit1"));
    pseudonym->setBuddy(Edit1);
    l->addWidget(Edit1);
}

QCheckBox* TGrafikFrame::FilterBox(const QString& name) const {
    // Null for an unknown name. The callers in this file use the result without a test, so they
    // need `FilterPanelAufbauen` to have run and the names to match its table.
    return PanelGF3->findChild<QCheckBox*>(name);
}

void TGrafikFrame::AmChart(const std::function<void(TGrafikModell&)>& befehl) {
    // The command changes the frame's own model in place and the drawing follows once at the end,
    // so several changes packed into one command cost one redraw.
    befehl(CustomChart);
    Neuzeichnen();
}

void TGrafikFrame::BefehleVerbinden() {
    const auto befehl = [this](const char* name, const std::function<void()>& tun) {
        // The menu must be filled before this runs: for a missing name, `operator[]` inserts a
        // null action and `connect` makes no connection.
        connect(eintraege_[QString::fromUtf8(name)], &QAction::triggered, this, tun);
    };
    // For routines that need nothing but the model. The inner lambda copies `this` and the
    // function pointer; `befehl` is held by reference only while connecting, as it no longer
    // exists when an entry is triggered.
    const auto amChart = [this, &befehl](const char* name, void (*routine)(TGrafikModell&)) {
        befehl(name, [this, routine] { AmChart(routine); });
    };
    befehl("ParetoLiniehinzufgen1", [this] { AmChart([](TGrafikModell& c) { ParetoDarstellung(c, 3); }); });
    befehl("GrafikinDashboardbernehmen1", [this] { GrafikAnDashboard(*this, false); });
    befehl("GrafikalsEinzelgrafikinDashboardbernehmen1", [this] { GrafikAnDashboard(*this, true); });
    // Bound to `toggled`, not `triggered`, so the flag and the axis also follow when code changes
    // the check.
    connect(eintraege_["XAchsealsDatumausgeben1"], &QAction::toggled, this, [this](bool an) {
        XAchseAlsDatum = an;
        AmChart([an](TGrafikModell& c) { XAchseAlsDatumSetzen(c, an); });
    });
    amChart("YAchseanpassen1", YAchseAnpassenOhneNull);
    amChart("YAchsebeiNullbeginnen1", YAchseAbNullAnpassen);
    befehl("RechteAchsenutzen1", [this] { AmChart([](TGrafikModell& c) { ZweiAchsenAufteilen(c, false); }); });
    amChart("NurlinkeYAchsenutzen1", NurLinkeAchse);
    befehl("Aufsteigend1", [this] { AmChart([](TGrafikModell& c) { ReihenSortieren(c, true); }); });
    befehl("Absteigend1", [this] { AmChart([](TGrafikModell& c) { ReihenSortieren(c, false); }); });
    befehl("Zahlenwerte1", [this] { AmChart([](TGrafikModell& c) { ParetoDarstellung(c, 1); }); });
    befehl("YWerteabsteigend1", [this] { AmChart([](TGrafikModell& c) { ParetoDarstellung(c, 2); }); });
    // The routine counts from 0, the entry names from 1: `eintrag` 0 belongs to "StatistikLinie1",
    // 10 to "StatistikLinie11". The temporary name may die after each pass because `befehl`
    // converts it at once and does not keep the pointer.
    for (int eintrag = 0; eintrag <= 10; ++eintrag) {
        const QByteArray name = "StatistikLinie" + QByteArray::number(eintrag + 1);
        befehl(name.constData(), [this, eintrag] {
            QAction* einzel = eintraege_["CheckBox3"];
            // Passed in as the state of the check and written back after the call, so that the
            // menu shows what the routine left in it.
            bool einzelreihe = einzel->isChecked();
            StatistikMenueAnwenden(CustomChart, eintrag, eintraege_["MarkerCheckBox"]->isChecked(),
                                   einzelreihe);
            einzel->setChecked(einzelreihe);
            Neuzeichnen();
        });
    }
    connect(eintraege_["Grafikfilterung"], &QAction::toggled, this, [this](bool an) {
        PanelGF3->setVisible(an);
        // A panel shown for the first time gets its room beside the chart.
        const QList<int> breiten = Splitter1->sizes();
        // Only a panel of width 0 gets room, so a width set by the user survives hiding and
        // showing. With sizes {800, 0} and a hint of 140 the panel takes the minimum of 160 and
        // the chart keeps 640; the chart's share never goes below 0.
        if (an && breiten.size() == 2 && breiten[1] == 0) {
            const int panel = std::max(PanelGF3->sizeHint().width(), 160);
            Splitter1->setSizes({std::max(breiten[0] - panel, 0), panel});
        }
    });
    connect(eintraege_["Grafikanonymisieren1"], &QAction::triggered, this, [this](bool an) {
        // The command toggles the check itself.
        QAction* a = eintraege_["Grafikanonymisieren1"];
        // Qt has already flipped the check when `triggered` arrives, so it is put back first. A
        // click on the unchecked entry gives `an` = true, the check returns to false, and
        // `GrafikAnonymisieren` toggles it to true. Without this step the two changes would cancel
        // out.
        const QSignalBlocker still(a);
        a->setChecked(!an);
        GrafikAnonymisieren();
    });
    befehl("Zoomenrckgngigmachen1", [this] { ChartView->chart()->zoomReset(); });
    amChart("Grafiktiteleinzeilig1", TitelEinzeilig);
    connect(eintraege_["MarkerCheckBox"], &QAction::triggered, this, [this] {
        // The new state comes from the chart, not from the click: if one series shows its marks,
        // they are switched off for the chart. `MarkerAbfrage` sets the entry's check to the old
        // state itself, hence the `setChecked` after it.
        const bool an = !MarkerAbfrage();
        eintraege_["MarkerCheckBox"]->setChecked(an);
        AmChart([an](TGrafikModell& c) { MarkenSichtbarSetzen(c, an); });
    });
    befehl("hemeladenundzuweisen1", [this] { ThemaLadenUndZuweisen(); });
    // Format files: a failure leaves the chart as it is and says nothing more.
    for (const bool laden : {true, false})
        befehl(laden ? "Formateinstellungenladen1" : "Formateinstellungenspeichern1", [this, laden] {
            try {
                TChartIni ini;
                // Loading works directly on the frame's model, so a redraw is needed, but only
                // when the load reports success. Saving leaves the drawing alone.
                ini.Chart = &CustomChart;
                if (laden) {
                    if (ini.teeFormatFromIni()) Neuzeichnen();
                } else {
                    ini.teeFormatInIni();
                }
            } catch (...) {
            }
        });
    amChart("Standardfontzuweisen2", StandardSchriftenGrafik);
    // The sign runs against the entry names: the entry for larger type passes -1, the one for
    // smaller type 1.
    befehl("Schriftvergrern1", [this] { AmChart([](TGrafikModell& c) { SchriftGroesseAendern(c, -1); }); });
    befehl("Schriftverkleinern1", [this] { AmChart([](TGrafikModell& c) { SchriftGroesseAendern(c, 1); }); });
    befehl("ReihenFarbenanpassen1", [this] { AmChart([](TGrafikModell& c) { FarbenKorrigieren(c, false, false); }); });
    // Both passes share one `AmChart`, so the chart is drawn only after the second.
    // "StandardfarbenfrReihen1" differs solely in the last argument of the first pass.
    befehl("NeueReiheFarben1", [this] {
        AmChart([](TGrafikModell& c) {
            FarbenKorrigieren(c, true, false);
            FarbenKorrigieren(c, false, false);
        });
    });
    befehl("StandardfarbenfrReihen1", [this] {
        AmChart([](TGrafikModell& c) {
            FarbenKorrigieren(c, true, true);
            FarbenKorrigieren(c, false, false);
        });
    });
    befehl("TEEGrafikladen1", [this] { TeeGrafikLaden(); });
    befehl("GrafikinZwischenablagekopieren2", [this] { GrafikInZwischenablageMetafile(CustomChart, false); });
    befehl("GrafikinStreamkopieren1", [this] { GrafikInAblage(Grafikablage, CustomChart); });
    befehl("DatenalsHTMLinZwischenablagekopieren1", [this] { ReihenDatenInZwischenablage(2, CustomChart); });
    befehl("DatenalsXLSinZwischenablagekopieren1", [this] { TeeChartDatentransfer(); });
    befehl("PowerpointFolien1", [this] { PowerpointFolie(); });
    FilterPanelVerbinden();
}

void TGrafikFrame::FilterPanelVerbinden() {
    const auto knopf = [this](const char* name) {
        return PanelGF3->findChild<QAction*>(QString::fromUtf8(name));
    };
    const auto box = [this](const char* name) { return FilterBox(QString::fromUtf8(name)); };
    connect(knopf("ToolButtonGFA"), &QAction::triggered, this, [this] { GrafikFiltern(); });
    connect(knopf("ToolButtonGFD"), &QAction::triggered, this, [this] {
        // With an empty memo the next run has no filter lines and starts again from the saved
        // chart; the comparison points still depend on the "Vergleich" box.
        GrafikFilterMemo->clear();
        GrafikFiltern();
        AktivesFormularNachricht(Nachricht::GrafikGefiltert);
    });
    connect(box("cxCheckBoxVergleich"), &QCheckBox::toggled, this, [this] {
        GrafikFiltern();
        AktivesFormularNachricht(Nachricht::GrafikGefiltert);
    });
    connect(box("cxCheckBoxAnonym"), &QCheckBox::toggled, this, [this](bool an) {
        if (AnonymiesierungAktiv) {
            // The echo of the running command: the axis values only, so the command remembers
            // the marks as they were before it.
            const bool y = FilterBox(QStringLiteral("cxCheckBox1"))->isChecked();
            AmChart([y](TGrafikModell& c) { c.Links.Beschriftung = y; });
            return;
        }
        QAction* a = eintraege_["Grafikanonymisieren1"];
        // The check is set to the opposite so that the toggle in `GrafikAnonymisieren` ends at
        // `an`. The box then already has that state and emits nothing, and `setChecked` on the
        // action does not emit `triggered`, so neither handler is entered again.
        a->setChecked(!an);
        GrafikAnonymisieren();
        const bool marker = FilterBox(QStringLiteral("cxCheckBoxMark"))->isChecked();
        AmChart([marker](TGrafikModell& c) { MarkenMitVorgabe(c, marker); });
    });
    connect(box("cxCheckBox1"), &QCheckBox::toggled, this, [this](bool y) {
        if (FilterBox(QStringLiteral("cxCheckBoxAnonym"))->isChecked()) {
            // While anonymised, the axis setting goes through the anonymising routine with the new
            // value instead of directly to the axis.
            AnonymeGrafik(true, y);
            AktivesFormularNachricht(Nachricht::GrafikGefiltert);
        } else {
            AmChart([y](TGrafikModell& c) { AchsenWerteAnzeigen(c, y); });
        }
    });
    connect(box("cxCheckBoxPareto"), &QCheckBox::toggled, this, [this](bool an) {
        if (an)
            ParetoDarstellung(CustomChart, 3);
        else
            ParetoEntfernen(CustomChart);
        StandardAchsenundFont();
    });
    connect(box("cxCheckBox2"), &QCheckBox::toggled, this, [this](bool an) { Titelanzeigeaktivieren(an); });
    connect(box("cxCheckBoxMark"), &QCheckBox::toggled, this,
            [this](bool an) { AmChart([an](TGrafikModell& c) { MarkenMitVorgabe(c, an); }); });
}

void TGrafikFrame::GrafikFiltern() {
    const QString name = objectName().isEmpty() ? QStringLiteral("GrafikFrame") : objectName();
    const QString datei = FilterSicherungsDatei(name);
    // Read before the call below, which is handed the counter.
    const bool erster = GrafikSpeichernummer == 0;
    QString meldung;
    if (!FilterAusgangsGrafik(CustomChart, datei, GrafikSpeichernummer, meldung)) {
        MeldungImmer(meldung, 1);
        return;
    }
    // Recorded only after the first run got past the backup step, so the name is not noted when
    // that step failed.
    if (erster) filterSicherung_ = datei;
    GrafikFilterAnwenden(CustomChart, MemoZeilen(*GrafikFilterMemo),
                         FilterBox(QStringLiteral("cxCheckBoxVergleich"))->isChecked());
    // The drawing and the data table are brought up to date before the message, so a receiver
    // finds the filtered state.
    Neuzeichnen();
    DatenToDatenGrid();
    AktivesFormularNachricht(Nachricht::GrafikGefiltert);
}

void TGrafikFrame::GrafikAnonymisieren() {
    if (!AnonymiesierungAktiv) {
        // Set before the check and the box change: `setChecked` on the box calls its handler at
        // once, and the flag makes that handler stop after the axis values instead of starting the
        // command again.
        AnonymiesierungAktiv = true;
        QAction* a = eintraege_["Grafikanonymisieren1"];
        a->setChecked(!a->isChecked());
        FilterBox(QStringLiteral("cxCheckBoxAnonym"))->setChecked(a->isChecked());
        AnonymeGrafik(a->isChecked(), FilterBox(QStringLiteral("cxCheckBox1"))->isChecked());
    }
    AnonymiesierungAktiv = false;
    Titelanzeigeaktivieren(FilterBox(QStringLiteral("cxCheckBox2"))->isChecked());
    AktivesFormularNachricht(Nachricht::GrafikGefiltert);
}

// The `::` is needed because the member hides the free function of the same name. Both directions
// use the same `LabelMerk`, from which the names are restored.
void TGrafikFrame::AnonymeGrafik(bool anonymisieren, bool yAchseAnzeigen) {
    ::AnonymeGrafik(CustomChart, LabelMerk, anonymisieren, yAchseAnzeigen, Edit1->text());
    Neuzeichnen();
}

void TGrafikFrame::ParetoAnzeigeAnpassen(bool pareto) {
    QCheckBox* box = FilterBox(QStringLiteral("cxCheckBoxPareto"));
    // `setChecked` emits `toggled` only on a change, and the box's handler does the work. For an
    // unchanged state, such as false on an unchecked box, the signal is emitted by hand, so the
    // setting is applied once either way.
    if (box->isChecked() != pareto) {
        box->setChecked(pareto); // applies it
        return;
    }
    emit box->toggled(pareto);
}

bool TGrafikFrame::TeeChartDatentransfer() {
    const QFont f = Panel2->font();
    TZellenSchrift schrift;
    schrift.name = f.family();
    // In points; QFont returns -1 here when the font was sized in pixels.
    schrift.groesse = f.pointSize();
    schrift.fett = f.bold();
    schrift.kursiv = f.italic();
    return GrafikDatenInTabelle(CustomChart, schrift);
}

void TGrafikFrame::PowerpointFolie() {
    Word ergebnis = 2;
    KritDialogAnzeigen(QStringLiteral("Exportgröße der Grafik"), QStringLiteral("Bildschirmgröße"),
                       QStringLiteral("Standardgröße"), QStringLiteral("Standardgröße anpassen"),
                       QString(), QString(), 1, 2, 3, 0, 0, ergebnis, 3);
    // Answer 1 makes the slide at screen size, 2 at the export size. Answer 3 first asks for the
    // export size and then continues like 2; if that is declined, no slide is made. Any other
    // answer ends at the next line.
    if (ergebnis == 3 && !GrafikExportGroesseVorgeben()) return;
    if (ergebnis < 1 || ergebnis > 3) return;
    GrafikInPraesentation(CustomChart, ergebnis == 1);
}

namespace {
// The file dialog of the chart and theme files; the chosen name, empty on cancel.
QString TeeDateiWaehlen(const char* titel, const QString& vorgabe) {
    return DateiverweisDialogAusfuehren(StringTabellenText(titel),
                                        StringTabellenText("TEE-Grafik-Dateien (*.tee)|*.tee"),
                                        QStringLiteral("TEE"), vorgabe, false);
}
} // namespace

void TGrafikFrame::TeeGrafikLaden() {
    // The answer replaces the remembered name before it is tested: a cancel leaves no preset for
    // the next dialog, while a file that fails to load stays the preset.
    letzteGrafikDatei = TeeDateiWaehlen("TEE-Grafik laden", letzteGrafikDatei);
    if (letzteGrafikDatei.isEmpty()) return;
    // Loaded into a separate model and moved over only on success, so a file that breaks off
    // halfway cannot leave a mixed chart.
    TGrafikModell neu;
    QString meldung;
    if (!GrafikDateiLaden(letzteGrafikDatei, neu, meldung)) {
        MeldungImmer(letzteGrafikDatei + QStringLiteral(": ") + meldung, 1);
        return;
    }
    CustomChart = std::move(neu);
    Neuzeichnen();
}

void TGrafikFrame::ThemaLadenUndZuweisen() {
    letzteThemaDatei = TeeDateiWaehlen("Teechart-Theme Datei zuweisen", letzteThemaDatei);
    if (letzteThemaDatei.isEmpty()) return;
    QString meldung;
    // Unlike `TeeGrafikLaden`, this hands over the frame's own model, so keeping the chart intact
    // on failure rests with `ThemaDateiLaden`.
    if (!ThemaDateiLaden(CustomChart, letzteThemaDatei, &meldung)) {
        MeldungImmer(letzteThemaDatei + QStringLiteral(": ") + meldung, 1);
        return;
    }
    Neuzeichnen();
}
