#pragma once
// The window that runs a scan list's radio, as the range view sees it: a range shared from that
// list has its lock-out map edited there, with the radio paused. The radio window implements it;
// the range view finds it as the frame of the list's first view.
class CView;
class Object;

class LockOutMapHost {
public:
    // Whether `view` is the radio panel this window runs.
    virtual bool IsRadioPanel(const CView& view) const = 0;
    // Edits the lock-out map of `range`, a search range of this window's scan list.
    virtual void ShowLockOutMap(Object* range) = 0;

protected:
    ~LockOutMapHost() = default;
};
