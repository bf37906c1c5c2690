// The rig's settings, the list of rigs and the choice of one, the owner slots, and deletion.
#include "rig/Rig.h"

#include "platform/afx/CWnd.h"
#include "platform/engine/hamlib/NetworkPort.h"
#include "platform/records/MixerLines.h"
#include "platform/tessary/app/ScanApp.h"
#include "platform/tessary/model/Decoder.h"
#include "platform/tessary/model/Radio.h"
#include "platform/win/store/PrivateProfile.h"
#include "rig/MultiRadioPairs.h"
#include "rig/ParmValue.h"
#include "rig/RadioSelectDlg.h"
#include "rig/RigList.h"

#include <vector>

namespace {

using hb::records::kMixerLineDefaultMonitor;
using hb::records::kMixerLineNone;

// Registry value names of the two sweep records, read on construction and written back on
// destruction.
constexpr LPCSTR kSpanParm = "SpanParm";
constexpr LPCSTR kScopeParm = "ScopeParm";
constexpr int kDefaultDspRole = 1;
// View types read from ViewType; 255 counts as not set.
constexpr std::uint8_t kScanView = 0;
constexpr std::uint8_t kStandardView = 1;
constexpr std::uint8_t kViewTypeUnset = 255;
// The tone reader settings are read up to this many characters.
constexpr DWORD kReaderTextChars = 20;
// Permanent, but not kept across a reload of the radio list.
constexpr std::uint32_t kRemoteRadio = 2;

// Reads a tone reader setting, cut to kReaderTextChars characters; a missing key gives an empty
// string.
CString ReadReaderText(LPCSTR section, LPCSTR key, const CString& settings) {
    char value[kReaderTextChars + 1] = {};
    GetPrivateProfileString(section, key, "", value, sizeof value, settings);
    return value;
}

} // namespace

CScanApp& CRig::App() {
    return *CScanApp::GetScanApp();
}

CRig::CRig(const char* name, unsigned, Radio* radio)
    : m_audio_input(kMixerLineNone), m_audio_output(kMixerLineNone),
      m_audio_monitor(kMixerLineDefaultMonitor), m_audio_dsp_role(kDefaultDspRole) {
    // Settings come from two stores. The sweep records come from the registry key of the rig's
    // section. The audio lines and the port come from the private settings file, with the rig's
    // name as the section.
    CScanApp& app = App();
    if (const HKEY key = app.GetSectionKey(name)) {
        // A failed read is ignored, and the member keeps its initial value.
        ReadParmValue(key, kSpanParm, m_span_parm);
        ReadParmValue(key, kScopeParm, m_scope_parm);
        RegCloseKey(key);
    }

    const CString& settings = app.GetSettingsFile();
    m_audio_input = GetPrivateProfileInt(name, "AudioInput", kMixerLineNone, settings);
    m_audio_output = GetPrivateProfileInt(name, "AudioOutput", kMixerLineNone, settings);
    m_audio_monitor =
        GetPrivateProfileInt(name, "AudioMonitor", kMixerLineDefaultMonitor, settings);
    m_audio_dsp_role = GetPrivateProfileInt(name, "AudioDSPRole", kDefaultDspRole, settings);
    // SetupWizard counts as 1 when the key is absent.
    m_setup_wizard = static_cast<std::uint32_t>(app.GetProfileIntA(name, "SetupWizard", 1));
    // A radio reached through a rigctld on another machine is a remotely connected one; it still
    // goes with a reload of the radio list.
    char port[MAX_PATH] = {};
    GetPrivateProfileString(name, "Port", "", port, sizeof port, settings);
    if (hb::engine::IsNetworkPort(port)) {
        m_permanent = kRemoteRadio;
    }
    // Older versions kept two special inputs that no longer exist.
    if (m_audio_input == -2 || m_audio_input == -3) {
        m_audio_input = kMixerLineNone;
    }

    m_radio = radio;
    m_name = name;
    m_section = name;
    // A trunking radio sets m_trunk, which later forces the standard view.
    if (radio && (radio->caps1() & (Radio::kTrunk | Radio::kTrunkDigital))) {
        m_trunk = 0xFF;
    }

    // The view type defaults to 1, the standard view, and 255 is also taken as the standard view.
    // The scan view is refused when the machine settings disable scan mode, and a trunking radio
    // always gets the standard view.
    m_view_type = static_cast<std::uint8_t>(app.GetProfileIntA(m_section, "ViewType", 1));
    if (m_view_type == kViewTypeUnset) {
        m_view_type = kStandardView;
    }
    if (m_view_type == kScanView && app.GetMachineProfileInt("Settings", "DisableScanMode", 0)) {
        m_view_type = kStandardView;
    }
    if (m_trunk) {
        m_view_type = kStandardView;
    }

    // The rig enters the global list on construction and leaves it in its destructor.
    CRigList::Get().AddTail(this);
    ReadToneReader(name);
}

