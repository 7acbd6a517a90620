/*
 * Shows progress while the program is busy and lists errors afterwards. At most one wait window is
 * reachable through Fwait: WarteFensterZeigen deletes the old one before it builds the next, and
 * WarteFensterSchliessen removes it together with the wait cursor and status text. The window's
 * own timer updates the elapsed seconds, which needs a running event loop. Both window classes
 * call FormAnpassenNachTyp with 1 at the end of construction and with 2 before each show is
 * handled.
 */
#include "wartefenster.h"

#include "dialogtexte.h"
#include "fensterregeln.h"
#include "formanpassung.h"
#include "uhr.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

// The window deletes itself on close, and QPointer then turns null by itself, so a test of Fwait
// stays valid however the window went away.
QPointer<TFwait> Fwait;

TFwait::TFwait()
    : QWidget(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("Fwait"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(496, 280);
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label2 = new QLabel(this);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->hide();
    auto* fuss = new QWidget(this);
    auto* fussLayout = new QHBoxLayout(fuss);
    AppIcon = new QLabel(fuss);
    AppIcon->setFixedSize(32, 28);
    AppIcon->setScaledContents(true);
    Panel1 = new QLabel(fuss);
    fussLayout->addWidget(AppIcon);
    fussLayout->addWidget(Panel1, 1);
    Panel2 = new QLabel(QStringLiteral("1 Sekunde"), this);
    Panel2->setAlignment(Qt::AlignCenter);
    Panel2->hide();
    layout->addWidget(Label1, 1);
    layout->addWidget(Label2);
    layout->addWidget(fuss);
    layout->addWidget(Panel2);
    // Creation handler.
    QIcon symbol = QApplication::windowIcon();
    // An application without its own icon would leave the window icon and AppIcon empty.
    if (symbol.isNull()) symbol = style()->standardIcon(QStyle::SP_ComputerIcon);
    setWindowIcon(symbol);
    AppIcon->setPixmap(symbol.pixmap(32, 28));
    Panel1->setText(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TFwait::Timer1Timer);
    Timer1->start();
    // Waiting time counts from construction, not from the moment the window appears.
    WaitStartZeit = TickZaehler();
    FormAnpassenNachTyp(this, 1);
}

void TFwait::Timer1Timer() {
    WaitAktZeit = TickZaehler();
    // The time is the difference of two clock readings, not a count of ticks. If the event loop is
    // blocked for 5 seconds, the next tick still shows the full time.
    SekundenAnzahl = WarteSekunden(WaitAktZeit - WaitStartZeit);
    // Hidden since construction, so waits shorter than the first tick of 1000 ms show no counter.
    Panel2->show();
    Panel2->setText(WarteSekundenText(SekundenAnzahl, VorgabeText));
}

void TFwait::showEvent(QShowEvent* e) {
    FormAnpassenNachTyp(this, 2);
    QWidget::showEvent(e);
}

void WarteFensterZeigen(const QString& titel, const QString& text, bool merker) {
    // Deleting takes effect at once, whereas close() would leave the old window until the event
    // loop runs. With no window open this deletes null, which does nothing.
    delete Fwait.data();
    Fwait = new TFwait;
    Fwait->Merker = merker;
    Fwait->setWindowTitle(titel);
    Fwait->Label1->show();
    Fwait->Label1->setText(text);
    // Centred on the main window, or on the screen while there is none.
    const TRechteck m = MonitorRechteck(Fwait);
    const QRect mitte =
        HauptFormular ? HauptFormular->frameGeometry() : QRect(m.links, m.oben, m.breite, m.hoehe);
    // move() places the upper left corner, so half the size is taken off the centre: for 496 x 280
    // the corner lies 248 left of it and 140 above.
    Fwait->move(mitte.center() - QPoint(Fwait->width() / 2, Fwait->height() / 2));
    Fwait->show();
}

void StartWarteFensterZeigen() {
    const QString ordner = QCoreApplication::applicationDirPath() + QStringLiteral("/");
    WarteFensterZeigen(
        StartFensterTitel(),
        StartFensterText(QFileInfo(QCoreApplication::applicationFilePath()).fileName(), ordner),
        false);
}

void WarteFensterSchliessen() {
    StartAbgeschlossen = true;
    // Qt keeps override cursors on a stack, and one restore removes one entry. The loop empties it
    // even if several places set a wait cursor.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    StatusAnzeigen(QString());
    delete Fwait.data();
    Fwait = nullptr;
}

TFehlerAnzeigeDlg::TFehlerAnzeigeDlg() {
    setObjectName(QStringLiteral("FehlerAnzeigeDlg"));
    setWindowFlag(Qt::Tool);
    setWindowTitle(QStringLiteral("Fehlermeldungen"));
    resize(669, 403);
    auto* layout = new QVBoxLayout(this);
    Panel3 = new QWidget(this);
    Panel3->setFixedHeight(33);
    PageControl1 = new QTabWidget(this);
    // Created without a parent; addTab below hands it to the tab widget, which then owns it.
    TabSheet1 = new QWidget;
    auto* seite = new QVBoxLayout(TabSheet1);
    Memo1 = new QPlainTextEdit(TabSheet1);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Panel2 = new QLabel(QStringLiteral("Angezeigte Fehler korrigieren ?"), TabSheet1);
    Panel2->hide();
    seite->addWidget(Memo1);
    seite->addWidget(Panel2);
    PageControl1->addTab(TabSheet1, QStringLiteral("Fehler"));
    auto* knoepfe = new QWidget(this);
    auto* reihe = new QHBoxLayout(knoepfe);
    BitBtn1 = new QPushButton(QStringLiteral("&Ja"), knoepfe);
    BitBtn2 = new QPushButton(QStringLiteral("&Nein"), knoepfe);
    BitBtn3 = new QPushButton(QStringLiteral("OK"), knoepfe);
    BitBtn1->hide();
    BitBtn2->hide();
    BitBtn3->setDefault(true);
    // The results 6 and 7 differ from the 1 of OK, so FehlerListeAnzeigen returns false for both.
    // The two buttons start hidden, as does the question in Panel2, and a caller that wants an
    // answer has to show them.
    connect(BitBtn1, &QPushButton::clicked, this, [this] { done(6); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { done(7); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { done(1); });
    reihe->addStretch(1);
    for (QPushButton* k : {BitBtn1, BitBtn2, BitBtn3})
        reihe->addWidget(k);
    layout->addWidget(Panel3);
    layout->addWidget(PageControl1, 1);
    layout->addWidget(knoepfe);
    FormAnpassenNachTyp(this, 1);
}

void TFehlerAnzeigeDlg::showEvent(QShowEvent* e) {
    FormAnpassenNachTyp(this, 2);
    TBasisDialog::showEvent(e);
}

bool FehlerListeAnzeigen(const QString& text, const QString& titel, const QString& registerTitel) {
    // Closing frees the dialog, so every call builds a new one.
    TFehlerAnzeigeDlg dialog;
    // An empty title or tab caption keeps the one set in the constructor.
    if (!titel.isEmpty()) dialog.setWindowTitle(titel);
    if (!registerTitel.isEmpty()) dialog.PageControl1->setTabText(0, registerTitel);
    dialog.Memo1->clear();
    if (!text.isEmpty()) dialog.Memo1->appendPlainText(text);
    return DialogLauf(dialog) == 1;
}
