/*
 * Keeps a scan list of owned entries, reads each active entry's file into an object, and turns the
 * loaded objects' scannable channels into a malloc'd program block: a header followed by
 * fixed-size entries. Compile only sees entries whose objects are loaded, so Load comes before it,
 * and Unload saves changed objects and lets them go. UnloadMaps and LoadMaps read the engine's
 * copy of a program through the resolver installed by SetProgramResolver. They compare each
 * program entry's lock-out byte with the channel its handle names. The list is stored as an entry
 * count item followed by each entry.
 */
#include "platform/tessary/model/Roster.h"

#include "platform/records/ProgHeader.h"
#include "platform/tessary/model/Chan.h"
#include "platform/tessary/model/File.h"
#include "platform/tessary/model/Group.h"
#include "platform/tessary/model/ItemStream.h"
#include "platform/tessary/model/Radio.h"
#include "platform/tessary/model/ScanFile.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <system_error>

namespace {

using hb::records::Parm;
using hb::records::ProgEntry;
using hb::records::ProgHeader;

// Written before the entries, so that a list saved without entries reads back without any.
constexpr std::uint32_t kItemEntryCount = 80;

// A function-local static exists on first use whatever the static initialization order. It stays
// empty until SetProgramResolver installs one, and forEachProgramEntry then returns -1.
hb::tessary::ProgramResolver& Resolver() {
    static hb::tessary::ProgramResolver resolver;
    return resolver;
}

} // namespace

namespace hb::tessary {

void SetProgramResolver(ProgramResolver resolver) {
    Resolver() = std::move(resolver);
}

} // namespace hb::tessary

Roster::Roster() : Object(Kind::ScanList) {
    for (std::size_t i = 0; i < kDefaultEntries; ++i) {
        own(m_entries, std::make_unique<RosterEntry>());
    }
}

// Clearing destroys the entries and their loaded objects without SaveChanges, so changes to them
// are not written.
void Roster::reset() {
    m_entries.clear();
    for (std::size_t i = 0; i < kDefaultEntries; ++i) {
        own(m_entries, std::make_unique<RosterEntry>());
    }
    markChanged();
}

RosterEntry& Roster::addEntry(std::unique_ptr<RosterEntry> entry) {
    RosterEntry& added = own(m_entries, std::move(entry));
    markChanged();
    return added;
}

std::unique_ptr<RosterEntry> Roster::removeEntry(std::size_t index) {
    if (index >= m_entries.size()) {
        return nullptr;
    }
    std::unique_ptr<RosterEntry> removed = std::move(m_entries[index]);
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(index));
    markChanged();
    return removed;
}

// Entries with no file name are skipped, so they are not counted even though RosterEntry::Load
// returns 1 for them. Each entry's Load returns 0 or 1, so the sum is a count of failures.
int Roster::Load(int) {
    int failed = 0;
    for (const auto& entry : m_entries) {
        if (entry->isActive() && !entry->object() && !entry->fileName().empty()) {
            failed += entry->Load(0);
        }
    }
    return failed;
}

int Roster::BuildDefaultScanList(HWND, Radio* radio, Decoder*, const char* section) {
    // Its result is discarded because every exit below loads again and returns that count.
    Load(0);
    RosterEntry* first = m_entries.empty() ? nullptr : m_entries.front().get();
    // Only the first entry is considered, and one that already holds an object needs no group.
    if (!radio || !first || !first->isActive() || first->object()) {
        return Load(0);
    }
    const bool named = !first->fileName().empty();
    const std::string path = hb::tessary::NamedDocumentPath(
        named ? first->fileName() : std::string(section ? section : "") + ".swg");
    std::error_code error;
    // An existing file is left alone even when it failed to load. A filesystem error also stops
    // here, and an empty path means the name led out of the documents folder. For example, section
    // "Main" with an unnamed first entry gives Main.swg there.
    if (path.empty() || std::filesystem::exists(path, error) || error) {
        return Load(0);
    }
    std::unique_ptr<Group> group = radio->NewGroup();
    group->setName(std::string("Scan List Group for ") + radio->name() + ".");
    File file(path, group.get());
    // The group itself is destroyed at scope end; the final Load reads it back from the saved
    // file.
    if (file.save()) {
        // A kind set here counts as assigned, so Load keeps it.
        first->tag = static_cast<std::uint32_t>(Kind::Group);
        if (!named) {
            first->setFileName(path);
        }
    } else {
        // On failure an unnamed entry keeps no file name, so the final Load skips it.
        file.abandon();
    }
    return Load(0);
}

