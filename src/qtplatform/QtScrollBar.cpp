#include "qtplatform/QtScrollBar.h"

#include "qtplatform/PictureBox.h"
#include "qtplatform/QtCanvas.h"

#include <cmath>

namespace qtplatform {

namespace {

int pixels(double mm) {
    return static_cast<int>(std::lround(mm * QtCanvas::kScreenPixelsPerMm));
}

} // namespace

QtScrollBar::QtScrollBar(PictureBox* picture, Qt::Orientation orientation, const QString& name)
    : m_bar(new QScrollBar(orientation, picture)) {
    m_bar->setObjectName(name);
    m_bar->hide();
    m_changed = QObject::connect(m_bar, &QScrollBar::valueChanged, m_bar, [this](int) {
        if (m_onChange) {
            m_onChange();
        }
    });
}

QtScrollBar::~QtScrollBar() {
    QObject::disconnect(m_changed);
}

int QtScrollBar::value() const {
    return m_bar ? m_bar->value() : 0;
}

void QtScrollBar::setValue(int value) {
    if (m_bar) {
        m_bar->setValue(value);
    }
}

bool QtScrollBar::visible() const {
    return m_bar && !m_bar->isHidden();
}

void QtScrollBar::setVisible(bool visible) {
    if (m_bar) {
        m_bar->setVisible(visible);
    }
}

void QtScrollBar::setGeometry(double left, double top, double width, double height) {
    m_height = height;
    if (m_bar) {
        m_bar->setGeometry(pixels(left), pixels(top), pixels(width), pixels(height));
    }
}

void QtScrollBar::setRange(int minimum, int maximum) {
    if (m_bar) {
        m_bar->setRange(minimum, maximum);
    }
}

void QtScrollBar::setLargeChange(int change) {
    if (m_bar) {
        m_bar->setPageStep(change);
    }
}

void QtScrollBar::setSmallChange(int change) {
    if (m_bar) {
        m_bar->setSingleStep(change);
    }
}

int QtScrollBar::minimum() const {
    return m_bar ? m_bar->minimum() : 0;
}

int QtScrollBar::maximum() const {
    return m_bar ? m_bar->maximum() : 0;
}

} // namespace qtplatform
