/*
 * Owns every window record in a map keyed by handle id, keeps each handle in its parent's children
 * or in the top-level list, and holds the input-state handles. Lookups try a one-entry cache
 * first. Remove and Clear drop that cache when it names the window and null every input-state
 * handle naming it, so neither survives the record.
 */
#include "platform/win/core/WindowTable.h"

#include <algorithm>

namespace hb::win::detail {

WindowRecord* WindowTable::Find(HWND hwnd) {
    if (!hwnd) {
        return nullptr;
    }
    // A cache hit compares handles; Remove and Clear reset the cache, so it never points at an
    // erased record.
    if (m_last && m_last->hwnd == hwnd) {
        return m_last;
    }
    const auto it = m_windows.find(hwnd.id());
    if (it == m_windows.end()) {
        return nullptr;
    }
    m_last = it->second.get();
    return m_last;
}

std::vector<HWND>* WindowTable::ListOf(const WindowRecord& record) {
    // A null parent means top level; a parent missing from the table gives null, and the window is
    // then listed nowhere.
    if (!record.parent) {
        return &m_topLevel;
    }
    WindowRecord* parent = Find(record.parent);
    return parent ? &parent->children : nullptr;
}

void WindowTable::Add(std::unique_ptr<WindowRecord> record) {
    if (auto* list = ListOf(*record)) {
        list->push_back(record->hwnd);
    }
    const std::uint32_t id = record->hwnd.id();
    m_windows.emplace(id, std::move(record));
}

void WindowTable::Remove(HWND hwnd) {
    WindowRecord* record = Find(hwnd);
    if (!record) {
        return;
    }
    if (auto* list = ListOf(*record)) {
        std::erase(*list, hwnd);
    }
    for (HWND* slot : {&focus, &capture, &active, &mouseTracked, &mouseOver}) {
        if (*slot == hwnd) {
            *slot = HWND{};
        }
    }
    if (m_last == record) {
        m_last = nullptr;
    }
    m_windows.erase(hwnd.id());
}

void WindowTable::Reparent(WindowRecord& record, HWND newParent) {
    if (auto* list = ListOf(record)) {
        std::erase(*list, record.hwnd);
    }
    record.parent = newParent;
    // Becoming a child drops the owner, since only top-level windows have one.
    if (newParent) {
        record.owner = HWND{};
    }
    if (auto* list = ListOf(record)) {
        list->push_back(record.hwnd);
    }
}

const std::vector<HWND>& WindowTable::Siblings(const WindowRecord& record) {
    // A window in no list gets a shared empty list.
    static const std::vector<HWND> none;
    const auto* list = ListOf(record);
    return list ? *list : none;
}

std::vector<HWND> WindowTable::InTreeOrder() {
    std::vector<HWND> order;
    // Depth-first, parents before children: lists are pushed reversed, so they pop in creation
    // order. Example: top-level A and B, with A's children C and D, give A, C, D, B.
    std::vector<HWND> stack(m_topLevel.rbegin(), m_topLevel.rend());
    while (!stack.empty()) {
        const HWND hwnd = stack.back();
        stack.pop_back();
        // A handle with no record is skipped together with its subtree.
        if (const WindowRecord* record = Find(hwnd)) {
            order.push_back(hwnd);
            stack.insert(stack.end(), record->children.rbegin(), record->children.rend());
        }
    }
    return order;
}

void WindowTable::Clear() {
    m_last = nullptr;
    m_windows.clear();
    m_topLevel.clear();
    focus = capture = active = mouseTracked = mouseOver = HWND{};
}

WindowTable& Windows() {
    static WindowTable table;
    return table;
}

} // namespace hb::win::detail
