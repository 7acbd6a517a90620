/*
 * Builds the ribbon from the command tables: a title row with application menu, quick access and
 * tabs, and below it one page of groups per tab. Menu entries and buttons share the QAction
 * objects handed in by name, so a command behaves alike wherever it appears. The constructor
 * creates the two combo boxes before the groups, because GruppeBauen places them. The application
 * menu is filled each time it opens, and colours come from a style sheet that addresses the
 * widgets by object name.
 */
#include "ribbon.h"

#include "hauptfensterregeln.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

TSkinFarben SkinFarben(const QString& name) {
    // The name is checked first; whatever matches none of the three comparisons gets the green set
    // at the end, so the caller receives usable colours for any name.
    const QString n = SkinNameGueltig(name);
    if (n == QStringLiteral("Office2007Blue"))
        return {"#2b5797", "#eef3fa", "#b7c8e0", "#1e2a3a", "#f5f8fc"};
    if (n == QStringLiteral("Office2007Silver"))
        return {"#6d737d", "#f3f4f6", "#c5c9cf", "#25282c", "#f7f7f8"};
    if (n == QStringLiteral("Office2007Black"))
        return {"#2d2d30", "#e6e6e8", "#9a9aa0", "#1c1c1c", "#ededee"};
    return {"#3d7a3a", "#f0f6ee", "#b9d3b2", "#203020", "#f6f9f5"};
}

TRibbon::TRibbon(const QHash<QString, QAction*>& aktionen, QWidget* eltern)
    : QWidget(eltern), aktionen_(aktionen) {
    setObjectName(QStringLiteral("Ribbon"));
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);

    // Title row: application menu, quick access, tabs, document name.
    auto* kopf = new QWidget(this);
    kopf->setObjectName(QStringLiteral("RibbonKopf"));
    auto* kopfZeile = new QHBoxLayout(kopf);
    kopfZeile->setContentsMargins(4, 2, 8, 0);
    kopfZeile->setSpacing(6);
    AnwendungsKnopf = new QToolButton(kopf);
    AnwendungsKnopf->setObjectName(QStringLiteral("AnwendungsKnopf"));
    AnwendungsKnopf->setText(QStringLiteral("DUR-MEX"));
    AnwendungsKnopf->setPopupMode(QToolButton::InstantPopup);
    AnwendungsMenue = new QMenu(AnwendungsKnopf);
    AnwendungsKnopf->setMenu(AnwendungsMenue);
    connect(AnwendungsMenue, &QMenu::aboutToShow, this, &TRibbon::MenueFuellen);
    kopfZeile->addWidget(AnwendungsKnopf);

    Schnellzugriff = new QWidget(kopf);
    Schnellzugriff->setObjectName(QStringLiteral("Schnellzugriff"));
    Schnellzugriff->setToolTip(QStringLiteral("DUR-MEX"));
    auto* schnell = new QHBoxLayout(Schnellzugriff);
    schnell->setContentsMargins(0, 0, 0, 0);
    schnell->setSpacing(1);
    for (const QString& name : SchnellzugriffBefehle()) {
        auto* k = new QToolButton(Schnellzugriff);
        // Takes text, icon and tool tip from the action, so the command's own hint has to be set
        // after this call.
        k->setDefaultAction(aktionen.value(name));
        k->setToolButtonStyle(Qt::ToolButtonIconOnly);
        k->setAutoRaise(true);
        k->setIconSize(QSize(16, 16));
        if (const TBefehl* b = BefehlNachName(name); b && !b->hinweis.isEmpty())
            k->setToolTip(QString(b->hinweis).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        schnell->addWidget(k);
    }
    kopfZeile->addWidget(Schnellzugriff);
    // The quick-access bar's menu; only "Ribbon minimieren" is carried out by this ribbon.
    SchnellzugriffMenue = new QMenu(Schnellzugriff);
    SchnellzugriffMenue->setObjectName(QStringLiteral("SchnellzugriffMenue"));
    for (const char* text : {"Schnellzugriffsleiste konfigurieren", "Schellzugriffsleiste unter Ribbon anzeigen",
                             "Schellzugriffsleiste über Ribbon anzeigen", "Ribbon minimieren", "Weitere Befehle..."}) {
        QAction* a = SchnellzugriffMenue->addAction(QString::fromUtf8(text));
        a->setEnabled(false);
    }
    // Picks "Ribbon minimieren" by its position in the list above; an entry added before it shifts
    // the index.
    QAction* minimieren = SchnellzugriffMenue->actions().at(3);
    minimieren->setEnabled(true);
    minimieren->setCheckable(true);
    // The tick is set on opening, since a double click on a tab also folds the groups and the menu
    // would not know of it.
    connect(SchnellzugriffMenue, &QMenu::aboutToShow, this, [this, minimieren] { minimieren->setChecked(!GruppenSichtbar()); });
    connect(minimieren, &QAction::triggered, this, [this](bool an) { GruppenZeigen(!an); });
    Schnellzugriff->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Schnellzugriff, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { SchnellzugriffMenue->popup(Schnellzugriff->mapToGlobal(p)); });

    Tabs = new QTabBar(kopf);
    Tabs->setObjectName(QStringLiteral("RibbonTabs"));
    Tabs->setDrawBase(false);
    Tabs->setExpanding(false);
    kopfZeile->addWidget(Tabs);
    kopfZeile->addStretch(1);
    Dokumentname = new QLabel(kopf);
    Dokumentname->setObjectName(QStringLiteral("Dokumentname"));
    kopfZeile->addWidget(Dokumentname);
    spalte->addWidget(kopf);

    SkinListe = new QComboBox(this);
    SkinListe->setObjectName(QStringLiteral("SkinListe"));
    SkinListe->setFixedWidth(151);
    SkinListe->setToolTip(QStringLiteral("Layout"));
    DatenblattListe = new QComboBox(this);
    DatenblattListe->setObjectName(QStringLiteral("DatenblattListe"));
    DatenblattListe->setFixedWidth(204);
    DatenblattListe->setToolTip(QStringLiteral("Datenblatt auswählen"));

    Gruppen = new QStackedWidget(this);
    Gruppen->setObjectName(QStringLiteral("RibbonGruppen"));
    QString tab;
    QHBoxLayout* reihe = nullptr;
    for (const TRibbonGruppe& g : RibbonGruppen()) {
        // A new tab and page start whenever the tab name changes, so the table must keep the
        // groups of a tab together: A, A, B gives two pages, but A, B, A would give three. The
        // first name must not be empty, or reihe would still be null below.
        if (g.tab != tab) {
            tab = g.tab;
            Tabs->addTab(tab);
            auto* seite = new QWidget(Gruppen);
            reihe = new QHBoxLayout(seite);
            reihe->setContentsMargins(4, 3, 4, 3);
            reihe->setSpacing(4);
            reihe->addStretch(1);
            Gruppen->addWidget(seite);
        }
        // Inserted before the stretch at the end of the row, which keeps the groups on the left in
        // table order. With two groups present the count is 3, and the third goes to index 2.
        reihe->insertWidget(reihe->count() - 1, GruppeBauen(g, aktionen));
    }
    spalte->addWidget(Gruppen);
    // Tabs and pages are added in pairs, so the index of a tab is also the index of its page.
    connect(Tabs, &QTabBar::currentChanged, Gruppen, &QStackedWidget::setCurrentIndex);
    // A double click on a tab folds the groups away or shows them again.
    connect(Tabs, &QTabBar::tabBarDoubleClicked, this, [this] { GruppenZeigen(!GruppenSichtbar()); });
    SkinAnwenden(SkinNamen().first());
}

