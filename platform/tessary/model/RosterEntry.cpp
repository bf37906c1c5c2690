/*
 * Holds one scan list entry's stored settings and, while loaded, the object read from its named
 * file. The file is resolved inside the documents folder. Load reads the object, SaveChanges
 * writes it back when changed, and Reset saves and then clears everything. The entry's fields are
 * stored as items tagged from 90 up.
 */
#include "platform/tessary/model/RosterEntry.h"

#include "platform/tessary/model/File.h"
#include "platform/tessary/model/ItemStream.h"
#include "platform/tessary/model/ScanFile.h"

#include <filesystem>

namespace {

// The tags are consecutive from 90, so reordering these names changes the tags that saved files
// carry.
enum EntryItem : std::uint32_t {
    kItemActive = 90,
    kItemFile,
    kItemTag,
    kItemLog,
    kItemAudio,
    kItemFurther,
};

} // namespace

RosterEntry::RosterEntry() : Object(Kind::ScanListEntry) {}

bool RosterEntry::IsEmpty() const {
    return !isActive() || !m_object || !m_object->hasScannable();
}

int RosterEntry::Load(int) {
    // The error is cleared first so an earlier failure is not reported after this load. A missing
    // file name fails with no error text.
    m_loadError.clear();
    if (fileName().empty()) {
        return 1;
    }
    // A shared list may name any path: only the documents folder is the list's to read from.
    const std::string path = hb::tessary::NamedDocumentPath(fileName());
    if (path.empty()) {
        m_loadError = "\"" + fileName() + "\" is not a file in the documents folder";
        return 1;
    }
    File file(path);
    std::unique_ptr<Object> read = file.release();
    if (!read) {
        // A file gone since leaves its entry empty; one that is there but cannot be read is named.
        std::error_code missing;
        // A file that no longer exists leaves the error empty; only one that exists but could not
        // be read is reported.
        if (std::filesystem::exists(path, missing)) {
            m_loadError = file.error();
        }
        return 1;
    }
    // A kind already stored in the list, or set when a default group was made, is kept.
    if (!tagAssigned()) {
        tag = read->ObjectTypeTag();
    }
    m_object = std::move(read);
    return 0;
}

bool RosterEntry::SaveChanges() {
    // Nothing loaded, nothing changed, or no file to write to all count as success.
    if (!m_object || !m_object->isChanged() || m_object->fileName().empty()) {
        return true;
    }
    File file(m_object->fileName(), m_object.get());
    if (file.save()) {
        return true;
    }
    file.abandon();
    return false;
}

void RosterEntry::Reset() {
    // The result is ignored: the object is dropped even when the save failed.
    SaveChanges();
    m_object.reset();
    active = 0;
    tag = static_cast<std::uint32_t>(Kind::ScanListEntry);
    setName("");
    setDescription("");
    setFileName("");
}

void RosterEntry::writeOwnItems(hb::tessary::ItemWriter& out) const {
    out.u8(kItemActive, active);
    out.text(kItemFile, fileName());
    out.u32(kItemTag, tag);
    out.u8(kItemLog, log);
    out.u8(kItemAudio, audio);
    out.u8(kItemFurther, further);
}

bool RosterEntry::readItem(std::uint32_t itemTag, hb::tessary::ItemReader& item) {
    switch (itemTag) {
    case kItemActive:
        active = item.u8();
        return true;
    case kItemFile:
        setFileName(item.text());
        return true;
    case kItemTag:
        tag = item.u32();
        return true;
    case kItemLog:
        log = item.u8();
        return true;
    case kItemAudio:
        audio = item.u8();
        return true;
    case kItemFurther:
        further = item.u8();
        return true;
    default:
        return Object::readItem(itemTag, item);
    }
}
