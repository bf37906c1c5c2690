#pragma once
// Opens a radio through Hamlib once, on the worker of its own, to tell whether it can be opened:
// `done` runs on the GUI thread with the library's own text of the failure, or none when the
// radio opened and read. Nothing waits on the radio; a probe destroyed before it is done never
// calls `done`, and `done` must not destroy the probe.

#include "platform/engine/device/WorkerPost.h"
#include "platform/engine/hamlib/HamlibRig.h"
#include "platform/win/core/ExternalWait.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace hb::engine {

class RigProbe {
public:
    using Done = std::function<void(const std::optional<std::string>& failure)>;

    // None when the library does not know the model or a setting of `options.config`.
    static std::unique_ptr<RigProbe> Start(const RigOptions& options, Done done);
    ~RigProbe();
    RigProbe(const RigProbe&) = delete;
    RigProbe& operator=(const RigProbe&) = delete;

private:
    explicit RigProbe(Done done);
    void Arrived();

    Done m_done;
    WorkerPost m_post;
    std::shared_ptr<HamlibRig> m_rig;
    // Held until the answer is in, so a test clock waits for the radio.
    std::optional<hb::win::ExternalWait> m_wait;
};

} // namespace hb::engine
