/*
 * Keeps the single rig list, made on first call, and takes a rig out of it by pointer.
 */
#include "rig/RigList.h"

#include <algorithm>

// The list is a function-local static, so it is built on the first call and every later call
// returns that same object.
CRigList& CRigList::Get() {
    static CRigList list;
    return list;
}

// Only the first entry equal to `rig` is erased; when none matches, the list is left unchanged and
// the result is false.
bool CRigList::Remove(CRig* rig) {
    const auto it = std::ranges::find(m_rigs, rig);
    if (it == m_rigs.end()) {
        return false;
    }
    m_rigs.erase(it);
    return true;
}
