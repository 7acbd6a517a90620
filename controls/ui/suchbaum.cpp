/*
 * Stores extra values in the item data of tree nodes and searches them in several ways.
 * FindIntWert and the scan in FindStringWert number the nodes through Knoten() and share MerkIndex
 * as the place of the last hit, so continuing a search relies on an unchanged tree.
 * FindStringWertBasis walks on from the current node instead. FindStringWertExpress asks MySearch
 * for a line and turns it into a node, which needs list lines and nodes in the same order.
 */
#include "suchbaum.h"

#include "meldung.h"
#include "nachrichten.h"

#include <QTreeWidgetItemIterator>

namespace {

// The slot number is added to the role, so the ranges must not meet: StringWert(k, 4) reads
// Qt::UserRole + 24, still below the level's role at + 30.
constexpr int IntRolle = Qt::UserRole + 10;    // + 0, 1
constexpr int StringRolle = Qt::UserRole + 20; // + 0 .. 4
constexpr int EbenenRolle = Qt::UserRole + 30;

void Hinweis(bool anzeige, const char* text) {
    if (anzeige) MeldungImmer(QString::fromUtf8(text), 0);
}

// Hourglass for the time of a search, also after an error.
struct TSanduhr {
    // Remembered so that the destructor takes back the hourglass only if the constructor set it.
    bool an;
    explicit TSanduhr(bool a) : an(a) {
        if (an) SanduhrAn();
    }
    ~TSanduhr() {
        if (an) SanduhrAus();
    }
};

} // namespace

TSuchBaum::TSuchBaum(QWidget* parent) : QTreeWidget(parent) {
    setObjectName(QStringLiteral("SuchBaum"));
    setHeaderHidden(true);
}

int TSuchBaum::IntWert(const QTreeWidgetItem* k, int nr) {
    // A node whose number was never set also gives 0, so a search for 0 finds such nodes too.
    return k ? k->data(0, IntRolle + nr).toInt() : 0;
}
void TSuchBaum::setIntWert(QTreeWidgetItem* k, int wert, int nr) {
    if (k) k->setData(0, IntRolle + nr, wert);
}
QString TSuchBaum::StringWert(const QTreeWidgetItem* k, int nr) {
    return k ? k->data(0, StringRolle + nr).toString() : QString();
}
void TSuchBaum::setStringWert(QTreeWidgetItem* k, const QString& wert, int nr) {
    if (k) k->setData(0, StringRolle + nr, wert.left(255));
}

int TSuchBaum::TreeEbene(const QTreeWidgetItem* k) {
    return k ? k->data(0, EbenenRolle).toInt() : 0;
}
void TSuchBaum::setTreeEbene(QTreeWidgetItem* k, int ebene) {
    if (k) k->setData(0, EbenenRolle, ebene);
}

QList<QTreeWidgetItem*> TSuchBaum::Knoten() const {
    QList<QTreeWidgetItem*> alle;
    // The iterator takes a non-const tree, hence the cast; the tree is only read. Collapsed nodes
    // are visited as well.
    for (QTreeWidgetItemIterator it(const_cast<TSuchBaum*>(this)); *it; ++it)
        alle.append(*it);
    return alle;
}

// The text goes to the end of the search list, so the list matches Knoten() only while nodes are
// added in depth-first order. With A and B present, a new child of A gives the list A, B, child
// but the nodes A, child, B; SuchListeErneuern puts them in line again.
QTreeWidgetItem* TSuchBaum::AddChild(QTreeWidgetItem* eltern, const QString& text) {
    auto* k = eltern ? new QTreeWidgetItem(eltern, {text}) : new QTreeWidgetItem(this, {text});
    AddSuchListe(text);
    return k;
}

void TSuchBaum::ClearNodes() {
    clear();
    MySearch.ClearSuchListe();
    SuchListeVorhanden = false;
}

void TSuchBaum::SuchListeErneuern() {
    const TSanduhr uhr(true);
    // Emptied first, as the texts would otherwise be in the list twice after a second call.
    MySearch.ClearSuchListe();
    SuchListeVorhanden = true;
    for (QTreeWidgetItem* k : Knoten())
        AddSuchListe(k->text(0));
}

void TSuchBaum::SuchListeAufbauen() {
    if (!SuchListeVorhanden) SuchListeErneuern();
}

void TSuchBaum::Zeigen(QTreeWidgetItem* k) {
    setCurrentItem(k);
    k->setExpanded(false);
}

// A new search starts at index 1, so node 0 is not compared. A continued one needs a current node
// but resumes after MerkIndex: a hit at 4 is followed by a search from 5. An `art` other than 0 or
// 1 matches nothing.
QTreeWidgetItem* TSuchBaum::FindIntWert(int wert, int art, bool anfang, bool anzeige) {
    const TSanduhr uhr(true);
    const QList<QTreeWidgetItem*> alle = Knoten();
    int start = -1;
    if (anfang) {
        MerkIndex = 1;
        if (!alle.isEmpty()) start = 1;
    } else if (currentItem()) {
        start = MerkIndex + 1;
    }
    // A start of -1 means an empty tree or no current node and leads straight to the miss below.
    if (start >= 0)
        for (int i = start; i < alle.size(); ++i)
            if ((art == 0 || art == 1) && IntWert(alle[i], art) == wert) {
                MerkIndex = i;
                Zeigen(alle[i]);
                return alle[i];
            }
    MerkIndex = 1;
    Hinweis(anzeige, "Kein zugehöriger Eintrag gefunden !");
    return nullptr;
}

