/*
 * Shows the start page as coloured tiles and turns mouse input on them into messages, web pages, a
 * new order or new sizes. The tile buttons and the tile control keep no layout: they pass clicks,
 * right presses and drops to the frame they point back to. The frame holds the shared state, Lage
 * with each tile's group, place and large flag, and Groesse as the tile size. A change to either
 * ends in Anordnen, which computes the rectangles afresh and moves, shows or hides the buttons.
 * Anordnen returns at once while Groesse is not positive, so FrameResize has to set it first.
 */
#include "homemetroframe.h"

#include "hauptfenster.h"
#include "homeordner.h"
#include "inidatei.h"
#include "protokoll.h"
#include "nachrichten.h"
#include "werkzeuge.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>
#include <cmath>

namespace {

constexpr int Innenrand = 7; // between a tile's edge and its caption

// A tile's colour by its place in the table.
QColor KachelFarbe(const TKachel& k) {
    static const char* const farben[] = {"#2d7d9a", "#00897b", "#5c6bc0", "#7b5ea7", "#c0504d",
                                         "#d9822b", "#3d7a3a", "#0078d7", "#8e562e", "#4f6d7a"};
    size_t i = 0;
    // A name missing from the table leaves i at the table's size, which the remainder below still
    // turns into a valid colour. With ten colours the tile at index 12 gets number 2, the same as
    // the tile at index 2, so reordering the table recolours the tiles.
    for (; i < Kacheln().size(); ++i)
        if (Kacheln()[i].name == k.name) break;
    return QColor(QString::fromLatin1(farben[i % std::size(farben)]));
}

// Chosen by the tile's name in the table, compared exactly; a name not listed here gets the
// information symbol of the last line.
QStyle::StandardPixmap KachelSymbol(const QString& name) {
    if (name == QStringLiteral("AnalysePanel")) return QStyle::SP_MediaPlay;
    if (name == QStringLiteral("EinstellungenPanel") || name == QStringLiteral("StandardVorgabenPanel"))
        return QStyle::SP_FileDialogDetailedView;
    if (name == QStringLiteral("DatenblattPanel")) return QStyle::SP_FileIcon;
    if (name == QStringLiteral("UpdatePanel")) return QStyle::SP_ArrowUp;
    if (name == QStringLiteral("SupportPanel")) return QStyle::SP_ArrowForward;
    if (name == QStringLiteral("dxTileControl1Itemhelp")) return QStyle::SP_DialogHelpButton;
    if (name == QStringLiteral("VerteilungsgrafikPanel")) return QStyle::SP_FileDialogContentsView;
    if (name == QStringLiteral("tlPhotos") || name == QStringLiteral("InternetPanel") ||
        name == QStringLiteral("FacebookPanel") || name == QStringLiteral("NeuigkeitenPanel"))
        return QStyle::SP_DriveNetIcon;
    return QStyle::SP_FileDialogInfoView;
}

} // namespace

TKachelKnopf::TKachelKnopf(const TKachel& kachel, THomeMetroFrame* frame, QWidget* eltern)
    : QToolButton(eltern), name(kachel.name), frame_(frame), farbe_(KachelFarbe(kachel)) {
    setObjectName(kachel.name);
    setText(kachel.caption);
    // The caption's lines joined by blanks, so that assistive tools read one line without the
    // stored line breaks.
    setAccessibleName(Zeilen().join(QLatin1Char(' ')).simplified());
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setIcon(style()->standardIcon(KachelSymbol(kachel.name)));
    // The click passes on only the name; KachelKlick looks up what the tile does.
    connect(this, &QToolButton::clicked, this, [this] { frame_->KachelKlick(name); });
}

QStringList TKachelKnopf::Zeilen() const {
    QStringList zeilen = text().split(QStringLiteral("\r\n"));
    for (QString& z : zeilen)
        z = z.trimmed();
    // A caption that is empty or holds only blanks gives an empty list, by which paintEvent
    // recognises the picture tile.
    zeilen.removeAll(QString());
    return zeilen;
}