// Fills a grid of three rows column by column; zeile is the next free row and s the current
// column. Small commands and lists are stacked, a large command takes a whole column. For small,
// small, large, small the places are (0,0), (1,0), column 1 and (0,2).
QWidget* TRibbon::GruppeBauen(const TRibbonGruppe& gruppe, const QHash<QString, QAction*>& aktionen) {
    auto* rahmen = new QFrame(Gruppen);
    rahmen->setObjectName(QStringLiteral("RibbonGruppe"));
    auto* spalte = new QVBoxLayout(rahmen);
    spalte->setContentsMargins(4, 3, 4, 1);
    spalte->setSpacing(1);
    auto* raster = new QGridLayout;
    raster->setHorizontalSpacing(2);
    raster->setVerticalSpacing(0);
    int zeile = 0, s = 0;
    // Called right before placing, so a new column is begun only when something really goes into
    // it.
    const auto naechsteZelle = [&] {
        if (zeile == 3) {
            zeile = 0;
            ++s;
        }
    };
    for (const QString& name : gruppe.befehle) {
        // An entry with a leading bar is not a command but a caption with a combo box. "|Layout"
        // gets the skin list and any other text the data sheet list. Each list is a single widget,
        // so it can stand in only one group.
        if (name.startsWith(u'|')) {
            naechsteZelle();
            auto* feld = new QWidget(rahmen);
            auto* l = new QHBoxLayout(feld);
            l->setContentsMargins(2, 0, 2, 0);
            auto* beschriftung = new QLabel(name.mid(1), feld);
            l->addWidget(beschriftung);
            l->addWidget(name == QStringLiteral("|Layout") ? SkinListe : DatenblattListe);
            raster->addWidget(feld, zeile++, s);
            continue;
        }
        const TBefehl* b = BefehlNachName(name);
        auto* k = new QToolButton(rahmen);
        k->setDefaultAction(aktionen.value(name));
        k->setAutoRaise(true);
        k->setObjectName(name);
        if (b && !b->hinweis.isEmpty())
            k->setToolTip(QString(b->hinweis).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        // Entered before the visibility check, so Knopf also finds buttons that are hidden below.
        knoepfe_[name] = k;
        // A command not built into this program takes no place in the group.
        if (k->defaultAction() && !k->defaultAction()->isVisible()) {
            // Hidden explicitly, because a child outside the layout would otherwise appear in the
            // corner of the group. The visibility is looked at only here, while the group is being
            // built.
            k->hide();
            continue;
        }
        if (b && b->gross) {
            // Leaves a column already begun, even a full one; if the current column is still
            // empty, the large button uses it.
            if (zeile != 0) ++s;
            k->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            k->setIconSize(QSize(32, 32));
            k->setText(QString(b->caption).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
            k->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
            raster->addWidget(k, 0, s++, 3, 1);
            zeile = 0;
            continue;
        }
        naechsteZelle();
        k->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        k->setIconSize(QSize(16, 16));
        // A command missing from the table shows its bare name.
        k->setText(b ? EinzeiligerText(b->caption) : name);
        k->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        raster->addWidget(k, zeile++, s, Qt::AlignLeft);
    }
    spalte->addLayout(raster);
    // Takes up spare height, so the group titles sit at the bottom edge.
    spalte->addStretch(1);
    auto* titel = new QLabel(gruppe.caption, rahmen);
    titel->setObjectName(QStringLiteral("GruppenTitel"));
    titel->setAlignment(Qt::AlignCenter);
    spalte->addWidget(titel);
    return rahmen;
}

void TRibbon::MenueFuellen() {
    // Deletes the entries that belong to the menu, such as those of the recent files. Actions with
    // another owner are only taken out and can be added again.
    AnwendungsMenue->clear();
    const QStringList befehle = AnwendungsmenueBefehle();
    for (const QString& name : befehle) {
        // The two buttons of the menu's foot come after the recent files.
        if (name == QStringLiteral("ActionListeEntfernen") || name == QStringLiteral("ActionEnde"))
            continue;
        AnwendungsMenue->addAction(aktionen_.value(name));
    }
    AnwendungsMenue->addSection(QStringLiteral("Letzte Dateien"));
    int n = 0;
    for (const QString& datei : letzteDateien_) {
        // The ampersand makes the number the access key: the first file, say daten/welle.txt,
        // appears as 1 and welle.txt, with the full path in the tips.
        QAction* a = AnwendungsMenue->addAction(
            QStringLiteral("&%1  %2").arg(++n).arg(QFileInfo(datei).fileName()));
        a->setToolTip(datei);
        a->setStatusTip(datei);
        // Captures a copy of the path, so the entry stays valid when LetzteDateienSetzen replaces
        // the list.
        connect(a, &QAction::triggered, this, [this, datei] { emit dateiGewaehlt(datei); });
    }
    AnwendungsMenue->addSeparator();
    AnwendungsMenue->addAction(aktionen_.value(QStringLiteral("ActionListeEntfernen")));
    AnwendungsMenue->addAction(aktionen_.value(QStringLiteral("ActionEnde")));
}

void TRibbon::LetzteDateienSetzen(const QStringList& dateien) {
    letzteDateien_ = dateien;
    // Only an open menu needs refilling at once; a closed one is filled when it next opens.
    if (AnwendungsMenue->isVisible()) MenueFuellen();
}

void TRibbon::GruppenZeigen(bool zeigen) { Gruppen->setVisible(zeigen); }

// Asks whether the groups themselves were folded away; isVisible would also be false while the
// window is not shown.
bool TRibbon::GruppenSichtbar() const { return !Gruppen->isHidden(); }

QToolButton* TRibbon::Knopf(const QString& befehl) const { return knoepfe_.value(befehl); }

void TRibbon::SkinAnwenden(const QString& name) {
    const TSkinFarben f = SkinFarben(name);
    // Replaces the whole style sheet on each call. The selectors use the object names set in the
    // constructor and in GruppeBauen, so renaming a widget there loses its style. The places %1 to
    // %4 are filled with accent, surface, frame and text colour, in the order of the arguments.
    setStyleSheet(QStringLiteral(
        "#RibbonKopf { background: %1; }"
        "#RibbonKopf QLabel#Dokumentname { color: white; font-weight: bold; }"
        "#AnwendungsKnopf { color: white; font-weight: bold; background: rgba(255,255,255,40);"
        "  border: 1px solid rgba(255,255,255,90); border-radius: 3px; padding: 3px 10px; }"
        "#AnwendungsKnopf::menu-indicator { image: none; }"
        "#Schnellzugriff QToolButton { border: none; padding: 2px; }"
        "#Schnellzugriff QToolButton:hover { background: rgba(255,255,255,60); }"
        "#RibbonTabs::tab { color: white; padding: 4px 14px; margin-top: 3px; border: none; }"
        "#RibbonTabs::tab:selected { color: %4; background: %2; border-top-left-radius: 3px;"
        "  border-top-right-radius: 3px; }"
        "#RibbonTabs::tab:hover:!selected { background: rgba(255,255,255,40); }"
        "#RibbonGruppen { background: %2; border-bottom: 1px solid %3; }"
        "#RibbonGruppe { border: 1px solid %3; border-radius: 3px; background: %2; }"
        "#RibbonGruppe QToolButton { color: %4; padding: 1px 3px; }"
        "#RibbonGruppe QLabel { color: %4; }"
        "#RibbonGruppe QLabel#GruppenTitel { color: #606060; }")
                      .arg(f.akzent, f.flaeche, f.rahmen, f.text));
}
