#pragma once
// The program options kept as plain program-wide variables, each declared once in the list
// below: type, name (= INI key), the routines that store it, start value, and whether a
// missing key yields the start value (lit) or the value in memory (akt). Options that are
// fields of the statistics objects are registered by the statistics core.

#include "basistypen.h"
#include "programmoptionen.h"

#include <QChar>
#include <QString>

// X(type, name, groups, start value, lit/akt)
#define DURMEX_PROGRAMMOPTIONEN(X)                                                              \
    /* Interface and display */                                                                 \
    X(bool, RibbonTabMerk, "N", true, akt)               /* ribbon shows its tab groups */      \
    X(Integer, cxGridRowHeightDefaultX, "P", 0, akt)     /* grid row height, < 10 automatic */  \
    X(Integer, CxGridStandardValuewidthX, "P", 0, akt)   /* card editor width, 0 automatic */   \
    X(Integer, CxGridCaptionWidthX, "P", 0, akt)         /* card caption width, 0 automatic */  \
    X(Integer, VisibleLineCountVorgabe, "N", 5, akt)     /* memo lines in tables */             \
    X(bool, ScientificFormatVorgabe, "P", true, akt)     /* scientific display in masks */      \
    X(bool, TabsWechselseitig, "P", false, akt)          /* alternate subordinate tabs */       \
    X(bool, RecLabelAktiv, "N", true, akt)               /* record-position label */            \
    X(bool, TonAn, "N", false, akt)                      /* sound output */                     \
    X(bool, BeginnMitProjektwizzard, "P", true, akt)     /* start with the project wizard */    \
    X(Word, TwoDigitYearCenturyWindowVorgabe, "N", 50, akt) /* century window 0..99 */          \
    X(QString, CurrencyString, "N", nullptr, akt)        /* currency symbol (system default) */ \
    X(bool, SkinAuswahlAktiv, "P", true, akt)            /* kept */                             \
    X(Integer, SkinAuswahlIndex, "P", 0, akt)            /* kept */                             \
    X(bool, TabbedMDIaktivieren, "P", true, akt)         /* kept */                             \
    X(Integer, StandardTabPosition, "P", 1, akt)         /* kept */                             \
    X(bool, SchalterLeisteSichtbar, "P", true, lit)      /* kept */                             \
    X(Integer, TLX_AnsichtsArt, "P", 0, akt)             /* kept */                             \
    X(bool, StichVerwaltung, "P", false, akt)            /* kept */                             \
    X(bool, WasTunAnzeige, "N", true, akt)               /* kept */                             \
    X(Integer, hscroll, "N", 1200, akt)                  /* kept */                             \
    X(Integer, wscroll, "N", 1000, akt)                  /* kept */                             \
    X(QString, DMTeilSymbolN, "N", "CENT", akt)          /* kept */                             \
    /* Number output */                                                                         \
    X(Integer, VorKomma, "N", 9, akt)                    /* integer digits before exponent */   \
    X(bool, Ve_in_pro, "P", true, akt)                   /* probabilities in percent */         \
    X(bool, ZwLiAnzeige, "P", false, akt)                /* separator lines in result lists */  \
    X(bool, SEXPO_Anzeige, "P", false, akt)              /* note on the exponential model */    \
    X(Integer, OlapDezZahl, "N", 2, akt)                 /* kept */                             \
    X(Integer, LaengeIDString, "N", 16, akt)             /* kept */                             \
    /* Analysis presets */                                                                      \
    X(Integer, NiPa_KurvenArt, "P", 0, lit)              /* curve kind, distribution-free */    \
    X(bool, EmpVerEinzelwert, "N", true, akt)            /* empirical as single values */       \
    X(Integer, ArtAutoGrafikGrenze, "N", 0, akt)         /* lower limit: 0 zero, 1 minimum */   \
    X(Integer, BewertungsGrenzenArt, "N", 0, akt)        /* 0 last event, 1 last censored */    \
    X(Integer, ZeiKlaZaNeu, "N", 299, akt)               /* drawing points minus one */         \
    X(Integer, QW1, "N", 10, akt)                        /* first standard quantile, % */       \
    X(Integer, QW2, "N", 50, akt)                        /* second standard quantile, % */      \
    X(Integer, QW3, "N", 90, akt)                        /* third standard quantile, % */       \
    X(Word, Zensierungsart, "P", 0, akt)                 /* censoring kind of sample choice */  \
    X(Integer, UmfMax, "N", 10000, akt)                  /* larger samples are classified */    \
    X(Integer, SimulationsUmfang, "N", 1000, akt)        /* sample size of simulations */       \
    X(Integer, MinimaleEreignisAnzahlZuvReport, "N", 2, akt) /* events for the report */        \
    X(bool, ET_MittelWertBerechnung, "P", false, akt)    /* spare parts as mean */              \
    X(Integer, GWBeginn, "N", 0, akt)                    /* warranty start, lifetime units */   \
    X(Integer, GWEnde, "N", 0, akt)                      /* warranty end, lifetime units */     \
    X(Integer, GrundIS, "N", 0, akt)                     /* basic overhaul, lifetime units */   \
    X(Integer, NFaktor, "N", 100, akt)                   /* fleet size for the number N */      \
    X(Integer, FIT, "N", 0, lit)                         /* 0 none, 1 fit, 2 fid */             \
    X(Integer, FIT_Basis, "N", 9, akt)                   /* power of ten of fit (written) */    \
    X(Integer, FID_Basis, "N", 6, akt)                   /* power of ten of fid (written) */    \
    X(bool, SVO_Modellauswahl, "P", false, akt)          /* sample comparison: model choice */  \
    X(bool, SVO_Stichgrenzen, "P", false, akt)           /* sample comparison: limits */        \
    X(bool, SVO_Kennwertedatei, "P", false, akt)         /* sample comparison: value file */    \
    X(Integer, SVO_StichAnzahl, "P", 1, akt)             /* uses of a sample in comparison */   \
    X(bool, WerteUeberNull, "N", false, akt)             /* only values above 0 in sums */      \
    X(bool, StandardEinstellungenNutzen, "N", false, akt) /* standard filters and presets */    \
    X(bool, KlassierungsWahl, "N", true, akt)            /* kept */                             \
    X(SmallInt, Zensierungsgrad, "P", 50, akt)           /* kept */                             \
    X(SmallInt, Zensierungsmaximum, "P", 100, akt)       /* kept */                             \
    /* Usage presets and periods (texts of the usage presets at most 255 characters) */        \
    X(QString, ProName, "U", "", akt)                    /* project name */                     \
    X(QString, ProObjekt, "U", "", akt)                  /* kept */                             \
    X(double, KM_Mittel, "UP", 0.0, akt)                 /* mean use per period */              \
    X(double, KM_MittelMin, "UP", 0.0, akt)              /* kept */                             \
    X(double, KM_MittelMax, "UP", 0.0, akt)              /* kept */                             \
    X(double, LaufMaxTag, "U", 0.0, akt)                 /* kept */                             \
    X(double, STU_Mittel, "U", 1.0, akt)                 /* lifetime units per operating hour */ \
    X(double, STU_proTag, "U", 24.0, akt)                /* operating hours per day */          \
    X(double, Tage_Pro_Jahr, "U", 365.0, akt)            /* days of use per year */             \
    X(QString, ProSTART, "P", nullptr, lit)              /* project start, date text */         \
    X(QString, ProENDE, "P", nullptr, lit)               /* project end, date text */           \
    X(bool, DatumSuche, "P", false, akt)                 /* kept */                             \
    X(bool, MikmSuche, "P", false, akt)                  /* kept */                             \
    X(bool, MitOrtsSuche, "P", false, akt)               /* kept */                             \
    X(Extended, MinimaleDownTime, "U", 0.0, akt)         /* kept */                             \
    X(Extended, MaximaleDownTime, "U", 0.0, akt)         /* kept */                             \
    X(Integer, ImportAnzahl, "U", 0, akt)                /* kept */                             \
    X(double, Analysestart, "P", nullptr, lit)           /* analysis period start (day count) */ \
    X(double, Analyseende, "P", nullptr, lit)            /* analysis period end (day count) */  \
    X(bool, Analysezeitraum_speichern, "P", true, akt)   /* save the analysis period */         \
    X(Integer, MaxDatumsDiff, "P", 30, akt)              /* kept */                             \
    /* Charts and print heads */                                                                \
    X(Integer, StandardGrafikTyp, "P", 0, akt)           /* 0 vertical bars .. 5 line */        \
    X(Integer, BalkenStapelArt, "P", 1, akt)             /* bar stacking 0..5 */                \
    X(Integer, LegendenPositionsIndex, "P", 0, akt)      /* legend 0 top .. 3 right */          \
    X(Integer, GrafikThemeVorgabe, "P", 0, akt)          /* chart theme */                      \
    X(bool, GradientVorgabe, "P", true, akt)             /* colour gradient */                  \
    X(bool, MarkerVorgabe, "P", true, akt)               /* show markers */                     \
    X(bool, MarkerTransparent, "P", false, akt)          /* transparent markers */              \
    X(bool, DreiDVorgabe, "P", false, akt)               /* 3D */                               \
    X(bool, MittelwertVorgabe, "P", false, akt)          /* show the mean */                    \
    X(bool, Grafikeditoranzeigen, "P", false, akt)       /* open the chart editor */            \
    X(bool, GrafikMitRand, "P", false, akt)              /* chart border */                     \
    X(bool, BeiBedarf2GrafikAchsen, "P", false, akt)     /* right axis when needed */           \
    X(bool, YAchseAnpassen, "P", false, akt)             /* fit the y axis */                   \
    X(bool, FilterInGrafikAnzeigen, "P", true, akt)      /* output of filter criteria */        \
    X(Integer, MarkerAbstandsvorgabe, "N", -50, akt)     /* marker position */                  \
    X(bool, GrafikMitOptionen, "P", true, akt)           /* options with charts */              \
    X(bool, GrafikMitModell, "P", true, akt)             /* model with charts */                \
    X(bool, Punkte_sichtbar, "P", true, akt)             /* single points */                    \
    X(bool, EmpWeAnz, "P", true, akt)                    /* empirical curves */                 \
    X(bool, KonFiAnz, "P", true, akt)                    /* bounds of F and R */                \
    X(bool, ZweiAchsenEmpDichte, "P", true, akt)         /* second axis, empirical density */   \
    X(bool, KonFiAnzAR, "P", false, akt)                 /* bounds of the failure rate */       \
    X(bool, KonFiAnzDI, "P", false, akt)                 /* bounds of the density */            \
    X(bool, WP_Ausgleichsgerade, "P", true, akt)         /* Weibull paper with line */          \
    X(bool, WP_Halt, "P", false, akt)                    /* Weibull paper stops */              \
    X(Byte, Liniendicke, "N", 3, lit)                    /* line width 1..5 */                  \
    X(Byte, LinResolution, "N", 0, akt)                  /* grid lines 0..15, 0 automatic */    \
    X(Integer, LabelWinkelVorgabe, "N", 90, akt)         /* label angle in degrees */           \
    X(Integer, GrafikSchrifthoehe, "N", 10, akt)         /* chart font size */                  \
    X(Integer, GrafikMausKlickArt, "N", 0, lit)          /* 0 values, 1 add point, 2 none */    \
    X(Integer, PRW1, "N", 80, akt)                       /* Pareto limit of area A, % */        \
    X(Integer, PRW2, "N", 20, akt)                       /* margin of area B, % */              \
    X(Integer, PRW3, "N", 0, akt)                        /* area C used when not 0 */           \
    X(Integer, PRC1, "N", 255, akt)                      /* colour of area A (red) */           \
    X(Integer, PRC2, "N", 16711680, akt)                 /* colour of area B (blue) */          \
    X(Integer, PRC3, "N", 8421376, akt)                  /* colour of area C (teal) */          \
    X(Integer, OB_Rand, "N", 150, akt)                   /* kept */                             \
    /* Export */                                                                                \
    X(Integer, ExcelTabFormat, "P", 14, akt)             /* table layout of Excel exports */    \
    X(Integer, WordTabFormat, "P", 0, akt)               /* table layout of Word exports */     \
    X(QString, ExcelZeilenTrennzeichen, "P", ";", akt)   /* line separator of Excel exports */  \
    X(bool, ExcelZeilenVorschub, "P", true, akt)         /* insert line feeds */                \
    X(bool, ExcelAutoFormat, "P", true, akt)             /* program formats the cells */        \
    X(bool, SQLScriptExport, "P", true, akt)             /* header lines or SQL script */       \
    X(bool, ExcelExportFarbig, "P", false, akt)          /* export with colours */              \
    X(bool, ExportMappeNeu, "P", false, akt)             /* new workbook for each export */     \
    X(bool, AutoTrennung, "N", true, akt)                /* SQL scripts: line separation */     \
    X(bool, ExcelStichprobenRunden, "N", false, lit)     /* samples rounded to 2 places */      \
    X(QString, ExcelNumberFormat, "E", "", akt)          /* number format of Excel cells */     \
    /* Database and current data */                                                             \
    X(bool, ADOFetchNutzen, "N", false, akt)             /* asynchronous queries */             \
    X(bool, ADOProviderSuchen, "N", false, akt)          /* newest provider for Access */       \
    X(Integer, ADOCursorTypeVorgabe, "P", 3, lit)        /* cursor type ("Datenbankverweis") */ \
    X(bool, SQL_Server_Datum_konvertieren, "P", false, akt) /* convert old date fields */       \
    X(bool, Matrixwertanzeige, "P", false, akt)          /* display of the value matrix */      \
    X(bool, DBGridMerken, "N", false, akt)               /* kept */                             \
    X(bool, SQLFilterAnzeigen, "N", false, akt)          /* kept */                             \
    X(bool, AlleSchadFelderAnzeigen, "N", false, akt)    /* kept */                             \
    X(bool, OlapTexteAusEreignisTabelle, "P", false, akt) /* kept */                            \
    X(bool, CacheNutzung, "P", false, akt)               /* kept */                             \
    X(bool, QKompLaden, "P", true, akt)                  /* kept */                             \
    X(bool, ZKompLaden, "P", true, akt)                  /* kept */                             \
    X(bool, ZCache, "P", true, akt)                      /* kept */                             \
    X(bool, Erstbezug, "P", true, akt)                   /* kept */                             \
    X(Integer, MaxCache, "P", 1500, akt)                 /* kept */                             \
    X(QString, KW_ORDER_STRING, "P", "", akt)            /* kept */                             \
    /* System analysis */                                                                       \
    X(bool, SystemKopierenBestaetigen, "P", false, akt)  /* confirm copy and paste */           \
    X(bool, SystemLoeschenBestaetigen, "P", true, akt)   /* confirm deletion */                 \
    X(bool, SystemKopieKennzeichnen, "P", true, akt)     /* mark copied elements */             \
    X(bool, SystemLCCNurStruktur, "P", true, akt)        /* LCC: structure elements only */     \
    X(bool, SystemBaumFarbig, "P", false, akt)           /* colour tree elements */             \
    X(QString, SystemBezTrennZeichen, "P", "|", akt)     /* line separator in designations */   \
    X(Integer, SystemIconGroesse, "P", 1, akt)           /* symbols 0 16, 1 32, 2 48 pixels */  \
    X(Integer, SystemRegisterAnordnung, "P", 2, akt)     /* value input pages 1..3 */           \
    X(bool, SystemProzentausgabe, "P", false, akt)       /* availability in percent */          \
    X(Integer, SystemProzentStellen, "P", 6, akt)        /* percent decimals, never below 0 */  \
    X(bool, SystemExpoAusgabe, "P", false, akt)          /* lifetimes in exponent form */       \
    X(Integer, SystemKopieAnzahl, "P", 1, lit)           /* kept */                             \
    /* Paths, user and further keys */                                                          \
    X(bool, AutoUpdateKontrolle, "N", true, akt)         /* check for updates at start */       \
    X(bool, MemoSichern, "N", true, lit)                 /* notes of grid row deletion */       \
    X(bool, FehlerAnzeigeKomplett, "N", false, akt)      /* complete error display */           \
    X(QString, PROG_ALIAS, "N", nullptr, akt)            /* variant code, written only */       \
    X(bool, NqWahl, "N", false, akt)                     /* read, never written */              \
    X(QString, SPSSPfad, "N", "", akt)                   /* kept */                             \
    X(QString, ODBCPfad, "N", "", akt)                   /* kept */                             \
    X(QString, ExcelPfad, "N", "", akt)                  /* kept */                             \
    X(QString, ACCESSPfad, "N", "", akt)                 /* kept */                             \
    X(QString, LogoPfad, "N", "", akt)                   /* kept */                             \
    X(QString, BDEPfad, "N", "C:\\Programme\\Borland\\Gemeinsame Dateien\\BDE\\", akt) /* kept */ \
    X(bool, SicherungOK, "N", false, akt)                /* kept */                             \
    X(QString, SicherungsPfad, "N", "C:\\SICHER", akt)   /* kept */                             \
    X(Integer, Datensicherung, "N", 255, akt)            /* kept */                             \
    X(bool, UndoAktivieren, "N", true, akt)              /* kept */                             \
    X(bool, AutoImportAktiv, "N", true, lit)             /* kept */