QFont TKachelKnopf::Schrift() const {
    QFont f = font();
    f.setBold(true);
    const int platz = width() - 2 * Innenrand;
    // Starts at a seventh of the height, kept within 8 to 16 pixels, and shrinks pixel by pixel
    // until the widest line fits. A tile 100 pixels high starts at 14. When even 8 is too wide the
    // loop ends with 8 set, and the line runs past the inner margin.
    for (int px = std::clamp(height() / 7, 8, 16); px >= 8; --px) {
        f.setPixelSize(px);
        const QFontMetrics m(f);
        bool passt = true;
        for (const QString& z : Zeilen())
            passt = passt && m.horizontalAdvance(z) <= platz;
        if (passt) break;
    }
    return f;
}

// Draws the whole tile without calling the base class, so nothing of the style's own button look
// appears. Later steps cover earlier ones: ground, selection frame, symbol, caption.
void TKachelKnopf::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor grund = farbe_;
    if (underMouse()) grund = grund.lighter(115);
    if (isDown()) grund = grund.darker(115);
    p.fillRect(rect(), grund);
    if (ausgewaehlt) {
        p.setPen(QPen(QColor("#ffd200"), 4));
        // The pen is 4 pixels wide and centred on its line; pulling the rectangle in by 2 keeps
        // the frame inside the tile instead of being cut off at its edge.
        p.drawRect(rect().adjusted(2, 2, -2, -2));
    }
    // The symbol above the caption; the picture tile shows it large in its middle.
    const QStringList zeilen = Zeilen();
    if (zeilen.isEmpty()) {
        // Half the shorter side, centred: a tile of 200 x 100 gets a symbol of 50 at (75, 25).
        const int s = std::min(width(), height()) / 2;
        p.drawPixmap(QRect((width() - s) / 2, (height() - s) / 2, s, s), icon().pixmap(s, s));
        return;
    }
    const int s = std::clamp(height() / 4, 12, 48);
    p.drawPixmap(QRect(Innenrand, Innenrand, s, s), icon().pixmap(s, s));
    const QFont f = Schrift();
    p.setFont(f);
    p.setPen(Qt::white);
    const QFontMetrics m(f);
    // The baseline of the first line, counted up from the bottom so that the last line ends at the
    // inner margin. With height 100, descent 4, line spacing 18 and two lines it is 100 - 7 - 4 -
    // 18 = 71, and the second line stands at 89.
    int y = height() - Innenrand - m.descent() - (int(zeilen.size()) - 1) * m.lineSpacing();
    for (const QString& z : zeilen) {
        p.drawText(Innenrand, y, z);
        y += m.lineSpacing();
    }
}

void TKachelKnopf::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::RightButton) {
        // The right button toggles the selection and does not reach the base class, so the tile is
        // not pressed and no click follows. The bar is shown explicitly afterwards, because
        // KachelAuswaehlen alone does not show it when the last tile has just been deselected.
        frame_->KachelAuswaehlen(name, !ausgewaehlt);
        frame_->AktionsleisteZeigen();
        return;
    }
    // Kept for mouseMoveEvent, both as the start of the drag distance and as the point where the
    // dragged picture hangs on the pointer.
    druckPunkt_ = e->position().toPoint();
    QToolButton::mousePressEvent(e);
}

void TKachelKnopf::mouseMoveEvent(QMouseEvent* e) {
    // Below the system's drag distance the movement still counts as part of a click, so a slightly
    // unsteady hand does not start a drag.
    if (!(e->buttons() & Qt::LeftButton) ||
        (e->position().toPoint() - druckPunkt_).manhattanLength() < QApplication::startDragDistance()) {
        QToolButton::mouseMoveEvent(e);
        return;
    }
    // Releases the button before the drag, which swallows the mouse release; otherwise the tile
    // would stay drawn as pressed. It also comes before grab, so the dragged picture shows the
    // normal colour.
    setDown(false);
    auto* drag = new QDrag(this);
    auto* daten = new QMimeData;
    // The tile's name as UTF-8 is all that travels; dropEvent decodes it the same way.
    daten->setData(TKachelFeld::MimeTyp(), name.toUtf8());
    drag->setMimeData(daten);
    drag->setPixmap(grab());
    drag->setHotSpot(druckPunkt_);
    // Runs until the drag is over, so a drop on the tile control carries out dropEvent and
    // KachelAblegen, with the new arrangement, inside this call.
    drag->exec(Qt::MoveAction);
}

