// The rig's scan list file: the default list made from the sample files, and the checks that a
// list suits the radio before a radio window opens on it.
#include "platform/tessary/app/ScanApp.h"
#include "platform/tessary/model/File.h"
#include "platform/tessary/model/Group.h"
#include "platform/tessary/model/Radio.h"
#include "platform/tessary/model/Range.h"
#include "platform/tessary/model/Roster.h"
#include "platform/win/sys/Files.h"
#include "rig/Rig.h"

#include <filesystem>
#include <memory>
#include <span>

namespace {

using Kind = Object::Kind;

// Profile key, under the rig's section, that holds the full path of its scan list.
// CreateDefaultScanList writes it and LoadScanList reads it back.
constexpr LPCSTR kScanListFileEntry = "ScanListFile";
constexpr LPCSTR kScanListExtension = ".sws";

// The HF radios' sample, the VHF one's, then the scanners' in the order their list takes them.
constexpr LPCSTR kSampleLists[] = {"HFSample.swg", "VHFSample.swg", "Police.swg",   "Fire.swg",
                                   "Medical.swg",  "GMRS.swg",      "Maritime.swg", "PDUHF.swr",
                                   "Aviation.swr", "Baggage.swr",   "Railroad.swr"};
// The eleven samples split by position. Index 0 is the HF sample, index 1 the VHF sample, and the
// last nine are the scanner samples.
const std::span<const LPCSTR> kHfSamples = std::span(kSampleLists).subspan(0, 1);
const std::span<const LPCSTR> kVhfSamples = std::span(kSampleLists).subspan(1, 1);
const std::span<const LPCSTR> kScannerSamples = std::span(kSampleLists).subspan(2);

// GetFileAttributes fails for a path that is absent or can't be queried. Any path with attributes
// counts as present, including a directory.
bool FileExists(const CString& path) {
    return GetFileAttributes(path) != INVALID_FILE_ATTRIBUTES;
}

// Tab-aligned prefixes for the creation report. A kind not listed gives an empty prefix, so that
// report line holds only the file name.
LPCSTR ReportLabel(Kind kind) {
    switch (kind) {
    case Kind::Group:
        return "\tGroup:\t\t";
    case Kind::StandaloneChannel:
        return "\tChannel:\t";
    case Kind::SearchRange:
        return "\tRange:\t\t";
    default:
        return "";
    }
}

} // namespace

std::span<const LPCSTR> CRig::SampleLists() {
    return kSampleLists;
}

// Builds this rig's default scan list from the samples and saves it as <section>.sws in the
// document folder. It records that path in the profile and always returns 0. The HF feature takes
// precedence over a view type of 1; any other radio gets the nine scanner samples.
int CRig::CreateDefaultScanList(CString* report) {
    CScanApp& app = App();
    std::span<const LPCSTR> samples = kScannerSamples;
    if (m_radio->features() & Radio::kFeatureHf) {
        samples = kHfSamples;
    } else if (m_view_type == 1) {
        samples = kVhfSamples;
    }
    if (report) {
        report->Empty();
    }

    Roster list;
    // Index of the next sample to place. Only entries tagged ScanListEntry take a sample; other
    // entries are skipped without using one.
    std::size_t next = 0;
    for (const auto& entry : list.entries()) {
        // Stops once every sample is placed. If the new roster has fewer ScanListEntry entries
        // than samples, the remaining samples are never used.
        if (next == samples.size()) {
            break;
        }
        if (entry->tag != static_cast<std::uint32_t>(Kind::ScanListEntry)) {
            continue;
        }
        // The sample is taken before the existence check, so a missing sample is dropped rather
        // than moved on. For example, if Fire.swg is missing for a scanner, the second
        // ScanListEntry entry stays as it was and the third gets Medical.swg.
        const CString sample = samples[next++];
        CString samplePath = sample;
        app.MakeDocPath(samplePath);
        if (!FileExists(samplePath)) {
            continue;
        }
        entry->active = RosterEntry::kOn;
        entry->setFileName(samplePath.str());
        // Load runs after the file name is set so that the entry's object is read from the sample.
        // An entry whose object did not load keeps the sample's path and is not reported.
        list.Load(0);
        Object* const object = entry->object();
        if (!object) {
            continue;
        }
        // Fits what was read to this radio. A group is stamped with the radio's type code before
        // it is conformed. Objects of other kinds are kept as read.
        if (object->kind() == Kind::Group) {
            auto& group = static_cast<Group&>(*object);
            group.setRadioType(static_cast<std::uint8_t>(m_radio->RadioTypeCode()));
            m_radio->ConformGroup(group);
            m_radio->ConformGroupChannels(group);
        } else if (object->kind() == Kind::SearchRange) {
            m_radio->ConformRange(static_cast<Range&>(*object));
        }
        // The copy for this radio goes beside the sample, under the radio's name.
        const CString copy = m_section + "_" + sample;
        CString copyPath = copy;
        app.MakeDocPath(copyPath);
        // The entry and its object both take the copy's path, for example Rig1_Police.swg for a
        // section named Rig1.
        entry->setFileName(copyPath.str());
        object->setFileName(copyPath.str());
        if (report) {
            *report += ReportLabel(object->kind());
            *report += copy + "\n";
        }
    }
    // Unloads the entries' objects before the roster itself is saved.
    list.Unload();

    const CString listName = m_section + kScanListExtension;
    CString listPath = listName;
    app.MakeDocPath(listPath);
    File(listPath.str(), &list).save();
    if (report) {
        *report += "\tScan list:\t" + listName + "\n";
    }
    // Remembers the full path, so a later LoadScanList with an empty path opens this list.
    app.WriteProfileStringA(m_section, kScanListFileEntry, listPath);
    return 0;
}

