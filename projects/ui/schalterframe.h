#pragma once
// The tool bar under a database grid: refresh, field choice, column widths, fonts, printing,
// finding, a chart of the records, export to a workbook, a sample from the data, PowerPoint and
// the extended export, the grid as a picture, the table's structure and number formats, with
// an optional record counter. It works on the grid's model: a table (`QSqlTableModel`) or a
// query (`QSqlQueryModel` whose property "datenbank" names its Qt connection).

#include "port.h"

#include <QPointer>
#include <QSqlTableModel>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

class QAction;
class QSqlQueryModel;
class QTableView;
class QToolBar;
class TRecordPosition;
class TSchalterFrame;
class TVerbindung;
class TZellenTabelle;

// What a grid cell shows of a value: binary values and texts longer than 1000 characters only
// by their size, so a large blob or memo never goes into a cell whole.
QVariant GridAnzeigeWert(const QVariant& wert);

// A database table shown in a grid, read only: its statement names the table quoted for the
// connection's kind, never through the driver's own quoting.
class TTabellenModell : public QSqlTableModel {
public:
    TTabellenModell(TVerbindung* verbindung, const QString& tabelle, QObject* eltern = nullptr);
    TVerbindung* const Verbindung;
    const QString Tabelle;
    QString selectStatement() const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int rolle = Qt::DisplayRole) const override;
};

// The buttons other subsystems carry out ("Powerpoint", "ErweiterterExport"); false when
// nothing was done. Headless: false.
extern Port<bool(const QString& befehl, TSchalterFrame& frame)> SchalterBefehlDienst;

class TSchalterFrame : public QWidget {
    Q_OBJECT
public:
    explicit TSchalterFrame(QWidget* eltern = nullptr);

    // The grid the tool bar works on, and its title for printing, charts and exports.
    QPointer<QTableView> TableGrid;
    QString GridTitel;
    // The grid's model when it is a table, else when it is a query.
    QPointer<QSqlTableModel> GridTable;
    QPointer<QSqlQueryModel> GridQuery;
    // The connection of the grid's data (the table information asks it), and the database's
    // name for the remarks files.
    TVerbindung* Verbindung = nullptr;
    QString AliasName;
    // SQL text written above a workbook export.
    QString SQLMemo;
    QStringList SQLMyMemoLines;
    TRecordPosition* RecordPosition1;
    QToolBar* ToolBar1;

    // The grid's visible columns with their titles in row 0 and every record below (all
    // records fetched); none without a grid or data.
    std::unique_ptr<TZellenTabelle> Zellen() const;
    // A button by its name ("ToolButton11").
    QAction* Befehl(const QString& name) const;
    // Binds the frame to the grid's model; the counter follows `zaehler`.
    void DatenquelleAnpassen(bool zaehler);
    void RecordPositionAnzeige(bool sichtbar);
    void SchalterSQLMemoLinesZuweisen(const QStringList& zeilen) { SQLMyMemoLines = zeilen; }
    // Removes search, refresh, field choice, both fonts and all fields.
    void SuchSchalterWeg();
    // Removes PowerPoint and the sample.
    void ZusatzschalterWeg();

    // The buttons' actions.
    void Aktualisieren();
    void FelderWaehlen();
    void AlleFelder();
    void StandardBreiten();
    void MaximaleBreite();
    void Suchen();
    void Tabellengrafik();
    void ExcelExport();
    void Stichprobe();
    void GrafikInZwischenablage();
    void TabellenInfo();
    void ZahlenFormatieren();

private:
    void befehleAnlegen();
    QSqlQueryModel* modell() const;
    int maxBreite_ = 30;
};

// Creates the frame once (the variable still empty) on the panel and binds it to the grid with
// the title; `zaehler` shows the record counter.
void SchalterFrameAnlegen(bool zaehler, const QString& titel, QTableView* grid,
                          TSchalterFrame*& frame, QWidget* eltern);