TKachelFeld::TKachelFeld(THomeMetroFrame* frame, QWidget* eltern) : QWidget(eltern), frame_(frame) {
    setObjectName(QStringLiteral("dxTileControl1"));
    setAcceptDrops(true);
    // Without tracking, move events would come only while a button is held, and mouseMoveEvent
    // could not set the help context on mere hovering.
    setMouseTracking(true);
}

QString TKachelFeld::MimeTyp() { return QStringLiteral("application/x-durmex-kachel"); }

void TKachelFeld::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // The arrangement follows the scroll area's viewport, not the size of this control, which
    // Anordnen itself influences through the minimum size.
    frame_->Anordnen();
}

void TKachelFeld::mouseDoubleClickEvent(QMouseEvent*) { frame_->EinstellungenUmschalten(); }

void TKachelFeld::mousePressEvent(QMouseEvent* e) {
    // On the free area the bar appears without any change to the selection; a right press on a
    // tile is handled by the tile and does not arrive here.
    if (e->button() == Qt::RightButton) frame_->AktionsleisteZeigen();
    QWidget::mousePressEvent(e);
}

void TKachelFeld::mouseMoveEvent(QMouseEvent* e) {
    frame_->HilfeKontext = 5;
    QWidget::mouseMoveEvent(e);
}

void TKachelFeld::dragEnterEvent(QDragEnterEvent* e) {
    if (e->mimeData()->hasFormat(MimeTyp())) e->acceptProposedAction();
}

void TKachelFeld::dragMoveEvent(QDragMoveEvent* e) {
    if (e->mimeData()->hasFormat(MimeTyp())) e->acceptProposedAction();
}

void TKachelFeld::dropEvent(QDropEvent* e) {
    if (!e->mimeData()->hasFormat(MimeTyp())) return;
    const QString name = QString::fromUtf8(e->mimeData()->data(MimeTyp()));
    // The position is in this control's coordinates, the same as the geometry of the tiles, which
    // are its children. The drop is accepted only when KachelAblegen has really moved something.
    if (frame_->KachelAblegen(name, e->position().toPoint())) e->acceptProposedAction();
}

// The order matters: panel, tile page and action bar are built first, because the switches set
// afterwards fire handlers that use them. Next come the design layout and the first tile size, and
// last the stored layout and the sizes from the ini file, which therefore win over those of the
// layout.
THomeMetroFrame::THomeMetroFrame(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("KXVMetroHomeframe"));
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    Titel = new QLabel(QStringLiteral("KXV-Home-Portal"), this);
    Titel->setObjectName(QStringLiteral("KachelTitel"));
    Titel->setContentsMargins(KachelRand, 8, KachelRand, 0);
    QFont f = Titel->font();
    f.setPointSizeF(f.pointSizeF() * 1.6);
    Titel->setFont(f);
    spalte->addWidget(Titel);
    EinstellungenBauen();
    spalte->addWidget(Einstellungspanel);

    Kachelseite = new QScrollArea(this);
    Kachelseite->setObjectName(QStringLiteral("Kachelseite"));
    Kachelseite->setFrameShape(QFrame::NoFrame);
    // The scroll area stretches the tile control to fill the viewport but does not shrink it below
    // the minimum size set in Anordnen; beyond that it scrolls.
    Kachelseite->setWidgetResizable(true);
    Kachelseite->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    dxTileControl1 = new TKachelFeld(this, Kachelseite);
    for (const TKachel& k : Kacheln())
        kacheln_[k.name] = new TKachelKnopf(k, this, dxTileControl1);
    Kachelseite->setWidget(dxTileControl1);
    spalte->addWidget(Kachelseite, 1);
    AktionsleisteBauen();
    spalte->addWidget(Aktionsleiste);

    // The settings in force on the panel; then the size, the stored layout and the sizes.
    (MetroEinstellungen.Gruppenanordnung == 1 ? HorizontalAnordnen : VertikalAnordnen)->setChecked(true);
    // A switch that changes here fires its handler, which writes the same value back and may
    // already arrange while Lage is still empty and so without tiles. The FrameResize further down
    // repeats the arrangement with the design layout.
    FesteKachelgroesse->setChecked(MetroEinstellungen.KachelBreiteFest);
    HorizontalZentrieren->setChecked(MetroEinstellungen.HorizontalZentrieren);
    VertikalZentrieren->setChecked(MetroEinstellungen.VertikalZentrieren);
    {
        const QSignalBlocker sperre(Schalterbreite);
        Schalterbreite->setValue(MetroEinstellungen.KachelBreite);
    }
    Lage = KachelDesignLage();
    FrameResize();
    // Set only after the first arrangement; until then MetroStatusSave writes nothing.
    Statussichern = true;
    // An empty result keeps the design layout set above, so Lage is replaced only by a layout that
    // has entries.
    if (std::vector<TKachelLage> gespeichert = KachelLayoutLesen(KachelLayoutDatei()); !gespeichert.empty())
        Lage = std::move(gespeichert);
    Schalterausblenden();
    KachelFormat(false);
}

