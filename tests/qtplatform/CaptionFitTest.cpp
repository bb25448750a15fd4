// Captions widened to what they need inside windows of the design's fixed geometry.
#include "qtplatform/CaptionFit.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>

#include <gtest/gtest.h>

TEST(CaptionFit, CutCaptionsGrowByTheirAlignmentAndTheirParentsHoldThem) {
    QDialog dialog;
    dialog.setFixedSize(120, 100);
    auto* frame = new QGroupBox(QStringLiteral("Elemente"), &dialog);
    frame->setGeometry(5, 5, 100, 60);
    auto* check = new QCheckBox(QStringLiteral("Randlinien der Bereiche und mehr"), frame);
    check->setGeometry(5, 20, 40, 16);
    auto* right = new QLabel(QStringLiteral("Vorhandene Seiten:"), &dialog);
    right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    right->setGeometry(90, 70, 20, 16);
    auto* fitting = new QLabel(QStringLiteral("m"), &dialog);
    fitting->setGeometry(5, 70, 40, 16);

    qtplatform::CaptionFit::fit(dialog);

    // The check box keeps its place and takes its size hint; the frame and the fixed window grow to hold it.
    EXPECT_EQ(check->pos(), QPoint(5, 20));
    EXPECT_EQ(check->width(), check->sizeHint().width());
    EXPECT_GE(frame->width(), check->geometry().right() + 1);
    EXPECT_GE(dialog.width(), frame->geometry().right() + 1);
    EXPECT_EQ(dialog.minimumWidth(), dialog.maximumWidth()) << "still of fixed size";
    // The right-aligned label grows to the left: its right edge stays.
    EXPECT_EQ(right->geometry().right(), 109);
    EXPECT_EQ(right->width(), std::min(right->sizeHint().width(), 110));
    // A caption that fits is left as it is; a second fit changes nothing.
    EXPECT_EQ(fitting->geometry(), QRect(5, 70, 40, 16));
    const QRect checkBefore = check->geometry();
    const int widthBefore = dialog.width();
    qtplatform::CaptionFit::fit(dialog);
    EXPECT_EQ(check->geometry(), checkBefore);
    EXPECT_EQ(dialog.width(), widthBefore);
}