void CRig::ReadToneReader(const char* name) {
    const CString& settings = App().GetSettingsFile();
    // Walks Reader#1 to Reader#N. Each reader names a connection, and the connection names a
    // radio. The first reader whose radio equals this rig's name, compared with case, supplies
    // m_tone_reader and a decoder of its Type. Without a match the rig has no decoder.
    const int readers = GetPrivateProfileInt("Vela*Quin", "ToneReadersInstalled", 0, settings);
    for (int k = 1; k <= readers; ++k) {
        CString key;
        key.Format("Reader#%d", k);
        const CString connection = ReadReaderText("Connections", key, settings);
        if (connection.IsEmpty() || ReadReaderText("Radios", connection, settings) != name) {
            continue;
        }
        m_tone_reader = ReadReaderText("ToneReaders", key, settings);
        const auto type =
            static_cast<BYTE>(GetPrivateProfileInt(m_tone_reader, "Type", 0, settings));
        // The rig owns the released decoder and deletes it in its destructor.
        m_decoder = Decoder::CreateDecoder(type).release();
        return;
    }
}

CRig::~CRig() {
    // Windows still in a slot are asked to close with SendMessage, so each one handles WM_CLOSE
    // before the slots are wiped.
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        if (m_slots.window[slot] && IsWindow(m_slots.hwnd[slot])) {
            ::SendMessage(m_slots.hwnd[slot], WM_CLOSE, 0, 0);
        }
    }
    // A window that refused to close keeps nothing of this rig.
    m_slots = {};
    m_owner = nullptr;

    // Destroying the engine clears m_device without a separate close; a device without an engine
    // is closed on its own.
    if (m_engine) {
        scan_destroy_engine(m_engine);
        m_engine = 0;
        m_device = 0;
    } else if (m_device) {
        scan_close_device(m_device);
        m_device = 0;
    }

    // The sweep records are written back under the rig's name, where the next construction reads
    // them.
    if (const HKEY key = App().GetSectionKey(m_name)) {
        StoreParmValue(key, kSpanParm, m_span_parm);
        StoreParmValue(key, kScopeParm, m_scope_parm);
        RegCloseKey(key);
    }

    delete m_radio;
    delete m_decoder;
    CRigList::Get().Remove(this);
}

CRig* CRig::FindByName(const char* text) {
    if (!text) {
        return nullptr;
    }
    for (CRig* rig : CRigList::Get()) {
        // Matches the display name or the settings section, ignoring case; the first rig in list
        // order wins.
        if (rig->m_name.CompareNoCase(text) == 0 || rig->m_section.CompareNoCase(text) == 0) {
            return rig;
        }
    }
    return nullptr;
}

CRig* CRig::FindByOwner(CWnd* window) {
    if (!window) {
        return nullptr;
    }
    for (CRig* rig : CRigList::Get()) {
        if (rig->m_owner == window) {
            return rig;
        }
    }
    return nullptr;
}

bool CRig::MatchesType(std::uint32_t typeFilter) const {
    // A filter of 0 matches every rig. Any other filter needs a radio whose type code equals it.
    return typeFilter == 0 || (m_radio && m_radio->RadioTypeCode() == typeFilter);
}

