/*
 * Keeps a group's serialized items and the changed marks of the group and each object above it.
 * Restore empties the group's banks, extras and records, resets its colour, and reads the saved
 * items back into the same object. It then clears the changed marks on every object that was
 * unmarked when the snapshot was taken.
 */
#include "programming/GroupSnapshot.h"

#include "platform/tessary/model/Group.h"
#include "platform/tessary/model/ItemStream.h"

#include <cstdint>
#include <span>

GroupSnapshot::GroupSnapshot(Group& group) {
    for (Object* marked = &group; marked; marked = marked->parent()) {
        m_marks.emplace_back(marked, marked->isChanged());
    }
    hb::tessary::ItemWriter out;
    group.writeItems(out);
    m_items = std::move(out.data());
}

void GroupSnapshot::Restore(Group& group) const {
    // Banks are removed until removeLastBank reports none left, and extras are removed from the
    // last one down, so readItem rebuilds both from empty.
    while (group.removeLastBank()) {
    }
    while (!group.extras().empty()) {
        group.removeExtra(group.extras().size() - 1);
    }
    group.records().clear();
    // The colour is written only when it is not the default.
    group.setColor(0);
    std::string error;
    hb::tessary::ItemReader items(
        std::span(reinterpret_cast<const std::uint8_t*>(m_items.data()), m_items.size()), error);
    items.forEach(
        [&group](std::uint32_t tag, hb::tessary::ItemReader& item) { group.readItem(tag, item); });
    // front() is the group itself, because the constructor adds the group first. Its full changed
    // state is cleared only if the group was unmarked at capture.
    if (!m_marks.front().second) {
        group.clearChanged();
    }
    for (const auto& [marked, changed] : m_marks) {
        if (!changed) {
            marked->clearOwnChanged();
        }
    }
}
