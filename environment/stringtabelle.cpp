/*
 * Expands the entry list into a constant array and answers look-ups through two hashes built from
 * it on first use. The hashes hold pointers into that array, which lives as long as the program,
 * so no entry is copied or freed.
 */
#include "stringtabelle.h"

#include <QHash>

namespace {

constexpr TStringTabellenEintrag kTabelle[] = {
#define EINTRAG(id, deutsch, englisch) {id, deutsch, englisch},
#include "stringtabelle.def"
#undef EINTRAG
};

// The look-ups of the table, built once: by identifier and by German wording.
struct TTabellenIndex {
    QHash<int, const TStringTabellenEintrag*> nachId;
    QHash<QString, const TStringTabellenEintrag*> nachDeutsch;
    TTabellenIndex() {
        for (const TStringTabellenEintrag& e : kTabelle) {
            // Identifier 0 means none and stays out of this hash; of several entries with the same
            // identifier the first in table order is kept.
            if (e.id != 0 && !nachId.contains(e.id)) nachId.insert(e.id, &e);
            const QString de = QString::fromUtf8(e.deutsch);
            // An entry without identifier wins over one with, for look-ups by wording.
            const auto it = nachDeutsch.constFind(de);
            if (it == nachDeutsch.constEnd() || ((*it)->id != 0 && e.id == 0)) nachDeutsch.insert(de, &e);
        }
    }
};

const TTabellenIndex& Index() {
    // Built on the first call, so look-ups do not depend on the order in which static objects are
    // initialized.
    static const TTabellenIndex index;
    return index;
}

} // namespace

std::span<const TStringTabellenEintrag> StringTabelle() { return kTabelle; }

QString EnglischerTabellenText(int id, const char* deutsch) {
    const TTabellenIndex& index = Index();
    if (id != 0)
        if (const auto* e = index.nachId.value(id)) return QString::fromUtf8(e->englisch);
    const QString de = QString::fromUtf8(deutsch);
    // Also reached when a non-zero identifier is not in the table; an unknown wording gives null
    // here.
    const auto* e = index.nachDeutsch.value(de);
    return e ? QString::fromUtf8(e->englisch) : de;
}

QString TabellenTextZurId(int id, bool englisch) {
    const auto* e = Index().nachId.value(id);
    if (!e) return {};
    return QString::fromUtf8(englisch ? e->englisch : e->deutsch);
}
