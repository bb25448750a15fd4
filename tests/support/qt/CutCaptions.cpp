#include "support/qt/CutCaptions.h"

#include "support/qt/Screenshot.h"

#include <QApplication>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

namespace {

QString plain(QString text) {
    return text.remove(QLatin1Char('&'));
}

// The room a widget gives its caption's text, and the text; an empty text for a widget without a caption.
struct Room {
    QString text;
    int width = 0;
};

Room roomOf(const QWidget& w) {
    if (const auto* label = qobject_cast<const QLabel*>(&w)) {
        if (label->wordWrap() || !label->pixmap().isNull()) {
            return {};
        }
        const int margins =
            2 * label->margin() + label->contentsMargins().left() + label->contentsMargins().right();
        return {label->textFormat() == Qt::RichText ? QString() : plain(label->text()),
                label->width() - margins};
    }
    if (const auto* check = qobject_cast<const QCheckBox*>(&w)) {
        const QStyle* s = check->style();
        return {plain(check->text()), check->width() -
                                          s->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, check) -
                                          s->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, check)};
    }
    if (const auto* option = qobject_cast<const QRadioButton*>(&w)) {
        const QStyle* s = option->style();
        return {plain(option->text()),
                option->width() - s->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option) -
                    s->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, option)};
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&w)) {
        return {plain(button->text()), button->width() - 4};
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(&w)) {
        return {plain(group->title()), group->width() - 8};
    }
    return {};
}

std::string nameOf(const QWidget& w, const QString& text) {
    return (w.objectName().isEmpty() ? std::string(w.metaObject()->className())
                                     : w.objectName().toStdString()) +
           " \"" + text.toStdString() + "\"";
}

} // namespace

std::vector<std::string> cutCaptions(QWidget& window) {
    std::vector<std::string> cut;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        const Room room = roomOf(*w);
        if (room.text.isEmpty() || w->isWindow()) {
            continue;
        }
        const int needs = w->fontMetrics().horizontalAdvance(room.text);
        if (needs > room.width) {
            cut.push_back(nameOf(*w, room.text) + ": needs " + std::to_string(needs) + " px, has " +
                          std::to_string(room.width));
        }
        const QWidget* parent = w->parentWidget();
        if (parent != nullptr && !parent->rect().contains(w->geometry())) {
            cut.push_back(nameOf(*w, room.text) + ": reaches out of its parent");
        }
    }
    return cut;
}

void expectWholeCaptions(QWidget& window, const std::string& name) {
    window.show();
    QApplication::processEvents();
    auto* tabs = window.findChild<QTabWidget*>();
    const int states = tabs != nullptr ? tabs->count() : 1;
    for (int i = 0; i < states; ++i) {
        if (tabs != nullptr) {
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
        }
        const std::string state = name + (tabs != nullptr ? "-tab" + std::to_string(i + 1) : "");
        for (const auto& cut : cutCaptions(window)) {
            ADD_FAILURE() << state << ": " << cut;
        }
        saveScreenshot(window, "captions-" + state);
    }
    window.close();
}
