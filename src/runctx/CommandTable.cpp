/*
 * Maps command names to handlers and runs them on request; binding an empty handler removes the
 * entry, so triggering that name returns false.
 */
#include "runctx/CommandTable.h"

namespace runctx {

std::string CommandTable::panelCommand(int index) {
    return "stbMAIN" + std::to_string(index);
}

void CommandTable::bind(const std::string& name, Handler handler) {
    if (handler) {
        m_handlers[name] = std::move(handler);
    } else {
        m_handlers.erase(name);
    }
}

bool CommandTable::isBound(const std::string& name) const {
    return m_handlers.count(name) != 0;
}

bool CommandTable::trigger(const std::string& name) const {
    const auto it = m_handlers.find(name);
    if (it == m_handlers.end()) {
        return false;
    }
    // A copy: the handler may rebind its own command.
    const Handler handler = it->second;
    // Set before the call, so an earlier command's verdict does not carry over.
    m_verdict = true;
    handler();
    return true;
}

} // namespace runctx
