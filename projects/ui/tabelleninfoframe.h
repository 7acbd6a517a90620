#pragma once
// The structure of one database table: one row per field with number, name, type, length,
// bytes and description (from the database's column comments or descriptions, else from the
// remarks file beside the settings), the index list, the field-description file written on
// every build, and the export of descriptions into Oracle and SQL Server. The window
// `tDBFileInfo` ("Struktur: " + table) hosts the frame.

#include <QString>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class TStringGridSchalterFrame;
class TVerbindung;

class TTabellenInfoFrame : public QWidget {
    Q_OBJECT
public:
    explicit TTabellenInfoFrame(QWidget* eltern = nullptr);

    // The table examined: its connection (listed under its name), the name the remarks files
    // use for the database, and the table.
    TVerbindung* Verbindung = nullptr;
    QString Alias;
    QString Tabelle;
    // Base name of the remarks file: alias + "_" + table, cleaned for a file name.
    QString sDBFileName;
    // 1 Oracle, 2 SQL Server, 0 any other kind (descriptions from the remarks file).
    int DescriptionExportArt = 0;
    bool FeldermitKlammern = false;
    QString Tabellenbeschreibung;
    QString ExcelExportTitel;
    qint64 Satzanzahl = 0;
    int SatzSumme = 0;
    QString InfoAbfrageFehler;

    TStringGridSchalterFrame* MyStringGridSchalterFrame1;
    QLabel* DBFileName;
    QWidget* ExportPanel;
    QPushButton* ExportButton;
    QPushButton* IndexDruckButton;
    QPushButton* IndexButton;
    QPushButton* KlammernButton;
    QLabel* Panel3;
    QPlainTextEdit* IndexMemo;
    QSplitter* Splitter1;

    // Builds everything for the table: the rows, the descriptions, the field-description file
    // and the caption.
    void Aufbauen();
    // Fills the grid's field rows; false when the structure could not be read.
    bool GetDBInfo();
    // The descriptions from the database (SQL Server, Oracle) or the remarks file; true when
    // the remarks file filled them.
    bool BemRead();
    // Writes column 5 of every field row into the remarks file; false when it cannot be written.
    bool BemWrite();
    // Writes the field-description file; false (with the error box) when it cannot.
    bool FbeSchreiben();
    // "Beschreibungen exportieren": after the question, one statement per field; the number
    // of statements that ran.
    int BeschreibungenExportieren();
    // "Indizees abfragen", "Indexliste drucken", "Klammern setzen".
    void IndizesAbfragen();
    void IndexlisteDrucken();
    void KlammernSetzen();

private:
    bool SQLServerBeschreibungen();
    bool OracleBeschreibungen();
    QStringList feldnamen_;
};

// Builds the frame once (the variable still empty) on `eltern` for the table and fills it.
TTabellenInfoFrame* TabInfoFrameAnlegen(TVerbindung* verbindung, const QString& alias,
                                        const QString& tabelle, TTabellenInfoFrame*& frame,
                                        QWidget* eltern);
// The structure window "Struktur: " + table with the frame; shown when asked.
QWidget* TabellenInfoAnzeigen(TVerbindung* verbindung, const QString& alias,
                              const QString& tabelle, bool zeigen);
