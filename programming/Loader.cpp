// The memory transfer: the radio chosen and claimed, its device opened, the user asked what to
// move, the pre- and post-transfer requests around the work, and the generic path that moves one
// memory at a time through the engine's memory requests.
#include "programming/Loader.h"

#include "platform/afx/CFrameWnd.h"
#include "platform/engine/EngineApi.h"
#include "platform/tessary/app/BandSelect.h"
#include "platform/tessary/app/GroupDoc.h"
#include "platform/tessary/app/ObjectDoc.h"
#include "platform/tessary/app/ScanApp.h"
#include "platform/tessary/model/Group.h"
#include "platform/tessary/model/Radio.h"
#include "platform/win/core/Hooks.h"
#include "platform/win/core/MessageBox.h"
#include "programming/ChannelName.h"
#include "programming/GroupSnapshot.h"
#include "programming/LoadObjects.h"
#include "programming/TransferCursor.h"
#include "programming/TransferFamilies.h"
#include "rig/Rig.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

using hb::records::Parm;
namespace tr = hb::resources::transfer;

// Passed to AttachView when a chosen rig is claimed; ChooseRig treats an answer of 1 from that
// call as the rig being busy.
constexpr unsigned kClaimCommand = 27119;
// Passed to DetachView by Release, and only for a rig this loader chose and claimed itself.
constexpr unsigned kReleaseAll = 255;
// The engine message shown when the group has no radio object, the radio lacks the direction's
// capability, or the model declines its own transfer.
constexpr std::uint32_t kMessageNotSupported = 10;
// How long the pre- and post-transfer requests are awaited.
constexpr std::uint32_t kBracketWaitMs = 100000;
constexpr std::uint32_t kReadWaitMs = 5000;
constexpr std::uint32_t kWriteWaitMs = 10000;
// A bit of OpenDevice's answer. Any answer with it set is reported and ends the transfer: 0x8003
// fails, while 0x0003 goes on.
constexpr std::uint16_t kOpenFailed = 0x8000;
// The starting value of lastBank, so the first memory always moves its bank name unless its bank
// number is 0xFFFF itself.
constexpr std::uint16_t kNoBank = 0xFFFF;
// After ten answers that still look unread, ReadMemory reports a timeout under kRefReadEmpty and
// the read ends.
constexpr int kReadAttempts = 10;
// Asked in a read request; still there in the answer when the radio sent nothing.
constexpr std::uint8_t kModeUnread = 0x10;
// The step written into a memory with no step when LocateBand finds no band for its record.
constexpr std::uint32_t kStepOutsideBands = 25000;
// Channel and bank names are cut to this many characters before they go into the group or to the
// radio.
constexpr std::size_t kNameWidth = 16;
// Type 78 answers a read of an empty memory with the next memory that holds something.
constexpr std::uint8_t kTypeSkipping = 78;
// Type 14 needs memory 100 read again after a long transfer.
constexpr std::uint8_t kTypeReread = 14;
// CloseTransfer compares this with cursor.done: 400 or more on a type 14 radio brings the reread
// of memory 100.
constexpr std::uint16_t kRereadAfterSteps = 400;
constexpr std::uint16_t kRereadMemory = 100;

// Shown by ReadIntoGroup when a started read did not finish and the user did not simply stop it.
constexpr LPCSTR kReadIncompleteText =
    "The radio was not read to the end. Nothing in the group was changed.";

// Radios that move their memory as one image by their own means.
constexpr std::array<std::uint8_t, 4> kOwnTransferTypes{42, 46, 62, 75};

// Where each failure the driver reports comes from, as its box shows it.
enum LoaderRef : int {
    // Each direction's open, pre and post references travel in its Way; the per-memory ones are
    // passed to Report directly.
    kRefUploadDeviceOpen = 690,
    kRefPreUpload = 737,
    kRefReadBankName = 880,
    kRefReadChannel = 920,
    kRefReadStatus = 930,
    kRefReadEmpty = 945,
    kRefPostUpload = 995,
    kRefDownloadDeviceOpen = 1131,
    kRefPreDownload = 1190,
    kRefWriteBankName = 1330,
    kRefWriteChannel = 1377,
    kRefWriteStatus = 1387,
    kRefPostDownload = 1418,
};

