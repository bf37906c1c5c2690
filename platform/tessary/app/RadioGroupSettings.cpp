/*
 * Edits a group's radio settings record through a dialog built in code. A table of Fields maps
 * each control to a shape, an offset and a per-bank stride in m_bytes, a working copy of the
 * record's bytes. OnInitDialog copies the stored record, or zeros, into m_bytes and shows every
 * field. OnCommand takes each edited control back into m_bytes as it changes, or marks it invalid,
 * and the bank and ID list selectors re-show the per-bank fields at their new offsets. m_showing
 * keeps the dialog's own updates from being read as edits. OnOK refuses while any control is
 * invalid; otherwise it writes m_bytes into the group's record when they differ.
 */
#include "platform/tessary/app/RadioGroupSettings.h"

#include "platform/records/ObjectKind.h"
#include "platform/tessary/app/DialogButtons.h"
#include "platform/tessary/model/Blob.h"
#include "platform/tessary/model/Group.h"
#include "platform/win/controls/ControlMessages.h"
#include "platform/win/core/MessageBox.h"
#include "platform/win/core/Window.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

IMPLEMENT_DYNAMIC(CRadioGroupSettings, CDialog)

namespace {

using Dialog = CRadioGroupSettings;

// The group's settings record is the one with this tag and key; OnInitDialog and OnOK both look it
// up by the pair.
constexpr auto kRecordTag = static_cast<std::uint32_t>(hb::records::BlobTag::RadioSettings);
constexpr std::uint32_t kRecordKey = 255;
// Banks and ID lists number ten each, listed as the letters A to J by OnInitDialog.
constexpr std::size_t kBanks = 10;
// A tag takes 16 bytes with no byte kept for a NUL, so a full 16-character tag is stored
// unterminated and TextAt stops at the width.
constexpr std::size_t kTagWidth = 16;
constexpr std::size_t kTagsPerBank = 10;
// The FIPS text takes 150 bytes; its edit is limited to 149 characters so a NUL always follows.
constexpr std::size_t kFipsWidth = 150;
// Each of the three band plans occupies 100 bytes: base at +0, spacing at +40 and offset at +80,
// each holding ten banks' entries.
constexpr std::size_t kPlanStride = 100;
// A checked switch is stored as 0xFF; Show treats any non-zero byte as checked.
constexpr std::uint8_t kOn = 0xFF;
// Captions and group boxes: controls nobody looks up.
constexpr UINT kUnnamed = 0xFFFF;

// How a field is encoded. Choice is the combo index in one byte; Switch is 0 or kOn. Byte and Word
// are unsigned integers of one and two little-endian bytes. Megahertz and Kilohertz are four-byte
// values scaled by 10^6 and 10^3. Tag and Fips are NUL-padded text.
enum class Shape { Choice, Switch, Byte, Word, Megahertz, Kilohertz, Tag, Fips };

using Choices = std::array<const char*, 3>;
// Each list is added in order to its combo box, so the stored byte is the index of the letter: for
// LT, a byte of 1 shows D.
constexpr Choices kLtChoices{"N", "D", "F"};
constexpr Choices kCtChoices{"F", "N", "S"};
constexpr Choices kIrChoices{"F", "N", "Y"};

} // namespace

// OffsetOf finds a field's byte as offset + bank × bankStride, plus ID list × kTagWidth for a tag.
// choices is set only for Choice fields, and Show dereferences it for them.
struct CRadioGroupSettings::Field {
    UINT id;
    Shape shape;
    std::size_t offset;
    // The bytes between two banks' entries; 0 for a field of the whole radio.
    std::size_t bankStride;
    const Choices* choices;
};

