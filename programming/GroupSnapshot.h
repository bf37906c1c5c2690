#pragma once
// What lies below a group, kept aside while the radio is read into it, so that a read that does
// not complete can put the group back as it was. The group object itself is never replaced: the
// document, its windows and the transfer all hold it.
#include <string>
#include <utility>
#include <vector>

class Group;
class Object;

class GroupSnapshot {
public:
    explicit GroupSnapshot(Group& group);

    // The group's banks, extras, records and own fields as they were when the snapshot was taken.
    void Restore(Group& group) const;

private:
    std::string m_items;
    // The group and the objects above it (a scan list holds its group), each with whether it
    // was marked changed.
    std::vector<std::pair<Object*, bool>> m_marks;
};