// One list for every loader in the process, created on first use. Run and ChooseRig refuse a rig
// already in it, so a rig is normally listed once.
std::vector<const CRig*>& RigsInTransfer() {
    static std::vector<const CRig*> rigs;
    return rigs;
}

// A null window gives a null HWND, so the boxes then have no owner.
HWND WindowOf(const CWnd* window) {
    return window ? window->m_hWnd : HWND{};
}

void RefuseBusy(HWND owner) {
    MessageBeep(MB_ICONASTERISK);
    ::MessageBox(owner, "The radio is busy with another operation.", "Radio Busy",
                 MB_OK | MB_ICONASTERISK);
}

// The rig's place in the list of rigs in transfer, for as long as the transfer runs.
class TransferScope {
public:
    // Without Enter no rig is held, so a transfer refused before a rig was found removes nothing
    // from the list.
    TransferScope() = default;
    TransferScope(const TransferScope&) = delete;
    TransferScope& operator=(const TransferScope&) = delete;
    // Runs on every way out of Run after Enter, exceptions included; std::erase removes every
    // entry equal to the rig.
    ~TransferScope() {
        if (m_rig) {
            std::erase(RigsInTransfer(), m_rig);
        }
    }
    // Meant to be called once per scope: the destructor removes only the rig last entered.
    void Enter(const CRig* rig) {
        m_rig = rig;
        RigsInTransfer().push_back(rig);
    }

private:
    const CRig* m_rig = nullptr;
};

// The document and the owner's own document refuse to close while the transfer runs.
class DocumentMarks {
public:
    // The owner's document is the active document of the owner when it is a frame window.
    // BeginTransfer is called at most once per document.
    DocumentMarks(CObjectDoc* doc, CWnd* owner) : m_doc(doc) {
        auto* frame = dynamic_cast<CFrameWnd*>(owner);
        auto* ownerDoc = frame ? dynamic_cast<CObjectDoc*>(frame->GetActiveDocument()) : nullptr;
        // Example: an owner frame whose active document is doc itself leaves m_ownerDoc null, so
        // doc is marked once, not twice.
        m_ownerDoc = ownerDoc != doc ? ownerDoc : nullptr;
        for (CObjectDoc* marked : {m_doc, m_ownerDoc}) {
            if (marked) {
                marked->BeginTransfer();
            }
        }
    }
    // Unmarks the same documents as the constructor, in the same order, when Run returns by any
    // path.
    ~DocumentMarks() {
        for (CObjectDoc* marked : {m_doc, m_ownerDoc}) {
            if (marked) {
                marked->EndTransfer();
            }
        }
    }
    DocumentMarks(const DocumentMarks&) = delete;
    DocumentMarks& operator=(const DocumentMarks&) = delete;

private:
    CObjectDoc* m_doc;
    CObjectDoc* m_ownerDoc = nullptr;
};

// LocateBand takes a non-const record, hence the copy. An answer of 1 means a band holds the
// record and gives its step; anything else gives 25000.
std::uint32_t BandStep(const Parm& record) {
    Parm copy = record;
    hb::records::Band found;
    return CBandSelect::LocateBand(&copy, &found) == 1 ? found.get(hb::records::Band::kStep)
                                                       : kStepOutsideBands;
}

} // namespace

// reading picks the read path and the upload requests. direction goes into the cursor, and
// capability is tested against caps1. The captions and refs label the open, pre and post failures.
struct CLoader::Way {
    bool reading;
    std::uint8_t direction;
    std::uint32_t capability;
    LPCSTR title;
    int openRef;
    LPCSTR preCaption;
    int preRef;
    LPCSTR postCaption;
    int postRef;
};

namespace {

// Reading: reported as "Radio to PC", with the upload bracket requests and references.
constexpr CLoader::Way kUpload{true,
                               TransferPosition::kRadioToPc,
                               Radio::kCanRead,
                               "Radio to PC",
                               kRefUploadDeviceOpen,
                               "Pre-Upload",
                               kRefPreUpload,
                               "Post-Upload",
                               kRefPostUpload};
// Writing: reported as "PC to Radio", with the download bracket requests and references.
constexpr CLoader::Way kDownload{false,
                                 TransferPosition::kPcToRadio,
                                 Radio::kCanWrite,
                                 "PC to Radio",
                                 kRefDownloadDeviceOpen,
                                 "Pre-Download",
                                 kRefPreDownload,
                                 "Post-Download",
                                 kRefPostDownload};

} // namespace

