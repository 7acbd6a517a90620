#pragma once
// Period arithmetic of the sales/returns (Nevada) table of a project: the labels of its sales
// and failure periods and the position of a failure period relative to a sales period, read
// from the period settings of `Stichprobendaten`.

#include "basistypen.h"

#include <QString>

// The start date of period `n` (from 1) of a table with the period basis (1 days, 2 weeks,
// 3 months, 4 quarters, 5 half years, 6 years; any other keeps the start date), the interval
// in units of the basis and the first period's start date; `text` gets the bracketed label
// ("[3-2021]", "[53-2020]" for an ISO week). Outside the valid date range the start date is
// returned and the label is empty.
TDateTime NevadaPeriodenDatum(Integer basis, Integer n, Integer intervall, QString& text,
                              TDateTime start);
// The label of period `n` (from 1) of the sales (seite 1) or failure side (seite 2): with basis
// 0 the plain number start + interval * (n - 1), else the bracketed label of its date.
QString NevadaPeriodenText(Integer n, Integer seite);
// The lifetime in periods of a unit sold in the sales period and returned in the failure
// period: basis 0 counts from the start numbers (failure period n), a calendar basis measures
// the span between the two dates, rounded; with `mitte` half a failure interval is added.
Extended NevadaPeriodenPosition(Integer n, bool mitte, TDateTime ausfallDatum,
                                TDateTime verkaufDatum);
// The position of the first failure period relative to the first sales period, rounded.
Integer NevadaPeriodenVersatz();
// True when the project's samples are entered as an unclassed sales/returns table.
bool UnklassierteUebergabeArt3();
