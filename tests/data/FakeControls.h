/*
 * Implements the control interfaces with public fields, so a test can put a control into any state
 * and read back what the code under test wrote to it. Getter and setter share one name and differ
 * by their arguments. Setters store what they are given; only choosing a combo entry changes a
 * second field as well.
 */
#pragma once

#include "data/CheckControl.h"
#include "data/ComboControl.h"
#include "data/GridControl.h"
#include "data/LabelControl.h"
#include "data/OptionControl.h"
#include "data/TextControl.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Plain in-memory controls for tests of the table access class.

struct FakeText : data::TextControl {
    std::string text;
    std::string Text() const override { return text; }
    void Text(const std::string& t) override { text = t; }
};

struct FakeCheck : data::CheckControl {
    // A 16-bit number here, where FakeOption has a bool.
    std::int16_t value = 0;
    std::string caption;
    std::int16_t Value() const override { return value; }
    void Value(std::int16_t v) override { value = v; }
    std::string Caption() const override { return caption; }
    void Caption(const std::string& c) override { caption = c; }
};

struct FakeOption : data::OptionControl {
    bool value = false;
    std::string caption;
    bool Value() const override { return value; }
    void Value(bool v) override { value = v; }
    std::string Caption() const override { return caption; }
    void Caption(const std::string& c) override { caption = c; }
};

struct FakeLabel : data::LabelControl {
    std::string caption;
    // Has no setter here; a test assigns the field itself.
    std::int16_t index = 0;
    std::string Caption() const override { return caption; }
    void Caption(const std::string& c) override { caption = c; }
    std::int16_t Index() const override { return index; }
};

struct FakeCombo : data::ComboControl {
    std::vector<std::string> items;
    // -1 stands for no entry chosen.
    std::int16_t listIndex = -1;
    std::string text;
    std::int16_t style = 0;

    std::int16_t ListIndex() const override { return listIndex; }
    // Choosing an entry copies it into the text: with items "x" and "10", index 1 gives "10". A
    // negative index leaves the text as it was. The index must be below ListCount().
    void ListIndex(std::int16_t i) override {
        listIndex = i;
        if (i >= 0) {
            text = items[static_cast<std::size_t>(i)];
        }
    }
    // An index outside the list gives an empty text.
    std::string List(std::int16_t i) const override {
        return i >= 0 && i < ListCount() ? items[static_cast<std::size_t>(i)] : std::string();
    }
    std::int16_t ListCount() const override { return static_cast<std::int16_t>(items.size()); }
    void AddItem(const std::string& t) override { items.push_back(t); }
    std::string Text() const override { return text; }
    // Doesn't look the text up in the list, so listIndex stays unchanged.
    void Text(const std::string& t) override { text = t; }
    std::int16_t Style() const override { return style; }
};

// A list box is a combo box without a text, for these tests.
using FakeList = FakeCombo;

struct FakeGrid : data::GridControl {
    bool enabled = true;
    // Counts the fixed row too: 1 means a heading and no data.
    std::int32_t rows = 1;
    std::int32_t fixedRows = 1;
    // Columns count from 0, so 4 is the last one and 5 lies outside.
    std::int32_t cols = 5;
    // Keyed by row and column, holding only cells that were written. It isn't tied to `rows`, so a
    // cell can be set before the grid has grown to it.
    std::map<std::pair<std::int32_t, std::int32_t>, std::string> cells;
    std::uint32_t backColor = 0x00FFFFFF;
    // Differs from backColor at the start, so a test can see when one is set to the other.
    std::uint32_t backColorFixed = 0x00C0C0C0;
    std::int16_t index = 0;

    bool Enabled() const override { return enabled; }
    void Enabled(bool e) override { enabled = e; }
    std::int32_t Rows() const override { return rows; }
    // Changes the count only; cells beyond it keep their text.
    void Rows(std::int32_t r) override { rows = r; }
    std::int32_t FixedRows() const override { return fixedRows; }
    // Looks up with find(), so reading an unwritten cell gives an empty text and adds no entry.
    std::string TextMatrix(std::int32_t r, std::int32_t c) const override {
        auto it = cells.find({r, c});
        return it == cells.end() ? std::string() : it->second;
    }
    void TextMatrix(std::int32_t r, std::int32_t c, const std::string& t) override { cells[{r, c}] = t; }
    std::uint32_t BackColor() const override { return backColor; }
    void BackColor(std::uint32_t c) override { backColor = c; }
    std::uint32_t BackColorFixed() const override { return backColorFixed; }
    std::int16_t Index() const override { return index; }
    std::int32_t Cols() const override { return cols; }
};
