/*
 * Shows a preview of one chosen file on one of several tab pages and hides the others.
 * DateiAuswahl finds the kind of the file, SeiteFuellen fills the matching page through an
 * embedded frame or with plain lines in the text editor, and only after success are the file name
 * stored and the page shown. Changes made in the text, chart or RTF page are offered for saving
 * before that page takes new content. FormCreate has to run before a file is chosen, since it
 * creates the embedded frames.
 */
#include "tlxdateiframe.h"

#include "adoexplorerframe.h"
#include "formanpassung.h"
#include "grafikanzeigeframe.h"
#include "grafikdatei.h"
#include "grafikframe.h"
#include "kxvflexelframe.h"
#include "meldung.h"
#include "projektdateien.h"
#include "richviewframe.h"
#include "stringtabelle.h"
#include "texteditor.h"
#include "texteditorregeln.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

int DateiFrameZaehler = 0;

QString AenderungsFrage(const QString& datei) {
    return datei + QStringLiteral("\r\n") + QStringLiteral("Änderungen speichern ?");
}

void NichtGeladen(const QString& datei) {
    Meldung(datei + QStringLiteral("\r\n") + QStringLiteral("kann nicht geladen werden!"), 1);
}

} // namespace

TTLXDateiFrame::TTLXDateiFrame(QWidget* eltern) : QWidget(eltern) {
    setProperty("DurmexFrame", true);
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(0, 0, 0, 0);
    BasisPageControl = new QTabWidget(this);
    BasisPageControl->setObjectName(QStringLiteral("BasisPageControl"));
    // The order must match the values of TVorschauSeite, because page i is created for the value
    // i, and the list must have at least VorschauSeitenAnzahl entries.
    static const char* const namen[] = {"TeeChartTab", "TabSheet2", "TabSheet3", "TabSheet4",
                                        "TabSheet5",   "TabSheet6", "TabSheet7"};
    for (int i = 0; i < VorschauSeitenAnzahl; ++i) {
        auto* seite = new QWidget(BasisPageControl);
        seite->setObjectName(QString::fromLatin1(namen[i]));
        auto* l = new QVBoxLayout(seite);
        l->setContentsMargins(0, 0, 0, 0);
        BasisPageControl->addTab(seite, VorschauSeitenName(static_cast<TVorschauSeite>(i)));
    }
    aussen->addWidget(BasisPageControl);
}

QWidget* TTLXDateiFrame::Seite(TVorschauSeite seite) const { return BasisPageControl->widget(SeitenIndex(seite)); }

void TTLXDateiFrame::FormCreate() {
    MerkName.clear();
    MerkProjektName.clear();
    MyExcelFrame = FlexelFrameAnlegen(Seite(TVorschauSeite::XlsDatei), true);
    RVFrameAnlegen(MyRichViewFrameErgebnisse, Seite(TVorschauSeite::RtfDatei), true, false);
    GrafikFrameErzeugen(MyFormDia, Seite(TVorschauSeite::Teechart));
    EditFrameAnlegen(true, false, QString(), MyEdit_Frame, this, Seite(TVorschauSeite::TextDatei));
    ADOFrameAnlegen(false, MyADOExplorerFrame, Seite(TVorschauSeite::Datenbank));
    GrafikAnzeigeFrameAnlegen(MyGrafikAnzeigeFrame, Seite(TVorschauSeite::Grafik));
    // Comes last because the empty selection already writes into MyEdit_Frame.
    DateiAuswahl(QString());
}

void TTLXDateiFrame::NurSeiteZeigen(TVorschauSeite seite, const QString& titel) {
    const int index = SeitenIndex(seite);
    // The wanted page is shown and made current before the others are hidden. In the reverse order
    // QTabWidget would choose another current page itself while hiding, and for a moment none
    // might be visible.
    BasisPageControl->setTabVisible(index, true);
    BasisPageControl->setCurrentIndex(index);
    for (int i = 0; i < BasisPageControl->count(); ++i)
        if (i != index) BasisPageControl->setTabVisible(i, false);
    BasisPageControl->setTabText(index, titel);
}

void TTLXDateiFrame::DateiAuswahl(const QString& datei) {
    if (datei.isEmpty()) {
        // Forgetting the name lets the file shown before be chosen again and reloaded.
        MerkName.clear();
        MerkProjektName.clear();
        TextAenderungSichern();
        ZeilenZeigen({KeineDateiZeile()});
        NurSeiteZeigen(TVorschauSeite::TextDatei, KeineDateiTitel());
        return;
    }
    // The same file again keeps the pages as they are.
    if (datei == MerkName) return;
    const Integer art = DateiArtErmitteln(datei);
    const TVorschauArt vorschau = VorschauArt(art);
    // On failure MerkName keeps the file still shown, so choosing the refused file again makes a
    // new attempt.
    if (!SeiteFuellen(vorschau, datei)) return;
    MerkName = datei;
    MerkProjektName.clear();
    NurSeiteZeigen(vorschau.seite, VorschauTitel(art, datei));
}

