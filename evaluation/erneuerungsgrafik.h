#pragma once
// Series of the charts of a renewal calculation's results (renewal function and density,
// recurrence, availability, task availability, residual life), of the ppm rate of the
// exponential estimate, and of the spare-parts chart that collects one series per call.

#include "basistypen.h"
#include "funktion.h"
#include "reihengrafik.h"

#include <QString>
#include <array>
#include <span>

// The renewal presets' curve choice: recurrence 'R' backward, 'V' forward; availability
// 'I' interval, 'M' instantaneous.
struct TErneuerungsKurvenWahl {
    char16_t rekurrenz = u'R';
    char16_t verfuegbarkeit = u'I';
};
extern TErneuerungsKurvenWahl ErneuerungsKurvenWahl;

// The distribution function of the current model tabulated at 101 points over the drawing
// range and its renewal function into `h` with the error code; false (with the message
// "Fehler bei ppm-Umrechnung") for the codes 2 to 4.
bool PpmErneuerungsTabelle(TFunktion& h, Integer& fehler);
// Replaces `GrafikPunktwert` (the abscissa t) by the value of the current renewal question at
// t; an undefined lookup gives the undefined value; other questions leave it unchanged.
void ErneuerungsGrafikwert();
// Short caption of a renewal question's function (below 1: the function caption of the kind).
QString ErneuerungsFunktionsName(Integer frage, char16_t kurvenart, char16_t rekurrenz,
                                 char16_t verfuegbarkeit);
// Texts and kind letter of a renewal chart; false when the user cancels the kind question.
bool ErneuerungsGrafikTexte(Integer frage, const QString& stichprobenname, char16_t kurvenart);
// The ppm-rate chart (`kurvenart` 'P') or the renewal chart of question `frage` (5 and above)
// for series type `typ` + 36; points whose value is undefined are left out.
bool PpmGrafikDaten(bool ergebnisseDa, Integer typ, Integer frage, const QString& stichprobenname,
                    char16_t kurvenart);
// Appends series `reihe` (1 starts a new chart) of the spare-parts chart: question `frage`
// (below 0 a plain distribution from record `reihe`), caption `reihentitel`; `grenzenFragen`
// asks the output limits for a new chart, `vergleich` puts mixed kinds on two axes. Undefined
// values are gaps. False when the series was not taken.
bool ErsatzteilGrafikDaten(bool ppm, bool vergleich, bool grenzenFragen, Integer reihe,
                           bool ergebnisseDa, Integer typ, Integer frage,
                           const QString& reihentitel, const QString& stichprobenname,
                           char16_t kurvenart, std::span<VEPARA> reihen);
