// Program body: start-up in the fixed order, the main window, shutdown in reverse order.
#include "statistik.h"
#include "stringtabelle.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    StatistikInitialisieren();
    int rc = 0;
    {
        QMainWindow fenster;
        fenster.setWindowTitle(QStringLiteral("DUR-MEX"));
        fenster.resize(1024, 700);
        fenster.show();
        rc = app.exec();
    }
    StatistikFinalisieren();
    return rc;
}
