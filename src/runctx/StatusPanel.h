#pragma once

#include <QLabel>

namespace runctx {

// One panel of the main window's status bar `stbMAIN`, numbered from 1. A click on it is reported with its
// number; the button panels (8 to 15) look raised and appear pressed while the mouse button is down.
class StatusPanel : public QLabel {
    Q_OBJECT
public:
    StatusPanel(int index, bool button, int minimumWidthPx, QWidget* parent = nullptr);
    int Index() const { return m_index; }
    QString Text() const { return text(); }
    bool isButton() const { return m_button; }

Q_SIGNALS:
    void clicked(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int m_index;
    bool m_button;
};

} // namespace runctx