int Roster::Unload() {
    int failed = 0;
    for (const auto& entry : m_entries) {
        if (!entry->SaveChanges()) {
            ++failed;
            continue;
        }
        // Reached only after a successful or unneeded save; an entry whose save fails keeps its
        // object so its changes stay in memory.
        entry->setObject(nullptr);
    }
    return failed;
}

bool Roster::IsEmpty() const {
    for (const auto& entry : m_entries) {
        if (!entry->IsEmpty()) {
            return false;
        }
    }
    return true;
}

void Roster::AssignTag(Object* object, RosterEntry* entry) {
    for (const auto& e : m_entries) {
        // A non-null entry restricts the update to that entry, and a non-null object to the entry
        // holding it. When both are given, both must match.
        if (!e->object() || (entry && e.get() != entry) || (object && e->object() != object)) {
            continue;
        }
        e->tag = e->object()->ObjectTypeTag();
    }
}

std::uint8_t* Roster::Compile(HWND, Radio* radio, Decoder*, const char*, int mode) {
    if (!radio) {
        return nullptr;
    }
    std::vector<Chan*> scanned;
    for (const auto& entry : m_entries) {
        if (entry->isActive() && entry->object()) {
            entry->object()->forEachScannable([&](Chan& c) { scanned.push_back(&c); });
        }
    }
    // The header stores the entry count in 16 bits, so more than 65535 channels cannot be written.
    if (scanned.size() > std::numeric_limits<std::uint16_t>::max()) {
        return nullptr;
    }
    // The offset where entry number `count` would start is the end of the last entry, so it serves
    // as the block size.
    const std::size_t size = hb::records::ProgEntryOffset(scanned.size());
    auto* block = static_cast<std::uint8_t*>(std::malloc(size));
    if (!block) {
        return nullptr;
    }
    ProgHeader head;
    head.set(ProgHeader::kBlockSize, static_cast<std::uint32_t>(size));
    head.set(ProgHeader::kMagic, ProgHeader::kMagicValue);
    head.set(ProgHeader::kCompileMode, static_cast<std::uint8_t>(mode));
    head.set(ProgHeader::kEntryCount, static_cast<std::uint16_t>(scanned.size()));
    std::memcpy(block, head.data(), ProgHeader::kSize);
    for (std::size_t i = 0; i < scanned.size(); ++i) {
        Parm record = scanned[i]->record();
        // The radio may adjust the record, so handle and lock-out are stamped afterwards and
        // always come from the channel.
        radio->CheckRecord(record);
        record.set(Parm::kObjectHandle, scanned[i]->handle());
        record.set(Parm::kLockOut, scanned[i]->lockOut());
        ProgEntry entry;
        entry.set(ProgEntry::kKind, scanned[i]->ObjectTypeTag());
        entry.set(ProgEntry::kParm, record);
        std::memcpy(block + hb::records::ProgEntryOffset(i), entry.data(), ProgEntry::kSize);
    }
    return block;
}

