#pragma once
// The values of the radios' sections that cannot be used as they stand, checked when the settings
// file is taken up rather than when a radio is opened, so that a person hears of a mistyped value
// at once.

#include <string>
#include <vector>

namespace hb::engine {

// One line for each value of a configured radio's section that is not used as written: the key,
// its section, what is wrong and what is used instead.
std::vector<std::string> CheckRadioSettings(const std::string& path);

// The lines of CheckRadioSettings not told before in this run, in one message box; each is said
// once.
void ReportRadioSettings(const std::string& path);

} // namespace hb::engine
