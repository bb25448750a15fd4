#pragma once

#include "drawing/ScrollBar.h"

#include <functional>

// A scroll bar that keeps what it is told, for tests of the pictures and tables that lay their bars out.
class FakeScrollBar : public drawing::ScrollBar {
public:
    int value() const override { return m_value; }
    // A change of the value runs the change handler, as the platform's bar does.
    void setValue(int value) override {
        if (value == m_value) {
            return;
        }
        m_value = value;
        if (onChange) {
            onChange();
        }
    }
    bool visible() const override { return m_visible; }
    void setVisible(bool visible) override { m_visible = visible; }
    void setGeometry(double left, double top, double width, double height) override {
        m_left = left;
        m_top = top;
        m_width = width;
        m_height = height;
    }
    void setRange(int minimum, int maximum) override {
        m_min = minimum;
        m_max = maximum;
    }
    void setLargeChange(int change) override { m_large = change; }
    void setSmallChange(int change) override { m_small = change; }
    int minimum() const override { return m_min; }
    int maximum() const override { return m_max; }
    double height() const override { return m_height; }

    double left() const { return m_left; }
    double top() const { return m_top; }
    double width() const { return m_width; }
    int largeChange() const { return m_large; }
    int smallChange() const { return m_small; }

    std::function<void()> onChange;

private:
    int m_value = 0;
    bool m_visible = false;
    double m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    int m_min = 0, m_max = 32767;
    int m_large = 1, m_small = 1;
};
