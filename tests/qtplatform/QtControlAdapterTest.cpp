/*
 * Checks that values shown in Qt widgets survive a trip through the database. A widget is wrapped
 * in its adapter, clsDATEN stores the adapter's value in a field, the widget is then changed or
 * cleared, and clsDATEN loads the field back through the same adapter. The change in between
 * matters: without it a load that did nothing would pass. The fixture gives each test its own run
 * and a table object already set to G1.
 */
#include "data/clsDATEN.h"
#include "qtplatform/QtCheckControl.h"
#include "qtplatform/QtComboControl.h"
#include "qtplatform/QtLabelControl.h"
#include "qtplatform/QtListControl.h"
#include "qtplatform/QtOptionControl.h"
#include "qtplatform/QtTextControl.h"
#include "support/TestRun.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Each adapter carries a value into the database and back through clsDATEN.
class QtControlAdapterTest : public ::testing::Test {
protected:
    QtControlAdapterTest() : table(run.context) {
        table.ETABELLE("G1");
        table.ESPIDW(7);
    }
    // Must stay declared before table, which is constructed from its context and destroyed before
    // it.
    TestRun run;
    data::clsDATEN table;
};

TEST_F(QtControlAdapterTest, LineEdit) {
    QLineEdit edit;
    qtplatform::QtTextControl text(edit);
    edit.setText(QString::fromUtf8("Böschung"));
    ASSERT_TRUE(table.DFTT("TXT", text));
    edit.clear();
    ASSERT_TRUE(table.DTFT("TXT", text));
    EXPECT_EQ(edit.text(), QString::fromUtf8("Böschung"));
}

TEST_F(QtControlAdapterTest, TristateCheckBox) {
    QCheckBox box;
    qtplatform::QtCheckControl check(box);
    check.Value(2);
    // The adapter's 2 is the half-checked state, whereas Qt numbers that state 1 and the checked
    // one 2. The numbers have to be translated, not cast.
    EXPECT_EQ(box.checkState(), Qt::PartiallyChecked);
    ASSERT_TRUE(table.DFTC("SG", check));
    box.setCheckState(Qt::Unchecked);
    ASSERT_TRUE(table.DTFC("SG", check));
    EXPECT_EQ(box.checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(check.Value(), 2);
}

TEST_F(QtControlAdapterTest, RadioButtonGroup) {
    QWidget parent;
    // Radio buttons with the same parent exclude each other, and the parent also deletes them.
    auto* first = new QRadioButton("a", &parent);
    auto* second = new QRadioButton("b", &parent);
    qtplatform::QtOptionControl a(*first);
    qtplatform::QtOptionControl b(*second);
    first->setChecked(true);
    ASSERT_TRUE(table.DFTO("SF", a));
    ASSERT_TRUE(table.DFTO("SU", b));
    second->setChecked(true); // clears the first through the group
    // Loading the stored true into the first button unchecks the second through the group; the
    // stored false then leaves the second unchecked.
    ASSERT_TRUE(table.DTFO("SF", a));
    ASSERT_TRUE(table.DTFO("SU", b));
    EXPECT_TRUE(first->isChecked());
    EXPECT_FALSE(second->isChecked());
}

TEST_F(QtControlAdapterTest, Label) {
    QLabel label;
    qtplatform::QtLabelControl caption(label, 4);
    ASSERT_TRUE(table.DFTLI("WI", caption));
    ASSERT_TRUE(table.DTFL("WI", caption));
    EXPECT_EQ(label.text(), "4");
}

TEST_F(QtControlAdapterTest, ListWidget) {
    QListWidget widget;
    qtplatform::QtListControl list(widget);
    list.AddItem("a");
    list.AddItem("b");
    list.ListIndex(1);
    // The row number goes into ARX and the selected text into TXT, so each can be loaded on its
    // own below.
    ASSERT_TRUE(table.DFTIL("ARX", list));
    ASSERT_TRUE(table.DFTIS("TXT", list));
    widget.setCurrentRow(-1);
    ASSERT_TRUE(table.DTFIL("ARX", list));
    EXPECT_EQ(widget.currentRow(), 1);
    // DTFI appends the stored text as a new item: two items become three, and the last is a second
    // "b".
    ASSERT_TRUE(table.DTFI("TXT", list));
    EXPECT_EQ(widget.count(), 3);
    EXPECT_EQ(widget.item(2)->text(), "b");
}

TEST_F(QtControlAdapterTest, ComboBox) {
    QComboBox widget;
    qtplatform::QtComboControl combo(widget);
    EXPECT_EQ(combo.Style(), data::ComboControl::kDropDownList);
    // QComboBox by itself makes the first item added to an empty box current; through the adapter
    // the index has to stay at -1.
    combo.AddItem("Wand");
    combo.AddItem("Damm");
    // Filling a drop-down list selects nothing: its text stays empty.
    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_EQ(combo.Text(), "");
    widget.setCurrentIndex(1);
    ASSERT_TRUE(table.DFTM("TXT", combo));
    widget.setCurrentIndex(0);
    // The stored text "Damm" is looked up in the list, which moves the box from entry 0 back to
    // entry 1.
    ASSERT_TRUE(table.DTFMT("TXT", combo));
    EXPECT_EQ(widget.currentIndex(), 1);
    widget.setEditable(true);
    ASSERT_TRUE(table.DTFM("TXT", combo));
    EXPECT_EQ(widget.currentText(), "Damm");
}

} // namespace
