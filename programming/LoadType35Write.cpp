// PC to Radio for radio type 35: the radio erased when none of its memory is kept, the chosen
// banks' channels, the search range, then each chosen bank's trunk type, fleet map and user IDs.
#include "platform/tessary/model/Format.h"
#include "platform/tessary/model/Group.h"
#include "platform/tessary/model/Radio.h"
#include "programming/Loader.h"
#include "programming/TrunkCommandCodec35.h"
#include "programming/TrunkFamily35.h"
#include "rig/Rig.h"

namespace {

using hb::records::Parm;
using TrunkCommandCodec::Printf;

// Each reference is one past the one before unless set: kRefFraming 3501 opens and 3502 closes,
// kRefSelectMemory is 3503, kRefSwitches takes 3506 to 3508, and kRefTrunkType starts again at
// 3509, up to kRefUpperLimit at 3513.
enum Ref35Write : int {
    kRefFraming = 3501, // and the closing after it
    kRefSelectMemory = kRefFraming + 2,
    kRefMemoryWrite,
    kRefMemoryWait,
    kRefSwitches, // and the two after it
    kRefTrunkType = kRefSwitches + 3,
    kRefFleetMap,
    kRefUserId,
    kRefLowerLimit,
    kRefUpperLimit,
};

// The same opening and closing lists as types 17 and 43, both reported under kRefFraming.
const TrunkFamily35::Framing kFraming{"IDF\rQUF\rMUN\r", "KEY01\rIDN\rQUN\rMUA\r", kRefFraming};

void WriteBankTrunking(CLoader& loader, Bank& bank, CLoadProgressDlg* dialog) {
    // A bank with no trunk type command goes straight on to its fleet map and IDs.
    const char letter = TrunkCommandCodec::BankLetter(bank.number);
    if (const auto command = TrunkCommandCodec::TrunkTypeCommand35(bank, letter)) {
        const RetryOutcome sent = TrunkFamily35::SendPaced(loader, *command, kRefTrunkType, dialog);
        // Any other trunk type goes on after its tenth failure; trunking left on does not.
        if (sent == RetryOutcome::Stopped ||
            (sent == RetryOutcome::GaveUp && bank.trunkType == TrunkCommandCodec::kTrunkingOff)) {
            return;
        }
    }
    for (unsigned block = 0; bank.trunkType == TrunkCommandCodec::kTrunkTypeI &&
                             block < TrunkCommandCodec::kFleetBlocks && !loader.Stopped();
         ++block) {
        TrunkFamily35::SendPaced(loader,
                                 Printf("FB %c %u %02u\r", letter, block, bank.fleetMap[block]),
                                 kRefFleetMap, dialog, RetryBeep::AfterEveryFailure);
    }
    // Each ID is sent whatever its outcome; the walk ends only once Stop has been raised.
    TrunkFamily35::WalkBankUserIds(bank, *loader.m_radio, false,
                                   [&](UserIdEntry& entry, unsigned slot) {
                                       loader.WriteUserId35(entry, bank, dialog, slot);
                                       return loader.Stopped() ? 1 : 0;
                                   });
}

} // namespace

void CLoader::DownloadType35(TransferCursor&) {
    CLoadProgressDlg* dialog = &m_progress;
    // Channels of every chosen bank, then the search ranges when settings are chosen; a failure of
    // either ends the pass before any trunking is sent.
    TrunkFamily35::Download(*this, kFraming, [&](Group& group) {
        if (!TrunkFamily35::EachChosenBank(
                *this, group, [&](Bank& bank) { return DownloadBank35(bank, &group, dialog); }) ||
            (m_bank_dialog.SettingsChosen() &&
             TrunkFamily35::WalkSearchRanges(group, *m_radio, [&](Chan& range) {
                 return WriteSearchRange35(range, dialog);
             }) != 0)) {
            return false;
        }
        dialog->SetItemLabel("Scan list:");
        dialog->SetChannelText("");
        dialog->SetCurrentItem("");
        // This walk's result is not used: the pass counts as done only when Stop was not raised.
        TrunkFamily35::EachChosenBank(*this, group, [&](Bank& bank) {
            if (Stopped()) {
                return 1;
            }
            dialog->SetBankText(std::string(1, TrunkCommandCodec::BankLetter(bank.number)).c_str());
            WriteBankTrunking(*this, bank, dialog);
            dialog->SetChannelText("");
            dialog->SetCurrentItem("");
            return 0;
        });
        return !Stopped();
    });
}

