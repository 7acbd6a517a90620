#pragma once
// A form that works as an ordinary window (smallest size 500 × 400, buttons at the bottom) or
// embedded as a borderless child filling another widget (no buttons).

#include <QDialog>
#include <stdexcept>

class QDialogButtonBox;
class QPushButton;

// The hand-over object of `IniForm`.
class TChildPointer {
public:
    virtual ~TChildPointer() = default;
};

// A form was initialised without its hand-over object.
class EChildFormException : public std::runtime_error {
public:
    explicit EChildFormException(const QString& text) : std::runtime_error(text.toStdString()) {}
};

class TCustomChildForm : public QDialog {
    Q_OBJECT
public:
    // Window use.
    explicit TCustomChildForm(QWidget* eltern, bool istMdi = false);
    // Embedded use: a borderless child filling `einbetten`.
    TCustomChildForm(QWidget* eltern, QWidget* einbetten);

    // Raises `EChildFormException` naming the form when `zeiger` is missing.
    virtual void IniForm(TChildPointer* zeiger);
    // Whether OK may close the form.
    virtual bool OKTest() { return true; }
    virtual void Aktuallisiere() {}

    bool AlsKind() const { return FAsChild; }

    QWidget* BtnPanel;
    QPushButton* BtnOk;
    QPushButton* BtnAbort;
    QPushButton* BtnHelp;
    int MinWidth = 0, MinHeight = 0;

protected:
    // The content area above the buttons.
    QWidget* Inhalt() const { return inhalt_; }
    void closeEvent(QCloseEvent* e) override;

private:
    void aufbauen();
    bool FAsChild = false;
    QWidget* inhalt_ = nullptr;
};
