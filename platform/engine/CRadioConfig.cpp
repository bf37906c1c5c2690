/*
 * Shows a settings file's radios in a dialog built from an in-memory template and lets the user
 * change them. OnInitDialog fills the port, baud and model boxes and the radio list. Each button
 * handler writes the file, through the RadioList helpers or the profile API, and then rebuilds the
 * list from the file, so the rows always match what the file says. Every row stores its radio's
 * slot, and SelectedRadio reads the file again to turn the selected row back into a radio. Setting
 * a port together with a Hamlib model starts a probe, whose callback writes its result into the
 * state line.
 */
#include "platform/engine/CRadioConfig.h"

#include "platform/afx/Ddx.h"
#include "platform/engine/GlobalRadioConfig.h"
#include "platform/engine/RadioList.h"
#include "platform/engine/device/LinkSettings.h"
#include "platform/engine/hamlib/HamlibModels.h"
#include "platform/engine/hamlib/RigSettings.h"
#include "platform/win/store/PrivateProfile.h"

using namespace hb::engine;

IMPLEMENT_DYNAMIC(CRadioConfig, CDialog)

namespace {

// Built once and kept for the life of the program, so the pointer that CDialog receives stays
// valid. Sizes are in dialog units.
const hb::afx::DialogTemplate& Template() {
    static const hb::afx::DialogTemplate dialog{
        .id = 0,
        .caption = "Radio Configuration",
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU,
        .cx = 260,
        .cy = 210,
        .fontName = "MS Sans Serif",
        .fontSize = 8,
        .controls =
            {
                {.id = CRadioConfig::IDC_RADIO_LIST,
                 .className = "SysListView32",
                 .style = WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL |
                          LVS_SHOWSELALWAYS,
                 .x = 7,
                 .y = 7,
                 .cx = 180,
                 .cy = 110},
                {.id = CRadioConfig::IDC_ADD_SIMULATED,
                 .className = "Button",
                 .text = "Add Simulated",
                 .style = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                 .x = 194,
                 .y = 7,
                 .cx = 59,
                 .cy = 14},
                {.id = CRadioConfig::IDC_REMOVE,
                 .className = "Button",
                 .text = "Remove",
                 .style = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                 .x = 194,
                 .y = 25,
                 .cx = 59,
                 .cy = 14},
                {.id = 0,
                 .className = "Static",
                 .text = "Port",
                 .style = WS_VISIBLE,
                 .x = 7,
                 .y = 122,
                 .cx = 117,
                 .cy = 8},
                {.id = CRadioConfig::IDC_PORT,
                 .className = "ComboBox",
                 .style = WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWN,
                 .x = 7,
                 .y = 132,
                 .cx = 117,
                 .cy = 80},
                {.id = 0,
                 .className = "Static",
                 .text = "Baud",
                 .style = WS_VISIBLE,
                 .x = 130,
                 .y = 122,
                 .cx = 57,
                 .cy = 8},
                {.id = CRadioConfig::IDC_BAUD,
                 .className = "ComboBox",
                 .style = WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST,
                 .x = 130,
                 .y = 132,
                 .cx = 57,
                 .cy = 80},
                {.id = CRadioConfig::IDC_SET_PORT,
                 .className = "Button",
                 .text = "Set Port",
                 .style = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                 .x = 194,
                 .y = 131,
                 .cx = 59,
                 .cy = 14},
                {.id = 0,
                 .className = "Static",
                 .text = "Hamlib model",
                 .style = WS_VISIBLE,
                 .x = 7,
                 .y = 150,
                 .cx = 180,
                 .cy = 8},
                {.id = CRadioConfig::IDC_RIG_MODEL,
                 .className = "ComboBox",
                 .style = WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST,
                 .x = 7,
                 .y = 160,
                 .cx = 180,
                 .cy = 120},
                {.id = CRadioConfig::IDC_RIG_STATE,
                 .className = "Static",
                 .style = WS_VISIBLE,
                 .x = 7,
                 .y = 178,
                 .cx = 180,
                 .cy = 26},
                {.id = IDOK,
                 .className = "Button",
                 .text = "Close",
                 .style = WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
                 .x = 194,
                 .y = 189,
                 .cx = 59,
                 .cy = 14},
            },
    };
    return dialog;
}

// The model box's first entry: the radio is not driven through Hamlib.
constexpr const char* kNoModel = "(none)";

} // namespace

