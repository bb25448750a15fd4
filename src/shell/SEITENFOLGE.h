#pragma once

#include <vector>

class QMdiArea;
class QString;
class QMdiSubWindow;
class QWidget;

namespace shell {

// The page order of the loaded output pages: first every child window whose name contains "mdiESEITE" (the
// input drawing page), then every one whose name contains "mdiSEITE" (the result pages), names compared
// ignoring case, each group in load order. A page's number is its position, counted from 1; hidden pages
// keep their place.
std::vector<QMdiSubWindow*> SEITENFOLGE(const QMdiArea& area);

// The number of the page whose name is that of `activeChild`; 0 when no listed page matches.
int activePageNumber(const std::vector<QMdiSubWindow*>& pages, const QWidget* activeChild);

// The name of a child window: that of the widget it holds.
QString childWindowName(const QMdiSubWindow& window);

} // namespace shell
