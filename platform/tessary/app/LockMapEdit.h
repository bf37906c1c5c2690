#pragma once
// The core library's editor of a search range's lock-out map: the range's steps in a grid
// (CLockMapGrid), each marked or not, with "Lock all" and "Clear all". OK writes the marks into
// the range's map and marks the document modified when they changed; Cancel changes nothing.

#include "platform/afx/CDialog.h"
#include "platform/tessary/app/LockMapGrid.h"

class CObjectDoc;
class Object;
class Radio;
class Range;

class CLockMapEdit : public CDialog {
    DECLARE_DYNAMIC(CLockMapEdit)

public:
    static constexpr UINT IDC_RANGE_TEXT = 1001;
    static constexpr UINT IDC_STEPS = 1002;
    static constexpr UINT IDC_LOCK_ALL = 1003;
    static constexpr UINT IDC_CLEAR_ALL = 1004;

    CLockMapEdit(Object* range, Radio* radio, CObjectDoc* doc, CWnd* pParentWnd);

    CLockMapGrid& Grid() { return m_grid; }

    Object* m_range;
    Radio* m_radio;
    CObjectDoc* m_doc;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnLockAll();
    void OnClearAll();

    DECLARE_MESSAGE_MAP()

private:
    Range* EditedRange() const;

    CLockMapGrid m_grid;
};