#define DURMEX_OPTION_EXTERN(typ, name, gruppen, vorgabe, art) extern typ name;
DURMEX_PROGRAMMOPTIONEN(DURMEX_OPTION_EXTERN)
#undef DURMEX_OPTION_EXTERN

// Options kept by other units of this library and registered with their keys in the table:
// the service options in `DienstOptionen` ("DopAnzeige", "ZeitAnzeigeN", "DMSymbolN",
// "Operator", "Abteilung", "Unternehmen", "BetKenn", "DateKenn", "TimeKenn",
// "DPIModusAktivieren", "GrafikExportBreite", "GrafikExportHoehe",
// "TreeStandardZeilenHoehePlus") and the program folder `ProgrammOrdner` ("ProgrammPfad").

// Options whose key differs from the variable's name (declared with their keys in the table).
// Kept (key "QCache"; the name is taken by a Qt class).
extern bool QCacheAktiv;
// Kept (key " SicherungsDatum", with a leading blank).
extern QString SicherungsDatum;
// The current folder of the sample file explorer (key "StichprobenSuchDir") is
// `StichTempOrdner` of the home folder unit.

// Start-up of the options: empties the table, registers the plain options and their steps and
// gives every plain option its start value. The statistics core registers its own afterwards.
void ProgrammoptionenInitialisieren();
