#pragma once

#include <QLabel>

namespace runctx {

// One panel of the main window's status bar `stbMAIN`, numbered from 1. A click on it is reported with its
// number, a press with its position in the status bar; the button panels (8 to 15) start raised, and the main
// window sets their bevel (inset while pressed, raised again at the end of a click).
class StatusPanel : public QLabel {
    Q_OBJECT
public:
    StatusPanel(int index, bool button, int minimumWidthPx, QWidget* parent = nullptr);
    int Index() const { return m_index; }
    QString Text() const { return text(); }
    bool isButton() const { return m_button; }
    // The bevel of a button panel: inset (pressed) or raised.
    void setInset(bool inset);
    bool isInset() const { return frameShadow() == QFrame::Sunken; }

Q_SIGNALS:
    void clicked(int index);
    // Any mouse button went down on the panel, at `x` in the coordinates of the panels' row (the
    // frame of every panel's Left).
    void pressed(int x);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int m_index;
    bool m_button;
};

} // namespace runctx
