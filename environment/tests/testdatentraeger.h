#pragma once
// A small file system of a test's own: a tmpfs mounted on a fresh folder, which the test fills
// up or makes read-only, so a writer meets a real full disk or a read-only folder. Mounting
// needs the right to mount (root in the build container); without it `Bereit()` is false and
// the tests use the injected limit of the safe files (`SichereDateiGrenzeSetzen`) instead.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

class TTestDatentraeger {
public:
    explicit TTestDatentraeger(qint64 groesse = qint64{1} << 20) {
        if (!ordner_.isValid()) return;
        const QByteArray optionen = "size=" + QByteArray::number(groesse) + ",mode=0777";
        bereit_ = ::mount("tmpfs", pfad().constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                          optionen.constData()) == 0;
    }
    ~TTestDatentraeger() {
        if (bereit_) ::umount2(pfad().constData(), MNT_DETACH);
    }
    TTestDatentraeger(const TTestDatentraeger&) = delete;
    TTestDatentraeger& operator=(const TTestDatentraeger&) = delete;

    bool Bereit() const { return bereit_; }
    QString Ordner() const { return ordner_.path(); }
    QString Pfad(const QString& name) const { return ordner_.filePath(name); }

    // Fills the file system with a filler file until about `frei` bytes (whole pages) are left.
    bool Fuellen(qint64 frei = 0) {
        const QByteArray fueller = QFile::encodeName(Pfad(QStringLiteral(".fueller")));
        const int fd = ::open(fueller.constData(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
        if (fd < 0) return false;
        static const QByteArray block(1 << 16, 'f');
        qint64 gesamt = 0;
        for (;;) {
            const ssize_t n = ::write(fd, block.constData(), static_cast<size_t>(block.size()));
            if (n <= 0) break;
            gesamt += n;
        }
        const bool voll = errno == ENOSPC;
        if (frei > 0) static_cast<void>(::ftruncate(fd, gesamt > frei ? gesamt - frei : 0));
        ::close(fd);
        return voll;
    }

    // Mounts the file system again read-only: every file in it stays, nothing can be written.
    bool Schreibschutz() {
        return bereit_ && ::mount(nullptr, pfad().constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                                  nullptr) == 0;
    }

private:
    QByteArray pfad() const { return QFile::encodeName(ordner_.path()); }

    QTemporaryDir ordner_;
    bool bereit_ = false;
};

// The whole content of a file (empty when it cannot be read).
inline QByteArray DateiInhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes a file plainly (test set-up).
inline bool TestDateiAnlegen(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size() && f.flush();
}

#include "sicheredatei.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

// Writes a file `pfad` and answers false with the error text when it failed.
using TTestSchreiber = std::function<bool(const QString& pfad, QString& fehler)>;

// Runs `schreiben` on the file `name` holding `alt` on a full disk (nothing and 4 KiB free), in
// a read-only folder and, with `eingespeist`, under the injected limit of the safe files (0 and
// 4 KiB): each time the writer answers false, its error names the file and the old file is
// unchanged byte for byte. The new content must be larger than 4 KiB.
inline void SchreibStoerungenPruefen(const QString& name, const QByteArray& alt,
                                     const TTestSchreiber& schreiben, bool eingespeist = true) {
    struct Fall {
        const char* text;
        int art; // 0 full disk, 1 read-only, 2 injected limit
        qint64 frei;
    };
    const auto pruefen = [&](const QString& pfad) {
        QString fehler;
        EXPECT_FALSE(schreiben(pfad, fehler));
        EXPECT_TRUE(fehler.contains(pfad)) << fehler.toStdString();
        EXPECT_EQ(DateiInhalt(pfad), alt);
    };
    for (const Fall& f : {Fall{"voll", 0, 0}, Fall{"4 KiB frei", 0, 4096},
                          Fall{"nur lesbar", 1, 0}, Fall{"Grenze 0", 2, 0},
                          Fall{"Grenze 4 KiB", 2, 4096}}) {
        SCOPED_TRACE(f.text);
        if (f.art == 2) {
            if (!eingespeist) continue;
            QTemporaryDir ordner;
            const QString pfad = ordner.filePath(name);
            ASSERT_TRUE(TestDateiAnlegen(pfad, alt));
            SichereDateiGrenzeSetzen(f.frei);
            pruefen(pfad);
            SichereDateiGrenzeSetzen(-1);
            continue;
        }
        TTestDatentraeger platte(qint64{256} << 10);
        if (!platte.Bereit()) continue; // no right to mount: the injected cases stand in
        const QString pfad = platte.Pfad(name);
        ASSERT_TRUE(TestDateiAnlegen(pfad, alt));
        ASSERT_TRUE(f.art == 0 ? platte.Fuellen(f.frei) : platte.Schreibschutz());
        pruefen(pfad);
    }
}