BEGIN_MESSAGE_MAP(CRadioConfig, CDialog)
ON_BN_CLICKED(IDC_ADD_SIMULATED, &CRadioConfig::OnAddSimulated)
ON_BN_CLICKED(IDC_REMOVE, &CRadioConfig::OnRemove)
ON_BN_CLICKED(IDC_SET_PORT, &CRadioConfig::OnSetPort)
ON_NOTIFY(LVN_ITEMCHANGED, IDC_RADIO_LIST, &CRadioConfig::OnRadioChanged)
END_MESSAGE_MAP()

CRadioConfig::CRadioConfig(const char* settingsPath, CWnd* pParentWnd)
    : CDialog(&Template(), pParentWnd), m_path(settingsPath ? settingsPath : "") {}

CRadioConfig::~CRadioConfig() = default;

void CRadioConfig::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RADIO_LIST, m_radios);
    DDX_Control(pDX, IDC_PORT, m_port);
    DDX_Control(pDX, IDC_BAUD, m_baud);
    DDX_Control(pDX, IDC_RIG_MODEL, m_rigModel);
    DDX_Control(pDX, IDC_RIG_STATE, m_rigState);
}

BOOL CRadioConfig::OnInitDialog() {
    // Must come first: in MFC, the base OnInitDialog runs DoDataExchange, which attaches the
    // member controls used below.
    CDialog::OnInitDialog();
    // Columns: section name, radio type number and port.
    m_radios.InsertColumn(0, "Radio", LVCFMT_LEFT, 150);
    m_radios.InsertColumn(1, "Model", LVCFMT_RIGHT, 50);
    m_radios.InsertColumn(2, "Port", LVCFMT_LEFT, 100);
    // "SIM" is added first and selected at index 0, so it is the default port.
    m_port.AddString("SIM");
    for (const std::string& port : CGlobalRadioConfig::EnumerateLocalComPorts()) {
        m_port.AddString(port.c_str());
    }
    m_port.SetCurSel(0);
    for (const unsigned baud : kStandardBauds) {
        m_baud.AddString(std::to_string(baud).c_str());
    }
    // When kDefaultBaud is not among the added rates, nothing is selected, and OnSetPort beeps
    // until a rate is chosen.
    m_baud.SelectString(-1, std::to_string(kDefaultBaud).c_str());
    // The box has no CBS_SORT style, so "(none)" stays at index 0. Every later item carries its
    // Hamlib model number as item data.
    m_rigModel.AddString(kNoModel);
    for (const HamlibModel& model : HamlibModels()) {
        const int item = m_rigModel.AddString((model.maker + " " + model.model).c_str());
        m_rigModel.SetItemData(item, static_cast<DWORD_PTR>(model.number));
    }
    m_rigModel.SetCurSel(0);
    FillRadios();
    return TRUE;
}

void CRadioConfig::FillRadios() {
    // Rebuilding from scratch drops the selection, so after any button the user selects a radio
    // again.
    m_radios.DeleteAllItems();
    int row = 0;
    for (const ConfiguredRadio& radio : ConfiguredRadios(m_path)) {
        m_radios.InsertItem(row, radio.section.name.c_str());
        m_radios.SetItemText(row, 1, std::to_string(radio.section.type).c_str());
        m_radios.SetItemText(row, 2, radio.section.port.c_str());
        // The slot goes into the row because a row's index need not equal its slot.
        m_radios.SetItemData(row, static_cast<DWORD_PTR>(radio.slot));
        ++row;
    }
}

