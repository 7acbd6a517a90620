#pragma once
// A data set as the chart presets and the data-set charts read it: fields with name, display
// name, kind and visibility, the number of records, a walk over the records and every value as
// text; and its adapter over a Qt Sql query. The adapter runs only the query it is given: no
// statement is built here.

#include <QSqlQuery>
#include <QString>
#include <vector>

// Kind of a field as far as the charts tell them apart.
enum class TFeldArt { Text, Ganzzahl, Gleitkomma, Waehrung, Datum, Logisch, Sonstige };

// True for the numeric kinds (small integer, integer, word, float, currency).
bool FeldIstNumerisch(TFeldArt art);

struct TDatensatzFeld {
    QString name;
    QString anzeigeName; // the name the lists show
    TFeldArt art = TFeldArt::Text;
    bool sichtbar = true;
};

class TDatensatz {
public:
    virtual ~TDatensatz() = default;
    // Makes the records readable; false when that fails.
    virtual bool Oeffnen() = 0;
    virtual std::vector<TDatensatzFeld> Felder() const = 0;
    // Number of records; -1 when unknown.
    virtual int Satzanzahl() = 0;
    // To the first, to the next record; false at the end or when moving failed.
    virtual bool Erster() = 0;
    virtual bool Naechster() = 0;
    // Value of field `feld` (from 0) of the current record as text; empty for null.
    virtual QString Wert(int feld) const = 0;
};

// The adapter over a query that the caller prepared and bound. `Oeffnen` executes it when it
// is not active yet (scrollable, so it can be counted and walked again).
class TSqlDatensatz : public TDatensatz {
public:
    explicit TSqlDatensatz(QSqlQuery abfrage);
    bool Oeffnen() override;
    std::vector<TDatensatzFeld> Felder() const override;
    int Satzanzahl() override;
    bool Erster() override;
    bool Naechster() override;
    QString Wert(int feld) const override;
    QSqlQuery& Abfrage() { return abfrage_; }

private:
    QSqlQuery abfrage_;
};
