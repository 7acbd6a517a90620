#pragma once
// Reports through RTF files: the whole single report inserted into the overall report through
// "_TempRTF.RTF" in the home folder, and the RTF export of a report.

#include <QString>

class TReportDokument;

// The file name of the insertion, in the home folder.
QString TempRTFDatei();

// Caret to the end of `ziel`; `quelle` saved as "_TempRTF.RTF" in the home folder; a non-empty
// title appended in style 1; the file inserted at the end as a whole. The file stays and is
// overwritten by the next insertion. False (with a message) when it cannot be written or read.
bool RVRTFEinfuegen(TReportDokument& quelle, TReportDokument& ziel, const QString& titel);
