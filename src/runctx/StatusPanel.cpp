#include "runctx/StatusPanel.h"

#include <QMouseEvent>

namespace runctx {

StatusPanel::StatusPanel(int index, bool button, int minimumWidthPx, QWidget* parent)
    : QLabel(parent), m_index(index), m_button(button) {
    setObjectName(QStringLiteral("stbMAIN_%1").arg(index));
    setFrameShape(QFrame::Panel);
    setFrameShadow(button ? QFrame::Raised : QFrame::Sunken);
    setLineWidth(button ? 2 : 1);
    setMinimumWidth(minimumWidthPx);
    setMargin(2);
    if (button) {
        setAlignment(Qt::AlignCenter);
        setFixedWidth(minimumWidthPx);
        setCursor(Qt::PointingHandCursor);
    }
}

void StatusPanel::mousePressEvent(QMouseEvent* event) {
    if (m_button && event->button() == Qt::LeftButton) {
        setFrameShadow(QFrame::Sunken);
    }
    QLabel::mousePressEvent(event);
}

void StatusPanel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton) {
        return;
    }
    if (m_button) {
        setFrameShadow(QFrame::Raised);
    }
    if (rect().contains(event->position().toPoint())) {
        Q_EMIT clicked(m_index);
    }
}

} // namespace runctx
