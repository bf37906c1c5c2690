#pragma once
// The steps of a search range as a grid, a few to a row: each cell a check box that marks its
// step locked out, beside the step's frequency. A click on a cell or Space on the current one
// toggles it; nothing can be typed.

#include "platform/tessary/grid/UGCtrl.h"

#include <cstdint>
#include <vector>

class CLockMapGrid : public CUGCtrl {
    DECLARE_DYNAMIC(CLockMapGrid)

public:
    static constexpr int kColumns = 4;

    // The steps from `lower` on, `step` apart, with their marks.
    void Setup(std::uint32_t lower, std::uint32_t step, const std::vector<bool>& locked);
    void SetAll(bool locked);

    std::uint32_t StepCount() const { return static_cast<std::uint32_t>(m_locked.size()); }
    const std::vector<bool>& Locked() const { return m_locked; }
    // The cell of a step.
    static int ColumnOf(std::uint32_t index) { return static_cast<int>(index % kColumns); }
    static long RowOf(std::uint32_t index) { return static_cast<long>(index / kColumns); }

    int OnEditFinish(int col, long row, CWnd* edit, LPCSTR text, BOOL cancel) override;

private:
    // The step of a cell; StepCount() for a cell past the last step.
    std::uint32_t IndexOf(int col, long row) const;

    std::vector<bool> m_locked;
};