void THomeMetroFrame::EinstellungenBauen() {
    Einstellungspanel = new QWidget(this);
    Einstellungspanel->setObjectName(QStringLiteral("Einstellungspanel"));
    auto* g = new QGridLayout(Einstellungspanel);
    g->setContentsMargins(KachelRand, 6, KachelRand, 6);
    g->addWidget(new QLabel(QStringLiteral("Schalterbreite"), Einstellungspanel), 0, 0);
    Schalterbreite = new QSpinBox(Einstellungspanel);
    Schalterbreite->setObjectName(QStringLiteral("Schalterbreite"));
    Schalterbreite->setRange(KachelBreiteMin, KachelBreiteMax);
    g->addWidget(Schalterbreite, 1, 0);
    Bildschirmaufloesung = new QLabel(Einstellungspanel);
    Bildschirmaufloesung->setObjectName(QStringLiteral("Bildschirmaufloesung"));
    g->addWidget(Bildschirmaufloesung, 0, 1, 2, 1);
    FesteKachelgroesse = new QCheckBox(QStringLiteral("Feste Kachelgröße"), Einstellungspanel);
    HorizontalZentrieren = new QCheckBox(QStringLiteral("Horizontal zentrieren"), Einstellungspanel);
    VertikalZentrieren = new QCheckBox(QStringLiteral("Verikal zentrieren"), Einstellungspanel);
    g->addWidget(FesteKachelgroesse, 0, 2);
    g->addWidget(HorizontalZentrieren, 1, 2);
    g->addWidget(VertikalZentrieren, 0, 3);
    Zuruecksetzen = new QPushButton(QStringLiteral("Zurücksetzen"), Einstellungspanel);
    Zuruecksetzen->setToolTip(QStringLiteral("Einstellungen zurücksetzen"));
    g->addWidget(Zuruecksetzen, 1, 3);
    VertikalAnordnen = new QRadioButton(QStringLiteral("Vertikal anordnen"), Einstellungspanel);
    HorizontalAnordnen = new QRadioButton(QStringLiteral("Horizontal anordnen"), Einstellungspanel);
    auto* gruppe = new QButtonGroup(Einstellungspanel);
    // The ids 0 and 1 are the values stored in Gruppenanordnung and passed on to KachelnAnordnen,
    // so they must not be renumbered on their own.
    gruppe->addButton(VertikalAnordnen, 0);
    gruppe->addButton(HorizontalAnordnen, 1);
    g->addWidget(VertikalAnordnen, 0, 4);
    g->addWidget(HorizontalAnordnen, 1, 4);
    g->setColumnStretch(5, 1);
    Einstellungspanel->hide();

    connect(Schalterbreite, &QSpinBox::valueChanged, this, [this](int wert) {
        // Only input on the open panel counts as the user's choice. Groesse is set directly and
        // only Anordnen follows, since FrameResize would work the size out again through
        // KachelGroesse.
        if (!Einstellungspanel->isVisible()) return;
        MetroEinstellungen.KachelBreite = wert;
        Groesse = wert;
        Anordnen();
    });
    connect(FesteKachelgroesse, &QCheckBox::toggled, this, [this](bool an) {
        MetroEinstellungen.KachelBreiteFest = an;
        // This switch decides how KachelGroesse finds the size, so the size must be computed anew;
        // centring and group order only affect the placing, and Anordnen is enough for them.
        FrameResize();
    });
    connect(HorizontalZentrieren, &QCheckBox::toggled, this, [this](bool an) {
        MetroEinstellungen.HorizontalZentrieren = an;
        Anordnen();
    });
    connect(VertikalZentrieren, &QCheckBox::toggled, this, [this](bool an) {
        MetroEinstellungen.VertikalZentrieren = an;
        Anordnen();
    });
    connect(gruppe, &QButtonGroup::idToggled, this, [this](int id, bool an) {
        // A change of the radio buttons arrives twice, once for the button going off and once for
        // the one coming on; only the second carries the new value.
        if (!an) return;
        MetroEinstellungen.Gruppenanordnung = id;
        Anordnen();
    });
    // The layout file goes; the arrangement of this run is not saved again, the next start
    // shows the design layout.
    connect(Zuruecksetzen, &QPushButton::clicked, this, [this] {
        const QString datei = KachelLayoutDatei();
        if (QFile::exists(datei) && QFile::remove(datei)) Statussichern = false;
        HauptformNachricht(Nachricht::KachelLayoutZurueckgesetzt);
    });
}

