#pragma once

#include <QPixmap>
#include <QSize>

namespace shell {

// The start screen's pictures, drawn by the program itself: the project's logo (a square, for the header
// frame and the about box) and the diagram picture (a wall, the soil behind it and its slip-line net).
class StartScreenPictures {
public:
    static QPixmap logo(int side);
    static QPixmap diagram(QSize size);
};

} // namespace shell
