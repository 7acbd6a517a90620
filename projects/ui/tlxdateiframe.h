#pragma once
// The file preview pane, the right half of the explorer tab: the file chosen in the explorer is
// shown on the page of its kind (text editor, chart frame, report editor, picture viewer,
// workbook viewer, database explorer). The preview writes nothing back: a document changed in
// the pane is saved into its file only when the user agrees before the next file of its kind
// replaces it.

#include "dateivorschau.h"
#include "rahmenschnittstellen.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QWidget>

class QTabWidget;
class TADOExplorerFrame;
class TEdit_Frame;
class TGrafikAnzeigeFrame;
class TGrafikFrame;
class TKXVFlexelFrame;
class TRichViewFrame;

class TTLXDateiFrame : public QWidget, public TVorschauRahmenDienst {
    Q_OBJECT
public:
    explicit TTLXDateiFrame(QWidget* eltern = nullptr);

    // Creates the embedded frames on their pages and shows the empty selection.
    void FormCreate();
    // Shows the file on the page of its kind (the same file again: nothing happens); no file
    // shows "Keine Datei ausgewählt". A file its page cannot load gives that page's message
    // and the pane stays as it was.
    void DateiAuswahl(const QString& datei) override;

    // The page of a kind, and the index of the page the pane shows.
    QWidget* Seite(TVorschauSeite seite) const;
    int SeitenIndex(TVorschauSeite seite) const { return static_cast<int>(seite); }

    QString MerkName;        // the file shown
    QString MerkProjektName; // cleared on every new file
    QTabWidget* BasisPageControl;
    TKXVFlexelFrame* MyExcelFrame = nullptr; // the workbook viewer
    TRichViewFrame* MyRichViewFrameErgebnisse = nullptr;
    TGrafikFrame* MyFormDia = nullptr;
    TEdit_Frame* MyEdit_Frame = nullptr;
    TADOExplorerFrame* MyADOExplorerFrame = nullptr;
    TGrafikAnzeigeFrame* MyGrafikAnzeigeFrame = nullptr;

private:
    // Fills the page of the kind; false (with the page's message) when the file cannot be shown.
    bool SeiteFuellen(const TVorschauArt& art, const QString& datei);
    bool TextLaden(const QString& datei, bool struktur);
    void ZeilenZeigen(const QStringList& zeilen);
    bool GrafikLaden(const QString& datei);
    bool RtfLaden(const QString& datei);
    // The pages visible: only `seite`, made current with the caption.
    void NurSeiteZeigen(TVorschauSeite seite, const QString& titel);
    // Asks before the changes of the document on the page are lost; saves on Yes.
    void TextAenderungSichern();
    void GrafikAenderungSichern();
    void RtfAenderungSichern();

    QString rtfDatei_;       // the RTF file the report editor shows
    QByteArray grafikStand_; // the chart as loaded, to see whether it was changed
};

// Creates the pane on `eltern`, named by the string-table text "Dateiframe" + a running number,
// filling it, with its pages set up.
TTLXDateiFrame* DateiFrameAnlegen(TTLXDateiFrame*& frame, QWidget* eltern);