void THomeMetroFrame::AktionsleisteBauen() {
    Aktionsleiste = new QWidget(this);
    Aktionsleiste->setObjectName(QStringLiteral("Aktionsleiste"));
    Aktionsleiste->setAutoFillBackground(true);
    auto* zeile = new QHBoxLayout(Aktionsleiste);
    zeile->setContentsMargins(KachelRand, 4, KachelRand, 4);
    // Appends each button to the row in the order of the calls, so Exit stands on the left and the
    // three buttons made after the stretch on the right.
    const auto knopf = [this, zeile](const QString& text, QStyle::StandardPixmap symbol) {
        auto* k = new QToolButton(Aktionsleiste);
        k->setText(text);
        k->setIcon(style()->standardIcon(symbol));
        k->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        k->setAutoRaise(true);
        zeile->addWidget(k);
        return k;
    };
    ExitKnopf = knopf(QStringLiteral("Exit"), QStyle::SP_DialogCloseButton);
    zeile->addStretch(1);
    GroesserKnopf = knopf(QStringLiteral("Größer"), QStyle::SP_TitleBarMaxButton);
    KleinerKnopf = knopf(QStringLiteral("Kleiner"), QStyle::SP_TitleBarMinButton);
    AuswahlKnopf = knopf(QStringLiteral("Auswahl zurücksetzen"), QStyle::SP_DialogResetButton);
    Aktionsleiste->hide();
    // "Exit" closes the main window through its closing question.
    connect(ExitKnopf, &QToolButton::clicked, this, [this] { window()->close(); });
    connect(GroesserKnopf, &QToolButton::clicked, this, [this] { GroesseSetzen(true); });
    connect(KleinerKnopf, &QToolButton::clicked, this, [this] { GroesseSetzen(false); });
    connect(AuswahlKnopf, &QToolButton::clicked, this, [this] {
        // Auswahl returns a list of its own, so deselecting inside the loop does not disturb it.
        // Hiding comes last, because each KachelAuswaehlen shows the bar again while other tiles
        // are still selected.
        for (const QString& n : Auswahl())
            KachelAuswaehlen(n, false);
        Aktionsleiste->hide();
    });
}