// Frequencies show in MHz unless the profile value is 0. With no application object the default of
// MHz stands.
CLoader::CLoader() {
    CScanApp* app = CScanApp::GetScanApp();
    m_freq_mhz = !app || app->GetProfileIntA("Settings", "HFFreqDisplayMHz", 1) != 0;
}

// The progress window goes with the loader; CloseTransfer also destroys it at the end of a
// transfer.
CLoader::~CLoader() {
    m_progress.DestroyWindow();
}

// A null rig is never in transfer; any other rig is looked up by pointer in the shared list.
bool CLoader::InTransfer(const CRig* rig) {
    return rig && std::ranges::find(RigsInTransfer(), rig) != RigsInTransfer().end();
}

void CLoader::Upload(Object* group, CRig* rig, CObjectDoc* doc, CWnd* parent) {
    Run(kUpload, group, rig, doc, parent);
}

void CLoader::Download(Object* group, CRig* rig, CObjectDoc* doc, CWnd* parent) {
    Run(kDownload, group, rig, doc, parent);
}

// The order is: busy check of a given rig, documents marked, radio object made from the group's
// type, own-transfer models, capability check, rig chosen and listed, then the read or write.
void CLoader::Run(const Way& way, Object* root, CRig* rig, CObjectDoc* doc, CWnd* owner) {
    m_root = root;
    m_rig = rig;
    m_document = doc;
    m_owner = owner;
    // Decides whether Release detaches the rig: a rig the caller gave stays attached after the
    // transfer.
    m_rig_given = rig != nullptr;
    const HWND ownerWindow = WindowOf(owner);
    if (m_rig_given && InTransfer(rig)) {
        RefuseBusy(ownerWindow);
        return;
    }
    // Held until Run returns, so every path after this line marks and then unmarks the documents,
    // refused ones included.
    const DocumentMarks marks(doc, owner);
    const auto* group = dynamic_cast<const Group*>(root);
    // A root that is not a group gives type 0 and no radio object, so it ends with message 10.
    const std::uint8_t type = group ? group->radioType() : 0;
    m_radio = group ? Radio::CreateRadio(type) : nullptr;
    if (!m_radio) {
        scan_message(ownerWindow, kMessageNotSupported);
        return;
    }
    // For these types only a group document is passed to the model; any other document ends the
    // transfer silently.
    if (std::ranges::find(kOwnTransferTypes, type) != kOwnTransferTypes.end()) {
        if (dynamic_cast<CGroupDoc*>(doc)) {
            RunOwnTransfer(way);
        }
        return;
    }
    // A member function pointer of the family for this direction; null sends the transfer through
    // the generic ReadMemories or WriteMemories.
    const TransferFamily* family = FindTransferFamily(type);
    const TransferFamily::Step familyStep =
        family ? (way.reading ? family->reader : family->writer) : nullptr;
    // Checked before any rig is chosen, so an unsupported direction never claims one.
    if (!(m_radio->caps1() & way.capability)) {
        scan_message(ownerWindow, kMessageNotSupported);
        return;
    }
    // Declared before ChooseRig so the rig stays listed until Run returns; Enter runs only once a
    // rig is known.
    TransferScope scope;
    if (!m_rig_given) {
        m_rig = ChooseRig(way, type);
        if (!m_rig) {
            return;
        }
    }
    scope.Enter(m_rig);
    if (way.reading) {
        ReadIntoGroup(way, familyStep);
    } else {
        Transfer(way, familyStep);
    }
}

