#pragma once
// The core library's radio-wide settings of a trunk-scanner group: the fields of the group's
// settings record that the transfers send to the radio and read back from it. The switches and
// choices of the whole radio (LT, CT, LM, BP, EL, DS, the chain search) and its FIPS codes; per
// bank (chosen A to J) the priority channel, IR, TC, the bank option, the end code, the three band
// plans and the tags of the bank's ID list. A field is written only when its control is changed,
// so an untouched value keeps every bit it had. OK takes the changes into the group's record;
// Cancel leaves the record byte for byte as it was.

#include "platform/afx/CDialog.h"

#include <cstdint>
#include <vector>

class Object;
class Radio;

class CRadioGroupSettings : public CDialog {
    DECLARE_DYNAMIC(CRadioGroupSettings)

public:
    // The bank and ID list selectors; the fields' own controls follow them.
    static constexpr UINT IDC_BANK = 1001;
    static constexpr UINT IDC_ID_LIST = 1002;
    static constexpr UINT IDC_LT = 1010;
    static constexpr UINT IDC_CT = 1011;
    static constexpr UINT IDC_LM = 1012;
    static constexpr UINT IDC_BP = 1013;
    static constexpr UINT IDC_EL = 1014;
    static constexpr UINT IDC_DS = 1015;
    static constexpr UINT IDC_CHAIN_CHOICE = 1016;
    static constexpr UINT IDC_CHAIN_ITEM4 = 1017;
    static constexpr UINT IDC_CHAIN_ITEM6 = 1018;
    static constexpr UINT IDC_FIPS = 1019;
    static constexpr UINT IDC_PRIORITY = 1020;
    static constexpr UINT IDC_IR = 1021;
    static constexpr UINT IDC_TC = 1022;
    static constexpr UINT IDC_BANK_OPTION = 1023;
    static constexpr UINT IDC_END_CODE = 1024;
    static constexpr UINT IDC_ID_TAG = 1025;
    // Base (MHz), spacing (kHz) and offset of plan 1, then of plans 2 and 3.
    static constexpr UINT IDC_PLAN_FIRST = 1030;

    // One field of the record and the control that shows it.
    struct Field;

    CRadioGroupSettings(Object* group, Radio* radio, CWnd* pParentWnd);

    // 1 when the user changed the settings and took them (the group changed), else 0.
    int Run();

    Object* m_group;
    Radio* m_radio;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    // The field a control shows for the bank and ID list chosen; null for none.
    const Field* FieldOf(UINT id) const;
    std::size_t OffsetOf(const Field& field) const;
    void Show(const Field& field);
    void ShowBank();
    // The control's value into the working copy; false when it is not a value the field holds.
    bool Take(const Field& field);
    int Selected(UINT id) const;

    std::vector<std::uint8_t> m_bytes;
    // Controls whose text is not a value of their field.
    std::vector<UINT> m_invalid;
    bool m_showing = false;
    bool m_changed = false;
};
