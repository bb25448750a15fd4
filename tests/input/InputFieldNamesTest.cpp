#include "calc/InputFieldNames.h"
#include "input/mdiEINGABE.h"
#include "support/TestRun.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace {

using input::mdiEINGABE;

// The tab page (0 to 3) a control sits on, -1 for none.
int tabOf(const QWidget* w) {
    for (; w != nullptr; w = w->parentWidget()) {
        const QString name = w->objectName();
        if (name.startsWith(QStringLiteral("SSTab_Page("))) {
            return name.mid(11, 1).toInt();
        }
    }
    return -1;
}

// The caption of the nearest captioned frame around a control; empty for none.
std::string frameOf(const QWidget* w) {
    for (w = w->parentWidget(); w != nullptr; w = w->parentWidget()) {
        if (const auto* frame = qobject_cast<const QGroupBox*>(w)) {
            return frame->title().toStdString();
        }
    }
    return {};
}

// Every text a user reads beside a control, without blanks: the labels beside it (a symbol and its index are
// labels of their own), its own caption and its frame's.
std::string textsAround(const QWidget* w) {
    std::string all;
    const QWidget* parent = w->parentWidget();
    for (const QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        all += label->text().toStdString() + " ";
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        all += button->text().toStdString() + " ";
    }
    all += frameOf(w);
    std::erase(all, ' ');
    return all;
}

// The calculation's messages name the inputs by the input window's texts: every field of the label table
// sits on the tab and in the frame the table gives, carries the words of its caption, and the tab captions
// are the window's in both languages.
TEST(InputFieldNames, AreTheInputWindowsCaptions) {
    TestRun run;
    run.dialogs.setFailureHandler([](const std::string& what) { ADD_FAILURE() << what; });
    for (int sprache : {1, 3}) {
        mdiEINGABE window(sprache, run.context);
        for (int tab = 0; tab < 4; ++tab) {
            EXPECT_EQ(window.SSTab->tabText(tab).toStdString(),
                      calc::InputFieldNames::tabCaption(tab, sprache));
        }
    }
    mdiEINGABE window(3, run.context);
    for (const auto& label : calc::InputFieldNames::labels()) {
        const std::string name(label.control);
        SCOPED_TRACE(name);
        QWidget* control = window.control(name);
        if (control == nullptr) {
            // An option group or the grid: its first member.
            control = window.control(name + "(0)");
        }
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(tabOf(control), label.tab);
        EXPECT_EQ(frameOf(control), std::string(label.frame));
        if (label.table == "E5") {
            continue;
        }
        const std::string around = textsAround(control);
        std::istringstream words{std::string(label.caption)};
        for (std::string word; words >> word;) {
            EXPECT_NE(around.find(word), std::string::npos) << word << " in " << around;
        }
    }
}

} // namespace