// The group's contents and the document's modified flag are kept first, because Transfer sets the
// flag once the read begins.
void CLoader::ReadIntoGroup(const Way& way, TransferFamily::Step familyStep) {
    auto& group = dynamic_cast<Group&>(*m_root);
    const GroupSnapshot before(group);
    const bool modified = m_document && m_document->IsModified();
    // A new group has none of the banks the families read into.
    const bool conformed = group.banks().empty();
    if (conformed) {
        m_radio->ConformGroup(group);
    }
    m_read_started = false;
    m_read_complete = false;
    Transfer(way, familyStep);
    // Example: a complete read keeps what was read. If the user declined or the open failed, with
    // nothing conformed, nothing changed and nothing is restored. A conformed but unstarted read,
    // or a started but unfinished one, is put back.
    if (m_read_complete || !(m_read_started || conformed)) {
        return;
    }
    before.Restore(group);
    if (m_document) {
        m_document->SetModifiedFlag(modified);
    }
    // Stop needs no word: the user asked for it. A failure that ended the read does.
    if (m_read_started && (m_failed || !Stopped())) {
        MessageBeep(MB_ICONASTERISK);
        ::MessageBox(WindowOf(m_owner), kReadIncompleteText, way.title, MB_OK | MB_ICONEXCLAMATION);
    }
}

// The cursor carries the direction and the rig name into PrepareTransfer and the family steps.
void CLoader::Transfer(const Way& way, TransferFamily::Step familyStep) {
    const HWND ownerWindow = WindowOf(m_owner);
    TransferCursor cursor;
    cursor.direction = way.direction;
    cursor.rigName = RigName().GetString();
    // A declined transfer only releases the rig. The device was not opened, so no post request is
    // sent.
    if (PrepareTransfer(ownerWindow, cursor, m_root) != 0) {
        Release();
        return;
    }
    // Only a closed device is opened. A failed open is reported and the rig released, with no
    // bracket requests.
    if (!m_rig->IsOpen()) {
        const std::uint16_t opened = m_rig->OpenDevice(m_owner);
        if (opened & kOpenFailed) {
            Report("Device Open", way.openRef, opened);
            Release();
            return;
        }
    }
    // The device status is read once before the progress window appears; its answer is not checked
    // here.
    m_rig->DeviceStatus(m_device_status.data());
    ShowProgress(way);
    Parm bracket;
    const std::uint16_t pre =
        way.reading ? m_rig->PreUpload(&bracket) : m_rig->PreDownload(&bracket);
    // A refused pre-request is reported and a failed wait moves nothing. CloseTransfer still sends
    // the post request on both paths.
    if (pre) {
        Report(way.preCaption, way.preRef, pre);
    } else if (WaitReply(kBracketWaitMs, &m_progress) == 0) {
        // A read counts as started only once the radio answered the pre-request. The document is
        // marked modified because the group is about to change.
        if (way.reading) {
            m_read_started = true;
            if (m_document) {
                m_document->SetModifiedFlag(TRUE);
            }
        }
        if (familyStep) {
            (this->*familyStep)(cursor);
        } else if (way.reading) {
            ReadMemories(way, cursor);
        } else {
            WriteMemories(way, cursor);
        }
    }
    // Runs whether or not the memories moved, so the post request, device stop and release always
    // follow an opened device.
    CloseTransfer(way, cursor);
}

void CLoader::RunOwnTransfer(const Way& way) {
    // The whole-memory argument of the model's own reading.
    constexpr auto kWholeMemory = static_cast<WPARAM>(-1);
    // The model moves the whole memory itself; kNoOwnTransfer means it has no such means for this
    // direction.
    const int moved = way.reading ? m_radio->TransferFromRadio(m_document, m_owner, kWholeMemory)
                                  : m_radio->TransferToRadio(m_document, m_owner);
    if (moved == Radio::kNoOwnTransfer) {
        scan_message(WindowOf(m_owner), kMessageNotSupported);
    }
}

CRig* CLoader::ChooseRig(const Way& way, std::uint8_t type) {
    const HWND ownerWindow = WindowOf(m_owner);
    // Only installed rigs matching the group's radio type are offered; null means none matched or
    // none was chosen.
    CRig* chosen = CRig::SelectRig(way.title, CRig::kNoWizardOffer, type);
    if (!chosen) {
        MessageBeep(MB_ICONASTERISK);
        ::MessageBox(ownerWindow,
                     "No radios are installed that match the radio type associated with this "
                     "group. Please install a radio of the correct type or change the type of "
                     "this group from the radio menu.",
                     "Radio Type Not Installed", MB_OK | MB_ICONSTOP);
        return nullptr;
    }
    // Short-circuit: a rig already in transfer is refused without calling AttachView. An
    // AttachView answer of 1 also counts as busy.
    if (InTransfer(chosen) || chosen->AttachView(kClaimCommand, m_owner) == 1) {
        RefuseBusy(ownerWindow);
        return nullptr;
    }
    return chosen;
}

