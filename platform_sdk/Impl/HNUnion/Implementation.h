/*
 * Fills in the AbstractImplementation interface with empty bodies, so calls are accepted and leave
 * no trace. Methods that must hand back a task return a finished one, so awaiting code is not left
 * hanging. No state is added here, so the operations may be called in any order.
 */
#pragma once
// A host named after the HNUnion advert network in which every operation does
// nothing and calls no callback. Nothing creates it.
#include "platform_sdk/Impl/AbstractImplementation.h"

namespace Brelith::Impl::HNUnion {

// Being final, it cannot be subclassed to change single answers, as the debugging host can.
class Implementation final : public AbstractImplementation {
public:
    Implementation() = default;

    // Both end at once, without a frame's wait; the host never reports itself initialised.
    eng::Routine Init() override;
    eng::Routine Login(bool forceLogin) override;
    // Both callbacks are dropped, so a flow that continues only from onSuccess or onFail stops
    // here.
    void Share(const std::string&, const std::string&, const std::string&, const std::string&, const std::string&,
               Callback, Callback) override {}
    void StartRecording() override {}
    void StopRecording() override {}
    void ShareRecording(Callback, Callback) override {}
    void ShowGameClubButton(int, int, int, int) override {}
    void HideGameClubButton() override {}
    eng::Task<> SetLeaderboardScore(int, const std::string&) override { return eng::Task<>::Completed(); }
    void ShowLeaderboard(int, int, int, int, int) override {}
    void HideLeaderboard() override {}
    void FollowOfficialAccount(Callback, Callback) override {}
    // The debugging host answers true to this question, so the two hosts lead callers down
    // different branches.
    eng::Task<bool> HasFollowedOfficialAccount() override { return eng::Task<bool>::FromResult(false); }
    void AddToDesktop(Callback, Callback) override {}
    // Stays false even after AddToDesktop, which keeps no record; the debugging host changes its
    // answer to true.
    eng::Task<bool> HasAddedToDesktop() override { return eng::Task<bool>::FromResult(false); }
    void AddToFavorite(Callback, Callback) override {}
    eng::Task<bool> HasAddedToFavorite() override { return eng::Task<bool>::FromResult(false); }
    void NavigateToSideBar() override {}
    eng::Task<bool> IsSideBarUsable() override { return eng::Task<bool>::FromResult(false); }
    void ShowToast(const std::string&) override {}
    void ShowLoading(const std::string&, bool) override {}
    void HideLoading() override {}
    void PullBack(float) override {}
    void VibrateShort() override {}
    void VibrateLong() override {}
    void ShowKeyboard(const std::string&, int, const std::string&, Callback, Callback) override {}
    void HideKeyboard(Callback, Callback) override {}
    // The handler is not kept, so no typed text ever reaches it.
    void OnKeyboardComplete(TextCallback) override {}
    void CheckSession(Callback, Callback) override {}
    void RequirePrivacyAuthorize(Callback, Callback) override {}
};

} // namespace Brelith::Impl::HNUnion
