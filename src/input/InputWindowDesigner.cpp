#include "input/InputWindowDesigner.h"

#include "run/HelpContexts.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace input {

namespace {

QFont arial(double points, bool bold) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(false);
    f.setUnderline(false);
    return f;
}

} // namespace

InputWindowDesigner::InputWindowDesigner(QWidget& window, std::map<std::string, QPointer<QWidget>>& controls)
    : m_window(window), m_controls(controls), m_font(arial(11.25, false)), m_bold(arial(11.25, true)),
      m_index(arial(9, false)) {}

int InputWindowDesigner::twips(int pixels) const {
    return static_cast<int>(std::lround(pixels * 1440.0 / std::max(1, m_window.logicalDpiX())));
}

int InputWindowDesigner::pixels(double twips) const {
    return static_cast<int>(std::lround(twips * std::max(1, m_window.logicalDpiX()) / 1440.0));
}

void InputWindowDesigner::place(QWidget& widget, int left, int top, int width, int height) const {
    const bool onPage = widget.parentWidget() == m_originContainer;
    const int x = onPage ? left - m_originLeft : left;
    const int y = onPage ? top - m_originTop : top;
    widget.setGeometry(pixels(x), pixels(y), pixels(width), pixels(height));
}

void InputWindowDesigner::registerControl(QWidget& widget, const std::string& name, const QFont* font) {
    widget.setObjectName(QString::fromStdString(name));
    widget.setFont(font != nullptr ? *font : m_font);
    if (m_topic != 0) {
        widget.setProperty(run::HelpContexts::kPropertyName, m_topic);
    }
    m_controls[name] = &widget;
}

QGroupBox* InputWindowDesigner::frame(QWidget& parent, const std::string& name, const QString& caption,
                                      int left, int top, int width, int height) {
    auto* box = new QGroupBox(caption, &parent);
    registerControl(*box, name, &m_bold);
    place(*box, left, top, width, height);
    return box;
}

QFrame* InputWindowDesigner::borderless(QWidget& parent, const std::string& name, int left, int top,
                                        int width, int height) {
    auto* frame = new QFrame(&parent);
    frame->setFrameShape(QFrame::NoFrame);
    registerControl(*frame, name);
    place(*frame, left, top, width, height);
    return frame;
}

QLabel* InputWindowDesigner::label(QWidget& parent, const std::string& name, const QString& text, int left,
                                   int top, int width, int height) {
    auto* label = new QLabel(text, &parent);
    registerControl(*label, name);
    if (width == 0) {
        width = twips(QFontMetrics(label->font()).horizontalAdvance(text) + 2);
    }
    place(*label, left, top, width, height);
    return label;
}

QLabel* InputWindowDesigner::index(QWidget& parent, const std::string& name, const QString& text, int left,
                                   int top) {
    auto* label = new QLabel(text, &parent);
    registerControl(*label, name, &m_index);
    place(*label, left, top, twips(QFontMetrics(m_index).horizontalAdvance(text) + 2), 225);
    return label;
}

QLineEdit* InputWindowDesigner::box(QWidget& parent, const std::string& name, const QString& initial,
                                    int left, int top, int width, const QString& toolTip, bool rightAligned) {
    auto* edit = new QLineEdit(initial, &parent);
    registerControl(*edit, name);
    edit->setAlignment(rightAligned ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    edit->setToolTip(toolTip);
    place(*edit, left, top, width, 375);
    return edit;
}

QLineEdit* InputWindowDesigner::field(QWidget& parent, const std::string& box, const QString& caption,
                                      const QString& index, const QString& unit, const QString& initial,
                                      Place place, const QString& toolTip) {
    const std::string stem = "lbl" + box.substr(3);
    const int labelTop = place.top + 60;
    int x = place.labelLeft + twips(label(parent, stem, caption, place.labelLeft, labelTop)->width());
    if (!index.isEmpty()) {
        x += twips(this->index(parent, stem + "_Index", index, x, labelTop + 90)->width());
    }
    if (!unit.isEmpty()) {
        label(parent, stem + "_Unit", unit, x + 60, labelTop);
    }
    return this->box(parent, box, initial, place.boxLeft, place.top, place.width, toolTip);
}

} // namespace input
