#pragma once
// The field dialogs of the database grids: choosing one field of a dataset, showing and hiding
// fields, and limiting or resetting the column widths of a grid over a dataset.

#include <QString>

class QTableView;
class TDatenmenge;

// Lets the user pick a field (label + "-" + type name) of the dataset; a table is read through
// an empty query on its connection. `vorgabe` (a field name) becomes its entry and the
// preselection. False when the source does not open, has no field (with a message) or the
// choice is cancelled.
bool GeeignetesDatenfeldWaehlen(const QString& titel, QString& vorgabe, TDatenmenge* datenmenge,
                                QString& feldname);
// The same on the fields the dataset holds, without opening it.
bool DatenfeldWaehlen(const QString& titel, QString& vorgabe, TDatenmenge* datenmenge,
                      QString& feldname);
// The include/exclude dialog over the fields' labels: on OK the fields of the included list are
// shown, the others hidden, in the dataset's field record and the grid's columns; the number
// shown. A closed dataset: message and 0; nothing included: message and nothing changes.
int FelderAuswaehlen(const QString& titelZusatz, TDatenmenge* datenmenge, QTableView* grid);
// Asks for the maximum column width in characters; on OK it becomes the database grids' maximum,
// the grid's columns are cut to it and the windows are told.
void DBGridMaxSpaltenbreite(QTableView* grid);
// Every column of a grid over an open dataset back to the default width; the windows are told.
void DBGridStandardSpaltenbreite(QTableView* grid);
