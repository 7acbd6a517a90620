#pragma once
// Prints the records behind a database grid as a ruled table, page by page with a head line and
// column titles, or into a text file of tab-separated values.

#include "drucklayout.h"

#include <QFont>
#include <QObject>
#include <QString>

class QTableView;

enum class TPageNumberPos { pnNone, pnTopLeft, pnTopCenter, pnTopRight, pnBotLeft, pnBotCenter, pnBotRight };

class TPrintGridNeu : public QObject {
    Q_OBJECT
public:
    explicit TPrintGridNeu(QObject* eltern = nullptr);

    int LeftMargin = 100, TopMargin = 100, RightMargin = 100, BottomMargin = 100;
    QFont TitleFont, HeaderFont, LinesFont;
    QTableView* DBGrid = nullptr;
    QString PrintMgrTitle;
    QString Header;
    Qt::Alignment HeaderAlignment = Qt::AlignHCenter;
    bool PrintToFile = false;
    QString PrintFileName;
    int FromPage = 1, ToPage = 1000;
    bool Border = true;
    bool ColLines = true;
    bool RowLines = false;
    bool FHeaderInTitle = false;
    TPageNumberPos FPageNPos = TPageNumberPos::pnTopLeft;
    TPageNumberPos FDatePos = TPageNumberPos::pnTopLeft;
    QString FPageNLabel = QStringLiteral("Seite: ");
    QString FDateLabel;
    int FHorizGap = 2;
    int FVertGap = 20;
    bool FKopf = true;
    QString Titelbez;

    // Asks for printer, copies and page range or a text file, then prints.
    void PrintDialog(const QString& Titel);
    // Prints with the current settings; false with the message shown when it could not.
    bool Print();
    // Reads the frame options "FKopf", "FRowLines", "FColLines".
    void RandRead();
    void RandWahl() {}

private:
    int fp_ = 0, tp_ = 0;
};