void CLoader::Release() {
    // A caller-given rig is left attached; only a rig this loader claimed in ChooseRig is
    // detached.
    if (!m_rig_given && m_rig) {
        m_rig->DetachView(m_owner, kReleaseAll);
    }
}

CLoader::MemoryWrite CLoader::WriteMemory(const Parm& record, int writeRef, int waitRef,
                                          CLoadProgressDlg* dialog) {
    // A refused write is reported under writeRef and marks the transfer failed.
    if (const std::uint16_t status = m_rig->MemWrite(&record)) {
        Report("Write Channel", writeRef, status);
        m_failed = true;
        return MemoryWrite::kFailed;
    }
    const std::uint16_t waited = WaitReply(kWriteWaitMs, dialog);
    // Stop is not reported; the caller decides what a stop means.
    if (waited == kStatusStopped) {
        return MemoryWrite::kStopped;
    }
    if (waited) {
        Report("Write Channel", waitRef, waited);
        // A radio that was only slow may be tried again by the family.
        m_failed = waited != kStatusTimeout;
        return MemoryWrite::kFailed;
    }
    // Only writes the radio answered are counted, for the box ReportFailedEnd shows.
    ++m_channels_written;
    return MemoryWrite::kWritten;
}

void CLoader::Report(LPCSTR caption, int ref, std::uint16_t status) {
    if (CScanApp* app = CScanApp::GetScanApp()) {
        // Every report names the rig and kSourcePath. Without an application object the failure is
        // not shown.
        app->ErrorMessage(RigName(), caption, kSourcePath, ref, status, 0x10, 0);
    }
}

void CLoader::ShowProgress(const Way& way) {
    // If the window cannot be created the transfer still goes on, just without progress shown.
    if (!m_progress.Create(m_owner)) {
        return;
    }
    m_progress.CenterWindow();
    CString path = m_document ? m_document->GetPathName() : CString();
    if (const CScanApp* app = CScanApp::GetScanApp()) {
        app->RemoveDocPath(path);
    }
    m_progress.SetCurrentItem(m_document ? m_document->GetTitle().GetString() : "");
    m_progress.SetDirection(way.title);
    m_progress.SetRigName(RigName().GetString());
    // A document never saved shows as "Untitled." in the progress window.
    m_progress.SetDocument(path.IsEmpty() ? "Untitled." : path.GetString());
    m_progress.ShowWindow(SW_SHOW);
}

void CLoader::ShowMemory(const TransferCursor& cursor, const std::string& name, std::uint32_t hz) {
    m_progress.SetBank(cursor.bank);
    m_progress.SetChannel(cursor.channel);
    m_progress.SetCurrentItem(name.c_str());
    // The radio formats the frequency, in MHz or not as the profile chose at construction.
    m_progress.SetFrequency(m_radio->FormatFrequency(hz, m_freq_mhz).c_str());
}

bool CLoader::TransferBankName(const Way& way, const TransferCursor& cursor,
                               std::uint16_t& lastBank) {
    auto* group = dynamic_cast<Group*>(m_root);
    // Nothing is moved when the radio has no bank names, the root is no group, the cursor's bank
    // index is past the group's banks, the transfer is partial, or the bank was already handled.
    // Example: bank 3 with ten memories moves its name at the first memory only.
    if (!(m_radio->organisationFlags() & Radio::kOrganisationBankNames) || !group ||
        cursor.bankIndex >= group->banks().size() || cursor.partial || cursor.bank == lastBank) {
        return true;
    }
    // Updated before the request; a failure returns false, which ends the transfer anyway.
    lastBank = cursor.bank;
    Bank& bank = *group->banks()[cursor.bankIndex];
    Parm record;
    // The bank-name request is addressed by the memory number of the cursor's current bank and
    // channel.
    record.set(Parm::kMemoryChannel,
               MemoryNumber(group->radioType(), *m_radio, cursor.bank, cursor.channel));
    if (way.reading) {
        if (const std::uint16_t status = m_rig->GetBankName(&record)) {
            Report("Read Bank Name", kRefReadBankName, status);
            return false;
        }
        bank.setName(RecordName(record).substr(0, kNameWidth));
        return true;
    }
    record.setText(Parm::kName, bank.name().substr(0, kNameWidth));
    if (const std::uint16_t status = m_rig->SetBankName(&record)) {
        Report("Write Bank Name", kRefWriteBankName, status);
        return false;
    }
    return true;
}

