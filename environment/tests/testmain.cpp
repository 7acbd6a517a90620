// Test main of every test binary: each run gets fresh home, config and data folders, so no
// test ever reads or writes the user's own files.
#include "textdruck.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>

#if defined(DURMEX_TESTMAIN_GUI)
#include <QApplication>
using TestApp = QApplication;
#elif defined(DURMEX_TESTMAIN_GUIAPP)
#include <QGuiApplication>
using TestApp = QGuiApplication;
#else
#include <QCoreApplication>
using TestApp = QCoreApplication;
#endif

void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

int main(int argc, char** argv) {
    QTemporaryDir wurzel;
    if (!wurzel.isValid()) return 2;
    const QByteArray basis = wurzel.path().toUtf8();
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                             "XDG_DOCUMENTS_DIR", "XDG_RUNTIME_DIR"}) {
        const QByteArray pfad = basis + "/" + name;
        QDir().mkpath(QString::fromUtf8(pfad));
        setenv(name, pfad.constData(), 1);
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    TestApp app(argc, argv);
    return RUN_ALL_TESTS();
}