// Compares from `start` on, that node included, ignoring case. `art` 1 to 5 selects the text slots
// 0 to 4, other values the node's own text. `start` must not be null.
QTreeWidgetItem* TSuchBaum::TreeTextVergleich(QTreeWidgetItem* start, const QString& text,
                                              bool teilsuche, bool anzeige, int art) {
    Q_UNUSED(anzeige);
    const QString suche = text.toUpper();
    for (QTreeWidgetItemIterator it(start); *it; ++it) {
        const QString t = (art >= 1 && art <= 5 ? StringWert(*it, art - 1) : (*it)->text(0)).toUpper();
        if (teilsuche ? t.contains(suche) : t == suche) {
            Zeigen(*it);
            return *it;
        }
    }
    return nullptr;
}

QTreeWidgetItem* TSuchBaum::FindStringWertBasis(const QString& wert, int art, bool anfang,
                                                bool anzeige, bool teilsuche) {
    if (wert.isEmpty()) {
        Hinweis(anzeige, "Suchwert darf nicht leer sein!");
        return nullptr;
    }
    QTreeWidgetItem* start = nullptr;
    if (anfang) {
        // itemAt(0, 0) is the node at the top of the viewport, so a scrolled tree is searched from
        // its first displayed row. The first top node steps in when nothing is found there; it is
        // null for an empty tree.
        start = itemAt(0, 0) ? itemAt(0, 0) : topLevelItem(0);
    } else if (currentItem()) {
        QTreeWidgetItemIterator it(currentItem());
        // Moves past the current node, which would otherwise be found again. After the last node
        // this gives null and takes the same path as no selection.
        start = *++it;
    }
    if (!start) {
        Hinweis(anzeige, "Kein Eintrag ausgewählt!");
        return nullptr;
    }
    QTreeWidgetItem* k = TreeTextVergleich(start, wert, teilsuche, anzeige, art);
    if (!k) Hinweis(anzeige, anfang ? "Kein Eintrag gefunden!" : "Keinen weiteren Eintrag gefunden!");
    return k;
}

QTreeWidgetItem* TSuchBaum::FindStringWertExpress(const QString& wert, int art, bool anfang,
                                                  bool anzeige, bool teilsuche) {
    Q_UNUSED(art);
    Q_UNUSED(teilsuche);
    if (!MySearch.ZeilenSuche(anzeige, anfang, wert, true, false)) {
        if (!wert.isEmpty()) Hinweis(anzeige, "Kein zugehöriger Eintrag gefunden !");
        return nullptr;
    }
    const QList<QTreeWidgetItem*> alle = Knoten();
    const int i = MySearch.SuchZeile - 1;
    if (i < 0 || i >= alle.size()) {
        Hinweis(anzeige, "Ungültiger Baumindex !");
        return nullptr;
    }
    if (anzeige) Zeigen(alle[i]);
    return alle[i];
}

QTreeWidgetItem* TSuchBaum::FindStringWert(const QString& wert, int art, bool anfang,
                                           bool anzeige, bool teilsuche) {
    if (art == 0) return FindStringWertExpress(wert, art, anfang, anzeige, teilsuche);
    if (wert.isEmpty()) {
        Hinweis(anzeige, "Ungültiger Suchwert");
        return nullptr;
    }
    SuchListeAufbauen();
    const TSanduhr uhr(anzeige);
    const QList<QTreeWidgetItem*> alle = Knoten();
    int start = -1;
    if (anfang) {
        MerkIndex = 1;
        start = 1;
    } else if (currentItem()) {
        start = MerkIndex + 1;
    }
    if (start >= 0)
        for (int i = start; i < alle.size(); ++i) {
            // With `anzeige`, each node index divisible by 1000 gives the user a chance to stop.
            // The break runs into the miss path, which is why its message names both outcomes.
            if (anzeige && i % 1000 == 0 && NachrichtenVerarbeitenTaste(27)) break;
            if (art != 1 && art != 2) continue;
            // Here `art` is the slot number itself, unlike in TreeTextVergleich: 2 reads slot 2
            // here and slot 1 there.
            const QString t = StringWert(alle[i], art);
            // Only the partial search ignores case; a whole match must agree in case too.
            if (teilsuche ? t.contains(wert, Qt::CaseInsensitive) : t == wert) {
                MerkIndex = i;
                if (anzeige) Zeigen(alle[i]);
                return alle[i];
            }
        }
    MerkIndex = 1;
    Hinweis(anzeige, "Kein zugehöriger Eintrag gefunden bzw. Nutzerabbruch !");
    return nullptr;
}
