#pragma once
// When the player records go to the cloud: 2 s after a save once the save
// interval (game time) has passed since the last armed upload, forced on
// pause, resume and quit, and on the host's hide notice unless a rewarded
// video is playing. The first instance lives across scenes. The quit's
// upload lands before the process ends: the store holds the engine's quit
// while an upload is in flight.
#include "core/SimpleSingleton.h"

class DataManager : public SimpleSingletonMB<DataManager> {
public:
    static constexpr const char* SaveIntervalKey = "SaveInterval";

    float saveInterval = 1200;  // seconds of game time; remote configuration replaces it at start
    double lastSaveTime = 0;    // game time when the delayed upload was last armed
    float saveDelay = 2;
    float saveDelayTimer = 0;
    bool beginSaveDelay = false;

    // True (and the interval starts again) when more than saveInterval
    // seconds of game time have passed since lastSaveTime.
    bool CanSaveToCloud();
    // Arms the delayed upload; arming again restarts the delay.
    void SaveToCloudDelay();
    // An upload that a playing rewarded video holds back.
    void SaveToCloud();

protected:
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void OnHostHide();
};
