#pragma once
// The slide export dialog "Ergebnisexport Powerpoint" and the entry points of the slide
// exports: a chart, a result grid and a query. The dialog lives from its first use to the end
// of the program and keeps its entries in "_PowerpointVorgaben" (.OPT) in the home folder.

#include "dialoglauf.h"
#include "powerpointexport.h"

#include <QImage>
#include <QStringList>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QSqlQuery;
class QWidget;
class THistoryComboBox;
class TZellenTabelle;
struct TGrafikModell;

class TPowerPointDialog : public TBasisDialog {
    Q_OBJECT
public:
    explicit TPowerPointDialog(QWidget* parent = nullptr);
    // Saves the entries into the settings file (errors ignored).
    ~TPowerPointDialog() override;

    // The series titles of the exported chart, joined by "/", and the axis-title proposal.
    QString LegendenTitel, TempTitel;

    THistoryComboBox* HistoryComboBox5; // "Folientitel", history "PowerpointFolientitel"
    QPushButton* cxButton1;             // "Achsen": the axis-title proposal as title
    QGroupBox* RadioGroup1;             // "Text- /Tabellenposition"
    QGroupBox* RadioGroup2;             // "Aufzählungsformat für Text"
    QGroupBox* RadioGroup3;             // "Export als"
    QWidget* TabellenVorgaben;          // the four table presets below
    QSpinBox* SpinEdit1;                // "Schriftgröße"
    QSpinBox* SpinEdit2;                // "Kopfzeilen"
    QLabel* KopfzeilenLabel;
    QSpinBox* SpinEdit3;                // "Zeilen pro Folie (ohne Kopfzeilen)"
    QLabel* AlleLabel;                  // "0=alle"
    QSpinBox* SpinEdit4;                // "Genauigkeit"
    QCheckBox* cxCheckBoxPowerpointGrafikFormat;
    QPlainTextEdit* Memo1;
    QAction* AlsTextdateiSpeichern;     // memo pop-up menu
    QAction* AusTextdateiEinlesen;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

    // Shows the groups a kind uses: 1 chart (no "Export als", no table presets), 2 grid, 3 query
    // (no head rows).
    void ArtEinrichten(int art);
    // The entries as the export takes them.
    TFolienAuswahl Auswahl() const;
    // Index of the checked button of a radio group (-1 none), and checking one.
    static int RadioIndex(const QGroupBox* gruppe);
    static void RadioSetzen(QGroupBox* gruppe, int index);

protected:
    // Adapts the fonts.
    void showEvent(QShowEvent* e) override;

private:
    void einstellungen(bool laden);
};

// The dialog of the program run, created on first use (restoring its settings file); hidden
// when it is visible. Null when it cannot be created.
TPowerPointDialog* PowerpointDialogBereit();
// Drops the dialog (saving its settings file); the end of the program.
void PowerpointDialogFreigeben();

// A chart as one picture slide: the picture at 0.75 of the chart's size (`verkleinert`) or at
// the export size; title proposal chart title + "/" + the series titles, the axis titles as
// the "Achsen" proposal, the chart title's lines as the text.
bool ChartToPowerpoint(const TGrafikModell& chart, bool verkleinert);
// A result grid as table slides (or its picture, `bildQuelle`'s, when "Grafik" is chosen); a
// non-empty title and memo lines fill the dialog.
bool GridToPowerpoint(const QString& titel, const QStringList* memo, const TZellenTabelle& grid,
                      QWidget* bildQuelle, const TGrafikModell* chart);
// A query as table slides with its field names as head row.
bool DBGridToPowerpoint(const QString& titel, const QStringList* memo, QSqlQuery& abfrage,
                        QWidget* bildQuelle, const TGrafikModell* chart);
// The dialog for a kind, then the export; false when the dialog cannot be made ready, is
// cancelled, or the export wrote nothing. Errors end with a message and no file.
bool PowerpointExport(int art, const TZellenTabelle* grid, QSqlQuery* abfrage, const QImage& bild,
                      const TGrafikModell* chart);
