#pragma once
// Captions of a fitted distribution (parameters, location or limits, method, bias or WeiBayes
// note), the formatting of single result values by item, the model number of a typed name and
// the check of the current parameters against the admissible range of their type.

#include "basistypen.h"
#include "port.h"
#include "stichzugriff.h"

#include <QString>

// Shows the refusal of `ParameterVorgabenPruefen` in a plain dialog. Headless: message box.
extern Port<void(const QString& text)> ParameterHinweisDialog;

// Short method name ("ML", "KQ", "MM", "VP", "PV", "BS", else "UBK") + "-Schätzung"; with
// `inKlammern` as " (" + that + ") ".
void SchaetzverfahrenKurzText(Integer verfahren, bool inKlammern, QString& text);
// " (mit Bias-Korrektur) " / " (ohne Bias-Korrektur) " for a Weibull fit on loaded sample
// data, else empty.
void BiasKorrekturText(QString& text);
// " (WeiBayes)" while the WeiBayes switch is on, else `BiasKorrekturText`.
void WeiBayesOderBiasText(QString& text);
// A result value of item `item`: time-like items with the sample's decimals, item 35 (and 36
// outside Weibull) compact, all others with `stellen` decimals at precision 18.
void ErgebnisWertFormatieren(Integer item, Integer stellen, QString& text, Extended wert);
// " [Ugr,Ogr]=[..;..]" for beta I, " P3= .." when the type uses the location, else empty.
void DrittParameterText(bool mitLage, QString& text);
// The caption of the current fit: " P1=.. P2=.. <location> <method>" + note.
void ParameterText(QString& text);
// As `ParameterText` with compact exact parameters, no method and the note only on request.
void ParameterTextMitWerten(bool mitHinweis, QString& text);
// `ParameterTextMitWerten` with the note.
void ParameterTextGenau(QString& text);
// Everything after the first "=", trimmed of blanks and control characters, into both.
void TextNachGleichheitszeichen(QString& text, QString& ergebnis);
// The model number whose short or long name equals the text after its first "=" (1..30, or
// 1..40 with `mitReihen`); otherwise the chosen preset, the current type or Weibull (2).
Integer VerteilungsTypAusName(const QString& text, bool mitReihen);
// True for the series types 37..40.
bool IstNipaTyp(Integer typ);
// The mean of the current model (series or parametric).
Extended ErwartungswertAktuell();
// `ParameterZulaessig` for the current type and parameters.
bool ParameterAktuellZulaessig();
// True when the current parameters are admissible; otherwise false and, with `meldung`, the
// admissible range in a dialog.
bool ParameterVorgabenPruefen(bool meldung);
// The five entries of the Weibull paper: limits, shape, scale, location (defaults "10",
// "500", "2", "250", "0"; the current fit for an admissible Weibull).
void WeibullPapierWerte(QString& unten, QString& oben, QString& form, QString& skala,
                        QString& lage);
// One step of the histogram walk, under the name the graphics call it by.
void KlassenEinteilen(bool fortsetzen, Extended& x, THistogrammKlasse& klasse,
                      THistogrammLauf* lauf = nullptr);
