#pragma once
// The memory record of the simulated memory radios and of the type-43 trunk scanner, as their
// command lists lay it out: memory (5 digits), frequency in hertz (10), step in hertz (8), mode
// (3), attenuator and lock-out (a digit each), squelch tone (5), delay (a sign and 5 digits) and
// the name (16 characters), each field followed by one blank. The radios read what they are sent
// and answer by this alone.

#include "platform/records/Parm.h"

#include <optional>
#include <string>
#include <string_view>

namespace hb::engine::sim {

std::string SimRecordText(const hb::records::Parm& record);
// The record of a text that is exactly one, none otherwise; `rest` takes what follows its name
// (the type-43 radio's flag words), and must then be given.
std::optional<hb::records::Parm> SimReadRecord(std::string_view text,
                                               std::string_view* rest = nullptr);
// A name cut or filled with blanks to the record's 16 characters.
std::string SimRecordName(std::string_view name);

} // namespace hb::engine::sim