CRig* CRig::SelectRig(CString title, BYTE offerWizard, BYTE typeFilter) {
    const CRigList& rigs = CRigList::Get();
    if (App().ParsePathName() != 0 || rigs.IsEmpty()) {
        return nullptr;
    }
    // s_selection holds the chosen rigs: slot 0 for a single radio, slots 0 onward for a pair
    // list. It is cleared on each call, so a null return leaves no earlier choice.
    s_selection.fill(nullptr);

    std::vector<CRig*> matching;
    for (CRig* rig : rigs) {
        if (rig->MatchesType(typeFilter)) {
            matching.push_back(rig);
        }
    }
    if (matching.empty()) {
        return nullptr;
    }
    // With a single matching rig the dialog is skipped.
    if (rigs.GetCount() == 1 || matching.size() == 1) {
        s_selection[0] = matching.front();
        return s_selection[0];
    }

    CRadioSelectDlg dialog;
    dialog.m_title = title;
    dialog.m_offer_wizard = offerWizard;
    // The dialog applies the same type filter, so its radio rows are the matching rigs.
    dialog.m_type_filter = typeFilter;
    const int result = dialog.DoModal();
    const RadioSelectRow* row = dialog.ChosenRow(result);
    if (!row) {
        return nullptr;
    }
    switch (row->kind) {
    case RadioSelectRow::Kind::Rig:
        s_selection[0] = row->rig;
        break;
    case RadioSelectRow::Kind::PairA:
        SelectPairList('A');
        break;
    case RadioSelectRow::Kind::PairB:
        SelectPairList('B');
        break;
    case RadioSelectRow::Kind::Cancel:
        return nullptr;
    }
    // The wizard check marks only the first selected rig, and only when there is one. A pair whose
    // first name matches no rig marks nothing.
    if (dialog.m_run_wizard && s_selection[0]) {
        s_selection[0]->m_setup_wizard = 1;
    }
    // For a pair this is the rig of its first name; the others are in s_selection.
    return s_selection[0];
}

void CRig::SelectPairList(char list) {
    if (!hb::app::IsPairListOn(list)) {
        return;
    }
    // Names are taken from position 1 up to the first empty one, at most kPairListLength. Position
    // k goes to s_selection[k-1], null when no rig has that name.
    for (int k = 1; k <= hb::app::kPairListLength; ++k) {
        const CString name = hb::app::PairListName(list, k);
        if (name.IsEmpty()) {
            return;
        }
        s_selection[static_cast<std::size_t>(k - 1)] = FindByName(name);
    }
}

int CRig::SlotOf(const CWnd* window) const {
    if (!window) {
        return -1;
    }
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        if (m_slots.window[slot] == window) {
            return static_cast<int>(slot);
        }
    }
    return -1;
}

// The notify handle of the slot, or a null HWND once that window is gone.
HWND CRig::LiveNotify(std::size_t slot) const {
    const HWND notify = m_slots.notify[slot];
    return IsWindow(notify) ? notify : HWND{};
}

bool CRig::HasWindows() const {
    for (const CWnd* window : m_slots.window) {
        if (window) {
            return true;
        }
    }
    return false;
}

void CRig::ClearSlot(std::size_t slot) {
    m_slots.window[slot] = nullptr;
    m_slots.previous[slot] = nullptr;
    m_slots.notify[slot] = HWND{};
    m_slots.command[slot] = 0;
    m_slots.hwnd[slot] = HWND{};
}

// Returns 0 when the window holds a slot and is or becomes the owner. Returns 1 when it is
// refused: a null window, the correlator files command on a permanent radio, an earlier slot
// holding another window with the same command, or no free slot.
int CRig::AttachView(unsigned command, CWnd* window) {
    if (!window || (m_permanent && command == kCommandCorrelatorFiles)) {
        return 1;
    }
    int found = -1;
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        if (m_slots.window[slot] == window) {
            found = static_cast<int>(slot);
            break;
        }
        if (m_slots.window[slot] && m_slots.command[slot] == command) {
            return 1;
        }
    }
    if (found < 0) {
        // A new window takes the lowest free slot. Its own handle serves as both the notify and
        // the window handle.
        for (std::size_t slot = 0; slot < kSlotCount && found < 0; ++slot) {
            if (!m_slots.window[slot]) {
                found = static_cast<int>(slot);
            }
        }
        if (found < 0) {
            return 1;
        }
        const auto slot = static_cast<std::size_t>(found);
        m_slots.window[slot] = window;
        m_slots.notify[slot] = window->GetSafeHwnd();
        m_slots.command[slot] = command;
        m_slots.hwnd[slot] = window->GetSafeHwnd();
    }
    // Attaching the owner again changes nothing else.
    if (window == m_owner) {
        return 0;
    }
    // A current owner with a live window is told synchronously to stop. It is then kept as the new
    // slot's previous, so it gets the radio back when the new owner detaches.
    if (const int owner = SlotOf(m_owner); owner >= 0) {
        const HWND ownerHwnd = m_slots.hwnd[static_cast<std::size_t>(owner)];
        if (IsWindow(ownerHwnd)) {
            ::SendMessage(ownerHwnd, WM_COMMAND, kCommandStop, 0);
        }
    }
    m_slots.previous[static_cast<std::size_t>(found)] = m_owner;
    m_owner = window;
    m_owner_command = command;
    return 0;
}

