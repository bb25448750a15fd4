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

void StatusPanel::setInset(bool inset) {
    setFrameShadow(inset ? QFrame::Sunken : QFrame::Raised);
}

void StatusPanel::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    Q_EMIT pressed(mapToParent(event->position().toPoint()).x());
}

void StatusPanel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        Q_EMIT clicked(m_index);
    }
}

} // namespace runctx
