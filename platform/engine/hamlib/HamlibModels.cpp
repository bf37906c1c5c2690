/*
 * Builds, on its first call, the list of every model the loaded Hamlib backends register, sorted
 * by maker, then model name, then number. The function-local static makes later calls return that
 * same list without loading the backends again.
 */
#include "platform/engine/hamlib/HamlibModels.h"

#include <hamlib/rig.h>

#include <algorithm>
#include <tuple>

namespace hb::engine {

namespace {

int AddModel(const rig_caps* caps, rig_ptr_t data) {
    auto& models = *static_cast<std::vector<HamlibModel>*>(data);
    // Missing maker or model names become empty strings.
    models.push_back({static_cast<long>(caps->rig_model), caps->mfg_name ? caps->mfg_name : "",
                      caps->model_name ? caps->model_name : ""});
    return 1; // on to the next
}

std::vector<HamlibModel> ReadModels() {
    // Hamlib's debug output is turned off before the backends are loaded.
    rig_set_debug(RIG_DEBUG_NONE);
    rig_load_all_backends();
    std::vector<HamlibModel> models;
    rig_list_foreach(AddModel, &models);
    std::ranges::sort(models, [](const HamlibModel& a, const HamlibModel& b) {
        return std::tie(a.maker, a.model, a.number) < std::tie(b.maker, b.model, b.number);
    });
    return models;
}

} // namespace

const std::vector<HamlibModel>& HamlibModels() {
    // A static local is initialised once, even when the first calls come from several threads.
    static const std::vector<HamlibModel> models = ReadModels();
    return models;
}

} // namespace hb::engine
