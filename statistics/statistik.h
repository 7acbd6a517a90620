#pragma once
// Start-up and exit of the statistics core: format copy, data matrix, analysis objects and
// their defaults, in that order.

void StatistikInitialisieren();
void StatistikFinalisieren();
