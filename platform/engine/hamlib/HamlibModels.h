#pragma once
// The radio models the installed Hamlib knows, by maker and model, as `rigctl -l` lists them.

#include <string>
#include <vector>

namespace hb::engine {

struct HamlibModel {
    long number = 0;
    std::string maker;
    std::string model;
};

// Sorted by maker, then model; read from the library once.
const std::vector<HamlibModel>& HamlibModels();

} // namespace hb::engine
