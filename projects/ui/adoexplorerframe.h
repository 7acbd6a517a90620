#pragma once
// The database explorer: a schema tree of tables and views with their fields, the table view
// with the database grid's tool bar, an SQL editor with insertable keywords and operators,
// and the result of a statement as aligned text or as a grid, with run time and record count.
// It opens a database through the connection editor (driver and its fields; the password is
// asked at the login), a database file or a connection text; passwords stay in memory and never
// reach the pane, the protocol or the log.

#include <QPlainTextEdit>
#include <QPointer>
#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSqlQuery;
class QSqlQueryModel;
class QTabWidget;
class QTableView;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class TSchalterFrame;
class TTabellenModell;
class TVerbindung;

// The SQL editor: dragging a node of the schema tree over it moves the caret; a field dropped
// is inserted, a table dropped becomes the statement and runs.
class TSqlEditor : public QPlainTextEdit {
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;
signals:
    // A node dropped: its name and whether it is a table (else a field).
    void KnotenAbgelegt(const QString& name, bool tabelle);

protected:
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
};

class TADOExplorerFrame : public QWidget {
    Q_OBJECT
public:
    explicit TADOExplorerFrame(QWidget* eltern = nullptr);
    ~TADOExplorerFrame() override;

    // "Verbindung konfigurieren": the connection editor; its text is opened.
    void VerbindungKonfigurieren();
    // Opens a database file (SQLite; Access through MDB Tools); a missing file is ignored. True
    // when opened; a file that cannot be opened gives the message.
    bool DatenbankOeffnen(const QString& datei);
    // Opens the browse connection with a connection text (a password in it stays in memory).
    void ADOVerbindungDirekt(const QString& text);
    // Runs the editor's statement ("Abfrage ausführen").
    void AbfrageAusfuehren();
    // The schema tree's click (fields added, table shown) and double click (name inserted).
    void TabelleZeigen(QTreeWidgetItem* knoten);
    void KnotenDoppelklick(QTreeWidgetItem* knoten);
    // A table or field dropped on the editor.
    void KnotenAblegen(const QString& name, bool tabelle);
    // Inserts a text at the editor's caret.
    void TextEinfuegen(const QString& text);
    // Editor bar: load and save a query file (".QRY").
    void AbfrageLaden();
    void AbfrageSpeichern();
    // Saves the open result as XML rowset or CSV (by the file's extension).
    bool ErgebnisSpeichern(const QString& datei);

    // The browse connection (listed under the frame's name), none until opened.
    TVerbindung* Verbindung() const { return verbindung_; }
    // The name of the database for the remarks files.
    QString DatenbankName;

    QToolBar* ToolBar1;
    QToolBar* ToolBar2;
    QComboBox* CursorBox;
    QComboBox* MaxRecordsBox;
    QTreeWidget* TreeView1;
    QListWidget* ListBox1;
    QListWidget* ListBox2;
    QTabWidget* PageControl1;
    QTableView* DBGrid2;
    QWidget* SchalterPanel;
    TSchalterFrame* MySchalterFrame = nullptr;
    QPlainTextEdit* Memo1;
    QTableView* DBGrid1;
    QPushButton* XmlButton;
    TSqlEditor* Memo2;
    QPlainTextEdit* Memo3;
    QLabel* StatusBar1;

private:
    bool Oeffnen(const QString& text, const QString& passwort);
    void DatenbankNameSetzen(const QString& text);
    void Schliessen();
    void FehlerZeigen(const QString& nummer, const QString& text);
    void BaumFuellen();
    bool Ausfuehren(QSqlQuery& q, QString& ms);
    void ZeitZeigen(const QString& ms, qint64 saetze);
    void AktionAusfuehren(QSqlQuery& q);
    void TextAusgabe(QSqlQuery& q, int maxSaetze);
    void GridAusgabe(QSqlQuery& q, int maxSaetze);
    bool Vorbereiten(QSqlQuery& q, const QString& sql);
    void AusfuehrenAktiv();
    QWidget* LinkerTeil();
    QWidget* RechterTeil();

    TVerbindung* verbindung_ = nullptr;
    QPointer<TTabellenModell> tabelle_;
    QPointer<QSqlQueryModel> abfrage_;
    int maxSaetze_ = 0;
    bool laeuft_ = false;
};

// Creates the frame on `eltern` ("Adoframe" + a running number), filling it; the connection
// bar shows only with `mitToolbar`. The grid's tool bar loses PowerPoint and the sample.
TADOExplorerFrame* ADOFrameAnlegen(bool mitToolbar, TADOExplorerFrame*& frame, QWidget* eltern);
