#pragma once
// The window "Begriffserläuterungen": one picture explaining the terms of renewal analysis,
// stretched to the window. Each call opens a new window, which frees itself when closed.

#include <QWidget>

class QLabel;

class TErneuHilfe : public QWidget {
    Q_OBJECT
public:
    explicit TErneuHilfe(QWidget* parent = nullptr);
    QLabel* Image1;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QPixmap bild_;
};

// Creates a new terms window and shows it non-modally; returns it.
TErneuHilfe* ErneuHilfeZeigen();
