#pragma once

class QWidget;

namespace qtplatform {

// The windows keep the design's fixed geometry, which cuts a caption that the program's font or the other
// language makes longer than the design allowed. `fit` widens every label, check box, option button, push
// button and group box placed by hand (not by a layout) under `root` to what its caption needs: a
// left-aligned caption grows to the right, a right-aligned one to the left, a centred one to both sides. A
// parent that no longer holds a widened child grows with it, up to the window. Call it once the captions
// are set (in the run's language), before the window shows; calling it again changes nothing.
class CaptionFit {
public:
    static void fit(QWidget& root);
};

} // namespace qtplatform