bool TTLXDateiFrame::SeiteFuellen(const TVorschauArt& art, const QString& datei) {
    using I = TVorschauInhalt;
    QStringList zeilen;
    QString meldung;
    // Stays true for NichtUnterstuetzt, whose lines come without a result to check; the other
    // kinds return directly or set it.
    bool gelesen = true;
    switch (art.inhalt) {
    case I::Text: return TextLaden(datei, art.struktur);
    case I::Grafikdatei: return GrafikLaden(datei);
    case I::Rtf: return RtfLaden(datei);
    case I::Bild: return MyGrafikAnzeigeFrame->BildLaden(datei);
    case I::Arbeitsmappe: return MyExcelFrame->ExcelDateiLaden(datei);
    case I::DatenbankDatei: return MyADOExplorerFrame->DatenbankOeffnen(datei);
    case I::Kopfzeilen: gelesen = KopfVorschauZeilen(datei, zeilen, meldung); break;
    case I::Modellvorgaben: gelesen = ModellVorschauZeilen(datei, zeilen, meldung); break;
    case I::Projektzeilen: gelesen = ProjektVorschauZeilen(datei, zeilen, meldung); break;
    case I::NichtUnterstuetzt: zeilen = NichtUnterstuetztZeilen(datei); break;
    }
    if (!gelesen) {
        Meldung(meldung, 1);
        return false;
    }
    // Only reached once the new lines exist, so a file that cannot be read leaves the editor
    // untouched.
    TextAenderungSichern();
    ZeilenZeigen(zeilen);
    return true;
}

bool TTLXDateiFrame::TextLaden(const QString& datei, bool struktur) {
    // Large and binary files are not loaded into the editor, nor handed to another program.
    if (DateiNichtFuerEditor(datei)) {
        NichtGeladen(datei);
        return false;
    }
    // Must come before DateiLesen, which replaces the text, as it saves under the name the editor
    // still holds.
    TextAenderungSichern();
    if (!MyEdit_Frame->DateiLesen(datei, false)) return false;
    MyEdit_Frame->StrukturanzeigeEinschalten(struktur, 1);
    // ZeilenZeigen may have switched saving off for the lines shown before.
    MyEdit_Frame->Aktion(QStringLiteral("SpeichernAction"))->setEnabled(true);
    return true;
}

void TTLXDateiFrame::ZeilenZeigen(const QStringList& zeilen) {
    MyEdit_Frame->TextZeileAnzeigen(zeilen.join(u'\n'), true);
    MyEdit_Frame->StrukturanzeigeEinschalten(false, 1);
    // The lines are no file's text: saving would write them over the file shown before.
    MyEdit_Frame->Aktion(QStringLiteral("SpeichernAction"))->setEnabled(false);
}

bool TTLXDateiFrame::GrafikLaden(const QString& datei) {
    // Loaded into a local model first, so an unreadable file leaves the displayed chart as it is.
    TGrafikModell chart;
    QString meldung;
    if (!GrafikDateiLaden(datei, chart, meldung)) {
        Meldung(datei + QStringLiteral("\r\n") + meldung, 1);
        return false;
    }
    GrafikAenderungSichern();
    MyFormDia->CustomChart = chart;
    MyFormDia->Neuzeichnen();
    MyFormDia->TeeSpeicherPfad = datei;
    // The text form of the loaded chart is the reference by which GrafikAenderungSichern later
    // detects changes.
    grafikStand_ = GrafikAlsText(MyFormDia->CustomChart);
    return true;
}

bool TTLXDateiFrame::RtfLaden(const QString& datei) {
    RtfAenderungSichern();
    if (!MyRichViewFrameErgebnisse->RtfLaden(datei)) return false;
    // Set only after loading, because RtfAenderungSichern needs the name of the document being
    // left.
    rtfDatei_ = datei;
    return true;
}

void TTLXDateiFrame::TextAenderungSichern() {
    QPlainTextEdit* memo = MyEdit_Frame ? MyEdit_Frame->Memo1 : nullptr;
    // Read-only text such as the lines of ZeilenZeigen belongs to no file and is not offered for
    // saving.
    if (!memo || memo->isReadOnly() || !memo->document()->isModified()) return;
    const QString datei = MyEdit_Frame->DokumentName();
    // Cleared before asking, so a No does not bring the same question up again.
    memo->document()->setModified(false);
    if (!datei.isEmpty() && FrageJaNein(AenderungsFrage(datei))) MyEdit_Frame->Speichern();
}

void TTLXDateiFrame::GrafikAenderungSichern() {
    if (!MyFormDia || MyFormDia->TeeSpeicherPfad.isEmpty()) return;
    if (GrafikAlsText(MyFormDia->CustomChart) == grafikStand_) return;
    const QString datei = MyFormDia->TeeSpeicherPfad;
    if (!FrageJaNein(AenderungsFrage(datei))) return;
    QString meldung;
    if (!GrafikDateiSpeichern(MyFormDia->CustomChart, datei, meldung)) Meldung(meldung, 1);
}

void TTLXDateiFrame::RtfAenderungSichern() {
    if (!MyRichViewFrameErgebnisse || rtfDatei_.isEmpty()) return;
    QTextDocument* dokument = MyRichViewFrameErgebnisse->RichViewEdit1->document();
    if (!dokument->isModified()) return;
    dokument->setModified(false);
    if (FrageJaNein(AenderungsFrage(rtfDatei_))) MyRichViewFrameErgebnisse->RtfSpeichern(rtfDatei_);
}

TTLXDateiFrame* DateiFrameAnlegen(TTLXDateiFrame*& frame, QWidget* eltern) {
    return FrameErzeugen(frame, eltern, FrameNameLaufend(StringTabellenText("Dateiframe"), DateiFrameZaehler),
                         [](TTLXDateiFrame& f) { f.FormCreate(); });
}
