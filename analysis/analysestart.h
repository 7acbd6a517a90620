#pragma once
// Folder analysis/: an analysis run's steps without widgets: options, sample choice and
// limits, probability paper, the report pages of each output entry (this header is the entry);
// the conversion tools (ppmumrechnung.h, ftamodelle.h) and the sample-size table
// (stichumfang.h); ui/ holds the analysis frames, the tabs "Kennwerte" (kennwertframe.h) and
// "Stichprobenumfang" (stichumfangframe.h), the reliability-graphics frame `TZV_GrafikFrame`
// and the analysis layer `TAnalyseStartSchicht` that the run driver calls.
//
// The procedural layer of a reliability analysis run between the run driver and the analysis
// steps: how many samples a kind needs, the start of a run (run settings, graphic settings,
// presets by analysis kind), the report head, the sample table page and one output entry after
// another. Everything lands in the report pages the driver passes in.

#include "analyselauf.h"

class TReportSeiten;

// Samples a run of the current `Analyseart` needs: 0 a read current sample; -1 none; for kind
// 7 two selected samples while "SVO_StichAnzahl" is at most 1, else one; kind 8 one.
Integer AnalyseStichprobenBedarf();

// Starts a run: the results of earlier runs marked as not computed, run flags, graphic settings of the panel, step count into `Schritte` (1, the
// ticked distributions of kind 4 or `Wert` for kind 7, plus the entries and 4), the presets by
// kind (test-plan dialog for kind 5, renewal preparation and `OFRS` for kind 6). False when
// the run must not go on.
bool AnalyseStarten(Integer& Schritte, Integer Wert, Integer& OFRS, Integer Versuchsplan,
                    TIntAnzFeld& FuMark, TProjektPanel& ProFrame);

// Writes the report head of the run: the comparison of distributions (kind 4) or samples
// (kind 7), the renewal output (kind 6) or the main evaluation with head (other kinds). The
// run context holds the function marks, comparison list, question code, table and letter.
void AnalyseVorbereiten(TAnalyseLaufKontext& kontext, bool KonfBeiVergleich,
                        TReportSeiten& Bericht, TProjektPanel& ProFrame);

// Takes the panel's drawing limits and, for kinds 0, 1, 2 and 4 with a sample output chosen,
// adds the sample table (single values, standard or free classes).
void StichprobenAusgabe(TReportSeiten& Bericht, TProjektPanel& ProFrame);

// Runs output entry `Eintrag` (0..14) for the current `Analyseart`; false when its status code
// is not acceptable (the error block is then in the report) or a comparison failed.
bool AnalyseSchritt(Integer Eintrag, TAnalyseLaufKontext& kontext, bool KonfBeiVergleich,
                    TReportSeiten& Bericht, TProjektPanel& ProFrame);

// The same two routines for callers that hold the fields of the run context apart: the fields
// are copied into a context and back.
void AnalyseVorbereiten(TIntAnzFeld& FuMark, std::array<VEPARA, ReihenHoechstzahl>& VeListe,
                        bool KonfBeiVergleich, TReportSeiten& Bericht, Integer& OFRS,
                        KopfRec& Kopf, DatMat& Matrix, char16_t& Ergart, TProjektPanel& ProFrame);
bool AnalyseSchritt(Integer Eintrag, TIntAnzFeld& FuMark,
                    std::array<VEPARA, ReihenHoechstzahl>& VeListe, bool KonfBeiVergleich,
                    TReportSeiten& Bericht, Integer& OFRS, KopfRec& Kopf, DatMat& Matrix,
                    char16_t& Ergart, TProjektPanel& ProFrame);

// Renewal question code of a process kind 0..5 (5, 7, 10, 6, 20, 21); 0 for any other.
Integer ErneuerungsFrageFuerProzessart(Integer prozessart);
