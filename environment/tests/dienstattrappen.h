#pragma once
// Recording fakes of the environment's upward ports for tests of every subsystem: messages to
// the windows, message boxes (with queued answers), cursor, message pump (with queued Esc
// presses), counter window and clocks. Installed by the constructor; the destructor restores
// every port and resets the shared state the services keep.

#include "dateiwerkzeuge.h"
#include "fortschritt.h"
#include "meldung.h"
#include "nachrichten.h"
#include "protokoll.h"
#include "rechenanbindung.h"
#include "uhr.h"

#include <QDateTime>
#include <deque>
#include <vector>

class DienstAttrappen {
public:
    // One message as the main window saw it, with the shared values it carried.
    struct Gesendet {
        Word nummer = 0;
        QString statusText;
        Integer prozent = 0;
        QString zaehlerText;
        QString schrittText;
    };

    std::vector<Gesendet> hauptform;   // messages to the main window
    std::vector<Word> aktivesFormular; // messages to the active form
    std::vector<Word> alleFenster;     // messages to all windows
    std::vector<TMeldungsBox> boxen;   // boxes shown
    std::deque<Word> antworten;        // answers of the next boxes (else first button)
    std::vector<Byte> cursor;          // cursor kinds set
    std::deque<int> tasten;            // keys found by the next pump runs (27 = Esc)
    int pumpenAufrufe = 0;
    std::vector<TZaehlfensterInhalt> zaehlfenster; // counter windows opened
    std::vector<QStringList> zaehlerWerte;         // counter values shown
    int zaehlfensterFrei = 0;                      // counter windows closed
    bool hauptfensterDa = true;
    qint64 tick = 1000;                                    // fake tick counter (ms)
    QDateTime jetzt{QDate(2026, 12, 16), QTime(6, 0, 56)}; // fake wall clock

    DienstAttrappen() {
        zuruecksetzen();
        HauptformNachrichtPort.installieren([this](Word n) {
            hauptform.push_back({n, StatusZeilenText, FortschrittProzent, FortschrittZaehlerText,
                                 *RechenAnbindung.schrittText});
        });
        AktivesFormularPort.installieren([this](Word n) { aktivesFormular.push_back(n); });
        AlleFensterPort.installieren([this](Word n) { alleFenster.push_back(n); });
        HauptfensterVorhanden.installieren([this] { return hauptfensterDa; });
        MeldungsFenster.installieren([this](const TMeldungsBox& box) {
            boxen.push_back(box);
            if (!antworten.empty()) {
                const Word a = antworten.front();
                antworten.pop_front();
                return a;
            }
            return box.knoepfe.isEmpty() ? MeldungsErgebnis::Ok : box.knoepfe.first();
        });
        CursorPort.installieren([this](Byte art) { cursor.push_back(art); });
        NachrichtenPumpe.installieren([this](bool, int taste) {
            ++pumpenAufrufe;
            if (tasten.empty()) return false;
            const int t = tasten.front();
            tasten.pop_front();
            return taste != 0 && t == taste;
        });
        ZaehlfensterAnzeigen.installieren([this](const TZaehlfensterInhalt& inhalt) {
            zaehlfenster.push_back(inhalt);
            return true;
        });
        ZaehlfensterWerteZeigen.installieren(
            [this](const QStringList& w) { zaehlerWerte.push_back(w); });
        ZaehlfensterFreigeben.installieren([this] { ++zaehlfensterFrei; });
        TickZaehler.installieren([this] { return tick; });
        JetztZeit.installieren([this] { return jetzt; });
    }

    ~DienstAttrappen() {
        AllePortsZuruecksetzen();
        zuruecksetzen();
    }

    DienstAttrappen(const DienstAttrappen&) = delete;
    DienstAttrappen& operator=(const DienstAttrappen&) = delete;

    // Numbers of the messages the main window received, in order.
    std::vector<Word> hauptformNummern() const {
        std::vector<Word> n;
        for (const auto& g : hauptform)
            n.push_back(g.nummer);
        return n;
    }

private:
    static void zuruecksetzen() {
        Ruhemodus = false;
        FensterRuhemodus = false;
        NachrichtenZuruecksetzen();
        FortschrittZuruecksetzen();
        DiagnoseText.clear();
        Ablaufverfolgung = false;
        LetzterSchrittTick = -1;
        MaxSchrittDauer = 0;
        MaxSchrittText.clear();
        ProtokollStartZeitSetzen(QDateTime());
    }
};
