#pragma once
// The values of the statistics lines (mean, extremes, sum, fit, trend, smoothing, median,
// standard deviation, percentage change) computed from source series, as pure functions.

#include "grafikmodell.h"

#include <vector>

// Title of statistics line kind `art` (1..10); empty for other kinds.
QString StatistikTitel(int art);
// The points of statistics line `art` over the given source series. Kinds 1-4, 8 and 9
// (mean, highest, lowest, sum, median, standard deviation with n - 1): with several sources
// one value per point position over the sources whose point there is not null; with one
// source a horizontal line at the value over the whole series. Kinds 5 (least-squares cubic),
// 6 (least-squares line), 7 (centred moving average of three) and 10 (percentage change
// 100 (y_i - y_(i-1)) / y_(i-1); none for the first point or a zero predecessor) work on the
// first source. Positions without a value are null points. X and labels come from the longest
// source.
std::vector<TGrafikPunkt> StatistikPunkte(int art, const std::vector<const TGrafikReihe*>& quellen);