int Roster::forEachProgramEntry(std::uint32_t programId,
                                const std::function<bool(Chan&, const std::uint8_t*)>& visit) {
    const std::uint8_t* block = Resolver() ? Resolver()(programId) : nullptr;
    if (!block) {
        return -1;
    }
    ProgHeader head;
    head.copyFrom(std::span(block, ProgHeader::kSize));
    const std::uint32_t size = head.get(ProgHeader::kBlockSize);
    const std::size_t count = head.get(ProgHeader::kEntryCount);
    // A block is refused when the magic differs or its stated size cannot hold the stated number
    // of entries.
    if (head.get(ProgHeader::kMagic) != ProgHeader::kMagicValue ||
        size < hb::records::ProgEntryOffset(count)) {
        return -1;
    }
    int changed = 0;
    for (std::size_t i = 0; i < count; ++i) {
        ProgEntry entry;
        entry.copyFrom(std::span(block + hb::records::ProgEntryOffset(i), ProgEntry::kSize));
        const Parm record = entry.get(ProgEntry::kParm);
        // Going through TagToObject skips handles of objects this list has not loaded, and
        // dynamic_cast skips anything that is not a channel.
        auto* channel = dynamic_cast<Chan*>(TagToObject(record.get(Parm::kObjectHandle)));
        if (channel && visit(*channel, block + hb::records::ProgEntryOffset(i))) {
            ++changed;
        }
    }
    return changed;
}

int Roster::UnloadMaps(std::uint32_t programId) {
    return forEachProgramEntry(programId, [](Chan& channel, const std::uint8_t* entry) {
        // The lock-out byte is read straight from the raw block at the record's offset inside the
        // entry, plus the field's offset inside the record.
        const std::uint8_t engineLockOut = entry[ProgEntry::kParm.kOffset + Parm::kLockOut.kOffset];
        const std::uint32_t flags = channel.flags();
        channel.setFlags(flags & ~Chan::kFlagChangeWaiting);
        // When the lock-out already matches, the channel counts only if it had a change waiting
        // that was just cleared.
        if (channel.lockOut() == engineLockOut) {
            return flags != channel.flags();
        }
        channel.setLockOut(engineLockOut);
        channel.markChanged();
        return true;
    });
}

int Roster::LoadMaps(std::uint32_t programId) {
    // A channel counts only when its flag flips. For example, channel lock-out 0 against engine 1
    // sets the flag and counts once; a second call finds it already set and returns 0.
    return forEachProgramEntry(programId, [](Chan& channel, const std::uint8_t* entry) {
        const std::uint8_t engineLockOut = entry[ProgEntry::kParm.kOffset + Parm::kLockOut.kOffset];
        const std::uint32_t flags = channel.flags();
        channel.setFlags(channel.lockOut() == engineLockOut ? flags & ~Chan::kFlagChangeWaiting
                                                            : flags | Chan::kFlagChangeWaiting);
        return flags != channel.flags();
    });
}

Object* Roster::TagToObject(std::uint32_t handle) const {
    return EntryOf(handle) ? Object::Find(handle) : nullptr;
}

RosterEntry* Roster::EntryOf(std::uint32_t handle) const {
    Object* object = Object::Find(handle);
    if (!object) {
        return nullptr;
    }
    // A handle may name a nested object, so its root is compared with each entry's loaded object.
    Object* top = object->root();
    for (const auto& entry : m_entries) {
        if (entry->object() && entry->object() == top) {
            return entry.get();
        }
    }
    return nullptr;
}

void Roster::forEachChild(const std::function<void(Object&)>& visit) {
    for (const auto& entry : m_entries) {
        visit(*entry);
    }
}

void Roster::writeOwnItems(hb::tessary::ItemWriter& out) const {
    out.u32(kItemEntryCount, static_cast<std::uint32_t>(m_entries.size()));
    for (const auto& entry : m_entries) {
        out.object(*entry);
    }
}

bool Roster::readItem(std::uint32_t tag, hb::tessary::ItemReader& item) {
    if (tag != kItemEntryCount && tag != static_cast<std::uint32_t>(Kind::ScanListEntry)) {
        return Object::readItem(tag, item);
    }
    // The first count or entry item drops the default entries. The flag is only set here, so a
    // later read into the same list appends.
    if (!m_entriesRead) {
        m_entries.clear();
        m_entriesRead = true;
    }
    if (tag == kItemEntryCount) {
        // The stored count is consumed and ignored; the entries actually read decide the list
        // size.
        item.u32();
        return true;
    }
    // An entry that cannot be read is skipped, yet the item still counts as handled.
    if (auto entry = item.objectAs<RosterEntry>(tag)) {
        own(m_entries, std::move(entry));
    }
    return true;
}
