/*
 * Shows the density formulas as a table in a rich-text view and lets the user print, save and load
 * it as RTF. The table is generated as RTF, kept as text and converted to HTML for display; saving
 * returns the kept text until the view is edited or another file is loaded. The tab frame puts
 * this form below a read-only comment and builds its table once, while it is constructed.
 */
#include "dichteformeln.h"

#include "dateidialoge.h"
#include "dialoglauf.h"
#include "druckwerkzeuge.h"
#include "formanpassung.h"
#include "meldung.h"
#include "reportdokument.h"
#include "rtfleser.h"
#include "rtfschreiber.h"
#include "sicheredatei.h"

#include <QMenu>
#include <QPageSetupDialog>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QSplitter>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

std::vector<TBuildOption> DichteTabSpalten()
{
    using B = TBuildOption;
    return {B::boTerm_Small, B::boFormula, B::boPara1, B::boPara2, B::boPara3, B::boGueltig, B::boParaBedingungen};
}

std::vector<TBuildOption> FormelPanelSpalten()
{
    using B = TBuildOption;
    // The same seven columns as the tab's table, but with the formula after the three parameters.
    return {B::boTerm_Small, B::boPara1, B::boPara2, B::boPara3, B::boFormula, B::boGueltig, B::boParaBedingungen};
}

Tvt_Types DichteTabTypen()
{
    Tvt_Types t;
    // The bit position is the type's enum value, and the loop includes vtStudent.
    for (int i = vtExpo; i <= vtStudent; ++i)
        t.set(size_t(i));
    return t;
}

Integer FormelTypAusVerteilung(Integer verteilung)
{
    // The formula types run without a gap while the distribution numbers skip 22 to 26. So 21
    // stays 21, 27 becomes 22 and 30 becomes 25; 24 gives 0, as do 0 and 31.
    if (verteilung >= 1 && verteilung <= 21)
        return verteilung;
    if (verteilung >= 27 && verteilung <= 30)
        return verteilung - 5;
    return 0;
}

QStringList DichteKommentarZeilen()
{
    return {QStringLiteral("Die in wenigen speziellen Fällen gebräuchlichen Parameterbezeichnungen werden nicht extra benannt."),
            QStringLiteral("Da im Programm in einigen Fenstern jedoch insbesondere von der Weibullverteilung Gebrauch gemacht wird,"),
            QStringLiteral("könnten an diesen Stellen deren Parameternamen verwendet werden:"),
            QStringLiteral("b der Steigungsparameter und T die charakteristische Lebensdauer."),
            QStringLiteral("Aus schreibtechnischen Gründen ist das (Zeit)Argument x in den Dichteformeln stets die um den"),
            QStringLiteral("Parameter P3=t0 (Verschiebungsparameter) verschobene Zeit t, also x=t-t0."),
            QStringLiteral("In einigen Fällen gibt es keinen Verschiebungsparameter t0."),
            QStringLiteral("Dies wird durch das Setzen von P3=0 realisiert."),
            QStringLiteral("Außerhalb des Geltungsbereichs der Dichteformel ist die Dichte immer gleich null.")};
}

TDichteformelnRichTextForm::TDichteformelnRichTextForm(QWidget* eltern, QWidget* einbetten)
    : TCustomChildForm(eltern, einbetten)
{
    setWindowTitle(QStringLiteral("Liste der Verteilungsfunktionen"));
    RichEditDichteformeln = new QTextEdit(Inhalt());
    RichEditDichteformeln->setObjectName(QStringLiteral("RichEditDichteformeln"));
    RichEditDichteformeln->setLineWrapMode(QTextEdit::NoWrap);
    RichEditDichteformeln->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEditDichteformeln->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* l = new QVBoxLayout(Inhalt());
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(RichEditDichteformeln);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->addAction(QStringLiteral("Drucken"), this, [this] { Drucken(); });
    PopupMenu1->addAction(QStringLiteral("Drucker einrichten..."), this, [this] {
        QPrinter drucker;
        QPageSetupDialog d(&drucker, this);
        DialogLauf(d);
    });
    PopupMenu1->addAction(QStringLiteral("Speichern unter..."), this, [this] {
        // The first argument selects saving (false) or opening (true, as in the load entry below).
        // An empty name means that no file was chosen, and nothing happens.
        const QString datei = DateiDialogMitModus(false, QStringLiteral("Speichern unter"), QStringLiteral("RTF (*.RTF)"),
                                                  QStringLiteral("RTF"), QString());
        if (!datei.isEmpty())
            Speichern(datei);
    });
    PopupMenu1->addAction(QStringLiteral("Laden von Datei..."), this, [this] {
        const QString datei = DateiDialogMitModus(true, QStringLiteral("Laden von Datei"), QStringLiteral("RTF (*.RTF)"),
                                                  QStringLiteral("RTF"), QString());
        if (!datei.isEmpty())
            Laden(datei);
    });
    RichEditDichteformeln->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports the menu position in coordinates of its viewport, so it is the
    // viewport that maps it to the screen.
    connect(RichEditDichteformeln, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(RichEditDichteformeln->viewport()->mapToGlobal(p)); });
}

