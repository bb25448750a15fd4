// The real message boxes of the main window's commands in the real program: the main window on a real display
// (xcb, run under xvfb-run; skipped under the offscreen platform), each box answered at its own window by a
// timer once it is up, its title and text recorded as the display shows them.
#include "runctx/RunFixture.h"

#include "input/InputWindowRegistration.h"
#include "input/mdiEINGABE.h"
#include "qtplatform/QtDialogs.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct ShownBox {
    QString title;
    QString text;
};

class ShellBoxesOnScreenTest : public RunFixture {
protected:
    void SetUp() override {
        setUpOnScreen(shown);
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        QObject::connect(&closer, &QTimer::timeout, [this] { answerBox(); });
        closer.start(20);
    }
    void TearDown() override {
        closer.stop();
        RunFixture::TearDown();
    }
    void settle() {
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 5000));
        QApplication::processEvents();
    }

    qtplatform::QtDialogs shown;
    std::vector<ShownBox> boxes;
    QTimer closer;
    // The key that answers the next box: Escape is its Cancel (or its only button).
    Qt::Key answer = Qt::Key_Escape;

private:
    void answerBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || box->windowHandle() == nullptr ||
            !box->windowHandle()->isExposed()) {
            return;
        }
        boxes.push_back({box->windowTitle(), box->text()});
        QTest::keyClick(box->windowHandle(), answer);
    }
};

// The save question of Quit is titled with the menu item's caption, shown without its access key.
TEST_F(ShellBoxesOnScreenTest, TheSaveQuestionOfQuitShowsTheCaptionWithoutItsAccessKey) {
    window->GEAENDERT(true);
    window->commands().trigger("mnuBEENDEN");
    settle();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Beenden"));
    EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("Sollen die Änderungen")))
        << boxes[0].text.toStdString();
    EXPECT_EQ(ended, 0) << "Cancel keeps the run";
}

// A German user typing a decimal point is told to use the comma.
TEST_F(ShellBoxesOnScreenTest, ANumberWithADecimalPointIsRefusedNamingTheComma) {
    ASSERT_TRUE(window->commands().trigger("mnuNEU"));
    input::mdiEINGABE* input = input::loadedInputWindow(*window);
    ASSERT_NE(input, nullptr);
    input->control<QLineEdit>("txtKEN")->setText(QStringLiteral("Wand"));
    QLineEdit& phi = *input->control<QLineEdit>("txtPH");
    phi.setFocus();
    phi.selectAll();
    QTest::keyClicks(&phi, QStringLiteral("0.5"));
    answer = Qt::Key_Return;
    QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
    settle();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes[0].title, QStringLiteral("Phi"));
    EXPECT_EQ(boxes[0].text, QStringLiteral("Eingegeber Wert ist kein gültiges Zahlenformat!\n"
                                            "Bitte als Dezimalzeichen das Komma verwenden: 0,5"));
}

} // namespace
