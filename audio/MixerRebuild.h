#pragma once
// The application's note that the volume view is to build its rows again: the configuration menu
// or a logger's new output line may have changed them. The application implements it.
class MixerRebuild {
public:
    virtual ~MixerRebuild() = default;

    virtual bool MixerRebuildDue() const = 0;
    virtual void SetMixerRebuildDue(bool due) = 0;
};
