#pragma once

#include "drawing/ScrollBar.h"

#include <functional>

namespace drawing {

// A scroll bar without a window: it keeps what it is told and, like the platform's bars, runs its change
// handler at every change of its value (none when the value stays). For pages drawn without windows.
class MemoryScrollBar : public ScrollBar {
public:
    int value() const override { return m_value; }
    void setValue(int value) override;
    bool visible() const override { return m_visible; }
    void setVisible(bool visible) override { m_visible = visible; }
    void setGeometry(double, double, double, double height) override { m_height = height; }
    void setRange(int minimum, int maximum) override {
        m_min = minimum;
        m_max = maximum;
    }
    void setLargeChange(int) override {}
    void setSmallChange(int) override {}
    int minimum() const override { return m_min; }
    int maximum() const override { return m_max; }
    double height() const override { return m_height; }
    void setChangeHandler(std::function<void()> handler) { m_onChange = std::move(handler); }

private:
    int m_value = 0;
    bool m_visible = false;
    double m_height = 0;
    int m_min = 0;
    int m_max = 32767;
    std::function<void()> m_onChange;
};

} // namespace drawing
