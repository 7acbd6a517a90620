#pragma once
// The history combo box: all boxes with the same history id share one sorted list of earlier
// entries; leaving the box adds its text, typing completes from the list, a double click clears
// the history.

#include <QComboBox>

class THistoryComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit THistoryComboBox(QWidget* parent = nullptr);
    // Adds the current text and leaves the history.
    ~THistoryComboBox() override;

    QString HistoryId() const { return id_; }
    // Leaves the old history and joins the new one (items become a copy of its entries).
    void setHistoryId(const QString& id);
    // The keep flag shared by all history combo boxes.
    bool KeepGlobalHistory() const;
    void setKeepGlobalHistory(bool an);
    // Completion while typing.
    bool EnabledTypeHelp = true;
    // Adds the current text to the history and to every box of the id.
    void HistoryAdd();
    // Deletes the history file and empties the list and this box's items (only when a file
    // exists).
    void HistoryClear();

protected:
    void focusOutEvent(QFocusEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Ergaenzen();
    QString id_;
    bool wartet_ = false;
};
