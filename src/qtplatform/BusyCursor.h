#pragma once

#include <QApplication>

namespace qtplatform {

// The busy mouse pointer for as long as the object lives, back to the previous one at its end, also when a
// handler ends early.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace qtplatform
