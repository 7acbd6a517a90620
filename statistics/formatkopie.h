#pragma once
// The program's copy of the regional format settings, taken once at start-up. Number
// conversions and input filters read its separators; tests inject German or English settings
// instead of the machine's locale.

#include <QChar>
#include <QString>
#include <QStringList>

struct TFormatEinstellungen {
    QString CurrencyString;
    int CurrencyFormat = 0;
    int CurrencyDecimals = 2;
    QChar DateSeparator;
    QChar TimeSeparator;
    QChar ListSeparator;
    QString ShortDateFormat;
    QString LongDateFormat;
    QString TimeAMString;
    QString TimePMString;
    QString ShortTimeFormat;
    QString LongTimeFormat;
    QStringList ShortMonthNames; // 12 entries, January first
    QStringList LongMonthNames;
    QStringList ShortDayNames;   // 7 entries, Sunday first
    QStringList LongDayNames;
    QChar ThousandSeparator;
    // Decimal separator of the program (a null QChar stands for "no separator"). Number edits
    // only read it: each edit keeps its own separator kind.
    QChar DecimalSeparator;
    int TwoDigitYearCenturyWindow = 50;
    int NegCurrFormat = 0;
};

// The settings in force.
extern TFormatEinstellungen FormatKopie;
// The settings as copied at start-up (the protocol reports these).
extern TFormatEinstellungen FormatKopieStart;

// German settings: "," decimal, "." thousands, "dd.MM.yyyy".
TFormatEinstellungen DeutscheFormatEinstellungen();
// English (US) settings: "." decimal, "," thousands, "M/d/yyyy".
TFormatEinstellungen EnglischeFormatEinstellungen();
// Settings of the system locale.
TFormatEinstellungen SystemFormatEinstellungen();

// Start-up: copies the system settings (or the given ones) into both records.
void FormatKopieInitialisieren();
void FormatKopieSetzen(const TFormatEinstellungen& einstellungen);

// Appends the start-up settings to a protocol as in the system-information block.
void LaenderEinstellungenProtokollieren(QStringList& zeilen);
