#pragma once
// The two non-modal find dialogs of the database grids: up to three search texts per field,
// combined by AND or OR, compared as part of the value or by sound; the record found becomes
// the grid's current row. `TDBFindForm` works on a table, `TQueryFindForm` on a query; both
// share one design and differ in caption, when the criteria are cleared and where they sit.

#include <QDialog>
#include <QPointer>
#include <QString>

class QAbstractItemView;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSqlQueryModel;
class QSqlTableModel;
class TStringAlignGrid;

class TDBFindForm : public QDialog {
    Q_OBJECT
public:
    // `tabelle`: the dialog for tables, else the one for queries.
    explicit TDBFindForm(bool tabelle, QWidget* eltern = nullptr);

    // Binds the dialog to the data set and the view that shows it; fills the field rows
    // (criteria kept only by the table dialog, and only for the same table as last time).
    void Zuweisen(QSqlQueryModel* datenmenge, QAbstractItemView* ansicht);
    // "Neue Suche " (`weiter` false) or "Weitersuchen"; true when a record was found.
    bool Suchen(bool weiter);
    // "Tabelle löschen": empties every search text and the message line.
    void TabelleLoeschen();

    QSqlQueryModel* QueryTable() const { return datenmenge_; }
    TStringAlignGrid* QueryGrid;
    QLabel* Label1;
    QPushButton* AbbruchButton;
    QPushButton* WeiterButton;
    QPushButton* NeuButton;
    QPushButton* LoeschenButton;
    QCheckBox* UnscharfBox;
    QCheckBox* TeilsucheBox;
    QCheckBox* SchreibweiseBox;
    QRadioButton* UndButton;
    QRadioButton* OderButton;

private:
    bool Schnellsuche(const QString& text, int feld);
    bool Durchsuchen(bool weiter);
    int AktuelleZeile() const;
    void ZeileWaehlen(int zeile);

    const bool tabelle_;
    QPointer<QSqlQueryModel> datenmenge_;
    QPointer<QAbstractItemView> ansicht_;
    QString merkname_;
};

// Opens a new table find dialog on the table (a previous one is closed first).
TDBFindForm* TabelleSuchen(QSqlTableModel* tabelle, QAbstractItemView* ansicht);
// Opens a new query find dialog when the query is open, else the error "Query ist nicht aktiv !"
// and none.
TDBFindForm* QuerySuchen(QSqlQueryModel* abfrage, QAbstractItemView* ansicht);
// The open find dialogs (none once closed).
TDBFindForm* TabellenSuchDialog();
TDBFindForm* QuerySuchDialog();
