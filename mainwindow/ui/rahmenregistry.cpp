/*
 * Creates page frames by class name from one table of creators shared by the whole program, while
 * each TRahmenRegistry remembers its own frames by field name. A creator has to be registered
 * before erzeugen asks for its class, or a placeholder is made. Frames are held as QPointer, so
 * one that Qt deletes together with its container reads as null.
 */
#include "rahmenregistry.h"

#include "hauptfensterregeln.h"

#include <QLayout>
#include <QVBoxLayout>

namespace {

std::map<QString, TRahmenErzeuger>& Erzeuger() {
    // Built on first use, so registrations made during static initialisation find it ready.
    static std::map<QString, TRahmenErzeuger> erzeuger;
    return erzeuger;
}

} // namespace

void RahmenRegistrieren(const QString& klasse, TRahmenErzeuger erzeuger) {
    Erzeuger()[klasse] = std::move(erzeuger);
}

void RahmenRegistrierungenLeeren() { Erzeuger().clear(); }

bool RahmenRegistriert(const QString& klasse) { return Erzeuger().count(klasse) > 0; }

TPlatzhalterRahmen::TPlatzhalterRahmen(const QString& titel, QWidget* eltern) : QLabel(eltern) {
    setObjectName(QStringLiteral("Platzhalter"));
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setText(QStringLiteral("<p style='font-size:14pt; color:#4a6b4a'>%1</p>"
                           "<p style='color:#707070'>Dieser Bereich steht in dieser Ausbaustufe "
                           "noch nicht zur Verfügung.</p>")
                .arg(titel.toHtmlEscaped()));
}

QWidget* TRahmenRegistry::erzeugen(const TRahmenEintrag& eintrag, QWidget* behaelter) {
    QWidget* rahmen = nullptr;
    const auto it = Erzeuger().find(eintrag.klasse);
    // An empty creator, or one that returns null, also leads to the placeholder.
    if (it != Erzeuger().end() && it->second) rahmen = it->second(behaelter);
    if (!rahmen) rahmen = new TPlatzhalterRahmen(eintrag.beschreibung, behaelter);
    // Replaces the object name the frame gave itself in its constructor.
    rahmen->setObjectName(eintrag.feld);
    if (!behaelter->layout()) {
        auto* l = new QVBoxLayout(behaelter);
        l->setContentsMargins(0, 0, 0, 0);
    }
    behaelter->layout()->addWidget(rahmen);
    rahmen_[eintrag.feld] = rahmen;
    erzeugt_.append(eintrag.feld);
    return rahmen;
}

void TRahmenRegistry::freigeben(const QString& feld) {
    const auto it = rahmen_.find(feld);
    if (it == rahmen_.end()) return;
    // Null when the frame is already gone, which delete accepts; the name is still recorded as
    // freed.
    delete it->second.data();
    rahmen_.erase(it);
    freigegeben_.append(feld);
}

QWidget* TRahmenRegistry::rahmen(const QString& feld) const {
    const auto it = rahmen_.find(feld);
    return it == rahmen_.end() ? nullptr : it->second.data();
}

bool TRahmenRegistry::leer() const {
    for (const auto& [feld, rahmen] : rahmen_)
        if (rahmen) return false;
    return true;
}