int CLoader::DownloadBank35(Bank& bank, Object*, CLoadProgressDlg* dialog) {
    dialog->SetItemLabel("Channel:");
    dialog->SetBank(bank.number);
    // The bank's channels are walked together with the erase state, each one written by
    // WriteChannel35.
    return TrunkFamily35::WalkBankChannels(
        bank, *m_radio, m_erased, [&](Chan& channel) { return WriteChannel35(channel, dialog); });
}

int CLoader::WriteChannel35(Chan& channel, CLoadProgressDlg* dialog) {
    const Parm record = channel.record();
    // The memory comes from the record itself: memory 7 is selected with "MA007".
    const std::uint16_t memory = record.get(Parm::kMemoryChannel);
    return TrunkFamily35::WriteChannel(
        *this, record, dialog,
        [&] {
            // A nonzero select result is returned as it is; the write then maps to 0 when written,
            // 1 when stopped and -1 when it failed.
            if (const int selected =
                    SendCommand(Printf("MA%03u\r", memory).c_str(), kRefSelectMemory, dialog)) {
                return selected;
            }
            switch (WriteMemory(record, kRefMemoryWrite, kRefMemoryWait, dialog)) {
            case MemoryWrite::kWritten:
                return 0;
            case MemoryWrite::kStopped:
                return 1;
            case MemoryWrite::kFailed:
                break;
            }
            return -1;
        },
        kRefSwitches, true);
}

int CLoader::WriteUserId35(UserIdEntry& entry, const Bank& bank, CLoadProgressDlg* dialog,
                           unsigned slot) {
    const TrunkCommandCodec::UserIdSlot place = TrunkCommandCodec::UserIdSlotAt(slot);
    // The radio is sent UserIdText35 while the dialog shows format_user, so the two texts can
    // differ.
    const std::string text = TrunkCommandCodec::UserIdText35(entry.id(), bank);
    dialog->SetChannelText(place.Name().c_str());
    dialog->SetIdText(format_user(entry.id()).c_str());
    TrunkFamily35::SendPaced(*this,
                             Printf("TG %c %c%u %s\r", TrunkCommandCodec::BankLetter(bank.number),
                                    place.letter, place.digit, text.c_str()),
                             kRefUserId, dialog);
    // Always 0: a failed send is not reported here, and Stop is checked by the caller.
    return 0;
}

int CLoader::WriteSearchRange35(Chan& range, CLoadProgressDlg* dialog) {
    dialog->SetBankText(Printf("SR-%u", range.record().get(Parm::kMemoryChannel)).c_str());
    // No limits means nothing is sent, and the range counts as written.
    const auto limits = TrunkFamily35::LimitsToSend(range);
    if (!limits) {
        return 0;
    }
    // Both limits are sent divided by 100 in eight digits, so 851000000 becomes "LL08510000"; the
    // upper limit is not sent after a failed lower one.
    if (TrunkFamily35::SendPaced(*this, Printf("LL%08u\r", limits->lower / 100), kRefLowerLimit,
                                 dialog) != RetryOutcome::Succeeded ||
        TrunkFamily35::SendPaced(*this, Printf("LU%08u\r", limits->upper / 100), kRefUpperLimit,
                                 dialog) != RetryOutcome::Succeeded) {
        return 1;
    }
    return 0;
}
