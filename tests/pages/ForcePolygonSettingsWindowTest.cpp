// The force polygon settings dialog as a form (offscreen): opened by the right press on page 2's picture,
// loaded from row 21, and OK storing the force scale.
#include "runctx/RunFixture.h"

#include "data/clsDATEN.h"
#include "layout/PageRegistry.h"
#include "pages/QtForcePolygonSettings.h"
#include "pages/QtPageWindow.h"
#include "support/qt/Screenshot.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class ForcePolygonSettingsWindowTest : public RunFixture {
protected:
    float stored(const char* column) {
        data::clsDATEN g0(window->run().context());
        g0.ETABELLE("G0");
        float value = -1;
        EXPECT_TRUE(g0.DTVS(column, value, {"IDOBJEKT", std::int16_t{21}}).value());
        return value;
    }
};

} // namespace

TEST_F(ForcePolygonSettingsWindowTest, TheRightPressOpensTheDialogWhoseOkStoresTheForceScale) {
    start();
    addDataSetWithoutResults();
    ASSERT_TRUE(window->pages()->loadResultChain());
    auto db = window->run().cnnX();
    ASSERT_TRUE(db->execute("UPDATE G0 SET MX = 0.123456, MY = 0.123456 WHERE IDOBJEKT = 21"));
    const QString sign = QString::fromStdString(window->run().DEZIMALPUNKT());
    auto& page = dynamic_cast<pages::QtPageWindow&>(window->pages()->find("mdiSEITE2")->window());
    page.show();
    QApplication::processEvents();

    bool opened = false;
    QString shown;
    QString selected;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<pages::QtForcePolygonSettings*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        opened = dialog->parentWidget() == window->dialogOwner();
        QApplication::processEvents();
        shown = dialog->txtKM()->text();
        selected = dialog->txtKM()->selectedText();
        EXPECT_EQ(dialog->margin(0)->text(), QStringLiteral("11"));
        saveScreenshot(*dialog, "frmKONTEXT21-scales");
        dialog->SSTab()->setCurrentIndex(1);
        saveScreenshot(*dialog, "frmKONTEXT21-margins");
        dialog->txtKM()->setText(QStringLiteral("12") + sign + QStringLiteral("5"));
        dialog->cmdOK()->click();
    });
    QTest::mouseClick(page.pictureBox(0), Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_TRUE(opened);
    EXPECT_EQ(shown, QStringLiteral("1") + sign + QStringLiteral("23"));
    EXPECT_EQ(selected, shown);
    EXPECT_FLOAT_EQ(stored("MX"), 1.25F);
    EXPECT_FLOAT_EQ(stored("MY"), 1.25F);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ForcePolygonSettingsWindowTest, AbbrechenAfterEditingStoresNothing) {
    start();
    addDataSetWithoutResults();
    ASSERT_TRUE(window->pages()->loadResultChain());
    ASSERT_TRUE(window->run().cnnX()->execute("UPDATE G0 SET MX = 2.5, MY = 2.5 WHERE IDOBJEKT = 21"));
    pages::QtForcePolygonSettings dialog(*window);
    EXPECT_EQ(dialog.objectName(), QStringLiteral("frmKONTEXT21"));
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(dialog.txtKM()->text(), QStringLiteral("25"));
    dialog.txtKM()->setText(QStringLiteral("7"));
    dialog.margin(3)->setText(QStringLiteral("40"));
    dialog.cmdABBRECHEN()->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FLOAT_EQ(stored("MX"), 2.5F);
    EXPECT_FLOAT_EQ(stored("RU"), 5.0F);
}