// Changes the large flag of the selected tiles in Lage and leaves them selected. The bar is
// refreshed at the end because its offer of larger or smaller depends on the new sizes. The layout
// file is not written here; the sizes go into it with the next MetroStatusSave.
void THomeMetroFrame::GroesseSetzen(bool gross) {
    const QStringList auswahl = Auswahl();
    for (TKachelLage& l : Lage)
        if (auswahl.contains(l.name)) l.gross = gross;
    Anordnen();
    AktionsleisteAktualisieren();
}

void THomeMetroFrame::KachelSeiteAktivieren() {
    Kachelseite->show();
    Kachelseite->raise();
}

void THomeMetroFrame::KachelFormat(bool setzen) {
    if (setzen) return;
    const TIniDatei ini(ProgrammIniDatei());
    // Read from the ini file on each call; a tile without an entry keeps the size it has in Lage.
    const std::map<QString, bool> format = KachelFormatLesen(ini);
    for (TKachelLage& l : Lage)
        if (const auto it = format.find(l.name); it != format.end()) l.gross = it->second;
    Anordnen();
}

void THomeMetroFrame::MetroStatusSave() {
    if (!Statussichern) return;
    // A failed write is only reported: the arrangement on screen stays in force, and KachelAblegen
    // still counts the move as done.
    if (!KachelLayoutSchreiben(KachelLayoutDatei(), Lage)) DiagnoseTextSetzen(QStringLiteral("Fehler"));
}

void THomeMetroFrame::Schalterausblenden() {
    // The tiles this build does not offer stay hidden (`KachelnAnordnen` leaves them out); the
    // centring switches apply to the arrangement.
    Anordnen();
}

void THomeMetroFrame::FrameResize() {
    Bildschirmaufloesung->setText(QStringLiteral("Fenstergröße:\r\n%1 x %2").arg(width()).arg(height()));
    // isVisibleTo asks whether the panel would show together with the frame; isVisible would be
    // false for an open panel as long as the frame itself is not on screen.
    const int panel = Einstellungspanel->isVisibleTo(this) ? Einstellungspanel->sizeHint().height() : 0;
    Groesse = KachelGroesse(width(), height(), MetroEinstellungen.KachelBreiteFest, MetroEinstellungen.KachelBreite,
                            panel);
    HilfeKontext = 5;
    {
        // Without the blocker, setting the computed size while the panel is open would run the
        // handler of the spin box and overwrite the user's stored width with it.
        const QSignalBlocker sperre(Schalterbreite);
        Schalterbreite->setValue(Groesse);
    }
    Anordnen();
}

void THomeMetroFrame::Anordnen() {
    // Covers calls that come before the first size is known, such as those from the switches in
    // the constructor.
    if (Groesse <= 0) return;
    const TKachelAnordnung a =
        KachelnAnordnen(Lage, Groesse, Kachelseite->viewport()->width(), Kachelseite->viewport()->height(),
                        MetroEinstellungen.Gruppenanordnung, MetroEinstellungen.HorizontalZentrieren,
                        MetroEinstellungen.VertikalZentrieren);
    for (auto& [name, knopf] : kacheln_) {
        const auto it = a.rechtecke.find(name);
        // A tile without a rectangle is hidden rather than left at its old place; KachelAblegen
        // relies on this when it skips hidden tiles.
        if (it == a.rechtecke.end()) {
            knopf->hide();
            continue;
        }
        knopf->setGeometry(it->second);
        knopf->show();
    }
    // Lets the scroll area offer scroll bars once the arrangement is larger than the viewport.
    dxTileControl1->setMinimumSize(a.groesse);
}

void THomeMetroFrame::KachelKlick(const QString& name) {
    const TKachel* k = KachelNachName(name);
    if (!k) return;
    // A number other than zero means a message to the main window and takes precedence; a tile
    // with zero opens its web address.
    if (k->nummer) {
        HauptformNachricht(k->nummer);
        return;
    }
    // The cast yields null when the frame does not sit in a TDurMexMain; the click then has no
    // effect.
    if (auto* fenster = qobject_cast<TDurMexMain*>(window()))
        fenster->WebAdresseOeffnen(WebAdresseEinstellung(fenster->Einstellungen, k->adresse));
}

