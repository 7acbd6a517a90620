/*
 * Shows one picture from the program's resources in a small tool window that stays on top, scaled
 * to whatever size the window has. Each window has no parent and deletes itself on closing, so a
 * pointer from ErneuHilfeZeigen must not be used after that.
 */
#include "erneuhilfe.h"

#include <QGuiApplication>
#include <QLabel>
#include <QResizeEvent>
#include <QScreen>

TErneuHilfe::TErneuHilfe(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), bild_(QStringLiteral(":/analyse/erneuhilfe.png")) {
    setObjectName(QStringLiteral("ErneuHilfe"));
    setWindowTitle(QStringLiteral("Begriffserläuterungen"));
    setAttribute(Qt::WA_DeleteOnClose);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    Image1->setPixmap(bild_);
    resize(669, 337);
    // Runs after resize because it needs the final size: rect() is then 669 by 337 with its centre
    // at (334, 168), which is subtracted from the screen's centre to get the top left corner.
    if (const QScreen* schirm = QGuiApplication::primaryScreen())
        move(schirm->availableGeometry().center() - rect().center());
}

void TErneuHilfe::resizeEvent(QResizeEvent* e) {
    // The picture fills the client area and follows every change of size.
    Image1->setGeometry(QRect(QPoint(0, 0), e->size()));
    QWidget::resizeEvent(e);
}

TErneuHilfe* ErneuHilfeZeigen() {
    auto* fenster = new TErneuHilfe;
    fenster->show();
    return fenster;
}
