#pragma once

namespace drawing {

// A picture's scroll bar as the drawing object pans with it; geometry in the picture's millimetres.
class ScrollBar {
public:
    virtual ~ScrollBar() = default;
    virtual int value() const = 0;
    virtual void setValue(int value) = 0;
    virtual bool visible() const = 0;
    virtual void setVisible(bool visible) = 0;
    virtual void setGeometry(double left, double top, double width, double height) = 0;
    virtual void setRange(int minimum, int maximum) = 0;
    virtual void setLargeChange(int change) = 0;
    virtual void setSmallChange(int change) = 0;
    // Read back by the drawn tables, which select body rows by the bar's range and, on paper, by its height.
    virtual int minimum() const = 0;
    virtual int maximum() const = 0;
    virtual double height() const = 0;
};

} // namespace drawing