void THomeMetroFrame::KachelAuswaehlen(const QString& name, bool an) {
    if (TKachelKnopf* k = Kachel(name)) {
        k->ausgewaehlt = an;
        k->update();
    }
    AktionsleisteAktualisieren();
}

QStringList THomeMetroFrame::Auswahl() const {
    QStringList auswahl;
    // The selection is kept only in the flags of the buttons. Walking Lage gives the names in
    // layout order and leaves out a button that has no entry there.
    for (const TKachelLage& l : Lage)
        if (TKachelKnopf* k = Kachel(l.name); k && k->ausgewaehlt) auswahl << l.name;
    return auswahl;
}

void THomeMetroFrame::AktionsleisteZeigen() {
    Aktionsleiste->show();
    AktionsleisteAktualisieren();
}

void THomeMetroFrame::AktionsleisteAktualisieren() {
    // One entry per selected tile, true for a large one; KachelAktionsleiste decides from this
    // list alone which buttons appear.
    std::vector<bool> gross;
    const QStringList auswahl = Auswahl();
    for (const TKachelLage& l : Lage)
        if (auswahl.contains(l.name)) gross.push_back(l.gross);
    const TAktionsleiste a = KachelAktionsleiste(gross);
    GroesserKnopf->setVisible(a.groesser);
    KleinerKnopf->setVisible(a.kleiner);
    AuswahlKnopf->setVisible(a.zuruecksetzen);
    // Shows the bar for a selection but does not hide it for an empty one, so a bar opened on the
    // free area stays with its Exit button.
    if (!auswahl.isEmpty()) Aktionsleiste->show();
}

bool THomeMetroFrame::KachelAblegen(const QString& name, const QPoint& punkt) {
    if (!Kachel(name)) return false;
    // The place of the tile under the point, else of the nearest tile.
    const TKachelLage* ziel = nullptr;
    double naechste = 0;
    for (const TKachelLage& l : Lage) {
        TKachelKnopf* k = Kachel(l.name);
        if (!k || k->isHidden()) continue;
        const QPointF d = QPointF(k->geometry().center() - punkt);
        // A tile that contains the point gets -1 and so beats every real distance, which is at
        // least 0. Otherwise the nearest centre wins: one 30 to the side and 40 below is 50 away
        // and is preferred to one at 60. On equal distances the earlier tile in Lage stays.
        const double abstand = k->geometry().contains(punkt) ? -1 : std::hypot(d.x(), d.y());
        if (!ziel || abstand < naechste) {
            ziel = &l;
            naechste = abstand;
        }
    }
    // Dropping a tile on itself, or where it is the nearest one, changes nothing and saves
    // nothing.
    if (!ziel || ziel->name == name) return false;
    // Copied first, because ziel points into Lage, which KachelVerschieben rearranges.
    const int gruppe = ziel->gruppe, platz = ziel->platz;
    if (!KachelVerschieben(Lage, name, gruppe, platz)) return false;
    Anordnen();
    MetroStatusSave();
    return true;
}

void THomeMetroFrame::EinstellungenUmschalten() {
    // The panel's height goes into the tile size, so each toggle is followed by FrameResize and
    // not just Anordnen.
    Einstellungspanel->setVisible(!Einstellungspanel->isVisibleTo(this));
    FrameResize();
}

TKachelKnopf* THomeMetroFrame::Kachel(const QString& name) const {
    const auto it = kacheln_.find(name);
    return it == kacheln_.end() ? nullptr : it->second;
}

void THomeMetroFrame::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    FrameResize();
}

THomeMetroFrame* HomeMetroFrameAnlegen(THomeMetroFrame*& frame, QWidget* eltern) {
    if (frame) return frame;
    // The new frame becomes a child of eltern, which deletes it by Qt's parent rule; a later call
    // returns the existing frame and ignores its eltern.
    frame = new THomeMetroFrame(eltern);
    return frame;
}
