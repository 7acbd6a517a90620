#pragma once
// The record counter under a table view: how many records the bound model holds and which is
// current, with the table name behind; it starts inactive and counts when clicked.

#include <QLabel>
#include <QPointer>

class QAbstractItemModel;
class QAbstractItemView;

class TRecordPosition : public QLabel {
    Q_OBJECT
public:
    explicit TRecordPosition(QWidget* parent = nullptr);

    // The bound model and the view whose current row is the current record (not owned).
    void setDataset(QAbstractItemModel* modell, QAbstractItemView* ansicht = nullptr);
    QAbstractItemModel* Dataset() const { return modell_; }
    QString RecordLabel = QStringLiteral("Datensatz");
    // Refreshes the caption (with an extra text behind).
    void UpdateLabel() { UpdateLabelZusatz(QString()); }
    void UpdateLabelZusatz(const QString& zusatz);
    // The number of records: a table counts over the model's own statement; otherwise, or
    // when that fails, the model's row count.
    qint64 SatzanzahlAbfrage();
    // A table model with a filter set.
    bool GefilterteTabelle() const;
    int FindRecordNumber() const { return 0; }
    // The click: opens a closed table and counts.
    void RPDblClick();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    QPointer<QAbstractItemModel> modell_;
    QPointer<QAbstractItemView> ansicht_;
};