int CRig::DetachView(CWnd* window, unsigned) {
    if (const int held = SlotOf(window); held >= 0) {
        const auto slot = static_cast<std::size_t>(held);
        CWnd* const displaced = m_slots.previous[slot];
        ClearSlot(slot);
        // Whoever this window displaced is now displaced by those it displaced in turn.
        for (std::size_t other = 0; other < kSlotCount; ++other) {
            if (m_slots.previous[other] == window) {
                // Example: A, B and C attach in turn, so C's previous is B and B's previous is A.
                // Detaching B sets C's previous to A. When the displaced window is that slot's own
                // window, the link becomes null, so no window displaces itself.
                m_slots.previous[other] = m_slots.window[other] == displaced ? nullptr : displaced;
            }
        }
        // Only the owner hands the radio on, and only to a window that is still attached.
        if (window == m_owner) {
            // The displaced window takes over only if it still holds a slot. Unless the radio is
            // permanent, the device is pointed at the new owner's live notify window.
            CWnd* const next = SlotOf(displaced) >= 0 ? displaced : nullptr;
            m_owner = next;
            m_owner_command = 0;
            for (std::size_t other = 0; other < kSlotCount; ++other) {
                if (m_slots.window[other] != next) {
                    continue;
                }
                m_owner_command = m_slots.command[other];
                if (!m_permanent) {
                    scan_device_hwnd(m_device, LiveNotify(other));
                }
            }
            // The new owner is posted kCommandStart rather than sent it.
            if (const int nextSlot = SlotOf(next); nextSlot >= 0) {
                const HWND nextHwnd = m_slots.hwnd[static_cast<std::size_t>(nextSlot)];
                if (IsWindow(nextHwnd)) {
                    ::PostMessage(nextHwnd, WM_COMMAND, kCommandStart, 0);
                }
            }
        }
        // When the last window leaves, a permanent radio forgets its handles without closing them.
        // Any other radio destroys its engine, or closes a device that has no engine.
        if (!HasWindows()) {
            if (m_permanent) {
                m_device = 0;
                m_engine = 0;
            } else if (IsEngineOpen()) {
                DestroyEngine();
            } else if (m_device) {
                CloseDevice();
            }
            m_owner = nullptr;
        }
    }
    // ModemRedialArmed is cleared on every call, even for a window that held no slot.
    App().WriteProfileInt(m_name, "ModemRedialArmed", 0);
    return 0;
}

// A null window asks only whether the rig is open; any other window must be the owner.
bool CRig::IsOpenFor(CWnd* window) const {
    return IsOpen() && (!window || window == m_owner);
}

bool CRig::IsDecoderOpenFor(CWnd* window) const {
    return IsOpen() && m_decoder && m_tone_device != 0 && (!window || window == m_owner);
}

bool CRig::IsEngineOpenFor(CWnd* window) const {
    return IsOpen() && IsEngineOpen() && (!window || window == m_owner);
}

void CRig::DeleteAll() {
    CRigList& rigs = CRigList::Get();
    // Each rig is removed before it is deleted, and its destructor's own Remove then runs on a rig
    // already out of the list.
    while (CRig* rig = rigs.GetHead()) {
        rigs.Remove(rig);
        delete rig;
    }
    s_selection.fill(nullptr);
}

void CRig::DeleteTransient() {
    // Deleting a rig takes it out of the list mid-iteration, so the scan restarts after each
    // deletion until a pass deletes nothing. Only rigs whose m_permanent is 1 survive, so remote
    // radios (2) go too.
    for (bool deleted = true; deleted;) {
        deleted = false;
        for (CRig* rig : CRigList::Get()) {
            if (rig->m_permanent != 1) {
                delete rig;
                deleted = true;
                break;
            }
        }
    }
    s_selection.fill(nullptr);
}

int CRig::RadioRequest(int a, int b) {
    // Without a radio the request yields 0.
    return m_radio ? m_radio->Request(a, b) : 0;
}