// Opens a scan list for a command and returns 0 if it passes every check, otherwise 1; the
// specific failure code is not passed on. An empty path is allowed only for kCommandScanListFiles.
// It then falls back to the profile entry, and the default there is built from m_name, not
// m_section.
int CRig::LoadScanList(unsigned command, CString* path) {
    if (path->IsEmpty()) {
        if (command != kCommandScanListFiles) {
            return 1;
        }
        *path = App().GetProfileStringA(m_section, kScanListFileEntry, m_name + kScanListExtension);
    }
    // The document-folder path is applied to a path the caller supplied as well as to the one
    // taken from the profile.
    App().MakeDocPath(*path);
    return OpenScanListFile(command, path) == 0 ? 0 : 1;
}

// Checks that a scan list file suits this radio and returns 0 or the first kScanList code that
// fails. The command is not used.
unsigned CRig::OpenScanListFile(unsigned, CString* path) {
    if (!FileExists(*path)) {
        return kScanListMissing;
    }
    File file(path->str());
    // The check only reads: nothing it loads is written back, whatever the outcome.
    file.abandon();
    Object* const root = file.root();
    // No root object: an empty file gives NoObject. Any other file, including one whose size can't
    // be read, gives Unreadable, because the error_code form of file_size returns -1 (not 0) on
    // failure.
    if (!root) {
        std::error_code error;
        return std::filesystem::file_size(file.path(), error) == 0 ? kScanListNoObject
                                                                   : kScanListUnreadable;
    }
    if (root->kind() != Kind::ScanList) {
        return kScanListNotScanList;
    }
    auto& list = static_cast<Roster&>(*root);
    list.Load(0);

    // A radio without trunking only needs a list that isn't empty.
    if (!m_trunk) {
        return list.IsEmpty() ? kScanListEmpty : 0;
    }
    const auto& entries = list.entries();
    // On a trunking radio the first entry carries the whole list. It must be active, have an
    // object, and that object's type tag must match the entry's tag.
    const RosterEntry* first = entries.empty() ? nullptr : entries.front().get();
    if (!first || !first->isActive() || !first->object() ||
        first->object()->ObjectTypeTag() != first->tag) {
        return kScanListFirstEntryUnusable;
    }
    if (first->IsEmpty()) {
        return kScanListFirstEntryEmpty;
    }
    const Object& object = *first->object();
    // The radio's system-list capability decides whether the first object must be a trunk system
    // or a group. It also decides which pair of error codes is reported.
    const bool systems = (m_radio->caps1() & Radio::kTrunkSystemList) != 0;
    if (object.kind() != (systems ? Kind::TrunkSystem : Kind::Group)) {
        return systems ? kScanListNotTrunkSystem : kScanListNotGroup;
    }
    if (!m_radio->AcceptsRadioType(static_cast<const Group&>(object).radioType())) {
        return systems ? kScanListTrunkSystemType : kScanListGroupType;
    }
    // Later entries may be present but inactive; any second active entry rejects the list.
    for (std::size_t i = 1; i < entries.size(); ++i) {
        if (entries[i]->isActive()) {
            return kScanListSeveralEntries;
        }
    }
    return 0;
}
