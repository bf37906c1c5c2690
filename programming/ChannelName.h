#pragma once
// The one name a channel has on a radio. The group window edits the name in the channel's record;
// older groups and some tools named only the channel object. What goes to a radio is the record's
// name, or the object's when the record has none; what comes back is put in both, so that every
// window shows the name the radio holds.
#include "platform/records/Parm.h"

#include <string>

class Chan;

// A record's name without the blanks that pad its field.
std::string RecordName(const hb::records::Parm& record);

// The record's name without its padding blanks, else the object's.
std::string ChannelName(const Chan& channel);

// The name read from a radio, into the record that will be the channel's and into the channel.
void TakeChannelName(Chan& channel, hb::records::Parm& record, const std::string& name);