// The loop repeats the read request until the radio's current record answers the asked memory, or
// the attempts run out.
bool CLoader::ReadMemory(Parm& record) {
    const std::uint16_t asked = record.get(Parm::kMemoryChannel);
    for (int attempts = 0;;) {
        if (const std::uint16_t status = m_rig->MemRead(&record)) {
            Report("Read Channel", kRefReadChannel, status);
            return false;
        }
        // A timeout, stop or failing status ends the read; WaitReply's outcome is not reported
        // here.
        if (WaitReply(kReadWaitMs, &m_progress)) {
            return false;
        }
        if (const std::uint16_t status = m_rig->DeviceStatus(m_device_status.data())) {
            Report("Read Status", kRefReadStatus, status);
            return false;
        }
        const Parm answer = m_device_status.get(hb::records::DeviceStatus::kCurrentParm);
        // Example on type 78: asking 5 and hearing 9 leaves 5 empty and skips up to 9, and
        // ReadMemories does not ask 6 to 8. An answer of memory 0 skips every memory after.
        if (m_radio->RadioTypeCode() == kTypeSkipping &&
            answer.get(Parm::kMemoryChannel) != asked) {
            const std::uint16_t next = answer.get(Parm::kMemoryChannel);
            m_skip_until = next ? next : std::uint16_t{0xFFFF};
            m_skipping = true;
            record = Parm{};
            record.set(Parm::kMemoryChannel, asked);
            return true;
        }
        // A record of another memory is what the radio said before: this memory went unanswered.
        if ((answer.get(Parm::kFrequency) == 0 && answer.get(Parm::kMode) == kModeUnread) ||
            answer.get(Parm::kMemoryChannel) != asked) {
            // Example: the tenth unread answer is reported as a timeout and the read ends.
            if (++attempts >= kReadAttempts) {
                Report("Read Status", kRefReadEmpty, kStatusTimeout);
                return false;
            }
            // The request is rebuilt with the unread mode, so a still-unanswered memory can be
            // told apart again.
            record = Parm{};
            record.set(Parm::kMemoryChannel, asked);
            record.set(Parm::kMode, kModeUnread);
            continue;
        }
        record = answer;
        // Even a good answer ends the read when Stop was pressed meanwhile.
        return !Stopped();
    }
}

void CLoader::ReadMemories(const Way& way, TransferCursor& cursor) {
    const auto* group = dynamic_cast<const Group*>(m_root);
    const std::uint8_t rootType = group ? group->radioType() : 0;
    std::uint16_t lastBank = kNoBank;
    m_skipping = false;
    m_skip_until = 0;
    // LocateRecord both advances the cursor and adds the banks and channels the group lacks. Null
    // ends the pass.
    for (Chan* channel = LocateRecord(m_root, cursor); channel;
         channel = LocateRecord(m_root, cursor)) {
        if (!TransferBankName(way, cursor, lastBank)) {
            return;
        }
        Parm record;
        const std::uint16_t number = MemoryNumber(rootType, *m_radio, cursor.bank, cursor.channel);
        record.set(Parm::kMemoryChannel, number);
        record.set(Parm::kMode, kModeUnread);
        // A skipped memory is stored with mode 0 and no frequency, as an empty memory.
        if (m_skipping && number < m_skip_until) {
            record.set(Parm::kMode, 0);
        } else if (!ReadMemory(record)) {
            return;
        }
        // The channel is reset for the radio before the new record goes in, so nothing of its old
        // contents remains.
        channel->reset(m_radio.get());
        channel->SetParm(record);
        const std::string name = RecordName(record);
        // A channel keeps its own name unless the radio has channel names and sent one.
        if ((m_radio->options() & Radio::kOptionChannelNames) && !name.empty()) {
            channel->setName(name);
        }
        ShowMemory(cursor, name, record.get(Parm::kFrequency));
        ++cursor.transferred;
        // A nonzero answer means the transfer is through, which still counts as a complete read.
        if (StepProgress(cursor) != 0) {
            break;
        }
    }
    // Reached only when the loop ended without a failure or a stop; ReadIntoGroup then keeps the
    // group.
    m_read_complete = true;
}

