/*
 * Gets a channel's name from its record, minus trailing blanks, or from the channel object when
 * the record's is empty, and stores a name read back into both.
 */
#include "programming/ChannelName.h"

#include "platform/tessary/model/Chan.h"

using hb::records::Parm;

std::string RecordName(const Parm& record) {
    std::string name = record.text(Parm::kName);
    // An all-blank name makes find_last_not_of return npos, and npos + 1 wraps to 0, so the whole
    // string is erased and the object's name is used.
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

std::string ChannelName(const Chan& channel) {
    std::string name = RecordName(channel.record());
    return name.empty() ? channel.name() : name;
}

void TakeChannelName(Chan& channel, Parm& record, const std::string& name) {
    record.setText(Parm::kName, name);
    channel.setName(name);
}