namespace {

using Field = Dialog::Field;

// Fields with a bankStride of 0 belong to the whole radio and ShowBank leaves them alone; the ID
// tag's stride spans one bank's ten tags of 16 bytes.
std::vector<Field> MakeFields() {
    std::vector<Field> fields = {
        {Dialog::IDC_LT, Shape::Choice, 2225, 0, &kLtChoices},
        {Dialog::IDC_CT, Shape::Choice, 2230, 0, &kCtChoices},
        {Dialog::IDC_LM, Shape::Switch, 2226, 0, nullptr},
        {Dialog::IDC_BP, Shape::Switch, 2227, 0, nullptr},
        {Dialog::IDC_EL, Shape::Switch, 2228, 0, nullptr},
        {Dialog::IDC_DS, Shape::Switch, 2229, 0, nullptr},
        {Dialog::IDC_CHAIN_CHOICE, Shape::Byte, 2220, 0, nullptr},
        {Dialog::IDC_CHAIN_ITEM4, Shape::Switch, 2221, 0, nullptr},
        {Dialog::IDC_CHAIN_ITEM6, Shape::Switch, 2222, 0, nullptr},
        {Dialog::IDC_FIPS, Shape::Fips, 2070, 0, nullptr},
        {Dialog::IDC_PRIORITY, Shape::Word, 430, 2, nullptr},
        {Dialog::IDC_IR, Shape::Choice, 300, 1, &kIrChoices},
        {Dialog::IDC_TC, Shape::Byte, 460, 1, nullptr},
        {Dialog::IDC_BANK_OPTION, Shape::Switch, 310, 1, nullptr},
        {Dialog::IDC_END_CODE, Shape::Byte, 320, 1, nullptr},
        {Dialog::IDC_ID_TAG, Shape::Tag, 470, kTagWidth * kTagsPerBank, nullptr},
    };
    // Plan p's controls are IDC_PLAN_FIRST + 3p, +1 and +2, matching the Template rows. The third
    // plan (p = 2) uses ids 1036 to 1038 and, for bank C, bytes 208, 248 and 284.
    for (std::size_t plan = 0; plan < 3; ++plan) {
        const auto id = static_cast<UINT>(Dialog::IDC_PLAN_FIRST + 3 * plan);
        fields.push_back({id, Shape::Megahertz, plan * kPlanStride, 4, nullptr});
        fields.push_back({id + 1, Shape::Kilohertz, plan * kPlanStride + 40, 4, nullptr});
        fields.push_back({id + 2, Shape::Word, plan * kPlanStride + 80, 2, nullptr});
    }
    return fields;
}

// Built once, on first use, and shared by every dialog; FieldOf, Show and Take all work from this
// one table.
const std::vector<Field>& Fields() {
    static const std::vector<Field> fields = MakeFields();
    return fields;
}

// The bytes a numeric field occupies; the shapes not listed, Byte among them, take one.
std::size_t WidthOf(Shape shape) {
    switch (shape) {
    case Shape::Word:
        return 2;
    case Shape::Megahertz:
    case Shape::Kilohertz:
        return 4;
    default:
        return 1;
    }
}

// The layout: captions, controls and two group boxes, in dialog units.
hb::afx::DialogControl Control(UINT id, const char* className, const char* text, DWORD style, int x,
                               int y, int cx, int cy) {
    // Every control is made visible; callers add only their own styles.
    return {.id = id,
            .className = className,
            .text = text,
            .style = WS_VISIBLE | style,
            .x = x,
            .y = y,
            .cx = cx,
            .cy = cy};
}

hb::afx::DialogControl Caption(const char* text, int x, int y, int cx) {
    // Lowered by two units so an 8-unit caption lines up with a 12-unit edit or combo on the same
    // row.
    return Control(kUnnamed, "Static", text, SS_LEFT, x, y + 2, cx, 8);
}

hb::afx::DialogControl Entry(UINT id, int x, int y, int cx, DWORD style = ES_AUTOHSCROLL) {
    return Control(id, "Edit", "", WS_TABSTOP | WS_BORDER | style, x, y, cx, 12);
}

hb::afx::DialogControl Choice(UINT id, int x, int y, int cx) {
    // For a drop-down list the height covers the opened list, hence 80 rather than the closed
    // box's height.
    return Control(id, "ComboBox", "", WS_TABSTOP | CBS_DROPDOWNLIST | WS_VSCROLL, x, y, cx, 80);
}

hb::afx::DialogControl Switch(UINT id, const char* text, int x, int y, int cx) {
    return Control(id, "Button", text, WS_TABSTOP | BS_AUTOCHECKBOX, x, y, cx, 10);
}

const hb::afx::DialogTemplate& Template() {
    // Built once; the constructor hands CDialog the address of this static, so it must outlive
    // every dialog.
    static const hb::afx::DialogTemplate dialog = [] {
        constexpr int kWidth = 320;
        hb::afx::DialogTemplate made{.caption = "Radio Global Settings",
                                     .style = WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                     .cx = kWidth,
                                     .cy = 246,
                                     .fontName = "MS Sans Serif",
                                     .fontSize = 8};
        auto& c = made.controls;
        c.push_back(Control(kUnnamed, "Button", "Whole radio", BS_GROUPBOX, 4, 4, 312, 92));
        c.push_back(Caption("LT", 10, 16, 14));
        c.push_back(Choice(Dialog::IDC_LT, 26, 16, 36));
        c.push_back(Caption("CT", 70, 16, 14));
        c.push_back(Choice(Dialog::IDC_CT, 86, 16, 36));
        c.push_back(Switch(Dialog::IDC_LM, "LM", 10, 36, 30));
        c.push_back(Switch(Dialog::IDC_BP, "BP", 44, 36, 30));
        c.push_back(Switch(Dialog::IDC_EL, "EL", 78, 36, 30));
        c.push_back(Switch(Dialog::IDC_DS, "DS", 112, 36, 30));
        c.push_back(Caption("Chain search choice", 10, 54, 70));
        c.push_back(Entry(Dialog::IDC_CHAIN_CHOICE, 82, 54, 28));
        c.push_back(Switch(Dialog::IDC_CHAIN_ITEM4, "Item 4", 10, 72, 44));
        c.push_back(Switch(Dialog::IDC_CHAIN_ITEM6, "Item 6", 58, 72, 44));
        c.push_back(Caption("FIPS codes, one a line", 214, 14, 96));
        c.push_back(Entry(Dialog::IDC_FIPS, 214, 26, 96, ES_MULTILINE | WS_VSCROLL));
        // The FIPS box is multiline, so it is made taller than Entry's single-line height.
        c.back().cy = 64;
        c.push_back(Control(kUnnamed, "Button", "Bank", BS_GROUPBOX, 4, 100, 312, 120));
        c.push_back(Caption("Bank", 10, 112, 20));
        c.push_back(Choice(Dialog::IDC_BANK, 32, 112, 30));
        c.push_back(Caption("Priority channel", 70, 112, 56));
        c.push_back(Entry(Dialog::IDC_PRIORITY, 128, 112, 34));
        c.push_back(Caption("End code", 172, 112, 32));
        c.push_back(Entry(Dialog::IDC_END_CODE, 206, 112, 26));
        c.push_back(Caption("IR", 10, 130, 12));
        c.push_back(Choice(Dialog::IDC_IR, 32, 130, 30));
        c.push_back(Caption("TC", 70, 130, 12));
        c.push_back(Entry(Dialog::IDC_TC, 128, 130, 34));
        c.push_back(Switch(Dialog::IDC_BANK_OPTION, "Bank option", 172, 132, 60));
        c.push_back(Caption("Plan", 10, 146, 20));
        c.push_back(Caption("Base MHz", 32, 146, 60));
        c.push_back(Caption("Spacing kHz", 100, 146, 50));
        c.push_back(Caption("Offset", 158, 146, 30));
        for (int plan = 0; plan < 3; ++plan) {
            // Plan rows sit at y 158, 172 and 186, under the column captions at 146.
            const int y = 158 + 14 * plan;
            const auto id = static_cast<UINT>(Dialog::IDC_PLAN_FIRST + 3 * plan);
            static constexpr const char* kNames[] = {"1", "2", "3"};
            c.push_back(Caption(kNames[plan], 10, y, 20));
            c.push_back(Entry(id, 32, y, 62));
            c.push_back(Entry(id + 1, 100, y, 52));
            c.push_back(Entry(id + 2, 158, y, 30));
        }
        c.push_back(Caption("ID list", 10, 202, 22));
        c.push_back(Choice(Dialog::IDC_ID_LIST, 32, 202, 30));
        c.push_back(Caption("Tag", 70, 202, 16));
        c.push_back(Entry(Dialog::IDC_ID_TAG, 88, 202, 100));
        hb::tessary::AddOkCancel(made, 226);
        return made;
    }();
    return dialog;
}

// Little-endian: the bytes 0x34 0x12 with width 2 give 0x1234. The caller keeps at + width within
// the record.
std::uint32_t Load(const std::vector<std::uint8_t>& bytes, std::size_t at, std::size_t width) {
    std::uint32_t value = 0;
    for (std::size_t i = width; i-- > 0;) {
        value = value << 8 | bytes[at + i];
    }
    return value;
}

// Low byte first, the reverse of Load; bits above the width's bytes are dropped.
void Store(std::vector<std::uint8_t>& bytes, std::size_t at, std::size_t width,
           std::uint32_t value) {
    for (std::size_t i = 0; i < width; ++i) {
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// A decimal with at most `decimals` places, scaled by 10^decimals; false for anything else or a
// value past `limit`.
bool ParseScaled(const std::string& text, int decimals, std::uint64_t limit, std::uint32_t& out) {
    // Parsing 851.0125 with 6 places gives whole 851 and part 0125, and the loop pads it to six
    // digits: 851012500. Signs, spaces, an empty string, "12." and ".5" all fail, so clearing an
    // edit marks it invalid.
    const std::size_t dot = text.find('.');
    const std::string whole = text.substr(0, dot);
    const std::string part = dot == std::string::npos ? "" : text.substr(dot + 1);
    const auto digits = [](const std::string& s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // At most ten whole digits keeps stoull and the scaling within 64 bits: 9999999999 × 10^6 is
    // below 2^64.
    if (whole.empty() || whole.size() > 10 || !digits(whole) || !digits(part) ||
        part.size() > static_cast<std::size_t>(decimals) ||
        (dot != std::string::npos && part.empty())) {
        return false;
    }
    std::uint64_t value = std::stoull(whole);
    for (int i = 0; i < decimals; ++i) {
        value = value * 10 + (static_cast<std::size_t>(i) < part.size() ? part[i] - '0' : 0);
    }
    // The limit applies to the scaled value: a Byte field rejects 256, and Megahertz stops at
    // 4294.967295.
    if (value > limit) {
        return false;
    }
    out = static_cast<std::uint32_t>(value);
    return true;
}

// A scaled value as text without trailing zeros: 851.0125, 12.5, 0.
std::string FormatScaled(std::uint32_t value, int decimals) {
    // With 3 places, 12500 prints as 12.500 and trims to 12.5, and 0 prints as 0.000 and trims to
    // 0.
    std::uint32_t scale = 1;
    for (int i = 0; i < decimals; ++i) {
        scale *= 10;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%u.%0*u", value / scale, decimals, value % scale);
    std::string shown = text;
    // The format always contains a dot, which stops the trimming before the string empties.
    while (shown.back() == '0') {
        shown.pop_back();
    }
    if (shown.back() == '.') {
        shown.pop_back();
    }
    return shown;
}

// The text in `width` bytes from `at`: up to its NUL, or all of them.
std::string TextAt(const std::vector<std::uint8_t>& bytes, std::size_t at, std::size_t width) {
    const auto begin = bytes.begin() + static_cast<std::ptrdiff_t>(at);
    // The search never passes at + width, so an unterminated 16-byte tag yields all 16 characters.
    const auto end = std::find(begin, begin + static_cast<std::ptrdiff_t>(width), 0);
    return {begin, end};
}

} // namespace

CRadioGroupSettings::CRadioGroupSettings(Object* group, Radio* radio, CWnd* pParentWnd)
    : CDialog(&Template(), pParentWnd), m_group(group), m_radio(radio) {}

int CRadioGroupSettings::Run() {
    // Run gives 1 only when OK was pressed and OnOK wrote into the record; OK with nothing to
    // write gives 0.
    return DoModal() == IDOK && m_changed ? 1 : 0;
}

BOOL CRadioGroupSettings::OnInitDialog() {
    CDialog::OnInitDialog();
    // Starts from zeros, so a group with no settings record, or with one of another size, shows
    // every field as 0.
    m_bytes.assign(hb::tessary::kRadioSettingsSize, 0);
    if (auto* group = dynamic_cast<Group*>(m_group)) {
        for (const auto& record : group->records()) {
            // Only a record of the expected size is adopted; if several match, the last one wins.
            if (record->tag == kRecordTag && record->key == kRecordKey &&
                record->data.size() == m_bytes.size()) {
                m_bytes = record->data;
            }
        }
    }
    // While this is set, OnCommand ignores the notifications that the setup's own SetDlgItemText
    // and CB_SETCURSEL calls raise.
    m_showing = true;
    // The selectors are filled and set to A before any field is shown, since OffsetOf reads their
    // selection.
    for (const UINT selector : {IDC_BANK, IDC_ID_LIST}) {
        for (std::size_t i = 0; i < kBanks; ++i) {
            const char name[2] = {static_cast<char>('A' + i), 0};
            SendDlgItemMessage(static_cast<int>(selector), CB_ADDSTRING, 0,
                               reinterpret_cast<LPARAM>(name));
        }
        SendDlgItemMessage(static_cast<int>(selector), CB_SETCURSEL, 0, 0);
    }
    for (const Field& field : Fields()) {
        // The choices go in before Show, which selects by index and needs the items present.
        if (field.choices != nullptr) {
            for (const char* choice : *field.choices) {
                SendDlgItemMessage(static_cast<int>(field.id), CB_ADDSTRING, 0,
                                   reinterpret_cast<LPARAM>(choice));
            }
        }
        if (field.shape == Shape::Tag) {
            // Typing is capped at the byte widths: 16 for a tag, and 149 for FIPS to leave room
            // for its NUL.
            SendDlgItemMessage(static_cast<int>(field.id), EM_LIMITTEXT, kTagWidth, 0);
        }
        if (field.shape == Shape::Fips) {
            SendDlgItemMessage(static_cast<int>(field.id), EM_LIMITTEXT, kFipsWidth - 1, 0);
        }
        Show(field);
    }
    m_showing = false;
    return TRUE;
}

int CRadioGroupSettings::Selected(UINT id) const {
    const auto chosen =
        static_cast<int>(SendDlgItemMessage(static_cast<int>(id), CB_GETCURSEL, 0, 0));
    // CB_GETCURSEL gives -1 when nothing is selected; that is read as bank or list A.
    return std::max(chosen, 0);
}

const CRadioGroupSettings::Field* CRadioGroupSettings::FieldOf(UINT id) const {
    const auto found = std::find_if(Fields().begin(), Fields().end(),
                                    [id](const Field& field) { return field.id == id; });
    return found != Fields().end() ? &*found : nullptr;
}

std::size_t CRadioGroupSettings::OffsetOf(const Field& field) const {
    const auto bank = static_cast<std::size_t>(Selected(IDC_BANK));
    // Bank C (2) and ID list D (3) put the ID tag at 470 + 2 × 160 + 3 × 16 = 838.
    std::size_t offset = field.offset + bank * field.bankStride;
    if (field.shape == Shape::Tag) {
        offset += static_cast<std::size_t>(Selected(IDC_ID_LIST)) * kTagWidth;
    }
    return offset;
}

void CRadioGroupSettings::Show(const Field& field) {
    const std::size_t at = OffsetOf(field);
    const int id = static_cast<int>(field.id);
    // The control now shows the stored value, so an earlier invalid mark for it no longer applies.
    std::erase(m_invalid, field.id);
    switch (field.shape) {
    case Shape::Choice: {
        const std::uint8_t value = m_bytes[at];
        // A stored byte beyond the choices clears the selection instead of picking a wrong entry;
        // the byte stays as it was unless the user chooses.
        SendDlgItemMessage(id, CB_SETCURSEL, value < field.choices->size() ? value : WPARAM(-1), 0);
        return;
    }
    case Shape::Switch:
        CheckDlgButton(id, m_bytes[at] != 0 ? BST_CHECKED : BST_UNCHECKED);
        return;
    case Shape::Byte:
    case Shape::Word:
        // Whole numbers are shown as plain decimals, from one or two bytes.
        SetDlgItemText(id, std::to_string(Load(m_bytes, at, WidthOf(field.shape))).c_str());
        return;
    case Shape::Megahertz:
        SetDlgItemText(id, FormatScaled(Load(m_bytes, at, 4), 6).c_str());
        return;
    case Shape::Kilohertz:
        SetDlgItemText(id, FormatScaled(Load(m_bytes, at, 4), 3).c_str());
        return;
    case Shape::Tag:
        SetDlgItemText(id, TextAt(m_bytes, at, kTagWidth).c_str());
        return;
    case Shape::Fips:
        SetDlgItemText(id, TextAt(m_bytes, at, kFipsWidth).c_str());
        return;
    }
}

void CRadioGroupSettings::ShowBank() {
    m_showing = true;
    for (const Field& field : Fields()) {
        // Only the per-bank fields depend on the selectors. The ID tag is among them, so a change
        // of ID list re-shows it too. Re-showing also drops these controls' invalid marks, so
        // rejected text in the bank being left is discarded.
        if (field.bankStride != 0) {
            Show(field);
        }
    }
    m_showing = false;
}

bool CRadioGroupSettings::Take(const Field& field) {
    // The offset comes from the selectors as they are now, so an edit lands in the bank shown.
    const std::size_t at = OffsetOf(field);
    const int id = static_cast<int>(field.id);
    CString shown;
    GetDlgItemText(id, shown);
    const std::string text = shown.str();
    std::uint32_t value = 0;
    switch (field.shape) {
    case Shape::Choice: {
        const auto chosen = static_cast<int>(SendDlgItemMessage(id, CB_GETCURSEL, 0, 0));
        // With no selection the byte is left untouched and the control is marked invalid.
        if (chosen < 0) {
            return false;
        }
        m_bytes[at] = static_cast<std::uint8_t>(chosen);
        return true;
    }
    case Shape::Switch:
        m_bytes[at] = IsDlgButtonChecked(id) == BST_CHECKED ? kOn : 0;
        return true;
    case Shape::Byte:
    case Shape::Word: {
        const std::size_t width = WidthOf(field.shape);
        // Plain integers with no decimals, limited to 255 for Byte and 65535 for Word.
        if (!ParseScaled(text, 0, (std::uint64_t{1} << (8 * width)) - 1, value)) {
            return false;
        }
        Store(m_bytes, at, width, value);
        return true;
    }
    case Shape::Megahertz:
    case Shape::Kilohertz:
        if (!ParseScaled(text, field.shape == Shape::Megahertz ? 6 : 3, 0xFFFFFFFFu, value)) {
            return false;
        }
        Store(m_bytes, at, 4, value);
        return true;
    case Shape::Tag:
    case Shape::Fips: {
        // The texts go to the radio: only printable characters, and line ends between codes.
        const bool fips = field.shape == Shape::Fips;
        // Only ASCII from space to tilde passes, plus CR and LF in the FIPS box.
        const bool clean = std::all_of(text.begin(), text.end(), [fips](char c) {
            return (c >= ' ' && c < 0x7F) || (fips && (c == '\r' || c == '\n'));
        });
        const std::size_t width = fips ? kFipsWidth : kTagWidth;
        // A tag may fill its 16 bytes; FIPS text must leave at least one byte for the NUL.
        if (!clean || text.size() > (fips ? width - 1 : width)) {
            return false;
        }
        // Zeroing the whole width first clears what is left of a longer earlier text.
        std::fill_n(m_bytes.begin() + static_cast<std::ptrdiff_t>(at), width, 0);
        std::copy(text.begin(), text.end(), m_bytes.begin() + static_cast<std::ptrdiff_t>(at));
        return true;
    }
    }
    return false;
}

BOOL CRadioGroupSettings::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (!m_showing) {
        // A selector change moves every per-bank control to another position in the record, so
        // those controls are re-shown rather than taken.
        if ((id == IDC_BANK || id == IDC_ID_LIST) && code == CBN_SELCHANGE) {
            ShowBank();
        } else if (const Field* field = FieldOf(id)) {
            // Only the notification that means a new value counts: a selection change for combos,
            // a click for switches and a text change for edits.
            const bool edited = field->shape == Shape::Choice   ? code == CBN_SELCHANGE
                                : field->shape == Shape::Switch ? code == BN_CLICKED
                                                                : code == EN_CHANGE;
            if (edited && !Take(*field)) {
                // Rejected text stays in the control while m_bytes keeps the last valid value. The
                // id may be pushed more than once; std::erase removes every copy.
                m_invalid.push_back(id);
            } else if (edited) {
                std::erase(m_invalid, id);
            }
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CRadioGroupSettings::OnOK() {
    // Closing is refused while any control holds text its field cannot take, and focus goes to the
    // first one marked.
    if (!m_invalid.empty()) {
        MessageBeep(MB_ICONEXCLAMATION);
        if (CWnd* wrong = GetDlgItem(static_cast<int>(m_invalid.front()))) {
            wrong->SetFocus();
        }
        return;
    }
    auto* group = dynamic_cast<Group*>(m_group);
    Blob* record = nullptr;
    if (group != nullptr) {
        // Unlike OnInitDialog, this does no size check; the last record with the tag and key is
        // the one written.
        for (const auto& kept : group->records()) {
            if (kept->tag == kRecordTag && kept->key == kRecordKey) {
                record = kept.get();
            }
        }
    }
    // Without a record, all-zero bytes count as unchanged, so OK on an untouched dialog adds no
    // record to the group.
    const bool unchanged = record != nullptr
                               ? record->data == m_bytes
                               : std::all_of(m_bytes.begin(), m_bytes.end(),
                                             [](std::uint8_t byte) { return byte == 0; });
    if (group != nullptr && !unchanged) {
        if (record == nullptr) {
            // scan_fetch_blob is called for a record only when there is something to write.
            record = scan_fetch_blob(group->records(), kRecordTag, kRecordKey,
                                     hb::tessary::kRadioSettingsSize);
        }
        record->data = m_bytes;
        m_changed = true;
    }
    // Also reached when m_group is no Group: the dialog closes with IDOK, but Run gives 0.
    EndDialog(IDOK);
}