void TDichteformelnRichTextForm::ErzeugePage(const Tvt_Types& typen, const std::vector<TBuildOption>& spalten,
                                             bool mitKopf, bool mitDefinitionen)
{
    // The generated RTF is kept because the HTML shown is only a conversion of it; Rtf() can then
    // hand out the original instead of converting back.
    rtf_ = FormelTabelleErzeugen(spalten, typen, 1, mitKopf, mitDefinitionen);
    RichEditDichteformeln->setHtml(FormelRtfNachHtml(rtf_));
    // Marks the fresh table as unedited, which is the condition for Rtf() to use the kept text.
    // Any later edit sets the flag again.
    RichEditDichteformeln->document()->setModified(false);
}

QByteArray TDichteformelnRichTextForm::Rtf() const
{
    // An unedited table is returned exactly as generated. After an edit, or after loading a file,
    // which empties rtf_, the RTF is written anew from the document in the view.
    if (!rtf_.isEmpty() && !RichEditDichteformeln->document()->isModified())
        return rtf_.toLatin1();
    return RTFSchreiben(*RichEditDichteformeln->document(), ReportStile());
}

bool TDichteformelnRichTextForm::Speichern(const QString& datei)
{
    QString fehler;
    // On failure the reason is shown to the user and also reported by the return value, so callers
    // need no message of their own.
    if (!DateiSicherSchreiben(datei, Rtf(), &fehler)) {
        MeldungImmer(fehler, 1);
        return false;
    }
    return true;
}

bool TDichteformelnRichTextForm::Laden(const QString& datei)
{
    // The file is read into a separate document, so a failure halfway leaves the view and rtf_
    // untouched; the unique_ptr then discards the partial document.
    auto neu = std::make_unique<QTextDocument>();
    QTextCursor c(neu.get());
    QString fehler;
    if (!RTFDateiEinfuegen(c, datei, ReportStile(), &fehler)) {
        MeldungImmer(RTFFehlerText(datei, fehler), 1);
        return false;
    }
    // The view does not take ownership of a document set this way. release() gives up the pointer
    // here and setParent makes the view the owner, so the document is freed with it.
    RichEditDichteformeln->setDocument(neu.release());
    RichEditDichteformeln->document()->setParent(RichEditDichteformeln);
    // Must be emptied: the loaded document may count as unmodified, and Rtf() would then return
    // the previous table instead of the loaded text.
    rtf_.clear();
    return true;
}

void TDichteformelnRichTextForm::Drucken()
{
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setDocName(QStringLiteral("Dichteformeln"));
    // Printing starts only when the dialog reports success; otherwise the local printer object is
    // simply dropped.
    if (DruckDialogAusfuehren(drucker, 1, 1))
        RichEditDichteformeln->document()->print(&drucker);
}

TDichteFormFrame::TDichteFormFrame(QWidget* eltern) : QWidget(eltern)
{
    PageControl1 = new QTabWidget(this);
    PageControl1->setTabPosition(QTabWidget::South);
    TabSheet2 = new QWidget(PageControl1);
    PageControl1->addTab(TabSheet2, QStringLiteral("Dichte-Formeln"));
    auto* teiler = new QSplitter(Qt::Vertical, TabSheet2);
    KommentarMemo = new QPlainTextEdit(teiler);
    KommentarMemo->setObjectName(QStringLiteral("KommentarMemo"));
    KommentarMemo->setMaximumHeight(193);
    // Plain container below the comment in the splitter; the table form embeds itself in it.
    auto* formPlatz = new QWidget(teiler);
    teiler->addWidget(KommentarMemo);
    teiler->addWidget(formPlatz);
    (new QVBoxLayout(TabSheet2))->addWidget(teiler);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(PageControl1);
    // The types must be set before ErzeugePage, which builds the table from them.
    aTyps = DichteTabTypen();
    frm = new TDichteformelnRichTextForm(this, formPlatz);
    frm->ErzeugePage(aTyps);
    frm->show();
}

void TDichteFormFrame::Kommentarschreiben()
{
    // The field ends read-only, so the explanation can be selected but not edited.
    KommentarMemo->setReadOnly(false);
    KommentarMemo->setPlainText(DichteKommentarZeilen().join(u'\n'));
    KommentarMemo->setReadOnly(true);
}

TDichteFormFrame* DichteFormFrameAnlegen(TDichteFormFrame*& frame, QWidget* seite)
{
    // The caller's pointer is both cache and result: the first call creates and stores the frame,
    // and later calls return it unchanged, even if they name another page.
    if (!frame) {
        frame = new TDichteFormFrame(seite);
        frame->setObjectName(QStringLiteral("Dichteformelframe") + (seite ? seite->objectName() : QString()));
        FrameEinsetzen(frame, seite, true);
        // The constructor leaves the comment empty, so it is filled here, before the frame is
        // adjusted.
        frame->Kommentarschreiben();
        FrameAnpassen(frame);
    }
    return frame;
}
