#include "projekteanbindung.h"

#include "datenblattframe.h"
#include "formanpassung.h"
#include "optionsframe.h"
#include "projektdaten.h"
#include "projektpanel.h"
#include "shellframe.h"
#include "stichlistenframe.h"
#include "tlxdateiframe.h"

#include <QLayout>
#include <QTabWidget>

namespace {

// A frame its creator already put on the container leaves the layout again: the registry
// puts it there itself.
QWidget* AusLayout(QWidget* frame, QWidget* eltern) {
    if (eltern && eltern->layout()) eltern->layout()->removeWidget(frame);
    return frame;
}

} // namespace

void ProjekteUiAnschliessen(const TRahmenRegistrierung& registrieren) {
    // The creators only build and set up the frame; the registry puts it on its page.
    registrieren(QStringLiteral("TTLX_Pro_Frame"), [](QWidget* eltern) -> QWidget* {
        auto* f = new TTLX_Pro_Frame(eltern);
        f->Einrichten(false, 0, 8);
        FrameAnpassen(f);
        return f;
    });
    registrieren(QStringLiteral("TOptionsFrame"), [](QWidget* eltern) -> QWidget* {
        auto* f = new TOptionsFrame(eltern);
        f->OptionenAbfragen();
        f->PageControl1->setTabPosition(QTabWidget::South);
        FrameAnpassen(f);
        return f;
    });
    // The data sheet on "Excelformat", not as a free editor.
    registrieren(QStringLiteral("TFeaturesMainForm"), [](QWidget* eltern) -> QWidget* {
        auto* f = TFeaturesMainForm::DatenblattFrameAnlegen(eltern, false);
        FrameAnpassen(f);
        return f;
    });
    // The main window's sample list: no analyses, one fixed page, no result pages.
    registrieren(QStringLiteral("TStichListenFrame"), [](QWidget* eltern) -> QWidget* {
        auto* f = new TStichListenFrame(eltern);
        f->Einrichten(false, 1, nullptr, nullptr);
        FrameAnpassen(f);
        return f;
    });
    // The explorer tab: the explorer on the project's folder without the read button and
    // without dragging, and the preview of the file chosen there.
    registrieren(QStringLiteral("TShellBasisFrame"), [](QWidget* eltern) -> QWidget* {
        TShellBasisFrame* f = ShellFrameAnlegen(Projektdaten.TLX_Projektordner, eltern, QString(), true);
        f->ZusatzAktionenDeaktivieren();
        return AusLayout(f, eltern);
    });
    registrieren(QStringLiteral("TTLXDateiFrame"), [](QWidget* eltern) -> QWidget* {
        TTLXDateiFrame* f = nullptr;
        return AusLayout(DateiFrameAnlegen(f, eltern), eltern);
    });
}
