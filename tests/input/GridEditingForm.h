#pragma once

#include "inputcore/InputGridSetUp.h"

#include "input/ComboBoxCellEditor.h"
#include "input/FlexGridWidget.h"
#include "input/HeaderPictureBox.h"
#include "input/LineEditCellEditor.h"
#include "inputcore/clsFLX.h"
#include "qtplatform/PictureBox.h"
#include "qtplatform/QtClipboard.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWidget>

// A test form holding one grid, its header picture and its two editors in one container, set up as the
// input window sets up its grid and wired to the grid class as the input window wires it: a press and a
// release of a mouse button, a double click, a click and a typed key in the grid, and a typed key in the
// text editor. It uses the application's clipboard.
class GridEditingForm : public QObject {
public:
    GridEditingForm(platform::Dialogs& dialogs, char decimalSign)
        : flx(inputcore::GridServices{&dialogs, decimalSign, "dd.MM.yy", "HH:mm", &clipboard}) {
        container.resize(520, 250);
        grid.setGeometry(12, 12, 480, 200);
        setUpInputGrid(flx, &grid, &txt, &header);
        flx.ECBO(&cbo);
        grid.viewport()->installEventFilter(this);
        grid.installEventFilter(this);
        edit.installEventFilter(this);
        QObject::connect(&grid, &QAbstractItemView::clicked, [this] { flx.EINFUEGEN(0); });
        container.show();
    }
    // The filters go before the widgets: a grid being destroyed still sends events, and its viewport is
    // then no longer there to compare with.
    ~GridEditingForm() override {
        grid.viewport()->removeEventFilter(this);
        grid.removeEventFilter(this);
        edit.removeEventFilter(this);
    }
    GridEditingForm(const GridEditingForm&) = delete;
    GridEditingForm& operator=(const GridEditingForm&) = delete;

    // The ANSI code of a typed key as the key-press events give it; 0 for keys that type nothing.
    static std::int16_t keyCode(const QKeyEvent& event) {
        if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
            return 13;
        }
        const QString text = event.text();
        return text.size() == 1 && text[0].unicode() < 256 ? static_cast<std::int16_t>(text[0].unicode()) : 0;
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == grid.viewport()) {
            if (event->type() == QEvent::MouseButtonPress) {
                const int x =
                    grid.viewport()->x() + static_cast<QMouseEvent*>(event)->position().toPoint().x();
                flx.BEARBEITEN(-2, static_cast<float>(grid.toTwips(x)));
            } else if (event->type() == QEvent::MouseButtonRelease) {
                flx.EINFUEGEN(-2);
            } else if (event->type() == QEvent::MouseButtonDblClick) {
                flx.BEARBEITEN(0, 0);
            }
        } else if (event->type() == QEvent::KeyPress) {
            const std::int16_t code = keyCode(*static_cast<QKeyEvent*>(event));
            if (code == 0) {
                return false;
            }
            if (watched == &grid) {
                flx.BEARBEITEN(code, 0);
                return true; // typed keys do not search the grid
            }
            flx.EINFUEGEN(code);
            return code == 13;
        }
        return false;
    }

    qtplatform::QtClipboard clipboard;
    QWidget container;
    input::FlexGridWidget grid{&container};
    qtplatform::PictureBox picture{&container};
    QLineEdit edit{&container};
    QComboBox combo{&container};
    input::HeaderPictureBox header{picture};
    input::LineEditCellEditor txt{edit};
    input::ComboBoxCellEditor cbo{combo};
    inputcore::clsFLX flx;
};
