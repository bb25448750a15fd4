#include "input/HeaderPictureBox.h"

#include "input/GridLook.h"
#include "inputcore/FlexGrid.h"
#include "qtplatform/PictureBox.h"

#include <cmath>

namespace input {

namespace {

constexpr double kTwipsPerPixel = 15.0;

int pixels(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

} // namespace

HeaderPictureBox::HeaderPictureBox(qtplatform::PictureBox& box, drawing::Font font)
    : m_box(box), m_font(std::move(font)) {
    m_box.setBackColor(gridColor(inputcore::FlexGrid::kButtonFace));
    m_box.raise();
}

void HeaderPictureBox::Move(double leftTwips, double topTwips) {
    m_box.move(pixels(leftTwips), pixels(topTwips));
    m_box.raise();
}

double HeaderPictureBox::Left() const {
    return m_box.x() * kTwipsPerPixel;
}

double HeaderPictureBox::Top() const {
    return m_box.y() * kTwipsPerPixel;
}

void HeaderPictureBox::Width(double twips) {
    m_box.resize(pixels(twips), m_box.height());
}

void HeaderPictureBox::Height(double twips) {
    m_box.resize(m_box.width(), pixels(twips));
}

double HeaderPictureBox::Width() const {
    return m_box.widthTwips();
}

double HeaderPictureBox::Height() const {
    return m_box.heightTwips();
}

void HeaderPictureBox::ToolTipText(const std::string& text) {
    m_box.setToolTip(QString::fromStdString(text));
}

std::string HeaderPictureBox::ToolTipText() const {
    return m_box.toolTip().toStdString();
}

void HeaderPictureBox::draw(const std::function<void(drawing::Canvas&)>& drawing) {
    auto canvas = m_box.canvas();
    canvas->setFont(m_font);
    drawing(*canvas);
}

} // namespace input
