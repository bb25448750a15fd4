#pragma once

#include "inputcore/HeaderPicture.h"

namespace qtplatform {
class PictureBox;
}

namespace input {

// A picture box as the input grid's header picture: in the fixed-cell colour, borderless, above the grid it
// is laid over, 15 twips to the pixel as every picture box. The box must outlive the adapter.
class HeaderPictureBox : public inputcore::HeaderPicture {
public:
    explicit HeaderPictureBox(qtplatform::PictureBox& box, drawing::Font font = {"Arial", 11});

    void Move(double leftTwips, double topTwips) override;
    double Left() const override;
    double Top() const override;
    void Width(double twips) override;
    void Height(double twips) override;
    double Width() const override;
    double Height() const override;
    drawing::Font Font() const override { return m_font; }
    void ToolTipText(const std::string& text) override;
    std::string ToolTipText() const override;
    void draw(const std::function<void(drawing::Canvas&)>& drawing) override;

private:
    qtplatform::PictureBox& m_box;
    drawing::Font m_font;
};

} // namespace input
