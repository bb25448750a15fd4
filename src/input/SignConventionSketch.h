#pragma once

#include <QWidget>

namespace input {

// The fixed sketch of the sign conventions on the input window's first tab (picBILD130, 410 × 277
// pixels): the singular point at the top with x to the right and z downwards, boundary 2 (wall back or
// footing base) to the lower left at α(−) from the z axis with σ, τ = σ·tan δ and their resultant p at
// δ(−), boundary 1 (ground surface) to the lower right at β(+) loaded by σ = a + b·r at δ(−), and the body
// forces γx and γz. Nothing changes it at run time.
class SignConventionSketch : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 410;
    static constexpr int kHeight = 277;

    explicit SignConventionSketch(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace input
