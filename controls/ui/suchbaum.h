#pragma once
// The tree with search: nodes carry two numbers and five texts, a search list holds the node
// texts in upper case (depth-first order), and the find operations search by number, by text
// from a node on, or through the search list.

#include "zeilensuche.h"

#include <QTreeWidget>

class TSuchBaum : public QTreeWidget {
    Q_OBJECT
public:
    explicit TSuchBaum(QWidget* parent = nullptr);

    // The node values `IntWert`, `IntWert1` and `StringWert` .. `StringWert4` (k = 0..4; texts
    // cut at 255 characters).
    static int IntWert(const QTreeWidgetItem* k, int nr = 0);
    static void setIntWert(QTreeWidgetItem* k, int wert, int nr = 0);
    static QString StringWert(const QTreeWidgetItem* k, int nr = 0);
    static void setStringWert(QTreeWidgetItem* k, const QString& wert, int nr = 0);
    // The node's level `TreeEbene` as its owner set it (0 when unset).
    static int TreeEbene(const QTreeWidgetItem* k);
    static void setTreeEbene(QTreeWidgetItem* k, int ebene);

    // The nodes in depth-first order (index 0 the first node).
    QList<QTreeWidgetItem*> Knoten() const;
    // Adds a child (a top node without parent) and its upper-case text to the search list.
    QTreeWidgetItem* AddChild(QTreeWidgetItem* eltern, const QString& text);
    void AddSuchListe(const QString& zeile) { MySearch.AddSuchZeile(zeile.toUpper()); }
    // Removes every node; the search list is emptied and counts as absent.
    void ClearNodes();
    void SuchListeErneuern();
    void SuchListeAufbauen();
    QTreeWidgetItem* FindIntWert(int wert, int art, bool anfang, bool anzeige);
    QTreeWidgetItem* TreeTextVergleich(QTreeWidgetItem* start, const QString& text,
                                       bool teilsuche, bool anzeige, int art);
    QTreeWidgetItem* FindStringWertBasis(const QString& wert, int art, bool anfang, bool anzeige,
                                         bool teilsuche);
    QTreeWidgetItem* FindStringWertExpress(const QString& wert, int art, bool anfang,
                                           bool anzeige, bool teilsuche);
    QTreeWidgetItem* FindStringWert(const QString& wert, int art, bool anfang, bool anzeige,
                                    bool teilsuche);

    TmTSearchKXV MySearch;
    bool SuchListeVorhanden = false;
    int MerkIndex = 0;

private:
    void Zeigen(QTreeWidgetItem* k);
};
