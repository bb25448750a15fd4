#include "qtplatform/CaptionFit.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>

namespace qtplatform {

namespace {

// A widget that a layout places: the layout gives it the room its size hint asks for.
bool laidOut(const QWidget& w) {
    const QWidget* parent = w.parentWidget();
    return parent != nullptr && parent->layout() != nullptr && parent->layout()->indexOf(&w) >= 0;
}

// The width the widget's caption needs, or 0 for a widget without a caption of its own.
int neededWidth(const QWidget& w) {
    if (const auto* label = qobject_cast<const QLabel*>(&w)) {
        if (label->wordWrap() || label->text().isEmpty() || !label->pixmap().isNull()) {
            return 0;
        }
        return label->sizeHint().width();
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(&w)) {
        if (group->title().isEmpty()) {
            return 0;
        }
        QString title = group->title();
        title.remove(QLatin1Char('&'));
        const int frame = group->style()->pixelMetric(QStyle::PM_LayoutLeftMargin) * 2;
        return group->fontMetrics().horizontalAdvance(title) + frame + 8;
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&w)) {
        if (button->text().isEmpty()) {
            return 0;
        }
        if (qobject_cast<const QPushButton*>(&w) != nullptr) {
            QString text = button->text();
            text.remove(QLatin1Char('&'));
            return button->fontMetrics().horizontalAdvance(text) + 12;
        }
        return button->sizeHint().width();
    }
    return 0;
}

Qt::Alignment horizontalAlignment(const QWidget& w) {
    if (const auto* label = qobject_cast<const QLabel*>(&w)) {
        return label->alignment() & Qt::AlignHorizontal_Mask;
    }
    return Qt::AlignLeft;
}

// Makes `parent` (placed by hand) hold `child`'s right edge, and its own parent hold it in turn. A tab
// page grows its tab widget.
void holdChild(QWidget& child) {
    QWidget* parent = child.parentWidget();
    const int right = child.geometry().right() + 1;
    while (parent != nullptr && right > parent->width()) {
        const int grow = right - parent->width();
        QWidget* outer = parent->parentWidget();
        if (parent->isWindow()) {
            // A window of fixed size stays fixed at its new width.
            if (parent->minimumWidth() == parent->maximumWidth()) {
                parent->setFixedWidth(parent->width() + grow);
            } else {
                parent->resize(parent->width() + grow, parent->height());
            }
            return;
        }
        if (laidOut(*parent)) {
            // A stacked tab page: its tab widget is the one placed by hand.
            auto* tabs = outer != nullptr ? qobject_cast<QTabWidget*>(outer->parentWidget()) : nullptr;
            if (tabs == nullptr) {
                return;
            }
            tabs->resize(tabs->width() + grow, tabs->height());
            holdChild(*tabs);
            return;
        }
        parent->resize(parent->width() + grow, parent->height());
        holdChild(*parent);
        return;
    }
}

} // namespace

void CaptionFit::fit(QWidget& root) {
    QList<QWidget*> widgets = root.findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (laidOut(*w) || w->isWindow()) {
            continue;
        }
        const int needed = neededWidth(*w);
        if (needed <= w->width()) {
            continue;
        }
        const int grow = needed - w->width();
        QRect g = w->geometry();
        const Qt::Alignment a = horizontalAlignment(*w);
        if (a & Qt::AlignRight) {
            g.setLeft(std::max(0, g.left() - grow));
        } else if (a & Qt::AlignHCenter) {
            g.setLeft(std::max(0, g.left() - grow / 2));
            g.setWidth(needed);
        } else {
            g.setWidth(needed);
        }
        w->setGeometry(g);
        holdChild(*w);
    }
}

} // namespace qtplatform
