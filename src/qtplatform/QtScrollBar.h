#pragma once

#include "drawing/ScrollBar.h"

#include <QPointer>
#include <QScrollBar>
#include <QString>

#include <functional>

namespace qtplatform {

class PictureBox;

// A picture's scroll bar: a QScrollBar child of a PictureBox as the drawing and table objects use it. Its
// geometry is given in the picture's millimetres and laid out at 3.78 px/mm. height() returns exactly the
// millimetres last given to setGeometry, never a value read back from pixels: the drawn table fits its
// printed rows to it, so a rounded height would print a row more or fewer than the screen shows. minimum(),
// maximum(), value() and visible() read the widget. Every change of the value, by the user or by setValue,
// calls the change handler the page sets (once per change; setting the value it holds calls nothing).
// Range and steps map to the bar's minimum/maximum, page step (LargeChange) and single step (SmallChange).
class QtScrollBar : public drawing::ScrollBar {
public:
    QtScrollBar(PictureBox* picture, Qt::Orientation orientation, const QString& name);
    ~QtScrollBar() override;
    QtScrollBar(const QtScrollBar&) = delete;
    QtScrollBar& operator=(const QtScrollBar&) = delete;

    int value() const override;
    void setValue(int value) override;
    bool visible() const override;
    void setVisible(bool visible) override;
    void setGeometry(double left, double top, double width, double height) override;
    void setRange(int minimum, int maximum) override;
    void setLargeChange(int change) override;
    void setSmallChange(int change) override;
    int minimum() const override;
    int maximum() const override;
    double height() const override { return m_height; }

    void setChangeHandler(std::function<void()> handler) { m_onChange = std::move(handler); }
    QScrollBar* widget() const { return m_bar; }

private:
    QPointer<QScrollBar> m_bar;
    QMetaObject::Connection m_changed;
    double m_height = 0;
    std::function<void()> m_onChange;
};

} // namespace qtplatform
