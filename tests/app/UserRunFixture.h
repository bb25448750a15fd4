#pragma once

#include "runctx/RunFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

// A started run worked as a user works it: through the menus and with keys on the page in front.
class UserRunFixture : public RunFixture {
protected:
    // Lets the events that the last step queued run, as the event loop does before the user's next step.
    virtual void settle() {
        for (int i = 0; i < 5; ++i) {
            QApplication::processEvents();
        }
    }
    // Evaluate › Calculate First on the current data set.
    void recalculate() {
        window->commands().trigger("mnuAUSWERTEN");
        ASSERT_TRUE(window->mnuNEUBERECHNEN->isEnabled());
        window->mnuNEUBERECHNEN->trigger();
    }
    // A key pressed and released on the page in front, as the keyboard sends them; no release reaches a page
    // that the press closed.
    void pressOnPage(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        const QPointer<QWidget> page = frontPage();
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(page, &press);
        if (page != nullptr) {
            QKeyEvent release(QEvent::KeyRelease, key, modifiers);
            QApplication::sendEvent(page, &release);
        }
        settle();
    }
    // The child window in front.
    QWidget* frontPage() const { return window->mdiArea()->activeSubWindow()->widget(); }
    // The object name of the child window in front; empty when none is.
    std::string frontName() const {
        const QMdiSubWindow* front = window->mdiArea()->activeSubWindow();
        return front != nullptr ? front->widget()->objectName().toStdString() : std::string();
    }
};
