#pragma once
// The walk of the form adaptation over a component tree, kept apart from the widget classes:
// the UI hands in how to read and mark a component, and the walk decides what is done.

#include "dialogtexte.h"
#include "skalierung.h"

#include <QString>
#include <functional>
#include <vector>

// How the walk reaches one kind of component handle K.
template <typename K> struct TAnpassungsZugriff {
    std::function<int(K)> tag;               // the component's Tag
    std::function<void(K, int)> tagSetzen;   // sets the Tag
    std::function<bool(K)> istFormOderFrame; // forms and frames carry the pass marks
    std::function<void(K)> skalieren;        // per-control size scaling
    std::function<void(K)> schriftAnpassen;  // font and look pass
    std::function<std::vector<K>(K)> kinder; // owned components in index order
};

// One component and, recursively, all it owns: scaling and fonts as asked. A form or frame
// gets Tag + 9 (scaled) and + 8 (fonts) once; other controls are adapted on every call.
template <typename K>
void KomponentenAnpassen(K k, bool skalierung, bool schrift, const TAnpassungsZugriff<K>& z) {
    if (skalierung && AnpassungOffen(z.tag(k), TAnpassungsPass::Skalierung)) {
        if (z.istFormOderFrame(k))
            z.tagSetzen(k, z.tag(k) + 9);
        else
            z.skalieren(k);
    }
    if (schrift && AnpassungsOptionen.FontAnpassungAktivieren &&
        AnpassungOffen(z.tag(k), TAnpassungsPass::Schrift)) {
        if (z.istFormOderFrame(k)) z.tagSetzen(k, z.tag(k) + 8);
        z.schriftAnpassen(k);
    }
    for (K kind : z.kinder(k))
        KomponentenAnpassen(kind, skalierung, schrift, z);
}

// The component passes of a form (`istForm`) or frame. Nothing when the master switch is
// off. A form gets the image pass first (scaling with bitmaps on); a form that scales itself
// then gets no control scaling, otherwise its name becomes the diagnostic text.
template <typename K>
void FormAnpassenBasisWalk(K k, bool istForm, bool skaliertSelbst, const QString& name,
                           bool skalierung, bool schrift, const TAnpassungsZugriff<K>& z,
                           const std::function<void(K)>& bildPass) {
    if (!AnpassungsOptionen.FontAnpassungAktivieren) return;
    if (istForm) {
        if (skalierung && AnpassungsOptionen.BitMapsSkalieren && bildPass) bildPass(k);
        if (skaliertSelbst)
            skalierung = false;
        else
            DiagnoseText = name;
    }
    KomponentenAnpassen(k, skalierung, schrift, z);
}

// Status text of one adaptation: "Skalierung", " und ", "Schriftanpassung", " für " name " ...".
QString AnpassungsStatusText(bool skalierung, bool schrift, const QString& name);

// Flags of `FormAnpassenNachTyp`: kind 1 scaling only, kind 2 fonts only, else both.
void AnpassungsArtFlags(int art, bool& skalierung, bool& schrift);

// Caption of a tab page after the look pass: three blanks appended when it has no blank and
// shows no image.
QString RegisterBeschriftung(const QString& text, bool hatBild);
