#pragma once
// Connects the spare-part count and the maintenance optimum to the renewal calculation: the
// kernels read the calculation's tables and write back what they change.

// Installs the spare-part count (questions 0 to 3) and the strategy curve and maintenance
// optimum (questions 8 and 9) into the renewal calculation's kernel ports; start-up calls it
// once after the statistics core is initialised.
void ErneuerungsKerneAnschliessen();