void CLoader::WriteMemories(const Way& way, TransferCursor& cursor) {
    const auto* group = dynamic_cast<const Group*>(m_root);
    const std::uint8_t rootType = group ? group->radioType() : 0;
    std::uint16_t lastBank = kNoBank;
    for (Chan* channel = LocateRecord(m_root, cursor); channel;
         channel = LocateRecord(m_root, cursor)) {
        if (!TransferBankName(way, cursor, lastBank)) {
            return;
        }
        Parm record = channel->record();
        // A record without a name of its own takes the channel's name, cut to 16 characters.
        if (RecordName(record).empty()) {
            record.setText(Parm::kName, channel->name().substr(0, kNameWidth));
        }
        record.set(Parm::kMemoryChannel,
                   MemoryNumber(rootType, *m_radio, cursor.bank, cursor.channel));
        // Example: step 0 at a frequency whose band steps 12500 becomes 12500; outside every band
        // it becomes 25000.
        if (record.get(Parm::kStep) == 0) {
            record.set(Parm::kStep, BandStep(record));
        }
        // Checked before sending, so nothing more goes to the radio after Stop.
        if (Stopped()) {
            return;
        }
        ShowMemory(cursor, channel->name(), record.get(Parm::kFrequency));
        const MemoryWrite written =
            WriteMemory(record, kRefWriteChannel, kRefWriteChannel, &m_progress);
        if (written != MemoryWrite::kWritten) {
            // Here any kFailed, a timeout included, leaves the transfer marked failed. The generic
            // path does not try a memory again; only kStopped leaves m_failed as it was.
            m_failed = m_failed || written == MemoryWrite::kFailed;
            return;
        }
        // A failed status read is reported but does not set m_failed, so a failing post request is
        // reported too.
        if (const std::uint16_t status = m_rig->DeviceStatus(m_device_status.data())) {
            Report("Read Status", kRefWriteStatus, status);
            return;
        }
        ++cursor.transferred;
        if (StepProgress(cursor) != 0) {
            return;
        }
    }
}

void CLoader::CloseTransfer(const Way& way, const TransferCursor& cursor) {
    Parm bracket;
    // Sent on every path through Transfer after the device opened, even after a failure.
    const std::uint16_t post =
        way.reading ? m_rig->PostUpload(&bracket) : m_rig->PostDownload(&bracket);
    // After a failure already reported the closing requests run without a second report.
    if (post && !m_failed) {
        Report(way.postCaption, way.postRef, post);
    } else if (!post) {
        // Only an accepted post request is awaited; its outcome is not checked.
        WaitReply(kBracketWaitMs, &m_progress);
    }
    // Example: a type 14 transfer with 450 steps done reads memory 100 once more, and the answer
    // is awaited but not used.
    if (m_radio->RadioTypeCode() == kTypeReread && cursor.done >= kRereadAfterSteps) {
        Parm reread;
        reread.set(Parm::kMemoryChannel, kRereadMemory);
        if (m_rig->MemRead(&reread) == 0) {
            WaitReply(kReadWaitMs, &m_progress);
        }
    }
    // The device stops and the rig is released before the closing boxes, so a box never holds a
    // claimed rig.
    m_rig->DeviceStop();
    Release();
    MessageBeep(MB_ICONASTERISK);
    m_progress.DestroyWindow();
    // Only writes get the how-far box; a failed read is told by ReadIntoGroup after the group is
    // put back.
    if (m_failed && !way.reading) {
        ReportFailedEnd();
    }
    // Group documents record what moved: partial or whole, the direction, the group's name and the
    // radio.
    if (auto* groupDoc = dynamic_cast<CGroupDoc*>(m_document)) {
        using Transfer = CObjectDoc::ImageTransfer;
        groupDoc->RegisterImageTransfer(&groupDoc->m_last_transfer, nullptr,
                                        cursor.partial ? Transfer::kPartial : Transfer::kWhole,
                                        way.reading ? Transfer::kFromRadio : Transfer::kToRadio, 0,
                                        m_root ? m_root->name().c_str() : "", m_radio.get());
    }
}
