#pragma once
// Fixture for the environment tests: a fresh user data folder, config folder and registry
// store per test, and a folder dialog that cancels unless a test answers it.

#include "appumgebung.h"
#include "registry.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class UmgebungTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(wurzel.isValid());
        // The program-wide objects are made first, in the test main's folders, so that
        // nothing global ever points into this test's folders.
        AppEnv();
        LogFile();
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME"}) {
            altUmgebung.append(qgetenv(name));
            const QString pfad = Pfad(QString::fromLatin1(name));
            QDir().mkpath(pfad);
            qputenv(name, pfad.toUtf8());
        }
        RegistrySpeicherSetzen(Pfad(QStringLiteral("registry/Registrierung.ini")));
        VerzeichnisWaehlenPort.zuruecksetzen();
    }

    void TearDown() override {
        qputenv("XDG_DATA_HOME", altUmgebung.at(0));
        qputenv("XDG_CONFIG_HOME", altUmgebung.at(1));
        RegistrySpeicherSetzen(QString());
        VerzeichnisWaehlenPort.zuruecksetzen();
    }

    // A path below this test's folder.
    QString Pfad(const QString& relativ) const { return wurzel.path() + u'/' + relativ; }

    // Writes a small file (making its folder).
    static void DateiAnlegen(const QString& pfad, const QByteArray& inhalt = "x") {
        QDir().mkpath(QFileInfo(pfad).absolutePath());
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }

    // Sets the stored "Home" value of the environment.
    static void HomeWertSetzen(const QString& wert) {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(QStringLiteral("Software\\KXV Orlenz\\Durmex"), true));
        reg.WriteString(QStringLiteral("Home"), wert);
        reg.CloseKey();
    }

    // The stored "Home" value, or "<none>".
    static QString HomeWert() {
        TRegistry reg;
        if (!reg.OpenKeyReadOnly(QStringLiteral("Software\\KXV Orlenz\\Durmex")) ||
            !reg.ValueExists(QStringLiteral("Home")))
            return QStringLiteral("<none>");
        return reg.ReadString(QStringLiteral("Home"));
    }

    // The program log from line `ab` on, wrapped lines joined again to their message.
    static QString LogAb(qsizetype ab) {
        QString text;
        const QList<TLogZeile>& zeilen = LogFile().Buffer();
        for (qsizetype i = ab; i < zeilen.size(); ++i) {
            const TLogZeile& z = zeilen.at(i);
            text += z.info.isWrapedLine ? z.text.mid(8) : u'\n' + z.text;
        }
        return text;
    }

    QTemporaryDir wurzel;
    QList<QByteArray> altUmgebung;
};
