#pragma once
// A small HTTP server on 127.0.0.1 for the update tests: it answers each path from a table,
// with or without a length, cut off, held open or redirected, and counts the requests.

#include "updatelauf.h"

#include <QByteArray>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <map>
#include <memory>

// What the server answers for a path.
struct TAntwort {
    QByteArray inhalt;
    bool laenge = true;       // sends Content-Length
    qint64 abschneiden = -1;  // closes after this many body bytes
    bool offenHalten = false; // sends the cut part and keeps the connection open
    QByteArray weiter;        // a redirect to this address
};
inline TAntwort Antwort(const QByteArray& inhalt, bool laenge = true, qint64 abschneiden = -1, bool offen = false) {
    TAntwort a;
    a.inhalt = inhalt;
    a.laenge = laenge;
    a.abschneiden = abschneiden;
    a.offenHalten = offen;
    return a;
}
inline TAntwort Weiter(const QByteArray& adresse) {
    TAntwort a;
    a.weiter = adresse;
    return a;
}

class TTestServer {
public:
    TTestServer() {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = server.nextPendingConnection()) {
                auto puffer = std::make_shared<QByteArray>();
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, puffer] {
                    *puffer += s->readAll();
                    if (puffer->contains("\r\n\r\n")) antworten(s, puffer->split(' ').value(1));
                });
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    QString ordner() const { return QStringLiteral("http://127.0.0.1:%1/upd/").arg(server.serverPort()); }
    std::map<QByteArray, TAntwort> pfade;
    int anfragen = 0;
    QTcpServer server;

private:
    void antworten(QTcpSocket* s, const QByteArray& pfad) {
        ++anfragen;
        const auto it = pfade.find(pfad);
        if (it == pfade.end()) {
            s->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            s->disconnectFromHost();
            return;
        }
        const TAntwort& a = it->second;
        if (!a.weiter.isEmpty()) {
            s->write("HTTP/1.1 302 Found\r\nLocation: " + a.weiter + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            s->disconnectFromHost();
            return;
        }
        QByteArray kopf = "HTTP/1.1 200 OK\r\nConnection: close\r\n";
        if (a.laenge) kopf += "Content-Length: " + QByteArray::number(a.inhalt.size()) + "\r\n";
        s->write(kopf + "\r\n");
        s->write(a.abschneiden < 0 ? a.inhalt : a.inhalt.left(a.abschneiden));
        if (!a.offenHalten) s->disconnectFromHost();
    }
};


// A version file of build `build`, with the archive's checksum when given.
inline QByteArray Versionsdatei(const QByteArray& build, const QByteArray& sha = {}) {
    QByteArray t = "IFOB\r\n7.2\r\nR1\r\n" + build + "\r\nNeue Auswertung\r\n";
    if (!sha.isEmpty()) t += "#SHA256 " + sha + "\r\n";
    return t;
}

inline QByteArray DateiInhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The context of a program "durmex", build 34764, installed in `installation` (its executable
// holds "alt"), whose update folder is the server's.
inline TUpdateKontext TestKontext(const TTestServer& server, const QString& installation) {
    TUpdateKontext k;
    k.ordner = server.ordner();
    k.support = QStringLiteral("support@example.org");
    k.installation = installation;
    k.programm = QStringLiteral("durmex");
    k.build = 34764;
    k.zeitlimitMs = 5000;
    QFile a(installation + QStringLiteral("/durmex"));
    if (a.open(QIODevice::WriteOnly)) a.write("alt");
    return k;
}
