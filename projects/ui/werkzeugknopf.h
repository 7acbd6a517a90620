#pragma once
// A tool button of the project frames' tool bars: object name, hint and a standard symbol.

#include <QString>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

// Adds the button to the bar and returns it.
inline QToolButton* WerkzeugKnopf(QToolBar* leiste, const char* name, const char* hinweis,
                                  QStyle::StandardPixmap symbol) {
    auto* k = new QToolButton(leiste);
    k->setObjectName(QString::fromLatin1(name));
    k->setToolTip(QString::fromUtf8(hinweis));
    k->setIcon(leiste->style()->standardIcon(symbol));
    leiste->addWidget(k);
    return k;
}
