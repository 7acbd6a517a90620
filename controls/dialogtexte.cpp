#include "dialogtexte.h"

QString LetzterDialogText;
QString DiagnoseText;
bool StartBeendet = false;

Port<void(const QString&)> StatusAnzeigen([](const QString&) {});

QString AnzeigeText(const QString& text) {
    return text;
}

QString TextTrimmen(QString& text) {
    const auto leer = [](QChar c) { return c == u' ' || c == u'\t' || c == QChar(0); };
    qsizetype anfang = 0;
    qsizetype ende = text.size();
    while (anfang < ende && leer(text.at(anfang)))
        ++anfang;
    while (ende > anfang && leer(text.at(ende - 1)))
        --ende;
    text = text.mid(anfang, ende - anfang);
    return text;
}

void UmschaltStrgLoesen() {}
