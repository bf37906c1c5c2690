#include "platform/win/gdi/StandInFace.h"

#include "platform/win/gdi/FaceWidths.h"
#include "platform/win/gdi/Fonts.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace hb::win {

namespace {

bool NamesAny(std::string face, std::initializer_list<std::string_view> parts) {
    std::transform(face.begin(), face.end(), face.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::any_of(parts.begin(), parts.end(),
                       [&](std::string_view part) { return face.find(part) != std::string::npos; });
}

// What a face's name says of its family.
struct NameFacts {
    bool mono;
    bool serif;
    bool sans;
};

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
        return std::hash<std::string_view>{}(name);
    }
};

// Faces are few and asked for on every draw and measure: each name is looked at once (per thread,
// so that no lock is needed).
const NameFacts& FactsOf(const std::string& face) {
    thread_local std::unordered_map<std::string, NameFacts, NameHash, std::equal_to<>> known;
    // Runs of text in one face come one after the other.
    thread_local const std::pair<const std::string, NameFacts>* last = nullptr;
    if (last && last->first == face) {
        return last->second;
    }
    if (const auto it = known.find(std::string_view(face)); it != known.end()) {
        last = &*it;
        return it->second;
    }
    const NameFacts facts{NamesAny(face, {"courier", "mono", "console", "fixedsys", "terminal"}),
                          NamesAny(face, {"times", "serif", "georgia", "roman"}),
                          NamesAny(face, {"sans"})};
    last = &*known.emplace(face, facts).first;
    return last->second;
}

StandInFamily FamilyOf(const FontState& font) {
    const NameFacts& name = FactsOf(font.face);
    if ((font.pitchAndFamily & 0x03) == FIXED_PITCH || (font.pitchAndFamily & 0xF0) == FF_MODERN ||
        name.mono) {
        return StandInFamily::Mono;
    }
    if ((font.pitchAndFamily & 0xF0) == FF_ROMAN || name.serif) {
        // "MS Sans Serif" and "Microsoft Sans Serif" name a sans face.
        return name.sans ? StandInFamily::Sans : StandInFamily::Serif;
    }
    return StandInFamily::Sans;
}

} // namespace

const char* StandInFace::Name() const {
    switch (family) {
    case StandInFamily::Serif:
        return "Liberation Serif";
    case StandInFamily::Mono:
        return "Liberation Mono";
    case StandInFamily::Sans:
        break;
    }
    return "Liberation Sans";
}

StandInFace StandInFaceOf(const FontState& font) {
    return {FamilyOf(font), font.weight >= FW_SEMIBOLD, font.italic};
}

const FaceWidths& WidthsOf(const StandInFace& face) {
    return kStandInFaces[static_cast<int>(face.family) * 4 + (face.bold ? 1 : 0) +
                         (face.italic ? 2 : 0)];
}

} // namespace hb::win
