#pragma once

#include "vb/Status.h"

#include <cstdint>
#include <string>

namespace layout {

class PageForm;
class PageHost;
class PageRegistry;

// Virtual key codes and modifier bits of Form_KeyDown.
inline constexpr std::int16_t kKeyEscape = 27;
inline constexpr std::int16_t kKeyPageUp = 33;
inline constexpr std::int16_t kKeyPageDown = 34;
inline constexpr std::int16_t kShiftMask = 1;
inline constexpr std::int16_t kCtrlMask = 2;
inline constexpr std::int16_t kAltMask = 4;

// Form_KeyDown, the same on every page: PageUp shows the next sheet and PageDown the previous one (hiding
// this page, maximising and showing the target, which loads when it is not loaded; between the input
// drawing page and result page 1 a loaded page is looked up by exact name, and PageDown on result page 1
// loads the input drawing page where it is not loaded, as the page chooser does), Esc clicks panel 15,
// Alt+Q quits, Ctrl with A, C, P, S, W clicks panels 14, 12, 11, 10, 13. A failing load of a paging target
// is returned; after Esc or Quit the page is not touched again (it may be gone).
class PageKeyboard {
public:
    PageKeyboard(PageRegistry& pages, PageHost& host) : m_pages(pages), m_host(host) {}
    vb::Status Form_KeyDown(PageForm& page, std::int16_t KeyCode, std::int16_t Shift);

private:
    struct Target {
        enum class Kind { None, Direct, Loaded } kind = Kind::None;
        std::string name;
    };
    static Target pageUp(const PageForm& page);
    static Target pageDown(const PageForm& page);
    vb::Status turn(PageForm& page, const Target& target);

    PageRegistry& m_pages;
    PageHost& m_host;
};

} // namespace layout