std::optional<ConfiguredRadio> CRadioConfig::SelectedRadio() const {
    // The list allows only one selection, so the first selected row is the only one.
    const int row = m_radios.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0) {
        return std::nullopt;
    }
    const auto slot = static_cast<int>(m_radios.GetItemData(row));
    // Reads the file again; a slot no longer in it gives nullopt, just as having no selection
    // does.
    for (const ConfiguredRadio& radio : ConfiguredRadios(m_path)) {
        if (radio.slot == slot) {
            return radio;
        }
    }
    return std::nullopt;
}

void CRadioConfig::OnAddSimulated() {
    // Beeps on failure; the list is rebuilt either way.
    if (!AddSimulatedRadio(m_path)) {
        MessageBeep(MB_ICONASTERISK);
    }
    FillRadios();
}

void CRadioConfig::OnRemove() {
    const std::optional<ConfiguredRadio> radio = SelectedRadio();
    // Beeps when nothing is selected or when the removal fails.
    if (!radio || !RemoveRadio(m_path, *radio)) {
        MessageBeep(MB_ICONASTERISK);
    }
    FillRadios();
}

// The model box shows the Hamlib model of the radio chosen in the list.
void CRadioConfig::OnRadioChanged(NMHDR*, LRESULT* result) {
    *result = 0;
    const std::optional<ConfiguredRadio> radio = SelectedRadio();
    if (!radio) {
        return;
    }
    const long model = ReadRigSettings(m_path, radio->section.name).model;
    int shown = 0;
    // The search starts at 1 to skip "(none)". A model not among the library's items, 0 included,
    // leaves `shown` at 0, so "(none)" appears.
    for (int item = 1; item < m_rigModel.GetCount(); ++item) {
        if (static_cast<long>(m_rigModel.GetItemData(item)) == model) {
            shown = item;
            break;
        }
    }
    m_rigModel.SetCurSel(shown);
}

void CRadioConfig::OnSetPort() {
    const std::optional<ConfiguredRadio> radio = SelectedRadio();
    // The port box takes a path typed in as well as one chosen from its list.
    CString port;
    m_port.GetWindowText(port);
    port.Trim();
    CString baud;
    // GetCurSel returns -1 with no selection; the baud then stays empty and the guard below beeps.
    if (m_baud.GetCurSel() >= 0) {
        m_baud.GetLBText(m_baud.GetCurSel(), baud);
    }
    const int modelItem = m_rigModel.GetCurSel();
    // Index 0 ("(none)") and -1 (no selection) both give an empty model.
    const std::string model =
        modelItem > 0 ? std::to_string(static_cast<long>(m_rigModel.GetItemData(modelItem))) : "";
    const char* section = radio ? radio->section.name.c_str() : "";
    // No model removes the key: the radio is no longer driven through Hamlib.
    if (!radio || port.IsEmpty() || baud.IsEmpty() ||
        !WritePrivateProfileString(section, "Port", port, m_path.c_str()) ||
        !WritePrivateProfileString(section, "Baud", baud, m_path.c_str()) ||
        !WritePrivateProfileString(section, "RigModel", model.empty() ? nullptr : model.c_str(),
                                   m_path.c_str())) {
        MessageBeep(MB_ICONASTERISK);
    } else if (!model.empty()) {
        // Only a radio that now names a Hamlib model is probed.
        Probe(section);
    }
    FillRadios();
}

// Opens the radio as its section now says; the state line tells how it went.
void CRadioConfig::Probe(const std::string& section) {
    // Assigning replaces any earlier probe. The callback writes into the dialog's state line, so
    // it relies on the probe being owned by this dialog.
    m_probe = RigProbe::Start(
        ReadRigOptions(m_path, section), [this](const std::optional<std::string>& failure) {
            m_rigState.SetWindowText(failure ? ("The radio cannot be opened: " + *failure).c_str()
                                             : "The radio answers through Hamlib.");
        });
    // A null probe means Start could not begin with the options read from the section.
    m_rigState.SetWindowText(m_probe ? "Opening the radio through Hamlib..."
                                     : "Hamlib does not know this model or its settings.");
}
