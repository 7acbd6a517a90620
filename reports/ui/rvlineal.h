#pragma once
// The editor's ruler: a centimetre scale over the text width with the left and right margins
// and the tab stops of the caret's paragraph, drawn at the document's zoom.

#include <QList>
#include <QWidget>

// The ruler above the report editor.
class TRVLineal : public QWidget {
    Q_OBJECT
public:
    explicit TRVLineal(QWidget* parent = nullptr);
    // Zoom in percent of the screen's resolution.
    void ZoomSetzen(int prozent);
    int Zoom() const { return zoom_; }
    // Margins and tab stops in document pixels.
    void RaenderSetzen(qreal links, qreal rechts, const QList<qreal>& tabs);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int zoom_ = 100;
    qreal links_ = 0;
    qreal rechts_ = 0;
    QList<qreal> tabs_;
};
